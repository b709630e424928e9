/*
 * Bakes a small assets tree into a temporary folder and checks which files come out, when they are
 * made again and how bad sources are reported. The Baking fixture writes one valid source of each
 * kind, and the tests then add, change or remove files and call bakeAll again. Since the cache and
 * the results outlive a call, the order of the bakes within a test matters.
 */
#include "Bakery.h"
#include "bake/Sheet.h"
#include "bake/Strip.h"

namespace bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;

constexpr const char* DOT = R"(<import href="dot.svg"/><picture name="dot" size="8 8"><use href="#dot"/></picture>)";

class Baking : public Bakery {
protected:
    Baking() {
        write("art/library/dot.svg", R"(<g id="dot"><circle r="4"/></g>)");
        write("art/atlases/Game1/deep/dot.svg", DOT);
        write("art/atlases/Adfree/dot.svg", R"(<picture name="dot" size="8 8"/>)");
        write("art/bitmaps/dot.svg", DOT);
        write("particles/Sparks.xml", R"(<speed value="3"/>)");
        // The second family's pattern matches no file, so neither NoAtlas nor NoPage may turn up
        // among the results.
        write("rigs/families.xml", R"(<family atlas="MonAtlas" page="MonPage"><source href="mon/*.svg"/></family>
                                      <family atlas="NoAtlas" page="NoPage"><source href="none/*.svg"/></family>)");
        write("rigs/mon/a.svg", R"(<skeleton name="MonJson1"><slot name="root" piece="bolt"/></skeleton>)");
    }
};

TEST_F(Baking, WritesOneFileForEachEntryThatHasASource) {
    // Baked once and then removed, so the second bake also has to clear away the skeleton that the
    // first one wrote for it.
    const Path gone = write("rigs/mon/gone.svg", R"(<skeleton name="Gone"/>)");
    bakeAll();
    remove(gone);
    bakeAll();
    std::vector<std::string> names;
    for (const Path& file : filesMatching(baked() / "*")) names.push_back(file.filename());
    EXPECT_THAT(names, testing::UnorderedElementsAre("AtlasTextureGame1.png", "AtlasTextureGameXml1.xml",
                                                     "AdfreeTexture.png", "AdfreeXml.xml", "dot.png", "Sparks.xml",
                                                     "MonAtlas.xml", "MonPage.png", "MonJson1.json"));
}

TEST_F(Baking, AChangedImportRebakesItsUsersAndNothingElse) {
    bakeAll();
    const std::string before = readFile(baked() / "AtlasTextureGame1.png");
    // A default file time is the clock's epoch, which no new write would produce. Stamped on the
    // monster page, it survives only if the second bake leaves that file alone.
    const std::filesystem::file_time_type longAgo;
    last_write_time(baked() / "MonPage.png", longAgo);

    write("art/library/dot.svg", R"(<g id="dot"><circle r="6"/></g>)");
    bakeAll();
    EXPECT_NE(readFile(baked() / "AtlasTextureGame1.png"), before);
    EXPECT_EQ(last_write_time(baked() / "MonPage.png"), longAgo);

    // The radius is 4 again but the added comment makes the text differ from the first version, so
    // the atlas has to be written anew and still match the first one byte for byte.
    write("art/library/dot.svg", R"(<g id="dot"><circle r="4"/></g><!-- drawn from the cache -->)");
    bakeAll();
    EXPECT_EQ(readFile(baked() / "AtlasTextureGame1.png"), before);
}

TEST_F(Baking, ABadSourceFailsWithItsNameAndTheReason) {
    const char* art = "art/atlases/Game1/bad.svg";
    const char* rig = "rigs/mon/bad.svg";
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {art, "\n<g>", ":2: Start-end tags mismatch"},
        {art, "\n\n<g x=\"{nope}\"/>", ":3: there is no variable 'nope'"},
        {art, R"(<import href="nope.svg"/>)", "nope.svg"},
        {art, R"(<plate colour="red"/>)", "no parameter `colour`"},
        {art, R"(<macro name="again"><again/></macro><again/>)", "calls itself"},
        {art, R"(<picture name="p"/>)", "needs a `size`"},
        {art, R"(<picture name="p" size="1 1"><use href="#nope"/></picture>)", "nothing has the id \"nope\""},
        {art, R"(<picture name="dot" size="1 1"/>)", "\"dot0000\" is also in"},
        {rig, R"(<skeleton name="MonJson1"/>)", "is there twice"},
        {rig, R"(<skeleton name="S"><slot name="arm"/></skeleton>)", "no bone \"arm\""},
        {rig,
         R"(<skeleton name="S"><animation name="a" frames="9"><key bone="root" x="0 1 2"/></animation></skeleton>)",
         "is not `frame value [ease]`"},
        {rig, R"(<skeleton name="S"><animation name="a" frames="9"><event name="e" at="10"/></animation></skeleton>)",
         "outside the animation"},
        {"particles/bad.xml", "<speed/>", "has no value"},
    };
    for (const auto& [file, content, reason] : cases) {
        const Path path = write(file, content);
        EXPECT_THAT([&] { bakeAll(); },
                    testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(file), HasSubstr(reason))));
        // Left in place, this file would make the next case fail for the wrong reason.
        remove(path);
    }
}

TEST_F(Baking, SheetsAndStripsAreWrittenUnlessNothingIsChosen) {
    SheetOptions sheet{assets() / "art/atlases/Game1", baked() / "sheet.png"};
    StripOptions strip{assets() / "rigs/mon/a.svg", baked() / "strip.png"};
    writeSheet(sheet, library(), Cache());
    writeStrip(strip, library(), Cache());
    // A PNG file starts with one byte that is not text, followed by these three letters.
    EXPECT_EQ(readFile(sheet.output).substr(1, 3), "PNG");
    EXPECT_EQ(readFile(strip.output).substr(1, 3), "PNG");

    // Sets both filters to a name that nothing has, so each writer is left with nothing to draw
    // and must throw.
    sheet.prefixes = strip.animations = {"nope"};
    EXPECT_THROW(writeSheet(sheet, library(), Cache()), std::runtime_error);
    EXPECT_THROW(writeStrip(strip, library(), Cache()), std::runtime_error);
}

}  // namespace
}  // namespace bake
