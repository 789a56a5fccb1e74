// The table's set-up and its betting side: elements, felt, client, clock and status, chips staged
// against the limits, undo and clear, the confirmation and its answer, balance and pulse.

#include "Games/Baccarat/BaccaratScreen.h"

#include "Feel/Depth/GlowLayer.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameArt/Cards/Dress/ControlGlossElement.h"
#include "GameArt/Cards/Dress/TableOrnamentElement.h"
#include "GameArt/Table/ChipStackElement.h"
#include "GameArt/Table/FeltArtElement.h"
#include "GameArt/Table/PlayingCardElement.h"
#include "GameArt/Table/SeatSpotElement.h"
#include "GameArt/Table/StyleMetrics.h"
#include "GameArt/Table/TableShoeElement.h"
#include "Games/Baccarat/BaccaratLimits.h"
#include "Games/Baccarat/BaccaratLiveClient.h"
#include "Json/JsonValue.h"
#include "Models/Money.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Casino::Games::Baccarat {

using Client::Feel::GameSound;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

// RenderSpots strips all of these from a spot's button before it adds the ones that apply. A new
// state class has to be listed here too, or it would stay on the button after the state has
// passed.
constexpr std::string_view kSpotClasses[] = {"is-staged", "is-placed", "is-won", "is-lost", "is-push"};
constexpr std::string_view kStatusModifiers[] = {"bc__status--win", "bc__status--loss", "bc__status--push"};

Decimal ParseAmount(std::string_view text)
{
    return Client::Feel::Money::Parse(text);
}

} // namespace

void BaccaratScreen::Install()
{
    BaccaratScreenComponent::Install();
}

// The reserves only spare reallocation while chips and cards are added. 32 is no limit on the
// history, which grows past it with more taps.
BaccaratScreen::BaccaratScreen()
{
    _history.reserve(32);
    _playerCards.reserve(MaxHandCards);
    _bankerCards.reserve(MaxHandCards);
}

// Detach runs in the destructor's body, while the client, the hooks and the clock are still whole;
// the members are destroyed only after it returns.
BaccaratScreen::~BaccaratScreen()
{
    Detach();
}

void BaccaratScreen::UseClient(std::shared_ptr<IBaccaratClient> client)
{
    if (client) _client = std::move(client);
}

// --- set-up

void BaccaratScreen::Attach(Element* documentRoot, Client::Framework::GameContext context)
{
    if (documentRoot == nullptr) {
        Platform::Log::Error("BaccaratScreen needs its layout document " + std::string(kDocumentPath) +
                             " as the source.");
        return;
    }
    // A screen attaches once. Detach leaves _root set, so a later Attach returns here and binds
    // nothing twice.
    if (_root != nullptr) return;
    _context = std::move(context);
    _documentRoot = documentRoot;
    _root = _flow.AttachUnder(*documentRoot, kRootName, _context);
    _flow.BindBalance(_root->Q<Label>("balance-amount"));
    // Demo credits are the only figure in demo play: a wallet push then is not the table's.
    _flow.IgnoreBalanceWhile([this] { return _context.OnDemo(); });
    Bind();
    DressTable();
    _metrics = std::make_unique<Table::StyleMetrics>(_root);
    // Starts in full motion ("reduce-motion" off) and subscribes once the timings are known.
    _motion = _flow.StartMotion(_ladder, _context.Feedback, [this] { StartClient(); });
}

