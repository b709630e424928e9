/*
 * Converts between encoded pictures and plain RGBA bytes with the stb libraries. `decodePicture`
 * goes through `measurePicture`, so format, completeness and size are checked before any pixels
 * are allocated. Both encoders collect their output in a string through `append`.
 */
#include "engine/picture/Picture.h"

#include <climits>
#include <memory>

#include <stb_image.h>
#include <stb_image_write.h>

namespace engine {
namespace {

constexpr int CHANNELS = 4;

const stbi_uc* bytesOf(std::string_view encoded) {
    return reinterpret_cast<const stbi_uc*>(encoded.data());
}

/// The decoder knows more formats than we trust it with, and accepts a JPEG that was cut short.
bool isWholePngOrJpeg(std::string_view encoded) {
    if (encoded.starts_with("\x89PNG")) return true;
    // Searching from the last scan marker keeps the end marker of an embedded thumbnail from
    // vouching for a cut main image. With no scan at all, the search starts at npos and fails.
    const std::size_t scan = encoded.rfind("\xFF\xDA");
    return encoded.starts_with("\xFF\xD8") && encoded.find("\xFF\xD9", scan) != std::string_view::npos;
}

void append(void* text, void* data, int size) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(data), size);
}

}  // namespace

Picture Picture::blank(int width, int height) {
    // The zeroed bytes make it fully transparent. The cast comes first so that the product is not
    // computed in int.
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * CHANNELS)};
}

// Adding 127 rounds to the nearest value: 201 at alpha 128 gives 25855 / 255 = 101, where plain
// division gives 100. Call it once per picture, since a second pass darkens translucent pixels
// again.
void Picture::premultiply() {
    for (std::size_t i = 0; i < rgba.size(); i += CHANNELS)
        for (std::size_t c = 0; c < 3; ++c)
            rgba[i + c] = static_cast<std::uint8_t>((rgba[i + c] * rgba[i + 3] + 127) / 255);
}

std::optional<PictureSize> measurePicture(std::string_view encoded) {
    PictureSize size;
    int channels = 0;
    // The decoder takes its length as an int, so the size test must come before the cast.
    if (encoded.size() > INT_MAX || !isWholePngOrJpeg(encoded) ||
        !stbi_info_from_memory(bytesOf(encoded), static_cast<int>(encoded.size()), &size.width, &size.height,
                               &channels))
        return std::nullopt;
    return size;
}

std::optional<Picture> decodePicture(std::string_view encoded, int longestSide) {
    const auto size = measurePicture(encoded);
    // The header alone decides, so a small file that claims huge sides costs no memory. At the
    // default limit the pixels take at most 16 MiB.
    if (!size || size->width > longestSide || size->height > longestSide) return std::nullopt;
    Picture picture;
    int channels = 0;
    // `channels` receives the file's own count, but the pixels come with four, so a JPEG gains an
    // alpha of 255.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(bytesOf(encoded), static_cast<int>(encoded.size()), &picture.width, &picture.height,
                              &channels, CHANNELS),
        stbi_image_free);
    if (!pixels) return std::nullopt;
    picture.rgba.assign(pixels.get(),
                        pixels.get() + static_cast<std::size_t>(picture.width) * picture.height * CHANNELS);
    return picture;
}

std::string encodePng(const Picture& picture) {
    std::string encoded;
    // A stride of 0 means that the rows lie tightly packed.
    stbi_write_png_to_func(append, &encoded, picture.width, picture.height, CHANNELS, picture.rgba.data(), 0);
    return encoded;
}

std::string encodeJpeg(const Picture& picture, int quality) {
    std::string encoded;
    // JPEG has no alpha, so that channel is ignored.
    stbi_write_jpg_to_func(append, &encoded, picture.width, picture.height, CHANNELS, picture.rgba.data(), quality);
    return encoded;
}

}  // namespace engine
