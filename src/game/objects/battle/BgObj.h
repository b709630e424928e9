#pragma once

#include "game/Prelude.h"
#include "rules/Worlds.h"

namespace game {

/// The scenery behind a battle: layers of two leapfrogging copies each, which follow the world at their own pace.
class BgObj : public Sprite {
public:
    /// A copy whose left edge is further than this from the stage's left edge jumps over its partner.
    static constexpr double BG_WIDTH = 858;

    /// Builds the current stage's world unless it stands already, and puts every layer at its start.
    void init();
    /// The world has just moved by `distance`; positive is to the right.
    void moveBattleBg(double distance);
    /// The world that `init` built.
    rules::World getBgType() const { return _bgType.value(); }
    /// Takes the scenery down and releases its atlas.
    void destroy();

    /// Draws one motionless copy of a world's layers.
    static void drawStill(Sprite& into, rules::World world);
    static void releaseAtlas(rules::World world);

private:
    struct Layer {
        std::shared_ptr<MovieClip> left, right;
        /// The share of the world's movement that it does not take part in.
        double lag;
    };

    void build(rules::World world);

    std::optional<rules::World> _bgType;
    std::vector<Layer> _layers;
    Scope _water;
};

}  // namespace game
