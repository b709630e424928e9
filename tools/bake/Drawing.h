#pragma once

#include <optional>
#include <string>

#include "Xml.h"

namespace bake {

/// Texels to the point, unless a source says otherwise.
constexpr double DEFAULT_DENSITY = 2;

/// One region of an atlas, before it is rendered.
struct Drawing {
    std::string name;
    /// The source that it came from, for error messages.
    std::string file;
    /// The content of an `<svg>` element that needs nothing else.
    std::string svg;
    double density = DEFAULT_DENSITY;
    /// The frame of a picture; a rig's piece has none, and is as large as what it draws.
    std::optional<Pair> size = {};
    Pair origin = {};
    /// Of a picture with words: the number of its language, and the name of the same picture in the first language.
    std::optional<int> language = {};
    std::string korean = {};
};

}  // namespace bake
