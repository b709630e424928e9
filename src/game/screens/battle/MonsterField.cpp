/*
 * Builds a world's monsters and shots once and moves them between idle pools and the field. The
 * two vectors of unique pointers own the objects, while the pools and _vMonActive hold plain
 * pointers to them. makeMon() and makeMonShot() take from a pool and add to the scene; dieMon()
 * and destroyMonShot() undo that. A shot in flight is on no list but the owning one, which is why
 * the calls for all shots go through that.
 */
#include "game/screens/battle/MonsterField.h"

#include "game/gameManager/AniMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/StageMgr.h"
#include "game/objects/ani/BatRaukAni.h"
#include "game/objects/ani/MonAni.h"
#include "game/objects/ani/MonShotAni.h"
#include "game/screens/battle/BattleScene.h"
#include "game/screens/battle/BattleState.h"
#include "game/util/VuxUtil.h"

namespace game {
namespace {

using rules::indexOf;

constexpr double PARKED_X = 1500;
constexpr double SPAWN_DISTANCE = 1000;

/// Each monster of a kind walks on a line of its own.
double groundLine(rules::Role role, int place) {
    // The second ordinary monster of a kind has place 1 and walks at 280 + 10 = 290.
    return (rules::isOrdinary(role) ? 280 : rules::isMidBoss(role) ? 315 : 330) + 10 * place;
}

/// Every hundred stages make the stronger skin a tenth likelier.
rules::Skin rollSkin() {
    // Whole hundreds only: stage number 250 gives 2, a chance of 0.2, and below 100 the chance is
    // 0.
    const int hundreds = (DataMgr::getInstance().myNowStage0 + 1) / 100;
    return hundreds * 0.1 > randomUnit() ? rules::Skin::B : rules::Skin::A;
}

/// Lower on the screen is nearer; on one line, the one further left is.
bool drawnBehind(const DisplayObject& a, const DisplayObject& b) {
    // Rounding lets figures on one line tie despite small fractions in y. The x is negated so that
    // the one further right sorts first and is drawn behind.
    return std::pair(std::round(a.y()), -std::round(a.x())) < std::pair(std::round(b.y()), -std::round(b.x()));
}

template <class T>
T* takeFirst(std::deque<T*>& pool) {
    // An empty pool gives null, which both callers take as a reason to do nothing.
    if (pool.empty()) return nullptr;
    T* first = pool.front();
    pool.pop_front();
    return first;
}

}  // namespace

MonsterField::MonsterField(const BattleState& state, BattleScene& scene, BattleHost& host)
    : _state(state), _scene(scene), _host(host) {}

// Defined here because the header only declares MonAni and MonShotAni, and deleting them through
// unique_ptr needs the full types.
MonsterField::~MonsterField() = default;

void MonsterField::makePreMon() {
    const StageMgr& stages = StageMgr::getInstance();
    const rules::World world = stages.getStageType();
    // Before the first build the optional is empty and equals no world, so the roster is made.
    if (world == _bStageType) return;
    destroyAllMon();
    // Must follow destroyAllMon(), which resets this field.
    _bStageType = world;
    for (const rules::RosterRow& row : stages.getStageMonType(world))
        for (int place = 0; place < row.count; ++place) enlist(row, place);
}

void MonsterField::enlist(const rules::RosterRow& row, int place) {
    AniMgr& aniMgr = AniMgr::getInstance();
    const bool ordinary = rules::isOrdinary(row.role);
    auto monster = std::make_unique<MonAni>(_host, row.role, row.kind,
                                            ordinary ? aniMgr.makeMon(row.kind) : aniMgr.makeBoss(row.kind));
    monster->setX(PARKED_X);
    monster->setY(groundLine(row.role, place));
    // The pointer stays good after the move below, since only the ownership changes hands and the
    // object stays put.
    _idleMonsters[indexOf(row.role)].push_back(monster.get());
    _vMonAniAll.push_back(std::move(monster));

    // Each shooting monster adds one shot to its role's pool, so that is also the most that can
    // fly at once.
    if (!rules::shoots(row)) return;
    auto shot = std::make_unique<MonShotAni>(
        _host, ordinary ? aniMgr.makeShot(row.kind) : aniMgr.makeBossShot(row.kind), row.role);
    // A shot needs the current speed from the start, as setSpeedMul() reports only later changes.
    // Monsters get theirs in makeMon().
    shot->setSpeedMul(_state.speedMul);
    _idleShots[indexOf(row.role)].push_back(shot.get());
    _vMonShotAll.push_back(std::move(shot));
}

void MonsterField::destroyAllMon() {
    // The monsters leave the field while they still exist. The pools are emptied before the owners
    // below, so no pointer is left to a deleted object.
    dismissAll();
    for (const auto& shot : _vMonShotAll) shot->sk()->removeFromParent();
    _idleMonsters = {};
    _idleShots = {};
    _vMonAniAll.clear();
    _vMonShotAll.clear();
    _bStageType.reset();
}

void MonsterField::makeMon(rules::WaveMember member) {
    auto& pool = _idleMonsters[indexOf(rules::roleOf(member))];
    // Monsters come back at the end of the pool; the shuffle keeps the kinds of one role from
    // appearing in a fixed order.
    VuxUtil::shuffle(pool);
    MonAni* monster = takeFirst(pool);
    if (!monster) return;
    monster->init(member, rollSkin(), _state.speedMul);
    monster->setX(_scene.rauk->x() + SPAWN_DISTANCE);
    bringOn(monster->sk());
    _vMonActive.push_back(monster);
}

void MonsterField::dieMon(MonAni& monster) {
    // A second call for the same monster ends here. Otherwise it would be in the pool twice and
    // could be sent out twice at once.
    if (std::erase(_vMonActive, &monster) == 0) return;
    monster.sk()->removeFromParent();
    _idleMonsters[indexOf(monster.type())].push_back(&monster);
}

// The loop relies on die() taking the monster off the active list; the front is read anew on each
// pass.
void MonsterField::dismissAll() {
    while (!_vMonActive.empty()) _vMonActive.front()->die();
}

void MonsterField::makeMonShot(const MonAni& monster) {
    MonShotAni* shot = takeFirst(_idleShots[indexOf(monster.type())]);
    if (!shot) return;
    // One below RAUK_OY, so drawnBehind() puts the shot in front of whatever stands on that line.
    shot->sk()->setPosition(monster.x(), monster.type() == rules::Role::R ? monster.y() : RAUK_OY + 1);
    shot->sk()->setScale(monster.scaleX(), monster.scaleY());
    shot->init(monster.getAtt(), monster.attackDistL(), monster.attackDistR());
    bringOn(shot->sk());
}

// Call it once for each shot taken out: there is no check here like the one in dieMon().
void MonsterField::destroyMonShot(MonShotAni& shot) {
    shot.stop();
    shot.sk()->removeFromParent();
    _idleShots[indexOf(shot.type())].push_back(&shot);
}

void MonsterField::bringOn(std::shared_ptr<DisplayObject> skeleton) {
    _scene.charSp->addChild(std::move(skeleton));
    // The new child is added at the end, so the order by depth has to be made again.
    _scene.charSp->sortChildren(drawnBehind);
}

void MonsterField::stepMonsters() {
    // A step may call back into the battle, so no iterator is kept.
    for (std::size_t i = 0; i < _vMonActive.size(); ++i) _vMonActive[i]->enterHandler();
}

void MonsterField::setSpeedMul(double speedMul) {
    // Idle monsters are left out, since makeMon() gives them the speed when they are sent out.
    for (MonAni* monster : _vMonActive) monster->setSpeedMul(speedMul);
    for (const auto& shot : _vMonShotAll) shot->setSpeedMul(speedMul);
}

void MonsterField::pauseGame() {
    for (MonAni* monster : _vMonActive) monster->pauseGame();
    for (const auto& shot : _vMonShotAll) shot->pauseGame();
}

void MonsterField::continueGame() {
    for (MonAni* monster : _vMonActive) monster->continueGame();
    for (const auto& shot : _vMonShotAll) shot->continueGame();
}

}  // namespace game
