/*
 * Checks the embedded clips themselves, without opening a sound device. The clip names are taken
 * from the quotes in a header, each clip is decoded whole, and its length, loudness, peak and
 * seams are measured with the small helpers at the top. The last test compares a stream read in
 * pieces with the same clip decoded at once.
 */
#include <algorithm>
#include <cmath>
#include <fstream>
#include <span>

#include <gmock/gmock.h>

#include "engine/audio/Ogg.h"
#include "engine/core/Embedded.h"
#include "game/manager/Sounds.h"

namespace game {
namespace {

using engine::Samples;

// The mean square of the samples in decibels: a constant 1 gives 0, a constant 0.5 about -6. The
// tiny starting energy keeps the logarithm finite for pure silence. The span must not be empty.
double decibels(std::span<const float> samples) {
    double energy = 1e-12;
    for (float sample : samples) energy += sample * sample;
    return 10 * std::log10(energy / static_cast<double>(samples.size()));
}

// Compares each sample with the one a whole frame earlier, so that a channel is measured against
// itself and not against its neighbour.
float steepestStep(std::span<const float> samples) {
    float steepest = 0;
    for (std::size_t i = engine::SAMPLES_PER_FRAME; i < samples.size(); ++i) {
        steepest = std::max(steepest, std::abs(samples[i] - samples[i - engine::SAMPLES_PER_FRAME]));
    }
    return steepest;
}

std::span<const float> from(const Samples& samples, double seconds) {
    // The cast to whole frames comes before the multiplication, so the result begins at the start
    // of a frame even when the time falls between two.
    return std::span(samples).subspan(static_cast<std::size_t>(seconds * engine::SAMPLE_RATE) *
                                      engine::SAMPLES_PER_FRAME);
}

/// Every name in quotes in the header that declares the clips.
std::vector<std::string> declaredClips() {
    std::vector<std::string> names;
    std::ifstream header(CLIP_NAMES);
    // The first read drops the text before an opening quote, and the second keeps what stands
    // before the closing one.
    for (std::string text; std::getline(header, text, '"') && std::getline(header, text, '"');) names.push_back(text);
    return names;
}

TEST(Clips, NoneIsMissingSilentOrClipped) {
    struct Family {
        std::string_view prefix;
        int count;
        double shortest, longest;
    };
    for (const Family& family : {Family{"BGM_", 9, 40, 90}, {"MOVIE_", 2, 18, 22.2}, {"SOUND_", 93, 0.03, 5}}) {
        int count = 0;
        for (const std::string& name : declaredClips()) {
            if (!name.starts_with(family.prefix)) continue;
            SCOPED_TRACE(name);
            ++count;
            const Samples samples = engine::decodeOgg(engine::embedded(name));
            const double seconds = engine::oggLength(engine::embedded(name)).count();
            ASSERT_EQ(std::lround(seconds * engine::SAMPLE_RATE) * engine::SAMPLES_PER_FRAME, std::ssize(samples));
            ASSERT_THAT(seconds, testing::AllOf(testing::Gt(family.shortest), testing::Lt(family.longest)));
            EXPECT_THAT(decibels(samples), testing::AllOf(testing::Gt(-34), testing::Lt(-17)));
            const auto [lowest, highest] = std::ranges::minmax(samples);
            EXPECT_LT(std::max(-lowest, highest), 0.95);
        }
        // Without the count, a prefix that matched no name would pass with nothing measured.
        EXPECT_EQ(count, family.count) << family.prefix;
    }
}

TEST(Clips, RepeatedOnesJoinWithoutAGapOrAClick) {
    std::vector<SoundClip> loops(MUSIC_TRACKS.begin(), MUSIC_TRACKS.end());
    loops.insert(loops.end(), {SOUND_GUN_S, SOUND_UP_EQP_ING});
    for (SoundClip clip : loops) {
        SCOPED_TRACE(clip.entry);
        const Samples samples = engine::decodeOgg(engine::embedded(clip));
        const auto ending = std::span(samples).last(1000);
        // On a repeat the last frame is followed by the first. That jump may exceed the steepest
        // one near the end by no more than 0.015.
        EXPECT_NEAR(samples.front(), ending[ending.size() - engine::SAMPLES_PER_FRAME], steepestStep(ending) + 0.015);
        EXPECT_GT(decibels(ending), -55);
        EXPECT_GT(decibels(std::span(samples).first(1000)), -55);
    }
}

TEST(Clips, TheSlideStillHasItsEndingAfterTwoSeconds) {
    const Samples samples = engine::decodeOgg(engine::embedded(SOUND_D_SLIDEOUT0));
    ASSERT_GT(engine::oggLength(engine::embedded(SOUND_D_SLIDEOUT0)).count(), 2.5);
    EXPECT_GT(decibels(from(samples, 2)), -30);
}

TEST(Clips, AStreamGivesTheSamplesFromItsStartForEachRepeatAndThenEnds) {
    const std::string_view file = engine::embedded(SOUND_GAMEOVER);
    const Samples whole = engine::decodeOgg(file);
    Samples expected, streamed, piece(1000);
    // A repeat starts again at the one-second mark, not at the clip's beginning, so the same tail
    // is expected twice.
    for (int repeat = 0; repeat < 2; ++repeat)
        expected.insert(expected.end(), whole.begin() + engine::SAMPLE_RATE * engine::SAMPLES_PER_FRAME, whole.end());

    engine::OggStream stream(file, engine::Seconds(1), 2);
    while (const auto count = static_cast<std::ptrdiff_t>(stream.read(piece)))
        streamed.insert(streamed.end(), piece.begin(), piece.begin() + count);
    EXPECT_TRUE(streamed == expected);
    EXPECT_EQ(engine::OggStream("not a sound").read(piece), 0u);
}

}  // namespace
}  // namespace game
