#include "service/Routes.h"

#include <cerrno>
#include <stdexcept>

#include <boost/beast/core/string.hpp>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "service/Actions.h"
#include "service/Config.h"
#include "service/Forms.h"
#include "service/Multipart.h"
#include "service/Pictures.h"
#include "service/Portal.h"

namespace service {
namespace {

using http::status;
using http::verb;
using nlohmann::json;

constexpr std::size_t MAX_BODY_BYTES = 8192;
constexpr std::string_view FORM = "application/x-www-form-urlencoded";

/// Answers a request, given the fields of its query and form.
using Handler = std::function<HttpResponse(const HttpRequest&, const FormFields&)>;

struct Route {
    verb method;
    std::string_view path;
    Handler handler;
};

HttpResponse statusOnly(status code) {
    return {code, HTTP_1_1};
}

std::string fieldOf(const FormFields& fields, std::string_view name) {
    const auto found = fields.find(name);
    return found == fields.end() ? "" : found->second;
}

/// The record in the form's one field; anything but a record when that is missing or no JSON.
json recordOf(const FormFields& fields) {
    return json::parse(fieldOf(fields, "myObject"), nullptr, false);
}

/// A body that is refused gives an empty record, which the sign-up refuses as malformed.
json multipartRecordOf(const HttpRequest& request) {
    json record = json::object();
    const auto parts = decodeMultipart(request[http::field::content_type], request.body());
    for (const auto& [name, content] : parts.value_or(FormFields{})) record[name] = content;
    return record;
}

/// The query's fields, then those of a form body.
FormFields fieldsOf(const HttpRequest& request) {
    FormFields fields = decodeQuery(targetOf(request.target()).query);
    if (boost::beast::iequals(mediaTypeOf(request[http::field::content_type]), FORM)) {
        fields.merge(decodeQuery(request.body()));
    }
    return fields;
}

HttpResponse send(const json& answer) {
    HttpResponse response(status::ok, HTTP_1_1);
    response.set(http::field::cache_control, "no-store");
    response.set(http::field::content_type, "application/json");
    response.body() = answer.dump(-1, ' ', false, json::error_handler_t::replace);
    return response;
}

/// Chunked and compressed bodies would slip past the size limit, and a list of ranges can ask for thousands of copies
/// of one picture. The game sends none of them.
std::optional<HttpResponse> refuseUnbounded(const HttpRequest& request) {
    const std::string_view range = request[http::field::range];
    if (asksForPart(range) && range.find(',') != std::string_view::npos)
        return statusOnly(status::range_not_satisfiable);
    const bool reads = request.method() == verb::get || request.method() == verb::head;
    const bool encoded = request.count(http::field::transfer_encoding) || request.count(http::field::content_encoding);
    if (!encoded && (reads || request.count(http::field::content_length))) return std::nullopt;
    return statusOnly(status::length_required);
}

std::vector<Route> routesOnto(Actions& actions, const Config& config) {
    return {
        {verb::post, "/android/rauk/action_v1.100.php",
         [&](const HttpRequest&, const FormFields& fields) { return send(actions.act(recordOf(fields))); }},
        {verb::post, "/android/rauk/user_upload.php",
         [&](const HttpRequest& request, const FormFields&) {
             return send(actions.signUp(multipartRecordOf(request)));
         }},
        {verb::post, "/android/rauk/game_list.php",
         [&](const HttpRequest&, const FormFields& fields) { return send(answerGameList(recordOf(fields), config)); }},
        {verb::post, "/minigame/game_action6.php",
         [&](const HttpRequest& request, const FormFields& fields) {
             const std::string_view asked = targetOf(request.target()).host;
             const std::string_view host = asked.empty() ? request[http::field::host] : asked;
             const std::string ownUrl = config.publicUrl.empty() ? "http://" + std::string(host) : config.publicUrl;
             return send(answerVersionCheck(recordOf(fields), config, ownUrl));
         }},
        {verb::get, "/minigame/house_icon_log.php",
         [&](const HttpRequest&, const FormFields& fields) {
             const bool counted = actions.countClick(fieldOf(fields, "gid"), fieldOf(fields, "c_type"));
             return statusOnly(counted ? status::no_content : status::bad_request);
         }},
        {verb::get, "/",
         [&](const HttpRequest&, const FormFields& fields) {
             HttpResponse response(status::ok, HTTP_1_1);
             response.set(http::field::content_type, "text/html; charset=utf-8");
             response.body() = moreGamesPage(config, fieldOf(fields, "LANG"));
             return response;
         }},
    };
}

/// A route's answer, else a picture's, for a GET or a HEAD.
HttpResponse route(const std::vector<Route>& routes, const std::filesystem::path& pictures,
                   const HttpRequest& request) {
    const auto path = decodePercent(targetOf(request.target()).path, false);
    if (!path) return statusOnly(status::bad_request);
    const verb method = request.method() == verb::head ? verb::get : request.method();
    for (const Route& known : routes) {
        if (known.method == method && known.path == *path) return known.handler(request, fieldsOf(request));
    }
    for (const std::string_view mount : {GAME_PICTURES, HOUSE_AD_PICTURES}) {
        if (method == verb::get && !pictures.empty() && path->starts_with(mount)) {
            return answerPicture(pictures, std::string_view(*path).substr(mount.size()), request[http::field::range]);
        }
    }
    return statusOnly(status::not_found);
}

}  // namespace

void requirePictureFolder(const Config& config) {
    const std::filesystem::path& pictures = config.pictureFolder;
    if (pictures.empty()) return;
    std::error_code unusable;
    const bool folder = std::filesystem::is_directory(pictures, unusable);
    // Every picture in a folder that this account may not enter would be refused.
    if (folder && ::access(pictures.c_str(), X_OK) != 0) unusable = std::error_code(errno, std::generic_category());
    if (unusable) {
        throw std::runtime_error(
            fmt::format("cannot read the picture folder {}: {}", pictures.string(), unusable.message()));
    }
    if (!folder) throw std::runtime_error("cannot read the picture folder " + pictures.string());
}

HttpHandlers routesFor(Actions& actions, const Config& config) {
    const std::filesystem::path& pictures = config.pictureFolder;
    return {.bodyLimit = MAX_BODY_BYTES,
            .screen = refuseUnbounded,
            // A route that throws is answered 500 by the server, which logs the fault alone.
            .answer = [routes = routesOnto(actions, config), pictures](const HttpRequest& request) {
                return route(routes, pictures, request);
            }};
}

}  // namespace service
