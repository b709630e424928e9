#include "service/Store.h"

#include <exception>
#include <map>
#include <stdexcept>
#include <utility>

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <fmt/core.h>
#include <sqlite3.h>

#include "service/StoreFile.h"

namespace service {
namespace {

constexpr int SCHEMA_VERSION = 1;
constexpr int BUSY_TIMEOUT_MS = 3000;
/// A fold begins this long after the first commit that the file lacks, which leaves the rest of a second for the fold.
constexpr std::chrono::milliseconds FOLD_AFTER{500};
/// A fold that a transaction of ours held back short of its commits tries again this soon.
constexpr std::chrono::milliseconds FOLD_AGAIN_AFTER{20};
/// The log starts again from its beginning only when a transaction begins while it is wholly folded, which a steady
/// load leaves no time for. Past this length (4 MB) a commit waits first for the little that is left to be folded.
constexpr int LONG_LOG_FRAMES = 1000;
constexpr const char* IN_MEMORY = ":memory:";

constexpr const char* SCHEMA = R"(
    CREATE TABLE accounts (
        custno TEXT PRIMARY KEY, device_id TEXT NOT NULL, adid TEXT NOT NULL, nick TEXT NOT NULL,
        tutorial INTEGER NOT NULL, chests TEXT NOT NULL, last_checkpoint TEXT NOT NULL);
    CREATE INDEX accounts_by_device ON accounts (device_id);
    CREATE INDEX accounts_by_adid ON accounts (adid);

    CREATE TABLE counters (
        custno TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE, name TEXT NOT NULL, value INTEGER NOT NULL,
        PRIMARY KEY (custno, name)) WITHOUT ROWID;

    CREATE TABLE items (
        custno TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE, idx INTEGER NOT NULL, code TEXT NOT NULL,
        att INTEGER NOT NULL, def INTEGER NOT NULL, sta INTEGER NOT NULL, spd INTEGER NOT NULL,
        ctd INTEGER NOT NULL, ctp INTEGER NOT NULL, atp INTEGER NOT NULL, exp INTEGER NOT NULL,
        PRIMARY KEY (custno, idx)) WITHOUT ROWID;

    CREATE TABLE quests (
        custno TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
        quest_group INTEGER NOT NULL, quest INTEGER NOT NULL, state INTEGER NOT NULL,
        PRIMARY KEY (custno, quest_group, quest)) WITHOUT ROWID;

    CREATE TABLE clicks (game TEXT NOT NULL, kind TEXT NOT NULL, count INTEGER NOT NULL, PRIMARY KEY (game, kind));
)";

/// How far a fold took the log into the file.
struct Folded {
    bool ran = false;
    int inLog = 0;
    int copied = 0;  ///< The first frames of the log, which the file now holds.

    bool reaches(int frames) const { return ran && (copied >= frames || copied == inLog); }
};

/// Copies the log into the file as far as it can without waiting for anyone, while commits go on. Someone elsewhere
/// who reads the log keeps the part they need.
Folded fold(SQLite::Database& db) noexcept {
    Folded folded;
    const int result =
        sqlite3_wal_checkpoint_v2(db.getHandle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &folded.inLog, &folded.copied);
    folded.ran = result == SQLITE_OK && folded.inLog >= 0;
    return folded;
}

/// A copy of the exception in hand. The jobs that shared a commit take its failure on their own threads at once, and
/// one exception object among them would be freed by whichever lets go last, by a count that ThreadSanitizer cannot
/// see.
std::exception_ptr copyOfFailure() {
    try {
        throw;
    } catch (const std::exception& failure) {
        return std::make_exception_ptr(std::runtime_error(failure.what()));
    } catch (...) {
        return std::make_exception_ptr(std::runtime_error("the commit failed"));
    }
}

void prepareSchema(SQLite::Database& db) {
    db.exec(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON; PRAGMA temp_store = MEMORY");
    SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
    if (db.execAndGet("PRAGMA user_version").getInt() == SCHEMA_VERSION) return;
    db.exec(SCHEMA);
    db.exec(fmt::format("PRAGMA user_version = {}", SCHEMA_VERSION));
    transaction.commit();
}

}  // namespace

/// The open database, which prepares each statement only once.
class Store::Connection : public SQLite::Database {
public:
    /// A prepared statement that is run with its parameters, any number of times.
    class Query : public SQLite::Statement {
    public:
        using Statement::Statement;

        template <typename... Values>
        Query& with(const Values&... values) {
            reset();
            SQLite::bind(*this, values...);
            return *this;
        }

        int integer(int column) const { return getColumn(column).getInt(); }
        std::string text(int column) const { return getColumn(column).getString(); }
    };

    explicit Connection(const std::string& file)
        : Database(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BUSY_TIMEOUT_MS) {
        // Our own fold replaces the one that SQLite would run inside a commit, holding it back.
        sqlite3_wal_hook(getHandle(), &Connection::logged, this);
    }

