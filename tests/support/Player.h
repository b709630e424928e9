#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/picture/Picture.h"
#include "game/Game.h"
#include "game/Prelude.h"
#include "service/Service.h"
#include "support/Showing.h"

namespace test {

using game::operator""s;

/// The device, the service and the account that a test starts from.
struct Setup {
    game::Lang lang = game::Lang::En;
    /// 1280x720 gives the wide stage, 1200x720 the narrow one.
    game::Size screen{1280, 720};
    service::Config config;
    std::uint64_t seed = 1;
    /// A data folder that outlives the player and holds the service's database too, as in the real program.
    std::filesystem::path dataDir;

    // For the players that start with an account. It is past the tutorial, with pilot 0, and has checked in today.
    int gold = 1000;
    int jewels = 0;
    int energy = 0;
    /// The current and the best stage, counted from 0.
    int stage = 0;
    /// Codes of items to own besides the first head armour, and of items to own and wear.
    std::vector<std::string> items;
    std::vector<std::string> worn;
    /// Any further change to the account.
    std::function<void(service::Account&)> account;
};

/// Plays the whole game on virtual time, with a temporary data folder and the real service on loopback. What cannot be
/// done throws, which fails the test with the reason. So does a text that overflows its box or lacks a glyph.
class Player {
public:
    /// A new install, just launched.
    static Player atLaunch(const Setup& setup = {});
    /// A device that holds an account, just launched.
    static Player withAccount(const Setup& setup = {});
    /// The same, taken through the title to the lobby's menus.
    static Player inLobby(const Setup& setup = {});
    /// The same, taken on to a battle whose overlay has just gone.
    static Player inBattle(const Setup& setup = {});

    Player(Player&&) noexcept;
    ~Player();

    // Time. A request is answered on the tick after it is sent.
    Player& tick();
    Player& wait(game::Seconds time);
    Player& waitUntil(std::string_view what, const std::function<bool()>& condition, game::Seconds limit = 30s);
    /// Until no request is under way and the spinner is off.
    Player& waitForAnswer();
    /// Until that screen shows, with the overlay gone.
    Player& waitForScreen(game::Screen screen, game::Seconds limit = 30s);
    /// Moves the service's clock on.
    Player& skipDays(int days);
    /// Real time jumps on, as when the machine sleeps; the ticks that the host skips on waking are not run.
    Player& suspend(game::Seconds time);

    // Touches, through the real dispatch, in stage points.
    /// Waits up to 10 s for an object of that name that a finger can reach, and taps it.
    Player& tap(std::string_view name);
    Player& tap(const game::DisplayObject& object);
    Player& tapAt(game::Point point);
    Player& drag(game::Point from, game::Point to, game::Seconds time = 0.3s);
    Player& type(std::string_view text);
    Player& pressBack();

    // Looking.
    /// The showing objects of that name, in drawing order.
    std::vector<game::DisplayObject*> findAll(std::string_view name) const;
    /// The topmost of them, or null.
    game::DisplayObject* find(std::string_view name) const;
    bool canTap(std::string_view name) const;
    /// Every showing text, and whether one of them contains `part`.
    std::vector<std::string> texts() const;
    bool sees(std::string_view part) const;
    /// Draws the stage with real GL, at the device's screen size.
    engine::Picture capture();
    /// The same, into a PNG file.
    Player& screenshot(const std::filesystem::path& file);
    /// The stage rectangle around every pixel that `object` draws: those that change when it is hidden.
    game::Rect drawnBy(game::DisplayObject& object);

    // The run.
    /// Ends the game on the spot and launches it again, with the same files and service.
    Player& relaunch();
    /// From a launch with an account, until the title asks for a tap.
    Player& waitForTitle();
    /// The same, and gives that tap.
    Player& tapTitle();
    /// From a launch with an account, through the title to the lobby's menus.
    Player& enterLobby();
    /// From the lobby's menus.
    Player& enterBattle();
    Player& restartGame() { return relaunch().enterLobby(); }
    /// While offline, the service's address leads nowhere.
    Player& setOnline(bool online);
    bool hasQuit() const;
    /// The links that the game has handed to the system.
    const std::vector<std::string>& openedLinks() const;

    game::Game& game() const;
    service::Service& service() const;
    /// The number and the present state of this device's account on the service.
    std::string custno() const;
    service::Account account() const { return service().account(custno()); }
    const std::filesystem::path& dataDir() const;

private:
    struct Device;

    explicit Player(const Setup& setup);
    void configure();
    void openAccount();
    void launch();
    void shutDown();
    void checkTexts() const;
    /// A tick that real time has already paid for.
    Player& catchUpTick();

    std::unique_ptr<Device> _device;
};

/// The showing object of that name; throws when there is none of that type.
template <class T = game::DisplayObject>
T& shown(const Player& player, std::string_view name) {
    if (T* object = dynamic_cast<T*>(player.find(name))) return *object;
    throw std::runtime_error(fmt::format("\"{}\" is not showing", name));
}

}  // namespace test
