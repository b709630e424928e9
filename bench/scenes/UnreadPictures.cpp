#include <fstream>

#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Figures.h"
#include "Gauges.h"
#include "Scenes.h"
#include "support/ServiceProgram.h"
#include "support/SlowConnections.h"
#include "support/TempDir.h"

namespace bench {
namespace {

constexpr int UNREAD_CLIENTS = 400;
constexpr std::size_t UNREAD_PICTURE_BYTES = 4 << 20;
/// A usual buffer for a client: far less than the picture.
constexpr int UNREAD_BUFFER_BYTES = 64 * 1024;
constexpr int UNREAD_WAIT_MS = 30'000;
constexpr std::string_view UNREAD_REQUEST = "GET /minigame/morlix/big.png HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

/// The real program's highest resident memory, in MB, once every client has the start of its answer.
double peakBesideUnreadPictures() {
    const test::TempDir folder;
    std::filesystem::create_directory(folder.path() / "pictures");
    std::ofstream(folder.path() / "pictures/big.png", std::ios::binary) << std::string(UNREAD_PICTURE_BYTES, 'p');
    std::ofstream(folder.path() / "config.json") << R"({"pictureFolder": "pictures"})";
    test::ServiceProgram::lendFolder(folder.path());
    test::ServiceProgram service(
        fmt::format("--db '{0}/service.db' --config '{0}/config.json'", folder.path().string()));

    std::vector<int> clients;
    for (int i = 0; i < UNREAD_CLIENTS; ++i) {
        clients.push_back(test::connectTo(service.port(), test::crowdAddress(i)));
        setsockopt(clients.back(), SOL_SOCKET, SO_RCVBUF, &UNREAD_BUFFER_BYTES, sizeof UNREAD_BUFFER_BYTES);
        test::sendAll(clients.back(), UNREAD_REQUEST);
    }
    bool allBegun = true;
    for (const int client : clients) {
        pollfd waiting{.fd = client, .events = POLLIN, .revents = 0};
        allBegun &= poll(&waiting, 1, UNREAD_WAIT_MS) == 1;
    }
    const double peak = service.memoryPeak() / MB;
    for (const int client : clients) close(client);
    if (!allBegun) throw std::runtime_error("a client that asked for a picture got no answer");
    return peak;
}

}  // namespace

void unreadPictures(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        report("service, 400 unread", target::UNREAD_PICTURES, peakBesideUnreadPictures());
    }
}

}  // namespace bench
