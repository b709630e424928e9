#pragma once

#include <functional>

#include "sponsors/Surface.h"

// What stands where an ad would be. A banner has its origin at its top left corner.

namespace sponsors {

/// As wide as the screen.
std::shared_ptr<Sprite> makeStripBanner();
std::shared_ptr<Sprite> makeRectangleBanner();
std::shared_ptr<Sprite> makeNativeBanner(Size size);

/// A full-screen card that stays until it is closed.
void showCard(std::function<void()> closed);
/// A short film that can be closed at any time. `completed` is called if it runs to its end.
void showVideo(std::function<void()> completed, std::function<void()> closed);
/// An offerwall without offers. The app is inactive until it is closed.
void showOfferwall(std::string_view title);

}  // namespace sponsors
