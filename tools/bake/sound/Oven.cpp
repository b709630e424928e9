/*
 * Renders a job to Ogg Vorbis unless the cache already holds it, then brings the output file up to
 * date. The cached file's name carries a hash of the job's text, so a changed text leads to a new
 * render. Rendering happens in a temporary folder, and a rename puts the finished file in place,
 * so that other builds sharing the cache never meet a half-written one.
 */
#include "Oven.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <sndfile.h>

#include "Text.h"

namespace sound {
namespace {

namespace fs = std::filesystem;

/// Raise this with any change to the baker that changes how a source sounds.
constexpr int FORMAT_VERSION = 1;
constexpr double VORBIS_QUALITY = 0.4;

/// A folder of one job's own, removed with it.
class Scratch {
public:
    // mkdtemp writes the real name over the six X's, which is why the path is kept as a mutable
    // string.
    explicit Scratch(const fs::path& parent) : _path(parent / "work-XXXXXX") {
        if (!mkdtemp(_path.data())) throw std::runtime_error("cannot make a folder in " + parent.string());
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() {
        // With an error code remove_all does not throw on a failed removal; an exception leaving a
        // destructor would end the program.
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }

    fs::path path() const { return _path; }

private:
    std::string _path;
};

void writeOgg(const fs::path& path, const Stereo& sound) {
    SF_INFO format{};
    format.samplerate = SAMPLE_RATE;
    format.channels = 2;
    format.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    // Closing also finishes the file, and it happens on return, before `bake` renames it.
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open(path.c_str(), SFM_WRITE, &format), sf_close);
    if (!file) throw std::runtime_error("cannot write " + path.string());
    double quality = VORBIS_QUALITY;
    // The quality has to be set before the first frames are written.
    sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    constexpr std::size_t BLOCK = 4096;  // the encoder copies what it is given onto the stack
    for (std::size_t start = 0; start < sound.size(); start += BLOCK) {
        const auto frames = static_cast<sf_count_t>(std::min(BLOCK, sound.size() - start));
        // Counts frames, not floats, and relies on left and right lying next to each other in
        // memory. A sound of 10000 frames goes out as 4096, 4096 and 1808.
        if (sf_writef_float(file.get(), &sound[start].left, frames) != frames) {
            throw std::runtime_error(sf_strerror(file.get()));
        }
    }
}

}  // namespace

Oven::Oven(fs::path output, fs::path cache) : _output(std::move(output)), _cache(std::move(cache)) {
    create_directories(_output);
    create_directories(_cache);
}

void Oven::bake(const Job& job) const {
    // The version is part of the hashed text, so raising it makes the old cache entries go unused.
    const std::size_t hash = std::hash<std::string>()(std::to_string(FORMAT_VERSION) + job.text);
    const fs::path cached = _cache / (job.name + "-" + std::to_string(hash) + ".ogg");
    if (!exists(cached)) {
        // The folder lies inside the cache because a rename cannot cross file systems.
        const Scratch scratch(_cache);
        const fs::path fresh = scratch.path() / "clip.ogg";
        writeOgg(fresh, job.render(scratch.path()));
        fs::rename(fresh, cached);
    }
    const fs::path baked = _output / (job.name + ".ogg");
    const std::string bytes = readFile(cached);
    if (!exists(baked) || readFile(baked) != bytes) writeFile(baked, bytes);
}

}  // namespace sound
