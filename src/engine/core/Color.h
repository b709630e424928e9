#pragma once

#include <cstdint>

namespace engine {

/// Red, green and blue multipliers; above 1 they brighten. Converts from 0xRRGGBB.
struct Color {
    double r = 1, g = 1, b = 1;

    constexpr Color() = default;
    constexpr Color(double red, double green, double blue) : r(red), g(green), b(blue) {}
    constexpr Color(std::uint32_t rgb)
        : r((rgb >> 16 & 255) / 255.0), g((rgb >> 8 & 255) / 255.0), b((rgb & 255) / 255.0) {}

    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b}; }
    friend bool operator==(Color, Color) = default;
};

}  // namespace engine
