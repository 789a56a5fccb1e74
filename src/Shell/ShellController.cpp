/*
 * Runs the casino's frame around the tabs: top bar, balance pill, tab screens, toasts, safe area
 * and reduced motion. OnEnable finds or creates the layout, creates the lobby data, binds the
 * elements, wires events and then opens Play; OnDisable drops the wiring but keeps the data and
 * the built screens for the next enable. SelectTab is the one path by which tabs change, and it
 * builds each screen on first use through the factories in ShellHooks. Balance and session events
 * update the pill, the guest class and the screens built so far.
 */
#include "Shell/ShellController.h"

#include "App/AppRoot.h"
#include "App/GameScreenRegistry.h"
#include "Feel/Depth/ScreenDepth.h"
#include "Feel/Haptics/Haptics.h"
#include "Models/BalanceFigure.h"
#include "Net/Session/SessionChange.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Text.h"
#include "Platform/Host/Device.h"
#include "Platform/Host/DocumentView.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Store/StoredSettings.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/Events/Events.h"
#include "Shell/ISessionAware.h"
#include "Shell/ShellHooks.h"
#include "ShellKit/Durations.h"
#include "ShellKit/FocusVisible.h"
#include "ShellKit/IShellScreen.h"
#include "ShellKit/Icons.h"
#include "ShellKit/Money.h"
#include "ShellKit/PlaceholderScreen.h"
#include "ShellKit/ReduceMotion.h"
#include "ShellKit/SafeArea.h"

#include <utility>

namespace Casino::Shell {

namespace {

using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

// Holds the enabled shell for the static accessors. OnEnable sets it and OnDisable clears it, so
// it is null while no shell is enabled.
ShellController*& CurrentShell()
{
    static ShellController* shell = nullptr;
    return shell;
}

// The order must match the values of ShellTab, since an index here is cast to a tab for clicks and
// a tab is cast back to an index for the highlight. The tab with value 1, for example, gets the
// button "tab-wallet".
constexpr std::array<std::string_view, 5> kTabButtons{"tab-play", "tab-wallet", "tab-bets", "tab-profile",
                                                      "tab-promos"};

std::size_t IndexOf(ShellTab tab)
{
    return static_cast<std::size_t>(tab);
}

} // namespace

ShellController* ShellController::Current()
{
    return CurrentShell();
}

// Also false while there is no app root or no token store, so the shell shows its guest form until
// a session is known.
bool ShellController::HasSession()
{
    App::AppRoot* root = App::AppRoot::Current();
    const auto tokens = root != nullptr ? root->Tokens() : nullptr;
    return tokens != nullptr && tokens->HasSession();
}

bool ShellController::ReduceMotionEnabled()
{
    // An enabled shell answers from memory. Without one the stored setting decides, and a setting
    // never stored counts as off here, whatever _reduceMotionDefault says.
    if (ShellController* shell = Current()) return shell->_reduceMotion;
    return Platform::StoredSettings::Shared().GetInt(ReduceMotionPref, 0) == 1;
}

void ShellController::ApplyReduceMotionTo(Element* root)
{
    ReduceMotion::ApplyTo(root);
}

// Must be set before OnEnable to have an effect there, and is used only when the document does not
// already contain a "shell" element.
void ShellController::SetShellAsset(std::shared_ptr<const Platform::Ui::UiDocument> document)
{
    _shellAsset = std::move(document);
}

// Read when the Play screen is built, not when the shell is enabled.
void ShellController::SetLobbyAsset(std::shared_ptr<const Platform::Ui::UiDocument> document)
{
    _lobbyAsset = std::move(document);
}

void ShellController::OnEnable()
{
    CurrentShell() = this;
    const auto view = GameObject().GetComponent<Platform::Host::DocumentView>();
    _panelRoot = view && view->Root() ? view->Root().get() : nullptr;
    if (_panelRoot == nullptr) {
        Platform::Log::Error("[Shell] The screen document has no root element.");
        return;
    }
    _shell = _panelRoot->Q<Element>("shell");
    // A document that already carries the layout, as after an earlier enable with the same root,
    // is used as it is. Otherwise the layout is instantiated into the root and looked up again.
    if (_shell == nullptr) {
        if (!_shellAsset) {
            Platform::Log::Error("[Shell] The shell layout is not assigned.");
            return;
        }
        _shellAsset->Instantiate(*_panelRoot);
        _shell = _panelRoot->Q<Element>("shell");
        if (_shell == nullptr) return;
    }
    // The default counts only while nothing is stored. A stored 0 keeps motion on even if
    // _reduceMotionDefault is true.
    _reduceMotion =
        Platform::StoredSettings::Shared().GetInt(ReduceMotionPref, _reduceMotionDefault ? 1 : 0) == 1;

    // Created once and kept across disable and enable. If the client, the socket or the factory is
    // not there yet, _data stays null and Play shows the waiting card; a later OnEnable tries
    // again.
    if (!_data) {
        App::AppRoot* root = App::AppRoot::Current();
        const auto& create = ShellHooks::Current().CreateLobbyData;
        if (root != nullptr && root->Api() && root->Socket() && create)
            _data = create(root->Api(), root->Socket());
    }

    BindElements();
    Icons::BindAll(_shell);
    FocusVisible::Install(_shell);
    WireTopBar();
    Client::Feel::ScreenDepth::Backdrop(_shell);
    Client::Feel::ScreenDepth::AdoptWhenReady(_shell, 3);
    ApplyReduceMotion();
    HookSession();
    RefreshGuestClass();
    const auto geometry = _shell->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        [this](Platform::Ui::GeometryChangedEvent&) { RefreshSafeArea(true); });
    // Kept beside the click subscriptions, so that clearing _wiring in OnDisable also takes back
    // this callback.
    _wiring.emplace_back([shell = _shell->Self(), geometry] { shell->UnregisterCallback(geometry); });

