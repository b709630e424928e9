/*
 * Gives a test its own folder under the system's temporary path.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace test {

/// An empty folder that is removed with this object.
class TempDir {
public:
    TempDir() {
        std::string name = std::filesystem::temp_directory_path() / "brontak-XXXXXX";
        // mkdtemp replaces the X's in place, so `name` must be writable and then holds the real
        // path.
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
        _path = name;
    }
    // A copy would remove the folder while the other still used it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace test
