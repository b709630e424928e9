/*
 * Opens atlases on first use, makes skeletons from their named entries, and drops both in the
 * destroy methods. Most getters pass a family's atlas through `loaded`, so they work in any order
 * and after a destroy. Boss atlases are keyed by world instead: fetching a boss discards the other
 * worlds' atlases, while `prepareMon` can add a coming world's beside the current one.
 */
#include "game/gameManager/AniMgr.h"

#include "game/gameManager/StageMgr.h"
#include "game/objects/ani/BatRaukAni.h"
#include "game/objects/ani/CharAni.h"
#include "game/objects/ani/RaukAni.h"

namespace game {
namespace {

using engine::SkeletonAtlas;

// `family` matters only while the atlas is empty: "Mon" then opens "MonAtlas" with
// "MonAtlasTexture". The reference holds until the optional is reset.
SkeletonAtlas& loaded(std::optional<SkeletonAtlas>& atlas, std::string_view family) {
    if (!atlas) atlas.emplace(fmt::format("{}Atlas", family), fmt::format("{}AtlasTexture", family));
    return *atlas;
}

std::string entryOf(std::string_view name) {
    return fmt::format("{}Json", name);
}

// The number follows the suffix: "Mon" and 3 give "MonJson3".
std::string entryOf(std::string_view name, int id) {
    return entryOf(name) + std::to_string(id);
}

/// The skeleton of a family of one, which keeps the atlas's texture by itself.
AniMgr::Skeleton soleMemberOf(std::string_view family) {
    std::optional<SkeletonAtlas> atlas;
    return loaded(atlas, family).make(entryOf(family));
}

}  // namespace

void AniMgr::initRauk() {
    _rauk = std::make_shared<RaukAni>(soleMemberOf("Rauk"));
}

void AniMgr::destroyRauk() {
    if (_rauk) _rauk->destroy();
    _rauk.reset();
}

const std::shared_ptr<CharAni>& AniMgr::getChar(Pilot pilot) {
    std::shared_ptr<CharAni>& character = _pilots[static_cast<std::size_t>(pilot)];
    if (!character)
        character = std::make_shared<CharAni>(soleMemberOf(pilot == Pilot::CHAR_BOY ? "Boy" : "Girl"), pilot);
    return character;
}

const std::shared_ptr<BatRaukAni>& AniMgr::getBatRauk() {
    // The entry is "RaukJson" although the atlas family is "BatRauk", so the name cannot be
    // derived from the family here.
    if (!_batRauk) _batRauk = std::make_shared<BatRaukAni>(loaded(_batRaukAtlas, "BatRauk").make("RaukJson"));
    return _batRauk;
}

void AniMgr::destroyBatRauk() {
    if (_batRauk) _batRauk->destroy();
    _batRauk.reset();
    // `getRaukSkillExAni` uses this atlas too; its next call opens it again.
    _batRaukAtlas.reset();
}

AniMgr::Skeleton AniMgr::getRaukSkillExAni(std::string_view name) {
    return loaded(_batRaukAtlas, "BatRauk").make(entryOf(name));
}

void AniMgr::initMon() {
    // Called for its side effect: the atlas is open before the first monster is made.
    loaded(_monAtlas, "Mon");
}

AniMgr::Skeleton AniMgr::makeMon(int kind) {
    return loaded(_monAtlas, "Mon").make(entryOf("Mon", kind));
}

AniMgr::Skeleton AniMgr::makeShot(int kind) {
    return loaded(_monAtlas, "Mon").make(entryOf("MonShot", kind));
}

SkeletonAtlas& AniMgr::bossAtlasOf(rules::World world) {
    const char letter = rules::letterOf(world);
    // An atlas already present is kept, so one that `prepareMon` has started on is reused.
    return _bossAtlases
        .try_emplace(world, fmt::format("BossAtlas{}", letter), fmt::format("BossAtlasTexture{}", letter))
        .first->second;
}

SkeletonAtlas& AniMgr::bossAtlas() {
    const rules::World world = StageMgr::getInstance().getStageType();
    // A prepared atlas survives only if no boss is fetched before `StageMgr` reports its world.
    std::erase_if(_bossAtlases, [world](const auto& pair) { return pair.first != world; });
    return bossAtlasOf(world);
}

AniMgr::Skeleton AniMgr::makeBoss(int id) {
    return bossAtlas().make(entryOf("Boss", id));
}

AniMgr::Skeleton AniMgr::makeBossShot(int id) {
    return bossAtlas().make(entryOf("BossShot", id));
}

void AniMgr::prepareMon(rules::World world) {
    std::vector<std::string> monsters, bosses;
    for (const rules::RosterRow& row : rules::rosterOf(world)) {
        const bool ordinary = rules::isOrdinary(row.role);
        // Ordinary monsters share one atlas across worlds and the rest use the world's own, hence
        // two lists. A shooting boss of kind 4 adds "BossJson4" and "BossShotJson4".
        auto& entries = ordinary ? monsters : bosses;
        entries.push_back(entryOf(ordinary ? "Mon" : "Boss", row.kind));
        if (rules::shoots(row)) entries.push_back(entryOf(ordinary ? "MonShot" : "BossShot", row.kind));
    }
    loaded(_monAtlas, "Mon").readAhead(std::move(monsters));
    bossAtlasOf(world).readAhead(std::move(bosses));
}

void AniMgr::destroyMon() {
    _monAtlas.reset();
    _bossAtlases.clear();
}

AniMgr::Skeleton AniMgr::getInter(std::string_view name) {
    // A reference into the map, so the assignment below fills the cache.
    Skeleton& effect = _inter[std::string(name)];
    if (!effect) effect = loaded(_uiAtlas, "Ui").make(entryOf(name));
    return effect;
}

void AniMgr::destroyInter() {
    _inter.clear();
    _uiAtlas.reset();
}

AniMgr::Skeleton AniMgr::getBattleAni(std::string_view name) {
    return loaded(_battleEffAtlas, "BattleEff").make(entryOf(name));
}

AniMgr::Skeleton AniMgr::getRaukSkillAni(std::string_view name) {
    return loaded(_raukSkillAtlas, "RaukSkill").make(entryOf(name));
}

AniMgr::Skeleton AniMgr::getBoxAni() {
    return loaded(_boxAtlas, "Box").make(entryOf("Box"));
}

}  // namespace game
