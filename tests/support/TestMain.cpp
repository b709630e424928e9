/*
 * Runs the tests without a window, and after each one destroys the singletons and sets the
 * language back to English.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/core/Singleton.h"
#include "game/Main.h"

namespace {

/// Gives every test a fresh run.
class EndOfRun : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        engine::destroySingletons();
        game::Main::LANG = game::Lang::En;
    }
};

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    testing::InitGoogleMock(&argc, argv);
    // The listener list takes ownership and deletes the object.
    testing::UnitTest::GetInstance()->listeners().Append(new EndOfRun);
    return RUN_ALL_TESTS();
}
