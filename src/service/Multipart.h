#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "service/Forms.h"

// How a "multipart/form-data" body, and the Content-Type header that announces it, are read.
namespace service {

/// What a header such as Content-Type names before its parameters, such as "multipart/form-data". Compare it in any
/// case: "Multipart/Form-Data" is the same type.
std::string_view mediaTypeOf(std::string_view contentType);
/// The line that opens each part of a "multipart/form-data" body of this content type: two dashes and the boundary.
/// Nothing when it is no such type or names no lawful boundary.
std::optional<std::string> delimiterOf(std::string_view contentType);
/// The parts of a "multipart/form-data" body, each a field named by its Content-Disposition header. Nothing, for the
/// whole body, when it is not one or any part of it breaks the form.
std::optional<FormFields> decodeMultipart(std::string_view contentType, std::string_view body);

}  // namespace service
