/*
 * Covers the item list of the equipment screen and the enhancing of items with others as material.
 * A test describes the starting account, acts by taps and drags, and compares the cells, buttons
 * and messages in view with the local data or the service's account. Requests are followed by
 * waitForAnswer, since the result is not there before the answer. The expected lists depend on the
 * order in which the screen sorts items, not on the order in which the setup names them.
 */
#include "support/GameState.h"
#include "support/Inventory.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;

/// Takes away the head armour that every account begins with.
void dropStarter(service::Account& account) {
    // The starter is the first item of the account. Erasing at begin() needs a list that is not
    // empty.
    account.items.erase(account.items.begin());
}

TEST(Inventory, FiltersLastUntilTheScreenIsLeft) {
    Player player = inEquipment({.items = {"LS11", "HC11", "BD12", "HA13", "AB11", "WD12"}, .account = dropStarter});
    // Heads come before bodies and legs, and HA before HC. The two weapons belong to the other
    // tab.
    EXPECT_THAT(listed(), ElementsAre("HA13", "HC11", "BD12", "LS11"));

    tapItem(player, "BD12").tap("eqpTab");
    EXPECT_TRUE(player.find("sellBtn") && player.find("circleIn")) << "the active tab only clicks";
    player.tap("eqpFilH");
    EXPECT_THAT(listed(), ElementsAre("HA13", "HC11"));
    EXPECT_FALSE(player.find("sellBtn") || player.find("circleIn"));
    // The count covers the whole tab, not just the two heads that pass the filter.
    EXPECT_TRUE(player.sees("4/20"));

    player.tap("weaTab");
    EXPECT_THAT(listed(), ElementsAre("WD12", "AB11"));
    player.tap("eqpTab");
    // The head filter outlasts a visit to the other tab, but leaving the screen resets it and all
    // four items return.
    EXPECT_THAT(listed(), ElementsAre("HA13", "HC11"));

    player.game().gotoMainMenu();
    openEquipment(player.wait(1s));
    EXPECT_EQ(listed().size(), 4u);
}

TEST(Inventory, NewMarksGoWhenTheScreenIsLeft) {
    Player player = Player::inLobby({.items = {"WD11"}});
    // The setup gives only a weapon, so the armour marked here is the starter.
    EqpMgr::getInstance().getEqpDataAll().front()->setNewFlag(true);
    EqpMgr::getInstance().getWeaDataAll().front()->setNewFlag(true);
    // Two items are marked, but only the open tab shows its mark.
    EXPECT_EQ(openEquipment(player).findAll("slotNewMark").size(), 1u);

    player.game().gotoMainMenu();
    EXPECT_FALSE(openEquipment(player.wait(1s)).find("slotNewMark"));
    // The weapon tab was never opened before the screen was left, and still its mark must be gone.
    EXPECT_FALSE(player.tap("weaTab").find("slotNewMark"));
}

TEST(Inventory, AHundredItemsOpenAndScrollWithoutMakingDisplayObjects) {
    // 98 bodies, one leg armour and the starter fill the 100 slots exactly.
    test::Setup setup{.items = Texts(98, "BC12"),
                      .account = [](service::Account& account) { account.armourSlots = 100; }};
    setup.items.push_back("LD13");
    Player player = Player::inLobby(setup);
    // Counted before the screen is first opened, so opening, filtering, scrolling and enhancing
    // must all make do with objects that already exist.
    const std::size_t made = DisplayObject::madeCount();

    openEquipment(player).tap("weaTab").tap("eqpTab").tap("eqpFilB").tap("eqpFilAll");
    // Legs are listed after bodies, so LD13 lies at the very end. tapItem throws unless the flings
    // have brought it into view.
    for (int fling = 0; fling < 12; ++fling) player.drag({700, 330}, {700, 110}, 0.2s).wait(1s);
    EXPECT_LE(filledCells().size(), 15u) << "cells out of view are not drawn";
    tapItem(player, "LD13").tap("upgBtn").tap("cancelBtn");

    EXPECT_TRUE(player.sees("100/100"));
    EXPECT_EQ(DisplayObject::madeCount(), made);
    player.tap("slotBtn");
    EXPECT_EQ(message(), Msg::MaxSlotNum);
}

TEST(Inventory, ASaleIsConfirmedAndSurvivesARestart) {
    Player player = inEquipment({.gold = 100, .items = {"BB11", "LD11"}, .account = dropStarter});
    tapItem(player, "BB11");
    EXPECT_THAT(textsOf(player.find("sellBtn")), ElementsAre("Sell", "400"));

    // The first okBtn confirms the sale, which then fails offline. Item and gold must stay as they
    // were.
    player.setOnline(false).tap("sellBtn").tap("okBtn").waitForAnswer();
    EXPECT_EQ(message(), Msg::NetworkErrContinue);
    EXPECT_THAT(listed(), ElementsAre("BB11", "LD11"));
    EXPECT_EQ(data().getGold(), 100);

    // Here the first okBtn closes the error message and the second confirms the new sale. The
    // price of 400 takes the gold from 100 to 500.
    player.tap("okBtn").setOnline(true).tap("sellBtn").tap("okBtn").waitForAnswer();
    EXPECT_THAT(listed(), ElementsAre("LD11"));
    EXPECT_TRUE(player.sees("1/20"));
    EXPECT_FALSE(player.find("sellBtn") || player.find("circleIn"));

    openEquipment(player.restartGame());
    EXPECT_THAT(listed(), ElementsAre("LD11"));
    EXPECT_EQ(data().getGold(), 500);
}

