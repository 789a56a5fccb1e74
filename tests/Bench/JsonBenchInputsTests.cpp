/*
 * Runs LoadInputs on a small made-up corpus that the fixture writes to the temp directory before
 * each test and deletes afterwards. A complete folder must give two built-in payloads followed by
 * the corpus files. A missing folder or a single missing file must give no inputs at all, plus an
 * error naming the path.
 */
#include "JsonBenchInputs.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace JsonBench {
namespace {

namespace fs = std::filesystem;

// A corpus folder of its own per test, holding small stand-ins for the corpus files.
class JsonBenchInputsTest : public ::testing::Test
{
protected:
    JsonBenchInputsTest()
        : _corpus(fs::temp_directory_path() /
                  ("casino_json_corpus_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        // A process id can come round again, so a folder left by a run that died is cleared first.
        fs::remove_all(_corpus);
        fs::create_directories(_corpus);
        for (const std::string_view file : kCorpusFiles)
            std::ofstream(_corpus / file) << R"({"file":")" << file << R"("})";
    }
    ~JsonBenchInputsTest() override
    {
        // The error_code overload keeps a failed delete from throwing out of a destructor, which
        // would end the test program.
        std::error_code ignored;
        fs::remove_all(_corpus, ignored);
    }

    fs::path _corpus;
};

TEST_F(JsonBenchInputsTest, AWholeCorpusGivesThePayloadsAndEveryFile)
{
    std::string error;
    const std::vector<Input> inputs = LoadInputs(_corpus.string(), error);
    EXPECT_TRUE(error.empty()) << error;
    // The two payloads come first, so the corpus files start at index 2.
    ASSERT_EQ(inputs.size(), 2 + std::size(kCorpusFiles));
    EXPECT_EQ(inputs[0].Name, "rest_reply");
    EXPECT_EQ(inputs[1].Name, "round_event");
    EXPECT_EQ(inputs[2].Name, "twitter");
    EXPECT_EQ(inputs[2].Text, R"({"file":"twitter.json"})");
    EXPECT_EQ(inputs.back().Name, "github_events");
}

TEST_F(JsonBenchInputsTest, AMissingCorpusFolderIsAnErrorThatNamesIt)
{
    const fs::path missing = _corpus / "nowhere";
    std::string error;
    const std::vector<Input> inputs = LoadInputs(missing.string(), error);
    EXPECT_TRUE(inputs.empty()) << "a run without the corpus would measure less than it says";
    EXPECT_NE(error.find(missing.string()), std::string::npos) << error;
    EXPECT_NE(error.find("CASINO_JSON_CORPUS_DIR"), std::string::npos) << error;
}

TEST_F(JsonBenchInputsTest, AMissingCorpusFileIsAnErrorThatNamesItAndWhy)
{
    // One absent file out of the whole set must empty the result, not just shorten it.
    fs::remove(_corpus / "canada.json");
    std::string error;
    const std::vector<Input> inputs = LoadInputs(_corpus.string(), error);
    EXPECT_TRUE(inputs.empty());
    EXPECT_NE(error.find((_corpus / "canada.json").string()), std::string::npos) << error;
    // This is the system's text for ENOENT, so the error has to carry the cause as well as the
    // path.
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
}

} // namespace
} // namespace JsonBench
