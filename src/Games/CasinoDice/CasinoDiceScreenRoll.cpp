/*
 * Carries one roll from the tap to its settled state and draws what it leaves behind. OnAction
 * checks the bet, sets the dice tumbling and sends the stake through the flow, which joins the
 * reply with the reveal beat and hands it to ApplyResult. That either returns the table to Idle on
 * a refusal or lands the dice and goes on to Settle. Settle records the roll in _rolls, _counts
 * and _paid, which the rail, the distribution strip and the to-win line read. _state ties the
 * steps together: a new roll is refused while it is Rolling, and the rest state is shown only
 * while it is Idle.
 */
#include "Games/CasinoDice/CasinoDiceScreen.h"

#include "Feel/Dress/GameIcons.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "GameKit/Framework/StakeSlip.h"
#include "Games/CasinoDice/CasinoDiceRules.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"

#include <algorithm>

namespace Casino::Games::CasinoDice {

using Client::Feel::GameSound;
using Client::Feel::HapticStrength;
using Client::Feel::HeatTier;
using Client::Feel::MultiplierHeat;
using Platform::Decimal;
using Platform::Ui::Element;
using Money = Client::Feel::Money;
using Client::Framework::ScreenTimers::WholeMs;

namespace {

// Shared by the total figure and the pairs of the history rail. The total takes either this class
// or the lost one, while a lost pair in the rail simply goes without it.
constexpr std::string_view kWonClass = "is-won";
constexpr std::string_view kLostClass = "is-lost";
constexpr std::string_view kBumpedClass = "is-bumped";
constexpr std::string_view kShownClass = "is-shown";
constexpr std::string_view kRolledClass = "is-rolled";
constexpr std::string_view kSeenClass = "is-seen";
constexpr std::string_view kLastClass = "is-last";
constexpr std::string_view kRestingClass = "is-resting";
constexpr std::string_view kCelebratingClass = "is-celebrating";
constexpr std::string_view kVerdictWon = "cd-screen__verdict--won";
constexpr std::string_view kVerdictLost = "cd-screen__verdict--lost";
constexpr std::string_view kWonGlyph = "\u2713";
constexpr std::string_view kLostGlyph = "\u2715";
// The one error code ApplyResult treats specially; the comparison is exact, so it must match the
// server's text.
constexpr std::string_view kDemoCreditsExhausted = "demo_credits_exhausted";

// The optional is filled even for an empty string, so Money::Parse gets empty text here and not a
// missing value.
Decimal Parsed(const std::string& wire)
{
    return Money::Parse(std::optional<std::string_view>(wire));
}

} // namespace

// ---- the roll

void CasinoDiceScreen::OnAction()
{
    // 1. One roll at a time, and only once the table has its client.
    if (_state == CasinoDiceBetState::Rolling || !_client) return;
    // 2. A market first.
    if (_selected.Selection.Market.empty()) {
        // Asking for a market comes before the session check, so a tap with nothing selected gets
        // this hint whether or not the player may bet.
        ShowError(CasinoDiceRules::kPickFirst);
        return;
    }
    // 3-4. A session (or demo play), then only a known balance refuses a stake.
    if (!_flow.MayBet()) return;
    if (!_flow.Covers(_stake, _balance, CasinoDiceRules::kNotEnoughBalance,
                      CasinoDiceRules::kNotEnoughDemoCredits))
        return;
    // 5. The flow clears the error, goes busy and pulses once.
    _state = CasinoDiceBetState::Rolling;
    _flow.Begin();
    // The dice may be standing on an old or example roll with its note; that has to go before they
    // tumble, or the note would label a live roll.
    ClearRestState();
    HideVerdict();
    // A win leaves its heat tier on the total and the dice until the next roll, so both are cooled
    // here.
    MultiplierHeat::ApplyTier(Find("total-value"), HeatTier::Low);
    MultiplierHeat::ApplyTier(Find("dice"), HeatTier::Low);
    if (Element* total = Find("total-value")) {
        SetText("total-value", CasinoDiceRules::kNoFigure);
        total->RemoveClass(kWonClass);
        total->RemoveClass(kLostClass);
    }
    SetText("faces", "");
    ClearRolledCell();
    // 6-8.
    const int64_t cadence = _motion ? WholeMs(_motion->InstantMs()) : 1;
    if (_die1) _die1->StartRoll(*_root, cadence, 0);
    if (_die2) _die2->StartRoll(*_root, cadence, 1);
    _context.Feel().Play(GameSound::BetTick, 1.0f);
    StartRise();
    Render();
    // 9-11. Whichever of the beat and the reply comes second applies the result.
    const int64_t beat = _motion ? WholeMs(_motion->RevealMs()) : 1;
    // The request goes out last, when the dice, the tone and the labels are already in their
    // rolling look, so the reply finds a fully prepared screen. The stake and the selection are
    // read at this moment.
    _client->PlaceBet(
        Money::ToWire(_stake), _selected.Selection,
        _flow.Join(_root.get(), beat, [this](CasinoDiceResult result) { ApplyResult(std::move(result)); }));
}

// Ends the roll in one of three ways: a refusal, a staggered landing, or an instant landing when
// the fast step is 1 ms or less. With a step of 120 ms the first die starts to land at 0, the
// second at 120, and Settle runs at 240.
void CasinoDiceScreen::ApplyResult(CasinoDiceResult result)
{
    if (result.Failed()) {
        // A refusal brings no faces to land on, so the tone and both tumbles have to be stopped by
        // hand.
        StopRise();
        if (_die1) _die1->StopRoll();
        if (_die2) _die2->StopRoll();
        // Must be set before ShowRestState below, which returns at once in any state but Idle and
        // would leave the dice without a resting face.
        _state = CasinoDiceBetState::Idle;
        // The flow stops loading and shows Describe's text (none for a stopped request).
        (void)_flow.Refused(result, Flow::Request::Deal);
        if (result.Error == kDemoCreditsExhausted) _context.Demo->NoteOutOfCredits();
        Render();
        ShowRestState();
        return;
    }
    const int64_t stagger = FastMs();
    if (stagger > 1) {
        if (_die1) _die1->Land(result.D1, stagger);
        _context.Feel().Play(GameSound::BetTick, DieLandLevel);
        _context.Feel().LightPulse();
        // The result is captured by value because ApplyResult has returned by the time the timer
        // fires. Until then the second die keeps tumbling and the tone keeps sounding.
        After(_root.get(), stagger, [this, result, stagger] {
            StopRise();
            if (_die2) _die2->Land(result.D2, stagger);
            _context.Feel().Play(GameSound::BetTick, DieLandLevel);
            _context.Feel().Vibrate(HapticStrength::Medium, 1);
            After(_root.get(), stagger, [this, result] { Settle(result); });
        });
        return;
    }
    // Without a stagger nothing is scheduled: both dice land with a duration of 0 and the
    // settlement follows in the same call.
    StopRise();
    if (_die1) _die1->Land(result.D1, 0);
    if (_die2) _die2->Land(result.D2, 0);
    Settle(result);
}

// Frees the flow first, then writes the result, the records, the balance and last the celebration.
// It reads _selected and _selectedId as the market bet on, which holds because a selection is
// ignored while rolling. A loss leaves after Render, so the code below that point handles wins
// only.
void CasinoDiceScreen::Settle(const CasinoDiceResult& result)
{
    // 1.
    _flow.Release();
    _flow.SetBusy(false);
    _state = CasinoDiceBetState::Settled;
    ClearRestState();
    // 2. The server's total and verdict stand; a disagreement is only logged.
    if (result.D1 + result.D2 != result.Total)
        Platform::Log::Warning("[casino_dice] the server's total (" + std::to_string(result.Total) +
                               ") does not match its own dice (" + std::to_string(result.D1) + ", " +
                               std::to_string(result.D2) + ").");
    // 3-4.
    if (Element* total = Find("total-value")) {
        SetText("total-value", std::to_string(result.Total));
        // Both classes are written from the same flag, so exactly one of them is on afterwards.
        total->EnableClass(kWonClass, result.Won);
        total->EnableClass(kLostClass, !result.Won);
        total->AddClass(kBumpedClass);
        // The timer holds the element weakly: it neither keeps it alive nor touches it if it has
        // gone before the bump ends.
        std::weak_ptr<Element> weak = total->weak_from_this();
        After(total, FastMs(), [weak] {
            if (auto live = weak.lock()) live->RemoveClass(kBumpedClass);
        });
    }
    SetText("faces", CasinoDiceRules::FacePair(result.D1, result.D2));
    // 5-6.
    const Decimal multiplier = Parsed(result.Multiplier);
    const Decimal payout = Parsed(result.Payout);
    const std::string& sent = _selected.Selection.Market;
    // An empty echo is accepted silently; a different one is logged, and the settlement still goes
    // to the selected cell.
    if (!result.Market.empty() && result.Market != sent)
        Platform::Log::Warning("[casino_dice] market echo disagrees: sent '" + sent + "', settled '" +
                               result.Market + "'.");
    // 7-8.
    if (result.Won) {
        ShowVerdict(kWonGlyph, "WON", _context.Amounts().Amount(payout), kVerdictWon);
        // Remembers what this cell last paid, for RenderToWin. A newer win overwrites the older
        // figure, while a zero multiplier or an empty id stores nothing.
        if (multiplier > Decimal::Zero && !_selectedId.empty()) _paid[_selectedId] = multiplier;
    } else {
        ShowVerdict(kLostGlyph, "LOST", "", kVerdictLost);
    }
    MarkRolledCell(result);
    // 9.
    CasinoDiceHistoryRow row;
    row.BetId = result.BetId;
    // A roll without a cell id is stored as none, so readers of the row can't mistake an empty
    // string for a cell.
    row.CellId = _selectedId.empty() ? std::nullopt : std::optional<std::string>(_selectedId);
    row.D1 = result.D1;
    row.D2 = result.D2;
    row.Won = result.Won;
    row.Multiplier = result.Multiplier;
    // The newest roll goes to the front, an order RenderRail and ShowRestState rely on. Beyond
    // RailCapacity the oldest falls off the back, so a thirteenth roll drops the first.
    _rolls.insert(_rolls.begin(), std::move(row));
    while (_rolls.size() > RailCapacity)
        _rolls.pop_back();
    RenderRail();
    // 10.
    if (result.Total >= LowestTotal && result.Total <= HighestTotal) {
        // The array has 13 slots and is indexed by the total itself: dice of 5 and 2 add one to
        // slot 7. The range test above keeps a stray total from writing outside it, and such a
        // total leaves _lastTotal alone too.
        _counts[static_cast<std::size_t>(result.Total)] += 1;
        _lastTotal = result.Total;
    }
    RenderDistribution();
    // 11. A reply that stated no balance leaves the shown one as it was.
    if (!result.Balance.empty()) {
        if (_wallet)
            _wallet->Learn(Parsed(result.Balance));
        else
            ApplyBalance(Parsed(result.Balance));
    }
    // 12-13.
    if (!result.Won) _context.Feel().Play(GameSound::BustThump, 1.0f);
    Render();
    // 14.
    if (!result.Won) return;
    // The tier comes from the multiplier and not from the payout, so a large stake doesn't make a
    // win look hotter.
    const HeatTier tier = MultiplierHeat::TierOf(multiplier);
    // The ladder plays the tier's win sound and pulses itself: played here as well, every win
    // chimed twice over itself.
    if (!_ladder) {
        _context.Feel().PlayWin(tier);
        _context.Feel().VibrateWin(tier);
    }
    _context.Feel().Play(GameSound::CoinShimmer, CoinShimmerLevel);
    MultiplierHeat::ApplyTier(Find("total-value"), tier);
    if (Element* dice = Find("dice")) {
        MultiplierHeat::ApplyTier(dice, tier);
        dice->AddClass(kCelebratingClass);
        std::weak_ptr<Element> weak = dice->weak_from_this();
        // The ladder decides how long this tier is held; a value below 1 ms, or having no ladder,
        // becomes 1 so that the class is still taken off by a timer.
        const int64_t hold = _ladder ? std::max<int64_t>(1, static_cast<int64_t>(_ladder->HoldMs(tier))) : 1;
        After(dice, hold, [weak] {
            if (auto live = weak.lock()) live->RemoveClass(kCelebratingClass);
        });
    }
    if (_ladder) _ladder->Fire(tier, Find("total-value"));
    _context.Demo->NoteWin(multiplier, payout);
}

// ---- the verdict and the marks

void CasinoDiceScreen::ShowVerdict(std::string_view glyph, std::string_view label, std::string_view amount,
                                   std::string_view modifier)
{
    // Writes the texts and swaps the won and lost modifiers in one place. Both are removed first,
    // so a loss after a win can't keep the winning colours.
    Element* verdict = Find("verdict");
    if (verdict == nullptr) return;
    Client::Feel::GameIcons::Write(Find("verdict-glyph"), glyph);
    SetText("verdict-label", label);
    SetText("verdict-amount", amount);
    verdict->RemoveClass(kVerdictWon);
    verdict->RemoveClass(kVerdictLost);
    if (!modifier.empty()) verdict->AddClass(modifier);
    // Applied afresh on the next pass, so every roll replays the verdict's entrance.
    verdict->RemoveClass(kShownClass);
    // Two guards protect the delayed step: the lifetime watch stops it once the screen is
    // disabled, and the weak pointer covers an element that has gone.
    std::weak_ptr<Element> weak = verdict->weak_from_this();
    const Platform::LifetimeWatch alive = _life.Watch();
    verdict->Schedule()
        .Execute([weak, alive] {
            if (alive.Ended()) return;
            if (auto live = weak.lock()) live->AddClass(kShownClass);
        })
        .StartingIn(0);
}

// Takes off the classes and the amount but leaves the glyph and the label, which the next
// ShowVerdict overwrites.
void CasinoDiceScreen::HideVerdict()
{
    Element* verdict = Find("verdict");
    if (verdict == nullptr) return;
    verdict->RemoveClass(kShownClass);
    verdict->RemoveClass(kVerdictWon);
    verdict->RemoveClass(kVerdictLost);
    SetText("verdict-amount", "");
}

// Runs at the start of a roll and again from MarkRolledCell, so the marks on the board belong to
// one roll at most.
void CasinoDiceScreen::ClearRolledCell()
{
    for (auto* cells : {&_boardCells, &_chanceCells, &_distCells})
        for (const auto& [id, button] : *cells)
            button->RemoveClass(kRolledClass);
}

// Marks what came up, whatever the bet was. Dice of 4 and 4 mark "total-8", "double-4" and the
// "double" chance; 5 and 2 mark "total-7" alone. An id that has no cell is passed over.
void CasinoDiceScreen::MarkRolledCell(const CasinoDiceResult& result)
{
    ClearRolledCell();
    if (auto it = _boardCells.find("total-" + std::to_string(result.Total)); it != _boardCells.end())
        it->second->AddClass(kRolledClass);
    if (result.D1 != result.D2) return;
    if (auto it = _boardCells.find("double-" + std::to_string(result.D1)); it != _boardCells.end())
        it->second->AddClass(kRolledClass);
    if (auto it = _chanceCells.find("double"); it != _chanceCells.end()) it->second->AddClass(kRolledClass);
}

void CasinoDiceScreen::RenderDistribution()
{
    for (int32_t t = LowestTotal; t <= HighestTotal; ++t) {
        const auto it = _distCells.find("total-" + std::to_string(t));
        if (it == _distCells.end()) continue;
        // Seen means the total has come up at least once in _counts. _lastTotal starts at 0, which
        // is no valid total, so no cell is marked as last before the first counted roll.
        it->second->EnableClass(kSeenClass, _counts[static_cast<std::size_t>(t)] > 0);
        it->second->EnableClass(kLastClass, t == _lastTotal);
    }
}

// ---- history

void CasinoDiceScreen::SeedHistory(const std::vector<CasinoDiceHistoryRow>& rows)
{
    // Rows arrive newest first and are appended, so they stay behind rolls already settled here;
    // with 3 of those, 9 rows still fit the rail. The first win met for a cell is its newest and
    // is kept, and a multiplier learned from a live roll isn't replaced. Rows that no longer fit
    // still supply multipliers, and _counts isn't touched.
    if (rows.empty()) return;
    for (const CasinoDiceHistoryRow& row : rows) {
        if (row.Won && row.CellId) {
            const Decimal paid = Parsed(row.Multiplier);
            if (paid > Decimal::Zero && !_paid.contains(*row.CellId)) _paid[*row.CellId] = paid;
        }
        if (_rolls.size() < RailCapacity) _rolls.push_back(row);
    }
    RenderRail();
    Render();
    ShowRestState();
}

void CasinoDiceScreen::RenderRail()
{
    Element* recent = Find("recent");
    if (recent == nullptr) return;
    // The rail is rebuilt from nothing each time, showing up to RecentPairs of the rolls kept; the
    // others stay in _rolls.
    recent->Clear();
    const std::size_t shown = std::min(_rolls.size(), RecentPairs);
    for (std::size_t i = 0; i < shown; ++i) {
        auto pair = std::make_shared<Element>();
        pair->AddClass("cd-screen__recent-pair");
        pair->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        pair->EnableClass(kWonClass, _rolls[i].Won);
        pair->Add(Mini(_rolls[i].D1));
        pair->Add(Mini(_rolls[i].D2));
        recent->Add(pair);
    }
}

// Collects the published price of the selected market and the multiplier it last paid, either of
// which may be missing, and leaves the choice to CasinoDiceRules::ToWin. When that yields no value
// the placeholder figure is shown.
void CasinoDiceScreen::RenderToWin()
{
    if (Find("towin-value") == nullptr) return;
    std::optional<std::string> price;
    if (!_selected.PriceKey.empty())
        if (auto it = _prices.find(_selected.PriceKey); it != _prices.end()) price = it->second;
    std::optional<Decimal> lastPaid;
    if (auto it = _paid.find(_selectedId); it != _paid.end()) lastPaid = it->second;
    const CasinoDiceRules::ToWinLine line = CasinoDiceRules::ToWin(_stake, price, lastPaid);
    SetText("towin-label", line.Label);
    SetText("towin-value",
            line.Value ? _context.Amounts().Amount(*line.Value) : std::string(CasinoDiceRules::kNoFigure));
}

// ---- the rest state

void CasinoDiceScreen::ShowRestState()
{
    // After a settled roll the dice already show a real result, so this acts only in Idle and with
    // both dice built. It shows the newest roll kept, or 5 and 2 as a labelled example when there
    // is none.
    if (_state != CasinoDiceBetState::Idle || !_die1 || !_die2) return;
    const bool rolled = !_rolls.empty();
    _die1->Land(rolled ? _rolls.front().D1 : RestExampleD1, 0);
    _die2->Land(rolled ? _rolls.front().D2 : RestExampleD2, 0);
    _resting = true;
    if (Element* dice = Find("dice")) dice->AddClass(kRestingClass);
    SetText("rest-note", rolled ? CasinoDiceRules::kYourLastRoll : CasinoDiceRules::kExampleRoll);
    if (Element* note = Find("rest-note")) note->AddClass(kShownClass);
}

void CasinoDiceScreen::ClearRestState()
{
    // Undoes ShowRestState and does nothing if that never ran, so callers needn't check first.
    if (!_resting) return;
    _resting = false;
    if (Element* dice = Find("dice")) dice->RemoveClass(kRestingClass);
    SetText("rest-note", "");
    if (Element* note = Find("rest-note")) note->RemoveClass(kShownClass);
}

// ---- the rising tone

void CasinoDiceScreen::StartRise()
{
    if (!_root) return;
    // The same length as the reveal beat in OnAction, so the tone climbs over the time the beat
    // lasts. A later reply leaves it running until ApplyResult stops it.
    const int64_t span = _motion ? WholeMs(_motion->RevealMs()) : 1;
    _rise.Start(*_root, _context.Feel(), span);
}

void CasinoDiceScreen::StopRise()
{
    _rise.Stop();
}

} // namespace Casino::Games::CasinoDice
