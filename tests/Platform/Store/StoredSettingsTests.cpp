/*
 * Exercises a settings store that loads its file when constructed, changes values in memory and
 * touches the disk on Save. Each test runs in a fresh temporary root where the store's directory
 * does not exist yet. What is on disk is judged by building a second StoredSettings on the same
 * directory or by reading the raw bytes, never by asking the store that wrote them. Log
 * expectations need a LogCapture that is alive before the load or save in question.
 */
#include "Platform/Store/StoredSettings.h"

#include "Platform/Core/Log.h"
#include "Platform/Store/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

using Platform::LogCapture;
using Platform::LogLevel;
using Platform::StoredSettings;
using Platform::Testing::PermissionBits;
using Platform::Testing::ReadWhole;
using Platform::Testing::TempDirectory;
using Platform::Testing::WriteWhole;

namespace StoreSettingsTest {

constexpr unsigned kPrivateDirectory = 0700;
constexpr unsigned kPrivateFile = 0600;

// Counts the captured lines of exactly Warning level, so lines of other levels do not disturb the
// expected number.
size_t WarningCount(const LogCapture& capture)
{
    size_t count = 0;
    for (const auto& line : capture.Lines())
        count += line.Level == LogLevel::Warning ? 1 : 0;
    return count;
}

// Appends rather than "literal" + std::to_string(n), which GCC 12 misreports at -O3 (-Wrestrict).
std::string Numbered(std::string_view prefix, size_t number)
{
    std::string key(prefix);
    key += std::to_string(number);
    return key;
}

// GoogleTest builds a new fixture object for each test, so no test sees files left by another, and
// _root removes everything when the object is destroyed.
class StoredSettingsTest : public testing::Test
{
protected:
    // Not created yet: Save has to make it.
    [[nodiscard]] std::filesystem::path Directory() const { return _root.Path() / "zorvan-casino"; }
    [[nodiscard]] std::filesystem::path File() const { return Directory() / StoredSettings::kFileName; }

