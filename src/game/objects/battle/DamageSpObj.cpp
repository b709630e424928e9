/*
 * Floats damage numbers from a fixed pool. A shown number moves from the free queue to the moving
 * one and rises by tween, while the frame handler fades it and hands it back once its alpha is
 * used up. Neither the rise nor the fade follows the battle speed.
 */
#include "game/objects/battle/DamageSpObj.h"

#include "game/Assets.h"
#include "game/objects/NumObj.h"
#include "game/objects/Widgets.h"
#include "rules/Enums.h"

namespace game {
namespace {

/// In the order of `DamageKind`.
constexpr std::array STYLES{NumObj::BYM, NumObj::BRB, NumObj::BRM};
constexpr int DIGITS = 7;
constexpr int WIDEST = 9'999'999;

constexpr double CRITICAL_LIFT = 70;
constexpr double RISE = 60;
constexpr double FRESH = 2;
// The number is opaque for 33 frames, from 2 to 1.01, then fades; the 67th step takes it below 0
// and ends it.
constexpr double FADE = 0.03;

}  // namespace

DamageObj::DamageObj() {
    for (std::size_t i = 0; i < STYLES.size(); ++i) {
        _numbers[i] = add<NumObj>(DIGITS, STYLES[i], false, NumObj::CENTER);
        _numbers[i]->setNum(WIDEST);
        _numbers[i]->alignPivot();
    }
    _criticalTxt = addImage(*this, Assets::getBattle(), "criticalTxt", {0, -31});
    _criticalTxt->alignPivot();
}

void DamageObj::init(DamageKind kind, int value) {
    for (std::size_t i = 0; i < _numbers.size(); ++i) _numbers[i]->setVisible(i == rules::indexOf(kind));
    _numbers[rules::indexOf(kind)]->setNum(std::min(value, WIDEST));
    _criticalTxt->setVisible(kind == DamageKind::Critical);
    _an = FRESH;
    setAlpha(_an);
}

bool DamageObj::fade() {
    _an -= FADE;
    setAlpha(_an);
    return _an > 0;
}

DamageSpObj::DamageSpObj() {
    for (int i = 0; i < POOL_SIZE; ++i) _vObjQ.push_back(std::make_shared<DamageObj>());
    setTouchable(false);
}

void DamageSpObj::show(DamageKind kind, Point at, int value) {
    if (_vObjQ.empty()) return;
    const auto number = _vObjQ.front();
    _vObjQ.pop_front();
    _vMoveQ.push_back(number);

    number->init(kind, value);
    number->setPosition(at.x, kind == DamageKind::Critical ? at.y - CRITICAL_LIFT : at.y);
    addChild(number);
    // The target counts from the start just set: a critical hit at y 300 starts at 230 and rises
    // to 170.
    _scope.tween(*number, 0.3s, Ease::BackOut).y(number->y() - RISE);
}

void DamageSpObj::enterHandler() {
    // The predicate also releases the number, which works because erase_if tests each element
    // exactly once.
    std::erase_if(_vMoveQ, [this](const std::shared_ptr<DamageObj>& number) {
        if (number->fade()) return false;
        removeChild(*number);
        _vObjQ.push_back(number);
        return true;
    });
}

}  // namespace game
