#pragma once

#include "game/Prelude.h"
#include "rules/Enums.h"

namespace game {

/// A button of the inventory's bottom bar. Its kind decides the face, the label and whether it carries a price.
class UpgBtn : public Button {
public:
    enum class Kind {
        BTN_UPG,       ///< Enters enhance mode.
        BTN_UPG_PROC,  ///< Starts the enhancement; priced.
        BTN_EVOL,      ///< `BTN_UPG`, dimmed, for an item at the top level.
        BTN_CANCEL,
        BTN_SELL,  ///< Priced.
        BTN_REMOVE,
    };
    using enum Kind;
    static constexpr auto KINDS = rules::allOf<Kind, 6>();

    explicit UpgBtn(Kind kind);

    void updatePrice(int gold);

private:
    std::shared_ptr<TextField> _price;
};

}  // namespace game
