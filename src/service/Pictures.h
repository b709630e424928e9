#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

#include "service/HttpServer.h"

// How a request for a picture is answered: the file that its name finds, and the part of it that its Range header asks
// for.
namespace service {

/// Answers with the file of `folder` that has this name there: all of it, or the one range that `range` asks for, as in
/// "bytes=0-99" (empty for all). A name that would lead out of the folder finds nothing.
HttpResponse answerPicture(const std::filesystem::path& folder, std::string_view name, std::string_view range);

/// The real path, links followed, of the regular file that `name` finds in `folder`, when that path lies inside the
/// folder's own real path. Empty for anything else, and then `failed` says why when the system could not follow the
/// path: a folder on the way that may not be searched is the operator's to mend, as an unreadable file is. It is left
/// clear for a name that finds nothing.
std::filesystem::path pictureFile(const std::filesystem::path& folder, std::string_view name, std::error_code& failed);

/// False for no Range header, and for one in a unit other than bytes: it asks for nothing that we know, and the whole
/// file goes.
bool asksForPart(std::string_view range);

/// Where a part of a file starts, and how long it is.
struct Span {
    std::size_t first;
    std::size_t count;
};

/// The one range, "bytes=first-last", "bytes=first-" or "bytes=-lastFew", that a file of `size` bytes can give.
std::optional<Span> spanOf(std::string_view range, std::size_t size);

}  // namespace service
