#include <fstream>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "service/Service.h"
#include "support/ServiceProgram.h"
#include "support/SlowConnections.h"
#include "support/TempDir.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::size_t PICTURE_BYTES = 4 << 20;
constexpr std::size_t UNREAD = 64;
/// Far less than a picture, so that most of what a client has not read stays with the service.
constexpr int CLIENT_BUFFER_BYTES = 64 * 1024;
constexpr std::size_t READ_BYTES = 16384;
/// How long a steady reader waits between reads: far within the deadline.
constexpr auto READ_PACE = 5ms;
constexpr auto DEADLINE = 200ms;
/// So that a reader may pause for several deadlines and still be well within it.
constexpr int DEADLINES_IN_A_SEND_TIMEOUT = 10;
constexpr auto SEND_TIMEOUT = DEADLINE * DEADLINES_IN_A_SEND_TIMEOUT;
constexpr auto PICTURE_WAIT = 20s;
constexpr double KB = 1024;

std::string pictureBytes() {
    constexpr int PATTERN = 251;
    std::string bytes(PICTURE_BYTES, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i % PATTERN);
    return bytes;
}

std::string pictureRequest(std::string_view name) {
    return fmt::format("GET /minigame/morlix/{} HTTP/1.1\r\nHost: h\r\n\r\n", name);
}

std::string_view bodyOf(std::string_view reply) {
    const std::size_t end = reply.find("\r\n\r\n");
    return end == std::string_view::npos ? "" : reply.substr(end + 4);
}

double residentBytes() {
    constexpr std::string_view RESIDENT = "VmRSS:";
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(RESIDENT)) return std::stod(line.substr(RESIDENT.size())) * KB;
    throw std::runtime_error("cannot read this process's memory");
}

/// A client that asks for a picture and reads its answer only when it chooses.
int askForPicture(int port, std::string_view name) {
    const int socket = connectTo(port);
    setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &CLIENT_BUFFER_BYTES, sizeof CLIENT_BUFFER_BYTES);
    sendAll(socket, pictureRequest(name));
    return socket;
}

/// Silent connections closed one after another, each at its deadline: a wait of more than `count` deadlines by the
/// service's own clock.
void waitOutDeadlines(int port, int count) {
    for (int i = 0; i < count; ++i) waitOutADeadline(port);
}

bool waitForBytes(int socket, std::chrono::milliseconds limit) {
    pollfd waiting{.fd = socket, .events = POLLIN, .revents = 0};
    return poll(&waiting, 1, static_cast<int>(limit.count())) == 1;
}

/// A service whose picture folder holds one large picture.
class PictureFiles : public testing::Test {
protected:
    PictureFiles() {
        fs::create_directory(pictures);
        std::ofstream(pictures / "big.png", std::ios::binary) << picture;
    }

    void serve(std::chrono::milliseconds deadline, std::chrono::milliseconds sendTimeout) {
        server.emplace(service::Options{
            .config = {.pictureFolder = pictures}, .requestDeadline = deadline, .sendTimeout = sendTimeout});
    }

    /// The rest of the answer after `received`, which must then be the whole picture.
    void expectWholePicture(std::string received, int client) const {
        received += receiveAll(client, PICTURE_WAIT).value_or("");
        EXPECT_TRUE(received.starts_with("HTTP/1.1 200 "));
        EXPECT_EQ(bodyOf(received).size(), PICTURE_BYTES);
        EXPECT_TRUE(bodyOf(received) == picture);
    }

    /// A stalled client is closed before it has the whole picture.
    static void expectCutShort(int client) {
        const auto got = receiveAll(client, PICTURE_WAIT);
        ASSERT_TRUE(got.has_value()) << "a stalled client is kept";
        EXPECT_LT(bodyOf(*got).size(), PICTURE_BYTES);
    }

    const std::string picture = pictureBytes();
    TempDir folder;
    fs::path pictures = folder.path() / "pictures";
    std::optional<service::Service> server;
};

