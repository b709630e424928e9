#pragma once

#include "game/Prelude.h"

namespace game {

class InBattle;
class MeatBtnObj;
class RaukBar;
class RaukBtnObj;
class SkillBtnObj;
enum class RaukAction;
enum class Special;

/// The battle's bottom bar: the unit's state and the player's controls. It hands every tap to the battle screen.
class BatBotInter : public Sprite {
public:
    /// The battle's unit must exist.
    explicit BatBotInter(InBattle& battle);

    /// Slides in, once a visit, and arms the buttons.
    void init();
    /// Arms the buttons, ends every cool time shown and reads the player's state anew.
    void initEvent();
    void destroyEvent();
    void destroy() { destroyEvent(); }

    /// `left` is the share of the cool time still to run: 1 locks the button and 0 frees it.
    void setRaukBtnMask(RaukAction action, double left);
    void setSkillBtnMask(Special special, double left);

    void updateRaukSta();
    void updateRaukExp();
    void actLevelup();

    /// One running battle frame.
    void enterHandler();

private:
    InBattle& _battle;
    std::shared_ptr<RaukBar> _raukBar;
    std::shared_ptr<MeatBtnObj> _meatBtn;
    std::array<std::shared_ptr<RaukBtnObj>, 3> _raukBtns;
    std::array<std::shared_ptr<SkillBtnObj>, 2> _skillBtns;
    Scope _scope, _taps;
};

}  // namespace game
