#pragma once

#include <nlohmann/json_fwd.hpp>

#include "game/Prelude.h"

namespace game {

class ClickLog;

/// One of the publisher's games in the exit dialog, empty until its picture has come. A tap opens its link.
class ExitIcon : public Sprite {
public:
    ExitIcon(const nlohmann::json& row, ClickLog& log);

private:
    void load(const std::string& url, int retriesLeft);

    Scope _scope;
};

}  // namespace game
