#pragma once

#include <gmock/gmock.h>

#include "support/GameState.h"
#include "support/Player.h"

namespace test {

/// The visible object of that name inside `root`, or null.
inline game::DisplayObject* partOf(game::DisplayObject& root, std::string_view name) {
    if (!root.visible()) return nullptr;
    if (root.name() == name) return &root;
    if (const auto* group = dynamic_cast<game::Sprite*>(&root))
        for (const auto& child : group->children())
            if (game::DisplayObject* found = partOf(*child, name)) return found;
    return nullptr;
}

/// The visible texts inside `root`, in drawing order, each ended by "|".
inline std::string wordsOf(const game::DisplayObject& root) {
    if (!root.visible()) return {};
    if (const auto* field = dynamic_cast<const game::TextField*>(&root)) return field->text() + "|";
    std::string words;
    if (const auto* group = dynamic_cast<const game::Sprite*>(&root))
        for (const auto& child : group->children()) words += wordsOf(*child);
    return words;
}

inline std::string wordsOf(const Player& player, std::string_view name) {
    return wordsOf(shown(player, name));
}

}  // namespace test
