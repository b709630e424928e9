/*
 * Plays a small hand-made skeleton tick by tick and records the events and completions it reports.
 * At speed 1 a tick is one frame, so the expected lists and positions can be counted by hand. Many
 * tests add a listener that changes, pauses or destroys the player in the middle of a tick, and
 * then check which events are still heard. The rest cover slots, cross-fading, missing names and
 * damaged data.
 */
#include <gmock/gmock.h>

#include "engine/core/Embedded.h"
#include "engine/skeleton/SkeletonPlayer.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Its attack holds the root at x 100 and has two events on frame 4, which shows whether a change
// made by the first still lets the second through. Idle has no tracks, so it reveals what earlier
// animations leave behind.
SkeletonData fighter() {
    SkeletonData data{.name = "Fighter", .bones = {{"root"}}, .skins = {""}};
    data.slots = {{.name = "hand", .attachments = {{"sword", {}, {"sword"}}}}};
    data.animations = {
        {"attack",
         10,
         {{Channel::X, 0, {{0, 100}}}},
         {{"start", 0}, {"hit", 4}, {"spark", 4}, {"late", 5}, {"end", 10}}},
        {"idle", 20},
        {"fade", 10, {{Channel::Alpha, 0, {{0, 1}, {10, 0.5}}}}},
    };
    return data;
}

class SkeletonPlaying : public testing::Test {
protected:
    SkeletonPlaying() {
        player->onEvent.connect(scope, [this](const std::string& name) { heard.push_back(name); });
        player->onComplete.connect(scope, [this](const std::string& name) { heard.push_back("done " + name); });
    }

    // Stops early once a listener has freed the player.
    void tick(int count) {
        while (count-- > 0 && player) player->advanceTime(TICK);
    }
    // The fixture's own listener was connected first, so the name is already recorded when the
    // action runs.
    void when(const std::string& event, std::function<void()> action) {
        player->onEvent.connect(scope, [=](const std::string& name) {
            if (name == event) action();
        });
    }
    double rootX() const { return player->posed().boneTransform(0).tx; }

    Scope scope;
    std::unique_ptr<SkeletonPlayer> player =
        std::make_unique<SkeletonPlayer>(std::make_shared<SkeletonData>(fighter()));
    std::vector<std::string> heard;
};

TEST_F(SkeletonPlaying, EveryEventFiresOncePerPassAtAnySpeed) {
    const std::vector<std::string> pass = {"start", "hit", "spark", "late", "end", "done attack"};
    // Speed times ticks is 30 frames in each case, three passes of the ten-frame attack. At speed
    // 30 all of them fall within a single tick.
    for (const auto& [speed, ticksForThreePasses] : {std::pair{0.1, 300}, {1, 30}, {3, 10}, {30, 1}}) {
        for (const bool loop : {false, true}) {
            heard.clear();
            player->setTimeScale(speed);
            player->setAnimation("attack", loop);
            tick(ticksForThreePasses);
            std::vector<std::string> expected;
            for (int i = 0; i < (loop ? 3 : 1); ++i) expected.insert(expected.end(), pass.begin(), pass.end());
            // The loop ends exactly on the first frame of a fourth pass, whose event is due at
            // once.
            if (loop) expected.emplace_back("start");
            EXPECT_EQ(heard, expected) << "at speed " << speed;
            EXPECT_EQ(player->isPlaying(), loop);
        }
    }
}

TEST_F(SkeletonPlaying, AListenerThatChangesTheAnimationEndsThePassAfterThatFrame) {
    // The second tick goes from frame 3 towards 6 and meets "hit" on 4. "spark" shares that frame
    // and is still heard, but "late" on 5 belongs to the pass that has been replaced.
    when("hit", [&] { player->setAnimation("idle", false); });
    player->setTimeScale(3);
    player->setAnimation("attack", true);
    tick(30);
    EXPECT_THAT(heard, ElementsAre("start", "hit", "spark", "done idle"));
}

