/*
 * These tests cover the path from a Request through the channel to a service and back to its
 * handlers. Some run against the fixture's real server, others against a stub peer whose replies
 * the test writes, which allows broken, oversized or missing answers. Sending only queues work:
 * handlers run while runUntilQuiet, or a helper that waits for one answer, is in progress.
 */
#include "ServiceTest.h"
#include "support/StubPeer.h"

namespace test {
namespace {

/// Points the channel at a peer that answers as the test tells it to.
class Channel : public ServiceTest {
protected:
    void replyWith(const httplib::Server::Handler& handler) { _peer.emplace(handler); }

private:
    std::optional<StubPeer> _peer;
};

constexpr const char* GOOD_ANSWER = R"({"info": {"errcode": "TRUE"}, "result": {}})";

TEST_F(Channel, SendsOneFormFieldToAnAddressThatDefeatsCaches) {
    // The peer sends back what it received as the result, so the test can read the address and
    // body through an ordinary Answer.
    replyWith([](const httplib::Request& request, httplib::Response& response) {
        response.body =
            json{{"info", json::object()}, {"result", {{"target", request.target}, {"body", request.body}}}}.dump();
    });
    const Answer echo = ask(Request::action("upjewel", std::nullopt));
    EXPECT_THAT(echo.text("target"), testing::MatchesRegex(R"(/android/rauk/action_v1\.100\.php\?ran=0\.[0-9]+)"));
    EXPECT_EQ(echo.text("body"),
              "myObject=" + engine::percentEncode(R"({"custno":null,"fcode":"Q0005","flag":"upjewel"})"));
    EXPECT_THAT(ask(Request::newUser("Rex")).text("target"),
                testing::StartsWith("/android/rauk/user_upload.php?nocashe=0."));
}

TEST_F(Channel, AnythingButAWholeEnvelopeIsATransportFailure) {
    // Each reply but the last has one thing wrong with it. The padded one is still valid JSON,
    // since only spaces follow the envelope, so nothing but its size can fail it.
    const std::vector<std::pair<int, std::string>> replies{
        {200, "<html>"},
        {200, R"({"info": {}})"},
        {200, R"({"result": {}})"},
        {503, GOOD_ANSWER},
        {302, GOOD_ANSWER},
        {200, GOOD_ANSWER + std::string(engine::HttpClient::MAX_BODY_BYTES, ' ')},
        {200, GOOD_ANSWER},
    };
    std::atomic<std::size_t> next = 0;
    replyWith([&](const httplib::Request&, httplib::Response& response) {
        std::tie(response.status, response.body) = replies.at(next++);
        response.set_header("Location", "file:///dev/null");
    });
    std::string outcomes;
    for (std::size_t i = 0; i < replies.size(); ++i) {
        channel.send(
            Request::deviceLookup(), [&](const Answer&) { outcomes += 'a'; }, [&] { outcomes += 'f'; });
    }
    runUntilQuiet();
    // One letter per request also shows that no request called both of its handlers or neither.
    EXPECT_EQ(outcomes, "ffffffa");
}

TEST_F(Channel, ASilentOrAbsentServiceIsATransportFailure) {
    // The flag is shared so that it outlives whichever ends first, the test body or a handler
    // still waiting on it.
    auto givenUp = std::make_shared<std::atomic<bool>>();
    replyWith([givenUp](const httplib::Request&, httplib::Response&) { givenUp->wait(false); });
    engine::HttpClient::getInstance().setTimeout(engine::Seconds(0.05));
    EXPECT_FALSE(tryAsk(Request::deviceLookup()).has_value());
    *givenUp = true;
    givenUp->notify_all();

    server.reset();
    EXPECT_FALSE(tryAsk(Request::versionCheck()).has_value());
}

TEST_F(Channel, RequestsReachTheServiceAndTheirOwnHandlersInOrder) {
    std::vector<std::string> flags;
    const auto note = [&](const Answer& answer) { flags.push_back(answer.flag()); };
    // The game list is requested only once the first answer is in, when "upjewel" is already
    // queued, so its answer comes last.
    channel.send(Request::action("sns_link", custno, {{"sns_type", "google"}}), [&](const Answer& answer) {
        note(answer);
        channel.send(Request::gameList(custno), note);
    });
    channel.send(Request::action("upjewel", custno), note);
    runUntilQuiet();
    EXPECT_THAT(flags, testing::ElementsAre("sns_link", "upjewel", "newgame"));
    EXPECT_EQ(account().jewels, 50);
}

TEST_F(Channel, ARequestEndsWithItsOwnerEvenWhenItsAnswerHasArrived) {
    auto doomed = std::make_unique<game::RequestChannel>();
    // The first answer destroys the channel that owns the second request, after which neither of
    // that request's handlers may run.
    channel.send(Request::versionCheck(), [&](const Answer&) { doomed.reset(); });
    doomed->send(
        Request::versionCheck(), [](const Answer&) { ADD_FAILURE(); }, [] { ADD_FAILURE(); });
    runUntilQuiet();
    // Without this the test would also pass if the first answer never came.
    EXPECT_EQ(doomed, nullptr);
}

TEST_F(Channel, LoopbackIgnoresProxiesAndLocalFilesAreOutOfReach) {
    // Nothing is expected to listen on port 1, so a request sent through this proxy would fail.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    EXPECT_TRUE(get(server->url()).ok());
    unsetenv("http_proxy");
    EXPECT_EQ(get("file:///etc/passwd").body, "");
}

}  // namespace
}  // namespace test
