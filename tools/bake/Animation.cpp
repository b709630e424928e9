/*
 * Turns an `<animation>` node into tracks of keys and a sorted list of events, with the names of
 * bones, slots and attachments resolved to their places in the skeleton. A first pass over the
 * children reads keys and events, and a second one solves the limbs. Names that the skeleton lacks
 * and elements of another kind end in `fail`.
 */
#include "Animation.h"

#include "Reach.h"

namespace bake {
namespace {

using engine::AnimationData;
using engine::Channel;
using engine::SkeletonData;

// `scale` stands here twice, so that one attribute gives both ScaleX and ScaleY a track with the
// same keys.
constexpr std::pair<const char*, Channel> BONE_TRACKS[] = {
    {"x", Channel::X},          {"y", Channel::Y},           {"rotate", Channel::Rotation}, {"scale", Channel::ScaleX},
    {"scale", Channel::ScaleY}, {"scaleX", Channel::ScaleX}, {"scaleY", Channel::ScaleY}};

Keys keysOf(Node node, const char* attribute) {
    return parseKeys(node.attribute(attribute).value());
}

// Attributes without keys leave no track, so callers can offer each one without first asking
// whether it is there.
void addTrack(AnimationData& animation, Channel channel, size_t target, const Keys& keys) {
    if (!keys.empty()) animation.tracks.push_back({channel, target, thinned(keys)});
}

size_t boneOf(Node node, const char* attribute, const SkeletonData& skeleton) {
    return placeOf(skeleton.bones, requiredText(node, attribute), "bone");
}

void readSlotKey(Node key, const SkeletonData& skeleton, AnimationData& animation) {
    const size_t slot = placeOf(skeleton.slots, requiredText(key, "slot"), "slot");
    addTrack(animation, Channel::Alpha, slot, keysOf(key, "alpha"));
    for (size_t i = 0; i < 3; ++i) {
        const auto component = [i](const std::string& color) { return colorChannel(color, i); };
        // The same text is parsed three times, once for each color component. This needs the two
        // channels after Red to follow it in the enum in the order that `colorChannel` counts.
        addTrack(animation, Channel(size_t(Channel::Red) + i), slot,
                 parseKeys(key.attribute("color").value(), component));
    }
    Keys shown = parseKeys(key.attribute("show").value(),
                           [&](const std::string& word) { return shownValue(skeleton.slots[slot], word); });
    // The values are places in a list of attachments. Easing from 1 to 3 would pass through 2, a
    // different picture, so they have to jump.
    for (auto& each : shown) each.ease = engine::KeyEase::Step;
    addTrack(animation, Channel::Attachment, slot, shown);
}

void readKey(Node key, const SkeletonData& skeleton, AnimationData& animation) {
    const bool forBone = key.attribute("bone");
    const bool forSlot = key.attribute("slot");
    // The list depends on what the key names: `x` belongs to it only beside `bone`, and `alpha`
    // only beside `slot`. A key may name both and then feeds both.
    checkAttributes(key, fmt::format("bone slot{}{}", forBone ? " x y rotate scale scaleX scaleY" : "",
                                     forSlot ? " alpha color show" : ""));
    if (forSlot) readSlotKey(key, skeleton, animation);
    if (!forBone) return;
    const size_t bone = boneOf(key, "bone", skeleton);
    for (const auto& [name, channel] : BONE_TRACKS) addTrack(animation, channel, bone, keysOf(key, name));
}

Reach readReach(Node node, const SkeletonData& skeleton) {
    checkAttributes(node, "upper lower end x y rotate bend");
    // These go by position, so their order must match that of Reach.
    return {boneOf(node, "upper", skeleton),
            boneOf(node, "lower", skeleton),
            boneOf(node, "end", skeleton),
            keysOf(node, "x"),
            keysOf(node, "y"),
            keysOf(node, "rotate"),
            numberOf(node, "bend", 1)};
}

engine::EventData readEvent(Node node, double frames) {
    checkAttributes(node, "name at");
    engine::EventData event{requiredText(node, "name"), numberOf(node, "at", 0)};
    // Both ends are allowed: with 30 frames, an event at 30 passes and one at 30.5 fails.
    if (event.frame < 0 || event.frame > frames) fail("event \"{}\" lies outside the animation", event.name);
    return event;
}

}  // namespace

double shownValue(const engine::SlotData& slot, const std::string& word) {
    // The dash is tested before the names, so an attachment called "-" could never be shown.
    if (word == "-") return engine::SlotLook::NOTHING;
    return static_cast<double>(placeOf(slot.attachments, word, "attachment in slot \"" + slot.name + "\" named"));
}

AnimationData readAnimation(Node node, const SkeletonData& skeleton) {
    checkAttributes(node, "name frames");
    AnimationData animation{.name = requiredText(node, "name"), .frames = numberOf(node, "frames", 0)};
    // Checked before the children are read, as events are measured against this length.
    if (animation.frames <= 0) fail("`frames` must be above 0");
    for (const Node child : node.children()) {
        if (is(child, "key")) {
            readKey(child, skeleton, animation);
        } else if (is(child, "event")) {
            animation.events.push_back(readEvent(child, animation.frames));
        } else if (!is(child, "reach")) {
            // A `reach` passes here and is read below, so it may stand anywhere among the keys.
            fail("<{}> is neither a macro nor part of an animation", child.name());
        }
    }
    // A stable sort keeps events of the same frame in the order of the document.
    std::ranges::stable_sort(animation.events, {}, &engine::EventData::frame);
    // Limbs are solved last, as they answer to every other track.
    for (const Node reach : node.children("reach")) solveReach(readReach(reach, skeleton), skeleton, animation);
    return animation;
}

}  // namespace bake