// Looks up each element by name, once, and keeps the raw pointer. A name the layout lacks leaves a
// null pointer, which is why the render methods test most elements before they touch them.
void BaccaratScreen::Bind()
{
    Element* root = _root;
    _stage = root->Q<Element>("stage");
    _seatPlayer = root->Q<Element>("seat-player");
    _seatBanker = root->Q<Element>("seat-banker");
    _playerHand = root->Q<Element>("player-hand");
    _bankerHand = root->Q<Element>("banker-hand");
    _playerTotal = root->Q<Element>("player-total");
    _bankerTotal = root->Q<Element>("banker-total");
    _playerTotalValue = root->Q<Label>("player-total-value");
    _bankerTotalValue = root->Q<Label>("banker-total-value");
    _playerNatural = root->Q<Element>("player-natural");
    _bankerNatural = root->Q<Element>("banker-natural");
    _verdict = root->Q<Element>("verdict");
    _verdictGlyph = root->Q<Label>("verdict-glyph");
    _verdictLabel = root->Q<Label>("verdict-label");
    _settlements = root->Q<Element>("settlements");
    _road = root->Q<Element>("road");
    _roadCounts = root->Q<Label>("road-counts");
    _contextPanel = root->Q<Element>("context");
    _contextToggle = root->Q<Button>("context-toggle");
    _countdownFill = root->Q<Element>("countdown-fill");
    _countdownLabel = root->Q<Label>("countdown-label");
    _dock = root->Q<Element>("dock");
    _confirm = root->Q<Button>("confirm");
    _confirmLabel = root->Q<Label>("confirm-label");
    _confirmValue = root->Q<Label>("confirm-value");
    _undo = root->Q<Button>("bet-undo");
    _clear = root->Q<Button>("bet-clear");
    _error = root->Q<Label>("bet-error");
    _status = root->Q<Label>("status");
    _balanceLabel = root->Q<Label>("balance-amount");
    _lastHand = root->Q<Element>("last-hand");
    _pulseCount = root->Q<Label>("pulse-count");
    _pulseLast = root->Q<Label>("pulse-last");
    _guest = root->Q<Button>("guest-cta");
    _guestLabel = root->Q<Label>("guest-cta-label");
    _printed = root->Q<Label>({}, "bc__printed");
    _rail = root->Q<Element>("rail");

    // The fit runs again each time the element's geometry changes, since sizes worked out from one
    // layout no longer hold after a resize. The handler is bound to _life, so it cannot run on a
    // screen that is gone.
    const auto onGeometry = [this](Element* element, std::function<void()> fit) {
        if (element == nullptr) return;
        element->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            _life.Bind([fit = std::move(fit)](Platform::Ui::GeometryChangedEvent&) { fit(); }));
    };
    onGeometry(_playerHand, [this] { FitCards(); });
    onGeometry(_bankerHand, [this] { FitCards(); });
    onGeometry(_printed, [this] { FitPrinted(); });

    // Tap subscriptions are kept in _uiHooks, the same list that later takes the client's table
    // event, so clearing that one list drops them together.
    const auto press = [this](Button* button, std::function<void()> action) {
        if (button != nullptr) _uiHooks.push_back(button->Clicked.Subscribe(std::move(action)));
    };
    press(_contextToggle, [this] {
        if (_contextPanel == nullptr) return;
        const bool open = _contextPanel->ToggleClass("is-open");
        _contextToggle->EnableClass("is-open", open);
        _context.Feel().LightPulse();
    });
    if (_confirm != nullptr) Cards::Dress::ControlGlossElement::In(_confirm, true);
    if (_undo != nullptr) Cards::Dress::ControlGlossElement::In(_undo, false);
    if (_clear != nullptr) Cards::Dress::ControlGlossElement::In(_clear, false);
    press(_confirm, [this] { RequestConfirm(); });
    press(_undo, [this] { UndoLast(); });
    press(_clear, [this] { ClearStaged(); });
    press(root->Q<Button>("road-verify"), [this] { OpenRoundProof(); });
    press(_guest, [this] { (void)_context.MayPlay(); });
    RenderGuestAction();

    // A spot whose button is missing is left out of _spots altogether. RenderSpots relies on this:
    // it uses spot.Button untested, but checks the badge, its value and the stack, which may each
    // be absent.
    for (const BaccaratBet bet : BaccaratLimits::All()) {
        const std::string name(BaccaratLimits::SpotName(bet));
        auto* button = root->Q<Button>(name);
        if (button == nullptr) continue;
        press(button, [this, bet] { PlaceChip(bet); });
        Spot spot;
        spot.Button = button;
        spot.Badge = root->Q<Element>("stake-" + name);
        spot.BadgeValue = root->Q<Label>("stake-" + name + "-value");
        spot.Stack = Table::ChipStackElement::In(button).get();
        _spots.emplace(bet, spot);
        Cards::Dress::ControlGlossElement::In(button, false);
    }
    // Names and values are paired by position: index 2 gives "chip-500" the value 500. The two
    // arrays must keep the same order, or a chip would stake a different amount than its name
    // says. Stopping at the shorter length keeps the index inside both.
    for (std::size_t i = 0; i < std::min(DenominationChips.size(), Denominations.size()); ++i) {
        auto* chip = root->Q<Button>(DenominationChips[i]);
        if (chip == nullptr) continue;
        const Decimal value(Denominations[i]);
        press(chip, [this, value] { SelectChip(value); });
        if (auto* label = root->Q<Label>(std::string(DenominationChips[i]) + "-label"))
            label->SetText(ChipFace(value));
        Cards::Dress::ControlGlossElement::In(chip, false);
        _chips.emplace_back(chip, value);
    }
}

