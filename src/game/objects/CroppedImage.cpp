/*
 * Draws the part of a picture that lies inside the window, by cutting the rectangle and its
 * texture coordinates alike.
 */
#include "game/objects/CroppedImage.h"

namespace game {

void CroppedImage::draw(engine::DrawList& list, const engine::DrawState& state) {
    const Rect &trim = region().trim, &uv = region().uv;
    const Rect shown = trim.intersection(_window);
    if (shown.empty()) return;
    // With a trim 100 wide and a `uv.width` of 0.5, a window from 20 to 60 starts 0.1 into the
    // texture area and spans 0.2.
    const double across = uv.width / trim.width, down = uv.height / trim.height;
    const Rect shownUv{uv.x + (shown.x - trim.x) * across, uv.y + (shown.y - trim.y) * down, shown.width * across,
                       shown.height * down};
    list.add(state, shown, region().texture.get(), shownUv, region().opaque);
}

}  // namespace game
