/*
 * Works the equipment screen the way a player does: tapping an item brings up a circle, and
 * dragging that circle onto the unit equips the item. Most tests start with inEquipment, which
 * opens the screen on a prepared account, and read the outcome from the worn items, the unit's
 * figures and the texts in view. Where lasting effects matter, the game is restarted and the same
 * state read again. The stat panel is also tested by itself, with items built by hand.
 */
#include "engine/display/Stage.h"
#include "game/manager/SoundMgr.h"
#include "game/screens/InGame.h"
#include "game/ui/equipment/GameEqpInter.h"
#include "support/Inventory.h"

namespace test {
namespace {

using namespace game;
using enum rules::Part;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Equip, EveryPartIsDraggedOnAndStaysAfterARestart) {
    const struct {
        const char* tab;
        const char* code;
        rules::Part part;
        // Where the circle is let go, relative to the unit. Each part has an anchor of its own.
        Point anchor;
    } cases[] = {
        {"eqpTab", "HS11", Head, {80, -160}},         {"eqpTab", "BA12", Body, {-40, -120}},
        {"eqpTab", "LB13", Leg, {0, -100}},           {"weaTab", "WS23", WeaponFront, {-65, -190}},
        {"weaTab", "AC11", WeaponBack, {-105, -190}},
    };
    Player player = inEquipment({.items = {"HS11", "BA12", "LB13", "WS23", "AC11"}, .worn = {"HC12"}});
    const DataMgr* data = &DataMgr::getInstance();
    const int attackBefore = data->raukAtt();
    // The whole round of drags runs offline, and the connection returns just before the restart.
    player.setOnline(false);

    for (const auto& each : cases) {
        SCOPED_TRACE(each.code);
        tapItem(player.tap(each.tab), each.code);
        player.drag(circleCentre(player), onUnit(each.anchor)).wait(2s);
        EXPECT_EQ(worn(each.part), each.code);
        // Equipping ends the selection, so both the circle and the sell button have to go before
        // the next item is tapped.
        EXPECT_FALSE(player.find("circleIn"));
        EXPECT_FALSE(player.find("sellBtn"));
    }
    EXPECT_EQ(message(), std::nullopt) << "equipping needs no service";
    EXPECT_TRUE(player.sees(" - Laser"));
    const int attack = data->raukAtt();
    EXPECT_GT(attack, attackBefore);

    player.setOnline(true).restartGame();
    for (const auto& each : cases) EXPECT_EQ(worn(each.part), each.code);
    EXPECT_EQ(DataMgr::getInstance().raukAtt(), attack);
}

TEST(Equip, ACircleLetGoTooFarAwayGlidesBack) {
    Player player = inEquipment({.items = {"HS11"}});
    tapItem(player, "HS11").wait(1s);
    const Point rest = circleCentre(player);

    // The anchor for a head is {80, -160}. Letting go 71 above it misses and 69 above it equips,
    // so the reach lies between the two.
    player.drag(rest, onUnit({80, -160 - 71})).wait(2s);
    EXPECT_EQ(worn(Head), "");
    EXPECT_NEAR(circleCentre(player).x, rest.x, 1);
    EXPECT_NEAR(circleCentre(player).y, rest.y, 1);

    // This drag starts from the old resting place, so it works only if the circle really came back
    // there.
    player.drag(rest, onUnit({80, -160 - 69}));
    EXPECT_EQ(worn(Head), "HS11");
}

TEST(Equip, LeavingWithTheCircleHeldEndsItsHum) {
    Player player = inEquipment({.items = {"HS11"}});
    const auto hums = [] { return engine::Mixer::getInstance().isAudible(SOUND_UP_EQP_ING); };
    // Only the start of the touch is sent and no release follows, so leaving the screen has to
    // stop the looping sound by itself.
    engine::Stage::getInstance().touch(0, TouchPhase::Began, circleCentre(tapItem(player, "HS11")));
    ASSERT_TRUE(hums());
    player.game().gotoMainMenu();
    EXPECT_FALSE(hums());
}

TEST(Equip, AWornItemIsTakenOffButNotSold) {
    Player player = inEquipment({.worn = {"BS11"}});
    const int defence = DataMgr::getInstance().raukDef();
    tapItem(player, "BS11");
    EXPECT_FALSE(player.find("sellBtn"));
    EXPECT_FALSE(player.find("circleIn"));
    // The item is compared with itself here, so both panels must read the same.
    EXPECT_EQ(textsOf(player.find("leftPanel")), textsOf(player.find("rightPanel")));

    player.tap("removeBtn");
    EXPECT_TRUE(player.find("unequipFlash"));
    // The unit's defence falls as soon as the button is tapped, and the text in view must follow
    // it.
    EXPECT_LT(DataMgr::getInstance().raukDef(), defence);
    EXPECT_TRUE(player.sees(fmt::format("Defence: {}", DataMgr::getInstance().raukDef())));

    player.restartGame();
    EXPECT_EQ(worn(Body), "");
}

TEST(Equip, ThePanelMarksEachDifferenceFromTheWornItem) {
    Player player = Player::inLobby();
    const auto head = [](rules::EqpStats stats) { return std::make_shared<EqpData>(1, rules::EqpCode{}, stats); };
    const auto panel = std::make_shared<StatusSp>();

    // Attack 30 against 20 is marked +10, and equal defence gets no mark. Speed is listed although
    // the item has none, because the worn one has 3 and the loss must show.
    panel->init(StatusSp::STATUS_EQP, head({.att = 30, .def = 5, .ctp = 4}), -1, head({.att = 20, .def = 5, .spd = 3}));
    EXPECT_THAT(textsOf(panel.get()), ElementsAre("Lv. 1 D level Head - Red", "Attack: 30(+10)", "Defence: 5",
                                                  "ATK-Speed: 0%(-3%)", "CRI-Rate: 4%(+4%)"));

    const EqpPtr item = head({.att = 30});
    // The panel shows the level for the experience passed in, here level 20, while the item's own
    // experience stays 0. A preview must not alter the item.
    panel->init(StatusSp::STATUS_EQP, item, 9'999'999);
    EXPECT_EQ(textsOf(panel.get()).front(), "Lv. 20 D level Head - Red");
    EXPECT_EQ(item->exp(), 0);

    // Called without an item, init also clears the texts left from the call before.
    panel->init(StatusSp::STATUS_EQP);
    EXPECT_THAT(textsOf(panel.get()), IsEmpty());
}

TEST(Equip, ReopeningAtOnceIsNotUndoneByTheClosing) {
    Player player = inEquipment({});
    InGame& lobby = player.game().getScreen<InGame>();
    lobby.gotoMainMenu();
    // After 0.1 seconds the closing is still under way. The full second after reopening gives its
    // end time to arrive, and that must not shut the screen again.
    player.wait(0.1s);
    lobby.setInterface(InGame::INTER_EQP);
    player.wait(1s).tap("weaTab");
    EXPECT_TRUE(player.canTap("weaFilAll"));
}

TEST(Equip, WorksAgainAfterABattle) {
    Player player = inEquipment({.items = {"HS11", "LS11"}});
    tapItem(player, "HS11").drag(circleCentre(player), onUnit({80, -160}));
    player.game().gotoMainMenu();
    player.wait(1s).enterBattle();
    // The battle is left by the navigation event, without being won. The waits let the lobby and
    // the service's answer arrive before the screen is opened again.
    player.game().dispatch(NavigationEvent(NavigationEvent::battleToGame));
    openEquipment(player.waitForScreen(Screen::Game).waitForAnswer().wait(3s));

    tapItem(player, "LS11").drag(circleCentre(player), onUnit({0, -100}));
    EXPECT_EQ(worn(Leg), "LS11");
}

}  // namespace
}  // namespace test
