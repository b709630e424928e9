/*
 * Bakes the sources under assets/ into named files and writes these to the output folder.
 * `Builder` sorts the sources into jobs, each with a title, its paths and a function that returns
 * entries. `run` describes a job by its title and the digests of its sources, and hands that text
 * to the cache together with the function. `build` runs the jobs in parallel and merges their
 * entries, and `store` touches the folder only when no job has failed. The functions point back to
 * their Builder, so it must outlive the jobs.
 */
#include "Build.h"

#include <mutex>

#include "Page.h"
#include "Parallel.h"
#include "Rig.h"
#include "Template.h"
#include "Value.h"

namespace bake {
namespace {

/// Each job renders on all cores; a few run side by side to fill the time that packing and encoding take.
constexpr size_t JOBS_AT_ONCE = 4;

/// Baked files by name.
using Entries = std::map<std::string, std::string>;

/// Sources that are baked together.
struct Job {
    /// Its name and settings: all that decides the result, besides the sources.
    std::string title;
    // `jobs` drops a job that has none.
    std::vector<Path> sources;
    std::function<Entries(const std::deque<Source>&)> bake;
};

// Writes each name, the size of its content and the content itself: "a.xml" holding "hi" becomes
// the lines a.xml and 2, then hi with nothing after it. The size lets content hold line breaks and
// binary bytes, but a name must not contain a line break.
std::string bundle(const Entries& entries) {
    std::string bytes;
    for (const auto& [name, content] : entries) (bytes += fmt::format("{}\n{}\n", name, content.size())) += content;
    return bytes;
}

// Reads what `bundle` wrote and relies on its exact form: two lines, then as many bytes as the
// second one says.
Entries unbundle(std::string_view bytes) {
    Entries entries;
    const auto line = [&] {
        const std::string text(bytes.substr(0, bytes.find('\n')));
        // `text` is a copy, so it stays whole while the view moves on. The 1 skips the line break.
        bytes = bytes.substr(text.size() + 1);
        return text;
    };
    while (!bytes.empty()) {
        const std::string name = line();
        const size_t size = std::stoul(line());
        entries[name] = bytes.substr(0, size);
        bytes = bytes.substr(size);
    }
    return entries;
}

std::vector<Drawing> picturesOf(const std::deque<Source>& sources) {
    std::vector<Drawing> pictures;
    for (const Source& source : sources) std::ranges::move(source.pictures(), std::back_inserter(pictures));
    return pictures;
}

/// Finds what there is to bake under assets/, as jobs that can run side by side.
class Builder {
public:
    Builder(const Path& assets, const Cache& cache)
        : _assets(assets), _library(assets / "art/library"), _cache(cache) {}

    std::vector<Job> jobs() const {
        std::vector<Job> jobs;
        for (const Path& folder : filesMatching(_assets / "art/atlases/*")) jobs.push_back(atlasJob(folder));
        if (const Path list = _assets / "rigs/families.xml"; std::filesystem::exists(list)) {
            const XmlFile families(list);
            for (const Node family : families.root().children("family")) {
                jobs.push_back(within(families.placeOf(family), [&] { return familyJob(family); }));
            }
        }
        jobs.push_back(bitmapJob());
        // Without this, an atlas folder that holds no drawings would still yield a page.
        std::erase_if(jobs, [](const Job& job) { return job.sources.empty(); });
        return jobs;
    }

    Entries run(const Job& job) const {
        // PAGE_FORMAT is part of the text, so changing it gives each job a new input and no
        // earlier result matches.
        std::string input = fmt::format("{} {}", PAGE_FORMAT, job.title);
        for (const Path& source : job.sources) {
            // Imported files count as well, so a change to a library drawing reaches the jobs that
            // use it. Only file names go in, not whole paths, so the input stays the same when the
            // assets folder moves.
            for (const XmlFile& file : readWithImports(source, _library)) {
                input += fmt::format("\n{} {}", file.path().filename().string(), digest(readFile(file.path())));
            }
        }
        const auto bake = [&] {
            // The sources are built inside the function, so this work is left out whenever the
            // cache does not call it. A deque does not move its elements as it grows at the end.
            std::deque<Source> sources;
            for (const Path& source : job.sources) sources.emplace_back(source, _library);
            return bundle(job.bake(sources));
        };
        return unbundle(_cache.obtain(input, bake));
    }

    Entries particles() const {
        Entries entries;
        for (const Path& path : filesUnder(_assets / "particles", ".xml")) {
            const XmlFile file(path);
            // The files are passed on as they are; reading them here serves only to catch a
            // setting without a value.
            for (const Node setting : file.root().children()) {
                if (!setting.first_attribute()) fail("{}: <{}> has no value", file.placeOf(setting), setting.name());
            }
            entries[path.filename()] = readFile(path);
        }
        return entries;
    }

private:
    Entries page(const std::vector<Drawing>& drawings, const std::string& picture, const std::string& layout) const {
        const auto sprites = renderAll(drawings, _cache);
        const Page page = within(picture, [&] { return packPage(drawings, sprites); });
        return {{picture + ".png", page.bitmap.toPng()}, {layout + ".xml", page.layout}};
    }

