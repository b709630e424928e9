#include "sponsors/Sponsors.h"

#include "engine/platform/Platform.h"
#include "sponsors/Dialogs.h"
#include "sponsors/Extensions.h"
#include "sponsors/Services.h"

namespace sponsors {

// Sets the language and then fills the platform's service slots. The ad services are created here,
// once, while the extensions are registered as factories that make a new context on each call. An
// ad-network context has its own videos, separate from platform.videos.
void install(std::string_view locale) {
    Surface::getInstance().setLocale(locale);
    engine::Platform& platform = engine::Platform::getInstance();
    platform.displayAds = std::make_unique<StandInDisplayAds>();
    platform.videos = std::make_unique<StandInVideos>();
    platform.analyticsOfferwall = std::make_unique<StandInOfferwall>();
    platform.offerwall = std::make_unique<StandInOfferwall>();
    platform.showAlert = showAlert;
    platform.extensions["com.vux.TnkANE"] = [] { return std::make_unique<AdNetworkContext>(); };
    platform.extensions["com.vux.ContactMgr"] = [] { return std::make_unique<DeviceContext>(); };
}

}  // namespace sponsors
