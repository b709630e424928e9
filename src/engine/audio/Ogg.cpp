/*
 * Decodes Ogg Vorbis clips from memory through vorbisfile. The callbacks let the library read a
 * `Cursor` as if it were a file. Lengths come from the last page header alone, without decoding,
 * while `OggStream` decodes piece by piece and `decodeOgg` uses it to decode a clip in one go.
 */
#include "engine/audio/Ogg.h"

#include <algorithm>
#include <cstdint>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace engine {
namespace {

struct Cursor {
    std::string_view file;
    std::size_t at = 0;
};

std::size_t readBytes(void* into, std::size_t size, std::size_t count, void* source) {
    auto& [file, at] = *static_cast<Cursor*>(source);
    // The position is held to the file's size because `copy` throws beyond it; at the end it
    // copies nothing, which reads as end of file.
    const std::size_t copied = file.copy(static_cast<char*>(into), size * count, std::min(at, file.size()));
    at += copied;
    return copied / size;
}

int seekByte(void* source, ogg_int64_t offset, int from) {
    auto& [file, at] = *static_cast<Cursor*>(source);
    // A negative offset wraps around as unsigned and the sum wraps back: -10 from the end of 100
    // bytes gives 90.
    at = (from == SEEK_SET ? 0 : from == SEEK_CUR ? at : file.size()) + static_cast<std::size_t>(offset);
    return 0;
}

long tellByte(void* source) {
    return static_cast<long>(static_cast<Cursor*>(source)->at);
}

// Returns 0 when there is no page or its header is cut short, so such a clip has no length.
std::size_t frameCount(std::string_view file) {
    // A page starts with this mark and a flag byte, and then counts the frames up to its end.
    using namespace std::string_view_literals;
    constexpr std::size_t POSITION_OFFSET = 6;
    constexpr std::size_t POSITION_BYTES = 4;
    // The `sv` suffix keeps the zero byte in the mark, where a plain C string would end before it.
    const std::size_t page = file.rfind("OggS\0"sv);
    if (page == file.npos || page + POSITION_OFFSET + POSITION_BYTES > file.size()) return 0;
    std::size_t frames = 0;
    // The lowest byte comes first in the file, so this goes from the last to the first: 44 AC 00
    // 00 in hex gives 0xAC44, or 44100.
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
    Samples samples(frameCount(file) * SAMPLES_PER_FRAME);
    // Cuts the buffer to what was really decoded, which is nothing if the stream couldn't be
    // opened.
    samples.resize(OggStream(file).read(samples));
    return samples;
}

// Lives on the heap because vorbisfile keeps a pointer to the cursor, which must not move with the
// stream.
struct OggStream::Decoder {
    Cursor cursor;
    OggVorbis_File stream{};
};

// A clip that can't be opened, has another rate or channel count, or can't be sought is left with
// no repeats, so `read` returns 0 instead of failing.
OggStream::OggStream(std::string_view file, Seconds start, int repeats)
    : _decoder(std::make_unique<Decoder>(Decoder{{file}})), _start(start), _repeatsLeft(repeats) {
    OggVorbis_File& stream = _decoder->stream;
    const bool opened =
        ov_open_callbacks(&_decoder->cursor, &stream, nullptr, 0, {readBytes, seekByte, nullptr, tellByte}) == 0;
    const vorbis_info* format = opened ? ov_info(&stream, -1) : nullptr;
    const bool usable = format && format->rate == SAMPLE_RATE && format->channels == SAMPLES_PER_FRAME;
    if (!usable || ov_time_seek(&stream, start.count()) != 0) _repeatsLeft = 0;
}

OggStream::~OggStream() {
    ov_clear(&_decoder->stream);
}

// Returns the number of floats, not frames. The library may give less than the room asked for, so
// it loops until the buffer is full or the repeats are used up.
std::size_t OggStream::read(std::span<float> into) {
    std::size_t filled = 0;
    while (_repeatsLeft > 0 && filled + SAMPLES_PER_FRAME <= into.size()) {
        float** sides = nullptr;
        const auto room = static_cast<int>((into.size() - filled) / SAMPLES_PER_FRAME);
        const long frames = ov_read_float(&_decoder->stream, &sides, room, nullptr);
        for (long i = 0; i < frames; ++i) {
            into[filled++] = sides[0][i];
            into[filled++] = sides[1][i];
        }
        // The end of the clip gives 0 and an error a negative number; either ends this repeat.
        // With two repeats, the first end seeks back to the start and the second ends the loop.
        if (frames <= 0 && --_repeatsLeft > 0) ov_time_seek(&_decoder->stream, _start.count());
    }
    return filled;
}

}  // namespace engine
