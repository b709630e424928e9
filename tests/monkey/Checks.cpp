#include "Checks.h"

#include "game/gameManager/EqpMgr.h"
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

}  // namespace

void checkFightGoesOn(Player& player) {
    if (!player.canTap("pauseBtn")) return;
    int before = 0;
    player.waitUntil("the fight to go on", [&] {
        const BattleVisit* battle = player.game().getScreen<InBattle>().visit();
        if (!battle || battle->state.playStatus != PlayStatus::PLAY_BATTLE || !player.canTap("pauseBtn")) return true;
        int stamina = 0;
        for (const MonAni* monster : battle->field.active()) stamina += monster->sta();
        return stamina < std::exchange(before, stamina);
    });
}

void checkLobby(const Player& player) {
    require(!anyShows<Intro, InMovie, InSelect, InBattle>(player.game()), "a second screen shows");
    for (const std::string_view name : STRANGERS) require(!player.find(name), fmt::format("{} is left over", name));
    for (const EqpPtr& worn : {data().getMyHead(), data().getMyBody(), data().getMyLeg()})
        require(!worn || EqpMgr::getInstance().getByIdx(worn->inventory(), worn->idx()) == worn,
                "the unit wears what the player does not own");
    checkAccount(player);
}

}  // namespace test