    void WriteFile(std::string_view contents) const
    {
        // An ofstream does not create missing directories, so the parent has to exist before the
        // file is written.
        std::filesystem::create_directories(Directory());
        WriteWhole(File(), contents);
    }

private:
    TempDirectory _root;
};

// A key has a single slot: setting the other kind replaces the value, and a getter of the wrong
// kind answers with its fallback as if the key were absent. The fallbacks differ from the stored
// values (1 against 0, 7 against "on"), so the two outcomes cannot be confused.
TEST_F(StoredSettingsTest, EachKeyHoldsOneValueOfOneKind)
{
    StoredSettings settings(Directory());
    EXPECT_FALSE(settings.HasKey("casino.a11y.sound"));
    EXPECT_EQ(settings.GetInt("casino.a11y.sound", 1), 1);

    settings.SetInt("casino.a11y.sound", 0);
    EXPECT_TRUE(settings.HasKey("casino.a11y.sound"));
    EXPECT_EQ(settings.GetInt("casino.a11y.sound", 1), 0);
    EXPECT_EQ(settings.GetString("casino.a11y.sound", "fallback"), "fallback") << "an integer is not a text";

    settings.SetString("casino.a11y.sound", "on");
    EXPECT_EQ(settings.GetString("casino.a11y.sound"), "on");
    EXPECT_EQ(settings.GetInt("casino.a11y.sound", 7), 7) << "the text replaced the integer";

    settings.DeleteKey("casino.a11y.sound");
    EXPECT_FALSE(settings.HasKey("casino.a11y.sound"));
    EXPECT_EQ(settings.GetString("casino.a11y.sound", "gone"), "gone");
    settings.DeleteKey("casino.a11y.sound"); // deleting an absent key is harmless
    EXPECT_FALSE(settings.HasKey("casino.a11y.sound"));
}

TEST_F(StoredSettingsTest, ValuesReachTheFileOnlyOnSave)
{
    StoredSettings settings(Directory());
    settings.SetString("casino.auth.refresh", "token-1");
    // The temporary store loads from disk at this moment, so it shows what another process start
    // would find, while settings still holds the unsaved value.
    EXPECT_FALSE(StoredSettings(Directory()).HasKey("casino.auth.refresh"));
    EXPECT_FALSE(std::filesystem::exists(File()));

    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(StoredSettings(Directory()).GetString("casino.auth.refresh"), "token-1");

    settings.DeleteKey("casino.auth.refresh");
    EXPECT_TRUE(StoredSettings(Directory()).HasKey("casino.auth.refresh")) << "a delete waits for Save too";
    ASSERT_TRUE(settings.Save());
    EXPECT_FALSE(StoredSettings(Directory()).HasKey("casino.auth.refresh"));
}

struct AwkwardText
{
    const char* Why;
    std::string Text;
};

// Every row serves both as a key and as a value. The rows must stay distinct, because two equal
// texts would share a key. Texts with a NUL need the explicit length, or the string would end at
// the NUL.
const std::vector<AwkwardText> kAwkwardTexts = {
    {"empty", ""},
    {"quotes", "say \"hi\""},
    {"backslashes", "C:\\path\\\\"},
    {"a quote right after a backslash", "\\\""},
    {"named control characters", "\b\f\n\r\t"},
    {"other control characters", std::string("\x01\x1f\x7f", 3)},
    {"a NUL byte", std::string("a\0b", 3)},
    {"non-ASCII", "caf\xC3\xA9 \xE0\xA4\xB9\xE0\xA4\xBF \xF0\x9F\x98\x80"},
    {"a lone surrogate as WTF-8", "\xED\xA0\x80"},
    {"a byte that starts no UTF-8 sequence", "\xFF\xFE"},
    {"JSON punctuation", "{\"a\":[1,2]},:"},
};

TEST_F(StoredSettingsTest, AwkwardKeysAndTextsSurviveSaveAndReload)
{
    StoredSettings settings(Directory());
    for (size_t i = 0; i < kAwkwardTexts.size(); ++i) {
        // The suffix makes the value under an awkward key differ from the key itself. The numbered
        // keys below test the bare text as a value, including the empty one, which comes back as
        // "" and not as "missing".
        settings.SetString(kAwkwardTexts[i].Text, kAwkwardTexts[i].Text + "|value");
        settings.SetString(Numbered("text.", i), kAwkwardTexts[i].Text);
    }
    ASSERT_TRUE(settings.Save());

    StoredSettings reloaded(Directory());
    for (size_t i = 0; i < kAwkwardTexts.size(); ++i) {
        SCOPED_TRACE(kAwkwardTexts[i].Why);
        EXPECT_EQ(reloaded.GetString(kAwkwardTexts[i].Text, "missing"), kAwkwardTexts[i].Text + "|value");
        EXPECT_EQ(reloaded.GetString(Numbered("text.", i), "missing"), kAwkwardTexts[i].Text);
    }
}

TEST_F(StoredSettingsTest, IntegersSurviveSaveAndReloadAcrossTheirRange)
{
    // The two limits matter most: the magnitude of the minimum, 2147483648, does not fit a
    // positive int32_t, so a reader that parses the digits first and negates later would lose it.
    const std::vector<int32_t> values = {0, 1, -1, std::numeric_limits<int32_t>::max(),
                                         std::numeric_limits<int32_t>::min()};
    StoredSettings settings(Directory());
    for (size_t i = 0; i < values.size(); ++i)
        settings.SetInt(Numbered("n", i), values[i]);
    ASSERT_TRUE(settings.Save());

    StoredSettings reloaded(Directory());
    // 42 is not among the stored values, so a lost key cannot pass as a match.
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(reloaded.GetInt(Numbered("n", i), 42), values[i]);
}

TEST_F(StoredSettingsTest, SaveMakesAPrivateDirectoryAndFileWhateverTheUmask)
{
    // With a umask of 0 the system strips no bits, so any wider mode the store asked for would
    // show up in the checks. The umask belongs to the whole process, hence the result is kept in
    // saved and asserted only after the old mask is back: an ASSERT in between would return and
    // leave it at 0.
    mode_t previous = ::umask(0);
    StoredSettings settings(Directory());
    settings.SetInt("casino.a11y.haptics", 1);
    bool saved = settings.Save();
    ::umask(previous);

    ASSERT_TRUE(saved);
    EXPECT_EQ(PermissionBits(Directory()), kPrivateDirectory);
    EXPECT_EQ(PermissionBits(File()), kPrivateFile);
    EXPECT_EQ(settings.FilePath(), File());
}

TEST_F(StoredSettingsTest, ALeftoverTemporaryFromACrashIsIgnored)
{
    {
        // The inner scope ends the first store before the leftover is planted, so the next load
        // starts from the disk alone.
        StoredSettings settings(Directory());
        settings.SetInt("casino.update.dismissedCode", 41);
        ASSERT_TRUE(settings.Save());
    }
    // What a crash in the middle of the next Save leaves: half a temporary file beside the old one.
    WriteWhole(Directory() / "settings.json.tmp-Xc9f2a", "{\n  \"casino.update.dismissedCode\": 4");

    // The complete file must win with 41, and the stray one must not get in the way of the next
    // Save, which stores 42.
    StoredSettings afterCrash(Directory());
    EXPECT_EQ(afterCrash.GetInt("casino.update.dismissedCode"), 41);
    afterCrash.SetInt("casino.update.dismissedCode", 42);
    ASSERT_TRUE(afterCrash.Save());
    EXPECT_EQ(StoredSettings(Directory()).GetInt("casino.update.dismissedCode"), 42);
}

TEST_F(StoredSettingsTest, SaveReplacesTheFileInOneStepSoAReaderNeverSeesAMix)
{
    StoredSettings settings(Directory());
    // A long value followed by a one-letter value makes an in-place rewrite easy to see: the open
    // reader would find a much shorter file.
    settings.SetString("casino.lobby.recent", std::string(4096, 'a'));
    ASSERT_TRUE(settings.Save());
    const std::string before = ReadWhole(File());

    // Opened before the next Save: an in-place rewrite would change what it reads.
    int reader = ::open(File().c_str(), O_RDONLY);
    ASSERT_GE(reader, 0);
    settings.SetString("casino.lobby.recent", "b");
    ASSERT_TRUE(settings.Save());

    // One byte more than the old contents, so a file that had grown would be noticed as well. On
    // POSIX the open descriptor keeps the replaced file alive, which is why the old text can still
    // be read in full after Save.
    std::string seen(before.size() + 1, '\0');
    ssize_t got = ::read(reader, seen.data(), seen.size());
    ::close(reader);
    ASSERT_GE(got, 0);
    seen.resize(static_cast<size_t>(got));
    EXPECT_EQ(seen, before);
    EXPECT_EQ(StoredSettings(Directory()).GetString("casino.lobby.recent"), "b");

    for (const auto& entry : std::filesystem::directory_iterator(Directory()))
        EXPECT_EQ(entry.path().filename(), StoredSettings::kFileName) << "no temporary is left behind";
}

struct CorruptFile
{
    const char* Why;
    std::string Contents;
};

// Rows should use the keys "a" or "casino.a11y.sound", since these are the two the test looks up.
// Several rows hold a good member before the fault, such as {"a": 1} x, and prove that nothing of
// a broken file is kept. The integer rows lie one step outside the 32-bit range. The last row is
// also the one still on disk when the second half of the test begins.
const std::vector<CorruptFile> kCorruptFiles = {
    {"empty file", ""},
    {"cut off mid-member", "{\n  \"casino.a11y.sound\": 1,\n  \"casino.lo"},
    {"cut off after the last member", "{\"casino.a11y.sound\": 1"},
    {"not an object", "[1, 2]"},
    {"a nested object", "{\"a\": {\"b\": 1}}"},
    {"a fraction", "{\"a\": 1.5}"},
    {"an exponent", "{\"a\": 1e3}"},
    {"a bool", "{\"a\": true}"},
    {"null", "{\"a\": null}"},
    {"an integer above 32 bits", "{\"a\": 2147483648}"},
    {"an integer below 32 bits", "{\"a\": -2147483649}"},
    {"a leading zero", "{\"a\": 01}"},
    {"a bare minus", "{\"a\": -}"},
    {"text after the object", "{\"a\": 1} x"},
    {"a raw newline inside a string", "{\"a\": \"line\nbreak\"}"},
    {"an unknown escape", "{\"a\": \"\\q\"}"},
    {"a short \\u escape", "{\"a\": \"\\u12\"}"},
    {"a trailing comma", "{\"a\": 1,}"},
    {"a key that is not a string", "{a: 1}"},
    {"binary garbage", std::string("\x00\xFF\x10", 3)},
};

// The loop only loads, so each row must leave its bytes on disk untouched and log exactly one
// line, a warning that names the file. The part after the loop saves over the last row and checks
// that the bad bytes were set aside.
TEST_F(StoredSettingsTest, ACorruptFileLoadsEmptyWithOneWarningAndStaysUntilTheNextSave)
{
    for (const auto& corrupt : kCorruptFiles) {
        SCOPED_TRACE(corrupt.Why);
        WriteFile(corrupt.Contents);
        // Created before the store, because the warning is logged while the constructor loads the
        // file.
        LogCapture capture;
        StoredSettings settings(Directory());
        EXPECT_FALSE(settings.HasKey("a"));
        EXPECT_FALSE(settings.HasKey("casino.a11y.sound"));
        EXPECT_EQ(WarningCount(capture), 1U);
        EXPECT_EQ(capture.Lines().size(), 1U);
        EXPECT_TRUE(capture.Contains(File().string()));
        EXPECT_EQ(ReadWhole(File()), corrupt.Contents) << "loading never rewrites the file";
    }

    LogCapture capture; // the last corrupt file loads once more here
    StoredSettings settings(Directory());
    settings.SetInt("casino.a11y.sound", 1);
    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(StoredSettings(Directory()).GetInt("casino.a11y.sound", 0), 1);
    // The bytes the save replaced are kept beside it, once.
    const auto kept = Directory() / std::string(StoredSettings::kCorruptCopyName);
    // back() is what the loop wrote last, so the kept copy has to match that row byte for byte.
    EXPECT_EQ(ReadWhole(kept), kCorruptFiles.back().Contents);
    EXPECT_TRUE(capture.Contains("kept as"));
    settings.SetInt("casino.a11y.sound", 0);
    // Removing the copy makes a second one visible. The file on disk is valid by now, so the next
    // Save has nothing to set aside.
    std::filesystem::remove(kept);
    ASSERT_TRUE(settings.Save());
    EXPECT_FALSE(std::filesystem::exists(kept)) << "a valid store keeps no copy";
}

// A first start is a normal state and not a fault: even the directory is missing here, and the log
// must stay empty, not merely free of warnings.
TEST_F(StoredSettingsTest, AMissingFileLoadsEmptyWithoutAWarning)
{
    LogCapture capture;
    StoredSettings settings(Directory());
    EXPECT_FALSE(settings.HasKey("casino.a11y.sound"));
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(StoredSettingsTest, AnUnreadableFileLoadsEmptyAndAFailedSaveKeepsTheValues)
{
    // A directory where the file should be: it cannot be read, nor replaced by a file.
    std::filesystem::create_directories(File());
    LogCapture capture;
    StoredSettings settings(Directory());
    EXPECT_EQ(WarningCount(capture), 1U);

    settings.SetString("casino.auth.refresh.v2", "sealed");
    // Drops the load's warning, so the count below belongs to Save alone.
    capture.Clear();
    EXPECT_FALSE(settings.Save());
    EXPECT_EQ(WarningCount(capture), 1U);
    EXPECT_TRUE(capture.Contains("not saved"));
    // The failed Save must not cost the caller its data: the value is still there and a later Save
    // could try again.
    EXPECT_EQ(settings.GetString("casino.auth.refresh.v2"), "sealed");
}

// The path that should be a directory is a regular file, so no settings file can be created below
// it. Save has to report this with false and one warning, and must not delete or overwrite the
// file in its way.
TEST_F(StoredSettingsTest, ADataDirectoryThatIsAFileFailsTheSave)
{
    std::filesystem::create_directories(Directory().parent_path());
    WriteWhole(Directory(), "not a directory");
    LogCapture capture;
    StoredSettings settings(Directory());
    settings.SetInt("casino.a11y.sound", 0);
    // Whatever the load may have logged is dropped here, which leaves the test open about it and
    // strict about Save.
    capture.Clear();
    EXPECT_FALSE(settings.Save());
    EXPECT_EQ(WarningCount(capture), 1U);
    EXPECT_EQ(ReadWhole(Directory()), "not a directory");
}

TEST_F(StoredSettingsTest, WithoutADirectoryValuesLiveInMemoryOnly)
{
    // Braces are needed: with parentheses this line would declare a function instead of a store.
    StoredSettings settings{std::filesystem::path()};
    settings.SetInt("casino.a11y.sound", 0);
    EXPECT_EQ(settings.GetInt("casino.a11y.sound", 1), 0);
    LogCapture capture;
    // Without a directory there is nowhere to write, so Save reports failure, but getters and
    // setters go on working.
    EXPECT_FALSE(settings.Save());
    EXPECT_EQ(WarningCount(capture), 1U);
    EXPECT_TRUE(settings.FilePath().empty());
}

// Four threads share one store, and each saves after every key it sets, so saves overlap with
// changes and with each other. At the end the file must hold all 80 keys, from "t0.0" to "t3.19".
// A save that wrote an older state over a newer one could lose some of them.
TEST_F(StoredSettingsTest, SavesFromSeveralThreadsLeaveOneWholeFile)
{
    constexpr size_t kThreads = 4;
    constexpr size_t kKeysPerThread = 20;
    StoredSettings settings(Directory());
    std::vector<std::thread> threads;
    for (size_t t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop changes it while the thread runs. The store is
        // captured by reference, as sharing it is the point, and it outlives the threads thanks to
        // the joins below.
        threads.emplace_back([&settings, t] {
            for (size_t k = 0; k < kKeysPerThread; ++k) {
                settings.SetInt(Numbered(Numbered("t", t) + ".", k), static_cast<int32_t>(k));
                EXPECT_TRUE(settings.Save());
            }
        });
    }
    for (auto& thread : threads)
        thread.join();

    StoredSettings reloaded(Directory());
    for (size_t t = 0; t < kThreads; ++t)
        for (size_t k = 0; k < kKeysPerThread; ++k)
            EXPECT_EQ(reloaded.GetInt(Numbered(Numbered("t", t) + ".", k), -1), static_cast<int32_t>(k));
}

// Changing the directory gives Shared a new set of values loaded from there, and values not yet
// saved are dropped. The way back to the first directory must therefore find the saved 1 and not
// the 5.
TEST_F(StoredSettingsTest, TheSharedStoreFollowsTheDirectoryGivenForTests)
{
    const std::filesystem::path other = Directory().parent_path() / "other";
    StoredSettings::SetDirectoryForTests(Directory());
    StoredSettings::Shared().SetInt("casino.a11y.reduceMotion", 1);
    ASSERT_TRUE(StoredSettings::Shared().Save());

    StoredSettings::SetDirectoryForTests(other);
    EXPECT_FALSE(StoredSettings::Shared().HasKey("casino.a11y.reduceMotion"));
    StoredSettings::Shared().SetInt("casino.a11y.reduceMotion", 5); // never saved: dropped below

    StoredSettings::SetDirectoryForTests(Directory());
    EXPECT_EQ(StoredSettings::Shared().GetInt("casino.a11y.reduceMotion"), 1);
    // Shared outlives this test while the temporary directory does not, so it must not stay bound
    // to it.
    StoredSettings::SetDirectoryForTests({});
}

} // namespace StoreSettingsTest
