/*
 * Runs a shared-round betting screen: it builds the bet boards, sends bets to a round feed and
 * redraws as the feed's events arrive. Attach finds and builds the elements and starts the motion,
 * which leads to Begin; Begin settles on a feed, and WireFeed subscribes to it. Round events set
 * the open round's id, the clock and the phase, and the phase decides whether PlaceOn may send a
 * bet. Accepted stakes gather in one map by bet key, from which the tile stakes and the board
 * total are drawn. Detach stops the feed, the hooks and the pending callbacks together.
 */
#include "Games/AnimalRoulette/AnimalRouletteScreen.h"

#include "Feel/Depth/GradientFill.h"
#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameArt/Wheels/WheelSpin.h"
#include "GameKit/Live/PublishedPrices.h"
#include "Games/AnimalRoulette/AnimalSymbolArt.h"
#include "Games/AnimalRoulette/LiveAnimalRouletteFeed.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Layout/ITextMeasurer.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Casino::Games::AnimalRoulette {

using Client::Feel::GameSound;
using Models::RoundPhase;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

// These stand until a round opening brings its own limits; SetStake then fits the current stake to
// them.
const Decimal AnimalRouletteScreen::DefaultMinStake{10};
const Decimal AnimalRouletteScreen::DefaultStake{100};
const Decimal AnimalRouletteScreen::StakeStep{10};
const Decimal AnimalRouletteScreen::QuickAdd{100};

namespace {

constexpr std::string_view kShown = "is-shown";
constexpr std::string_view kBusy = "is-busy";
constexpr std::string_view kLocked = "is-locked";
constexpr std::string_view kOpen = "is-open";
constexpr std::string_view kStaked = "is-staked";
// The classes a round can leave on a bet button; ClearRound takes each of them off again.
constexpr std::string_view kBoardMarks[] = {"is-staked", "is-won", "is-lost", "is-landed"};
constexpr std::string_view kTotalPrefix = "ON THIS ROUND  ";

Rounds::PhaseCountdownLook CountdownLook()
{
    Rounds::PhaseCountdownLook look;
    // Words and LabelClasses run in step, entry for entry; SPINNING and LANDING share the locked
    // look.
    look.Words = {"WAITING FOR ROUND", "BETS OPEN", "SPINNING", "LANDING", "NEXT ROUND"};
    look.LabelClasses = {"", "", "animal__countdown-label--locked", "animal__countdown-label--locked",
                         "animal__countdown-label--settled"};
    look.ClosingShare = AnimalRouletteScreen::ClosingFraction;
    return look;
}

std::shared_ptr<Label> NewLabel(std::string text, std::string_view className)
{
    auto label = std::make_shared<Label>(std::move(text));
    label->AddClass(className);
    // The label must not take the tap meant for the button it lies in.
    label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    return label;
}

// The finite test also turns away NaN and infinity, which would otherwise spread through the font
// and padding sums.
bool Usable(float value)
{
    return std::isfinite(value) && value > 0;
}

} // namespace

void AnimalRouletteScreen::Install()
{
    AnimalRouletteScreenComponent::Install();
}

AnimalRouletteScreen::AnimalRouletteScreen(FeedFactory feedFactory)
    : _feedFactory(std::move(feedFactory)), _countdown(CountdownLook()), _stake(DefaultStake),
      _minStake(DefaultMinStake)
{
    _recent.reserve(HistoryLength);
    _tileNames.reserve(AnimalWheel::kAnimalCount);
}

AnimalRouletteScreen::~AnimalRouletteScreen()
{
    // Harmless after an explicit Detach, which leaves _root null and so makes this call return at
    // once.
    Detach();
}

// Looks the code up in a fixed table and falls back to a general text for a code it does not list.
// The returned view points at a literal, so it stays valid after the call.
std::string_view AnimalRouletteScreen::ErrorText(std::string_view code)
{
    static constexpr std::pair<std::string_view, std::string_view> kTexts[] = {
        {"invalid_state", "Betting closed for this round."},
        {"insufficient_funds", "Not enough balance for this bet."},
        {"validation_error", "That stake is outside the limits."},
        {"unauthorized", "Sign in again to keep playing."},
        {"demo_rate_limited", "Too many demo bets. Wait a moment."},
        {"demo_session_expired", "The demo session ended. Start another, it is free."},
        {"demo_topup_refused", "You still have demo credits to play with."},
        {"demo_credits_exhausted", "Out of demo credits."},
        {"demo_not_available", "This game cannot be played in demo."},
    };
    for (const auto& [wire, text] : kTexts)
        if (wire == code) return text;
    return "Try again.";
}

