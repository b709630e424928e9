/*
 * Plays one skeleton animation tick by tick and draws its slots, some of them as whole actors with
 * animations of their own. The constructor makes one role per slot, in slot order, so that a
 * slot's number also finds its role in `cue` and `draw`. `runTo` moves time on, and the events of
 * the shot's animation arrive in `cue`, which steers the actors.
 */
#include "game/screens/movie/Shot.h"

#include <sstream>

#include "game/Assets.h"

namespace game {
namespace {

/// The parts of "a/b/c"; those that are left out are empty.
std::array<std::string, 3> partsOf(const std::string& name) {
    std::array<std::string, 3> parts;
    std::istringstream stream(name);
    // Once the text runs out, the remaining parts keep their empty strings: "scout/run_01" gives
    // "scout", "run_01" and "". A fourth part would be dropped.
    for (std::string& part : parts) std::getline(stream, part, '/');
    return parts;
}

/// Null for the name of a plain picture.
std::shared_ptr<engine::SkeletonAnimation> makeActor(const std::string& name, Shot::Families& families) {
    const auto [family, skeleton, skin] = partsOf(name);
    if (skeleton.empty()) return nullptr;
    // The atlas of a family is built only on its first use; later actors and shots find it in the
    // map.
    auto actor = families.try_emplace(family, family + "Atlas", family + "AtlasTexture").first->second.make(skeleton);
    if (!skin.empty()) actor->setSkin(skin);
    actor->setCrossFade(0.08s);
    return actor;
}

}  // namespace

Shot::Shot(std::string_view skeleton, const TextureAtlas& sets, Families& families)
    : SkeletonPlayer(std::make_shared<engine::SkeletonData>(engine::SkeletonData::fromJson(Assets::create(skeleton)))) {
    for (const engine::SlotData& slot : data().slots) {
        Role& role = _roles.emplace_back();
        for (const engine::AttachmentData& attachment : slot.attachments) {
            role.actor = makeActor(attachment.name, families);
            // Added for marks too, so that an attachment's number stays its index in `pictures`.
            role.pictures.push_back(sets.get(attachment.regions.front()));
        }
    }
    onEvent.connect(_scope, [this](const std::string& event) { cue(event); });
    setAnimation("shot", false);
}

void Shot::setLanguage(Lang lang) {
    if (engine::Slot* slot = findSlot("lettering")) slot->setAttachment(langCode(lang));
}

void Shot::runTo(int frame) {
    // From frame 10 to 13 this takes three ticks; a frame already reached takes none. The shot
    // steps before its actors, so a cue raised in its step comes before their move.
    for (; _frame < frame; ++_frame) {
        advanceTime(engine::TICK);
        for (const Role& role : _roles)
            if (role.actor) role.actor->advanceTime(engine::TICK);
    }
}

int Shot::length() const {
    // Reads the first animation in the data, so "shot" has to be the first.
    return static_cast<int>(data().animations.front().frames);
}

void Shot::cue(const std::string& event) {
    const auto [mark, name, mode] = partsOf(event);
    // The mark must be the name of a slot that holds an actor.
    engine::SkeletonAnimation& actor = *_roles[engine::indexOfName(data().slots, mark).value()].actor;
    // A slot goes before an animation of the same name. Any mode but "show" hides the slot, and
    // any but "loop" plays the animation once.
    if (engine::Slot* slot = actor.findSlot(name))
        slot->setAlpha(mode == "show" ? 1 : 0);
    else
        actor.setAnimation(name, mode == "loop");
}

void Shot::draw(engine::DrawList& list, const engine::DrawState& state) {
    engine::DrawState own = state;
    for (const engine::PosedPiece& piece : posed().pieces()) {
        // Each value is worked out from `state`, not from the last piece, so nothing adds up from
        // piece to piece.
        own.matrix = state.matrix * piece.transform;
        own.tint = state.tint * piece.color;
        own.alpha = state.alpha * piece.alpha;
        own.blend = piece.additive ? BlendMode::Add : state.blend;
        if (const Role& role = _roles[piece.slot]; role.actor)
            role.actor->render(list, own);
        else
            list.add(own, role.pictures[piece.attachment]);
    }
}

}  // namespace game
