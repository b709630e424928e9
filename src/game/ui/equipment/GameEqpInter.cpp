/*
 * Runs the equipment screen as the link between the inventory list, the lobby camera, the stat
 * panels and the draggable circle. A tap in the list arrives at `selectHandler`, which places the
 * camera, shows or hides the circle and fills the panels; dropping the circle on the unit leads
 * through `onDrop` to `eqpAct` and `wear`. The list and this class call each other and both keep
 * the selected item, so a change of selection or enhance mode has to reach both. `_showing`
 * carries the slides and tab handlers of one visit, while `_scope` isn't cleared between visits.
 */
#include "game/ui/equipment/GameEqpInter.h"

#include "game/Assets.h"
#include "game/Game.h"
#include "game/Layout.h"
#include "game/gameManager/AniMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/EqpMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/ItemPictures.h"
#include "game/objects/Widgets.h"
#include "game/objects/ani/RaukAni.h"
#include "game/screens/InGame.h"
#include "game/ui/equipment/ArrowCircle.h"
#include "game/ui/equipment/GameEqpSc.h"
#include "game/ui/equipment/RemEqpEff.h"
#include "game/ui/lobby/TopInter.h"
#include "game/ui/story/PopTalk.h"

namespace game {
namespace {

using enum CameraPos;
using enum StatusSp::Mode;

constexpr std::array INVENTORIES{rules::SLOT_EQP, rules::SLOT_WEA};
/// By part.
constexpr std::array<CameraPos, rules::PARTS.size()> CLOSE_UPS{POS_HEAD, POS_BODY, POS_LEG, POS_WEA, POS_WEA};

constexpr Point LEFT_PANEL_AT{10, 413};
constexpr Point RIGHT_PANEL_AT{255, 413};
constexpr Point PANEL_ARROW_AT{242, 443};

constexpr double LIST_AWAY_X = 400;
constexpr double MENU_ENTERS_X = -200;
constexpr double MENU_AWAY_X = -400;
constexpr Seconds SLIDE = 0.5s;
constexpr Seconds LEAVE = 0.3s;
constexpr Seconds UNIT_FADE = 0.3s;

/// Radians between the direction of the drag and the mounting effect.
constexpr double MOUNTING_TILT = -0.3;
constexpr Seconds TUTORIAL_PAUSE = 1.5s;

RaukAni& unit() {
    return *AniMgr::getInstance().getRauk();
}

}  // namespace

GameEqpInter::GameEqpInter(InGame& lobby, Game& game)
    : _lobby(lobby), _game(game), _mounting(AniMgr::getInstance().getInter("Mounting")) {
    addChild(_mounting);
    _mounting->setTouchable(false);
    _mounting->setVisible(false);
    _scope.animate(*_mounting);

    _unequipFlash = add<RemEqpEff>();
    _circle = add<ArrowCircle>();
    _circle->onDrop.connect(_scope, std::bind_front(&GameEqpInter::eqpAct, this));
    _menu = add<EqpMenu>();

    const auto panels = place<Sprite>({0, -bannerLift().panels});
    panels->setTouchable(false);
    _leftPanel = panels->place<StatusSp>(LEFT_PANEL_AT);
    _leftPanel->setName("leftPanel");
    _rightPanel = panels->place<StatusSp>(RIGHT_PANEL_AT);
    _rightPanel->setName("rightPanel");
    _panelArrow = addImage(*panels, Assets::getGame(), "statusArrow", PANEL_ARROW_AT);
    _panelArrow->alignPivot();

    _list = add<GameEqpSc>(lobby, *this);
    setVisible(false);
}

void GameEqpInter::init() {
    _showing.clear();
    _list->setX(LIST_AWAY_X);
    _showing.tween(*_list, SLIDE, Ease::CircOut).x(0);
    _menu->setX(MENU_ENTERS_X);
    _showing.tween(*_menu, SLIDE, Ease::CircOut).x(0);
    activeMenu(_tab);
    // The tabs answer once the slide is over; as this waits in `_showing`, a `hide` within that
    // half second cancels it.
    _showing.after(SLIDE, [this] { armTabs(); });

    // In the tutorial only the circle may be touched; the dialogue frees the top bar again.
    _menu->setTouchable(!_lobby.tutoFlag());
    _list->setTouchable(!_lobby.tutoFlag());
    if (_lobby.tutoFlag()) _game.getCustomPopup<TopInter>().setTouchable(false);

    _menu->updateNewMarks();
    setVisible(true);
}

void GameEqpInter::hide(bool animated) {
    for (const rules::Inventory inventory : INVENTORIES) EqpMgr::getInstance().unsetNewFlagEqp(inventory);
    _showing.clear();
    _list->hide();
    _circle->destroy();
    // This has to follow `_list->hide()`, because leaving enhance mode there fills the panels with
    // a summary again.
    setInfo(STATUS_NONE);
    if (!animated) return setVisible(false);

    _showing.tween(*_list, SLIDE, Ease::CircOut).x(LIST_AWAY_X);
    _showing.tween(*_menu, LEAVE, Ease::CircOut).x(MENU_AWAY_X);
    _showing.after(LEAVE, [this] { setVisible(false); });
}

void GameEqpInter::armTabs() {
    for (const rules::Inventory tab : INVENTORIES) {
        _menu->tab(tab).onTrigger.connect(_showing, [this, tab] {
            if (tab != _tab) activeMenu(tab);
            playSound(SOUND_CLICK);
        });
    }
}

// `_tab` has to change before `_list->init`, which may leave enhance mode and so draw the summary
// for `_tab`.
void GameEqpInter::activeMenu(rules::Inventory tab) {
    _tab = tab;
    _menu->setActiveTab(tab);
    _list->init(tab);
    dropSelection();
}

void GameEqpInter::dropSelection() {
    _selected.reset();
    _circle->destroy();
    _lobby.moveBg(POS_EQP);
    showSummary();
}

// An item already worn gets no circle, as there is nothing to drag; another gets the circle and a
// close-up of its place. Null drops the selection.
void GameEqpInter::selectHandler(const EqpPtr& item) {
    if (!item) return hideSelectEqp();
    if (DataMgr::getInstance().isEquipped(item)) {
        _lobby.moveBg(POS_EQP);
        _circle->destroy();
    } else {
        _lobby.moveBg(CLOSE_UPS[rules::indexOf(item->type())]);
        _circle->init(item);
    }
    _selected = item;
    showSummary(item);
}

void GameEqpInter::hideSelectEqp() {
    setUpgMode(false);
    dropSelection();
}

void GameEqpInter::showSummary(const EqpPtr& item) {
    setInfo(_tab == rules::SLOT_EQP ? STATUS_RAUK : STATUS_WEAPON, item);
}

// The cases are tried in order. A preview puts the selected item in both panels, the right one
// with `previewExp`; a preview without a selection, or `STATUS_NONE`, clears both. An `item` goes
// on the right, with the one worn in its place on the left; otherwise `mode` fills the left panel
// alone.
void GameEqpInter::setInfo(StatusSp::Mode mode, const EqpPtr& item, int previewExp) {
    const bool previewing = mode == STATUS_UPG;
    if (previewing && _selected) {
        _leftPanel->init(STATUS_EQP, _selected);
        _rightPanel->init(STATUS_EQP, _selected, previewExp);
    } else if (previewing || mode == STATUS_NONE) {
        _leftPanel->init(STATUS_NONE);
        _rightPanel->init(STATUS_NONE);
    } else if (item) {
        const EqpPtr& worn = DataMgr::getInstance().getEquipped(item->type());
        _leftPanel->init(STATUS_EQP, worn);
        _rightPanel->init(STATUS_EQP, item, -1, worn);
    } else {
        _leftPanel->init(mode);
        _rightPanel->init(STATUS_NONE);
    }
    // The arrow leads from the old to the new: to the preview, or from the inventory to the unit.
    _panelArrow->setVisible(_rightPanel->visible());
    _panelArrow->setScaleX(previewing ? 1 : -1);
}

void GameEqpInter::showDesc(EqpHint hint, std::string_view extraHtml) {
    _menu->showHint(hint, extraHtml);
}

// Puts the item on first, then plays the effect once where it landed. In the tutorial the drop
// moves the dialogue on after a pause instead of being saved.
void GameEqpInter::eqpAct(const EqpPtr& item, Point at, double rotation) {
    wear(item->type(), item);
    _lobby.shake(item->type() == rules::Part::Leg ? ShakeKind::SHAKE_ROW : ShakeKind::SHAKE_COL);
    unit().ani(AniMgr::ANI_ACT);

    _mounting->setPosition(at);
    _mounting->setRotation(rotation + MOUNTING_TILT);
    _mounting->setAnimation("play_01", false);
    _mounting->setVisible(true);
    playSound(SOUND_MOUNT1);

    if (_lobby.tutoFlag())
        _scope.after(TUTORIAL_PAUSE, [this] { _game.getCustomPopup<PopTalk>().nextStep(); });
    else
        SaveMgr::getInstance().saveEqpLocal();
}

void GameEqpInter::removeRaukEqp() {
    if (!_selected || !DataMgr::getInstance().getEquipped(_selected->type())) return showSummary();
    // The item leaves `_selected` but is kept here, since the flash needs it after `wear` has
    // emptied the place.
    const EqpPtr item = std::exchange(_selected, nullptr);
    wear(item->type(), nullptr);
    _unequipFlash->init(*item, unit().getGlobalPos() + placeOnUnit(item->type()).anchor);
    SaveMgr::getInstance().saveEqpLocal();
    playSound(SOUND_EQP_REMOVE);
}

// Null takes the part off. The data changes first, so that the redraws below see it.
// `_list->update` redraws the cells without listing them anew, so the items keep their places
// until the next `fill`.
void GameEqpInter::wear(rules::Part part, const EqpPtr& item) {
    DataMgr::getInstance().setEquipped(part, item);
    unit().changeMyEqp(part, item);
    _list->hideSelect();
    _list->update();
    showSummary();
}

void GameEqpInter::sellRaukEqp() {
    _list->hideSelect();
    // The sold item has to leave the cells, so the list is filled anew rather than redrawn.
    _list->updateEqpObj();
    dropSelection();
}

// Swaps the unit for the floating item and back. The list has to set or clear its own enhancing
// flag before this runs, because `updateEqpObj` at the end reads that flag to choose between
// possible materials and the normal list.
void GameEqpInter::setUpgMode(bool on) {
    if (on && _selected)
        _circle->init(_selected, ArrowCircle::MODE_UPG);
    else
        _circle->destroy();
    if (on) {
        setInfo(STATUS_UPG);
        _lobby.moveBg(POS_EQP);
    } else {
        showSummary();
    }
    _scope.tween(unit(), UNIT_FADE).alpha(on ? 0 : 1);
    _list->updateEqpObj();
}

void GameEqpInter::afterUpgEqp() {
    // `hideSelect` comes first to end the list's enhance mode; otherwise `setUpgMode` would list
    // materials for the old target again.
    _list->hideSelect();
    _selected.reset();
    setUpgMode(false);
}

void GameEqpInter::afterExSlot(rules::Inventory inventory) {
    _list->afterExSlot(inventory);
}

}  // namespace game
