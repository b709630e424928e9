/*
 * Draws the grade, level and main stat of an item over its cell. The constructor places the clips
 * and numbers once by the given layout, and `show` then only changes their frames and values, with
 * the item's part deciding which stat is printed.
 */
#include "game/ui/equipment/ItemBadges.h"

#include "game/Assets.h"
#include "game/objects/NumObj.h"
#include "game/objects/Widgets.h"

namespace game {
namespace {

using rules::EqpStats;

// The member pointer lets one table row name a stat that `show` reads from whichever item it is
// given.
struct MainStat {
    int EqpStats::*value;
    int labelFrame;
};

/// By part.
constexpr std::array<MainStat, rules::PARTS.size()> MAIN_STATS{{
    {&EqpStats::att, 0},
    {&EqpStats::def, 1},
    {&EqpStats::sta, 2},
    {&EqpStats::att, 0},
    {&EqpStats::atp, 3},
}};

constexpr Localized<double> STAT_LABEL_DROP{0, 2, 0};
constexpr int LEVEL_DIGITS = 2;

}  // namespace

Point ItemBadges::Layout::statLabelAt() const {
    return statLabel + Point{0, STAT_LABEL_DROP.get()};
}

ItemBadges::ItemBadges(const Layout& layout) {
    const TextureAtlas& atlas = Assets::getGame();
    setTouchable(false);
    _grade = addClip(*this, atlas, "eqpGrade", layout.grade);
    addImage(*this, atlas, "lvTxt", layout.levelLabel);
    _level = place<NumObj>(layout.level, LEVEL_DIGITS, NumObj::GBS, true, NumObj::CENTER);
    _statLabel = addClip(*this, atlas, langSequence("slotTxt"), layout.statLabelAt());
    _stat = place<NumObj>(layout.stat, layout.statDigits, NumObj::GWS, false, NumObj::CENTER);
    _percentMark = addImage(*this, atlas, "perMark", layout.percentMark);
}

void ItemBadges::show(const EqpData& item) {
    const MainStat& main = MAIN_STATS[rules::indexOf(item.type())];
    _grade->setFrame(item.gradeOrder());
    _level->setNum(item.lv());
    _statLabel->setFrame(main.labelFrame);
    _stat->setNum(item.stats().*main.value);
    // The fifth part's row points at `atp`, so it gets label frame 3 and the percent mark; the
    // other rows hide the mark.
    _percentMark->setVisible(main.value == &EqpStats::atp);
}

}  // namespace game
