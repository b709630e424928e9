/*
 * Checks what the save manager writes to its local files and reads back: account number,
 * equipment, battle checkpoint, sound options and the day marker. The fixture works in a folder of
 * its own, so a test can count the files or plant damaged ones. The account number and the board's
 * server time act as shared state: they decide whether a checkpoint is written and whether the day
 * marker still holds.
 */
#include <ctime>
#include <numeric>

#include "PlayerStateTest.h"
#include "engine/core/Files.h"
#include "game/Main.h"
#include "game/gameManager/BoardMgr.h"
#include "game/util/EncDec.h"

namespace game {
namespace {

class Saves : public PlayerStateTest {
protected:
    std::filesystem::path file(const std::string& ending) const { return folder.path() / ("com.vux.rauk." + ending); }

    // The order of directory entries is unspecified, so compare the result without regard to order
    // once it can hold more than one file.
    std::vector<std::string> filesLeft() const {
        std::vector<std::string> endings;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            endings.push_back(entry.path().extension());
        return endings;
    }
};

TEST_F(Saves, TheCipherRoundTripsUnderItsKeyOnly) {
    std::string everyByte(256, '\0');
    std::iota(everyByte.begin(), everyByte.end(), '\0');
    for (const std::string& text : {std::string(), everyByte, everyByte + "x" + everyByte})
        EXPECT_EQ(EncDec::decrypt0(EncDec::encrypt0(text)), text);

    const std::string run = EncDec::encrypt0(std::string(30, 'a'));
    // With equal letters the output shows the key alone. Characters 27 to 29 match 0 to 2, so the
    // key is back at its start after 27 places.
    EXPECT_EQ(run.substr(27), run.substr(0, 3)) << "the key repeats";
    // The hyphen passes through unchanged but uses up a key position: the second letter matches
    // run[2], not run[1].
    EXPECT_EQ(EncDec::encrypt0("a-a"), (std::string{run[0], '-', run[2]})) << "and advances over other symbols";

    Settings::getInstance().cipherKey = "another1";
    EXPECT_NE(EncDec::decrypt0(run), std::string(30, 'a'));
    Settings::getInstance().cipherKey = "";
    EXPECT_THROW(EncDec::encrypt0("a"), std::invalid_argument);
}

TEST_F(Saves, TheAccountNumberIsStoredEnciphered) {
    Main::LANG = Lang::Ja;
    EXPECT_FALSE(save.loadCustnoLocal());
    EXPECT_FALSE(save.setNick(""));
    EXPECT_EQ(save.getNick(), "ブロンタク");

    save.setCustno("A1b2C3d4E5f6G7h8");
    save.saveCustnoLocal();
    // Overwrites the number in memory, so that the value checked below can have come from the file
    // alone.
    save.setCustno("other");
    EXPECT_TRUE(save.loadCustnoLocal());
    EXPECT_EQ(save.getCustno(), "A1b2C3d4E5f6G7h8");
    EXPECT_THAT(engine::readFile(file("custno")).value(), testing::Not(testing::HasSubstr("A1b2")));
}

TEST_F(Saves, ACheckpointNeedsASnapshotOfTheCurrentAccount) {
    save.setCustno("first");
    save.saveBattleLocal();
    EXPECT_FALSE(save.isBattleLocal());

    // The snapshot is taken under the first account. After the switch it no longer matches the
    // current one, so nothing may be written.
    data.initSaveObj();
    save.setCustno("second");
    save.saveBattleLocal();
    EXPECT_FALSE(save.isBattleLocal());
}

TEST_F(Saves, ACheckpointCarriesTheBattlesProgressThereAndBack) {
    save.setCustno("rex");
    // Time and account are set before the snapshot is taken and match those in the progress
    // applied to it.
    BoardMgr::getInstance().setSvrTime(777);
    data.initSaveObj();
    // Nearly all numbers differ, so two swapped fields show up in the comparison. The chests are
    // out of order on purpose of the check: "b3,b1" must keep the order in which they were won.
    const BattleSnapshot progress{777, "rex", 1, 2,  3, 4,   5,  6,
                                  7,   8,     9, 10, 4, 400, 11, {rules::Chest::B3, rules::Chest::B1}};
    data.applySaveObj(progress);
    save.saveBattleLocal();

    ASSERT_EQ(save.loadBattleLocal(), progress);
    EXPECT_EQ(progress.toRequest(), json::parse(R"({"svr_t": 777, "custno": "rex", "gold": 1, "jewel": 2, "energy": 3,
        "charExp0": 4, "charExp1": 5, "nowStage": 6, "maxStage": 7, "kill": 8, "damage": 9, "combo": 10, "rauk_lv": 4,
        "rauk_exp": 400, "item_0": 11, "box": "b3,b1"})"));
}

TEST_F(Saves, DamagedFilesReadAsMissing) {
    for (const char* bytes : {"", "\xff\xfe{", "[1]", "{}", R"({"custno": 5, "box": [], "ti": "x", "sound": []})",
                              R"({"custno": "", "box": [], "gold": 5})"}) {
        SCOPED_TRACE(bytes);
        for (const char* ending : {"custno", "eqp", "battle", "option", "newgame"})
            engine::replaceFile(file(ending), bytes, engine::Durability::Lazy);
        EXPECT_FALSE(save.loadCustnoLocal());
        EXPECT_FALSE(save.isBattleLocal());
        // Accepts both outcomes, no result at all or a result with every slot at -1, because
        // either one means that nothing is worn.
        EXPECT_THAT(save.loadEqpLocal().value_or(SaveMgr::EquippedIds{-1, -1, -1, -1, -1}), testing::Each(-1));
        EXPECT_EQ(save.loadOptionLocal().value_or(SoundOptions{}), SoundOptions{});
        EXPECT_TRUE(save.loadNewGameLocal());
    }
}

TEST_F(Saves, DroppingTheAccountLeavesOnlyTheDayMarker) {
    save.setCustno("rex");
    save.setTempUser("rex", "Rex");
    data.initSaveObj();
    save.saveCustnoLocal();
    save.saveEqpLocal();
    save.saveBattleLocal();
    save.saveOptionLocal({.sound = false});
    save.saveNewGameLoacal();
    EXPECT_EQ(filesLeft().size(), 5U);
    EXPECT_EQ(save.loadOptionLocal(), (SoundOptions{.sound = false, .music = true}));

    // Removes equipment, checkpoint and options but keeps the account number, which takes a call
    // of its own below.
    save.resetAllLocal();
    EXPECT_THAT(filesLeft(), testing::UnorderedElementsAre(".custno", ".newgame"));
    save.resetCustnoLocal();
    EXPECT_THAT(filesLeft(), testing::ElementsAre(".newgame"));
    EXPECT_TRUE(save.getResetFlag());
    EXPECT_FALSE(save.getCustno() || save.getTempUser());
}

TEST_F(Saves, TheOtherGamesListStaysAwayForTheDay) {
    // The month counts from 0 and the year from 1900; -1 lets mktime work out daylight saving.
    // Noon on the 31st is chosen because 11 hours later is still the same day, while 13 hours
    // later is the 1st, where the day number falls instead of rising.
    std::tm lastOfMarch{.tm_hour = 12, .tm_mday = 31, .tm_mon = 2, .tm_year = 125, .tm_isdst = -1};
    const int noon = static_cast<int>(std::mktime(&lastOfMarch));
    BoardMgr::getInstance().setSvrTime(noon);
    save.saveNewGameLoacal();
    for (auto [hoursLater, shows] : {std::pair{0, false}, {11, false}, {13, true}}) {
        BoardMgr::getInstance().setSvrTime(noon + hoursLater * 3600);
        EXPECT_EQ(save.loadNewGameLocal(), shows) << hoursLater;
    }
}

}  // namespace
}  // namespace game
