#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "service/Service.h"
#include "support/SlowConnections.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using Moment = std::chrono::steady_clock;

constexpr std::string_view PAGE_REQUEST = "GET /?LANG=en HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
/// Generous: an answer beside slow clients takes milliseconds.
constexpr auto ANSWER_LIMIT = 3s;

bool answered(const std::optional<std::string>& reply) {
    return reply && reply->starts_with("HTTP/1.1 200");
}

TEST(SlowClients, LeaveTheServiceAnsweringOthersForAsLongAsTheyStay) {
    const service::Service server;
    SlowConnections slow(server.port(), 200, 60);
    int asked = 0;
    for (const auto end = Moment::now() + 2s; Moment::now() < end; ++asked) {
        if (asked % 10 == 0) slow.trickle();
        ASSERT_TRUE(answered(exchange(server.port(), PAGE_REQUEST, ANSWER_LIMIT))) << "request " << asked;
        std::this_thread::sleep_for(100ms);  // A byte a second from each trickling client.
    }
    EXPECT_EQ(slow.open(), 260);
}

TEST(SlowClients, AreClosedAtTheDeadlineOfTheirRequestThoughTheyKeepSending) {
    const service::Service server({.requestDeadline = 200ms});
    SlowConnections slow(server.port(), 3, 1);
    for (const auto limit = Moment::now() + 5s; slow.open() > 0 && Moment::now() < limit;) {
        slow.trickle();
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_EQ(slow.open(), 0);
    EXPECT_TRUE(answered(exchange(server.port(), PAGE_REQUEST, ANSWER_LIMIT)));
}

TEST(SlowClients, PastTheCapAreRefusedAtOnceUntilConnectionsGo) {
    const service::Service server({.maxConnections = 8});
    std::optional<SlowConnections> slow(std::in_place, server.port(), 4, 4);
    const auto refused = exchange(server.port(), PAGE_REQUEST, ANSWER_LIMIT);
    ASSERT_TRUE(refused.has_value()) << "a connection past the cap waits";
    EXPECT_TRUE(refused->empty() || refused->starts_with("HTTP/1.1 503")) << *refused;

    slow.reset();
    // The service sees the connections go a moment later.
    bool answeredAgain = false;
    for (const auto limit = Moment::now() + 5s; !answeredAgain && Moment::now() < limit;) {
        answeredAgain = answered(exchange(server.port(), PAGE_REQUEST, ANSWER_LIMIT));
    }
    EXPECT_TRUE(answeredAgain);
}

}  // namespace
}  // namespace test
