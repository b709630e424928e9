#include "game/ui/shop/CardStrip.h"

#include "game/ui/shop/GameShopSlot.h"
#include "game/util/VuxUtil.h"

namespace game {
namespace {

constexpr double CARD_PITCH = 221;
/// A finger that lifts this far from where it came down has dragged, not tapped.
constexpr double DRAG_DISTANCE = 5;
constexpr double SPRING = 0.2;
constexpr double FRICTION = 0.95;

}  // namespace

void CardStrip::addCards(CardKind kind, std::size_t count, const InGame* lobby) {
    for (int idx = 0; _cards.size() < count; ++idx) {
        _cards.push_back(place<GameShopSlot>({CARD_PITCH * idx, 0}, kind, idx, idx == 0 ? lobby : nullptr));
        _cards.back()->setName(fmt::format("card{}", idx));
    }
}

void CardStrip::showCard(std::size_t idx, bool shown) {
    card(idx).setVisible(shown);
    card(idx).setX(shown ? CARD_PITCH * static_cast<double>(idx) : 0);
}

void CardStrip::updateCards() {
    for (const auto& each : _cards) each->update();
}

void CardStrip::arm(Scope& scope, std::function<void(int)> onTap) {
    _onTap = std::move(onTap);
    _finger.reset();
    _dragSpeed = 0;
    _dragMin = std::min(0.0, SHOW_WIDTH - width());
    onTouch.connect(scope, [this](const Touch& touch) { follow(touch); });
}

void CardStrip::follow(const Touch& touch) {
    if (touch.phase == TouchPhase::Began && !_finger) {
        _finger = touch.id;
        _dragSpeed = 0;
        _dragBack = x();
    }
    if (_finger != touch.id) return;
    if (touch.phase == TouchPhase::Moved) setX(x() + touch.position.x - touch.previous.x);
    if (touch.phase != TouchPhase::Ended) return;
    _finger.reset();
    if (VuxUtil::getDistance(touch.start.x, touch.start.y, touch.position.x, touch.position.y) < DRAG_DISTANCE)
        tapAt(touch.position);
}

void CardStrip::tapAt(Point global) const {
    const auto tapped = std::ranges::find_if(_cards, [&](const auto& each) { return each->reachableAt(global); });
    if (tapped != _cards.end()) _onTap((*tapped)->idx());
}

void CardStrip::step() {
    const double limit = std::clamp(x(), _dragMin, 0.0);
    if (_finger) {
        _dragSpeed = x() - _dragBack;
        _dragBack = x();
    } else if (x() != limit) {
        const double excess = (x() - limit) * (1 - SPRING);
        setX(std::abs(excess) < 1 ? limit : limit + excess);
    } else {
        const double coasted = x() + _dragSpeed;
        setX(std::clamp(coasted, _dragMin, 0.0));
        if (x() != coasted) _dragSpeed = 0;
    }
    _dragSpeed *= FRICTION;
    if (std::abs(_dragSpeed) < 1) _dragSpeed = 0;
}

}  // namespace game
