/*
 * Starts, feeds and stops the car roulette table. Attach on a document root looks up the elements,
 * builds the wheel and the board, and holds Begin back until the motion timings are known; Begin
 * paints the first state, starts the tick and settles on a feed. From then on feed events and taps
 * run the handlers, which share the phase, stake and round state kept on the screen object.
 * Callbacks given to timers, requests and layout go through _life, while the feed hooks are
 * dropped by DetachFeed, so Detach has to do both to silence the table.
 */
#include "Games/CarRoulette/CarRouletteScreen.h"

#include "Feel/Depth/GradientFill.h"
#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameArt/Wheels/WheelElement.h"
#include "GameArt/Wheels/WheelSpin.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "GameKit/Live/PublishedPrices.h"
#include "Games/CarRoulette/CarSymbolArt.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/Element.h"

#include <utility>

namespace Casino::Games::CarRoulette {

using Models::RoundPhase;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

// Words and LabelClasses run in the same order, five entries in both, so a new word needs its
// class in the same slot. SPINNING and LANDING share the locked style; NEXT ROUND has its own.
Rounds::PhaseCountdownLook CarCountdownLook()
{
    Rounds::PhaseCountdownLook look;
    look.Words = {"WAITING", "BETS OPEN", "SPINNING", "LANDING", "NEXT ROUND"};
    look.LabelClasses = {"", "", "car__countdown-label--locked", "car__countdown-label--locked",
                         "car__countdown-label--settled"};
    look.ClosingShare = CarRouletteScreen::kClosingFraction;
    return look;
}

// Ignoring picking lets a tap on the text reach the button under it. The caller has to add the
// label to the tree, which then keeps it alive for the raw pointers held in Tile.
std::shared_ptr<Label> NewLabel(std::string_view cls, std::string text = {})
{
    auto label = std::make_shared<Label>(std::move(text));
    label->AddClass(cls);
    label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    return label;
}

} // namespace

void CarRouletteScreen::Install()
{
    CarRouletteScreenComponent::Install();
}

CarRouletteScreen::CarRouletteScreen(FeedFactory feedFactory)
    : _feedFactory(std::move(feedFactory)), _countdown(CarCountdownLook())
{
}

CarRouletteScreen::~CarRouletteScreen()
{
    Detach();
}

// Returns a reference, so an index outside the board needs an object that outlives the call: the
// static zero. An index of -1, the value for no class yet, therefore reads as nothing staked.
const Decimal& CarRouletteScreen::StakedOn(int classIndex) const
{
    static const Decimal kNone{0};
    if (classIndex < 0 || classIndex >= CarWheel::kClassCount) return kNone;
    return _staked[static_cast<std::size_t>(classIndex)];
}

Decimal CarRouletteScreen::BoardTotal() const
{
    Decimal total{0};
    for (const Decimal& each : _staked)
        total += each;
    return total;
}

// True once Begin has bound the demo credits, or while the context is on demo. OnAck and
// OnBalanceMoved then leave the balance figure alone, so the round feed does not overwrite the
// credits.
bool CarRouletteScreen::DemoBankroll() const
{
    return _creditsBound || _context.OnDemo();
}

// --- start and the feed's life

void CarRouletteScreen::Attach(Element* documentRoot, Client::Framework::GameContext context)
{
    // Returns before anything is stored, so a later call with a real root still goes through.
    if (documentRoot == nullptr) {
        Platform::Log::Error("CarRouletteScreen: needs its layout document " + std::string(kDocumentPath) +
                             ".");
        return;
    }
    // Detach leaves _root set, so a screen is attached to a document once in its life.
    if (_root != nullptr) return;
    _context = std::move(context);
    _documentRoot = documentRoot;
    _root = documentRoot->Q<Element>("car-root");
    if (_root == nullptr) _root = documentRoot;
    // The order matters: the builders need the elements Bind finds, BuildBoard also reads
    // _context, and DressControls walks the tiles BuildBoard has made.
    Bind();
    BuildWheel();
    BuildBoard();
    DressControls();
    _motion = std::make_shared<Client::Feel::MotionTokens>(_root);
    _root->RemoveClass("reduce-motion");
    _toasts.Bind(_root->Q<Element>("toasts"), _motion);
    // Begin copies durations from _motion into the spin, so it must wait until they are resolved.
    _motion->ResolveWhenReady(_life.Bind([this] { Begin(); }));
    _context.Feel().ArmOnFirstGesture(_root);
}

