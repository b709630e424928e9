/*
 * Launches the game from its command line. `main` fills `Flags`, and `play` turns them into
 * settings, starts a local service unless an address was given, opens the window and runs the host
 * until it ends. Helpers throw on a bad value, and `main` prints the message and exits with 1.
 * Settings are complete before the game is built, since it shares them through one instance.
 */
#include <cstdio>
#include <cstdlib>
#include <optional>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "apps/PathFlag.h"
#include "engine/audio/Mixer.h"
#include "engine/host/Desktop.h"
#include "engine/host/Host.h"
#include "game/Main.h"
#include "game/Settings.h"
#include "game/util/EncDec.h"
#include "service/Service.h"
#include "sponsors/Sponsors.h"

namespace {

constexpr int SMALLEST_SIDE = 240;
constexpr int LARGEST_SIDE = 8192;

// Not a flag, because other users can see a command line.
constexpr const char* CIPHER_KEY_VARIABLE = "BRONTAK_CIPHER_KEY";
// Two spaces and a name padded to 28 columns put the text at column 30, in line with the rows
// below.
constexpr const char* ENVIRONMENT_HELP = R"(Environment:
  {:<28}Key that enciphers the account file, in place of the built-in one:
                              Latin letters and digits. A file needs the key that wrote it.)";

struct Flags {
    std::string size = "1280x720";
    bool fullscreen = false;
    std::string dataDir;
    std::string service;
};

/// Takes the single instances down before the window and the service go, however the run ends.
struct EndOfRun {
    ~EndOfRun() { engine::destroySingletons(); }
};

// The result must be exactly 2: "1280x" reads one number, and "1280x720p" also fills `extra` and
// gives 3. Five digits at most keep the numbers from overflowing, and a sixth digit fails to match
// the "x".
engine::Window::Options windowOptions(const Flags& flags) {
    engine::Window::Options options{.title = "Brontak", .fullscreen = flags.fullscreen};
    char extra = 0;
    if (std::sscanf(flags.size.c_str(), "%5dx%5d%c", &options.width, &options.height, &extra) != 2 ||
        std::min(options.width, options.height) < SMALLEST_SIDE ||
        std::max(options.width, options.height) > LARGEST_SIDE)
        throw std::runtime_error(
            fmt::format("--size takes WxH, each from {} to {}, not {}", SMALLEST_SIDE, LARGEST_SIDE, flags.size));
    return options;
}

// With a folder of the player's own, the cache goes inside it, so that nothing is written to the
// usual places. An unwritable folder stops the launch here, before the service puts its database
// there.
void chooseFolders(const Flags& flags, game::Settings& settings) {
    const bool own = !flags.dataDir.empty();
    settings.dataDir = own ? std::filesystem::path(flags.dataDir) : engine::userDataFolder() / "brontak";
    settings.cacheDir = own ? settings.dataDir / "cache" : engine::userCacheFolder() / "brontak";
    engine::requireWritableFolder(settings.dataDir);
}

// An unset variable leaves the key in the settings alone, while an invalid one ends the launch
// instead of quietly falling back to another key.
void chooseCipherKey(game::Settings& settings) {
    const char* key = std::getenv(CIPHER_KEY_VARIABLE);
    if (!key) return;
    if (!game::EncDec::isValidKey(key))
        throw std::runtime_error(fmt::format("{} takes one or more Latin letters and digits", CIPHER_KEY_VARIABLE));
    settings.cipherKey = key;
}

std::string checkedServiceUrl(std::string url) {
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        throw std::runtime_error("--service takes an http:// or https:// address, not " + url);
    while (url.ends_with('/')) url.pop_back();
    return url;
}

// The order matters both ways. The size is checked before any folder is touched, and the folders
// are chosen before the database path is built from them. On the way out the locals go in reverse:
// the game, the single instances, the host, then the service.
void play(const Flags& flags) {
    const auto window = windowOptions(flags);
    game::Settings& settings = game::Settings::getInstance();
    chooseCipherKey(settings);
    chooseFolders(flags, settings);
    settings.locale = engine::localeName();

    std::optional<service::Service> ownService;
    if (flags.service.empty()) ownService.emplace(service::Options{.database = settings.dataDir / "service.db"});
    // The service's own address is known only once it runs, so it is asked for here.
    settings.setHosts(ownService ? ownService->url() : checkedServiceUrl(flags.service));

    engine::Host host(window);
    // Has to stay between the host and the game, so that the game is gone before the single
    // instances are, and the window goes after them.
    const EndOfRun endOfRun;
    engine::Mixer::getInstance().openDevice();
    sponsors::install(settings.locale);
    game::Main game;
    host.run();
}

}  // namespace

int main(int argc, char** argv) {
    Flags flags;
    CLI::App app("Brontak: a robot saurian against five worlds of aliens.", "brontak");
    app.set_version_flag("--version", "brontak " BRONTAK_VERSION);
    app.add_option("--size", flags.size, "Size of the window")->type_name("WxH")->capture_default_str();
    app.add_flag("--fullscreen", flags.fullscreen, "Fill the screen");
    app.add_option("--data-dir", flags.dataDir, "Keep saves and caches in this folder")
        ->type_name("DIR")
        ->check(NAMES_A_PATH);
    // An empty address means the built-in service in `play`, so an empty value given on purpose is
    // refused.
    app.add_option("--service", flags.service, "Play against this web service, not the built-in one")
        ->type_name("URL")
        ->check(refusingEmpty("an http:// or https:// address"));
    app.footer(fmt::format(ENVIRONMENT_HELP, CIPHER_KEY_VARIABLE));

    try {
        parseFlags(app, argc, argv);
        play(flags);
        return 0;
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "brontak: {}\n", error.what());
        return 1;
    }
}
