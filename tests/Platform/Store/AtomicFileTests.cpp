/*
 * Checks on real files that AtomicFile creates, replaces and reads whole files, keeps them private
 * to their owner and reports each outcome as a status. Each test works in its own TempDirectory,
 * where counting the entries shows whether a temporary file was left beside the target.
 */
#include "Platform/Store/AtomicFile.h"

#include "Platform/Store/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using Platform::AtomicFile;
using Platform::FileStatus;
using Platform::Testing::PermissionBits;
using Platform::Testing::ReadWhole;
using Platform::Testing::TempDirectory;
using Platform::Testing::WriteWhole;

namespace StoreAtomicFileTest {

size_t EntryCount(const std::filesystem::path& directory)
{
    // Counts direct entries only, without going into subdirectories.
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(directory))
        ++count;
    return count;
}

TEST(AtomicFile, EnsureDirectoryMakesEveryMissingLevelPrivate)
{
    TempDirectory root;
    const std::filesystem::path nested = root.Path() / "data" / "zorvan-casino";
    // A mask of 0 removes no permission bits, so the 0700 below can only come from AtomicFile
    // itself. The mask belongs to the whole process, so it is put back before the first ASSERT,
    // which may leave the test early.
    mode_t previous = ::umask(0);
    AtomicFile::Outcome outcome = AtomicFile::EnsureDirectory(nested);
    ::umask(previous);
    ASSERT_TRUE(outcome.Ok()) << outcome.Error;
    EXPECT_EQ(PermissionBits(root.Path() / "data"), 0700U);
    EXPECT_EQ(PermissionBits(nested), 0700U);
    EXPECT_TRUE(AtomicFile::EnsureDirectory(nested).Ok()) << "an existing directory is fine";
}

TEST(AtomicFile, CreateNewNeverReplacesAFileAlreadyThere)
{
    TempDirectory root;
    const std::filesystem::path target = root.Path() / "key";
    ASSERT_TRUE(AtomicFile::CreateNew(target, "first").Ok());
    EXPECT_EQ(AtomicFile::CreateNew(target, "second").Status, FileStatus::AlreadyExists);
    EXPECT_EQ(ReadWhole(target), "first");
    EXPECT_EQ(PermissionBits(target), 0600U);
    EXPECT_EQ(EntryCount(root.Path()), 1U) << "the losing temporary is removed";
}

TEST(AtomicFile, ReplaceOverwritesAndLeavesNoTemporary)
{
    TempDirectory root;
    const std::filesystem::path target = root.Path() / "file";
    // Longer than the replacement, so a write in place without truncation would leave a tail of
    // the old text.
    WriteWhole(target, "old contents that are longer");
    ASSERT_TRUE(AtomicFile::Replace(target, "new").Ok());
    EXPECT_EQ(ReadWhole(target), "new");
    EXPECT_EQ(EntryCount(root.Path()), 1U);
}

TEST(AtomicFile, FailuresNameTheStepAndThePath)
{
    TempDirectory root;
    // The parent directory does not exist, and Replace is expected to fail rather than create it.
    const std::filesystem::path target = root.Path() / "missing" / "file";
    AtomicFile::Outcome outcome = AtomicFile::Replace(target, "x");
    EXPECT_EQ(outcome.Status, FileStatus::Failed);
    EXPECT_NE(outcome.Error.find(target.string()), std::string::npos) << outcome.Error;

    // An absent file has a status apart from Failed, so a caller can tell "nothing saved yet" from
    // an error.
    EXPECT_EQ(AtomicFile::Read(target).Status, FileStatus::Missing);
    WriteWhole(root.Path() / "present", "bytes");
    AtomicFile::ReadOutcome read = AtomicFile::Read(root.Path() / "present");
    EXPECT_EQ(read.Status, FileStatus::Ok);
    EXPECT_EQ(read.Contents, "bytes");
}

} // namespace StoreAtomicFileTest
