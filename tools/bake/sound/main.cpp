/*
 * Turns music scores and sound recipes into a list of jobs and bakes them on several threads. main
 * collects the whole job list first, then deletes .ogg files that no job accounts for, and only
 * then starts the workers. The workers share the read-only list and one Oven, and the exit status
 * reports whether every bake succeeded.
 */
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <iostream>
#include <set>
#include <thread>

#include "Band.h"
#include "Oven.h"
#include "Synth.h"
#include "Text.h"

namespace sound {
namespace {

namespace fs = std::filesystem;

// A missing folder counts as empty. The set sorts the paths, since directory iteration has no
// specified order.
std::set<fs::path> filesIn(const fs::path& folder, const std::string& extension) {
    std::set<fs::path> files;
    if (!exists(folder)) return files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.insert(entry.path());
    }
    return files;
}

/// Scores come first because they take longest.
std::vector<Job> findJobs(const fs::path& assets) {
    std::vector<Job> jobs;
    for (const fs::path& file : filesIn(assets / "music", ".abc")) {
        const std::string text = readFile(file);
        // The score is parsed only when the job runs, so a parse error that throws fails this job
        // alone.
        jobs.push_back(
            {file.stem(), file, text, [text](const fs::path& scratch) { return perform(parseScore(text), scratch); }});
    }
    for (const fs::path& file : filesIn(assets / "sounds", ".recipe")) {
        for (const Recipe& recipe : readRecipes(assets / "sounds/common.recipe", file)) {
            jobs.push_back(
                {recipe.name, recipe.origin, recipe.text, [recipe](const fs::path&) { return synthesize(recipe); }});
        }
    }
    std::set<std::string> names;
    for (const Job& job : jobs) {
        if (!names.insert(job.name).second) throw std::runtime_error(job.origin + ": " + job.name + " is made twice");
    }
    return jobs;
}

bool bakeAll(const std::vector<Job>& jobs, const Oven& oven) {
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> allBaked = true;
    const auto work = [&] {
        // Each fetch-and-increment hands an index to just one worker. With 3 jobs and 2 workers,
        // 0, 1 and 2 are baked, then 3 and 4 end the loops.
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                oven.bake(jobs[i]);
            } catch (const std::exception& error) {
                std::cerr << jobs[i].origin + ": " + error.what() + "\n";
                allBaked = false;
            }
        }
    };
    std::vector<std::thread> workers;
    // hardware_concurrency() may return 0 when the count is unknown, hence the minimum of one
    // worker.
    for (unsigned n = std::max(1U, std::thread::hardware_concurrency()); n > 0; --n) workers.emplace_back(work);
    for (std::thread& worker : workers) worker.join();
    return allBaked;
}

void removeClipsWithoutSource(const fs::path& output, const std::vector<Job>& jobs) {
    for (const fs::path& file : filesIn(output, ".ogg")) {
        if (std::ranges::find(jobs, file.stem().string(), &Job::name) == jobs.end()) fs::remove(file);
    }
}

}  // namespace
}  // namespace sound

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: bake-sound ASSETS_FOLDER OUTPUT_FOLDER\n";
        return EXIT_FAILURE;
    }
    try {
        const std::filesystem::path output = argv[2];
        const char* shared = std::getenv("BRONTAK_BAKE_CACHE");
        // An empty variable counts as unset. For output "out" the default is
        // out/../bake-cache/sound.
        const sound::Oven oven(output, (shared && *shared ? shared : output / "../bake-cache") / "sound");
        const std::vector<sound::Job> jobs = sound::findJobs(argv[1]);
        sound::removeClipsWithoutSource(output, jobs);
        return sound::bakeAll(jobs, oven) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
