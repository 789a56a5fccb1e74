#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Audio {
class AudioClip;
}
namespace Platform::Ui {
class StyleSheet;
class UiDocument;
} // namespace Platform::Ui

namespace Platform::Host {

// Assets by path under the resources root (AssetsRoot). Paths are relative, with "/" between
// folders ("GameAudio/win-big", "UI/Gallery/Gallery.xml"); an absolute path, a ".." segment,
// a backslash or a NUL is refused with a warning, so outside input never reads beyond the root.
// A missing asset is none, never an error: callers log and degrade. Main thread.
class Resources
{
public:
    using TextResolverFunction = std::function<std::optional<std::string>(std::string_view path)>;

    // Assets larger than this are refused (logged): nothing the app ships comes near it.
    static constexpr std::size_t kMaxAssetBytes = 64U * 1024U * 1024U;
    static constexpr std::string_view kAudioExtension = ".wav";
    static constexpr std::string_view kStyleSheetExtension = ".css";

    // The root in use: the one set, else AssetsRoot::Find() (looked up once).
    [[nodiscard]] static std::optional<std::filesystem::path> Root();
    // Points the loaders at another root (tests, tools); none looks it up again.
    static void SetRoot(std::optional<std::filesystem::path> root);

    [[nodiscard]] static bool IsSafePath(std::string_view path);
    // The file's place under the root when the path is safe and names an existing file.
    [[nodiscard]] static std::optional<std::filesystem::path> Locate(std::string_view path);

    [[nodiscard]] static std::optional<std::vector<std::byte>> LoadBytes(std::string_view path);
    [[nodiscard]] static std::optional<std::string> LoadText(std::string_view path);
    // LoadText as a function, for loaders that resolve paths of their own (layout documents
    // and the style sheets and templates they name).
    [[nodiscard]] static TextResolverFunction TextResolver();
    // The layout document at path (".xml" added when the last segment has no extension), its
    // sheets and templates loaded through TextResolver; cached by the document loader. None
    // (logged by the loader) when missing.
    [[nodiscard]] static std::shared_ptr<const Ui::UiDocument> LoadDocument(std::string_view path);
    // The sheet at path, else at path + ".css", parsed (parse faults are the sheet's to log).
    [[nodiscard]] static std::shared_ptr<Ui::StyleSheet> LoadStyleSheet(std::string_view path);
    // The WAV clip at path, else at path + ".wav"; none when missing or unreadable (logged).
    [[nodiscard]] static std::shared_ptr<Audio::AudioClip> LoadAudioClip(std::string_view path);

    static void ResetForTests();
};

} // namespace Platform::Host
