#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A baked file linked into the program, named without its extension.
struct EmbeddedFile {
    const char* name;
    const unsigned char* data;
    std::size_t size;
};

/// Every linked file; the build generates this.
std::span<const EmbeddedFile> embeddedFiles();

/// The program asked for a picture, frame, animation or sound that was never baked.
class MissingAsset : public std::runtime_error {
public:
    explicit MissingAsset(std::string_view name) : std::runtime_error("missing asset: " + std::string(name)) {}
};

/// The bytes of a linked file; throws `MissingAsset`.
std::string_view embedded(std::string_view name);

/// Gives back the memory that reading the linked files has taken. What is read again is mapped in again, unnoticed.
void releaseEmbeddedPages();

}  // namespace engine
