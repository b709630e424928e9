/*
 * Keeps a driver copy of the textures in use within a byte budget. `update` opens each frame and
 * advances the uploads, while `bind` completes a texture that is about to be drawn.
 */
#include "engine/render/TextureStore.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::chrono::milliseconds UPLOAD_TIME_PER_FRAME{4};

}  // namespace

std::size_t TextureStore::loadedBytes() const {
    std::size_t bytes = 0;
    for (const auto& [texture, entry] : _entries) bytes += entry.loaded ? entry.bytes : 0;
    return bytes;
}

TextureStore::Entry& TextureStore::entryFor(Texture& texture) {
    // Ordered by owner, so the key stays valid after the texture has died.
    Entry& entry = _entries[texture.weak_from_this()];
    entry.bytes = texture.bytes();
    return entry;
}

void TextureStore::load(Texture& texture, Entry& entry) {
    while (loadedBytes() + entry.bytes > _budget) {
        Entry* stalest = nullptr;
        for (auto& [key, other] : _entries)
            if (other.loaded && other.lastUse < (stalest ? stalest->lastUse : _frame - 1)) stalest = &other;
        if (!stalest) break;
        stalest->loaded.reset();
    }
    entry.loaded.emplace(texture, _side);
}

void TextureStore::update() {
    ++_frame;
    // Comes first, so that the dead make room for the new.
    std::erase_if(_entries, [](const auto& pair) { return pair.first.expired(); });
    const auto deadline = std::chrono::steady_clock::now() + UPLOAD_TIME_PER_FRAME;
    // Newest first, or an old one would come back into the room that a new one is about to need.
    for (auto next = Texture::all().rbegin(); next != Texture::all().rend(); ++next) {
        Texture* texture = *next;
        Entry& entry = entryFor(*texture);
        const bool isNew = entry.lastUse == 0;
        if (isNew) entry.lastUse = _frame;
        // A new texture may push others out, but an evicted one returns here only if it fits.
        if (!entry.loaded && (isNew || loadedBytes() + entry.bytes <= _budget)) load(*texture, entry);
        if (entry.loaded && std::chrono::steady_clock::now() < deadline) entry.loaded->advance();
    }
}

void TextureStore::bind(Texture& texture) {
    Entry& entry = entryFor(texture);
    entry.lastUse = _frame;
    if (!entry.loaded) load(texture, entry);
    entry.loaded->bindWhole(texture);
}

}  // namespace engine
