/*
 * Takes the lobby through equipment draws and enhancement results with taps and timed waits, and
 * checks what is shown, heard and stored. The first test buys through `ConnectMgr` and waits for
 * the answer; the others call `buyAfterEqp` or `afterUpgEqp` on the lobby themselves, so the test
 * chooses the outcome. The waits follow the animations, so a change to a reveal's timing has to be
 * matched here.
 */
#include "game/gameManager/QuestMgr.h"
#include "game/net/ConnectMgr.h"
#include "lobby/Lobby.h"

namespace test {
namespace {

using namespace game;
using enum LobbyInterface;

constexpr Point ANYWHERE{400, 200};

EqpMgr& owned() {
    return EqpMgr::getInstance();
}

TEST(DrawReveal, ShowsFiveWeaponsOneForEachTapAndReturnsToTheShop) {
    Player player = Player::inLobby({.gold = 6000});
    player.tap("shopBtn").wait(1s);
    // The `true` asks for five at once, which the count below confirms.
    ConnectMgr::getInstance().buyEqp({rules::SLOT_WEA, rules::Currency::Gold, true});
    player.waitForAnswer();
    ASSERT_EQ(owned().count(rules::SLOT_WEA), 5);
    EXPECT_TRUE(player.find("drawBox"));
    player.tapAt(ANYWHERE).wait(2.5s);

    for (const EqpPtr& item : owned().getWeaDataAll()) {
        player.wait(1.4s);
        EXPECT_EQ(interfaceOf(player), INTER_DRAW);
        EXPECT_TRUE(player.sees(EqpMgr::getEqpName(*item)));
        EXPECT_FALSE(player.canTap("mainBtn"));
        // The second tap comes too early to skip an item.
        player.tapAt(ANYWHERE);
        // After the last item the first tap can already have closed the draw, and a second one
        // would then land on the shop.
        if (interfaceOf(player) == INTER_DRAW) player.tapAt(ANYWHERE);
    }
    player.wait(1s);
    // One sound for each item, so none was passed over and none was shown twice.
    EXPECT_EQ(timesHeard(SOUND_DRAW), 5);
    EXPECT_EQ(interfaceOf(player), INTER_SHOP);
    EXPECT_TRUE(player.canTap("mainBtn") && player.canTap("card0"));
}

TEST(DrawReveal, GlowsByGradeSkipsUnknownItemsAndReportsAnEmptyDraw) {
    Player player = Player::inLobby({.items = {"BS11", "LB12"}});
    const EqpList& armour = owned().getEqpDataAll();
    const EqpList sorted = owned().getEqpDataType();
    ASSERT_EQ(armour.size(), 3u);
    player.tap("shopBtn");

    // The unknown 999 comes first, so the first glow seen must already be that of `sorted[1]`, and
    // one tap leads on to `sorted[2]`.
    lobbyOf(player).buyAfterEqp({}, {999, sorted[1]->idx(), sorted[2]->idx()});
    EXPECT_EQ(frameOf(player.wait(4s), "lightB"), 2);
    EXPECT_EQ(frameOf(player.tapAt(ANYWHERE).wait(1.5s), "lightB"), 1);
    player.tapAt(ANYWHERE);

    // With 999 alone there is nothing to reveal, so the shop stays and a message is shown instead.
    lobbyOf(player).buyAfterEqp({}, {999});
    EXPECT_EQ(interfaceOf(player), INTER_SHOP);
    EXPECT_EQ(message(), Msg::NetworkErrIntro);
}

TEST(UpgradeResult, FillsTheBarLevelByLevelAndCountsInTheNextBattle) {
    const auto toLevel = [](int level) { return rules::eqpLevelStart(rules::Grade::B, level); };
    // `steps` counts the runs of the bar from level 1. Reaching level 2 exactly takes one; level 4
    // and one point more takes three full runs and a short fourth; level 20 takes nineteen.
    const struct {
        UpgradeSuccess success;
        int exp, level, steps, bonusFrame;
    } cases[] = {
        {UpgradeSuccess::NORMAL, toLevel(2), 2, 1, -1},
        {UpgradeSuccess::GOOD, toLevel(4) + 1, 4, 4, 0},
        {UpgradeSuccess::GREAT, toLevel(20) + 500, 20, 19, 1},
    };
    for (const auto& [success, exp, level, steps, bonusFrame] : cases) {
        SCOPED_TRACE(level);
        Player player = Player::inLobby({.worn = {"HB11"}});
        const EqpPtr helmet = data().getMyHead();
        const EqpPtr material = owned().getEqpDataType(rules::Part::Head, helmet).at(0);
        const int attack = data().raukAtt();
        player.tap("eqpBtn").wait(1s);

        lobbyOf(player).afterUpgEqp(rules::SLOT_EQP, success, helmet->idx(), exp, {material->idx()});
        player.wait(3.3s).tapAt(ANYWHERE);
        EXPECT_EQ(interfaceOf(player), INTER_UPG);
        EXPECT_EQ(frameOf(player, "expPlus"), bonusFrame);

        player.wait(7s).waitForAnswer();
        EXPECT_TRUE(player.sees(fmt::format("Lv.{}", level)));
        // Experience above the start of level 20 is dropped, so the 500 extra points of the last
        // case must not be stored.
        EXPECT_EQ(helmet->exp(), std::min(exp, toLevel(20)));
        EXPECT_EQ(timesHeard(SOUND_POWERUP), steps);
        // The material is used up and the helmet stays.
        EXPECT_EQ(owned().count(rules::SLOT_EQP), 1);
        EXPECT_GT(data().raukAtt(), attack);
        // Only the case at level 20 asks about the quest; for levels 2 and 4 the left side is
        // already true.
        EXPECT_TRUE(level < 20 || QuestMgr::getInstance().chkClearBase());

        player.tapAt(ANYWHERE).wait(1s);
        EXPECT_EQ(interfaceOf(player), INTER_EQP);
        EXPECT_TRUE(player.canTap("mainBtn"));
    }
}

TEST(UpgradeResult, CutShortItStillGivesTheExperience) {
    Player player = Player::inLobby({.worn = {"WB11"}});
    player.tap("eqpBtn");
    lobbyOf(player).afterUpgEqp(rules::SLOT_WEA, UpgradeSuccess::NORMAL, data().getMyWeaW()->idx(), 900, {});
    // One second in, the result is still being shown, since the test above needs more than ten to
    // see it through. Leaving now must not lose the experience.
    player.wait(1s).game().gotoMainMenu();
    player.wait(5s);

    EXPECT_EQ(data().getMyWeaW()->exp(), 900);
    EXPECT_TRUE(player.canTap("startBtn"));
}

}  // namespace
}  // namespace test