void BaccaratScreen::DressTable()
{
    if (_stage != nullptr) {
        _feltArt = Table::FeltArtElement::In(_stage).get();
        _shoe = Table::TableShoeElement::In(_stage, "table-shoe--tr").get();
        if (_shoe != nullptr && !_shoe->HasClass("table-shoe--sm")) _shoe->AddClass("table-shoe--sm");
    }
    _playerSpot = Table::SeatSpotElement::In(_playerHand).get();
    _bankerSpot = Table::SeatSpotElement::In(_bankerHand).get();
    if (_stage != nullptr) Cards::Dress::TableOrnamentElement::In(_stage, false);
    // Each glow starts hidden, so a freshly dressed table marks neither hand. A missing row yields
    // a null layer.
    const auto glow = [](Element* row) -> std::shared_ptr<Client::Feel::GlowLayer> {
        if (row == nullptr) return nullptr;
        auto layer =
            Client::Feel::GlowLayer::For(row, Client::Feel::GlowHue::Gold, Client::Feel::GlowReach::Medium);
        layer->SetHidden(true);
        return layer;
    };
    _playerGlow = glow(_playerHand);
    _bankerGlow = glow(_bankerHand);
}

// Runs when the motion timings are ready. A client given through UseClient is kept; otherwise a
// live one is built, which needs both the API and the socket. Without them the screen shows the
// network error and draws its idle state, and _subscribed stays false, so a later call would try
// again.
void BaccaratScreen::StartClient()
{
    if (_subscribed) return;
    if (!_client) {
        if (!_context.Api || !_context.Socket) {
            Platform::Log::Warning(
                "baccarat: no live transport \u2014 the app has not built its clients yet.");
            ShowError(Describe("network_unreachable", {}));
            RenderAll();
            return;
        }
        _client = std::make_shared<BaccaratLiveClient>(_context);
    }
    _subscribed = true;
    _uiHooks.push_back(_client->TableChanged().Subscribe(
        _life.Bind([this](const BaccaratTable& table) { OnTable(table); })));
    _client->Subscribe(_life.Bind([this](const BaccaratRound& r) { OnOpen(r); }),
                       _life.Bind([this](const BaccaratRound& r) { OnLocked(r); }),
                       _life.Bind([this](const BaccaratRound& r) { OnDrawn(r); }),
                       _life.Bind([this](const BaccaratRound& r) { OnSettled(r); }),
                       _life.Bind([this](const std::string& balance) { OnBalance(balance); }));
    // BindCredits says whether demo credits feed the balance figure. Only when they do not is the
    // wallet balance asked for.
    if (!_flow.BindCredits(_context.Demo.get()))
        _client->Balance(_life.Bind([this](const std::string& balance) { OnBalance(balance); }));
    const int64_t fast = _motion ? static_cast<int64_t>(_motion->FastMs()) : 0;
    const int64_t period = std::max<int64_t>(fast > 0 ? fast : static_cast<int64_t>(_motion->RevealMs()), 1);
    // The timer carries no count of its own. TickCountdown works out the time left from the server
    // clock on each run, so a late or skipped tick adds no drift.
    _clock = _root->Schedule().Execute([this] { TickCountdown(); }).Every(period);
    RenderAll();
    // Asked for after RenderAll, so the previous hand is painted over a table that has already
    // been drawn.
    _client->LastOutcome(
        _life.Bind([this](const Net::JsonValue& outcome) { PaintGhostFromOutcome(outcome); }));
}

void BaccaratScreen::Detach()
{
    _context.Feel().StopLoop();
    if (_clock) {
        _clock->Pause();
        _clock->Cancel();
        _clock.reset();
    }
    if (!_client) return;
    // The hooks hold the subscription to the client's TableChanged event, so they go before the
    // client is unsubscribed and released.
    _uiHooks.clear();
    _client->Unsubscribe();
    _client.reset();
    _subscribed = false;
}

