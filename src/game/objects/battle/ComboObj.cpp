/*
 * Every hit raises the count and refills a countdown that drains in battle time; when it runs out
 * the count falls back to 0, while the record stays in DataMgr.
 */
#include "game/objects/battle/ComboObj.h"

#include "game/Assets.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/QuestMgr.h"
#include "game/objects/NumObj.h"
#include "game/objects/Widgets.h"

namespace game {
namespace {

constexpr double FRESH_COMBO = 10;
// At speed 1 a hit keeps the combo for about 100 frames (10 / 0.1); the ribbon visibly fades only
// in the last 10 or so, below 1.
constexpr double DECAY = 0.1;
/// How far the ribbon runs on to the left of its word, behind the number.
constexpr double RIBBON_TAIL = 130;

}  // namespace

ComboObj::ComboObj() {
    addImage(*this, Assets::getBattle(), "comboTxt", {-20, -80})->setPivot(RIBBON_TAIL, 0);
    _number = place<NumObj>({-58, 0}, 3, NumObj::BRBB, false);
    _number->setPivot(140, 58);
    setAlpha(0);
    setTouchable(false);
}

void ComboObj::incCombo() {
    _number->setNum(++_combo);
    _an = FRESH_COMBO;
    setAlpha(_an);
    _number->setScale(1.2);
    _scope.tween(*_number, 0.1s, Ease::BackIn).scale(1);

    int& record = DataMgr::getInstance().myMaxCombo;
    // Equalling the record is not enough to reach the quest check.
    if (_combo <= record) return;
    record = _combo;
    QuestMgr::getInstance().chkQuest(rules::QUEST_COMBO, _combo, true);
}

void ComboObj::enterHandler(double speedMul) {
    if (_an <= 0) return;
    _an -= DECAY * speedMul;
    setAlpha(_an);
    if (_an <= 0) _combo = 0;
}

}  // namespace game
