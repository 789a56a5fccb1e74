/*
 * Builds the lobby screen from its layout and keeps it in step with the lobby data. The
 * constructor binds elements, wires buttons and subscribes to events, while the first load waits
 * until the root is attached to a panel. A successful load copies the games, builds every section
 * and switches the root from its loading to its ready look; a failed one shows the error text, and
 * the retry button loads again. Live work runs while the screen is both loaded and visible, so
 * whichever of the two comes last starts it. Event handlers that rebuild wins, races or rails hold
 * back until the load is done.
 */
#include "Shell/Lobby/LobbyController.h"

#include "Shell/GuestGate.h"
#include "Shell/Lobby/ILobbyData.h"
#include "Shell/Lobby/LiveLobbyData.h"
#include "Shell/Lobby/LobbyLinks.h"
#include "Shell/Lobby/LobbyOrnament.h"
#include "Shell/Lobby/LobbyTexts.h"
#include "Shell/ShellController.h"
#include "ShellKit/Icons.h"
#include "ShellKit/LegalCopy.h"
#include "ShellKit/Pulse.h"
#include "ShellKit/ShellTab.h"

#include "App/AppRoot.h"
#include "App/GameScreenRegistry.h"
#include "Feel/Depth/ScreenDepth.h"
#include "Feel/Depth/SkeletonGroup.h"
#include "Feel/Haptics/Haptics.h"
#include "GameKit/Demo/DemoPlay.h"
#include "Models/Money.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Controls/TextField.h"
#include "Platform/Ui/Documents/UiDocument.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

