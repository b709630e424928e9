#pragma once

#include <string_view>

#include "engine/picture/Picture.h"

struct png_struct_def;
struct png_info_def;

namespace engine {

/// Decodes a baked PNG from the top down, a band of rows at a time, so that the whole picture is never in memory.
class BandReader {
public:
    /// `png` must outlive the reader. It passes over `gapRows` rows from row `gapTop`.
    BandReader(std::string_view png, int gapTop, int gapRows);
    BandReader(const BandReader&) = delete;
    BandReader& operator=(const BandReader&) = delete;
    ~BandReader();

    /// Fills `band`, which is as wide as the picture, with the next rows. Throws when the file is damaged.
    void read(Picture& band);

private:
    bool readRows(Picture& band);

    std::string_view _unread;
    int _rowsBeforeGap, _gapRows;
    png_struct_def* _png;
    png_info_def* _info;
};

}  // namespace engine
