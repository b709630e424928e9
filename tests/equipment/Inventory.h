#pragma once

#include <gmock/gmock.h>

#include "game/gameManager/AniMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/EqpMgr.h"
#include "game/objects/ani/RaukAni.h"
#include "game/ui/PopMsg.h"
#include "game/ui/equipment/GameEqpSlot.h"
#include "support/Player.h"

// What the tests of the equipment screen do and look at.

namespace test {

using Texts = std::vector<std::string>;

inline Player& openEquipment(Player& player) {
    return player.tap("eqpBtn").wait(0.6s);
}

inline Player inEquipment(const Setup& setup) {
    Player player = Player::inLobby(setup);
    openEquipment(player);
    return player;
}

/// The cells in view that hold an item.
inline std::vector<game::GameEqpSlot*> filledCells() {
    std::vector<game::GameEqpSlot*> cells;
    forEachShowing([&](game::DisplayObject& object) {
        if (auto* cell = dynamic_cast<game::GameEqpSlot*>(&object); cell && cell->eqpData()) cells.push_back(cell);
    });
    return cells;
}

/// The codes of the items in view.
inline Texts listed() {
    Texts codes;
    for (const auto* cell : filledCells()) codes.push_back(cell->eqpData()->code().text());
    return codes;
}

/// Taps the item's cell, and lets the camera settle.
inline Player& tapItem(Player& player, std::string_view code) {
    for (const auto* cell : filledCells())
        if (cell->eqpData()->code().text() == code) return player.tap(*cell).wait(1s);
    throw std::runtime_error(fmt::format("{} is not in view", code));
}

/// The texts of a stat panel or a button, without the empty ones.
inline Texts textsOf(const game::DisplayObject* object) {
    Texts texts;
    if (const auto* sprite = dynamic_cast<const game::Sprite*>(object))
        for (const auto& child : sprite->children())
            if (const auto* field = dynamic_cast<game::TextField*>(child.get()); field && !field->text().empty())
                texts.push_back(field->text());
    return texts;
}

/// The code of the item worn as `part`, or "".
inline std::string worn(rules::Part part) {
    const game::EqpPtr& item = game::DataMgr::getInstance().getEquipped(part);
    return item ? item->code().text() : "";
}

inline std::optional<game::Msg> message() {
    return game::PopMsg::getInstance().shown();
}

}  // namespace test