void BaccaratScreen::SetReducedMotion(bool on)
{
    if (_root != nullptr) _root->EnableClass("reduce-motion", on);
}

// --- rounds

void BaccaratScreen::OnOpen(const BaccaratRound& round)
{
    _round = round;
    const int64_t now = _client ? _client->ServerNowUnixMs() : 0;
    // The full width of the countdown bar is the time left when this callback arrives, not the
    // round's nominal length, so a player who joins midway still starts with a full bar. The floor
    // of 1 keeps the division in TickCountdown valid when the lock time has already passed.
    _windowMs = std::max<int64_t>(round.LockAtUnixMs - now, 1);
    _staged.Clear();
    _placed.Clear();
    _history.clear();
    _queuedSettlement.reset();
    _flow.SetRevealRunning(false);
    _flow.ReleaseHeldBalance();
    _revealRound = round.RoundId;
    ++_dealGeneration;
    ClearTable(true);
    RenderAll();
}

// Stakes are left as they are. A confirmation sent just before the lock may still be answered, and
// OnBetsAnswered needs the staged amounts to move them to placed.
void BaccaratScreen::OnLocked(const BaccaratRound& round)
{
    _round = round;
    RenderAll();
}

void BaccaratScreen::RenderAll()
{
    RenderRoad();
    RenderSpots();
    RenderDock();
    RenderStatus();
    RenderPulse();
    // Called here as well as by the timer, so the bar and its label match the new state at once
    // instead of at the next tick.
    TickCountdown();
}

void BaccaratScreen::RenderStatus()
{
    switch (_round.State) {
    case BaccaratRoundState::Idle:
        SetStatus("WAITING FOR THE NEXT ROUND");
        break;
    case BaccaratRoundState::Open:
        SetStatus("PLACE YOUR BETS");
        break;
    case BaccaratRoundState::Locked:
        SetStatus("BETS CLOSED  \u00b7  DEALING");
        break;
    case BaccaratRoundState::Drawn:
        SetStatus("DEALING");
        break;
    // A settled round sets no text here, so a redraw does not overwrite the line that is already
    // showing.
    case BaccaratRoundState::Settled:
        break;
    }
}

void BaccaratScreen::SetStatus(std::string_view text, std::string_view modifier)
{
    if (_status == nullptr) return;
    _status->SetText(std::string(text));
    // All modifiers are removed first, so a call without one also returns the line to its plain
    // look.
    for (const std::string_view each : kStatusModifiers)
        _status->RemoveClass(each);
    if (!modifier.empty()) _status->AddClass(modifier);
}

void BaccaratScreen::TickCountdown()
{
    if (!_client || _countdownFill == nullptr || _countdownLabel == nullptr) return;
    if (_round.State == BaccaratRoundState::Open) {
        // With a window of 20000 ms and 4200 ms left, the share is 0.21: the bar is 21% wide and
        // takes "is-closing", as 0.21 is within ClosingFraction (0.25). The label rounds up, (4200
        // + 999) / 1000 = 5, so it reads "5s" and reaches "0s" only when no time is left.
        const int64_t remaining = std::max<int64_t>(0, _round.LockAtUnixMs - _client->ServerNowUnixMs());
        float share = _windowMs < 1 ? 0.0f : static_cast<float>(remaining) / static_cast<float>(_windowMs);
        share = std::min(share, 1.0f);
        _countdownFill->Style().SetWidth(Platform::Ui::Length::Percent(share * 100.0f));
        _countdownFill->RemoveClass("is-locked");
        _countdownFill->EnableClass("is-closing", share <= ClosingFraction);
        _countdownLabel->SetText(std::to_string((remaining + 999) / 1000) + "s");
        return;
    }
    _countdownFill->Style().SetWidth(Platform::Ui::Length::Percent(0));
    _countdownFill->RemoveClass("is-closing");
    _countdownFill->AddClass("is-locked");
    _countdownLabel->SetText(_round.State == BaccaratRoundState::Idle ? std::string(kNoFigure) : "CLOSED");
}

// --- spots, dock and chips

