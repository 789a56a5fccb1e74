// The table's start, its ring bets and the round flow. The reveal, the hub, the history and the
// player's result are in SpinWheelScreenReveal.cpp.
#include "Games/SpinWheel/SpinWheelScreen.h"

#include "Feel/Depth/GradientFill.h"
#include "Feel/Haptics/HapticStrength.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameArt/Wheels/PointerBladeElement.h"
#include "GameArt/Wheels/WheelBand.h"
#include "GameArt/Wheels/WheelElement.h"
#include "GameArt/Wheels/WheelSpin.h"
#include "GameKit/Live/PublishedPrices.h"
#include "Games/SpinWheel/ContractErrorCopy.h"
#include "Games/SpinWheel/LiveSpinWheelFeed.h"
#include "Models/RoundEvents.h"
#include "Net/Realtime/RealtimeChannel.h"
#include "Net/Realtime/SocketClient.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Casino::Games::SpinWheel {

using Models::RoundPhase;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Platform::Ui::Length;
namespace Feel = Client::Feel;

namespace {

constexpr std::string_view kSelected = "is-selected";
constexpr std::string_view kLocked = "is-locked";
constexpr std::string_view kLoading = "is-loading";
constexpr std::string_view kError = "is-error";
constexpr std::string_view kStaked = "is-staked";
// ClearRound strips these together, which is why the staked mark is listed beside the verdicts.
constexpr std::array<std::string_view, 4> kVerdictClasses{"is-staked", "is-won", "is-part", "is-lost"};
constexpr std::string_view kNoResult = "\u2014";
constexpr std::string_view kMetaSeparator = "  \u00b7  ";

// The bands innermost first: calm, steady, wild. The wild pockets stop at the bezel's inner lip:
// the gilt rim covers the rest, and a mark or glaze drawn past the lip would sit on the rim.
constexpr std::array<std::pair<float, float>, SpinRings::kRingCount> kBandRadii{
    {{0.50f, 0.64f}, {0.68f, 0.82f}, {0.86f, Wheels::WheelElement::ChromeRimLip}}};

std::string Upper(std::string_view text)
{
    std::string upper(text);
    // toupper is undefined for negative values, so each char passes through unsigned char first.
    // It works byte by byte, which suits the plain ASCII ring names.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

// Picking is off so that a tap on a part inside a ring button reaches the button instead of
// stopping at its decoration.
std::shared_ptr<Element> Part(std::initializer_list<std::string_view> classes)
{
    auto element = std::make_shared<Element>();
    for (std::string_view name : classes)
        element->AddClass(name);
    element->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    return element;
}

std::shared_ptr<Label> Text(std::string text, std::initializer_list<std::string_view> classes)
{
    auto label = std::make_shared<Label>(std::move(text));
    for (std::string_view name : classes)
        label->AddClass(name);
    label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    return label;
}

// A null host is accepted because Dress passes on elements that the layout may lack and ring
// buttons that may not have been built.
void Gloss(Element* host, std::string_view rampClass)
{
    if (host == nullptr) return;
    auto gloss = Feel::GradientFill::In(host, Feel::GradientRamp::Surface, Feel::GradientShape::Vertical);
    gloss->AddClass(rampClass);
}

} // namespace

void SpinWheelScreen::Install()
{
    SpinWheelScreenComponent::Install();
}

// The label and class lists line up by index: SPINNING and LANDING share the locked class, NEXT
// ROUND has the settled one, and the first two have none. Adding a label means adding a class at
// the same place.
SpinWheelScreen::SpinWheelScreen(FeedFactory feedFactory)
    : _feedFactory(std::move(feedFactory)),
      _countdown({{"WAITING FOR ROUND", "BETS OPEN", "SPINNING", "LANDING", "NEXT ROUND"},
                  {"", "", "spin__countdown-label--locked", "spin__countdown-label--locked",
                   "spin__countdown-label--settled"},
                  0.0f,
                  true})
{
}

SpinWheelScreen::~SpinWheelScreen()
{
    Detach();
}

// An index off the rail is clamped, so -1 reads calm and 9 reads wild. The reference points into
// the live array and follows later stakes.
const Decimal& SpinWheelScreen::StakedOn(int ring) const
{
    return _staked[static_cast<std::size_t>(std::clamp(ring, 0, SpinRings::kRingCount - 1))];
}

// Swaps the feed. Unwire must come first because it unsubscribes through the old _feed. Wire does
// nothing until Begin has run, so a feed may be given before the screen starts, and Begin then
// uses it instead of resolving one.
void SpinWheelScreen::Attach(std::shared_ptr<ISpinWheelFeed> feed)
{
    Unwire();
    _feed = std::move(feed);
    Wire();
}

void SpinWheelScreen::UseLiveTransport(std::shared_ptr<Net::ApiClient> api,
                                       std::shared_ptr<Net::SocketClient> socket)
{
    if (!api || !socket) return;
    Unwire();
    // Receives its own copy of the pointer, so it has to run before the next line moves socket
    // away.
    HearPublicEvents(socket);
    _feed = std::make_shared<LiveSpinWheelFeed>(std::move(api), std::move(socket));
    // Wired by the next start, which also hands it the demo view.
    Wire();
}

// Listens to bet counts straight from the socket, beside the feed. The old hooks are dropped while
// the socket they were made on is still held; _socket then keeps the new one alive for as long as
// the screen listens to it.
void SpinWheelScreen::HearPublicEvents(std::shared_ptr<Net::SocketClient> socket)
{
    _socketHooks.clear();
    _socket = std::move(socket);
    _socketHooks.push_back(
        _socket->Rt().RoundBet.Subscribe([this](const Models::RoundBetEvent& e) { OnPublicBet(e); }));
    _socketHooks.push_back(_socket->Rt().RoundSettled.Subscribe(
        [this](const Models::RoundSettledEvent& e) { OnPublicSettled(e); }));
}

// --- 1. start

void SpinWheelScreen::Attach(Element* documentRoot, Client::Framework::GameContext context)
{
    if (documentRoot == nullptr) {
        Platform::Log::Error("SpinWheelScreen: needs a UI document built from " + std::string(kDocumentPath) +
                             ".");
        return;
    }
    // With a root already set the call does nothing, so the wheel, the rings and their click hooks
    // are not built twice.
    if (_root != nullptr) return;
    // Renewed before anything is bound, because the callbacks wrapped by _life.Bind from here on
    // belong to this life, which Detach ends.
    _life.Renew();
    _context = std::move(context);
    _root = _flow.AttachUnder(*documentRoot, kRootName, _context);
    // Each step leans on the one before: Bind finds the elements, the two builders fill them, and
    // Dress glosses the ring buttons that BuildRingRail made.
    Bind();
    BuildWheel();
    BuildRingRail();
    WireControls();
    Dress();
    // Begin is handed over as a callback. Until it has run, _begun is false and Wire refuses to
    // subscribe the feed.
    _beats = _flow.StartMotion(_ladder, _context.Feedback, _life.Bind([this] { Begin(); }));
    _toasts.Bind(_toastHost, _beats);
}

// Looks up each named element once and keeps non-owning pointers into the tree. An absent name
// leaves a null, so code that uses one of these members has to test it first.
void SpinWheelScreen::Bind()
{
    Element* root = _root;
    _wheelFrame = root->Q<Element>("wheel-frame");
    _wheelStack = root->Q<Element>("wheel-stack");
    _pointer = root->Q<Element>("pointer");
    _ringBoard = root->Q<Element>("ring-board");
    _historyRail = root->Q<Element>("history");
    _toastHost = root->Q<Element>("toasts");
    _countdownBar = root->Q<Element>("countdown-bar");
    _hubMult = root->Q<Element>("hub-mult");
    _slip = root->Q<Element>("slip");
    _strip = root->Q<Element>("wheel-strip");
    _panel = root->Q<Element>("context");
    _hub = root->Q<Element>("hub");
    _hubDisc = root->Q<Element>("hub-disc");
    _balance = root->Q<Label>("balance-amount");
    _hubCaption = root->Q<Label>("hub-caption");
    _hubNote = root->Q<Label>("hub-note");
    _hubMultValue = root->Q<Label>("hub-mult-value");
    _hubCap = root->Q<Label>("hub-cap");
    _hubPos = root->Q<Label>("hub-pos");
    _hubOf = root->Q<Label>("hub-of");
    _stampAmount = root->Q<Label>("stamp-amount");
    _stakeAmount = root->Q<Label>("stake-amount");
    _countdownLabel = root->Q<Label>("countdown-label");
    _actionLabel = root->Q<Label>("slip-action-label");
    _actionValue = root->Q<Label>("slip-action-value");
    _slipError = root->Q<Label>("slip-error");
    _roundMeta = root->Q<Label>("round-meta");
    _historyNote = root->Q<Label>("history-note");
    _toggleLabel = root->Q<Label>("context-toggle-label");
    _action = root->Q<Button>("slip-action");
    _toggle = root->Q<Button>("context-toggle");
    // A missing name here is logged and the start goes on, so a partial layout loses a piece of
    // the table rather than the whole screen.
    for (const char* required : {"wheel-stack", "ring-board", "countdown-label", "countdown-bar", "slip",
                                 "hub-mult", "hub-mult-value"})
        if (root->Q<Element>(required) == nullptr)
            Platform::Log::Warning(std::string("spin_wheel: the layout has no \"") + required + "\".");
    _countdown.Bind(_countdownLabel, _countdownBar, nullptr);
    // Shows the no-figure text so that the layout's own text is not taken for a balance before the
    // first SetBalance.
    if (_balance != nullptr) _balance->SetText(std::string(Feel::Money::kNoFigure));
}

// --- 2. the wheel

void SpinWheelScreen::BuildWheel()
{
    if (_wheelStack == nullptr) return;
    _wheel = std::make_shared<Wheels::WheelElement>();
    _wheel->AddClass("spin__wheel");
    // The list order is the ink level itself: entry 0 is blank and entry 4 is big, the same
    // numbers RimInk returns. Reordering it would recolour the pockets without any change to what
    // they pay.
    const auto inks =
        _wheel->BuildPalette({SpinRings::InkClass[0], SpinRings::InkClass[1], SpinRings::InkClass[2],
                              SpinRings::InkClass[3], SpinRings::InkClass[4]});
    const auto muted = _wheel->BuildPalette({SpinRings::MutedInkClass});
    _wheel->UseChrome("spin__chrome");
    std::vector<Wheels::WheelBand> bands;
    for (int ring = 0; ring < SpinRings::kRingCount; ++ring) {
        Wheels::WheelBand band;
        band.InnerRatio = kBandRadii[static_cast<std::size_t>(ring)].first;
        band.OuterRatio = kBandRadii[static_cast<std::size_t>(ring)].second;
        band.Ink = SpinRings::RimInk(ring);
        band.Palette = inks;
        // An empty muted palette leaves the band without a probe instead of reading the front of
        // an empty list.
        band.MutedProbe = muted.empty() ? nullptr : muted.front();
        bands.push_back(std::move(band));
    }
    _wheel->SetBands(std::move(bands));
    _wheelStack->Insert(0, _wheel);
    if (_pointer != nullptr) {
        auto blade = std::make_shared<Wheels::PointerBladeElement>();
        blade->AddClass("spin__pointer-blade");
        blade->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        _pointer->Add(blade);
    }
    // Tick and wobble timings are left to Begin, because they come from _beats, which is not set
    // until StartMotion has returned.
    _spin = std::make_unique<Wheels::WheelSpin>(_wheel, _root->shared_from_this());
    // One segment per position: 360 degrees over 50 puts the ticks 7.2 degrees apart.
    _spin->TickSegments = SpinRings::kPositions;
    _spin->Ticked = [this] { Play(Feel::GameSound::BetTick, kPawlVolume); };
    if (_wheelFrame != nullptr)
        _wheelFrame->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { FitWheel(); }));
    // The callback above covers later size changes. This call handles a frame that already has its
    // size, and returns early when there is none yet.
    FitWheel();
}

