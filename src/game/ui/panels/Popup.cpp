/*
 * Draws the frame that popups share and handles opening and closing. drawFrame has to come before
 * open(), board() and addFootButton, which use the drawings without checking for them; the same
 * holds again after freeDrawings.
 */
#include "game/ui/panels/Popup.h"

#include "game/Assets.h"
#include "game/Main.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/Veil.h"
#include "game/objects/Widgets.h"
#include "game/ui/panels/PanelWidgets.h"
#include "rules/Enums.h"

namespace game {
namespace {

constexpr double BOARD_Y = 30;
constexpr double POPUP_TITLE_Y = 50;
constexpr std::array<double, 3> FOOT_X{230, 320, 410};
constexpr double FOOT_Y = 360;

}  // namespace

void Popup::drawFrame(std::string_view title, Foot close) {
    const TextureAtlas& atlas = Assets::getPopupGame();
    _veil = add<Veil>();
    _board = place<Sprite>({Main::WIDTH_FIX, 0});
    centreAt(*addImage(*_board, atlas, "popBgB"), BOARD_Y);
    centreAt(*addWordImage(*_board, atlas, title), POPUP_TITLE_Y);
    _closeBtn = addFootButton("closeBtnTxt", close);
}

void Popup::freeDrawings() {
    removeChildren();
    // Dropping the children is not enough, as these pointers would keep the drawings alive and
    // isDrawn() would stay true.
    _veil.reset();
    _board.reset();
    _closeBtn.reset();
}

std::shared_ptr<Button> Popup::addFootButton(std::string_view label, Foot place) {
    return addLabelledButton(*_board, "popBtnBg", label, {FOOT_X[rules::indexOf(place)], FOOT_Y});
}

void Popup::open() {
    openSilently();
    playSound(SOUND_POP_OPEN);
}

void Popup::openSilently() {
    // Clears first, so that opening twice does not connect the close button twice.
    _armed.clear();
    _veil->fadeIn(_armed);
    _closeBtn->onTrigger.connect(_armed, [this] {
        // A virtual call, so a derived popup's own clean-up runs too.
        hide();
        playSound(SOUND_POP_CLOSE);
    });
    setVisible(true);
}

void Popup::hide() {
    _armed.clear();
    setVisible(false);
}

}  // namespace game
