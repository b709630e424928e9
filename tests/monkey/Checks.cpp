/*
 * Compares what the running game shows, plays and holds with a set of rules, and throws
 * std::runtime_error with the text of the first one broken. The fight check lets the game run on
 * while it watches the monsters' stamina. The lobby check takes a const player and reads the
 * moment as it is, so the menus must already have settled when it is called.
 */
#include "Checks.h"

#include "game/gameManager/EqpMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/NumObj.h"
#include "game/objects/ani/RaukAni.h"
#include "game/screens/InMovie.h"
#include "game/screens/InSelect.h"
#include "game/screens/Intro.h"
#include "support/AccountCheck.h"
#include "support/Battle.h"
#include "support/GameState.h"

namespace test {

using namespace game;

namespace {

constexpr std::string_view STRANGERS[] = {"sponsor:pause", "sponsor:exitBanner", "houseAd", "lightMask", "circleIn"};

void require(bool holds, std::string_view fault) {
    if (!holds) throw std::runtime_error(std::string(fault));
}

template <class... Screens>
bool anyShows(const Game& game) {
    return (game.getScreen<Screens>().visible() || ...);
}

// More than one repeat marks a loop, so one-shot effects that still sound are ignored.
std::vector<std::string> loopingSounds() {
    std::vector<std::string> clips;
    for (const engine::Mixer::Voice& voice : engine::Mixer::getInstance().playing())
        if (voice.playback.repeats > 1) clips.push_back(voice.clip);
    return clips;
}

// Any showing counter with this value will do; which counter it is goes unchecked, so one may
// satisfy two equal totals.
bool showsNumber(int number) {
    bool found = false;
    forEachShowing([&](const DisplayObject& object) {
        if (const auto* counter = dynamic_cast<const NumObj*>(&object)) found |= counter->num() == number;
    });
    return found;
}

}  // namespace

void checkFightGoesOn(Player& player) {
    if (!player.canTap("pauseBtn")) return;
    // Starting from 0, the first look can only record the sum. Each later look compares with the
    // one before, not with the first: sums of 50, 80, 70 pass at 70, although a new monster had
    // raised the total.
    int before = 0;
    player.waitUntil("the fight to go on", [&] {
        const BattleVisit* battle = player.game().getScreen<InBattle>().visit();
        // A battle that has ended, paused or left the screen meanwhile also counts as going on.
        if (!battle || battle->state.playStatus != PlayStatus::PLAY_BATTLE || !player.canTap("pauseBtn")) return true;
        int stamina = 0;
        for (const MonAni* monster : battle->field.active()) stamina += monster->sta();
        return stamina < std::exchange(before, stamina);
    });
}

void checkLobby(const Player& player) {
    require(!anyShows<Intro, InMovie, InSelect, InBattle>(player.game()), "a second screen shows");
    for (const std::string_view name : STRANGERS) require(!player.find(name), fmt::format("{} is left over", name));
    // An empty slot passes. A worn item must be what the manager finds under the item's own
    // inventory and index.
    for (const EqpPtr& worn : {data().getMyHead(), data().getMyBody(), data().getMyLeg()})
        require(!worn || EqpMgr::getInstance().getByIdx(worn->inventory(), worn->idx()) == worn,
                "the unit wears what the player does not own");
    require(AniMgr::getInstance().getRauk()->showing(), "the unit is not in the hangar");
    // The number of loops is compared with the volume itself: at 0 there may be none, at 1 just
    // one, which must be BGM_BASE. A second loop left running fails even when the first is right.
    const std::vector<std::string> loops = loopingSounds();
    require(std::ssize(loops) == SoundMgr::getInstance().mVolume() &&
                (loops.empty() || loops[0] == std::string_view(BGM_BASE)),
            fmt::format("the hangar sounds of [{}]", fmt::join(loops, ", ")));
    for (const int total : {data().getGold(), data().getJewel(), data().getEnergy(), data().getBoxDataNum()})
        require(showsNumber(total), fmt::format("the top bar does not show {}", total));
    checkAccount(player);
}

}  // namespace test
