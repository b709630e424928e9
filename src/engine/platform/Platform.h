#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/platform/AdServices.h"
#include "engine/platform/ExtensionContext.h"

namespace engine {

/// A question in the system's own dialog. Pressing a button closes it and calls the button's action, if it has one.
struct Alert {
    struct Choice {
        std::string label;
        std::function<void()> action;
    };

    std::string title;
    std::string message;
    /// One or two.
    std::vector<Choice> choices;
};

/// The services that outsiders provide on this device. The program installs them before the app starts.
struct Platform : Singleton<Platform> {
    std::unique_ptr<DisplayAds> displayAds = std::make_unique<DisplayAds>();
    std::unique_ptr<RewardedVideos> videos = std::make_unique<RewardedVideos>();
    std::unique_ptr<Analytics> analytics = std::make_unique<Analytics>();
    /// The analytics provider's offerwall, and an independent one.
    std::unique_ptr<Offerwall> analyticsOfferwall = std::make_unique<Offerwall>();
    std::unique_ptr<Offerwall> offerwall = std::make_unique<Offerwall>();

    std::function<void(const Alert&)> showAlert = [](const Alert&) {};

    /// What makes the context of each native extension, by extension id. It may throw, or give none.
    std::map<std::string, std::function<std::unique_ptr<ExtensionContext>()>, std::less<>> extensions;
};

}  // namespace engine
