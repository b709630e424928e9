/*
 * Checks how an answer's loosely typed values are read, how a refusal differs from a success, and
 * that deep nesting is cut.
 */
#include "game/net/Answer.h"

namespace game {
namespace {

Answer answerOf(std::string_view code, std::string_view result) {
    return Answer::parse(fmt::format(R"({{"info": {{"errcode": "{}"}}, "result": {}}})", code, result)).value();
}

TEST(Answer, ReadsAnyValueAsANumberOrATruth) {
    struct Case {
        const char* result;
        int integer;
        double real;
        bool truth;
    };
    // Fractions are cut towards zero, and 4294967297, which is 2^32 + 1, wraps to 1 as an integer.
    // Text that is only partly a number reads as 0 and NaN, yet is true. A null is a real 0, while
    // a missing value is NaN.
    const Case cases[] = {
        {R"({"v": -7.9})", -7, -7.9, true},
        {R"({"v": "12.5"})", 12, 12.5, true},
        {R"({"v": 4294967297})", 1, 4294967297.0, true},
        {R"({"v": "12abc"})", 0, NAN, true},
        {R"({"v": [1]})", 0, NAN, true},
        {R"({"v": ""})", 0, 0, false},
        {R"({"v": 0.0})", 0, 0, false},
        {R"({"v": null})", 0, 0, false},
        {"{}", 0, NAN, false},
        {"[]", 0, NAN, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        const Answer answer = answerOf("TRUE", c.result);
        EXPECT_EQ(answer.integer("v"), c.integer);
        // NaN never equals itself, so an ordinary comparison would fail.
        EXPECT_THAT(answer.real("v"), testing::NanSensitiveDoubleEq(c.real));
        EXPECT_EQ(answer.truth("v"), c.truth);
    }
}

TEST(Answer, ARefusalChangesOnlyTheTotalsThatItCarries) {
    const Answer refusal = answerOf("E2002", R"({"user_gold": "0", "energy": null})");
    EXPECT_EQ(refusal.total("user_gold"), 0);
    EXPECT_EQ(refusal.total("energy"), std::nullopt);
    EXPECT_EQ(refusal.total("user_jewel"), std::nullopt);
    // In a success a missing total reads as 0, not as absent.
    EXPECT_EQ(answerOf("TRUE", "{}").total("user_jewel"), 0);
}

TEST(Answer, EndlessNestingIsCutOff) {
    const std::string nest = std::string(200'000, '[') + std::string(200'000, ']');
    EXPECT_LT(answerOf("TRUE", R"({"v": )" + nest + "}").result().dump().size(), 100u);
}

}  // namespace
}  // namespace game