    if (_data) {
        // The event reports changes only, so a balance that is already known is passed on by hand
        // below. While a request is in flight the pill stays loading and the event brings the
        // figure.
        _balanceHook = _data->BalanceChanged().Subscribe(
            [this](const std::string& balance) { OnBalanceChanged(balance); });
        SetPillLoading(_data->BalanceInFlight());
        if (!_data->BalanceInFlight()) {
            if (const std::optional<std::string> balance = _data->Balance()) OnBalanceChanged(*balance);
        }
    } else {
        SetPillLoading(true);
    }
    // Comes last because it needs the stage and tab buttons from BindElements and the data created
    // above. The first screen appears without an entrance.
    SelectTab(ShellTab::Play, false);
}

void ShellController::OnDisable()
{
    // The balance hook goes before Suspend, so nothing raised while the data suspends can reach
    // the pill.
    _balanceHook.reset();
    if (_data) _data->Suspend();
    _sessionHook.reset();
    _wiring.clear();
    // Another shell may have been enabled in the meantime; its entry must not be wiped by this one
    // leaving.
    if (CurrentShell() == this) CurrentShell() = nullptr;
}

void ShellController::Update()
{
    // The unforced check on each frame complements the forced one that runs on geometry changes.
    RefreshSafeArea(false);
}

// A name that the layout lacks leaves its pointer null, which is why the methods using these
// elements test them first. Runs on each enable, as the document root may be a different one by
// then.
void ShellController::BindElements()
{
    _overlay = _panelRoot->Q<Element>("overlay");
    _safeTop = _panelRoot->Q<Element>("safe-top");
    _safeBottom = _panelRoot->Q<Element>("safe-bottom");
    _safeLeft = _panelRoot->Q<Element>("safe-left");
    _safeRight = _panelRoot->Q<Element>("safe-right");
    _toastSafeTop = _panelRoot->Q<Element>("toast-safe-top");
    _stage = _panelRoot->Q<Element>("stage");
    _toastLayer = _panelRoot->Q<Element>("toast-layer");
    _topBar = _panelRoot->Q<Element>("topbar");
    _balancePill = _panelRoot->Q<Element>("balance-pill");
    _balanceAmount = _panelRoot->Q<Label>("balance-amount");
    for (std::size_t i = 0; i < kTabButtons.size(); ++i)
        _tabs[i] = _panelRoot->Q<Button>(kTabButtons[i]);
    if (auto* wordmark = _panelRoot->Q<Label>("wordmark-label"))
        wordmark->SetText(Platform::Text::ToUpperInvariant(Platform::Host::Device::ProductName()));
}

