#include <atomic>
#include <fstream>
#include <future>
#include <map>
#include <thread>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include "Buyer.h"
#include "Figures.h"
#include "Gauges.h"
#include "Scenes.h"
#include "service/Service.h"
#include "support/TempDir.h"

namespace bench {
namespace {

constexpr int WATCHED_CLIENTS = 64;
constexpr int PURCHASES_EACH = 300;
constexpr auto SAMPLE_EVERY = std::chrono::milliseconds(5);
/// How long the file is watched after the last purchase, for the fold that takes it in.
constexpr double WATCH_AFTER = 3;
/// The two bytes of the file's header that tell a reader to look for the log beside it.
constexpr std::size_t LOG_MODE_BYTES = 18;

using Meat = std::map<std::string, int>;

/// The meat that each account has in the database file alone, as a copy of the file would have it.
/// Nothing when the copy was caught half written.
std::optional<Meat> meatInFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(stream), {}};
    if (bytes.size() < LOG_MODE_BYTES + 2) return std::nullopt;
    bytes[LOG_MODE_BYTES] = bytes[LOG_MODE_BYTES + 1] = 1;
    try {
        SQLite::Database copy(":memory:", SQLite::OPEN_READWRITE);
        const auto size = static_cast<sqlite3_int64>(bytes.size());
        auto* data = reinterpret_cast<unsigned char*>(bytes.data());
        if (sqlite3_deserialize(copy.getHandle(), "main", data, size, size, SQLITE_DESERIALIZE_READONLY) != SQLITE_OK)
            return std::nullopt;
        Meat meat;
        SQLite::Statement row(copy, "SELECT custno, value FROM counters WHERE name = 'item_0'");
        while (row.executeStep()) meat[row.getColumn(0).getString()] = row.getColumn(1).getInt();
        return meat;
    } catch (const SQLite::Exception&) {
        return std::nullopt;
    }
}

/// What a copy of the file showed, and when it was begun.
struct Sample {
    double takenAt;
    Meat meat;
};

/// The longest that an answered purchase was missing from the file.
double longestOutOfFile(const std::vector<Sample>& samples, const std::map<std::string, std::vector<Purchase>>& made,
                        const Meat& before) {
    double longest = 0;
    for (const auto& [takenAt, meat] : samples) {
        for (const auto& [custno, purchases] : made) {
            const auto found = meat.find(custno);
            const int inFile = (found == meat.end() ? before.at(custno) : found->second) - before.at(custno);
            if (inFile < static_cast<int>(purchases.size()) && purchases[inFile].answeredAt < takenAt)
                longest = std::max(longest, takenAt - purchases[inFile].answeredAt);
        }
    }
    return longest;
}

}  // namespace

void serviceLog(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        const test::TempDir folder;
        const auto file = folder.path() / "service.db";
        service::Service service({.database = file, .seed = 1});
        Meat before;
        for (int i = 0; i < WATCHED_CLIENTS; ++i) {
            const std::string custno = service.openAccount(fmt::format("device{}", i), "Client");
            service.editAccount(custno, [](service::Account& account) { account.gold = 100'000'000; });
            before[custno] = service.account(custno).meat;
        }

        std::atomic<double> lastAnswer = 0;
        std::atomic<bool> buying = true;
        std::vector<Sample> samples;
        std::thread watcher([&] {
            while (buying || wallTime() < lastAnswer + WATCH_AFTER) {
                const double takenAt = wallTime();
                if (auto meat = meatInFile(file)) samples.push_back({takenAt, std::move(*meat)});
                std::this_thread::sleep_for(SAMPLE_EVERY);
            }
        });

        std::map<std::string, std::future<std::vector<Purchase>>> clients;
        for (const auto& [custno, meat] : before)
            clients[custno] = std::async(std::launch::async, buyMeat, service.url(), custno, PURCHASES_EACH);
        std::map<std::string, std::vector<Purchase>> made;
        for (auto& [custno, client] : clients) {
            made[custno] = client.get();
            if (!made[custno].empty()) lastAnswer = std::max(lastAnswer.load(), made[custno].back().answeredAt);
        }
        buying = false;
        watcher.join();

        double slowest = 0;
        for (const auto& [custno, purchases] : made) {
            if (purchases.size() != PURCHASES_EACH) throw std::runtime_error("a purchase did not go through");
            for (std::size_t i = 1; i < purchases.size(); ++i)
                slowest = std::max(slowest, purchases[i].answeredAt - purchases[i - 1].answeredAt);
        }
        report("service, 64 clients", target::OUT_OF_FILE, longestOutOfFile(samples, made, before));
        report("service, 64 clients", target::SLOWEST_PURCHASE, slowest);
    }
}

}  // namespace bench
