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

// Mesa keeps a few kB past its own unloading; only that library's leaks are excused.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL_mesa\nleak:libgallium\n";
}

#ifdef __SANITIZE_ADDRESS__
// The driver must stay loaded until the leak check, or its frames have no name to be excused by.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new EndOfRun);
    return RUN_ALL_TESTS();
}
