#include <algorithm>

#include <gtest/gtest.h>
#include <unistd.h>

#include "service/Service.h"
#include "support/SlowConnections.h"

namespace test {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view GAMES_PAGE = "GET /?LANG=en HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
constexpr std::size_t CAP = 8;

TEST(AddressShare, OneAddressPastItsShareIsRefusedWhileOthersAreAnswered) {
    const std::pair<std::optional<std::size_t>, std::size_t> shares[] = {{std::nullopt, CAP / 4}, {3, 3}};
    for (const auto& [set, share] : shares) {
        SCOPED_TRACE(share);
        const service::Service server({.maxConnections = CAP, .maxConnectionsPerAddress = set});
        std::vector<int> held;
        for (std::size_t i = 0; i < CAP; ++i) held.push_back(connectTo(server.port(), "127.0.0.1"));

        const std::string fromHeld = exchange(server.port(), GAMES_PAGE, 3s, "127.0.0.1").value_or("no answer");
        EXPECT_TRUE(fromHeld.empty() || fromHeld.starts_with("HTTP/1.1 503 ")) << fromHeld;
        for (const char* other : {"127.0.0.2", "127.0.0.3"}) {
            EXPECT_THAT(exchange(server.port(), GAMES_PAGE, 3s, other).value_or("no answer"),
                        testing::StartsWith("HTTP/1.1 200 "))
                << other;
        }
        // Those past the share were refused before the later connections were seen.
        EXPECT_EQ(static_cast<std::size_t>(std::ranges::count_if(held, isOpen)), share);
        for (const int socket : held) close(socket);
    }
}

}  // namespace
}  // namespace test
