#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Scope.h"
#include "game/Language.h"

namespace engine {
class DisplayObject;
}

namespace game {

class Game;

/// The app's entry object, and the facts about the device that it fixes at launch.
class Main {
public:
    static constexpr std::string_view GAME_ID = "M7152";
    static constexpr std::string_view RAUK_ID = "Q0005";
    static constexpr std::string_view APP_ID = "air.com.vux.rauk005";
    static constexpr std::string_view GAME_PUB = "VUX";
    static constexpr std::string_view ANDROID = "android";
    static constexpr std::string_view PLATFORM = ANDROID;

    static inline Lang LANG = Lang::En;
    static inline double GAME_VERSION = 1;
    static inline std::string DEVICE_ID;
    static inline std::string AD_ID;

    // Layout, in stage points.
    static constexpr double STAGE_HEIGHT = 480;
    static inline double STAGE_WIDTH = 800;
    static inline double STAGE_CENTER_X = 400;
    static inline double WIDTH_FIX = 0;
    static constexpr int LOW_STRIP = 44, HIGH_STRIP = 64;
    /// Height of the bottom banner strip: one of those two, or 0 without a banner.
    static inline int adMaskY = 0;

    // The screen, in pixels.
    static inline int STAGE_FULL_WIDTH = 800;
    static inline int STAGE_FULL_HEIGHT = 480;

    /// Launches the game on the stage, whose screen size must be set, as must the `Settings`.
    Main();
    ~Main();

    /// Null until a moment before the logo goes.
    Game* game() const { return _game.get(); }

    /// At 0 the strip's mask goes too.
    void setAdMaskY(int height);
    /// Switches touches for the whole game; the exit dialog lies above it.
    void touchableGame(bool touchable);

private:
    void showLogo();
    void createGame();
    void startGame();
    void deactivate();
    void activate();

    std::shared_ptr<Game> _game;
    std::shared_ptr<engine::DisplayObject> _logo;
    engine::Scope _scope;
};

}  // namespace game
