/*
 * Plays one long visit from shop to battle and back, then restarts the game and compares the
 * player's whole progress. Purchases, worn equipment, the chosen pilot and battle gains pass
 * through the service on the way, so a value changed only on the device would be lost and show up
 * as a difference.
 */
#include "lobby/Lobby.h"
#include "support/Battle.h"
#include "support/Cards.h"

namespace test {
namespace {

using namespace game;

auto progress() {
    // The tuple is compared member by member. Progress that should outlast a restart is checked
    // here only if it has an entry in this list.
    return std::tuple{data().getGold(),
                      data().getJewel(),
                      data().getEnergy(),
                      data().getExp(),
                      data().myNowStage0,
                      data().getUserChar(),
                      data().raukStats().att,
                      data().getMyItemNum(rules::ITEM_MEAT),
                      data().getBoxData(),
                      worn(rules::Part::Body),
                      EqpMgr::getInstance().count(rules::SLOT_EQP)};
}

TEST(Journey, WhatIsBoughtWornAndWonIsAllThereAfterARestart) {
    Player player = Player::inLobby({.gold = 50'000, .items = {"BS12"}});
    // Noted before shopping, because the expected result is one more than the player started with.
    const int meat = data().getMyItemNum(rules::ITEM_MEAT);

    tapCard(openTab(player, ShopTab::SELECT_DRAW_E), 0).tap("okBtn").waitForAnswer();
    player.wait(4s).tap("lightMask").wait(1s);
    tapCard(openTab(player, ShopTab::SELECT_ITEM), 0).tap("okBtn").waitForAnswer().tap("mainBtn");
    tapCard(openTab(player, DevTab::SELECT_RAUK), 0).waitForAnswer().tap("mainBtn");

    tapItem(openEquipment(player), "BS12");
    dragOnto(player, rules::Part::Body).wait(2s);

    player.tap("levelBtn").tap("setupThumb").waitForScreen(Screen::Select);
    player.tap("girl").tap("okBtn").waitForScreen(Screen::Game).enterBattle();
    waitForStatus(player, PlayStatus::PLAY_BATTLE);
    waitForStatus(winStage(player), PlayStatus::PLAY_BATTLE);
    player.tap("pauseBtn").wait(1s).tap("returnBtn").waitForScreen(Screen::Game).waitForAnswer().wait(2s);

    EXPECT_TRUE(player.sees("2 Stage"));
    EXPECT_EQ(worn(rules::Part::Body), "BS12");
    EXPECT_EQ(data().getMyItemNum(rules::ITEM_MEAT), meat + 1);
    // Taken after the return to the lobby has been answered, so it includes the battle's gains.
    const auto after = progress();
    player.restartGame();
    EXPECT_EQ(progress(), after);
}

}  // namespace
}  // namespace test
