#include "SlowConnections.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <stdexcept>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace test {
namespace {

constexpr std::string_view STARTED = "POST /android/rauk/action_v1.100.php HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
constexpr std::size_t CHUNK = 4096;

int connectTo(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (socket < 0 || connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (socket >= 0) close(socket);
        throw std::runtime_error("cannot connect to the service");
    }
    return socket;
}

bool sendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

/// Neither closed nor answered.
bool isOpen(int socket) {
    char byte = 0;
    const ssize_t read = recv(socket, &byte, 1, MSG_DONTWAIT | MSG_PEEK);
    return read < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
}

}  // namespace

SlowConnections::SlowConnections(int port, int trickling, int silent) {
    for (int i = 0; i < trickling; ++i) {
        _trickling.push_back(connectTo(port));
        sendAll(_trickling.back(), STARTED);
    }
    for (int i = 0; i < silent; ++i) _silent.push_back(connectTo(port));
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

std::optional<std::string> exchange(int port, std::string_view request, std::chrono::milliseconds limit) {
    const int socket = connectTo(port);
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    std::string received;
    bool closed = !sendAll(socket, request);
    while (!closed && std::chrono::steady_clock::now() < giveUp) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - std::chrono::steady_clock::now());
        pollfd waiting{.fd = socket, .events = POLLIN, .revents = 0};
        if (poll(&waiting, 1, static_cast<int>(std::max(left.count(), 1L))) <= 0) continue;
        std::array<char, CHUNK> chunk{};
        const ssize_t read = recv(socket, chunk.data(), chunk.size(), 0);
        if (read > 0) received.append(chunk.data(), static_cast<std::size_t>(read));
        closed = read <= 0;
    }
    close(socket);
    if (!closed) return std::nullopt;
    return received;
}

}  // namespace test
