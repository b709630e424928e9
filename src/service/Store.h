#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "service/Account.h"

namespace SQLite {
class Database;
}

namespace service {

/// The accounts and the click counts, in one SQLite file. Commits go to a log beside it first, and are folded into the
/// file within a second, however many come, so that a copy of the file alone soon holds them too. Every failure is an
/// exception.
class Store {
    class Connection;

public:
    /// Creates the file when it is missing, and refuses, untouched, one that is damaged, of another schema, or that
    /// cannot be written.
    explicit Store(const std::filesystem::path& file);
    ~Store();

    /// Sole access to the store, for the length of one `transact`.
    class Transaction {
    public:
        explicit Transaction(Connection& db) : _db(db) {}

        std::optional<Account> load(const std::string& custno);
        /// The device id counts first, then the advertising id; an empty one matches nothing.
        std::optional<std::string> findNumber(const Device& device);
        void save(const Account& account);
        void remove(const std::string& custno);
        void countClick(const std::string& game, const std::string& kind);

    private:
        Connection& _db;
    };

    /// Keeps all that `work` does, or nothing if it throws, and returns once the disk has it. Callers that are waiting
    /// at the same time share one commit, so `work` may run on the thread of another of them.
    void transact(const std::function<void(Transaction&)>& work);

private:
    struct Job;

    void commitTogether(const std::vector<Job*>& jobs) noexcept;
    void foldWhenDue();

    std::unique_ptr<Connection> _db;             ///< Used only by whoever set `_committing`.
    std::unique_ptr<SQLite::Database> _folding;  ///< Used only by `_folder`. A database in memory has neither.
    std::mutex _mutex;
    std::condition_variable _changed;
    std::condition_variable _foldDue;
    std::vector<Job*> _waiting;
    bool _committing = false;
    std::optional<std::chrono::steady_clock::time_point> _foldBy;  ///< Set while the log holds commits the file lacks.
    int _logFrames = 0;     ///< The log's length after the latest commit, which a fold must reach.
    bool _catchUp = false;  ///< Set when the next commit should first fold what is left, so the log starts again.
    bool _closing = false;
    std::thread _folder;
};

}  // namespace service
