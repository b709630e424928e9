#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Signal.h"
#include "engine/core/Singleton.h"

namespace engine {

/// Where the app meets its device. The host drives it from a real window; tests drive it directly.
class Runtime : public Singleton<Runtime> {
public:
    /// With no listener, the back key ends the app.
    Signal<> onBack;
    /// Takes the back key in place of the app, for a page or a dialog of the system that lies over it.
    Signal<> onSystemBack;
    Signal<> onActivate;
    Signal<> onDeactivate;

    /// Keyboard input, sent while `typingAt` is set: finished text, the input method's draft, and two keys.
    Signal<std::string_view> onTyped;
    Signal<std::string_view> onComposing;
    Signal<> onErase;
    Signal<> onEnter;
    /// The stage rectangle of the field that has the keyboard.
    std::optional<Rect> typingAt;

    /// Keeps the screen from sleeping.
    bool keepAwake = false;

    void pressBack();
    bool active() const { return _active; }
    /// Signals only a change.
    void setActive(bool active);

    /// The app ends after this tick.
    void exit() { _exitRequested = true; }
    bool exitRequested() const { return _exitRequested; }

    /// Hands an http, https or market link to the system; any other is refused. Leaving counts as a deactivation, and
    /// the activation follows whether or not a program took the link.
    bool openLink(const std::string& url);
    /// How the system opens a link; the host sets it.
    std::function<void(const std::string&)> linkOpener;

private:
    bool _active = true;
    bool _exitRequested = false;
    Handle _comingBack;
    Scope _scope;
};

}  // namespace engine
