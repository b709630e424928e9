/*
 * Runs HTTP requests through one libcurl multi handle, driven from the clock's poll signal. Each
 * public call builds a `Transfer` in `prepare`, adds its body and passes it to `start`, which
 * registers it and ties it to the caller's scope. On a tick `pump` moves the bytes and marks ended
 * transfers finished, then `poll` runs their callbacks. Two flags carry the state: `finished` says
 * that the outcome is known, `active` that someone still waits for it.
 */
#include "engine/net/HttpClient.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/core/Clock.h"

namespace engine {
namespace {

constexpr long MAX_REDIRECTS = 5;
constexpr int WAIT_SLICE_MS = 100;

/// Loopback never goes through a proxy, on top of whatever the environment exempts.
std::string proxyExemptions() {
    const char* exempt = std::getenv("no_proxy");
    if (!exempt) exempt = std::getenv("NO_PROXY");
    const std::string others = exempt ? exempt : "";
    // A lone "*" stays as it is, because curl takes it as a wildcard only when it is the entire
    // list.
    return others == "*" ? others : "localhost,127.0.0.0/8,::1," + others;
}

// Returning fewer bytes than were offered makes curl abort the transfer, so an oversized body ends
// as a failure with status 0. A body of exactly `MAX_BODY_BYTES` still passes.
std::size_t appendBounded(char* data, std::size_t, std::size_t size, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + size > HttpClient::MAX_BODY_BYTES) return 0;
    body.append(data, size);
    return size;
}

}  // namespace

struct HttpClient::Transfer : Link {
    // The easy handle must leave the multi handle before it is cleaned up. Members then die in
    // reverse order: `easy` before the `parts` it sends, and `multi` last, so a transfer may
    // outlive the client.
    ~Transfer() override { curl_multi_remove_handle(multi.get(), easy.get()); }

    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(easy.get(), option, value);
    }

    // Without a whole answer the status stays 0 and the partial body is dropped, even if a 200
    // header had already come in.
    void finish(bool arrived) {
        long status = 0;
        if (arrived) curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        if (!arrived) response.body.clear();
        response.status = static_cast<int>(status);
        finished = true;
    }

    std::shared_ptr<void> multi;
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> parts{nullptr, curl_mime_free};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
    HttpResponse response;
    bool finished = false;
    Callback done;
};

std::string percentEncode(std::string_view text) {
    constexpr std::string_view PLAIN = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char letter : text) {
        if (PLAIN.find(letter) != std::string_view::npos) {
            encoded += letter;
        } else {
            // The cast keeps bytes above 127 from turning negative where char is signed: "é" in
            // UTF-8 becomes "%C3%A9".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        }
    }
    return encoded;
}

HttpClient::HttpClient() {
    // Being static, the global start-up runs once per process, and a later client reuses its
    // result.
    static const CURLcode startUp = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (startUp == CURLE_OK) _multi.reset(curl_multi_init(), curl_multi_cleanup);
    if (!_multi) throw std::runtime_error("cannot start the HTTP client");
    Clock::getInstance().onPoll.connect(_scope, [this] { poll(); });
}

HttpClient::~HttpClient() = default;

Handle HttpClient::get(Scope& scope, const std::string& url, Callback done) {
    return start(scope, prepare(url, std::move(done)));
}

Handle HttpClient::postForm(Scope& scope, const std::string& url, const FormFields& fields, Callback done) {
    std::string body;
    for (const auto& [name, value] : fields) {
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", percentEncode(name), percentEncode(value));
    }
    auto transfer = prepare(url, std::move(done));
    // Curl copies the text here, which matters because `body` is gone before the request is sent.
    // Fields a = "x y" and b = "1&2" give "a=x%20y&b=1%262".
    transfer->set(CURLOPT_COPYPOSTFIELDS, body.c_str());
    return start(scope, std::move(transfer));
}

Handle HttpClient::postMultipart(Scope& scope, const std::string& url, const FormFields& fields, Callback done) {
    auto transfer = prepare(url, std::move(done));
    transfer->parts.reset(curl_mime_init(transfer->easy.get()));
    for (const auto& [name, value] : fields) {
        curl_mimepart* part = curl_mime_addpart(transfer->parts.get());
        curl_mime_name(part, name.c_str());
        // The explicit length lets a value hold zero bytes.
        curl_mime_data(part, value.data(), value.size());
    }
    transfer->set(CURLOPT_MIMEPOST, transfer->parts.get());
    return start(scope, std::move(transfer));
}

std::shared_ptr<HttpClient::Transfer> HttpClient::prepare(const std::string& url, Callback done) const {
    auto transfer = std::make_shared<Transfer>();
    transfer->multi = _multi;
    transfer->done = std::move(done);
    transfer->set(CURLOPT_URL, url.c_str());
    transfer->set(CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that began on https may not be redirected down to plain http.
    transfer->set(CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
    transfer->set(CURLOPT_FOLLOWLOCATION, 1L);
    transfer->set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    transfer->set(CURLOPT_NOPROXY, proxyExemptions().c_str());
    transfer->set(CURLOPT_TIMEOUT_MS, static_cast<long>(_timeout.count() * 1000));
    transfer->set(CURLOPT_NOSIGNAL, 1L);
    transfer->set(CURLOPT_QUICK_EXIT, 1L);  // Giving up on a request does not wait for its name lookup.
    // A request that dies on a reused connection is silently sent again, and a purchase must not be.
    transfer->set(CURLOPT_FORBID_REUSE, 1L);
    transfer->set(CURLOPT_WRITEFUNCTION, appendBounded);
    transfer->set(CURLOPT_WRITEDATA, &transfer->response.body);
    // Lets `pump` get from a curl message back to its transfer.
    transfer->set(CURLOPT_PRIVATE, transfer.get());
    return transfer;
}

Handle HttpClient::start(Scope& scope, std::shared_ptr<Transfer> transfer) {
    // A request that cannot be started is only marked here. Its callback still comes from a later
    // `poll`, never from inside the call that made the request.
    if (curl_multi_add_handle(_multi.get(), transfer->easy.get()) != CURLM_OK) transfer->finish(false);
    return scope.adopt(_transfers.emplace_back(std::move(transfer)));
}

bool HttpClient::busy() const {
    return std::ranges::any_of(_transfers, [](const auto& transfer) { return transfer->active; });
}

void HttpClient::waitForTransfers() {
    const auto underWay = [](const auto& transfer) { return transfer->active && !transfer->finished; };
    for (pump(); std::ranges::any_of(_transfers, underWay); pump()) {
        // Sleeps until a socket stirs or the slice ends, instead of spinning between pumps.
        curl_multi_poll(_multi.get(), nullptr, 0, WAIT_SLICE_MS, nullptr);
    }
}

void HttpClient::pump() {
    // Lets go of reported and cancelled transfers first, so that cancelled ones normally leave the
    // multi handle before more work is done on them.
    dropInactive(_transfers);
    if (_transfers.empty()) return;

    int remaining = 0;
    curl_multi_perform(_multi.get(), &remaining);
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &remaining)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<Transfer*>(transfer)->finish(message->data.result == CURLE_OK);
    }
}

void HttpClient::poll() {
    pump();
    if (_holding) return;
    // Walks a copy, since a callback may start and end requests.
    for (const auto& transfer : std::vector(_transfers)) {
        // The order of the test matters: an unfinished transfer keeps its `active` flag. A
        // finished one loses it before its callback runs, so a nested `poll` cannot report it
        // twice.
        if (transfer->finished && std::exchange(transfer->active, false)) transfer->done(transfer->response);
    }
}

}  // namespace engine
