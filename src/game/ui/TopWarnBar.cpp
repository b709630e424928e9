/*
 * Puts a fixed warning text on the strip and restarts its slide, without a queue.
 */
#include "game/ui/TopWarnBar.h"

#include "game/objects/Widgets.h"
#include "rules/Enums.h"

namespace game {
namespace {

// Indexed by the number of `Kind`, so each kind needs its text at the same place.
constexpr std::array<Text, 1> WARNINGS{{
    {"더 이상 보급상자를 획득할 수 없습니다.", "You cannot obtain Supply Chest anymore.",
     "これ以上補給箱を獲得できません。"},
}};

}  // namespace

TopWarnBar::TopWarnBar()
    : TopStrip("topWarnBar", {.hiddenY = -50, .shownY = 0, .slide = 0.3s, .stay = 1.5s, .gap = 0.2s}) {
    _text = addText(slider(), {-350, 1, 700, 30}, {.size = 14, .shrink = true, .glow = Glow{}});
}

void TopWarnBar::init(Kind kind) {
    _text->setText(WARNINGS[rules::indexOf(kind)].get());
    dropIn();
}

}  // namespace game
