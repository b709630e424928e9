#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/picture/Texture.h"

namespace engine {

/// Named pictures on one texture. Asking for one that is not there throws `MissingAsset`.
class TextureAtlas {
public:
    /// Given the number of a language, it loads the words of that one alone, and the pictures of the others show them.
    TextureAtlas(std::shared_ptr<Texture> texture, std::string_view layoutXml, std::optional<int> language = {});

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
