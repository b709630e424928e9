#pragma once

#include "engine/platform/ExtensionContext.h"
#include "sponsors/Dialogs.h"
#include "sponsors/Services.h"

namespace sponsors {

/// The native side of the ad-network extension.
class AdNetworkContext : public engine::ExtensionContext {
public:
    AdNetworkContext();

    Answer call(std::string_view function, const Arguments& arguments) override;

private:
    Answer fullScreenAd(std::string_view request);
    Answer video(std::string_view request);
    void reportSoon(const char* code);

    bool _cardReady = false;
    StandInVideos _videos;
    engine::Scope _scope;
};

/// The native side of the device-services extension.
class DeviceContext : public engine::ExtensionContext {
public:
    Answer call(std::string_view function, const Arguments& arguments) override;

private:
    Toast _toast;
};

}  // namespace sponsors
