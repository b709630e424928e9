/*
 * Decodes a PNG held in memory row by row with libpng, keeping its place between calls. libpng
 * pulls bytes through `takeBytes`, which shortens `_unread`, while `readRows` fills a band and
 * drops the rows of the gap. Errors jump back into `readRows`, and `read` turns its false into an
 * exception.
 */
#include "engine/picture/BandReader.h"

#include <stdexcept>

#include <png.h>

#include "engine/core/Embedded.h"

namespace engine {
namespace {

// libpng keeps a pointer to `_unread`, so the reader must stay at one address. `png_error` does
// not return.
void takeBytes(png_structp png, png_bytep into, std::size_t count) {
    auto& unread = *static_cast<std::string_view*>(png_get_io_ptr(png));
    if (count > unread.size()) png_error(png, "cut short");
    unread.remove_prefix(unread.copy(reinterpret_cast<char*>(into), count));
}

}  // namespace

BandReader::BandReader(std::string_view png, int gapTop, int gapRows)
    : _unread(png),
      _rowsBeforeGap(gapTop),
      _gapRows(gapRows),
      _png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr)),
      _info(png_create_info_struct(_png)) {
    png_set_read_fn(_png, &_unread, takeBytes);
    // The file is part of the program, and its checksums would only cost time.
    png_set_crc_action(_png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
    png_set_option(_png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
}

BandReader::~BandReader() {
    png_destroy_read_struct(&_png, &_info, nullptr);
}

// libpng reports errors by a long jump, so nothing here may need destroying.
bool BandReader::readRows(Picture& band) {
    // Set anew on each call, since a jump may only land in a function that is still running.
    if (setjmp(png_jmpbuf(_png))) return false;
    // The width is 0 until the header has been read, so this happens on the first band only.
    if (png_get_image_width(_png, _info) == 0) png_read_info(_png, _info);
    // Demands four bytes per pixel: a band 100 wide needs rows of 400 bytes, and an RGB file with
    // 300 is refused before anything is written.
    if (png_get_rowbytes(_png, _info) != static_cast<std::size_t>(band.width) * 4) return false;
    for (int y = 0; y < band.height; ++y) {
        // Counts delivered rows across bands. With `gapTop` 2 and `gapRows` 3, rows 0 and 1 are
        // followed by row 5. Skipped rows must still be decoded, as later ones build on them.
        if (_rowsBeforeGap-- == 0)
            for (int skipped = 0; skipped < _gapRows; ++skipped) png_read_row(_png, nullptr, nullptr);
        png_read_row(_png, band.at(0, y), nullptr);
    }
    return true;
}

void BandReader::read(Picture& band) {
    if (!readRows(band)) throw std::runtime_error("a baked picture is damaged");
    releaseEmbeddedPages();
}

}  // namespace engine
