#pragma once

#include <string_view>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/ParticleSettings.h"

namespace engine {

/// An emitter and its particles. It is stopped at first and moves only on the animation clock.
class ParticleSystem : public DisplayObject, public Animatable {
public:
    ParticleSystem(std::string_view settingsXml, Region picture);

    /// Emits until stopped.
    void start() { start(Seconds::max()); }
    void start(Seconds duration) { _emitFor = duration; }
    /// The living particles finish their way, unless cleared.
    void stop(bool clearParticles = false);
    bool isEmitting() const { return _emitFor > Seconds::zero(); }

    /// Where new particles appear; the living ones do not follow.
    Point emitter() const { return _emitter; }
    void setEmitter(Point position) { _emitter = position; }
    int numParticles() const { return static_cast<int>(_particles.size()); }
    /// May be changed at any time. `maxParticles` also sets the rate of emission.
    ParticleSettings& settings() { return _settings; }

    void advanceTime(Seconds passed) override;
    Rect localBounds() const override { return {}; }

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    struct Particle {
        double age, lifespan;
        Point origin, position, velocity;
        double radialAcceleration, tangentialAcceleration;
        double angle, turnRate;
        /// Each from birth to death.
        double radius[2], size[2], rotation[2], color[4][2];
    };

    Particle spawn() const;
    void move(Particle& particle, double time) const;

    ParticleSettings _settings;
    Region _picture;
    Point _emitter;
    Seconds _emitFor{0};
    /// The fraction of a particle that is due.
    double _due = 0;
    std::vector<Particle> _particles;
};

}  // namespace engine
