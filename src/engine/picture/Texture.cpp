/*
 * Creates textures and keeps a list of the living ones, which `all` and `bytesInUse` read. A baked
 * texture starts with its size and its encoded bytes, one from a picture with its pixels. The
 * constructor and destructor keep the list in step.
 */
#include "engine/picture/Texture.h"

#include <stdexcept>

namespace engine {
namespace {

// Holds plain pointers that own nothing. Creating or destroying a texture changes the list, so
// neither may happen while someone walks it.
std::vector<Texture*>& living() {
    static std::vector<Texture*> textures;
    return textures;
}

}  // namespace

Texture::Texture(Picture picture, std::string_view png) : _picture(std::move(picture)), _png(png) {
    living().push_back(this);
}

Texture::~Texture() {
    std::erase(living(), this);
}

std::shared_ptr<Texture> Texture::fromBaked(std::string_view png) {
    const auto size = measurePicture(png);
    if (!size) throw std::runtime_error("a baked picture is damaged");
    // `make_shared` cannot reach the private constructor.
    return std::shared_ptr<Texture>(new Texture({size->width, size->height}, png));
}

std::shared_ptr<Texture> Texture::fromPicture(Picture premultiplied) {
    return std::shared_ptr<Texture>(new Texture(std::move(premultiplied), {}));
}

const std::vector<Texture*>& Texture::all() {
    return living();
}

std::size_t Texture::bytesInUse() {
    std::size_t bytes = 0;
    for (const Texture* texture : living()) bytes += texture->bytes();
    return bytes;
}

Picture& Texture::edit(int top, int bottom) {
    // Widens the pending range to cover both edits: 10 to 20, then 5 to 12, gives 5 to 20. An
    // empty range takes `top` as it is, or the initial 0 would win every time.
    _editedTop = _editedTop < _editedBottom ? std::min(_editedTop, top) : top;
    _editedBottom = std::max(_editedBottom, bottom);
    return _picture;
}

void Texture::crop(int from, int count, int height) {
    _gapTop = from;
    _gapRows = count;
    // From here on `height`, `bytes` and `Region::whole` go by the cropped size.
    _picture.height = height;
}

Region Region::whole(std::shared_ptr<Texture> texture, double density) {
    // Measured before the texture is moved away. At density 2, 200 by 100 texels make 100 by 50
    // points.
    const Size size{texture->width() / density, texture->height() / density};
    return {std::move(texture), {0, 0, 1, 1}, {0, 0, size.width, size.height}, size};
}

}  // namespace engine
