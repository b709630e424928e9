#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Singleton.h"
#include "game/gameManager/EqpData.h"
#include "game/gameManager/QuestMgr.h"
#include "rules/Shop.h"
#include "rules/Upgrades.h"

namespace game {

class Game;

/// The game's only client of the web service. Each operation sends a request; its answer is applied to the player's
/// state and then reported to the screen concerned. Requests travel one at a time, in the order of the calls.
class ConnectMgr : public engine::Singleton<ConnectMgr>, public QuestConnection {
public:
    ConnectMgr();
    ~ConnectMgr() override;

    /// Comes before any request.
    void setGame(Game& game);
    /// Whether some request is under way or waiting.
    bool busy() const;

    // Start-up and the account.

    void chkVersion();
    void chkUserDataDB();
    void newUserDataDB(const std::string& nick);
    void continueUserDataDB();
    void getGameInfo();
    void resetUser();

    // Spending and earning in the lobby.

    /// `card` is a card of the shop's gold tab, 0 to 3.
    void chargeGold(int card);
    void buyItem(int slot, int count);
    void buyEqp(rules::Draw draw);
    void sellEqp(const EqpData& item, int price);
    void upgEqp(const EqpData& item, const EqpList& materials, int price, int exp);
    void exSlot(rules::Storage storage);
    void openBox();
    /// `lv` is the current level. `price` is gold when positive and jewels when negative.
    void upgSkill(rules::Skill skill, int lv, int price);
    void upgRauk(rules::Upgrade upgrade, int lv, int price);
    /// `price` is in jewels.
    void upgShopBuff(rules::ShopBuff buff, int lv, int price);

    // Progress, quests and gifts.

    void saveChar(int pilot);
    /// Uploads the battle checkpoint. `then` is called once the service has taken it, and never if it has not.
    void saveBattleData(std::function<void()> then = {});
    void timemachineUser();
    void updateQuestState() override;
    void getQuestReward(rules::QuestGroup group, int index) override;
    /// Claims the reward for rating the app.
    void snsLinkCash();
    void getUpJewel();
    void getNewGameList();
    void connAttend();
    /// A cross-promotion event, which the service has no action for.
    void connAdVux(std::string_view /*kind*/, std::string_view /*package*/, int = 0, int = 0) {}

    // Pages in the browser.

    void linkMarket();
    void linkMoreGames();

private:
    struct Session;
    std::unique_ptr<Session> _session;
};

}  // namespace game
