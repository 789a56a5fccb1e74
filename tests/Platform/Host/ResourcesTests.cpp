/*
 * Checks which paths Resources accepts and what its loaders return, then how AssetsRoot picks the
 * assets folder. Each fixture test gets a temporary directory, writes files into it and loads them
 * back by a path relative to the root given to SetRoot. That root is shared static state, so it is
 * reset before and after each of these tests. A missing file gives an empty result without
 * stopping the caller, while a refused path or an unreadable clip is logged too.
 */
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/WavBuilder.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/AssetsRoot.h"
#include "Platform/Host/Resources.h"
#include "Platform/Store/StoreTestSupport.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/Element.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace Platform::Host {
namespace {

// The root is the "assets" folder inside the temporary directory, not the directory itself. That
// leaves room beside the root for a file that exists but must stay out of reach.
class ResourcesTest : public ::testing::Test
{
protected:
    ResourcesTest()
    {
        // Clears what an earlier test in the same process may have left before this test's root is
        // set.
        Resources::ResetForTests();
        Resources::SetRoot(assets.Path() / "assets");
        // The folders must exist beforehand, since opening an ofstream does not create missing
        // directories.
        std::filesystem::create_directories(assets.Path() / "assets" / "GameAudio");
        std::filesystem::create_directories(assets.Path() / "assets" / "UI");
    }
    // A destructor's body runs before its members are destroyed, so Resources lets go of the root
    // while the directory is still there.
    ~ResourcesTest() override { Resources::ResetForTests(); }

