/*
 * Checks the list of owned pieces: how it is built from the service's rows, sorted, filtered for
 * use as material, and named and pictured. Equipment and weapons are kept in separate inventories,
 * so a lookup or removal has to address the right one.
 */
#include "PlayerStateTest.h"
#include "game/Main.h"

namespace game {
namespace {

using testing::ElementsAre;
using OwnedItems = PlayerStateTest;

TEST_F(OwnedItems, AreRebuiltFromTheServicesRows) {
    // The 15 experience raises the attack from 10 to 13. The `atp` value is dropped, as a head
    // piece does not use it.
    const json row{{"idx", "7"}, {"code", "HD11"}, {"att", 10}, {"def", 2}, {"atp", 9}, {"exp", 15}};
    const json back{{"idx", 8}, {"code", "AS11"}, {"def", 2}, {"atp", 9}};
    items.setUserEqpData({row, 5, {{"code", "X"}}}, json::array({back}));
    // Neither null nor an empty list clears what is owned.
    items.setUserEqpData(nullptr, json::array());

    ASSERT_EQ(items.count(EqpMgr::SLOT_EQP), 1);
    EXPECT_EQ(items.getEqpDataByIdx(7)->stats(), (rules::EqpStats{.att = 13, .def = 2}));
    EXPECT_EQ(items.getWeaDataByIdx(8)->stats(), rules::EqpStats{.atp = 9});
    EXPECT_FALSE(items.getNewFlagEqp(EqpMgr::SLOT_EQP));

    // A bought piece starts without experience, whatever its row says. It is added beside the
    // first one, although both have idx 7.
    EXPECT_EQ(items.inputBuyEqp(row)->exp(), 0);
    EXPECT_EQ(items.inputBuyEqp({{"code", "ZD11"}}), nullptr);
    EXPECT_TRUE(items.getNewFlagEqp(EqpMgr::SLOT_EQP));
    items.unsetNewFlagEqp(EqpMgr::SLOT_EQP);
    EXPECT_FALSE(items.getNewFlagEqp(EqpMgr::SLOT_EQP));

    // Idx 8 is a weapon, so nothing is removed here. The next call takes away just one of the two
    // pieces with idx 7.
    items.removeSellEqp(EqpMgr::SLOT_EQP, 8);
    items.removeSellEqp(EqpMgr::SLOT_EQP, 7);
    EXPECT_EQ(items.count(EqpMgr::SLOT_EQP), 1);
}

TEST_F(OwnedItems, SortByPartGradeAndLevelAndOfferOnlySpareOnesAsMaterial) {
    const EqpPtr leg = obtain(1, "LS11"), plain = obtain(2, "HD11"), body = obtain(3, "BB11");
    const EqpPtr trained = obtain(4, "HD11", 105), better = obtain(5, "HC11"), worn = obtain(6, "HS11");
    data.setMyHead(worn);

    // Part comes first, then grade, then level: the trained D head precedes the plain one but
    // follows the C head.
    EXPECT_THAT(items.getEqpDataType(), ElementsAre(worn, better, trained, plain, body, leg));
    EXPECT_THAT(items.getEqpDataType(rules::Part::Body), ElementsAre(body));
    // The piece itself, the worn one and other parts are left out.
    EXPECT_THAT(items.getEqpDataType({}, trained), ElementsAre(better, plain));
    EXPECT_THAT(items.getEqpDataType(rules::Part::Leg, trained), testing::IsEmpty());
}

TEST_F(OwnedItems, HaveANameAndAPictureFrame) {
    const struct {
        const char* code;
        Lang lang;
        const char* name;
        int frame;
    } cases[] = {
        {"HD21", Lang::En, "D level Head - Red", 0},
        {"LS13", Lang::Ko, "S급 다리 - 블루", 14},
        {"WB22", Lang::Ja, "B等級武器前 - ミサイル", 16},
        {"AS13", Lang::En, "S level B-Weapon", 26},
    };
    for (const auto& c : cases) {
        Main::LANG = c.lang;
        const EqpPtr item = obtain(1, c.code);
        const auto frameOf = item->inventory() == EqpMgr::SLOT_EQP ? EqpMgr::getEqpImgFrm : EqpMgr::getWeaImgFrm;
        EXPECT_EQ(EqpMgr::getEqpName(*item), c.name);
        EXPECT_EQ(frameOf(item->code()), c.frame) << c.code;
    }
}

}  // namespace
}  // namespace game
