/*
 * Runs a shared table of nicknames through the two sides of the name rule: acceptedNick, which
 * keeps a name or refuses it, and fitNick, which trims what is typed into the entry. Further cases
 * cover very long input and bytes that are not UTF-8.
 */
#include <gmock/gmock.h>

#include "engine/text/Utf8.h"
#include "rules/Nickname.h"
#include "support/Nicknames.h"

namespace rules {
namespace {

using namespace std::string_view_literals;
using engine::decodeUtf8;
using engine::encodeUtf8;
using test::Nick;
using test::NICKNAMES;
using testing::PrintToString;

// fitNick works on decoded text, so the UTF-8 bytes are decoded before it and encoded again after
// it.
std::string fitted(std::string_view typed) {
    return encodeUtf8(fitNick(decodeUtf8(typed)));
}

TEST(Nickname, ANameIsKeptComposedOrRefused) {
    for (const Nick& nick : NICKNAMES) {
        const std::optional<std::string> kept = nick.kept ? std::optional<std::string>(*nick.kept) : std::nullopt;
        EXPECT_EQ(acceptedNick(nick.sent), kept) << PrintToString(std::string(nick.sent));
    }
}

TEST(Nickname, TheEntryHoldsOnlyWhatTheRuleAcceptsAndHoldsItOnce) {
    for (const Nick& nick : NICKNAMES) {
        const std::string held = fitted(nick.sent);
        EXPECT_EQ(held, nick.held) << PrintToString(std::string(nick.sent));
        // Fitting a text that already fits must change nothing, or the entry would alter a name
        // each time it looks at it.
        EXPECT_EQ(fitted(held), held) << PrintToString(held);
    }
    // A mark typed after a full name goes onto its last letter.
    EXPECT_EQ(fitted("abcdefghijka\u0301"), "abcdefghijk\u00E1");
}

TEST(Nickname, ATextLongerThanAnyNameIsCutOrRefusedBeforeItIsComposed) {
    const std::string marks = test::marksToSort();
    const std::string named = "Rex" + marks;
    EXPECT_EQ(acceptedNick(marks), std::nullopt);
    EXPECT_EQ(acceptedNick(named), std::nullopt);
    EXPECT_EQ(fitted(named), "Rex");
    // What the entry drops before composing does not count against the cut.
    EXPECT_EQ(fitted(std::string(8000, '\t').append(named)), "Rex");
}

TEST(Nickname, BytesThatAreNotUtf8AreNoName) {
    // Three of these contain readable letters, which shows that a name with broken bytes is
    // refused as a whole and not stripped down to its good part.
    for (const std::string_view bytes : {"\xFF\xFE"sv, "Rex\xC3"sv, "\xC0\xAF"sv, "\xE0\x80\xAF"sv, "\xED\xA0\x80"sv,
                                         "\xF4\x90\x80\x80"sv, "\x80Rex"sv, "Re\xE4\xB8x"sv})
        EXPECT_EQ(acceptedNick(bytes), std::nullopt) << PrintToString(std::string(bytes));
}

}  // namespace
}  // namespace rules
