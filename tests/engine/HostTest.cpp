#include <cstdlib>

#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/host/Desktop.h"
#include "engine/host/Host.h"
#include "engine/host/Runtime.h"

namespace engine {
namespace {

using testing::ElementsAre;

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

}  // namespace
}  // namespace engine
