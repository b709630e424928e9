/*
 * Taps supply ships and checks the gift each one brings. Gold and energy are granted straight
 * away, while other gifts pause the fight with a video offer, and finishVideo then plays the part
 * of the video service. The outcome is read from the wallet, the running buffs and the checkpoint.
 */
#include <set>

#include "BattleTest.h"
#include "game/objects/battle/ItemTxtObj.h"

namespace test {
namespace {

using namespace game;
using enum Item;

bool offering() {
    return message() == Msg::ReadyVideoItem;
}

/// What the video services do when a video was watched to its end.
void finishVideo(Player& player) {
    PopMsg::getInstance().destroy();
    player.game().getScreen<InBattle>().actItemShip();
}

TEST(SupplyShip, EveryGiftIsGrantedOnceAndOnlyGoldAndEnergyAreFree) {
    Player player = inFight(veteran(10));
    BattleVisit& battle = battleOf(player);
    const auto wallet = [] { return std::array{data().getGold(), data().getJewel(), data().getEnergy()}; };
    constexpr std::pair<int, int> AMOUNTS[] = {{120, 179}, {1, 5}, {4, 7}};

    std::set<Item> seen;
    // Which gift a ship brings is not fixed, so up to 100 ships are tapped until nine kinds have
    // been seen.
    for (int ships = 0; ships < 100 && seen.size() < 9; ++ships) {
        const auto before = wallet();
        tapNewShip(player);
        const bool paid = offering();
        EXPECT_EQ(battle.state.pauseFlag, paid);
        finishVideo(player);
        // The second call must grant nothing: two gifts of gold would come to at least 240, above
        // the limit of 179.
        finishVideo(player);
        EXPECT_FALSE(battle.state.pauseFlag);
        EXPECT_FALSE(battle.scene->itemShip->onTouch.hasListeners());

        const int label = battle.scene->itemTxtObj->currentFrame();
        // insert returns the element's position whether it is new or already there, so repeated
        // gifts are checked too.
        const Item item = *seen.insert(static_cast<Item>(label)).first;
        EXPECT_EQ(paid, item != ITEM_GOLD && item != ITEM_ENERGY);
        if (item >= ITEM_BUFF_ATT) {
            EXPECT_TRUE(BuffMgr::getInstance().isRunning(static_cast<Buff>(label - static_cast<int>(ITEM_BUFF_ATT))));
            EXPECT_EQ(wallet(), before);
        } else {
            // Labels below ITEM_BUFF_ATT index the wallet and AMOUNTS alike, so both must keep the
            // order gold, jewels, energy.
            EXPECT_GE(wallet()[label] - before[label], AMOUNTS[label].first);
            EXPECT_LE(wallet()[label] - before[label], AMOUNTS[label].second);
            EXPECT_EQ((std::array{checkpoint().gold, checkpoint().jewel, checkpoint().energy}), wallet());
        }
        EXPECT_EQ(battle.state.speedMul, BuffMgr::getInstance().isRunning(Buff::BUFF_SPEED) ? 1.5 : 1);
    }
    EXPECT_EQ(seen.size(), 9u);
}

TEST(SupplyShip, ADeclinedOfferLetsItFlyOnAndABrokenOffVideoSendsItAwayEmptyHanded) {
    Player player = inFight(veteran(10));
    const auto tapUntilOffer = [&] {
        while (!offering()) tapNewShip(player);
    };
    tapUntilOffer();
    player.tap("cancelBtn");
    EXPECT_TRUE(battleOf(player).state.inPlay());
    EXPECT_TRUE(player.canTap("airplane"));

    tapUntilOffer();
    showMessage(Msg::CancelVideoItem);
    player.tap("okBtn");
    // A finished video reported after the broken-off one must grant neither a buff nor jewels.
    finishVideo(player);
    EXPECT_TRUE(battleOf(player).state.inPlay());
    EXPECT_THAT(BuffMgr::getInstance().activeBuff(), testing::IsEmpty());
    EXPECT_EQ(data().getJewel(), 0);
    player.waitUntil(
        "the ship to be gone", [&] { return !player.find("airplane"); }, 2s);
}

}  // namespace
}  // namespace test
