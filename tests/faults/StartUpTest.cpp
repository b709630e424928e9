#include <cstdio>
#include <map>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "service/Service.h"
#include "support/ServiceProgram.h"
#include "support/TempDir.h"

namespace test {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t PAGE_BYTES = 4096;
/// Without the signal, a write past the limit fails as one on a full disk does.
constexpr const char* ON_A_FULL_DISK = "trap '' XFSZ; ulimit -f 0;";

/// Lets the account that runs the programs change `path`, or only read it.
void share(const fs::path& path, bool writable) {
    const bool folder = fs::is_directory(path);
    fs::permissions(path, fs::perms(writable ? (folder ? 0777 : 0666) : (folder ? 0555 : 0444)));
}

/// The real programs, started on data that they cannot use.
class StartUp : public testing::Test {
protected:
    StartUp() { service::Service({.database = database}).openAccount("device", "Tester"); }

    /// Expects the program to fail with one line that holds `words`, and gives that line. One that starts after all is
    /// stopped.
    static std::string expectRefusal(const std::string& program, const std::string& arguments, const std::string& words,
                                     const char* shellSetUp = "", const std::string& runner = "") {
        const std::string command =
            fmt::format("{} exec timeout 20 {} '{}' {} 2>&1", shellSetUp, runner, pathOf(program).string(), arguments);
        FILE* output = popen(command.c_str(), "r");
        std::string said;
        for (int letter = 0; (letter = std::fgetc(output)) != EOF;) said += static_cast<char>(letter);
        const int status = pclose(output);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << program << " ended with status " << status;
        EXPECT_THAT(said, testing::MatchesRegex(fmt::format("{}: [^\n]*{}[^\n]*\n", program, words)));
        return said;
    }

    static fs::path pathOf(const std::string& program) {
        return fs::read_symlink("/proc/self/exe").replace_filename(program);
    }

    std::string gameFlags() const { return fmt::format("--data-dir '{}'", folder.path().string()); }
    std::string serviceFlags() const { return fmt::format("--listen 127.0.0.1:0 --db '{}'", database.string()); }
    std::string bytes() const { return engine::readFile(database).value(); }
    void execute(const char* sql) const { SQLite::Database(database.string(), SQLite::OPEN_READWRITE).exec(sql); }

