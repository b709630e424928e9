/*
 * Checks the drawing side of the game without a window: the atlas cache, particle settings, boss
 * and interface animations, number displays and the scrolling list. Widgets are put on the shared
 * stage, the clock is moved by hand and touches are fed in directly, so results depend on the
 * number of ticks and not on real time. Texture counts serve as the measure of what is still held
 * in memory.
 */
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/display/ParticleSystem.h"
#include "engine/display/Stage.h"
#include "engine/picture/DrawList.h"
#include "game/Assets.h"
#include "game/Main.h"
#include "game/gameManager/AniMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/objects/NumObj.h"
#include "game/objects/SlotNumObj.h"
#include "game/util/ScrollSprite.h"

namespace game {
namespace {

using engine::DrawList;
using engine::ParticleSystem;
using engine::Stage;
using engine::Texture;

void tick(int times = 1) {
    engine::Clock::getInstance().advance(times * engine::TICK);
}

/// Drags down by `step` on each of `frames` frames.
void drag(Point from, double step, int frames) {
    // With no frames this is a plain tap. Otherwise each move is followed by one tick, so a widget
    // sees a steady speed of one step per frame up to the release.
    Stage::getInstance().touch(0, TouchPhase::Began, from);
    for (int i = 0; i < frames; ++i) {
        from.y += step;
        Stage::getInstance().touch(0, TouchPhase::Moved, from);
        tick();
    }
    Stage::getInstance().touch(0, TouchPhase::Ended, from);
}

TEST(Assets, AnAtlasIsKeptUntilReleasedAndThenFreesItsTexture) {
    // A raw pointer, so the test itself does not keep the texture alive when the atlas is
    // released.
    const Texture* first = Assets::getShop().get("numObjSBM0000").texture.get();
    EXPECT_EQ(Assets::getShop().get("numObjSBM0001").texture.get(), first);
    Assets::removeTextureAtlas(Assets::Atlas::Shop);
    // A second release of the same atlas must do no harm.
    Assets::removeTextureAtlas(Assets::Atlas::Shop);
    EXPECT_EQ(Texture::bytesInUse(), 0u);

    // These two atlases stay loaded even when their removal is asked for.
    for (const auto resident : {Assets::Atlas::PopupCommon, Assets::Atlas::Adfree}) {
        Assets::get(resident);
        Assets::removeTextureAtlas(resident);
        EXPECT_TRUE(Assets::isLoaded(resident));
    }
    EXPECT_THAT([] { Assets::getShop().get("nothing0000"); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("nothing0000")));
}

TEST(Assets, EveryParticleSettingEmitsItsPictureAndDiesOut) {
    struct Emitter {
        std::string_view settings;
        // A function rather than a ready picture, so that an atlas is loaded when its emitter's
        // turn comes and not while the table is built.
        Region (*picture)();
    };
    const Emitter EMITTERS[] = {
        {"ParticleConfigIntro1", [] { return Assets::getIntro().get("p1", 0); }},
        {"ParticleConfigIntro2", [] { return Assets::getIntro().get("p2", 0); }},
        {"ParticleConfigMainBot", [] { return Assets::getGame().get("particleImg", 0); }},
        {"ParticleConfigUpg", [] { return Assets::getBitmap("ParticleImgUpg"); }},
        {"ParticleConfigMissileN", [] { return Assets::getBattle().get("missPS", 0); }},
        {"AdfreeeConfig", [] { return Assets::getAdfree().get("adfreeParticle", 0); }},
        {"AdfreeeConfig1", [] { return Assets::getAdfree().get("evtPs", 0); }},
    };
    Scope scope;
    for (const Emitter& emitter : EMITTERS) {
        SCOPED_TRACE(emitter.settings);
        const auto particles =
            Stage::getInstance().content().add<ParticleSystem>(Assets::create(emitter.settings), emitter.picture());
        particles->setEmitter({Main::STAGE_CENTER_X, Main::STAGE_HEIGHT / 2});
        scope.animate(*particles);
        particles->start(0.5s);
        tick(20);
        EXPECT_GT(particles->numParticles(), 0);
        DrawList list;
        Stage::getInstance().render(list, {Main::STAGE_WIDTH, Main::STAGE_HEIGHT});
        EXPECT_FALSE(list.vertices().empty());
        // Emission ends at half a second, and no particle lives longer than five and a half.
        tick(360);
        EXPECT_EQ(particles->numParticles(), 0);
        // Takes the emitter off the stage, so that the next one's render check cannot pass on this
        // one's drawing.
        particles->removeFromParent();
    }
}

TEST(AniMgr, HoldsOneWorldOfBossesAndLendsTheSameInterfaceEffect) {
    AniMgr& animations = AniMgr::getInstance();
    animations.makeBoss(6);
    DataMgr::getInstance().myNowStage0 = 20;
    animations.makeBoss(2);
    animations.makeBossShot(16);
    // One texture for everything means that the first boss's picture is gone after the change of
    // stage and that the shot brings no second one.
    EXPECT_EQ(Texture::all().size(), 1u);
    animations.destroyMon();
    EXPECT_EQ(Texture::all().size(), 0u);

    const auto start = animations.getInter("Start");
    EXPECT_EQ(animations.getInter("Start"), start);
    // Until this call the manager hands out one shared effect; afterwards the next request builds
    // a new one.
    animations.destroyInter();
    EXPECT_NE(animations.getInter("Start"), start);
}

TEST(NumObj, ShowsAndAlignsItsDigits) {
    struct Case {
        bool zeros;
        NumObj::Alignment alignment;
        double value;
        std::string digits;
        // Where the first visible digit stands, counted in digit steps. With three places, a
        // centred 7 starts at (3 - 1) / 2 = 1 and a centred 42 at (3 - 2) / 2 = 0.5.
        double firstPlace;
    };
    // Fractions are cut off, negative values show as 0, and a number too long for its places loses
    // its front: 9087 in three places reads "087", with the zero kept.
    const Case CASES[] = {
        {false, NumObj::LEFT, 7, "7", 0},      {false, NumObj::LEFT, 0, "0", 0},
        {false, NumObj::CENTER, 7, "7", 1},    {false, NumObj::CENTER, 42.9, "42", 0.5},
        {false, NumObj::RIGNT, 42, "42", 1},   {true, NumObj::LEFT, 5, "005", 0},
        {false, NumObj::LEFT, 9087, "087", 0}, {false, NumObj::LEFT, -3, "0", 0},
    };
    for (const Case& c : CASES) {
        NumObj number(3, NumObj::GYM, c.zeros, c.alignment);
        // Neighbouring digits overlap by 4, so a step is that much less than a digit's width.
        const double step = number.children()[0]->width() - 4;
        number.setNum(c.value);
        // Keyed by x, so the digits are read from left to right whatever their order among the
        // children. A digit's frame number is its value.
        std::map<double, int> shown;
        for (const auto& digit : number.children())
            if (digit->visible()) shown[digit->x()] = dynamic_cast<MovieClip&>(*digit).currentFrame();
        std::string digits;
        for (const auto& [x, digit] : shown) digits += std::to_string(digit);
        EXPECT_EQ(digits, c.digits);
        EXPECT_EQ(shown.begin()->first, c.firstPlace * step) << c.digits;
    }
}

TEST(NumObj, EveryStyleHasItsOwnTenDigits) {
    // The loop ends at BRBB, so a style added after it is not covered until this bound moves.
    for (int style = 0; style <= static_cast<int>(NumObj::BRBB); ++style)
        EXPECT_EQ(dynamic_cast<MovieClip&>(*NumObj(1, NumObj::Style{style}).children()[0]).numFrames(), 10) << style;
}

TEST(SlotNumObj, CallsOnlyTheLatestCallbackAndOnlyWhileArmed) {
    const auto counter = Stage::getInstance().content().add<SlotNumObj>();
    std::string calls;
    counter->init([&] { calls += 'a'; });
    // Replaces the first callback instead of adding to it, so the first tap yields "b" alone.
    counter->init([&] { calls += 'b'; });
    drag({95, 25}, 0, 0);
    counter->hide();
    drag({95, 25}, 0, 0);
    EXPECT_EQ(calls, "b");
}

class Scrolling : public testing::Test {
protected:
    /// Six rows of 50 in a view of 200.
    Scrolling() {
        // The content is 6 * 50 = 300 high in a view of 200, so scrollY rests between 0 and -100.
        for (int i = 0; i < 6; ++i) rows.push_back(std::make_shared<Quad>(100, 50));
        list->initData(rows, {.view = VIEW, .visibility = VIEW});
        list->init(true, [this](std::size_t row) { tapped.push_back(row); });
    }

