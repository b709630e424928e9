/*
 * Runs the common life of a lobby panel: `init` draws it once and arms it, `destroy` hides it but
 * keeps the drawings, and `destroyTemp` drops them. `_contents` doubles as the mark that the panel
 * is drawn, and `_armed` holds the controls' connections while it is open.
 */
#include "game/ui/panels/Panel.h"

#include "game/Assets.h"
#include "game/Game.h"
#include "game/Main.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/InterBg.h"
#include "game/objects/Widgets.h"
#include "game/ui/panels/PanelWidgets.h"

namespace game {
namespace {

constexpr double FRAME_TOP = 74;
constexpr double FRAME_BOTTOM = 435;
constexpr double TITLE_PLATE_Y = 66;
constexpr double TITLE_Y = 64;
constexpr double CLOSE_Y = 353;

/// A picture and its mirror image, meeting on the centre line. A `scaleY` of -1 turns both upside down.
void addMirroredPair(Sprite& board, std::string_view stem, double y, double scaleY = 1) {
    for (const double scaleX : {1, -1}) {
        const auto half = addImage(board, Assets::getPopupGame(), stem, {LAYOUT_CENTER_X, y});
        // The pivot on the right edge puts that edge on the centre line, so a `scaleX` of -1 flips
        // the second half to the other side.
        half->alignPivot(1, 0);
        half->setScale(scaleX, scaleY);
    }
}

}  // namespace

Panel::Panel(Game& game, const Frame& frame) : _game(game), _frame(frame) {
    setVisible(false);
}

Panel::~Panel() = default;

void Panel::init() {
    if (!_contents) {
        const auto board = place<Sprite>({Main::WIDTH_FIX, 0});
        drawFrame(*board);
        _contents = drawContents(*board);
    }
    setVisible(true);
    const auto sheet = _game.getInterBg();
    // The sheet is shared between panels, so each opening takes it back and puts it behind the
    // board.
    addChildAt(sheet, 0);
    sheet->init();
    // An open panel may be refreshed; without this its controls would be connected twice.
    _armed.clear();
    _contents->open(_armed);
    playSound(SOUND_POP_OPEN);
}

void Panel::destroy() {
    setVisible(false);
    _armed.clear();
    if (_contents) _contents->close();
}

void Panel::destroyTemp() {
    _armed.clear();
    // Freed along with the children, so that the next `init` draws again.
    _contents.reset();
    removeChildren();
}

void Panel::dismiss() {
    destroy();
    playSound(SOUND_POP_CLOSE);
}

std::shared_ptr<Button> Panel::addCloseButton(Sprite& board) {
    auto button = addWordButton(board, Assets::getPopupGame(), "infoCloseBtn");
    centreAt(*button, CLOSE_Y);
    return button;
}

void Panel::drawFrame(Sprite& board) const {
    const TextureAtlas& atlas = Assets::getPopupGame();
    addMirroredPair(board, "interLine0", FRAME_TOP);
    addMirroredPair(board, "interLine0", FRAME_BOTTOM, -1);
    addMirroredPair(board, _frame.divider, _frame.dividerY);
    centreAt(*addImage(board, atlas, "interLineTitle"), TITLE_PLATE_Y);
    centreAt(*addWordImage(board, atlas, _frame.title), TITLE_Y);
}

}  // namespace game
