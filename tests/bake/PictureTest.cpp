/*
 * Follows pictures from their source text to the packed page: templates are expanded, names
 * numbered, definitions gathered, and the sprites drawn, trimmed and placed. Most tests write a
 * sketch through the fixture and look at the resulting SVG text; the later ones render it and
 * measure texels or the page's layout.
 */
#include "Bakery.h"
#include "bake/Page.h"

namespace bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using Pictures = Bakery;

TEST_F(Pictures, TemplatesExpand) {
    write("art/library/kit.svg",
          R"(<let unit="4"/><macro name="box" w="{unit * 2}"><a w="{w}"><content/></a></macro>)");
    // Lists in one loop advance together, so 3..2 with "x y" gives 3x and then 2y, with index
    // counting from 0. In the box row the content keeps the caller's w of 1, while the macro's own
    // w is 4 * 2 = 8.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<for i="3..2" c="x y"><a v="{index}{i}{c}"/></for>)", R"(<a v="03x"/><a v="12y"/>)"},
        {R"(<for><row n="1"/><row n="5"/><a v="{n + 1}"/></for>)", R"(<a v="2"/><a v="6"/>)"},
        {R"(<for i="0..1"><if test="i"><a/></if><else><b/></else></for>)", "<b/><a/>"},
        {R"(<let w="1"/><box><b w="{w}"/></box>)", R"(<a w="8"><b w="1"/></a>)"},
        {R"(<macro name="two"><box w="2"><content/></box></macro><two><b/></two>)", R"(<a w="2"><b/></a>)"},
    };
    for (const auto& [content, expected] : cases) {
        const auto pictures =
            source(fmt::format(R"(<import href="kit.svg"/><picture name="p" size="1 1">{}</picture>)", content))
                .pictures();
        // The style's end and the defs' start enclose the expected text, so anything extra the
        // template leaves behind fails too.
        EXPECT_THAT(pictures.at(0).svg, HasSubstr(std::string("</style>") + expected + "<defs>"));
    }
}

TEST_F(Pictures, AreNumberedByFrameAndLanguage) {
    const auto pictures = source(R"(
        <picture name="ok" size="1 1" frames="2" langs="numbered"><a v="{lang}{frame}"/></picture>
        <picture name="txt" size="1 1" first="6" langs="suffixed"/>)")
                              .pictures();
    std::vector<std::string> names;
    for (const Drawing& picture : pictures) names.push_back(picture.name);
    EXPECT_THAT(names, ElementsAre("ok0000", "ok0001", "ok0002", "ok0003", "ok0004", "ok0005", "txt0006", "txtE0006",
                                   "txtJ0006"));
    // Numbers run through the frames of one language before the next, so picture 3 is 1 * 2 + 1,
    // the second frame of the second language.
    EXPECT_THAT(pictures[3].svg, HasSubstr("\"en1\""));
}

TEST_F(Pictures, TakeOnlyTheDefinitionsTheyUseAndTheFilesOwnFirst) {
    // The picture names only bolt, and inner must come along because bolt uses it.
    const auto pictures = source(R"(
        <g id="bolt"><use href="#inner"/></g><defs><g id="inner"/><g id="unused"/></defs>
        <picture name="p" size="1 1"><use href="#bolt"/></picture>)")
                              .pictures();
    EXPECT_THAT(pictures.at(0).svg,
                AllOf(HasSubstr("id=\"inner\""), Not(HasSubstr("unused")), Not(HasSubstr("<circle"))));
}

