#include <fstream>
#include <map>

#include <fcntl.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "service/ConnectionCap.h"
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
/// More clients than a limit of 256 open files holds with their pictures, and far fewer than a usual hard limit.
constexpr int CROWD = 200;
constexpr rlim_t LOW_LIMIT = 256;
/// Enough open files for anything this process holds, and few enough to take them all.
constexpr rlim_t TAKEN_AT_MOST = 1024;
constexpr std::string_view STATUS_LINE_START = "HTTP/1.1 200";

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
int askForPicture(int port, std::string_view name, std::string_view from = LOOPBACK) {
    const int socket = connectTo(port, from);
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

/// The status of the answer that has begun on the socket, such as "200"; "none" when none comes.
std::string statusOn(int socket) {
    std::string line(STATUS_LINE_START.size(), '\0');
    const bool begun = waitForBytes(socket, PICTURE_WAIT) &&
                       recv(socket, line.data(), line.size(), MSG_WAITALL) == static_cast<ssize_t>(line.size());
    return begun ? line.substr(line.find(' ') + 1) : "none";
}

/// Takes every descriptor that this process may open but `spare`, under a limit lowered for the while, and gives them
/// back with the limit.
class DescriptorsTaken {
public:
    explicit DescriptorsTaken(int spare) {
        getrlimit(RLIMIT_NOFILE, &_before);
        const rlimit lowered{.rlim_cur = std::min(_before.rlim_cur, TAKEN_AT_MOST), .rlim_max = _before.rlim_max};
        setrlimit(RLIMIT_NOFILE, &lowered);
        for (int taken = 0; (taken = open("/dev/null", O_RDONLY)) >= 0;) _taken.push_back(taken);
        for (int i = 0; i < spare && !_taken.empty(); ++i) {
            close(_taken.back());
            _taken.pop_back();
        }
    }
    DescriptorsTaken(const DescriptorsTaken&) = delete;
    DescriptorsTaken& operator=(const DescriptorsTaken&) = delete;
    ~DescriptorsTaken() {
        for (const int taken : _taken) close(taken);
        setrlimit(RLIMIT_NOFILE, &_before);
    }

private:
    rlimit _before{};
    std::vector<int> _taken;
};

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

// The client's socket and the service's side of it take the two left, so none is there for the file.
TEST_F(PictureFiles, IsBusyAndNotMissingWhenNoDescriptorIsLeftToOpenIt) {
    serve(std::chrono::seconds(5), std::chrono::seconds(5));
    const auto statusLine = [&] {
        const std::string reply = exchange(server->port(), pictureRequest("big.png"), PICTURE_WAIT).value_or("none");
        return reply.substr(0, reply.find('\r'));
    };
    // Asked for once while descriptors are to be had: the sanitizers check each type the first time that they see it,
    // and need a descriptor to do so.
    EXPECT_EQ(statusLine(), "HTTP/1.1 200 OK");
    std::string whileTaken;
    {
        const DescriptorsTaken taken(2);
        whileTaken = statusLine();
    }
    EXPECT_EQ(whileTaken, "HTTP/1.1 503 Service Unavailable");
    EXPECT_EQ(statusLine(), "HTTP/1.1 200 OK");
}

// As the game's own service does, within the game's process.
TEST_F(PictureFiles, AServiceRaisesTheOpenFileLimitOfTheProgramThatItRunsIn) {
    rlimit before{};
    getrlimit(RLIMIT_NOFILE, &before);
    const rlimit lowered{.rlim_cur = std::min(before.rlim_cur, LOW_LIMIT), .rlim_max = before.rlim_max};
    setrlimit(RLIMIT_NOFILE, &lowered);
    serve(std::chrono::seconds(5), std::chrono::seconds(5));
    rlimit running{};
    getrlimit(RLIMIT_NOFILE, &running);
    setrlimit(RLIMIT_NOFILE, &before);
    EXPECT_EQ(running.rlim_cur, before.rlim_max);
}

// A connection that sends a picture holds two descriptors. A cap that the limit cannot hold leaves a request without
// one for its picture, and a new client without one for its socket until a stalled reader is cut off.
TEST_F(PictureFiles, AtTheOpenFileLimitEachClientIsAnsweredOrRefusedAndNoneIsToldThePictureIsMissing) {
    rlimit own{};
    getrlimit(RLIMIT_NOFILE, &own);
    const std::pair<std::string, std::size_t> limits[] = {
        {fmt::format("ulimit -n {}", LOW_LIMIT), LOW_LIMIT},
        {fmt::format("ulimit -Sn {}", LOW_LIMIT), own.rlim_max},
    };
    std::ofstream(folder.path() / "config.json") << R"({"pictureFolder": "pictures"})";
    ServiceProgram::lendFolder(folder.path());
    const std::string flags = fmt::format("--db '{0}/service.db' --config '{0}/config.json'", folder.path().string());
    for (const auto& [shell, limit] : limits) {
        SCOPED_TRACE(shell);
        const ServiceProgram program(flags, shell);
        EXPECT_EQ(program.openFileLimit(), limit) << "the soft limit is raised to the hard one";

        std::vector<int> clients;
        for (int i = 0; i < CROWD; ++i) clients.push_back(askForPicture(program.port(), "big.png", crowdAddress(i)));
        std::map<std::string, int> statuses;
        for (const int client : clients) ++statuses[statusOn(client)];
        EXPECT_LT(program.openFiles(), program.openFileLimit()) << "the service kept a descriptor for the next client";
        clients.push_back(askForPicture(program.port(), "big.png", "127.0.0.9"));
        const std::string latecomer = statusOn(clients.back());
        EXPECT_GE(program.openFiles(pictures / "big.png"), static_cast<std::size_t>(statuses["200"]))
            << "the next client waited until a stalled reader was cut off";
        for (const int client : clients) close(client);

        EXPECT_TRUE(latecomer == "200" || latecomer == "503") << latecomer;
        EXPECT_GT(statuses["200"], 0);
        for (const auto& [status, count] : statuses) {
            EXPECT_TRUE(status == "200" || status == "503") << count << " were answered " << status;
        }
        if (service::connectionsWithin(limit) > CROWD) {
            EXPECT_EQ(statuses["200"], CROWD) << "the raised limit holds them all";
        }
    }
}

// As an operator's account, which may not read every file: run as root, the service would read them all.
TEST(UnreadablePicture, IsRefusedAndNotSentAsAnEmptyOne) {
    const TempDir folder;
    fs::create_directory(folder.path() / "pictures");
    std::ofstream(folder.path() / "pictures/open.png") << "picture";
    std::ofstream(folder.path() / "pictures/locked.png") << "picture";
    fs::permissions(folder.path() / "pictures/locked.png", fs::perms::none);
    // A folder on the way that may not be searched hides the file as well as an unreadable file does.
    const fs::path shut = folder.path() / "pictures/shut";
    fs::create_directory(shut);
    std::ofstream(shut / "inside.png") << "picture";
    std::ofstream(folder.path() / "config.json") << R"({"pictureFolder": "pictures"})";
    ServiceProgram::lendFolder(folder.path());
    fs::permissions(shut, fs::perms::none);
    ServiceProgram program(fmt::format("--db '{}' --config '{}'", (folder.path() / "service.db").string(),
                                       (folder.path() / "config.json").string()));

    const std::pair<const char*, const char*> cases[] = {{"open.png", "200 OK"},
                                                         {"locked.png", "403 Forbidden"},
                                                         {"shut/inside.png", "403 Forbidden"},
                                                         {"shut/missing.png", "403 Forbidden"},
                                                         {"missing.png", "404 Not Found"}};
    for (const auto& [name, status] : cases) {
        const std::string reply = exchange(program.port(), pictureRequest(name), PICTURE_WAIT).value_or("no answer");
        EXPECT_TRUE(reply.starts_with(fmt::format("HTTP/1.1 {}\r\n", status))) << name << "\n" << reply;
    }
    EXPECT_EQ(program.stop(), 0);
    fs::permissions(shut, fs::perms::owner_all);
}

}  // namespace
}  // namespace test
