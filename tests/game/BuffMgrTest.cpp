/*
 * Checks how long buffs run, which one gives way when too many run, and what their end does to the
 * battle speed. The fixture acts as both the speed control and the icon view, so it records what
 * the manager reports. Clearing the scope stands for leaving the battle.
 */
#include "PlayerStateTest.h"
#include "game/gameManager/BuffMgr.h"
#include "game/gameManager/MonsterMgr.h"

namespace game {
namespace {

using enum Buff;
using testing::ElementsAre;

/// A battle that has just begun.
class Buffs : public PlayerStateTest, public BattleSpeedControl, public BuffIconsView {
protected:
    Buffs() { buffs.initBattle(scope, *this, *this); }

    void setDefaultSpeedMul() override { ++speedResets; }
    void updateBuffIcon(std::span<const Buff> running) override { icons.assign(running.begin(), running.end()); }

    void fight(int frames) {
        while (frames-- > 0) buffs.enterHandler();
    }

    BuffMgr& buffs = BuffMgr::getInstance();
    int speedResets = 0;
    std::vector<Buff> icons;
};

TEST_F(Buffs, ARepeatTopsUpButAGivenLengthIsExact) {
    // Lengths are in seconds, at 60 frames each. A repeat without a length (-1) lifts 30 to 120
    // but leaves 300 alone, while a given 600 replaces even a longer 700. The first grant of each
    // case is exact, so nothing carries over.
    const struct {
        int left, granted, expected;
    } cases[] = {{30, -1, 120}, {300, -1, 300}, {100, 600, 600}, {700, 600, 600}};
    for (const auto& c : cases) {
        buffs.actBuffEff(BUFF_SPEED, c.left);
        buffs.actBuffEff(BUFF_SPEED, c.granted);
        EXPECT_EQ(buffs.getBuffT(BUFF_SPEED), c.expected * 60);
    }
    EXPECT_THAT(icons, ElementsAre(BUFF_SPEED));
}

TEST_F(Buffs, AFifthPushesTheOldestOut) {
    // The second speed grant does not renew its place, so speed is still the oldest when the fifth
    // kind arrives.
    for (Buff kind : {BUFF_SPEED, BUFF_DEF, BUFF_GOLD, BUFF_DROP, BUFF_SPEED, BUFF_EXP}) buffs.actBuffEff(kind);
    EXPECT_THAT(icons, ElementsAre(BUFF_DEF, BUFF_GOLD, BUFF_DROP, BUFF_EXP));
    EXPECT_FALSE(buffs.isRunning(BUFF_SPEED));
    EXPECT_EQ(speedResets, 1);
}

TEST_F(Buffs, RunOnBattleTimeAndLeaveABoughtSpeedAlone) {
    data.setShopBuffLv(DataMgr::SHOP_BUFF_SPEED, 2);
    buffs.setSpeedMul(2);
    buffs.actBuffEff(BUFF_SPEED);
    // The buff lasts 3600 frames, so one more frame ends it.
    fight(3599);
    EXPECT_TRUE(buffs.isRunning(BUFF_SPEED));
    fight(1);
    EXPECT_THAT(icons, testing::IsEmpty());
    EXPECT_EQ(speedResets, 0);
}

TEST_F(Buffs, AGrantInTheLobbyLeavesTheOldBattleAloneAndWaitsForTheNext) {
    scope.clear();
    buffs.actBuffEff(BUFF_SPEED, 600);
    EXPECT_THAT(icons, testing::IsEmpty());

    buffs.initBattle(scope, *this, *this);
    // The grant made between battles appears as soon as the next one begins.
    EXPECT_THAT(icons, ElementsAre(BUFF_SPEED));
}

TEST_F(Buffs, RaiseWhatMonstersDrop) {
    data.myNowStage0 = 10;
    buffs.actBuffEff(BUFF_EXP);
    const rules::Drop drop = MonsterMgr::getInstance().getMonItem(rules::Role::M, rules::Skin::A);
    EXPECT_EQ(drop.exp, 24);
    // No gold buff runs, so gold keeps its usual bound.
    EXPECT_LE(drop.gold, 15);
}

}  // namespace
}  // namespace game
