#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <optional>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/serializer.hpp>

#include "service/HttpServer.h"
#include "service/ServerState.h"

namespace service {

/// One client's connection, from its accept to its close. Lives on the event thread, but for the handler's answer.
class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    /// `peer` has been admitted to `state`, and is released with this connection.
    HttpConnection(boost::asio::ip::tcp::socket socket, boost::asio::ip::address peer, ServerState& state,
                   boost::asio::thread_pool& handlers);
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;
    ~HttpConnection();

    void start();

private:
    using Error = boost::beast::error_code;

    void onHeader(const Error& error);
    void readBody();
    void onUnread(const Error& error);
    void queue();
    HttpResponse answer();
    void send(HttpResponse response);
    void writeSome();
    void drain();
    void owe();
    void settle();

    boost::beast::tcp_stream _stream;
    const boost::asio::ip::address _peer;
    ServerState& _state;
    boost::asio::thread_pool& _handlers;
    boost::beast::flat_buffer _buffer;
    http::request_parser<http::string_body> _parser;
    std::chrono::steady_clock::time_point _deadline;
    HttpResponse _response;
    std::optional<http::response_serializer<Payload>> _serializer;
    bool _owing = false;
    std::array<char, 4096> _scrap{};
};

}  // namespace service