// Sums up a ring as a short bar by sorting its 50 ink levels and reading the last one of each
// equal slice. The final bucket reads index 49, the ring's highest level, so the best pocket shows
// however rare it is: wild has forty blanks, yet its bar ends on level 4. More than 50 buckets
// would make the first index negative.
std::array<int, SpinWheelScreen::kMixBuckets> SpinWheelScreen::MixOf(int ring)
{
    std::vector<int> levels = SpinRings::RimInk(ring);
    std::sort(levels.begin(), levels.end());
    std::array<int, kMixBuckets> mix{};
    for (int i = 0; i < kMixBuckets; ++i)
        mix[static_cast<std::size_t>(i)] =
            levels[static_cast<std::size_t>((i + 1) * SpinRings::kPositions / kMixBuckets - 1)];
    return mix;
}

// --- 3. the ring rail

void SpinWheelScreen::BuildRingRail()
{
    if (_ringBoard == nullptr) return;
    _ringBoard->Clear();
    for (int ring = 0; ring < SpinRings::kRingCount; ++ring) {
        const auto r = static_cast<std::size_t>(ring);
        auto button = std::make_shared<Button>();
        // Named by its key, so a flow can find the ring it taps.
        button->SetName("ring-" + std::string(SpinRings::Rings[r]));
        button->AddClass("spin__ring");
        if (ring == SpinRings::kRingCount - 1) button->AddClass("is-last");
        // The ring number is captured by value, so each button keeps its own after the loop has
        // moved on.
        _uiHooks.push_back(button->Clicked.Subscribe([this, ring] { SelectRing(ring); }));

        auto top = Part({"spin__ring-top"});
        top->Add(Text(Upper(SpinRings::RingNames[r]), {"spin__ring-name"}));
        // The count from the tables shows until FetchPrices has a published price. Calm has five
        // zero entries among its 50, so it starts as "45/50 PAY".
        auto price = Text(std::to_string(SpinRings::PayingPositions(ring)) + "/" +
                              std::to_string(SpinRings::kPositions) + " PAY",
                          {"spin__ring-odds", "t-num"});
        top->Add(price);
        button->Add(top);

        auto mix = Part({"spin__ring-mix"});
        const auto levels = MixOf(ring);
        for (int i = 0; i < kMixBuckets; ++i) {
            auto segment =
                Part({"spin__ring-mix-seg",
                      SpinRings::InkClass[static_cast<std::size_t>(levels[static_cast<std::size_t>(i)])]});
            if (i == kMixBuckets - 1) segment->AddClass("is-last");
            mix->Add(segment);
        }
        button->Add(mix);

        auto foot = Part({"spin__ring-foot"});
        auto result = Text(std::string(kNoResult), {"spin__ring-result", "t-num"});
        auto stake = Text("", {"spin__ring-stake", "t-num"});
        stake->SetName("ring-stake-" + std::string(SpinRings::Rings[r]));
        result->SetName("ring-result-" + std::string(SpinRings::Rings[r]));
        foot->Add(result);
        foot->Add(stake);
        button->Add(foot);

        // The arrays only point at these parts; the button and the board own them. Clearing the
        // board without refilling the arrays would leave the pointers dangling.
        _ringButtons[r] = button.get();
        _ringPrices[r] = price.get();
        _ringResults[r] = result.get();
        _ringStakes[r] = stake.get();
        _ringBoard->Add(button);
    }
    // Asked once the labels are stored, since the reply writes through _ringPrices.
    FetchPrices();
}

