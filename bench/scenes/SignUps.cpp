#include <fmt/core.h>

#include "Figures.h"
#include "Gauges.h"
#include "Scenes.h"
#include "service/Service.h"
#include "support/Nicknames.h"
#include "support/RawSignUp.h"
#include "support/SlowConnections.h"
#include "support/TempDir.h"

namespace bench {
namespace {

constexpr int SIGN_UPS_EACH = 200;
constexpr auto NO_ANSWER = std::chrono::seconds(30);

std::string signUp(std::string_view device, std::string_view nick) {
    // A body past the service's limit would be answered 413, not with a code.
    return test::rawSignUp(test::MULTIPART_TYPE, test::multipartField("flag", "new_user_db") +
                                                     test::multipartField("device_id", device) +
                                                     test::multipartField("t_nick", nick) + test::MULTIPART_END);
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
        const std::string crafted = signUp("crafted", test::marksToSort());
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
