#include "rules/Nickname.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <vector>

#include <utf8proc.h>

namespace rules {
namespace {

/// Where a character may stand in a name.
enum class Standing {
    Never,    // controls, format characters, default ignorables, private use, surrogates and unassigned code points
    Joining,  // the zero-width joiner and non-joiner: only between two letters or two pictographs
    Blank,    // spaces, marks and blank symbols: they may stand anywhere, but a name of these alone shows nothing
    Drawn,    // letters, numbers, punctuation and symbols
};

constexpr std::size_t LONGEST = LONGEST_NICK;
// No character decomposes into more than four code points, and none into fewer than it composes from, so a name of
// LONGEST characters has at most this many, however it is typed. Longer texts are cut or refused before composing,
// which costs the square of a run of marks.
constexpr std::size_t MOST_POINTS_PER_CHARACTER = 4;
constexpr std::size_t LONGEST_TYPED = LONGEST * MOST_POINTS_PER_CHARACTER;
constexpr std::size_t MOST_BYTES_PER_POINT = 4;
constexpr char32_t ZERO_WIDTH_NON_JOINER = U'\u200C', ZERO_WIDTH_JOINER = U'\u200D';

constexpr std::array NEVER{UTF8PROC_CATEGORY_CN, UTF8PROC_CATEGORY_CC, UTF8PROC_CATEGORY_CF, UTF8PROC_CATEGORY_CS,
                           UTF8PROC_CATEGORY_CO, UTF8PROC_CATEGORY_ZL, UTF8PROC_CATEGORY_ZP};
constexpr std::array BLANK{UTF8PROC_CATEGORY_ZS, UTF8PROC_CATEGORY_MN, UTF8PROC_CATEGORY_MC, UTF8PROC_CATEGORY_ME};
// Symbols that draw no mark of their own: the empty Braille cell, and the stand-in for an object that text cannot hold.
constexpr std::array BLANK_SYMBOLS{U'\u2800', U'\uFFFC'};
constexpr std::array LETTERS{UTF8PROC_CATEGORY_LU, UTF8PROC_CATEGORY_LL, UTF8PROC_CATEGORY_LT, UTF8PROC_CATEGORY_LM,
                             UTF8PROC_CATEGORY_LO};
// What goes on the character before it: marks, and the skin tones after a pictograph.
constexpr std::array EXTENDING{UTF8PROC_BOUNDCLASS_EXTEND, UTF8PROC_BOUNDCLASS_SPACINGMARK};

constexpr auto NFC = static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE);

bool among(const auto& set, auto value) {
    return std::ranges::find(set, value) != set.end();
}

/// A code point past the last one has the properties of an unassigned one.
const utf8proc_property_t& propertiesOf(char32_t c) {
    return *utf8proc_get_property(static_cast<utf8proc_int32_t>(c));
}

auto categoryOf(char32_t c) {
    return static_cast<utf8proc_category_t>(propertiesOf(c).category);
}

auto boundaryClassOf(char32_t c) {
    return static_cast<utf8proc_boundclass_t>(propertiesOf(c).boundclass);
}

Standing standingOf(char32_t c) {
    if (c == ZERO_WIDTH_JOINER || c == ZERO_WIDTH_NON_JOINER) return Standing::Joining;
    if (propertiesOf(c).ignorable || among(NEVER, categoryOf(c))) return Standing::Never;
    if (among(BLANK, categoryOf(c)) || among(BLANK_SYMBOLS, c)) return Standing::Blank;
    return Standing::Drawn;
}

bool isLetter(char32_t c) {
    return among(LETTERS, categoryOf(c));
}

bool isPictograph(char32_t c) {
    return boundaryClassOf(c) == UTF8PROC_BOUNDCLASS_EXTENDED_PICTOGRAPHIC;
}

/// Whether a joiner between these joins the letter or pictograph before it, past what goes on it, to the next one.
bool joins(std::u32string_view before, std::u32string_view after) {
    const auto reversed = before | std::views::reverse;
    const auto base = std::ranges::find_if(reversed, [](char32_t c) { return !among(EXTENDING, boundaryClassOf(c)); });
    if (base == reversed.end() || after.empty()) return false;
    return (isLetter(*base) && isLetter(after.front())) || (isPictograph(*base) && isPictograph(after.front()));
}

/// The text without the characters that may not stand where they are.
std::u32string placed(std::u32string_view text) {
    std::u32string kept;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Standing standing = standingOf(text[i]);
        if (standing == Standing::Never || (standing == Standing::Joining && !joins(kept, text.substr(i + 1))))
            continue;
        kept += text[i];
    }
    return kept;
}

/// The composed form of the text, or nothing when the bytes are not UTF-8.
std::optional<std::u32string> composed(std::string_view utf8) {
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(utf8.data());
    const auto size = static_cast<utf8proc_ssize_t>(utf8.size());
    // Asked for no output, the library tells how long the decomposed text is.
    const utf8proc_ssize_t length = utf8proc_decompose(bytes, size, nullptr, 0, NFC);
    if (length < 0) return std::nullopt;
    std::vector<utf8proc_int32_t> points(static_cast<std::size_t>(length));
    utf8proc_decompose(bytes, size, points.data(), length, NFC);
    points.resize(static_cast<std::size_t>(utf8proc_normalize_utf32(points.data(), length, NFC)));
    return std::u32string(points.begin(), points.end());
}

/// UTF-8 of valid code points.
std::string encoded(std::u32string_view text) {
    // The library writes the bytes over the code points, and a closing zero byte after them.
    std::vector<utf8proc_int32_t> buffer(text.begin(), text.end());
    buffer.push_back(0);
    const utf8proc_ssize_t length = utf8proc_reencode(buffer.data(), static_cast<utf8proc_ssize_t>(text.size()), {});
    return {reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(length)};
}

/// Whether the bytes hold more code points than a name can, counting each byte that does not continue one.
bool tooLong(std::string_view utf8) {
    if (utf8.size() > LONGEST_TYPED * MOST_BYTES_PER_POINT) return true;
    const auto starts = std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; });
    return static_cast<std::size_t>(starts) > LONGEST_TYPED;
}

}  // namespace

std::optional<std::string> acceptedNick(std::string_view utf8) {
    if (tooLong(utf8)) return std::nullopt;
    const std::optional<std::u32string> name = composed(utf8);
    if (!name || name->empty() || name->size() > LONGEST || placed(*name) != *name) return std::nullopt;
    if (std::ranges::none_of(*name, [](char32_t c) { return standingOf(c) == Standing::Drawn; })) return std::nullopt;
    return encoded(*name);
}

std::u32string fitNick(std::u32string_view typed) {
    // Dropped before composing, so that they do not count against the cut.
    std::u32string kept;
    for (const char32_t c : typed) {
        if (kept.size() == LONGEST_TYPED) break;
        if (standingOf(c) != Standing::Never) kept += c;
    }
    // What is left after the first pass is valid, so it always encodes and composes.
    std::u32string name = composed(encoded(placed(kept))).value_or(U"");
    name.resize(std::min(name.size(), LONGEST));
    // Again, for a joiner whose next character was cut off.
    return placed(name);
}

}  // namespace rules
