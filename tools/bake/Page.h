#pragma once

#include "Sprite.h"

namespace bake {

/// An atlas: its one picture, and the XML that says where each region lies in it.
struct Page {
    Bitmap bitmap;
    std::string layout;
};

/// Packs the sprites, which are those of the drawings in the same order. Equal sprites share their texels.
Page packPage(const std::vector<Drawing>& drawings, const std::vector<Sprite>& sprites);

}  // namespace bake
