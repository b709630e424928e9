/*
 * Fills the lobby's title strip for the unit or for an item. Both entry points set the grade mark,
 * which only items have, and hand level, name and experience to `show`, which also makes the strip
 * visible. The experience bar is one picture that slides behind a fixed window, so its filling is
 * a matter of position, not of width.
 */
#include "game/ui/lobby/TopStatusSp.h"

#include "game/Assets.h"
#include "game/custom/InGameConst.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/EqpMgr.h"
#include "game/objects/Widgets.h"

namespace game {
namespace {

constexpr Rect LEVEL_BOX{40, 2, 48, 22};
constexpr Rect EXP_BOX{45, 17, 43, 24};
constexpr Rect NAME_BOX{90, 3, 200, 21};
constexpr Point BAR_FRAME_AT{90, 24};
constexpr Point BAR_AT{94, 27};
constexpr Point GRADE_AT{-3, -12};
constexpr Seconds FILL_TIME = 0.2s;

TextStyle lettering(double size) {
    return {.size = size,
            .color = 0x00FFFC,
            .align = Align::Left,
            .shrink = true,
            .wrap = false,
            .glow = Glow{.color = 0x006BC4, .width = 1}};
}

}  // namespace

TopStatusSp::TopStatusSp() {
    const TextureAtlas& atlas = Assets::getPopupGame();
    addImage(*this, atlas, "statusBg");
    addImage(*this, atlas, "expBg", BAR_FRAME_AT);
    _level = addText(*this, LEVEL_BOX, lettering(18));
    addText(*this, EXP_BOX, lettering(12), "EXP");
    _name = addText(*this, NAME_BOX, lettering(16));
    _gradeMark = addClip(*this, atlas, "gradeMarkB", GRADE_AT);

    const auto slot = place<Sprite>(BAR_AT);
    _bar = addImage(*slot, atlas, "expBar");
    // The window is taken from the bar at its full position and belongs to the slot, so it stays
    // put while the bar moves.
    slot->setClipRect(_bar->localBounds());

    setTouchable(false);
    setVisible(false);
}

void TopStatusSp::showUnit() {
    const DataMgr& data = DataMgr::getInstance();
    _gradeMark->setVisible(false);
    show(data.getRaukLv(), InGameConst::RAUK_NAME.get(), data.getExpPer());
}

void TopStatusSp::showItem(const EqpData& item) {
    _gradeMark->setVisible(true);
    _gradeMark->setFrame(item.gradeOrder());
    show(item.lv(), EqpMgr::getEqpName(item), EqpMgr::getExpPer(item.grade(), item.lv(), item.exp()));
}

void TopStatusSp::show(int level, std::string_view name, double expFraction) {
    _level->setText(fmt::format("Lv.{}", level));
    _name->setText(name);
    setExpBar(expFraction);
    setVisible(true);
}

void TopStatusSp::setExpBar(double fraction, bool animate) {
    // At 0 the bar lies wholly left of the window and at 1 it fills it. A bar 200 wide at 0.25
    // moves to x = -150, which leaves 50 in sight.
    const double x = -_bar->width() * (1 - fraction);
    // A tween still running would otherwise overwrite a position set directly.
    _filling.clear();
    if (animate)
        _filling.tween(*_bar, FILL_TIME).x(x);
    else
        _bar->setX(x);
}

}  // namespace game
