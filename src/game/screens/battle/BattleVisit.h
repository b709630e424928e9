/*
 * Owns the parts of a battle as members, wired by references to their siblings. state and scene
 * are the common ground: what one part changes there, the others see without being told. Actors
 * reach the battle through the BattleHost interface, whose overrides pass a call to the part in
 * charge. Since the references point into this object, a visit must stay at one address, and a
 * part must be declared after the ones it is given.
 */
#pragma once

#include "game/screens/battle/BattleMusic.h"
#include "game/screens/battle/BattleScene.h"
#include "game/screens/battle/BattleTempo.h"
#include "game/screens/battle/BattleTutorial.h"
#include "game/screens/battle/CoolTimes.h"
#include "game/screens/battle/HitRules.h"
#include "game/screens/battle/MonsterField.h"
#include "game/screens/battle/Rewards.h"
#include "game/screens/battle/SpecialSkills.h"
#include "game/screens/battle/StageCycle.h"
#include "game/screens/battle/SupplyShip.h"
#include "game/screens/battle/UnitControl.h"
#include "game/screens/battle/WaveSpawner.h"

namespace game {

/// One visit of the battle screen. It wires the parts of the battle together, steps them in their order each frame,
/// and routes the actors' calls to them. Every timer and tween of the visit ends with it.
struct BattleVisit final : BattleHost {
    explicit BattleVisit(Game& root);

    /// Starts playing, once the scene is complete.
    void enter();

    // Dereferences what drawUnit creates, so it may not be called before that step of the scene is
    // done.
    BatRaukAni& getRauk() const override { return *scene->rauk; }
    WeaEffSp& getWeaEffSp() const override { return *scene->weaEffSp; }
    bool tutoFlag() const override { return state.tutoFlag; }
    void shake(Shake kind) override;
    void tutoBossAttacks() override { tutorial.storyAct(TutoCue::BossAttacks); }
    void tutoDashEnded() override { tutorial.storyAct(TutoCue::DashEnded); }

    bool chkRaukMove() const override { return hits.chkRaukMove(); }
    void chkRaukAttack() override { hits.chkRaukAttack(); }
    void chkRaukDashAttack(DashHit hit) override { hits.chkRaukDashAttack(hit); }
    void chkRaukSkillAttack() override { hits.chkRaukSkillAttack(); }
    void chkRaukRangeAttack() override;
    void controlRaukDash(bool start) override { unit.controlRaukDash(start); }
    void resetRaukCooltime(RaukAction action) override { coolTimes.restart(action); }
    void dieRauk() override { stages.dieRauk(); }
    void hideAllCoinBox() override { rewards.hideAllCoinBox(); }

    // The span owns nothing, so the caller must finish with it before the list behind it changes.
    std::span<MonAni* const> chkBulletHit(double x1, double x2) override { return hits.chkBulletHit(x1, x2); }
    bool damageMon(MonAni& monster, AttackRoll roll, HitEffect effect) override {
        return hits.damageMon(monster, roll, effect);
    }
    // Counts up before returning: from the starting value 1, the first shot gets 2.
    int nextBulletIdx() override { return ++state.bulletIdx; }

    std::shared_ptr<LifeBar> makeLifeBar(LifeBar::Kind kind) override;
    std::shared_ptr<MovieClip> makeAlert() override;
    std::shared_ptr<TalkObj> makeTalkBox() override;
    void chkAttackToRauk(MonAni& monster, double multiplier, bool strong) override {
        hits.chkAttackToRauk(monster, multiplier, strong);
    }
    void chkAttackToRaukRange(MonShotAni& shot, double x1, double x2, bool strong) override {
        hits.chkAttackToRaukRange(shot, x1, x2, strong);
    }
    void makeMonShot(MonAni& monster) override { field.makeMonShot(monster); }
    void destroyMonShot(MonShotAni& shot) override { field.destroyMonShot(shot); }
    void incCombo() override;
    void makeMonItem(const rules::Drop& drop, MonAni& monster) override { rewards.makeMonItem(drop, monster); }
    void dieMon(MonAni& monster) override { field.dieMon(monster); }

    Game& game;
    BattleState state;
    // Being const, the pointer cannot be given another scene, which would leave the references
    // held by the parts below dangling.
    const std::shared_ptr<BattleScene> scene = std::make_shared<BattleScene>();
    BattleMusic music;
    // The visit is not fully built here: MonsterField may keep the reference to it, but a call
    // through it from the constructor would reach members that do not exist yet.
    MonsterField field{state, *scene, *this};
    WaveSpawner waves{state, *scene, field, music};
    BattleTempo tempo{state, *scene, field};
    CoolTimes coolTimes{*scene};
    HitRules hits{state, *scene, field};
    UnitControl unit{state, *scene, hits, coolTimes};
    SpecialSkills specials{state, *scene, tempo, coolTimes};
    Rewards rewards{game, state, *scene};
    SupplyShip ship{state, *scene, tempo, rewards};
    BattleTutorial tutorial{*this};
    StageCycle stages{*this};
    // Declared last and therefore destroyed first, which ends the timers and the frame handler
    // before the parts they call are gone.
    Scope scope;

private:
    void enterHandler();
    void stepPlayState();
};

}  // namespace game
