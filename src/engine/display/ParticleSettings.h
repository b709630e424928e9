#pragma once

#include <array>
#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {

/// A particle-designer file. Lengths are points, times seconds, and angles degrees clockwise from the x axis.
struct ParticleSettings {
    /// A value that each particle draws from `mean` ± `variance`.
    struct Varied {
        double mean = 0;
        double variance = 0;

        double draw() const;
    };

    static ParticleSettings parse(std::string_view xml);

    /// Particles circle the emitter instead of flying from it.
    bool radial = false;
    bool additive = false;
    double maxParticles = 0;
    Point gravity;
    Varied offsetX, offsetY, lifespan, angle, speed, radialAcceleration, tangentialAcceleration;
    Varied startRadius, endRadius, turnRate;
    Varied startSize, endSize, startRotation, endRotation;
    /// Red, green, blue, alpha.
    std::array<Varied, 4> startColor, endColor;
};

}  // namespace engine
