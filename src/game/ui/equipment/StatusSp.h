#pragma once

#include "game/Prelude.h"
#include "game/gameManager/EqpData.h"

namespace game {

/// A small panel with the stats of the unit, of its weapon or of one item. It stays as drawn until the next `init`.
class StatusSp : public Sprite {
public:
    enum class Mode {
        STATUS_NONE,    ///< Hidden.
        STATUS_RAUK,    ///< The unit.
        STATUS_WEAPON,  ///< The joined weapon.
        STATUS_EQP,     ///< An item under its name.
        STATUS_UPG,     ///< Draws nothing; the equipment screen's word for its enhancement preview.
        STATUS_DRAW,    ///< An item without its name.
    };
    using enum Mode;

    /// Starts out showing the unit.
    StatusSp();

    /// The item modes show `item` as it would be with `previewExp` more, and mark how it differs from `counterpart`.
    void init(Mode mode, const EqpPtr& item = {}, int previewExp = -1, const EqpPtr& counterpart = {});

private:
    void showItem(Mode mode, EqpData item, int previewExp, const EqpPtr& counterpart);
    void show(std::string_view header, const std::vector<std::string>& lines);

    std::shared_ptr<TextField> _header;
    std::array<std::shared_ptr<TextField>, 6> _lines;
};

}  // namespace game
