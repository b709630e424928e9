/*
 * Writes a JSON record to a temporary folder and reads it back, then checks that a failed write
 * keeps the old record and that damaged content yields no record instead of an exception.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "support/TempDir.h"

namespace engine {
namespace {

TEST(Records, ComeBackWholeOrNotAtAll) {
    const test::TempDir dir;
    const auto path = dir.path() / "record";
    const nlohmann::json record = {{"gold", -5}, {"name", "브론탁"}, {"box", {"1", "2"}}};
    ASSERT_TRUE(writeRecord(path, record));
    EXPECT_EQ(readRecord(path), record);

    // A folder under this name makes the write fail, which must leave the earlier record readable.
    std::filesystem::create_directory(dir.path() / "record.new");
    EXPECT_FALSE(writeRecord(path, {{"gold", 1}}));
    EXPECT_EQ(readRecord(path), record);

    removeFile(dir.path() / "record.new");
    for (const std::string& damaged : {std::string(), std::string(R"({"gold":)"), std::string("[1]"),
                                       std::string("\xFF\xFE"), R"({"a":)" + std::string(100000, '[')}) {
        ASSERT_TRUE(replaceFile(path, damaged));
        EXPECT_FALSE(readRecord(path));
    }
    EXPECT_FALSE(readRecord(dir.path()));
}

}  // namespace
}  // namespace engine