void ShellController::WireTopBar()
{
    // An element that is missing or is no Button is skipped, because the cast then gives null. The
    // subscriptions live in _wiring until OnDisable.
    auto onClick = [this](Element* element, std::function<void()> action) {
        if (auto* button = dynamic_cast<Button*>(element))
            _wiring.push_back(button->Clicked.Subscribe(std::move(action)));
    };
    // The add button sits inside the pill; a nested button raises only its own click.
    onClick(_balancePill, [this] { SelectTab(ShellTab::Wallet, true); });
    onClick(_panelRoot->Q<Element>("balance-add"), [this] { SelectTab(ShellTab::Wallet, true); });
    onClick(_panelRoot->Q<Element>("profile-button"), [this] { SelectTab(ShellTab::Profile, true); });
    onClick(_panelRoot->Q<Element>("signin-button"), [] {
        if (App::AppRoot* root = App::AppRoot::Current()) root->RequestSignIn();
    });
    for (std::size_t i = 0; i < _tabs.size(); ++i) {
        const auto tab = static_cast<ShellTab>(i);
        onClick(_tabs[i], [this, tab] { SelectTab(tab, true); });
    }
}

// Choosing the tab that is already active skips the hiding step but still calls OnShown, so a
// screen must accept OnShown twice in a row without OnHidden between.
void ShellController::SelectTab(ShellTab tab, bool animate)
{
    for (std::size_t i = 0; i < _tabs.size(); ++i) {
        if (_tabs[i] != nullptr) _tabs[i]->EnableClass("is-active", i == IndexOf(tab));
    }
    // Has to run before _activeTab changes, since that field still names the screen to hide.
    if (tab != _activeTab) {
        if (IShellScreen* previous = ScreenOf(_activeTab)) {
            previous->OnHidden();
            if (const auto root = previous->Root()) {
                root->RemoveClass("is-entered");
                root->RemoveClass("is-active");
            }
        }
    }
    _activeTab = tab;
    IShellScreen* screen = GetOrBuildScreen(tab);
    if (screen == nullptr) return;
    const std::shared_ptr<Element> root = screen->Root();
    if (root) root->AddClass("is-active");
    screen->OnShown();
    if (!root) return;
    // The class is added 1 ms after "is-active", so the styles see two separate states and can
    // animate from one to the other. Adding both at once would show the end state directly. The
    // weak pointer lets the job do nothing if the root is gone by then.
    if (animate) {
        std::weak_ptr<Element> weak = root;
        root->Schedule()
            .Execute([weak] {
                if (auto alive = weak.lock()) alive->AddClass("is-entered");
            })
            .StartingIn(1);
    } else {
        root->AddClass("is-entered");
    }
}

// Looks up without building. For Play it gives the waiting card until a real lobby is stored, so
// the card also gets its OnHidden when the player leaves the tab.
IShellScreen* ShellController::ScreenOf(ShellTab tab) const
{
    if (tab == ShellTab::Play && _waiting && !_screens.contains(tab)) return _waiting.get();
    const auto found = _screens.find(tab);
    return found == _screens.end() ? nullptr : found->second.get();
}

IShellScreen* ShellController::GetOrBuildScreen(ShellTab tab)
{
    if (const auto found = _screens.find(tab); found != _screens.end()) {
        const auto root = found->second->Root();
        // After a new enable the stage may be another element, so a screen built earlier is moved
        // to the current one.
        if (_stage != nullptr && root && root->Parent() != _stage) _stage->Add(root);
        return found->second.get();
    }
    if (_stage == nullptr) return nullptr;
    // The waiting card is kept out of _screens on purpose: a stored entry would be returned by the
    // lookup above, and the lobby would not be built once the data exists.
    if (tab == ShellTab::Play && !_data) {
        if (!_waiting) {
            _waiting = std::make_shared<PlaceholderScreen>("Starting up", "The lobby opens in a moment.",
                                                           IconGlyph::Bolt);
            Icons::BindAll(_waiting->Root().get());
        }
        if (const auto root = _waiting->Root(); root && root->Parent() != _stage) _stage->Add(root);
        return _waiting.get();
    }
    std::shared_ptr<IShellScreen> screen = BuildScreen(tab);
    if (const auto root = screen->Root()) {
        Icons::BindAll(root.get());
        _stage->Add(root);
    }
    // From here on the screen is reused for this tab, so its state survives tab changes, and it
    // starts to receive session changes.
    _screens[tab] = screen;
    return screen.get();
}

