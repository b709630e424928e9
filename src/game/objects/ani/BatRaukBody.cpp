/*
 * Plays the unit's animations and keeps its looks and sounds in line with them. State changes go
 * through play(), which looks the state up in POSES, starts its animation and then sets the
 * eyelids, the extra skeletons and the slide sounds to match. The extras take the unit's time
 * scale even while hidden, so they are in step when the special starts.
 */
#include "game/objects/ani/BatRaukBody.h"

#include "game/custom/InGameConst.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/ani/Armour.h"

namespace game {
namespace {

using enum AniMgr::State;

struct Pose {
    AniMgr::State state;
    std::string_view animation;
    bool loop = false;
};

constexpr std::string_view SPECIAL = "rauk_attack_04";
constexpr Pose POSES[] = {
    {ANI_DEFAULT, "rauk_idle_02", true},
    {ANI_WALK, "rauk_walk_01", true},
    {ANI_SLIDE_OUT, "rauk_walk_02_2"},
    {ANI_SLIDE_IN, "rauk_walk_02_1"},
    {ANI_ATTACK, "rauk_attack_01"},
    {ANI_C_ATTACK, "rauk_attack_03"},
    {ANI_S_ATTACK, SPECIAL},
    {ANI_DAMAGE, "rauk_damage_01"},
    {ANI_DIE, "rauk_die_01"},
};

/// The special dives into the ground, which this cuts off.
constexpr Rect RAUK_CLIP_RECT{-500, -400, 1400, 390};
/// Arriving plays only the end of the slide's sound.
constexpr double SLIDE_OUT_FROM_MS = 2000;

}  // namespace

BatRaukBody::BatRaukBody(Sprite& unit, std::shared_ptr<SkeletonAnimation> skeleton) : _skeleton(std::move(skeleton)) {
    const auto addExtra = [&](std::string_view name) {
        const auto& extra = _extras.emplace_back(AniMgr::getInstance().getRaukSkillExAni(name));
        extra->setScale(InGameConst::BAT_RAUK_SCALE);
        unit.addChild(extra);
        _scope.animate(*extra);
    };
    // Child order matters: two extras go in before the unit and one after it. The unit sits in a
    // sprite of its own, so that the clip cuts it and not the extras.
    addExtra("RaukSkillBot01");
    addExtra("RaukSkillBot02");
    _raukSp = unit.add<Sprite>();
    addExtra("RaukSkillTop01");
    // The first extra stands for all three: when its animation ends, they are all hidden and the
    // clip is lifted.
    _extras.front()->onComplete.connect(_scope, [this](const std::string&) { showExtras(false); });
    showExtras(false);

    _skeleton->setScale(InGameConst::BAT_RAUK_SCALE);
    _skeleton->setCrossFade(0.08s);
    _raukSp->addChild(_skeleton);
}

void BatRaukBody::play(AniMgr::State state) {
    const Pose* pose = std::ranges::find(POSES, state, &Pose::state);
    // Asking for a walk while walking changes nothing, so the loop does not jump back to its
    // start; the other states start over.
    if (pose == std::end(POSES) || (state == ANI_WALK && _nowAni == ANI_WALK)) return;
    _nowAni = state;
    // An attack may use either of two animations, while the state is ANI_ATTACK for both.
    _skeleton->setAnimation(state == ANI_ATTACK && randomInt(2) ? "rauk_attack_02" : pose->animation, pose->loop);
    if (auto* eyelids = _skeleton->findSlot("closed_eye")) eyelids->setAlpha(state == ANI_DAMAGE || state == ANI_DIE);
    // Leaving the special early for another state also hides the extras and lifts the clip.
    showExtras(state == ANI_S_ATTACK);

    SoundMgr& sounds = SoundMgr::getInstance();
    if (state == ANI_SLIDE_OUT) sounds.playSound(SOUND_D_SLIDEOUT0, 1, SLIDE_OUT_FROM_MS);
    if (state == ANI_SLIDE_IN) {
        // Only this channel is kept, for stopSlideSound() to cut off.
        _slideSc = sounds.playSound(SOUND_D_SLIDEOUT0);
        sounds.playSound(SOUND_D_SLIDEOUT1);
    }
}

void BatRaukBody::showExtras(bool shown) {
    for (const auto& extra : _extras) {
        extra->setVisible(shown);
        if (shown)
            extra->setAnimation(SPECIAL, false);
        else
            extra->clearAnimation();
    }
    _raukSp->setClipRect(shown ? std::optional(RAUK_CLIP_RECT) : std::nullopt);
}

void BatRaukBody::reset() {
    _skeleton->clearAnimation();
    _skeleton->setToSetupPose();
    play(ANI_DEFAULT);
}

void BatRaukBody::dress(rules::Part part, const EqpPtr& item) {
    dressArmour(*_skeleton, part, item);
}

void BatRaukBody::flash(Color tint, Seconds time) {
    _skeleton->setTint(tint);
    _scope.tween(*_skeleton, time).tint({});
}

void BatRaukBody::setTimeScale(double scale) {
    _skeleton->setTimeScale(scale);
    for (const auto& extra : _extras) extra->setTimeScale(scale);
}

void BatRaukBody::stopSlideSound() {
    // Leaves an empty channel behind, so the same sound is not stopped twice.
    std::exchange(_slideSc, {}).stop();
}

}  // namespace game
