#pragma once

#include "App/AppScreen.h"
#include "App/Auth/AuthMode.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Task.h"
#include "Platform/Host/Component.h"
#include "ShellKit/SafeAreaRefresh.h"
#include "ShellKit/ShellTab.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Host {
class DocumentView;
class GameObject;
} // namespace Platform::Host
namespace Platform::Ui {
class Element;
class UiDocument;
} // namespace Platform::Ui
namespace Casino::Net {
class ApiClient;
class IClientWebSocket;
class IHttpTransport;
class ITokenStorage;
class SocketClient;
class TokenStore;
enum class SessionChange : int32_t;
} // namespace Casino::Net
namespace Casino::Shell {
class ConnectionBanner;
}

namespace Casino::App {

class AuthController;
class IAppShell;
class SplashController;

// One game of the lobby's catalogue, as far as a "game" link needs it.
struct CatalogueGame
{
    std::string Slug;
    bool Locked = false;
};

// The app's single root: made by its start hook once the first scene has loaded, it owns the
// network services, adopts the scene's shell, builds the layer of the splash, the sign-in sheet,
// the connection banner and the app-level sheets, restores the session behind the splash and
// routes between splash, sign-in and shell. Everything runs on the main thread.
class AppRoot final : public Platform::Host::Component
{
public:
    static constexpr int TargetFrameRate = 60;
    static constexpr std::string_view SplashResourcePath = "UI/Auth/Splash";
    static constexpr std::string_view AuthResourcePath = "UI/Auth/Auth";
    static constexpr int AuthLayerSortingOffset = 2;
    static constexpr std::string_view ThemeRootClass = "theme-root";
    static constexpr std::string_view ReturnLabelForGame = "Back";
    static constexpr std::string_view ObjectName = "AppRoot";
    static constexpr std::string_view LayerObjectName = "AuthLayer";

    // Frames the restore waits at most for the splash's style to resolve.
    static constexpr int kStyleWaitFrames = 4;

    static constexpr std::string_view RestoringStatus = "Restoring your session\u2026";
    static constexpr std::string_view SessionExpiredBanner = "Your session has expired. Sign in again.";
    static constexpr std::string_view SignedOutBanner = "You have been signed out.";

    // What the next root made builds its services over (tests); an empty member takes the real
    // one (the sealed token store, the platform's HTTP client and WebSocket).
    struct ServiceFactories
    {
        std::function<std::shared_ptr<Net::ITokenStorage>()> Storage;
        std::function<std::shared_ptr<Net::IHttpTransport>()> Transport;
        std::function<std::shared_ptr<Net::IClientWebSocket>()> WebSocket;
    };

    AppRoot();
    ~AppRoot() override;

    // The single live root; null before start-up and after shutdown.
    [[nodiscard]] static AppRoot* Current();
    // The start hook: makes the object "AppRoot" with a root unless one exists (inactive too).
    static void Bootstrap();
    // Adds "theme-root" to a document's root element; nothing without either.
    static void MarkThemeRoot(Platform::Host::DocumentView* document);

    [[nodiscard]] const std::shared_ptr<Net::ApiClient>& Api() const { return _api; }
    [[nodiscard]] const std::shared_ptr<Net::SocketClient>& Socket() const { return _socket; }
    // The REST client's token store; null without one.
    [[nodiscard]] std::shared_ptr<Net::TokenStore> Tokens() const;
    // The shell's UI document, adopted from the scene; null without a shell.
    [[nodiscard]] Platform::Host::DocumentView* ShellDocument() const;
    // The adopted shell; null without one.
    [[nodiscard]] IAppShell* Shell() const;
    // The root element of the root's own layer; null while it does not exist.
    [[nodiscard]] Platform::Ui::Element* ModalLayer() const;
    [[nodiscard]] AppScreen CurrentScreen() const { return _screen; }
    Platform::Event<AppScreen> ScreenChanged;

    // Layout documents replacing the two resource paths; set before the root wakes.
    void SetSplashAsset(std::shared_ptr<const Platform::Ui::UiDocument> document);
    void SetAuthAsset(std::shared_ptr<const Platform::Ui::UiDocument> document);