// --- 4. and 5. controls and their dress

void SpinWheelScreen::WireControls()
{
    // A button the layout lacks is skipped. The subscriptions are kept in _uiHooks so that they
    // outlast this method.
    const auto hook = [this](std::string_view name, std::function<void()> action) {
        if (auto* button = _root->Q<Button>(name))
            _uiHooks.push_back(button->Clicked.Subscribe(std::move(action)));
    };
    // The stake keys pass their raw result to ApplyStake, which brings it back into range, so
    // stepping below the minimum or doubling past the cap needs no check here.
    hook("stake-minus", [this] { ApplyStake(_stake - Decimal(kStakeStep)); });
    hook("stake-plus", [this] { ApplyStake(_stake + Decimal(kStakeStep)); });
    // Halving drops the fraction: 5 becomes 2.5 and then 2, before the minimum is applied.
    hook("stake-half", [this] { ApplyStake((_stake / Decimal(2)).Truncate()); });
    hook("stake-double", [this] { ApplyStake(_stake * Decimal(2)); });
    hook("slip-action", [this] { PlaceBet(); });
    hook("context-toggle", [this] { TogglePanel(); });
}

void SpinWheelScreen::Dress()
{
    for (Button* ring : _ringButtons)
        Gloss(ring, "spin__gloss");
    // Keys and wells are found by class rather than by name, so a chip added to the layout gets
    // the same gloss without a change here.
    for (std::string_view cls : {"chip", "betslip__step"})
        for (Button* key : _root->Query<Button>({}, cls)) {
            key->AddClass("spin__key");
            Gloss(key, "spin__gloss");
        }
    for (Element* well : _root->QueryByClass("betslip__stepper")) {
        well->AddClass("spin__well");
        Gloss(well, "spin__gloss--well");
    }
    Gloss(_hubDisc, "spin__gloss");
}

