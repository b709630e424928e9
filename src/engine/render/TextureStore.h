#pragma once

#include <future>
#include <map>
#include <memory>

#include "engine/picture/Texture.h"

namespace engine {

/// Keeps a GL texture for each living `Texture`.
class TextureStore {
public:
    ~TextureStore();

    /// Once a frame: frees the dead, starts decoding the new, and uploads a slice of what has been decoded.
    void update();
    /// Binds the texture to the active unit, waiting for it if it is not ready.
    void bind(Texture& texture);

private:
    struct Entry {
        unsigned name = 0;
        std::future<Picture> decoding;
        Picture decoded;
        int uploadedRows = 0;
    };

    Entry& entryFor(Texture& texture);
    void upload(Texture& texture, Entry& entry, int rows);

    std::map<std::weak_ptr<Texture>, Entry, std::owner_less<>> _entries;
};

}  // namespace engine
