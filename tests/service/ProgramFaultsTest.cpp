#include <csignal>

#include <fmt/core.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/ServiceProgram.h"
#include "support/TempDir.h"

namespace test {
namespace {

// A report of ThreadSanitizer's in the program ends it with a status of its own, after the program's own end, so it
// would pass unseen in a test that leaves the program to be stopped for it.
TEST(ProgramFaults, AProgramThatEndsBadlyFailsTheTestThatRanIt) {
    const TempDir folder;
    ServiceProgram::lendFolder(folder.path());
    const std::string flags = fmt::format("--db '{}'", (folder.path() / "service.db").string());
    EXPECT_NONFATAL_FAILURE(
        {
            const ServiceProgram program(flags);
            program.signal(SIGKILL);
        },
        "brontak-service ended badly");
    // One that ends well does not.
    const ServiceProgram program(flags);
}

}  // namespace
}  // namespace test
