#pragma once

#include "game/Prelude.h"
#include "game/ui/shop/CardKind.h"
#include "game/util/Fling.h"

namespace game {

class GameShopSlot;
class InGame;

/// A row of cards that one finger drags and flings sideways, and that springs back from beyond its ends.
class CardStrip : public Sprite {
public:
    static constexpr double SHOW_WIDTH = 760;

    /// Fills the strip with cards named "card0", "card1" and so on. The first follows the tutorial of `lobby`.
    void addCards(CardKind kind, std::size_t count, const InGame* lobby = nullptr);
    GameShopSlot& card(std::size_t idx) const { return *_cards.at(idx); }
    /// A hidden card adds nothing to the strip's width.
    void showCard(std::size_t idx, bool shown);
    void updateCards();

    /// Measures the strip, stops it where it is, and follows touches until `scope` ends.
    void arm(Scope& scope, std::function<void(int idx)> onTap);
    /// One frame of coasting or springing back.
    void step() { setX(_motion.step(x())); }

private:
    void follow(const Touch& touch);
    void tapAt(Point global) const;

    std::vector<std::shared_ptr<GameShopSlot>> _cards;
    std::function<void(int)> _onTap;
    Fling _motion;
};

}  // namespace game
