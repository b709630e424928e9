#pragma once

#include <optional>
#include <string>

#include "game/ui/Msg.h"

namespace game {

/// A message as the box shows it, in the player's language.
struct Message {
    std::string title;
    /// Markup.
    std::string body;
    bool withCancel = false;
    bool warns = false;
};

Message composeMessage(Msg id, const MsgData& data);
/// The capacity that a message offers to expand, if it does.
std::optional<rules::Storage> storageOfferedBy(Msg id);

}  // namespace game
