#pragma once

#include <filesystem>
#include <string_view>

#include "service/HttpServer.h"

namespace service {

/// Answers with the file of `folder` that has this name there: all of it, or the one range that `range` asks for, as in
/// "bytes=0-99" (empty for all). A name that would lead out of the folder finds nothing.
HttpResponse answerPicture(const std::filesystem::path& folder, std::string_view name, std::string_view range);

}  // namespace service
