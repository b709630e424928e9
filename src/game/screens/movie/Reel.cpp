/*
 * A row of shots is played as one film, addressed by a single frame number. All shots are built
 * hidden, and `show` turns on the one that holds the frame.
 */
#include "game/screens/movie/Reel.h"

#include "game/Assets.h"
#include "game/screens/movie/Shot.h"

namespace game {
namespace {

/// The skeletons in assets/rigs/movie, which say how long each lasts.
constexpr std::string_view SHOTS[] = {"Planet", "Forest", "Beach", "Gasp",   "Strike", "Landing", "Volcano", "Desert",
                                      "Throne", "Dive",   "Call",  "Waking", "Surf",   "Charge",  "Title"};

}  // namespace

Reel::Reel() {
    const TextureAtlas sets(engine::Texture::fromBaked(Assets::create("MovieAtlasTexture")),
                            Assets::create("MovieAtlas"));
    Shot::Families families;
    for (const std::string_view name : SHOTS)
        _shots.push_back(add<Shot>(fmt::format("Movie{}Json", name), sets, families));
    for (const auto& shot : _shots) shot->setVisible(false);
}

void Reel::show(int frame, Lang lang) {
    for (const auto& shot : _shots) {
        shot->setVisible(frame >= 1 && frame <= shot->length());
        if (shot->visible()) {
            shot->setLanguage(lang);
            shot->runTo(frame);
        }
        // The frame becomes relative to the next shot. With lengths 100 and 80, frame 130 is frame
        // 30 of the second shot, then -50, which hides the rest.
        frame -= shot->length();
    }
}

}  // namespace game
