#pragma once

#include "game/Prelude.h"

namespace game {

class BatRaukAni;
class CroppedImage;
class NumObj;

/// The unit's stamina, experience and level.
class RaukBar : public Sprite {
public:
    explicit RaukBar(const BatRaukAni& rauk);

    /// Shows everything anew; the level and the maximum stamina change only here.
    void init();
    void setStaBar();
    void setExpBar();

private:
    const BatRaukAni& _rauk;
    std::shared_ptr<CroppedImage> _staStrip, _expStrip;
    std::shared_ptr<NumObj> _sta, _maxSta, _level;
};

}  // namespace game