TEST_F(SkeletonPlaying, AListenerThatRestartsOnTheFirstFrameRunsOnceATick) {
    // The restarted pass has to wait for the next tick to report its first frame; otherwise this
    // listener would call itself without end.
    when("start", [&] { player->setAnimation("attack", false); });
    player->setAnimation("attack", false);
    tick(2);
    EXPECT_THAT(heard, ElementsAre("start", "start"));
}

TEST_F(SkeletonPlaying, AListenerPausesOnTheFrameOfItsEvent) {
    when("hit", [&] { player->setTimeScale(0); });
    player->setTimeScale(3);
    player->setAnimation("attack", false);
    tick(10);
    // The tick would have ended on frame 6, but the pause holds it on 4. After that, two ticks at
    // speed 3 cover the remaining six frames, and no event is repeated or lost.
    EXPECT_EQ(player->currentFrame(), 4);
    player->setTimeScale(3);
    tick(2);
    EXPECT_THAT(heard, ElementsAre("start", "hit", "spark", "late", "end", "done attack"));
}

TEST_F(SkeletonPlaying, AListenerMayDestroyThePlayer) {
    // Unlike a change of animation, this also silences "spark" on the same frame.
    when("hit", [&] { player.reset(); });
    player->setTimeScale(30);
    player->setAnimation("attack", true);
    tick(1);
    EXPECT_THAT(heard, ElementsAre("start", "hit"));
}

TEST_F(SkeletonPlaying, WhatTheGameSetsOnASlotStaysUntilAnAnimationKeysIt) {
    Slot& hand = *player->findSlot("hand");
    EXPECT_TRUE(hand.setAttachment("sword"));
    hand.setAlpha(0.25);
    player->setAnimation("idle", true);
    EXPECT_EQ(player->posed().pieces()[0].alpha, 0.25);

    player->setAnimation("fade", false);
    tick(20);
    EXPECT_EQ(player->posed().pieces()[0].alpha, 0.5);
    player->setAnimation("idle", true);
    // Once an animation has keyed the alpha, the next one starts from the setup value 1, not from
    // the 0.25 set by hand. The attachment was never keyed, so the sword stays.
    EXPECT_EQ(player->posed().pieces()[0].alpha, 1);
    EXPECT_EQ(hand.attachment(), "sword");

    player->setToSetupPose();
    EXPECT_TRUE(player->posed().pieces().empty());
    hand.setAttachment("sword");
    EXPECT_FALSE(hand.setAttachment("axe"));
    EXPECT_EQ(hand.attachment(), "");
}

TEST_F(SkeletonPlaying, OnlyAnAnimationThatIsCutShortFadesOut) {
    player->setCrossFade(4 * TICK);
    player->setAnimation("attack", false);
    EXPECT_EQ(rootX(), 100);
    player->setAnimation("idle", true);
    tick(1);
    // One of four fade ticks has passed, which leaves three quarters of the old 100.
    EXPECT_NEAR(rootX(), 75, 1e-6);
    tick(4);
    EXPECT_EQ(rootX(), 0);

    player->setAnimation("attack", false);
    // Lets the attack finish, so the idle that follows takes over at once, without a fade.
    tick(10);
    player->setAnimation("idle", true);
    EXPECT_EQ(rootX(), 0);
}

TEST_F(SkeletonPlaying, AMissingAnimationIsReportedByName) {
    EXPECT_THAT([&] { player->setAnimation("dance", false); },
                testing::ThrowsMessage<MissingAsset>(testing::HasSubstr("Fighter animation dance")));
    // A missing slot gives null, whereas a missing animation throws.
    EXPECT_EQ(player->findSlot("tail"), nullptr);
}

TEST(SkeletonJson, DamagedDataIsRefused) {
    SkeletonData data = fighter();
    EXPECT_EQ(SkeletonData::fromJson(data.toJson()).toJson(), data.toJson());
    EXPECT_THROW(SkeletonData::fromJson(data.toJson().substr(0, 90)), std::runtime_error);
    // The skeleton has a single bone, so a track for bone 7 points at nothing and must be refused
    // on loading.
    data.animations[0].tracks[0].target = 7;
    EXPECT_THROW(SkeletonData::fromJson(data.toJson()), std::runtime_error);
}

}  // namespace
}  // namespace engine
