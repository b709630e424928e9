#pragma once

#include "Recipe.h"

namespace sound {

/// Renders an effect. The same recipe always gives the same samples.
Stereo synthesize(const Recipe& recipe);

}  // namespace sound
