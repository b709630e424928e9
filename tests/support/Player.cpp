/*
 * Runs the game inside the test process, on a clock that moves only when told to, against a
 * service that belongs to the player. The Device behind a Player holds what outlasts a launch:
 * folders, service, its clock and the opened links. A run goes through configure, launch and
 * shutDown, and relaunch repeats these around the same Device. Touches and typing go in through
 * the Stage and Runtime and end in a tick; the waits are loops of ticks that test a condition.
 * Each tick lets network transfers finish first, so results do not hang on the machine's speed.
 */
#include "support/Player.h"

#include <atomic>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/display/Stage.h"
#include "engine/host/Host.h"
#include "engine/host/Runtime.h"
#include "engine/host/Window.h"
#include "engine/net/HttpClient.h"
#include "engine/text/Utf8.h"
#include "game/DeviceId.h"
#include "game/Main.h"
#include "game/Settings.h"
#include "game/gameManager/SaveMgr.h"
#include "game/ui/InterLoading.h"
#include "game/ui/PopMsg.h"
#include "sponsors/Sponsors.h"
#include "support/TempDir.h"

namespace test {
namespace {

using namespace game;
using engine::HttpClient;
using engine::Runtime;
using engine::Stage;

constexpr std::int64_t DAY = 24 * 60 * 60;
/// A noon, in days since 1970.
constexpr int FIRST_DAY = 20'000;
// In the order in which Text::get picks by language.
constexpr Text LOCALES{"ko-KR", "en-US", "ja-JP"};
// A loopback address at which no server is started here, so going offline never reaches a real
// network.
constexpr const char* NOWHERE = "http://127.0.0.1:1";
// In the order of the letters "HBLWA", by which openAccount finds the key for an item code.
constexpr const char* EQUIPPED_KEYS[] = {"eqp_head", "eqp_body", "eqp_leg", "wea_w", "wea_a"};
/// Every player's computer has one, so that no test depends on the machine that runs it.
constexpr const char* MACHINE_ID = "3f2a9c41d07e4b58a6c1e2f09b7d5a34\n";
constexpr std::uint32_t USER = 1000;
/// Often enough to bring out a fault in drawing, seldom enough to keep long tests quick.
constexpr int TICKS_PER_DRAW = 47;

}  // namespace

// What a relaunch keeps. It lives behind a pointer because the service's clock and the link opener
// refer into it, and its address must not change when the Player moves. The order of the members
// matters: machine comes before owner, which takes its path, and now before service, which reads
// it. Destruction runs the other way, so the service goes before its clock.
struct Player::Device {
    // Without a data folder the database is in memory and lasts as long as the service, hence
    // across relaunches. The machine id is written here, before anything loads a device id.
    explicit Device(const Setup& wanted)
        : setup(wanted),
          service({.database = wanted.dataDir.empty() ? ":memory:" : wanted.dataDir / "service.db",
                   .config = wanted.config,
                   .clock = [this] { return now.load(); },
                   .seed = wanted.seed}) {
        engine::replaceFile(owner.machineIdFiles.front(), MACHINE_ID);
    }