int BaccaratScreen::StagedChipCount(BaccaratBet bet) const
{
    return static_cast<int>(
        std::count_if(_history.begin(), _history.end(), [bet](const Placement& p) { return p.Bet == bet; }));
}

// Rebuilds each spot from the staged and placed amounts, with no memory of the last drawing, so it
// can be called at any time. Staged takes precedence over placed in the button's class, while the
// badge shows the sum of both.
void BaccaratScreen::RenderSpots()
{
    const bool open = _round.State == BaccaratRoundState::Open;
    for (auto& [bet, spot] : _spots) {
        const Decimal s = _staged.Amount(bet);
        const Decimal p = _placed.Amount(bet);
        spot.Button->SetEnabled(open && !_busy);
        for (const std::string_view each : kSpotClasses)
            spot.Button->RemoveClass(each);
        if (s > Decimal())
            spot.Button->AddClass("is-staged");
        else if (p > Decimal())
            spot.Button->AddClass("is-placed");
        const Decimal on = s + p;
        if (spot.Badge != nullptr) {
            spot.Badge->EnableClass("is-shown", on > Decimal());
            spot.Badge->EnableClass("is-staged", s > Decimal());
        }
        if (spot.BadgeValue != nullptr)
            spot.BadgeValue->SetText(on > Decimal() ? AmountText(on) : std::string());
        // Confirmed money counts as one chip however many taps made it up. With 20 and 100 staged
        // over 500 already placed, the stack shows 3 chips and the badge 620.
        if (spot.Stack != nullptr) spot.Stack->SetChips(StagedChipCount(bet) + (p > Decimal() ? 1 : 0));
    }
    if (_round.State != BaccaratRoundState::Settled) return;
    for (const BaccaratSettlement& settlement : _round.Settlements) {
        const auto it = _spots.find(settlement.Bet);
        if (it == _spots.end()) continue;
        // A push is tested before a win, so a returned stake is marked as a push whatever its Won
        // flag says.
        it->second.Button->AddClass(settlement.Push ? "is-push" : settlement.Won ? "is-won" : "is-lost");
    }
}

// The caption follows the round first and the stakes second: once betting closes it reads "BETS
// CLOSED" even with chips still staged. The buttons also depend on _busy, so a change to the
// round, the stakes, the history, the chosen chip or _busy has to be followed by this call.
void BaccaratScreen::RenderDock()
{
    const Decimal t = _staged.Total();
    const bool open = _round.State == BaccaratRoundState::Open;
    const bool any = t > Decimal();
    if (_confirmLabel != nullptr) {
        if (!open)
            _confirmLabel->SetText("BETS CLOSED");
        else if (any)
            _confirmLabel->SetText(_context.Demo ? _context.Demo->ActionLabel("CONFIRM")
                                                 : std::string("CONFIRM"));
        else
            _confirmLabel->SetText("PICK A SPOT");
    }
    if (_confirmValue != nullptr) {
        _confirmValue->SetText(any ? AmountText(t) : std::string());
        // Out of the layout while empty: a caption stacked over no total stays centred.
        _confirmValue->EnableClass("is-empty", !any);
    }
    if (_confirm != nullptr) _confirm->SetEnabled(open && any && !_busy);
    if (_clear != nullptr) _clear->SetEnabled(open && any && !_busy);
    if (_undo != nullptr) _undo->SetEnabled(open && !_history.empty() && !_busy);
    for (auto& [chip, value] : _chips) {
        chip->SetEnabled(open && !_busy);
        chip->EnableClass("is-selected", value == _chip);
    }
}

// Only whole multiples of 1000 are shortened: 5000 gives "5K", 1500 stays "1500" because 1500 %
// 1000 is 500, and 2.5 gives "2.50".
std::string BaccaratScreen::ChipFace(const Decimal& value)
{
    const bool whole = value == value.Truncate();
    if (whole && value >= Decimal(1000) && value % Decimal(1000) == Decimal())
        return (value / Decimal(1000)).ToString("0") + "K";
    if (whole) return value.ToString("0");
    return value.ToString("0.00");
}

// Sets the value that the next PlaceChip will add. Chips already staged keep theirs, since each
// Placement stores its own amount.
void BaccaratScreen::SelectChip(const Decimal& value)
{
    _chip = value;
    _context.Feel().LightPulse();
    _context.Feel().Play(GameSound::BetTick, TapVolume);
    RenderDock();
}

