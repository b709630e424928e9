#pragma once

#include "game/Prelude.h"
#include "game/ui/shop/CardKind.h"

namespace game {

class InGame;
class NumObj;
struct CardFace;

/// A card of the shop or of research. It shows the player's state when asked to, and decides nothing about buying.
class GameShopSlot : public Sprite {
public:
    /// With a `lobby`, the card shows one free draw while that lobby's tutorial runs.
    GameShopSlot(CardKind kind, int idx, const InGame* lobby = nullptr);

    int idx() const { return _idx; }
    void update();
    /// Celebrates an upgrade. Does nothing on a card that has no levels.
    void showCompAni();

private:
    void drawPictures();
    void drawTexts();
    void drawPrice();
    void drawCompAni();
    void showPrice(const CardFace& face);

    CardKind _kind;
    int _idx;
    const InGame* _lobby;

    /// Everything that shrinks under a finger.
    std::shared_ptr<Sprite> _body;
    std::shared_ptr<TextField> _title, _description, _info;
    std::shared_ptr<MovieClip> _priceIcon;
    std::shared_ptr<NumObj> _price;
    std::shared_ptr<Image> _maxMark, _freeDraw;
    std::shared_ptr<Image> _flash;
    std::shared_ptr<MovieClip> _sparks;
    Scope _scope;
};

}  // namespace game