// Uses find rather than the index operator, so asking for an unknown key gives zero and adds no
// entry.
Decimal AnimalRouletteScreen::StakedOn(std::string_view key) const
{
    const auto it = _staked.find(key);
    return it == _staked.end() ? Decimal{} : it->second;
}

// --- start and the feed's life

void AnimalRouletteScreen::Attach(Element* documentRoot, Client::Framework::GameContext context)
{
    if (documentRoot == nullptr) {
        Platform::Log::Error("AnimalRouletteScreen: needs its layout document " + std::string(kDocumentPath) +
                             ".");
        return;
    }
    // A second call while attached is ignored; otherwise the boards and button hooks would be made
    // twice.
    if (_root != nullptr) return;
    _context = std::move(context);
    _documentRoot = documentRoot;
    _root = _flow.AttachUnder(*documentRoot, "animal-root", _context);
    // The order matters: Bind finds the board elements, BuildBoards fills them, and DressControls
    // works on the buttons that BuildBoards registered.
    Bind();
    BuildWheel();
    BuildBoards();
    DressControls();
    // Begin is bound to _life, so a start that completes after Detach no longer reaches this
    // screen.
    _motion = _flow.StartMotion(_ladder, _context.Feedback, _life.Bind([this] { Begin(); }));
    _toasts.Bind(_root->Q<Element>("toasts"), _motion);
    _context.Feel().ArmOnFirstGesture(_root);
}

void AnimalRouletteScreen::Bind()
{
    Element* root = _root;
    _wheelFrame = root->Q<Element>("wheel-frame");
    _wheelStack = root->Q<Element>("wheel-stack");
    _pointer = root->Q<Element>("pointer");
    _groupBoard = root->Q<Element>("group-board");
    _animalBoard = root->Q<Element>("animal-board");
    _verdict = root->Q<Element>("verdict");
    _countdownBar = root->Q<Element>("countdown-bar");
    _hubDisc = root->Q<Element>("hub-disc");
    _hubMult = root->Q<Element>("hub-mult");
    _pulseRail = root->Q<Element>("pulse-rail");
    _history = root->Q<Platform::Ui::ScrollView>("history");
    _stamp = root->Q<Element>("stamp");
    _contextPanel = root->Q<Element>("context");
    _stage = root->Q<Element>("stage");
    _topbar = root->Q<Element>("topbar");
    _guestCta = root->Q<Button>("guest-cta");
    _contextToggle = root->Q<Button>("context-toggle");
    _balanceAmount = root->Q<Label>("balance-amount");
    _stakeAmount = root->Q<Label>("stake-amount");
    _countdownLabel = root->Q<Label>("countdown-label");
    _countdownClock = root->Q<Label>("countdown-clock");
    _pulseCount = root->Q<Label>("pulse-count");
    _boardTotal = root->Q<Label>("board-stake-total");
    _guestLabel = root->Q<Label>("guest-cta-label");
    _toggleLabel = root->Q<Label>("context-toggle-label");
    _dockPrompt = root->Q<Label>("dock-prompt");
    _stampArt = root->Q<Label>("stamp-art");
    _hubCaption = root->Q<Label>("hub-caption");
    _hubValue = root->Q<Label>("hub-value");
    _hubGroup = root->Q<Label>("hub-group");
    _hubMultValue = root->Q<Label>("hub-mult-value");
    _verdictGlyph = root->Q<Label>("verdict-glyph");
    _verdictLabel = root->Q<Label>("verdict-label");
    _verdictDetail = root->Q<Label>("verdict-detail");
    _tally = {root->Q<Label>("tally-birds"), root->Q<Label>("tally-grazers"),
              root->Q<Label>("tally-hunters")};

    // A missing element is logged and binding goes on, which is why methods such as ClearRound
    // test their pointers before use.
    for (const char* required : {"group-board", "animal-board", "wheel-stack", "countdown-label",
                                 "countdown-bar", "verdict", "hub-mult", "hub-mult-value"})
        if (root->Q<Element>(required) == nullptr)
            Platform::Log::Error("AnimalRouletteScreen: " + std::string(kDocumentPath) + " lacks \"" +
                                 required + "\".");

    _countdown.Bind(_countdownLabel, _countdownBar, _countdownClock);
    _pulse.Bind({_pulseCount, nullptr, nullptr, _pulseRail});
    _flow.BindBalance(_balanceAmount);

    if (_topbar != nullptr) {
        _topbar->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { FitTopbarGutter(); }));
        // Fits at once in case the bar already has a height; without a usable one the call does
        // nothing and the callback does it later.
        FitTopbarGutter();
    }
    // The actions may overshoot, since SetStake brings the value back within the limits. Half of
    // 25 is 12.5, truncated to 12; half of 15 becomes 7 and is then raised to a minimum of 10. Max
    // keeps the present stake while no cap is known.
    const std::pair<const char*, std::function<void()>> stakeButtons[] = {
        {"stake-minus", [this] { SetStake(_stake - StakeStep); }},
        {"stake-plus", [this] { SetStake(_stake + StakeStep); }},
        {"stake-half", [this] { SetStake((_stake / Decimal{2}).Truncate()); }},
        {"stake-double", [this] { SetStake(_stake * Decimal{2}); }},
        {"stake-plus100", [this] { SetStake(_stake + QuickAdd); }},
        {"stake-max", [this] { SetStake(_maxStake > Decimal{} ? _maxStake : _stake); }},
    };
    // The actions capture this directly, so the subscriptions are held in _uiHooks and dropped in
    // Detach.
    for (const auto& [name, action] : stakeButtons)
        if (auto* button = root->Q<Button>(name)) _uiHooks.push_back(button->Clicked.Subscribe(action));
    if (auto* verify = root->Q<Button>("verdict-verify"))
        _uiHooks.push_back(verify->Clicked.Subscribe([this] { OpenRoundProof(); }));
    if (_contextToggle != nullptr)
        _uiHooks.push_back(_contextToggle->Clicked.Subscribe([this] { ToggleContext(); }));
    if (_guestCta != nullptr)
        _uiHooks.push_back(_guestCta->Clicked.Subscribe([this] { (void)_context.MayPlay(); }));
}

