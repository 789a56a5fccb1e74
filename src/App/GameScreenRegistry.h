#pragma once

#include "Platform/Host/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Host {
class GameObject;
}
namespace Platform::Ui {
class Element;
class UiDocument;
} // namespace Platform::Ui

namespace Casino::App {

// Turns a game slug into a running game screen: the fixed table of the 56 games, and the single
// game layer drawn one step above the shell (and one below the root's sign-in layer), dressed
// with the shared chrome. Also the sign-in gate of every bet. Static, main thread.
class GameScreenRegistry
{
public:
    using Attach = std::function<void(Platform::Host::GameObject& layer)>;

    struct Entry
    {
        std::string ResourcePath;
        // Adds the game's screen component to the layer's object; empty while the build has no
        // screen for the game (it then opens as a missing layout does).
        Attach AttachScreen;
    };

    static constexpr std::string_view ResourceFolder = "UI/";
    static constexpr std::string_view ChromeResourcePath = "Framework/GameChrome";
    static constexpr std::string_view LayerNamePrefix = "Game:";
    static constexpr int LayerSortingOffset = 1;
    static constexpr int QuietPasses = 3;

    GameScreenRegistry() = delete;

    // The 56 rows in their fixed order: slug and layout document.
    [[nodiscard]] static const std::vector<std::pair<std::string, std::string>>& Table();
    // The table keyed by slug (ordinal), with the screens Boot has attached.
    [[nodiscard]] static const std::map<std::string, Entry, std::less<>>& Screens();
    // Boot's registration of a game's screen component; an unknown slug is refused (false).
    static bool SetScreen(std::string_view slug, Attach attach);

    static void Open(const std::string& slug);
    static void Close();
    static void Reopen();
    // The notice that a game cannot be opened here, naming the game as the catalogue does.
    static void NotPlayable(const std::string& slug);
    [[nodiscard]] static bool DemandSessionToPlay();

    [[nodiscard]] static bool IsOpen();
    [[nodiscard]] static std::optional<std::string> OpenSlug();
    [[nodiscard]] static Platform::Ui::Element* OpenLayerRoot();
    // The first child of the layer root that is neither the chrome host nor the demo strip.
    [[nodiscard]] static Platform::Ui::Element* ScreenRootOf(Platform::Ui::Element* layerRoot, bool warn);

    // A game's name for the player: the lobby's catalogue fills the source after each load, so
    // a notice never shows a bare slug; without one the slug stands for itself.
    using TitleSource = std::function<std::string(std::string_view slug)>;
    static void SetTitleSource(TitleSource source);
    [[nodiscard]] static std::string TitleOf(const std::string& slug);

    // Where layouts come from (tests); empty: the app's resources under ResourceFolder.
    using LayoutSource =
        std::function<std::shared_ptr<const Platform::Ui::UiDocument>(std::string_view path)>;
    static void SetLayoutSourceForTests(LayoutSource source);

    // Closes any layer, forgets every attached screen, the layout and title sources (tests).
    static void ResetForTests();

private:
    static void InjectChrome(Platform::Ui::Element* layerRoot, const std::string& slug);
    static void PromoteSheets(Platform::Ui::Element* from, Platform::Ui::Element* to);
    static void MountHero(Platform::Ui::Element* layerRoot, const std::string& slug);
};

// On every game layer's object: without an application root the back key closes the layer
// (with one, the root's back chain does).
class GameLayerInput final : public Platform::Host::Component
{
protected:
    void Update() override;
};

} // namespace Casino::App