// An element the layout lacks leaves its pointer null, and the code that uses it has to check. The
// pointers own nothing; the element tree does.
void CarRouletteScreen::Bind()
{
    Element* root = _root;
    _board = root->Q<Element>("board");
    _stage = root->Q<Element>("stage");
    _wheelFrame = root->Q<Element>("wheel-frame");
    _wheelStack = root->Q<Element>("wheel-stack");
    _pointer = root->Q<Element>("pointer");
    _hubDisc = root->Q<Element>("hub-disc");
    _stamp = root->Q<Element>("wheel-strip");
    _stampArt = root->Q<Label>("stamp-art");
    _hubCaption = root->Q<Label>("hub-caption");
    _hubValue = root->Q<Label>("hub-value");
    _hubMult = root->Q<Element>("hub-mult");
    _hubMultValue = root->Q<Label>("hub-mult-value");
    _verdict = root->Q<Element>("verdict");
    _verdictGlyph = root->Q<Label>("verdict-glyph");
    _verdictLabel = root->Q<Label>("verdict-label");
    _verdictDetail = root->Q<Label>("verdict-detail");
    _history = root->Q<Platform::Ui::ScrollView>("history");
    _historyMini = root->Q<Element>("history-mini");
    _trendsCounts = root->Q<Label>("trends-counts");
    _context_ = root->Q<Element>("context");
    _contextToggle = root->Q<Button>("context-toggle");
    _contextToggleLabel = root->Q<Label>("context-toggle-label");
    _boardStakeTotal = root->Q<Label>("board-stake-total");
    _boardStakeCaption = root->Q<Label>("board-stake-caption");
    _stakeAmount = root->Q<Label>("stake-amount");
    _balanceAmount = root->Q<Label>("balance-amount");
    _guestCta = root->Q<Button>("guest-cta");
    _countdown.Bind(root->Q<Label>("countdown-label"), root->Q<Element>("countdown-bar"),
                    root->Q<Label>("countdown-clock"));
    _pulse.Bind({root->Q<Label>("pulse-count"), root->Q<Element>("pulse-chip"),
                 root->Q<Label>("pulse-chip-label"), root->Q<Element>("pulse-rail")});

    // A button missing from the layout is skipped. The subscription has to be kept in _uiHooks,
    // since the handler lives as long as it does.
    const auto onClick = [this, root](std::string_view name, std::function<void()> fn) {
        if (auto* button = root->Q<Button>(name))
            _uiHooks.push_back(button->Clicked.Subscribe(std::move(fn)));
    };
    // The stake keys pass their raw result to SetStake, which brings it inside the limits, so no
    // key checks them itself.
    onClick("stake-minus", [this] { SetStake(_stake - Decimal(kStakeStep)); });
    onClick("stake-plus", [this] { SetStake(_stake + Decimal(kStakeStep)); });
    // With a minimum of 10 and no lower cap, pressing from 100 gives 50, 25, then 12 (12.5 cut to
    // whole units), then 6, which SetStake lifts to 10.
    onClick("stake-half", [this] { SetStake((_stake / Decimal(2)).Truncate()); });
    onClick("stake-double", [this] { SetStake(_stake * Decimal(2)); });
    // A maximum of zero means no cap is known, so the key leaves the stake as it is.
    onClick("stake-max", [this] { SetStake(_maxStake > Decimal(0) ? _maxStake : _stake); });
    onClick("verdict-verify", [this] { OpenRoundProof(); });
    onClick("context-toggle", [this] { ToggleTrends(); });
    onClick("guest-cta", [this] { (void)_context.MayPlay(); });
    // The row's room and the text's own width: either moving refits the stake (a new stake's
    // width is known only once it has been laid out).
    if (_stakeAmount != nullptr && _stakeAmount->Parent() != nullptr) {
        _stakeAmount->Parent()->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { FitStake(); }));
        _stakeAmount->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { FitStake(); }));
    }
    if (_history != nullptr) {
        _history->SetVerticalScrollerVisibility(Platform::Ui::ScrollerVisibility::Hidden);
        _history->SetHorizontalScrollerVisibility(Platform::Ui::ScrollerVisibility::Hidden);
    }
}

