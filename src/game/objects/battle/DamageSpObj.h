#pragma once

#include <deque>

#include "game/Prelude.h"

namespace game {

class NumObj;

/// A hit on a monster, a critical one, and damage that the unit takes.
enum class DamageKind { Normal, Critical, Taken };

/// One floating damage number.
class DamageObj : public Sprite {
public:
    DamageObj();

    void init(DamageKind kind, int value);
    /// One frame; false once it has faded away.
    bool fade();

private:
    std::array<std::shared_ptr<NumObj>, 3> _numbers;
    std::shared_ptr<Image> _criticalTxt;
    /// The alpha, which starts above 1 so that the number stands for a while.
    double _an = 0;
};

/// The layer of floating damage numbers, and their pool.
class DamageSpObj : public Sprite {
public:
    static constexpr int POOL_SIZE = 30;

    DamageSpObj();

    /// Shows nothing while every number is in use.
    void show(DamageKind kind, Point at, int value);
    void enterHandler();

private:
    std::deque<std::shared_ptr<DamageObj>> _vObjQ, _vMoveQ;
    Scope _scope;
};

}  // namespace game