void AnimalRouletteScreen::Begin()
{
    // The start-up work, with its tick and its feed, must happen once even if the motion start
    // reports again.
    if (_begun) return;
    _begun = true;
    if (_stakeAmount != nullptr) _stakeAmount->SetText(Client::Feel::Money::ToDisplay(_stake));
    // Any phase other than Open disables the bet buttons, so nothing can be staked before the feed
    // opens a round.
    SetPhase(RoundPhase::Unknown);
    RenderTrends();
    RenderToggleLabel();
    RenderPeers();
    RenderGuest();
    _flow.StartTick(kTickMs, [this] { TickClock(); });
    TuneSpin();
    ShowLastResult();
    (void)_flow.BindCredits(_context.Demo.get());
    // A feed given beforehand through AttachFeed or UseLiveTransport is kept. Otherwise the
    // factory is asked first, and a live feed is made only if that yields nothing and the context
    // has both an API client and a socket.
    if (!_feed) {
        if (_feedFactory) _feed = _feedFactory();
        if (!_feed && _context.Api && _context.Socket) {
            auto live = std::make_shared<LiveAnimalRouletteFeed>(_context.Api, _context.Socket);
            live->UseDemoView(_context.Demo);
            _feed = live;
        }
        if (!_feed) Platform::Log::Warning(kNoTransportWarning);
    }
    WireFeed();
}

// Replaces the current feed and wires the new one straight away. If this happens before Begin, the
// WireFeed call there finds _wired set and does nothing. A null feed just leaves the screen
// without one.
void AnimalRouletteScreen::AttachFeed(std::shared_ptr<IAnimalRouletteFeed> feed)
{
    UnwireFeed();
    _feed = std::move(feed);
    WireFeed();
}

void AnimalRouletteScreen::UseLiveTransport(std::shared_ptr<Net::ApiClient> api,
                                            std::shared_ptr<Net::SocketClient> socket)
{
    // With either half missing, the feed in use stays as it is.
    if (!api || !socket) return;
    UnwireFeed();
    // Held by its concrete type until UseDemoView has been called, then stored through the
    // interface.
    auto live = std::make_shared<LiveAnimalRouletteFeed>(std::move(api), std::move(socket));
    live->UseDemoView(_context.Demo);
    _feed = std::move(live);
    // Before Begin the feed is only stored; Begin finds it and wires it.
    if (_begun) WireFeed();
}

