/*
 * Tests the game's sound manager by asking the mixer which voices are playing, in the order in
 * which it lists them. Time moves only when a test advances the clock, so lengths are checked
 * without waiting. The fixture can boot the game's singletons again over the same data folder,
 * which stands for a restart.
 */
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "game/Settings.h"
#include "game/manager/SoundMgr.h"
#include "support/TempDir.h"

namespace game {
namespace {

using engine::Seconds;
using testing::ElementsAre;
using testing::IsEmpty;

class Sound : public testing::Test {
protected:
    Sound() { boot(); }

    // The data folder has to be set after the old singletons are gone and before init, so that the
    // new manager finds what the old one saved.
    void boot() {
        engine::destroySingletons();
        Settings::getInstance().dataDir = _folder.path();
        sound().init();
    }

    static SoundMgr& sound() { return SoundMgr::getInstance(); }
    static void wait(double seconds) { engine::Clock::getInstance().advance(Seconds(seconds)); }

    static std::vector<std::string> heard() {
        std::vector<std::string> clips;
        for (const auto& voice : engine::Mixer::getInstance().playing()) clips.push_back(voice.clip);
        return clips;
    }

private:
    test::TempDir _folder;
};

TEST_F(Sound, SwitchesStartOnAndSurviveARestart) {
    EXPECT_EQ(sound().sVolume(), 1);
    sound().setSVolume(0.5);
    boot();
    // A half volume does not survive as such: it comes back as off.
    EXPECT_EQ(sound().sVolume(), 0);
    EXPECT_EQ(sound().mVolume(), 1);

    sound().setSVolume(1);
    sound().setMVolume(0);
    boot();
    EXPECT_EQ(sound().sVolume(), 1);
    EXPECT_EQ(sound().mVolume(), 0);
}

TEST_F(Sound, AnEffectLastsForItsRepeatsFromItsStartOrUntilStopped) {
    const auto stream = sound().playSound(SOUND_GUN_S, 7);
    const auto hum = sound().playSound(SOUND_UP_EQP_ING, 9999);
    sound().playSound(SOUND_D_SLIDEOUT0, 1, 2000);
    wait(1);
    EXPECT_THAT(heard(), ElementsAre("SOUND_GUN_S", "SOUND_UP_EQP_ING", "SOUND_D_SLIDEOUT0"));
    wait(1.3);
    EXPECT_THAT(heard(), ElementsAre("SOUND_GUN_S", "SOUND_UP_EQP_ING"));
    // The seven repeats are still heard at 2.3 seconds and over at 2.6, so one repeat lasts
    // between 0.33 and 0.37 seconds.
    wait(0.3);
    EXPECT_FALSE(stream.isPlaying());

    playSound(SOUND_GUN_S);
    // This handle belongs to the voice that has already ended. Stopping it must not touch the new
    // voice of the same clip.
    stream.stop();
    hum.stop();
    EXPECT_THAT(heard(), ElementsAre("SOUND_GUN_S"));
}

TEST_F(Sound, SwitchingEffectsOffLetsRunningOnesFinish) {
    playSound(SOUND_LEVELUP);
    sound().setSVolume(0);
    EXPECT_FALSE(playSound(SOUND_GUN));
    sound().playCSound(SoundMgr::C_WARN);
    EXPECT_THAT(heard(), ElementsAre("SOUND_LEVELUP"));
}

TEST_F(Sound, MusicAskedForWhileOffPlaysWhenSwitchedOn) {
    sound().playMusic(BGM_BASE);
    sound().setMVolume(0);
    sound().playMusic(BGM_STORY);
    // An effect passed as music while the switch is off is not kept for later, unlike the track
    // before it.
    sound().playMusic(SOUND_CLICK);
    EXPECT_THAT(heard(), IsEmpty());
    sound().setMVolume(1);
    EXPECT_THAT(heard(), ElementsAre("BGM_BASE", "BGM_STORY"));

    playSound(SOUND_METEO);
    sound().stopAll();
    // Switching on again must not revive tracks from before stopAll.
    sound().setMVolume(1);
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Sound, TheBackgroundSilencesOnlyMusicAndKeepsTheSwitch) {
    sound().playMusic(BGM_BOSS);
    playSound(SOUND_METEO);
    // Continuing without a pause must not start the track a second time, and two pauses need just
    // one continue. The track is therefore started twice in all: by playMusic and after the pause.
    sound().continueSound();
    sound().pauseSound();
    sound().pauseSound();
    EXPECT_THAT(heard(), ElementsAre("SOUND_METEO"));
    EXPECT_EQ(sound().getMusicSt(), 0);
    sound().continueSound();
    EXPECT_THAT(heard(), ElementsAre("SOUND_METEO", "BGM_BOSS"));
    EXPECT_EQ(engine::Mixer::getInstance().timesStarted(BGM_BOSS), 2);

    sound().setMVolume(0);
    sound().pauseSound();
    sound().continueSound();
    EXPECT_EQ(sound().mVolume(), 0);
    EXPECT_THAT(heard(), ElementsAre("SOUND_METEO"));
}

}  // namespace
}  // namespace game
