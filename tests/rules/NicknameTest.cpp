#include <gmock/gmock.h>

#include "rules/Nickname.h"

namespace rules {
namespace {

using namespace std::string_view_literals;

TEST(Nickname, AnyScriptWithInnerSpacesIsANameButControlsAndBlanksAreNot) {
    for (const std::string_view name : {"Rex"sv, "펠라고른"sv, "ペラゴルン"sv, "Big Red Rex"sv, "공룡 \"&+%;--"sv,
                                        "가나다라마바사아자차카타"sv, "123456789012"sv, "x"sv, " Rex "sv, "👨\u200D👩"sv})
        EXPECT_TRUE(isValidNick(name)) << name;

    for (const std::string_view name : {""sv,          "1234567890123"sv, "Rex\n"sv,        "\nRex"sv,
                                        "R\0ex"sv,     "Rex\t1"sv,        "Rex\x7F"sv,      "Re\u0085x"sv,
                                        "Re\u009Bx"sv, "\u202ERex"sv,     "Rex\u200F"sv,    "Rex\u2066"sv,
                                        "Rex\u061C"sv, "Re\u2028x"sv,     "\u200B"sv,       "\u200B\u200B\u200B"sv,
                                        "   "sv,       "\u3164\u3164"sv,  "\uFEFF\u2060"sv, "\u3000\u00A0"sv})
        EXPECT_FALSE(isValidNick(name)) << testing::PrintToString(std::string(name));
}

TEST(Nickname, BytesThatAreNotUtf8AreNoName) {
    for (const std::string_view bytes : {"\xFF\xFE"sv, "Rex\xC3"sv, "\xC0\xAF"sv, "\xE0\x80\xAF"sv, "\xED\xA0\x80"sv,
                                         "\xF4\x90\x80\x80"sv, "\x80Rex"sv, "Re\xE4\xB8x"sv})
        EXPECT_FALSE(isValidNick(bytes)) << testing::PrintToString(std::string(bytes));
    EXPECT_TRUE(isValidNick("\xF0\x9F\xA6\x96"));  // The four-byte dinosaur.
}

TEST(Nickname, TheFieldDropsWhatBreaksANameAndKeepsWhatJoinsLetters) {
    for (const char32_t c :
         {U'\0', U'\n', U'\x1F', U'\x7F', U'\x80', U'\x9F', U'\u061C', U'\u200E', U'\u202A', U'\u202E', U'\u2069'})
        EXPECT_FALSE(mayStandInNick(c)) << static_cast<unsigned>(c);
    for (const char32_t c : {U' ', U'~', U'\xA0', U'가', U'\u200B', U'\u200D', U'\U0001F996'})
        EXPECT_TRUE(mayStandInNick(c)) << static_cast<unsigned>(c);
}

}  // namespace
}  // namespace rules
