#include <fmt/core.h>

#include "Figures.h"
#include "Gauges.h"
#include "Scenes.h"
#include "service/Service.h"
#include "support/RawSignUp.h"
#include "support/SlowConnections.h"
#include "support/TempDir.h"

namespace bench {
namespace {

constexpr int SIGN_UPS_EACH = 200;
/// What the service reads of a body at most.
constexpr std::size_t BODY_LIMIT = 8192;
constexpr auto NO_ANSWER = std::chrono::seconds(30);

/// Marks in two orders, which composing must sort into one: its cost grows with the square of such a run.
std::string craftedNick() {
    constexpr int EACH = 1900;
    std::string marks;
    for (int i = 0; i < EACH; ++i) marks += "\u0300";
    for (int i = 0; i < EACH; ++i) marks += "\u0316";
    return marks;
}

std::string signUp(std::string_view device, std::string_view nick) {
    const std::string body = test::multipartField("flag", "new_user_db") + test::multipartField("device_id", device) +
                             test::multipartField("t_nick", nick) + test::MULTIPART_END;
    if (body.size() > BODY_LIMIT) throw std::runtime_error("the sign-up does not fit the body limit");
    return test::rawSignUp(test::MULTIPART_TYPE, body);
}

/// Sends a sign-up on a new connection and waits for its whole answer, which must hold `code`. In seconds.
double timeSignUp(int port, const std::string& request, std::string_view code) {
    const double start = wallTime();
    const auto reply = test::exchange(port, request, NO_ANSWER);
    const double time = wallTime() - start;
    if (!reply || reply->find(fmt::format("\"{}\"", code)) == std::string::npos)
        throw std::runtime_error(fmt::format("a sign-up was not answered {}", code));
    return time;
}

}  // namespace

void signUps(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        const test::TempDir folder;
        const service::Service service({.database = folder.path() / "service.db", .seed = 1});
        const std::string crafted = signUp("crafted", craftedNick());
        std::vector<double> plain, worst;
        // In turns, so that the disk and the machine's load weigh on both alike.
        for (int i = 0; i < SIGN_UPS_EACH; ++i) {
            plain.push_back(timeSignUp(service.port(), signUp(fmt::format("device{}", i), "Rex"), "TRUE"));
            worst.push_back(timeSignUp(service.port(), crafted, "E9001"));
        }
        state.counters["plain ms"] = median(plain) * MS_PER_SECOND;
        state.counters["worst ms"] = median(worst) * MS_PER_SECOND;
        report("sign-up", target::WORST_NICK, median(worst) / median(plain));
    }
}

}  // namespace bench
