/*
 * Moves a dialogue forward by the player's touches, one step at a time. `followTo` and
 * `followToEnd` repeat `followStep` until the popup reports the wanted position, and the tutorial
 * helpers chain the screens that lead there.
 */
#include "support/Talk.h"

#include "support/Inventory.h"

namespace test {

using namespace game;

namespace {

constexpr Point ANYWHERE{400, 200};

}  // namespace

PopTalk& talkOf(const Player& player) {
    return player.game().getCustomPopup<PopTalk>();
}

Player& followStep(Player& player) {
    const PopTalk& talk = talkOf(player);
    const auto position = [&] { return std::pair(talk.script(), talk.step()); };
    // Keeps the position of this moment, so a new step, a new script or the script's end all count
    // as over.
    const auto over = [&, from = position()] { return position() != from; };
    const auto what = fmt::format("the end of dialogue step {}", talk.step());

    player.waitUntil(what, [&] {
        return over() || player.find("nextArrow") || player.find("tutoArrow") || player.canTap("circleIn");
    });
    // The step can end by itself during the wait. A touch made now would then act on the next one.
    if (over()) return player;
    if (player.find("nextArrow")) {
        player.tapAt(ANYWHERE);
    } else if (player.find("tutoArrow")) {
        player.tap("fakeBtn");
    } else {
        dragOnto(player.wait(1s), rules::Part::Head);
    }
    return player.waitUntil(what, over);
}

Player& followTo(Player& player, PopTalk::Script script, int step) {
    while (talkOf(player).script() != script || talkOf(player).step() < step) followStep(player);
    return player;
}

Player& followToEnd(Player& player) {
    while (talkOf(player).script()) followStep(player);
    return player;
}

Player& enterTutorial(Player& player) {
    return skipMovie(player.tapTitle());
}

Player& skipMovie(Player& player) {
    return player.waitForScreen(Screen::Movie).tap("skipBtn").waitForScreen(Screen::Battle);
}

}  // namespace test
