#include "engine/core/Embedded.h"

namespace engine {

std::string_view embedded(std::string_view name) {
    for (const EmbeddedFile& file : embeddedFiles())
        if (file.name == name) return {reinterpret_cast<const char*>(file.data), file.size};
    throw MissingAsset(name);
}

}  // namespace engine
