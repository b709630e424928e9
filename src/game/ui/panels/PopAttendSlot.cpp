/*
 * Draws one day's tile and sets it for a past, present or coming day. The position, fixed at
 * construction, decides the pictures and the extra, while `init` may be called again with new
 * values.
 */
#include "game/ui/panels/PopAttendSlot.h"

#include "game/Assets.h"
#include "game/Palette.h"
#include "game/objects/Widgets.h"

namespace game {
namespace {

// Indexed by position, from 0. The blank first and last days bring jewels only.
constexpr std::array<Text, PopAttendSlot::CYCLE_DAYS> EXTRAS{{
    {},
    {"1000골드", "1000Gold", "1000ゴールド"},
    {"2고기", "2Meat", "2肉"},
    {"100에너지", "100Energy", "100エネルギー"},
    {},
}};
constexpr Text DAY{"{}일", "{}days", "{}日"};
constexpr Text JEWELS{"{}보석", "{}crystal", "{}宝石"};

constexpr Rect DAY_BOX{13, 5, 77, 28};
constexpr Rect AMOUNT_BOX{12, 59, 76, 30};
constexpr Color DIMMED{0.6, 0.6, 0.6};
constexpr Seconds FLASH_TIME = 1.1s;

}  // namespace

std::string_view PopAttendSlot::extraAt(int position) {
    // Not range-checked: `position` must be from 0 to 4.
    return EXTRAS[position].get();
}

PopAttendSlot::PopAttendSlot(int position) : _position(position) {
    const TextureAtlas& atlas = Assets::getPopupGame();
    setName(fmt::format("day{}", position));
    setTouchable(false);
    addImage(*this, atlas, "checkInSlot", {}, position == CYCLE_DAYS - 1 ? 1 : 0);
    addImage(*this, atlas, "checkInGift", {}, position);
    _dayTxt = addText(*this, DAY_BOX,
                      {.size = 12, .color = palette::GOLD, .align = Align::Left, .shrink = true, .glow = Glow{}});
    _amountTxt = addText(*this, AMOUNT_BOX, {.size = 14, .shrink = true, .wrap = false, .glow = Glow{}});
    _flash = addImage(*this, atlas, "checkInFlash");
    _flash->setBlendMode(BlendMode::Add);
}

void PopAttendSlot::init(std::int64_t day, int jewels, State state) {
    _dayTxt->setText(DAY.format(day));
    const std::string_view extra = extraAt(_position);
    // An extra goes on a second line, as in "3crystal" above "+2Meat".
    _amountTxt->setText(extra.empty() ? JEWELS.format(jewels) : fmt::format("{}\n+{}", JEWELS.format(jewels), extra));

    // Stops a flash still running from an earlier `init`, which would otherwise go on changing the
    // alpha set below.
    _scope.clear();
    setTint(state == State::Future ? DIMMED : Color{});
    _flash->setAlpha(state == State::Today ? 1 : 0);
    if (state == State::Today) _scope.tween(*_flash, FLASH_TIME, Ease::CircOut).alpha(0);
}

}  // namespace game
