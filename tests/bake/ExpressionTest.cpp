/*
 * Checks the expressions that sources write in braces, by substituting them into text with a fixed
 * set of variables. One table pairs texts with their results, the other lists texts that must
 * throw.
 */
#include <gtest/gtest.h>

#include "bake/Expression.h"

namespace bake {
namespace {

Variables someVariables() {
    Variables variables;
    variables.set("w", Value::guess("10"));
    // Printed alone this keeps its leading zero, yet it counts as 1 in sums and comparisons.
    variables.set("code", Value::guess("01"));
    variables.set("empty", Value::guess(""));
    variables.set("order", Value::guess("first"));
    return variables;
}

TEST(Expression, GivesTheseValues) {
    // The first row is 1 + 6 + 10 / 4 = 9.5, and ramp(w, 5, 25) is (10 - 5) / 20 = 0.25. The
    // unknown name does no harm because the left side of its `and` is already false, and pick
    // wraps round, so 4 of three choices gives the second.
    const std::pair<const char*, const char*> cases[] = {
        {"{1 + 2 * 3 - -w / 4}", "9.5"},
        {"{w + 1} {'w' + 1} {'1' + '2'}", "11 w1 12"},
        {"{code} {code + 1} {code == 1}", "01 2 1"},
        {"{-1 % 4} {1 / 3} {sin(180)} {cos(60)}", "3 0.3333 0 0.5"},
        {"{empty == '' ? 'none' : empty * 2}", "none"},
        {"{w < 5 ? 'a' : w < 20 ? 'b' : 'c'}", "b"},
        {"{not w == 3 and (empty or order == 'first')}", "1"},
        {"{empty != '' and unknown > 1}", "0"},
        {"{pick(4, 'a', 'b', 'c')}{pad(7, 3)}", "b007"},
        {"{clamp(w, 0, 4)} {ramp(w, 5, 25)} {mix(2, 4, .5)} {max(1, w, 3)}", "4 0.25 3 10"},
        {"{rand(1, 2) == rand(1, 2)} {rand(1, 2) == rand(2, 1)}", "1 0"},
        {"{lang}", "en"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(substitute(text, someVariables()), expected) << text;
}

TEST(Expression, RefusesWhatMakesNoSense) {
    for (const char* text : {"{", "{}", "{1 +}", "{(1}", "{1 2}", "{.}", "{'open}", "{nope}", "{nope(1)}", "{sin()}",
                             "{order * 2}", "{1 / 0}"}) {
        EXPECT_THROW(substitute(text, someVariables()), std::runtime_error) << text;
    }
}

}  // namespace
}  // namespace bake
