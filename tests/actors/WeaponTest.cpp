/*
 * Tests the three weapons, their specials and the bullet pool against monsters that stand still.
 * shoot advances the weapon and then the layer that carries its shots, landed collects the hits,
 * and tally counts them per target in the order of placement. Research is set before enter, and
 * targets are placed after it.
 */
#include "actors/Arena.h"

namespace game {
namespace {

using enum rules::WeaponKind;
using testing::AllOf;
using testing::Each;
using testing::Field;
using testing::SizeIs;

class Weapon : public Arena {
protected:
    void shoot(int frames, bool fireOn = true) {
        // Firing has to reuse display objects; a single new one during these frames fails the
        // check.
        const std::size_t made = DisplayObject::madeCount();
        run(frames, [&] {
            rauk->getWeapon().enterHandler(fireOn);
            weapons->enterHandler();
        });
        EXPECT_EQ(DisplayObject::madeCount(), made);
    }
    void placeTargets(std::initializer_list<double> xs) {
        for (const double x : xs) spawn(rules::WaveMember::M1, rules::MON_MUSHROOM, x);
    }
    /// How often each target was hit.
    std::vector<int> tally() const {
        std::vector<int> counts;
        for (const auto& monster : monsters)
            counts.push_back(static_cast<int>(std::ranges::count(landed, monster.get(), &Landed::monster)));
        return counts;
    }
    static auto worth(int low, int high) {
        return Each(Field(&Landed::value, AllOf(testing::Ge(low), testing::Le(high))));
    }
};

TEST_F(Weapon, TheGunFiresBurstsAtTheNearestMonster) {
    enter(WEA_TYPE_GUN);
    placeTargets({305, 300});
    shoot(100, false);
    shoot(200);
    EXPECT_EQ(calls["reload"], (Ticks{142, 274}));
    // The nearer target is placed second, so picking the first in the list would fail.
    EXPECT_EQ(tally(), (std::vector{0, 6}));
    EXPECT_THAT(landed, worth(80, 119));
}

TEST_F(Weapon, TheGunSpecialIsAStreamRaisedByItsResearchWhichANewStageEnds) {
    data.setSkillLv(rules::SKILL_GUN, rules::SKILL_MAX_LV);
    const int attack = 100 + DataMgr::getSkillUpgPer(rules::SKILL_GUN, rules::SKILL_MAX_LV);
    enter(WEA_TYPE_GUN);
    placeTargets({300});
    rauk->getWeapon().useSuperAttack();
    shoot(300);
    EXPECT_THAT(landed, AllOf(SizeIs(30), worth(attack * 8 / 10, attack * 12 / 10)));

    rauk->getWeapon().useSuperAttack();
    rauk->initStage();
    shoot(100);
    // 30 hits came from the first special, so only 3 more landed although a second one had been
    // started.
    EXPECT_THAT(landed, SizeIs(33));
}

TEST_F(Weapon, BulletsThatMissReturnToThePool) {
    enter();
    shoot(1000);
    placeTargets({300});
    // Lets shots already under way finish, so that the clear below drops their hits and the pool
    // is full again.
    shoot(100, false);
    landed.clear();
    for (int i = 0; i < 12; ++i) weapons->fire(false, {});
    shoot(30, false);
    EXPECT_THAT(landed, SizeIs(10)) << "all ten fly, and the shots beyond them are dropped";
}

TEST_F(Weapon, AMissileBlastsItsNeighboursAndItsSpecialStrikesThroughAPause) {
    enter(WEA_TYPE_MISS);
    placeTargets({300, 370, 400, 540});
    shoot(120);
    // The blast at 300 reaches the target 70 away but not the one 100 away, which the special does
    // hit below.
    EXPECT_EQ(tally(), (std::vector{1, 1, 0, 0}));
    EXPECT_THAT(landed, Each(Field(&Landed::effect, HitEffect::Push)));

    rauk->getWeapon().useSuperAttack();
    weapons->pauseGame();
    run(100);
    EXPECT_EQ(tally(), (std::vector{2, 2, 1, 0}));
}

TEST_F(Weapon, ALaserRidesAlongWhileItChargesAndHitsEachMonsterOnce) {
    enter(WEA_TYPE_LASER);
    placeTargets({100, 500, 510, 900});
    shoot(40);
    rauk->setX(200);
    shoot(200);
    // The beam moved along to 200 while it charged, so the target at 100 is behind it.
    EXPECT_EQ(tally(), (std::vector{0, 1, 1, 1}));
    shoot(200);
    EXPECT_EQ(tally(), (std::vector{0, 2, 2, 2}));

    rauk->getWeapon().useSuperAttack();
    shoot(100, false);
    EXPECT_EQ(tally(), (std::vector{0, 3, 3, 2}));
    // 40 + 200 + 200 ticks had passed before the special, whose last hit comes 20 ticks in.
    EXPECT_EQ(calls["weaponHit"].back(), 440 + 20);
}

}  // namespace
}  // namespace game
