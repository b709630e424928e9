#pragma once

#include "game/Prelude.h"
#include "game/gameManager/BuffMgr.h"
#include "rules/Upgrades.h"

namespace game {

class CroppedImage;
class NumObj;

/// The stage's number, and how many of its waves have come.
class StageBar : public Sprite {
public:
    StageBar();

    void init(int stageNumber);
    void setBar(double fraction, bool animate = false);

private:
    void showProgress(double fraction);

    std::shared_ptr<CroppedImage> _bar;
    std::shared_ptr<Image> _arrow;
    std::shared_ptr<NumObj> _number;
    double _progress = 0;
    Scope _scope;
};

/// Announces a stage: fades in from the right, stays a moment and leaves to the left.
class StageTitle : public Sprite {
public:
    StageTitle();

    void show(int stageNumber);

private:
    std::shared_ptr<NumObj> _number;
    Scope _scope;
};

/// One running buff and the time that it has left.
class BuffIcon : public Sprite {
public:
    BuffIcon();

    void update(Buff kind, int seconds);
    void hide() { setVisible(false); }

private:
    std::shared_ptr<MovieClip> _picture;
    std::shared_ptr<NumObj> _minutes, _seconds;
};

/// A boost bought in the shop: its level, and the multiplier in use.
class BoosterIcon : public Sprite {
public:
    explicit BoosterIcon(rules::ShopBuff boost);

    /// Shows the boost at its full multiplier, if the player has bought it.
    void init();
    /// Goes on to the next multiplier that the level allows, or back to 1, and returns it.
    double step();

private:
    int level() const;

    rules::ShopBuff _boost;
    std::shared_ptr<MovieClip> _level, _multiplier;
};

}  // namespace game
