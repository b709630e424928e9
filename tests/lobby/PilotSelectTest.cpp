/*
 * Checks the pilot screen, reached from the lobby by an event: which pilot is marked as used, what
 * a touch selects, and what the confirmation stores in the account. The boy is pilot 0 on the left
 * and the girl is pilot 1 on the right. Results are read after a restart as well, so they must
 * have reached the service.
 */
#include "lobby/Lobby.h"

namespace test {
namespace {

using namespace game;

Player& openSelect(Player& player) {
    lobbyOf(player).dispatch(NavigationEvent(NavigationEvent::gameToSelect));
    return player.waitForScreen(Screen::Select);
}

TEST(PilotSelect, StoresTheTouchedPilotAndMarksHerTheNextTime) {
    Player player = Player::inLobby();
    openSelect(player);
    EXPECT_TRUE(player.find("usedL") && !player.find("usedR"));

    player.tap("girl");
    EXPECT_EQ(player.find("boy")->tint().r, 0.5);
    // The choice is already confirmed when the boy is tapped, so this touch must change nothing
    // and the right-hand box stays selected.
    player.tap("okBtn").waitForAnswer().tap("boy");
    EXPECT_EQ(frameOf(player, "selectBoxR"), 1);

    player.waitForScreen(Screen::Game).restartGame();
    EXPECT_EQ(player.account().pilot, 1);
    openSelect(player);
    EXPECT_TRUE(player.find("usedR") && !player.find("usedL"));
    EXPECT_EQ(frameOf(player, "selectBoxR"), 1);
}

TEST(PilotSelect, ANewPlayerMayTryAgainAfterALostConnectionAndEndsTheTutorial) {
    // -1 stands for an account without a pilot, which is why neither side carries the used mark.
    Player player = Player::inLobby({.account = [](service::Account& account) { account.pilot = -1; }});
    data().tuto = true;
    data().setEquipped(rules::Part::Head, EqpMgr::getInstance().getEqpDataAll().front());
    openSelect(player);
    EXPECT_FALSE(player.find("usedL") || player.find("usedR"));

    player.setOnline(false).tap("okBtn").waitForAnswer();
    EXPECT_EQ(message(), Msg::NetworkErrContinue);
    EXPECT_TRUE(data().tuto);

    // The first tap answers the error message and the second confirms again. No pilot was touched,
    // so pilot 0, the preselected one, is stored.
    player.setOnline(true).tap("okBtn").wait(1s).tap("okBtn").waitForScreen(Screen::Game);
    EXPECT_EQ(player.account().pilot, 0);
    EXPECT_FALSE(lobbyOf(player).tutoFlag());

    player.restartGame();
    EXPECT_TRUE(data().getMyHead()) << "what the tutorial equipped stays on";
}

}  // namespace
}  // namespace test
