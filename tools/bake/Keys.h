#pragma once

#include <functional>
#include <string>

#include "Value.h"
#include "engine/skeleton/Track.h"

namespace bake {

using Keys = std::vector<engine::Key>;

/// Reads a track, "frame value [ease], ..." or one bare value; `valueOf` turns each value's word into a number.
Keys parseKeys(std::string_view track, const std::function<double(const std::string&)>& valueOf);
Keys parseKeys(std::string_view track);

/// Drops the linear keys that lie on the line between their neighbours, as most of a sampled track's do.
Keys thinned(const Keys& keys);

/// Red (0), green (1) or blue (2) of "#RRGGBB" or "#RGB", from 0 to 1.
double colorChannel(const std::string& color, size_t channel);

}  // namespace bake
