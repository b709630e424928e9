#include "engine/render/TextureStore.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr int LONGEST_SIDE = 16384;
/// Uploaded ahead of need in one frame: a few milliseconds' worth.
constexpr int TEXELS_PER_FRAME = 1 << 20;

Picture decodeBaked(std::string_view png) {
    auto picture = decodePicture(png, LONGEST_SIDE);
    if (!picture) throw std::runtime_error("a baked picture is damaged");
    return std::move(*picture);
}

void uploadRows(const Picture& picture, int top, int bottom) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, picture.width, bottom - top, GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.at(0, top));
}

bool stillRunning(const std::future<Picture>& decoding) {
    return decoding.valid() && decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

}  // namespace

TextureStore::~TextureStore() {
    for (const auto& [texture, entry] : _entries) glDeleteTextures(1, &entry.name);
}

TextureStore::Entry& TextureStore::entryFor(Texture& texture) {
    const auto [found, isNew] = _entries.try_emplace(texture.weak_from_this());
    if (isNew && !texture._png.empty())
        found->second.decoding = std::async(std::launch::async, decodeBaked, texture._png);
    return found->second;
}

void TextureStore::update() {
    std::erase_if(_entries, [](const auto& pair) {
        const bool dead = pair.first.expired() && !stillRunning(pair.second.decoding);
        if (dead) glDeleteTextures(1, &pair.second.name);
        return dead;
    });
    bool uploaded = false;
    for (Texture* texture : Texture::all()) {
        Entry& entry = entryFor(*texture);
        if (uploaded || entry.uploadedRows == texture->height() || stillRunning(entry.decoding)) continue;
        upload(*texture, entry, TEXELS_PER_FRAME / texture->width());
        uploaded = true;
    }
}

void TextureStore::upload(Texture& texture, Entry& entry, int rows) {
    if (entry.name == 0) {
        glGenTextures(1, &entry.name);
        glBindTexture(GL_TEXTURE_2D, entry.name);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, texture.width(), texture.height());
    }
    glBindTexture(GL_TEXTURE_2D, entry.name);
    if (entry.decoding.valid()) entry.decoded = entry.decoding.get();
    const int bottom = std::min(entry.uploadedRows + rows, texture.height());
    if (bottom > entry.uploadedRows)
        uploadRows(texture._png.empty() ? texture._picture : entry.decoded, entry.uploadedRows, bottom);
    entry.uploadedRows = bottom;
    if (bottom == texture.height()) entry.decoded = {};
}

void TextureStore::bind(Texture& texture) {
    upload(texture, entryFor(texture), texture.height());
    if (texture._editedTop < texture._editedBottom)
        uploadRows(texture._picture, texture._editedTop, texture._editedBottom);
    texture._editedTop = texture._editedBottom = 0;
}

}  // namespace engine