TEST(Inventory, SlotsAreBoughtForTheOpenListWhileTheCrystalsLast) {
    Player player = inEquipment({.jewels = 150});
    // The purchase costs 100 of the 150 crystals and adds five slots to the weapons only. The 50
    // left cannot pay for armour slots.
    player.tap("weaTab").tap("slotBtn").tap("okBtn").waitForAnswer();
    EXPECT_EQ(message(), Msg::ExSlotComp);
    EXPECT_TRUE(player.tap("okBtn").sees("0/25"));
    for (int fling = 0; fling < 5; ++fling) player.drag({700, 330}, {700, 110}, 0.2s).wait(1s);
    // Cells count from 0, so cell 25 is the one just past the 25 slots, and the list ends with it.
    EXPECT_TRUE(player.canTap("weaCell25"));
    EXPECT_FALSE(player.find("weaCell26"));

    player.tap("eqpTab").tap("slotBtn").tap("okBtn");
    EXPECT_EQ(message(), Msg::NotEnoughJewelCharge);

    openEquipment(player.restartGame());
    EXPECT_TRUE(player.sees("1/20"));
    EXPECT_TRUE(player.tap("weaTab").sees("0/25"));
    EXPECT_EQ(data().getJewel(), 50);
}

TEST(Inventory, AnItemUnderTheLockCannotBeChosen) {
    test::Setup setup{.items = Texts(20, "BC12"), .account = dropStarter};
    setup.items.push_back("LD13");
    Player player = inEquipment(setup);
    for (int fling = 0; fling < 5; ++fling) player.drag({700, 330}, {700, 110}, 0.2s).wait(1s);
    // The 21 items fill cells 0 to 19, and LD13 lands in cell 20, just past the 20 slots.
    const auto* locked = dynamic_cast<GameEqpSlot*>(player.find("eqpCell20"));
    ASSERT_TRUE(locked && locked->eqpData()) << "the item beyond the slots lies under the lock";

    // An item is chosen first, so the checks below also show that tapping the locked cell drops
    // that choice.
    EXPECT_TRUE(player.tap("eqpCell18").wait(1s).find("sellBtn"));
    player.tap(*locked).wait(1s);
    EXPECT_FALSE(player.find("sellBtn") || player.find("upgBtn") || player.find("circleIn"));
    EXPECT_TRUE(player.sees("21/20"));
}

/// In enhance mode for "HD11", with a worn head and a body that are no materials for it.
Player enhancing(int gold) {
    // The list then holds six items including the worn head. HD11 is the one to be enhanced, which
    // leaves HS11, HD12 and HD13 as materials.
    Player player = inEquipment(
        {.gold = gold, .items = {"HD11", "HD12", "HD13", "HS11", "BD11"}, .worn = {"HC11"}, .account = dropStarter});
    tapItem(player, "HD11").tap("upgBtn");
    return player;
}

TEST(Enhance, MaterialsAreSummedAndKeptUnderAnotherFilter) {
    Player player = enhancing(1000);
    EXPECT_THAT(listed(), ElementsAre("HS11", "HD12", "HD13"));
    // HS11 is tapped twice, which chooses it and drops it again. HD12 and HD13 remain, with 10
    // experience and a cost of 20 each.
    for (const char* code : {"HD12", "HS11", "HD13", "HS11"}) tapItem(player, code);
    EXPECT_TRUE(player.sees("(2num. EXP: 20)"));
    EXPECT_NE(textsOf(player.find("leftPanel")), textsOf(player.find("rightPanel")));

    // The body filter hides the chosen materials, yet they still count, so the cost stays at 40.
    player.tap("eqpFilB");
    EXPECT_THAT(listed(), IsEmpty());
    EXPECT_THAT(textsOf(player.find("upgProcBtn")), ElementsAre("Start", "40"));
}

TEST(Enhance, AScrolledListShowsTheMaterials) {
    test::Setup setup{.items = Texts(16, "BC12")};
    setup.items.insert(setup.items.end(), {"LD11", "LD12"});
    Player player = inEquipment(setup);
    // The list is scrolled down before enhancing shortens it to one item. That item must be in
    // view, not left above the old scroll position.
    for (int fling = 0; fling < 3; ++fling) player.drag({700, 330}, {700, 110}, 0.2s).wait(1s);

    tapItem(player, "LD11").tap("upgBtn");
    EXPECT_THAT(listed(), ElementsAre("LD12"));
}

