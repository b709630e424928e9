/*
 * Checks how loot reaches the player: gold is booked in the game data at once, while the shown
 * counter follows as the coins land. Rewards come from slain monsters or are paid directly through
 * the BattleVisit, and checkpoint tells which boxes were saved.
 */
#include "BattleTest.h"
#include "game/Main.h"
#include "game/ui/TopWarnBar.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;

/// Stands in for the top bar's counters.
struct Counters : BattleTotalsView {
    Counters() { data().initBattle(scope, *this); }
    void showTotal(rules::Currency currency, int amount, bool) override { shown[currency] = amount; }
    int gold() { return shown[rules::Currency::Gold]; }

    // Declared before scope, so it is destroyed after it.
    std::map<rules::Currency, int> shown;
    Scope scope;
};

TEST(Rewards, CoinsAlwaysAddUpToTheLoot) {
    EXPECT_THAT(splitIntoCoins(1, false), ElementsAre(0, 1));
    EXPECT_THAT(splitIntoCoins(50, true), ElementsAre(25, 25));
    EXPECT_THAT(splitIntoCoins(51, false), ElementsAre(17, 17, 17));
    // The remainder goes to the last coin: 500 over six coins gives five of 83, which make 415,
    // and one of 85.
    EXPECT_THAT(splitIntoCoins(500, true), ElementsAre(83, 83, 83, 83, 83, 85));
    EXPECT_THAT(splitIntoCoins(501, false), ElementsAre(125, 125, 125, 126));
}

TEST(Rewards, TheCounterFollowsAsCoinsLandAndLosesNoneWhenThePoolRunsDry) {
    Player player = inFight();
    BattleVisit& battle = battleOf(player);
    Counters counters;
    // Twenty payments of 101 raise the starting 1000 to 3020 at once, though the counter still
    // shows 1000 after 0.5 s.
    for (int i = 0; i < 20; ++i) battle.rewards.pay({rules::Currency::Gold, 101}, {.point = {400, 200}});
    EXPECT_EQ(data().getGold(), 3020);
    player.wait(0.5s);
    EXPECT_EQ(counters.gold(), 1000);
    player.wait(0.7s);
    EXPECT_EQ(counters.gold(), 3020);

    battle.rewards.pay({rules::Currency::Gold, 80}, {});
    // Hiding the coins must credit the outstanding 80 immediately, and the wait afterwards shows
    // that it is not added twice.
    battle.hideAllCoinBox();
    EXPECT_EQ(counters.gold(), 3100);
    player.wait(1s);
    EXPECT_EQ(counters.gold(), 3100);
}

TEST(Rewards, CoinsRiseWhereTheMonsterFellEvenIfItIsBackAlready) {
    Player player = inFight(veteran(0, 4));
    slay(player, faceOnly(player, MB1, 400));
    player.wait(0.2s);
    // Brings the monster back at a distance of 3000 before its coins show. They must still rise
    // from the place of its death, within the stage's width.
    faceOnly(player, MB1, 3000);
    const auto& coins = battleOf(player).scene->coinSp->children();
    player.waitUntil("a coin", [&] { return coins.front()->visible(); });
    EXPECT_LT(coins.front()->x(), Main::STAGE_WIDTH);
}

TEST(Rewards, ABoxIsPickedUpOnlyWhileThereIsRoom) {
    Player player = inFight();
    data().slotBox = 1;
    slay(player, faceOnly(player, B1, 300));
    player.tap("supplyBox");
    EXPECT_THAT(checkpoint().box, testing::SizeIs(1));
    EXPECT_FALSE(player.canTap("supplyBox"));

    slay(player, faceOnly(player, B2, 300));
    player.tap("supplyBox");
    EXPECT_EQ(data().getBoxDataNum(), 1);
    EXPECT_TRUE(player.game().getCustomPopup<TopWarnBar>().visible());
    // The refused box stays on the field, so one more slot is enough for the next tap to take it.
    data().slotBox = 2;
    player.tap("supplyBox");
    EXPECT_THAT(checkpoint().box, testing::SizeIs(2));
}

TEST(Rewards, ALevelRefillsTheLivingButDoesNotRaiseTheDead) {
    Player player = inFight();
    BattleVisit& battle = battleOf(player);
    BatRaukAni& rauk = battle.getRauk();
    MonAni& monster = *battle.field.active().front();
    rauk.damageRauk(500);
    battle.makeMonItem({.exp = 110}, monster);
    EXPECT_EQ(data().getRaukLv(), 2);
    EXPECT_EQ(rauk.sta(), data().raukSta());

    // The dead unit still gains its level from 150 more experience, but its stamina must remain 0.
    loseStage(player);
    battle.makeMonItem({.exp = 150}, monster);
    EXPECT_EQ(data().getRaukLv(), 3);
    EXPECT_EQ(rauk.sta(), 0);
}

}  // namespace
}  // namespace test
