/*
 * Loads fonts, textures and atlases from the embedded files, and keeps the last two in one shared
 * `Cache`. An atlas is built on first use from a picture and a layout, and its picture goes
 * through the same texture map as a plain bitmap. That map holds one share of each texture, so
 * releasing an entry gives up only that share.
 */
#include "game/Assets.h"

#include "engine/text/Fonts.h"
#include "game/AssetEmbeds_1x.h"

namespace game {
namespace {

// A resident atlas is passed over by `removeTextureAtlas`.
struct AtlasFiles {
    std::string_view picture;
    std::string_view layout;
    bool resident = false;
};

/// In the order of `Assets::Atlas`.
constexpr AtlasFiles ATLASES[] = {
    {"AtlasTextureIntro1", "AtlasTextureIntroXml1"},
    {"AtlasTextureSelect1", "AtlasTextureSelectXml1"},
    {"AtlasTextureGame1", "AtlasTextureGameXml1"},
    {"AtlasTextureEqp1", "AtlasTextureEqpXml1"},
    {"AtlasTextureWea1", "AtlasTextureWeaXml1"},
    {"AtlasTextureShop1", "AtlasTextureShopXml1"},
    {"AtlasTextureWea2", "AtlasTextureWeaXml2"},
    {"AtlasTextureBattle1", "AtlasTextureBattleXml1"},
    {"AtlasTextureBg1", "AtlasTextureBgXml1"},
    {"AtlasTextureBg2", "AtlasTextureBgXml2"},
    {"AtlasTextureBg3", "AtlasTextureBgXml3"},
    {"AtlasTextureBg4", "AtlasTextureBgXml4"},
    {"AtlasTextureBg5", "AtlasTextureBgXml5"},
    {"AtlasTexturePopupGame1", "AtlasTexturePopupGameXml1"},
    {"AtlasTexturePopupTalk1", "AtlasTexturePopupTalkXml1"},
    {"AtlasTexturePopupCommon1", "AtlasTexturePopupCommonXml1", true},
    {"AdfreeTexture", "AdfreeXml", true},
};

constexpr double BITMAP_DENSITY = 2;
/// Brings godo's light strokes up to Verdana's, in ems.
constexpr double GODO_THICKENING = 0.016;

struct Cache : Singleton<Cache> {
    std::array<std::optional<TextureAtlas>, std::size(ATLASES)> atlases;
    std::map<std::string, std::shared_ptr<engine::Texture>, std::less<>> textures;
    int contentScale = 1;
};

// The enumerator's value is the index here and in `slotOf`, with no range check, so a new
// enumerator needs its row at the same place in the table.
const AtlasFiles& filesOf(Assets::Atlas atlas) {
    return ATLASES[static_cast<std::size_t>(atlas)];
}

std::optional<TextureAtlas>& slotOf(Assets::Atlas atlas) {
    return Cache::getInstance().atlases[static_cast<std::size_t>(atlas)];
}

}  // namespace

void Assets::installFonts() {
    engine::Fonts& fonts = engine::Fonts::getInstance();
    fonts.add(GODO, create("Godo"), GODO_THICKENING);
    fonts.add(VERDANA, create("Verdana"));
    // `Text` serves here as a choice by language, not as words to show.
    fonts.setDefault(Text{GODO, GODO, VERDANA}.get());
}

std::string_view Assets::create(std::string_view name) {
    return AssetEmbeds_1x::get(name);
}

std::shared_ptr<engine::Texture> Assets::getTexture(std::string_view name) {
    // The slot is made before the texture. If `create` throws, the slot stays empty and the next
    // call tries again.
    auto& texture = Cache::getInstance().textures[std::string(name)];
    if (!texture) texture = engine::Texture::fromBaked(create(name));
    return texture;
}

// A texture that is still held elsewhere lives on, and a later `getTexture` makes a second one.
void Assets::removeTexture(std::string_view name) {
    Cache::getInstance().textures.erase(std::string(name));
}

Region Assets::getBitmap(std::string_view name) {
    return Region::whole(getTexture(name), BITMAP_DENSITY * contentScaleFactor());
}

// The reference holds until `removeTextureAtlas` empties the slot.
const TextureAtlas& Assets::get(Atlas atlas) {
    auto& slot = slotOf(atlas);
    if (!slot)
        slot.emplace(getTexture(filesOf(atlas).picture), create(filesOf(atlas).layout),
                     static_cast<int>(currentLang()));
    return *slot;
}

void Assets::removeTextureAtlas(Atlas atlas) {
    if (filesOf(atlas).resident) return;
    slotOf(atlas).reset();
    removeTexture(filesOf(atlas).picture);
}

bool Assets::isLoaded(Atlas atlas) {
    return slotOf(atlas).has_value();
}

int Assets::contentScaleFactor() {
    return Cache::getInstance().contentScale;
}

void Assets::setContentScaleFactor(double factor) {
    Cache::getInstance().textures.clear();
    Cache::getInstance().contentScale = factor < 1.5 ? 1 : 2;
}

}  // namespace game
