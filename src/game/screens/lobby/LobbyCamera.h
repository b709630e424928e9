#pragma once

#include "game/Prelude.h"
#include "game/screens/lobby/LobbyTypes.h"

namespace game {

/// Moves, zooms and shakes the hangar. A shake rides on top of whatever move is under way.
class LobbyCamera {
public:
    /// Puts `scene` at home, close up for the unit's entrance.
    explicit LobbyCamera(Sprite& scene);

    /// Also stops a shake where it is.
    void moveTo(CameraPos position);
    void zoomOut();
    /// The two halves of the unit's departure.
    void zoomIn();
    void panToGate();

    /// After the two short kinds, which greet a new item, the camera returns to the equipment view.
    void shake(ShakeKind kind);
    void stopShake();

private:
    Sprite& _scene;
    Scope _moving, _shaking;
};

}  // namespace game