// An absent, zero or negative minimum falls back to the table's built-in one, so PlaceChip always
// has a figure to compare with.
Decimal BaccaratScreen::MinStake() const
{
    const std::string_view text = TextOf(_round.MinStake);
    const Decimal min = text.empty() ? Decimal() : ParseAmount(text);
    return min > Decimal() ? min : BaccaratLimits::TableMin;
}

// Zero stands for "no maximum given". PlaceChip applies the upper limit only when this is above
// zero.
Decimal BaccaratScreen::MaxStake() const
{
    const std::string_view text = TextOf(_round.MaxStake);
    return text.empty() ? Decimal() : ParseAmount(text);
}

std::string BaccaratScreen::AmountText(const Decimal& value) const
{
    return _flow.Amount(Models::Money(value));
}

// Adds the selected chip to a spot if the player may play, betting is open and no confirmation is
// pending. Balance, minimum and maximum are then checked in that order, and the first refusal
// shows its message and returns with the stakes and history unchanged.
void BaccaratScreen::PlaceChip(BaccaratBet bet)
{
    if (!_context.MayPlay()) return;
    if (_busy || _round.State != BaccaratRoundState::Open) return;
    const Decimal on = _staged.Amount(bet) + _placed.Amount(bet);
    const Decimal t = _staged.Total();
    // An unknown balance is not zero: with no figure yet the server judges the stake.
    const std::optional<Models::Money>& balance = _flow.Balance();
    // Chips staged on the other spots are already spoken for, so they are taken off first: with a
    // balance of 500 and 450 staged, a chip of 100 is refused because only 50 remains.
    if (balance && _chip > balance->Value() - t) {
        if (_context.OnDemo()) {
            ShowError("Not enough demo credits for that chip.");
            _context.Demo->NoteOutOfCredits();
        } else {
            ShowError("Not enough balance for that chip.");
        }
        return;
    }
    const Decimal min = MinStake();
    // The minimum is asked only of the first chip on a spot. With a minimum of 50, a chip of 20 is
    // refused on an empty spot but may go on top of 100. Undo takes chips off in reverse order, so
    // the first one is the last to leave.
    if (on <= Decimal() && _chip < min) {
        ShowError("This table starts at " + AmountText(min) + ".");
        return;
    }
    const Decimal max = MaxStake();
    // Confirmed stakes count towards the maximum, so confirming does not start a fresh allowance.
    // With a limit of 1000 and 950 on the spot, a chip of 100 would make 1050 and is refused.
    if (max > Decimal() && on + _chip > max) {
        ShowError(std::string(BaccaratLimits::Label(bet)) + " tops out at " + AmountText(max) + " here.");
        return;
    }
    ClearError();
    // The amount and the history entry are added together. UndoLast subtracts what the history
    // says, so one without the other would leave the stake wrong.
    _staged.Add(bet, _chip);
    _history.push_back(Placement{bet, _chip});
    _context.Feel().LightPulse();
    RenderSpots();
    RenderDock();
    const auto it = _spots.find(bet);
    // The stack is handed the feedback along with the landing, so the tick is played here only for
    // a spot that has no stack.
    if (it != _spots.end() && it->second.Stack != nullptr)
        it->second.Stack->Land([this] { return RailChipPoint(); }, _context.Feedback);
    else
        _context.Feel().Play(GameSound::BetTick, TapVolume);
}

// Looks for the chip that matches the selected value, then falls back to the middle of the rail,
// and to the origin if there is no rail either.
Platform::Ui::Vec2 BaccaratScreen::RailChipPoint() const
{
    for (const auto& [chip, value] : _chips)
        if (value == _chip) return chip->WorldBound().Center();
    if (_rail != nullptr) return _rail->WorldBound().Center();
    return {0, 0};
}

// Takes back the most recent chip, whichever spot it is on. After 100 and then 20 on one spot, the
// first undo leaves 100 and the second leaves nothing. The spot is then removed rather than set to
// zero, so RequestConfirm finds no empty stake to send. Confirmed bets are not touched.
void BaccaratScreen::UndoLast()
{
    if (_busy || _history.empty()) return;
    const Placement last = _history.back();
    _history.pop_back();
    const Decimal rest = _staged.Amount(last.Bet) - last.Amount;
    if (rest > Decimal())
        _staged.Set(last.Bet, rest);
    else
        _staged.Remove(last.Bet);
    _context.Feel().LightPulse();
    ClearError();
    RenderSpots();
    RenderDock();
}

