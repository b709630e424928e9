#pragma once

#include <string_view>

#include "engine/core/Scope.h"

namespace engine {
struct Alert;
}

namespace sponsors {

/// The back key closes it without a choice.
void showAlert(const engine::Alert& alert);

/// A line of text that shows briefly near the bottom of the screen. A new one replaces the last.
class Toast {
public:
    void show(std::string_view text);

private:
    engine::Scope _fading;
};

}  // namespace sponsors
