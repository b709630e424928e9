/*
 * Two columns of buttons are built once and then moved as wholes, and each button reports through
 * `choose`, which emits `onChoice` while the menu is touchable. `addLeft` and `addRight` have to
 * run before the setters, which use the marks and the label that they create. Handlers and looping
 * clips, slides, and the quest pulse have a scope each, so restarting a slide or the pulse leaves
 * the rest alone.
 */
#include "game/screens/lobby/LobbyMenus.h"

#include "game/Assets.h"
#include "game/Layout.h"
#include "game/gameManager/AniMgr.h"
#include "game/objects/Widgets.h"

namespace game {
namespace {

// The right column begins 300 away, but each later slide out takes it to 400.
constexpr double LEFT_AWAY = -500, RIGHT_AWAY = 400, RIGHT_FIRST = 300;
constexpr Seconds SLIDE_TIME = 0.5s;
constexpr double CLIP_FPS = 30;

/// A place that moves up when the banner strip takes the bottom of the screen.
struct Place {
    double x, y, yOverBanner;

    // The research button, for example, sits at y 83, or at 73 over the banner strip.
    Point left() const { return {x, hasBannerStrip() ? yOverBanner : y}; }
    Point right() const { return rightAligned(left()); }
};
constexpr Place START_AT{630, 64, 64};
constexpr Place ADS_AT{667, 247, 217};
constexpr Point NEW_MARK_AT{-5, -5};
constexpr Point QUEST_MARK_AT{44, 44};
constexpr Point SHIMMER_FROM_MIDDLE{-9, 4};
constexpr Rect STAGE_BOX{18, 49, 110, 20};

constexpr Text STAGE_LABEL{"{} 스테이지", "{} Stage", "{} ステージ"};

}  // namespace

struct LobbyMenus::Layout {
    Choice choice;
    std::string_view picture, label;
    Place place;
    /// From the middle of the button's top edge.
    Point labelAt;
};

LobbyMenus::LobbyMenus() : _left(place<Sprite>({LEFT_AWAY, 0})), _right(place<Sprite>({RIGHT_FIRST, 0})) {
    setVisible(false);
    setTouchable(false);
}

void LobbyMenus::addLeft() {
    static constexpr Layout RESEARCH{Choice::Research, "upgradeBtn", "upgradeBtnLabel", {7, 83, 73}, {0, 14}};
    static constexpr Layout EQUIPMENT{Choice::Equipment, "eqpBtn", "eqpBtnLabel", {7, 213, 190}, {0, 14}};
    static constexpr Layout SHOP{Choice::Shop, "shopBtn", "shopBtnLabel", {7, 344, 308}, {0, 14}};

    addMenuButton(*_left, RESEARCH);
    _eqpNewMark = markButton(addMenuButton(*_left, EQUIPMENT));
    _shopNewMark = markButton(addMenuButton(*_left, SHOP));
}

void LobbyMenus::addRight() {
    static constexpr Layout SPECIAL{Choice::Special, "specialBtn", "specialItemTxt", {637, 321, 291}, {0, 15}};
    static constexpr Layout FREE{Choice::Free, "freeBtn", "freeBtnTxt", {475, 375, 345}, {3, 43}};
    static constexpr Layout QUEST{Choice::Quest, "questBtn", "questBtnTxt", {555, 375, 345}, {3, 36}};

    addStartButton();
    addMenuButton(*_right, SPECIAL);
    addMenuButton(*_right, FREE);
    addMenuButton(*_right, QUEST);

    // The mark is a child of the column, not of the button, so its place is the button's plus 44
    // each way. It is added after the button to be drawn above it, and lets touches through to it.
    _questMark = addImage(*_right, Assets::getGame(), "hexEff", QUEST.place.right() + QUEST_MARK_AT);
    _questMark->alignPivot();
    _questMark->setTouchable(false);
    _questMark->setVisible(false);

    _adsBtn = addClip(*_right, Assets::getPopupCommon(), "adsRauk", ADS_AT.right(), CLIP_FPS);
    _scope.animate(*_adsBtn);
    // This is a bare clip without `onTrigger`, so it acts as soon as a finger comes down.
    _adsBtn->onPhase(_scope, TouchPhase::Began, [this](const Touch&) { choose(Choice::Ads); });
}

Button& LobbyMenus::addMenuButton(Sprite& column, const Layout& layout) {
    const TextureAtlas& atlas = Assets::getGame();
    // The column's identity decides which side the place is measured for, so a layout is written
    // the same way for both.
    const Point at = &column == _left.get() ? layout.place.left() : layout.place.right();
    const auto button = addButton(column, atlas, layout.picture, at);
    const auto label = addWordImage(*button, atlas, layout.label);
    // The label is centred first and then nudged. On a button 100 wide, a label 60 wide starts at
    // x 20, and an offset of 3 moves it to 23.
    label->setPosition(Point{(button->width() - label->width()) / 2, 0} + layout.labelAt);
    button->onTrigger.connect(_scope, [this, choice = layout.choice] { choose(choice); });
    return *button;
}

std::shared_ptr<MovieClip> LobbyMenus::markButton(Button& button) {
    auto mark = addNewMark(button, Assets::getGame(), NEW_MARK_AT, _scope);
    mark->setName(button.name() + "NewMark");
    return mark;
}

void LobbyMenus::addStartButton() {
    const auto button = addWordButton(*_right, Assets::getGame(), "startBtn", START_AT.right());
    button->onTrigger.connect(_scope, [this] { choose(Choice::Start); });

    const auto shimmer = AniMgr::getInstance().getInter("Start");
    shimmer->setPosition(Point{button->width() / 2, button->height() / 2} + SHIMMER_FROM_MIDDLE);
    shimmer->setTouchable(false);
    shimmer->setAnimation("play_01", true);
    button->addChild(shimmer);
    _scope.animate(*shimmer);

    // A long stage text shrinks to fit its box instead of breaking into a second line.
    _stageLabel = addText(*button, STAGE_BOX, {.size = 16, .color = 0x93FEFD, .shrink = true, .wrap = false});
}

void LobbyMenus::choose(Choice choice) {
    // A finger may lift after the menu has begun to leave.
    if (touchable()) onChoice.emit(choice);
}

void LobbyMenus::slideIn() {
    setVisible(true);
    // A slide out cut short here must not complete, or it would hide the menu that is coming back.
    _sliding.clear();
    _sliding.tween(*_left, SLIDE_TIME, Ease::CircOut).x(0);
    // Both columns take the same time, so the completion of one stands for both.
    _sliding.tween(*_right, SLIDE_TIME, Ease::CircOut).x(0).onComplete([this] { setTouchable(true); });
}

void LobbyMenus::slideOut() {
    // Touches are refused before the columns move, and clearing the scope drops a slide in whose
    // completion would allow them again.
    setTouchable(false);
    _sliding.clear();
    _sliding.tween(*_left, SLIDE_TIME, Ease::CircOut).x(LEFT_AWAY);
    _sliding.tween(*_right, SLIDE_TIME, Ease::CircOut).x(RIGHT_AWAY).onComplete([this] { setVisible(false); });
}

void LobbyMenus::setStage(int stage) {
    // Stage 0 is shown as "1 Stage".
    _stageLabel->setText(STAGE_LABEL.format(stage + 1));
}

void LobbyMenus::showNewMarks(bool equipment, bool shop) {
    _eqpNewMark->setVisible(equipment);
    _shopNewMark->setVisible(shop);
}

void LobbyMenus::showQuestMark(bool shown) {
    // Dropping the old timer first keeps repeated calls from stacking pulses.
    _questPulse.clear();
    _questMark->setVisible(shown);
    if (!shown) return;
    const auto pulse = [this] {
        // The last beat left the mark clear and at scale 1.4, so each beat resets both. It grows
        // and fades for 0.5 s, then stays unseen for 0.3 s until the next.
        _questMark->setAlpha(1);
        _questMark->setScale(1);
        _questPulse.tween(*_questMark, 0.5s).scale(1.4).alpha(0);
    };
    // The first beat is started by hand, without waiting for the timer.
    pulse();
    _questPulse.every(0.8s, pulse);
}

}  // namespace game
