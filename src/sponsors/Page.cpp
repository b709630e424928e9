/*
 * Opens and closes the modal pages on which the alerts and posters are built. A page's scope holds
 * its back-key connection and whatever its users attach, and close ends all of that before it
 * calls the closed callback.
 */
#include "sponsors/Page.h"

#include "engine/host/Runtime.h"

namespace sponsors {
namespace {

constexpr engine::Color VEIL_COLOR = 0x0B0D26;
/// A narrower window shows the pages smaller.
constexpr double FULL_WIDTH = 520;

}  // namespace

Page& Page::open(std::string_view name, double veilAlpha, std::function<void()> closed) {
    const Size screen = Surface::size();
    const double scale = std::min(1.0, screen.width / FULL_WIDTH);
    Page& page = *Surface::getInstance().layer(Surface::Layer::Pages).place<Page>(Surface::centre());
    page.setName(name);
    page.setScale(scale);
    // The veil is a child and shrinks with the page, so its size is divided by the scale. On a
    // screen 416 wide the scale is 0.8, and a veil of 520 is drawn 416 wide.
    page.add<engine::Quad>(screen.width / scale, screen.height / scale, VEIL_COLOR, veilAlpha)->alignPivot();
    page._closed = std::move(closed);
    engine::Runtime::getInstance().onSystemBack.connect(page._scope, [&page] {
        // Open pages all listen to the back key; only the last child of the layer, the one on top,
        // may close.
        if (page.parent()->children().back().get() == &page) page.close();
    });
    return page;
}

void Page::addCloseButton(Point centre) {
    addButton(*this, "sponsorClose", centre).onTrigger.connect(_scope, [this] { close(); });
}

void Page::close() {
    // The parent's reference goes in removeFromParent, so this one keeps the page alive until
    // _closed has been read and called.
    const auto held = shared_from_this();
    _scope.clear();
    removeFromParent();
    if (_closed) _closed();
}

}  // namespace sponsors
