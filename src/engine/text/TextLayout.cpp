/*
 * Breaks a styled text into lines and places its glyphs in a box. `make` turns the characters into
 * letters one for one, so that a single index serves letters and colours alike. Lines are measured
 * in ems, which lets the same letters be broken again at each size tried, and only the placing at
 * the end multiplies by the size found. Empty text returns early, because the steps after the
 * letters count on at least one line.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include <linebreak.h>

namespace engine {
namespace {

// In ems, and the same for every font, so that a fallback letter does not move its line.
constexpr double LINE_HEIGHT = 1.2;
constexpr double BASELINE = 0.96;
/// The space above and below the letters, which may stick out of the box.
constexpr double LEADING = 0.2;

constexpr double SMALLEST_SIZE = 6;
constexpr double SHRINK_STEP = 0.5;

struct Letter {
    Glyph glyph;
    bool blank = false;
    bool mayBreakAfter = false;
    bool mustBreakAfter = false;
};

struct Line {
    std::size_t begin, end;
    /// In ems, without trailing blanks unless the style counts them.
    double width;
    /// It ends inside a word that was too long for any line.
    bool splitsWord;
};

bool isHangul(char32_t c) {
    return c >= U'가' && c <= U'힣';
}

bool isWordLetter(char32_t c) {
    return isHangul(c) || (c > U' ' && c < 0x7F);
}

std::vector<Letter> toLetters(const std::u32string& text, int font) {
    std::vector<char> breaks(text.size());
    init_linebreak();
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), nullptr, breaks.data());

    std::vector<Letter> letters;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // For the last character, `next` is the string's terminating null, which is no word
        // letter. In "10입니다" a break between "0" and "입" is refused, while between two Latin
        // letters the library's answer stands.
        const char32_t c = text[i], next = text[i + 1];
        // Korean may break between any two syllables, but reads far better broken at its spaces.
        const bool insideKoreanWord = (isHangul(c) || isHangul(next)) && isWordLetter(c) && isWordLetter(next);
        letters.push_back({.glyph = c < U' ' ? Glyph{} : Fonts::getInstance().glyph(font, c),
                           .blank = c <= U' ' || c == U'\u3000',
                           .mayBreakAfter = breaks[i] == LINEBREAK_ALLOWBREAK && !insideKoreanWord,
                           .mustBreakAfter = c == U'\n'});
    }
    return letters;
}

// Remembers the last allowed break as the pen advances, and goes back to it when a visible letter
// passes the limit. With every character 1 em wide and a limit of 3, "ab cd" overflows at "c": the
// line takes "ab" and the space, and its width is 2, or 3 if trailing blanks count.
Line takeLine(const std::vector<Letter>& letters, std::size_t begin, double limit, bool trailingBlanks) {
    std::optional<Line> atLastBreak;
    double pen = 0, width = 0;
    for (std::size_t i = begin; i < letters.size(); ++i) {
        const Letter& letter = letters[i];
        pen += letter.glyph.advance;
        // Blanks may hang past the limit. The first letter is taken even when it is too wide,
        // since an empty line would keep `breakLines` from ever ending.
        if (!letter.blank && pen > limit && i > begin) return atLastBreak.value_or(Line{begin, i, width, true});
        if (!letter.blank || trailingBlanks) width = pen;
        if (letter.mustBreakAfter) return {begin, i + 1, width, false};
        if (letter.mayBreakAfter) atLastBreak = {begin, i + 1, width, false};
    }
    return {begin, letters.size(), width, false};
}

std::vector<Line> breakLines(const std::vector<Letter>& letters, double limit, bool trailingBlanks) {
    std::vector<Line> lines;
    for (std::size_t begin = 0; begin < letters.size(); begin = lines.back().end)
        lines.push_back(takeLine(letters, begin, limit, trailingBlanks));
    return lines;
}

double gapsBetween(const std::vector<Line>& lines, const TextStyle& style) {
    return static_cast<double>(lines.size() - 1) * style.lineGap;
}

bool fits(const std::vector<Line>& lines, double size, const TextStyle& style, Size box) {
    const auto tooWide = [&](const Line& line) { return line.splitsWord || line.width * size > box.width; };
    // The leading of one line need not fit: two lines of size 10 without a gap need 22 points, not
    // 24.
    const double height =
        (static_cast<double>(lines.size()) * LINE_HEIGHT - LEADING) * size + gapsBetween(lines, style);
    return std::ranges::none_of(lines, tooWide) && (style.grow || height <= box.height + 1e-6);
}

}  // namespace

TextLayout TextLayout::make(const StyledText& text, const TextStyle& style, Size box) {
    TextLayout layout{.fontSize = style.size};
    if (text.characters.empty()) return layout;
    const auto letters = toLetters(text.characters, Fonts::getInstance().find(style.font));

    std::vector<Line> lines;
    // Each size needs new breaks, as the limit in ems changes with it: 120 points hold 10 ems at
    // size 12 and 12 ems at size 10. The last size tried may lie just under the smallest, as 6.3
    // is followed by 5.8.
    for (double& size = layout.fontSize;; size -= SHRINK_STEP) {
        lines = breakLines(letters, style.wrap ? box.width / size : HUGE_VAL, style.trailingBlanks);
        layout.overflows = !fits(lines, size, style, box);
        if (!layout.overflows || !style.shrink || size <= SMALLEST_SIZE) break;
    }

    const double size = layout.fontSize, lineHeight = LINE_HEIGHT * size;
    layout.lineCount = static_cast<int>(lines.size());
    const double height = layout.lineCount * lineHeight + gapsBetween(lines, style);
    // The values 0, 1 and 2 of the enum give none, half or all of the free space. That space can
    // be negative: a block of 24 points centred in a box of 22 starts at -1.
    double top = style.grow ? 0 : (box.height - height) * static_cast<int>(style.valign) / 2;
    for (const Line& line : lines) {
        double x = (box.width - line.width * size) * static_cast<int>(style.align) / 2;
        layout.bounds = layout.bounds.united({x, top, line.width * size, lineHeight});
        for (std::size_t i = line.begin; i < line.end; ++i) {
            // A blank places no glyph but still moves the pen.
            if (!letters[i].blank)
                layout.glyphs.push_back({letters[i].glyph, {x, top + BASELINE * size}, text.colors[i]});
            x += letters[i].glyph.advance * size;
        }
        top += lineHeight + style.lineGap;
    }
    return layout;
}

}  // namespace engine
