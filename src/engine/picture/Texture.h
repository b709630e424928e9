#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/picture/Picture.h"

namespace engine {

/// Premultiplied pixels for the renderer. Baked ones are decoded off the main thread, and only when something draws.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// From a baked PNG, which must outlive the texture.
    static std::shared_ptr<Texture> fromBaked(std::string_view png);
    static std::shared_ptr<Texture> fromPicture(Picture premultiplied);
    /// The memory that all living textures take once drawn.
    static std::size_t bytesInUse();
    /// Every living texture, so that a renderer can make them ready before they are needed.
    static const std::vector<Texture*>& all();

    ~Texture();

    int width() const { return _picture.width; }
    int height() const { return _picture.height; }
    std::size_t bytes() const { return std::size_t{4} * width() * height(); }
    bool baked() const { return !_png.empty(); }

    /// For changing rows `top` to `bottom` of a texture made from a picture.
    Picture& edit(int top, int bottom);

    /// Before it is first drawn: leaves out `count` rows of a baked picture from row `from`, and ends at `height`.
    void crop(int from, int count, int height);

private:
    friend class GlTexture;
    Texture(Picture picture, std::string_view png);

    Picture _picture;  // Only a size, when baked.
    std::string_view _png;
    int _gapTop = 0;
    int _gapRows = 0;
    int _editedTop = 0;
    int _editedBottom = 0;
};

/// One picture on a texture, with its transparent margins trimmed away.
struct Region {
    std::shared_ptr<Texture> texture;
    /// From 0 to 1 across the texture.
    Rect uv;
    /// Where the texels lie in the picture, in points.
    Rect trim;
    /// The whole picture, in points.
    Size size;
    /// Hides whatever is behind it.
    bool opaque = false;
    /// For a wide picture that is largely empty: the parts that hold its ink, from 0 to 1 across `trim`.
    std::shared_ptr<const std::vector<Rect>> strips = nullptr;

    /// All of `texture`, at `density` texels to the point.
    static Region whole(std::shared_ptr<Texture> texture, double density = 1);
};

/// A frame sequence, shared by the clips that show it.
using Frames = std::shared_ptr<const std::vector<Region>>;

}  // namespace engine
