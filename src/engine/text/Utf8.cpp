#include "engine/text/Utf8.h"

#include <bit>
#include <optional>

namespace engine {
namespace {

/// The smallest character that needs 1, 2, 3 and 4 bytes.
constexpr char32_t SMALLEST[] = {0, 0x80, 0x800, 0x10000};

bool isCharacter(char32_t c) {
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

std::optional<char32_t> takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const int ones = std::countl_one(lead);
    const std::size_t length = ones == 0 ? 1 : ones;
    if (ones == 1 || ones > 4 || text.size() < length) return std::nullopt;
    char32_t c = lead & 0x7F >> ones;
    for (const char next : text.substr(1, length - 1)) {
        if ((next & 0xC0) != 0x80) return std::nullopt;
        c = c << 6 | (next & 0x3F);
    }
    if (c < SMALLEST[length - 1] || !isCharacter(c)) return std::nullopt;
    text.remove_prefix(length);
    return c;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string result;
    while (!text.empty()) {
        const auto c = takeCharacter(text);
        if (!c) text.remove_prefix(1);
        result += c.value_or(U'?');
    }
    return result;
}

std::string encodeUtf8(std::u32string_view text) {
    constexpr unsigned LEADS[] = {0, 0xC0, 0xE0, 0xF0};
    std::string result;
    for (char32_t c : text) {
        if (!isCharacter(c)) c = U'?';
        int more = (c >= SMALLEST[1]) + (c >= SMALLEST[2]) + (c >= SMALLEST[3]);
        result += static_cast<char>(LEADS[more] | c >> 6 * more);
        while (more-- > 0) result += static_cast<char>(0x80 | (c >> 6 * more & 0x3F));
    }
    return result;
}

}  // namespace engine
