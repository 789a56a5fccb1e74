/*
 * Builds the app's long-lived parts, wires them together and takes them down again. Awake works in
 * a fixed order: the services come first because the sign-in layer passes the REST client to its
 * controller and the socket to the connection banner, and the shell comes next because the layer
 * takes its sorting order from the shell's document. Start then restores the session, and Update
 * polls the safe area and the back key. Events return to the root through handles kept in
 * _subscriptions. One static pointer names the live root, and a second instance destroys itself.
 */
#include "App/AppRoot.h"

#include "App/AppHooks.h"
#include "App/Auth/AuthController.h"
#include "App/DeepLinks.h"
#include "App/Frame/AppServices.h"
#include "App/Frame/ExitConfirm.h"
#include "App/GameScreenRegistry.h"
#include "App/IAppShell.h"
#include "App/SplashController.h"
#include "Feel/Depth/ScreenDepth.h"
#include "Feel/Money/Money.h"
#include "Feel/Sound/AudioService.h"
#include "Net/Realtime/SocketClient.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Rest/ApiConfig.h"
#include "Net/Session/KeystoreTokenStorage.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Device.h"
#include "Platform/Host/DocumentView.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Host/Resources.h"
#include "Platform/Host/World.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/Events/Events.h"
#include "ShellKit/ConnectionBanner.h"
#include "ShellKit/FocusVisible.h"
#include "ShellKit/Icons.h"
#include "ShellKit/ReduceMotion.h"
#include "ShellKit/SafeArea.h"
#include "ShellKit/SafeAreaRefresh.h"

#include <utility>

namespace Casino::App {

namespace {

// Returns a reference so that Awake, OnDestroy and the destructor can assign through it. The
// pointer does not own the root; the world's object does.
AppRoot*& CurrentRoot()
{
    static AppRoot* root = nullptr;
    return root;
}

// Kept outside the root because CreateServices reads the factories during Awake, so they must be
// set before a root exists. An empty member selects the real service.
AppRoot::ServiceFactories& FactoriesForTests()
{
    static AppRoot::ServiceFactories factories;
    return factories;
}

// The root layer's own document: an empty root into which the splash and sign-in layouts go.
std::shared_ptr<const Platform::Ui::UiDocument> EmptyLayerDocument()
{
    // Parsed on the first call and then shared by every later layer, which is possible because the
    // document is const and each view builds its own elements.
    static const std::shared_ptr<const Platform::Ui::UiDocument> document = Platform::Ui::UiDocument::Parse(
        R"(<UI><Style src="UI/Theme/Theme.css"/><Style src="UI/Shell/Kit.css"/></UI>)", "AuthLayer.xml",
        Platform::Host::Resources::TextResolver());
    return document;
}

} // namespace

// What the frame's sheets and the lifecycle reach of the root, which is built above them.
class AppRoot::Services final : public IAppServices
{
public:
    // Holds a plain reference, so it must not be used after the root is gone; OnDestroy uninstalls
    // it for that reason.
    explicit Services(AppRoot& root) : _root(root) {}

