/*
 * Searches for the lobby by tapping, on each try, the reachable control with the lowest cost, and
 * counts the taps so that controls which lead nowhere fall behind. Dialogues are followed step by
 * step instead. The search ends when the menus have held for a moment, and throws when the tries
 * run out or the game quits a second time.
 */
#include "WayHome.h"

#include <map>

#include "Controls.h"
#include "game/screens/InGame.h"
#include "support/Talk.h"

namespace test {

using namespace game;

namespace {

constexpr Seconds BETWEEN_TRIES = 0.4s;
// With 0.4 seconds after each try, that is at least four minutes of the game's time.
constexpr int MOST_TRIES = 600;

/// Each of these is tried a few times before any other control gets a turn.
constexpr std::string_view WAYS_BACK[] = {"exitCancel", "sponsorClose", "cancelBtn", "closeBtnTxt",
                                          "skipBtn",    "returnBtn",    "pauseBtn",  "mainBtn",
                                          "okBtn",      "setupOkBtn",   "fakeBtn",   "infoCloseBtn"};
constexpr int HEAD_START = 5;
constexpr std::string_view WAYS_OUT[] = {"exitOk", "startBtn", "setupInitBtn", "setupLogoutBtn"};

bool menusShow(const Player& player) {
    return player.canTap("startBtn") && player.game().getScreen<InGame>().getNowInter() == InGame::INTER_MAIN;
}

// The start button alone is not enough: a screen change, a script or a covered button means that
// the menus are not ready.
bool atHome(const Player& player) {
    return menusShow(player) && !player.game().isChangingScreen() && !talkOf(player).script() &&
           player.canTap("setupBtn") && player.canTap("shopBtn");
}

/// Remembers what has been tried, and picks what has been tried least.
class Search {
public:
    void tryNext(Player& player) {
        if (player.canTap("circleIn") && talkOf(player).script()) return void(followStep(player));
        std::vector<Control> controls = reachableControls();
        std::erase_if(controls, [](const Control& control) { return std::ranges::count(WAYS_OUT, control.name) > 0; });
        // A dialogue must come to its end without being skipped.
        if (player.find("skipBtn") && talkOf(player).script())
            std::erase_if(controls, [](const Control& control) { return control.name == "skipBtn"; });
        // Nothing to tap yet; the caller waits and tries again.
        if (controls.empty()) return;
        const Control& next = *std::ranges::min_element(controls, {}, [&](const Control& each) { return cost(each); });
        ++_tries[keyOf(next)];
        // The typing fills in any name that the game may be asking for.
        player.tapAt(next.point).type("Ape");
    }

    std::string tried() const {
        std::string list;
        for (const auto& [key, count] : _tries) list += fmt::format(" {} x{}", key, count);
        return list;
    }

private:
    // The position is part of the key, so a button of the same name elsewhere starts from zero.
    static std::string keyOf(const Control& control) {
        return fmt::format("{}@{:.0f},{:.0f}", control.name, control.point.x, control.point.y);
    }
    // Ways back cost -1 for their first five tries, then tries - 5; other controls cost their
    // tries. Ties go by place in WAYS_BACK, where other names get 12, the end. So okBtn after five
    // tries, {0, 8}, still beats an untried stranger, {0, 12}, but after six, {1, 8}, it loses.
    std::pair<int, std::ptrdiff_t> cost(const Control& control) const {
        const auto tried = _tries.find(keyOf(control));
        const int tries = tried == _tries.end() ? 0 : tried->second;
        const auto* way = std::ranges::find(WAYS_BACK, control.name);
        return {way == std::end(WAYS_BACK) ? tries : std::max(-1, tries - HEAD_START), way - WAYS_BACK};
    }

    std::map<std::string, int> _tries;
};

}  // namespace

void findWayHome(Player& player) {
    Search search;
    bool relaunched = false;
    for (int tries = 0; tries < MOST_TRIES; ++tries) {
        if (player.hasQuit()) {
            // The first quit is forgiven and sets the flag; the next one throws.
            if (std::exchange(relaunched, true)) throw std::runtime_error("the game quits at every launch");
            player.relaunch();
        }
        // Twice, since the menus also show for a moment before a tutorial or a message.
        if (!atHome(player))
            search.tryNext(player);
        else if (atHome(player.wait(1.5s)))
            return;
        player.wait(BETWEEN_TRIES);
    }
    throw std::runtime_error(
        fmt::format("no way on; on screen: {}; tried:{}", fmt::join(player.texts(), " | "), search.tried()));
}

}  // namespace test
