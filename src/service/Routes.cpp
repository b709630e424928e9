#include "service/Routes.h"

#include <cstdio>
#include <stdexcept>

#include <fmt/core.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "service/Actions.h"
#include "service/Config.h"
#include "service/Portal.h"

namespace service {
namespace {

using httplib::Request;
using httplib::Response;
using nlohmann::json;
using Handled = httplib::Server::HandlerResponse;

constexpr std::size_t MAX_BODY_BYTES = 8192;

constexpr int NO_CONTENT = 204;
constexpr int BAD_REQUEST = 400;
constexpr int LENGTH_REQUIRED = 411;
constexpr int RANGE_NOT_SATISFIABLE = 416;
constexpr int SERVER_ERROR = 500;

/// The record in the form's one field; anything but a record when that is missing or no JSON.
json recordOf(const Request& request) {
    return json::parse(request.get_param_value("myObject"), nullptr, false);
}

json multipartRecordOf(const Request& request) {
    json record = json::object();
    for (const auto& [name, part] : request.files) record[name] = part.content;
    return record;
}

void send(Response& response, const json& answer) {
    response.set_header("Cache-Control", "no-store");
    response.set_content(answer.dump(-1, ' ', false, json::error_handler_t::replace), "application/json");
}

/// Chunked and compressed bodies would slip past the size limit, and a list of ranges can ask for thousands of copies
/// of one picture. The game sends none of them.
Handled refuseUnbounded(const Request& request, Response& response) {
    if (request.ranges.size() > 1) {
        response.status = RANGE_NOT_SATISFIABLE;
        return Handled::Handled;
    }
    const bool reads = request.method == "GET" || request.method == "HEAD";
    const bool encoded = request.has_header("Transfer-Encoding") || request.has_header("Content-Encoding");
    if (!encoded && (reads || request.has_header("Content-Length"))) return Handled::Unhandled;
    response.status = LENGTH_REQUIRED;
    return Handled::Handled;
}

/// Logs the fault alone: the request holds the player's credential.
void reportFailure(const Request&, Response& response, std::exception_ptr failure) {
    response.status = SERVER_ERROR;
    try {
        std::rethrow_exception(std::move(failure));
    } catch (const std::exception& error) {
        fmt::print(stderr, "service: {}\n", error.what());
    }
}

void mountPictures(httplib::Server& server, const std::filesystem::path& folder) {
    if (folder.empty()) return;
    for (const char* path : {GAME_PICTURES, HOUSE_AD_PICTURES}) {
        if (!server.set_mount_point(path, (folder / "").string())) {
            throw std::runtime_error("cannot read the picture folder " + folder.string());
        }
    }
}

}  // namespace

void addRoutes(httplib::Server& server, Actions& actions, const Config& config) {
    server.set_payload_max_length(MAX_BODY_BYTES);
    server.set_pre_routing_handler(refuseUnbounded);
    server.set_exception_handler(reportFailure);
    mountPictures(server, config.pictureFolder);

    server.Post(R"(/android/rauk/action_v1\.100\.php)",
                [&](const Request& request, Response& response) { send(response, actions.act(recordOf(request))); });
    server.Post(R"(/android/rauk/user_upload\.php)", [&](const Request& request, Response& response) {
        send(response, actions.signUp(multipartRecordOf(request)));
    });
    server.Post(R"(/android/rauk/game_list\.php)", [&](const Request& request, Response& response) {
        send(response, answerGameList(recordOf(request), config));
    });
    server.Post(R"(/minigame/game_action6\.php)", [&](const Request& request, Response& response) {
        const std::string ownUrl =
            config.publicUrl.empty() ? "http://" + request.get_header_value("Host") : config.publicUrl;
        send(response, answerVersionCheck(recordOf(request), config, ownUrl));
    });
    server.Get(R"(/minigame/house_icon_log\.php)", [&](const Request& request, Response& response) {
        const bool counted = actions.countClick(request.get_param_value("gid"), request.get_param_value("c_type"));
        response.status = counted ? NO_CONTENT : BAD_REQUEST;
    });
    server.Get("/", [&](const Request& request, Response& response) {
        response.set_content(moreGamesPage(config, request.get_param_value("LANG")), "text/html; charset=utf-8");
    });
}

}  // namespace service
