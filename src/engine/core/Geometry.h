#pragma once

#include <algorithm>

namespace engine {

struct Point {
    double x = 0;
    double y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend bool operator==(Point, Point) = default;
};

struct Size {
    double width = 0;
    double height = 0;

    friend bool operator==(Size, Size) = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool contains(const Rect& r) const {
        return r.x >= x && r.y >= y && r.right() <= right() && r.bottom() <= bottom();
    }
    bool intersects(const Rect& r) const { return !intersection(r).empty(); }

    Rect intersection(const Rect& r) const {
        const double left = std::max(x, r.x), top = std::max(y, r.y);
        return {left, top, std::max(0.0, std::min(right(), r.right()) - left),
                std::max(0.0, std::min(bottom(), r.bottom()) - top)};
    }
    /// The smallest rectangle around both; an empty one adds nothing.
    Rect united(const Rect& r) const {
        if (empty()) return r;
        if (r.empty()) return *this;
        const double left = std::min(x, r.x), top = std::min(y, r.y);
        return {left, top, std::max(right(), r.right()) - left, std::max(bottom(), r.bottom()) - top};
    }
    Rect inflated(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, then turns clockwise by `radians`, then moves to `position`.
    static Matrix place(Point position, double radians, double scaleX, double scaleY);

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the transformed rectangle.
    Rect apply(const Rect& r) const;
    /// A flattened transform has no inverse; it then sends every point out of reach.
    Matrix inverse() const;

    /// `inner` first, then `outer`.
    friend Matrix operator*(const Matrix& outer, const Matrix& inner) {
        const Point origin = outer.apply(Point{inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }
};

constexpr double toRadians(double degrees) {
    return degrees * 3.14159265358979323846 / 180;
}

}  // namespace engine
