#pragma once

#include <gmock/gmock.h>

#include "game/gameManager/AniMgr.h"
#include "game/gameManager/EqpMgr.h"
#include "game/objects/ItemPictures.h"
#include "game/objects/ani/RaukAni.h"
#include "game/ui/equipment/GameEqpSlot.h"
#include "support/GameState.h"
#include "support/Player.h"

// Playing the equipment screen.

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

inline game::Point circleCentre(const Player& player) {
    return player.find("circleIn")->boundsIn(nullptr).center();
}

inline game::Point onUnit(game::Point offset) {
    return game::AniMgr::getInstance().getRauk()->getGlobalPos() + offset;
}

/// Drags the selected item onto its place on the unit.
inline Player& dragOnto(Player& player, rules::Part part) {
    return player.drag(circleCentre(player), onUnit(game::placeOnUnit(part).anchor));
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
    const game::EqpPtr& item = data().getEquipped(part);
    return item ? item->code().text() : "";
}

}  // namespace test
