#pragma once

#include "engine/core/Singleton.h"
#include "game/extensions/NativeExtension.h"

namespace game {

/// The device-services extension: the screen's measures and the system's toast.
class ContactMgr : private NativeExtension, public engine::Singleton<ContactMgr> {
public:
    static constexpr std::string_view VERSION = "1.1";

    ContactMgr() : NativeExtension("com.vux.ContactMgr") {}

    /// The screen's height and width in density-independent pixels; 0 when unknown.
    int getDp() const { return callForInt("GetDp"); }
    int getWDp() const { return callForInt("GetWDp"); }
    std::optional<std::string> toastMsg(const std::string& message) const { return callForText("ToastMsg", {message}); }
};

}  // namespace game
