/*
 * Plays the opening clip over the stage and then moves on to the battle or the lobby. The clip
 * exists only while it is in use, and dropClip ends it both at its natural end and when the screen
 * is left.
 */
#include "game/screens/InMovie.h"

#include "engine/display/Stage.h"
#include "game/Main.h"
#include "game/OPENING_ANI.h"
#include "game/events/NavigationEvent.h"
#include "game/gameManager/DataMgr.h"
#include "game/manager/SoundMgr.h"

namespace game {

void InMovie::initialize() {
    // Taking the value out of _preset means a later call does not play the clip again.
    if (std::exchange(_preset, std::nullopt)) playMovie();
    setVisible(true);
}

void InMovie::disposeTemporarily() {
    dropClip();
    setVisible(false);
}

void InMovie::pauseGame() {
    if (_clip) _clip->stop();
}

void InMovie::continueGame() {
    if (_clip) _clip->play(SoundMgr::getInstance().getMusicSt());
}

void InMovie::playMovie() {
    dropClip();
    const double scale = Main::STAGE_FULL_HEIGHT / OPENING_ANI::HEIGHT;
    // The width is divided by the scale that will enlarge it: at scale 2, a stage 1000 wide needs
    // a clip of 500.
    _clip = std::make_shared<OPENING_ANI>(Main::STAGE_FULL_WIDTH / scale);
    _clip->setPosition(Main::STAGE_FULL_WIDTH / 2.0, Main::STAGE_FULL_HEIGHT / 2.0);
    _clip->setScale(scale);
    // The clip is not a child of this screen, so hiding the screen does not hide it; dropClip must
    // remove it.
    engine::Stage::getInstance().overlay().addChildAt(_clip, 0);

    _clip->playStart.connect(_scope, [this] { _clip->LANG = currentLang(); });
    _clip->playEnd.connect(_scope, [this] {
        dropClip();
        const bool tutorial = DataMgr::getInstance().tuto;
        dispatch(NavigationEvent(tutorial ? NavigationEvent::movieToBattle : NavigationEvent::movieToGame));
    });
    _clip->play(1);
}

void InMovie::dropClip() {
    // The handlers go first, so that stopping the clip cannot trigger the playEnd handler.
    _scope.clear();
    if (!_clip) return;
    _clip->stop();
    std::exchange(_clip, nullptr)->removeFromParent();
}

}  // namespace game
