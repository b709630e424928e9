#pragma once

#include "game/Prelude.h"

namespace game {

/// The life bar over a monster, centred on its position.
class LifeBar : public Sprite {
public:
    enum class Kind { Small, Boss };

    explicit LifeBar(Kind kind = Kind::Small);

    /// `life` is the share left. At 0 the filling goes, and only 1 brings it back.
    void setBar(double life);

private:
    std::shared_ptr<Image> _full;
    /// They reach leftward from the bar's right end, over the lost part.
    std::array<std::shared_ptr<Image>, 2> _covers;
};

}  // namespace game
