#pragma once

#include "game/Prelude.h"
#include "rules/Upgrades.h"

namespace game {

class CroppedImage;
class NumObj;
enum class RaukAction;

/// A button that is locked during a cool time, under a dark cover that shrinks upward.
class CoolTimeButton : public Sprite {
public:
    /// `left` is the share of the cool time still to run: 1 locks the button, 0 frees it, and the rest move the cover.
    void setMask(double left);
    Signal<>& onTrigger() { return _button->onTrigger; }

protected:
    /// Picture 0 of `stem` is the spent face and 1 the ready one.
    CoolTimeButton(std::string_view stem, std::string_view cover, Point coverAt);

private:
    std::shared_ptr<Button> _button;
    std::shared_ptr<Image> _spent;
    std::shared_ptr<CroppedImage> _cover;
};

/// The button of the dash, or the indicator of one of the two automatic attacks.
class RaukBtnObj : public CoolTimeButton {
public:
    explicit RaukBtnObj(RaukAction action);

    void init() { setMask(0); }
};

/// The button of a special skill, with the skill's level.
class SkillBtnObj : public CoolTimeButton {
public:
    explicit SkillBtnObj(rules::Skill skill);

    void init();

private:
    rules::Skill _skill;
    std::shared_ptr<NumObj> _level;
};

/// The heal button, with the meat held. It keeps its own cool time, which the battle speed does not shorten.
class MeatBtnObj : public Button {
public:
    MeatBtnObj();

    /// Ends the cool time and shows the meat held.
    void init();
    /// Spends one meat and starts the cool time.
    void useAct();
    void enterHandler();

private:
    void showCount();
    /// At 1 only the plate behind the count is left of the cover.
    void drainCover(double share);

    std::shared_ptr<CroppedImage> _cover;
    std::shared_ptr<NumObj> _count;
    int _framesLeft = 0;
};

}  // namespace game
