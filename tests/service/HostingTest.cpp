/*
 * What someone who hosts the service depends on is tested here: accounts that survive restarts,
 * copies and storage faults, settings that are read or refused at the start, and files served over
 * HTTP. Most tests restart the fixture's server on a database in a temporary folder and then
 * compare accounts or replies. Some open the same database through a second SQLite connection to
 * cause a failure or to read a table. Others send raw request text, which reaches the server
 * exactly as written.
 */
#include <chrono>
#include <fstream>
#include <thread>

#include <SQLiteCpp/SQLiteCpp.h>

#include "ServiceTest.h"
#include "support/SlowConnections.h"
#include "support/TempDir.h"

namespace test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Adds a temporary folder with a path for the database. The fixture's server does not use that
// path until a test restarts it with the file.
class Hosting : public ServiceTest {
protected:
    // The stream is a temporary, so it is flushed and closed at the end of its statement, before
    // loadConfig reads the file. A later call overwrites the earlier settings.
    service::Config configFrom(const std::string& text) const {
        std::ofstream(folder.path() / "config.json") << text;
        return service::loadConfig(folder.path() / "config.json");
    }
    // Opened without the create flag, so this throws if the service has not made the file yet.
    SQLite::Database openFile() const { return {file.string(), SQLite::OPEN_READWRITE}; }

    TempDir folder;
    // Initialised from the folder, so it has to be declared after it.
    std::filesystem::path file = folder.path() / "service.db";
};

TEST_F(Hosting, AnAccountSurvivesARestartWhole) {
    restart({.database = file});
    give("AS23");
    act("attend");
    act("quest_reward", {{"qtype", 0}, {"qidx", 0}});
    Account expected;
    edit([&](Account& a) {
        int next = 0;
        // Each counter gets a number of its own, 1, 2, 3 and so on, so two that were swapped or
        // left out when stored would show in the comparison.
        service::forEachCounter(a, [&](const std::string&, int& value) { value = ++next; });
        a.chests = {rules::Chest::B3, rules::Chest::B1};
        a.items[0].exp = 77;
        a.tutorial = false;
        a.lastCheckpoint = "{}";
        // Copied last, once the edits above are all in place.
        expected = a;
    });
    // The port is read from the old server while it still exists, and the new one comes back on
    // it.
    restart({.database = file, .port = server->port()});
    EXPECT_TRUE(account() == expected);
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::others_read,
              std::filesystem::perms::none);
}

