#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include "service/Service.h"

namespace service {

namespace http = boost::beast::http;
using HttpRequest = http::request<http::string_body>;
using HttpResponse = http::response<http::string_body>;
/// The version of every answer.
inline constexpr int HTTP_1_1 = 11;

/// What the server asks of whoever answers its requests.
struct HttpHandlers {
    std::size_t bodyLimit = 0;
    /// Sees the header alone, on the server's own thread, and may answer before the body is read.
    std::function<std::optional<HttpResponse>(const HttpRequest&)> screen;
    /// Answers a whole request on one of the handler threads. May block, on the disk for example.
    std::function<HttpResponse(const HttpRequest&)> answer;
};

/// An HTTP server whose connections wait on one thread of events, so a slow or silent client holds a connection and
/// never a thread. Whole requests go to a small pool of handler threads. One request to a connection.
class HttpServer {
public:
    /// Listens on the options' host and port. Throws std::runtime_error when that address cannot be used.
    HttpServer(const Options& options, HttpHandlers handlers);
    ~HttpServer();

    int port() const;

private:
    struct Loop;
    std::unique_ptr<Loop> _loop;
};

}  // namespace service
