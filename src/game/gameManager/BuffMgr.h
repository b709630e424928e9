#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Singleton.h"
#include "game/util/Borrowed.h"
#include "rules/Enums.h"

namespace game {

/// The temporary battle buffs; the value is also the icon's frame.
enum class Buff { BUFF_ATT, BUFF_DEF, BUFF_GOLD, BUFF_DROP, BUFF_EXP, BUFF_SPEED };

/// The battle screen, as the buffs see it.
class BattleSpeedControl {
public:
    virtual ~BattleSpeedControl() = default;
    /// The speed buff has ended.
    virtual void setDefaultSpeedMul() = 0;
};

/// The battle's top bar, as the buffs see it.
class BuffIconsView {
public:
    virtual ~BuffIconsView() = default;
    /// `running` is oldest first; `BuffMgr::getBuffT` has the time that each has left.
    virtual void updateBuffIcon(std::span<const Buff> running) = 0;
};

/// The timers of the battle buffs. They run on battle time only and carry over from one battle to the next. The
/// effects are applied by whoever asks `isRunning`.
class BuffMgr : public engine::Singleton<BuffMgr> {
public:
    using enum Buff;
    static constexpr int FREE_BUFF_NUM = 6;
    static constexpr int ACTIVE_BUFF_MAX = 4;
    static constexpr double SPEED_MUL_VALUE = 0.5;

    /// Reports to this battle until `visit` ends, starting with the icons.
    void initBattle(engine::Scope& visit, BattleSpeedControl& inBattle, BuffIconsView& batTopInter);

    /// Starts a buff or tops it up to its default length; with `seconds` above 0, sets it to exactly that. A fifth buff
    /// pushes the oldest out.
    void actBuffEff(Buff kind, int seconds = -1);
    /// One battle frame.
    void enterHandler();

    /// Frames left; 0 when the buff is not running.
    double getBuffT(Buff kind) const { return _vBuffT.at(rules::indexOf(kind)); }
    bool isRunning(Buff kind) const { return getBuffT(kind) > 0; }
    /// The running buffs, oldest first.
    std::span<const Buff> activeBuff() const { return _activeBuff; }
    void updateBuffIcon() const;

    /// What the speed buff adds to the battle speed of a player without the shop's speed boost.
    static constexpr double getSpeedValue() { return SPEED_MUL_VALUE; }
    /// The battle speed multiplier: the frames that every timer loses in one battle frame.
    void setSpeedMul(double multiplier) { _timeMul = multiplier; }

private:
    void end(Buff kind);

    std::array<double, FREE_BUFF_NUM> _vBuffT{};
    std::vector<Buff> _activeBuff;
    double _timeMul = 1;
    int _framesSinceRefresh = 0;
    Borrowed<BattleSpeedControl> _inBattle;
    Borrowed<BuffIconsView> _batTopInter;
};

}  // namespace game
