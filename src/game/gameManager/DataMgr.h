#pragma once

#include <array>
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Singleton.h"
#include "game/gameManager/BattleSnapshot.h"
#include "game/gameManager/PlayerRecords.h"
#include "game/gameManager/UnitState.h"
#include "game/gameManager/Wallet.h"

namespace game {

/// The lobby screen, as the player state sees it.
class ShopCardsView {
public:
    virtual ~ShopCardsView() = default;
    /// An item count has changed.
    virtual void updateShopSlot() = 0;
};

/// The player's state for the whole run: filled by the service, changed by its answers, the lobby and the battle.
/// Most operations are in its bases: `Wallet` (currencies, coupons, battle counters), `PlayerRecords` (stages, bests,
/// capacities), `UnitState` (level, equipped items, stats) and its base `ResearchLevels`.
class DataMgr : public engine::Singleton<DataMgr>, public Wallet, public PlayerRecords, public UnitState {
public:
    /// Pilot 0 is the boy and 1 the girl.
    static constexpr int CHAR_NUM = 2;
    static constexpr int NO_CHAR = -1;
    static constexpr int ITEM_SLOT_NUM = rules::ITEM_SLOT_NUM;

    /// Starts the run with no pilot, progress, research or items. Currencies, coupons and capacities are left alone.
    void init();
    /// Has the lobby refresh its shop cards, until `scope` ends. The top bar signs up with `setTopInter`.
    void setInGame(engine::Scope& scope, ShopCardsView& inGame) { _inGame.lend(scope, inGame); }

    /// Takes over the service's "user_info" record, then equips what the local file names. Load the owned items first.
    void setUserInfo(const nlohmann::json& info);

    /// 0, 1 or `NO_CHAR`; any other value is stored as `NO_CHAR`.
    int getUserChar() const { return _userChar; }
    void setUserChar(int pilot);
    void setCharExp(int pilot, int exp);
    /// How often the time machine was used.
    int getTimeMaNum() const { return _myTimeMaNum; }

    /// Consumables held; slot 0 (`rules::ITEM_MEAT`) is the only one. Other slots hold nothing and take nothing.
    int getMyItemNum(int slot) const;
    /// With `refresh`, the shop's cards are redrawn.
    void setMyItemNum(int slot, int count, bool refresh = false);

    /// The supply chests held, oldest first.
    const std::vector<rules::Chest>& getBoxData() const { return _boxData; }
    int getBoxDataNum() const { return static_cast<int>(_boxData.size()); }
    /// Adds a chest if there is a slot for it.
    void inputBoxData(rules::Chest chest);
    void setBoxData(std::vector<rules::Chest> chests) { _boxData = std::move(chests); }
    /// Empties the list and the lobby top bar's count.
    void removeAllBoxData();

    /// Starts a new snapshot for the current account and server time.
    void initSaveObj();
    /// The snapshot with the current values; nothing while none has been started for the current account.
    std::optional<BattleSnapshot> getSaveObj() const;
    /// Takes an uploaded checkpoint's values back into the state.
    void applySaveObj(const BattleSnapshot& snapshot);

private:
    void readRecords(const nlohmann::json& info);
    void readResearch(const nlohmann::json& info);
    void equipFromFile();

    int _userChar = NO_CHAR;
    std::array<int, CHAR_NUM> _vCharExp{};
    int _myTimeMaNum = 0;
    std::array<int, ITEM_SLOT_NUM> _vMyItemNum{};
    std::vector<rules::Chest> _boxData;
    std::optional<BattleSnapshot> _saveObj;
    Borrowed<ShopCardsView> _inGame;
};

}  // namespace game
