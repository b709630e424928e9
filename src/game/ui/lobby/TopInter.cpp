/*
 * Builds the lobby's top bar, slides it in and out, and routes its buttons to the lobby screen or
 * to popups. The widgets and their connections live in a `Drawing`, made by `draw` and freed by
 * `destroyTemp`; in between, the bar can be shown and hidden repeatedly. `show` ends in `init`,
 * which puts the bar in place, connects the buttons and reads the totals, while `hide` disconnects
 * them before the bar leaves. Without a `Drawing` these calls do nothing.
 */
#include "game/ui/lobby/TopInter.h"

#include "game/Assets.h"
#include "game/Game.h"
#include "game/Layout.h"
#include "game/Main.h"
#include "game/gameManager/DataMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/NumObj.h"
#include "game/objects/Widgets.h"
#include "game/screens/InGame.h"
#include "game/ui/panels/PopBox.h"
#include "game/ui/panels/PopInfo.h"
#include "game/ui/panels/PopSetup.h"

namespace game {
namespace {

constexpr double HIDDEN_Y = -100;
constexpr Seconds SLIDE_TIME = 0.3s;
constexpr double PROFILE_TAP_WIDTH = 150;

struct Counter {
    int digits;
    NumObj::Style style;
    double x;
};
/// By currency.
constexpr std::array<Counter, 3> TOTALS{{{8, NumObj::GYM, 165}, {6, NumObj::GPM, 444}, {6, NumObj::GBM, 321}}};
constexpr Counter CHESTS{2, NumObj::GRM, 562};
constexpr double COUNTER_Y = 8;

std::shared_ptr<NumObj> addCounter(Sprite& parent, const Counter& counter) {
    auto number = parent.place<NumObj>({counter.x, COUNTER_Y}, counter.digits, counter.style, false, NumObj::LEFT);
    number->setTouchable(false);
    return number;
}

std::shared_ptr<Button> addTarget(Sprite& parent, std::string_view picture, Point at) {
    auto button = parent.place<Button>(at, Assets::getPopupGame().get(picture, 0));
    button->setName(picture);
    return button;
}

/// One of the bar's two ends: a tab with words under an unseen tap area, which presses it.
std::shared_ptr<Button> addTab(Sprite& parent, Scope& scope, std::string_view stem, Point at, Point areaAt) {
    const TextureAtlas& atlas = Assets::getPopupGame();
    Image* face = parent.place<Image>(at, atlas.get(stem, langFrame(2))).get();
    auto area = addTarget(parent, "mainRealBtn", areaAt);
    area->setName(stem);
    area->setAlpha(0);
    // The area is invisible, so the press has to be shown on the face beneath it: any phase but
    // `Ended` shows the pressed picture. The handler holds a bare pointer to the face, which
    // relies on the parent keeping that child for as long as the connection lives.
    area->onTouch.connect(scope, [face, stem](const Touch& touch) {
        face->setRegion(Assets::getPopupGame().get(stem, langFrame(2, touch.phase == TouchPhase::Ended ? 0 : 1)));
    });
    return area;
}

// Returns to the main menu first, so that the popup opens over it whichever page was open.
template <class Popup>
void openFromMainMenu(Game& game) {
    game.gotoMainMenu();
    game.showCustomPopup<Popup>();
}

}  // namespace

// Everything that exists only while the bar is built. Resetting it drops the widget references,
// connections and running slides together.
struct TopInter::Drawing {
    explicit Drawing(Sprite& bar);
    void readTotals();

