/*
 * Limits on connections are checked here at three levels: a Service in this process, a bare
 * ServerState asked to admit and release addresses, and the program itself started with flags. The
 * socket tests hold idle connections open from chosen loopback addresses, then send a request from
 * the same or another address and look at the status it gets. Held sockets must stay open until
 * the counts have been read, because a closed one no longer shows whether the server kept it.
 */
#include <algorithm>
#include <cstdio>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "service/ServerState.h"
#include "service/Service.h"
#include "support/ServiceProgram.h"
#include "support/SlowConnections.h"
#include "support/TempDir.h"

namespace test {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view GAMES_PAGE = "GET /?LANG=en HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
// The share expected when none is set is a quarter of this, 2, which differs from the explicit
// share of 3 in the first test, so neither case can pass for the other.
constexpr std::size_t CAP = 8;
constexpr std::size_t SHARE = 2;
// Only its length is used: it cuts a reply down to the protocol and the three-digit code, so a 503
// is cut just as well.
constexpr std::string_view STATUS = "HTTP/1.1 200";
/// Far too few open files for the usual cap.
constexpr int FEW_OPEN_FILES = 256;
constexpr int USUAL_CAP = 900;

TEST(AddressShare, OneAddressPastItsShareIsRefusedWhileOthersAreAnswered) {
    const std::pair<std::optional<std::size_t>, std::size_t> shares[] = {{std::nullopt, CAP / 4}, {3, 3}};
    for (const auto& [set, share] : shares) {
        SCOPED_TRACE(share);
        const service::Service server({.maxConnections = CAP, .maxConnectionsPerAddress = set});
        std::vector<int> held;
        // All eight come from one address, so with a share of 2 six are refused, and with a share
        // of 3 five are.
        for (std::size_t i = 0; i < CAP; ++i) held.push_back(connectTo(server.port(), "127.0.0.1"));

        const std::string fromHeld = exchange(server.port(), GAMES_PAGE, 3s, "127.0.0.1").value_or("no answer");
        // A refused client may read a 503 or just see the connection close; an exchange without a
        // value becomes "no answer" and fails both.
        EXPECT_TRUE(fromHeld.empty() || fromHeld.starts_with("HTTP/1.1 503 ")) << fromHeld;
        // If refused connections still counted towards the cap, the eight above would have filled
        // it and these addresses would get no 200.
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

TEST(AddressShare, IsCountedForEachIPv6Slash64AsAWholeAndForEachIPv4AddressWhereverItComesFrom) {
    service::ServerState state({.maxConnections = CAP, .maxConnectionsPerAddress = SHARE}, {});
    // The order matters, as an admitted arrival stays counted until it is released. Six are
    // admitted in all, below the cap of 8, so each refusal comes from the share of 2.
    const std::pair<const char*, bool> arrivals[] = {
        {"2001:db8:0:7::1", true},                   // the first from a /64
        {"2001:db8:0:7:ffff:ffff:ffff:ffff", true},  // the last address of it
        {"2001:db8:0:7::2", false},                  // a third from it
        {"2001:db8:0:8::1", true},                   // the next /64
        {"::ffff:192.0.2.1", true},                  // an IPv4 client on a socket that listens on IPv6
        {"192.0.2.1", true},                         // the same client on one that listens on IPv4
        {"::ffff:192.0.2.1", false},                 // a third from it
        {"::ffff:192.0.2.2", true},                  // its neighbour
    };
    for (const auto& [address, admitted] : arrivals) {
        EXPECT_EQ(state.admit(boost::asio::ip::make_address(address)), admitted) << address;
    }
    // Releasing one address of the /64 takes its count from 2 to 1, so a different address of the
    // same /64 fits again.
    state.release(boost::asio::ip::make_address("2001:db8:0:7::1"));
    EXPECT_TRUE(state.admit(boost::asio::ip::make_address("2001:db8:0:7::3")));
}

// For an operator whose players all come through one proxy, and so from one address.
TEST(AddressShare, TheProgramTakesTheCapAndTheShareAsFlagsAndRefusesOnesThatItCannotHoldBeforeMakingADatabase) {
    const TempDir folder;
    ServiceProgram::lendFolder(folder.path());
    const std::string database = (folder.path() / "service.db").string();
    {
        const ServiceProgram program(
            fmt::format("--db '{}' --max-connections {} --max-connections-per-address {}", database, CAP, CAP / 2));
        const auto answerFrom = [&](const char* from) {
            return exchange(program.port(), GAMES_PAGE, 3s, from).value_or("no answer").substr(0, STATUS.size());
        };
        std::vector<int> held;
        for (std::size_t i = 0; i < CAP / 2; ++i) held.push_back(connectTo(program.port(), "127.0.0.1"));
        EXPECT_EQ(answerFrom("127.0.0.1"), "HTTP/1.1 503");
        EXPECT_EQ(answerFrom("127.0.0.2"), "HTTP/1.1 200");
        // Four from each of two addresses make eight, so the third address is refused by the cap
        // although it has used none of its own share.
        for (std::size_t i = 0; i < CAP / 2; ++i) held.push_back(connectTo(program.port(), "127.0.0.2"));
        EXPECT_EQ(answerFrom("127.0.0.3"), "HTTP/1.1 503");
        EXPECT_EQ(static_cast<std::size_t>(std::ranges::count_if(held, isOpen)), CAP);
        for (const int socket : held) close(socket);
    }
    // The file has to go first, or the checks below could not tell whether a refused start had
    // made one.
    std::filesystem::remove(database);

    const std::string program =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("brontak-service").string();
    const std::pair<std::string, std::string> refusals[] = {
        {fmt::format("--max-connections {}", USUAL_CAP),
         fmt::format("--max-connections takes at most [0-9]+ under the open-file limit of {}, not {}", FEW_OPEN_FILES,
                     USUAL_CAP)},
        {"--max-connections 0", "--max-connections: takes a whole number above 0, not '0'"},
        {"--max-connections-per-address 2x", "--max-connections-per-address: takes a whole number above 0, not '2x'"},
    };
    for (const auto& [flag, words] : refusals) {
        // The limit applies only to the shell that popen starts, and exec puts the program in that
        // shell's place, so the exit status is the program's own. Errors are sent to standard
        // output because popen reads nothing else.
        const std::string command = fmt::format("ulimit -n {}; exec '{}' --listen 127.0.0.1:0 --db '{}' {} 2>&1",
                                                FEW_OPEN_FILES, program, database, flag);
        FILE* output = popen(command.c_str(), "r");
        std::string said;
        for (int letter = 0; (letter = std::fgetc(output)) != EOF;) said += static_cast<char>(letter);
        const int status = pclose(output);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << flag << " ended with status " << status;
        EXPECT_THAT(said, testing::MatchesRegex("brontak-service: " + words + "\n"));
        EXPECT_FALSE(std::filesystem::exists(database)) << "a refused start makes no database";
    }
}

}  // namespace
}  // namespace test
