/*
 * Builds and scrolls a world's scenery from a table of layers. init rebuilds only when the stage's
 * world has changed, then puts the copies side by side; moveBattleBg shifts them and lets each one
 * that has gone too far jump over its partner. Water strips also run endless tweens in _water,
 * which drive the left copy while the right one mirrors it. destroy undoes all of this and must
 * come before another world is built.
 */
#include "game/objects/battle/BgObj.h"

#include "game/Assets.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/StageMgr.h"
#include "game/objects/Widgets.h"

namespace game {
namespace {

using enum rules::World;

/// One point short of the width, so that the copies overlap and no seam shows.
constexpr double COPY_GAP = BgObj::BG_WIDTH - 1;

// A lag is multiplied by the distance and taken off a copy's x: when the world moves by 10, a FAR
// copy shifts by -8 and a NEAR copy by 0.
constexpr double FAR = 0.8, SECOND = 0.5, THIRD = 0.3, NEAR = 0;
constexpr double SURF_ALPHA = 0.5;
constexpr int FAR_PICTURES = 3;
constexpr int STAGES_PER_FAR_PICTURE = 5;

struct LayerRow {
    rules::World world;
    std::string_view stem;
    double lag;
    double y;
    double scale = 1;
    void (*animate)(Scope&, DisplayObject&) = nullptr;
};

// Each round starts the next from its last tween, so the swell runs until the scope is cleared.
// Scope and strip are held by reference and must outlive it.
void swell(Scope& scope, DisplayObject& strip) {
    scope.tween(strip, 3s, Ease::CircOut).y(415);
    scope.tween(strip, 1s).delay(3s).y(420).onComplete([&] { swell(scope, strip); });
}

/// Runs up the shore, sinks away, and comes again from below.
void surf(Scope& scope, DisplayObject& strip) {
    strip.setAlpha(SURF_ALPHA);
    scope.tween(strip, 1s).y(425).alpha(0.3);
    scope.tween(strip, 1s).delay(1s).y(435).alpha(0);
    // By now the strip has been fully transparent for half a second, so its jump to 450 is not
    // seen. The next round begins 1.5 seconds later, which makes a cycle of four seconds.
    scope.after(2.5s, [&] {
        strip.setY(450);
        scope.tween(strip, 0.5s).y(440).alpha(0.3);
        scope.tween(strip, 1s).delay(0.5s).y(430).alpha(SURF_ALPHA).onComplete([&] { surf(scope, strip); });
    });
}

/// Each world from back to front.
// clang-format off
constexpr LayerRow LAYERS[] = {
    {A, "bgA3", FAR, 0}, {A, "bgA2", SECOND, 143},      {A, "bgA1", THIRD, 124},       {A, "bgA0", NEAR, 169},
    {B, "bgB3", FAR, 0}, {B, "bgB2", SECOND, 98},       {B, "bgB1", THIRD, 82},        {B, "bgB0", NEAR, 169},
    {C, "bgC3", FAR, 0}, {C, "bgC2", SECOND, 76, 1.12}, {C, "bgC1", THIRD, 147, 1.12}, {C, "bgC0", NEAR, 163},
    {C, "exBg0", NEAR, 420, 1, swell}, {C, "exBg1", NEAR, 430, 1, surf},
    {D, "bgD3", FAR, 0}, {D, "bgD2", SECOND, 130},      {D, "bgD1", THIRD, 85},        {D, "bgD0", NEAR, 81},
                                                        {E, "bgE1", THIRD, 0},         {E, "bgE0", NEAR, 0},
};
// clang-format on

Assets::Atlas atlasOf(rules::World world) {
    using enum Assets::Atlas;
    // The atlases are listed in the order of rules::indexOf, so a new world needs its entry at the
    // matching place.
    return std::array{Bg1, Bg2, Bg3, Bg4, Bg5}[rules::indexOf(world)];
}

std::shared_ptr<MovieClip> addLayer(Sprite& parent, const LayerRow& row) {
    auto copy = addClip(parent, Assets::get(atlasOf(row.world)), row.stem, {0, row.y});
    copy->setScale(row.scale);
    return copy;
}

void wrap(DisplayObject& copy, const DisplayObject& partner) {
    // The limit is tested in global coordinates, since the parent may move too, but the jump is
    // made in local ones. With the parent at 0, a copy at -859 whose partner is at -2 lands at
    // 855.
    const double left = copy.localToGlobal({}).x;
    if (left < -BgObj::BG_WIDTH) copy.setX(partner.x() + COPY_GAP);
    if (left > BgObj::BG_WIDTH) copy.setX(partner.x() - COPY_GAP);
}

}  // namespace

void BgObj::init() {
    if (const rules::World world = StageMgr::getInstance().getStageType(); world != _bgType) build(world);

    const int place = rules::placeOf(DataMgr::getInstance().myNowStage0);
    // Places count from 1: 1 to 5 give picture 0, 6 to 10 give 1, 11 to 15 give 2, and 16 starts
    // again at 0.
    const int farPicture = (place - 1) / STAGES_PER_FAR_PICTURE % FAR_PICTURES;
    for (const auto& [left, right, lag] : _layers) {
        left->setX(0);
        right->setX(COPY_GAP);
        // The exact comparison works because lag is copied unchanged from the same constant.
        if (lag != FAR) continue;
        left->setFrame(farPicture);
        right->setFrame(farPicture);
    }
}

void BgObj::build(rules::World world) {
    destroy();
    // Set after destroy, which releases the old world's atlas and resets this field.
    _bgType = world;
    setSmooth(world != D);
    for (const LayerRow& row : LAYERS) {
        if (row.world != world) continue;
        // This reference is good only until the next emplace_back, so the frame callback below
        // captures the clips themselves.
        const Layer& layer = _layers.emplace_back(Layer{addLayer(*this, row), addLayer(*this, row), row.lag});
        if (!row.animate) continue;
        row.animate(_water, *layer.left);
        // On every frame, not only while the world scrolls, or a pause would tear the strip in two.
        _water.everyFrame([&left = *layer.left, &right = *layer.right] {
            right.setY(left.y());
            right.setAlpha(left.alpha());
        });
    }
}

void BgObj::drawStill(Sprite& into, rules::World world) {
    into.setSmooth(world != D);
    // A still surf strip gets the opacity with which its animation begins; all others are opaque.
    for (const LayerRow& row : LAYERS)
        if (row.world == world) addLayer(into, row)->setAlpha(row.animate == surf ? SURF_ALPHA : 1);
}

void BgObj::releaseAtlas(rules::World world) {
    Assets::removeTextureAtlas(atlasOf(world));
}

void BgObj::moveBattleBg(double distance) {
    for (const auto& [left, right, lag] : _layers) {
        left->setX(left->x() - lag * distance);
        right->setX(right->x() - lag * distance);
        // Testing both copies covers scrolling in either direction.
        wrap(*left, *right);
        wrap(*right, *left);
    }
}

void BgObj::destroy() {
    // Goes first, because the tweens and the frame callback refer to clips that the next two lines
    // let go.
    _water.clear();
    _layers.clear();
    removeChildren();
    // With no world built there is nothing to release, so a second call does no harm.
    if (_bgType) releaseAtlas(*_bgType);
    _bgType.reset();
}

}  // namespace game