// --- 6. begin

void SpinWheelScreen::Begin()
{
    // Set before the Wire call at the end, which returns at once without it.
    _begun = true;
    SelectRing(0);
    // Passes the starting stake through the rule and shows it. If the rule leaves it unchanged, no
    // tick sounds.
    ApplyStake(_stake);
    RenderHistory();
    RenderRoundMeta();
    // Keeps the rings and the action disabled until OnOpened reports an open round.
    SetPhase(RoundPhase::Unknown);
    RenderPanelToggle();
    _flow.StartTick(kTickMs, [this] { Tick(); });
    if (_spin && _beats) {
        _spin->TickMinMs = _beats->InstantMs();
        _spin->SettleWobbleDeg = kSettleWobbleDeg;
        _spin->SettleWobbleMs = _beats->SpringMs();
    }
    ShowLastOrExample();
    // Once credits are bound, the demo view is the source of the balance figure: OnBalanceMoved
    // and OnAck see _creditsBound and leave the figure alone, so two sources do not overwrite each
    // other.
    if (_context.Demo)
        _creditsBound =
            _context.Demo->BindCredits(_root, _life.Bind([this](const std::optional<Decimal>& credits) {
                if (credits) SetBalance(*credits, false);
            }));
    if (!_feed) ResolveFeed();
    // Feeds of another type, from the factory or from Attach, are left as they are. This comes
    // before Wire so that the demo view is in place when the feed starts raising events.
    if (auto* live = dynamic_cast<LiveSpinWheelFeed*>(_feed.get())) live->UseDemoView(_context.Demo);
    Wire();
}

