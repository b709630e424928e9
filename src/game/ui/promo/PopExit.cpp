/*
 * Draws the quit dialog as children of one view, which `setMain` hangs in the stage's overlay. The
 * dialog counts as open while that view has children, and `init` toggles on this test alone.
 * `open` picks a layout, fills the view, shows the exit banner and blocks the game's touches;
 * `close` reverses those steps. The icons are made once by `loadIcon` and belong to `_icons`, so
 * they outlive each closing and can be placed again.
 */
#include "game/ui/promo/PopExit.h"

#include <nlohmann/json.hpp>

#include "engine/display/Stage.h"
#include "engine/host/Runtime.h"
#include "game/Assets.h"
#include "game/Main.h"
#include "game/Palette.h"
#include "game/manager/AdMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/Veil.h"
#include "game/objects/Widgets.h"
#include "game/ui/promo/ExitIcon.h"
#include "game/util/VuxUtil.h"

namespace game {

/// In points from the dialog's centre. The dialog is shown as large as lets `size` fit the screen.
struct PopExit::Layout {
    Size size;
    int background;
    Point ok;
    Point cancel;
    Point firstIcon;
    double questionY;
};

namespace {

constexpr Size ANY_SCREEN{3000, 2000};
constexpr std::size_t ICONS_KEPT = 8;
constexpr std::size_t ICONS_SHOWN = 4;
constexpr double ICON_PITCH = 106;
// As wide as the four icon places: three pitches of 106 make 318, and a last place of 90 brings it
// to 408.
constexpr Size ICON_ROW{408, 90};

constexpr Localized<int> BUTTON_FRAME{1, 2, 2};
constexpr Text QUESTION{"게임을 종료할까요?", "Quit the game?", "ゲームを終了しますか？"};
/// Fills the row when there are no icons.
constexpr Text FAREWELL{"펠라고른이 기지에서 기다리고 있을게요!", "Pelagorn will be waiting at the base!",
                        "ペラゴルンが基地で待っています！"};

Button& addChoice(Sprite& dialog, std::string_view stem, Point centre) {
    Button& button = *dialog.place<Button>(centre, Assets::getPopupCommon().get(stem, BUTTON_FRAME.get()));
    button.setName(stem);
    button.alignPivot();
    return button;
}

}  // namespace

void PopExit::setMain(Main& main) {
    _main = &main;
    _view->setPosition(std::floor(Main::STAGE_FULL_WIDTH / 2.0), std::floor(Main::STAGE_FULL_HEIGHT / 2.0));
    engine::Stage::getInstance().overlay().addChild(_view);
}

void PopExit::loadIcon(const nlohmann::json& rows) {
    // The limit counts the icons kept from earlier calls too, so a second call adds only up to a
    // total of eight and ignores the rows beyond.
    for (const nlohmann::json& row : rows)
        if (_icons.size() < ICONS_KEPT) _icons.push_back(std::make_shared<ExitIcon>(row, _log));
}

void PopExit::init() {
    _view->children().empty() ? open() : close();
}

void PopExit::exitFunc() {
    engine::Runtime::getInstance().exit();
}

void PopExit::open() {
    constexpr Layout LANDSCAPE{{800, 480}, 6, {-320, 0}, {320, 0}, {-203, 143}, 116};
    constexpr Layout PORTRAIT{{480, 680}, 5, {-150, 280}, {150, 280}, {-204, -313}, 180};
    // The comparison is strict, so a square screen gets the landscape layout.
    draw(Main::STAGE_FULL_WIDTH < Main::STAGE_FULL_HEIGHT ? PORTRAIT : LANDSCAPE);
    AdMgr::getInstance().showExitBanner();
    if (_main) _main->touchableGame(false);
    SoundMgr::getInstance().playCSound(SoundMgr::C_WARN);
}

void PopExit::draw(const Layout& layout) {
    // The smaller ratio lets both sides fit. A 960 by 640 screen in landscape gives 960 / 800 =
    // 1.2 and 640 / 480 = 1.33, so the scale is 1.2.
    _view->setScale(std::min(Main::STAGE_FULL_WIDTH / layout.size.width, Main::STAGE_FULL_HEIGHT / layout.size.height));
    _view->add<Veil>(ANY_SCREEN)->alignPivot();
    addImage(*_view, Assets::getPopupCommon(), "exitBg", {}, layout.background)->alignPivot();
    addText(*_view, {-170, layout.questionY - 18, 340, 36},
            {.size = 24, .shrink = true, .glow = Glow{palette::INK, 2.5}}, QUESTION.get());
    addChoice(*_view, "exitOk", layout.ok).onTrigger.connect(_armed, exitFunc);
    addChoice(*_view, "exitCancel", layout.cancel).onTrigger.connect(_armed, [this] {
        SoundMgr::getInstance().playCSound(SoundMgr::C_CLICK);
        close();
    });
    placeIcons(layout.firstIcon);
}

void PopExit::placeIcons(Point first) {
    if (_icons.empty())
        addText(*_view, {first.x, first.y, ICON_ROW.width, ICON_ROW.height}, {.size = 19, .color = 0xA5F4FF},
                FAREWELL.get());
    // Shuffling the kept icons and then showing the first four gives each opening a fresh choice.
    // With only two icons, the landscape places are x = -203 and -97, and the rest of the row
    // stays empty.
    VuxUtil::shuffle(_icons);
    for (std::size_t place = 0; place < std::min(ICONS_SHOWN, _icons.size()); ++place) {
        _icons[place]->setPosition(first.x + ICON_PITCH * static_cast<double>(place), first.y);
        _view->addChild(_icons[place]);
    }
}

void PopExit::close() {
    _armed.clear();
    AdMgr::getInstance().hideExitBanner();
    if (_main) _main->touchableGame(true);
    // Emptying the view is what makes the next `init` open the dialog again.
    _view->removeChildren();
}

}  // namespace game
