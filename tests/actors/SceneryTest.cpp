/*
 * Tests the scrolling scenery and the shake of the world by stepping the objects directly, with no
 * arena around them. The stage number in the shared DataMgr decides what init builds, so the
 * scenery tests set it before they call init.
 */
#include <gmock/gmock.h>

#include "game/Assets.h"
#include "game/gameManager/DataMgr.h"
#include "game/objects/battle/BgObj.h"
#include "game/objects/battle/ShakeAllSp.h"

namespace game {
namespace {

TEST(Scenery, AShakeShowsItsOffsetsThenRestsAndSkipsEveryOtherAtSpeed) {
    const auto heights = [](Shake kind, double speed) {
        ShakeAllSp world;
        world.setSpeedMul(speed);
        // A shake started over a running one must leave nothing of the first in the offsets read
        // below.
        world.shake(Shake::SHAKE_SUPER);
        world.enterHandler();
        world.shake(kind);
        std::vector<double> ys(6);
        for (double& y : ys) y = (world.enterHandler(), world.y());
        return ys;
    };
    EXPECT_THAT(heights(Shake::SHAKE_WALK, 1.5), testing::ElementsAre(4, 3, 2, 1, 0, 0));
    EXPECT_THAT(heights(Shake::SHAKE_DT, 2), testing::ElementsAre(8, 2, -5, -3, 0, 0));
    EXPECT_THAT(heights(Shake::SHAKE_RD, 1), testing::ElementsAre(0, 0, 4, 4, -3, -3));
}

TEST(Scenery, EveryLayerOfEveryWorldCoversTheWideStageWhicheverWayItScrolls) {
    Sprite world;
    const auto scenery = world.add<BgObj>();
    for (const int stage : {0, 20, 40, 60, 80}) {
        DataMgr::getInstance().myNowStage0 = stage;
        world.setX(0);
        scenery->init();
        const Sprite::Children& copies = scenery->children();
        for (int frame = 0; frame < 3000; ++frame) {
            // 2000 frames run 18600 to the left, then 1000 run 7100 back, so the copies are tested
            // in both directions.
            const double distance = frame < 2000 ? -9.3 : 7.1;
            world.setX(world.x() + distance);
            scenery->moveBattleBg(distance);
            // Neighbouring children are two copies of one layer; together they must cover 1 to 852
            // without a gap.
            for (std::size_t i = 0; i < copies.size(); i += 2) {
                const Rect a = copies[i]->boundsIn(nullptr), b = copies[i + 1]->boundsIn(nullptr), both = a.united(b);
                ASSERT_TRUE(a.intersects(b) && both.x <= 1 && both.right() >= 852)
                    << copies[i]->name() << " on frame " << frame << " spans " << both.x << " to " << both.right();
            }
        }
    }
}

TEST(Scenery, TheFarPictureFollowsTheStageAndOnlyOneWorldStaysLoaded) {
    BgObj scenery;
    // The expected pictures agree with stage / 5 % 3 in whole numbers: 130 / 5 is 26, which leaves
    // 2.
    for (const auto& [stage, picture] : {std::pair{4, 0}, {5, 1}, {14, 2}, {19, 0}, {130, 2}}) {
        DataMgr::getInstance().myNowStage0 = stage;
        scenery.init();
        EXPECT_EQ(dynamic_cast<MovieClip&>(*scenery.children()[1]).currentFrame(), picture) << stage;
    }
    EXPECT_FALSE(Assets::isLoaded(Assets::Atlas::Bg1));
    EXPECT_TRUE(Assets::isLoaded(Assets::Atlas::Bg2));
    scenery.destroy();
    EXPECT_FALSE(Assets::isLoaded(Assets::Atlas::Bg2));
}

}  // namespace
}  // namespace game
