#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Each broken byte becomes a question mark.
std::u32string decodeUtf8(std::string_view text);
/// So does a surrogate or a number past the last code point.
std::string encodeUtf8(std::u32string_view text);

}  // namespace engine
