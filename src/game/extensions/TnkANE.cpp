/*
 * Passes each status message of the native side to the signal of its event type.
 */
#include "game/extensions/TnkANE.h"

namespace game {

TnkANE::TnkANE() : NativeExtension("com.vux.TnkANE") {
    if (context())
        context()->onStatus.connect(_scope,
                                    [this](std::string_view code, const auto& level) { dispatch(code, level); });
}

void TnkANE::dispatch(std::string_view code, const engine::ExtensionContext::Level& level) const {
    // The index in `CODES` doubles as the enum value: "tnkFailTimeout" is at 2, as is
    // `TNK_FAIL_TIMEOUT`. Unlisted codes emit nothing.
    for (std::size_t type = 0; type < _events.size(); ++type)
        if (TNKANEEvent::CODES[type] == code) _events[type].emit({static_cast<TNKANEEvent::Type>(type), level});
}

}  // namespace game