    std::shared_ptr<Button> mainBtn, profileBtn, goldBtn, cashBtn, boxBtn, setupBtn;
    std::shared_ptr<MovieClip> boxEff;
    std::array<std::shared_ptr<NumObj>, TOTALS.size()> totals;
    std::shared_ptr<NumObj> chests;
    // Three lifetimes: `scope` lasts as long as the drawing, `slide` holds the current movement,
    // and `input` the button actions, so that either of the last two can be cleared alone.
    // Declared last, they are destroyed before the widgets they refer to.
    Scope scope, slide, input;
};

TopInter::Drawing::Drawing(Sprite& bar) {
    const TextureAtlas& atlas = Assets::getPopupGame();
    // The currencies, chests and setup button share this shifted sprite, while the two tabs are
    // placed on the bar itself and so do not move with it.
    Sprite& middle = *bar.place<Sprite>({Main::WIDTH_FIX, 0});
    addImage(middle, atlas, "topBg", {-8, -5});
    goldBtn = addTarget(middle, "goldBtn", {124, 8});
    cashBtn = addTarget(middle, "cashBtn", {274, 9});
    addImage(middle, atlas, "energyIcon", {396, -2})->setTouchable(false);
    boxBtn = addTarget(middle, "boxBtn", {521, 3});
    boxEff = addClip(middle, atlas, "boxEff", {508, -10}, 30);
    boxEff->setTouchable(false);
    setupBtn = addTarget(middle, "setupBtn", {598, -3});
    for (std::size_t i = 0; i < TOTALS.size(); ++i) totals[i] = addCounter(middle, TOTALS[i]);
    chests = addCounter(middle, CHESTS);

    mainBtn = addTab(bar, scope, "mainBtn", {-9, -8}, {-9, 0});
    profileBtn = addTab(bar, scope, "levelBtn", rightAligned({645, -2}), rightAligned({655, -3}));
    // Widens only the unseen tap area; the visible tab is a separate image and keeps its size.
    profileBtn->setWidth(PROFILE_TAP_WIDTH);
}

void TopInter::Drawing::readTotals() {
    const DataMgr& data = DataMgr::getInstance();
    for (rules::Currency currency : rules::CURRENCIES)
        totals[rules::indexOf(currency)]->showTotal(scope, data.getTotal(currency), false);
    chests->setNum(data.getBoxDataNum());
}

TopInter::TopInter(Game& game, InGame& inGame) : _game(game), _inGame(inGame) {
    draw();
}

// Defined here, where `Drawing` is complete, as the `unique_ptr` needs that to delete it.
TopInter::~TopInter() = default;

void TopInter::draw() {
    if (_drawing) return;
    _drawing = std::make_unique<Drawing>(*this);
    DataMgr::getInstance().setTopInter(_drawing->scope, *this);
    // Has to follow the creation of `_drawing`, since `hide` returns at once without one.
    hide(false);
}

void TopInter::destroyTemp() {
    // The connections go before the children, so that no handler outlives the face it points to.
    _drawing.reset();
    removeChildren();
}

void TopInter::show(bool animated) {
    if (!_drawing) return;
    if (!animated) return init();
    _drawing->slide.clear();
    // The totals are read before the slide, so that the bar does not come in with old numbers, and
    // again in `init`, in case they changed on the way.
    _drawing->readTotals();
    setVisible(true);
    setY(HIDDEN_Y);
    // The buttons are connected only when the slide ends, so after a `hide` taps have no effect
    // until the bar is in place.
    _drawing->slide.tween(*this, SLIDE_TIME, Ease::CircOut).y(0).onComplete([this] { init(); });
}

void TopInter::init() {
    if (!_drawing) return;
    _drawing->slide.clear();
    setY(0);
    arm();
    _drawing->readTotals();
    // Resets the effect before deciding on it anew, so a repeated `init` with no chests left also
    // stops it.
    hideBoxEff();
    if (DataMgr::getInstance().getBoxDataNum() > 0) {
        _drawing->boxEff->setVisible(true);
        _drawing->scope.animate(*_drawing->boxEff);
    }
    setVisible(true);
}

void TopInter::arm() {
    // Drops the earlier connections first; otherwise a second `init` would make each tap act
    // twice.
    destroyEvent();
    const auto on = [this](Button& button, SoundClip sound, std::function<void()> action) {
        button.onTrigger.connect(_drawing->input, [sound, action = std::move(action)] {
            action();
            playSound(sound);
        });
    };
    on(*_drawing->mainBtn, SOUND_POP_CLOSE, [this] { _inGame.gotoMainMenu(); });
    on(*_drawing->profileBtn, SOUND_CLICK, [this] { openFromMainMenu<PopInfo>(_game); });
    on(*_drawing->goldBtn, SOUND_CLICK, [this] { _inGame.gotoGoldShop(); });
    on(*_drawing->cashBtn, SOUND_CLICK, [this] { _inGame.gotoGoldShop(); });
    on(*_drawing->boxBtn, SOUND_CLICK, [this] { openFromMainMenu<PopBox>(_game); });
    on(*_drawing->setupBtn, SOUND_CLICK, [this] { openFromMainMenu<PopSetup>(_game); });
}

void TopInter::hide(bool animated) {
    if (!_drawing) return;
    destroyEvent();
    _drawing->slide.clear();
    if (animated) {
        // The slide only moves the bar; the final `hide(false)` takes it out of sight and stops
        // the chest effect. A `show` in the meantime clears the slide and with it this last step.
        _drawing->slide.tween(*this, SLIDE_TIME, Ease::CircOut).y(HIDDEN_Y).onComplete([this] { hide(false); });
        return;
    }
    setVisible(false);
    hideBoxEff();
}

void TopInter::destroyEvent() {
    if (_drawing) _drawing->input.clear();
}

void TopInter::showTotal(rules::Currency currency, int amount, bool animate) {
    // A total that arrives while the bar is hidden can be dropped, because `show` reads them all
    // again.
    if (_drawing && visible()) _drawing->totals[rules::indexOf(currency)]->showTotal(_drawing->scope, amount, animate);
}

void TopInter::setBoxNum(int count) {
    // Changes the number alone; the chest effect is decided in `init`.
    if (_drawing) _drawing->chests->setNum(count);
}

void TopInter::hideBoxEff() {
    if (!_drawing) return;
    _drawing->boxEff->leaveClock();
    _drawing->boxEff->setVisible(false);
}

}  // namespace game
