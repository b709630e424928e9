#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include "service/Payload.h"
#include "service/Service.h"

namespace service {

namespace http = boost::beast::http;
using HttpRequest = http::request<http::string_body>;
using HttpResponse = http::response<Payload>;
/// The version of every answer.
inline constexpr int HTTP_1_1 = 11;
/// How many requests are answered at once. Also the most actions that can share a commit.
inline constexpr std::size_t HANDLER_THREADS = 8;

/// What the server asks of whoever answers its requests.
///
/// A handler may throw: its request is then answered 500, the fault is logged without the request, and the server
/// goes on. So is an answer that no HTTP message can carry, such as a 204 with a body. A handler must not keep the
/// request past its return, nor call back into the server, whose stop waits for it.
struct HttpHandlers {
    std::size_t bodyLimit = 0;
    /// Sees the header alone, on the server's own thread, and may answer before the body is read. Must not block:
    /// every connection waits on that thread.
    std::function<std::optional<HttpResponse>(const HttpRequest&)> screen;
    /// Answers a whole request on one of the handler threads, several at once. May block, on the disk for example,
    /// but holds one of few threads while it does. Not called for a request that waited for a thread past its
    /// deadline, or that was read when the server began to stop: that one is told 503.
    std::function<HttpResponse(const HttpRequest&)> answer;
};

/// The address that a server is to answer on, taken before the server is made, so that a start that cannot have it is
/// refused before anything else is made. Connections wait in the system's queue until the server takes them.
class HttpAddress {
public:
    /// Listens on the options' host and port. Throws std::runtime_error when that address cannot be used.
    explicit HttpAddress(const Options& options);
    HttpAddress(HttpAddress&&) noexcept;
    ~HttpAddress();

private:
    friend class HttpServer;
    struct Socket;
    std::unique_ptr<Socket> _socket;
};

/// An HTTP server whose connections wait on one thread of events, so a slow or silent client holds a connection and
/// never a thread. Whole requests go to a small pool of handler threads. One request to a connection.
class HttpServer {
public:
    /// Listens on the options' host and port. Throws std::runtime_error when that address cannot be used.
    HttpServer(const Options& options, HttpHandlers handlers);
    /// Answers on an address already taken.
    HttpServer(HttpAddress address, const Options& options, HttpHandlers handlers);
    /// Stops taking connections, refuses the requests that no handler has taken, and waits with no time limit of its
    /// own for the handlers that have begun: the service's are done within two of the database's busy timeouts (3 s
    /// each), beyond the disk's own time. Each answer then has one send timeout to go, and the server closes.
    ~HttpServer();

    int port() const;

private:
    struct Loop;
    std::unique_ptr<Loop> _loop;
};

}  // namespace service
