/*
 * Replays the kept inputs of each target as a test of its own, sending one line at a time to a
 * feed that is started once.
 */
#include <filesystem>
#include <fstream>

#include "Targets.h"

namespace fuzz {
namespace {

class KeptCases : public testing::TestWithParam<Target> {};

TEST_P(KeptCases, BreakNoRule) {
    std::ifstream cases(std::filesystem::path(FUZZ_CASES) / fmt::format("{}.txt", GetParam().name));
    // Without this, a missing file would pass as having no cases.
    ASSERT_TRUE(cases.is_open());
    const Feed feed = GetParam().start();
    for (std::string line; std::getline(cases, line);) EXPECT_NO_THROW(feed(line)) << line;
}

INSTANTIATE_TEST_SUITE_P(Fuzz, KeptCases, testing::ValuesIn(TARGETS), [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace fuzz
