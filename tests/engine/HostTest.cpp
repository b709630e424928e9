#include <cstdlib>
#include <ctime>

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Clock.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/host/Desktop.h"
#include "engine/host/Host.h"
#include "engine/host/Runtime.h"
#include "game/gameManager/BoardMgr.h"

namespace engine {
namespace {

using testing::ElementsAre;
using RealClock = Host::RealClock;

/// Gives an environment variable a value for a while.
class Variable {
public:
    Variable(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        setenv(name, value, 1);
    }
    ~Variable() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }

private:
    const char* _name;
    std::optional<std::string> _old;
};

TEST(Desktop, TheLocaleComesFromTheFirstVariableThatIsSet) {
    const struct {
        const char *all, *messages, *lang, *name;
    } cases[] = {
        {"ja_JP.UTF-8", "ko_KR", "en_US", "ja-JP"},
        {"", "ko_KR.eucKR", "en_US", "ko-KR"},
        {"", "", "de_DE@euro", "de-DE"},
        {"", "", "", "C"},
    };
    for (const auto& c : cases) {
        const Variable all("LC_ALL", c.all), messages("LC_MESSAGES", c.messages), lang("LANG", c.lang);
        EXPECT_EQ(localeName(), c.name);
    }
}

TEST(Desktop, FoldersFollowOnlyAbsoluteXdgPaths) {
    const Variable home("HOME", "/home/pilot"), data("XDG_DATA_HOME", "/saves"), cache("XDG_CACHE_HOME", "relative");
    EXPECT_EQ(userDataFolder(), "/saves");
    EXPECT_EQ(userCacheFolder(), "/home/pilot/.cache");
    const Variable homeless("HOME", "");
    EXPECT_THROW(userCacheFolder(), std::runtime_error);
    EXPECT_THROW(requireWritableFolder("/dev/null/saves"), std::runtime_error);
}

/// Notes what reaches the app.
class Hosting : public testing::Test {
protected:
    Hosting() {
        runtime.onDeactivate.connect(scope, [this] { log.push_back("away"); });
        runtime.onActivate.connect(scope, [this] { log.push_back("back"); });
        runtime.linkOpener = [this](const std::string& url) { log.push_back(url); };
    }

    Runtime& runtime = Runtime::getInstance();
    std::vector<std::string> log;
    Scope scope;
};

TEST_F(Hosting, OnlyWebAndStoreLinksAreOpened) {
    for (const char* url : {"", "file:///etc/passwd", "--help", "/bin/sh", "http://a b", "https://a\nb"})
        EXPECT_FALSE(runtime.openLink(url)) << url;
    EXPECT_TRUE(runtime.openLink("market://details?id=a"));
    Clock::getInstance().advance(Seconds(1));
    EXPECT_THAT(log, ElementsAre("away", "market://details?id=a", "back"));
}

TEST_F(Hosting, AWindowMinimisedAfterALinkStaysAway) {
    runtime.openLink("https://example.org/");
    runtime.setActive(false);
    Clock::getInstance().advance(Seconds(1));
    EXPECT_THAT(log, ElementsAre("away", "https://example.org/"));
}

TEST_F(Hosting, TheWindowsEventsReachTheStageAndTheApp) {
    Host host({.width = 400, .height = 240});
    Stage::getInstance().content().add<Quad>(800, 480)->onTouch.connect(scope, [this](const Touch& touch) {
        log.push_back(testing::PrintToString(std::pair(int(touch.position.x), int(touch.position.y))));
    });
    runtime.onBack.connect(scope, [this] { log.push_back("back key"); });

    SDL_Event events[] = {
        {.motion = {.type = SDL_MOUSEMOTION, .x = 1, .y = 1}},
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 2, .y = 2}},
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 60}},
        {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 9, .x = 0.5F, .y = 0.75F}},
        {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}},
        {.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}},
        {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}},
        {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}},
        {.quit = {.type = SDL_QUIT}},
    };
    for (SDL_Event& event : events) SDL_PushEvent(&event);
    host.run();
    EXPECT_THAT(log, ElementsAre("(200, 120)", "(400, 360)", "back key", "away", "back"));
}

