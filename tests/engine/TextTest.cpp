/*
 * Takes text from markup and line breaking through typed input to the pixels of a rendered window.
 * The fixture loads two embedded fonts before each of its tests and keeps a reference to the
 * content of the single stage, where tests put what must be touched or drawn. Layout checks need
 * no stage and read a TextField directly. Typing checks first touch the input to give it the
 * keyboard, then emit the runtime's events. The last two tests capture a frame and compare its
 * pixels with figures worked out by hand.
 */
#include <gmock/gmock.h>

#include "engine/core/Embedded.h"
#include "engine/display/Stage.h"
#include "engine/display/TextInput.h"
#include "engine/host/Runtime.h"
#include "engine/host/Window.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

class Lettering : public testing::Test {
protected:
    Lettering() {
        for (const char* font : {"Godo", "Verdana"}) Fonts::getInstance().add(font, embedded(font));
    }

    /// How many glyphs each line holds.
    static std::vector<int> lineLengths(std::string_view text, double width) {
        // Glyphs that share a pen height make one line, and the ordered map returns the lines from
        // top to bottom. Spaces are not counted, and a line without glyphs does not appear at all.
        const TextField field(width, 500, {.size = 10}, text);
        std::map<double, int> byBaseline;
        for (const auto& glyph : field.layout().glyphs) ++byBaseline[glyph.pen.y];
        std::vector<int> lengths;
        for (const auto& line : byBaseline) lengths.push_back(line.second);
        return lengths;
    }

    Sprite& content = Stage::getInstance().content();
};

TEST_F(Lettering, BrokenMarkupAndBytesShowAsText) {
    // Unknown tags stay as text, while stray closing tags and a font tag with a bad colour vanish.
    // In the last case each broken byte becomes one question mark: two before the space and six
    // after it.
    const std::pair<std::string_view, std::string_view> CASES[] = {
        {"a<br>b<BR/>&lt;&amp;", "a\nb\n<&"},
        {"</font></font>1 < 2 <b>x</b> <", "1 < 2 x <"},
        {"<font color='#zz'>a<font", "a<font"},
        {"<><<font>>&x;", "<><>&x;"},
        {"\xE3\x81 \xC0\x80\xED\xA0\x80\xFF", "?? ??????"},
    };
    TextField field(100, 100, {});
    for (const auto& [markup, shown] : CASES) {
        field.setHtml(markup);
        EXPECT_EQ(field.text(), shown);
        EXPECT_GT(field.layout().lineCount, 0);
    }
    // The ampersand has to be escaped as well, or the "&lt;" in the input would come back as "<".
    field.setHtml(escapeHtml("<font color='#FF0000'>&lt;"));
    EXPECT_EQ(field.text(), "<font color='#FF0000'>&lt;");
}

TEST_F(Lettering, LinesBreakByTheRulesOfEachScript) {
    // Korean breaks at the space, which leaves 3 and 4 glyphs.
    EXPECT_THAT(lineLengths("가나다 라마바사", 55), testing::ElementsAre(3, 4));
    // The full stop may not begin a line, so お moves down with it: あいうえ, then お。かき.
    EXPECT_THAT(lineLengths("あいうえお。かき", 52), testing::ElementsAre(4, 4));
    EXPECT_THAT(lineLengths("on and on\nend", 36), testing::ElementsAre(5, 2, 3));
}

TEST_F(Lettering, ABoxShrinksItsTextOrGrowsWithIt) {
    const std::string_view text = "Pelagorn fights on through five worlds";
    EXPECT_TRUE(TextField(100, 30, {.size = 20}, text).layout().overflows);
    const TextField shrunk(100, 30, {.size = 20, .shrink = true}, text);
    EXPECT_FALSE(shrunk.layout().overflows);
    // Shrinking lowers the font size until the text fits, whereas growing makes the box more than
    // three times as high.
    EXPECT_LT(shrunk.layout().fontSize, 15);
    EXPECT_GT(TextField(100, 30, {.size = 20, .grow = true}, text).height(), 90);
}

TEST_F(Lettering, TypingKeepsTheDraftAndTheLimit) {
    Runtime& runtime = Runtime::getInstance();
    const auto input = content.add<TextInput>(100, 30, TextStyle{}, TextInput::upTo(4));
    Stage::getInstance().touch(0, TouchPhase::Began, {5, 5});
    // The newline is dropped, and erasing then takes the whole ロ rather than one of its bytes. The
    // composed 탁 is a draft that already counts as text.
    runtime.onTyped.emit("a\n브ロ");
    runtime.onErase.emit();
    runtime.onComposing.emit("탁");
    EXPECT_EQ(input->text(), "a브탁");
    // The typed 탁 replaces the draft instead of following it. The limit of 4 leaves room for x and
    // cuts off yz.
    runtime.onTyped.emit("탁xyz");
    // A touch outside the input ends the typing, so the erase that follows must not remove the x.
    Stage::getInstance().touch(0, TouchPhase::Began, {500, 5});
    runtime.onErase.emit();
    EXPECT_EQ(input->text(), "a브탁x");
    EXPECT_FALSE(runtime.typingAt);
}

