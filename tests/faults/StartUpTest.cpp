#include <cstdio>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sys/wait.h>

#include "engine/core/Files.h"
#include "service/Service.h"
#include "support/TempDir.h"

namespace test {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t PAGE_BYTES = 4096;
/// Without the signal, a write past the limit fails as one on a full disk does.
constexpr const char* ON_A_FULL_DISK = "trap '' XFSZ; ulimit -f 0;";

/// The real programs, started on data that they cannot use.
class StartUp : public testing::Test {
protected:
    StartUp() { service::Service({.database = database}).openAccount("device", "Tester"); }

    /// Expects the program to fail with one line that holds `words`, and gives that line. One that starts after all is
    /// stopped.
    static std::string expectRefusal(const std::string& program, const std::string& arguments, const std::string& words,
                                     const char* shellSetUp = "") {
        const fs::path path = fs::read_symlink("/proc/self/exe").replace_filename(program);
        const std::string command =
            fmt::format("{} exec timeout 20 '{}' {} 2>&1", shellSetUp, path.string(), arguments);
        FILE* output = popen(command.c_str(), "r");
        std::string said;
        for (int letter = 0; (letter = std::fgetc(output)) != EOF;) said += static_cast<char>(letter);
        const int status = pclose(output);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << program << " ended with status " << status;
        EXPECT_THAT(said, testing::MatchesRegex(fmt::format("{}: [^\n]*{}[^\n]*\n", program, words)));
        return said;
    }

    std::string gameFlags() const { return fmt::format("--data-dir '{}'", folder.path().string()); }
    std::string serviceFlags() const { return fmt::format("--listen 127.0.0.1:0 --db '{}'", database.string()); }
    std::string bytes() const { return engine::readFile(database).value(); }
    void execute(const char* sql) const { SQLite::Database(database.string(), SQLite::OPEN_READWRITE).exec(sql); }

    TempDir folder;
    fs::path database = folder.path() / "service.db";
};

TEST_F(StartUp, ADamagedDatabaseIsNamedAndLeftAsItIs) {
    const std::string sound = bytes();
    const auto write = [&](const std::string& content) { engine::replaceFile(database, content); };
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"garbage", [&] { write(std::string(sound.size(), '?')); }},
        {"cut after one byte", [&] { write(sound.substr(0, 1)); }},
        {"cut in half", [&] { write(sound.substr(0, sound.size() / 2)); }},
        {"a spoilt page", [&] { write(std::string(sound).replace(PAGE_BYTES, PAGE_BYTES, PAGE_BYTES, '?')); }},
        {"another program's", [&] { write(""), execute("CREATE TABLE recipes (name)"); }},
        {"a later version's", [&] { write(""), execute("PRAGMA user_version = 99"); }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        for (const char* leftOver : {"-wal", "-shm"}) fs::remove(database.string() + leftOver);
        damage();
        const std::string before = bytes();
        expectRefusal("brontak", gameFlags(), "cannot use the database .*service.db: ");
        expectRefusal("brontak-service", serviceFlags(), "cannot use the database .*service.db: ");
        EXPECT_TRUE(bytes() == before);
    }
}

TEST_F(StartUp, AFolderThatTakesNoWritesIsNamedAndLeftAsItIs) {
    // Not even root can make a file in /proc.
    expectRefusal("brontak", "--data-dir /proc", "cannot use the folder /proc: ");
    expectRefusal("brontak-service", "--db /proc/service.db", "cannot use the database /proc/service.db: ");

    const std::string before = bytes();
    expectRefusal("brontak", gameFlags() + " --service http://127.0.0.1:1", "cannot use the folder ", ON_A_FULL_DISK);
    expectRefusal("brontak-service", serviceFlags(), "cannot use the database ", ON_A_FULL_DISK);
    EXPECT_TRUE(bytes() == before);
}

TEST_F(StartUp, AnEmptyValueIsAWrongFlagWhetherQuotedOrLeftAfterAnEqualsSign) {
    // Each empty value is followed by another flag, which it must not take for its value.
    const std::string db = fmt::format("--db '{}'", database.string());
    const struct {
        const char* program;
        std::string before;
        const char *flag, *after, *words;
    } cases[] = {
        {"brontak", "", "--data-dir", "--fullscreen", "--data-dir: takes a path"},
        {"brontak", gameFlags(), "--size", "--fullscreen", "--size takes WxH"},
        {"brontak", gameFlags(), "--service", "--fullscreen", "--service: takes an http"},
        {"brontak-service", "--listen 127.0.0.1:0", "--db", "--help", "--db: takes a path"},
        {"brontak-service", db, "--config", "--listen 127.0.0.1:0", "--config: takes a path"},
        {"brontak-service", db, "--listen", "--config x", "--listen takes HOST:PORT"},
    };
    // Should a flag take the next one for its value after all, what it makes lands in the test's folder.
    const std::string inTheFolder = fmt::format("cd '{}';", folder.path().string());
    for (const auto& [program, before, flag, after, words] : cases) {
        SCOPED_TRACE(flag);
        const std::string quoted =
            expectRefusal(program, fmt::format("{} {} '' {}", before, flag, after), words, inTheFolder.c_str());
        EXPECT_EQ(expectRefusal(program, fmt::format("{} {}= {}", before, flag, after), words, inTheFolder.c_str()),
                  quoted);
    }
}

}  // namespace
}  // namespace test