TEST_F(Hosting, TheLoopFeedsTheServersClockWithRealTimeThatPassesInOneJump) {
    constexpr std::chrono::hours SUSPEND(3);
    constexpr int ROUNDS = 5, WOKEN_IN_ROUND = 2;
    constexpr int SERVER_TIME = 1'700'000'000;
    // Waiting takes no time, but for one long sleep of the machine.
    RealClock::time_point now{std::chrono::hours(50)};
    int rounds = 0;
    const auto sleepUntil = [&](RealClock::time_point until) {
        now = std::max(now, until);
        if (++rounds == WOKEN_IN_ROUND) now += SUSPEND;
        if (rounds == ROUNDS) runtime.exit();
    };
    Host host({.width = 400, .height = 240}, {.now = [&] { return now; }, .sleepUntil = sleepUntil});
    game::BoardMgr::getInstance().setSvrTime(SERVER_TIME);
    host.run();
    ASSERT_EQ(rounds, ROUNDS);
    EXPECT_EQ(game::BoardMgr::getInstance().getSvrTime(),
              SERVER_TIME + std::chrono::duration_cast<std::chrono::seconds>(SUSPEND).count());
}

RealClock::time_point reading(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return RealClock::time_point(std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec));
}

/// Whether the real clock reads the boot clock, which goes on while the machine sleeps, unlike the monotonic one.
bool readsTheBootClock() {
    const auto before = reading(CLOCK_BOOTTIME);
    const auto real = RealClock::now();
    return before <= real && real <= reading(CLOCK_BOOTTIME);
}

constexpr int NO_CLOCKS_OF_ITS_OWN = 77;
constexpr std::chrono::hours A_DAY(24);

/// Runs `check` where the boot clock is a day ahead of the monotonic one, as after a day's sleep: in a process with
/// clocks of its own. Its answer, or NO_CLOCKS_OF_ITS_OWN where the system allows no such process. Past the fork, only
/// calls that are safe in the child of a process with threads are made.
int afterADaysSleep(bool (*check)()) {
    const std::string offset = fmt::format("boottime {} 0", std::chrono::seconds(A_DAY).count());
    const auto waitFor = [](pid_t child) {
        int status = 0;
        return waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    const pid_t child = fork();
    if (child != 0) return waitFor(child);

    // The offset holds for the namespace's processes, and so only for the children of the one that makes it.
    if (unshare(CLONE_NEWTIME) != 0 && unshare(CLONE_NEWUSER | CLONE_NEWTIME) != 0) _exit(NO_CLOCKS_OF_ITS_OWN);
    const int offsets = open("/proc/self/timens_offsets", O_WRONLY);
    if (offsets < 0 || write(offsets, offset.data(), offset.size()) != std::ssize(offset)) _exit(NO_CLOCKS_OF_ITS_OWN);
    close(offsets);
    const pid_t grandchild = fork();
    if (grandchild == 0) _exit(reading(CLOCK_BOOTTIME) - reading(CLOCK_MONOTONIC) < A_DAY ? 2 : !check());
    _exit(waitFor(grandchild));
}

TEST(RealClock, ReadsTheClockThatGoesOnWhileTheMachineSleeps) {
    EXPECT_TRUE(readsTheBootClock());
    // Here the two clocks may well agree, where the machine has never slept.
    const int slept = afterADaysSleep(readsTheBootClock);
    if (slept == NO_CLOCKS_OF_ITS_OWN) GTEST_SKIP() << "no process may have clocks of its own here";
    EXPECT_EQ(slept, 0) << "1: reads another clock; 2: the boot clock did not move ahead";
}

}  // namespace
}  // namespace engine
