/*
 * Builds skeletons from embedded atlases and checks what they draw, how large they are and what
 * they leave behind. Drawing goes through a DrawList, whose vertices show changes of skin and
 * tint.
 */
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/core/Embedded.h"
#include "engine/skeleton/SkeletonAtlas.h"

namespace engine {
namespace {

// Draws with the origin in the middle of a 2000 wide area, so that parts at negative coordinates
// are not clipped away.
std::vector<DrawList::Vertex> drawn(DisplayObject& object) {
    DrawList list;
    list.reset({2000, 2000});
    object.render(list, {.matrix = {.tx = 1000, .ty = 1000}, .clip = {0, 0, 2000, 2000}});
    return list.vertices();
}

TEST(SkeletonAnimation, ABakedMonsterStandsOnItsOriginAndWearsItsSkinAndTint) {
    const auto monster = SkeletonAtlas("MonAtlas", "MonAtlasTexture").make("MonJson1");
    EXPECT_NEAR(monster->bounds().bottom(), 0, 20);
    EXPECT_GT(monster->height(), 50);

    const auto plain = drawn(*monster);
    monster->setSkin("Skin_B");
    monster->setTint({2, 1, 1});
    const auto changed = drawn(*monster);
    ASSERT_EQ(changed.size(), plain.size());
    // A skin change keeps the number of vertices and shows in their texture coordinates, so u
    // alone is compared.
    EXPECT_FALSE(std::ranges::equal(changed, plain, {}, &DrawList::Vertex::u, &DrawList::Vertex::u));
    EXPECT_FLOAT_EQ(changed.back().r, 2 * plain.back().r);
    EXPECT_THROW(monster->setSkin("Z"), MissingAsset);
}

TEST(SkeletonAnimation, MayBeFreedByItsOwnCompletionOnTheClock) {
    Scope scope;
    auto monster = SkeletonAtlas("MonAtlas", "MonAtlasTexture").make("MonJson1");
    scope.animate(*monster);
    // Frees the monster while the clock is still advancing it. No texture memory may stay in use
    // afterwards.
    monster->onComplete.connect(scope, [&](const std::string&) { monster.reset(); });
    monster->setAnimation("die", false);
    Clock::getInstance().advance(Seconds(5));
    EXPECT_EQ(monster, nullptr);
    EXPECT_EQ(Texture::bytesInUse(), 0u);
}

TEST(SkeletonAnimation, TheUnitIsTheSameSizeFromEitherOfItsAtlases) {
    const Rect lobby = SkeletonAtlas("RaukAtlas", "RaukAtlasTexture").make("RaukJson")->bounds();
    const Rect battle = SkeletonAtlas("BatRaukAtlas", "BatRaukAtlasTexture").make("RaukJson")->bounds();
    EXPECT_NEAR(battle.x, lobby.x, 3);
    EXPECT_NEAR(battle.y, lobby.y, 3);
    EXPECT_NEAR(battle.width, lobby.width, 5);
}

}  // namespace
}  // namespace engine
