#pragma once

#include "Canvas.h"
#include "Sprite.h"
#include "engine/core/Color.h"

namespace bake {

/// A picture for artists to check their work by: sprites and captions on a neutral ground.
class Proof {
public:
    /// As wide as a picture viewer shows without shrinking.
    static constexpr double WIDTH = 2000;
    static constexpr double GAP = 6;
    static constexpr double CAPTION_HEIGHT = 15;
    /// Generous, so that captions never run into each other.
    static constexpr double LETTER_WIDTH = 6.5;

    Proof(double width, double height);

    /// The ground behind one picture or pose.
    void panel(double x, double y, double width, double height);
    void line(double x, double y, double width, double height);
    void caption(double x, double top, const std::string& text, engine::Color color = {});
    /// `transform` leads from the sprite's points to the proof's pixels.
    void sprite(const Sprite& sprite, const cairo_matrix_t& transform, engine::Color color = {}, double alpha = 1,
                bool additive = false);

    void save(const Path& file) const { writeFile(file, _bitmap.toPng()); }

private:
    void fill(double x, double y, double width, double height, engine::Color color);

    Bitmap _bitmap;
    Canvas _canvas;
};

}  // namespace bake
