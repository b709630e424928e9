/*
 * Lays out cards at a fixed pitch and leaves the physics of dragging to `Fling`. `arm` must run
 * before touches arrive, as it sets both the limits of the motion and the callback for taps.
 */
#include "game/ui/shop/CardStrip.h"

#include "game/ui/shop/GameShopSlot.h"

namespace game {
namespace {

constexpr double CARD_PITCH = 221;

}  // namespace

void CardStrip::addCards(CardKind kind, std::size_t count, const InGame* lobby) {
    // `count` is the total to reach, and the index starts at zero, so this is meant for an empty
    // strip.
    for (int idx = 0; _cards.size() < count; ++idx) {
        _cards.push_back(place<GameShopSlot>({CARD_PITCH * idx, 0}, kind, idx, idx == 0 ? lobby : nullptr));
        _cards.back()->setName(fmt::format("card{}", idx));
    }
}

void CardStrip::showCard(std::size_t idx, bool shown) {
    card(idx).setVisible(shown);
    // An invisible card left at its place would still stretch the strip: the fourth stands at 3 ×
    // 221 = 663.
    card(idx).setX(shown ? CARD_PITCH * static_cast<double>(idx) : 0);
}

void CardStrip::updateCards() {
    for (const auto& each : _cards) each->update();
}

void CardStrip::arm(Scope& scope, std::function<void(int)> onTap) {
    _onTap = std::move(onTap);
    _motion.stop();
    _motion.measure(width(), SHOW_WIDTH);
    onTouch.connect(scope, [this](const Touch& touch) { follow(touch); });
}

void CardStrip::follow(const Touch& touch) {
    if (!_motion.follow(touch, x())) return;
    if (touch.phase == TouchPhase::Moved) setX(x() + touch.position.x - touch.previous.x);
    if (Fling::isTap(touch)) tapAt(touch.position);
}

void CardStrip::tapAt(Point global) const {
    const auto tapped = std::ranges::find_if(_cards, [&](const auto& each) { return each->reachableAt(global); });
    if (tapped != _cards.end()) _onTap((*tapped)->idx());
}

}  // namespace game
