#include <fmt/core.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include "game/net/Answer.h"
#include "service/Service.h"
#include "support/RawSignUp.h"
#include "support/ServiceProgram.h"
#include "support/SlowConnections.h"
#include "support/TempDir.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Told = std::vector<std::optional<std::string>>;

constexpr int SIGN_UPS = 64;
constexpr auto BURST_WAIT = 20s;

std::string deviceOf(int client) {
    return fmt::format("burst-device-{}", client);
}

std::string signUpRequest(int client) {
    const std::string body = multipartField("flag", "new_user_db") + multipartField("adid", "") +
                             multipartField("device_id", deviceOf(client)) + multipartField("fcode", "Q0005") +
                             multipartField("t_nick", "Burst") + MULTIPART_END;
    return rawSignUp(MULTIPART_TYPE, body);
}

/// The account number that a reply gives. Nothing for a refusal or for no reply at all, either of which must mean
/// that nothing was kept.
std::optional<std::string> custnoIn(const std::string& reply) {
    if (!reply.starts_with("HTTP/1.1 200 ")) {
        EXPECT_TRUE(reply.empty() || reply.starts_with("HTTP/1.1 503 ")) << reply;
        return std::nullopt;
    }
    const auto answer = game::Answer::parse(reply.substr(reply.find("\r\n\r\n") + 4));
    EXPECT_TRUE(answer && answer->ok()) << reply;
    return answer ? std::optional(answer->text("custno")) : std::nullopt;
}

/// Sends every sign-up at once, calls `stop` as soon as the first is answered, and returns what each client was told.
Told signUpsCutShort(int port, const std::function<void()>& stop) {
    std::vector<int> clients;
    std::vector<pollfd> waiting;
    for (int i = 0; i < SIGN_UPS; ++i) {
        clients.push_back(connectTo(port));
        sendAll(clients.back(), signUpRequest(i));
        waiting.push_back({.fd = clients.back(), .events = POLLIN, .revents = 0});
    }
    poll(waiting.data(), waiting.size(), static_cast<int>(std::chrono::milliseconds(BURST_WAIT).count()));
    stop();
    Told told;
    for (const int client : clients) {
        told.push_back(custnoIn(receiveAll(client, BURST_WAIT).value_or("still open")));
        close(client);
    }
    return told;
}

TEST(Stopping, AnswersEveryRequestWhoseChangeItKeptAndKeepsEveryOneItAnswered) {
    const TempDir folder;
    ServiceProgram::lendFolder(folder.path());
    const std::pair<const char*, std::function<Told(const fs::path&)>> stops[] = {
        {"closed by the game",
         [](const fs::path& database) {
             std::optional<service::Service> running(std::in_place, service::Options{.database = database});
             return signUpsCutShort(running->port(), [&] { running.reset(); });
         }},
        {"sent SIGTERM",
         [](const fs::path& database) {
             ServiceProgram running(fmt::format("--db '{}'", database.string()));
             return signUpsCutShort(running.port(), [&] { EXPECT_EQ(running.stop(), 0); });
         }},
    };
    int run = 0;
    for (const auto& [name, stopDuringABurst] : stops) {
        SCOPED_TRACE(name);
        const fs::path database = folder.path() / fmt::format("run{}.db", ++run);
        const Told told = stopDuringABurst(database);
        service::Service reopened({.database = database});
        for (int i = 0; i < SIGN_UPS; ++i) EXPECT_EQ(reopened.accountOfDevice(deviceOf(i)), told[i]) << i;
        EXPECT_TRUE(std::ranges::any_of(told, [](const auto& custno) { return custno.has_value(); }));
    }
}

}  // namespace
}  // namespace test
