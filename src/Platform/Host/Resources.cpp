/*
 * Turns asset paths into bytes, text, documents, style sheets and audio clips. Requests for files
 * go through Locate, which vets the path and joins it to the assets root, then LoadBytes, on which
 * LoadText builds. Failures come back as an empty optional or null pointer; refused paths and
 * unreadable files are also logged, while a file that isn't there is not. The root is shared
 * static state, looked up once and then remembered.
 */
#include "Platform/Host/Resources.h"

#include "Platform/Audio/AudioClip.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/AssetsRoot.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/Style/StyleSheet.h"

#include <fstream>
#include <system_error>
#include <utility>

namespace Platform::Host {

namespace {

constexpr std::string_view kParentSegment = "..";

struct ResourceState
{
    std::optional<std::filesystem::path> SetRoot;
    // Outer none: not looked up yet.
    std::optional<std::optional<std::filesystem::path>> FoundRoot;
};

ResourceState& State()
{
    static ResourceState state;
    return state;
}

// Tries the path as given, then with the extension added. A path that already ends in it is not
// tried twice.
std::optional<std::string> LoadTextWithFallback(std::string_view path, std::string_view extension)
{
    if (std::optional<std::string> text = Resources::LoadText(path)) return text;
    if (path.ends_with(extension)) return std::nullopt;
    return Resources::LoadText(std::string(path) + std::string(extension));
}

} // namespace

std::optional<std::filesystem::path> Resources::Root()
{
    ResourceState& state = State();
    if (state.SetRoot) return state.SetRoot;
    // A failed search is remembered too, as an outer value holding an empty inner one, so it is
    // not repeated on each load.
    if (!state.FoundRoot) state.FoundRoot = AssetsRoot::Find();
    return *state.FoundRoot;
}

void Resources::SetRoot(std::optional<std::filesystem::path> root)
{
    ResourceState& state = State();
    state.SetRoot = std::move(root);
    // Forgetting the earlier search means that passing none makes the next Root call search
    // afresh.
    state.FoundRoot.reset();
}

bool Resources::IsSafePath(std::string_view path)
{
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    // Compares whole segments: "a/../b" is refused, but "a..b/c" passes. The bound includes size()
    // so that the empty segment after a trailing slash is examined, and substr accepts that
    // position.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == kParentSegment) return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view path)
{
    if (!IsSafePath(path)) {
        Log::Warning("[resources] refused the path \"" + std::string(path) +
                     "\": it leaves the assets folder");
        return std::nullopt;
    }
    const std::optional<std::filesystem::path> root = Root();
    if (!root) return std::nullopt;
    std::filesystem::path file = *root / std::filesystem::path(std::string(path));
    // Passing an error code keeps filesystem failures from throwing; they count as not found.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    return file;
}

std::optional<std::vector<std::byte>> Resources::LoadBytes(std::string_view path)
{
    const std::optional<std::filesystem::path> file = Locate(path);
    if (!file) return std::nullopt;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(*file, error);
    // The size is checked before the buffer is allocated, so an oversized file costs no memory.
    if (error || size > kMaxAssetBytes) {
        Log::Warning("[resources] cannot read " + std::string(path) +
                     (error ? ": " + error.message() : ": too large"));
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    std::vector<std::byte> bytes(static_cast<std::size_t>(size));
    // A failed open or a file that has shrunk since it was measured ends here. An empty file reads
    // zero bytes successfully and gives an empty vector, not none.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        Log::Warning("[resources] cannot read " + std::string(path));
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> Resources::LoadText(std::string_view path)
{
    std::optional<std::vector<std::byte>> bytes = LoadBytes(path);
    if (!bytes) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size());
}

Resources::TextResolverFunction Resources::TextResolver()
{
    // Captures nothing, so the root is resolved at each call and a later SetRoot takes effect.
    return [](std::string_view path) { return LoadText(path); };
}

std::shared_ptr<const Ui::UiDocument> Resources::LoadDocument(std::string_view path)
{
    return Ui::UiDocument::Load(path, TextResolver());
}

std::shared_ptr<Ui::StyleSheet> Resources::LoadStyleSheet(std::string_view path)
{
    std::optional<std::string> text = LoadTextWithFallback(path, kStyleSheetExtension);
    if (!text) return nullptr;
    // The sheet is given the path as requested, even if the file was found by adding the
    // extension.
    return Ui::StyleSheet::Parse(*text, path);
}

std::shared_ptr<Audio::AudioClip> Resources::LoadAudioClip(std::string_view path)
{
    std::optional<std::vector<std::byte>> bytes = LoadBytes(path);
    // The second attempt runs for any failed first load, not only a missing file.
    if (!bytes && !path.ends_with(kAudioExtension))
        bytes = LoadBytes(std::string(path) + std::string(kAudioExtension));
    if (!bytes) return nullptr;
    return Audio::AudioClip::FromWav(*bytes, path);
}

void Resources::ResetForTests()
{
    // Clears both the set root and the remembered search.
    State() = ResourceState{};
}

} // namespace Platform::Host
