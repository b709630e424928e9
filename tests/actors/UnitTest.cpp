/*
 * Tests the unit that fights the monsters: the timing of its attacks, its damage rolls,
 * staggering, death, its special and the aura of its buffs. The arena logs named calls by tick and
 * lists the hits that landed; fight also steps the unit's own handler in each frame, which a plain
 * run does not ask for. Ticks and calls add up over a test, so later checks include what earlier
 * steps logged.
 */
#include "actors/Arena.h"
#include "game/custom/InGameConst.h"
#include "game/events/NavigationEvent.h"

namespace game {
namespace {

using testing::SizeIs;

class Unit : public Arena {
protected:
    Unit() { enter(); }

    void fight(int frames) {
        run(frames, [this] { rauk->enterHandler(); });
    }
    /// The animations that the effect layer plays.
    std::vector<std::string_view> playing() const {
        // The cast is to a reference, so a child that is no skeleton animation throws
        // std::bad_cast and fails the test.
        std::vector<std::string_view> names;
        for (const auto& child : effects->children())
            names.push_back(dynamic_cast<SkeletonAnimation&>(*child).animationName());
        return names;
    }
};

TEST_F(Unit, AttacksOnItsCoolTimeAtAnySpeedAndWalksOnWhenNothingIsInReach) {
    rauk->initBattle();
    fight(100);
    EXPECT_EQ(calls["attack"], (Ticks{15, 75}));
    EXPECT_EQ(calls["hit"], (Ticks{29, 89}));

    rauk->setSpeedMul(2);
    rauk->initBattle();
    fight(40);
    // Ticks go on from 100. At double speed the gap between attacks halves from 60 to 30: 108,
    // then 138.
    EXPECT_EQ(calls["attack"], (Ticks{15, 75, 108, 138}));

    monsterInReach = false;
    fight(60);
    EXPECT_EQ(rauk->nowAni(), ANI_WALK);
    EXPECT_THAT(calls["attack"], SizeIs(4));
}

TEST_F(Unit, RollsStayInTheirRangesAndOnlyPlainBlowsGetTheBuff) {
    const rules::EqpStats toHundred{.att = 100 - data.raukAtt()};
    data.setMyHead(std::make_shared<EqpData>(1, rules::EqpCode{}, toHundred));
    data.setSkillLv(rules::SKILL_RAUK, 10);
    rauk->updateRaukSta();
    const auto rangeOf = [](const std::function<AttackRoll()>& roll, HitKind kind = HitKind::Normal) {
        std::vector<int> values;
        // So many rolls make it nearly certain that both ends of the range turn up.
        for (int i = 0; i < 20000; ++i)
            if (const AttackRoll hit = roll(); hit.kind == kind) values.push_back(hit.value);
        return std::pair(std::ranges::min(values), std::ranges::max(values));
    };
    const auto blow = [this] { return rauk->getAtt(); };
    EXPECT_EQ(rangeOf(blow), std::pair(80, 119));
    // A critical hit is three times the plain roll: 3 x 80 = 240 and 3 x 119 = 357.
    EXPECT_EQ(rangeOf(blow, HitKind::Critical), std::pair(240, 357));

    BuffMgr::getInstance().actBuffEff(Buff::BUFF_ATT);
    // Half as much again, rounded down: 119 becomes 178.5, then 178.
    EXPECT_EQ(rangeOf(blow), std::pair(120, 178));
    EXPECT_EQ(rangeOf([this] { return rauk->getDefDashAtt(); }), std::pair(60, 88));
    EXPECT_EQ(rangeOf([this] { return rauk->getSkillAtt(4); }), std::pair(640, 956));
}

TEST_F(Unit, AStrongHitStaggersItExceptInADashAndItNeverStandsIdleAfterwards) {
    for (const bool inReach : {true, false}) {
        monsterInReach = inReach;
        rauk->endBattle();
        rauk->damageRauk(1, true);
        EXPECT_EQ(rauk->nowAni(), ANI_DAMAGE);
        run(30);
        EXPECT_EQ(rauk->battleFlag(), inReach);
        EXPECT_EQ(rauk->nowAni(), inReach ? ANI_DEFAULT : ANI_WALK);
    }
    BuffMgr::getInstance().actBuffEff(Buff::BUFF_DEF);
    rauk->dashAttack();
    rauk->damageRauk(5, true);
    run(80);
    EXPECT_THAT(calls["dashHit"], SizeIs(3));
    // The loop above took 1 twice, and the 5 shrinks to 3 under the defence buff.
    EXPECT_EQ(rauk->sta(), rauk->msta() - 2 - 3);
    rauk->incSta(500);
    EXPECT_EQ(rauk->sta(), rauk->msta());
}

TEST_F(Unit, ALevelUpAfterDeathDoesNotLetItDieTwice) {
    const int oldMaximum = rauk->msta();
    rauk->damageRauk(oldMaximum + 50);
    ASSERT_TRUE(data.incExp(100000));
    // The higher maximum must not revive the unit; if it did, the blow below would report a second
    // death.
    rauk->levelup();
    rauk->damageRauk(1000000);
    EXPECT_GT(rauk->msta(), oldMaximum);
    EXPECT_EQ(rauk->sta(), 0);
    EXPECT_THAT(calls["dieRauk"], SizeIs(1));
}

TEST_F(Unit, ComesBackFromItsSpecialAtEverySpeed) {
    const MonAni& target = spawn(rules::WaveMember::M1, rules::MON_MUSHROOM, 300);
    for (const double speed : {1.0, 1.5, 2.5, 3.0}) {
        SCOPED_TRACE(speed);
        landed.clear();
        rauk->setSpeedMul(speed);
        rauk->useComboAttack();
        // The pause comes after fewer frames at higher speed, and rounding up makes sure that it
        // has been reached.
        fight(static_cast<int>(std::ceil(InGameConst::RAUK_SKILL_PAUSE_T2 / speed)));
        EXPECT_FALSE(rauk->visible());
        rauk->continueSuperRauk();
        fight(130);
        EXPECT_TRUE(rauk->visible() && rauk->battleFlag());
        EXPECT_THAT(landed, testing::AllOf(SizeIs(3), testing::Each(testing::Field(&Landed::monster, &target))));
    }
    // landed is cleared for each speed but calls is not, so one hit at each of the four speeds
    // makes four.
    EXPECT_THAT(calls["skillHit"], SizeIs(4));
}

TEST_F(Unit, TheAuraFollowsTheBuffsPassByPass) {
    BuffMgr& buffs = BuffMgr::getInstance();
    const auto live = [&](int frames) { run(frames, [&] { buffs.enterHandler(); }); };
    buffs.actBuffEff(Buff::BUFF_ATT, 2);
    rauk->raukEffAni(RaukEffect::BuffAni);
    live(30);
    buffs.actBuffEff(Buff::BUFF_DEF, 4);
    rauk->raukEffAni(RaukEffect::BuffAni);
    // The second buff is already on, yet the old aura plays to the end of its pass before the next
    // one takes over.
    EXPECT_THAT(playing(), testing::ElementsAre("play_02"));
    live(60);
    EXPECT_THAT(playing(), testing::ElementsAre("play_03"));
    live(120);
    EXPECT_THAT(playing(), testing::ElementsAre("play_01"));
    live(120);
    EXPECT_THAT(playing(), testing::IsEmpty());
}

TEST_F(Unit, TheTimeMachineLeavesEvenFromAPause) {
    Scope scope;
    field->listen<NavigationEvent>(scope, [this](const NavigationEvent& event) {
        if (event.id.target == Screen::Game) note("leave");
    });
    rauk->incSta(1);
    rauk->pauseGame();
    rauk->actTimemachine();
    run(300);
    EXPECT_THAT(calls["leave"], SizeIs(1));
    // Comparing the tick lists demands that the coin boxes are hidden in the same tick as the
    // change of screen.
    EXPECT_EQ(calls["hideAllCoinBox"], calls["leave"]);
    EXPECT_THAT(playing(), SizeIs(1)) << "the heal's glow stands still";
}

}  // namespace
}  // namespace game
