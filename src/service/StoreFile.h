#pragma once

#include <filesystem>

namespace SQLite {
class Database;
}

namespace service {

// The checks on the database file that come before it is trusted with an account. Each throws std::runtime_error,
// naming what is wrong, and leaves the file and the log beside it as they were.

/// Refuses a file that this account may read but not change, and one whose folder takes no new files: SQLite would
/// open either for reading alone, or fail at the first change. Only looks, before SQLite opens anything.
void requireWritable(const std::filesystem::path& file);

/// Makes a missing file readable by its owner alone, since it holds every player's credential.
void createPrivately(const std::filesystem::path& file);

/// Refuses an open file that is damaged or not ours, without writing to it: what is left may still be rescued.
void examine(SQLite::Database& db, int schemaVersion);

}  // namespace service
