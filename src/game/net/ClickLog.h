#pragma once

#include <string_view>

#include "engine/core/Scope.h"

namespace game {

/// Tells the web service of clicks on house ads. Nothing comes back, and a new report replaces one still under way.
class ClickLog {
public:
    enum class Source { Icon, Alert, Banner };

    /// `code` is the advertised game's id.
    void send(Source source, std::string_view code);

private:
    engine::Scope _request;
};

}  // namespace game
