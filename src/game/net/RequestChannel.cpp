/*
 * Keeps the requests in a queue whose front entry is the one under way. It stays there until its
 * response arrives, so `busy` covers it too. `send` starts a request only if the queue was empty;
 * otherwise `finishFirst` gets to it, one response after another.
 */
#include "game/net/RequestChannel.h"

#include "game/Settings.h"

namespace game {
namespace {

struct Address {
    std::string Settings::*host;
    const char* path;
    const char* cacheBuster;
};

constexpr const char* ACT_URL = "/android/rauk/action_v1.100.php";
constexpr const char* UPLOAD_URL = "/android/rauk/user_upload.php";
constexpr const char* VER_URL_ANDROID = "/minigame/game_action6.php";
constexpr const char* GAME_LIST_URL = "/android/rauk/game_list.php";

// Indexed by the value of `Endpoint`, so the rows must keep the order of that enum.
constexpr std::array<Address, 4> ADDRESS_BY_ENDPOINT{{
    {&Settings::actionHost, ACT_URL, "ran"},
    {&Settings::actionHost, UPLOAD_URL, "nocashe"},
    {&Settings::versionHost, VER_URL_ANDROID, "ran"},
    {&Settings::gameListHost, GAME_LIST_URL, "ran"},
}};

std::string urlOf(Endpoint endpoint) {
    const Address& address = ADDRESS_BY_ENDPOINT[static_cast<std::size_t>(endpoint)];
    // The random number makes each URL differ, so that no cache on the way answers with an old
    // response.
    return fmt::format("{}{}?{}={:.16f}", Settings::getInstance().*address.host, address.path, address.cacheBuster,
                       randomUnit());
}

}  // namespace

void RequestChannel::send(Request request, OnAnswer onAnswer, OnFailure onFailure) {
    _queue.push_back({std::move(request), std::move(onAnswer), std::move(onFailure)});
    if (_queue.size() == 1) startFirst();
}

void RequestChannel::startFirst() {
    const Request& request = _queue.front().request;
    const std::string url = urlOf(request.endpoint);
    const auto done = [this](const engine::HttpResponse& response) { finishFirst(response); };
    auto& http = engine::HttpClient::getInstance();
    if (request.endpoint == Endpoint::Upload) {
        http.postMultipart(_scope, url, request.parts, done);
    } else {
        // `replace` substitutes invalid UTF-8, on which `dump` would throw by default.
        const std::string text = request.record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        http.postForm(_scope, url, {{"myObject", text}}, done);
    }
}

void RequestChannel::finishFirst(const engine::HttpResponse& response) {
    // Moved out because the callbacks run after the pop. The next request starts before them, so
    // one that a callback sends goes behind those already waiting.
    const Entry entry = std::move(_queue.front());
    _queue.pop_front();
    if (!_queue.empty()) startFirst();

    const std::optional<Answer> answer = response.ok() ? Answer::parse(response.body) : std::nullopt;
    if (answer) {
        entry.onAnswer(*answer);
    } else if (entry.onFailure) {
        entry.onFailure();
    }
}

}  // namespace game
