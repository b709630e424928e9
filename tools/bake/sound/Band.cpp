/*
 * Turns a score into one stereo sound. Each voice's ABC text is converted by the external abc2midi
 * program, played through a sound font, brought to its level and added to the mix, and in a share
 * of its own to a second sum that goes to mastering beside it. The voices reuse the same file
 * names in `scratch`, so they run one after another, and performances at the same time need
 * separate folders.
 */
#include "Band.h"

#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SoundFont.h"
#include "Text.h"

namespace sound {
namespace {

/// Runs a program with its output going to `log`, and tells whether it succeeded.
bool run(std::vector<std::string> command, const std::filesystem::path& log) {
    // posix_spawnp wants writable pointers with a null at the end. They point into `command`,
    // which must not change until the child has been started.
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The call returns its error code directly instead of setting errno.
    if (error != 0) throw std::runtime_error("cannot run " + command[0]);
    int status = 0;
    // A status of 0 means a normal exit with code 0; a signal or another exit code gives something
    // else.
    return waitpid(child, &status, 0) == child && status == 0;
}

/// abc2midi only warns of a bar with the wrong number of beats; here that is an error.
std::string toMidi(const Voice& voice, const std::filesystem::path& scratch) {
    const auto abc = scratch / "voice.abc";
    const auto midi = scratch / "voice.mid";
    const auto log = scratch / "voice.log";
    writeFile(abc, voice.abc);
    const bool converted = run({BRONTAK_ABC2MIDI, abc, "-o", midi}, log);
    // The log is searched before `converted` is checked, so that the program's own message is
    // reported where there is one.
    for (const std::string& line : split(readFile(log), '\n')) {
        if (line.starts_with("Error") || line.starts_with("Warning")) throw std::runtime_error(line);
    }
    if (!converted) throw std::runtime_error("abc2midi failed");
    return readFile(midi);
}

}  // namespace

Stereo perform(const Score& score, const std::filesystem::path& scratch) {
    SoundFont font;
    Stereo mix;
    Stereo send;
    double seconds = 0;
    for (const Voice& voice : score.voices) {
        try {
            const SoundFont::Take take = font.play(toMidi(voice, scratch));
            // The voices share one loop length, so each must match the first exactly.
            if (seconds > 0 && take.seconds != seconds) throw std::runtime_error("is not as long as the first voice");
            seconds = take.seconds;
            // The gain is the distance from the measured loudness to the wanted level: a take at
            // -26 with a level of -20 is raised by 6 decibels.
            const double gain = fromDecibels(voice.level - loudnessOf(take.sound, Metering::Average));
            mixInto(mix, take.sound, 0, gain, voice.pan);
            mixInto(send, take.sound, 0, gain * voice.send);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("voice " + voice.name + ": " + error.what());
        }
    }
    Mastering mastering = score.mastering;
    if (mastering.cut <= 0) mastering.loop = seconds;
    return master(std::move(mix), send, mastering, Metering::Average);
}

}  // namespace sound