// Drops only what is unconfirmed; _placed keeps the bets already accepted this round.
void BaccaratScreen::ClearStaged()
{
    if (_busy) return;
    _staged.Clear();
    _history.clear();
    _context.Feel().LightPulse();
    ClearError();
    RenderSpots();
    RenderDock();
}

// Sends one selection per spot, with its chips summed, for the round now on the table.
void BaccaratScreen::RequestConfirm()
{
    if (!_client || _busy || _round.State != BaccaratRoundState::Open || _staged.Empty()) return;
    std::vector<BaccaratSelection> selections;
    for (const auto& [bet, amount] : _staged.Entries()) {
        BaccaratSelection selection;
        selection.Bet = bet;
        selection.Stake = Client::Feel::Money::ToWire(amount);
        selections.push_back(std::move(selection));
    }
    _context.Feel().Vibrate(Client::Feel::HapticStrength::Medium, 1);
    // Set before the call goes out, because placing, undoing and clearing all refuse while busy.
    // The staged amounts therefore cannot be edited between sending and the answer.
    SetBusy(true);
    ClearError();
    // The answer keeps its own copy of the selections, since the reply gives a count and
    // OnBetsAnswered has to match it to what was sent, in the same order.
    _client->PlaceBets(_round.RoundId, selections, _life.Bind([this, selections](const BaccaratBetAck& ack) {
        OnBetsAnswered(selections, ack);
    }));
}

void BaccaratScreen::OnBetsAnswered(const std::vector<BaccaratSelection>& sent, const BaccaratBetAck& ack)
{
    SetBusy(false);
    // An answer for an earlier round than the one on the table moves only the money: its stakes
    // belong to spots that the opening has emptied.
    const bool sameRound = TextOf(ack.RoundId).empty() || TextOf(ack.RoundId) == _round.RoundId;
    if (sameRound) {
        // Accepted is read as a count from the front of the list. If 100 on Player and 50 on
        // Banker were sent and 1 was accepted, Player moves to placed and Banker stays staged for
        // another try. Clamping keeps a negative or too large count inside the list.
        const auto n =
            static_cast<std::size_t>(std::clamp<int64_t>(ack.Accepted, 0, static_cast<int64_t>(sent.size())));
        for (std::size_t i = 0; i < n; ++i) {
            // Read back from the text that was sent, so the placed amount is exactly the stake the
            // server was given.
            const Decimal a = ParseAmount(sent[i].Stake);
            _placed.Add(sent[i].Bet, a);
            const Decimal rest = _staged.Amount(sent[i].Bet) - a;
            if (rest > Decimal())
                _staged.Set(sent[i].Bet, rest);
            else
                _staged.Remove(sent[i].Bet);
        }
        // Chips on a spot with nothing left staged leave the history. Otherwise undo would try to
        // take back money that is already confirmed.
        std::erase_if(_history, [this](const Placement& p) { return !_staged.Has(p.Bet); });
    }
    if (const std::string_view balance = TextOf(ack.Balance); !balance.empty())
        SetBalance(ParseAmount(balance));
    RenderSpots();
    RenderDock();
    // Shown last, and independently of the count, so a partly accepted request both moves its
    // stakes and explains the rest.
    if (const std::string_view error = TextOf(ack.Error); !error.empty())
        ShowError(Describe(error, TextOf(ack.Message)));
}

// Both redraws are needed: the dock's buttons and chips and the spots each read _busy when they
// decide whether they are enabled.
void BaccaratScreen::SetBusy(bool busy)
{
    _busy = busy;
    if (_dock != nullptr) _dock->EnableClass("is-loading", busy);
    RenderDock();
    RenderSpots();
}

// The message and the dock's error look stay until ClearError, which the next accepted chip, undo,
// clear or confirmation calls.
void BaccaratScreen::ShowError(const std::string& message)
{
    if (_error != nullptr) _error->SetText(message);
    if (_dock != nullptr) _dock->AddClass("is-error");
}

