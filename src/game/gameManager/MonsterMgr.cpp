#include "game/gameManager/MonsterMgr.h"

#include <array>

#include "engine/core/Random.h"
#include "game/gameManager/BuffMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/MonsterTalk.h"

namespace game {
namespace {

using enum rules::BossKind;

/// From the mushroom to the circle.
constexpr std::array MONSTER_LIFE_BAR_Y{-80, -105, -70, -95, -120, -105, -110, -110, -80, -120};

int bossLifeBarY(int kind) {
    switch (kind) {
        case BOSS_DEVIL: return -230;
        case BOSS_WASP:
        case BOSS_ANUBIS:
        case BOSS_COW:
        case BOSS_GOLEM:
        case BOSS_KENTAUROS: return -210;
        case BOSS_COOKROACH: return -140;
        case BOSS_SCOLPION: return -130;
        default: return kind >= 1 && kind <= BOSS_DEVIL ? -170 : -80;
    }
}

int currentStage() {
    return DataMgr::getInstance().myNowStage0;
}

}  // namespace

int MonsterMgr::getMonSta(rules::Role role, rules::Skin skin, bool big) const {
    return rules::monsterStamina(currentStage(), role, skin, big);
}

int MonsterMgr::getMonAtt(rules::Role role, rules::Skin skin, bool big) const {
    return rules::monsterAttack(currentStage(), role, skin, big);
}

double MonsterMgr::getMonMoveSpeed(rules::Role role) const {
    return rules::monsterWalkSpeed(role, engine::randomUnit);
}

rules::Drop MonsterMgr::getMonItem(rules::Role role, rules::Skin skin) const {
    const BuffMgr& buffs = BuffMgr::getInstance();
    const int chestBoost = DataMgr::getInstance().getShopBuffLv(rules::SHOP_BUFF_BOX);
    const rules::DropBoosts boosts{
        .chestMultiplier = rules::shopBuffMultiplier(rules::SHOP_BUFF_BOX, chestBoost),
        .dropBuff = buffs.isRunning(Buff::BUFF_DROP),
        .goldBuff = buffs.isRunning(Buff::BUFF_GOLD),
        .expBuff = buffs.isRunning(Buff::BUFF_EXP),
    };
    return rules::rollDrop(currentStage(), role, skin, boosts, engine::randomUnit);
}

int MonsterMgr::getMonLifeBar(rules::Role role, int kind) const {
    const bool small = rules::isOrdinary(role) && kind >= rules::MON_MUSHROOM && kind <= rules::MON_CIRCLE;
    return small ? MONSTER_LIFE_BAR_Y[kind - rules::MON_MUSHROOM] : bossLifeBarY(kind);
}

double MonsterMgr::getBossScale(int kind) const {
    return kind == BOSS_TREE ? 0.6 : 0.7;
}

std::string MonsterMgr::getMonRandTalk(rules::Role role, int kind) const {
    const std::vector<Text> lines = talkLines(role, kind);
    return lines.empty() ? "" : lines[rules::rollIndex(lines.size(), engine::randomUnit)].str();
}

}  // namespace game
