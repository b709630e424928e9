#include "service/HttpConnection.h"

#include <exception>
#include <string_view>

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <fmt/core.h>

namespace service {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;

/// What the system may hold of an answer that the client has not taken yet. A client must take some of it within the
/// send timeout, or it counts as stalled; left to itself the system would let a stalled client hold megabytes.
constexpr int SEND_BUFFER_BYTES = 64 * 1024;

constexpr std::string_view GO_ON = "HTTP/1.1 100 Continue\r\n\r\n";

/// What to answer a request that could not be read; nothing for a client that went away or ran out of time.
std::optional<http::status> statusOfUnread(const beast::error_code& error) {
    if (error == http::error::body_limit) return http::status::payload_too_large;
    const bool gone = error == http::error::end_of_stream || error == http::error::partial_message;
    const bool malformed = error.category() == make_error_code(http::error::bad_method).category();
    if (malformed && !gone) return http::status::bad_request;
    return std::nullopt;
}

HttpResponse statusAlone(http::status status) {
    HttpResponse response(status, HTTP_1_1);
    response.keep_alive(false);
    response.prepare_payload();
    return response;
}

/// The result of a handler's step, or 500 when it throws. Only the fault is logged: the request holds the player's
/// credential.
template <class Step>
auto orServerError(const Step& step) -> decltype(step()) {
    try {
        return step();
    } catch (const std::exception& error) {
        fmt::print(stderr, "service: {}\n", error.what());
    } catch (...) {
        fmt::print(stderr, "service: a fault of no known kind\n");
    }
    return statusAlone(http::status::internal_server_error);
}

}  // namespace

HttpConnection::HttpConnection(tcp::socket socket, asio::ip::address peer, ServerState& state,
                               asio::thread_pool& handlers)
    : _stream(std::move(socket)), _peer(std::move(peer)), _state(state), _handlers(handlers) {
    _parser.body_limit(_state.handlers.bodyLimit);
    Error ignored;
    _stream.socket().set_option(asio::socket_base::send_buffer_size(SEND_BUFFER_BYTES), ignored);
}

HttpConnection::~HttpConnection() {
    settle();
    _state.release(_peer);
}

void HttpConnection::start() {
    // One clock for header and body, so bytes that trickle in do not buy more time; and for the wait for a handler.
    _deadline = std::chrono::steady_clock::now() + _state.deadline;
    _stream.expires_at(_deadline);
    http::async_read_header(_stream, _buffer, _parser,
                            [self = shared_from_this()](const Error& error, std::size_t) { self->onHeader(error); });
}

void HttpConnection::onHeader(const Error& error) {
    if (error) return onUnread(error);
    const HttpRequest& header = _parser.get();
    if (auto refusal = orServerError([&] { return _state.handlers.screen(header); })) return send(std::move(*refusal));
    if (!beast::iequals(header[http::field::expect], "100-continue")) return readBody();
    asio::async_write(_stream, asio::buffer(GO_ON.data(), GO_ON.size()),
                      [self = shared_from_this()](const Error& failed, std::size_t) {
                          if (!failed) self->readBody();
                      });
}

void HttpConnection::readBody() {
    http::async_read(_stream, _buffer, _parser, [self = shared_from_this()](const Error& error, std::size_t) {
        if (error) return self->onUnread(error);
        self->queue();
    });
}

void HttpConnection::onUnread(const Error& error) {
    if (const auto status = statusOfUnread(error)) send(statusAlone(*status));
}

void HttpConnection::queue() {
    owe();
    asio::post(_handlers, [self = shared_from_this()] {
        HttpResponse response = self->answer();
        asio::post(self->_stream.get_executor(),
                   [self, response = std::move(response)]() mutable { self->send(std::move(response)); });
    });
}

/// On a handler thread.
HttpResponse HttpConnection::answer() {
    // Its client may have given up, and a stopping server starts nothing new.
    if (_state.stopping() || std::chrono::steady_clock::now() > _deadline) {
        return statusAlone(http::status::service_unavailable);
    }
    return orServerError([&] { return _state.handlers.answer(_parser.get()); });
}

void HttpConnection::send(HttpResponse response) {
    owe();
    _response = std::move(response);
    _response.keep_alive(false);
    try {
        _response.prepare_payload();
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "service: an answer that HTTP cannot carry: {}\n", error.what());
        _response = statusAlone(http::status::internal_server_error);
    }
    if (_parser.get().method() == http::verb::head) _response.body().clear();
    _serializer.emplace(_response);
    _stream.expires_after(_state.sendTimeout);
    writeSome();
}

void HttpConnection::writeSome() {
    http::async_write_some(_stream, *_serializer, [self = shared_from_this()](const Error& failed, std::size_t) {
        if (!failed && !self->_serializer->is_done()) {
            // The client took some, so it has another send timeout; but not during a stop, which must end.
            if (!self->_state.stopping()) self->_stream.expires_after(self->_state.sendTimeout);
            return self->writeSome();
        }
        self->settle();
        Error ignored;
        self->_stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        if (failed) return;
        self->_stream.expires_after(self->_state.deadline);
        self->drain();
    });
}

/// Reads what the client still sends until it closes, or for a request's deadline after the answer. Closing on unread
/// bytes would reset the connection, and the client might lose the answer, such as a refusal sent before its body was
/// read.
void HttpConnection::drain() {
    _stream.async_read_some(asio::buffer(_scrap), [self = shared_from_this()](const Error& error, std::size_t) {
        if (!error) self->drain();
    });
}

void HttpConnection::owe() {
    if (!_owing) _state.owe();
    _owing = true;
}

void HttpConnection::settle() {
    if (_owing) _state.settle();
    _owing = false;
}

}  // namespace service