TEST_F(PictureFiles, AnswersThatNobodyReadsCostTheServiceLittleMemory) {
    serve(std::chrono::seconds(5), std::chrono::seconds(5));
    const double before = residentBytes();
    std::vector<int> clients;
    for (std::size_t i = 0; i < UNREAD; ++i) clients.push_back(askForPicture(server->port(), "big.png"));
    for (const int client : clients) ASSERT_TRUE(waitForBytes(client, PICTURE_WAIT)) << "an answer did not begin";
    const double grown = residentBytes() - before;
    for (const int client : clients) close(client);
    // Whole pictures would take four times as much.
    EXPECT_LT(grown, static_cast<double>(UNREAD * PICTURE_BYTES) / 4) << grown / KB / KB << " MB";
}

TEST_F(PictureFiles, ASteadyReaderGetsAllOfAPictureThatOutlastsTheDeadlineAndAStalledOneIsClosed) {
    serve(DEADLINE, DEADLINE);
    const int steady = askForPicture(server->port(), "big.png");
    const int stalled = askForPicture(server->port(), "big.png");
    // A silent connection is closed at its deadline. Two in a row outlast the steady client's request, and give the
    // stalled client, whose buffers were full long before the first was closed, a whole deadline without progress.
    std::string received;
    for (int deadlines = 0; deadlines < 2; ++deadlines) {
        const int marker = connectTo(server->port());
        for (bool closed = false; !closed; closed = waitForBytes(marker, READ_PACE)) {
            std::array<char, READ_BYTES> piece{};
            const ssize_t read = recv(steady, piece.data(), piece.size(), 0);
            received.append(piece.data(), static_cast<std::size_t>(std::max<ssize_t>(read, 0)));
        }
        close(marker);
    }
    expectWholePicture(received, steady);
    expectCutShort(stalled);
    close(steady);
    close(stalled);
}

// A reader on a slow link takes nothing for a while, and then a burst, as its window opens again.
TEST_F(PictureFiles, AReaderWhoPausesWithinTheSendTimeoutGetsAllOfAPictureAndOneWhoStopsIsClosed) {
    serve(DEADLINE, SEND_TIMEOUT);
    const int pausing = askForPicture(server->port(), "big.png");
    const int stopped = askForPicture(server->port(), "big.png");
    ASSERT_TRUE(waitForBytes(pausing, PICTURE_WAIT)) << "an answer did not begin";
    std::array<char, READ_BYTES> piece{};
    const ssize_t read = recv(pausing, piece.data(), piece.size(), 0);
    // Longer than a request's deadline, far shorter than the send timeout.
    waitOutDeadlines(server->port(), 2);
    expectWholePicture(std::string(piece.data(), static_cast<std::size_t>(std::max<ssize_t>(read, 0))), pausing);
    // By now the other has taken nothing for more than a send timeout.
    waitOutDeadlines(server->port(), DEADLINES_IN_A_SEND_TIMEOUT);
    expectCutShort(stopped);
    close(pausing);
    close(stopped);
}

// As an operator's account, which may not read every file: run as root, the service would read them all.
TEST(UnreadablePicture, IsRefusedAndNotSentAsAnEmptyOne) {
    const TempDir folder;
    fs::create_directory(folder.path() / "pictures");
    std::ofstream(folder.path() / "pictures/open.png") << "picture";
    std::ofstream(folder.path() / "pictures/locked.png") << "picture";
    fs::permissions(folder.path() / "pictures/locked.png", fs::perms::none);
    std::ofstream(folder.path() / "config.json") << R"({"pictureFolder": "pictures"})";
    ServiceProgram::lendFolder(folder.path());
    ServiceProgram program(fmt::format("--db '{}' --config '{}'", (folder.path() / "service.db").string(),
                                       (folder.path() / "config.json").string()));

    const std::pair<const char*, const char*> cases[] = {{"open.png", "200 OK"}, {"locked.png", "403 Forbidden"}};
    for (const auto& [name, status] : cases) {
        const std::string reply = exchange(program.port(), pictureRequest(name), PICTURE_WAIT).value_or("no answer");
        EXPECT_TRUE(reply.starts_with(fmt::format("HTTP/1.1 {}\r\n", status))) << name << "\n" << reply;
    }
    EXPECT_EQ(program.stop(), 0);
}

}  // namespace
}  // namespace test
