/*
 * Works out affine transforms in closed form, branching off for an unturned placement and for a
 * matrix that cannot be inverted.
 */
#include "engine/core/Geometry.h"

#include <cmath>

namespace engine {

Matrix Matrix::place(Point position, double radians, double scaleX, double scaleY) {
    if (radians == 0) return {scaleX, 0, 0, scaleY, position.x, position.y};
    const double cos = std::cos(radians), sin = std::sin(radians);
    return {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, position.x, position.y};
}

Rect Matrix::apply(const Rect& r) const {
    const Point center = apply(r.center());
    // Absolute values add up each side's reach whatever its direction: a quarter turn makes a 4 by
    // 2 box 2 wide and 4 high.
    const double width = std::abs(a) * r.width + std::abs(c) * r.height;
    const double height = std::abs(b) * r.width + std::abs(d) * r.height;
    return {center.x - width / 2, center.y - height / 2, width, height};
}

Matrix Matrix::inverse() const {
    constexpr double OUT_OF_REACH = 1e9;
    const double det = a * d - b * c;
    // Dividing by a zero determinant would yield infinities or NaN.
    if (det == 0) return {0, 0, 0, 0, OUT_OF_REACH, OUT_OF_REACH};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace engine