void AnimalRouletteScreen::WireFeed()
{
    // Wiring twice would handle each event twice, adding a second pulse entry for every peer bet.
    if (!_feed || _wired) return;
    // The table's snapshot comes before the phase of the same answer: social first, then the room.
    _feedHooks.push_back(
        _feed->Opened().Subscribe([this](const Rounds::RoundOpened& e) { OnRoundOpened(e); }));
    _feedHooks.push_back(
        _feed->LockedEvent().Subscribe([this](const Rounds::RoundLocked& e) { OnRoundLocked(e); }));
    _feedHooks.push_back(_feed->Drawn().Subscribe([this](const AnimalOutcome& o) { OnDrawn(o); }));
    _feedHooks.push_back(
        _feed->SettledEvent().Subscribe([this](const Rounds::RoundSettled& e) { OnRoundSettled(e); }));
    _feedHooks.push_back(
        _feed->MyResult().Subscribe([this](const Rounds::MyRoundResult& r) { OnMyResult(r); }));
    _feedHooks.push_back(
        _feed->BalanceMoved().Subscribe([this](const Rounds::BalanceChanged& e) { OnBalanceMoved(e); }));
    _feedHooks.push_back(_feed->PeerBet().Subscribe([this](const AnimalPeerBet& bet) {
        _pulse.OnPeerBet(bet);
        RenderPeers();
    }));
    _feedHooks.push_back(_feed->TableSnapshot().Subscribe([this](const AnimalTableSnapshot& snapshot) {
        _pulse.OnSnapshot(snapshot);
        RenderPeers();
    }));
    // The handlers are in place before AttachSocial and Subscribe, so events raised during those
    // calls are not lost.
    _wired = true;
    _feed->AttachSocial();
    _feed->Subscribe();
}

// Leaves the screen with no feed, whether or not the old one was ever wired.
void AnimalRouletteScreen::UnwireFeed()
{
    if (_feed && _wired) {
        // Hooks go first, so nothing the feed raises while it is being detached reaches the
        // screen.
        _feedHooks.clear();
        _wired = false;
        _feed->DetachSocial();
        _feed->Unsubscribe();
    }
    _feed.reset();
}

void AnimalRouletteScreen::Detach()
{
    // A null _root means never attached or already detached, which makes repeated calls harmless.
    if (_root == nullptr) return;
    _flow.CloseFeed(nullptr);
    if (_spin) _spin->Stop();
    _context.Feel().StopLoop();
    UnwireFeed();
    _uiHooks.clear();
    // Answers, timers and the landing still on their way reach a screen that has stopped no more.
    _life.End();
    // Cleared last: from here on Detach has nothing to do.
    _root = nullptr;
}

// --- the boards

void AnimalRouletteScreen::BuildBoards()
{
    if (_groupBoard != nullptr) _groupBoard->Clear();
    if (_animalBoard != nullptr) _animalBoard->Clear();
    // These maps and the name list hold raw pointers into the boards just emptied, so they are
    // cleared together with them.
    _buttons.clear();
    _stakeLabels.clear();
    _priceLabels.clear();
    _staked.clear();
    _tileNames.clear();
    _tileNameFont = 0;

    // Enters one bet button in the four maps under the same key. That key is also what PlaceOn
    // hands to the feed, so lookups on an answer lead back to this button.
    const auto enlist = [this](const std::string& key, const std::shared_ptr<Button>& button, Label* stake,
                               Label* price) {
        // Named as every table names its bet buttons, for the host to find.
        button->SetName("bet-" + key);
        _uiHooks.push_back(button->Clicked.Subscribe([this, key] { PlaceOn(key); }));
        _buttons.insert_or_assign(key, button.get());
        _stakeLabels.insert_or_assign(key, stake);
        _priceLabels.insert_or_assign(key, price);
        _staked.insert_or_assign(key, Decimal{});
    };
    for (std::size_t g = 0; g < AnimalWheel::kGroupCount; ++g) {
        const std::string key(AnimalWheel::Groups[g]);
        auto button = std::make_shared<Button>();
        button->AddClass("animal__group");
        button->AddClass("animal__group--" + key);
        auto name = NewLabel(std::string(AnimalWheel::GroupNames[g]), "animal__group-name");
        // The share of segments is what the label shows at first; FetchPrices replaces it when a
        // published price is found.
        auto meta = NewLabel(std::string(AnimalWheel::GroupSegmentLabel) + " / 60", "animal__group-meta");
        auto stake = NewLabel("", "animal__group-stake");
        button->Add(name);
        button->Add(meta);
        button->Add(stake);
        if (_groupBoard != nullptr) _groupBoard->Add(button);
        enlist(key, button, stake.get(), meta.get());
    }
    std::shared_ptr<Element> row;
    for (std::size_t a = 0; a < AnimalWheel::kAnimalCount; ++a) {
        // The remainder is 0 for the first animal too, so a row exists before any tile is added to
        // it.
        if (a % AnimalsPerRow == 0) {
            row = std::make_shared<Element>();
            row->AddClass("animal__board-row");
            if (_animalBoard != nullptr) _animalBoard->Add(row);
        }
        const std::string key(AnimalWheel::Animals[a]);
        const std::string_view group =
            AnimalWheel::Groups[static_cast<std::size_t>(AnimalWheel::AnimalGroup[a])];
        auto button = std::make_shared<Button>();
        button->AddClass("animal__tile");
        button->AddClass("animal__tile--" + std::string(group) + "-" +
                         std::to_string(AnimalWheel::AnimalTint[a]));
        // The group decides both the tile's class and the class of its art, so the two agree.
        const auto groupIndex = static_cast<std::size_t>(AnimalWheel::AnimalGroup[a]);
        button->Add(AnimalSymbolArt::NewLabel(AnimalSymbolArt::MarkOf(static_cast<int32_t>(a)),
                                              {"animal__tile-art", AnimalWheel::GroupMarkClass[groupIndex]}));
        auto name = NewLabel(std::string(AnimalWheel::AnimalNames[a]), "animal__tile-name");
        auto pay = NewLabel(std::string(AnimalWheel::AnimalSegmentLabel[a]) + " / 60", "animal__tile-pay");
        auto stake = NewLabel("", "animal__tile-stake");
        button->Add(name);
        button->Add(pay);
        button->Add(stake);
        row->Add(button);
        enlist(key, button, stake.get(), pay.get());
        // Kept in a list because FitTileNames gives all names one common size.
        _tileNames.push_back(name.get());
    }
    if (_animalBoard != nullptr)
        _animalBoard->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { FitTileNames(); }));
    // Comes after the loops because the answer is written into the labels they registered.
    FetchPrices();
}