    /// Every file in the folder, by name.
    std::map<std::string, std::string> contents() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(folder.path()))
            files[entry.path().filename()] = engine::readFile(entry.path()).value_or("");
        return files;
    }

    /// What a service that was killed leaves beside the file: a log of a change that the file lacks, and its index.
    /// Returns the three files.
    std::vector<fs::path> leaveALog() const {
        {
            SQLite::Database db(database.string(), SQLite::OPEN_READWRITE);
            sqlite3_db_config(db.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            db.exec("UPDATE accounts SET nick = 'Killed'");
        }
        const std::vector<fs::path> files{database, database.string() + "-wal", database.string() + "-shm"};
        for (const fs::path& file : files) EXPECT_TRUE(fs::exists(file)) << file;
        return files;
    }

    /// Expects the program to refuse the database, and to leave every file in its folder as it was.
    void expectRefusalOfTheDatabase(const std::string& program, const std::string& words,
                                    const std::string& runner) const {
        const auto before = contents();
        const std::string flags = program == "brontak" ? gameFlags() : serviceFlags();
        expectRefusal(program, flags, "cannot use the database .*service.db: " + words, "", runner);
        EXPECT_TRUE(contents() == before) << program << " changed the folder";
    }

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

TEST_F(StartUp, ADatabaseThatCannotBeWrittenIsRefusedAndLeftAsItIs) {
    // Root may write whatever the modes say, so the programs then run as the account that owns nothing.
    const std::string runner = asUnprivileged();
    for (const char* program : {"brontak", "brontak-service"}) {
        const std::string check = fmt::format("{} test -x '{}'", runner, pathOf(program).string());
        if (std::system(check.c_str()) != 0) GTEST_SKIP() << "the account that owns nothing cannot run " << program;
    }
    const std::vector<fs::path> files = leaveALog();
    {
        SCOPED_TRACE("a file that may only be read");
        share(folder.path(), true);
        for (const fs::path& file : files) share(file, false);
        expectRefusalOfTheDatabase("brontak-service", "it cannot be written: Permission denied", runner);
        expectRefusalOfTheDatabase("brontak", "it cannot be written: Permission denied", runner);
    }
    {
        SCOPED_TRACE("a folder that takes no new files");
        share(folder.path(), false);
        for (const fs::path& file : files) share(file, true);
        expectRefusalOfTheDatabase("brontak-service", "its folder .* takes no new files: Permission denied", runner);
    }
    {
        SCOPED_TRACE("a log that may only be read");
        share(folder.path(), true);
        share(files[2], false);
        expectRefusalOfTheDatabase("brontak-service", "service.db-shm beside it cannot be written: Permission denied",
                                   runner);
    }
    {
        SCOPED_TRACE("a folder that cannot be reached");
        fs::permissions(folder.path(), fs::perms::none);
        expectRefusal("brontak-service",
                      fmt::format("--listen 127.0.0.1:0 --db '{}/inner/service.db'", folder.path().string()),
                      fmt::format("the folder {}/inner cannot be reached: Permission denied", folder.path().string()),
                      "", runner);
    }
    share(folder.path(), true);
}

// SQLite keeps the log beside the file that a link leads to, so only that folder counts.
TEST_F(StartUp, ADatabaseBehindALinkIsJudgedByTheFolderThatHoldsIt) {
    const std::string runner = asUnprivileged();
    if (std::system(fmt::format("{} test -x '{}'", runner, pathOf("brontak-service").string()).c_str()) != 0)
        GTEST_SKIP() << "the account that owns nothing cannot run brontak-service";
    const fs::path links = folder.path() / "links";
    fs::create_directory(links);
    fs::create_symlink(database, links / "service.db");
    share(database, true);
    const std::string flags = fmt::format("--db '{}'", (links / "service.db").string());
    {
        SCOPED_TRACE("a link in a folder that takes no new files");
        share(folder.path(), true);
        share(links, false);
        EXPECT_NO_THROW(ServiceProgram{flags});
    }
    {
        SCOPED_TRACE("a link to a file in a folder that takes no new files");
        share(folder.path(), false);
        share(links, true);
        const auto before = contents();
        expectRefusal("brontak-service", "--listen 127.0.0.1:0 " + flags,
                      fmt::format("its folder {} takes no new files: Permission denied", folder.path().string()), "",
                      runner);
        EXPECT_TRUE(contents() == before);
    }
    share(folder.path(), true);
}

// The file holds every player's device id, so no other account on the machine may read it, wherever it lies.
TEST_F(StartUp, ADatabaseMadeThroughALinkIsItsOwnersAlone) {
    // An operator's usual mask, under which a file that SQLite makes is open to every account for reading.
    const mode_t mask = umask(S_IWGRP | S_IWOTH);
    fs::create_directory(folder.path() / "data");
    const struct {
        const char* shape;
        std::vector<std::pair<const char*, fs::path>> links;  ///< Each made in the folder, leading where it says.
        const char* given;
        const char* made;
    } cases[] = {
        {"a plain path", {}, "data/plain.db", "data/plain.db"},
        {"a link from the root", {{"whole.db", folder.path() / "data/whole.db"}}, "whole.db", "data/whole.db"},
        {"a link from its own folder", {{"near.db", "data/near.db"}}, "near.db", "data/near.db"},
        {"a link to a link",
         {{"first.db", "second.db"}, {"second.db", "data/chained.db"}},
         "first.db",
         "data/chained.db"},
    };
    for (const auto& [shape, links, given, made] : cases) {
        SCOPED_TRACE(shape);
        for (const auto& [name, target] : links) fs::create_symlink(target, folder.path() / name);
        service::Service({.database = folder.path() / given}).openAccount("device", "Rex");
        EXPECT_TRUE(fs::is_regular_file(folder.path() / made));
        EXPECT_EQ(fs::status(folder.path() / made).permissions() & (fs::perms::group_all | fs::perms::others_all),
                  fs::perms::none);
    }
    umask(mask);
}

// SQLite follows a longer chain of links than the system does, and would make the file at its end for every account to
// read.
TEST_F(StartUp, AChainOfMoreLinksThanTheSystemFollowsIsRefusedAndMakesNoFile) {
    constexpr int LINKS_THE_SYSTEM_FOLLOWS = 40;
    const fs::path end = folder.path() / "end.db";
    fs::path chain = end;
    for (int link = 0; link <= LINKS_THE_SYSTEM_FOLLOWS; ++link) {
        const fs::path next = folder.path() / fmt::format("link{}.db", link);
        fs::create_symlink(chain, next);
        chain = next;
    }
    const auto before = contents();
    expectRefusal("brontak-service", fmt::format("--listen 127.0.0.1:0 --db '{}'", chain.string()),
                  "it cannot be written: Too many levels of symbolic links");
    EXPECT_TRUE(contents() == before) << "the folder changed";
    EXPECT_FALSE(fs::exists(end));
}

// SQLite opens no log or index of the log through a link, and would refuse the start only after making the database.
TEST_F(StartUp, ALinkWhereTheLogBelongsIsRefusedAndMakesNoFile) {
    const fs::path fresh = folder.path() / "fresh.db";
    const fs::path elsewhere = folder.path() / "elsewhere";
    for (const char* suffix : {"-wal", "-shm"}) {
        for (const bool leadsToAFile : {false, true}) {
            SCOPED_TRACE(fmt::format("{} {}", suffix, leadsToAFile ? "to a file" : "to nothing"));
            if (leadsToAFile) engine::replaceFile(elsewhere, "");
            fs::create_symlink(elsewhere, fresh.string() + suffix);
            const auto before = contents();
            expectRefusal("brontak-service", fmt::format("--listen 127.0.0.1:0 --db '{}'", fresh.string()),
                          fmt::format("cannot use the database .*fresh.db: fresh.db{} beside it is a link", suffix));
            EXPECT_TRUE(contents() == before) << "the folder changed";
            for (const fs::path& made : {fresh, fs::path(fresh.string() + suffix), elsewhere}) fs::remove(made);
        }
    }
}

// Every picture in a folder that the service's account may not enter would be refused, and one behind such a folder
// cannot even be looked for.
TEST_F(StartUp, APictureFolderThatTheServiceCannotEnterIsRefusedWithTheReason) {
    const std::string runner = asUnprivileged();
    if (std::system(fmt::format("{} test -x '{}'", runner, pathOf("brontak-service").string()).c_str()) != 0)
        GTEST_SKIP() << "the account that owns nothing cannot run brontak-service";
    const fs::path locked = folder.path() / "locked";
    fs::create_directories(locked / "pictures");
    share(folder.path(), true);
    fs::permissions(locked, fs::perms::owner_all);
    for (const char* pictures : {"locked", "locked/pictures"}) {
        SCOPED_TRACE(pictures);
        const fs::path settings = folder.path() / "settings.json";
        engine::replaceFile(settings, fmt::format(R"({{"pictureFolder": "{}"}})", pictures));
        share(settings, true);
        expectRefusal("brontak-service",
                      fmt::format("--listen 127.0.0.1:0 --db '{}' --config '{}'", (folder.path() / "fresh.db").string(),
                                  settings.string()),
                      fmt::format("cannot read the picture folder .*{}: Permission denied", pictures), "", runner);
        EXPECT_FALSE(fs::exists(folder.path() / "fresh.db"));
        fs::remove(folder.path() / "fresh.db");
    }
}

// SQLite makes the file that a link leads to, so its folder is judged as any other is.
TEST_F(StartUp, ALinkToAFileNotThereYetIsRefusedAsThatFileWouldBe) {
    const std::string runner = asUnprivileged();
    const bool unprivileged =
        std::system(fmt::format("{} test -x '{}'", runner, pathOf("brontak-service").string()).c_str()) == 0;
    const fs::path locked = folder.path() / "locked";
    fs::create_directory(locked);
    share(folder.path(), true);
    share(locked, false);
    const struct {
        const char* folder;
        fs::path file;
        const char* words;
        bool needsRunner;
    } cases[] = {
        // Not even root can make a file in /proc.
        {"one that holds no files", "/proc/service.db", "it cannot be made: ", false},
        {"a missing one", folder.path() / "missing/service.db", "the folder .*missing does not exist", false},
        {"one that takes no new files", locked / "service.db", "its folder .*locked takes no new files: ", true},
    };
    const fs::path link = folder.path() / "link.db";
    for (const auto& [kind, file, words, needsRunner] : cases) {
        SCOPED_TRACE(kind);
        if (needsRunner && !unprivileged) continue;
        const std::string as = needsRunner ? runner : "";
        const auto refusalOf = [&](const fs::path& given) {
            return expectRefusal("brontak-service", fmt::format("--listen 127.0.0.1:0 --db '{}'", given.string()),
                                 words, "", as);
        };
        std::string direct = refusalOf(file);
        fs::remove(link);
        fs::create_symlink(file, link);
        EXPECT_EQ(refusalOf(link), direct.replace(direct.find(file.string()), file.string().size(), link.string()));
    }
    share(locked, true);
}

TEST_F(StartUp, ADatabaseOnADiskThatTakesNoWritesIsRefusedAndLeftAsItIs) {
    // Only the program sees its folder mounted again, for reading alone.
    const std::string runner =
        fmt::format(R"(unshare --map-root-user --mount sh -c 'mount --bind -o ro "$0" "$0" && exec "$@"' '{}')",
                    folder.path().string());
    if (std::system(fmt::format("{} true", runner).c_str()) != 0) GTEST_SKIP() << "cannot mount a folder read-only";
    leaveALog();
    expectRefusalOfTheDatabase("brontak-service", "its folder .* takes no new files: Read-only file system", runner);
}

TEST_F(StartUp, APathOfTheWrongKindIsNamedWithWhatIsWrongWithIt) {
    const std::string path = folder.path().string();
    const std::pair<std::string, std::string> cases[] = {
        {fmt::format("--db '{}'", path), fmt::format("cannot use the database {}: it is a folder, not a file", path)},
        {fmt::format("--db '{}/missing/service.db'", path), fmt::format("the folder {}/missing does not exist", path)},
        {fmt::format("--db '{}' --config '{}'", database.string(), path),
         fmt::format("{} is a folder, not a file", path)},
        {fmt::format("--db '{}' --config '{}/missing.json'", database.string(), path),
         fmt::format("cannot read {}/missing.json: No such file or directory", path)},
    };
    for (const auto& [flags, words] : cases) expectRefusal("brontak-service", "--listen 127.0.0.1:0 " + flags, words);
}

// The start is refused before the database is opened, which would make the file, or fold a crash's log into it.
TEST_F(StartUp, ARefusedStartMakesAndChangesNoFile) {
    const service::Service holder;  // Holds an address that is then taken.
    const TempDir settings;
    constexpr std::size_t DEEP = 200'000;
    const std::string deeplyNested =
        fmt::format(R"({{"notices": {}{}}})", std::string(DEEP, '['), std::string(DEEP, ']'));
    const auto settingsFile = [&](const char* name, const char* text) {
        engine::replaceFile(settings.path() / name, text);
        return fmt::format("--listen 127.0.0.1:0 --config '{}'", (settings.path() / name).string());
    };
    const std::pair<std::string, std::string> refusals[] = {
        {fmt::format("--listen 127.0.0.1:{}", holder.port()),
         fmt::format("cannot listen on 127.0.0.1:{}", holder.port())},
        {"--listen '[127.0.0.1:0'", "--listen takes HOST:PORT"},
        {"--listen '127.0.0.1]:0'", "--listen takes HOST:PORT"},
        {"--listen '::1:0'", "--listen takes HOST:PORT"},
        {settingsFile("typo.json", R"({"ads": {"baner": true}})"), "unknown key \"baner\""},
        {settingsFile("pictures.json", R"({"pictureFolder": "gone"})"), "cannot read the picture folder .*gone"},
        // Copying so deep a value took more stack than a thread has.
        {settingsFile("deep.json", deeplyNested.c_str()), "deep.json: nested deeper than"},
    };
    const auto removeTheDatabase = [&] {
        for (const char* part : {"", "-wal", "-shm"}) fs::remove(database.string() + part);
    };
    for (const bool crashed : {true, false}) {
        SCOPED_TRACE(crashed ? "a crash's log beside the database" : "no database yet");
        if (crashed) leaveALog();
        for (const auto& [flags, words] : refusals) {
            SCOPED_TRACE(flags);
            // A start that made the file would leave it to the next.
            if (!crashed) removeTheDatabase();
            const auto before = contents();
            expectRefusal("brontak-service", fmt::format("{} --db '{}'", flags, database.string()), words);
            EXPECT_TRUE(contents() == before) << "the folder changed";
        }
    }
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
        // A flag takes no value, and an empty one is no exception. The size that follows keeps a game that takes
        // it for on from opening a window.
        {"brontak", gameFlags(), "--fullscreen", "--size 1x1", "argument was not expected"},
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
