#pragma once

#include "game/Prelude.h"

namespace game {

/// Makes textures and atlases from the embedded files on first use, and keeps them until they are released.
class Assets {
public:
    enum class Atlas {
        Intro,
        Select,
        Game,
        Eqp,
        Wea,
        Shop,
        BatWea,
        Battle,
        Bg1,
        Bg2,
        Bg3,
        Bg4,
        Bg5,
        PopupGame,
        Talk,
        PopupCommon,
        Adfree,
    };

    /// The font names, for a text that must not follow the language.
    static constexpr std::string_view GODO = "godo";
    static constexpr std::string_view VERDANA = "Verdana";

    /// Installs both fonts; the default is Verdana in Japanese and godo otherwise.
    static void installFonts();

    /// The bytes of an embedded file.
    static std::string_view create(std::string_view name);
    static std::shared_ptr<engine::Texture> getTexture(std::string_view name);
    static void removeTexture(std::string_view name);
    /// A picture that is an entry of its own, such as the logo.
    static Region getBitmap(std::string_view name);

    static const TextureAtlas& get(Atlas atlas);
    /// The texture goes when the last picture taken from it does. The two atlases that every screen needs stay.
    static void removeTextureAtlas(Atlas atlas);
    static bool isLoaded(Atlas atlas);

    static const TextureAtlas& getIntro() { return get(Atlas::Intro); }
    static const TextureAtlas& getSelect() { return get(Atlas::Select); }
    static const TextureAtlas& getGame() { return get(Atlas::Game); }
    static const TextureAtlas& getEqp() { return get(Atlas::Eqp); }
    static const TextureAtlas& getWea() { return get(Atlas::Wea); }
    static const TextureAtlas& getShop() { return get(Atlas::Shop); }
    static const TextureAtlas& getBatWea() { return get(Atlas::BatWea); }
    static const TextureAtlas& getBattle() { return get(Atlas::Battle); }
    static const TextureAtlas& getBg1() { return get(Atlas::Bg1); }
    static const TextureAtlas& getBg2() { return get(Atlas::Bg2); }
    static const TextureAtlas& getBg3() { return get(Atlas::Bg3); }
    static const TextureAtlas& getBg4() { return get(Atlas::Bg4); }
    static const TextureAtlas& getBg5() { return get(Atlas::Bg5); }
    static const TextureAtlas& getPopupGame() { return get(Atlas::PopupGame); }
    static const TextureAtlas& getPopupTalk() { return get(Atlas::Talk); }
    static const TextureAtlas& getPopupCommon() { return get(Atlas::PopupCommon); }
    static const TextureAtlas& getAdfree() { return get(Atlas::Adfree); }

    /// 1 or 2; at 2 a plain bitmap takes half as many points. Setting it empties the texture cache.
    static int contentScaleFactor();
    static void setContentScaleFactor(double factor);
};

}  // namespace game
