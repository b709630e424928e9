#include "rules/Nickname.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

namespace rules {
namespace {

struct Range {
    char32_t first, last;
};

// C0, DEL with C1, the Arabic letter mark, the direction marks, the line and paragraph separators with the
// embeddings and overrides, and the isolates.
constexpr std::array REFUSED{Range{0x0000, 0x001F}, Range{0x007F, 0x009F}, Range{0x061C, 0x061C},
                             Range{0x200E, 0x200F}, Range{0x2028, 0x202E}, Range{0x2066, 0x2069}};

// Spaces and the characters that a font draws as nothing: a name of these alone shows up blank.
constexpr std::array INVISIBLE{
    Range{0x0020, 0x0020}, Range{0x00A0, 0x00A0},   Range{0x00AD, 0x00AD},   Range{0x034F, 0x034F},
    Range{0x115F, 0x1160}, Range{0x1680, 0x1680},   Range{0x17B4, 0x17B5},   Range{0x180B, 0x180F},
    Range{0x2000, 0x200D}, Range{0x202F, 0x202F},   Range{0x205F, 0x2065},   Range{0x206A, 0x206F},
    Range{0x3000, 0x3000}, Range{0x3164, 0x3164},   Range{0xFE00, 0xFE0F},   Range{0xFEFF, 0xFEFF},
    Range{0xFFA0, 0xFFA0}, Range{0x1BCA0, 0x1BCA3}, Range{0x1D173, 0x1D17A}, Range{0xE0000, 0xE0FFF},
};

bool within(const auto& ranges, char32_t c) {
    return std::ranges::any_of(ranges, [c](const Range& range) { return range.first <= c && c <= range.last; });
}

/// The next character, or nothing when the bytes are not UTF-8: overlong, a surrogate, past U+10FFFF or cut short.
std::optional<char32_t> nextCharacter(std::string_view& text) {
    constexpr std::array<char32_t, 4> LEAST{0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    const int ones = std::countl_one(lead);  // A lead byte of n > 1 bytes starts with n ones, a lone byte with none.
    const int length = std::max(ones, 1);
    if (ones == 1 || ones > 4 || text.size() < static_cast<std::size_t>(length)) return std::nullopt;
    char32_t c = lead & (0x7Fu >> ones);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        c = c << 6 | (next & 0x3F);
    }
    if (c < LEAST[length - 1] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    text.remove_prefix(length);
    return c;
}

}  // namespace

bool mayStandInNick(char32_t c) {
    return !within(REFUSED, c);
}

bool isValidNick(std::string_view utf8) {
    int characters = 0;
    bool visible = false;
    while (!utf8.empty()) {
        const std::optional<char32_t> c = nextCharacter(utf8);
        if (!c || !mayStandInNick(*c) || ++characters > LONGEST_NICK) return false;
        visible = visible || !within(INVISIBLE, *c);
    }
    return visible;
}

}  // namespace rules