// The factory has first say, and one that returns null falls through to the context's own
// transport. With neither, _feed stays null and a tap on the action shows kNoFeedText.
void SpinWheelScreen::ResolveFeed()
{
    if (_feedFactory) {
        _feed = _feedFactory();
        if (_feed) return;
    }
    if (!_context.Api || !_context.Socket) {
        Platform::Log::Warning(std::string(kNoTransportWarning));
        return;
    }
    HearPublicEvents(_context.Socket);
    _feed = std::make_shared<LiveSpinWheelFeed>(_context.Api, _context.Socket);
}

// Needs a feed, a finished Begin and no current wiring; otherwise it does nothing. Whichever
// arrives last, the feed or the start, therefore does the work, and a repeated call cannot add the
// handlers twice.
void SpinWheelScreen::Wire()
{
    if (!_feed || _wired || !_begun) return;
    ISpinWheelFeed& feed = *_feed;
    _feedHooks.push_back(feed.Opened().Subscribe([this](const Rounds::RoundOpened& e) { OnOpened(e); }));
    _feedHooks.push_back(feed.LockedEvent().Subscribe([this](const Rounds::RoundLocked& e) { OnLocked(e); }));
    _feedHooks.push_back(feed.Drawn().Subscribe([this](const SpinOutcome& o) { OnDrawn(o); }));
    _feedHooks.push_back(
        feed.SettledEvent().Subscribe([this](const Rounds::RoundSettled& e) { OnSettled(e); }));
    _feedHooks.push_back(
        feed.MyResult().Subscribe([this](const Rounds::MyRoundResult& r) { OnMyResult(r); }));
    _feedHooks.push_back(
        feed.BalanceMoved().Subscribe([this](const Rounds::BalanceChanged& e) { OnBalanceMoved(e); }));
    _wired = true;
    // Comes last so that a feed which raises a round during the call finds the handlers in place.
    feed.Subscribe();
}

void SpinWheelScreen::Unwire()
{
    if (!_wired) return;
    // The handlers go before Unsubscribe, so whatever the feed raises while it leaves no longer
    // reaches the screen.
    _feedHooks.clear();
    _wired = false;
    if (_feed) _feed->Unsubscribe();
}

void SpinWheelScreen::Detach()
{
    // Ended first, so that a bet answer, a price reply or another callback bound to this life does
    // not act on a screen being taken down.
    _life.End();
    _flow.DropFeed();
    if (_spin) _spin->Stop();
    // Without a root, Attach has not stored a context, so there is no loop of this screen's to
    // stop.
    if (_root != nullptr) _context.Feel().StopLoop();
    _socketHooks.clear();
    _socket.reset();
    // Unwire still needs _feed to unsubscribe, so the pointer is dropped only after it.
    Unwire();
    _feed.reset();
    _begun = false;
}

// --- 7. fitting the wheel

void SpinWheelScreen::FitWheel()
{
    if (_wheelFrame == nullptr || _wheelStack == nullptr) return;
    const auto frame = _wheelFrame->Resolved();
    const float w = frame.Width();
    const float h = frame.Height();
    // An element that has not been laid out can report a size that is not a number; the next
    // geometry event tries again.
    if (!std::isfinite(w) || !std::isfinite(h)) return;
    // The wheel is square. Its side is the frame's height, unless the width times kWheelBleed is
    // smaller.
    const float size = std::min(h, w * kWheelBleed);
    if (size <= 0) return;
    const float now = _wheelStack->Resolved().Width();
    // Setting a size can cause another layout, and a geometry change calls this method again, so
    // differences under kFitEpsilon are ignored to let it come to rest. A current width that is
    // not finite counts as needing a size.
    if (!std::isfinite(now) || std::abs(now - size) >= kFitEpsilon) {
        _wheelStack->Style().SetWidth(Length::Px(size));
        _wheelStack->Style().SetHeight(Length::Px(size));
    }
    if (_hubPos != nullptr && std::abs(_hubPos->Resolved().FontSize() - size * kHubPosRatio) >= kFitEpsilon)
        _hubPos->Style().SetFontSize(size * kHubPosRatio);
}

// --- 8. selecting a ring

