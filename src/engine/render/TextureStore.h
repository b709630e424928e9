#pragma once

#include <map>
#include <memory>

#include "engine/picture/Texture.h"
#include "engine/render/GlTexture.h"
#include "engine/render/SideContext.h"

namespace engine {

/// Starts loading each `Texture` as soon as it exists. When they pass the budget together, those that have not been
/// drawn for longest wait outside until they are drawn or there is room again.
class TextureStore {
public:
    static constexpr std::size_t BUDGET = 147 << 20;

    explicit TextureStore(std::size_t budget = BUDGET) : _budget(budget) {}

    /// Once a frame: frees the dead, starts on the new, and spends a few milliseconds on uploading.
    void update();
    /// Binds the texture to the active unit, waiting for it if it is not ready.
    void bind(Texture& texture);
    /// What the driver holds.
    std::size_t loadedBytes() const;

private:
    struct Entry {
        std::size_t bytes = 0;
        /// The frame in which it was last drawn, or else first seen; 0 while it is new.
        std::size_t lastUse = 0;
        std::optional<GlTexture> loaded;
    };

    Entry& entryFor(Texture& texture);
    void load(Texture& texture, Entry& entry);

    SideContext _side;
    std::size_t _budget;
    std::size_t _frame = 1;
    std::map<std::weak_ptr<Texture>, Entry, std::owner_less<>> _entries;
};

}  // namespace engine