    [[nodiscard]] std::optional<float> SocketHeartbeatSeconds() const override
    {
        if (!_root.Socket()) return std::nullopt;
        return _root.Socket()->HeartbeatSeconds();
    }
    void ResyncSocket(std::string_view reason) override
    {
        if (_root.Socket()) _root.Socket()->Resync(reason);
    }
    // True means there was a shell to ask, not that its screen has finished refreshing.
    bool ResyncActiveScreen() override
    {
        IAppShell* shell = _root.Shell();
        if (shell == nullptr) return false;
        shell->ResyncActiveScreen();
        return true;
    }
    [[nodiscard]] Platform::Ui::Element* ModalLayer() const override { return _root.ModalLayer(); }

private:
    AppRoot& _root;
};

AppRoot::AppRoot() = default;

AppRoot::~AppRoot()
{
    // Covers a root destroyed without OnDestroy having run. The test keeps a duplicate from
    // clearing the live root's pointer and wallet source; the source has to go because its
    // callback captures the root.
    if (CurrentRoot() == this) {
        CurrentRoot() = nullptr;
        Client::Feel::Money::SetWalletSource({});
    }
}

AppRoot* AppRoot::Current()
{
    return CurrentRoot();
}

void AppRoot::SetServicesForTests(ServiceFactories factories)
{
    FactoriesForTests() = std::move(factories);
}

void AppRoot::Bootstrap()
{
    if (Current() != nullptr) return;
    Platform::Host::Application* app = Platform::Host::Application::Current();
    if (app == nullptr) return;
    // Catches a root that is already in the world but has not yet set the current pointer in
    // Awake.
    if (app->World().FindObjectOfType<AppRoot>(true) != nullptr) return;
    app->World().CreateObject(std::string(ObjectName))->AddComponent<AppRoot>();
}

void AppRoot::MarkThemeRoot(Platform::Host::DocumentView* document)
{
    if (document == nullptr || !document->Root()) return;
    document->Root()->AddClass(ThemeRootClass);
}

std::shared_ptr<Net::TokenStore> AppRoot::Tokens() const
{
    // Null until CreateServices has run. HasSession turns that into false, so the wallet source
    // set earlier in Awake can already be asked.
    return _api ? _api->Tokens() : nullptr;
}

Platform::Host::DocumentView* AppRoot::ShellDocument() const
{
    // The locked pointer is released on return, so the result lives only as long as the world
    // keeps the component. Fetch it again for each use instead of storing it.
    return _shellDocument.lock().get();
}

IAppShell* AppRoot::Shell() const
{
    // _shell is a plain interface pointer and cannot tell when its object dies; the weak pointer
    // to the same component answers that.
    return _shellComponent.expired() ? nullptr : _shell;
}

Platform::Ui::Element* AppRoot::ModalLayer() const
{
    const auto document = _document.lock();
    return document && document->Root() ? document->Root().get() : nullptr;
}

// Has an effect only before CreateAuthLayer runs in Awake. Null falls back to the layout in the
// resources.
void AppRoot::SetSplashAsset(std::shared_ptr<const Platform::Ui::UiDocument> document)
{
    _splashAsset = std::move(document);
}

void AppRoot::SetAuthAsset(std::shared_ptr<const Platform::Ui::UiDocument> document)
{
    _authAsset = std::move(document);
}

std::shared_ptr<AppRoot> AppRoot::SharedSelf()
{
    // Needs the component to be owned by a shared_ptr already; shared_from_this throws otherwise,
    // for example in the constructor.
    return std::static_pointer_cast<AppRoot>(shared_from_this());
}

bool AppRoot::HasSession() const
{
    const auto tokens = Tokens();
    return tokens != nullptr && tokens->HasSession();
}

void AppRoot::Awake()
{
    // A duplicate leaves before _isCurrent is set, so its Start, Update and OnDestroy do nothing
    // and cannot tear down the live root's services.
    if (CurrentRoot() != nullptr && CurrentRoot() != this) {
        GameObject().Destroy();
        return;
    }
    CurrentRoot() = this;
    _isCurrent = true;
    GameObject().SetPersistent(true);
    if (auto* app = Platform::Host::Application::Current()) app->SetTargetFrameRate(TargetFrameRate);
    _lifetime = std::make_shared<Platform::CancellationTokenSource>();
    // The presentation kit's amount texts ask the root whether a wallet is signed in.
    Client::Feel::Money::SetWalletSource([this] { return HasSession(); });

    if (Platform::Host::Device::Kind() == Platform::Host::PlatformKind::Web) {
        // Both values are parsed from this copy, so cleaning the address afterwards cannot lose
        // the reset token.
        const std::string url = Platform::Host::Device::PageUrl();
        _deepLinkSlug = DeepLinks::ParseGameFromUrl(url);
        _deepLinkResetToken = DeepLinks::ParseResetTokenFromUrl(url);
        // A reset code must not stay in the address bar once read.
        if (const std::string cleaned = DeepLinks::WithoutResetToken(url); cleaned != url)
            Platform::Host::Device::SetPageUrl(cleaned);
    }

    CreateServices();
    _services = std::make_shared<Services>(*this);
    AppServices::Install(_services);
    AdoptShell();
    CreateAuthLayer();
}

void AppRoot::CreateServices()
{
    const ServiceFactories& factories = FactoriesForTests();
    _storage = factories.Storage ? factories.Storage() : std::make_shared<Net::KeystoreTokenStorage>();
    _api = std::make_shared<Net::ApiClient>(Net::ApiConfig::Active(), _storage,
                                            factories.Transport ? factories.Transport() : nullptr);
    Net::ClientWebSocketFactory sockets;
    // The factory is copied into the lambda, so replacing the test factories later does not affect
    // a socket client that is already built.
    if (factories.WebSocket) sockets = [make = factories.WebSocket] { return make(); };
    // Takes the REST client by reference, so the client must be created first and outlive it.
    _socket = std::make_shared<Net::SocketClient>(*_api, std::move(sockets));

    _subscriptions.push_back(_api->Tokens()->SessionChanged.Subscribe(
        [this](Net::SessionChange change) { OnSessionChanged(change); }));
    _subscriptions.push_back(_api->SignInRequired.Subscribe([this] { OnPlayDemandsSignIn(); }));
    _subscriptions.push_back(_socket->SignInRequired.Subscribe([this] { OnPlayDemandsSignIn(); }));

    // Storage of another type, as a test factory may supply, fails the cast and skips the warning.
    if (const auto keystore = std::dynamic_pointer_cast<Net::KeystoreTokenStorage>(_storage);
        keystore && !keystore->IsPersistent())
        Platform::Log::Warning(
            "[app] No sealed store on this platform \u2014 the session will not survive a restart.");
}

void AppRoot::AdoptShell()
{
    Platform::Host::World& world = GameObject().World();
    for (const auto& object : world.Objects()) {
        for (const auto& component : object->Components()) {
            auto* shell = dynamic_cast<IAppShell*>(component.get());
            if (shell == nullptr) continue;
            // The first component that implements the shell interface wins. The break leaves only
            // the component loop, which is why the object loop tests _shell again.
            _shell = shell;
            _shellComponent = component;
            _shellObject = object;
            _shellDocument = object->GetComponent<Platform::Host::DocumentView>();
            break;
        }
        if (_shell != nullptr) break;
    }
    if (_shell == nullptr) {
        Platform::Log::Warning("[app] No ShellController in the scene. Auth will have nowhere to go.");
        return;
    }
    Platform::Host::DocumentView* document = ShellDocument();
    MarkThemeRoot(document);
    if (document != nullptr && document->Root())
        Client::Feel::AudioService::ArmOnFirstGesture(document->Root().get());
    // What needs the shell's document is done first; the shell then stays inactive while the
    // splash and sign-in have the screen.
    if (auto object = _shellObject.lock()) object->SetActive(false);
    _subscriptions.push_back(
        _shell->GameRequested().Subscribe([](const std::string& slug) { GameScreenRegistry::Open(slug); }));
}

void AppRoot::CreateAuthLayer()
{
    std::shared_ptr<const Platform::Ui::UiDocument> splash =
        _splashAsset ? _splashAsset : Platform::Host::Resources::LoadDocument(SplashResourcePath);
    std::shared_ptr<const Platform::Ui::UiDocument> auth =
        _authAsset ? _authAsset : Platform::Host::Resources::LoadDocument(AuthResourcePath);
    if (!splash || !auth) {
        Platform::Log::Error("[app] The splash and sign-in layout documents were not found under " +
                             std::string(SplashResourcePath) + " and " + std::string(AuthResourcePath) +
                             "; the app cannot show a sign-in screen.");
        return;
    }
    if (Platform::Host::Application::Current() == nullptr) {
        Platform::Log::Error("[app] No UI to draw the sign-in layer on; nothing will render.");
        return;
    }
    Platform::Host::DocumentView* shellDocument = ShellDocument();
    // The offset is added to the shell's own order so that the layer keeps its distance from it: a
    // shell at 5 puts the layer at 5 plus the offset. Without a shell document the offset stands
    // alone.
    const int order = shellDocument != nullptr ? shellDocument->SortingOrder() + AuthLayerSortingOffset
                                               : AuthLayerSortingOffset;
    _layerObject = GameObject().World().CreateObject(std::string(LayerObjectName));
    _layerObject->SetParent(&GameObject());
    auto view = _layerObject->AddComponent<Platform::Host::DocumentView>();
    view->SetDocument(EmptyLayerDocument(), order);
    // Must be set before ModalLayer is called, which finds the root element through this weak
    // pointer.
    _document = view;
    Platform::Ui::Element* root = ModalLayer();
    if (root == nullptr) {
        Platform::Log::Error("[app] The sign-in layer's document has no root element.");
        return;
    }
    // The layer spans the screen, so its empty areas must not take the taps meant for what lies
    // below.
    root->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    root->AddClass(ThemeRootClass);
    // Both layouts go in before the loop below and before the banner is built, so that loop
    // restyles only the two document roots.
    splash->Instantiate(*root);
    auth->Instantiate(*root);
    // The document roots of the two layouts only hold their screens: each covers the whole layer
    // (the splash, the sheet and the banner lie over one another) and lets taps pass through.
    for (std::size_t i = 0; i < root->ChildCount(); ++i) {
        Platform::Ui::Element* documentRoot = root->ChildAt(i);
        documentRoot->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        Platform::Ui::InlineStyle& style = documentRoot->Style();
        style.SetPosition(Platform::Ui::Position::Absolute);
        style.SetLeft(Platform::Ui::Length::Px(0));
        style.SetTop(Platform::Ui::Length::Px(0));
        style.SetRight(Platform::Ui::Length::Px(0));
        style.SetBottom(Platform::Ui::Length::Px(0));
    }

    _splashRoot = root->Q<Platform::Ui::Element>("splash");
    _authRoot = root->Q<Platform::Ui::Element>("auth");
    if (_splashRoot == nullptr || _authRoot == nullptr) {
        Platform::Log::Error("[app] The splash or sign-in layout has no \"splash\" or \"auth\" element.");
        return;
    }
    _splashRoot->AddClass(ThemeRootClass);
    _authRoot->AddClass(ThemeRootClass);
    // The splash stands on the room's glow (its sheet colours it), not on a flat fill.
    Client::Feel::ScreenDepth::Backdrop(_splashRoot);
    _splashSafeTop = _splashRoot->Q<Platform::Ui::Element>("splash-safe-top");
    _splashSafeBottom = _splashRoot->Q<Platform::Ui::Element>("splash-safe-bottom");
    _authSafeTop = _authRoot->Q<Platform::Ui::Element>("auth-safe-top");
    _authSafeBottom = _authRoot->Q<Platform::Ui::Element>("auth-safe-bottom");

    Shell::Icons::BindAll(root);
    Shell::FocusVisible::Install(root);

    _splash = std::make_unique<SplashController>(_splashRoot);
    _subscriptions.push_back(_splash->RetryRequested.Subscribe([this] {
        // A second tap on retry while a restore is running is ignored instead of starting another.
        if (!_restoring) RestoreSessionAsync().Forget("[app] restore");
    }));
    _subscriptions.push_back(
        _splash->SignInRequested.Subscribe([this] { GoToAuth(std::nullopt, false, AuthMode::Login); }));

    _auth = std::make_unique<AuthController>(_authRoot, _api);
    _subscriptions.push_back(_auth->Authenticated.Subscribe([this] { GoToShell(); }));
    _subscriptions.push_back(_auth->Dismissed.Subscribe([this] { OnAuthDismissed(); }));
    _subscriptions.push_back(_auth->SupportRequested.Subscribe([this] { OnAuthSupportRequested(); }));

    // Both screens start hidden; nothing is shown until the restore begun in Start, or a later
    // event, picks one.
    _splash->Hide();
    _auth->Hide();
    Shell::ReduceMotion::ApplyTo(root);

    if (_socket && !_connection) {
        // The banner sits below the chrome of an open game, or below the shell's top bar.
        Shell::ConnectionBanner::SetOpenLayerRootSource([]() -> std::shared_ptr<Platform::Ui::Element> {
            // Looked up on each call, since the open game changes while the banner lives.
            Platform::Ui::Element* layer = GameScreenRegistry::OpenLayerRoot();
            return layer != nullptr ? layer->Self() : nullptr;
        });
        Shell::ConnectionBanner::SetShellRootSource([]() -> std::shared_ptr<Platform::Ui::Element> {
            // The source is set through a static function and may outlive this root, so it asks
            // for the current root instead of capturing this one.
            AppRoot* current = Current();
            Platform::Host::DocumentView* shell = current != nullptr ? current->ShellDocument() : nullptr;
            return shell != nullptr ? shell->Root() : nullptr;
        });
        _connection = std::make_unique<Shell::ConnectionBanner>(root, _socket);
        _subscriptions.push_back(
            _connection->OnlineChanged.Subscribe([this](bool online) { OnRealtimeOnlineChanged(online); }));
    }
    // A geometry change forces the insets to be applied again even if they are the same, whereas
    // the poll in Update does not force it.
    root->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        [this](Platform::Ui::GeometryChangedEvent&) { RefreshSafeArea(true); });
}

