// The game's rules hang on the names and the timing inside the animations. This holds every baked skeleton to them.

#include <set>

#include <gmock/gmock.h>

#include "engine/core/Embedded.h"
#include "engine/skeleton/SkeletonAtlas.h"
#include "game/custom/InGameConst.h"
#include "game/objects/ani/Armour.h"
#include "rules/Monsters.h"
#include "rules/Worlds.h"

namespace game {
namespace {

using rules::Role;
using Names = std::vector<std::string>;

/// In frames at speed 1, both ends included.
struct Window {
    double from = 0;
    double to = 1000;
};

/// An event whose name starts like this, later than the cue before it.
struct Cue {
    std::string event;
    Window at{};
};

// What one animation has to fulfil: its length, its cues in their order, and the events it must
// lack. The defaults accept up to 1000 frames and ask for no events.
struct AnimationNeeds {
    std::string name;
    Window length{};
    std::vector<Cue> cues{};
    /// The starts of event names that it must not carry.
    Names never{};
};

// What one baked entry has to contain. An entry may be listed under several atlas families, as
// RaukJson is for Rauk and BatRauk.
struct SkeletonNeeds {
    std::string entry;
    /// The atlas is `family` + "Atlas" + `world`.
    std::string family;
    std::vector<AnimationNeeds> animations;
    Names skins{};
    std::string world{};
};

// The starts of events that strike or shoot; animations listed through plain must have neither.
const Names HARMLESS{"hit_", "shot_"};
constexpr int LONGEST_SHOT = 99;

// Requires only that the named animations exist, last at most 1000 frames and carry no hit or shot
// events.
std::vector<AnimationNeeds> plain(const Names& names) {
    std::vector<AnimationNeeds> animations;
    for (const std::string& name : names) animations.push_back({name, {}, {}, HARMLESS});
    return animations;
}

// Takes the list by value and returns it extended, so that needs can be chained with + in one
// expression.
std::vector<AnimationNeeds> operator+(std::vector<AnimationNeeds> list, const AnimationNeeds& more) {
    list.push_back(more);
    return list;
}

std::vector<AnimationNeeds> unitAnimations() {
    // An ordinary blow lasts 26 to 32 frames and lands between frames 12 and 16.
    const auto blow = [](const char* name) { return AnimationNeeds{name, {26, 32}, {{"hit_1/1", {12, 16}}}}; };
    // The run must have 45 frames to cover its distance.
    const AnimationNeeds dash{
        "rauk_attack_03",
        {},
        {{"dash_start", {0, 10}}, {"hit_1/3"}, {"hit_2/3"}, {"hit_3/3"}, {"dash_end", {.from = 55}}}};
    // Pausing after the freeze has ended would leave the unit invisible for good.
    const Window frozen{0, InGameConst::RAUK_SKILL_PAUSE_T2 - 4};
    // The order of the cues counts: the hit must come before the start, and the start before the
    // pause.
    const AnimationNeeds special{"rauk_attack_04", {}, {{"super_hit_"}, {"super_start"}, {"super_pause", frozen}}};
    return plain({"rauk_idle_01", "rauk_idle_02", "rauk_walk_01", "rauk_walk_02_1", "rauk_damage_01", "rauk_die_01"}) +
           blow("rauk_attack_01") + blow("rauk_attack_02") + dash + special +
           AnimationNeeds{"rauk_idle_03", {}, {{"stage_in", {0, 30}}}} + AnimationNeeds{"rauk_walk_02_2", {0, 83}};
}

/// An attack strikes or shoots, never both, and ends before the next begins.
AnimationNeeds attack(std::string name, Role role, bool shoots, Window at = {}) {
    const Window length{0, double(rules::monsterAttackInterval(role))};
    // The event of the other sort is forbidden: a shooter needs shot_1/1 and must have no hit_,
    // and a striker needs hit_ and must have no shot_.
    return {std::move(name), length, {{shoots ? "shot_1/1" : "hit_", at}}, {shoots ? "hit_" : "shot_"}};
}

// Adds the skeleton of one roster row, and a second one for its shot if it shoots. An ordinary
// monster of kind 3 gives MonJson3 and, for a shooter, MonShotJson3, both laid out by MonAtlas.
void addCreature(std::vector<SkeletonNeeds>& cast, rules::World world, Role role, int kind) {
    const bool ordinary = rules::isOrdinary(role);
    const std::set<int> shootingBosses{rules::BOSS_COW, rules::BOSS_BASILISK, rules::BOSS_GOLEM, rules::BOSS_DEVIL};
    // Among ordinary monsters the role decides who shoots, among bosses the kind. A boss that
    // shoots must therefore be listed in shootingBosses, or its shot is not added.
    const bool shoots = ordinary ? role == Role::R : shootingBosses.contains(kind);
    const std::string family = ordinary ? "Mon" : "Boss";
    // Bosses take their atlas by the world's letter; ordinary monsters share one, so their letter
    // is empty.
    const std::string letter = ordinary ? "" : std::string{rules::letterOf(world)};

    // The tutorial stops the fight at a boss's special and teaches the dash, which must land before the boss does.
    const auto animations =
        ordinary ? plain({"init", "idol_01", "run_01", "damage", "damage2", "die"}) + attack("attack_01", role, shoots)
                 : plain({"init_01", "idol_01", "run_01", "die_01"}) + AnimationNeeds{"damage_01", {20, 28}} +
                       attack("attack_01", role, false) + attack("attack_02", role, shoots, {.from = 40});
    cast.push_back({fmt::format("{}Json{}", family, kind), family, animations, {"Skin_A", "Skin_B"}, letter});
    if (!shoots) return;
    // The shot's flight is an animation of its own, which must carry a hit and end within 99
    // frames.
    const AnimationNeeds flight{ordinary ? "attack_01" : "attack_02", {0, LONGEST_SHOT}, {{"hit_1/"}}};
    cast.push_back({fmt::format("{}ShotJson{}", family, kind), family, {flight}, {"Skin_A"}, letter});
}

// Joins the fixed skeletons, the effects and interface pieces named in lists, and the monsters
// taken from each world's roster.
std::vector<SkeletonNeeds> wholeCast() {
    std::vector<SkeletonNeeds> cast{
        {"RaukJson", "Rauk", unitAnimations()},
        {"RaukJson", "BatRauk", unitAnimations()},
        {"RaukSkillBot01Json", "BatRauk", plain({"rauk_attack_04"})},
        {"RaukSkillBot02Json", "BatRauk", plain({"rauk_attack_04"})},
        {"RaukSkillTop01Json", "BatRauk", plain({"rauk_attack_04"})},
        {"RaukSkillJson", "RaukSkill", {{"skill_02", {}, {{"hit_1/3"}, {"hit_2/3"}, {"hit_3/3"}}}}},
        {"BattleEffMissileJson", "BattleEff", {{"play_01", {}, {{"boom"}}}}},
        {"BattleEffLaserJson", "BattleEff", {{"play_01", {}, {}, {"boom"}}}},
        {"BattleEffHitJson", "BattleEff", plain({"play_01", "play_02"})},
        {"BattleEffEnergyBuffJson", "BattleEff", plain({"play_01", "play_02"})},
        {"BattleEffItemStartJson", "BattleEff", plain({"play_03", "play_04"})},
        {"BattleEffSkillBuffJson", "BattleEff", plain({"play_01", "play_02", "play_03"})},
        {"BoyJson", "Boy", plain({"boy_idol_01", "boy_select_01"})},
        {"GirlJson", "Girl", plain({"girl_idol_01", "girl_select_01"})},
        {"BoxJson", "Box", plain({"B_01", "C_01", "S_01"}), {"A_skin", "B_skin", "C_skin"}},
    };
    for (const char* name : {"SkillStart", "SkillPowerup", "SkillSpeedup", "SkillDefenseup", "Timemachine"})
        cast.push_back({fmt::format("BattleEff{}Json", name), "BattleEff", plain({"play_01"})});
    for (const char* name : {"Select1Json", "Select2Json", "StartJson", "MountingJson"})
        cast.push_back({name, "Ui", plain({"play_01"})});
    for (const rules::World world : rules::WORLDS)
        for (const rules::RosterRow& row : rules::rosterOf(world)) addCreature(cast, world, row.role, row.kind);
    return cast;
}

auto within(Window window) {
    return testing::AllOf(testing::Ge(window.from), testing::Le(window.to));
}

void check(const engine::SkeletonData& skeleton, const AnimationNeeds& needs) {
    SCOPED_TRACE(needs.name);
    const auto index = engine::indexOfName(skeleton.animations, needs.name);
    ASSERT_TRUE(index);
    const engine::AnimationData& animation = skeleton.animations[*index];
    // Finds the first event whose name starts with the given text, or end() if there is none. Each
    // search starts from the beginning, so the order of cues is judged by their frames alone.
    const auto firstOf = [&](const std::string& start) {
        return std::ranges::find_if(animation.events, [&](const auto& event) { return event.name.starts_with(start); });
    };
    EXPECT_THAT(animation.frames, within(needs.length));
    double before = -1;
    for (const auto& [name, at] : needs.cues) {
        const auto event = firstOf(name);
        ASSERT_TRUE(event != animation.events.end()) << "lacks " << name;
        EXPECT_THAT(event->frame, within(at)) << name;
        // exchange stores this cue's frame and returns the previous one, which is -1 at first so
        // that frame 0 passes. The comparison is strict, so two cues on one frame fail.
        EXPECT_GT(event->frame, std::exchange(before, event->frame)) << name;
    }
    for (const std::string& name : needs.never) EXPECT_TRUE(firstOf(name) == animation.events.end()) << "has " << name;
}

TEST(Cast, EveryBakedSkeletonHasWhatTheGameReliesOn) {
    // Collects the entries with Json in their name. Those listed in wholeCast are struck off, and
    // a leftover outside the film fails the test, so a newly baked skeleton has to be listed
    // there.
    std::set<std::string> unchecked;
    for (const engine::EmbeddedFile& file : engine::embeddedFiles())
        if (std::string_view(file.name).find("Json") != std::string_view::npos) unchecked.insert(file.name);

    // Keyed by layout name: try_emplace builds an atlas at its first use, and later skeletons of
    // that layout share it.
    std::map<std::string, engine::SkeletonAtlas> atlases;
    for (const auto& [entry, family, animations, skins, world] : wholeCast()) {
        SCOPED_TRACE(entry);
        unchecked.erase(entry);
        const std::string layout = family + "Atlas" + world;
        const auto skeleton =
            atlases.try_emplace(layout, layout, family + "AtlasTexture" + world).first->second.make(entry);
        // More skins than the listed ones are allowed, and an empty list asks for none.
        EXPECT_THAT(skeleton->data().skins, testing::IsSupersetOf(skins));
        for (const AnimationNeeds& needs : animations) check(skeleton->data(), needs);
    }
    // The film's shots are checked by playing it.
    std::erase_if(unchecked, [](const std::string& entry) { return entry.starts_with("Movie"); });
    EXPECT_THAT(unchecked, testing::IsEmpty());
}

TEST(Cast, EveryArmourPieceShowsOnTheUnitAndComesOffAgain) {
    const auto unit = engine::SkeletonAtlas("BatRaukAtlas", "BatRaukAtlasTexture").make("RaukJson");
    const auto worn = [&](const char* piece) { return unit->findSlot(fmt::format("armor_{}_1", piece))->attachment(); };
    using enum rules::Part;
    for (const auto& [part, piece] : {std::pair{Head, "head"}, {Body, "body"}, {Leg, "leg_l"}}) {
        for (const rules::Grade grade : rules::GRADES) {
            for (int color = 1; color <= 3; ++color) {
                const rules::EqpCode code{part, grade, 1, color};
                dressArmour(*unit, part, std::make_shared<EqpData>(1, code, rules::EqpStats{}));
                // The expected name joins the grade's letter, a 1, the colour and the piece: grade
                // index 0 in colour 2 gives d12_head_1 for the head.
                EXPECT_EQ(worn(piece), fmt::format("{}1{}_{}_1", "dcbas"[rules::indexOf(grade)], color, piece));
                // The tail is hidden just while a body of grade S is worn. The leg cases that
                // follow also show that it comes back once the body is taken off.
                EXPECT_EQ(unit->findSlot("a_tail_1")->alpha() == 0, part == Body && grade == rules::Grade::S);
            }
        }
        // A null item takes the piece off, which leaves its slot with an empty attachment name.
        dressArmour(*unit, part, nullptr);
        EXPECT_EQ(worn(piece), "");
    }
}

}  // namespace
}  // namespace game
