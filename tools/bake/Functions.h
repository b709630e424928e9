#pragma once

#include <span>

#include "Value.h"

namespace bake {

/// Calls one of the functions that template expressions know.
Value callFunction(std::string_view name, std::span<const Value> arguments);

}  // namespace bake
