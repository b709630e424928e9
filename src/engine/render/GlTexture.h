#pragma once

#include <future>
#include <optional>

#include "engine/picture/BandReader.h"

namespace engine {

class SideContext;
class Texture;

/// The driver's copy of a `Texture`. A baked one streams in: a worker decodes a band of rows, the main thread uploads
/// it, and so on to the bottom.
class GlTexture {
public:
    GlTexture(const Texture& texture, SideContext& side);
    ~GlTexture();

    /// Uploads the next band if it has been decoded.
    void advance();
    /// Binds it to the active unit, after waiting for the bands and uploading the edits that it still lacks.
    void bindWhole(Texture& texture);

private:
    void bind();
    void allocateAside();
    void decodeBand();
    void uploadBand();
    void uploadRows(const std::uint8_t* texels, int top, int rows);

    SideContext& _side;
    int _width, _height;
    unsigned _name = 0;
    int _rowsDone = 0;
    std::optional<BandReader> _reader;
    Picture _band;
    std::future<void> _decoding;
};

}  // namespace engine
