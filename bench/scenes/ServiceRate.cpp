#include <SQLiteCpp/SQLiteCpp.h>

#include "Figures.h"
#include "Gauges.h"
#include "Scenes.h"
#include "engine/core/Clock.h"
#include "game/Settings.h"
#include "game/net/RequestChannel.h"
#include "service/Service.h"
#include "support/TempDir.h"

namespace bench {
namespace {

constexpr int CLIENTS = 16;
constexpr int REQUESTS_EACH = 100;
constexpr int WRITES = CLIENTS * REQUESTS_EACH;

/// One changed row to a commit, as durable as the service's own.
double bareCommitRate(const std::filesystem::path& file) {
    SQLite::Database db(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; CREATE TABLE t (n); INSERT INTO t VALUES (0)");
    const double start = wallTime();
    for (int i = 0; i < WRITES; ++i) db.exec("UPDATE t SET n = n + 1");
    return WRITES / (wallTime() - start);
}

double answerRate(const std::filesystem::path& file) {
    service::Service service({.database = file, .seed = 1});
    game::Settings::getInstance().setHosts(service.url());
    std::array<game::RequestChannel, CLIENTS> clients;
    std::array<std::string, CLIENTS> numbers;
    for (int i = 0; i < CLIENTS; ++i) {
        numbers[i] = service.openAccount(fmt::format("device{}", i), "Client");
        service.editAccount(numbers[i], [](service::Account& account) { account.gold = 100'000'000; });
    }

    int bought = 0;
    const double start = wallTime();
    for (int i = 0; i < WRITES; ++i)
        clients[i % CLIENTS].send(
            game::Request::action("buy_item", numbers[i % CLIENTS], {{"buy_type", "item0"}, {"buy_cnt", 1}}),
            [&](const game::Answer& answer) { bought += answer.code() == "TRUE"; });
    while (std::ranges::any_of(clients, &game::RequestChannel::busy)) engine::Clock::getInstance().tick();
    if (bought != WRITES) throw std::runtime_error(fmt::format("only {} of {} purchases went through", bought, WRITES));
    return WRITES / (wallTime() - start);
}

}  // namespace

void serviceRate(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        const test::TempDir folder;
        const double answers = state.counters["answers/s"] = answerRate(folder.path() / "service.db");
        const double commits = state.counters["commits/s"] = bareCommitRate(folder.path() / "bare.db");
        report("service, 16 clients", target::SERVICE_RATE, answers / commits);
    }
    engine::destroySingletons();
}

}  // namespace bench
