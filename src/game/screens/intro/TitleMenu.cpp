/*
 * Builds the title controls hidden, then reveals the one that fits the player's account.
 * offerStart repeats itself on a timer until the account state is known, and ends in tap-to-start,
 * Continue or New Game. Whatever can start the game is registered with _start, so clearing that
 * scope withdraws the offer and stops the polling. Decorations and fades live in _scope, which
 * outlasts it.
 */
#include "game/screens/intro/TitleMenu.h"

#include "game/Assets.h"
#include "game/Layout.h"
#include "game/Main.h"
#include "game/Palette.h"
#include "game/gameManager/SaveMgr.h"
#include "game/manager/AdMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/Widgets.h"
#include "game/ui/PopProfile.h"

namespace game {
namespace {

constexpr double START_BUTTON_Y = 335;
constexpr double TOUCH_TEXT_Y = 345;
constexpr Point MORE_POS{0, 370};
constexpr Point ADS_POS{7, 310};
/// How far the two buttons on the left move up for the banner strip.
constexpr double BANNER_LIFT = 25;
constexpr double PULSE_STEP = 0.06;

/// Japanese has no tap text of its own.
constexpr Localized<int> TOUCH_TEXT_PICTURE{0, 1, 1};

// Without a banner strip the position is unchanged; with one, y 370 becomes 345.
Point aboveBanner(Point position) {
    return {position.x, position.y - (hasBannerStrip() ? BANNER_LIFT : 0)};
}

}  // namespace

TitleMenu::TitleMenu(DisplayObject& background) : _background(background) {
    const TextureAtlas& atlas = Assets::getIntro();
    _notice = addImage(*this, atlas, "notice", {6, 3});
    _notice->setTouchable(false);
    _moreBtn = addWordButton(*this, atlas, "moreBtn", aboveBanner(MORE_POS));
    _newBtn = addWordButton(*this, atlas, "newBtn", {Main::STAGE_CENTER_X, START_BUTTON_Y});
    _newBtn->alignPivot(0.5, 0);
    _continueBtn = addWordButton(*this, atlas, "continueBtn", {Main::STAGE_CENTER_X, START_BUTTON_Y});
    _continueBtn->alignPivot(0.5, 0);
    _touchTxt = addImage(*this, atlas, "touchTxt", {Main::STAGE_CENTER_X, TOUCH_TEXT_Y}, TOUCH_TEXT_PICTURE.get());
    _touchTxt->alignPivot(0.5, 0);
    _touchTxt->setTouchable(false);
    _adsBtn = addClip(*this, Assets::getPopupCommon(), "adsRauk", aboveBanner(ADS_POS), 30);
    // Must run before the version text and the profile popup are added, as it hides whatever
    // children exist at this point.
    for (const auto& control : children()) control->setVisible(false);

    addText(*this, {680, 2, 120, 20}, {.color = palette::BLACK},
            fmt::format("Ver. {}{}", Main::GAME_PUB, Main::GAME_VERSION));
    _profile = add<PopProfile>();

    _moreBtn->onTrigger.connect(_scope, [] { ConnectMgr::getInstance().linkMoreGames(); });
    _adsBtn->onPhase(_scope, TouchPhase::Began, [](const Touch&) { AdMgr::getInstance().showTriggerAds(); });
}

void TitleMenu::offerStart() {
    SaveMgr& save = SaveMgr::getInstance();
    // A known customer number skips the account check and goes straight to tap-to-start.
    if (save.getCustno()) return offerTap();

    if (save.getResetFlag()) {
        save.wipeLocal();
        // Cleared before the retry; otherwise each pass would wipe the save and ask the service
        // again.
        save.setResetFlag(false);
        ConnectMgr::getInstance().chkUserDataDB();
        _start.after(0.3s, [this] { offerStart(); });
    } else if (!save.getTempUser()) {
        // No answer yet, so look again shortly. Each pass schedules at most one successor.
        _start.after(0.1s, [this] { offerStart(); });
    } else if (save.getTempUser()->hasAccount()) {
        offerButton(*_continueBtn, [] { ConnectMgr::getInstance().continueUserDataDB(); });
    } else {
        offerButton(*_newBtn, [this] { _profile->init(); });
    }
}

void TitleMenu::disarmStart() {
    // Drops a pending poll as well as the tap or button action already offered.
    _start.clear();
    _profile->disarm();
}

void TitleMenu::offerTap() {
    showExtras();
    _touchTxt->setVisible(true);
    // The text skips fadeIn because this callback sets its alpha each frame. One pulse takes about
    // 105 frames, 2π / 0.06.
    _start.everyFrame([this] {
        _pulseAngle += PULSE_STEP;
        _touchTxt->setAlpha(0.5 + std::sin(_pulseAngle));
    });
    _background.onPhase(_start, TouchPhase::Began, [this](const Touch&) { startByTap(); });
}

void TitleMenu::offerButton(Button& button, std::function<void()> action) {
    showExtras();
    fadeIn(button);
    // Tied to _start, so that disarmStart also disconnects the button.
    button.onTrigger.connect(_start, std::move(action));
}

void TitleMenu::showExtras() {
    fadeIn(*_notice);
    fadeIn(*_moreBtn);
    // The ad button stays hidden unless an ad is preloaded.
    if (!AdMgr::getInstance().havePreload()) return;
    _adsBtn->setVisible(true);
    _scope.animate(*_adsBtn);
}

void TitleMenu::fadeIn(DisplayObject& object) {
    object.setVisible(true);
    object.setAlpha(0);
    _scope.tween(object, 0.3s).alpha(1);
}

void TitleMenu::startByTap() {
    // Comes first so that a second touch cannot request the game info again.
    _start.clear();
    // The button is animated through _scope, which clearing _start does not touch, so it has to be
    // stopped separately.
    _adsBtn->leaveClock();
    _adsBtn->setVisible(false);
    _touchTxt->setVisible(false);
    ConnectMgr::getInstance().getGameInfo();
}

}  // namespace game