    void Write(const std::filesystem::path& relative, std::string_view text)
    {
        // The path counts from the temporary directory, so files under the root are written as
        // "assets/...". Binary mode keeps line ends unchanged on every platform.
        std::ofstream(assets.Path() / relative, std::ios::binary) << text;
    }
    void WriteBytes(const std::filesystem::path& relative, const std::vector<std::byte>& bytes)
    {
        std::ofstream out(assets.Path() / relative, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    Platform::Testing::TempDirectory assets;
};

TEST(ResourcesPaths, OnlyRelativePathsInsideTheRootAreSafe)
{
    struct Row
    {
        // A view with its own length, because one row holds a NUL: its 6 bytes "UI/a", NUL, "b"
        // would end after "UI/a" as a C string.
        std::string_view Path;
        bool Safe;
        const char* Why;
    };
    // "UI/../../secret" goes down one level and up two, so it ends above the root. "UI/.." ends at
    // the root itself and is refused all the same, while "..hidden" is an ordinary name.
    const Row rows[] = {
        {"ApiConfig.json", true, "a file at the root"},
        {"GameAudio/win-big", true, "a file in a folder"},
        {"UI/./Gallery.xml", true, "a dot segment stays where it is"},
        {"UI/..hidden", true, "two dots inside a name are just a name"},
        {"", false, "nothing"},
        {"/etc/passwd", false, "absolute"},
        {"../secret", false, "climbs out"},
        {"UI/../../secret", false, "climbs out further down"},
        {"UI/..", false, "ends by climbing"},
        {"UI\\..\\secret", false, "backslashes are refused outright"},
        {std::string_view("UI/a\0b", 6), false, "a NUL would cut the path short"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Resources::IsSafePath(row.Path), row.Safe) << row.Why;
}

TEST_F(ResourcesTest, TextUnderTheRootLoadsAndAMissingFileIsNone)
{
    Write("assets/ApiConfig.json", R"({"useLocalhost":true})");
    EXPECT_EQ(Resources::LoadText("ApiConfig.json"), std::optional<std::string>(R"({"useLocalhost":true})"));
    // Captured from here on, so the log check covers the two failed loads alone.
    LogCapture log;
    EXPECT_EQ(Resources::LoadText("Nope.json"), std::nullopt);
    EXPECT_EQ(Resources::LoadText("UI"), std::nullopt) << "a folder is not a resource";
    EXPECT_TRUE(log.Lines().empty()) << "missing is the caller's to report";
    // The resolver is a callable that must give the same answer as LoadText.
    EXPECT_EQ(Resources::TextResolver()("ApiConfig.json"), Resources::LoadText("ApiConfig.json"));
}

TEST_F(ResourcesTest, APathThatEscapesTheRootIsRefusedEvenWhenTheFileExists)
{
    // Written beside the root, so the file really exists and an empty result cannot be put down to
    // a missing file.
    Write("secret.txt", "not for the app");
    LogCapture log;
    EXPECT_EQ(Resources::LoadText("../secret.txt"), std::nullopt);
    EXPECT_EQ(Resources::LoadText((assets.Path() / "secret.txt").string()), std::nullopt);
    // One line for the climbing path and one for the absolute path; both name the same file.
    EXPECT_EQ(log.Count("[resources] refused the path"), 2U);
}

TEST_F(ResourcesTest, AudioClipsLoadByPathWithOrWithoutTheirExtension)
{
    using namespace Audio::Testing;
    // The two samples written here are the two frames counted below.
    WriteBytes("assets/GameAudio/win-big.wav", BuildWav(Shape(1, 1, 8000, 16, Pcm16({100, 200}))));
    // The name fits but the content is no WAV, so the file is found and decoding fails.
    Write("assets/GameAudio/horn.wav", "RIFF and then nonsense");

    const auto clip = Resources::LoadAudioClip("GameAudio/win-big");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->FrameCount(), 2U);
    EXPECT_NE(Resources::LoadAudioClip("GameAudio/win-big.wav"), nullptr);

    LogCapture log;
    EXPECT_EQ(Resources::LoadAudioClip("GameAudio/horn"), nullptr);
    EXPECT_TRUE(log.Contains("GameAudio/horn")) << "an unreadable clip is logged";
    EXPECT_EQ(Resources::LoadAudioClip("GameAudio/missing"), nullptr);
}

TEST_F(ResourcesTest, StyleSheetsLoadByPathWithOrWithoutTheirExtension)
{
    Write("assets/UI/Theme.css", ".theme-root { --gold: #ffcc00; }");
    const auto sheet = Resources::LoadStyleSheet("UI/Theme");
    ASSERT_NE(sheet, nullptr);
    // The sheet keeps the path it was asked for, without the extension that was added to find the
    // file.
    EXPECT_EQ(sheet->FileName(), "UI/Theme");
    EXPECT_NE(Resources::LoadStyleSheet("UI/Theme.css"), nullptr);
    EXPECT_EQ(Resources::LoadStyleSheet("UI/Missing"), nullptr);
}

TEST_F(ResourcesTest, LayoutDocumentsLoadWithTheirSheetsFromUnderTheRoot)
{
    // The document cache is static. Clearing it first forces a load from this test's files, and
    // clearing it at the end keeps this document from being served to a later test.
    Ui::UiDocument::ClearCache();
    Write("assets/UI/Card.css", ".card { width: 40px; }");
    // The sheet's path counts from the root, not from the document's own folder, hence
    // "UI/Card.css" inside a document that already lies in UI.
    Write("assets/UI/Card.xml",
          R"(<UI><Style src="UI/Card.css"/><VisualElement name="card" class="card"/></UI>)");
    const auto document = Resources::LoadDocument("UI/Card");
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->StyleSheets().size(), 1U) << "the sheet came through the same resolver";
    const auto root = document->Instantiate();
    EXPECT_NE(root->Q("card"), nullptr);
    LogCapture log;
    EXPECT_EQ(Resources::LoadDocument("UI/Missing"), nullptr);
    Ui::UiDocument::ClearCache();
}

TEST_F(ResourcesTest, WithoutARootEverythingIsNone)
{
    // Replaces the root set by the constructor. Setting a folder that does not exist is accepted;
    // it is the loads that come back empty.
    Resources::SetRoot(assets.Path() / "does-not-exist");
    EXPECT_EQ(Resources::LoadText("ApiConfig.json"), std::nullopt);
    EXPECT_EQ(Resources::LoadAudioClip("GameAudio/win-big"), nullptr);
}

TEST(AssetsRoot, TheVariableWinsWhenItNamesAFolderElseTheSourceTreeServes)
{
    Platform::Testing::TempDirectory named;
    {
        // The inner scope ends this setting before the second one is made below.
        Platform::Testing::ScopedEnvironment variable(std::string(AssetsRoot::kVariable),
                                                      named.Path().string());
        EXPECT_EQ(AssetsRoot::Find(), named.Path());
    }
    // Now the variable names a path that does not exist, so Find must pass it over and fall back.
    Platform::Testing::ScopedEnvironment variable(std::string(AssetsRoot::kVariable),
                                                  (named.Path() / "not-a-folder").string());
    const auto found = AssetsRoot::Find();
    ASSERT_TRUE(found.has_value()) << "the source tree's assets folder";
    EXPECT_EQ(found->filename(), "assets");
    // The exact place is compared only where this variable is set; elsewhere the folder's name has
    // to do. Canonical forms keep links and dot segments from making equal folders look different.
    if (const char* source = std::getenv("CASINO_SOURCE_DIR")) {
        EXPECT_EQ(std::filesystem::weakly_canonical(*found),
                  std::filesystem::weakly_canonical(std::filesystem::path(source) / "assets"));
    }
}

} // namespace
} // namespace Platform::Host
