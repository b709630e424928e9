#include "Habits.h"

#include "game/screens/InGame.h"
#include "game/ui/story/PopTalk.h"
#include "support/Inventory.h"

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
    if (reveal != InGame::INTER_DRAW && reveal != InGame::INTER_UPG) throw std::runtime_error("nothing is revealed");
    for (int taps = 0; lobby.getNowInter() == reveal; ++taps) {
        if (taps == MOST_TAPS) throw std::runtime_error("the reveal does not end");
        player.tapAt(CLEAR_OF_BUTTONS).wait(GLANCE);
    }
}

void followDialogue(Player& player) {
    const PopTalk& talk = player.game().getCustomPopup<PopTalk>();
    while (talk.script()) {
        const int step = talk.step();
        const auto movedOn = [&] { return !talk.script() || talk.step() != step; };
        const auto prompted = [&] {
            return player.find("nextArrow") || player.canTap("fakeBtn") || player.canTap("circleIn");
        };
        player.waitUntil(
            "the dialogue's next cue", [&] { return movedOn() || prompted(); }, 60s);
        if (movedOn()) continue;

        if (player.find("nextArrow"))
            player.wait(READING_TIME).tapAt(CLEAR_OF_BUTTONS);
        else if (player.canTap("fakeBtn"))
            player.wait(GLANCE).tap("fakeBtn");
        else
            dragOnto(player.wait(2 * GLANCE), rules::Part::Head);
        player.waitUntil("the dialogue's next step", movedOn);
    }
}

}  // namespace test
