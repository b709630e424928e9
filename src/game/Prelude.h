#pragma once

// What nearly every file of the game needs, and the engine's names that it uses unqualified. Precompiled.

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/core/Signal.h"
#include "engine/core/Singleton.h"
#include "game/Language.h"

namespace game {

using std::chrono_literals::operator""s;

using engine::Color;
using engine::Ease;
using engine::Handle;
using engine::Point;
using engine::randomBetween;
using engine::randomInt;
using engine::randomUnit;
using engine::Rect;
using engine::Scope;
using engine::Seconds;
using engine::Signal;
using engine::Singleton;
using engine::Size;

}  // namespace game
