/*
 * Copies the texels of a `Texture` into GL storage, at once for a plain picture and band by band
 * for a baked one. Decoding and uploading alternate, each upload starting the next decode, so the
 * worker and the main thread take turns with the band, the reader and the row count. `_decoding`
 * is the handover between them, and is invalid once the last band is up.
 */
#include "engine/render/GlTexture.h"

#include <GLES3/gl3.h>

#include "engine/picture/Texture.h"
#include "engine/render/SideContext.h"

namespace engine {
namespace {

/// About what a worker decodes in one frame.
constexpr int TEXELS_PER_BAND = 3 << 18;
constexpr int LARGE_TEXTURE_TEXELS = 1 << 20;

}  // namespace

GlTexture::GlTexture(const Texture& texture, SideContext& side)
    : _side(side), _width(texture.width()), _height(texture.height()) {
    if (texture.baked()) {
        _reader.emplace(texture._png, texture._gapTop, texture._gapRows);
        decodeBand();
    } else {
        uploadRows(texture._picture.rgba.data(), 0, _height);
    }
}

// The worker uses this object and may be setting `_name`, so it has to end before the name is
// deleted.
GlTexture::~GlTexture() {
    if (_decoding.valid()) _decoding.wait();
    glDeleteTextures(1, &_name);
}

void GlTexture::advance() {
    if (_decoding.valid() && _decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready) uploadBand();
}

void GlTexture::bindWhole(Texture& texture) {
    while (_decoding.valid()) uploadBand();
    bind();
    if (const int top = texture._editedTop; top < texture._editedBottom)
        uploadRows(texture._picture.at(0, top), top, texture._editedBottom - top);
    texture._editedTop = texture._editedBottom = 0;
}

void GlTexture::bind() {
    const bool isNew = _name == 0;
    if (isNew) glGenTextures(1, &_name);
    glBindTexture(GL_TEXTURE_2D, _name);
    if (isNew) glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, _width, _height);
}

// A software driver clears the memory of a new texture, which for a large one takes several frames.
void GlTexture::allocateAside() {
    // If the job is not run, `_name` stays 0 and the first upload allocates the storage instead.
    _side.tryToRun([this] {
        bind();
        glBindTexture(GL_TEXTURE_2D, 0);
    });
}

void GlTexture::decodeBand() {
    _decoding = std::async(std::launch::async, [this] {
        // A width of 1024 gives 768 rows a band, so 2048 rows arrive as 768, 768 and 512. The
        // first band is the tallest, and its buffer serves the rest.
        const int rows = std::min(TEXELS_PER_BAND / _width, _height - _rowsDone);
        if (_rowsDone == 0 && _width * _height > LARGE_TEXTURE_TEXELS) allocateAside();
        if (_band.rgba.empty()) _band = Picture::blank(_width, rows);
        _band.height = rows;
        _reader->read(_band);
    });
}

void GlTexture::uploadBand() {
    // Also rethrows whatever the worker threw.
    _decoding.get();
    uploadRows(_band.rgba.data(), _rowsDone, _band.height);
    _rowsDone += _band.height;
    if (_rowsDone < _height) return decodeBand();
    _band = {};
    _reader.reset();
}

void GlTexture::uploadRows(const std::uint8_t* texels, int top, int rows) {
    bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, _width, rows, GL_RGBA, GL_UNSIGNED_BYTE, texels);
}

}  // namespace engine
