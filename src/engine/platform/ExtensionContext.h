#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Signal.h"

namespace engine {

/// The line to the native side of one extension: named calls that answer at once, and status messages coming back.
class ExtensionContext {
public:
    using Answer = std::variant<std::monostate, double, std::string>;
    using Arguments = std::vector<std::string>;
    using Level = std::optional<std::string>;

    virtual ~ExtensionContext() = default;

    virtual Answer call(std::string_view function, const Arguments& arguments) = 0;

    /// A code and a level. Never sent from inside `call`.
    Signal<std::string_view, const Level&> onStatus;
};

}  // namespace engine
