/*
 * Reads `<skeleton>` elements into the engine's data and collects the drawings that their slots
 * refer to. A reader handles a single skeleton and goes from skins to bones to slots to
 * animations, because each step looks things up in the earlier ones. Slots and attachments refer
 * to drawings by region name, one for each skin, and that name is also the key under which the
 * drawing is kept. Names must be unique among bones, slots, animations and the attachments of a
 * slot.
 */
#include "Rig.h"

#include "Animation.h"
#include "Keys.h"

namespace bake {
namespace {

using engine::Channel;

engine::BonePose poseOf(Node node) {
    const Pair at = pairOf(node, "at");
    const Pair scale = pairOf(node, "scale", {1, 1});
    return {at.x, at.y, numberOf(node, "rotate", 0), scale.x, scale.y};
}

template <class Item>
void addUnique(std::vector<Item>& items, Item item, std::string_view kind) {
    if (engine::indexOfName(items, item.name)) fail("{} \"{}\" is there twice", kind, item.name);
    items.push_back(std::move(item));
}

/// Turns one <skeleton> element into bones, slots, skins and animations.
class RigReader {
public:
    RigReader(const Source& source, double density) : _source(source), _density(density) {}

    // Callable only on a reader about to be discarded, since the results are moved out of it.
    Rig read(Node node) && {
        _skeleton.name = requiredText(node, "name");
        for (const Node child : node.children()) {
            if (std::ranges::count(split("skin bone slot animation g defs clipPath style"), child.name()) == 0) {
                fail("<{}> is neither a macro nor part of a skeleton", child.name());
            }
        }
        // The skin classes must be known before any slot asks for its regions, even if the slots
        // come first in the file.
        readSkins(node);
        // The root gets index 0, which is the parent of the bones at the top level.
        _skeleton.bones.push_back({"root"});
        readBones(node, 0);
        for (const Node slot : node.children("slot")) {
            within(fmt::format("slot \"{}\"", slot.attribute("name").value()), [&] { readSlot(slot); });
        }
        for (const Node animation : node.children("animation")) {
            within(fmt::format("animation \"{}\"", animation.attribute("name").value()),
                   [&] { addUnique(_skeleton.animations, readAnimation(animation, _skeleton), "animation"); });
        }
        return {std::move(_skeleton), std::move(_pieces)};
    }

private:
    void readSkins(Node node) {
        for (const Node skin : node.children("skin")) {
            _skeleton.skins.push_back(requiredText(skin, "name"));
            _skinClasses.emplace_back(skin.attribute("class").value());
        }
        // Without skins, one nameless skin without a class stands in, so that each piece still
        // gets exactly one region.
        if (!_skinClasses.empty()) return;
        _skeleton.skins.emplace_back();
        _skinClasses.emplace_back();
    }

    // Goes depth first, so a parent always has a lower index than its children. The index passed
    // down is that of the bone just added, taken before its children lengthen the list.
    void readBones(Node parent, size_t parentIndex) {
        for (const Node bone : parent.children("bone")) {
            checkAttributes(bone, "name at rotate scale");
            addUnique(_skeleton.bones, {requiredText(bone, "name"), parentIndex, poseOf(bone)}, "bone");
            readBones(bone, _skeleton.bones.size() - 1);
        }
    }

    void readSlot(Node node) {
        checkAttributes(node, "name bone piece class at rotate scale color alpha blend show");
        engine::SlotData slot{.name = requiredText(node, "name")};
        // A slot that names no bone hangs from the bone of its own name.
        slot.bone = placeOf(_skeleton.bones, textOr(node, "bone", slot.name), "bone");
        const std::string blend = textOr(node, "blend", "normal");
        if (blend != "normal" && blend != "add") fail("`blend` is \"normal\" or \"add\"");
        slot.additive = blend == "add";

        const engine::Matrix placement = poseOf(node).matrix();
        const std::string piece = textOr(node, "piece", "");
        const std::string slotClass = textOr(node, "class", "");
        // The slot's own piece is a shorthand for a first attachment, placed exactly where the
        // slot is.
        if (!piece.empty()) slot.attachments.push_back({piece, placement, regionsOf(piece, slotClass)});
        for (const Node attach : node.children("attach")) {
            checkAttributes(attach, "name piece class at rotate scale");
            // Name and piece stand in for each other, so either is enough. The class falls back to
            // the slot's.
            const std::string name = textOr(attach, "name", textOr(attach, "piece", ""));
            auto regions = regionsOf(textOr(attach, "piece", name), textOr(attach, "class", slotClass));
            // An attachment's placement is relative to the slot's, which therefore multiplies from
            // the left.
            addUnique(slot.attachments, {name, placement * poseOf(attach).matrix(), std::move(regions)}, "attachment");
        }

        const std::string color = textOr(node, "color", "#FFF");
        // The order is red, green, blue, alpha, then what is shown. The last is looked up with the
        // slot at hand, so the attachments must be complete by now. Without `show` it is the
        // slot's own piece, or "-" if it has none.
        slot.setup.values = {colorChannel(color, 0), colorChannel(color, 1), colorChannel(color, 2),
                             numberOf(node, "alpha", 1),
                             shownValue(slot, textOr(node, "show", piece.empty() ? "-" : piece))};
        addUnique(_skeleton.slots, std::move(slot), "slot");
    }

    // Returns the regions in the order of the skins, so a skin's index also finds its region.
    // Piece "arm" of skeleton "hero", with skin class "red" and own class "left", becomes
    // "hero/arm.red.left".
    std::vector<std::string> regionsOf(const std::string& piece, const std::string& ownClass) {
        std::vector<std::string> regions;
        for (const std::string& skinClass : _skinClasses) {
            std::string name = _skeleton.name + "/" + piece;
            for (const std::string& word : split(skinClass + " " + ownClass)) name += "." + word;
            // Slots that use the same piece with the same classes share one drawing, which is made
            // once.
            if (!_pieces.contains(name)) {
                (_pieces[name] = _source.piece(piece, {skinClass, ownClass}, _density)).name = name;
            }
            regions.push_back(name);
        }
        return regions;
    }

    // An empty attribute counts as a missing one, as pugixml gives an empty text for both.
    static std::string textOr(Node node, const char* attribute, const std::string& fallback) {
        const char* text = node.attribute(attribute).value();
        return *text ? text : fallback;
    }

    const Source& _source;
    double _density;
    std::vector<std::string> _skinClasses;
    engine::SkeletonData _skeleton;
    std::map<std::string, Drawing> _pieces;
};

}  // namespace

std::vector<Rig> readRigs(const Source& source, double density) {
    std::vector<Rig> rigs;
    for (const Node node : source.skeletons()) {
        // Each skeleton gets a fresh reader, so two of them may use the same names for their bones
        // and slots.
        rigs.push_back(within(source.file() + ": " + node.attribute("name").value(),
                              [&] { return RigReader(source, density).read(node); }));
    }
    return rigs;
}

}  // namespace bake
