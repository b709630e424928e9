/*
 * Holds the functions that expressions can call, in a table from name to argument limits and code.
 * `callFunction` checks the number of arguments before the call, so the functions index theirs
 * without checks. Angles are in degrees.
 */
#include "Functions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>

#include "Files.h"

namespace bake {
namespace {

using Arguments = std::span<const Value>;

constexpr double DEGREE = std::numbers::pi / 180;
constexpr size_t MANY = SIZE_MAX;

struct Function {
    size_t fewest;
    size_t most;
    Value (*call)(Arguments);
};

// The same seeds give the same number on each run, so a repeated bake draws the same picture.
Value seededRandom(Arguments seeds) {
    uint64_t state = 0x9E3779B97F4A7C15;
    for (const Value& seed : seeds) {
        // The comma keeps seeds apart: 1 and 23 hash as `1,23,` but 12 and 3 as `12,3,`.
        for (const char letter : seed.text() + ",") {
            state = (state ^ static_cast<unsigned char>(letter)) * 0xBF58476D1CE4E5B9;
            state ^= state >> 29;
        }
    }
    // The top 53 bits are what a double holds exactly, which gives a result from 0 up to, but not
    // including, 1.
    return static_cast<double>(state >> 11) * 0x1p-53;
}

/// The index wraps, so that a short list can serve a long loop.
Value pick(Arguments a) {
    // The table demands two arguments, so `count` is at least 1. With three choices, index -1 has
    // remainder -1, becomes 2, and picks the third.
    const auto count = std::ssize(a) - 1;
    return a[1 + static_cast<size_t>((std::lround(std::floor(a[0].number())) % count + count) % count)];
}

Value pad(Arguments a) {
    // A word keeps its leading zeros: 7 at width 3 gives `007`.
    return Value::word(fmt::format("{:0{}}", std::lround(a[0].number()), std::lround(a[1].number())));
}

Value ramp(Arguments a) {
    const double along = a[0].number() - a[1].number();
    const double span = a[2].number() - a[1].number();
    // Equal ends make a step from 0 to 1 instead of a division by zero. Ends may also run
    // downwards: 7 between 10 and 0 is -3 / -10, or 0.3.
    return span == 0 ? along >= 0 : std::clamp(along / span, 0.0, 1.0);
}

Value smooth(Arguments a) {
    const double t = std::clamp(a[0].number(), 0.0, 1.0);
    // Eases in and out, level at both ends: 0.25 gives 0.0625 * 2.5, about 0.156.
    return t * t * (3 - 2 * t);
}

Value clamp(Arguments a) {
    // The upper bound wins if the bounds are crossed, a case that `std::clamp` leaves undefined.
    return std::min(std::max(a[0].number(), a[1].number()), a[2].number());
}

const std::map<std::string_view, Function> FUNCTIONS = {
    {"sin", {1, 1, [](Arguments a) -> Value { return std::sin(a[0].number() * DEGREE); }}},
    {"cos", {1, 1, [](Arguments a) -> Value { return std::cos(a[0].number() * DEGREE); }}},
    {"atan2", {2, 2, [](Arguments a) -> Value { return std::atan2(a[0].number(), a[1].number()) / DEGREE; }}},
    {"abs", {1, 1, [](Arguments a) -> Value { return std::abs(a[0].number()); }}},
    {"floor", {1, 1, [](Arguments a) -> Value { return std::floor(a[0].number()); }}},
    {"ceil", {1, 1, [](Arguments a) -> Value { return std::ceil(a[0].number()); }}},
    {"round", {1, 1, [](Arguments a) -> Value { return std::round(a[0].number()); }}},
    {"sqrt", {1, 1, [](Arguments a) -> Value { return std::sqrt(a[0].number()); }}},
    {"pow", {2, 2, [](Arguments a) -> Value { return std::pow(a[0].number(), a[1].number()); }}},
    {"mix", {3, 3, [](Arguments a) -> Value { return std::lerp(a[0].number(), a[1].number(), a[2].number()); }}},
    {"min", {1, MANY, [](Arguments a) { return std::ranges::min(a, {}, &Value::number); }}},
    {"max", {1, MANY, [](Arguments a) { return std::ranges::max(a, {}, &Value::number); }}},
    {"clamp", {3, 3, clamp}},
    {"ramp", {3, 3, ramp}},
    {"smooth", {1, 1, smooth}},
    {"rand", {0, MANY, seededRandom}},
    {"pick", {2, MANY, pick}},
    {"pad", {2, 2, pad}},
};

}  // namespace

Value callFunction(std::string_view name, Arguments arguments) {
    const auto found = FUNCTIONS.find(name);
    if (found == FUNCTIONS.end()) fail("there is no function '{}'", name);
    const Function& function = found->second;
    if (arguments.size() < function.fewest || arguments.size() > function.most) {
        fail("'{}' does not take {} arguments", name, arguments.size());
    }
    return function.call(arguments);
}

}  // namespace bake
