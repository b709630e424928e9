#include "rules/Nickname.h"

#include <algorithm>
#include <array>
#include <vector>

#include <utf8proc.h>

#include "rules/DrawnCharacters.h"

namespace rules {
namespace {

/// Where a character may stand in a name.
enum class Standing {
    Never,  // controls, format characters, default ignorables, private use, surrogates and unassigned code points,
            // and whatever the game cannot draw
    Blank,  // spaces: they may stand anywhere, but a name of these alone shows nothing
    Drawn,  // letters, numbers, punctuation and symbols that the game draws
};

constexpr std::size_t LONGEST = LONGEST_NICK;
// No character decomposes into more than four code points, and none into fewer than it composes from, so a name of
// LONGEST characters has at most this many, however it is typed. Longer texts are cut or refused before composing,
// which costs the square of a run of marks.
constexpr std::size_t MOST_POINTS_PER_CHARACTER = 4;
constexpr std::size_t LONGEST_TYPED = LONGEST * MOST_POINTS_PER_CHARACTER;
constexpr std::size_t MOST_BYTES_PER_POINT = 4;

constexpr std::array NEVER{UTF8PROC_CATEGORY_CN, UTF8PROC_CATEGORY_CC, UTF8PROC_CATEGORY_CF, UTF8PROC_CATEGORY_CS,
                           UTF8PROC_CATEGORY_CO, UTF8PROC_CATEGORY_ZL, UTF8PROC_CATEGORY_ZP};
constexpr std::array BLANK{UTF8PROC_CATEGORY_ZS};
// The layout sets one glyph after another, left to right, and shapes nothing. So it cannot draw a mark that did not
// compose with the letter before (the fonts leave placing it to the layout), a conjoining jamo that did not compose
// into a syllable, nor a letter of a script that runs right to left, whose letters also join in Arabic.
constexpr std::array UNSHAPED_CATEGORIES{UTF8PROC_CATEGORY_MN, UTF8PROC_CATEGORY_MC, UTF8PROC_CATEGORY_ME};
constexpr std::array UNSHAPED_BOUNDARIES{UTF8PROC_BOUNDCLASS_L, UTF8PROC_BOUNDCLASS_V, UTF8PROC_BOUNDCLASS_T};
constexpr std::array UNSHAPED_DIRECTIONS{UTF8PROC_BIDI_CLASS_R, UTF8PROC_BIDI_CLASS_AL};

constexpr auto NFC = static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE);
constexpr auto COMPATIBLE = static_cast<utf8proc_option_t>(UTF8PROC_DECOMPOSE | UTF8PROC_COMPAT);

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

/// Whether the character may never stand in a name, whatever the fonts draw.
bool isNever(char32_t c) {
    return propertiesOf(c).ignorable || among(NEVER, categoryOf(c));
}

bool needsShaping(char32_t c) {
    const utf8proc_property_t& properties = propertiesOf(c);
    return among(UNSHAPED_CATEGORIES, categoryOf(c)) ||
           among(UNSHAPED_BOUNDARIES, static_cast<utf8proc_boundclass_t>(properties.boundclass)) ||
           among(UNSHAPED_DIRECTIONS, static_cast<utf8proc_bidi_class_t>(properties.bidi_class));
}

/// The standing of a character of a composed name.
Standing standingOf(char32_t c) {
    if (isNever(c) || !isDrawn(c) || needsShaping(c)) return Standing::Never;
    return among(BLANK, categoryOf(c)) ? Standing::Blank : Standing::Drawn;
}

/// The full-width form of a half-width character, such as the katakana that Japanese keyboards type, which the fonts
/// draw in full width only; any other character as it is.
utf8proc_int32_t widened(utf8proc_int32_t c, void*) {
    if (utf8proc_get_property(c)->decomp_type != UTF8PROC_DECOMP_TYPE_NARROW) return c;
    utf8proc_int32_t wide = c;
    int boundary = 0;
    // A half-width form stands for exactly one code point.
    utf8proc_decompose_char(c, &wide, 1, COMPATIBLE, &boundary);
    return wide;
}

/// The composed form of the text with its half-width forms widened, or nothing when the bytes are not UTF-8.
std::optional<std::u32string> composed(std::string_view utf8) {
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(utf8.data());
    const auto size = static_cast<utf8proc_ssize_t>(utf8.size());
    // Asked for no output, the library tells how long the decomposed text is.
    const utf8proc_ssize_t length = utf8proc_decompose_custom(bytes, size, nullptr, 0, NFC, widened, nullptr);
    if (length < 0) return std::nullopt;
    std::vector<utf8proc_int32_t> points(static_cast<std::size_t>(length));
    utf8proc_decompose_custom(bytes, size, points.data(), length, NFC, widened, nullptr);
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

bool isShown(const std::u32string& name) {
    return std::ranges::any_of(name, [](char32_t c) { return standingOf(c) == Standing::Drawn; });
}

}  // namespace

std::optional<std::string> acceptedNick(std::string_view utf8) {
    if (tooLong(utf8)) return std::nullopt;
    const std::optional<std::u32string> name = composed(utf8);
    if (!name || name->empty() || name->size() > LONGEST) return std::nullopt;
    if (std::ranges::any_of(*name, [](char32_t c) { return standingOf(c) == Standing::Never; }) || !isShown(*name))
        return std::nullopt;
    return encoded(*name);
}

std::u32string fitNick(std::u32string_view typed) {
    // Dropped before composing, so that a mark still composes with its letter across them.
    std::u32string kept;
    for (const char32_t c : typed) {
        if (kept.size() == LONGEST_TYPED) break;
        if (!isNever(c)) kept += c;
    }
    // What is left is valid, so it always encodes and composes.
    std::u32string name = composed(encoded(kept)).value_or(U"");
    std::erase_if(name, [](char32_t c) { return standingOf(c) == Standing::Never; });
    name.resize(std::min(name.size(), LONGEST));
    return name;
}

}  // namespace rules
