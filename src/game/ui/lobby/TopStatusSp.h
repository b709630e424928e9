#pragma once

#include "game/Prelude.h"

namespace game {

class EqpData;

/// The lobby's title strip: the name, level and experience of the unit or of one item. It starts hidden.
class TopStatusSp : public Sprite {
public:
    static constexpr double WIDTH = 300;

    TopStatusSp();

    void showUnit();
    void showItem(const EqpData& item);
    void setExpBar(double fraction, bool animate = false);

private:
    void show(int level, std::string_view name, double expFraction);

    std::shared_ptr<TextField> _level, _name;
    std::shared_ptr<MovieClip> _gradeMark;
    std::shared_ptr<Image> _bar;
    Scope _filling;
};

}  // namespace game