void SpinWheelScreen::SelectRing(int ring)
{
    _selectedRing = std::clamp(ring, 0, SpinRings::kRingCount - 1);
    for (std::size_t i = 0; i < _ringButtons.size(); ++i)
        if (_ringButtons[i] != nullptr)
            _ringButtons[i]->EnableClass(kSelected, static_cast<int>(i) == _selectedRing);
    if (_wheel) {
        // Works on a copy of the bands and sets them back as a whole. The selected band gets its
        // pips and full colour; the others are muted and lose their pips.
        std::vector<Wheels::WheelBand> bands = _wheel->Bands();
        for (std::size_t i = 0; i < bands.size(); ++i) {
            const bool selected = static_cast<int>(i) == _selectedRing;
            bands[i].Muted = !selected;
            bands[i].Pips = selected ? SpinRings::RimPips(static_cast<int>(i)) : std::vector<int>{};
        }
        _wheel->SetBands(std::move(bands));
        // The bands have just been replaced, so on a wheel that has landed the pocket is lit again
        // for the new selection.
        if (_wheel->HasClass("is-landed")) LightLandedPocket();
    }
    RenderHistory();
    RenderBetButton();
}

// --- 9. and 10. the clock and the phases

void SpinWheelScreen::Tick()
{
    _countdown.Tick(_clock);
}

// The controls follow Open alone. In any other phase, Unknown included, the rings and the action
// are disabled and the board is marked locked, so each round event has to pass through here.
void SpinWheelScreen::SetPhase(RoundPhase phase)
{
    const bool open = phase == RoundPhase::Open;
    for (Button* ring : _ringButtons)
        if (ring != nullptr) ring->SetEnabled(open);
    if (_action != nullptr) _action->SetEnabled(open);
    if (_ringBoard != nullptr) _ringBoard->EnableClass(kLocked, !open);
    _countdown.SetPhase(phase);
    if (phase == RoundPhase::Locked) RenderHub("SPINNING", -1, false);
    if (phase == RoundPhase::Drawn) RenderHub("LANDING", -1, false);
}

void SpinWheelScreen::OnOpened(const Rounds::RoundOpened& e)
{
    // The same round may be announced again, and then its stakes and bet count are kept. A new id
    // clears them, and so does an id below 1, which cannot identify a round. The test must come
    // before _openRoundId is overwritten.
    if (e.RoundId < 1 || e.RoundId != _openRoundId) {
        ClearRound();
        _betCount = 0;
    }
    _openRoundId = e.RoundId;
    _roundId = e.RoundId;
    _maxStake = Feel::Money::Parse(e.MaxStake);
    // A cap of zero or less means no cap. Otherwise a stake already above it is lowered now: 50
    // under a cap of 20 becomes 20.
    if (_maxStake.IsPositive() && _stake > _maxStake) ApplyStake(_maxStake);
    _clock.Start(e.LocksInMs);
    SetPhase(RoundPhase::Open);
    RenderRoundMeta();
}

void SpinWheelScreen::OnLocked(const Rounds::RoundLocked& e)
{
    _clock.Start(e.DrawsInMs);
    SetPhase(RoundPhase::Locked);
    // A result held for the last reveal is dropped here: the next round's lock ends that round.
    _heldResult.reset();
    _landed = false;
    // Raised here and in ClearRound, so the number differs after each point where the current
    // reveal is given up.
    ++_revealGeneration;
    if (_spin && _beats) {
        _spin->SpinUp(_beats->RevealMs(), kBackswingDeg);
        // Starts only along with a turning wheel. Detach stops the loop too, for a player who
        // leaves in mid-spin.
        _context.Feel().StartLoop(Feel::GameSound::Rising, kSpinBedPitch, kSpinBedVolume);
    }
    if (_wheel) _wheel->ClearRecalls();
    ClearStamp();
}

void SpinWheelScreen::OnSettled(const Rounds::RoundSettled& e)
{
    _clock.Start(e.NextRoundInMs);
    SetPhase(RoundPhase::Settled);
    // A count of zero is read as not reported and leaves the last known figure in place.
    if (e.BetCount > 0) _betCount = e.BetCount;
    RenderRoundMeta();
    // On demo the credits are refreshed and the result is asked for here. The answer goes to
    // OnMyResult, the handler that also serves the feed's MyResult event, so both kinds of result
    // take one path.
    if (!_context.OnDemo()) return;
    _context.Demo->Refresh();
    if (_feed)
        _feed->FetchDemoSettlement(e.RoundId,
                                   _life.Bind([this](const Rounds::MyRoundResult& r) { OnMyResult(r); }));
}

void SpinWheelScreen::OnBalanceMoved(const Rounds::BalanceChanged& e)
{
    if (_creditsBound || e.Balance.empty()) return;
    // Only a positive delta marks the balance as credited; zero and negative ones show as debited.
    SetBalance(Feel::Money::Parse(e.Balance), Feel::Money::Parse(e.Delta).IsPositive());
}

void SpinWheelScreen::OnPublicBet(const Models::RoundBetEvent& e)
{
    if (e.GameSlug != kSlug) return;
    // A bet for another round is dropped only when both ids are known. An id below 1 on either
    // side lets the count through.
    if (_roundId > 0 && e.RoundId > 0 && e.RoundId != _roundId) return;
    if (e.BetCount > 0) _betCount = e.BetCount;
    RenderRoundMeta();
}

