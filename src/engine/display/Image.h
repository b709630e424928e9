#pragma once

#include "engine/display/DisplayObject.h"

namespace engine {

/// One picture, with its top left corner at the origin.
class Image : public DisplayObject {
public:
    explicit Image(Region region) : _region(std::move(region)) {}

    const Region& region() const { return _region; }
    void setRegion(const Region& region) { _region = region; }

    Rect localBounds() const override { return {0, 0, _region.size.width, _region.size.height}; }

protected:
    void draw(DrawList& list, const DrawState& state) override { list.add(state, _region); }

private:
    Region _region;
};

/// A rectangle of one colour, which is its tint: a veil, a flash or, when transparent, a touch area.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color color = {}, double alpha = 1) : _rect{0, 0, width, height} {
        setTint(color);
        setAlpha(alpha);
    }

    Rect localBounds() const override { return _rect; }

protected:
    void draw(DrawList& list, const DrawState& state) override { list.add(state, _rect, nullptr, {}, true); }

private:
    Rect _rect;
};

}  // namespace engine
