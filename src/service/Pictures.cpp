/*
 * Turns a picture's name and a Range header into an HTTP answer, and keeps nothing between calls.
 * The name is checked as text, then resolved on the disk and checked again, since a link can lead
 * out of the folder where the text does not. The file is opened and measured, and the range is
 * worked out against that size. On success the open file moves into the response, so its bytes are
 * read later, as the answer is sent.
 */
#include "service/Pictures.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <limits>

#include <boost/beast/core/string.hpp>
#include <fmt/core.h>

namespace service {
namespace {

using boost::beast::iequals;

constexpr std::string_view BYTES = "bytes=";

struct ContentType {
    std::string_view extension;
    std::string_view type;
};

constexpr std::array CONTENT_TYPES{
    ContentType{".png", "image/png"},
    ContentType{".jpg", "image/jpeg"},
    ContentType{".jpeg", "image/jpeg"},
    ContentType{".gif", "image/gif"},
};

std::string_view contentTypeOf(const std::filesystem::path& file) {
    const auto found = std::ranges::find(CONTENT_TYPES, file.extension().string(), &ContentType::extension);
    return found == CONTENT_TYPES.end() ? "application/octet-stream" : found->type;
}

/// No step may be empty: a name from the root would take the folder's place.
bool staysInside(std::string_view name) {
    // The system reads a path up to its first zero byte, so a name with one inside could pass here
    // as one path and be opened as another.
    if (name.empty() || name.find('\0') != std::string_view::npos) return false;
    while (!name.empty()) {
        const std::string_view step = name.substr(0, name.find('/'));
        if (step.empty() || step == "..") return false;
        // Takes the slash along with its step; min covers a last step that has none. "a/b.png"
        // loses 2 characters, then 5.
        name.remove_prefix(std::min(name.size(), step.size() + 1));
    }
    return true;
}

/// A run of digits too long for a number stands for the largest one: a range may reach past the end of any file.
std::optional<std::size_t> numberOf(std::string_view text) {
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // On overflow from_chars still moves past all the digits, so this test can come before the one
    // for range.
    if (text.empty() || end != text.data() + text.size()) return std::nullopt;
    if (error == std::errc::result_out_of_range) return std::numeric_limits<std::size_t>::max();
    return error == std::errc() ? std::optional(number) : std::nullopt;
}

struct Unopened {
    int error;
    http::status status;
};

/// A file that has gone is not there, and one that the service's account may not read is the operator's to mend.
constexpr std::array UNOPENED{
    Unopened{ENOENT, http::status::not_found}, Unopened{ENOTDIR, http::status::not_found},
    Unopened{ELOOP, http::status::not_found},  Unopened{ENAMETOOLONG, http::status::not_found},
    Unopened{EACCES, http::status::forbidden}, Unopened{EPERM, http::status::forbidden},
};

/// Any other fault, such as no descriptor to spare, is the service's for the moment: the picture is there. A file
/// reports the system's own numbers.
http::status statusOfUnopened(int error) {
    const auto found = std::ranges::find(UNOPENED, error, &Unopened::error);
    return found == UNOPENED.end() ? http::status::service_unavailable : found->status;
}

}  // namespace

std::filesystem::path pictureFile(const std::filesystem::path& folder, std::string_view name, std::error_code& failed) {
    failed.clear();
    const std::filesystem::path root = std::filesystem::canonical(folder, failed);
    if (failed || !staysInside(name)) return {};
    std::filesystem::path file = std::filesystem::canonical(root / name, failed);
    // Compared step by step and not as text: under a root of /srv/pics, the file /srv/pics2/a.png
    // is outside.
    const bool inside = std::ranges::mismatch(root, file).in1 == root.end();
    if (failed || !inside || !std::filesystem::is_regular_file(file, failed)) return {};
    return file;
}

bool asksForPart(std::string_view range) {
    const std::size_t equals = range.find('=');
    // A header with no equals sign counts as asking. spanOf then refuses it, so it ends as a 416
    // and not as the whole file.
    return !range.empty() && (equals == std::string_view::npos || iequals(range.substr(0, equals + 1), BYTES));
}

// With a size of 1000, "bytes=-300" gives 700 and 300, "bytes=200-" gives 200 and 800, and
// "bytes=900-5000" gives 900 and 100. A list such as "bytes=0-1,5-6" gives nothing, since what
// follows its first dash is no number.
std::optional<Span> spanOf(std::string_view range, std::size_t size) {
    if (!iequals(range.substr(0, BYTES.size()), BYTES)) return std::nullopt;
    range.remove_prefix(BYTES.size());
    const std::size_t dash = range.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const auto first = numberOf(range.substr(0, dash));
    const auto last = numberOf(range.substr(dash + 1));
    if (dash == 0) {
        if (!last || *last == 0 || size == 0) return std::nullopt;
        // Asking for more than the file holds gives all of it, and the subtraction below cannot
        // wrap.
        const std::size_t count = std::min(*last, size);
        return Span{size - count, count};
    }
    // A size of 0 stops here, as no first lies below it, so size - 1 further down cannot wrap. A
    // missing last is lawful when nothing follows the dash.
    if (!first || *first >= size || (last && *last < *first) || (!last && dash + 1 != range.size()))
        return std::nullopt;
    return Span{*first, std::min(last.value_or(size - 1), size - 1) - *first + 1};
}

HttpResponse answerPicture(const std::filesystem::path& folder, std::string_view name, std::string_view range) {
    std::error_code unfound;
    const std::filesystem::path file = pictureFile(folder, name, unfound);
    if (file.empty())
        return HttpResponse(unfound ? statusOfUnopened(unfound.value()) : http::status::not_found, HTTP_1_1);
    boost::beast::file opened;
    boost::beast::error_code unopened;
    opened.open(file.c_str(), boost::beast::file_mode::read, unopened);
    // Measured on the open file and not by its path, so the size belongs to the file that is sent.
    const std::size_t size = unopened ? 0 : opened.size(unopened);
    if (unopened) return HttpResponse(statusOfUnopened(unopened.value()), HTTP_1_1);

    HttpResponse response(http::status::ok, HTTP_1_1);
    response.set(http::field::content_type, contentTypeOf(name));
    Span sent{0, size};
    if (asksForPart(range)) {
        const auto span = spanOf(range, size);
        if (!span) {
            // A fresh response, so that the picture's content type does not go with the refusal.
            HttpResponse refused(http::status::range_not_satisfiable, HTTP_1_1);
            refused.set(http::field::content_range, fmt::format("bytes */{}", size));
            return refused;
        }
        response.result(http::status::partial_content);
        // The header names the last byte itself, hence the - 1: a span of 0 and 100 in 1000 bytes
        // reads "bytes 0-99/1000".
        response.set(http::field::content_range,
                     fmt::format("bytes {}-{}/{}", span->first, span->first + span->count - 1, size));
        sent = *span;
    }
    response.body().assign(std::move(opened), sent.first, sent.count);
    return response;
}

}  // namespace service
