/*
 * A test fixture that plays the battle screen for real actors. A test calls enter to bring on the
 * unit, spawn to add monsters, and run to advance the clock; meanwhile the actors call back
 * through the BattleHost methods. Most of those only note the call's name and frame in `calls`,
 * some answer from fields that the test can set, and weapon hits are also kept in `landed`.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "game/Assets.h"
#include "game/Settings.h"
#include "game/gameManager/BuffMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/objects/Widgets.h"
#include "game/objects/ani/BatRaukAni.h"
#include "game/objects/ani/MonAni.h"
#include "game/objects/battle/BatWeaponObj.h"
#include "game/objects/battle/BattleHost.h"
#include "game/objects/battle/RaukEffSp.h"
#include "game/objects/battle/TalkObj.h"
#include "game/objects/battle/WeaEffSp.h"
#include "support/TempDir.h"

namespace game {

/// Real actors on a bare field. It stands in for the battle screen, and notes what they ask of it and on which frame.
class Arena : public testing::Test, public BattleHost {
protected:
    using enum AniMgr::State;
    using Ticks = std::vector<int>;

    struct Landed {
        const MonAni* monster;
        int value;
        HitEffect::Kind effect;
    };

    Arena() {
        Settings::getInstance().dataDir = _folder.path();
        Assets::installFonts();
    }

    /// Brings the unit on at x 0, with a front weapon part that has an attack of 100.
    void enter(std::optional<rules::WeaponKind> weapon = {}) {
        // Without a weapon argument, whatever front weapon DataMgr already holds is left in place.
        if (weapon) {
            const rules::EqpCode code{rules::Part::WeaponFront, rules::Grade::D, 1, static_cast<int>(*weapon)};
            data.setMyWeaW(std::make_shared<EqpData>(1, code, rules::EqpStats{.att = 100}));
        }
        rauk = AniMgr::getInstance().getBatRauk();
        rauk->setGame(*this);
        field->addChild(rauk);
        // The effect layers are built from the unit, and the unit is given its host and its
        // effects before init runs. Until enter has been called, `rauk`, `weapons` and `effects`
        // are null, so getRauk and getWeaEffSp must not be used.
        weapons = field->add<WeaEffSp>(rauk->getWeapon(), *this);
        effects = field->add<RaukEffSp>(*rauk, *this);
        rauk->setRaukEffSp(*effects);
        rauk->init();
    }

    MonAni& spawn(rules::WaveMember member, int kind, double x) {
        const rules::Role role = rules::roleOf(member);
        AniMgr& skeletons = AniMgr::getInstance();
        // Each monster has its own allocation, so the returned reference stays good when later
        // spawns make the vector grow.
        MonAni& monster = *monsters.emplace_back(std::make_unique<MonAni>(
            *this, role, kind, rules::isOrdinary(role) ? skeletons.makeMon(kind) : skeletons.makeBoss(kind)));
        monster.init(member, rules::Skin::A, 1);
        monster.setX(x);
        return monster;
    }

    /// The clock, then `step`, that many times.
    void run(int frames, const std::function<void()>& step = {}) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the tick, so calls made during the first tick are noted on frame 1,
            // and calls made before any run on frame 0. The count carries on: run(3) followed by
            // run(2) covers frames 1 to 5.
            ++_frame;
            engine::Clock::getInstance().tick();
            // Runs after the tick, so it sees the state that this frame produced, and what it
            // triggers is noted on the same frame.
            if (step) step();
        }
    }

    // Two calls in one frame leave that frame in the list twice, so the list's length is the
    // number of calls.
    void note(const std::string& call) { calls[call].push_back(_frame); }

    BatRaukAni& getRauk() const override { return *rauk; }
    WeaEffSp& getWeaEffSp() const override { return *weapons; }
    bool tutoFlag() const override { return tutorial; }
    void shake(Shake) override {}
    void tutoBossAttacks() override { note("tutoBossAttacks"); }
    void tutoDashEnded() override { note("tutoDashEnded"); }
    // The test decides this through `monsterInReach`; the monsters' positions play no part.
    bool chkRaukMove() const override { return monsterInReach; }
    void chkRaukAttack() override { note("hit"); }
    void chkRaukDashAttack(DashHit) override { note("dashHit"); }
    void chkRaukSkillAttack() override { note("skillHit"); }
    void chkRaukRangeAttack() override {}
    void controlRaukDash(bool) override {}
    // Any action other than Attack is noted as "reload".
    void resetRaukCooltime(RaukAction action) override { note(action == RaukAction::Attack ? "attack" : "reload"); }
    void dieRauk() override { note("dieRauk"); }
    void hideAllCoinBox() override { note("hideAllCoinBox"); }
    // Increments before returning, so the first index handed out is 2.
    int nextBulletIdx() override { return ++_bulletIdx; }
    std::shared_ptr<LifeBar> makeLifeBar(LifeBar::Kind kind) override { return field->add<LifeBar>(kind); }
    std::shared_ptr<MovieClip> makeAlert() override { return addClip(*field, Assets::getBattle(), "alert"); }
    std::shared_ptr<TalkObj> makeTalkBox() override { return field->add<TalkObj>(); }
    // The multiplier is part of the key: a strike at 1.5 is found under "strike x1.5", apart from
    // strikes of other strengths.
    void chkAttackToRauk(MonAni&, double multiplier, bool) override { note(fmt::format("strike x{}", multiplier)); }
    void makeMonShot(MonAni&) override { note("shoot"); }
    void destroyMonShot(MonShotAni&) override { note("shotEnds"); }
    void incCombo() override { note("combo"); }
    void makeMonItem(const rules::Drop&, MonAni&) override { note("drop"); }
    void dieMon(MonAni&) override { note("dieMon"); }

    void chkAttackToRaukRange(MonShotAni&, double x1, double x2, bool strong) override {
        note(fmt::format("{} shot {} to {}", strong ? "strong" : "plain", x1, x2));
    }
    std::span<MonAni* const> chkBulletHit(double x1, double x2) override {
        // The result is a view of this buffer, so it holds only until the next call.
        _struck.clear();
        for (const auto& monster : monsters)
            if (monster->x() + monster->hitDistL() <= x2 && monster->x() + monster->hitDistR() >= x1)
                _struck.push_back(monster.get());
        return _struck;
    }
    /// The monsters are targets only, and stay as they are.
    bool damageMon(MonAni& monster, AttackRoll roll, HitEffect effect) override {
        // Integer division, so a critical of 300 is recorded as 100, and so is one of 301.
        if (roll.kind == HitKind::Critical) roll.value /= 3;
        landed.push_back({&monster, roll.value, effect.kind});
        note("weaponHit");
        return false;
    }

    DataMgr& data = DataMgr::getInstance();
    std::shared_ptr<Sprite> field = std::make_shared<Sprite>();
    std::shared_ptr<BatRaukAni> rauk;
    std::shared_ptr<WeaEffSp> weapons;
    std::shared_ptr<RaukEffSp> effects;
    std::vector<std::unique_ptr<MonAni>> monsters;

    bool tutorial = false;
    bool monsterInReach = true;
    std::map<std::string, Ticks> calls;
    /// The weapon layer's hits, with the critical bonus taken off again.
    std::vector<Landed> landed;

private:
    test::TempDir _folder;
    int _frame = 0;
    int _bulletIdx = 1;
    // Points at monsters without owning them; `monsters` does that.
    std::vector<MonAni*> _struck;
};

}  // namespace game
