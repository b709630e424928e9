/*
 * Plays clients over plain sockets: some leave a request unfinished, others send given bytes and
 * listen until the service closes. `connectTo` hands its socket to the caller, who has to close
 * it: `SlowConnections` does so in its destructor, `exchange` and `waitOutADeadline` before they
 * return.
 */
#include "SlowConnections.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <stdexcept>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace test {
namespace {

// Stops inside a header's value, without the blank line that ends the headers, so each byte from
// `trickle` only makes X-Slow longer.
constexpr std::string_view STARTED = "POST /android/rauk/action_v1.100.php HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
constexpr std::size_t CHUNK = 4096;
/// Far longer than any deadline that a test sets.
constexpr int SILENCE_LIMIT_MS = 60'000;

sockaddr_in loopbackAddress(std::string_view host, int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    // inet_pton needs a terminating zero, which a string_view does not promise, hence the copy.
    if (inet_pton(AF_INET, std::string(host).c_str(), &address.sin_addr) != 1)
        throw std::invalid_argument("no address");
    return address;
}

}  // namespace

SlowConnections::SlowConnections(int port, int trickling, int silent) {
    for (int i = 0; i < trickling; ++i) {
        _trickling.push_back(connectTo(port, crowdAddress(i)));
        sendAll(_trickling.back(), STARTED);
    }
    for (int i = 0; i < silent; ++i) _silent.push_back(connectTo(port, crowdAddress(i)));
}

SlowConnections::~SlowConnections() {
    for (const int socket : _trickling) close(socket);
    for (const int socket : _silent) close(socket);
}

void SlowConnections::trickle() {
    for (const int socket : _trickling) {
        if (isOpen(socket)) sendAll(socket, "x");
    }
}

int SlowConnections::open() const {
    return static_cast<int>(std::ranges::count_if(_trickling, isOpen) + std::ranges::count_if(_silent, isOpen));
}

std::string crowdAddress(int index, int addresses) {
    // Index 5 among 4 addresses gives 1 + 1, so 127.0.0.2.
    return fmt::format("127.0.0.{}", 1 + index % addresses);
}

int connectTo(int port, std::string_view from) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    // Source port 0 fixes only the address that the client comes from and leaves its port to the
    // system.
    const sockaddr_in source = loopbackAddress(from, 0), address = loopbackAddress(LOOPBACK, port);
    if (socket < 0 || bind(socket, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
        connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (socket >= 0) close(socket);
        throw std::runtime_error("cannot connect to the service");
    }
    return socket;
}

bool sendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and end the
        // test process. send may take only a part, so the loop goes on with the rest.
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

bool isOpen(int socket) {
    char byte = 0;
    // Peeking leaves a waiting byte for a later read. A result of 0 means closed and 1 means
    // answered, so only "would block" counts as open.
    const ssize_t read = recv(socket, &byte, 1, MSG_DONTWAIT | MSG_PEEK);
    return read < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
}

std::optional<std::string> receiveAll(int socket, std::chrono::milliseconds limit) {
    // The end is fixed once, so a service that answers in drips cannot stretch the limit.
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    std::string received;
    for (bool closed = false; !closed;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd waiting{.fd = socket, .events = POLLIN, .revents = 0};
        // A timeout or an interrupted wait goes back to the check of the time left, which decides
        // whether to give up.
        if (poll(&waiting, 1, static_cast<int>(left.count())) <= 0) continue;
        std::array<char, CHUNK> chunk{};
        const ssize_t read = recv(socket, chunk.data(), chunk.size(), 0);
        if (read > 0) received.append(chunk.data(), static_cast<std::size_t>(read));
        // An error such as a reset counts as closed too, and what came before it is still
        // returned.
        closed = read <= 0;
    }
    return received;
}

std::optional<std::string> exchange(int port, std::string_view request, std::chrono::milliseconds limit,
                                    std::string_view from) {
    const int socket = connectTo(port, from);
    // A request that could not be sent whole gives an empty string, just like a close without a
    // word.
    const auto received = sendAll(socket, request) ? receiveAll(socket, limit) : std::string();
    close(socket);
    return received;
}

void waitOutADeadline(int port) {
    const int socket = connectTo(port);
    pollfd waiting{.fd = socket, .events = POLLIN, .revents = 0};
    // A close makes the socket readable, and so do bytes sent before it; either ends the wait.
    const int ready = poll(&waiting, 1, SILENCE_LIMIT_MS);
    close(socket);
    if (ready <= 0) throw std::runtime_error("the service kept a silent connection open");
}

}  // namespace test
