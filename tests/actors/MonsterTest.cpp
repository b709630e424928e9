/*
 * Tests how enemies walk up, attack, take blows, die and are reused, and how their shots hit. The
 * arena supplies the field, the unit and a log of named calls; a test spawns enemies, advances
 * them with live, then reads positions, animations and the log. The log grows through a test, so a
 * case that needs a clean one clears it first.
 */
#include "actors/Arena.h"
#include "game/objects/ani/MonShotAni.h"

namespace game {
namespace {

using enum rules::WaveMember;
using testing::IsEmpty;
using testing::SizeIs;

class Monster : public Arena {
protected:
    Monster() { enter(); }

    void live(int frames) {
        run(frames, [this] {
            for (const auto& monster : monsters) monster->enterHandler();
        });
    }
};

TEST_F(Monster, EachRoleStopsAtItsDistanceAndAttacksInItsWay) {
    struct Case {
        rules::WaveMember member;
        int kind;
        double nearest, furthest;
        std::vector<std::string> attacks;
    };
    for (const Case& row :
         {Case{M1, rules::MON_MUSHROOM, 115, 190, {"strike x1"}}, Case{R2, rules::MON_SLUG, 355, 400, {"shoot"}},
          Case{MB1, rules::BOSS_WASP, 275, 280, {"strike x0.5", "strike x1"}},
          Case{B1, rules::BOSS_BASILISK, 275, 280, {"shoot", "strike x1"}},
          Case{B2, rules::BOSS_TREE, 275, 280, {"strike x1", "strike x1.8"}}}) {
        SCOPED_TRACE(row.kind);
        // Without both clears, the enemy of the row before would still stand in the arena and its
        // blows would count for this one.
        monsters.clear();
        calls.clear();
        const MonAni& monster = spawn(row.member, row.kind, 1000);
        live(6000);
        EXPECT_GE(monster.x(), row.nearest);
        EXPECT_LT(monster.x(), row.furthest);
        // Only the names are compared, so an enemy with two ways to attack has to use both within
        // the 6000 frames, however often.
        std::vector<std::string> seen;
        for (const auto& call : calls) seen.push_back(call.first);
        EXPECT_EQ(seen, row.attacks);
    }
}

TEST_F(Monster, ADashBreaksOffAnAttackAPushDoesNotAndAShockHoldsOnlyTheSmall) {
    MonAni& small = spawn(M1, rules::MON_MUSHROOM, 100);
    small.ani(ANI_ATTACK);
    small.damageMon(0, {HitEffect::Push, 40});
    EXPECT_EQ(small.nowAni(), ANI_ATTACK);
    small.damageMon(0, {HitEffect::Dash, 900});
    EXPECT_EQ(small.nowAni(), ANI_DAMAGE);
    EXPECT_THAT(calls["combo"], IsEmpty());
    live(10);
    // The pushes of 40 and 900 add up to the 940. With the tolerance, 1025 to 1095 passes.
    EXPECT_NEAR(small.x(), 100 + 940 + 20, 35);

    MonAni& boss = spawn(MB1, rules::BOSS_WASP, 2000);
    live(125);
    const double smallAt = small.x(), bossAt = boss.x();
    small.damageMon(1, {HitEffect::Shock});
    boss.damageMon(1, {HitEffect::Shock});
    // After 20 frames the small one still stands while the boss has walked on; 5 frames later it
    // walks again, so the hold ends between the two checks.
    live(20);
    EXPECT_EQ(small.x(), smallAt);
    EXPECT_LT(boss.x(), bossAt);
    live(5);
    EXPECT_LT(small.x(), smallAt);
}

TEST_F(Monster, DiesOnceAndComesBackFresh) {
    MonAni& monster = spawn(M2, rules::MON_MUSHROOM, 500);
    monster.setY(300);
    const int stamina = monster.sta();
    EXPECT_TRUE(monster.damageMon(stamina, {HitEffect::Push, 100}));
    // The first blow took the whole stamina and reported the kill. A second on the dying enemy
    // must report nothing, or drops and kills would count twice.
    EXPECT_FALSE(monster.damageMon(stamina));
    live(60);
    EXPECT_THAT(calls["drop"], SizeIs(1));
    EXPECT_THAT(calls["dieMon"], SizeIs(1));
    EXPECT_EQ(data.myMaxKill, 1);

    // Taken off the field in mid-air, with its flash and its bar's fade still running.
    monster.init(M2, rules::Skin::A, 1);
    monster.damageMon(1);
    monster.damageMon(stamina);
    live(3);
    ASSERT_LT(monster.y(), 300);
    monster.die();
    monster.init(M2, rules::Skin::A, 1);
    // Gives leftovers of the cut-off death time to show: they would shift y, tint the body or
    // report a third death.
    live(60);
    EXPECT_EQ(monster.y(), 300);
    EXPECT_EQ(monster.sta(), stamina);
    EXPECT_EQ(monster.sk()->tint(), Color{});
    EXPECT_THAT(calls["dieMon"], SizeIs(2));
    for (const auto& child : field->children()) EXPECT_TRUE(!dynamic_cast<LifeBar*>(child.get()) || child->showing());
}

TEST_F(Monster, TheTutorialBossShowsItsSpecialThenWaitsToBeFinishedOff) {
    tutorial = true;
    MonAni& boss = spawn(MB1, rules::BOSS_WASP, 300);
    while (calls["tutoBossAttacks"].empty()) live(1);
    rauk->setX(100);
    boss.damageMon(0, {HitEffect::Dash, 0});
    live(2000);
    EXPECT_THAT(calls["tutoBossAttacks"], SizeIs(1));
    EXPECT_THAT(calls["strike x0.5"], IsEmpty());
    // 299 leaves the boss alive and 1 more kills it, so exactly 300 is left while it waits.
    EXPECT_FALSE(boss.damageMon(299));
    EXPECT_TRUE(boss.damageMon(1));
    EXPECT_EQ(data.myMaxKill, 0);
}

TEST_F(Monster, AShotTestsItsWholeStretchOnceAndWaitsOutAPause) {
    MonShotAni spit(*this, AniMgr::getInstance().makeShot(rules::MON_BAT), rules::Role::R);
    MonShotAni breath(*this, AniMgr::getInstance().makeBossShot(rules::BOSS_BASILISK), rules::Role::B1);
    spit.sk()->setX(900);
    breath.sk()->setX(900);
    spit.init(10, -500, 0);
    breath.init(10, -200, 0);
    // Only spit is paused. breath covers 900 - 200 = 700 in the first run; the stretch of spit,
    // down to 900 - 500 = 400, is reported after it continues.
    spit.pauseGame();
    run(300);
    EXPECT_THAT(calls["strong shot 700 to 900"], SizeIs(1));
    EXPECT_THAT(calls["plain shot 400 to 900"], IsEmpty());
    spit.continueGame();
    run(300);
    EXPECT_THAT(calls["plain shot 400 to 900"], SizeIs(1));
    EXPECT_THAT(calls["shotEnds"], SizeIs(2));
}

}  // namespace
}  // namespace game