TEST_F(Lettering, ASpaceTypedLastMovesTheCaretOnAndKeepsItInsideThePadding) {
    constexpr double WIDTH = 100, PADDING = 5;
    const auto input = content.add<TextInput>(WIDTH, 30, TextStyle{.size = 10}, TextInput::upTo(12), PADDING);
    // The caret is the only Quad looked for among the children, and its bounds are in the input's
    // own coordinates, so they compare directly with the padding.
    const auto caret = [&] {
        for (const auto& child : input->children())
            if (dynamic_cast<const Quad*>(child.get())) return child->boundsIn(input.get());
        throw std::logic_error("the field has no caret");
    };
    Stage::getInstance().touch(0, TouchPhase::Began, {5, 5});
    // Eleven letters and one blank just reach the limit of 12, so the blank is not refused even
    // after the longest text.
    for (const std::string_view letters : {"ab", "펠라", "WWWWWWWWWWW"})
        for (const std::string_view blank : {" ", "\u3000"}) {
            SCOPED_TRACE(fmt::format("'{}' then '{}'", letters, blank));
            input->setText(letters);
            const Rect before = caret();
            input->setText(std::string(letters).append(blank));
            EXPECT_GT(caret().x, before.x);
            EXPECT_GE(caret().x, PADDING);
            EXPECT_LE(caret().right(), WIDTH - PADDING);
        }
}

TEST_F(Lettering, ThreeScriptsComeBackFromRealGlInEitherFont) {
    Window window({.width = 1600, .height = 960});
    // Draws one red text and counts its pixels. The window has twice the stage's scale, so the 100
    // by 50 field covers the 200 by 100 pixels scanned. Partly red pixels are edges, and more of
    // them than solid ones means a blurred glyph.
    const auto inkOf = [&](std::string_view font, const std::string& text) {
        content.removeChildren();
        content.add<TextField>(100, 50, TextStyle{.size = 40, .font = font})->setHtml("<font color='#FF0000'>" + text);
        const Picture frame = window.capture();
        int solid = 0, edge = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x) {
                const auto* pixel = frame.at(x, y);
                solid += pixel[0] == 255 && pixel[1] == 0;
                edge += pixel[0] > 0 && pixel[0] < 255;
            }
        EXPECT_GT(solid, edge) << text << " is blurred or blank in " << font;
        return solid;
    };
    for (const char* font : {"Godo", "Verdana"}) {
        // A character that fell back to the question mark would have the same count as "?" and
        // make the set smaller than five.
        const std::set ink{inkOf(font, "?"), inkOf(font, "B"), inkOf(font, "탁"), inkOf(font, "竜"), inkOf(font, "★")};
        EXPECT_EQ(ink.size(), 5u);
    }
    EXPECT_EQ(Fonts::getInstance().missingCharacters(), U"");
}

TEST(Blending, MatchesOnRealGl) {
    Window window({.width = 800, .height = 480});
    Sprite& content = Stage::getInstance().content();
    content.add<Quad>(800, 480, 0x404040);
    content.add<Quad>(10, 10, 0xFF0000, 0.5);
    content.place<Quad>({10, 0}, 10, 10, 0x200000)->setBlendMode(BlendMode::Add);
    Picture grey = Picture::blank(10, 10);
    // Every fourth byte is alpha and stays opaque, while the colours are 50.
    for (std::size_t i = 0; i < grey.rgba.size(); ++i) grey.rgba[i] = i % 4 == 3 ? 255 : 50;
    const auto clipped = content.place<Sprite>({20, 0});
    clipped->setClipRect(Rect{0, 0, 10, 5});
    clipped->add<Image>(Region::whole(Texture::fromPicture(grey)))->setTint({3, 1, 1});

    const Picture frame = window.capture();
    // Only the red byte is read. Half of 255 over half of 64 gives about 160, and adding 0x20 to
    // 0x40 gives 0x60. A tint of 3 lifts 50 to 150, which a tint capped at 1 could not do. Row 7
    // lies below the clip's height of 5, so the background shows.
    EXPECT_NEAR(*frame.at(5, 2), 160, 1);
    EXPECT_NEAR(*frame.at(15, 2), 0x60, 1);
    EXPECT_NEAR(*frame.at(25, 2), 150, 1);
    EXPECT_NEAR(*frame.at(25, 7), 0x40, 1);
}

}  // namespace
}  // namespace engine
