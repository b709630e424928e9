/*
 * Builds the pilot choice on entry and keeps it in a Visit that lives until disposeTemporarily. A
 * tap on a pilot changes only the local selection; the OK button sends it through
 * ConnectMgr::saveChar. The screen then waits for afterAni, which shuts off the input, plays the
 * chosen pilot's cheer and navigates to the game two seconds later. Dropping the visit makes the
 * next initialize build a fresh one.
 */
#include "game/screens/InSelect.h"

#include <utility>

#include "game/Assets.h"
#include "game/Game.h"
#include "game/Layout.h"
#include "game/Main.h"
#include "game/gameManager/AniMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/Widgets.h"
#include "game/objects/ani/CharAni.h"

namespace game {
namespace {

/// One pilot's half of the screen.
struct BayLayout {
    Pilot pilot;
    // facing is used as the horizontal scale, so -1 mirrors the pilot and 1 leaves it as drawn.
    double pilotX, facing;
    std::string_view side;
    double frameX, markX, captionX;
    std::string_view effect;
    double effectX;
};
constexpr std::array<BayLayout, 2> BAYS{{
    {Pilot::CHAR_BOY, 200, -1, "L", 15, 15, 30, "Select1", 226},
    {Pilot::CHAR_GIRL, 600, 1, "R", 344, 695, 495, "Select2", 569},
}};
constexpr double PILOT_Y = 500, FRAME_Y = 24, MARK_Y = 25, CAPTION_Y = 323, EFFECT_Y = 230;
constexpr double BACKGROUND_Y = -60;
constexpr Point TITLE_AT{250, -5};
constexpr Point OK_AT{312, 358};
constexpr Seconds CHEER_TIME = 2s;

}  // namespace

struct InSelect::Visit {
    struct Bay {
        std::shared_ptr<CharAni> pilot;
        std::shared_ptr<MovieClip> frame;
        AniMgr::Skeleton effect;
    };

    explicit Visit(Sprite& screen);
    void select(int pilot);

    std::array<Bay, BAYS.size()> bays;
    std::shared_ptr<Button> okBtn;
    int selected = 0;
    Scope scope;
    // Kept apart from scope so that afterAni can cut off the taps and the OK button while the
    // effect's animation and the cheer timer, both held by scope, go on.
    Scope input;
};

InSelect::Visit::Visit(Sprite& screen) {
    const TextureAtlas& atlas = Assets::getSelect();
    const auto background = addImage(screen, atlas, "selectBg");
    // A background wider than the stage gets a negative x and overhangs equally on both sides.
    background->setPosition((Main::STAGE_WIDTH - background->width()) / 2, BACKGROUND_Y);

    const auto pilots = screen.place<Sprite>({Main::WIDTH_FIX, 0});
    const auto trim = screen.place<Sprite>({Main::WIDTH_FIX, 0});
    okBtn = addWordButton(screen, atlas, "okBtn", centred(OK_AT));
    const auto effects = screen.place<Sprite>({Main::WIDTH_FIX, 0});
    trim->setTouchable(false);
    effects->setTouchable(false);

    for (const BayLayout& layout : BAYS) {
        const int number = static_cast<int>(layout.pilot);
        const auto sided = [&](std::string_view stem) { return fmt::format("{}{}", stem, layout.side); };
        // Bays are stored under the pilot's enum value, not the row in BAYS, so the value must be
        // below BAYS.size(); select and initialize index with the same number.
        Bay& bay = bays[number];

        bay.pilot = AniMgr::getInstance().getChar(layout.pilot);
        bay.pilot->setPosition(layout.pilotX, PILOT_Y);
        bay.pilot->setScaleX(layout.facing);
        bay.pilot->init();
        pilots->addChildAt(bay.pilot, 0);

        bay.frame = addClip(*trim, atlas, sided("selectBox"), {layout.frameX, FRAME_Y});
        // With no pilot chosen yet the stored number is negative and matches neither bay, so no
        // mark is drawn.
        if (DataMgr::getInstance().getUserChar() == number)
            addWordImage(*trim, atlas, sided("used"), {layout.markX, MARK_Y});
        addWordImage(*trim, atlas, sided("cover"), {layout.captionX, CAPTION_Y});

        bay.effect = AniMgr::getInstance().getInter(layout.effect);
        bay.effect->setPosition(layout.effectX, EFFECT_Y);
        bay.effect->clearAnimation();
        effects->addChild(bay.effect);
        scope.animate(*bay.effect);
    }
    addWordImage(*trim, atlas, "selectTitle", TITLE_AT);
}

void InSelect::Visit::select(int pilot) {
    selected = pilot;
    for (const Bay& bay : bays) {
        const bool chosen = &bay == &bays[pilot];
        bay.pilot->active(chosen);
        bay.frame->setFrame(chosen ? 1 : 0);
    }
}

InSelect::InSelect(Game& game) : _game(game) {
    setVisible(false);
}

InSelect::~InSelect() = default;

void InSelect::initialize() {
    // A repeated call while the visit exists keeps the current selection and connects no handler
    // twice.
    if (_visit) return;
    _game.setLoadingPer(20);
    _visit = std::make_unique<Visit>(*this);
    _game.setLoadingPer(100);

    for (int pilot = 0; pilot < DataMgr::CHAR_NUM; ++pilot)
        _visit->bays[pilot].pilot->onPhase(_visit->input, TouchPhase::Began, [this, pilot](const Touch&) {
            _visit->select(pilot);
            playSound(SOUND_CLICK);
        });
    _visit->okBtn->onTrigger.connect(_visit->input, [this] { ConnectMgr::getInstance().saveChar(_visit->selected); });
    // Runs select once so that one bay is lit from the start: a stored -1 becomes pilot 0, while 1
    // stays 1.
    _visit->select(std::max(0, DataMgr::getInstance().getUserChar()));

    SoundMgr::getInstance().playMusic(BGM_BASE);
    setVisible(true);
}

void InSelect::afterAni() {
    // What the tutorial put on the unit is kept only now, since a tutorial that is cut short starts over without it.
    if (std::exchange(DataMgr::getInstance().tuto, false)) SaveMgr::getInstance().saveEqpLocal();
    // The tutorial save above is done even when the screen has no visit; only the cheer needs one.
    if (!_visit) return;
    _visit->input.clear();
    const Visit::Bay& bay = _visit->bays[_visit->selected];
    bay.pilot->ani(AniMgr::ANI_SELECT);
    playSound(SOUND_CHAR_SELECTED);
    bay.effect->setAnimation("play_01", false);
    _visit->scope.after(CHEER_TIME, [this] { dispatch(NavigationEvent(NavigationEvent::selectToGame)); });
}

void InSelect::disposeTemporarily() {
    setVisible(false);
    // Ending the visit also ends its scope, so a cheer still waiting cannot navigate after the
    // screen has closed.
    _visit.reset();
    removeChildren();
    AniMgr::getInstance().destroyChar();
    SoundMgr::getInstance().stopAll();
}

}  // namespace game
