/*
 * Converts between UTF-8 and code points with utf8proc, one character at a time, and puts a
 * question mark in place of what is not valid instead of reporting an error.
 */
#include "engine/text/Utf8.h"

#include <array>

#include <utf8proc.h>

namespace engine {

std::u32string decodeUtf8(std::string_view text) {
    std::u32string result;
    while (!text.empty()) {
        utf8proc_int32_t c = 0;
        const utf8proc_ssize_t length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                                         static_cast<utf8proc_ssize_t>(text.size()), &c);
        // Past a broken byte, reading starts again at the next one.
        result += length > 0 ? static_cast<char32_t>(c) : U'?';
        // An error drops a single byte, so the loop still advances, and a three-byte letter cut to
        // two bytes gives two question marks.
        text.remove_prefix(length > 0 ? static_cast<std::size_t>(length) : 1);
    }
    return result;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t c : text) {
        std::array<utf8proc_uint8_t, 4> bytes{};
        const auto point = static_cast<utf8proc_int32_t>(c);
        const utf8proc_ssize_t length =
            utf8proc_encode_char(utf8proc_codepoint_valid(point) ? point : '?', bytes.data());
        // The bytes carry no terminator, so the length must be passed.
        result.append(reinterpret_cast<const char*>(bytes.data()), static_cast<std::size_t>(length));
    }
    return result;
}

}  // namespace engine
