#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/core/Singleton.h"
#include "engine/display/Button.h"
#include "engine/display/TextField.h"

namespace sponsors {

using engine::Point;
using engine::Rect;
using engine::Size;
using engine::Sprite;
using std::chrono_literals::operator""s;

/// A shown text in Korean, English and Japanese.
using Words = std::array<std::string_view, 3>;

/// Where the stand-ins draw: above the whole app, in density-independent pixels, of which any window is 360 high.
class Surface : public engine::Singleton<Surface> {
public:
    enum class Layer { Banners, Pages, Toasts };

    static constexpr double HEIGHT = 360;

    static Size size();
    static Point centre() { return {size().width / 2, HEIGHT / 2}; }
    static Point fromPixels(Point pixels);

    void setLocale(std::string_view locale);
    std::string_view say(const Words& words) const { return words[_language]; }
    /// Not before the app has sized its stage.
    Sprite& layer(Layer layer);
    /// Their texture goes when the last of them does.
    engine::Region picture(std::string_view stem, int number = 0);

private:
    std::size_t _language = 1;
    std::shared_ptr<Sprite> _root;
    std::array<std::shared_ptr<Sprite>, 3> _layers;
    std::weak_ptr<engine::Texture> _texture;
};

/// Centred on `centre`.
engine::Image& addPicture(Sprite& parent, std::string_view stem, Point centre = {});
/// Centred on `centre`, and named after its pictures.
engine::Button& addButton(Sprite& parent, std::string_view stem, Point centre);
/// Outlined, and made smaller if it would not fit `box`.
engine::TextField& addLabel(Sprite& parent, const Rect& box, double size, std::string_view text,
                            engine::Color color = {});
engine::TextField& addLabel(Sprite& parent, const Rect& box, double size, const Words& words, engine::Color color = {});

}  // namespace sponsors