std::shared_ptr<IShellScreen> ShellController::BuildScreen(ShellTab tab)
{
    const ShellHooks& hooks = ShellHooks::Current();
    App::AppRoot* root = App::AppRoot::Current();
    const std::shared_ptr<Net::ApiClient> api = root != nullptr ? root->Api() : nullptr;
    switch (tab) {
    case ShellTab::Play: {
        // GetOrBuildScreen gets here for Play only once _data exists, so the waiting card has done
        // its work and leaves the stage before the lobby is added.
        if (_waiting) {
            if (const auto waitingRoot = _waiting->Root()) waitingRoot->RemoveFromHierarchy();
            _waiting.reset();
        }
        if (!_lobbyAsset || !hooks.CreateLobby) {
            Platform::Log::Error("[Shell] The lobby layout is not assigned.");
            return std::make_shared<PlaceholderScreen>(
                "Lobby unavailable", "The lobby layout is not assigned on the shell.", IconGlyph::Alert);
        }
        return hooks.CreateLobby(_lobbyAsset, _data, [this](const std::string& slug) { RequestGame(slug); });
    }
    case ShellTab::Wallet:
        if (hooks.CreateWallet) return hooks.CreateWallet();
        break;
    case ShellTab::Bets:
        if (hooks.CreateBets) return hooks.CreateBets(api);
        break;
    case ShellTab::Profile:
        if (hooks.CreateProfile) return hooks.CreateProfile(api);
        break;
    case ShellTab::Promos:
        if (hooks.CreatePromos) return hooks.CreatePromos(api);
        break;
    }
    // A tab whose library is not in this build (the promotions tab today) shows a placeholder.
    return std::make_shared<PlaceholderScreen>("Coming up", "This tab is not part of this build yet.",
                                               IconGlyph::Bolt);
}

void ShellController::SelectWalletPanel(int panel)
{
    // Selecting first makes sure that the wallet screen is built, as ScreenOf would give null for
    // a tab not opened before.
    SelectTab(ShellTab::Wallet, true);
    const auto& select = ShellHooks::Current().SelectWalletPanel;
    if (IShellScreen* wallet = ScreenOf(ShellTab::Wallet); wallet != nullptr && select)
        select(*wallet, panel);
}

void ShellController::RequestGame(const std::string& slug)
{
    // With no handler for the event nothing would answer the tap, so a toast does.
    if (GameRequestedEvent.HandlerCount() > 0) {
        GameRequestedEvent.Raise(slug);
        return;
    }
    ShowToast("Opening soon", slug + " is not playable in this build yet.", ToastKind::Info, std::nullopt);
}

// The dwell is a multiple of the toast layer's first transition time, so the stylesheet sets the
// pace: a beat of 200 ms gives ToastDwellBeats times 200 ms. A beat under 1 ms gives 0, which
// ShowToast takes as no timer; the toast then stays until it is tapped or cleared.
int64_t ShellController::ToastDwellMs() const
{
    const int64_t beat = Durations::TransitionMs(_toastLayer, 0);
    return beat < 1 ? 0 : ToastDwellBeats * beat;
}