// A player may back up or move service.db alone, while the game runs or after it ends.
TEST_F(Hosting, ACopyOfTheFileAloneSoonHoldsTheLastChange) {
    // The copy lives in another folder, so SQLite cannot find the original's log beside it and has
    // to make do with the file alone.
    const TempDir elsewhere;
    const std::filesystem::path copy = elsewhere.path() / "service.db";
    // Returns the meat found in a fresh copy, or nothing if that copy could not be opened or read.
    const auto meatInACopy = [&]() -> std::optional<int> {
        // Opening the previous copy may have left its own log files, which must not be applied to
        // the next one.
        for (const char* part : {"", "-wal", "-shm"}) std::filesystem::remove(copy.string() + part);
        std::filesystem::copy_file(file, copy);
        try {
            return service::Service({.database = copy}).account(custno).meat;
        } catch (const std::exception&) {
            // A copy taken in the middle of a write may be unusable. That counts as not there yet,
            // and the loop below tries again.
            return std::nullopt;
        }
    };
    restart({.database = file});
    setFunds(10'000, 0, 0);
    const int meat = act("buy_item", {{"buy_type", "item0"}, {"buy_cnt", 1}}).integer("cnt");

    // While the service runs, the change may take a moment to reach the main file, so copies are
    // taken for up to ten seconds. After a close there is no such wait: the first copy has to hold
    // it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (meatInACopy() != meat && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(meatInACopy(), meat) << "while the service runs";

    act("buy_item", {{"buy_type", "item0"}, {"buy_cnt", 1}});
    server.reset();
    EXPECT_EQ(meatInACopy(), meat + 1) << "once it has closed";
}

TEST_F(Hosting, AStorageFailureIsATransportFailureAndChangesNothing) {
    restart({.database = file});
    const Account before = account();
    // The trigger makes any insert into the items table fail, which stands in for a full disk.
    openFile().exec("CREATE TRIGGER full BEFORE INSERT ON items BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_FALSE(tryAsk(Request::action("attend", custno)).has_value());
    EXPECT_TRUE(account() == before);
    openFile().exec("DROP TRIGGER full");
    // The same action succeeds once the trigger is gone, so the failed attempt did not use up the
    // attendance.
    EXPECT_TRUE(act("attend").ok());
}

TEST_F(Hosting, OfActionsThatShareACommitExactlyTheAnsweredOnesAreKept) {
    restart({.database = file});
    setFunds(1'000'000, 0, 0);
    const std::string unlucky = server->openAccount("other", "Other");
    server->editAccount(unlucky, [](Account& a) { a.gold = 1'000'000; });
    const Account unluckyBefore = server->account(unlucky);

    // The first ends one statement, the second the whole transaction.
    for (const std::string failure : {"ABORT", "ROLLBACK"}) {
        // The trigger fires only for the unlucky account's rows, so the other buyer's actions can
        // fail only through a transaction that they share with it.
        openFile().exec("DROP TRIGGER IF EXISTS full; CREATE TRIGGER full BEFORE INSERT ON items WHEN new.custno = '" +
                        unlucky + "' BEGIN SELECT RAISE(" + failure + ", 'disk full'); END");
        const int meatBefore = account().meat;
        int answered = 0;
        std::array<game::RequestChannel, 48> channels;
        for (std::size_t i = 0; i < channels.size(); ++i) {
            // Every fourth request, 12 of the 48, is for the unlucky account, which leaves 36 that
            // can succeed.
            const std::string& buyer = i % 4 == 3 ? unlucky : custno;
            channels[i].send(Request::action("buy_item", buyer, {{"buy_type", "item0"}, {"buy_cnt", 1}}),
                             [&](const Answer& answer) { answered += answer.ok(); });
        }
        runUntilQuiet();
        // Each answered purchase adds one meat, so an answer without a stored change, or a change
        // without an answer, breaks the sum.
        EXPECT_EQ(account().meat, meatBefore + answered) << failure;
        EXPECT_TRUE(server->account(unlucky) == unluckyBefore) << failure;
        // ABORT undoes a single statement, so all 36 have to be answered. ROLLBACK ends the whole
        // transaction and may take others down with it, so fewer are allowed there.
        EXPECT_TRUE(answered == 36 || failure == "ROLLBACK") << answered;
    }
}

TEST_F(Hosting, WhatCannotBeUsedIsNamedAtTheStart) {
    // The message has to contain the given words, so that whoever starts the service learns which
    // port, path or setting is at fault.
    const auto expectFault = [](const std::function<void()>& start, const char* words) {
        EXPECT_THAT(start, ThrowsMessage<std::runtime_error>(HasSubstr(words)));
    };
    expectFault([&] { service::Service({.port = server->port()}); }, "cannot listen");
    expectFault([&] { service::Service({.database = folder.path() / "no/such.db"}); }, "such.db");
    expectFault([&] { service::Service({.config = configFrom(R"({"pictureFolder": "gone"})")}); }, "gone");
    expectFault([&] { configFrom(R"({"ads": {"baner": true}})"); }, "baner");
    expectFault([&] { configFrom(R"({"newestVersion": "two"})"); }, "newestVersion");
    restart({.database = file});
    // The stored version is changed from outside, and a new service on the same file has to refuse
    // it by number.
    openFile().exec("PRAGMA user_version = 2");
    expectFault([&] { service::Service({.database = file}); }, "schema version 2");
}

TEST_F(Hosting, JunkIsRefusedAndChangesNothing) {
    const Account before = account();
    // Four bodies go to each of three endpoints. All are valid JSON, so they test the handling of
    // wrong shapes and values, not the parser.
    for (const auto endpoint : {game::Endpoint::Action, game::Endpoint::Version, game::Endpoint::GameList}) {
        for (const char* junk : {"null", "[1]", R"({"flag": 3, "info": 3})", R"({"flag": "win"})"}) {
            EXPECT_EQ(ask({endpoint, json::parse(junk)}).code(), "E9001") << junk;
        }
    }
    // Bodies this long get no answer at all, unlike the junk above, which gets a code.
    EXPECT_FALSE(tryAsk(Request::action("attend", custno, {{"padding", std::string(100'000, 'x')}})).has_value());
    EXPECT_FALSE(tryAsk(Request::newUser(std::string(100'000, 'x'))).has_value());
    EXPECT_EQ(get(server->url() + "/android/rauk/action_v1.100.php").status, 404);
    EXPECT_TRUE(account() == before);
}

TEST_F(Hosting, ByDefaultTheRewardedVideoIsTheOnlyAd) {
    const Answer version = ask(Request::versionCheck());
    EXPECT_LE(version.real("version"), 1);
    EXPECT_EQ(version.real("full_banner_prob"), 0);
    EXPECT_GT(version.real("video_value_unityads"), 0);
    EXPECT_FALSE(ask(Request::gameInfo(custno)).truth("bot_banner"));
    EXPECT_EQ(ask(Request::gameList(custno)).value("new_list"), json::array());
}

TEST_F(Hosting, ThePublishersSettingsReachTheGame) {
    std::filesystem::create_directory(folder.path() / "pictures");
    std::ofstream(folder.path() / "pictures/a.png") << "picture";
    restart({.database = file, .config = configFrom(R"({
        "newestVersion": 1.2, "pictureFolder": "pictures", "ads": {"removed": true},
        "notices": [{"english": "Hello", "maxVersion": 2}],
        "houseAds": [{"code": "M1", "banner": "a.png", "icon": "a.png"}],
        "otherGames": [{"appId": "com.example", "title": "<Eggs>", "bannerEnglish": "a.png"}]})")});
    const std::string url = server->url();

    const Answer version = ask(Request::versionCheck());
    EXPECT_EQ(version.real("version"), 1.2);
    EXPECT_EQ(ask(Request::gameInfo(custno)).value("notice").at(0)["desc_e"], "Hello");
    EXPECT_EQ(act("upjewel").integer("remad"), 1);
    // Only an English banner is configured, so the Japanese field has to name a picture that can
    // still be fetched.
    const std::string japaneseBanner = ask(Request::gameList(custno)).value("new_list").at(0)["img_j"];
    // The addresses are put together from the replies: housead_path is a full prefix, while the
    // other two are added to the server's own address.
    for (const std::string& picture : {version.text("housead_path") + "a.png",
                                       url + version.value("admob_exit_house").at(0)["thumbnail"].get<std::string>(),
                                       url + "/minigame/morlix/" + japaneseBanner}) {
        EXPECT_EQ(get(picture).body, "picture") << picture;
    }
    // The database lies one folder above the pictures and does exist, so a 404 shows that an
    // encoded slash does not lead out of the picture folder.
    EXPECT_EQ(get(url + "/minigame/morlix/..%2Fservice.db").status, 404);
    EXPECT_THAT(get(url + "/?LANG=ko").body, testing::AllOf(HasSubstr("다른 게임"), HasSubstr("&#60;Eggs")));

    // M2 is not among the configured house ads and must leave no row. The query below joins the
    // rows into one text, so an extra one would show beside "M1 2".
    for (const char* game : {"M1", "M1", "M2"}) get(url + "/minigame/house_icon_log.php?c_type=icon&gid=" + game);
    EXPECT_EQ(openFile().execAndGet("SELECT group_concat(game || ' ' || count) FROM clicks").getString(), "M1 2");
}

TEST_F(Hosting, PicturesComeWholeOrInOneRangeAndUnboundedAsksAreRefused) {
    std::filesystem::create_directory(folder.path() / "pictures");
    // Ten bytes at offsets 0 to 9, one letter each, so a range can be read off directly.
    std::ofstream(folder.path() / "pictures/a.png") << "abcdefghij";
    restart({.database = file, .config = configFrom(R"({"pictureFolder": "pictures"})")});
    // Ends after one header and without the blank line, so each case can add its own headers.
    const std::string action = "POST /android/rauk/action_v1.100.php HTTP/1.1\r\nHost: h\r\n";
    struct Case {
        std::string request;
        std::string status;
        std::string body = "";
    };
    // Range ends are inclusive, so 2-4 gives "cde", and -3 gives the last three bytes. An end too
    // large for an integer is cut to the file's length, so 7 onwards gives "hij". Offset 10 is
    // just past the last byte and cannot be satisfied, and two ranges in one request are refused.
    const Case cases[] = {
        {"HEAD /minigame/housead/a.png HTTP/1.1\r\n\r\n", "200 OK"},
        {"GET /minigame/morlix/a.png HTTP/1.1\r\nRange: bytes=2-4\r\n\r\n", "206 Partial Content", "cde"},
        {"GET /minigame/morlix/a.png HTTP/1.1\r\nRange: bytes=-3\r\n\r\n", "206 Partial Content", "hij"},
        {"GET /minigame/morlix/a.png HTTP/1.1\r\nRange: bytes=7-99999999999999999999999\r\n\r\n", "206 Partial Content",
         "hij"},
        {"GET /minigame/morlix/a.png HTTP/1.1\r\nRange: bytes=10-\r\n\r\n", "416 Range Not Satisfiable"},
        {"GET /minigame/morlix/a.png HTTP/1.1\r\nRange: bytes=0-0,2-2\r\n\r\n", "416 Range Not Satisfiable"},
        {"GET /minigame/morlix/a.png HTTP/1.1\r\nRange: bytes=x-3\r\n\r\n", "416 Range Not Satisfiable"},
        {"GET /minigame/morlix/../service.db HTTP/1.1\r\n\r\n", "404 Not Found"},
        {"GET /minigame/morlix/" + file.string() + " HTTP/1.1\r\n\r\n", "404 Not Found"},
        {"GET /minigame/housead/%2F" + file.string().substr(1) + " HTTP/1.1\r\n\r\n", "404 Not Found"},
        {action + "Transfer-Encoding: chunked\r\n\r\n1\r\nx\r\n0\r\n\r\n", "411 Length Required"},
        {action + "Content-Type: application/x-www-form-urlencoded\r\n\r\nmyObject=", "411 Length Required"},
        {action + "Content-Length: 9000\r\n\r\n" + std::string(9000, 'x'), "413 Payload Too Large"},
        {action + "Content-Length: 3000000\r\n\r\n" + std::string(3000000, 'x'), "413 Payload Too Large"},
        {"GET /%zz HTTP/1.1\r\n\r\n", "400 Bad Request"},
    };
    for (const auto& [request, status, body] : cases) {
        const std::string reply = exchange(server->port(), request, std::chrono::seconds(3)).value_or("no answer");
        // The body has to follow the blank line directly. For a case with none, the reply must
        // therefore stop after its headers, as it does for HEAD. Only the start of the request is
        // printed, since one body runs to 3,000,000 characters.
        EXPECT_TRUE(reply.starts_with("HTTP/1.1 " + status) && reply.ends_with("\r\n\r\n" + body))
            << request.substr(0, 120) << "\n"
            << reply;
    }
}

}  // namespace
}  // namespace test
