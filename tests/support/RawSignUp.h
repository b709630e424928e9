#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

// A sign-up written out byte by byte, for tests that must send what a well-behaved client would not.
namespace test {

inline constexpr std::string_view SIGN_UP_BOUNDARY = "b0undary";

/// The request line and headers of a sign-up, around a body given whole.
inline std::string rawSignUp(std::string_view contentType, std::string_view body) {
    return fmt::format(
        "POST /android/rauk/user_upload.php?nocashe=0.5 HTTP/1.1\r\nHost: h\r\nContent-Type: {}\r\n"
        "Content-Length: {}\r\n\r\n{}",
        contentType, body.size(), body);
}

inline std::string multipartPart(std::string_view headers, std::string_view content) {
    return fmt::format("--{}\r\n{}\r\n\r\n{}\r\n", SIGN_UP_BOUNDARY, headers, content);
}

inline std::string multipartField(std::string_view name, std::string_view value) {
    return multipartPart(fmt::format("Content-Disposition: form-data; name=\"{}\"", name), value);
}

inline const std::string MULTIPART_TYPE = fmt::format("multipart/form-data; boundary={}", SIGN_UP_BOUNDARY);
inline const std::string MULTIPART_END = fmt::format("--{}--\r\n", SIGN_UP_BOUNDARY);

}  // namespace test
