/*
 * Sends a tapped card's upgrade to the service and shows the result once it is granted. Nothing
 * changes locally at the tap; the level is stored in `afterUpgRauk` or `afterUpgSkill`.
 */
#include "game/ui/shop/GameDevInter.h"

#include "game/gameManager/DataMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/ui/shop/Purchase.h"

namespace game {
namespace {

using rules::indexOf;

void upgRauk(rules::Upgrade upgrade) {
    // The request names the present level, not the one wanted, together with that level's price.
    if (const UpgradeStep step = nextStep(upgrade); checkStep(step))
        ConnectMgr::getInstance().upgRauk(upgrade, step.level, DataMgr::getRaukUpgPrice(upgrade, step.level));
}

void upgSkill(rules::Skill skill) {
    if (const UpgradeStep step = nextStep(skill); checkStep(step))
        ConnectMgr::getInstance().upgSkill(skill, step.level, DataMgr::getSkillUpgPrice(step.level));
}

}  // namespace

GameDevInter::GameDevInter() {
    // Tabs are added in the order of `DevTab`, because `selectMenu` casts a tab's position
    // straight to that type.
    addTab("raukTab", "devTabDTxt", 35).addCards(CardKind::Rauk, rules::UPGRADES.size());
    addTab("upgTab", "devTabSTxt", 45).addCards(CardKind::Upg, rules::SKILLS.size());
}

void GameDevInter::init(std::optional<DevTab> tab) {
    open(indexOf(tab.value_or(selectMenu())));
}

void GameDevInter::tapCard(int idx) {
    if (selectMenu() == SELECT_RAUK) return upgRauk(rules::UPGRADES.at(idx));
    upgSkill(rules::SKILLS.at(idx));
}

void GameDevInter::afterUpgRauk(rules::Upgrade upgrade, int level) {
    // Stored before the card is refreshed, or the card would show the old level under the sparks.
    DataMgr::getInstance().setRaukUpLv(upgrade, level);
    showUpgrade(indexOf(SELECT_RAUK), indexOf(upgrade));
}

void GameDevInter::afterUpgSkill(rules::Skill skill, int level) {
    DataMgr::getInstance().setSkillLv(skill, level);
    showUpgrade(indexOf(SELECT_UPG), indexOf(skill));
}

}  // namespace game
