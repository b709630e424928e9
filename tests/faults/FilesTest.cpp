/*
 * Spoils the game's local files, or stops them from being written, and checks that the player
 * still gets the account the service holds. One test runs through several kinds of damage, one
 * continues from a checkpoint full of extreme numbers, and one wins a battle while no file can be
 * written. Progress is compared both in the game and in the service's account, because either
 * could be wrong alone.
 */
#include <csignal>

#include <sys/resource.h>

#include "engine/core/Files.h"
#include "game/DeviceId.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/ui/PopMsg.h"
#include "support/Battle.h"

namespace test {
namespace {

using namespace game;

/// No file takes a single byte while this lives, whoever the user is.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_limit);
        // Only the soft limit drops to zero. The hard limit stays, since an ordinary process could
        // not raise it again afterwards.
        const rlimit none{0, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        // The limit is lifted before the signal gets its old handler back, so no write in between
        // can end the process.
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _limit{};
    // A write past the limit raises SIGXFSZ, which kills the process by default. Ignoring it turns
    // the write into an ordinary error. Member initializers run before the constructor's body, so
    // this is in place before the limit falls.
    sighandler_t _handler = std::signal(SIGXFSZ, SIG_IGN);
};

/// The same keys, each with a text that is far too long.
std::string bloated(const std::string& bytes) {
    // The input must still be sound JSON, because parse throws on anything else. Numbers become
    // strings too, so their type is wrong as well as their length.
    auto record = nlohmann::json::parse(bytes);
    for (auto& value : record) value = std::string(20'000, 'x');
    return record.dump();
}

TEST(LocalFiles, DamagedOnesNeverKeepThePlayerFromTheAccount) {
    using Damage = std::string (*)(const std::string&);
    const std::pair<const char*, Damage> damages[] = {
        {"empty", [](const std::string&) { return std::string(); }},
        {"cut short", [](const std::string& bytes) { return bytes.substr(0, bytes.size() - 1); }},
        {"garbage", [](const std::string& bytes) { return std::string("\xff\0\x80{", 4) + bytes; }},
        {"bloated", bloated},
    };
    Player player = Player::inLobby({.gold = 4321, .worn = {"HB11"}});
    // Damages what the file holds now. value() throws when there is no file, so each one has to be
    // saved before it is spoilt.
    const auto spoil = [&](std::string_view name, Damage damage) {
        const auto file = player.dataDir() / fmt::format("com.vux.rauk.{}", name);
        engine::replaceFile(file, damage(engine::readFile(file).value()));
    };
    const service::Account before = player.account();

    // The device id is what finds a lost account number again, so it is spoilt apart from the rest, and the account
    // number is lost after it.
    const auto deviceFile = player.dataDir() / "com.vux.rauk.data1";
    const std::string device = readStoredId(deviceFile, "id");
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        // The round before left damaged files, so they are written again for each kind of damage.
        const SaveMgr& save = SaveMgr::getInstance();
        save.saveEqpLocal();
        save.saveBattleLocal();
        save.saveOptionLocal({});
        save.saveNewGameLoacal();
        for (const char* file : {"custno", "eqp", "battle", "option", "newgame"}) spoil(file, damage);
        player.relaunch().tap("continueBtn").waitForScreen(Screen::Game).waitForAnswer();
        EXPECT_EQ(DataMgr::getInstance().getGold(), 4321);
        EXPECT_TRUE(player.account() == before);

        spoil("data1", damage);
        player.relaunch();
        // The same id has to come back after its file was spoilt, as a new one would not lead to
        // the account once the number is removed.
        EXPECT_EQ(readStoredId(deviceFile, "id"), device);
        engine::removeFile(player.dataDir() / "com.vux.rauk.custno");
        player.relaunch().tap("continueBtn").waitForScreen(Screen::Game).waitForAnswer();
        EXPECT_TRUE(player.account() == before);
    }
}

TEST(LocalFiles, ACheckpointOfTheLargestNumbersCanBePlayedOn) {
    Player player = Player::withAccount({.account = [](service::Account& account) {
        makeVeteran(account);
        account.reviewed = 1;
    }});
    nlohmann::json record = BattleSnapshot{.custno = player.custno()}.toRecord();
    // Texts keep their values, so the record still has the right types and only its numbers are
    // extreme.
    for (auto& value : record)
        if (value.is_number()) value = std::numeric_limits<int>::max();
    engine::writeRecord(player.dataDir() / "com.vux.rauk.battle", record);

    player.enterLobby().enterBattle();
    // front() needs a monster on the field, so the first wave must have arrived.
    player.waitUntil("the first wave", [&] { return !battleOf(player).field.active().empty(); });
    battleOf(player).damageMon(*battleOf(player).field.active().front(), {HitKind::Normal, 1'000'000}, {});
    // The gold is already at the largest int. One more must leave it there instead of wrapping
    // round to a negative number.
    DataMgr::getInstance().incGold(1);
    SaveMgr::getInstance().saveBattleLocal();
    player.wait(5s).restartGame();
    EXPECT_EQ(PopMsg::getInstance().shown(), std::nullopt);
    EXPECT_EQ(player.account().gold, std::numeric_limits<int>::max());
}

TEST(LocalFiles, OnAFullDiskTheBattlesLootStillReachesTheService) {
    Player player = inFight({.account = makeVeteran});
    // Saved while writing still works, so there is a checkpoint that must be gone at the end.
    SaveMgr::getInstance().saveBattleLocal();
    int looted = 0;
    {
        // Lives only for this block, so the limit is lifted again before the results are checked.
        const FullDisk full;
        winStage(player).game().getScreen<InBattle>().gotoGame();
        looted = DataMgr::getInstance().getGold();
        player.waitForScreen(Screen::Game).waitForAnswer();
    }
    // Makes sure that there was gold to carry over, or the comparisons below would prove little.
    EXPECT_GT(looted, 1000);
    EXPECT_EQ(DataMgr::getInstance().getGold(), looted);
    EXPECT_EQ(player.account().gold, looted);
    EXPECT_FALSE(SaveMgr::getInstance().isBattleLocal());
}

}  // namespace
}  // namespace test
