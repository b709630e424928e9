#pragma once

namespace game {

/// The shop's tabs, left to right.
enum class ShopTab { SELECT_DRAW_E, SELECT_DRAW_W, SELECT_ITEM, SELECT_GOLD, SELECT_FREE };

}  // namespace game
