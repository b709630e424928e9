#pragma once

#include <optional>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace engine {

/// A picture that can be pressed. Without a pressed face it shrinks a little instead.
class Button : public Sprite {
public:
    explicit Button(const Region& up, std::optional<Region> down = std::nullopt);

    void setFaces(const Region& up, std::optional<Region> down = std::nullopt);
    /// A disabled button is half transparent and swallows its touches.
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);

    /// A finger came down on it and lifted on or near it.
    Signal<> onTrigger;

private:
    void follow(const Touch& touch);
    void showFace();

    Region _up;
    std::optional<Region> _down;
    std::shared_ptr<Image> _face;
    std::optional<int> _finger;
    bool _enabled = true;
    Scope _scope;
};

}  // namespace engine
