/*
 * Runs an HttpServer over real sockets and checks what clients receive when a handler throws, when
 * no handler is free in time, and when the server is destroyed in the middle of an answer. The
 * request's path selects how the fixture's handler behaves. The server's threads and the test's
 * thread meet in the fixture's mutex, condition variable and counters. A "/hold" request reports
 * itself in `held` and sleeps until release(), so a test waits for `held` first, sets up its
 * situation next, and releases last.
 */
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "service/HttpServer.h"
#include "support/SlowConnections.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using service::HttpRequest;
using service::HttpResponse;
using Status = service::http::status;

constexpr auto ANSWER_WAIT = 10s;

std::string pathRequest(std::string_view path) {
    return fmt::format("GET {} HTTP/1.1\r\nHost: h\r\n\r\n", path);
}

HttpResponse answerOf(Status status, std::string body = "") {
    HttpResponse response(status, service::HTTP_1_1);
    response.body() = std::move(body);
    return response;
}

/// Returns once the server takes no more connections.
void waitForTheDoorToClose(int port) {
    // Has no time limit: the loop ends only when connectTo throws a runtime_error.
    for (;;) {
        try {
            close(connectTo(port));
        } catch (const std::runtime_error&) {
            return;
        }
    }
}

/// The server alone, with handlers that hold back, count and fail as each test asks.
class HttpServerTest : public testing::Test {
protected:
    service::HttpHandlers handlers() {
        // The answer handler captures `this`, so the fixture must outlive the server. It does, as
        // the tests keep their servers as locals.
        return {.bodyLimit = 1024,
                .screen = [](const HttpRequest& request) -> std::optional<HttpResponse> {
                    if (request.target() == "/screen-throws") throw std::runtime_error("screen failed");
                    return std::nullopt;
                },
                .answer = [this](const HttpRequest& request) { return answer(request.target()); }};
    }

    HttpResponse answer(std::string_view path) {
        if (path == "/throws") throw std::runtime_error("handler failed");
        // An int is no std::exception, so a catch of that type alone would miss it.
        if (path == "/throws-anything") throw 3;
        // A 204 may carry no body, so this handler returns normally and its answer is still
        // expected to become a 500.
        if (path == "/no-content-with-body") return answerOf(Status::no_content, "words");
        if (path == "/hold") {
            std::unique_lock lock(mutex);
            ++held;
            changed.notify_all();
            // Waiting gives up the mutex, so several requests can be held at once. `released`
            // stays true, so a later "/hold" passes straight through.
            changed.wait(lock, [this] { return released; });
        }
        // Incremented outside the lock by several handler threads, which is why `ran` is atomic.
        // Paths that throw never reach it.
        ++ran;
        return answerOf(Status::ok, "fine");
    }

    void release() {
        const std::scoped_lock lock(mutex);
        released = true;
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::size_t held = 0;
    bool released = false;
    std::atomic<std::size_t> ran = 0;
};

TEST_F(HttpServerTest, AHandlerThatFailsGivesItsRequest500AndTheServerGoesOn) {
    const service::HttpServer server({}, handlers());
    const std::pair<const char*, const char*> cases[] = {
        {"/throws", "500"}, {"/throws-anything", "500"}, {"/no-content-with-body", "500"}, {"/screen-throws", "500"},
        {"/fine", "200"},
    };
    for (const auto& [path, status] : cases) {
        const std::string reply = exchange(server.port(), pathRequest(path), ANSWER_WAIT).value_or("no answer");
        EXPECT_TRUE(reply.starts_with(fmt::format("HTTP/1.1 {} ", status))) << path << "\n" << reply;
    }
}

TEST_F(HttpServerTest, ARequestThatWaitedForAHandlerPastItsDeadlineIsRefusedAndNotRun) {
    const service::HttpServer server({.requestDeadline = 200ms}, handlers());
    std::vector<int> holders;
    for (std::size_t i = 0; i < service::HANDLER_THREADS; ++i) {
        holders.push_back(connectTo(server.port()));
        sendAll(holders.back(), pathRequest("/hold"));
    }
    {
        std::unique_lock lock(mutex);
        // Until every handler thread is held, the late request could find a free one and run. The
        // lock's scope ends before release(), which takes the same mutex.
        ASSERT_TRUE(changed.wait_for(lock, ANSWER_WAIT, [this] { return held == service::HANDLER_THREADS; }));
    }
    const int late = connectTo(server.port());
    sendAll(late, pathRequest("/count"));
    // This wait begins after the late request was sent, so that request's 200ms are over before a
    // handler becomes free.
    waitOutADeadline(server.port());
    release();

    EXPECT_THAT(receiveAll(late, ANSWER_WAIT).value_or("no answer"), testing::StartsWith("HTTP/1.1 503 "));
    for (const int holder : holders) {
        // They were taken in time, so they may take as long as they need.
        EXPECT_THAT(receiveAll(holder, ANSWER_WAIT).value_or("no answer"), testing::StartsWith("HTTP/1.1 200 "));
        close(holder);
    }
    close(late);
    // Had the late request run, it would have made this HANDLER_THREADS + 1.
    EXPECT_EQ(ran, service::HANDLER_THREADS);
}

TEST_F(HttpServerTest, AStopWaitsForTheAnswerOfARequestThatAHandlerIsStillAnswering) {
    std::optional<service::HttpServer> server(std::in_place, service::Options{}, handlers());
    // Copied now, because the server must not be touched once another thread is resetting it.
    const int port = server->port();
    const int client = connectTo(port);
    sendAll(client, pathRequest("/hold"));
    {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(changed.wait_for(lock, ANSWER_WAIT, [this] { return held == 1; }));
    }
    // Its one connection waits on a handler, and nothing else waits on the server's loop.
    std::thread stopping([&] { server.reset(); });
    // A closed port shows that the stop has begun while the request is still held. Releasing
    // earlier could let the answer finish before the stop.
    waitForTheDoorToClose(port);
    release();
    EXPECT_THAT(receiveAll(client, ANSWER_WAIT).value_or("no answer"), testing::StartsWith("HTTP/1.1 200 "));
    stopping.join();
    close(client);
}

}  // namespace
}  // namespace test
