/*
 * Counts battle buffs down in frames and keeps the running ones in starting order. A buff runs
 * while its timer is above zero, and `end` clears the timer and the list entry together so that
 * the two agree. The battle calls `enterHandler` once a frame; the icons are refreshed on changes
 * and at intervals between.
 */
#include "game/gameManager/BuffMgr.h"

#include <algorithm>

#include "game/gameManager/DataMgr.h"

namespace game {
namespace {

constexpr double FRAMES_PER_SECOND = engine::TICKS_PER_SECOND;
constexpr int ICON_REFRESH_FRAMES = 30;
constexpr std::array<int, BuffMgr::FREE_BUFF_NUM> DEFAULT_SECONDS{60, 60, 120, 120, 120, 120};
constexpr auto BUFFS = rules::allOf<Buff, BuffMgr::FREE_BUFF_NUM>();

}  // namespace

void BuffMgr::initBattle(engine::Scope& visit, BattleSpeedControl& inBattle, BuffIconsView& batTopInter) {
    _inBattle.lend(visit, inBattle);
    _batTopInter.lend(visit, batTopInter);
    _framesSinceRefresh = 0;
    updateBuffIcon();
}

void BuffMgr::actBuffEff(Buff kind, int seconds) {
    // Tested before the timer is set, or a new buff would look running and never be listed. A
    // renewed buff keeps its age.
    if (!isRunning(kind)) _activeBuff.push_back(kind);
    const std::size_t index = rules::indexOf(kind);
    // For a 60-second default, 20 seconds left become 60 and 90 stay 90; an explicit 10 shortens
    // either to 10.
    _vBuffT[index] = seconds > 0 ? seconds * FRAMES_PER_SECOND
                                 : std::max(_vBuffT[index], DEFAULT_SECONDS[index] * FRAMES_PER_SECOND);
    if (std::ssize(_activeBuff) > ACTIVE_BUFF_MAX) end(_activeBuff.front());
    updateBuffIcon();
}

void BuffMgr::enterHandler() {
    // Walks the fixed list because `end` erases from `_activeBuff`.
    for (Buff kind : BUFFS) {
        if (!isRunning(kind)) continue;
        _vBuffT[rules::indexOf(kind)] -= _timeMul;
        if (!isRunning(kind)) end(kind);
    }
    if (++_framesSinceRefresh >= ICON_REFRESH_FRAMES) {
        _framesSinceRefresh = 0;
        updateBuffIcon();
    }
}

void BuffMgr::updateBuffIcon() const {
    if (auto* bar = _batTopInter.get()) bar->updateBuffIcon(_activeBuff);
}

// `kind` is a copy: `actBuffEff` passes the list's own front element, which the erase overwrites.
void BuffMgr::end(Buff kind) {
    _vBuffT[rules::indexOf(kind)] = 0;
    std::erase(_activeBuff, kind);
    const bool spedUp = kind == BUFF_SPEED && DataMgr::getInstance().getShopBuffLv(rules::SHOP_BUFF_SPEED) == 0;
    if (auto* battle = _inBattle.get(); battle && spedUp) battle->setDefaultSpeedMul();
}

}  // namespace game
