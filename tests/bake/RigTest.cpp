/*
 * Reads rigs from source text and checks the baked pieces and the poses that the engine makes of
 * them. The fixture wraps a test's content in a skeleton with a few shared pieces; skeleton passes
 * the result through JSON, and pose applies the first animation at a given frame. Bones are looked
 * up by index, with the root at 0 and the others following in the order of the text.
 */
#include "Bakery.h"
#include "bake/Rig.h"
#include "bake/Sprite.h"
#include "engine/skeleton/Skeleton.h"

namespace bake {
namespace {

class Rigs : public Bakery {
protected:
    Rig rig(const std::string& content) const {
        return readRigs(source(R"x(
            <style>.red .cap { fill: #f00 } .blue { fill: #00f }</style>
            <filter id="blur" filterUnits="userSpaceOnUse" x="-99" y="-99" width="200" height="200">
              <feGaussianBlur stdDeviation="10"/></filter>
            <g id="cap"><rect class="cap" x="-30" y="-10" width="20" height="5"/></g>
            <g id="halo" density="0.5"><circle r="10" filter="url(#blur)"/></g>
            <skeleton name="Test">)x" +
                               content + "</skeleton>"),
                        2)
            .at(0);
    }

    /// Through JSON, as the game gets it.
    engine::Skeleton skeleton(const std::string& content) const {
        const auto data = engine::SkeletonData::fromJson(rig(content).skeleton.toJson());
        return engine::Skeleton(std::make_shared<engine::SkeletonData>(data));
    }

    static void pose(engine::Skeleton& skeleton, double frame) {
        // The content must hold an animation, since at throws when there is none.
        skeleton.pose({&skeleton.data().animations.at(0), frame});
    }
};

TEST_F(Rigs, PiecesAreBakedForEachSkinAroundTheirPivot) {
    // Skin A colours the cap through a rule for its descendants, skin B by a fill that the cap
    // inherits, so both ways have to work. Each skin has its own region in an attachment, in the
    // order of the skins.
    const Rig baked = rig(R"(<skin name="A" class="red"/><skin name="B" class="blue"/>
        <slot name="root" piece="cap"><attach name="halo"/></slot>)");
    const auto& attachments = baked.skeleton.slots.at(0).attachments;
    const auto sprites =
        renderAll({baked.pieces.at(attachments[0].regions[0]), baked.pieces.at(attachments[0].regions[1]),
                   baked.pieces.at(attachments[1].regions[0])},
                  Cache());
    EXPECT_EQ(sprites[0].bitmap.row(3)[3], 0xFFFF0000);
    EXPECT_EQ(sprites[1].bitmap.row(3)[3], 0xFF0000FF);
    // The cap starts at -30 and the sprite half a unit before it, which is one texel at density 2.
    EXPECT_EQ(sprites[0].corner.x, -30.5);
    EXPECT_EQ(sprites[0].corner.y, -10.5);
    // The halo's own 0.5 times the 2 that rig passes to readRigs.
    EXPECT_EQ(sprites[2].density, 1);
    EXPECT_LT(sprites[2].corner.x, -28) << "the blur is cut off";
}

TEST_F(Rigs, TracksMoveBonesFromTheSetupPose) {
    // Before its first key and after its last a track holds the nearest value. The linear row at
    // frame 4 gives 8 * (4 - 2) / 8 = 2. With no ease named the curve is smooth: a quarter of the
    // way it has done 0.15625, and 32 times that is 5. In formulas f is the frame and t the share
    // of the animation, so frame 5 of 20 gives 4 * sin(90) = 4.
    const std::tuple<const char*, double, double> cases[] = {
        {"7", 3, 7},
        {"2 0, 10 8 linear", 0, 0},
        {"2 0, 10 8 linear", 4, 2},
        {"2 0, 10 8 linear", 20, 8},
        {"0 0, 8 32", 2, 5},
        {"0 0, 8 32 in", 4, 8},
        {"0 0, 8 32 out", 4, 24},
        {"0 0, 8 32 back", 4, 34.806},
        {"0 0, 8 32 step", 7.9, 0},
        {"= reach * sin(360 * t)", 5, 4},
        {"= min(f, 6)", 2.5, 2.5},
    };
    for (const auto& [track, frame, expected] : cases) {
        auto posed = skeleton(fmt::format(R"(<let reach="4"/><bone name="b" at="100 0"/>
            <animation name="a" frames="20"><key bone="b" x="{}"/></animation>)",
                                          track));
        pose(posed, frame);
        EXPECT_NEAR(posed.boneTransform(1).tx, 100 + expected, 0.01) << track << " at " << frame;
    }
}

TEST_F(Rigs, SlotKeysShowHideAndColour) {
    auto posed = skeleton(R"(<bone name="b" at="10 0" rotate="90"/>
        <slot name="b" at="5 0" show="one"><attach name="one" piece="cap"/><attach name="two" piece="cap" at="1 0"/></slot>
        <animation name="a" frames="20">
          <key slot="b" show="5 two, 15 -" alpha="0 1, 20 0 linear" color="0 #FFF, 10 #FF0000"/></animation>)");
    pose(posed, 4);
    // The first change of attachment comes at frame 5, so the slot still shows what its setup
    // names.
    EXPECT_EQ(posed.pieces()[0].attachment, 0u);
    pose(posed, 10);
    const engine::PosedPiece piece = posed.pieces()[0];
    EXPECT_EQ(piece.attachment, 1u);
    // Half of the way from 1 at frame 0 to 0 at frame 20.
    EXPECT_EQ(piece.alpha, 0.5);
    EXPECT_EQ(piece.color, engine::Color(0xFF0000));
    // The slot's 5 and the attachment's 1 add up along the bone's own x axis, which a turn of 90
    // degrees points along y, so the piece sits at (10, 0 + 6).
    EXPECT_NEAR(piece.transform.tx, 10, 1e-6);
    EXPECT_NEAR(piece.transform.ty, 6, 1e-6);
    pose(posed, 15);
    EXPECT_TRUE(posed.pieces().empty());
}

TEST_F(Rigs, AReachPlantsTheFootWhileTheBodyMoves) {
    for (const int bend : {1, -1}) {
        auto posed = skeleton(fmt::format(R"(
            <bone name="hip" at="0 -50" scale="1.2"><bone name="thigh" rotate="20"><bone name="shin" at="5 30">
              <bone name="foot" at="-3 30"/></bone></bone></bone>
            <animation name="a" frames="10">
              <reach upper="thigh" lower="shin" end="foot" x="= f" y="0" rotate="0" bend="{}"/>
              <key bone="hip" y="0 0, 10 15" rotate="0 -30, 10 40"/></animation>)",
                                          bend));
        for (double frame = 0; frame <= 10; ++frame) {
            pose(posed, frame);
            const engine::Matrix& foot = posed.boneTransform(4);
            // The hip sinks by 15 and turns by 70 degrees meanwhile, yet the foot must keep to its
            // target, where x is the frame number, and stay level.
            EXPECT_NEAR(foot.tx, frame, 0.05);
            EXPECT_NEAR(foot.ty, 0, 0.05);
            EXPECT_NEAR(foot.b, 0, 0.01);
            // Bone 3 is the shin, whose origin is the knee. The sign of bend picks the side it
            // goes to, so the product is positive either way.
            EXPECT_GT(posed.boneTransform(3).tx * bend, 10);
        }
    }
}

}  // namespace
}  // namespace bake
