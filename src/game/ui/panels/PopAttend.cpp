/*
 * Shows a check-in result on five tiles and in one sentence. The constructor draws everything
 * once, and each `init` refills the same tiles from the `CheckIn` it is given.
 */
#include "game/ui/panels/PopAttend.h"

#include "game/Assets.h"
#include "game/Palette.h"
#include "game/objects/Widgets.h"
#include "game/ui/panels/PanelWidgets.h"
#include "game/ui/panels/PopAttendSlot.h"

namespace game {
namespace {

constexpr int DAYS = PopAttendSlot::CYCLE_DAYS;
constexpr Point FIRST_TILE{172, 118};
constexpr double TILE_STEP = 89;
constexpr double BACKING_Y = 235;
constexpr Rect SENTENCE_BOX{220, 255, 360, 60};

/// {0} is the number of days, {1} the jewels and {2} the day's extra.
constexpr Text SENTENCE{
    "{warn}{0}일 동안 출석{end}을 하여 보상으로<br>"
    "{jewel}{2}{1}보석{end}을 받았습니다.",
    "Since you have checked-in for {warn}{0} days,{end}<br>"
    " you have obtained {jewel}{1} crystals{2}{end}",
    "{warn}{0}日間出席したため、{end}補償として<br>"
    "{jewel}{1}宝石{2}{end}をもらいました。"};
/// Korean names the extra before the jewels.
constexpr Text EXTRA{"{}+", "+{}", "+{}"};

std::string sentence(const CheckIn& checkIn, int count, int position) {
    std::string jewels = std::to_string(checkIn.attendJewel);
    // Event jewels stay visible as a separate part: 3 and 2 read "3+2", not 5.
    if (checkIn.evtJewel > 0) jewels += fmt::format("+{}", checkIn.evtJewel);
    const std::string_view extra = PopAttendSlot::extraAt(position);
    return markup(SENTENCE, count, jewels, extra.empty() ? "" : EXTRA.format(extra));
}

}  // namespace

PopAttend::PopAttend() {
    drawFrame("checkInTitleTxt");
    for (int i = 0; i < DAYS; ++i)
        _slots.push_back(board().place<PopAttendSlot>(FIRST_TILE + Point{TILE_STEP * i, 0}, i));
    centreAt(*addImage(board(), Assets::getPopupGame(), "checkInBg"), BACKING_Y);
    _descTxt = addText(board(), SENTENCE_BOX, {.size = 16, .shrink = true, .wrap = false, .lineGap = 4});
    _descTxt->setName("descTxt");
}

void PopAttend::init(const CheckIn& checkIn) {
    open();
    const int count = std::max(checkIn.attendCnt, 1);
    // Day 7 gives (7 - 1) % 5 = 1, the second tile. The count was raised to at least 1, so this
    // cannot be negative.
    const int today = (count - 1) % DAYS;
    std::vector<int> amounts = checkIn.showJewel;
    // Missing amounts become 0 and surplus ones are dropped, so the loop can index all five.
    amounts.resize(DAYS);
    for (int i = 0; i < DAYS; ++i) {
        using enum PopAttendSlot::State;
        // For day 7 the tiles run from 7 - 1 + 0 = 6 to 10. The 64-bit sum keeps a huge count from
        // overflowing.
        _slots[i]->init(std::int64_t{count} - today + i, amounts[i], i < today ? Past : i == today ? Today : Future);
    }
    _descTxt->setHtml(sentence(checkIn, count, today));
}

}  // namespace game