    Setup setup;
    TempDir folder;
    TempDir machine;
    DeviceOwner owner{.machineIdFiles = {machine.path() / "machine-id"}, .user = USER};
    // In seconds: 20,000 * 86,400 + 43,200 = 1,728,043,200. Starting at noon leaves twelve hours
    // before the date changes under a test. It is atomic so that the service may read it from
    // another thread while a tick moves it.
    std::atomic<std::int64_t> now = FIRST_DAY * DAY + DAY / 2;
    service::Service service;
    std::vector<std::string> links;
    engine::DrawList drawList;
    std::optional<engine::Window> window;
    std::optional<Main> main;
};

// Configures but does not launch, so that withAccount can prepare the account first.
Player::Player(const Setup& setup) : _device(std::make_unique<Device>(setup)) {
    configure();
}

// Defined here, where Device is a complete type, as the unique_ptr needs.
Player::Player(Player&&) noexcept = default;

// A player that was moved from has no device, and must not shut down the game that its successor
// is running.
Player::~Player() {
    if (_device) shutDown();
}

Player Player::atLaunch(const Setup& setup) {
    Player player(setup);
    player.launch();
    return player;
}

// Relaunches rather than launches, because openAccount has already used singletons; the game then
// starts from the files alone, as on a real device.
Player Player::withAccount(const Setup& setup) {
    Player player(setup);
    player.openAccount();
    player.relaunch();
    return player;
}

// enterLobby returns a reference to the temporary, so the move takes the device out before the
// temporary dies.
Player Player::inLobby(const Setup& setup) {
    return std::move(withAccount(setup).enterLobby());
}

Player Player::inBattle(const Setup& setup) {
    return std::move(inLobby(setup).enterBattle());
}

// Needed before every launch, since shutDown destroys the singletons that are set here. It seeds
// the random numbers afresh, so each launch starts from the same sequence, and it puts an offline
// player back online.
void Player::configure() {
    Settings& settings = Settings::getInstance();
    settings.dataDir = dataDir();
    settings.cacheDir = dataDir() / "cache";
    settings.deviceOwner = _device->owner;
    settings.locale = LOCALES.get(_device->setup.lang);
    setOnline(true);
    engine::Random::getInstance().seed(_device->setup.seed);
    Stage::getInstance().setScreenSize(_device->setup.screen);
    Runtime::getInstance().linkOpener = [&links = _device->links](const std::string& url) { links.push_back(url); };
}

// Prepares both sides: the account on the service, and the equipment record and account number in
// the device's files.
void Player::openAccount() {
    const Setup& setup = _device->setup;
    const std::string number = service().openAccount(loadDeviceId(dataDir(), _device->owner), "Tester");
    nlohmann::json equipped;
    // Every part starts out bare, so that the record has all five keys whatever is worn.
    for (const char* key : EQUIPPED_KEYS) equipped[key] = SaveMgr::NO_ITEM;
    for (const std::string& code : setup.items) service().giveItem(number, code);
    // A code's first letter picks its key: "L" stands at index 2, which is eqp_leg. Each code must
    // begin with one of the five letters. Of two codes for one part both are owned, and the later
    // is worn.
    for (const std::string& code : setup.worn)
        equipped[EQUIPPED_KEYS[std::string_view("HBLWA").find(code[0])]] = service().giveItem(number, code);
    engine::writeRecord(dataDir() / "com.vux.rauk.eqp", equipped);

    // The caller's own change comes last, so it can override any of the values above it.
    service().editAccount(number, [&](service::Account& account) {
        account.tutorial = false;
        account.pilot = 0;
        account.checkIns = 1;
        account.lastCheckInDay = FIRST_DAY;
        account.gold = setup.gold;
        account.jewels = setup.jewels;
        account.energy = setup.energy;
        account.stage = account.bestStage = setup.stage;
        if (setup.account) setup.account(account);
    });
    // Saving writes the number that was just set, and the file is what the next launch has to go
    // by.
    SaveMgr::getInstance().setCustno(number);
    SaveMgr::getInstance().saveCustnoLocal();
}

// Sponsors are installed before Main is built, with the locale that configure has set.
void Player::launch() {
    sponsors::install(Settings::getInstance().locale);
    _device->main.emplace();
}

// The order matters: the missing characters are read while Fonts still exists, and Main goes
// before the singletons it uses. EXPECT_EQ records a failure without throwing, so this can run in
// the destructor. Before the first launch there is no Main, and the reset does nothing.
void Player::shutDown() {
    EXPECT_EQ(engine::encodeUtf8(engine::Fonts::getInstance().missingCharacters()), "") << "no font has these";
    _device->main.reset();
    engine::destroySingletons();
}

Player& Player::relaunch() {
    shutDown();
    configure();
    launch();
    return *this;
}

Player& Player::waitForTitle() {
    return waitUntil("the title's tap text", [&] { return find("touchTxt"); });
}

Player& Player::tapTitle() {
    return waitForTitle().tapAt({Main::STAGE_CENTER_X, 250});
}

Player& Player::enterLobby() {
    tapTitle().waitForScreen(Screen::Game);
    // The second wait catches requests that are sent during the two seconds after the first
    // answers.
    waitForAnswer().wait(2s).waitForAnswer();
    // The review offer comes by chance, and must not decide whether a test passes.
    return PopMsg::getInstance().shown() == Msg::ShopFreeGoogle ? tap("cancelBtn") : *this;
}

Player& Player::enterBattle() {
    return tap("startBtn").waitForScreen(Screen::Battle);
}

// The service itself keeps running while the player is offline, so its state is intact on return.
Player& Player::setOnline(bool online) {
    Settings::getInstance().setHosts(online ? service().url() : NOWHERE);
    return *this;
}

// Adds the time of one tick to the clock, then runs that tick.
Player& Player::tick() {
    engine::Clock::getInstance().elapse(engine::TICK);
    return catchUpTick();
}

Player& Player::catchUpTick() {
    engine::Clock& clock = engine::Clock::getInstance();
    // Blocks in real time while virtual time stands still, so a slow transfer cannot use up a
    // test's time limit.
    HttpClient::getInstance().waitForTransfers();
    clock.tick();
    // The service's clock follows the ticks, one second for every TICKS_PER_SECOND of them.
    if (clock.ticks() % engine::TICKS_PER_SECOND == 0) ++_device->now;
    if (clock.ticks() % TICKS_PER_DRAW == 0) Stage::getInstance().render(_device->drawList, _device->setup.screen);
    return *this;
}

Player& Player::wait(Seconds time) {
    // Rounds, since a division that falls just short of a whole number would otherwise lose a
    // tick.
    for (long left = std::lround(time / engine::TICK); left > 0; --left) tick();
    return *this;
}

Player& Player::waitUntil(std::string_view what, const std::function<bool()>& condition, Seconds limit) {
    // Tests the condition before the first tick, so one that already holds costs no time, and once
    // more after the last tick before giving up.
    for (long left = std::lround(limit / engine::TICK); !condition(); --left) {
        if (left == 0)
            throw std::runtime_error(
                fmt::format("gave up waiting for {}; on screen: {}", what, fmt::join(texts(), " | ")));
        tick();
    }
    return *this;
}

Player& Player::waitForAnswer() {
    // Ticks once before looking, so a request that the game sends only on its next tick is waited
    // for too.
    return tick().waitUntil("an answer", [&] { return !HttpClient::getInstance().busy() && !game().isBusy(); });
}

Player& Player::waitForScreen(Screen screen, Seconds limit) {
    const auto shows = [&] {
        const Game* root = _device->main->game();
        // Asks Main directly, because game() throws while the logo shows. The new screen can be
        // current while InterLoading still covers it, so both are checked.
        return root && root->getNowScreen() == screen && !root->getCustomPopup<InterLoading>().visible();
    };
    return waitUntil(fmt::format("screen {}", static_cast<int>(screen)), shows, limit);
}

Player& Player::suspend(Seconds time) {
    engine::Clock::getInstance().elapse(time);
    // Whole seconds only: 90.9 s moves the service on by 90.
    _device->now += std::chrono::duration_cast<std::chrono::seconds>(time).count();
    // On waking, the host catches up only the ticks that its cap allows.
    using engine::Host;
    // The clock's epoch, an arbitrary moment from which waking comes `time` later.
    Host::RealClock::time_point due;
    // catchUpTick, not tick: the whole time has already been added to the clock, and tick would
    // add more.
    for (int left = Host::ticksDue(due, due + std::chrono::round<Host::RealClock::duration>(time)); left > 0; --left)
        catchUpTick();
    return *this;
}

Player& Player::skipDays(int days) {
    _device->now += days * DAY;
    return *this;
}

Player& Player::tap(std::string_view name) {
    waitUntil(
        fmt::format("a reachable \"{}\"", name), [&] { return canTap(name); }, 10s);
    // No tick runs between the check and this line, so the point is still there.
    return tapAt(*pointToTap(name));
}

// Does not wait: an object that cannot be reached now throws at once.
Player& Player::tap(const DisplayObject& object) {
    const auto point = reachablePoint(object);
    if (!point) throw std::runtime_error(fmt::format("\"{}\" is out of reach", object.name()));
    return tapAt(*point);
}

Player& Player::tapAt(Point point) {
    // Checked before each tap, so a screen is looked over before the tap can leave it.
    checkTexts();
    Stage::getInstance().touch(0, TouchPhase::Began, point);
    Stage::getInstance().touch(0, TouchPhase::Ended, point);
    return tick();
}

Player& Player::drag(Point from, Point to, Seconds time) {
    Stage::getInstance().touch(0, TouchPhase::Began, from);
    // At least one step, so that a time that rounds to no ticks still moves the finger to the end.
    const double steps = std::max(1.0, std::round(time / engine::TICK));
    for (double step = 1; step <= steps; ++step) {
        // step / steps is 1 on the last step, so the finger has reached `to` a tick before it
        // lifts.
        Stage::getInstance().touch(0, TouchPhase::Moved,
                                   {std::lerp(from.x, to.x, step / steps), std::lerp(from.y, to.y, step / steps)});
        tick();
    }
    Stage::getInstance().touch(0, TouchPhase::Ended, to);
    return tick();
}

Player& Player::type(std::string_view text) {
    Runtime::getInstance().onTyped.emit(text);
    return tick();
}

Player& Player::pressBack() {
    Runtime::getInstance().pressBack();
    return tick();
}

std::vector<DisplayObject*> Player::findAll(std::string_view name) const {
    std::vector<DisplayObject*> found;
    forEachShowing([&](DisplayObject& object) {
        if (object.name() == name) found.push_back(&object);
    });
    return found;
}

DisplayObject* Player::find(std::string_view name) const {
    const auto found = findAll(name);
    return found.empty() ? nullptr : found.back();
}

bool Player::canTap(std::string_view name) const {
    return pointToTap(name).has_value();
}

std::vector<std::string> Player::texts() const {
    std::vector<std::string> texts;
    forEachShowing([&](DisplayObject& object) {
        if (const auto* field = dynamic_cast<TextField*>(&object)) texts.push_back(field->text());
    });
    return texts;
}

bool Player::sees(std::string_view part) const {
    // Looks in each text by itself; words split over two fields are not found.
    return std::ranges::any_of(texts(), [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

void Player::checkTexts() const {
    forEachShowing([](DisplayObject& object) {
        // ADD_FAILURE lets the loop go on, so one pass reports every overflowing text.
        if (const auto* field = dynamic_cast<TextField*>(&object); field && field->layout().overflows)
            ADD_FAILURE() << "this text overflows its box: " << field->text();
    });
}

engine::Picture Player::capture() {
    checkTexts();
    const Size screen = _device->setup.screen;
    // Opened at the first capture, so tests that never look at pixels need no window, and then
    // kept across relaunches.
    if (!_device->window)
        _device->window.emplace(engine::Window::Options{.width = int(screen.width), .height = int(screen.height)});
    return _device->window->capture();
}

Player& Player::screenshot(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    if (!engine::replaceFile(file, engine::encodePng(capture()), engine::Durability::Lazy))
        throw std::runtime_error("cannot write " + file.string());
    return *this;
}

// Compares two captures, with and without the object. No tick runs between them, so nothing else
// moves. Parts covered by other objects do not count.
Rect Player::drawnBy(DisplayObject& object) {
    const engine::Picture with = capture();
    const bool visible = object.visible();
    object.setVisible(false);
    const engine::Picture without = capture();
    object.setVisible(visible);
    // Right and bottom are exclusive: changes in columns 10 to 19 give left 10, right 20 and a
    // width of 10. If no pixel changes, these values stand and the width and height come out
    // negative.
    int left = with.width, top = with.height, right = 0, bottom = 0;
    for (int y = 0; y < with.height; ++y)
        for (int x = 0; x < with.width; ++x)
            if (!std::equal(with.at(x, y), with.at(x, y) + 4, without.at(x, y))) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
    const Size stage = engine::Stage::getInstance().size();
    // From pixels to stage points: with a stage 640 wide and a picture of 1280, pixel 20 would lie
    // at 10.
    const double across = stage.width / with.width, down = stage.height / with.height;
    return {left * across, top * down, (right - left) * across, (bottom - top) * down};
}

bool Player::hasQuit() const {
    return Runtime::getInstance().exitRequested();
}

const std::vector<std::string>& Player::openedLinks() const {
    return _device->links;
}

// The reference is good only until the next relaunch, which builds a new Main.
Game& Player::game() const {
    if (!_device->main->game()) throw std::runtime_error("the logo is still showing");
    return *_device->main->game();
}

service::Service& Player::service() const {
    return _device->service;
}

// Asks the service which account this device has, rather than the game which it believes in.
// Throws when the device has none, as after atLaunch.
std::string Player::custno() const {
    return service().accountOfDevice(loadDeviceId(dataDir(), _device->owner)).value();
}

const std::filesystem::path& Player::dataDir() const {
    return _device->setup.dataDir.empty() ? _device->folder.path() : _device->setup.dataDir;
}

}  // namespace test