    int commitsLogged = 0;  ///< Commits that have reached the log.
    int logFrames = 0;      ///< Frames in the log after the latest of them.

    /// `sql` is a literal.
    Query& query(const char* sql) { return _queries.try_emplace(sql, *this, sql).first->second; }
    /// A statement that has stopped at a row would keep its view of the file.
    void endReads() {
        for (auto& [sql, query] : _queries) query.tryReset();
    }

    std::map<std::string, int> countersOf(const std::string& custno) {
        std::map<std::string, int> counters;
        auto& row = query("SELECT name, value FROM counters WHERE custno = ? ORDER BY name");
        for (row.with(custno); row.executeStep();) counters.emplace_hint(counters.end(), row.text(0), row.integer(1));
        return counters;
    }

private:
    static int logged(void* connection, sqlite3*, const char*, int frames) {
        auto& self = *static_cast<Connection*>(connection);
        ++self.commitsLogged;
        self.logFrames = frames;
        return SQLITE_OK;
    }

    std::map<const char*, Query> _queries;
};

Store::Store(const std::filesystem::path& file) {
    const bool onDisk = file != IN_MEMORY;
    try {
        if (onDisk) {
            requireWritable(file);
            createPrivately(file);
        }
        _db = std::make_unique<Connection>(file.string());
        examine(*_db, SCHEMA_VERSION);
        prepareSchema(*_db);
        if (onDisk) {
            _folding = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE);
            // A first read finds the log, which the fold needs.
            _folding->exec("PRAGMA synchronous = FULL; PRAGMA user_version");
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("cannot use the database {}: {}", file.string(), error.what()));
    }
    if (onDisk) _folder = std::thread([this] { foldWhenDue(); });
}

// The connection that closes last folds what is left of the log, and removes it.
Store::~Store() {
    {
        const std::lock_guard lock(_mutex);
        _closing = true;
    }
    _foldDue.notify_all();
    if (_folder.joinable()) _folder.join();
}

struct Store::Job {
    const std::function<void(Transaction&)>& work;
    std::exception_ptr failure = nullptr;
    bool done = false;
};

// Whoever finds the store idle runs every job that has gathered, its own among them.
void Store::transact(const std::function<void(Transaction&)>& work) {
    Job job{work};
    std::unique_lock lock(_mutex);
    _waiting.push_back(&job);
    _changed.wait(lock, [&] { return job.done || !_committing; });
    if (!job.done) {
        const std::vector<Job*> jobs = std::exchange(_waiting, {});
        const bool catchUp = std::exchange(_catchUp, false);
        _committing = true;
        lock.unlock();
        if (catchUp) fold(*_db);
        const int commitsBefore = _db->commitsLogged;
        commitTogether(jobs);
        const bool logged = _db->commitsLogged != commitsBefore;
        lock.lock();
        for (Job* each : jobs) each->done = true;
        _committing = false;
        const bool due = logged && !_foldBy;
        if (logged) _logFrames = _db->logFrames;
        if (due) _foldBy = std::chrono::steady_clock::now() + FOLD_AFTER;
        lock.unlock();
        _changed.notify_all();
        if (due) _foldDue.notify_one();
    }
    if (job.failure) std::rethrow_exception(job.failure);
}

// Folds on a connection of its own, so that commits go on meanwhile. A crash before the fold loses nothing: until then
// the log beside the file holds the commits.
void Store::foldWhenDue() {
    std::unique_lock lock(_mutex);
    int copiedBefore = 0;
    while (!_closing) {
        if (!_foldBy) {
            _foldDue.wait(lock);
        } else if (std::chrono::steady_clock::now() < *_foldBy) {
            _foldDue.wait_until(lock, *_foldBy);
        } else {
            // What is logged later has a fold of its own due.
            const int frames = _logFrames;
            _foldBy.reset();
            lock.unlock();
            const Folded folded = fold(*_folding);
            lock.lock();
            const bool gaining = folded.copied > copiedBefore;
            if (!folded.reaches(frames) && !_foldBy)
                _foldBy = std::chrono::steady_clock::now() + (gaining ? FOLD_AGAIN_AFTER : FOLD_AFTER);
            _catchUp = _catchUp || folded.inLog >= LONG_LOG_FRAMES;
            copiedBefore = folded.copied;
        }
    }
}

void Store::commitTogether(const std::vector<Job*>& jobs) noexcept {
    const auto run = [this](const char* sql) { _db->query(sql).with().exec(); };
    try {
        run("BEGIN IMMEDIATE");
        for (Job* job : jobs) {
            run("SAVEPOINT job");
            try {
                Transaction transaction(*_db);
                job->work(transaction);
            } catch (...) {
                // Some storage failures roll back the whole transaction.
                if (sqlite3_get_autocommit(_db->getHandle()) != 0) throw;
                job->failure = std::current_exception();
            }
            _db->endReads();
            if (job->failure) run("ROLLBACK TO job");
            run("RELEASE job");
        }
        run("COMMIT");
    } catch (...) {
        // Even a job that only read or refused may have seen changes that are now lost.
        for (Job* job : jobs) job->failure = copyOfFailure();
        _db->endReads();
        _db->tryExec("ROLLBACK");
    }
}