TEST(Enhance, EveryWayOutBringsBackTheUnitAndTheWholeList) {
    // Cancelling, changing tabs and leaving the screen. Each one runs on the state that the one
    // before left behind.
    const std::function<void(Player&)> waysOut[] = {
        [](Player& player) { player.tap("cancelBtn"); },
        [](Player& player) { player.tap("weaTab").tap("eqpTab"); },
        [](Player& player) {
            player.game().gotoMainMenu();
            openEquipment(player.wait(1s));
        },
    };
    Player player = enhancing(1000);
    const DisplayObject& unit = *AniMgr::getInstance().getRauk();
    for (const auto& leave : waysOut) {
        tapItem(player, "HD12");
        EXPECT_FALSE(unit.showing());
        leave(player);
        player.wait(0.5s);
        EXPECT_EQ(unit.alpha(), 1);
        EXPECT_EQ(listed().size(), 6u);
        // Enhancing starts afresh for the next way out. A cost of 0 shows that the material chosen
        // earlier was forgotten.
        tapItem(player, "HD11").tap("upgBtn");
        EXPECT_THAT(textsOf(player.find("upgProcBtn")), ElementsAre("Start", "0"));
    }
}

TEST(Enhance, RefusalsAndALostConnectionChangeNothing) {
    Player player = enhancing(2000);
    const service::Account before = player.account();

    player.tap("upgProcBtn");
    EXPECT_EQ(message(), Msg::NotEnoughMat);
    tapItem(player.tap("okBtn"), "HS11").tap("upgProcBtn");
    EXPECT_EQ(message(), Msg::NotEnoughGoldCharge);

    // The cancelBtn here closes the message and not the enhancing. Tapping HS11 again drops it,
    // which leaves HD12 and its cost of 20, and that choice outlasts the failed request.
    tapItem(tapItem(player.tap("cancelBtn"), "HS11"), "HD12").setOnline(false).tap("upgProcBtn").waitForAnswer();
    EXPECT_EQ(message(), Msg::NetworkErrContinue);
    EXPECT_THAT(textsOf(player.tap("okBtn").find("upgProcBtn")), ElementsAre("Start", "20"));
    EXPECT_EQ(data().getGold(), 2000);
    EXPECT_EQ(EqpMgr::getInstance().count(rules::SLOT_EQP), 6);
    EXPECT_TRUE(player.account() == before);
}

TEST(Enhance, TheGainSurvivesARestart) {
    Player player = enhancing(1000);
    tapItem(tapItem(player, "HD12"), "HD13").tap("upgProcBtn").waitForAnswer();
    // The condition also acts: each try waits a second and taps the screen, until the filter
    // button can be reached again.
    player.waitUntil(
        "the inventory",
        [&] {
            return player.wait(1s).tapAt({300, 250}).canTap("eqpFilAll");
        },
        1s);
    player.wait(1s);
    EXPECT_THAT(listed(), ElementsAre("HS11", "HC11", "HD11", "BD11"));
    // HD11 is the third in the list. The two materials give at least 20 experience, and their cost
    // of 40 leaves 960 gold.
    const int exp = filledCells().at(2)->eqpData()->exp();
    EXPECT_GE(exp, 20);

    openEquipment(player.restartGame());
    EXPECT_THAT(listed(), ElementsAre("HS11", "HC11", "HD11", "BD11"));
    EXPECT_EQ(filledCells().at(2)->eqpData()->exp(), exp);
    EXPECT_EQ(data().getGold(), 960);
}

TEST(Enhance, SpeaksEveryLanguage) {
    // One text for each language, of which get() picks the current one. The English form appears
    // in the materials test above, so the loop runs Korean and Japanese.
    constexpr Text COUNT{"(1개. EXP: 1100)", "(1num. EXP: 1100)", "(1個. EXP: 1100)"};
    for (const Lang lang : {Lang::Ko, Lang::Ja}) {
        Player player = inEquipment({.lang = lang, .items = {"WS13", "WS22"}, .worn = {"WD11"}});
        tapItem(tapItem(player.tap("weaTab"), "WS13").tap("upgBtn"), "WS22");
        EXPECT_TRUE(player.sees(COUNT.get()));
        player.tap("cancelBtn");
    }
}

TEST(Enhance, AnItemAtTheTopLevelIsRefused) {
    // The starter gets enough experience for the top level. The upgrade button is then missing,
    // and evolBtn answers with a message.
    Player player = inEquipment({.account = [](service::Account& account) { account.items[0].exp = 9'999'999; }});
    player.tap("eqpCell0");
    EXPECT_FALSE(player.find("upgBtn"));
    player.tap("evolBtn");
    EXPECT_EQ(message(), Msg::MaxLevel);
}

}  // namespace
}  // namespace test
