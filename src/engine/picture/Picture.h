#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// RGBA pixels, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    static Picture blank(int width, int height);
    std::uint8_t* at(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* at(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    void premultiply();
};

struct PictureSize {
    int width = 0;
    int height = 0;
};

/// Reads only the header of a PNG or JPEG.
std::optional<PictureSize> measurePicture(std::string_view encoded);
/// Decodes a PNG or JPEG. A damaged one, or one with a side over `longestSide`, gives nothing.
std::optional<Picture> decodePicture(std::string_view encoded, int longestSide = 2048);
std::string encodePng(const Picture& picture);
std::string encodeJpeg(const Picture& picture, int quality);

}  // namespace engine