    /// "Game1" gives AtlasTextureGame1 and AtlasTextureGameXml1; without a number, AdfreeTexture and AdfreeXml.
    Job atlasJob(const Path& folder) const {
        const std::string name = folder.filename();
        // The place of the first trailing digit. "Game1" gives 4 of 5 characters, so it is
        // numbered; "Adfree" gives 6 of 6, so it is not, and "Xml" goes at the end. In a name of
        // digits alone npos + 1 wraps to 0, so "12" gives AtlasTextureXml12.
        const size_t digits = name.find_last_not_of("0123456789") + 1;
        const bool numbered = digits < name.size();
        const std::string picture = numbered ? "AtlasTexture" + name : name + "Texture";
        const std::string layout = (numbered ? "AtlasTexture" : "") + std::string(name).insert(digits, "Xml");
        return {picture, filesUnder(folder, ".svg"),
                [=, this](const auto& sources) { return page(picturesOf(sources), picture, layout); }};
    }

    Job familyJob(Node family) const {
        const std::string layout = requiredText(family, "atlas");
        const std::string picture = requiredText(family, "page");
        const double density = numberOf(family, "density", DEFAULT_DENSITY);
        // The title has to carry the settings, because the families file is not among the job's
        // sources. A setting added here without being put in the title would leave old results in
        // use.
        Job job{fmt::format("{} {} {}", layout, picture, density)};
        for (const Node source : family.children("source")) {
            std::ranges::move(filesMatching(_assets / "rigs" / requiredText(source, "href")),
                              std::back_inserter(job.sources));
        }
        // The settings are captured by value, as this runs after `familyJob` has returned.
        job.bake = [=, this](const std::deque<Source>& sources) {
            Entries entries;
            std::vector<Drawing> pieces;
            for (const Source& source : sources) {
                for (Rig& rig : readRigs(source, density)) {
                    if (!entries.try_emplace(rig.skeleton.name + ".json", rig.skeleton.toJson()).second) {
                        fail("{}: skeleton \"{}\" is there twice", source.file(), rig.skeleton.name);
                    }
                    // Pieces of all the family's rigs are gathered first, so that they share one
                    // page.
                    for (auto& piece : rig.pieces) pieces.push_back(std::move(piece.second));
                }
            }
            // Skeletons end in .json and the page's files in .png and .xml, so merging cannot drop
            // one for having the same name.
            entries.merge(page(pieces, picture, layout));
            return entries;
        };
        return job;
    }

    /// A bitmap is named without the frame number that every picture gets.
    Job bitmapJob() const {
        return {"bitmaps", filesUnder(_assets / "art/bitmaps", ".svg"), [this](const auto& sources) {
                    const auto pictures = picturesOf(sources);
                    const auto sprites = renderAll(pictures, _cache);
                    Entries entries;
                    for (size_t i = 0; i < pictures.size(); ++i) {
                        // Cuts the last four characters, which hold the frame number: a name of 12
                        // keeps its first 8.
                        const std::string name = pictures[i].name.substr(0, pictures[i].name.size() - 4);
                        if (!entries.try_emplace(name + ".png", sprites[i].untrimmed().toPng()).second) {
                            fail("{}: bitmap \"{}\" is there twice", pictures[i].file, name);
                        }
                    }
                    return entries;
                }};
    }

    Path _assets;
    Path _library;
    // Held by reference, so the cache must outlive the Builder.
    const Cache& _cache;
};

/// A list of what was written stays in the folder, so that the next build can remove entries whose source is gone.
void store(const Entries& entries, const Path& out) {
    const Path list = out / ".entries";
    // A missing list counts as empty, and only names on it are removed, so files that no build
    // wrote here stay.
    for (const std::string& name : split(tryReadFile(list).value_or(""), "\n")) {
        if (!entries.contains(name)) std::filesystem::remove(out / name);
    }
    std::string names;
    for (const auto& [name, content] : entries) {
        writeFile(out / name, content);
        names += name + "\n";
    }
    writeFile(list, names);
}

}  // namespace

void build(const Path& assets, const Path& out, const Cache& cache) {
    if (!std::filesystem::is_directory(assets)) fail("{} is not a folder", assets.string());
    const Builder builder(assets, cache);
    Entries entries = builder.particles();
    const std::vector<Job> jobs = builder.jobs();
    std::mutex mutex;
    std::string faults;
    const auto run = [&](size_t i) {
        // Faults are collected rather than thrown on, so that one build reports those of all its
        // jobs together.
        try {
            Entries baked = builder.run(jobs[i]);
            // Taken only after the baking, so jobs wait for each other just while they merge.
            const std::scoped_lock lock(mutex);
            entries.merge(baked);
        } catch (const std::exception& error) {
            const std::scoped_lock lock(mutex);
            faults += fmt::format("{}{}", faults.empty() ? "" : "\n", error.what());
        }
    };
    inParallel(jobs.size(), run, JOBS_AT_ONCE);
    if (!faults.empty()) fail("{}", faults);
    store(entries, out);
}

}  // namespace bake
