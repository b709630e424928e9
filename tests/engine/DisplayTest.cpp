/*
 * Drives the display tree through the one Stage: touches go in at stage coordinates, and
 * listeners, bounds or the resulting DrawList show what came of them. Clips and particles move on
 * with the Clock once a Scope animates them. The last two tests leave the stage aside and follow
 * pictures from encoded bytes to decoded texels and atlas regions.
 */
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/core/Embedded.h"
#include "engine/display/Button.h"
#include "engine/display/MovieClip.h"
#include "engine/display/ParticleSystem.h"
#include "engine/display/Stage.h"
#include "engine/picture/BandReader.h"
#include "engine/picture/TextureAtlas.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using enum TouchPhase;

// A region that covers the whole of a new blank texture, so two calls never share a texture.
Region square(int side) {
    return Region::whole(Texture::fromPicture(Picture::blank(side, side)));
}

class Display : public testing::Test {
protected:
    // One finger, id 0, pressed at the first point, then moved to and released at the second.
    void swipe(Point from, Point to) {
        stage.touch(0, Began, from);
        stage.touch(0, Moved, to);
        stage.touch(0, Ended, to);
    }

    Stage& stage = Stage::getInstance();
    Sprite& content = stage.content();
    Scope scope;
};

TEST_F(Display, HitTestsFollowPivotsMirrorsClipsAndVisibility) {
    const auto group = content.place<Sprite>({100, 100});
    const auto quad = group->add<Quad>(40, 20);
    quad->setPivot(10, 0);
    group->setScale(-2, 2);
    // The pivot puts the quad at x -10 to 30 in the group. Scaled by -2 and moved by 100, that
    // becomes 120 down to 40, hence a left edge of 40 and a width of 80.
    EXPECT_EQ(quad->boundsIn(nullptr), (Rect{40, 100, 80, 40}));
    EXPECT_EQ(stage.hitTest({45, 105}), quad.get());
    // An invisible object still takes touches, unlike one that is clipped away or not touchable.
    quad->setAlpha(0);
    EXPECT_EQ(stage.hitTest({45, 105}), quad.get());
    // The clip is in the group's own coordinates. Stage x 45 is (45 - 100) / -2 = 27.5 there,
    // beyond the clip's right edge at 10, while stage x 100 is 0 and stays inside.
    group->setClipRect(Rect{-10, 0, 20, 20});
    EXPECT_EQ(stage.hitTest({45, 105}), nullptr);
    EXPECT_EQ(stage.hitTest({100, 105}), quad.get());
    group->setTouchable(false);
    EXPECT_EQ(stage.hitTest({100, 105}), nullptr);
}

TEST_F(Display, ATouchBubblesOnWhileItsListenerFreesTheTarget) {
    Sprite& group = *content.add<Sprite>();
    std::string calls;
    group.add<Quad>(50, 50)->onTouch.connect(scope, [&](const Touch&) {
        calls += "quad ";
        // Takes the quad and its group off the stage during the first phase. That touch must still
        // reach the group and the content, but the later move and release reach none of the three,
        // so each word appears once.
        content.removeChildren();
    });
    group.onTouch.connect(scope, [&](const Touch&) { calls += "group "; });
    content.onTouch.connect(scope, [&](const Touch&) { calls += "content"; });
    swipe({5, 5}, {6, 6});
    EXPECT_EQ(calls, "quad group content");
}

TEST_F(Display, AButtonFiresOnlyWhenReleasedNearbyAndUncovered) {
    const auto button = content.add<Button>(square(40));
    int triggers = 0;
    button->onTrigger.connect(scope, [&] { ++triggers; });
    // The release is 30 to the right of the 40 wide button, which still counts as near. Of the
    // later attempts, one ends too far away, one begins outside, one meets a disabled button and
    // one is released under a covering quad.
    swipe({5, 5}, {70, 5});
    EXPECT_EQ(triggers, 1);
    swipe({5, 5}, {200, 5});
    swipe({200, 5}, {5, 5});
    button->setEnabled(false);
    swipe({5, 5}, {5, 5});
    button->setEnabled(true);
    stage.touch(0, Began, {5, 5});
    content.add<Quad>(800, 480);
    stage.touch(0, Ended, {5, 5});
    EXPECT_EQ(triggers, 1);
}

TEST_F(Display, ASequenceTakesOnlyItsOwnFrames) {
    std::string layout = "<TextureAtlas>";
    // Just the first two names are the sequence followed by four digits. The others have an extra
    // letter, a fifth digit or another case. The frame width repeats the character at index 10, so
    // a width of 1 on frame 1 shows that frames are ordered by number, not by place in the layout.
    for (const char* name : {"itemTxt0001", "itemTxt0000", "itemTxtE0000", "itemTxt10000", "itemtxt0002"})
        layout += std::string("<Region frameWidth='") + name[10] + "' name='" + name + "'/>";
    const TextureAtlas atlas(square(4).texture, layout + "</TextureAtlas>");
    MovieClip clip(atlas.frames("itemTxt"));
    ASSERT_EQ(clip.numFrames(), 2);
    clip.setFrame(1);
    EXPECT_EQ(clip.width(), 1);
    EXPECT_THROW(clip.setFrame(2), MissingAsset);
    EXPECT_THROW(atlas.frames("item"), MissingAsset);
}

