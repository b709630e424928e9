/*
 * Carries a dropped reward from where it fell to its currency's counter and then adds it to the
 * battle's totals. init loads the coin and sets its wait, enterHandler counts that down on each
 * frame, and fly starts the flight, whose timer ends in hideNow. A loaded coin stays invisible
 * until it takes off, so visibility also tells waiting from flying.
 */
#include "game/objects/battle/CoinObj.h"

#include "game/Assets.h"
#include "game/gameManager/DataMgr.h"
#include "game/objects/ani/MonAni.h"

namespace game {
namespace {

struct Look {
    int frame;
    Point counter;
};
/// In the order of `rules::Currency`.
constexpr Look LOOKS[] = {{0, {20, 20}}, {2, {256, 20}}, {1, {160, 20}}};

Point mix(Point a, Point b, double share) {
    return {std::lerp(a.x, b.x, share), std::lerp(a.y, b.y, share)};
}

/// Half of the progress is the hop to `via`; the rest swings on from there to `to`.
Point alongFlight(Point from, Point via, Point to, double progress) {
    if (progress < 0.5) return mix(from, via, 2 * progress);
    // This point lies as far beyond via as from lies before it: 0 and 10 give 20. Steering the
    // curve towards it first makes the swing continue in the direction of the hop, without a kink.
    const Point ahead = mix(from, via, 2);
    const double share = 2 * progress - 1;
    return mix(mix(via, ahead, share), mix(ahead, to, share), share);
}

}  // namespace

CoinObj::CoinObj(const DisplayObject& world) : MovieClip(Assets::getBattle().frames("dropCoin")), _world(world) {
    alignPivot();
    setVisible(false);
}

void CoinObj::init(rules::Price load, int wait, CoinSource source) {
    _load = load;
    _wait = wait;
    _monster = source.monster;
    // Remembered separately, because _monster may be dropped during the wait while the origin
    // still has to be read as a world position.
    _originInWorld = _monster != nullptr;
    _origin = _monster ? Point{_monster->x(), _monster->y()} : source.point;
    setFrame(LOOKS[rules::indexOf(load.currency)].frame);
}

void CoinObj::enterHandler(double speedMul) {
    if (arrived() || visible()) return;
    // Once sta is above 0 the coin stops following the monster and keeps the last position it
    // copied.
    if (_monster && _monster->sta() > 0) _monster = nullptr;
    if (_monster) _origin = {_monster->x(), _monster->y()};
    // Counts calls, whatever the speed: a wait of 0 takes off on the first call, a wait of 3 on
    // the fourth.
    if (_wait-- == 0) fly(speedMul);
}

void CoinObj::fly(double speedMul) {
    // Converted once, at take-off, so scrolling does not bend a flight under way.
    const Point from = _originInWorld ? _world.localToGlobal(_origin) : _origin;
    const Point via = from + Point{randomBetween(-40, 40), randomBetween(-30, -10)};
    const Point to = LOOKS[rules::indexOf(_load->currency)].counter;
    setPosition(from);
    setVisible(true);
    _flight.tween(*this, 0.8s / speedMul, Ease::CircIn).value("flight", 0, 1, [=, this](double progress) {
        setPosition(alongFlight(from, via, to, progress));
    });
    // Slightly longer than the flight, so the coin reaches the counter before it vanishes and is
    // credited.
    _flight.after(0.86s / speedMul, [this] { hideNow(); });
}

void CoinObj::hideNow() {
    if (arrived()) return;
    // Cancels the pending timer and tween when the coin is collected early.
    _flight.clear();
    setVisible(false);
    DataMgr::getInstance().incBattleTotal(_load->currency, _load->amount);
    // Comes last, since the line above still reads the load.
    _load.reset();
}

}  // namespace game