void SpinWheelScreen::OnPublicSettled(const Models::RoundSettledEvent& e)
{
    if (e.IsPersonal || e.GameSlug != kSlug) return;
    if (e.BetCount > 0) _betCount = e.BetCount;
    RenderRoundMeta();
}

// --- 11. the stake rule

Decimal SpinWheelScreen::RuleStake(const Decimal& value, const Decimal& cap)
{
    Decimal v = value < Decimal(kMinStake) ? Decimal(kMinStake) : value;
    // The cap wins over the minimum: a round that caps below it takes the cap.
    if (cap.IsPositive() && v > cap) v = cap;
    return v;
}

void SpinWheelScreen::ApplyStake(const Decimal& value)
{
    const Decimal v = RuleStake(value, _maxStake);
    // Compared after the rule has been applied, so pressing plus at the cap leaves the stake as it
    // was and stays silent.
    const bool changed = v != _stake;
    _stake = v;
    if (_stakeAmount != nullptr) _stakeAmount->SetText(Feel::Money::ToDisplay(_stake));
    RenderBetButton();
    if (changed) Play(Feel::GameSound::BetTick, kStakeTickVolume);
}

// --- 12. and 13. bets and their answers

void SpinWheelScreen::PlaceBet()
{
    if (!_context.MayPlay()) return;
    // _busy allows one bet in flight: a second tap before OnAck is dropped instead of being sent
    // as another bet.
    if (Phase() != RoundPhase::Open || _busy) return;
    if (!_feed) {
        if (_slipError != nullptr) _slipError->SetText(std::string(kNoFeedText));
        return;
    }
    // Set before the call, so that an answer arriving during it can clear the flag and the loading
    // mark without having them set again afterwards.
    _busy = true;
    if (_slip != nullptr) _slip->AddClass(kLoading);
    // Copied now because a new round may replace _roundId before the answer comes; OnAck compares
    // the two.
    const int64_t roundAtSend = _roundId;
    _feed->PlaceBet(std::string(SpinRings::Rings[static_cast<std::size_t>(_selectedRing)]),
                    Feel::Money::ToWire(_stake),
                    _life.Bind([this, roundAtSend](const Rounds::BetAck& ack) { OnAck(roundAtSend, ack); }));
}

void SpinWheelScreen::OnAck(int64_t roundAtSend, const Rounds::BetAck& ack)
{
    // Released before any branch, so that a refusal or a late answer also leaves the slip ready
    // for the next bet.
    _busy = false;
    if (_slip != nullptr) _slip->RemoveClass(kLoading);
    if (ack.Error) {
        if (_slipError != nullptr) _slipError->SetText(ContractErrorCopy::Of(*ack.Error));
        if (_slip != nullptr) _slip->AddClass(kError);
        return;
    }
    const bool balanceShown = !_creditsBound && ack.Balance && !ack.Balance->empty();
    // An answer for a round no longer shown moves the money alone: its stake belongs to rings
    // that were cleared.
    if (roundAtSend != _roundId) {
        if (balanceShown) SetBalance(Feel::Money::Parse(*ack.Balance), false);
        return;
    }
    if (_slip != nullptr) _slip->RemoveClass(kError);
    // The player may pick another ring while the bet is in flight, so the ring named in the answer
    // decides. The current selection is used only when the answer names no known ring.
    const int named = SpinRings::IndexOfRing(ack.Selection);
    const int staked = named >= 0 ? named : _selectedRing;
    // Bets on one ring add up: 5 and then 10 show as 15.
    _staked[static_cast<std::size_t>(staked)] += Feel::Money::Parse(ack.Stake);
    RenderRingStake(staked);
    RenderBetButton();
    if (balanceShown) SetBalance(Feel::Money::Parse(*ack.Balance), false);
}

// The index is not checked here, so callers must pass 0 to 2. OnAck does, with an IndexOfRing
// match or the clamped selection.
void SpinWheelScreen::RenderRingStake(int ring)
{
    const auto r = static_cast<std::size_t>(ring);
    const bool staked = _staked[r].IsPositive();
    if (_ringButtons[r] != nullptr) _ringButtons[r]->EnableClass(kStaked, staked);
    if (_ringStakes[r] != nullptr)
        _ringStakes[r]->SetText(staked ? _context.Amounts().Amount(_staked[r]) + " on" : std::string());
}

void SpinWheelScreen::RenderBetButton()
{
    if (_actionValue != nullptr) _actionValue->SetText(_context.Amounts().Amount(_stake));
    if (_actionLabel == nullptr) return;
    const std::string label =
        "PLACE ON " + Upper(SpinRings::RingNames[static_cast<std::size_t>(_selectedRing)]);
    _actionLabel->SetText(_context.Demo ? _context.Demo->ActionLabel(label) : label);
}

