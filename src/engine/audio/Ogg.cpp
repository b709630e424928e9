#include "engine/audio/Ogg.h"

#include <cstdint>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace engine {
namespace {

std::size_t readBytes(void* into, std::size_t size, std::size_t count, void* source) {
    auto& rest = *static_cast<std::string_view*>(source);
    const std::size_t copied = rest.copy(static_cast<char*>(into), size * count);
    rest.remove_prefix(copied);
    return copied / size;
}

std::size_t frameCount(std::string_view file) {
    // A page starts with this mark and a flag byte, and then counts the frames up to its end.
    using namespace std::string_view_literals;
    constexpr std::size_t POSITION_OFFSET = 6;
    constexpr std::size_t POSITION_BYTES = 4;
    const std::size_t page = file.rfind("OggS\0"sv);
    if (page == file.npos || page + POSITION_OFFSET + POSITION_BYTES > file.size()) return 0;
    std::size_t frames = 0;
    for (std::size_t i = POSITION_BYTES; i-- > 0;) {
        frames = frames << 8 | static_cast<std::uint8_t>(file[page + POSITION_OFFSET + i]);
    }
    return frames;
}

}  // namespace

Seconds oggLength(std::string_view file) {
    return Seconds(static_cast<double>(frameCount(file)) / SAMPLE_RATE);
}

Samples decodeOgg(std::string_view file) {
    std::string_view rest = file;
    OggVorbis_File stream;
    if (ov_open_callbacks(&rest, &stream, nullptr, 0, {.read_func = readBytes}) != 0) return {};

    Samples samples;
    const vorbis_info& format = *ov_info(&stream, -1);
    if (format.rate == SAMPLE_RATE && format.channels == SAMPLES_PER_FRAME) {
        samples.reserve(frameCount(file) * SAMPLES_PER_FRAME);
        float** sides = nullptr;
        for (long frames = 0; (frames = ov_read_float(&stream, &sides, 4096, nullptr)) > 0;) {
            for (long i = 0; i < frames; ++i) {
                samples.push_back(sides[0][i]);
                samples.push_back(sides[1][i]);
            }
        }
    }
    ov_clear(&stream);
    return samples;
}

}  // namespace engine
