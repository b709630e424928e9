#pragma once

#include "engine/core/Singleton.h"
#include "game/extensions/NativeExtension.h"
#include "game/extensions/TNKANEEvent.h"

namespace game {

/// The ad-network extension: an offerwall, full-screen ads and rewarded videos. All their state is on the native side.
class TnkANE : private NativeExtension, public engine::Singleton<TnkANE> {
public:
    using Answer = std::optional<std::string>;

    static constexpr double VERSION = 1.12;
    // What can be asked for either kind of ad.
    static constexpr const char* TNK_PREPARE = "PREPARE";
    static constexpr const char* TNK_SHOW = "SHOW";
    static constexpr const char* TNK_HAS_AD = "HAS_AD";

    TnkANE();

    Answer setCustno(const std::string& custno) const { return callForText("tnk_setCustno", {custno}); }
    Answer showAdList(const std::string& title) const { return callForText("tnk_showAdList", {title}); }
    /// The full-screen ad.
    Answer TnkIncentiveAd(const std::string& request) const { return callForText("tnk_incentiveAd", {request}); }
    Answer TnkVideoAd(const std::string& request) const { return callForText("tnk_videoAd", {request}); }

    bool hasFullAd() const { return TnkIncentiveAd(TNK_HAS_AD) == "true"; }
    bool hasVideoAd() const { return TnkVideoAd(TNK_HAS_AD) == "true"; }

    engine::Signal<const TNKANEEvent&>& on(TNKANEEvent::Type type) { return _events[static_cast<std::size_t>(type)]; }

private:
    void dispatch(std::string_view code, const engine::ExtensionContext::Level& level) const;

    std::array<engine::Signal<const TNKANEEvent&>, TNKANEEvent::CODES.size()> _events;
    engine::Scope _scope;
};

}  // namespace game
