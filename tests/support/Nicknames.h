#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace test {

/// A nickname as it is sent or typed; the form in which the service keeps it, or nothing when it is refused; and
/// what the nickname entry holds once it has been typed.
struct Nick {
    std::string_view sent;
    std::optional<std::string_view> kept;
    std::string_view held;
};

constexpr Nick kept(std::string_view sent, std::string_view as) {
    return {sent, as, as};
}
constexpr Nick keptAsSent(std::string_view sent) {
    return kept(sent, sent);
}
constexpr Nick refused(std::string_view sent, std::string_view held) {
    return {sent, std::nullopt, held};
}

/// 1,900 of each of two marks that composing must sort into one order, at a cost that grows with the square of their
/// number: 8 KB, which a sign-up's body can hold.
inline std::string marksToSort() {
    constexpr int EACH = 1900;
    std::string marks;
    for (int i = 0; i < EACH; ++i) marks += "\u0300";
    for (int i = 0; i < EACH; ++i) marks += "\u0316";
    return marks;
}

/// Names in three scripts, typed composed, decomposed and in half-width forms, and each kind of character that may not
/// stand in a name.
inline const std::vector<Nick> NICKNAMES{
    keptAsSent("Rex"),
    keptAsSent("펠라고른"),
    keptAsSent("ペラゴルン"),
    keptAsSent("Big Red Rex"),
    keptAsSent("공룡 \"&+%;--"),
    keptAsSent("가나다라마바사아자차카타"),
    keptAsSent("123456789012"),
    keptAsSent("x"),
    keptAsSent(" Rex "),
    keptAsSent("<b>펠라ゴルンabcd"),
    // Decomposed: 13 code points that are 10 letters, 16 conjoining jamo that are 6 syllables, and 36 code points that
    // are 12 letters.
    kept("Nguye\u0302\u0303n Va\u0306n", "Nguyễn Văn"),
    kept("\u1112\u1161\u1102\u1173\u11AF\u1100\u1169\u11BC\u1105\u116D\u11BC\u1103\u1162\u110C\u1161\u11BC",
         "하늘공룡대장"),
    kept("e\u0323\u0302e\u0323\u0302e\u0323\u0302e\u0323\u0302e\u0323\u0302e\u0323\u0302e\u0323\u0302e\u0323\u0302"
         "e\u0323\u0302e\u0323\u0302e\u0323\u0302e\u0323\u0302",
         "ệệệệệệệệệệệệ"),
    // Half-width katakana, as Japanese keyboards type them, with their sound marks.
    kept("ﾍﾟﾗｺﾞﾙﾝ", "ペラゴルン"),

    refused("", ""),
    refused("1234567890123", "123456789012"),
    refused("가나다라마바사아자차카타파", "가나다라마바사아자차카타"),
    // Controls, line breaks and the marks that turn text around.
    refused("Rex\n", "Rex"),
    refused("\nRex", "Rex"),
    refused(std::string_view("R\0ex", 4), "Rex"),
    refused("Rex\t1", "Rex1"),
    refused("Rex\x7F", "Rex"),
    refused("Re\u0085x", "Rex"),
    refused("Re\u009Bx", "Rex"),
    refused("\u202ERex", "Rex"),
    refused("Rex\u200F", "Rex"),
    refused("Rex\u2066", "Rex"),
    refused("Rex\u061C", "Rex"),
    refused("Re\u2028x", "Rex"),
    // Scripts and symbols that the fonts do not draw, or that need shaping: emoji, also joined and with a skin tone;
    // Persian with a non-joiner, Hindi with a joiner after a virama, Arabic, Thai and Tamil.
    refused("\U0001F996", ""),
    refused("👨\u200D👩", ""),
    refused("👩🏽\u200D🚀", ""),
    refused("\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645", ""),
    refused("\u0915\u094D\u200D\u0937", ""),
    refused("Rex \u0645\u062D\u0645\u062F", "Rex "),
    refused("\u0E2A\u0E21\u0E0A\u0E32\u0E22", ""),
    refused("\u0BA4\u0BAE\u0BBF\u0BB4\u0BCD", ""),
    // Characters that the fonts lack in scripts that they draw: a rare Hangul syllable, and blank symbols after a
    // letter.
    refused("펠라\uD7A3", "펠라"),
    refused("Rex\uFFFC", "Rex"),
    refused("Rex\u2800", "Rex"),
    // Marks that compose with nothing, which the fonts leave to a layout that places marks.
    refused("x\u0301", "x"),
    refused("ｱﾞ", "ア"),
    // Names that show as nothing: marks alone, spaces and blanks.
    refused("\u0301\u0301\u0301", ""),
    refused("\u20DD", ""),
    refused("\u2800\u2800\u2800", ""),
    refused("\uFFFC", ""),
    refused("   ", "   "),
    refused("\u3000\u00A0", "\u3000\u00A0"),
    refused("\u3164\u3164", ""),
    refused("\u3164 \u200D", " "),
    // Private use, noncharacters and unassigned code points.
    refused("\uE000", ""),
    refused("Rex\U000F0000", "Rex"),
    refused("\uFFFE", ""),
    refused("\uFFFF", ""),
    refused("Rex\uFDD0", "Rex"),
    refused("R\u0378ex", "Rex"),
    // Zero-width and format characters inside a name.
    refused("\u200B", ""),
    refused("\u200B\u200B\u200B", ""),
    refused("a\u200B\u200B\u200B\u200B\u200B\u200B\u200B\u200B\u200B\u200B\u200B", "a"),
    refused("R\u200Bex", "Rex"),
    refused("R\uFEFFex", "Rex"),
    refused("\uFEFF\u2060", ""),
    refused("R\u2060ex", "Rex"),
    refused("R\u2064ex", "Rex"),
    refused("R\u206Fex", "Rex"),
    refused("R\uFFF9e\uFFFAx\uFFFB", "Rex"),
    refused("R\u070Fex", "Rex"),
    refused("R\U00013430ex", "Rex"),
    refused("R\u00ADex", "Rex"),
    // Joiners, which join nothing in a layout that does no shaping: at an end, beside a space, or between a letter
    // and a pictograph.
    refused("Rex\u200D", "Rex"),
    refused("\u200CRex", "Rex"),
    refused("Re x\u200D 1", "Re x 1"),
    refused("R\u200D👩", "R"),
};

}  // namespace test
