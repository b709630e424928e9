/*
 * Runs the mixer against a real device thread of SDL, whose disk driver writes the output into a
 * named pipe. The microphone reads the pipe in stretches and hands the peak of each to a
 * predicate, while it remembers the loudest peak so far. The tests start and stop sounds between
 * such listenings. The last test asks for a driver that does not exist.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/audio/Limiter.h"
#include "engine/audio/Mixer.h"
#include "game/manager/Sounds.h"
#include "support/TempDir.h"

namespace game {
namespace {

using engine::Mixer;

/// Opens the mixer's device on SDL's disk driver and listens to it through a pipe.
class Microphone {
public:
    Microphone() {
        const auto pipe = _folder.path() / "output";
        mkfifo(pipe.c_str(), 0600);
        // The reading end is opened before the device, because a writer would otherwise block
        // until a reader came. Without O_NONBLOCK this call would itself wait for a writer.
        _pipe = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
        // Once the pipe is closed, a late write by the device must fail with an error instead of
        // killing the test process.
        std::signal(SIGPIPE, SIG_IGN);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", pipe.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        Mixer::getInstance().openDevice();
    }

    ~Microphone() {
        // The pipe goes first: a device blocked on a full pipe gets an error and can then be shut
        // down.
        close(_pipe);
        engine::destroySingletons();
    }

    /// Listens until a stretch of the output has a peak that `wanted` accepts.
    template <typename Predicate>
    bool hears(Predicate wanted) {
        for (int stretch = 0; stretch < PATIENCE; ++stretch) {
            pollfd waiting{_pipe, POLLIN, 0};
            std::array<float, 2048> samples{};
            // PATIENCE serves here as milliseconds, so 30 seconds without output give up; in the
            // loop it is a number of stretches.
            if (poll(&waiting, 1, PATIENCE) != 1 || read(_pipe, samples.data(), sizeof samples) <= 0) return false;
            const auto [lowest, highest] = std::ranges::minmax(samples);
            const float peak = std::max(-lowest, highest);
            _loudest = std::max(_loudest, peak);
            if (wanted(peak)) return true;
        }
        return false;
    }

    float loudest() const { return _loudest; }

private:
    static constexpr int PATIENCE = 30000;

    test::TempDir _folder;
    int _pipe = -1;
    float _loudest = 0;
};

bool sound(float peak) {
    return peak > 0.05F;
}

bool silence(float peak) {
    return peak == 0;
}

TEST(Device, PlaysATrackUntilItIsStopped) {
    Microphone microphone;
    Mixer::getInstance().play(BGM_BOSS, {.repeats = 9999}).stop();
    const auto track = Mixer::getInstance().play(BGM_BASE, {.repeats = 9999});
    ASSERT_TRUE(microphone.hears(sound));
    track.stop();
    EXPECT_TRUE(microphone.hears(silence));
}

TEST(Device, ACrowdOfSoundsIsLimitedInsteadOfClipped) {
    Microphone microphone;
    for (int i = 0; i < 100; ++i) Mixer::getInstance().play(SOUND_MISS_S_0, {.repeats = 9999});
    ASSERT_TRUE(microphone.hears([](float peak) { return peak > 0.9F; }));
    int stretches = 0;
    // The predicate ignores the peak and merely counts, which keeps the microphone listening for
    // 200 stretches so that the loudest peak covers them.
    ASSERT_TRUE(microphone.hears([&](float) { return ++stretches == 200; }));
    Mixer::getInstance().stopAll();
    EXPECT_TRUE(microphone.hears(silence));
    EXPECT_NEAR(microphone.loudest(), engine::Limiter::CEILING, 0.001);
}

TEST(Device, WithoutOneTheGameGoesOnInSilence) {
    setenv("SDL_AUDIODRIVER", "no such driver", 1);
    Mixer::getInstance().openDevice();
    const auto track = Mixer::getInstance().play(BGM_BASE);
    // A voice counts as playing although nothing can be heard, so game code need not care whether
    // a device was opened.
    EXPECT_TRUE(track.isPlaying());
    track.stop();
    EXPECT_FALSE(track.isPlaying());
}

}  // namespace
}  // namespace game