// --- 14. balance and prices

void SpinWheelScreen::SetBalance(const Decimal& value, bool credited)
{
    if (_balance == nullptr) return;
    _balance->SetText(_context.OnDemo() ? Feel::Money::ToDisplay(value)
                                        : _context.Amounts().BalanceFigure(value));
    Element* pill = _balance->Parent();
    if (pill == nullptr) return;
    // Both names are string literals, which last for the whole run, so the delayed callback can
    // hold a view of one.
    const std::string_view on = credited ? "is-credited" : "is-debited";
    // Both marks are removed first, so that a debit soon after a credit does not show the two at
    // once.
    pill->RemoveClass("is-credited");
    pill->RemoveClass("is-debited");
    pill->AddClass(on);
    // The delay is at least 1 ms, even when the flow's normal duration is zero.
    _flow.Later(std::max<int64_t>(_flow.NormalMs(), 1), [pill, on] { pill->RemoveClass(on); });
}

void SpinWheelScreen::FetchPrices()
{
    // Without an Api the rings keep the paying counts that BuildRingRail wrote.
    if (!_context.Api) return;
    Live::PublishedPrices::Fetch(
        _context.Api, kSlug, _life.Bind([this](const Live::PublishedPrices::PriceMap& prices) {
            for (int ring = 0; ring < SpinRings::kRingCount; ++ring) {
                const auto found = prices.find(std::string(SpinRings::Rings[static_cast<std::size_t>(ring)]));
                Label* label = _ringPrices[static_cast<std::size_t>(ring)];
                // A ring with no published price keeps its count while the others change.
                if (found == prices.end() || label == nullptr) continue;
                const auto text = Live::PublishedPrices::Label(found->second);
                if (text && !text->empty()) label->SetText("TO " + *text);
            }
        }));
    Live::PublishedPrices::FetchOutcomes(_context.Api, kSlug,
                                         _life.Bind([this](const Live::PublishedPrices::PriceMap& outcomes) {
                                             // Built aside and moved in whole, so the earlier
                                             // prices stay until the new set is complete. A text
                                             // that does not parse is left out rather than stored
                                             // as zero, which would read as a tier that pays
                                             // nothing.
                                             std::map<std::string, Decimal> parsed;
                                             for (const auto& [key, text] : outcomes)
                                                 if (const auto value = Decimal::TryParse(text))
                                                     parsed.emplace(key, *value);
                                             _tierPrices = std::move(parsed);
                                         }));
}

// --- 15. and 16. clearing a round and its meta

void SpinWheelScreen::ClearRound()
{
    // Resets what belongs to one round: stakes, verdicts, results and the reveal. The selected
    // ring and the chosen stake are kept for the next round, and the bet count is left to
    // OnOpened.
    for (int ring = 0; ring < SpinRings::kRingCount; ++ring) {
        const auto r = static_cast<std::size_t>(ring);
        _staked[r] = Decimal::Zero;
        if (_ringButtons[r] != nullptr) {
            for (std::string_view cls : kVerdictClasses)
                _ringButtons[r]->RemoveClass(cls);
            for (std::string_view cls : RingTierClasses)
                _ringButtons[r]->RemoveClass(cls);
        }
        if (_ringStakes[r] != nullptr) _ringStakes[r]->SetText("");
        if (_ringResults[r] != nullptr) _ringResults[r]->SetText(std::string(kNoResult));
    }
    _landed = false;
    _heldResult.reset();
    ++_revealGeneration;
    if (_slip != nullptr) _slip->RemoveClass(kError);
    ClearStamp();
    if (_hubMult != nullptr) {
        _hubMult->AddClass("is-idle");
        _hubMult->RemoveClass(Feel::CelebrationLadder::CelebratingClass);
    }
    if (_hubMultValue != nullptr) _hubMultValue->SetText("0.00");
    ShowLastOrExample();
    RenderBetButton();
}

void SpinWheelScreen::RenderRoundMeta()
{
    if (_roundMeta == nullptr) return;
    // Round 12 with one bet reads "ROUND #12", the separator, then "1 BET". A count of zero adds
    // nothing, since it may only mean that no count has come in yet.
    std::string meta = _roundId < 1 ? "WAITING FOR A ROUND" : "ROUND #" + std::to_string(_roundId);
    if (_betCount > 0)
        meta += std::string(kMetaSeparator) + std::to_string(_betCount) + (_betCount == 1 ? " BET" : " BETS");
    _roundMeta->SetText(meta);
}

void SpinWheelScreen::Play(Feel::GameSound sound, float volume) const
{
    _context.Feel().Play(sound, volume);
}

} // namespace Casino::Games::SpinWheel
