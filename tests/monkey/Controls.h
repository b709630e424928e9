#pragma once

#include <string>
#include <vector>

#include "game/Prelude.h"

namespace test {

/// Something that listens for touches and that a finger can reach right now.
struct Control {
    /// Its own, or else that of its nearest named ancestor after a '/'.
    std::string name;
    game::Point point;
    game::Rect box;
};

std::vector<Control> reachableControls();

}  // namespace test
