/*
 * Finds the pictures of items and the place of each part on the unit. The part selects a row of
 * `LOOKS`, which gives the stem and the place, and the code selects the frame within that stem.
 */
#include "game/objects/ItemPictures.h"

#include "game/Assets.h"
#include "game/gameManager/EqpMgr.h"

namespace game {
namespace {

struct PartLook {
    std::string_view picture;
    std::string_view thumbnail;
    InGameConst::EqpPos place;
};

// Indexed with `rules::indexOf`, so the rows must follow its order of the parts.
constexpr std::array<PartLook, rules::PARTS.size()> LOOKS{{
    {"eqpHead", "thumbHead", InGameConst::EQP_POS_HEAD},
    {"eqpBody", "thumbBody", InGameConst::EQP_POS_BODY},
    {"eqpLeg", "thumbLeg", InGameConst::EQP_POS_LEG},
    {"weaW", "thumbW", InGameConst::EQP_POS_WEAPON},
    {"weaA", "thumbA", InGameConst::EQP_POS_WEAPON},
}};

const PartLook& lookOf(rules::Part part) {
    return LOOKS[rules::indexOf(part)];
}

bool isArmour(const rules::EqpCode& code) {
    return rules::inventoryOf(code.part) == rules::SLOT_EQP;
}

int frameOf(const rules::EqpCode& code) {
    return isArmour(code) ? EqpMgr::getEqpImgFrm(code) : EqpMgr::getWeaImgFrm(code);
}

}  // namespace

const Region& itemPicture(const rules::EqpCode& code) {
    const std::string_view stem = lookOf(code.part).picture;
    // A weapon sequence begins with the bare mount.
    return isArmour(code) ? Assets::getEqp().get(stem, frameOf(code)) : Assets::getWea().get(stem, frameOf(code) + 1);
}

const Region& emptyMountPicture(rules::Part half) {
    // `half` must be a weapon part, because its stem is looked up in the weapon atlas.
    return Assets::getWea().get(lookOf(half).picture, 0);
}

const Region& itemThumbnail(const rules::EqpCode& code) {
    // Thumbnails have no mount in front: a weapon with frame 3 here has frame 4 in `itemPicture`.
    return Assets::getGame().get(lookOf(code.part).thumbnail, frameOf(code));
}

const InGameConst::EqpPos& placeOnUnit(rules::Part part) {
    return lookOf(part).place;
}

}  // namespace game
