#pragma once

#include "Sprite.h"

namespace bake {

/// Raise this whenever the same sprites would be packed or described in another way.
constexpr int PAGE_FORMAT = 5;

/// An atlas: its one picture, and the XML that says where each region lies in it.
struct Page {
    Bitmap bitmap;
    std::string layout;
};

/// Packs the sprites, which are those of the drawings in the same order. Equal sprites share their texels.
/// What only one language shows lies below the rest, in a section for each language, so that the game can load one.
Page packPage(const std::vector<Drawing>& drawings, const std::vector<Sprite>& sprites);

}  // namespace bake
