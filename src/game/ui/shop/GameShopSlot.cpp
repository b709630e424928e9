/*
 * Builds one card from layers chosen by kind and index, then lets `update()` refill its texts and
 * price from a fresh `CardFace`. The constructor has to run the draw steps first, because
 * `update()` writes into the fields they create. What hangs on `_body` shrinks under a finger,
 * while the flash and sparks hang on the card itself and keep their size. Parts that a kind lacks
 * stay null: a Free card has no price row, and a card without levels has no effects. `_scope`
 * holds the touch handler, the running clips and the fade.
 */
#include "game/ui/shop/GameShopSlot.h"

#include "game/Assets.h"
#include "game/objects/NumObj.h"
#include "game/objects/Widgets.h"
#include "game/screens/InGame.h"
#include "game/ui/shop/CardFace.h"

namespace game {
namespace {

using enum CardKind;

constexpr double BACKGROUND_SCALE = 1.111;
constexpr double PRESSED_SCALE = 0.97;
constexpr Point PICTURE_CENTER{110, 135};
constexpr Point GOLD_PICTURE_AT{18, 43};
constexpr Point PRICE_ICON_AT{40, 260};
constexpr Point MAX_MARK_AT{95, 271};
constexpr Point FREE_DRAW_AT{15, 268};
constexpr Point GLOW_AT{13, 260};
constexpr Point FLASH_AT{15, 15};
constexpr Point SPARKS_AT{2, -65};
constexpr double PRICE_Y = 268;
constexpr double COUPONS_X = 150;

struct TextBox {
    Rect box;
    TextStyle style;
};
constexpr TextBox TITLE{{20, 30, 180, 24}, {.size = 20, .shrink = true, .wrap = false}};
constexpr TextBox DESCRIPTION{{30, 177, 160, 44}, {.size = 16, .shrink = true, .glow = Glow{}}};
constexpr TextBox VALUE_INFO{{27, 222, 160, 40}, {.size = 16, .align = Align::Left, .shrink = true, .wrap = false}};
constexpr TextBox OFFER_INFO{{27, 217, 160, 44}, {.size = 16, .color = 0xFFD200, .shrink = true, .glow = Glow{}}};
constexpr TextBox FREE_INFO{{27, 265, 160, 32}, {.size = 24, .shrink = true, .glow = Glow{.width = 2.2}}};

/// Whether the card has a description and a value, in place of one line about the offer.
bool showsValue(CardKind kind) {
    return kind == Rauk || kind == Upg || kind == Item;
}

// Items share one index range: from `ITEM_SLOT_NUM` upward they are boosts, which have an upgrade
// effect and a price placed further right.
bool isBoost(CardKind kind, int idx) {
    return kind == Item && idx >= rules::ITEM_SLOT_NUM;
}

// Gives 105 for a boost, 95 for the other value cards and 87 for draws and gold. The boost test
// must come first, since a boost is an Item and would pass `showsValue` too.
double priceX(CardKind kind, int idx) {
    return isBoost(kind, idx) ? 105 : showsValue(kind) ? 95 : 87;
}

/// A card is either one picture, or the plain background with a picture on it.
struct CardArt {
    // An initializer that names only the background, such as `{"meatUp"}`, leaves `picture` empty
    // and so makes a one-picture card. One that names only `.picture` keeps this plain background.
    std::string background = "drawSlotBg";
    std::string picture;
    int number = 0;
};

CardArt artOf(CardKind kind, int idx) {
    switch (kind) {
        case Rauk:
            if (rules::UPGRADES.at(idx) == rules::RAUK_UPG_MEAT) return {"meatUp"};
            return {.picture = "raukUpgImg", .number = idx};
        case Upg: return {fmt::format("skillSlot{}", idx)};
        case DrawE: return {.picture = "drawEImg", .number = idx};
        case DrawW: return {.picture = "drawWImg", .number = idx};
        case Item: return {fmt::format("itemSlot{}", idx)};
        // The index goes into the picture's name here, so `number` stays 0: index 2 gives
        // `goldSlot2` on the plain background.
        case Gold: return {.picture = fmt::format("goldSlot{}", idx)};
        case Free: break;
    }
    return {fmt::format("freeSlot{}", idx)};
}

/// Which of the two upgrade effects a card plays, if any.
std::optional<char> effectOf(CardKind kind, int idx) {
    if (kind == Rauk) return 'A';
    if (kind == Upg) return idx == 0 ? 'A' : 'B';
    // The first boost plays A and any later one B. An ordinary item gets no effect.
    if (isBoost(kind, idx)) return idx == rules::ITEM_SLOT_NUM ? 'A' : 'B';
    return std::nullopt;
}

// Additive blending brightens what lies beneath. Touch is off so that a light lying over the card
// is never the target of a touch.
void makeLight(DisplayObject& light, double scale) {
    light.setScale(scale);
    light.setBlendMode(BlendMode::Add);
    light.setTouchable(false);
}

}  // namespace

GameShopSlot::GameShopSlot(CardKind kind, int idx, const InGame* lobby)
    : _kind(kind), _idx(idx), _lobby(lobby), _body(add<Sprite>()) {
    drawPictures();
    drawTexts();
    drawPrice();
    drawCompAni();
    update();
    onTouch.connect(_scope, [this](const Touch& touch) {
        // The card's bounds are tested on every touch event, so a finger that slides off restores
        // the full size even while it is still down.
        const bool held = touch.phase != TouchPhase::Ended && boundsIn(nullptr).contains(touch.position);
        _body->setScale(held ? PRESSED_SCALE : 1);
    });
}

void GameShopSlot::drawPictures() {
    const TextureAtlas& atlas = Assets::getShop();
    const CardArt art = artOf(_kind, _idx);
    addImage(*_body, atlas, art.background)->setScale(BACKGROUND_SCALE);
    // The pivot is taken while the background is the only child, so later layers can't shift the
    // centre. Placing `_body` at its own pivot cancels the offset at full size, and the press then
    // shrinks it around the middle. A background 200 wide gets a pivot of 100, and at 0.97 its
    // left edge moves in by 3.
    _body->alignPivot();
    _body->setPosition(_body->pivot());

    // Gold pictures are placed by their corner and enlarged like the background. The others are
    // centred on `PICTURE_CENTER` at their own size.
    if (_kind == Gold) {
        addImage(*_body, atlas, art.picture, GOLD_PICTURE_AT)->setScale(BACKGROUND_SCALE);
    } else if (!art.picture.empty()) {
        addImage(*_body, atlas, art.picture, PICTURE_CENTER, art.number)->alignPivot();
    }

    const auto glow = addClip(*_body, atlas, "botEff", GLOW_AT, 30);
    makeLight(*glow, 2);
    _scope.animate(*glow);
}

void GameShopSlot::drawTexts() {
    const auto addField = [this](std::string_view name, const TextBox& text) {
        auto field = addText(*_body, text.box, text.style);
        field->setName(name);
        return field;
    };
    _title = addField("title", TITLE);
    _description = addField("description", DESCRIPTION);
    // A Free card's line sits at y 265, in the row where the other cards have their price.
    _info = addField("info", showsValue(_kind) ? VALUE_INFO : _kind == Free ? FREE_INFO : OFFER_INFO);
}

void GameShopSlot::drawPrice() {
    // Leaves the icon, number and both marks null on a Free card, so `showPrice` must not be
    // called for one.
    if (_kind == Free) return;
    const TextureAtlas& atlas = Assets::getShop();
    _priceIcon = addClip(*_body, atlas, "priceIcon", PRICE_ICON_AT);
    _price = _body->place<NumObj>({0, PRICE_Y}, showsValue(_kind) ? 5 : 6, NumObj::SBM, false,
                                  _kind == Gold ? NumObj::CENTER : NumObj::LEFT);
    _price->setName("price");
    _price->setTouchable(false);
    _maxMark = addImage(*_body, atlas, "maxTxt", MAX_MARK_AT);
    _freeDraw = addWordImage(*_body, atlas, "freeDrawTxt", FREE_DRAW_AT);
}

void GameShopSlot::drawCompAni() {
    const std::optional<char> effect = effectOf(_kind, _idx);
    // `_flash` and `_sparks` are created together or not at all, which is why `showCompAni` tests
    // only the first.
    if (!effect) return;
    _flash = addImage(*this, Assets::getShop(), fmt::format("upBgEff{}", *effect), FLASH_AT);
    makeLight(*_flash, 2);
    _flash->setVisible(false);

    _sparks = addClip(*this, Assets::getShop(), fmt::format("upEff{}", *effect), SPARKS_AT, 25);
    makeLight(*_sparks, 4.4);
    _sparks->setVisible(false);
    // Without the loop and stopped, the clip waits for `restart()`, though the scope animates it
    // from now on.
    _sparks->setLoop(false);
    _sparks->stop();
    _scope.animate(*_sparks);
}

void GameShopSlot::update() {
    CardFace face = CardFace::of(_kind, _idx);
    // Overrides the player's real number of free draws on each update while the tutorial runs. It
    // shows only on a card that has a price.
    if (_lobby && _lobby->tutoFlag()) face.freeDraws = 1;
    _title->setText(face.title);
    _description->setText(face.description);
    _info->setHtml(face.info);
    if (face.price) showPrice(face);
}

// Needs `face.price` to be set even at the top level, because the currency is read in every case.
// A price of 300 with 2 free draws shows the banner and a 2 at x 150, without the currency icon.
// At the top level the mark replaces the number.
void GameShopSlot::showPrice(const CardFace& face) {
    const bool free = face.freeDraws > 0;
    _freeDraw->setVisible(free);
    _maxMark->setVisible(face.atTopLevel);
    _priceIcon->setVisible(!free);
    _priceIcon->setFrame(static_cast<int>(face.price->currency));
    _price->setVisible(!face.atTopLevel);
    _price->setNum(free ? face.freeDraws : face.price->amount);
    _price->setX(free ? COUPONS_X : priceX(_kind, _idx));
}

void GameShopSlot::showCompAni() {
    if (!_flash) return;
    _flash->setVisible(true);
    // The last fade left the flash at alpha 0, so it must be made opaque again before each new
    // one.
    _flash->setAlpha(1);
    _scope.tween(*_flash, 1s, Ease::CircIn).alpha(0);
    _sparks->setVisible(true);
    _sparks->restart();
}

}  // namespace game