std::optional<Account> Store::Transaction::load(const std::string& custno) {
    auto& row =
        _db.query("SELECT device_id, adid, nick, tutorial, chests, last_checkpoint FROM accounts WHERE custno = ?");
    if (!row.with(custno).executeStep()) return std::nullopt;

    Account account;
    account.custno = custno;
    account.device = {row.text(0), row.text(1)};
    account.nick = row.text(2);
    account.tutorial = row.integer(3) != 0;
    account.chests = rules::splitChests(row.text(4));
    account.lastCheckpoint = row.text(5);

    const auto stored = _db.countersOf(custno);
    forEachCounter(account, [&](const std::string& name, int& value) {
        if (const auto found = stored.find(name); found != stored.end()) value = found->second;
    });

    auto& item =
        _db.query("SELECT idx, code, att, def, sta, spd, ctd, ctp, atp, exp FROM items WHERE custno = ? ORDER BY idx");
    for (item.with(custno); item.executeStep();) {
        const rules::EqpStats stats{item.integer(2), item.integer(3), item.integer(4), item.integer(5),
                                    item.integer(6), item.integer(7), item.integer(8)};
        account.items.push_back({item.integer(0), rules::EqpCode::parse(item.text(1)).value(), stats, item.integer(9)});
    }

    auto& quest = _db.query("SELECT quest_group, quest, state FROM quests WHERE custno = ?");
    for (quest.with(custno); quest.executeStep();) {
        account.quests[{static_cast<rules::QuestGroup>(quest.integer(0)), quest.integer(1)}] =
            static_cast<rules::QuestState>(quest.integer(2));
    }
    return account;
}

std::optional<std::string> Store::Transaction::findNumber(const Device& device) {
    auto& query =
        _db.query(R"(SELECT custno FROM accounts WHERE (?1 != '' AND device_id = ?1) OR (?2 != '' AND adid = ?2)
                        ORDER BY device_id = ?1 DESC LIMIT 1)");
    if (!query.with(device.deviceId, device.adId).executeStep()) return std::nullopt;
    return query.text(0);
}

// A row that is offered unchanged dirties no page, and so costs the commit nothing.
void Store::Transaction::save(const Account& account) {
    const std::string& custno = account.custno;
    _db.query(R"(INSERT INTO accounts VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT DO UPDATE
                  SET (device_id, adid, nick, tutorial, chests, last_checkpoint) = (?2, ?3, ?4, ?5, ?6, ?7)
                  WHERE (device_id, adid, nick, tutorial, chests, last_checkpoint) != (?2, ?3, ?4, ?5, ?6, ?7))")
        .with(custno, account.device.deviceId, account.device.adId, account.nick, static_cast<int>(account.tutorial),
              rules::joinChests(account.chests), account.lastCheckpoint)
        .exec();

    const auto stored = _db.countersOf(custno);
    auto& counter = _db.query("INSERT INTO counters VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET value = ?3");
    forEachCounter(account, [&](const std::string& name, int value) {
        const auto found = stored.find(name);
        if (found == stored.end() || found->second != value) counter.with(custno, name, value).exec();
    });

    auto& row =
        _db.query(R"(INSERT INTO items VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11) ON CONFLICT DO UPDATE
                      SET (code, att, def, sta, spd, ctd, ctp, atp, exp) = (?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11))");
    std::string kept = " ";
    for (const Item& item : account.items) {
        const auto& [att, def, sta, spd, ctd, ctp, atp] = item.stats;
        row.with(custno, item.idx, item.code.text(), att, def, sta, spd, ctd, ctp, atp, item.exp).exec();
        kept += fmt::format("{} ", item.idx);
    }
    _db.query("DELETE FROM items WHERE custno = ? AND NOT instr(?, ' ' || idx || ' ')").with(custno, kept).exec();

    auto& quest = _db.query("INSERT INTO quests VALUES (?1, ?2, ?3, ?4) ON CONFLICT DO UPDATE SET state = ?4");
    kept = " ";
    for (const auto& [id, state] : account.quests) {
        quest.with(custno, static_cast<int>(id.first), id.second, static_cast<int>(state)).exec();
        kept += fmt::format("{}/{} ", static_cast<int>(id.first), id.second);
    }
    _db.query("DELETE FROM quests WHERE custno = ? AND NOT instr(?, ' ' || quest_group || '/' || quest || ' ')")
        .with(custno, kept)
        .exec();
}

void Store::Transaction::remove(const std::string& custno) {
    _db.query("DELETE FROM accounts WHERE custno = ?").with(custno).exec();
}

void Store::Transaction::countClick(const std::string& game, const std::string& kind) {
    _db.query("INSERT INTO clicks VALUES (?, ?, 1) ON CONFLICT DO UPDATE SET count = count + 1")
        .with(game, kind)
        .exec();
}

}  // namespace service