void AnimalRouletteScreen::FetchPrices()
{
    // Without an API client the labels keep their segment shares.
    if (!_context.Api) return;
    Live::PublishedPrices::Fetch(
        _context.Api, kSlug, _life.Bind([this](const Live::PublishedPrices::PriceMap& map) {
            // Walks the screen's own labels rather than the price map, so prices for other keys
            // are ignored and a key without a price keeps its text.
            for (const auto& [key, label] : _priceLabels) {
                const auto price = map.find(key);
                if (price == map.end() || label == nullptr) continue;
                const std::optional<std::string> text = Live::PublishedPrices::Label(price->second);
                if (text && !text->empty()) label->SetText(*text);
            }
        }));
}

void AnimalRouletteScreen::FitTileNames()
{
    if (_tileNames.empty() || _tileNames[0]->Parent() == nullptr) return;
    // The first tile's content width stands for all tiles.
    const float width = _tileNames[0]->Parent()->ContentRect().Width;
    if (!Usable(width)) return;
    const float current = _tileNames[0]->Resolved().FontSize();
    if (!Usable(current)) return;
    // Remembers the size from before any fitting, because later reads return what this method set.
    // BuildBoards resets it to 0 for new labels.
    if (_tileNameFont <= 0) _tileNameFont = current;
    Platform::Ui::Panel* panel = _tileNames[0]->GetPanel();
    if (panel == nullptr) return;
    // The longest name sets the size for the whole board, so the names stay equal in height.
    float widest = 0;
    for (Label* name : _tileNames)
        widest = std::max(
            widest, panel->TextMeasurer()
                        .Measure(name->Text(), name->Computed(), std::numeric_limits<float>::quiet_NaN())
                        .X);
    if (!Usable(widest)) return;
    // At size 12 with 60 pixels of room and a widest name of 80, the target is 12 * 60 / 80 = 9,
    // provided the floor is lower. If the tiles later widen to 100 while that name measures 60,
    // the sum gives 15 and is held at the original 12.
    const float target = std::clamp(current * (width / widest), _tileNameFont * TileNameFloor, _tileNameFont);
    // Small differences are left alone, so a geometry event that follows a fit does not start
    // another.
    if (std::abs(target - current) < FitEpsilon) return;
    for (Label* name : _tileNames)
        name->Style().SetFontSize(target);
}

