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
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/core/Signal.h"
#include "engine/core/Singleton.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "engine/picture/TextureAtlas.h"
#include "game/Language.h"

namespace game {

using std::chrono_literals::operator""s;

using engine::Align;
using engine::BlendMode;
using engine::Button;
using engine::Color;
using engine::DisplayObject;
using engine::Ease;
using engine::Frames;
using engine::Glow;
using engine::Handle;
using engine::Image;
using engine::MovieClip;
using engine::Point;
using engine::Quad;
using engine::randomBetween;
using engine::randomInt;
using engine::randomUnit;
using engine::Rect;
using engine::Region;
using engine::Scope;
using engine::Seconds;
using engine::Signal;
using engine::Singleton;
using engine::Size;
using engine::Sprite;
using engine::TextField;
using engine::TextStyle;
using engine::TextureAtlas;
using engine::Touch;
using engine::TouchPhase;
using engine::VAlign;

}  // namespace game
