#include "game/screens/InGame.h"

#include "game/Game.h"

namespace game {

void InGame::initialize(bool) {
    _game.hideInterload();
}
void InGame::disposeTemporarily() {}
void InGame::showInterface() {}
void InGame::setInterface(LobbyInterface, std::optional<ShopTab>) {}
void InGame::gotoMainMenu() {}
void InGame::changeShopToGold() {}
void InGame::gotoGoldShop() {}
void InGame::actStart() {}
void InGame::moveBg(CameraPos) {}
void InGame::shake(ShakeKind) {}
void InGame::buyAfterEqp(rules::Draw, const std::vector<int>&) {}
void InGame::afterUpgEqp(rules::Inventory, UpgradeSuccess, int, int, const std::vector<int>&) {}
void InGame::hideLightMask() {}
void InGame::removeRaukEqp() {}
void InGame::sellRaukEqp() {}
void InGame::updateShopSlot() {}
void InGame::afterUpgSkill(int, int) {}
void InGame::afterUpgRauk(int, int) {}
void InGame::afterUpgShopBuff(int, int) {}
void InGame::afterExSlot(rules::Storage) {}
void InGame::afterOpenBox(const nlohmann::json&) {}
void InGame::updateBattleData() {}
void InGame::updateStageInfo() {}
void InGame::updateQuestNewMark() {}
void InGame::updateLeftBtnNewMark() {}
InGame::InGame(Game& game) : _game(game) {
    setVisible(false);
}
InGame::~InGame() = default;

}  // namespace game
