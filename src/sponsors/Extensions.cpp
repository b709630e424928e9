/*
 * Answers the app's calls to two native extensions by function name, and reports ad events through
 * onStatus. Ad requests come as PREPARE and then SHOW: the first makes an ad ready and reports it
 * loaded a tick later, the second uses that readiness up and opens a poster. Functions without a
 * value of their own, and unknown names, get an empty answer.
 */
#include "sponsors/Extensions.h"

#include <cmath>
#include <utility>

#include "sponsors/Posters.h"

namespace sponsors {
namespace {

using Answer = engine::ExtensionContext::Answer;

std::string_view firstOf(const engine::ExtensionContext::Arguments& arguments) {
    return arguments.empty() ? std::string_view() : arguments.front();
}

Answer truth(bool value) {
    return std::string(value ? "true" : "false");
}

}  // namespace

AdNetworkContext::AdNetworkContext() {
    _videos.onCompleted.connect(_scope, [this] { onStatus.emit("tnkVideoCompleted", {}); });
    _videos.onClosed.connect(_scope, [this] { onStatus.emit("tnkVideoOnClose", {}); });
}

Answer AdNetworkContext::call(std::string_view function, const Arguments& arguments) {
    if (function == "tnk_incentiveAd") return fullScreenAd(firstOf(arguments));
    if (function == "tnk_videoAd") return video(firstOf(arguments));
    if (function == "tnk_showAdList") showOfferwall(firstOf(arguments));
    return {};
}

Answer AdNetworkContext::fullScreenAd(std::string_view request) {
    if (request == "PREPARE") {
        _cardReady = true;
        reportSoon("tnkFullOnLoad");
    } else if (request == "SHOW" && std::exchange(_cardReady, false)) {
        showCard([this] { onStatus.emit("tnkOnClose", {}); });
    }
    return truth(_cardReady);
}

Answer AdNetworkContext::video(std::string_view request) {
    if (request == "PREPARE") {
        _videos.start({});
        reportSoon("tnkVideoOnLoad");
    } else if (request == "SHOW") {
        _videos.show();
    }
    return truth(_videos.isReady());
}

// Waits a tick so that the caller has its answer to PREPARE before the load event arrives.
void AdNetworkContext::reportSoon(const char* code) {
    _scope.after(engine::TICK, [this, code] { onStatus.emit(code, {}); });
}

Answer DeviceContext::call(std::string_view function, const Arguments& arguments) {
    if (function == "GetDp") return Surface::HEIGHT;
    // The width follows the window's shape: 1920 by 1080 pixels gives 640, against the fixed
    // height of 360.
    if (function == "GetWDp") return std::round(Surface::size().width);
    if (function == "ToastMsg") _toast.show(firstOf(arguments));
    return {};
}

}  // namespace sponsors
