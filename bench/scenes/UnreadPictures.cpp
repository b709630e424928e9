#include <array>
#include <fstream>

#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Figures.h"
#include "Gauges.h"
#include "Scenes.h"
#include "service/ConnectionCap.h"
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
constexpr std::string_view SENDING = "HTTP/1.1 200";

constexpr std::size_t FULL_PICTURE_BYTES = 20 << 20;
/// Small, since thousands of them are in the system's memory, which the service's figure leaves out.
constexpr int FULL_BUFFER_BYTES = 16 * 1024;
/// Enough for the cap at its highest, at the share of 225 that each may hold.
constexpr int FULL_ADDRESSES = 64;
/// Outside the crowd, whose addresses have room left.
constexpr std::string_view LATECOMER = "127.0.1.1";
/// The bench's own files beside its clients.
constexpr std::size_t OWN_FILES = 64;

/// The real program, with one large picture in its folder.
struct PictureService {
    explicit PictureService(std::size_t pictureBytes) : program(startIn(folder.path(), pictureBytes)) {}

    static test::ServiceProgram startIn(const std::filesystem::path& folder, std::size_t pictureBytes) {
        std::filesystem::create_directory(folder / "pictures");
        std::ofstream(folder / "pictures/big.png", std::ios::binary) << std::string(pictureBytes, 'p');
        std::ofstream(folder / "config.json") << R"({"pictureFolder": "pictures"})";
        test::ServiceProgram::lendFolder(folder);
        return test::ServiceProgram(fmt::format("--db '{0}/service.db' --config '{0}/config.json'", folder.string()));
    }

    const test::TempDir folder;
    test::ServiceProgram program;
};

/// Clients that have each asked for the picture and read nothing of it. Closed with this object.
struct UnreadClients {
    UnreadClients(int port, int count, int bufferBytes, int addresses) {
        for (int i = 0; i < count; ++i) {
            sockets.push_back(test::connectTo(port, test::crowdAddress(i, addresses)));
            setsockopt(sockets.back(), SOL_SOCKET, SO_RCVBUF, &bufferBytes, sizeof bufferBytes);
            test::sendAll(sockets.back(), UNREAD_REQUEST);
        }
        for (const int client : sockets) {
            pollfd waiting{.fd = client, .events = POLLIN, .revents = 0};
            if (poll(&waiting, 1, UNREAD_WAIT_MS) != 1) throw std::runtime_error("a client got no answer");
            std::array<char, SENDING.size()> status{};
            recv(client, status.data(), status.size(), MSG_PEEK | MSG_WAITALL);
            if (std::string_view(status.data(), status.size()) != SENDING)
                throw std::runtime_error("a client that asked for a picture was refused");
        }
    }
    UnreadClients(const UnreadClients&) = delete;
    UnreadClients& operator=(const UnreadClients&) = delete;
    ~UnreadClients() {
        for (const int client : sockets) close(client);
    }

    std::vector<int> sockets;
};

/// The real program's highest resident memory, in MB, once every client has the start of its answer.
double peakBesideUnreadPictures() {
    const PictureService service(UNREAD_PICTURE_BYTES);
    const UnreadClients clients(service.program.port(), UNREAD_CLIENTS, UNREAD_BUFFER_BYTES, test::CROWD_ADDRESSES);
    return service.program.memoryPeak() / MB;
}

struct AtTheCap {
    int cap;
    double peak;
};

/// The same with as many clients as the service takes under the open-file limit that it raised for itself; one more is
/// refused.
AtTheCap peakAtTheCap() {
    const PictureService service(FULL_PICTURE_BYTES);
    const int cap = static_cast<int>(service::connectionCap(service.program.openFileLimit()));
    if (service::raiseOpenFileLimit() < static_cast<std::size_t>(cap) + OWN_FILES)
        throw std::runtime_error("the bench may not open a client for each connection of the service");
    const UnreadClients clients(service.program.port(), cap, FULL_BUFFER_BYTES, FULL_ADDRESSES);
    const std::string refused =
        test::exchange(service.program.port(), UNREAD_REQUEST, std::chrono::milliseconds(UNREAD_WAIT_MS), LATECOMER)
            .value_or("no answer");
    if (!refused.starts_with("HTTP/1.1 503 ")) throw std::runtime_error("the service took more than its cap");
    return {cap, service.program.memoryPeak() / MB};
}

}  // namespace

void unreadPictures(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        report("service, 400 unread", target::UNREAD_PICTURES, peakBesideUnreadPictures());
    }
}

void unreadAtTheCap(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        const auto [cap, peak] = peakAtTheCap();
        report(fmt::format("service, {} held", cap), target::AT_THE_CAP, peak);
    }
}

}  // namespace bench
