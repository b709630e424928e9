/*
 * Wraps touches in the waits a person would need, and checks that the game is where the bot takes
 * it to be. These functions return nothing: a surprise is thrown as an exception, which ends the
 * run unless a caller catches it.
 */
#include "Habits.h"

#include "game/screens/InGame.h"
#include "support/Talk.h"

namespace test {

using namespace game;

namespace {

constexpr Seconds READING_TIME = 3s;
constexpr Point CLEAR_OF_BUTTONS{400, 200};
constexpr int MOST_TAPS = 100;

}  // namespace

void press(Player& player, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) player.tap(name).waitForAnswer().wait(GLANCE);
}

void expectMessage(const Player& player, std::optional<Msg> expected) {
    // With `std::nullopt` this demands that no message is open. The texts on the screen go into
    // the error to show what was there instead.
    if (message() != expected)
        throw std::runtime_error(fmt::format("not the message expected: {}", fmt::join(player.texts(), " | ")));
}

void confirm(Player& player, Msg expected) {
    expectMessage(player.wait(GLANCE), expected);
    press(player, {"okBtn"});
}

void sitThroughReveal(Player& player) {
    const InGame& lobby = player.game().getScreen<InGame>();
    const LobbyInterface reveal = lobby.getNowInter();
    // The kind is kept in `reveal`, so the loop below ends on a change to any other interface.
    if (reveal != InGame::INTER_DRAW && reveal != InGame::INTER_UPG) throw std::runtime_error("nothing is revealed");
    for (int taps = 0; lobby.getNowInter() == reveal; ++taps) {
        // At 0.6 s for each tap this gives up after about a minute.
        if (taps == MOST_TAPS) throw std::runtime_error("the reveal does not end");
        player.tapAt(CLEAR_OF_BUTTONS).wait(GLANCE);
    }
}

void followDialogue(Player& player) {
    while (talkOf(player).script()) {
        // If the step changes during the wait, nothing is tapped and the loop starts again, so the
        // new step gets its own reading time.
        const int step = talkOf(player).step();
        player.wait(READING_TIME);
        // Pauses and effects end by themselves.
        if (talkOf(player).script() && talkOf(player).step() == step) followStep(player);
    }
}

}  // namespace test
