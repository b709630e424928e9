#include "service/HttpServer.h"

#include <array>
#include <atomic>
#include <stdexcept>
#include <string_view>
#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <fmt/core.h>

namespace service {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;
using Error = beast::error_code;

/// Also the most actions that can share a commit.
constexpr std::size_t HANDLER_THREADS = 8;
/// How long to wait before accepting again when the system has no descriptor to spare.
constexpr auto ACCEPT_RETRY = std::chrono::milliseconds(50);

constexpr std::string_view GO_ON = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr std::string_view BUSY = "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

/// What to answer a request that could not be read; nothing for a client that went away or ran out of time.
std::optional<http::status> statusOfUnread(const Error& error) {
    if (error == http::error::body_limit) return http::status::payload_too_large;
    const bool gone = error == http::error::end_of_stream || error == http::error::partial_message;
    const bool malformed = error.category() == make_error_code(http::error::bad_method).category();
    if (malformed && !gone) return http::status::bad_request;
    return std::nullopt;
}

/// What every connection shares.
struct Common {
    const HttpHandlers handlers;
    const std::chrono::milliseconds deadline;
    const std::size_t maxConnections;
    std::atomic<std::size_t> open = 0;
};

/// One client's connection, from its accept to its close. Lives on the event thread, but for the handler's answer.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, Common& common, asio::thread_pool& handlers)
        : _stream(std::move(socket)), _common(common), _handlers(handlers) {
        ++_common.open;
        _parser.body_limit(_common.handlers.bodyLimit);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { --_common.open; }

    void start() {
        // One clock for header and body, so bytes that trickle in do not buy more time.
        _stream.expires_after(_common.deadline);
        http::async_read_header(
            _stream, _buffer, _parser,
            [self = shared_from_this()](const Error& error, std::size_t) { self->onHeader(error); });
    }

private:
    void onHeader(const Error& error) {
        if (error) return onUnread(error);
        const HttpRequest& header = _parser.get();
        if (auto refusal = _common.handlers.screen(header)) return send(std::move(*refusal));
        if (!beast::iequals(header[http::field::expect], "100-continue")) return readBody();
        asio::async_write(_stream, asio::buffer(GO_ON.data(), GO_ON.size()),
                          [self = shared_from_this()](const Error& failed, std::size_t) {
                              if (!failed) self->readBody();
                          });
    }

    void readBody() {
        http::async_read(_stream, _buffer, _parser, [self = shared_from_this()](const Error& error, std::size_t) {
            if (error) return self->onUnread(error);
            asio::post(self->_handlers, [self] { self->answer(); });
        });
    }

    void onUnread(const Error& error) {
        if (const auto status = statusOfUnread(error)) send(HttpResponse(*status, HTTP_1_1));
    }

    /// On a handler thread.
    void answer() {
        HttpResponse response = _common.handlers.answer(_parser.get());
        asio::post(_stream.get_executor(), [self = shared_from_this(), response = std::move(response)]() mutable {
            self->send(std::move(response));
        });
    }

    void send(HttpResponse response) {
        _response = std::move(response);
        _response.keep_alive(false);
        _response.prepare_payload();
        if (_parser.get().method() == http::verb::head) _response.body().clear();
        _stream.expires_after(_common.deadline);
        http::async_write(_stream, _response, [self = shared_from_this()](const Error& failed, std::size_t) {
            Error ignored;
            self->_stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
            if (!failed) self->drain();
        });
    }

    /// Reads what the client still sends until it closes or the deadline passes. Closing on unread bytes would reset
    /// the connection, and the client might lose the answer, such as a refusal sent before its body was read.
    void drain() {
        _stream.async_read_some(asio::buffer(_scrap), [self = shared_from_this()](const Error& error, std::size_t) {
            if (!error) self->drain();
        });
    }

    beast::tcp_stream _stream;
    Common& _common;
    asio::thread_pool& _handlers;
    beast::flat_buffer _buffer;
    http::request_parser<http::string_body> _parser;
    HttpResponse _response;
    std::array<char, 4096> _scrap{};
};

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

struct HttpServer::Loop {
    Loop(const Options& options, HttpHandlers handlers)
        : common{std::move(handlers), options.requestDeadline, options.maxConnections},
          acceptor(listenOn(events, options.host, options.port)) {
        accept();
        thread = std::thread([this] { events.run(); });
    }

    ~Loop() {
        events.stop();
        thread.join();
        handlers.stop();
        handlers.join();
    }

    void accept() {
        acceptor.async_accept([this](const Error& error, tcp::socket socket) {
            if (error == asio::error::operation_aborted) return;
            if (error) {
                retry.expires_after(ACCEPT_RETRY);
                retry.async_wait([this](const Error& stopped) {
                    if (!stopped) accept();
                });
                return;
            }
            if (common.open < common.maxConnections) {
                std::make_shared<Connection>(std::move(socket), common, handlers)->start();
            } else {
                refuse(socket);
            }
            accept();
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
    Common common;
    asio::io_context events{1};
    asio::thread_pool handlers{HANDLER_THREADS};
    tcp::acceptor acceptor;
    asio::steady_timer retry{events};
    std::thread thread;
};

HttpServer::HttpServer(const Options& options, HttpHandlers handlers)
    : _loop(std::make_unique<Loop>(options, std::move(handlers))) {}

HttpServer::~HttpServer() = default;

int HttpServer::port() const {
    return _loop->acceptor.local_endpoint().port();
}

}  // namespace service
