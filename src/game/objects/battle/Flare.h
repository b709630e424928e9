#pragma once

#include "game/Palette.h"
#include "game/Prelude.h"

namespace game {

/// An additive clip that keeps its colours on bright scenery. Light added to sand or sky washes out to white, so it
/// first darkens what lies behind it, in its own shape.
class Flare : public MovieClip {
public:
    /// `shade` is the share of the scenery's light that it takes away.
    explicit Flare(engine::Frames frames, double shade = SHADE) : MovieClip(std::move(frames)), _shade(shade) {
        setBlendMode(BlendMode::Add);
    }

    static constexpr double SHADE = 0.8;

protected:
    void draw(engine::DrawList& list, const engine::DrawState& state) override {
        if (_shade > 0) {
            engine::DrawState shadow = state;
            shadow.blend = BlendMode::Normal;
            shadow.tint = palette::BLACK;
            shadow.alpha *= _shade;
            MovieClip::draw(list, shadow);
        }
        MovieClip::draw(list, state);
    }

private:
    double _shade;
};

}  // namespace game
