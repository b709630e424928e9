/*
 * Composes the title picture and plays its opening on a fixed timetable. The constructor places
 * the parts with just the background showing; play then schedules the unit's flight, the title's
 * slide and the final callback, all measured from the same moment. The background shrinks from 1.8
 * to 1.06 meanwhile, which reads as the camera drawing back. Timers, tweens and clips share one
 * scope.
 */
#include "game/screens/intro/TitleScene.h"

#include "game/Assets.h"
#include "game/Layout.h"
#include "game/Main.h"
#include "game/custom/InGameConst.h"
#include "game/objects/Widgets.h"

namespace game {
namespace {

// Times from the start of the opening.
constexpr Seconds UNIT_AT = 0.4s;
// The title starts before the unit has landed: the flight runs from 0.4 s to 1.9 s, the slide from
// 1.68 s to 1.98 s.
constexpr Seconds TITLE_AT = 1.68s;
// Leaves 0.4 s of rest after the title's slide ends.
constexpr Seconds DONE_AT = 2.38s;

constexpr Point UNIT_FROM{2057, -394};
constexpr Point TITLE_POS{18, 23};
constexpr double TITLE_FROM_X = -412;
constexpr double EFFECT_FPS = 30;

/// The shine runs over the letters, so each language has its own.
struct TitleEffects {
    // A clip name in the intro atlas. The flare uses the same clip in each language and differs
    // just in its place.
    std::string_view shine;
    Point shinePos;
    Point flarePos;
};
constexpr Localized<TitleEffects> TITLE_EFFECTS{
    {"titleEffA", {35, 41}, {170, -85}},
    {"titleEffE", {35, 41}, {198, -85}},
    {"titleEffJ", {32, 37}, {198, -85}},
};

struct Emitter {
    std::string_view settings;
    std::string_view picture;
};
constexpr std::array<Emitter, 2> EMITTERS{{{"ParticleConfigIntro1", "p1"}, {"ParticleConfigIntro2", "p2"}}};

}  // namespace

TitleScene::TitleScene() {
    const TextureAtlas& atlas = Assets::getIntro();
    _bg = addImage(*this, atlas, "bg", {Main::STAGE_CENTER_X, Main::STAGE_HEIGHT / 2});
    _bg->alignPivot();
    _bg->setScale(1.8);

    _unit = addImage(*this, atlas, "rauk", centred(UNIT_FROM));
    _unit->setPivot(467, 37);
    _unit->setScale(2.5);

    _title = addWordImage(*this, atlas, "titleTxt", {TITLE_FROM_X, TITLE_POS.y});
    const TitleEffects& effects = TITLE_EFFECTS.get();
    const auto shine = addClip(*this, atlas, effects.shine, centred(effects.shinePos), EFFECT_FPS);
    const auto flare = addClip(*this, atlas, "titleEffB", centred(effects.flarePos), EFFECT_FPS);
    flare->setScale(2);
    // Additive blending brightens what lies beneath instead of covering it.
    flare->setBlendMode(BlendMode::Add);
    _titleEffects = {shine, flare};

    // The background stays visible and touchable, since it receives the tap that starts the game.
    // The particle systems are added after this loop, so it does not hide them.
    for (const auto& child : children()) {
        child->setVisible(child == _bg);
        child->setTouchable(child == _bg);
    }

    for (const Emitter& emitter : EMITTERS) {
        const auto particles =
            add<engine::ParticleSystem>(Assets::create(emitter.settings), atlas.get(emitter.picture, 0));
        particles->setEmitter({Main::STAGE_CENTER_X, Main::STAGE_HEIGHT});
        particles->setTouchable(false);
        // On the clock from the beginning, but not started until slideTitleIn.
        _scope.animate(*particles);
        _particles.push_back(particles);
    }
}

void TitleScene::play(std::function<void()> done) {
    _scope.tween(*_bg, 2s, Ease::QuintInOut).scale(1.06);
    _scope.after(UNIT_AT, [this] { flyUnitIn(); });
    _scope.after(TITLE_AT, [this] { slideTitleIn(); });
    _scope.after(DONE_AT, std::move(done));
}

void TitleScene::flyUnitIn() {
    _unit->setVisible(true);
    // Grows smaller from 2.5 to 0.91 while it moves, as if flying away from the viewer.
    _scope.tween(*_unit, 1.5s, Ease::QuintInOut).position(centred(InGameConst::INTRO_RAUK_POS)).scale(0.91);
}

void TitleScene::slideTitleIn() {
    _title->setVisible(true);
    _scope.tween(*_title, 0.3s, Ease::CircOut).x(centred(TITLE_POS).x);
    // The effects stand at their final places and do not travel with the title.
    for (const auto& effect : _titleEffects) {
        effect->setVisible(true);
        _scope.animate(*effect);
    }
    for (const auto& particles : _particles) particles->start();
}

}  // namespace game