void CarRouletteScreen::BuildBoard()
{
    if (_board == nullptr) return;
    // The tiles go together with the elements, because Tile points into the tree being cleared.
    // The font size is forgotten too, so FitTileNames takes the designed size from the new labels.
    _board->Clear();
    _tiles.clear();
    _tileNameFont = 0;
    std::shared_ptr<Element> row;
    for (int i = 0; i < CarWheel::kClassCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // A new row starts at index 0 and 4, giving two rows of four.
        if (i % 4 == 0) {
            row = std::make_shared<Element>();
            row->AddClass("car__board-row");
            _board->Add(row);
        }
        auto tile = std::make_shared<Button>();
        tile->AddClass("car__tile");
        tile->SetName("bet-" + std::string(CarWheel::Classes[at]));
        // The index is captured by value: it names the class for the bet and has to outlast the
        // loop.
        _uiHooks.push_back(tile->Clicked.Subscribe([this, i] { PressTile(i); }));

        auto meta = std::make_shared<Element>();
        meta->AddClass("car__tile-meta");
        meta->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        auto stake = NewLabel("car__tile-stake");
        stake->SetName("stakeon-" + std::string(CarWheel::Classes[at]));
        auto gap = std::make_shared<Element>();
        gap->AddClass("car__tile-gap");
        gap->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        auto odds = NewLabel("car__tile-odds", std::string(CarWheel::SegmentLabel[at]) + "/48");
        meta->Add(stake);
        meta->Add(gap);
        meta->Add(odds);
        tile->Add(meta);
        const std::array<std::string_view, 2> artClasses{"car__tile-art", CarWheel::MarkClass[at]};
        tile->Add(CarSymbolArt::NewLabel(CarSymbolArt::MarkOf(i), artClasses));
        auto name = NewLabel("car__tile-name", std::string(CarWheel::Names[at]));
        tile->Add(name);
        // Holds the share of the wheel until ApplyPrices puts the published pay here; without an
        // Api, or without a price for the class, this text stays.
        auto pay = NewLabel("car__tile-pay", std::string(CarWheel::SegmentLabel[at]) + " / 48");
        tile->Add(pay);
        row->Add(tile);
        // Stored in class order, so a class index is also the tile index in PressTile,
        // RenderTileStake and ApplyPrices.
        _tiles.push_back(Tile{tile.get(), stake.get(), pay.get(), odds.get(), name.get()});
    }
    _board->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { FitTileNames(); }));
    if (_context.Api)
        Live::PublishedPrices::Fetch(
            _context.Api, kSlug,
            _life.Bind([this](const Live::PublishedPrices::PriceMap& map) { ApplyPrices(map); }));
}

// Runs when the price request answers, which may be after bets have been placed; it touches the
// pay text alone. A class without a price or with an empty label keeps the text it has.
void CarRouletteScreen::ApplyPrices(const std::map<std::string, std::string, std::less<>>& prices)
{
    for (std::size_t i = 0; i < _tiles.size(); ++i) {
        const auto it = prices.find(CarWheel::Classes[i]);
        if (it == prices.end() || _tiles[i].Pay == nullptr) continue;
        const std::optional<std::string> label = Live::PublishedPrices::Label(it->second);
        if (label && !label->empty()) _tiles[i].Pay->SetText(*label);
    }
}

// Adds the gloss layer to the tiles, stake keys, wells and hub. It runs from Attach after
// BuildBoard, so tiles built later would have to be dressed again.
void CarRouletteScreen::DressControls()
{
    const auto gloss = [](Element* host, std::string_view cls) {
        if (host == nullptr) return;
        auto fill = Client::Feel::GradientFill::In(host, Client::Feel::GradientRamp::Surface,
                                                   Client::Feel::GradientShape::Vertical);
        if (fill) fill->AddClass(cls);
    };
    for (const Tile& tile : _tiles)
        gloss(tile.Button, "car__gloss");
    for (std::string_view cls : {"chip", "betslip__step"})
        for (Element* key : _root->QueryByClass(cls)) {
            key->AddClass("car__key");
            gloss(key, "car__gloss");
        }
    for (Element* well : _root->QueryByClass("betslip__stepper")) {
        well->AddClass("car__well");
        gloss(well, "car__gloss--well");
    }
    gloss(_hubDisc, "car__gloss");
}

void CarRouletteScreen::Begin()
{
    // A second call would start another tick and bind the credits again.
    if (_begun) return;
    _begun = true;
    RenderStake();
    // Disables the tiles, so nothing can be bet before the feed reports an open round.
    SetPhase(RoundPhase::Unknown);
    RenderPulse();
    RenderTrends();
    RenderGuest();
    _tick = _root->Schedule().Execute(_life.Bind([this] { Tick(); }));
    _tick->Every(kTickMs);
    _ladder = std::make_unique<Client::Feel::CelebrationLadder>(_root->Q<Element>("sparks"),
                                                                _root->Q<Element>("wash"), _motion);
    _ladder->PlayThrough(_context.Feedback);
    if (_spin) {
        _spin->TickMinMs = _motion->InstantMs();
        _spin->SettleWobbleDeg = kSettleWobbleDeg;
        _spin->SettleWobbleMs = _motion->SpringMs();
    }
    ShowLastResult();
    // Has to come before the feed is wired, so that DemoBankroll already holds when the first
    // balance arrives. Credits without a value leave the shown figure in place.
    if (_context.Demo)
        _creditsBound =
            _context.Demo->BindCredits(_root, _life.Bind([this](const std::optional<Decimal>& credits) {
                if (credits) SetBalanceFigure(*credits, false);
            }));
    // A feed set earlier wins, then the factory's, then a live one over the context's clients.
    // With none of them the screen still runs, and PressTile answers a tap on an open round with a
    // toast.
    if (!_feed && _feedFactory) _feed = _feedFactory();
    if (!_feed && _context.Api && _context.Socket) _feed = std::make_shared<LiveCarRouletteFeed>(_context);
    if (!_feed) Platform::Log::Warning(std::string(kNoTransportWarning));
    WireFeed();
}

