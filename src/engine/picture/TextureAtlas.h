#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/picture/Texture.h"

namespace engine {

/// Named pictures on one texture. Asking for one that is not there throws `MissingAsset`.
class TextureAtlas {
public:
    TextureAtlas(std::shared_ptr<Texture> texture, std::string_view layoutXml);

    /// By whole name: "okBtn0002".
    const Region& get(std::string_view name) const;
    /// By stem and number: "okBtn", 2.
    const Region& get(std::string_view stem, int number) const;
    /// Null when there is none.
    const Region* find(std::string_view name) const;
    /// The pictures named `stem` and four digits, in order; "itemTxt" takes none of "itemTxtE".
    const Frames& frames(std::string_view stem) const;

private:
    std::map<std::string, Region, std::less<>> _regions;
    mutable std::map<std::string, Frames, std::less<>> _sequences;
};

}  // namespace engine
