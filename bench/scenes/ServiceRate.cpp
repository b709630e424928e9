/*
 * Sets the service's purchase rate against what the disk allows, and measures how long a new
 * client waits while slow ones hold their connections. The rate is a ratio of two runs with the
 * same number of writes, in database files of one folder, so that it depends less on the machine.
 * Anything short of full success throws, since a partial run would yield a figure that looks
 * better than it is.
 */
#include <future>
#include <thread>

#include <SQLiteCpp/SQLiteCpp.h>

#include "Buyer.h"
#include "Figures.h"
#include "Gauges.h"
#include "Scenes.h"
#include "service/Service.h"
#include "support/SlowConnections.h"
#include "support/TempDir.h"

namespace bench {
namespace {

constexpr int CLIENTS = 16;
constexpr int REQUESTS_EACH = 100;
// 1600 writes, shared by both rates so that they compare like with like.
constexpr int WRITES = CLIENTS * REQUESTS_EACH;

constexpr int TRICKLING = 200;
constexpr int SILENT = 60;
constexpr int NEW_CLIENTS = 30;
/// Each new client comes this long after the last, so the trickling ones send a byte a second.
constexpr auto NEW_CLIENT_GAP = std::chrono::milliseconds(100);
constexpr auto GIVE_UP = std::chrono::seconds(30);
constexpr std::string_view PAGE_REQUEST = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

/// One changed row to a commit, as durable as the service's own.
double bareCommitRate(const std::filesystem::path& file) {
    SQLite::Database db(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // In WAL mode, FULL makes SQLite sync the log at each commit, which is the cost to be
    // measured.
    db.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; CREATE TABLE t (n); INSERT INTO t VALUES (0)");
    const double start = wallTime();
    // No transaction is open, so each statement commits on its own.
    for (int i = 0; i < WRITES; ++i) db.exec("UPDATE t SET n = n + 1");
    return WRITES / (wallTime() - start);
}

double answerRate(const std::filesystem::path& file) {
    service::Service service({.database = file, .seed = 1});
    std::array<std::string, CLIENTS> numbers;
    for (int i = 0; i < CLIENTS; ++i) {
        numbers[i] = service.openAccount(fmt::format("device{}", i), "Client");
        // Gold for all the purchases, so that none is refused for want of it.
        service.editAccount(numbers[i], [](service::Account& account) { account.gold = 100'000'000; });
    }

    // Started after the accounts are ready, so that only the purchases and the clients' own start
    // are timed.
    const double start = wallTime();
    std::vector<std::future<std::vector<Purchase>>> clients;
    for (const std::string& number : numbers)
        clients.push_back(std::async(std::launch::async, buyMeat, service.url(), number, REQUESTS_EACH));
    int bought = 0;
    for (auto& client : clients) bought += static_cast<int>(client.get().size());
    // The rate below divides WRITES by the time, so missing purchases would inflate it.
    if (bought != WRITES) throw std::runtime_error(fmt::format("only {} of {} purchases went through", bought, WRITES));
    return WRITES / (wallTime() - start);
}

/// The slowest answer, in seconds, to a new client while slow ones hold connections.
double slowestBesideSlowClients() {
    const service::Service service;
    test::SlowConnections slow(service.port(), TRICKLING, SILENT);
    double slowest = 0;
    for (int i = 0; i < NEW_CLIENTS; ++i) {
        // Falls on clients 0, 10 and 20 of the 30.
        if (i % 10 == 0) slow.trickle();
        const double start = wallTime();
        const auto reply = test::exchange(service.port(), PAGE_REQUEST, GIVE_UP);
        if (!reply || !reply->starts_with("HTTP/1.1 200")) throw std::runtime_error("a new client was not answered");
        slowest = std::max(slowest, wallTime() - start);
        std::this_thread::sleep_for(NEW_CLIENT_GAP);
    }
    // All 260 must still be connected, or some answers were timed beside a smaller crowd.
    if (slow.open() != TRICKLING + SILENT) throw std::runtime_error("slow clients were let go before the end");
    return slowest;
}

}  // namespace

void serviceRate(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        const test::TempDir folder;
        const double answers = state.counters["answers/s"] = answerRate(folder.path() / "service.db");
        const double commits = state.counters["commits/s"] = bareCommitRate(folder.path() / "bare.db");
        // 800 answers/s against 1000 commits/s gives 0.8, which meets the target of at least 0.5.
        report("service, 16 clients", target::SERVICE_RATE, answers / commits);
        report("service, 260 slow", target::BESIDE_SLOW_CLIENTS, slowestBesideSlowClients());
    }
}

}  // namespace bench
