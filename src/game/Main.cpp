/*
 * Launches the game: the constructor measures the screen, fixes the language and ids, puts up a
 * logo and sets two timers. The first timer builds the game behind the logo, the second takes the
 * logo away and starts it. Once the game exists, the runtime's signals pause and resume it
 * together with the frame clock. `_game` is null until the first timer fires, so the public
 * methods that can be called earlier check it.
 */
#include "game/Main.h"

#include "engine/core/Clock.h"
#include "engine/display/Stage.h"
#include "engine/host/Runtime.h"
#include "game/Assets.h"
#include "game/DeviceId.h"
#include "game/Game.h"
#include "game/Settings.h"
#include "game/extensions/ContactMgr.h"
#include "game/manager/AdMgr.h"
#include "game/manager/OfferwallMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/ui/promo/PopExit.h"

namespace game {
namespace {

using engine::Runtime;
using engine::Stage;

// Must stay below `LOGO_TIME`, because `startGame` uses `_game` unchecked. The 0.3 s between them
// gives the title's pictures time to decode.
constexpr Seconds BEFORE_GAME = 1.1s;
constexpr Seconds LOGO_TIME = 1.4s;
constexpr double NARROW_STAGE = 800;
constexpr double WIDE_STAGE = 852;

// "ko" may stand anywhere in the locale, but Japanese needs exactly "ja-JP"; anything else gets
// English.
Lang languageOf(std::string_view locale) {
    if (locale.find("ko") != std::string_view::npos) return Lang::Ko;
    return locale == "ja-JP" ? Lang::Ja : Lang::En;
}

// An unknown height arrives as 0 and gets the high strip: 400 gives 44, while 0 and 401 give 64.
int stripHeightFor(int screenDp) {
    return screenDp > 0 && screenDp <= 400 ? Main::LOW_STRIP : Main::HIGH_STRIP;
}

void sizeStage() {
    Stage& stage = Stage::getInstance();
    const Size screen = stage.screenSize();
    Main::STAGE_FULL_WIDTH = static_cast<int>(screen.width);
    Main::STAGE_FULL_HEIGHT = static_cast<int>(screen.height);
    // Wide when the aspect exceeds 5:3, compared by cross-multiplying. 1920 x 1080 gives 921600 >
    // 864000, so 852 points, centre 426 and `WIDTH_FIX` 26; 1280 x 768 gives 614400 on both sides
    // and stays at 800.
    Main::STAGE_WIDTH = screen.width * Main::STAGE_HEIGHT > screen.height * NARROW_STAGE ? WIDE_STAGE : NARROW_STAGE;
    Main::STAGE_CENTER_X = Main::STAGE_WIDTH / 2;
    Main::WIDTH_FIX = (Main::STAGE_WIDTH - NARROW_STAGE) / 2;
    stage.setSize({Main::STAGE_WIDTH, Main::STAGE_HEIGHT});
}

}  // namespace

Main::Main() {
    const Settings& settings = Settings::getInstance();
    GAME_VERSION = std::stod(BRONTAK_VERSION);
    sizeStage();
    LANG = languageOf(settings.locale);
    Assets::setContentScaleFactor(1);
    Assets::installFonts();
    adMaskY = stripHeightFor(ContactMgr::getInstance().getDp());
    DEVICE_ID = loadDeviceId(settings.dataDir, settings.deviceOwner);
    // Cleared before asking, since the provider may answer inside the call, as the default one
    // does, and clearing later would erase its id.
    AD_ID.clear();
    settings.askAdId([](std::string id) { AD_ID = std::move(id); });
    AdMgr::getInstance().preLoad();
    showLogo();
    PopExit::getInstance().setMain(*this);
    SoundMgr::getInstance().init();
    _scope.after(BEFORE_GAME, [this] { createGame(); });
    _scope.after(LOGO_TIME, [this] { startGame(); });
}

Main::~Main() {
    Stage::getInstance().overlay().removeChildren();
    if (_game) _game->removeFromParent();
}

void Main::showLogo() {
    _logo = Stage::getInstance().overlay().add<Image>(Assets::getBitmap("logo"));
    _logo->setName("logo");
    _logo->setWidth(STAGE_FULL_WIDTH);
    _logo->setHeight(STAGE_FULL_HEIGHT);
    _logo->setBlendMode(BlendMode::Opaque);
}

void Main::createGame() {
    Runtime& runtime = Runtime::getInstance();
    runtime.keepAwake = true;
    runtime.onBack.connect(_scope, [] { AdMgr::getInstance().showExit(); });
    runtime.onDeactivate.connect(_scope, [this] { deactivate(); });
    runtime.onActivate.connect(_scope, [this] { activate(); });
    _game = Stage::getInstance().content().add<Game>(*this);
    // If the app left the foreground while there was only the logo, no handler heard the signal,
    // so its work is done here.
    if (!runtime.active()) deactivate();
    // Asked for now, so that the title's pictures are decoded while the logo still shows.
    Assets::getIntro();
}

void Main::startGame() {
    _logo->removeFromParent();
    // The logo leaves the stage and this reference goes before the texture under it is removed.
    _logo.reset();
    Assets::removeTexture("logo");
    _game->init();
    ConnectMgr::getInstance().chkVersion();
}

void Main::deactivate() {
    Runtime::getInstance().keepAwake = false;
    _game->pauseGame();
    engine::Clock::getInstance().setFramesRunning(false);
    OfferwallMgr::getInstance().igawEnd();
}

// Mirrors `deactivate`: frames run again before the game continues, as there the game pauses
// before they stop.
void Main::activate() {
    engine::Clock::getInstance().setFramesRunning(true);
    Runtime::getInstance().keepAwake = true;
    _game->continueGame();
    OfferwallMgr::getInstance().igawStart();
    AdMgr::getInstance().activeAdVux();
}

void Main::setAdMaskY(int height) {
    adMaskY = height;
    if (height == 0 && _game) _game->visibleAdMask(false);
}

void Main::touchableGame(bool touchable) {
    if (_game) _game->setTouchable(touchable);
}

}  // namespace game
