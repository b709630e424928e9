#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/Singleton.h"
#include "game/gameManager/BattleSnapshot.h"
#include "rules/Equipment.h"

namespace game {

/// What the device lookup found.
struct TempUser {
    std::string custno;
    std::string nick;

    /// False when the device has no account yet, which the service says with the number "none".
    bool hasAccount() const { return custno != "none"; }
};

/// The two switches of the option file.
struct SoundOptions {
    bool sound = true;
    bool music = true;
    bool operator==(const SoundOptions&) const = default;
};

/// The small files in the data folder, and who is playing. A file that cannot be decoded reads as missing; a write
/// that fails leaves the old file and says nothing.
class SaveMgr : public engine::Singleton<SaveMgr> {
public:
    /// The id of the item worn as each `rules::Part`, or `NO_ITEM`.
    using EquippedIds = std::array<int, rules::PARTS.size()>;
    static constexpr int NO_ITEM = -1;

    /// The account number; nothing while the device has no known account.
    const std::optional<std::string>& getCustno() const { return _custno; }
    /// The same, but empty while there is none.
    std::string custnoText() const { return _custno.value_or(""); }
    /// In memory only.
    void setCustno(std::string custno) { _custno = std::move(custno); }
    void saveCustnoLocal() const;
    /// Reads the account number into memory. Without one it picks the default nickname and returns false.
    bool loadCustnoLocal();
    /// Forgets the account, its nickname and the lookup, deletes the account file and raises the reset flag.
    void resetCustnoLocal();

    /// Empty after a reset.
    const std::string& getNick() const { return _nick; }
    /// Refuses the empty text.
    bool setNick(std::string nick);

    /// Nothing until the device lookup has answered.
    const std::optional<TempUser>& getTempUser() const { return _tempUser; }
    void setTempUser(std::string custno, std::string nick) { _tempUser = TempUser{std::move(custno), std::move(nick)}; }

    /// Set when the account was dropped: the title screen then looks the device up again.
    bool getResetFlag() const { return _resetFlag; }
    void setResetFlag(bool flag) { _resetFlag = flag; }
    /// Lowers the reset flag and deletes the equipped-item, battle and option files.
    void resetAllLocal();
    /// Leaves nothing of the account on the device.
    void wipeLocal() {
        resetAllLocal();
        resetCustnoLocal();
    }

    /// Writes the ids of the five equipped items.
    void saveEqpLocal() const;
    std::optional<EquippedIds> loadEqpLocal() const;
    void removeEqpLocal() const;

    /// Writes the checkpoint without waiting for the disk; one that cannot be written is kept for this run. Does
    /// nothing before `DataMgr::initSaveObj`.
    void saveBattleLocal() const;
    bool isBattleLocal() const { return loadBattleLocal().has_value(); }
    std::optional<BattleSnapshot> loadBattleLocal() const;
    void removeBattleLocal() const;

    void saveOptionLocal(SoundOptions options) const;
    std::optional<SoundOptions> loadOptionLocal() const;

    /// Notes that the other-games list is not wanted again today.
    void saveNewGameLoacal() const;
    /// Whether the other-games list may show: false on the day of the month on which it was dismissed.
    bool loadNewGameLocal() const;

private:
    std::optional<std::string> _custno;
    std::string _nick = "브론탁";
    std::optional<TempUser> _tempUser;
    bool _resetFlag = false;
    /// The newest checkpoint, while the disk will not take it.
    mutable std::optional<BattleSnapshot> _unwritten;
};

}  // namespace game
