/*
 * Formats stats as coloured lines and lays them out in a panel of six text fields. `init` chooses
 * the source by mode, either the totals in `DataMgr` or a single item, and each path ends in
 * `show`, which rewrites the header and every field. Items go through `showItem` first, which
 * applies the previewed experience and works out the differences. Nothing is observed, so a change
 * in the data needs another `init`.
 */
#include "game/ui/equipment/StatusSp.h"

#include "game/Assets.h"
#include "game/custom/InGameConst.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/EqpMgr.h"
#include "game/objects/Widgets.h"

namespace game {
namespace {

using rules::EqpStats;

constexpr Point PANEL_AT{-40, -5};
constexpr Rect HEADER_BOX{10, 1, 210, 20};
/// Narrower than a column, so that a long line shrinks before it meets its neighbour.
constexpr Rect LINE_BOX{10, 0, 105, 20};
constexpr double COLUMN_WIDTH = 110;
constexpr std::array<double, 3> ROWS_UNDER_HEADER{17, 30, 43};
constexpr std::array<double, 3> ROWS_ALONE{10, 23, 36};

constexpr std::string_view RED = "#ff3333", BLUE = "#3399ff", GREEN = "#33cc00";
constexpr std::string_view BETTER = "#ff0000", WORSE = "#00ccff";

struct Stat {
    Text label;
    std::string_view color;
    std::string_view unit;
    int EqpStats::*ofItem;
};

constexpr Stat ATK{{"공 격 력: ", "Attack: ", "攻撃力: "}, RED, "", &EqpStats::att};
constexpr Stat DEF{{"방 어 력: ", "Defence: ", "防御力: "}, BLUE, "", &EqpStats::def};
constexpr Stat HP{{"체      력: ", "HP       : ", "体力: "}, GREEN, "", &EqpStats::sta};
constexpr Stat ATKP{{"공격증가: ", "ATK+  : ", "攻撃増加: "}, RED, "%", &EqpStats::atp};
constexpr Stat ATKS{{"공격속도: ", "ATK-Speed: ", "攻撃速度: "}, RED, "%", &EqpStats::spd};
constexpr Stat CRID{{"치명피해: ", "CRI-Damage: ", "致命被害: "}, BLUE, "%", &EqpStats::ctd};
constexpr Stat CRIR{{"치명확률: ", "CRI-Rate: ", "致命確率: "}, GREEN, "%", &EqpStats::ctp};
constexpr std::array ITEM_STATS{ATK, DEF, HP, ATKP, ATKS, CRID, CRIR};

constexpr Text WEAPON_HEADER{"Lv. {}  {}급 무기{}", "Lv. {}  {} level weapon{}", "Lv. {}  {}等級武器{}"};

TextStyle styleOf(double size) {
    return {.size = size, .align = Align::Left, .shrink = true, .wrap = false, .glow = Glow{.width = 1}};
}

std::string line(const Stat& stat, int value) {
    return fmt::format("<font color='{}'>{}</font>{}{}", stat.color, stat.label.get(), value, stat.unit);
}

// A gain of 5 on a percent stat gives "(+5%)" in the better colour; a gain of 0 gives no mark at
// all.
std::string differenceMark(const Stat& stat, std::int64_t gain) {
    if (gain == 0) return {};
    return fmt::format("<font color='{}'>({:+}{})</font>", gain > 0 ? BETTER : WORSE, gain, stat.unit);
}

}  // namespace

StatusSp::StatusSp() {
    setTouchable(false);
    addImage(*this, Assets::getGame(), "statusBg", PANEL_AT);
    _header = addText(*this, HEADER_BOX, styleOf(14));
    for (auto& field : _lines) field = addText(*this, LINE_BOX, styleOf(12));
    init(STATUS_RAUK);
}

void StatusSp::init(Mode mode, const EqpPtr& item, int previewExp, const EqpPtr& counterpart) {
    const DataMgr& data = DataMgr::getInstance();
    // `STATUS_UPG` leaves the visibility as it was, but still reaches the last branch below, which
    // blanks the texts.
    if (mode != STATUS_UPG) setVisible(mode != STATUS_NONE);

    if (mode == STATUS_RAUK) {
        const rules::UnitStats& unit = data.raukStats();
        show(fmt::format("Lv. {}  {}", data.getRaukLv(), InGameConst::RAUK_NAME.get()),
             {line(ATK, unit.att), line(DEF, unit.def), line(CRID, unit.ctd), line(ATKS, unit.spd), line(HP, unit.sta),
              line(CRIR, unit.ctp)});
    } else if (mode == STATUS_WEAPON) {
        const rules::WeaponStats& weapon = data.weaStats();
        show(WEAPON_HEADER.format(weapon.level, rules::letterOf(weapon.grade), EqpMgr::getKindSuffix(weapon.kind)),
             {line(ATK, weapon.att), line(ATKS, weapon.spd), line(CRID, weapon.ctd), line(CRIR, weapon.ctp)});
    } else if (item && (mode == STATUS_EQP || mode == STATUS_DRAW)) {
        showItem(mode, *item, previewExp, counterpart);
    } else {
        // An item mode without an item also ends here, with the panel in sight but its texts
        // empty.
        show({}, {});
    }
}

void StatusSp::showItem(Mode mode, EqpData item, int previewExp, const EqpPtr& counterpart) {
    // `item` is a parameter by value, so the preview raises the level and stats of this copy and
    // not of the caller's item. The default of -1 skips the step.
    if (previewExp > 0) item.incExp(previewExp);
    const EqpStats own = item.stats();
    // Without a counterpart the item is compared with itself, after the preview, so each gain is 0
    // and no marks appear.
    const EqpStats other = counterpart ? counterpart->stats() : own;

    std::vector<std::string> lines;
    for (const Stat& stat : ITEM_STATS) {
        const int value = own.*stat.ofItem, rival = other.*stat.ofItem;
        // A stat that only the counterpart has is still listed, to show the loss: an attack of 0
        // against 12 reads "0(-12)". The subtraction is done in 64 bits so that it cannot
        // overflow.
        if (value > 0 || rival > 0)
            lines.push_back(line(stat, value) + differenceMark(stat, std::int64_t{value} - rival));
    }
    show(mode == STATUS_EQP ? fmt::format("Lv. {} {}", item.lv(), EqpMgr::getEqpName(item)) : "", lines);
}

void StatusSp::show(std::string_view header, const std::vector<std::string>& lines) {
    _header->setText(header);
    const auto& rows = header.empty() ? ROWS_ALONE : ROWS_UNDER_HEADER;
    // Fills the left column from top to bottom, then the right. With a header, field 4 falls in
    // column 1, row 1, at x = 10 + 110 = 120 and y = 30. The loop runs over the fields rather than
    // the lines, so that text left from a longer list is cleared.
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        const auto column = static_cast<double>(i / rows.size());
        _lines[i]->setPosition(LINE_BOX.x + column * COLUMN_WIDTH, rows[i % rows.size()]);
        _lines[i]->setHtml(i < lines.size() ? lines[i] : "");
    }
}

}  // namespace game
