/*
 * Gives the sponsor pictures their own coordinate space, 360 units high, with layers above the
 * app, and supplies the helpers that place pictures, buttons and labels there. Screen pixels are
 * converted by height alone, so the width varies with the window's shape.
 */
#include "sponsors/Surface.h"

#include "engine/core/Embedded.h"
#include "engine/display/Stage.h"
#include "engine/picture/TextureAtlas.h"

namespace sponsors {
namespace {

using engine::Stage;

// In the same order as the texts in a Words, because the index found here picks the text.
constexpr Words LANGUAGE_CODES{"ko", "en", "ja"};
constexpr engine::Color INK = 0x1B1638;

}  // namespace

Point Surface::fromPixels(Point pixels) {
    const double height = Stage::getInstance().screenSize().height;
    return {pixels.x * HEIGHT / height, pixels.y * HEIGHT / height};
}

Size Surface::size() {
    return {fromPixels({Stage::getInstance().screenSize().width, 0}).x, HEIGHT};
}

void Surface::setLocale(std::string_view locale) {
    // Matches by prefix, so "ko-KR" selects Korean. An unknown locale leaves the language as it
    // was, which is English at first.
    for (std::size_t i = 0; i < LANGUAGE_CODES.size(); ++i)
        if (locale.starts_with(LANGUAGE_CODES[i])) _language = i;
}

Sprite& Surface::layer(Layer layer) {
    if (!_root) {
        const Stage& stage = Stage::getInstance();
        _root = stage.root().add<Sprite>();
        // Maps these units onto the stage: for a 1280 by 720 screen size() is 640 by 360, so a
        // stage 960 wide gives a horizontal scale of 1.5. It is worked out once, on the first
        // call.
        _root->setScale(stage.size().width / size().width, stage.size().height / HEIGHT);
        // Added in the order of the Layer enum, which puts pages over banners and toasts over
        // both.
        for (auto& each : _layers) each = _root->add<Sprite>();
    }
    return *_layers[static_cast<std::size_t>(layer)];
}

engine::Region Surface::picture(std::string_view stem, int number) {
    auto texture = _texture.lock();
    // _texture is weak, so the local pointer must hold a new texture until the returned region
    // refers to it.
    if (!texture) _texture = texture = engine::Texture::fromBaked(engine::embedded("SponsorsTexture"));
    return engine::TextureAtlas(texture, engine::embedded("SponsorsXml")).get(stem, number);
}

engine::Image& addPicture(Sprite& parent, std::string_view stem, Point centre) {
    engine::Image& image = *parent.place<engine::Image>(centre, Surface::getInstance().picture(stem));
    image.alignPivot();
    return image;
}

engine::Button& addButton(Sprite& parent, std::string_view stem, Point centre) {
    Surface& surface = Surface::getInstance();
    engine::Button& button = *parent.place<engine::Button>(centre, surface.picture(stem), surface.picture(stem, 1));
    button.setName(stem);
    button.alignPivot();
    return button;
}

engine::TextField& addLabel(Sprite& parent, const Rect& box, double size, std::string_view text, engine::Color color) {
    const engine::TextStyle style{.size = size, .color = color, .shrink = true, .glow = engine::Glow{INK, size / 9}};
    engine::TextField& label = *parent.place<engine::TextField>({box.x, box.y}, box.width, box.height, style, text);
    // Lets touches through to what lies beneath, such as the button that a label is written on.
    label.setTouchable(false);
    return label;
}

engine::TextField& addLabel(Sprite& parent, const Rect& box, double size, const Words& words, engine::Color color) {
    return addLabel(parent, box, size, Surface::getInstance().say(words), color);
}

}  // namespace sponsors
