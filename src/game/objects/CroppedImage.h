#pragma once

#include "game/Prelude.h"

namespace game {

/// A picture of which only a window shows. Unlike a clip rectangle it costs no draw call, so gauges are made of it.
class CroppedImage : public Image {
public:
    explicit CroppedImage(const Region& region) : Image(region), _window(Image::localBounds()) {}

    /// In the picture's own coordinates; it starts as the whole picture.
    const Rect& window() const { return _window; }
    void setWindow(const Rect& window) { _window = window; }

protected:
    void draw(engine::DrawList& list, const engine::DrawState& state) override;

private:
    Rect _window;
};

}  // namespace game
