/*
 * Decides who gets a back press, whether the app is active and which links may be opened.
 */
#include "engine/host/Runtime.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view LINK_SCHEMES[] = {"http://", "https://", "market://"};
constexpr Seconds TIME_AWAY{0.25};

}  // namespace

void Runtime::pressBack() {
    if (onSystemBack.hasListeners())
        onSystemBack.emit();
    else if (onBack.hasListeners())
        onBack.emit();
    else
        exit();
}

void Runtime::setActive(bool active) {
    // Cancelled even when nothing changes: if the app is minimized just after opening a link, the
    // timer must not make it active again.
    _comingBack.cancel();
    if (active == _active) return;
    _active = active;
    (active ? onActivate : onDeactivate).emit();
}

bool Runtime::openLink(const std::string& url) {
    const bool known = std::ranges::any_of(LINK_SCHEMES, [&](std::string_view s) { return url.starts_with(s); });
    if (!known || std::ranges::any_of(url, [](unsigned char c) { return c <= ' '; })) return false;
    setActive(false);
    if (linkOpener) linkOpener(url);
    // Set after setActive(false), which would cancel it.
    _comingBack = _scope.after(TIME_AWAY, [this] { setActive(true); });
    return true;
}

}  // namespace engine
