/*
 * Builds the two inventory tabs and the hint line, and redraws them on request. It holds no
 * selection and connects no taps: the owner connects the buttons it gets from `tab`, then calls
 * `setActiveTab`, `updateNewMarks` and `showHint` as its own state changes. Tabs are created in
 * the order of `TABS` but stored by inventory, so drawing order and lookup stay independent.
 */
#include "game/ui/equipment/EqpMenu.h"

#include "game/Assets.h"
#include "game/Layout.h"
#include "game/gameManager/EqpMgr.h"
#include "game/objects/Widgets.h"

namespace game {
namespace {

struct TabLook {
    rules::Inventory inventory;
    std::string_view name;
    std::string_view label;
    Point at;
};

/// In drawing order: the armour tab covers the weapon tab's blank left end.
constexpr TabLook TABS[] = {
    {rules::SLOT_WEA, "weaTab", "eqpTabWTxt", {60, 30}},
    {rules::SLOT_EQP, "eqpTab", "eqpTabETxt", {-50, 30}},
};
// The values serve as frame numbers of `eqpTab`, so their order has to match the picture's frames.
enum class MenuFace { ACTIVE, PRESSED, UP };
constexpr Point LABEL_CENTRE{100, 35};
constexpr Point NEW_MARK_AT{134, 17};
constexpr double NEW_MARK_SCALE = 0.65;

constexpr Point HINT_LINE_AT{10, 383};
constexpr Rect HINT_BOX{0, 8, 440, 20};
constexpr TextStyle HINT_STYLE{
    .size = 14, .color = 0x00FFFC, .shrink = true, .wrap = false, .glow = Glow{0x0093FF, 1.2, 0.22}};

/// In the order of `EqpHint`.
constexpr Text HINTS[] = {
    {},
    {"강화 재료로 사용할 장비를 선택해주세요.", "Select equipment for Enhancement Ingredient.",
     "強化材料で使用する装備を選択してください。"},
    {"장비를 장착하려면 브론탁에게 드래그해주세요.", "Drag the equipment to the Brontak to equip.",
     "装備を装着するためにブロンタクにドラッグしてください。"},
    {"장비를 강화하거나 제거할 수 있습니다.", "You can Enhance or Remove the Equipment.",
     "装備を強化または解除できます。"},
};

const Region& faceOf(MenuFace face) {
    return Assets::getGame().get("eqpTab", static_cast<int>(face));
}

}  // namespace

EqpMenu::EqpMenu() {
    for (const TabLook& look : TABS) {
        auto& [button, newMark] = _tabs[rules::indexOf(look.inventory)];
        button = place<Button>(look.at, faceOf(MenuFace::UP), faceOf(MenuFace::PRESSED));
        button->setName(look.name);
        addWordImage(*button, Assets::getGame(), look.label, LABEL_CENTRE)->alignPivot();
        newMark = addNewMark(*button, Assets::getShop(), NEW_MARK_AT, _scope);
        newMark->setScale(NEW_MARK_SCALE);
    }

    // The line rises by the same lift as the stat panels and so keeps its distance above them: a
    // lift of 41 puts it at 383 - 41 = 342.
    _hintLine = place<Sprite>(HINT_LINE_AT - Point{0, bannerLift().panels});
    _hintLine->setTouchable(false);
    _hintLine->setVisible(false);
    addImage(*_hintLine, Assets::getGame(), "descBg");
    _hint = addText(*_hintLine, HINT_BOX, HINT_STYLE);
}

void EqpMenu::setActiveTab(rules::Inventory inventory) {
    for (const TabLook& look : TABS)
        tab(look.inventory)
            .setFaces(faceOf(look.inventory == inventory ? MenuFace::ACTIVE : MenuFace::UP), faceOf(MenuFace::PRESSED));
}

// A mark doesn't follow its flag by itself; it changes when this runs again.
void EqpMenu::updateNewMarks() {
    for (const TabLook& look : TABS)
        _tabs[rules::indexOf(look.inventory)].newMark->setVisible(EqpMgr::getInstance().getNewFlagEqp(look.inventory));
}

void EqpMenu::showHint(EqpHint hint, std::string_view extraHtml) {
    _hintLine->setVisible(hint != EqpHint::DESC_NONE);
    // `extraHtml` goes in as markup, so callers may colour it.
    _hint->setHtml(HINTS[rules::indexOf(hint)].str().append(extraHtml));
}

}  // namespace game
