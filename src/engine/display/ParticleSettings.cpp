/*
 * Turns the XML of a particle emitter into plain numbers and draws the random values that
 * particles start with. Parsing reads each setting by element and attribute, pairing most means
 * with the element that holds their variance. The result keeps nothing of the XML, and each later
 * `draw` gives a fresh value around its mean.
 */
#include "engine/display/ParticleSettings.h"

#include <stdexcept>
#include <string>

#include <pugixml.hpp>
#include <strings.h>

#include "engine/core/Random.h"

namespace engine {
namespace {

constexpr int BLEND_ONE = 1;

/// The editors that write these files disagree on the case of some names.
double read(pugi::xml_node config, const std::string& element, const char* attribute = "value") {
    // Only element names ignore case; attribute names must match exactly.
    const auto named = [&](pugi::xml_node node) { return strcasecmp(node.name(), element.c_str()) == 0; };
    // A missing element or attribute reads as 0, since pugixml hands back empty nodes whose number
    // is 0.
    return config.find_child(named).attribute(attribute).as_double();
}

}  // namespace

double ParticleSettings::Varied::draw() const {
    // A mean of 10 with a variance of 2 gives values from 8 to 12. Without variance no random
    // number is used up.
    return variance == 0 ? mean : randomBetween(mean - variance, mean + variance);
}

ParticleSettings ParticleSettings::parse(std::string_view xml) {
    pugi::xml_document document;
    document.load_buffer(xml.data(), xml.size());
    const pugi::xml_node config = document.child("particleEmitterConfig");
    // The root is the one element that must be there, spelled exactly so.
    if (!config) throw std::runtime_error("particle settings are damaged");

    const auto varied = [&](const std::string& element, const char* attribute = "value") {
        // Asking for "speed" also reads "speedVariance", from the same attribute.
        return Varied{read(config, element, attribute), read(config, element + "Variance", attribute)};
    };
    const auto color = [&](const std::string& element) {
        return std::array{varied(element, "red"), varied(element, "green"), varied(element, "blue"),
                          varied(element, "alpha")};
    };
    // The two accelerations are read by hand because their variance elements shorten the name to
    // "Accel", which `varied` would not find. The offsets have a mean of 0, so particles spread
    // evenly around the emitter. Circling particles go from the largest radius to the smallest.
    return {.radial = read(config, "emitterType") == 1,
            .additive = read(config, "blendFuncDestination") == BLEND_ONE,
            .maxParticles = read(config, "maxParticles"),
            .gravity = {read(config, "gravity", "x"), read(config, "gravity", "y")},
            .offsetX = {0, read(config, "sourcePositionVariance", "x")},
            .offsetY = {0, read(config, "sourcePositionVariance", "y")},
            .lifespan = varied("particleLifespan"),
            .angle = varied("angle"),
            .speed = varied("speed"),
            .radialAcceleration = {read(config, "radialAcceleration"), read(config, "radialAccelVariance")},
            .tangentialAcceleration = {read(config, "tangentialAcceleration"), read(config, "tangentialAccelVariance")},
            .startRadius = varied("maxRadius"),
            .endRadius = varied("minRadius"),
            .turnRate = varied("rotatePerSecond"),
            .startSize = varied("startParticleSize"),
            .endSize = varied("finishParticleSize"),
            .startRotation = varied("rotationStart"),
            .endRotation = varied("rotationEnd"),
            .startColor = color("startColor"),
            .endColor = color("finishColor")};
}

}  // namespace engine
