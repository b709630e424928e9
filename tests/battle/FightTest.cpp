/*
 * Plays short scripted fights and compares positions, stamina, speed and counters with exact
 * expectations. A test starts its fight through a Player, takes the BattleVisit from it, places an
 * opponent with faceOnly, and lets frames pass with wait, waitUntil or ticksUntil before it reads
 * the state again. The freeze cases share one body, expectTheFallToWaitForTheEnd, which gets its
 * fight, its kill and its ending from a Freeze record.
 */
#include "BattleTest.h"
#include "game/objects/battle/ComboObj.h"
#include "game/objects/battle/DamageSpObj.h"
#include "support/Talk.h"

namespace test {
namespace {

using namespace game;

TEST(Fight, EachCheckReachesExactlyAsFarAsItShould) {
    Player player = inFight({.stage = 50});
    BattleVisit& battle = battleOf(player);
    BatRaukAni& rauk = battle.getRauk();
    rauk.setX(1000);
    MonAni* boss = nullptr;
    // Calls one attack check and tells whether the boss lost stamina by it. The pointer is read at
    // call time, so the loop below must set boss before a case runs.
    const auto hurts = [&](void (BattleVisit::*check)()) {
        const int before = boss->sta();
        (battle.*check)();
        return boss->sta() < before;
    };
    // The unit is refilled first, so stamina below the maximum can only come from this blow and
    // not from an earlier case.
    const auto strikesBack = [&] {
        rauk.updateRaukSta();
        battle.chkAttackToRauk(*boss, 0.01, false);
        return rauk.sta() < rauk.msta();
    };
    struct Case {
        const char* name;
        std::function<bool()> reaches;
        /// From the unit to the boss's near edge.
        double inside, outside;
    };
    // Each limit is tried on both sides, and a negative distance puts the boss's near edge behind
    // the unit. The bullet spans 1100 to 1200 and the unit stands at 1000: an edge 200 ahead lies
    // at 1200 and is touched, one at 201 is missed.
    const Case cases[] = {
        {"stop", [&] { return battle.chkRaukMove(); }, 150, 150.5},
        {"melee", [&] { return hurts(&BattleVisit::chkRaukAttack); }, 200, 200.5},
        {"special ahead", [&] { return hurts(&BattleVisit::chkRaukSkillAttack); }, 499.5, 500},
        {"special behind", [&] { return hurts(&BattleVisit::chkRaukSkillAttack); }, -100, -101},
        {"bullet ahead", [&] { return !battle.chkBulletHit(1100, 1200).empty(); }, 200, 201},
        {"bullet behind", [&] { return !battle.chkBulletHit(1100, 1200).empty(); }, -60, -61},
        {"boss ahead", strikesBack, 200, 201},
        {"boss behind", strikesBack, -200, -201},
    };
    for (const Case& check : cases) {
        // The distance given to faceOnly is 100 more than that of the near edge, so the melee
        // limit of 200 becomes 300 here.
        boss = &faceOnly(player, B1, check.inside + 100);
        EXPECT_TRUE(check.reaches()) << check.name;
        boss = &faceOnly(player, B1, check.outside + 100);
        EXPECT_FALSE(check.reaches()) << check.name;
    }

    slay(player, faceOnly(player, M1, 100));
    EXPECT_FALSE(battle.chkRaukMove());
    EXPECT_THAT(battle.chkBulletHit(0, 2000), testing::IsEmpty());
}

TEST(Fight, DefenceNeverTakesABlowBelowOne) {
    Player player = inFight(veteran());
    BatRaukAni& rauk = battleOf(player).getRauk();
    battleOf(player).chkAttackToRauk(faceOnly(player, M1, 150), 1, false);
    EXPECT_EQ(rauk.sta(), rauk.msta() - 1);
}

TEST(Fight, ADashSweepsMonstersAlongAndCoolsDownAtBattleSpeed) {
    Player player = inFight(veteran(80, 3));
    BatRaukAni& rauk = battleOf(player).getRauk();
    player.wait(0.2s);
    const MonAni& boss = faceOnly(player, B2, 260);
    const double start = rauk.x();
    player.tap("raukBtn0");
    // The cooldown is measured from the tap, so the dash's ticks are kept and the remaining wait
    // is added to them. At speed level 3 the 480 frames pass in 480 / 2.5 = 192 ticks.
    int ticks = ticksUntil(player, [&] { return rauk.nowAni() != AniMgr::State::ANI_C_ATTACK; });
    EXPECT_NEAR(rauk.x() - start, 450, 8);
    // The boss started 260 ahead and the dash covers about 450, so without being swept along it
    // would now be some 190 behind the unit.
    EXPECT_GT(boss.x(), rauk.x() + 150);
    EXPECT_GE(data().myMaxCombo, 3);
    ticks += ticksUntil(player, [&] { return player.canTap("raukBtn0"); });
    EXPECT_NEAR(ticks, 480 / 2.5, 1);
}

TEST(Fight, PauseStopsMonstersBuffsAndActions) {
    Player player = inFight();
    BattleVisit& battle = battleOf(player);
    BuffMgr& buffs = BuffMgr::getInstance();
    buffs.actBuffEff(Buff::BUFF_ATT);
    player.wait(2.2s).tap("pauseBtn");
    const auto moving = [&] {
        return std::tuple(battle.getRauk().x(), battle.field.active().front()->x(), buffs.getBuffT(Buff::BUFF_ATT));
    };
    const auto before = moving();
    // Both actions are called directly, since the fight itself has to refuse them and not just the
    // covered buttons.
    battle.unit.useRaukDash();
    EXPECT_FALSE(battle.specials.readyRaukSkill(Special::Unit));
    player.wait(3s);
    EXPECT_EQ(moving(), before);
    EXPECT_NE(battle.getRauk().nowAni(), AniMgr::State::ANI_C_ATTACK);
    player.tap("continueBtn").wait(0.1s);
    EXPECT_NE(moving(), before);
}

TEST(Fight, ASpecialFreezesTheFieldAndANewSpeedWaitsForItsEnd) {
    Player player = inFight(veteran(80, 4));
    BattleVisit& battle = battleOf(player);
    player.wait(0.2s);
    const MonAni& boss = faceOnly(player, B2, 400);
    const int stamina = boss.sta();
    ASSERT_TRUE(battle.specials.readyRaukSkill(Special::Unit));
    EXPECT_FALSE(battle.specials.readyRaukSkill(Special::Weapon));
    EXPECT_FALSE(battle.tempo.pauseGame(true));

    // The tap asks for speed 1, but that must wait for the thaw: the boss's skeleton stays at time
    // scale 0 until the freeze ends, and then runs at 1.
    player.tap("speedBuffIcon");
    EXPECT_EQ(boss.sk()->timeScale(), 0);
    EXPECT_EQ(1 + ticksUntil(player, [&] { return !battle.state.frozen(); }), 12 + 44);
    EXPECT_EQ(battle.state.speedMul, 1);
    EXPECT_EQ(boss.sk()->timeScale(), 1);
    EXPECT_TRUE(battle.getRauk().visible());
    EXPECT_LT(boss.sta(), stamina);
}

/// A way in which the field stands still, and how a monster is killed while it does.
struct Freeze {
    const char* name;
    /// A fight frozen with one small monster on the field.
    std::function<Player()> frozenFight;
    // Must leave the monster without stamina before the freeze ends. The special does this by its
    // own blow, the other freezes use slay.
    std::function<void(Player&, MonAni&)> kill;
    std::function<bool(Player&)> holds;
    /// Empty for a freeze that ends by itself.
    std::function<void(Player&)> end;
    // The least distance the monster must have moved away by the end of its fall, measured from
    // where it stood before the kill.
    double pushedBack;
};

void expectTheFallToWaitForTheEnd(const Freeze& freeze) {
    constexpr int WATCHED_FRAMES = 60;
    Player player = freeze.frozenFight();
    BattleVisit& battle = battleOf(player);
    ASSERT_THAT(battle.field.active(), testing::SizeIs(1));
    MonAni& monster = *battle.field.active().front();
    ASSERT_TRUE(rules::isOrdinary(monster.type()));
    const double fellAt = monster.x();
    freeze.kill(player, monster);
    ASSERT_TRUE(monster.sta() <= 0 && freeze.holds(player)) << "it must be killed while the field is frozen";

    int stirred = 0, frames = 0;
    // A freeze with an end function is watched for 60 frames and then ended by hand. One without
    // is watched until it stops by itself, as frames is not counted then.
    player.waitUntil("the freeze's end", [&] {
        if (!freeze.holds(player)) return true;
        const bool still = monster.sk()->timeScale() == 0 && monster.x() == fellAt;
        // A frame counts once at most, whether the monster moved, its skeleton ran or it was not
        // in its death pose.
        stirred += !still || monster.nowAni() != AniMgr::State::ANI_DIE;
        return freeze.end && ++frames == WATCHED_FRAMES;
    });
    if (freeze.end) freeze.end(player);
    ASSERT_FALSE(freeze.holds(player));
    EXPECT_EQ(stirred, 0) << "frames in which the dead monster moved during the freeze";
    ASSERT_THAT(battle.field.active(), testing::Contains(&monster)) << "it falls on the thawed field";
    // Each small one falls at its own pace: the battle's speed times a random share from 0.9 up to, but not
    // including, 1.
    const double speed = battle.state.speedMul;
    EXPECT_THAT(monster.sk()->timeScale(), testing::AllOf(testing::Ge(0.9 * speed), testing::Lt(speed)));
    player.waitUntil("its fall", [&] { return !std::ranges::count(battle.field.active(), &monster); });
    EXPECT_GE(monster.x(), fellAt + freeze.pushedBack) << "pushed back by the blow";
}

TEST(Fight, MonstersKilledInAFreezeFallOnlyWhenItEnds) {
    // The battle tutorial's step in which the unit has met its first monster and the script has the word.
    constexpr int HAND_OVER_STEP = 10;
    const auto facingOne = [](const std::function<void(Player&)>& freeze) {
        Player player = inFight(veteran(80, 4));
        faceOnly(player.wait(0.2s), M1, 150);
        freeze(player);
        return player;
    };
    const auto inTheTutorial = [] {
        Player player = Player::withAccount({.account = [](service::Account& account) {
            account.tutorial = true;
            account.pilot = -1;
        }});
        return std::move(followTo(enterTutorial(player), PopTalk::TALK_TUTO_BATTLE, HAND_OVER_STEP));
    };
    const auto frozen = [](Player& player) { return battleOf(player).state.frozen(); };
    // Also stops when the field thaws, so a special that fails to kill is reported by the
    // assertion in the shared body and not by a timeout.
    const auto specialsKill = [&](Player& player, const MonAni& monster) {
        player.waitUntil("the special's kill", [&] { return monster.sta() <= 0 || !frozen(player); });
    };
    const Freeze freezes[] = {
        {"special",
         [&] { return facingOne([](Player& player) { battleOf(player).specials.readyRaukSkill(Special::Unit); }); },
         specialsKill, frozen, nullptr, 90},
        {"pause", [&] { return facingOne([](Player& player) { player.tap("pauseBtn"); }); }, slay,
         [](Player& player) { return battleOf(player).state.pauseFlag; },
         [](Player& player) { player.tap("continueBtn"); }, 0},
        {"tutorial's hand-over", inTheTutorial, slay,
         [](Player& player) { return talkOf(player).step() == HAND_OVER_STEP; }, followStep, 0},
    };
    for (const Freeze& freeze : freezes) {
        SCOPED_TRACE(freeze.name);
        expectTheFallToWaitForTheEnd(freeze);
    }
}

TEST(Fight, TheSpeedBuffLastsUntilItRunsOutUnlessSpeedWasBought) {
    // Without bought speed the buff lifts 1 to 1.5 and its end drops it to 1 again. At level 2 the
    // bought speed of 2 stays in force during the buff and after it.
    for (const auto& [level, buffed, after] : {std::tuple(0, 1.5, 1.0), std::tuple(2, 2.0, 2.0)}) {
        Player player = Player::inLobby(veteran(0, level));
        BuffMgr::getInstance().actBuffEff(Buff::BUFF_SPEED, 3);
        EXPECT_EQ(battleOf(player.enterBattle()).state.speedMul, buffed);
        EXPECT_EQ(battleOf(player.wait(2.1s)).state.speedMul, after);
    }
}

TEST(Fight, MeatIsSpentOnlyWhenItHeals) {
    Player player = inFight({.account = [](service::Account& account) { account.meat = 2; }});
    BatRaukAni& rauk = battleOf(player).getRauk();
    player.tap("meatBtn");
    EXPECT_EQ(data().getMyItemNum(0), 2);
    // Leaves exactly 1 stamina, which makes the expected value 1 plus the meat's worth, capped at
    // the maximum.
    rauk.damageRauk(rauk.sta() - 1);
    player.tap("meatBtn");
    EXPECT_EQ(data().getMyItemNum(0), 1);
    EXPECT_EQ(rauk.sta(), std::min(1 + data().getMeatValue(), rauk.msta()));
}

TEST(Fight, ACombosHitsMustFollowWithinAHundredFrames) {
    Player player = inFight();
    ComboObj combo;
    // Each pair holds the frames before a hit and the count after it: the first hit gives 1, two
    // gaps of 99 give 2 and 3, and a gap of 101 starts again at 1.
    for (const auto& [gap, count] : {std::pair(0, 1), {99, 2}, {99, 3}, {101, 1}}) {
        for (int frame = 0; frame < gap; ++frame) combo.enterHandler(1);
        combo.incCombo();
        EXPECT_EQ(combo.combo(), count);
    }
    EXPECT_EQ(data().myMaxCombo, 3);
}

TEST(Fight, DamageNumbersBeyondThePoolAreDroppedUntilItRefills) {
    Player player = inFight();
    DamageSpObj numbers;
    for (int round = 0; round < 2; ++round) {
        // The inclusive bound asks for one number more than the pool holds, and that one must be
        // dropped. The second round shows that the pool has filled up again after 67 frames.
        for (int i = 0; i <= DamageSpObj::POOL_SIZE; ++i) numbers.show(DamageKind::Normal, {}, i);
        EXPECT_THAT(numbers.children(), testing::SizeIs(DamageSpObj::POOL_SIZE));
        for (int frame = 0; frame < 67; ++frame) numbers.enterHandler();
        EXPECT_THAT(numbers.children(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace test
