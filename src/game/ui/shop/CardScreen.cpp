/*
 * Slides a bar of tabs and the selected strip of cards in and out, and hands taps on cards to the
 * subclass. `open` selects its tab at once, but the tab buttons and the strip's coasting start in
 * `initEvent`, when the slide has ended. `_phase` holds the tweens, timers and button handlers of
 * the present opening or closing. `_stripInput` holds the selected strip's touches separately, so
 * that a change of tab can replace them without ending the phase.
 */
#include "game/ui/shop/CardScreen.h"

#include "game/Assets.h"
#include "game/Layout.h"
#include "game/Main.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/Widgets.h"
#include "game/ui/shop/GameShopSlot.h"

namespace game {
namespace {

constexpr Point FIRST_TAB_AT{-20, 32};
constexpr double TAB_PITCH = 130;
constexpr double LABEL_Y = 28;
enum TabFace { SELECTED, PRESSED, IDLE };

constexpr double STRIP_Y = 128;
constexpr double STRIP_Y_OVER_BANNER = 106;

constexpr Seconds SLIDE_IN = 0.5s;
constexpr Seconds SLIDE_OUT = 0.3s;
constexpr double TABS_START_X = -400;
constexpr double TABS_GONE_X = -500;
constexpr double CARDS_GONE_Y = 400;

Region tabFace(TabFace face) {
    return Assets::getShop().get("TabBg", face);
}

}  // namespace

CardScreen::CardScreen() : _tabSp(add<Sprite>()), _slotSp(add<Sprite>()) {
    _slotSp->setX(Main::STAGE_CENTER_X - CardStrip::SHOW_WIDTH / 2);
    setVisible(false);
}

CardStrip& CardScreen::addTab(std::string_view name, std::string_view label, double labelX) {
    const auto button = std::make_shared<Button>(tabFace(IDLE), tabFace(PRESSED));
    button->setName(name);
    // The count before the new tab is added sets its place: x is -20 for the first, 110 for the
    // second and 240 for the third.
    button->setPosition(FIRST_TAB_AT + Point{TAB_PITCH * static_cast<double>(_tabs.size()), 0});
    addWordImage(*button, Assets::getShop(), label, {labelX, LABEL_Y});
    _tabSp->addChildAt(button, 0);  // Each tab overlaps the next.
    _tabs.push_back({button, _slotSp->place<CardStrip>({0, hasBannerStrip() ? STRIP_Y_OVER_BANNER : STRIP_Y})});
    return *_tabs.back().strip;
}

void CardScreen::open(std::size_t tab) {
    // Also cancels a closing that is still under way, whose timer would otherwise hide the screen
    // just opened.
    _phase.clear();
    _tabSp->setX(TABS_START_X);
    _slotSp->setY(CARDS_GONE_Y);
    _phase.tween(*_tabSp, SLIDE_IN, Ease::CircOut).x(0);
    _phase.tween(*_slotSp, SLIDE_IN, Ease::CircOut).y(0);
    _phase.after(SLIDE_IN, [this] { initEvent(); });
    select(tab);
    setVisible(true);
}

void CardScreen::initEvent() {
    _phase.everyFrame([this] { strip(_selected).step(); });
    for (std::size_t tab = 0; tab < _tabs.size(); ++tab) {
        tabButton(tab).onTrigger.connect(_phase, [this, tab] {
            // Selecting the shown tab again would stop its strip in mid-motion, so such a tap only
            // clicks.
            if (tab != _selected) select(tab);
            playSound(SOUND_CLICK);
        });
    }
}

void CardScreen::hide(bool animated) {
    _phase.clear();
    _stripInput.clear();
    if (!animated) return setVisible(false);
    _phase.tween(*_tabSp, SLIDE_OUT, Ease::CircOut).x(TABS_GONE_X);
    _phase.tween(*_slotSp, SLIDE_OUT, Ease::CircOut).y(CARDS_GONE_Y);
    _phase.after(SLIDE_OUT, [this] { setVisible(false); });
}

void CardScreen::select(std::size_t tab) {
    _selected = tab;
    for (std::size_t each = 0; each < _tabs.size(); ++each) {
        strip(each).setVisible(each == tab);
        tabButton(each).setFaces(tabFace(each == tab ? SELECTED : IDLE), tabFace(PRESSED));
    }
    // Must come before `arm`, which measures the strip: a refresh can hide a card and so change
    // the width.
    refreshTab(tab);
    _stripInput.clear();
    strip(tab).arm(_stripInput, [this](int idx) { tapCard(idx); });
}

void CardScreen::showUpgrade(std::size_t tab, std::size_t idx) {
    GameShopSlot& card = strip(tab).card(idx);
    // The card reads its level from the stored state, so callers store the new level first.
    card.update();
    card.showCompAni();
    playSound(SOUND_DEV_UPG);
}

}  // namespace game