TEST_F(Pictures, LetteringIsSqueezedToFitAroundItsAnchor) {
    const auto sprites = renderAll(source(R"(<picture name="p" size="400 40" langs="numbered">
        <label x="200" y="30" fit="100" ko="아주 아주 긴 확인 단추" en="A very long caption" ja="とても長い確認ボタン"/>
        </picture>)")
                                       .pictures(),
                                   Cache());
    ASSERT_EQ(sprites.size(), 3u);
    for (const Sprite& sprite : sprites) {
        // A caption squeezed to 100 around x = 200 runs from 150 to 250. The expected edge and
        // width allow 2 more units on either side.
        EXPECT_NEAR(sprite.corner.x, 148, 3);
        EXPECT_NEAR(sprite.bitmap.width / sprite.density, 104, 4);
    }
}

TEST_F(Pictures, ArePackedTrimmedPremultipliedAndShared) {
    const auto pictures = source(R"(
        <picture name="tile" size="8 4" frames="2"><rect width="8" height="4" fill="#f00"/></picture>
        <picture name="dot" size="20 20" origin="10 10"><rect width="2" height="3" fill="#fff" opacity=".2"/></picture>
        <picture name="none" size="5 5"/>)")
                              .pictures();
    const Page page = packPage(pictures, renderAll(pictures, Cache()));
    pugi::xml_document layout;
    ASSERT_TRUE(layout.load_string(page.layout.c_str()));
    // Looks up one attribute of a named region in the layout. An unknown name or key reads as 0 in
    // pugixml, so an expected 0 alone does not prove that the region is there.
    const auto number = [&](const char* region, const char* key) {
        return layout.first_child().find_child_by_attribute("name", region).attribute(key).as_double();
    };
    const auto texel = [&](const char* region, int x, int y) {
        return page.bitmap.row(int(number(region, "y")) + y)[int(number(region, "x")) + x];
    };

    // The two frames look the same, so they share one place on the page.
    EXPECT_EQ(number("tile0000", "x"), number("tile0001", "x"));
    EXPECT_EQ(number("tile0000", "y"), number("tile0001", "y"));
    EXPECT_EQ(number("tile0000", "opaque"), 1);
    // At two texels per unit the tile is 16 by 8, so its last texel is (15, 7). Both points lie
    // two texels outside it, where the edge colour must go on.
    EXPECT_EQ(texel("tile0000", -2, -2), 0xFFFF0000);
    EXPECT_EQ(texel("tile0000", 17, 9), 0xFFFF0000);

    // The trimmed sprite keeps half a unit of margin: 10 - 0.5 = 9.5 from the frame's left, and 3
    // * 2 + 2 = 8 texels high.
    EXPECT_EQ(number("dot0000", "left"), 9.5);
    EXPECT_EQ(number("dot0000", "height"), 8);
    EXPECT_EQ(number("dot0000", "frameWidth"), 20);
    EXPECT_EQ(number("dot0000", "opaque"), 0);
    // An opacity of .2 is 51 of 255, or 0x33, and premultiplied white has that same value in all
    // four channels.
    EXPECT_EQ(texel("dot0000", 1, 1), 0x33333333u);

    EXPECT_EQ(number("none0000", "width"), 0);
    EXPECT_EQ(number("none0000", "frameWidth"), 5);
}

TEST_F(Pictures, NeverOverlapOnThePage) {
    const auto pictures = source(R"x(<for i="1..80"><picture name="p{pad(i, 2)}" density="1"
        size="{1 + floor(60 * rand(i))} {1 + floor(60 * rand(i, 1))}">
        <rect width="{width}" height="{height}" fill="rgb(0,0,{i})"/></picture></for>)x")
                              .pictures();
    const Page page = packPage(pictures, renderAll(pictures, Cache()));
    for (uint32_t i = 0; i < pictures.size(); ++i) {
        const auto [width, height] = *pictures[i].size;
        // Every picture has a blue of its own, so its texels can be counted on the page. With a
        // border of two on each side a 10 by 20 picture covers 14 * 24 = 336, and an overlap would
        // leave one of the counts short.
        EXPECT_EQ(std::ranges::count(page.bitmap.texels, 0xFF000001 + i), (width + 4) * (height + 4));
    }
}

}  // namespace
}  // namespace bake
