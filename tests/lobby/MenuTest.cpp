/*
 * Checks the lobby's menus, top bar, new marks, touch handling and camera by tapping through the
 * real screens. Two helpers walk over everything showing to read the open shop tab and the bar's
 * numbers. Many steps wait before checking, because views slide and totals roll over time, and
 * several tests give a new order during such a movement to see that the last one wins.
 */
#include "engine/display/Stage.h"
#include "game/Main.h"
#include "game/gameManager/AniMgr.h"
#include "game/gameManager/QuestMgr.h"
#include "game/objects/NumObj.h"
#include "game/objects/ani/RaukAni.h"
#include "game/ui/lobby/TopInter.h"
#include "game/ui/panels/PopBox.h"
#include "game/ui/panels/PopInfo.h"
#include "game/ui/panels/PopSetup.h"
#include "game/ui/shop/GameShopInter.h"
#include "lobby/Lobby.h"

namespace test {
namespace {

using namespace game;
using enum LobbyInterface;

// Stays empty when no shop is showing, so the tests can tell a closed shop from an open tab.
std::optional<ShopTab> openShopTab() {
    std::optional<ShopTab> tab;
    forEachShowing([&](DisplayObject& object) {
        if (const auto* shop = dynamic_cast<GameShopInter*>(&object)) tab = shop->selectMenu();
    });
    return tab;
}

/// Gold, energy, crystals and chests.
std::vector<int> numbersOn(const TopInter& bar) {
    std::vector<int> numbers;
    forEachShowing([&](DisplayObject& object) {
        const auto* number = dynamic_cast<NumObj*>(&object);
        // Takes just the numbers two levels below the bar, which leaves out those of other panels
        // on the screen.
        if (number && number->parent()->parent() == &bar) numbers.push_back(number->num());
    });
    return numbers;
}

TEST(LobbyMenu, EachButtonOpensItsScreenAndTheMainButtonReturns) {
    const struct {
        std::string_view button;
        LobbyInterface opens;
        std::optional<ShopTab> tab;
    } cases[] = {
        {"upgradeBtn", INTER_DEV, {}},
        {"eqpBtn", INTER_EQP, {}},
        {"freeBtn", INTER_SHOP, ShopTab::SELECT_FREE},
        {"shopBtn", INTER_SHOP, ShopTab::SELECT_FREE},
        {"specialBtn", INTER_SHOP, ShopTab::SELECT_DRAW_E},
        {"goldBtn", INTER_SHOP, ShopTab::SELECT_GOLD},
    };
    Player player = Player::inLobby();
    // One reference serves the whole loop, since moving between lobby views hides the unit but
    // does not replace it.
    const RaukAni& unit = *AniMgr::getInstance().getRauk();
    for (const auto& [button, opens, tab] : cases) {
        SCOPED_TRACE(button);
        player.tap(button).wait(1s);
        EXPECT_EQ(interfaceOf(player), opens);
        EXPECT_EQ(openShopTab(), tab);
        EXPECT_EQ(unit.showing(), opens == INTER_EQP);
        EXPECT_FALSE(player.canTap("startBtn"));

        player.tap("mainBtn").wait(1s);
        EXPECT_TRUE(unit.showing() && player.sees("Pelagorn") && player.canTap("startBtn"));
    }
    // Counted first, because the loop above has already played this sound. A tap on the main
    // button in the main view must not add to it.
    const int returns = timesHeard(SOUND_BASE_BACK);
    player.tap("mainBtn");
    EXPECT_EQ(timesHeard(SOUND_BASE_BACK), returns);
}

TEST(LobbyMenu, TheTopBarLeadsAnywhereFromASubScreen) {
    Player player = Player::inLobby();
    player.tap("eqpBtn").wait(1s).tap("cashBtn").wait(1s);
    EXPECT_EQ(openShopTab(), ShopTab::SELECT_GOLD);
    // The shop was opened from the equipment view, so neither the main view's buttons nor its name
    // line may come through.
    EXPECT_FALSE(player.find("shopBtn") || player.sees("Pelagorn"));

    player.tap("levelBtn").wait(1s);
    EXPECT_EQ(interfaceOf(player), INTER_MAIN);
    EXPECT_TRUE(player.game().getCustomPopup<PopInfo>().visible());
    player.tap("setupBtn").wait(1s);
    // Opening the setup panel closes the info panel that was open before it.
    EXPECT_FALSE(player.game().getCustomPopup<PopInfo>().visible());
    EXPECT_TRUE(player.game().getCustomPopup<PopSetup>().visible());
    player.tap("boxBtn").wait(1s);
    EXPECT_TRUE(player.game().getCustomPopup<PopBox>().visible());
}

TEST(LobbyMenu, TheTopBarFollowsTheTotalsAndItsLastOrder) {
    Player player = Player::inLobby({.gold = 1'234'567, .jewels = 20, .energy = 3});
    TopInter& bar = player.game().getCustomPopup<TopInter>();
    EXPECT_THAT(numbersOn(bar), testing::ElementsAre(1'234'567, 3, 20, 0));
    EXPECT_FALSE(player.find("boxEff"));

    data().setGold(1000, true);
    player.wait(0.1s);
    // The flag makes the shown total roll: after 0.1 s it is still on its way down from 1,234,567
    // to 1000.
    EXPECT_GT(numbersOn(bar)[0], 1000);
    // Comes while the total is still rolling. The old roll must stop, or it would write over the
    // 5.
    data().setGold(5);
    player.wait(1s);
    EXPECT_EQ(numbersOn(bar)[0], 5);

    // The chest arrives while the bar is leaving, and the bar must both come back and show the
    // chest's glow.
    bar.hide(true);
    data().inputBoxData(rules::Chest::B2);
    bar.show(true);
    player.wait(1s);
    EXPECT_TRUE(player.canTap("goldBtn") && player.find("boxEff"));

    // The same pair in reverse order, where the hiding has to win.
    bar.show(true);
    bar.hide(false);
    player.wait(1s);
    EXPECT_FALSE(bar.visible());
}

TEST(LobbyMenu, MarksPointAtWhatIsWaiting) {
    // A new player's cleared story quest would light the quest mark, so its reward is taken before
    // the first check.
    Player player = Player::inLobby();
    // The first story quest is cleared from the start.
    QuestMgr::getInstance().afterGetReward(rules::QUEST_STORY, 0);
    const auto marks = [&] {
        // Both updates are asked for here, so the result reflects the state at this moment. The
        // double negation turns the found pointers into plain yes or no.
        lobbyOf(player).updateLeftBtnNewMark();
        lobbyOf(player).updateQuestNewMark();
        return std::array<bool, 3>{!!player.find("eqpBtnNewMark"), !!player.find("shopBtnNewMark"),
                                   !!player.find("hexEff")};
    };
    EXPECT_THAT(marks(), testing::Each(false));
    // A new item lights the equipment mark alone; the coupon and the cleared quest below add the
    // other two.
    EqpMgr::getInstance().getEqpDataAll().front()->setNewFlag(true);
    EXPECT_THAT(marks(), testing::ElementsAre(true, false, false));
    data().setCoupons(rules::COUPONS.back(), 1);
    QuestMgr::getInstance().chkQuest(rules::QUEST_COMBO, 1000);
    EXPECT_THAT(marks(), testing::Each(true));

    player.waitForAnswer().enterBattle();
    // The item, the coupon and the quest are all still waiting, yet no mark may show during a
    // battle.
    EXPECT_THAT(marks(), testing::Each(false));
}

TEST(LobbyMenu, ASecondFingerIsIgnored) {
    Player player = Player::inLobby();
    engine::Stage& stage = engine::Stage::getInstance();
    const Point shop = *reachablePoint(*player.find("shopBtn"));
    const Point start = *reachablePoint(*player.find("startBtn"));
    // The second finger goes down and up on the start button while the first still holds the shop
    // button, so a press taken from either finger would be noticed.
    stage.touch(1, TouchPhase::Began, shop);
    stage.touch(2, TouchPhase::Began, start);
    stage.touch(2, TouchPhase::Ended, start);
    stage.touch(1, TouchPhase::Ended, shop);

    EXPECT_EQ(interfaceOf(player), INTER_SHOP);
    EXPECT_EQ(timesHeard(SOUND_START), 0);
}

TEST(LobbyMenu, TheUnitSlidesToBattleInFullArmourAndOtherwiseWalks) {
    for (const bool fullSet : {false, true}) {
        test::Setup setup{.worn = {"HB11", "BS12"}};
        // Head, body and legs make the full set; without the third piece the unit has to walk.
        if (fullSet) setup.worn.push_back("LC13");
        Player player = Player::inLobby(setup);

        player.tap("startBtn").wait(1.5s);
        EXPECT_EQ(timesHeard(SOUND_D_SLIDEOUT0), fullSet ? 1 : 0);
        EXPECT_EQ(timesHeard(SOUND_RAUK_WALK0) > 0, !fullSet);
        // During the departure no button may be tapped, or the player could leave on two ways at
        // once.
        EXPECT_FALSE(player.canTap("mainBtn") || player.canTap("startBtn"));
        player.waitForScreen(Screen::Battle);
        // The unit is gone once the battle screen is up, so a pointer to it must not be kept
        // across this change.
        EXPECT_EQ(AniMgr::getInstance().getRauk(), nullptr);
    }
}

TEST(LobbyCamera, TheRoomFillsTheStageInEveryViewAndAJoltEndsInTheEquipmentView) {
    Player player = Player::inLobby();
    // The number of views is given by hand and has to grow with the enum, or a new view goes
    // unchecked.
    for (const CameraPos view : rules::allOf<CameraPos, 7>()) {
        lobbyOf(player).moveBg(view);
        // The wait lets the camera finish its move. The bounds are measured on the stage itself,
        // so the check fails if a view leaves a bare edge.
        const Rect room = player.wait(0.6s).find("GameBg")->boundsIn(nullptr);
        EXPECT_TRUE(room.contains(Rect{0, 0, Main::STAGE_WIDTH, Main::STAGE_HEIGHT}));
    }
    const DisplayObject& hangar = *player.find("hangar");
    lobbyOf(player).shake(ShakeKind::SHAKE_ROW);
    player.tick();
    // The first frame of the jolt puts the room 11.5 to the right of the centre; it then settles
    // 200 to the left, where the equipment view has it.
    EXPECT_DOUBLE_EQ(hangar.localToGlobal({}).x, Main::STAGE_CENTER_X + 11.5);
    player.wait(2s);
    EXPECT_DOUBLE_EQ(hangar.localToGlobal({}).x, Main::STAGE_CENTER_X - 200);
}

}  // namespace
}  // namespace test
