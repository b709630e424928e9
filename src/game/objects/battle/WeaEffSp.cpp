/*
 * Turns shots of the worn weapon into bullets, flashes and damage. The constructor reads the
 * weapon kind and builds fixed pools for it; fire then launches a free bullet or starts the
 * special. enterHandler advances the flights, and fly decides what a bullet strikes and whether it
 * is spent, in which case it goes back to the free list. Damage passes through _hits, which is
 * asked to save once the strikes are done. A bullet belongs to either _freeBullets or _flights,
 * and must not be in both.
 */
#include "game/objects/battle/WeaEffSp.h"

#include "game/Assets.h"
#include "game/gameManager/DataMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/ani/BatRaukAni.h"
#include "game/objects/ani/MonAni.h"
#include "game/objects/battle/BatWeaponObj.h"
#include "game/objects/battle/ShakeAllSp.h"
#include "game/objects/battle/WeaBullet.h"
#include "rules/Int32.h"

namespace game {
namespace {

using enum rules::WeaponKind;

constexpr double MUZZLE_FPS = 20;
constexpr double HIT_FPS = 30;
constexpr double SPECIAL_FPS = 16;

/// A bullet that passes this stage x has missed.
constexpr double OFF_STAGE = 1000;
constexpr double BLAST_REACH = 50;
constexpr double SPECIAL_AHEAD = 300;
constexpr double SPECIAL_REACH = 200;
constexpr double LASER_SPECIAL_DELAY = 20;
/// The beam comes from this far above the world.
constexpr double BEAM_OVERHEAD = 130;
/// A special has a skeleton under its light, and is too large to draw twice.
constexpr double UNSHADED = 0;

// The research bonus is a percentage of the attack, and the sum is rounded up: attack 50 with 15
// percent gives 57.5, so 58.
int specialAttack(const DataMgr& data) {
    constexpr rules::Skill SKILLS[] = {rules::SKILL_GUN, rules::SKILL_MISS, rules::SKILL_LASER};
    // Kind indexes start at 1 and the table at 0, so index 2 reads SKILL_MISS. The table must keep
    // the order of the kinds.
    const rules::Skill skill = SKILLS[rules::indexOf(data.weaWd()) - 1];
    const double attack = data.weaAtt();
    return rules::toInt32(std::ceil(attack + attack * DataMgr::getSkillUpgPer(skill, data.getSkillLv(skill)) * 0.01));
}

void flash(MovieClip& clip) {
    clip.setVisible(true);
    clip.restart();
}

}  // namespace

WeaEffSp::WeaEffSp(BatWeaponObj& pod, BattleHost& inBattle)
    : _inBattle(inBattle), _hits(inBattle), _exSkill(*this, inBattle) {
    const DataMgr& data = DataMgr::getInstance();
    // The kind is set before the build calls because buildBullets reads it.
    _kind = data.weaWd();
    _att = data.weaAtt();
    _spAtt = specialAttack(data);
    _critical = {data.weaCtp(), data.weaCtd()};

    setTouchable(false);
    pod.setWeaEffSp(*this);
    switch (_kind) {
        case WEA_TYPE_GUN: buildGun(); break;
        case WEA_TYPE_MISS: buildMissile(); break;
        case WEA_TYPE_LASER: buildLaser(); break;
    }
    // Comes last, since it sets the frame rates of the clips that were just built.
    setSpeedMul(1);
}

void WeaEffSp::buildGun() {
    buildBullets(10);
    for (int i = 0; i < 10; ++i) {
        MovieClip& spark = *_hitEffs.emplace_back(addFlash("hitEff1", 1));
        // The pivot lies 5 from the right edge, so the spark spreads back to the left of the point
        // of impact.
        spark.setPivot(spark.localBounds().width - 5, spark.localBounds().height / 2);
    }
    _fireEff = DataMgr::getInstance().getMyWeaW() ? addFlash("shotEffG", 1) : addFlash("shotEff1", 2);
    _fireEff->setPivot(10, _fireEff->localBounds().height / 2);
}

void WeaEffSp::buildMissile() {
    buildBullets(2);
    for (int i = 0; i < 2; ++i) _hitEffs.emplace_back(addFlash("boom0", 4))->alignPivot();
    buildSpecial("BattleEffMissile", 0.5);
    _sHitEff = addFlash("boom1", 6, UNSHADED);
    _sHitEff->setPivot(_sHitEff->localBounds().width / 2, _sHitEff->localBounds().height - 30);
}

// No hit clips are made here. A laser bullet passes through its targets and does not reach
// flashHit, whose modulo needs a list that is not empty.
void WeaEffSp::buildLaser() {
    buildBullets(2);
    buildSpecial("BattleEffLaser", 0.4);
    _sHitEff = addFlash("laserSp", 4.8, UNSHADED);
    _sHitEff->alignPivot(0.5, 0);
}

void WeaEffSp::buildBullets(int count) {
    for (int i = 0; i < count; ++i) {
        std::shared_ptr<engine::ParticleSystem> trail;
        // For the other kinds the trail stays null.
        if (_kind == WEA_TYPE_MISS)
            trail = add<engine::ParticleSystem>(Assets::create("ParticleConfigMissileN"),
                                                Assets::getBattle().get("missPS0000"));
        // The list keeps raw pointers, so the bullets must stay in the layer for as long as they
        // are used.
        _freeBullets.push_back(add<WeaBullet>(_kind, _inBattle.getRauk(), trail).get());
    }
}

void WeaEffSp::buildSpecial(std::string_view skeleton, double scale) {
    _spAni = AniMgr::getInstance().getBattleAni(skeleton);
    _spAni->setScale(scale);
    _spAni->setVisible(false);
    addChild(_spAni);
    _scope.animate(*_spAni);
    _spAni->onComplete.connect(_scope, [this](const std::string&) { _spAni->setVisible(false); });
    // The skeleton's own "boom" event times the blow. It can arrive outside enterHandler, so the
    // handler asks for the save itself.
    _spAni->onEvent.connect(_scope, [this](const std::string& name) {
        if (name != "boom") return;
        flash(*_sHitEff);
        playSound(SOUND_MISS_S_0);
        strikeSpecial();
        _hits.saveAfterKills();
    });
}

/// An additive clip that shows only while it plays through once.
std::shared_ptr<MovieClip> WeaEffSp::addFlash(std::string_view stem, double scale, double shade) {
    auto clip = add<Flare>(Assets::getBattle().frames(stem), shade);
    clip->setName(stem);
    clip->setScale(scale);
    clip->setLoop(false);
    clip->stop();
    clip->setVisible(false);
    // Captures a reference, because a shared pointer in the clip's own handler would keep the clip
    // alive.
    clip->onComplete.connect(_scope, [&shown = *clip] { shown.setVisible(false); });
    _scope.animate(*clip);
    return clip;
}

void WeaEffSp::fire(bool special, Point from) {
    switch (_kind) {
        case WEA_TYPE_GUN:
            _fireEff->setPosition(from);
            flash(*_fireEff);
            launch(from, special);
            break;
        case WEA_TYPE_MISS:
            if (special) {
                // The blast clip is placed now but shown at the "boom" event; strikeSpecial then
                // takes its x as the centre of the damage.
                _sHitEff->setPosition(from + Point{SPECIAL_AHEAD, 80});
                playSpecial(_sHitEff->position());
            } else if (launch(from + Point{30, 0})) {
                playSound(randomInt(2) ? SOUND_MISS_1 : SOUND_MISS_0);
            }
            break;
        case WEA_TYPE_LASER:
            // The index is taken before the branch, so a special uses one up too.
            if (const int idx = _inBattle.nextBulletIdx(); special) {
                // Subtracting y() turns the parent's height zero into this layer's coordinates:
                // with the layer at y 40, the beam starts at -170.
                _sHitEff->setPosition(from.x + SPECIAL_AHEAD, -y() - BEAM_OVERHEAD);
                flash(*_sHitEff);
                _superEffT = LASER_SPECIAL_DELAY;
            } else if (launch(from + Point{20, 0}, false, idx)) {
                playSound(SOUND_LASER_READY);
            }
            break;
    }
}

bool WeaEffSp::launch(Point from, bool special, int idx) {
    if (_freeBullets.empty()) return false;
    WeaBullet* bullet = _freeBullets.front();
    _freeBullets.erase(_freeBullets.begin());
    bullet->setPosition(from);
    // The layer's setSpeedMul reaches only bullets in flight, so one from the free list may still
    // hold an old speed.
    bullet->setSpeedMul(_speedMul);
    bullet->init(special, idx);
    _flights.push_back({bullet, special});
    return true;
}

void WeaEffSp::enterHandler() {
    // The predicate does the work as well as the test: it moves each bullet once, and returns a
    // spent one to the pool before its flight is erased.
    std::erase_if(_flights, [this](const Flight& flight) {
        if (fly(flight)) return false;
        flight.bullet->hide();
        _freeBullets.push_back(flight.bullet);
        return true;
    });
    // The countdown runs in scaled frames: 20 calls at speed 1, 10 at speed 2. The test for a
    // positive value makes it strike once per shot.
    if (_superEffT > 0 && (_superEffT -= _speedMul) <= 0) {
        playSpecial({_sHitEff->x(), -20});
        strikeSpecial();
    }
    _hits.saveAfterKills();
}

bool WeaEffSp::fly(const Flight& flight) {
    WeaBullet& bullet = *flight.bullet;
    // While move() reports false the bullet stays in flight and no hit is tested.
    if (!bullet.move()) return true;
    const double window = _kind == WEA_TYPE_GUN ? 5 : 15;
    const auto struck = _inBattle.chkBulletHit(bullet.x() - window, bullet.x() + window);
    if (struck.empty()) return localToGlobal(bullet.position()).x <= OFF_STAGE;

    if (_kind == WEA_TYPE_LASER) {
        for (MonAni* monster : struck) {
            // Lets one bullet pass through many monsters but hurt each once: a monster marked 7 is
            // skipped by bullet 7 on later frames and hit by bullet 8.
            if (monster->laserHitIdx() >= bullet.idx()) continue;
            _hits.hit(*monster, getAtt(), {HitEffect::Shock});
            monster->setLaserHitIdx(bullet.idx());
        }
        return true;
    }
    if (_kind == WEA_TYPE_GUN) {
        // A gun bullet stops at the leftmost monster in its window. The list is not empty here, so
        // the result can be dereferenced.
        MonAni& nearest = **std::ranges::min_element(struck, {}, &MonAni::x);
        flashHit({nearest.x(), bullet.y()});
        _hits.hit(nearest, flight.special ? getSpAtt() : getAtt(), {HitEffect::Gun});
        return false;
    }
    // The first monster in the list sets the centre, not the missile: at x 400 the blast covers
    // 350 to 450.
    const Point blast{struck.front()->x(), bullet.y()};
    flashHit(blast);
    _inBattle.shake(Shake::SHAKE_RD);
    _hits.hitAround(blast.x, BLAST_REACH, [this] { return getAtt(); }, {HitEffect::Push, 40});
    playSound(SOUND_MISS_S_1);
    return false;
}

void WeaEffSp::flashHit(Point at) {
    // Taking the clips in turn lets several hits show at once; when all have been used, the oldest
    // is restarted.
    MovieClip& clip = *_hitEffs[_hitEffIdx];
    _hitEffIdx = (_hitEffIdx + 1) % _hitEffs.size();
    clip.setPosition(at);
    flash(clip);
}

void WeaEffSp::playSpecial(Point at) {
    _spAni->setPosition(at);
    _spAni->setVisible(true);
    // Not looped, so that onComplete fires and hides the skeleton again.
    _spAni->setAnimation("play_01", false);
}

void WeaEffSp::strikeSpecial() {
    _inBattle.shake(Shake::SHAKE_SUPER);
    _hits.hitAround(_sHitEff->x(), SPECIAL_REACH, [this] { return getSpAtt(); });
}

void WeaEffSp::setSpeedMul(double speedMul) {
    _speedMul = speedMul;
    // Clips are tested for null because each weapon builds only some of them. Rates are rounded
    // down: the special at speed 1.3 gives 20.8, so 20.
    if (_fireEff) _fireEff->setFps(std::floor(MUZZLE_FPS * speedMul));
    for (const auto& clip : _hitEffs) clip->setFps(std::floor(HIT_FPS * speedMul));
    if (_sHitEff) _sHitEff->setFps(std::floor(SPECIAL_FPS * speedMul));
    if (_spAni) _spAni->setTimeScale(speedMul);
    for (const Flight& flight : _flights) flight.bullet->setSpeedMul(speedMul);
    _exSkill.setTimeScale(speedMul);
}

// _speedMul is left alone here, so that continueGame can give the wave its speed back.
void WeaEffSp::pauseGame() {
    for (const Flight& flight : _flights) flight.bullet->pauseGame();
    _exSkill.setTimeScale(0);
}

void WeaEffSp::continueGame() {
    for (const Flight& flight : _flights) flight.bullet->continueGame();
    _exSkill.setTimeScale(_speedMul);
}

}  // namespace game