    // --- session restore and routing
    Platform::Task<> RestoreSessionAsync();
    void GoToSplash();
    void GoToAuth(std::optional<std::string> banner, bool informational, AuthMode mode);
    void GoToShell();
    void RequestSignIn();
    void RequestRegister();
    void RequestSignInForGame(const std::string& slug, AuthMode mode);
    void RequestSignInForTab(Shell::ShellTab tab, AuthMode mode);
    [[nodiscard]] static std::string TabLabel(Shell::ShellTab tab);
    void SignOut();
    Platform::Task<> SignOutAsync();
    // Applies a pending "game" link once the lobby's catalogue has loaded; null: no catalogue.
    void OnLobbyCatalogueLoaded(const std::vector<CatalogueGame>* games);

    // --- the back key
    void HandleBack();
    void RequestExit();

    // What the fixture and tests look at.
    [[nodiscard]] SplashController* Splash() const { return _splash.get(); }
    [[nodiscard]] AuthController* Auth() const { return _auth.get(); }
    [[nodiscard]] bool IsRestoring() const { return _restoring; }
    [[nodiscard]] const std::optional<std::string>& PendingGameSlug() const { return _pendingGameSlug; }
    [[nodiscard]] const std::optional<Shell::ShellTab>& PendingTab() const { return _pendingTab; }

    static void SetServicesForTests(ServiceFactories factories);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CreateServices();
    void AdoptShell();
    void CreateAuthLayer();
    void RefreshSafeArea(bool force);
    Platform::Task<> DwellAsync(double startedAt);
    void SetScreen(AppScreen screen);
    void EnsureShellActive();
    void ConsumePendingIntent();
    void ConsumeResetLink();
    void OnSessionChanged(Net::SessionChange change);
    void OnPlayDemandsSignIn();
    void OnAuthDismissed();
    void OnAuthSupportRequested();
    void OnRealtimeOnlineChanged(bool online);
    [[nodiscard]] bool HasSession() const;
    [[nodiscard]] std::shared_ptr<AppRoot> SharedSelf();

    std::shared_ptr<Net::ITokenStorage> _storage;
    std::shared_ptr<Net::ApiClient> _api;
    std::shared_ptr<Net::SocketClient> _socket;
    std::shared_ptr<const Platform::Ui::UiDocument> _splashAsset;
    std::shared_ptr<const Platform::Ui::UiDocument> _authAsset;

    std::weak_ptr<Platform::Host::GameObject> _shellObject;
    std::weak_ptr<Platform::Host::DocumentView> _shellDocument;
    std::weak_ptr<Platform::Host::Component> _shellComponent;
    IAppShell* _shell = nullptr;

    std::shared_ptr<Platform::Host::GameObject> _layerObject;
    std::weak_ptr<Platform::Host::DocumentView> _document;
    std::unique_ptr<SplashController> _splash;
    std::unique_ptr<AuthController> _auth;
    std::unique_ptr<Shell::ConnectionBanner> _connection;
    Platform::Ui::Element* _splashRoot = nullptr;
    Platform::Ui::Element* _authRoot = nullptr;
    Platform::Ui::Element* _splashSafeTop = nullptr;
    Platform::Ui::Element* _splashSafeBottom = nullptr;
    Platform::Ui::Element* _authSafeTop = nullptr;
    Platform::Ui::Element* _authSafeBottom = nullptr;
    Shell::SafeAreaRefresh _safeArea;

    std::shared_ptr<Platform::CancellationTokenSource> _lifetime;
    bool _restoring = false;
    std::optional<std::string> _pendingGameSlug;
    std::optional<Shell::ShellTab> _pendingTab;
    std::optional<std::string> _returnGameSlug;
    std::optional<std::string> _deepLinkSlug;
    std::optional<std::string> _deepLinkResetToken;
    // Bumped on every sign-in, so a restore that ends for an earlier session is dropped.
    uint64_t _signInEpoch = 0;
    AppScreen _screen = AppScreen::None;
    bool _isCurrent = false;

    class Services;
    std::shared_ptr<Services> _services;

    std::vector<Platform::Subscription> _subscriptions;
};

} // namespace Casino::App