void ShellController::ShowToast(const std::string& title, const std::string& body, ToastKind kind,
                                const std::optional<std::string>& amount)
{
    if (_toastLayer == nullptr) return;
    std::string_view modifier = "toast--info";
    IconGlyph glyph = IconGlyph::Bolt;
    switch (kind) {
    case ToastKind::Win:
        modifier = "toast--win";
        glyph = IconGlyph::Trophy;
        break;
    case ToastKind::Loss:
        modifier = "toast--loss";
        glyph = IconGlyph::Alert;
        break;
    case ToastKind::Pending:
        modifier = "toast--pending";
        break;
    case ToastKind::Info:
        break;
    }
    auto toast = std::make_shared<Button>();
    toast->AddClass("toast");
    toast->AddClass(modifier);
    auto icon = std::make_shared<Element>();
    icon->AddClass("toast__icon");
    icon->AddClass("icon");
    Icons::Apply(icon.get(), glyph);
    toast->Add(icon);
    auto content = std::make_shared<Element>();
    content->AddClass("toast__content");
    auto titleLabel = std::make_shared<Label>(title);
    titleLabel->AddClass("toast__title");
    content->Add(titleLabel);
    if (!body.empty()) {
        auto bodyLabel = std::make_shared<Label>(body);
        bodyLabel->AddClass("toast__body");
        content->Add(bodyLabel);
    }
    toast->Add(content);
    if (amount && !amount->empty()) {
        auto amountLabel = std::make_shared<Label>(Money::ToDisplay(*amount));
        amountLabel->AddClass("toast__amount");
        amountLabel->AddClass("t-num");
        toast->Add(amountLabel);
    }
    // The handler is stored inside the toast itself, so it holds the toast weakly. A shared
    // pointer would form a cycle and the toast would never be freed.
    std::weak_ptr<Element> weak = toast;
    auto dismiss = [this, weak] {
        if (auto alive = weak.lock()) DismissToast(alive);
    };
    // Ties the click subscription to the toast's own lifetime; as a local it would end with this
    // method and taps would do nothing.
    toast->UserData() = std::make_shared<Platform::Subscription>(toast->Clicked.Subscribe(dismiss));
    _toastLayer->Add(toast);
    toast->Schedule()
        .Execute([weak] {
            if (auto alive = weak.lock()) alive->AddClass("is-visible");
        })
        .StartingIn(1);
    if (const int64_t dwell = ToastDwellMs(); dwell > 0) toast->Schedule().Execute(dismiss).StartingIn(dwell);
}

// Removes the toasts at once, without the exit transition. They are collected into a vector first,
// so removing them does not disturb the loop, and the parent test limits this to direct children
// of the layer.
void ShellController::ClearToasts()
{
    if (_toastLayer == nullptr) return;
    std::vector<Element*> toasts = _toastLayer->QueryByClass("toast");
    for (Element* toast : toasts)
        if (toast->Parent() == _toastLayer) toast->RemoveFromHierarchy();
}

void ShellController::DismissToast(const std::shared_ptr<Element>& toast)
{
    if (toast->Parent() == nullptr || toast->HasClass("is-leaving")) return;
    toast->RemoveClass("is-visible");
    // Read after "is-visible" is gone, so it is the time that applies to the way out. Under 1 ms
    // there is nothing to wait for and the toast goes immediately.
    const int64_t exit = Durations::TransitionMs(toast.get(), 1);
    if (exit < 1) {
        toast->RemoveFromHierarchy();
        return;
    }
    // Marks the exit so a tap and the dwell timer together remove it once.
    toast->AddClass("is-leaving");
    std::weak_ptr<Element> weak = toast;
    // The removal is timed by the layer, which stays in place, and not by the toast that is
    // leaving.
    if (_toastLayer != nullptr)
        _toastLayer->Schedule()
            .Execute([weak] {
                if (auto alive = weak.lock()) alive->RemoveFromHierarchy();
            })
            .StartingIn(exit);
}

// Makes the visible screen run its hide and show steps again without touching its style classes.
// The waiting card is not in _screens and is therefore left alone.
void ShellController::ResyncActiveScreen()
{
    if (_screens.find(_activeTab) == _screens.end()) return;
    IShellScreen* screen = _screens[_activeTab].get();
    screen->OnHidden();
    screen->OnShown();
}

// Loading replaces the amount, so an old balance does not stay readable. Ending it leaves the text
// as it is; the caller has to set the new one.
void ShellController::SetPillLoading(bool loading)
{
    if (_balancePill == nullptr) return;
    _balancePill->EnableClass("is-loading", loading);
    if (loading && _balanceAmount != nullptr) _balanceAmount->SetText(Money::ToDisplay(std::nullopt));
}

void ShellController::OnBalanceChanged(const std::string& balance)
{
    _balanceTrusted = true;
    SetPillLoading(false);
    if (_balanceAmount == nullptr) return;
    // None (signed out, or a figure the data could not read) and a figure no balance can be are
    // both unknown: a dash, and no credit flash.
    const std::optional<Models::Money> figure = Models::BalanceFigure::Read(std::string_view(balance));
    if (_balancePill != nullptr) _balancePill->EnableClass("is-unknown", !figure);
    if (!figure) {
        _balanceAmount->SetText(Money::ToDisplay(std::nullopt));
        return;
    }
    _balanceAmount->SetText(Money::ToDisplay(figure->ToWire()));
    _balanceAmount->AddClass("is-credited");
    // The highlight lasts as long as the label's own transition. With none, as a style without
    // motion may have, the class comes off at once and no job is scheduled.
    const int64_t flash = Durations::TransitionMs(_balanceAmount, 1);
    if (flash < 1) {
        _balanceAmount->RemoveClass("is-credited");
        return;
    }
    Label* amount = _balanceAmount;
    amount->Schedule().Execute([amount] { amount->RemoveClass("is-credited"); }).StartingIn(flash);
}

