/*
 * Reads, writes, finds and fingerprints files. A write first compares the new bytes with the old
 * ones, so a file's time stamp moves only when its contents do.
 */
#include "Files.h"

#include <algorithm>
#include <fstream>
#include <memory>

#include <glib.h>
#include <glob.h>

namespace bake {

std::optional<std::string> tryReadFile(const Path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // An empty file reads as an empty string, not as a failure; one that shrank since its size was
    // taken gives nothing.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::string readFile(const Path& path) {
    auto bytes = tryReadFile(path);
    if (!bytes) fail("cannot read {}", path.string());
    return std::move(*bytes);
}

void writeFile(const Path& path, std::string_view bytes) {
    // A missing file compares unequal even to empty bytes, so an empty result still creates its
    // file.
    if (tryReadFile(path) == bytes) return;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    // GLib writes a temporary file beside the target and renames it, so the folder must exist by
    // now.
    if (!g_file_set_contents_full(path.c_str(), bytes.data(), std::ssize(bytes),
                                  GFileSetContentsFlags(G_FILE_SET_CONTENTS_CONSISTENT), 0666, nullptr)) {
        fail("cannot write {}", path.string());
    }
}

std::vector<Path> filesUnder(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting keeps results the same from one machine to
    // another.
    std::ranges::sort(files);
    return files;
}

std::vector<Path> filesMatching(const Path& pattern) {
    glob_t found{};
    // Without a match the count stays zero, and the list comes out empty.
    glob(pattern.c_str(), 0, nullptr, &found);
    std::vector<Path> files(found.gl_pathv, found.gl_pathv + found.gl_pathc);
    globfree(&found);
    return files;
}

std::string digest(std::string_view bytes) {
    const auto* data = reinterpret_cast<const guchar*>(bytes.data());
    const std::unique_ptr<char, decltype(&g_free)> text(g_compute_checksum_for_data(G_CHECKSUM_MD5, data, bytes.size()),
                                                        g_free);
    return text.get();
}

}  // namespace bake
