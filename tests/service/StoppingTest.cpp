#include <thread>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include "game/net/Answer.h"
#include "service/HttpServer.h"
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
/// What happens to a running service, given its database and its port, while `stop` is called.
using Scene = std::function<Told(const fs::path& database, int port, const std::function<void()>& stop)>;

constexpr int SIGN_UPS = 64;
constexpr auto BURST_WAIT = 20s;
/// Leaves one handler thread free beside the sign-ups, for a request that shows they have all been taken.
constexpr int LOCKED_SIGN_UPS = static_cast<int>(service::HANDLER_THREADS) - 1;
/// Longer than a stop once gave its handlers, and short enough that a commit which gave up on the lock and the
/// commit after it, each allowed the database's busy timeout (3 s), see it free again.
constexpr auto LOCK_HELD = 4s;
constexpr std::string_view MARKER_REQUEST = "GET /?LANG=en HTTP/1.1\r\nHost: h\r\n\r\n";

std::string deviceOf(int client) {
    return fmt::format("burst-device-{}", client);
}

std::string signUpRequest(int client) {
    const std::string body = multipartField("flag", "new_user_db") + multipartField("adid", "") +
                             multipartField("device_id", deviceOf(client)) + multipartField("fcode", "Q0005") +
                             multipartField("t_nick", "Burst") + MULTIPART_END;
    return rawSignUp(MULTIPART_TYPE, body);
}

/// The account number that a reply gives. Nothing for a refusal, a failed commit or no reply at all, any of which must
/// mean that nothing was kept.
std::optional<std::string> custnoIn(const std::string& reply) {
    if (!reply.starts_with("HTTP/1.1 200 ")) {
        EXPECT_TRUE(reply.empty() || reply.starts_with("HTTP/1.1 503 ") || reply.starts_with("HTTP/1.1 500 ")) << reply;
        return std::nullopt;
    }
    const auto answer = game::Answer::parse(reply.substr(reply.find("\r\n\r\n") + 4));
    EXPECT_TRUE(answer && answer->ok()) << reply;
    return answer ? std::optional(answer->text("custno")) : std::nullopt;
}

std::vector<int> sendSignUps(int port, int count) {
    std::vector<int> clients;
    for (int i = 0; i < count; ++i) {
        clients.push_back(connectTo(port));
        sendAll(clients.back(), signUpRequest(i));
    }
    return clients;
}

Told toldEach(const std::vector<int>& clients) {
    Told told;
    for (const int client : clients) {
        told.push_back(custnoIn(receiveAll(client, BURST_WAIT).value_or("still open")));
        close(client);
    }
    return told;
}

/// Sends every sign-up at once, calls `stop` as soon as the first is answered, and returns what each client was told.
Told signUpsCutShort(const fs::path&, int port, const std::function<void()>& stop) {
    const std::vector<int> clients = sendSignUps(port, SIGN_UPS);
    std::vector<pollfd> waiting;
    for (const int client : clients) waiting.push_back({.fd = client, .events = POLLIN, .revents = 0});
    poll(waiting.data(), waiting.size(), static_cast<int>(std::chrono::milliseconds(BURST_WAIT).count()));
    stop();
    return toldEach(clients);
}

/// Another program holds the database's write lock, as a slow disk would hold a commit, from before the sign-ups until
/// well into the stop.
Told signUpsBehindALock(const fs::path& database, int port, const std::function<void()>& stop) {
    SQLite::Database holder(database.string(), SQLite::OPEN_READWRITE);
    holder.exec("BEGIN IMMEDIATE");
    const std::vector<int> clients = sendSignUps(port, LOCKED_SIGN_UPS);
    // Read after them, and answered on the handler thread that they left free.
    EXPECT_THAT(exchange(port, MARKER_REQUEST, BURST_WAIT).value_or("no answer"), testing::StartsWith("HTTP/1.1 200 "));
    std::thread stopping(stop);
    std::this_thread::sleep_for(LOCK_HELD);
    holder.exec("ROLLBACK");
    stopping.join();
    return toldEach(clients);
}

/// Plays `scene` with the service closed by the game and with the program sent SIGTERM, and holds every client's
/// answer to what the database kept.
void expectEveryKeptChangeAnsweredAndEveryAnswerKept(int clients, const Scene& scene) {
    const TempDir folder;
    ServiceProgram::lendFolder(folder.path());
    const std::pair<const char*, std::function<Told(const fs::path&)>> stops[] = {
        {"closed by the game",
         [&](const fs::path& database) {
             std::optional<service::Service> running(std::in_place, service::Options{.database = database});
             return scene(database, running->port(), [&] { running.reset(); });
         }},
        {"sent SIGTERM",
         [&](const fs::path& database) {
             ServiceProgram running(fmt::format("--db '{}'", database.string()));
             return scene(database, running.port(), [&] { EXPECT_EQ(running.stop(), 0); });
         }},
    };
    int run = 0;
    for (const auto& [name, stopDuringAScene] : stops) {
        SCOPED_TRACE(name);
        const fs::path database = folder.path() / fmt::format("run{}.db", ++run);
        const Told told = stopDuringAScene(database);
        service::Service reopened({.database = database});
        for (int i = 0; i < clients; ++i) EXPECT_EQ(reopened.accountOfDevice(deviceOf(i)), told[i]) << i;
        EXPECT_TRUE(std::ranges::any_of(told, [](const auto& custno) { return custno.has_value(); }));
    }
}

TEST(Stopping, AnswersEveryRequestWhoseChangeItKeptAndKeepsEveryOneItAnswered) {
    expectEveryKeptChangeAnsweredAndEveryAnswerKept(SIGN_UPS, signUpsCutShort);
}

TEST(Stopping, WaitsForHandlersWhoseCommitsOutlastAFewSeconds) {
    expectEveryKeptChangeAnsweredAndEveryAnswerKept(LOCKED_SIGN_UPS, signUpsBehindALock);
}

}  // namespace
}  // namespace test
