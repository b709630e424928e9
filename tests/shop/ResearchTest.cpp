/*
 * Buys upgrades on the two research tabs, where a tap on a card is the purchase, with no question
 * in between. The tests follow the level from the card's text to the stored value, which is one
 * lower than the level shown, and check which currency is taken and where a card stops. Most start
 * from an account with levels or money set to sit right at such a border.
 */
#include "engine/audio/Mixer.h"
#include "shop/ShopTest.h"

namespace test {
namespace {

TEST(Research, ATapBuysTheNextLevelWhichSurvivesARestart) {
    Player player = Player::inLobby({.gold = 500});
    openTab(player, SELECT_RAUK);
    EXPECT_EQ(readCard(player, 0), "Lv.1 Strengthen Attack | Increase Attack: 0 ▶ 5 | 200 gold");
    const engine::Mixer& mixer = engine::Mixer::getInstance();
    // The sound may have played before, so the check is for one more start than this.
    const int jingles = mixer.timesStarted("SOUND_DEV_UPG");
    tapCard(player, 0).waitForAnswer();
    EXPECT_THAT(readCard(player, 0), testing::StartsWith("Lv.2 Strengthen Attack | Increase Attack: 5 ▶ "));
    EXPECT_TRUE(player.find("upEffA"));
    EXPECT_EQ(mixer.timesStarted("SOUND_DEV_UPG"), jingles + 1);

    openTab(player, SELECT_UPG);
    EXPECT_EQ(readCard(player, 1), "Lv.1 Fire Machine Gun | Increase Attack: 10% ▶ 15% | 300 gold");
    tapCard(player, 1).waitForAnswer();
    EXPECT_TRUE(player.find("upEffB"));
    // The two purchases took 200 and 300 of the 500 gold, so nothing is left for a third.
    EXPECT_EQ(dismiss(tapCard(player, 2)), Msg::NotEnoughGoldCharge);

    player.restartGame();
    EXPECT_EQ(data().getRaukUpLv(rules::RAUK_UPG_ATT), 1);
    EXPECT_EQ(data().getSkillLv(rules::SKILL_GUN), 1);
    EXPECT_EQ(totals(player), (Totals{0, 0, 0}));
}

TEST(Research, SomeStepsCostJewelsWhateverGoldIsHeld) {
    Player player = Player::inLobby({.gold = 90'000, .jewels = 99, .account = [](Account& account) {
                                         // At stored level 8 the next step is priced in jewels.
                                         // The first card takes 50 of the 99, and the remaining 49
                                         // do not pay for the second, although 90,000 gold is at
                                         // hand.
                                         account.upgradeLevels = {8, 8, 0, 0};
                                     }});
    openTab(player, SELECT_RAUK);
    EXPECT_THAT(readCard(player, 0), testing::EndsWith("| 50 jewels"));
    EXPECT_EQ(dismiss(tapCard(player, 0)), std::nullopt);
    EXPECT_EQ(dismiss(tapCard(player, 1)), Msg::NotEnoughJewelCharge);
    EXPECT_EQ(totals(player), (Totals{90'000, 49, 0}));
    EXPECT_THAT(player.account().upgradeLevels, testing::ElementsAre(9, 8, 0, 0));
}

TEST(Research, EachCardStopsAtItsOwnTopLevel) {
    Player player = Player::inLobby({.gold = 900'000, .jewels = 9000, .account = [](Account& account) {
                                         // The same stored 49 is the top for the meat card but not
                                         // for the second one, which goes on to 50. A limit shared
                                         // between the cards would fail one of these checks.
                                         account.upgradeLevels = {99, 49, 0, 49};
                                         account.skillLevels = {49, 0, 0, 0};
                                     }});
    openTab(player, SELECT_RAUK);
    EXPECT_EQ(readCard(player, 0), "Lv.100 Strengthen Attack | Increase Attack: 1205 | MAX gold");
    EXPECT_EQ(readCard(player, 3), "Lv.50 Strengthen Meat | Increase Recovery Rate: 40000 | MAX gold");
    EXPECT_EQ(dismiss(tapCard(player, 0)), Msg::MaxLevel);
    EXPECT_EQ(dismiss(tapCard(player, 1)), std::nullopt);
    EXPECT_EQ(dismiss(tapCard(player, 3)), Msg::MaxLevel);
    EXPECT_EQ(dismiss(tapCard(openTab(player, SELECT_UPG), 0)), Msg::MaxLevel);
    EXPECT_THAT(player.account().upgradeLevels, testing::ElementsAre(99, 50, 0, 49));
}

TEST(Research, ARefusalByTheServiceLeavesTheCardAsItWas) {
    Player player = Player::inLobby();
    const std::string reading = readCard(openTab(player, SELECT_RAUK), 0);
    // Changes the account behind the game's back. The game still believes it can pay, so the
    // request goes out and the service has to refuse it. Afterwards the game must have taken over
    // the 7 gold as well, since totals compares both sides.
    player.service().editAccount(player.custno(), [](Account& account) { account.gold = 7; });
    EXPECT_EQ(dismiss(tapCard(player, 0)), Msg::NotEnoughGold);
    EXPECT_EQ(readCard(player, 0), reading);
    EXPECT_EQ(totals(player), (Totals{7, 0, 0}));
}

}  // namespace
}  // namespace test
