#pragma once

#include "engine/skeleton/SkeletonAtlas.h"
#include "game/Prelude.h"
#include "rules/Worlds.h"

namespace game {

using engine::SkeletonAnimation;

class BatRaukAni;
class CharAni;
class RaukAni;

/// The value is the pilot's number in the player's record.
enum class Pilot { CHAR_BOY, CHAR_GIRL };

/// Makes the skeletal animations, and keeps each family's atlas from its first use until its screen is left.
/// What it makes anew belongs to the caller; the units, pilots and interface effects are its own, and only lent.
class AniMgr : public Singleton<AniMgr> {
public:
    using Skeleton = std::shared_ptr<SkeletonAnimation>;

    /// The states that animated actors understand.
    enum class State {
        ANI_DEFAULT,
        ANI_WALK,
        ANI_ATTACK,
        ANI_DAMAGE,
        ANI_DIE,
        ANI_C_ATTACK,
        ANI_S_ATTACK,
        ANI_R_ATTACK,
        ANI_K_ATTACK,
        ANI_MISS,
        ANI_ACT,
        ANI_SLIDE_IN,
        ANI_SLIDE_OUT,
        ANI_SELECT,
    };
    using enum State;

    void initRauk();
    /// The lobby's unit; null before `initRauk`.
    const std::shared_ptr<RaukAni>& getRauk() const { return _rauk; }
    void destroyRauk();

    /// Built on the first call for that pilot.
    const std::shared_ptr<CharAni>& getChar(Pilot pilot);
    void destroyChar() { _pilots = {}; }

    /// Built on the first call.
    const std::shared_ptr<BatRaukAni>& getBatRauk();
    void destroyBatRauk();
    /// One of the skeletons that join the battle unit's special: "RaukSkillBot01".
    Skeleton getRaukSkillExAni(std::string_view name);

    void initMon();
    Skeleton makeMon(int kind);
    Skeleton makeShot(int kind);
    /// From the current world's atlas, which replaces that of any other world.
    Skeleton makeBoss(int id);
    Skeleton makeBossShot(int id);
    /// Starts loading the monsters of a world that is about to come.
    void prepareMon(rules::World world);
    void destroyMon();

    /// The same object for the same name, until `destroyInter`: "Select1", "Select2", "Start", "Mounting".
    Skeleton getInter(std::string_view name);
    void destroyInter();

    Skeleton getBattleAni(std::string_view name);
    void destroyBattleAni() { _battleEffAtlas.reset(); }
    Skeleton getRaukSkillAni(std::string_view name);

    Skeleton getBoxAni();
    void destroyBoxAni() { _boxAtlas.reset(); }

private:
    using Atlas = std::optional<engine::SkeletonAtlas>;

    engine::SkeletonAtlas& bossAtlas();
    engine::SkeletonAtlas& bossAtlasOf(rules::World world);

    Atlas _batRaukAtlas, _monAtlas, _uiAtlas, _battleEffAtlas, _raukSkillAtlas, _boxAtlas;
    std::map<rules::World, engine::SkeletonAtlas> _bossAtlases;
    std::shared_ptr<RaukAni> _rauk;
    std::shared_ptr<BatRaukAni> _batRauk;
    std::array<std::shared_ptr<CharAni>, 2> _pilots;
    std::map<std::string, Skeleton, std::less<>> _inter;
};

}  // namespace game
