/*
 * Builds a bottom bar button from a table row chosen by its kind: name, face, label, dimming and
 * whether it has a price. The price field exists only on priced kinds, and stays blank until
 * `updatePrice` fills it.
 */
#include "game/ui/equipment/UpgBtn.h"

#include "game/Assets.h"
#include "game/objects/Widgets.h"

namespace game {
namespace {

struct Face {
    std::string_view picture;
    Color letters;
};
constexpr Face BLUE_FACE{"eqpBBtn", 0x00F0FF};
constexpr Face RED_FACE{"eqpRBtn", 0xFF2A20};

struct Look {
    std::string_view name;
    Face face;
    Text label;
    bool priced = false;
    double alpha = 1;
};

constexpr Text ENHANCE{"강화 연구", "Enhancement", "強化研究"};
// Indexed by kind, so the rows must keep the order of the `Kind` enumerators.
constexpr std::array<Look, UpgBtn::KINDS.size()> LOOKS{{
    {"upgBtn", BLUE_FACE, ENHANCE},
    {"upgProcBtn", BLUE_FACE, {"강화 시작", "Start", "強化スタート"}, true},
    {"evolBtn", BLUE_FACE, ENHANCE, false, 0.3},
    {"cancelBtn", RED_FACE, {"취소", "Cancel", "キャンセル"}},
    {"sellBtn", RED_FACE, {"판매", "Sell", "販売"}, true},
    {"removeBtn", RED_FACE, {"장비 해제", "Unequip", "装備解除"}},
}};

constexpr Rect LABEL_BOX{15, 22, 80, 20};
constexpr double PRICED_LABEL_Y = 10;
constexpr Point GOLD_MARK_AT{19, 29};
constexpr Rect PRICE_BOX{40, 32, 60, 20};

const Region& faceOf(UpgBtn::Kind kind, int frame) {
    return Assets::getGame().get(LOOKS[rules::indexOf(kind)].face.picture, frame);
}

}  // namespace

UpgBtn::UpgBtn(Kind kind) : Button(faceOf(kind, 0), faceOf(kind, 1)) {
    const Look& look = LOOKS[rules::indexOf(kind)];
    setName(look.name);
    setAlpha(look.alpha);

    TextStyle style{.size = 15, .color = look.face.letters, .shrink = true, .wrap = false};
    const auto label = addText(*this, LABEL_BOX, style, look.label.get());
    if (!look.priced) return;

    // The label moves up from y = 22 to 10, which frees the lower half for the gold mark and the
    // price at y = 32.
    label->setY(PRICED_LABEL_Y);
    addImage(*this, Assets::getGame(), "priceMarkS", GOLD_MARK_AT)->setTouchable(false);
    style.size = 14;
    _price = addText(*this, PRICE_BOX, style);
}

void UpgBtn::updatePrice(int gold) {
    // Kinds without a price have no field, so the call does nothing for them.
    if (_price) _price->setText(std::to_string(gold));
}

}  // namespace game
