#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Scope.h"
#include "engine/core/Singleton.h"

namespace engine {

/// How a request ended.
struct HttpResponse {
    int status = 0;  ///< 0 when no whole answer came: no connection, a time-out, a body too large.
    std::string body;

    bool ok() const { return status >= 200 && status < 300; }
};

/// Names and values, in the order in which they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Escapes everything but letters, digits and "-._~".
std::string percentEncode(std::string_view text);

/// Speaks http and verified https without ever blocking. Each request reports exactly once, at the start of a later
/// tick, unless its scope or handle has ended it before.
class HttpClient : public Singleton<HttpClient> {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static constexpr std::size_t MAX_BODY_BYTES = 8 * 1024 * 1024;

    HttpClient();
    ~HttpClient();

    Handle get(Scope& scope, const std::string& url, Callback done);
    Handle postForm(Scope& scope, const std::string& url, const FormFields& fields, Callback done);
    Handle postMultipart(Scope& scope, const std::string& url, const FormFields& fields, Callback done);

    /// Real time allowed to each later request, 15 s unless set.
    void setTimeout(Seconds timeout) { _timeout = timeout; }

    /// Whether some request has yet to report.
    bool busy() const;
    /// For runs on virtual time: blocks until every request under way is over, so that the next tick reports them.
    void waitForTransfers();
    /// For runs on virtual time: while answers are held none is reported, as on a slow connection.
    void holdAnswers(bool hold) { _holding = hold; }

private:
    struct Transfer;

    std::shared_ptr<Transfer> prepare(const std::string& url, Callback done) const;
    Handle start(Scope& scope, std::shared_ptr<Transfer> transfer);
    void pump();
    void poll();

    std::shared_ptr<void> _multi;
    std::vector<std::shared_ptr<Transfer>> _transfers;
    Seconds _timeout{15};
    bool _holding = false;
    Scope _scope;
};

}  // namespace engine
