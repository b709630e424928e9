#pragma once

#include <future>
#include <optional>

#include "engine/picture/BandReader.h"

namespace engine {

class Texture;

/// The driver's copy of a `Texture`. A baked one streams in: a worker decodes a band of rows, the main thread uploads
/// it, and so on to the bottom.
class GlTexture {
public:
    explicit GlTexture(const Texture& texture);
    ~GlTexture();

    /// Uploads the next band if it has been decoded.
    void advance();
    /// Binds it to the active unit, after waiting for the bands and uploading the edits that it still lacks.
    void bindWhole(Texture& texture);

private:
    void bind();
    void decodeBand();
    void uploadBand();
    void uploadRows(const std::uint8_t* texels, int top, int rows);

    int _width, _height;
    unsigned _name = 0;
    int _rowsDone = 0;
    std::optional<BandReader> _reader;
    Picture _band;
    /// Last, so that the worker has ended before what it uses goes.
    std::future<void> _decoding;
};

}  // namespace engine