void ShellController::SetBalanceTrusted(bool trusted)
{
    if (trusted == _balanceTrusted) return;
    _balanceTrusted = trusted;
    // Losing trust hides the figure right away. Regaining it does not end the loading state here;
    // that happens when OnBalanceChanged delivers a figure.
    if (!trusted) SetPillLoading(true);
    const auto& pass = ShellHooks::Current().SetLobbyBalanceTrusted;
    if (const auto lobby = _screens.find(ShellTab::Play); lobby != _screens.end() && pass)
        pass(*lobby->second, trusted);
}

// True only when the lobby's hook reports that it stepped back. On another tab, before the lobby
// is built or without the hook it is false, and the caller can handle the back action itself.
bool ShellController::TryStepBackInLobby()
{
    if (_activeTab != ShellTab::Play) return false;
    const auto lobby = _screens.find(ShellTab::Play);
    const auto& clear = ShellHooks::Current().TryClearCategory;
    return lobby != _screens.end() && clear && clear(*lobby->second);
}

void ShellController::SetReduceMotion(bool on)
{
    _reduceMotion = on;
    // Stored as 1 or 0, the form that OnEnable and ReduceMotionEnabled read back.
    Platform::StoredSettings::Shared().SetInt(ReduceMotionPref, on ? 1 : 0);
    ApplyReduceMotion();
}

void ShellController::ApplyReduceMotion()
{
    if (_panelRoot != nullptr) _panelRoot->EnableClass("reduce-motion", _reduceMotion);
    // The modal layer and an open game's layer are handed over separately from the panel root,
    // which gets its class above. The haptics follow the same setting.
    if (App::AppRoot* root = App::AppRoot::Current()) ApplyReduceMotionTo(root->ModalLayer());
    ApplyReduceMotionTo(App::GameScreenRegistry::OpenLayerRoot());
    Client::Feel::Haptics::SetDamped(_reduceMotion);
}

void ShellController::HookSession()
{
    // Keeps a repeated call from hooking twice, which would run the handler twice per change.
    // Without a token store no hook is made, and the next OnEnable tries again.
    if (_sessionHook) return;
    App::AppRoot* root = App::AppRoot::Current();
    const auto tokens = root != nullptr ? root->Tokens() : nullptr;
    if (!tokens) return;
    _sessionHook = tokens->SessionChanged.Subscribe([this](Net::SessionChange change) {
        // What the shell showed about the account before (its toasts, its balance) is not the
        // next account's.
        if (change != Net::SessionChange::Refreshed) ClearToasts();
        if (change == Net::SessionChange::SignedOut) SetPillLoading(true);
        RefreshGuestClass();
        const bool session = HasSession();
        // Only screens already built are told, and those that do not implement ISessionAware are
        // passed over. The session is read once before the loop, so they all get the same answer.
        for (auto& [tab, screen] : _screens) {
            if (auto* aware = dynamic_cast<ISessionAware*>(screen.get())) aware->OnSessionChanged(session);
        }
    });
}

void ShellController::RefreshGuestClass()
{
    if (_topBar != nullptr) _topBar->EnableClass("is-guest", !HasSession());
}

void ShellController::RefreshSafeArea(bool force)
{
    if (_shell == nullptr) return;
    // No value means there is nothing to apply, and the spacer elements keep their present sizes.
    if (const std::optional<SafeAreaInsets> insets = _safeArea.Refresh(_shell, force))
        SafeArea::Apply(*insets, _safeTop, _safeBottom, _safeLeft, _safeRight, _toastSafeTop);
}

ShellHooks& ShellHooks::Current()
{
    static ShellHooks hooks;
    return hooks;
}

void ShellHooks::ResetForTests()
{
    // Assigns empty hooks into the one shared instance, so references obtained from Current
    // earlier remain valid and see the cleared state.
    Current() = ShellHooks{};
}

} // namespace Casino::Shell
