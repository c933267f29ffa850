#include "platform/device/ExecutableFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Platform {
namespace {

TEST(ExecutableFileTest, IsTheRunningProgramsOwnFileWhereverItWasStartedFrom) {
    const auto path = ExecutableFile::Path();
    ASSERT_TRUE(path.has_value());
    EXPECT_TRUE(path->is_absolute());
    EXPECT_EQ(path->filename(), "flyways_tests");
    EXPECT_TRUE(std::filesystem::is_regular_file(*path));
    // A relative start or a link to the program still names the file itself.
    EXPECT_EQ(*path, std::filesystem::canonical(*path));
}

}  // namespace
}  // namespace Platform
