#include "game/net/ConnectMgr.h"
namespace game {
struct ConnectMgr::Parts {};
ConnectMgr::ConnectMgr() = default;
ConnectMgr::~ConnectMgr() = default;
bool ConnectMgr::busy() const {
    return false;
}
void ConnectMgr::setGame(Game&) {}
void ConnectMgr::chkVersion() {}
void ConnectMgr::chkUserDataDB() {}
void ConnectMgr::newUserDataDB(const std::string&) {}
void ConnectMgr::continueUserDataDB() {}
void ConnectMgr::getGameInfo() {}
void ConnectMgr::resetUser() {}
void ConnectMgr::chargeGold(int) {}
void ConnectMgr::buyItem(int, int) {}
void ConnectMgr::buyEqp(rules::Draw) {}
void ConnectMgr::sellEqp(const EqpData&, int) {}
void ConnectMgr::upgEqp(const EqpData&, const EqpList&, int, int) {}
void ConnectMgr::exSlot(rules::Storage) {}
void ConnectMgr::openBox() {}
void ConnectMgr::upgSkill(rules::Skill, int, int) {}
void ConnectMgr::upgRauk(rules::Upgrade, int, int) {}
void ConnectMgr::upgShopBuff(rules::ShopBuff, int, int) {}
void ConnectMgr::saveChar(int) {}
void ConnectMgr::saveBattleData(std::function<void()>) {}
void ConnectMgr::timemachineUser() {}
void ConnectMgr::updateQuestState() {}
void ConnectMgr::getQuestReward(rules::QuestGroup, int) {}
void ConnectMgr::snsLinkCash() {}
void ConnectMgr::getUpJewel() {}
void ConnectMgr::getNewGameList() {}
void ConnectMgr::connAttend() {}
void ConnectMgr::linkMarket() {}
void ConnectMgr::linkMoreGames() {}
}  // namespace game
