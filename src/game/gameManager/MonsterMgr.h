#pragma once

#include <string>

#include "engine/core/Singleton.h"
#include "rules/Monsters.h"

namespace game {

/// A monster's numbers on the stage that the player is on, and how it presents itself. `kind` is a
/// `rules::MonsterKind` for the melee and ranged roles and a `rules::BossKind` for the others.
class MonsterMgr : public engine::Singleton<MonsterMgr> {
public:
    /// Hit points.
    int getMonSta(rules::Role role, rules::Skin skin, bool big = false) const;
    int getMonAtt(rules::Role role, rules::Skin skin, bool big = false) const;
    /// Frames between attacks.
    int getMonAttSpeed(rules::Role role) const { return rules::monsterAttackInterval(role); }
    /// Points per frame at battle speed 1; each ordinary monster gets its own.
    double getMonMoveSpeed(rules::Role role) const;
    /// Rolls what a kill drops, with the shop's chest boost and the running buffs.
    rules::Drop getMonItem(rules::Role role, rules::Skin skin) const;

    /// The life bar's y, from the monster's feet.
    int getMonLifeBar(rules::Role role, int kind) const;
    /// The display scale of a mid-boss or boss.
    double getBossScale(int kind) const;
    /// A line for the speech bubble in the current language; empty for an unknown kind.
    std::string getMonRandTalk(rules::Role role, int kind) const;
};

}  // namespace game