void AppRoot::Start()
{
    if (!_isCurrent) return;
    // Both controllers are missing when CreateAuthLayer gave up early; a restore would then have
    // no screen to report to.
    if (_splash && _auth) RestoreSessionAsync().Forget("[app] restore");
}

void AppRoot::Update()
{
    if (!_isCurrent) return;
    RefreshSafeArea(false);
    if (Platform::Host::Device::BackPressed()) HandleBack();
}

void AppRoot::RefreshSafeArea(bool force)
{
    Platform::Ui::Element* root = ModalLayer();
    if (root == nullptr) return;
    const std::optional<Shell::SafeAreaInsets> insets = _safeArea.Refresh(root, force);
    // An empty result means there is nothing to apply, which keeps the poll on each Update cheap.
    if (!insets) return;
    Shell::SafeArea::Apply(*insets, _splashSafeTop, _splashSafeBottom, nullptr, nullptr, nullptr);
    Shell::SafeArea::Apply(*insets, _authSafeTop, _authSafeBottom, nullptr, nullptr, nullptr);
}

void AppRoot::OnDestroy()
{
    if (!_isCurrent) return;
    // Handlers go first, so that nothing raised while the parts shut down reaches a
    // half-dismantled root. The banner goes before the socket it watches, pending work is
    // cancelled before the clients it uses are disposed, and the socket is disposed before the
    // REST client it was built on.
    _subscriptions.clear();
    _connection.reset();
    if (_lifetime) {
        _lifetime->Cancel();
        _lifetime.reset();
    }
    if (_socket) _socket->Dispose();
    if (_api) _api->Dispose();
    if (_services) AppServices::Uninstall(_services.get());
    _services.reset();
    // Makes a second call return at once; clearing the pointer likewise leaves the destructor
    // nothing to undo.
    _isCurrent = false;
    CurrentRoot() = nullptr;
    Client::Feel::Money::SetWalletSource({});
}

void AppRoot::SetScreen(AppScreen screen)
{
    // Setting the same screen again raises nothing. The field is stored before the event, so a
    // listener that reads it sees the new screen.
    if (_screen == screen) return;
    _screen = screen;
    ScreenChanged.Raise(screen);
}

} // namespace Casino::App