void AnimalRouletteScreen::FitTopbarGutter()
{
    // The resolved height is preferred; the laid-out height stands in when that is not a usable
    // number.
    const float height = _topbar->Resolved().Height();
    const float laid = _topbar->Layout().Height;
    const float gutter = Usable(height) ? height : laid;
    if (!Usable(gutter)) return;
    // Gives the stage and the side panel top padding equal to the bar's height. Differences up to
    // half a pixel are skipped, so repeated layout events do not keep rewriting the style.
    for (Element* padded : {_stage, _contextPanel})
        if (padded != nullptr && std::abs(padded->Resolved().PaddingTop() - gutter) > 0.5f)
            padded->Style().Set(Platform::Ui::PropertyId::PaddingTop, Platform::Ui::Length::Px(gutter));
}

void AnimalRouletteScreen::DressControls()
{
    // Adds a gradient fill to the host and gives the class to the fill, not to the host; if no
    // fill is made, nothing is styled.
    const auto gloss = [](Element* host, std::string_view className) {
        auto fill = Client::Feel::GradientFill::In(host, Client::Feel::GradientRamp::Surface,
                                                   Client::Feel::GradientShape::Vertical);
        if (fill) fill->AddClass(className);
    };
    // Covers group buttons and animal tiles alike, since both are registered in _buttons.
    for (const auto& [key, button] : _buttons)
        gloss(button, "animal__gloss");
    for (const std::string_view keyClass : {"chip", "betslip__step"})
        for (Button* key : _root->Query<Button>({}, keyClass)) {
            key->AddClass("animal__key");
            gloss(key, "animal__gloss");
        }
    for (Element* well : _root->Query<Element>({}, "betslip__stepper")) {
        well->AddClass("animal__well");
        gloss(well, "animal__gloss--well");
    }
    if (_hubDisc != nullptr) gloss(_hubDisc, "animal__gloss");
}

// --- the stake and bets

void AnimalRouletteScreen::SetStake(Decimal value)
{
    // A maximum of zero means no cap is known, so the largest Decimal stands in for it.
    const Decimal upper = _maxStake > Decimal{} ? _maxStake : Decimal::MaxValue;
    // The minimum is applied before the cap: with a minimum of 10 and a cap of 5, a value of 3
    // goes to 10 and then to 5.
    if (value < _minStake) value = _minStake;
    // A cap below the minimum wins, as the server's own limit would.
    if (value > upper) value = upper;
    // The tick sounds only for a real change, so pressing plus at the cap is silent, as is a new
    // round whose limits already fit the stake.
    const bool changed = value != _stake;
    _stake = value;
    if (_stakeAmount != nullptr) _stakeAmount->SetText(Client::Feel::Money::ToDisplay(_stake));
    if (changed) _context.Feel().Play(GameSound::BetTick, StakeTickVolume);
}

void AnimalRouletteScreen::PlaceOn(const std::string& key)
{
    if (!_context.MayPlay()) return;
    // One bet is in flight at a time across both boards; further taps are dropped until the answer
    // clears _busy.
    if (_phase != RoundPhase::Open || _busy) return;
    if (!_feed) {
        _toasts.Show("Not connected", "The round feed is not attached yet.", "toast--pending");
        return;
    }
    // Set before the bet is sent, so that even an answer given during the PlaceBet call finds it
    // set and clears it.
    _busy = true;
    for (Element* board : {_groupBoard, _animalBoard})
        if (board != nullptr) board->AddClass(kBusy);
    // The answer may come after another round has opened, so the round is noted now and compared
    // then.
    const int64_t roundAtSend = _openRoundId;
    _feed->PlaceBet(key, Client::Feel::Money::ToWire(_stake),
                    _life.Bind([this, key, roundAtSend](const Rounds::BetAck& ack) {
                        OnBetAnswered(key, roundAtSend, ack);
                    }));
}

void AnimalRouletteScreen::OnBetAnswered(const std::string& key, int64_t roundAtSend,
                                         const Rounds::BetAck& ack)
{
    // Released before the answer is examined; a refused bet would otherwise block the boards for
    // good.
    _busy = false;
    for (Element* board : {_groupBoard, _animalBoard})
        if (board != nullptr) board->RemoveClass(kBusy);
    // An error that is present but empty counts as success.
    if (ack.Error && !ack.Error->empty()) {
        _toasts.Show("Bet not placed", ErrorText(*ack.Error), "toast--loss");
        _context.Feel().VibrateError();
        return;
    }
    // An answer for a round no longer shown moves the money only: its stake belongs to a board
    // that has been cleared.
    if (roundAtSend == _openRoundId) {
        // Adds the amount in the answer rather than _stake, which the player may have changed
        // since. Answers of 100 and then 50 on one key show 150.
        _staked[key] += Client::Feel::Money::Parse(ack.Stake);
        RenderStake(key);
        RenderTotal();
    }
    _context.Feel().LightPulse();
    _context.Feel().Play(GameSound::BetTick, 1.0f);
    // Outside the round check, because the balance has moved even if the board has been cleared.
    // The mark is the debit one.
    if (ack.Balance) SetBalance(Client::Feel::Money::Parse(ack.Balance), false);
}