namespace Casino::Shell {

using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Platform::Ui::ScrollView;

namespace {

// These three classes go on the lobby root, and SetState leaves just one of them on. A new state
// must be added to its loop as well, or it would stay on beside the others.
constexpr std::string_view kLoading = "is-loading";
constexpr std::string_view kReady = "is-ready";
constexpr std::string_view kError = "is-error";
constexpr std::string_view kErrorBody = "lobby-error-body";
constexpr std::string_view kNoAnswerText = "Check your connection and try again.";
constexpr std::string_view kUnreadableText = "The server's answer could not be read. Try again in a moment.";
constexpr std::string_view kSkeletonTileClass = "lobby__skeleton-tile";
constexpr std::string_view kSkeletonClass = "skeleton";
constexpr std::string_view kPulseClass = "is-pulse";
constexpr std::string_view kDimClass = "is-dim";
constexpr std::string_view kDash = "—";
// The notice names the year the build's copy was written, not the clock's year.
constexpr int kCopyrightYear = 2026;

void LightHaptic()
{
    Client::Feel::Haptics::Play(Client::Feel::HapticStrength::Light, 1);
}

// Hides both scroll bars and lets the view stretch past its ends. A layout without the view is
// accepted.
void Configure(ScrollView* view)
{
    if (view == nullptr) return;
    view->SetVerticalScrollerVisibility(Platform::Ui::ScrollerVisibility::Hidden);
    view->SetHorizontalScrollerVisibility(Platform::Ui::ScrollerVisibility::Hidden);
    view->SetElastic(true);
}

// Pauses the scheduled item before letting go of the handle, and leaves the optional empty so that
// a repeated call does nothing.
void Pause(std::optional<Platform::Ui::ScheduledItem>& item)
{
    if (item) item->Pause();
    item.reset();
}

// Empty text counts as blank, because all_of is true for an empty range. The character is taken as
// unsigned since isspace is undefined for negative values, which bytes of UTF-8 text can be in a
// signed char.
bool Blank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

LobbyController::LobbyController(const Platform::Ui::UiDocument& layout, std::shared_ptr<ILobbyData> data,
                                 OpenGame openGame)
    : _data(std::move(data)), _openGame(std::move(openGame)), _selectedCategory(LobbyTexts::AllCategory)
{
    _root = layout.Instantiate();
    _root->AddClass(ScreenClass);
    // Has to come before the steps below, which use the element pointers it fills in.
    Bind();

    if (_heroPlot != nullptr) _plot = std::make_unique<GameArt::Plot>(_heroPlot);
    LobbyOrnament::Apply(_root->Q<Element>("promo-burst"), LobbyMark::Burst);
    LobbyOrnament::Apply(_root->Q<Element>("player-avatar"), LobbyMark::Avatar);
    LobbyOrnament::Apply(_root->Q<Element>("bigwin-avatar"), LobbyMark::Avatar);
    Configure(_scroll);
    Configure(_chipRail);

    WireButtons();
    FillFooter();
    Icons::BindAll(_root.get());
    SetState(kLoading);

    // The callbacks capture this screen, and their subscriptions are kept in _subscriptions for as
    // long as it holds them.
    if (_data) {
        _subscriptions.push_back(_data->CrashTicked().Subscribe([this] { OnCrashTicked(); }));
        _subscriptions.push_back(_data->CrashSettled().Subscribe([this] { OnCrashSettled(); }));
        // Before the load is done there is nothing to update: OnLoaded builds the wins from the
        // data's current list anyway. The same holds for the races and the rails.
        _subscriptions.push_back(_data->WinsChanged().Subscribe([this](int64_t sinceId) {
            if (_loaded) BuildWins(sinceId);
        }));
        // Any balance event makes the figure trusted again, an empty one included. The text in the
        // event is ignored because RefreshPlayerBar reads Balance itself, which gives the dash
        // when there is none.
        _subscriptions.push_back(_data->BalanceChanged().Subscribe([this](const std::string&) {
            _balanceTrusted = true;
            RefreshPlayerBar();
        }));
        _subscriptions.push_back(_data->RacesChanged().Subscribe([this] {
            if (_loaded) RefreshPromoPanel();
        }));
    }
    _subscriptions.push_back(Demo::DemoPlay::CatalogueReady().Subscribe([this] {
        if (_loaded) BuildRails();
    }));
    // Attaching can happen more than once, so OnAttached tells the first time from later ones.
    _root->RegisterCallback<Platform::Ui::AttachToPanelEvent>(
        [this](Platform::Ui::AttachToPanelEvent&) { OnAttached(); });
}

LobbyController::~LobbyController()
{
    // Comes first, so that a load still under way, whose callback was bound to this lifetime, can
    // no longer call into the screen while it is taken apart.
    _lifetime.End();
    StopAmbient();
    StopSkeletonPulses();
    Pause(_heroDotPulse);
    Pause(_bigwinDotPulse);
    // The stage may still hold the root; without it no event can reach this screen again.
    _root->RemoveFromHierarchy();
}

// Looks each element up by its layout name once and keeps a bare pointer into the tree that _root
// holds. A name missing from the layout gives null, so code that uses these pointers has to test
// them. Renaming an element in the layout means changing it here too.
void LobbyController::Bind()
{
    Element& r = *_root;
    _lobbyRoot = r.Q<Element>("lobby-root");
    _scroll = r.Q<ScrollView>("lobby-scroll");
    _topline = r.Q<Element>("topline");
    _playerId = r.Q<Label>("player-id");
    _playerBalance = r.Q<Label>("player-balance");
    _chipRail = r.Q<ScrollView>("rail");
    _chipRow = r.Q<Element>("rail-row");
    _search = r.Q<Platform::Ui::TextField>("lobby-search");
    _searchPlaceholder = r.Q<Element>("lobby-search-placeholder");
    _grid = r.Q<Element>("grid");
    _gridTitle = r.Q<Label>("grid-title");
    _gridCount = r.Q<Label>("grid-count");
    _gridEmpty = r.Q<Element>("grid-empty");
    _demoSlot = r.Q<Element>("demo-slot");
    _rails = r.Q<Element>("rails");
    _railsLead = r.Q<Element>("rails-lead");
    _heroMult = r.Q<Element>("hero-mult");
    _heroValue = r.Q<Label>("hero-mult-value");
    _heroSuffix = r.Q<Label>("hero-mult-suffix");
    _heroStatus = r.Q<Label>("hero-status");
    _heroBadge = r.Q<Element>("hero-badge");
    _heroBadgeLabel = r.Q<Label>("hero-badge-label");
    _heroDot = r.Q<Element>("hero-live-dot");
    _heroHistory = r.Q<Element>("hero-history");
    _heroPlot = r.Q<Element>("hero-plot");
    _bigwinRow = r.Q<Element>("bigwin-row");
    _bigwinDot = r.Q<Element>("bigwin-dot");
    _bigwinWho = r.Q<Label>("bigwin-who");
    _bigwinGame = r.Q<Label>("bigwin-game");
    _bigwinAmount = r.Q<Label>("bigwin-amount");
    _bigwinEmpty = r.Q<Element>("bigwin-empty");
    _promoPanel = r.Q<Element>("promo-panel");
    _promoKicker = r.Q<Label>("promo-kicker");
    _promoTitle = r.Q<Label>("promo-title");
    _promoLine = r.Q<Label>("promo-line");
    _promoFigures = r.Q<Element>("promo-figures");
    _promoCtaLabel = r.Q<Label>("promo-cta-label");
    _carousel = r.Q<Element>("carousel");
    _carouselTrack = r.Q<Element>("carousel-track");
    _carouselDots = r.Q<Element>("carousel-dots");
}

// A button the layout lacks is skipped, so one wiring list can serve layouts with fewer buttons.
// The haptic plays before the effect, which may navigate away.
void LobbyController::WireButton(std::string_view name, bool haptic, std::function<void()> effect)
{
    auto* button = _root->Q<Button>(name);
    if (button == nullptr) return;
    _subscriptions.push_back(button->Clicked.Subscribe([haptic, effect = std::move(effect)] {
        if (haptic) LightHaptic();
        effect();
    }));
}

void LobbyController::WireButtons()
{
    // The shell is looked up at the click and not while wiring, so the button works with whichever
    // shell is current then, and does nothing when there is none.
    const auto tab = [](ShellTab which) {
        return [which] {
            if (ShellController* shell = ShellController::Current()) shell->SelectTab(which, true);
        };
    };
    const auto wallet = [](int panel) {
        return [panel] {
            if (ShellController* shell = ShellController::Current()) shell->SelectWalletPanel(panel);
        };
    };
    // Takes a pointer to a member, so the callback is read from the current links at each click. A
    // link set after this screen was built still works, and one that is not set does nothing.
    const auto link = [](std::function<void()> LobbyLinks::*which) {
        return [which] {
            if (const auto& open = LobbyLinks::Current().*which) open();
        };
    };
    // "Show all games" means all of them: a search still typed would keep the grid empty.
    const auto floor = [this] {
        ClearQuery();
        SelectCategory(std::string(LobbyTexts::AllCategory));
        ScrollToGrid();
    };
    // Panel numbers handed to SelectWalletPanel, which must agree with the shell's own order.
    // Being constexpr, they can be used in the lambdas below without a capture.
    constexpr int kDeposit = 0;
    constexpr int kWithdraw = 1;

    WireButton("hero-cta", false, [this] { Open("crash"); });
    WireButton("lobby-retry", false, [this] { BeginLoad(); });
    WireButton("grid-more", false, floor);
    // One bar with two meanings, decided at the click: a guest is sent to sign in, with Play
    // passed as the tab, and a player goes to the deposit panel.
    WireButton("player-bar", true, [] {
        if (GuestGate::IsGuest()) {
            GuestGate::SignIn(ShellTab::Play);
        } else if (ShellController* shell = ShellController::Current()) {
            shell->SelectWalletPanel(kDeposit);
        }
    });
    // The action is read when clicked, so a panel whose content has changed since wiring runs its
    // present action, or nothing when that is empty.
    WireButton("promo-cta", true, [this] {
        if (_panelAction) _panelAction();
    });
    WireButton("action-refer", true, tab(ShellTab::Promos));
    WireButton("action-promos", true, tab(ShellTab::Promos));
    WireButton("action-deposit", true, wallet(kDeposit));
    WireButton("action-withdraw", true, wallet(kWithdraw));
    WireButton("action-bets", true, tab(ShellTab::Bets));
    WireButton("action-support", true, link(&LobbyLinks::OpenSupport));
    WireButton("slide-cta-promos", false, tab(ShellTab::Promos));
    WireButton("slide-cta-ludo", false, [this] { Open("ludo"); });
    WireButton("slide-cta-fair", false, [this] { Open("crash"); });
    WireButton("slide-cta-floor", false, floor);
    WireButton("entry-fantasy", false, link(&LobbyLinks::OpenFantasy));
    WireButton("entry-markets", false, link(&LobbyLinks::OpenMarkets));
}

// Puts the legal lines into their labels. A line that is empty or just spaces has its label taken
// out of the tree, so it leaves no gap in the footer.
void LobbyController::FillFooter()
{
    const std::array<std::pair<std::string_view, std::string>, 3> lines{{
        {"footer-legal-licence", LegalCopy::LicenceLine()},
        {"footer-legal-operator", LegalCopy::OperatorLine()},
        {"footer-legal-copyright", LobbyTexts::Copyright(kCopyrightYear)},
    }};
    for (const auto& [name, text] : lines) {
        auto* label = _root->Q<Label>(name);
        if (label == nullptr) continue;
        if (Blank(text))
            label->RemoveFromHierarchy();
        else
            label->SetText(text);
    }
}

void LobbyController::SetState(std::string_view state)
{
    if (_lobbyRoot == nullptr) return;
    // Touches all three classes each time: going from loading to error turns is-loading off,
    // leaves is-ready off and turns is-error on.
    for (const std::string_view each : {kLoading, kReady, kError})
        _lobbyRoot->EnableClass(each, each == state);
}

void LobbyController::OnAttached()
{
    if (!_attachedOnce) {
        // The squares and the depth effects are set up once per screen, since the same elements
        // come back on a later attach.
        _attachedOnce = true;
        for (Element* tile : _root->QueryByClass(kSkeletonTileClass))
            KeepSquare(*tile);
        Client::Feel::ScreenDepth::Backdrop(_lobbyRoot);
        Client::Feel::ScreenDepth::Money(_playerBalance);
        Client::Feel::ScreenDepth::Money(_bigwinAmount);
        Client::Feel::ScreenDepth::Card(_promoPanel);
        Client::Feel::ScreenDepth::AdoptWhenReady(_lobbyRoot, 3);
    }
    // With no load finished or running, which includes an earlier one that failed, attaching
    // starts a load. With one still running, just the pulses are restarted. A loaded screen needs
    // neither.
    if (!_loaded && !_loading)
        BeginLoad();
    else if (!_loaded)
        StartSkeletonPulses();
}

// Shared by the first attach and the retry button, so it puts the loading look back each time. The
// demo catalogue is primed before the load, as the rails built afterwards may need it; without an
// app it is primed with null.
void LobbyController::BeginLoad()
{
    SetState(kLoading);
    StartSkeletonPulses();
    _picks.Read();
    App::AppRoot* app = App::AppRoot::Current();
    Demo::DemoPlay::Prime(app != nullptr ? app->Api().get() : nullptr);
    if (!_data) {
        OnLoaded(false);
        return;
    }
    // Set before Load, because a data object may answer at once. Set afterwards, the flag would
    // overwrite the false from OnLoaded and later attaches would take the load for unfinished.
    _loading = true;
    _data->Load(_root.get(), _lifetime.Bind([this](bool ok) { OnLoaded(ok); }));
}

void LobbyController::OnLoaded(bool ok)
{
    _loading = false;
    StopSkeletonPulses();
    if (!ok) {
        // An answer that came but could not be read is no reason to check the connection.
        if (auto* body = _root->Q<Platform::Ui::Label>(std::string(kErrorBody)))
            body->SetText(std::string(_data->LastAnswerUnreadable() ? kUnreadableText : kNoAnswerText));
        SetState(kError);
        return;
    }
    // Opens the gate for the event handlers and for OnShown, and is not taken back by a later
    // load.
    _loaded = true;
    // A copy, so that the tiles never point into a list the data object replaces while a later
    // load is under way.
    _games = _data->Games();
    // Built from the copy above, so it has to be made again whenever _games is replaced.
    _bySlug = LobbyRails::IndexOf(_games);
    ShareTitles();
    BuildGrid();
    BuildCategories();
    BuildRails();
    BuildCarousel();
    BuildHistory();
    // Win ids start at 1 in the live data, so 0 puts every row above the mark.
    BuildWins(0);
    SetupSearch();
    RefreshHero();
    RefreshPlayerBar();
    RefreshPromoPanel();
    SetState(kReady);
    // Covers a screen that was shown before its games came: OnShown could not resume it then. When
    // the load ends first, OnShown does it instead.
    if (_visible) Resume();
    if (App::AppRoot* app = App::AppRoot::Current()) {
        // Tells the app which slugs exist and which are locked, after the screen itself is ready.
        // The list is local and the app gets its address, so it is valid just for the duration of
        // the call.
        std::vector<App::CatalogueGame> games;
        games.reserve(_games.size());
        for (const GameSummary& game : _games)
            games.push_back({game.Slug, game.Locked});
        app->OnLobbyCatalogueLoaded(&games);
    }
}

// Gives the registry a lookup from slug to title. A slug that is not in the catalogue, or whose
// title is empty, falls back to its title-cased form, so "dragon_tiger" reads "Dragon Tiger".
void LobbyController::ShareTitles() const
{
    // The transparent comparator lets find take a string_view without building a string for each
    // lookup.
    std::map<std::string, std::string, std::less<>> titles;
    for (const GameSummary& game : _games)
        titles.emplace(game.Slug, game.Title); // the first tile of a slug names it
    // A copy, so the registry's names outlive this screen and its next load.
    App::GameScreenRegistry::SetTitleSource([titles = std::move(titles)](std::string_view slug) {
        const auto found = titles.find(slug);
        if (found != titles.end() && !found->second.empty()) return found->second;
        return LiveLobbyData::TitleCase(slug);
    });
}

// The player bar is refreshed even before the games are loaded, since it depends on the session
// and the balance and not on the catalogue.
void LobbyController::OnShown()
{
    _visible = true;
    RefreshPlayerBar();
    if (_loaded) Resume();
}

// Both callers make sure that the screen is loaded and visible. The plot is cleared and
// _wasInFlight set back, so drawing starts afresh instead of carrying on from before the screen
// was hidden.
void LobbyController::Resume()
{
    if (_data) _data->Resume(_root.get());
    if (_plot) _plot->Reset();
    _wasInFlight = false;
    // Resume can run again without an OnHidden between. Replacing the handle without this pause
    // would leave the earlier pulse with nothing here to stop it.
    Pause(_heroDotPulse);
    _heroDotPulse = Pulse::Start(_heroDot, kDimClass);
    Pause(_bigwinDotPulse);
    _bigwinDotPulse = Pulse::Start(_bigwinDot, kDimClass);
    StartAmbient();
}

// Undoes what Resume started. Clearing _visible first also keeps a load that ends while the screen
// is hidden from starting live work.
void LobbyController::OnHidden()
{
    _visible = false;
    if (_data) _data->Suspend();
    Pause(_heroDotPulse);
    Pause(_bigwinDotPulse);
    StopAmbient();
}

// The argument is not needed, because the player bar asks GuestGate for the present state. Panel
// and rails are redrawn just after a load; before it, OnLoaded will build them for the session of
// that moment.
void LobbyController::OnSessionChanged(bool)
{
    RefreshPlayerBar();
    if (!_loaded) return;
    RefreshPromoPanel();
    BuildRails();
}

// While not trusted, the bar shows a dash even if the data holds a figure. A later balance event
// sets the flag back by itself.
void LobbyController::SetBalanceTrusted(bool trusted)
{
    if (trusted == _balanceTrusted) return;
    _balanceTrusted = trusted;
    RefreshPlayerBar();
}

// Redraws the bar from the current state and takes no arguments, so it can be called from any
// event in any order. A guest sees "Sign in" where a player sees the balance.
void LobbyController::RefreshPlayerBar()
{
    const bool guest = GuestGate::IsGuest();
    if (_topline != nullptr) _topline->EnableClass("is-guest", guest);
    if (_playerId != nullptr) {
        // Stays 0 when there is no app or no token store, and LobbyTexts then gets that 0 as the
        // id.
        int32_t userId = 0;
        if (App::AppRoot* app = App::AppRoot::Current()) {
            if (const auto tokens = app->Tokens()) userId = tokens->UserId();
        }
        _playerId->SetText(LobbyTexts::PlayerId(guest, userId));
    }
    if (_playerBalance == nullptr) return;
    if (guest) {
        _playerBalance->SetText("Sign in");
        return;
    }
    // The figure is kept as the server's decimal text and turned into a display amount just here.
    // No data object, no figure and an untrusted figure all give the dash, so an unknown balance
    // is not shown as zero.
    const std::optional<std::string> balance = _data ? _data->Balance() : std::nullopt;
    if (balance && _balanceTrusted)
        _playerBalance->SetText(Models::Money::FromServer(*balance).ToAmount());
    else
        _playerBalance->SetText(std::string(kDash));
}

void LobbyController::StartSkeletonPulses()
{
    // Stops the running pulses first, since a retry or a new attach can call this while some still
    // run, and a piece would then pulse twice.
    StopSkeletonPulses();
    if (_lobbyRoot == nullptr) return;
    for (Element* piece : _lobbyRoot->QueryByClass(kSkeletonClass)) {
        // Pulse::Start may give back nothing, and just the pulses that did start are kept for
        // stopping.
        if (auto pulse = Pulse::Start(piece, kPulseClass)) _skeletonPulses.push_back(*pulse);
    }
}

void LobbyController::StopSkeletonPulses()
{
    // Each pulse is paused before the list is cleared, because afterwards no handle is left here
    // to pause it with.
    for (Platform::Ui::ScheduledItem& pulse : _skeletonPulses)
        pulse.Pause();
    _skeletonPulses.clear();
}

} // namespace Casino::Shell
