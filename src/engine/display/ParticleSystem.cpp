/*
 * Emits particles, moves them and draws them as copies of one picture. Each step first adds the
 * particles that have come due, then ages and moves all of them, then removes those whose life is
 * over. Random values are drawn once, at birth; size, rotation and colour are stored as start and
 * end pairs, and drawing blends between them by the share of life spent.
 */
#include "engine/display/ParticleSystem.h"

#include <cmath>

namespace engine {
namespace {

Point polar(double degrees, double length) {
    return {std::cos(toRadians(degrees)) * length, std::sin(toRadians(degrees)) * length};
}

}  // namespace

ParticleSystem::ParticleSystem(std::string_view settingsXml, Region picture)
    : _settings(ParticleSettings::parse(settingsXml)), _picture(std::move(picture)) {
    _particles.reserve(static_cast<std::size_t>(_settings.maxParticles));
    if (_settings.additive) setBlendMode(BlendMode::Add);
}

void ParticleSystem::stop(bool clearParticles) {
    // Particles already out live on to their end unless they are cleared, since `advanceTime`
    // moves them whether or not it emits.
    _emitFor = Seconds::zero();
    if (clearParticles) _particles.clear();
}

ParticleSystem::Particle ParticleSystem::spawn() const {
    const ParticleSettings& s = _settings;
    // Drawn once and used twice: as the direction of flight and as the starting angle of a
    // circling particle.
    const double angle = s.angle.draw();
    Particle particle{.lifespan = s.lifespan.draw(),
                      .origin = _emitter,
                      .position = _emitter + Point{s.offsetX.draw(), s.offsetY.draw()},
                      .velocity = polar(angle, s.speed.draw()),
                      .radialAcceleration = s.radialAcceleration.draw(),
                      .tangentialAcceleration = s.tangentialAcceleration.draw(),
                      .angle = angle,
                      .turnRate = s.turnRate.draw(),
                      .radius = {s.startRadius.draw(), s.endRadius.draw()},
                      .size = {s.startSize.draw(), s.endSize.draw()},
                      .rotation = {s.startRotation.draw(), s.endRotation.draw()}};
    for (std::size_t i = 0; i < 4; ++i) {
        particle.color[i][0] = s.startColor[i].draw();
        particle.color[i][1] = s.endColor[i].draw();
    }
    return particle;
}

void ParticleSystem::move(Particle& p, double time) const {
    p.age += time;
    // Such a particle is removed in the same step, so it need not move.
    if (p.age >= p.lifespan) return;
    if (_settings.radial) {
        p.angle += p.turnRate * time;
        // Uses the emitter's present place, so circling particles follow it when it moves, while
        // flying ones keep the origin they were born with. The minus puts a particle at angle 0 to
        // the left of the emitter.
        p.position = _emitter - polar(p.angle, std::lerp(p.radius[0], p.radius[1], p.age / p.lifespan));
        return;
    }
    const Point away = p.position - p.origin;
    // The floor prevents a division by zero for a particle still at its origin.
    const double distance = std::max(0.01, std::hypot(away.x, away.y));
    // Dividing by the distance here makes `away` a unit direction below: with `away` (3, 4) and a
    // radial acceleration of 10, the push is (6, 8); a tangential 10 gives (-8, 6), at right
    // angles to it.
    const double radial = p.radialAcceleration / distance, tangential = p.tangentialAcceleration / distance;
    p.velocity.x += (_settings.gravity.x + away.x * radial - away.y * tangential) * time;
    p.velocity.y += (_settings.gravity.y + away.y * radial + away.x * tangential) * time;
    p.position = p.position + Point{p.velocity.x * time, p.velocity.y * time};
}

void ParticleSystem::advanceTime(Seconds passed) {
    if (isEmitting() && _settings.lifespan.mean > 0) {
        _emitFor -= passed;
        // Keeps the system near its maximum: 100 particles living 2 s on average means 50 a
        // second, or about 0.83 per 1/60 s, with the fraction carried over in `_due`. Particles
        // that come due while it is full are dropped, not saved up.
        for (_due += passed.count() * _settings.maxParticles / _settings.lifespan.mean; _due >= 1; _due -= 1)
            if (numParticles() < _settings.maxParticles) _particles.push_back(spawn());
    }
    for (Particle& particle : _particles) move(particle, passed.count());
    // Must follow the moves, so that `draw` only meets particles whose age is below their
    // lifespan.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifespan; });
}

void ParticleSystem::draw(DrawList& list, const DrawState& state) {
    // Puts the middle of the picture at the origin, so that it turns and scales about its centre.
    const Matrix centred{.tx = -_picture.size.width / 2, .ty = -_picture.size.height / 2};
    for (const Particle& p : _particles) {
        const auto now = [&](const double(&span)[2]) { return std::lerp(span[0], span[1], p.age / p.lifespan); };
        // Variance can push a colour part outside 0 to 1.
        const auto channel = [&](int i) { return std::clamp(now(p.color[i]), 0.0, 1.0); };
        // Size is the drawn width: 32 on a picture 64 wide gives 0.5, and the height shrinks
        // alike. A size below zero would mirror the picture, so it counts as 0.
        const double scale = std::max(0.0, now(p.size)) / _picture.size.width;
        DrawState own = state;
        own.matrix = state.matrix * Matrix::place(p.position, toRadians(now(p.rotation)), scale, scale) * centred;
        own.tint = state.tint * Color{channel(0), channel(1), channel(2)};
        own.alpha *= channel(3);
        list.add(own, _picture);
    }
}

}  // namespace engine