// Hooks the handlers up before the feed is subscribed, so events raised during Subscribe are not
// missed. The handlers hold a bare this, outside _life, which is why DetachFeed must clear them
// before the screen goes.
void CarRouletteScreen::WireFeed()
{
    if (!_feed || _wired) return;
    ICarRouletteFeed& feed = *_feed;
    _feedHooks.push_back(feed.Opened().Subscribe([this](const Rounds::RoundOpened& e) { OnOpened(e); }));
    _feedHooks.push_back(feed.LockedEvent().Subscribe([this](const Rounds::RoundLocked& e) { OnLocked(e); }));
    _feedHooks.push_back(feed.Drawn().Subscribe([this](const CarOutcome& o) { OnDrawn(o); }));
    _feedHooks.push_back(
        feed.SettledEvent().Subscribe([this](const Rounds::RoundSettled& e) { OnSettled(e); }));
    _feedHooks.push_back(
        feed.MyResult().Subscribe([this](const Rounds::MyRoundResult& r) { OnMyResult(r); }));
    _feedHooks.push_back(
        feed.BalanceMoved().Subscribe([this](const Rounds::BalanceChanged& e) { OnBalanceMoved(e); }));
    _feedHooks.push_back(feed.PeerBet().Subscribe([this](const CarPeerBet& bet) { OnPeerBet(bet); }));
    _feedHooks.push_back(feed.TableSnapshot().Subscribe(
        [this](const CarTableSnapshot& snapshot) { OnTableSnapshot(snapshot); }));
    // Set before the calls below, so a handler they trigger already finds the screen wired.
    _wired = true;
    feed.AttachSocial();
    feed.Subscribe();
}

// Clearing the hooks first keeps events raised while unsubscribing from reaching the screen. A
// feed that was not wired has no subscription to end and is simply released.
void CarRouletteScreen::DetachFeed()
{
    if (!_feed) return;
    if (_wired) {
        _feedHooks.clear();
        _wired = false;
        _feed->DetachSocial();
        _feed->Unsubscribe();
    }
    _feed.reset();
}

// Wires at once, even ahead of Begin, whose own WireFeed then finds _wired set and returns. A null
// feed just leaves the screen without one.
void CarRouletteScreen::Attach(std::shared_ptr<ICarRouletteFeed> feed)
{
    DetachFeed();
    _feed = std::move(feed);
    WireFeed();
}

// If either client is null the current feed stays. The new feed is stored unwired, as Begin does
// the wiring, so this belongs before Begin.
void CarRouletteScreen::UseLiveTransport(std::shared_ptr<Net::ApiClient> api,
                                         std::shared_ptr<Net::SocketClient> socket)
{
    if (!api || !socket) return;
    DetachFeed();
    auto feed = std::make_shared<LiveCarRouletteFeed>(std::move(api), std::move(socket));
    feed->UseDemoView(_context.Demo);
    _feed = std::move(feed);
}

// Can run twice, since the destructor calls it again: the tick and the feed are empty after the
// first time and are skipped.
void CarRouletteScreen::Detach()
{
    if (_tick) {
        _tick->Pause();
        _tick->Cancel();
        _tick.reset();
    }
    if (_spin) _spin->Stop();
    // _context is filled in only when a root is attached, so without a root there is no loop to
    // stop.
    if (_root != nullptr) _context.Feel().StopLoop();
    DetachFeed();
    // Whatever is still under way (a bet's answer, a demo settlement, a timer) stops here.
    _life.End();
}

// Moves the countdown along the clock OnOpened started; the rest of the table changes on events.
void CarRouletteScreen::Tick()
{
    _countdown.Tick(_clock);
}

// The watch on _life stops a timer still pending at Detach, which is what lets callbacks such as
// the one in SetBalanceFigure hold raw element pointers.
void CarRouletteScreen::Later(float ms, std::function<void()> fn)
{
    Client::Framework::ScreenTimers::Later(_root, _life.Watch(), Client::Framework::ScreenTimers::WholeMs(ms),
                                           std::move(fn));
}

void CarRouletteScreen::Toast(std::string_view title, std::string_view body, std::string_view modifier)
{
    _toasts.Show(title, body, modifier);
}

} // namespace Casino::Games::CarRoulette