void BaccaratScreen::ClearError()
{
    if (_error != nullptr) _error->SetText("");
    if (_dock != nullptr) _dock->RemoveClass("is-error");
}

// The server's own message wins. Without one the code is looked up, and an unknown code gets the
// general text, so the player never sees a raw code.
std::string BaccaratScreen::Describe(std::string_view code, std::string_view message)
{
    if (!message.empty()) return std::string(message);
    static const std::map<std::string_view, std::string_view> kTexts{
        {"insufficient_funds", "Not enough balance for those bets."},
        {"round_closed", "Betting has closed on this round."},
        {"invalid_state", "Betting has closed on this round."},
        {"not_found", "That round is no longer open."},
        {"stake_out_of_range", "That stake is outside this table's limits."},
        {"invalid_selection", "That bet is not on this layout."},
        {"validation_error", "That bet is not valid right now."},
        {"unauthorized", "Sign in to play."},
        {"account_inactive", "This account cannot place bets."},
        {"rate_limited", "Slow down a moment, then try again."},
        {"network_unreachable", "No connection to the table. Check your network."},
        {"timeout", "No connection to the table. Check your network."},
        {"game_unavailable", "This table is not available right now."},
        {"demo_not_available", "This game cannot be played in demo."},
        {"demo_rate_limited", "Too many demo bets. Wait a moment."},
        {"demo_credits_exhausted", "Out of demo credits."},
        {"demo_session_expired", "The demo session ended. Start another, it is free."},
        {"demo_topup_refused", "You still have demo credits to play with."},
    };
    const auto it = kTexts.find(code);
    return std::string(it != kTexts.end() ? it->second : "Something went wrong. Try again.");
}

// --- balance, pulse and guest

void BaccaratScreen::OnBalance(const std::string& balance)
{
    // An empty text means no figure came, not zero, so the balance already shown stays.
    if (balance.empty()) return;
    SetBalance(ParseAmount(balance));
}

void BaccaratScreen::SetBalance(const Decimal& value)
{
    // Ignored in demo play (the flow drops it); held while the deal runs, so the money moves
    // with the verdict.
    _flow.SetBalance(Models::Money(value));
}

void BaccaratScreen::SetCredits(const Decimal& credits)
{
    _flow.SetCredits(credits);
}

void BaccaratScreen::OnTable(const BaccaratTable& table)
{
    _table = table;
    RenderPulse();
    // Bets are closed once a round is drawn: a tally of that round now is its public settlement,
    // after which the demo history holds the practice bets settled.
    const bool drawn = _round.State == BaccaratRoundState::Drawn;
    // The settlement is fetched only in demo play, for the drawn round on this table, and only
    // until it has come. The table's round number is turned into text because the round keeps its
    // id as a string.
    if (drawn && _context.OnDemo() && _demoSettledRound != _round.RoundId &&
        std::to_string(table.RoundId) == _round.RoundId)
        FetchDemoSettlement(_round.RoundId);
}

void BaccaratScreen::RenderPulse()
{
    if (_pulseCount != nullptr) {
        if (_table.BetCount < 1)
            _pulseCount->SetText("");
        else if (_table.BetCount == 1)
            _pulseCount->SetText("1 bet on this round");
        else
            _pulseCount->SetText(std::to_string(_table.BetCount) + " bets on this round");
    }
    if (_pulseLast != nullptr) {
        // The latest bettor is named only when there is one with a display name, and never in demo
        // play; otherwise the line is emptied so that an old name does not linger.
        const bool named = _table.HasLast && !TextOf(_table.Last.DisplayName).empty() && !_context.OnDemo();
        _pulseLast->SetText(named ? std::string(TextOf(_table.Last.DisplayName)) + "  " +
                                        AmountText(ParseAmount(TextOf(_table.Last.Stake)))
                                  : std::string());
    }
}

void BaccaratScreen::RenderGuestAction()
{
    if (_guest == nullptr) return;
    const bool guest = !_context.SignedIn();
    // The sign-in button is for visitors who are neither signed in nor playing the demo. Its label
    // is written only when it is shown.
    const bool shown = guest && !_context.OnDemo();
    _guest->EnableClass("is-shown", shown);
    if (shown && _guestLabel != nullptr) _guestLabel->SetText("Sign in to play");
}

} // namespace Casino::Games::Baccarat