void AnimalRouletteScreen::RenderStake(const std::string& key)
{
    const auto button = _buttons.find(key);
    const auto label = _stakeLabels.find(key);
    if (button == _buttons.end() || label == _stakeLabels.end() || label->second == nullptr) return;
    const Decimal amount = StakedOn(key);
    // Zero removes the class and blanks the label, so this method serves for clearing as well.
    const bool staked = amount > Decimal{};
    button->second->EnableClass(kStaked, staked);
    label->second->SetText(staked ? _context.Amounts().Amount(amount) : std::string());
}

void AnimalRouletteScreen::RenderTotal()
{
    if (_boardTotal == nullptr) return;
    // Summed anew from the map each time, so the total cannot drift from the stakes on the tiles.
    Decimal total;
    for (const auto& [key, amount] : _staked)
        total += amount;
    const bool shown = total > Decimal{};
    _boardTotal->SetText(shown ? std::string(kTotalPrefix) + _context.Amounts().Amount(total)
                               : std::string());
    // The class goes on the parent, so the label's surroundings show and hide along with it.
    if (Element* parent = _boardTotal->Parent()) parent->EnableClass(kShown, shown);
}

void AnimalRouletteScreen::SetBalance(const Decimal& balance, bool credited)
{
    // On demo the label is left alone, so an account balance does not replace what is shown there.
    if (_context.OnDemo() || _balanceAmount == nullptr) return;
    _balanceAmount->SetText(_context.Amounts().BalanceFigure(balance));
    Element* pill = _balanceAmount->Parent();
    if (pill == nullptr || !_motion) return;
    const std::string_view mark = credited ? "is-credited" : "is-debited";
    // Both marks come off first, so a credit soon after a debit does not leave the pill wearing
    // two.
    pill->RemoveClass("is-credited");
    pill->RemoveClass("is-debited");
    pill->AddClass(mark);
    // The delay is at least 1 ms: a motion time of 0, or a fraction cut to 0 by the cast, still
    // gives a valid timer.
    _flow.Later(std::max<int64_t>(1, static_cast<int64_t>(_motion->NormalMs())),
                _life.Bind([pill, mark] { pill->RemoveClass(mark); }));
}

void AnimalRouletteScreen::OnBalanceMoved(const Rounds::BalanceChanged& e)
{
    // An event without a balance is dropped and the figure shown stays.
    if (e.Balance.empty()) return;
    // The sign of the delta picks the mark: 50 counts as credited, while -50 and 0 count as
    // debited.
    SetBalance(Client::Feel::Money::Parse(e.Balance), Client::Feel::Money::Parse(e.Delta) > Decimal{});
}

// --- rounds

void AnimalRouletteScreen::OnRoundOpened(const Rounds::RoundOpened& e)
{
    // A repeat opening of the round shown (a re-subscription) keeps the board.
    if (e.RoundId < 1 || e.RoundId != _openRoundId) {
        // An id below 1 cannot identify a round, so such an opening clears the board every time.
        ClearRound();
        _pulse.Reset();
        RenderPeers();
    }
    // Set after the comparison above, and used by OnBetAnswered to tell whether an answer still
    // belongs to this board.
    _openRoundId = e.RoundId;
    const Decimal min = Client::Feel::Money::Parse(e.MinStake);
    // A minimum that is not positive leaves the earlier one in force, whereas the maximum is
    // replaced each time and may go back to no cap.
    if (min > Decimal{}) _minStake = min;
    _maxStake = Client::Feel::Money::Parse(e.MaxStake);
    // Passes the current stake through the new limits: 100 becomes 200 if the round's minimum is
    // 200.
    SetStake(_stake);
    _clock.Start(e.LocksInMs);
    SetPhase(RoundPhase::Open);
}

void AnimalRouletteScreen::OnRoundLocked(const Rounds::RoundLocked& e)
{
    _clock.Start(e.DrawsInMs);
    SetPhase(RoundPhase::Locked);
    // The spin starts at the lock, ahead of the draw, and runs while the clock counts down to it.
    SpinForLock();
}

