/*
 * One scene sprite is moved and zoomed through its position and scale, by tweens in `_moving`,
 * while a shake writes its pivot from a callback in `_shaking`. Keeping the two apart lets a shake
 * add to a move without either overwriting the other. `moveTo` first calls `stopShake`, which
 * folds the pivot into the position, so the next glide starts from what is on screen.
 */
#include "game/screens/lobby/LobbyCamera.h"

#include "game/Layout.h"
#include "game/Main.h"
#include "game/custom/InGameConst.h"

namespace game {
namespace {

constexpr double HOME_Y = 330;
constexpr double CLOSE_UP = 1.2;
constexpr double DEPARTURE_DROP = 30, DEPARTURE_PAN = -180;
constexpr Seconds MOVE_TIME = 0.5s;

/// From home, by `CameraPos`.
constexpr std::array<Point, 7> VIEWS{{{0, 0},
                                      {-200, 0},
                                      InGameConst::EQP_POS_HEAD.view,
                                      InGameConst::EQP_POS_BODY.view,
                                      InGameConst::EQP_POS_LEG.view,
                                      InGameConst::EQP_POS_WEAPON.view,
                                      {0, 0}}};

/// One step a frame, followed by a rest.
constexpr std::array JOLT{11.5, 6.0,  0.5,  -5.0,  -10.5, -7.15, -3.8, -0.45, 2.9, 6.25,
                          4.1,  1.95, -0.2, -2.35, -4.5,  -3.6,  -2.7, -1.8,  -0.9};
// The 19 steps of the table are followed by 44 frames at zero, which delay the return to the
// equipment view.
constexpr std::size_t JOLT_FRAMES = 63;

/// One step every two frames.
constexpr std::array<Point, 20> RUMBLE{{{-7, 8}, {-1, -1.5}, {5, -11}, {4.5, -1}, {4, 9},      {-2.5, 2}, {-9, -5},
                                        {-2, 2}, {5, 9},     {0, 2.5}, {-5, -4},  {0.5, -2.5}, {6, -1},   {2.5, 1.5},
                                        {-1, 4}, {-0.5, 1},  {0, -2},  {0, 1},    {0, 4},      {0, 2}}};
// That is 41 frames: 40 for the 20 steps, then one at zero, so the scene is back in place when the
// shake ends.
constexpr std::size_t RUMBLE_FRAMES = 2 * RUMBLE.size() + 1;

/// Nothing once the shake is over.
std::optional<Point> shakeOffset(ShakeKind kind, std::size_t frame) {
    if (kind == ShakeKind::SHAKE_OUT) {
        if (frame >= RUMBLE_FRAMES) return std::nullopt;
        return frame / 2 < RUMBLE.size() ? RUMBLE[frame / 2] : Point{};
    }
    if (frame >= JOLT_FRAMES) return std::nullopt;
    const double step = frame < JOLT.size() ? JOLT[frame] : 0;
    return kind == ShakeKind::SHAKE_ROW ? Point{step, 0} : Point{0, step};
}

Point home() {
    return {Main::STAGE_CENTER_X, HOME_Y};
}

Point viewOf(CameraPos position) {
    using enum CameraPos;
    // Over a banner the stat panels would hide these parts, so their close-ups rise with the panels.
    const bool low = position == POS_BODY || position == POS_LEG || position == POS_WEA;
    // The result is added to the scene's position, so subtracting from y raises the picture.
    return VIEWS[rules::indexOf(position)] - Point{0, low ? bannerLift().panels : 0};
}

}  // namespace

LobbyCamera::LobbyCamera(Sprite& scene) : _scene(scene) {
    _scene.setPosition(home());
    _scene.setScale(CLOSE_UP);
}

void LobbyCamera::moveTo(CameraPos position) {
    stopShake();
    const Point target = home() + viewOf(position);
    if (position == CameraPos::POS_DRAW) {
        // A glide still running would pull the scene away from the view it has just cut to.
        _moving.clear();
        _scene.setScale(1);
        _scene.setPosition(target);
    } else {
        _moving.tween(_scene, MOVE_TIME, Ease::CircOut).position(target);
    }
}

void LobbyCamera::zoomOut() {
    _moving.tween(_scene, MOVE_TIME, Ease::CircOut).scale(1);
}

void LobbyCamera::zoomIn() {
    _moving.clear();
    // The departure starts from home whatever view was showing, then sinks from y 330 to 360 while
    // it grows.
    _scene.setPosition(home());
    _moving.tween(_scene, 0.3s, Ease::CircOut).scale(CLOSE_UP).y(HOME_Y + DEPARTURE_DROP);
}

void LobbyCamera::panToGate() {
    _moving.tween(_scene, 1.4s, Ease::CircIn).x(home().x + DEPARTURE_PAN);
}

void LobbyCamera::shake(ShakeKind kind) {
    _shaking.clear();
    // The frame counter lives in the callback, so a new shake starts from the first step.
    _shaking.everyFrame([this, kind, frame = std::size_t{0}]() mutable {
        if (const auto offset = shakeOffset(kind, frame++))
            _scene.setPivot(-offset->x, -offset->y);
        else if (kind == ShakeKind::SHAKE_OUT)
            stopShake();
        else
            moveTo(CameraPos::POS_EQP);
    });
}

void LobbyCamera::stopShake() {
    _shaking.clear();
    // The scene's origin is mapped through its matrix to find where it is drawn now. At scale 1.2,
    // a pivot x of -11.5 draws it 13.8 to the right, so 13.8 goes into the position and clearing
    // the pivot causes no jump.
    _scene.setPosition(_scene.matrix().apply(Point{}));
    _scene.setPivot(0, 0);
}

}  // namespace game
