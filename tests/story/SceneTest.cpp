/*
 * Plays the story scenes in the two ways a player meets them: after a cleared stage and from the
 * story list in the setup menu. One table drives both, giving for each scene its quest, the stage
 * that brings it and its last step. Further tests cover unlocking, skipping in the middle of an
 * effect and the entrance of speakers. The last one lays out the spoken lines in three languages
 * to see that they fit.
 */
#include "engine/audio/Mixer.h"
#include "game/Assets.h"
#include "game/gameManager/QuestMgr.h"
#include "game/ui/story/LineBox.h"
#include "game/ui/story/Story.h"
#include "game/ui/story/Tutorials.h"
#include "support/Battle.h"
#include "support/Talk.h"

namespace test {
namespace {

using namespace game;
using engine::Mixer;

// bestStage is the number that the toast names, and lastStep the step at which the talk stands
// once it has closed. Steps count from 0.
struct Scene {
    int quest, bestStage, lastStep;
};
// The order is that of the rows in the story list, which differ from the quest numbers: quest 4
// comes third and is replayed by replayBtn3.
constexpr std::array<Scene, 11> SCENES{{{1, 5, 6},
                                        {3, 15, 8},
                                        {4, 25, 13},
                                        {5, 35, 10},
                                        {6, 45, 7},
                                        {7, 55, 9},
                                        {8, 70, 13},
                                        {9, 85, 14},
                                        {10, 100, 17},
                                        {11, 120, 13},
                                        {12, 140, 24}}};

Player& openStoryList(Player& player) {
    return player.tap("setupBtn").tap("storyBtnTxt").wait(0.5s);
}

// Drags the list up by 60 at a time until the row's button can be tapped. After eight drags it
// taps regardless, so a row that never appears shows up as a failure of the tap.
Player& replay(Player& player, int number) {
    const std::string button = fmt::format("replayBtn{}", number);
    for (int drags = 0; drags < 8 && !player.canTap(button); ++drags) player.drag({300, 300}, {300, 240}, 1s).wait(1s);
    return player.tap(button);
}

class SceneInBattle : public testing::TestWithParam<Scene> {};

TEST_P(SceneInBattle, PlaysBetweenTwoStagesAndAnnouncesItsQuest) {
    const Scene& scene = GetParam();
    const auto script = PopTalk::story(scene.quest);
    const auto toast = fmt::format("\n{}stage clear", scene.bestStage);
    // The fight takes place one below the stage in the table, so that winning it reaches that
    // stage: for quest 1 the setup gets 4 and the toast says 5.
    Player player = inFight({.stage = scene.bestStage - 1});
    winStage(player).waitUntil("the scene", [&] { return talkOf(player).script() == script; });
    // One step before the last the scene is still open, and the battle must wait for it in its
    // ended state.
    followTo(player, script, scene.lastStep - 1);
    EXPECT_EQ(battleOf(player).state.playStatus, PlayStatus::PLAY_END);

    followToEnd(player).wait(0.5s);
    EXPECT_EQ(talkOf(player).step(), scene.lastStep);
    EXPECT_FALSE(Mixer::getInstance().isAudible(BGM_STORY));
    EXPECT_FALSE(talkOf(player).visible());
    EXPECT_EQ(battleOf(player).state.playStatus, PlayStatus::PLAY_START);
    // It may have to queue behind the toasts that the fight has earned.
    player.waitUntil(
        "the quest's toast", [&] { return player.sees(toast); }, 60s);
}

INSTANTIATE_TEST_SUITE_P(Each, SceneInBattle, testing::ValuesIn(SCENES));

TEST(StoryList, ReplaysEverySceneAndStaysOpen) {
    Player player = Player::inLobby({.stage = 140});
    openStoryList(player);
    int number = 0;
    for (const Scene& scene : SCENES) {
        // The rows are numbered from 1, hence the increment before use.
        EXPECT_EQ(talkOf(replay(player, ++number)).script(), PopTalk::story(scene.quest));
        followToEnd(player).wait(1s);
        EXPECT_TRUE(Mixer::getInstance().isAudible(BGM_BASE));
        // A replay must not announce the quest again, and its state must stay cleared.
        EXPECT_FALSE(player.sees("Clear quest"));
        EXPECT_EQ(QuestMgr::getInstance().getQuestState(rules::QUEST_STORY, scene.quest),
                  rules::QuestState::QUEST_CLEAR);
    }
    // The scenes' backgrounds are checked after the last replay, since one left loaded would hold
    // its memory in the lobby.
    for (const auto atlas : {Assets::Atlas::Bg1, Assets::Atlas::Bg2, Assets::Atlas::Bg5})
        EXPECT_FALSE(Assets::isLoaded(atlas));
}

TEST(StoryList, UnlocksASceneReachedSinceItWasLastOpen) {
    Player player = Player::inLobby({.stage = 5});
    openStoryList(player);
    EXPECT_TRUE(player.canTap("replayBtn1"));
    EXPECT_FALSE(player.canTap("replayBtn2"));
    EXPECT_TRUE(player.sees("15Stage"));
    // The drag begins on a row's button and moves by 40, which must count as scrolling and not as
    // a press.
    player.drag({530, 130}, {530, 170}).wait(1s);
    EXPECT_FALSE(talkOf(player).script()) << "scrolling by a row's button is no press";

    // The quest is advanced while the list is open. Closing and opening it again has to be enough
    // to show the new row.
    QuestMgr::getInstance().chkQuest(rules::QUEST_STORY, 15);
    player.tap("closeBtnTxt").tap("storyBtnTxt");
    EXPECT_TRUE(player.canTap("replayBtn2"));
}

TEST(Scene, ASkipInAFlashLeavesNothingBehindForTheNextScene) {
    Player player = Player::inLobby({.stage = 140});
    openStoryList(player);
    for (const auto& [number, quest, flashStep] : {std::tuple{6, 7, 5}, {11, 12, 12}}) {
        // The short wait lands inside the flash. The assertion after it proves so; otherwise the
        // skip would test nothing.
        followTo(replay(player, number), PopTalk::story(quest), flashStep).wait(0.05s);
        ASSERT_TRUE(player.find("talkFlash"));
        player.tap("skipBtn").wait(0.5s);
        EXPECT_FALSE(player.find("talkFlash"));
        EXPECT_FALSE(player.canTap("skipBtn"));
        EXPECT_FALSE(talkOf(player.wait(0.6s)).visible());
    }
    // Row 11 is played again from its start after being cut off, so a scale left on the figure by
    // the skip would show here.
    followTo(replay(player, 11), PopTalk::story(12), 2);
    EXPECT_EQ(player.find("charR")->scaleX(), 1);
}

TEST(Scene, OnlyANewSpeakerSlidesInAndANameIsKeptBackUntilItIsTold) {
    Player player = Player::inLobby({.stage = 25});
    // Stage 25 is that of the third row, whose quest is 4.
    followTo(replay(openStoryList(player), 3), PopTalk::story(4), 2);
    EXPECT_TRUE(player.sees("???"));
    followTo(player, PopTalk::story(4), 6);
    EXPECT_TRUE(player.sees("CHA-MING"));
    // Taken at step 6 and compared at step 10: no one slides in between, and the very next step
    // brings exactly one slide.
    const int slides = Mixer::getInstance().timesStarted(SOUND_SLIDE);
    followTo(player, PopTalk::story(4), 10);
    EXPECT_EQ(player.find("charR")->alpha(), 1);
    EXPECT_EQ(Mixer::getInstance().timesStarted(SOUND_SLIDE), slides);
    followStep(player);
    EXPECT_EQ(Mixer::getInstance().timesStarted(SOUND_SLIDE), slides + 1);
}

// A third row would lie under the banner strip.
TEST(Lines, HaveTheirFacesAndTakeTwoRowsAtMostInEveryLanguage) {
    TalkSteps steps = battleTutorial();
    steps.insert(steps.end(), lobbyTutorial().begin(), lobbyTutorial().end());
    for (const StoryScene& scene : storyScenes()) steps.insert(steps.end(), scene.body.begin(), scene.body.end());
    // Steps without a line have no text to lay out.
    std::erase_if(steps, [](const TalkStep& step) { return !step.line; });

    for (const Lang lang : {Lang::Ko, Lang::En, Lang::Ja}) {
        Player player = Player::inLobby({.lang = lang});
        // Opening any scene at a step with a line puts the text box on the screen. The lines are
        // then fed to that box directly, without playing their scripts.
        talkOf(player).init(PopTalk::story(1), 2);
        auto& box = dynamic_cast<TextField&>(*player.find("talkTxt"));
        for (const TalkStep& step : steps) {
            dynamic_cast<LineBox&>(*box.parent()).show(step);
            EXPECT_LE(box.layout().lineCount, 2) << box.text();
        }
    }
}

}  // namespace
}  // namespace test
