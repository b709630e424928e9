#include "service/StoreFile.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

namespace service {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t SMALLEST_DATABASE_BYTES = 512;
/// SQLite keeps the log and its index in these files beside the database.
constexpr const char* LOG_SUFFIXES[] = {"-wal", "-shm"};
/// As many links in a row as the system follows before it gives up.
constexpr int MOST_LINKS = 40;

std::runtime_error refusal(const std::string& what) {
    return std::runtime_error(fmt::format("{}: {}", what, std::strerror(errno)));
}

/// SQLite follows a link to the database, even one to a file that is not there yet, which it then makes; and it keeps
/// the log beside the file that the link leads to.
fs::path followed(const fs::path& file) {
    fs::path at = file;
    std::error_code unreachable;
    for (int hop = 0; hop < MOST_LINKS && fs::is_symlink(at, unreachable); ++hop) {
        const fs::path target = fs::read_symlink(at, unreachable);
        if (unreachable) return file;
        // A link's target counts from the folder that holds the link, unless it starts from the root.
        at = at.parent_path() / target;
    }
    if (at == file) return file;
    const fs::path target = fs::weakly_canonical(at, unreachable);
    return unreachable ? at : target;
}

/// A file that is not there yet is made later.
void requireWritableFile(const fs::path& path, const std::string& name) {
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (descriptor >= 0) ::close(descriptor);
    if (descriptor < 0 && errno != ENOENT) throw refusal(fmt::format("{} cannot be written", name));
}

}  // namespace

void requireWritable(const fs::path& given) {
    const fs::path file = followed(given);
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::error_code unknown;
    // Still a link after as many as the system follows: SQLite would follow on, and make the file at the end of the
    // chain readable by every account.
    if (fs::is_symlink(file, unknown)) {
        errno = ELOOP;
        throw refusal("it cannot be written");
    }
    if (!fs::exists(folder, unknown)) {
        // A folder above that this account may not search hides whether it is there.
        throw std::runtime_error(
            unknown ? fmt::format("the folder {} cannot be reached: {}", folder.string(), unknown.message())
                    : fmt::format("the folder {} does not exist", folder.string()));
    }
    if (!fs::is_directory(folder, unknown))
        throw std::runtime_error(fmt::format("{} is not a folder", folder.string()));
    if (fs::is_directory(file, unknown)) throw std::runtime_error("it is a folder, not a file");
    // SQLite makes the log and its index in the folder, and removes them on closing.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        throw refusal(fmt::format("its folder {} takes no new files", folder.string()));
    requireWritableFile(file, "it");
    for (const char* suffix : LOG_SUFFIXES) {
        const std::string log = file.string() + suffix;
        const std::string name = fmt::format("{} beside it", fs::path(log).filename().string());
        // SQLite opens neither through a link, and would find that out only after making the database.
        if (fs::is_symlink(log, unknown)) throw std::runtime_error(name + " is a link");
        requireWritableFile(log, name);
    }
}

void createPrivately(const fs::path& file) {
    const int descriptor = ::open(followed(file).c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor >= 0) ::close(descriptor);
    if (descriptor < 0 && errno != EEXIST) throw refusal("it cannot be made");
}

void examine(SQLite::Database& db, int schemaVersion) {
    // SQLite takes a file of one byte for an empty one.
    std::error_code noFile;
    const std::uintmax_t size = fs::file_size(db.getFilename(), noFile);
    if (!noFile && size > 0 && size < SMALLEST_DATABASE_BYTES) throw std::runtime_error("it is cut short");

    // Closing would otherwise fold the write-ahead log into the file.
    sqlite3_db_config(db.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (db.execAndGet("PRAGMA quick_check(1)").getString() != "ok") throw std::runtime_error("it is damaged");
    const int version = db.execAndGet("PRAGMA user_version").getInt();
    if (version != 0 && version != schemaVersion)
        throw std::runtime_error(fmt::format("unknown schema version {}", version));
    if (version == 0 && db.execAndGet("SELECT count(*) FROM sqlite_schema").getInt() > 0)
        throw std::runtime_error("it belongs to another program");
    sqlite3_db_config(db.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

}  // namespace service
