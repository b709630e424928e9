/*
 * Finds who stands in reach of a blow along x and passes the damage on. The unit's own attacks go
 * through strike(), which asks for a blow per monster and hands it to damageMon(); chkBulletHit()
 * only lists targets and deals nothing. In the other direction, canHitRauk() guards both kinds of
 * attack on the unit before damageRauk() takes off its defence. Monsters with no sta left may
 * still be on the field, so each search skips them.
 */
#include "game/screens/battle/HitRules.h"

#include "game/gameManager/DataMgr.h"
#include "game/gameManager/QuestMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/ani/BatRaukAni.h"
#include "game/objects/ani/MonAni.h"
#include "game/objects/ani/MonShotAni.h"
#include "game/objects/battle/ComboObj.h"
#include "game/objects/battle/DamageSpObj.h"
#include "game/screens/battle/BattleScene.h"
#include "game/screens/battle/BattleState.h"
#include "game/screens/battle/MonsterField.h"
#include "game/ui/battle/BatBotInter.h"
#include "rules/Int32.h"

namespace game {
namespace {

constexpr double SKILL_REACH = 2.5 * BatRaukAni::attackDistR();
constexpr double SKILL_POWER = 4;
constexpr double SKILL_PUSH = 100;

// Where a damage number may appear, from the feet of whoever was hit.
constexpr Rect OVER_MONSTER{-40, -60, 80, 20};
constexpr Rect OVER_BOSS{-50, -110, 100, 20};
constexpr Rect OVER_RAUK{-50, -110, 100, 30};

// The area is relative to the feet: for feet at (500, 280), OVER_MONSTER gives an x from 460 to
// 540 and a y from 220 to 240.
Point somewhereIn(const Rect& area, Point feet) {
    return feet + Point{randomBetween(area.x, area.right()), randomBetween(area.y, area.bottom())};
}

// There is no lower bound, so a monster that has got behind the unit, at a negative distance, is
// in reach as well.
bool inMeleeReach(double distance) {
    return distance <= BatRaukAni::attackDistR();
}

}  // namespace

double HitRules::distanceTo(const MonAni& monster) const {
    // With a monster at 700 whose hitDistL() is -30, and the unit at 200, this is 470.
    return monster.x() + monster.hitDistL() - _scene.rauk->x();
}

bool HitRules::chkRaukMove() const {
    return std::ranges::any_of(_field.active(), [this](const MonAni* monster) {
        return monster->sta() > 0 && distanceTo(*monster) <= BatRaukAni::moveDist();
    });
}

// blow() runs once for each monster reached, so each gets a roll of its own, and a sound played
// inside it is asked for once per monster. The count includes monsters that the blow did not kill.
int HitRules::strike(const std::function<bool(double)>& inReach, const std::function<Blow()>& blow) {
    int reached = 0;
    bool killed = false;
    for (MonAni* monster : _field.active()) {
        if (monster->sta() <= 0 || !inReach(distanceTo(*monster))) continue;
        const auto [roll, effect] = blow();
        killed |= damageMon(*monster, roll, effect);
        ++reached;
    }
    // One save after the loop covers all the kills of this blow. The tutorial leaves the save as
    // it is.
    if (killed && !_state.tutoFlag) SaveMgr::getInstance().saveBattleLocal();
    return reached;
}

void HitRules::chkRaukAttack() {
    const BatRaukAni& rauk = *_scene.rauk;
    // The same attack carries its victims along when the unit is in its combo animation.
    const HitEffect effect{rauk.nowAni() == AniMgr::State::ANI_C_ATTACK ? HitEffect::Dash : HitEffect::None};
    strike(inMeleeReach, [&] { return Blow{rauk.getAtt(), effect}; });
}

void HitRules::chkRaukDashAttack(DashHit hit) {
    const int reached = strike(inMeleeReach, [&] {
        // A shove keeps this empty roll and only moves the monster; the last two cases fill in
        // damage.
        Blow blow{{}, {HitEffect::Dash}};
        switch (hit) {
            case DashHit::Shove: playSound(SOUND_D_DEF_DASH); break;
            case DashHit::SilentShove: break;
            case DashHit::Finish:
                playSound(SOUND_D_ATT_1);
                blow.roll = _scene.rauk->getDefDashAtt();
                break;
            case DashHit::FullBlow: blow.roll = _scene.rauk->getAtt(); break;
        }
        return blow;
    });
    // Blows that do damage are counted by the monsters that take them.
    if (reached > 0 && (hit == DashHit::Shove || hit == DashHit::SilentShove)) _scene.comboObj->incCombo();
}

void HitRules::chkRaukSkillAttack() {
    // Unlike the melee blows this has a near limit too, and the far limit itself is out of reach.
    strike([](double distance) { return distance >= BatRaukAni::hitDistL() && distance < SKILL_REACH; },
           [this] {
               return Blow{_scene.rauk->getSkillAtt(SKILL_POWER), {HitEffect::Push, SKILL_PUSH}};
           });
}

std::span<MonAni* const> HitRules::chkBulletHit(double x1, double x2) {
    // The buffer is reused, so a caller must be done with one result before it asks for the next.
    _bulletHits.clear();
    for (MonAni* monster : _field.active())
        if (monster->sta() > 0 && monster->x() + monster->hitDistL() <= x2 && monster->x() + monster->hitDistR() >= x1)
            _bulletHits.push_back(monster);
    return _bulletHits;
}

bool HitRules::damageMon(MonAni& monster, AttackRoll roll, HitEffect effect) {
    // A shot still in the air must not earn loot, or write a checkpoint, after time has been turned back.
    if (_state.leaving) return false;
    const bool ordinary = rules::isOrdinary(monster.type());
    // A blow without a roll, such as a shove, shows no number.
    if (roll.kind != HitKind::None)
        _scene.damageSpObj->show(roll.kind == HitKind::Critical ? DamageKind::Critical : DamageKind::Normal,
                                 somewhereIn(ordinary ? OVER_MONSTER : OVER_BOSS, {monster.x(), monster.y()}),
                                 roll.value);

    // The record is held by reference, so the assignment below changes the player's data directly.
    // The quest hears of a hit only when it beats the record.
    if (int& record = DataMgr::getInstance().myMaxDamage; roll.value > record && !_state.tutoFlag) {
        record = roll.value;
        QuestMgr::getInstance().chkQuest(rules::QUEST_DAMAGE, roll.value, true);
    }

    // A dash sweeps its victims along at a fixed distance ahead of the unit.
    if (effect.kind == HitEffect::Dash) {
        const double ahead = RAUK_DASH_DIST + (ordinary ? 20 + randomInt(5) : 100);
        // Only the missing part of the way is pushed. With ahead at 120, a monster 50 in front of
        // the unit is moved by 70, and one 150 in front by 0, never back towards the unit. Any
        // distance the caller gave is replaced.
        effect.distance = std::max(ahead - (monster.x() - _scene.rauk->x()), 0.0);
    }
    return monster.damageMon(roll.value, effect);
}

bool HitRules::canHitRauk(double x1, double x2) const {
    // A shot can outlive the stage's last monster.
    const BatRaukAni& rauk = *_scene.rauk;
    // The two ranges overlap when each begins no later than the other ends; touching ends count.
    return _state.fighting() && rauk.sta() > 0 && rauk.x() + rauk.hitDistR() >= x1 && rauk.x() + rauk.hitDistL() <= x2;
}

void HitRules::chkAttackToRauk(const MonAni& monster, double multiplier, bool strong) {
    if (canHitRauk(monster.x() + monster.attackDistL(), monster.x() + monster.attackDistR()))
        damageRauk(rules::toInt32(std::ceil(monster.getAtt() * multiplier)), strong);
}

void HitRules::chkAttackToRaukRange(const MonShotAni& shot, double x1, double x2, bool strong) {
    if (canHitRauk(x1, x2)) damageRauk(shot.getAtt(), strong);
}

void HitRules::damageRauk(int value, bool strong) {
    BatRaukAni& rauk = *_scene.rauk;
    // A hit costs at least 1. Against a defence of 30, a value of 50 takes 20, and a value of 30
    // or less takes 1.
    const int taken = value > rauk.getDef() ? value - rauk.getDef() : 1;
    rauk.damageRauk(taken, strong);
    _scene.damageSpObj->show(DamageKind::Taken, somewhereIn(OVER_RAUK, rauk.position()), taken);
    // Comes after the damage, so that the bar shows what is left.
    _scene.botInter->updateRaukSta();
}

}  // namespace game