void AnimalRouletteScreen::OnRoundSettled(const Rounds::RoundSettled& e)
{
    _clock.Start(e.NextRoundInMs);
    SetPhase(RoundPhase::Settled);
    // An event without a valid id keeps the last known settled round.
    if (e.RoundId > 0) _lastSettledRound = e.RoundId;
    _pulse.RaiseCount(e.BetCount);
    RenderPeers();
    // What follows is for demo only: the credits are refreshed and the settlement is asked for.
    // Its answer goes to OnMyResult, the same handler that the feed's own result event uses.
    if (!_context.OnDemo()) return;
    _context.Demo->Refresh();
    if (_feed)
        _feed->FetchDemoSettlement(
            e.RoundId, _life.Bind([this](const Rounds::MyRoundResult& result) { OnMyResult(result); }));
}

void AnimalRouletteScreen::SetPhase(RoundPhase phase)
{
    // Stored first, because RenderDockPrompt below reads it.
    _phase = phase;
    const bool open = phase == RoundPhase::Open;
    // Only Open enables the buttons; the boards get the locked class in every other phase, the
    // unknown one included.
    for (const auto& [key, button] : _buttons)
        button->SetEnabled(open);
    for (Element* board : {_groupBoard, _animalBoard})
        if (board != nullptr) board->EnableClass(kLocked, !open);
    _countdown.SetPhase(phase);
    RenderDockPrompt();
}

void AnimalRouletteScreen::TickClock()
{
    _countdown.Tick(_clock);
}

void AnimalRouletteScreen::ClearRound()
{
    // Amounts are zeroed in place, so each bet button keeps its entry for the next round.
    for (auto& [key, amount] : _staked)
        amount = Decimal{};
    for (const auto& [key, button] : _buttons)
        for (const std::string_view mark : kBoardMarks)
            button->RemoveClass(mark);
    for (const auto& [key, label] : _stakeLabels)
        if (label != nullptr) label->SetText("");
    if (_verdict != nullptr) _verdict->RemoveClass(kShown);
    ClearStamp();
    // The hub returns to its idle state here, before ShowLastResult runs.
    if (_hubMult != nullptr) {
        _hubMult->AddClass("is-idle");
        _hubMult->RemoveClass("is-celebrating");
    }
    if (_hubMultValue != nullptr) _hubMultValue->SetText("0.00");
    if (_hubDisc != nullptr) _hubDisc->RemoveClass("is-landed");
    ShowLastResult();
    // Comes after the stakes are zeroed, so the sum is 0 and the total is blanked and hidden.
    RenderTotal();
}

// --- the table, the guest and the dock

void AnimalRouletteScreen::RenderPeers()
{
    // The amounts of other players arrive as wire text; the callback parses them and formats them
    // as this screen shows money.
    _pulse.Render(_context.OnDemo(), [this](std::string_view wire) {
        return _context.Amounts().Amount(Client::Feel::Money::Parse(wire));
    });
}

void AnimalRouletteScreen::RenderGuest()
{
    // A guest is someone neither on demo nor signed in. The dock prompt is redrawn afterwards
    // because it depends on this flag.
    _isGuest = !_context.OnDemo() && !_context.SignedIn();
    if (_guestCta != nullptr) _guestCta->EnableClass(kShown, _isGuest);
    if (_isGuest && _guestLabel != nullptr) _guestLabel->SetText("Sign in to play");
    RenderDockPrompt();
}

void AnimalRouletteScreen::RenderDockPrompt()
{
    if (_dockPrompt == nullptr) return;
    // Guests are not told to tap a bet, since the sign-in button is shown to them instead.
    const bool shown = !_isGuest && _phase == RoundPhase::Open;
    _dockPrompt->EnableClass(kShown, shown);
    if (shown) _dockPrompt->SetText("TAP A BET TO STAKE");
}

void AnimalRouletteScreen::ToggleContext()
{
    if (_contextPanel != nullptr) {
        // The panel's own class is the state; the button copies it, so the two cannot disagree
        // after a toggle.
        const bool open = !_contextPanel->HasClass(kOpen);
        _contextPanel->EnableClass(kOpen, open);
        if (_contextToggle != nullptr) _contextToggle->EnableClass(kOpen, open);
    }
    _context.Feel().LightPulse();
    RenderToggleLabel();
}

void AnimalRouletteScreen::RenderToggleLabel()
{
    if (_toggleLabel == nullptr) return;
    // Three remembered results read "TRENDS 3"; with none, the number is left out.
    _toggleLabel->SetText(_recent.empty() ? std::string("TRENDS")
                                          : "TRENDS " + std::to_string(_recent.size()));
}

} // namespace Casino::Games::AnimalRoulette
