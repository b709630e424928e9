#include "service/HttpServer.h"

#include <exception>
#include <stdexcept>
#include <string_view>
#include <thread>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <fmt/core.h>

#include "service/HttpConnection.h"
#include "service/ServerState.h"

namespace service {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using Error = boost::beast::error_code;

/// How long to wait before accepting again when the system has no descriptor to spare.
constexpr auto ACCEPT_RETRY = std::chrono::milliseconds(50);

constexpr std::string_view BUSY = "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

tcp::acceptor listenOn(asio::io_context& events, const std::string& host, int port) {
    Error error;
    const auto found = tcp::resolver(events).resolve(host, std::to_string(port), tcp::resolver::numeric_service, error);
    tcp::acceptor acceptor(events);
    const auto failed = [&] { return error || found.empty(); };
    if (!failed()) acceptor.open(found.begin()->endpoint().protocol(), error);
    if (!failed()) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!failed()) acceptor.bind(found.begin()->endpoint(), error);
    if (!failed()) acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (failed()) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
    return acceptor;
}

}  // namespace

/// The loop of events and the socket that listens on it, which a server takes over.
struct HttpAddress::Socket {
    asio::io_context events{1};
    tcp::acceptor acceptor{events};
};

HttpAddress::HttpAddress(const Options& options) : _socket(std::make_unique<Socket>()) {
    _socket->acceptor = listenOn(_socket->events, options.host, options.port);
}

HttpAddress::HttpAddress(HttpAddress&&) noexcept = default;
HttpAddress::~HttpAddress() = default;

struct HttpServer::Loop {
    Loop(HttpAddress address, const Options& options, HttpHandlers handlers)
        : state(options, std::move(handlers)), listening(std::move(address._socket)) {
        accept();
        thread = std::thread([this] { runEvents(); });
    }

    ~Loop() {
        asio::post(events, [this] {
            Error ignored;
            acceptor.close(ignored);
            retry.cancel();
        });
        // No time limit of its own: one could end the loop under a handler that is still committing, and lose the
        // answer to a change that was kept. The handlers' waits on the disk and the answers' send timeout bound it.
        state.stop();
        events.stop();
        thread.join();
        handlers.stop();
        handlers.join();
    }

    /// A fault that escapes a connection's step loses that connection alone.
    void runEvents() {
        for (;;) {
            try {
                events.run();
                return;
            } catch (const std::exception& error) {
                fmt::print(stderr, "service: {}\n", error.what());
            }
        }
    }

    void accept() {
        acceptor.async_accept([this](const Error& error, tcp::socket socket) {
            if (!acceptor.is_open()) return;
            if (error) {
                retry.expires_after(ACCEPT_RETRY);
                retry.async_wait([this](const Error& stopped) {
                    if (!stopped) accept();
                });
                return;
            }
            // Armed first, so that a fault in taking this one on does not stop the accepting.
            accept();
            Error gone;
            const asio::ip::address peer = socket.remote_endpoint(gone).address();
            if (!gone && state.admit(peer)) {
                std::make_shared<HttpConnection>(std::move(socket), peer, state, handlers)->start();
            } else {
                refuse(socket);
            }
        });
    }

    /// Said at once and without waiting: a full socket buffer just loses the words.
    static void refuse(tcp::socket& socket) {
        Error ignored;
        socket.non_blocking(true, ignored);
        socket.write_some(asio::buffer(BUSY.data(), BUSY.size()), ignored);
        socket.shutdown(tcp::socket::shutdown_both, ignored);
    }

    // Destroyed from the last: the pool's and the loop's pending work hold connections, which need both the loop and
    // what the connections share.
    ServerState state;
    std::unique_ptr<HttpAddress::Socket> listening;
    asio::io_context& events = listening->events;
    // Keeps the loop running when nothing waits on it, as when a stop has closed the acceptor and every request left is
    // with a handler: their answers are still to be written.
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{events.get_executor()};
    asio::thread_pool handlers{HANDLER_THREADS};
    tcp::acceptor& acceptor = listening->acceptor;
    asio::steady_timer retry{events};
    std::thread thread;
};

HttpServer::HttpServer(const Options& options, HttpHandlers handlers)
    : HttpServer(HttpAddress(options), options, std::move(handlers)) {}

HttpServer::HttpServer(HttpAddress address, const Options& options, HttpHandlers handlers)
    : _loop(std::make_unique<Loop>(std::move(address), options, std::move(handlers))) {}

HttpServer::~HttpServer() = default;

int HttpServer::port() const {
    return _loop->acceptor.local_endpoint().port();
}

}  // namespace service