TEST_F(Display, AClipCompletesOnceAndMayBeFreedThen) {
    auto clip = std::make_shared<MovieClip>(std::make_shared<std::vector<Region>>(3, square(1)), 30);
    clip->setLoop(false);
    scope.animate(*clip);
    // Animating the same clip twice must not double its speed. At two ticks to a frame, three
    // frames end on tick 6, between the two checks at 5 and 7; at double speed the clip would be
    // gone by the first.
    scope.animate(*clip);
    clip->onComplete.connect(scope, [&] { clip.reset(); });
    Clock::getInstance().advance(5 * TICK);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->currentFrame(), 2);
    Clock::getInstance().advance(2 * TICK);
    EXPECT_FALSE(clip);
}

TEST_F(Display, ParticlesFillUpToTheirCapAndDieOut) {
    ParticleSystem particles(R"(<particleEmitterConfig><maxParticles value="20"/><particleLifeSpan value="1"/>
        <speed value="10"/><startParticleSize value="4"/></particleEmitterConfig>)",
                             square(4));
    scope.animate(particles);
    particles.start(3s);
    Clock::getInstance().advance(2s);
    EXPECT_NEAR(particles.numParticles(), 20, 1);
    // Emission ends at 3 s and a particle lives for 1 s, so the last are gone by 4 s, just before
    // this check at 4.1 s.
    Clock::getInstance().advance(2.1s);
    EXPECT_EQ(particles.numParticles(), 0);
}

TEST_F(Display, TheDrawListBatchesSmallThingsAndSkipsWhatCannotBeSeen) {
    content.add<Image>(square(30));
    content.add<Quad>(800, 480);  // Hides the first.
    content.add<Image>(square(30));
    content.add<Image>(square(30))->setBlendMode(BlendMode::Add);
    content.add<Image>(square(30))->setAlpha(0);
    content.place<Image>({900, 0}, square(30));
    DrawList list;
    stage.render(list, {800, 480});
    // Three objects are left, at four vertices each: the opaque quad in the first batch, then two
    // images that share the second despite their different textures and blend modes. The hidden,
    // the transparent and the off-stage image add nothing.
    ASSERT_EQ(list.batches().size(), 2u);
    EXPECT_FALSE(list.batches()[0].blended);
    EXPECT_EQ(list.batches()[1].textureCount, 2);
    EXPECT_EQ(list.vertices().size(), 3u * 4);
}

TEST(Pictures, SurviveEncodingAndAreRefusedWhenDamaged) {
    Picture picture = Picture::blank(40, 30);
    std::ranges::fill(picture.rgba, 200);
    EXPECT_EQ(decodePicture(encodePng(picture))->rgba, picture.rgba);
    EXPECT_NEAR(*decodePicture(encodeJpeg(picture, 90))->at(9, 9), 200, 3);
    for (const std::string& whole : {encodePng(picture), encodeJpeg(picture, 90)}) {
        // A size limit of 39 refuses the picture, which is 40 wide.
        EXPECT_FALSE(decodePicture(whole, 39));
        for (const std::size_t kept : {std::size_t{0}, std::size_t{10}, whole.size() - 20})
            EXPECT_FALSE(decodePicture(whole.substr(0, kept))) << kept;
    }
}

TEST(Atlas, LoadsTheWordsOfOneLanguageAndShowsThemForAll) {
    // Two common rows, then one row for each language; every texel holds the number of its row.
    Picture page = Picture::blank(1, 5);
    for (int y = 0; y < page.height; ++y) *page.at(0, y) = static_cast<std::uint8_t>(y);
    const std::string png = encodePng(page);
    const char* layout = R"(<TextureAtlas commonRows="2" languageRows="1"> <Region name="dot" y="1" height="1"/>
        <Region name="ok" y="2" height="1" language="0" korean="ok"/>
        <Region name="okJ" y="4" height="1" language="2" korean="ok"/> </TextureAtlas>)";
    // Language 2 has its row at 2 + 2 * 1 = 4. Loaded after the two common rows it becomes row 2
    // of 3, and the Korean name "ok" leads to the same place as "okJ".
    const TextureAtlas atlas(Texture::fromBaked(png), layout, 2);
    EXPECT_EQ(atlas.get("dot").texture->height(), 3);
    for (const auto& [name, row] : {std::pair("dot", 1), {"okJ", 2}, {"ok", 2}})
        EXPECT_DOUBLE_EQ(atlas.get(name).uv.y, row / 3.0) << name;

    // Reads two rows, passes over two and goes on, so the rows come out as 0, 1 and 4.
    BandReader reader(png, 2, 2);
    Picture band = Picture::blank(1, 1);
    for (const int row : {0, 1, 4}) {
        reader.read(band);
        EXPECT_EQ(*band.at(0, 0), row);
    }
    EXPECT_THROW(BandReader(png.substr(0, 45), 0, 0).read(band), std::runtime_error);
}

}  // namespace
}  // namespace engine
