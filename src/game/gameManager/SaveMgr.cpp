/*
 * Keeps the account number, the worn item ids, the battle checkpoint, the sound switches and a day
 * marker as separate records in the data folder. Saving gathers the current values, mostly from
 * `DataMgr` and `BoardMgr`, and loading hands them back without applying them, except for the
 * account, which goes straight into memory. The checkpoint can also live in memory when its write
 * fails, and that copy then takes precedence over the file.
 */
#include "game/gameManager/SaveMgr.h"

#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "game/DeviceId.h"
#include "game/Language.h"
#include "game/Settings.h"
#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/util/EncDec.h"
#include "game/util/JsonRead.h"

namespace game {
namespace {

using nlohmann::json;

constexpr const char* ACCOUNT_FILE = "com.vux.rauk.custno";
constexpr const char* EQUIPPED_FILE = "com.vux.rauk.eqp";
constexpr const char* BATTLE_FILE = "com.vux.rauk.battle";
constexpr const char* OPTION_FILE = "com.vux.rauk.option";
constexpr const char* DAY_MARKER_FILE = "com.vux.rauk.newgame";

// In the order of `rules::Part`: saving indexes by the part and loading by position, so both rely
// on it. A renamed key makes an older file read as `NO_ITEM` for that part.
constexpr std::array<const char*, rules::PARTS.size()> EQUIPPED_KEYS{"eqp_head", "eqp_body", "eqp_leg", "wea_w",
                                                                     "wea_a"};

constexpr Text DEFAULT_NICK{"브론탁", "BRONTAK", "ブロンタク"};

std::filesystem::path pathOf(const char* file) {
    return Settings::getInstance().dataDir / file;
}

// Anything but a number gives the fallback, so one bad field does not spoil the rest of the
// record.
int intOr(const json& record, const char* key, int fallback) {
    return valueAt(record, key).is_number() ? intAt(record, key) : fallback;
}

// Uses the device's time zone, so the day changes at local midnight.
int dayOfMonth(std::time_t time) {
    std::tm date{};
    localtime_r(&time, &date);
    return date.tm_mday;
}

}  // namespace

// Without an account nothing is written, and an existing file stays as it is. The number is stored
// through `EncDec::encrypt0`, which `loadCustnoLocal` undoes.
void SaveMgr::saveCustnoLocal() const {
    if (_custno) engine::writeRecord(pathOf(ACCOUNT_FILE), {{"custno", EncDec::encrypt0(*_custno)}});
}

bool SaveMgr::loadCustnoLocal() {
    const std::string stored = readStoredId(pathOf(ACCOUNT_FILE), "custno");
    if (stored.empty()) {
        _nick = DEFAULT_NICK.str();
        return false;
    }
    _custno = EncDec::decrypt0(stored);
    return true;
}

void SaveMgr::resetCustnoLocal() {
    _resetFlag = true;
    _tempUser.reset();
    _custno.reset();
    // Cleared directly because `setNick` refuses the empty text.
    _nick.clear();
    engine::removeFile(pathOf(ACCOUNT_FILE));
}

bool SaveMgr::setNick(std::string nick) {
    if (nick.empty()) return false;
    _nick = std::move(nick);
    return true;
}

void SaveMgr::resetAllLocal() {
    // This lowers the flag that `resetCustnoLocal` raises, so when both run this one must come
    // first, as in `wipeLocal`. In the other order the title screen would not look the device up
    // again.
    _resetFlag = false;
    removeEqpLocal();
    removeBattleLocal();
    engine::removeFile(pathOf(OPTION_FILE));
}

void SaveMgr::saveEqpLocal() const {
    json record;
    for (rules::Part part : rules::PARTS) {
        const EqpPtr& item = DataMgr::getInstance().getEquipped(part);
        record[EQUIPPED_KEYS[rules::indexOf(part)]] = item ? item->idx() : NO_ITEM;
    }
    engine::writeRecord(pathOf(EQUIPPED_FILE), record);
}

std::optional<SaveMgr::EquippedIds> SaveMgr::loadEqpLocal() const {
    const auto record = engine::readRecord(pathOf(EQUIPPED_FILE));
    // No record is different from a record in which each slot is `NO_ITEM`: the latter is a player
    // who wears nothing.
    if (!record) return std::nullopt;
    EquippedIds ids{};
    for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = intOr(*record, EQUIPPED_KEYS[i], NO_ITEM);
    return ids;
}

void SaveMgr::removeEqpLocal() const {
    engine::removeFile(pathOf(EQUIPPED_FILE));
}

void SaveMgr::saveBattleLocal() const {
    const auto snapshot = DataMgr::getInstance().getSaveObj();
    if (!snapshot) return;
    const bool written = engine::writeRecord(pathOf(BATTLE_FILE), snapshot->toRecord(), engine::Durability::Lazy);
    // A failed write keeps the snapshot in memory, and the next successful one drops it, so a
    // stale copy cannot hide a newer file.
    _unwritten = written ? std::nullopt : snapshot;
}

std::optional<BattleSnapshot> SaveMgr::loadBattleLocal() const {
    // The kept copy is newer than whatever the file holds, so it is asked first.
    if (_unwritten) return _unwritten;
    const auto record = engine::readRecord(pathOf(BATTLE_FILE));
    return record ? BattleSnapshot::fromRecord(*record) : std::nullopt;
}

void SaveMgr::removeBattleLocal() const {
    // Both copies must go, or `loadBattleLocal` would still return the removed battle.
    _unwritten.reset();
    engine::removeFile(pathOf(BATTLE_FILE));
}

void SaveMgr::saveOptionLocal(SoundOptions options) const {
    // Written as 0 or 1, not as JSON booleans: `intOr` accepts numbers only, so a stored `false`
    // would fall back to 1 and read as on.
    engine::writeRecord(pathOf(OPTION_FILE), {{"sound", int{options.sound}}, {"music", int{options.music}}});
}

std::optional<SoundOptions> SaveMgr::loadOptionLocal() const {
    const auto record = engine::readRecord(pathOf(OPTION_FILE));
    if (!record) return std::nullopt;
    return SoundOptions{intOr(*record, "sound", 1) == 1, intOr(*record, "music", 1) == 1};
}

void SaveMgr::saveNewGameLoacal() const {
    engine::writeRecord(pathOf(DAY_MARKER_FILE), {{"ti", BoardMgr::getInstance().getSvrTime()}});
}

bool SaveMgr::loadNewGameLocal() const {
    const auto record = engine::readRecord(pathOf(DAY_MARKER_FILE));
    if (!record || !valueAt(*record, "ti").is_number()) return true;
    // Only the day of the month is compared, on server time: a list dismissed on the 5th stays
    // hidden that day and may show on the 6th.
    return dayOfMonth(intAt(*record, "ti")) != dayOfMonth(BoardMgr::getInstance().getSvrTime());
}

}  // namespace game
