/*
 * Turns one line of text into the bytes of an HTTP request and checks what the service's decoders
 * make of it. The escapes are undone first, and input that is not a complete request is dropped.
 * The target, query, body, content type and range then go to their decoders. The multipart and
 * range checks search the raw bytes or compare plain numbers, so a wrong result shows up even when
 * nothing throws. One picture folder is built when the feed starts and serves every input.
 */
#include <charconv>
#include <fstream>
#include <set>

#include <boost/beast/core/string.hpp>
#include <boost/beast/http/parser.hpp>

#include "Targets.h"
#include "service/Forms.h"
#include "service/HttpServer.h"
#include "service/Multipart.h"
#include "service/Pictures.h"
#include "service/Portal.h"
#include "support/TempDir.h"

namespace fuzz {
namespace {

using namespace service;
namespace fs = std::filesystem;

// A longer body makes the parser report an error, so the input is dropped like any malformed
// request.
constexpr std::size_t BODY_LIMIT = 8192;
// The empty file matters most: no first byte lies below a size of 0, so the only answer that
// passes there is no span at all.
constexpr std::size_t FILE_SIZES[] = {0, 1, 10, 4096};
constexpr std::string_view LINE_END = "\r\n";
constexpr int HEX = 16;

struct Escape {
    std::string_view written;
    char byte;
};

// The doubled backslash lets a case spell an escape literally: two backslashes and an r give a
// backslash and an r, not a carriage return, because both backslashes are consumed together.
constexpr Escape ESCAPES[] = {{"\\r", '\r'}, {"\\n", '\n'}, {"\\\\", '\\'}};
/// Two hexadecimal digits follow it.
constexpr std::string_view BYTE_ESCAPE = "\\x";

// The length test covers an input that ends inside the escape. The end pointer must reach the
// second digit, because `from_chars` stops at the first character that does not fit: "4g" stops
// after one and is refused.
bool readsAsByte(std::string_view digits, unsigned char& byte) {
    return digits.size() == 2 && std::from_chars(digits.data(), digits.data() + 2, byte, HEX).ptr == digits.data() + 2;
}

/// The input with its escapes undone, so that a kept case fits on one line.
std::string unescaped(std::string_view input) {
    std::string bytes;
    while (!input.empty()) {
        const auto known = std::ranges::find_if(ESCAPES, [&](const Escape& e) { return input.starts_with(e.written); });
        unsigned char byte = 0;
        if (known != std::end(ESCAPES)) {
            bytes += known->byte;
            input.remove_prefix(known->written.size());
        } else if (input.starts_with(BYTE_ESCAPE) && readsAsByte(input.substr(BYTE_ESCAPE.size(), 2), byte)) {
            bytes += static_cast<char>(byte);
            input.remove_prefix(BYTE_ESCAPE.size() + 2);
        } else {
            // A backslash that starts no known escape is kept as it is. Each turn removes at least
            // one character, so the loop ends.
            bytes += input.front();
            input.remove_prefix(1);
        }
    }
    return bytes;
}

// Gives a request only if the bytes complete one. Bytes left over after its end are ignored, while
// a truncated header or body yields nothing.
std::optional<HttpRequest> parsed(std::string_view bytes) {
    http::request_parser<http::string_body> parser;
    // Without this the parser would stop after the header instead of going on to the body in the
    // same call.
    parser.eager(true);
    parser.body_limit(BODY_LIMIT);
    boost::beast::error_code failed;
    while (!bytes.empty() && !parser.is_done() && !failed)
        bytes.remove_prefix(parser.put(boost::asio::buffer(bytes.data(), bytes.size()), failed));
    if (!parser.is_done() || failed) return std::nullopt;
    return parser.release();
}

std::string lowered(std::string_view text) {
    std::string lower(text);
    // The parameter is unsigned because `std::tolower` is undefined for negative values, which a
    // plain char holds for bytes above 127 where it is signed.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

/// Whether the header lines of a part, the first of them its delimiter, name the field in a Content-Disposition.
bool namesField(std::string_view headers, std::string_view name) {
    // With no line end `find` returns npos, and cutting more than the view holds is undefined. The
    // minimum empties the view instead, so the loop does not run.
    headers.remove_prefix(std::min(headers.find(LINE_END), headers.size()));
    while (headers.starts_with(LINE_END)) {
        headers.remove_prefix(LINE_END.size());
        const std::string line = lowered(headers.substr(0, headers.find(LINE_END)));
        // Lowering keeps the length, so this stops exactly at the line end that the loop condition
        // expects.
        headers.remove_prefix(line.size());
        if (!line.starts_with("content-disposition:")) continue;
        for (const std::string& form : {fmt::format("name=\"{}\"", name), fmt::format("name={}", name)}) {
            const std::size_t at = line.find(lowered(form));
            // The character before the match keeps `filename="a"` from counting as `name="a"`.
            // Reading it is within bounds, as the line starts with the header's own name and a
            // match cannot be at 0.
            if (at != std::string::npos && (line[at - 1] == ';' || line[at - 1] == ' ' || line[at - 1] == '\t'))
                return true;
        }
    }
    return false;
}

/// Whether the body holds a part of this field: its delimiter line, header lines that name it, a blank line, the
/// value, and the next delimiter.
bool holdsPart(std::string_view body, const std::string& delimiter, std::string_view name, std::string_view value) {
    const std::string framed = fmt::format("\r\n\r\n{}\r\n{}", value, delimiter);
    // Two parts may hold the same value, so a match under the wrong name only moves the search on
    // by one character.
    for (std::size_t at = body.find(framed); at != std::string_view::npos; at = body.find(framed, at + 1)) {
        const std::size_t opening = body.substr(0, at).rfind(std::string(LINE_END) + delimiter);
        // The first delimiter may stand at the very start of the body, with no line end before it.
        const std::size_t start = opening == std::string_view::npos ? 0 : opening + LINE_END.size();
        const std::string_view headers = body.substr(start, at - start);
        // A blank line inside the supposed headers means that the match lies within a part's
        // value, not at the end of its headers.
        if (headers.starts_with(delimiter) && headers.find("\r\n\r\n") == std::string_view::npos &&
            namesField(headers, name))
            return true;
    }
    return false;
}

std::size_t countOf(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

void checkMultipart(std::string_view contentType, std::string_view body) {
    const auto fields = decodeMultipart(contentType, body);
    if (!fields) return;
    // A body that was decoded must have had a delimiter. If none is found here, `value` throws,
    // and that counts as a finding.
    const std::string delimiter = delimiterOf(contentType).value();
    // The line end put before the body lets a delimiter at its start count like the later ones.
    const std::size_t delimiters =
        countOf(std::string(LINE_END) + std::string(body), std::string(LINE_END) + delimiter);
    // The closing delimiter adds one, so two fields need at least three delimiters.
    require(fields->size() < delimiters, "each field has a part of its own");
    for (const auto& [name, value] : *fields)
        require(holdsPart(body, delimiter, name, value), "each field is named by its part's headers");
}

void checkRange(std::string_view range) {
    if (!asksForPart(range)) return;
    for (const std::size_t size : FILE_SIZES) {
        const auto span = spanOf(range, size);
        // The count is compared with what remains, since adding it to the first byte could
        // overflow. The test before it keeps the subtraction from wrapping. For size 10 and first
        // byte 7, a count of 3 passes and 4 fails.
        require(!span || (span->count > 0 && span->first < size && span->count <= size - span->first),
                "a range lies inside the file");
    }
}

/// A picture folder with links out of it and within it, and the real paths of the files that it holds.
class PictureFolder {
public:
    PictureFolder() {
        fs::create_directories(_pictures / "sub");
        std::ofstream(_root.path() / "secret.txt") << "secret";
        std::ofstream(_pictures / "a.png") << "abcdefghij";
        std::ofstream(_pictures / "sub/b.png") << "b";
        // A relative link is resolved from the folder that holds it, so this one reaches the
        // secret file beside the picture folder.
        fs::create_symlink("../secret.txt", _pictures / "link.png");
        fs::create_symlink("a.png", _pictures / "same.png");
        fs::create_symlink("loop", _pictures / "loop");
        fs::create_directory_symlink("/etc", _pictures / "etc");
        fs::create_directory_symlink("..", _pictures / "up");
        // The iterator does not enter linked directories. Links are tested first because
        // `is_regular_file` follows them, which would count the outside file and fail on the loop.
        // Only a.png and sub/b.png are held.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_pictures))
            if (!entry.is_symlink() && entry.is_regular_file()) _held.insert(fs::canonical(entry.path()));
    }

    void check(std::string_view path) const {
        const std::string_view mounts[] = {GAME_PICTURES, HOUSE_AD_PICTURES, "/"};
        // The first match wins, so the bare slash comes last: it would match the longer mounts
        // too.
        const auto mount =
            std::ranges::find_if(mounts, [&](std::string_view start) { return path.starts_with(start); });
        if (mount != std::end(mounts)) path.remove_prefix(mount->size());
        std::error_code unfollowed;
        const fs::path file = pictureFile(_pictures, path, unfollowed);
        // An empty path is a refusal and passes. Any other must equal a real path, so same.png
        // passes only when it is resolved to a.png.
        require(file.empty() || _held.contains(file), "no picture name leads outside its folder");
    }

private:
    test::TempDir _root;
    // Initialised from `_root`, which therefore has to be declared first.
    fs::path _pictures = _root.path() / "pictures";
    std::set<fs::path> _held;
};

}  // namespace

Feed rawRequests() {
    // The shared pointer makes the lambda copyable, as `std::function` requires, and keeps the
    // folder on disk while the feed exists.
    return [folder = std::make_shared<PictureFolder>()](std::string_view input) {
        const auto request = parsed(unescaped(input));
        if (!request) return;
        const auto target = targetOf(request->target());
        require(target.host.empty() || target.path.starts_with('/'), "a target in full leads to a path");
        // The decoded fields are discarded: only an exception matters here.
        decodeQuery(target.query);
        decodeQuery(request->body());
        checkMultipart((*request)[http::field::content_type], request->body());
        checkRange((*request)[http::field::range]);
        if (const auto path = decodePercent(target.path, false)) folder->check(*path);
    };
}

}  // namespace fuzz