    static constexpr Rect VIEW{0, 0, 100, 200};
    std::shared_ptr<ScrollSprite> list = Stage::getInstance().content().add<ScrollSprite>();
    ScrollSprite::Items rows;
    std::vector<std::size_t> tapped;
};

TEST_F(Scrolling, AFlingSlowsDownAndStopsAtTheEnd) {
    // Row 5 starts at 250, below the view's end at 200, and a row outside the view is made fully
    // transparent.
    EXPECT_EQ(rows[5]->alpha(), 0);
    drag({50, 150}, -10, 2);
    tick();
    // The two moves make -20, and the first free frame adds -9.5, slightly less than the -10 of
    // the drag.
    EXPECT_DOUBLE_EQ(list->scrollY(), -29.5);
    tick(60);
    EXPECT_EQ(list->scrollY(), -100);
    EXPECT_EQ(rows[0]->alpha(), 0);
    EXPECT_EQ(rows[5]->alpha(), 1);
}

TEST_F(Scrolling, ItSpringsBackFromBeyondTheTop) {
    drag({50, 50}, 0.5, 60);
    tick();
    // Sixty moves of 0.5 pull the list 30 beyond the top. One free frame takes back a fifth of
    // that, leaving 24, and the list must later come to rest at exactly 0.
    EXPECT_DOUBLE_EQ(list->scrollY(), 24);
    tick(20);
    EXPECT_EQ(list->scrollY(), 0);
}

TEST_F(Scrolling, OnlyAShortTouchIsATap) {
    // Four frames of one unit still count as a tap, and y = 125 lies in row 2 (100 to 150). The
    // five-frame touch after it counts as a drag.
    drag({50, 125}, 1, 4);
    drag({50, 75}, 1, 5);
    list->destroy();
    // This would hit row 0, but a destroyed list no longer reports taps.
    drag({50, 25}, 0, 0);
    EXPECT_THAT(tapped, testing::ElementsAre(2));
}

}  // namespace
}  // namespace game
