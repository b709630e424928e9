#include <thread>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "service/Service.h"
#include "support/TempDir.h"

namespace test {
namespace {

namespace fs = std::filesystem;

constexpr int WRITERS = 32;
/// Enough that the log outgrows the length at which a commit first folds what is left, and starts again.
constexpr int CHANGES_EACH = 150;

// Writers that never pause leave the log no moment to start again, so the store folds it while commits go on, and
// catches up before one of them.
TEST(HeavyWriting, EveryChangeSurvivesARestartAndTheFileAloneHoldsThemAll) {
    const TempDir folder;
    const fs::path file = folder.path() / "service.db";
    std::vector<std::string> accounts;
    std::vector<int> meatBefore;
    {
        service::Service service({.database = file});
        for (int i = 0; i < WRITERS; ++i) {
            accounts.push_back(service.openAccount(fmt::format("writer-{}", i), "Writer"));
            meatBefore.push_back(service.account(accounts.back()).meat);
        }
        std::vector<std::jthread> writers;
        for (const std::string& custno : accounts) {
            writers.emplace_back([&service, custno] {
                for (int change = 0; change < CHANGES_EACH; ++change)
                    service.editAccount(custno, [](service::Account& account) { ++account.meat; });
            });
        }
    }
    for (const char* beside : {"-wal", "-shm"}) EXPECT_FALSE(fs::exists(file.string() + beside)) << beside;

    const TempDir elsewhere;
    fs::copy_file(file, elsewhere.path() / "service.db");
    for (const fs::path& copy : {file, elsewhere.path() / "service.db"}) {
        service::Service reopened({.database = copy});
        for (int i = 0; i < WRITERS; ++i)
            EXPECT_EQ(reopened.account(accounts[i]).meat, meatBefore[i] + CHANGES_EACH) << copy << " " << i;
    }
}

}  // namespace
}  // namespace test
