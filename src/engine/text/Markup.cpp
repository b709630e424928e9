/*
 * Turns plain text or a small subset of HTML into characters with one optional colour each, the
 * two lists staying equally long. `html` first tries to take a tag from the front of the remaining
 * text and otherwise takes one character or entity, so each round consumes something and the loop
 * ends. `escapeHtml` goes the other way with the same entity table.
 */
#include "engine/text/Markup.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

struct Entity {
    std::u32string_view name;
    char32_t character;
};
constexpr Entity ENTITIES[] = {{U"&lt;", U'<'},   {U"&gt;", U'>'},    {U"&amp;", U'&'},
                               {U"&quot;", U'"'}, {U"&apos;", U'\''}, {U"&nbsp;", U'\u00A0'}};

std::optional<Color> colorOf(std::string_view tag) {
    const std::size_t hash = tag.find('#');
    std::uint32_t rgb = 0;
    // Reading stops at the first character that is not a hex digit, so the closing quote in
    // `color="#ff8000"` does no harm. No `#`, or no digit after it, means no colour.
    if (hash == std::string_view::npos || std::from_chars(tag.data() + hash + 1, tag.end(), rgb, 16).ec != std::errc())
        return std::nullopt;
    return Color(rgb);
}

/// The lower-case inside of the tag that `rest` starts with, which is taken off.
std::optional<std::string> takeTag(std::u32string_view& rest) {
    if (rest[0] != U'<') return std::nullopt;
    const std::size_t end = rest.find_first_of(U"<>", 1);
    // Another `<` before the `>` shows that the first was mere text: in "a < b<br>" only the
    // second opens a tag. `rest` is left untouched whenever this fails.
    if (end == std::u32string_view::npos || rest[end] != U'>') return std::nullopt;
    std::string tag = encodeUtf8(rest.substr(1, end - 1));
    for (char& c : tag) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // "<3>" stays text, and so does "<>", as the first character of an empty string reads as a
    // null.
    if (tag[0] != '/' && (tag[0] < 'a' || tag[0] > 'z')) return std::nullopt;
    rest.remove_prefix(end + 1);
    return tag;
}

char32_t takeCharacter(std::u32string_view& rest) {
    const auto entity = std::ranges::find_if(ENTITIES, [&](const Entity& e) { return rest.starts_with(e.name); });
    // An unknown entity is not swallowed: its ampersand is taken as an ordinary character and the
    // rest follows. `rest` must not be empty.
    const Entity taken = entity == std::end(ENTITIES) ? Entity{rest.substr(0, 1), rest[0]} : *entity;
    rest.remove_prefix(taken.name.size());
    return taken.character;
}

}  // namespace

StyledText StyledText::plain(std::string_view text) {
    StyledText result{decodeUtf8(text)};
    result.colors.resize(result.characters.size());
    return result;
}

StyledText StyledText::html(std::string_view markup) {
    const std::u32string source = decodeUtf8(markup);
    StyledText result;
    // The bottom entry stands for text outside any font tag. It is never popped, so `back` always
    // has something to return.
    std::vector<std::optional<Color>> open{std::nullopt};
    for (std::u32string_view rest = source; !rest.empty();) {
        const auto tag = takeTag(rest);
        // The prefix also covers "br/" and "br /". Tags that match no branch vanish without adding
        // a character.
        if (!tag || tag->starts_with("br")) {
            result.characters += tag ? U'\n' : takeCharacter(rest);
            result.colors.push_back(open.back());
        } else if (tag->starts_with("font")) {
            const auto color = colorOf(*tag);
            // A font tag without a readable colour repeats the current one, so that its closing
            // tag has an entry of its own to remove.
            open.push_back(color ? color : open.back());
        } else if (tag->starts_with("/font") && open.size() > 1) {
            open.pop_back();
        }
    }
    return result;
}

std::string escapeHtml(std::string_view text) {
    std::u32string result;
    for (const char32_t c : decodeUtf8(text)) {
        const auto entity = std::ranges::find(ENTITIES, c, &Entity::character);
        // Each source character is replaced once, so the ampersand of an inserted entity is not
        // escaped again: "<" gives "&lt;".
        result += entity == std::end(ENTITIES) ? std::u32string_view(&c, 1) : entity->name;
    }
    return encodeUtf8(result);
}

}  // namespace engine
