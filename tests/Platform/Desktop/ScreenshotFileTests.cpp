/*
 * Writes a small 4 by 4 surface with WriteScreenshotFile to good and bad paths, and checks both
 * the returned flag and the text left in the error string. Each failing test first builds the
 * obstacle on disk, then looks for the system's reason and the folder's path in the message. The
 * fixture gives each test an empty folder and clears it away afterwards.
 */
#include "Platform/Desktop/ScreenshotFile.h"
#include "Platform/Paint/Surface.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace Platform::Desktop {
namespace {

namespace fs = std::filesystem;

constexpr int kSide = 4;

// A fresh folder per test under the system's temporary one, removed afterwards.
class ScreenshotFileTest : public ::testing::Test
{
protected:
    ScreenshotFileTest()
        : _root(fs::temp_directory_path() / ("casino_screenshot_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        fs::remove_all(_root);
        fs::create_directories(_root);
    }
    ~ScreenshotFileTest() override
    {
        // The error_code overloads report instead of throwing, which matters in a destructor,
        // where a throw would end the whole test program. Most tests have no "locked" folder, so
        // the permissions call fails there as a matter of course.
        std::error_code ignored;
        fs::permissions(_root / "locked", fs::perms::owner_all, ignored);
        fs::remove_all(_root, ignored);
    }

    fs::path _root;
    Paint::Surface _frame{kSide, kSide};
};

TEST_F(ScreenshotFileTest, WritesThePngAndMakesTheFoldersOnTheWay)
{
    const fs::path path = _root / "a" / "b" / "shot.png";
    std::string error;
    ASSERT_TRUE(WriteScreenshotFile(_frame, path.string(), error)) << error;
    EXPECT_TRUE(error.empty());
    // Reading the file back shows that it decodes as a PNG, not merely that something was created.
    const auto loaded = Paint::Surface::ReadPng(path.string());
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->Width(), kSide);
}

TEST_F(ScreenshotFileTest, AFolderThatCannotBeMadeIsNamedWithTheReason)
{
    // A plain file where a folder of the path should be: no folder can be made under it.
    const fs::path file = _root / "plain.txt";
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // plain file exists before the write is tried.
    std::ofstream(file) << "not a folder";
    const fs::path path = file / "shots" / "shot.png";
    std::string error;
    EXPECT_FALSE(WriteScreenshotFile(_frame, path.string(), error));
    EXPECT_NE(error.find((file / "shots").string()), std::string::npos) << error;
    EXPECT_NE(error.find("Not a directory"), std::string::npos) << error;
}

TEST_F(ScreenshotFileTest, AFileThatCannotBeWrittenGivesTheSystemsReasonAndItsFolder)
{
    // A folder already stands where the file should go.
    const fs::path path = _root / "shot.png";
    fs::create_directories(path);
    std::string error;
    EXPECT_FALSE(WriteScreenshotFile(_frame, path.string(), error));
    EXPECT_NE(error.find("Is a directory"), std::string::npos) << error;
    EXPECT_NE(error.find(_root.string()), std::string::npos) << error;
}

TEST_F(ScreenshotFileTest, AFolderWithoutWritePermissionSaysPermissionDenied)
{
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
    const fs::path locked = _root / "locked";
    fs::create_directories(locked);
    // Read and execute without write lets the owner list and enter the folder but not create a
    // file in it.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    std::string error;
    EXPECT_FALSE(WriteScreenshotFile(_frame, (locked / "shot.png").string(), error));
    EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
    EXPECT_NE(error.find(locked.string()), std::string::npos) << error;
}

} // namespace
} // namespace Platform::Desktop
