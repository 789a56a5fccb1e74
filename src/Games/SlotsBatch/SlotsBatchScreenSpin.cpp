// The life of one spin: the tap, the beat joined with the result, the refusals, the landing on the
// server's window, then the line walk or the free spins, and the verdict with its celebration.
#include "Games/SlotsBatch/SlotsBatchScreen.h"

#include "Feel/Haptics/HapticStrength.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "Feel/Sound/GameSound.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "Games/SlotsLantern/SlotsSpinVerdict.h"

#include <algorithm>

namespace Casino::Games::SlotsBatch {

using Client::Feel::GameSound;
using Client::Feel::HapticStrength;
using Client::Feel::HeatTier;
using Client::Feel::MultiplierHeat;
using Platform::Decimal;
using Platform::Ui::Element;
using Money = Client::Feel::Money;

namespace {

constexpr std::string_view kShown = "is-shown";
constexpr std::string_view kHit = "is-hit";
constexpr std::string_view kArming = "is-arming";
constexpr std::string_view kMultiplierSign = "\u00d7";
constexpr float kButtonLevel = 0.5f;
constexpr float kChipLevel = 1.0f;
constexpr float kShimmerLevel = 0.55f;

Decimal Parsed(const std::string& wire)
{
    return Money::Parse(std::optional<std::string_view>(wire));
}

// Whole ms toward zero, at least 1.
int64_t Ms(float ms)
{
    return std::max<int64_t>(1, static_cast<int64_t>(ms));
}

// Three columns of three keys each, none empty: anything less cannot be shown as drawn.
bool WholeWindow(const SlotsBatchWindow& window)
{
    // Sizes are tested before any indexing, so a short or empty window is refused without reading
    // past its end. Reels or rows beyond the third are not looked at.
    if (window.size() < 3) return false;
    for (std::size_t reel = 0; reel < 3; ++reel) {
        if (window[reel].size() < 3) return false;
        for (std::size_t row = 0; row < 3; ++row)
            if (window[reel][row].empty()) return false;
    }
    return true;
}

// The separator goes in front of every stop but the first: 4, 11 and 0 joined by a spaced dot give
// "4 · 11 · 0". An empty list gives an empty string.
std::string Joined(const std::vector<int32_t>& stops, std::string_view by)
{
    std::string out;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        if (i > 0) out += by;
        out += std::to_string(stops[i]);
    }
    return out;
}

} // namespace

std::string SlotsBatchScreen::LineCountText(const SlotsBatchResult& result)
{
    // The order decides the wording. A triggered bonus hides the line count, and lines hide the
    // scatter, so a scatter alongside two lines still reads "2 LINES".
    if (result.Bonus.Triggered) return "THE SPIN";
    const std::size_t lines = result.Lines.size();
    if (lines == 1) return "1 LINE";
    if (lines > 1) return std::to_string(lines) + " LINES";
    return result.Scattered ? "THE SCATTER" : "NOTHING";
}

// The callbacks passed here hold a raw this, which is why the root and the life watch go along
// with the timer. Those that continue a round also carry the spin number and hand it to Current
// before doing anything.
void SlotsBatchScreen::After(int64_t ms, std::function<void()> fn)
{
    Client::Framework::ScreenTimers::Later(_root.get(), _life.Watch(), std::max<int64_t>(ms, 1),
                                           std::move(fn));
}

bool SlotsBatchScreen::Animated() const
{
    // Without a root there is nothing to animate, so this also answers false before the screen is
    // attached.
    return _root && !_root->HasClass(kReduceMotionClass);
}

std::string SlotsBatchScreen::TriggerName() const
{
    // LabelOf returns the key itself when a machine has no symbol entry for it, so the Diwali
    // trigger reads "CRACKER".
    return _result.Bonus.Symbol.empty() ? std::string("BONUS") : _machine->LabelOf(_result.Bonus.Symbol);
}

// ---- the tap

void SlotsBatchScreen::OnSpin()
{
    // The Spinning state turns away a second tap while a round runs; Settle, FailWith and the
    // failure branch of ApplyResult leave that state.
    if (_state == SlotsBatchState::Spinning || !_client || !_flow.MayBet()) return;
    // A known balance short of the stake refuses here; an unknown one is left to the server.
    if (!_flow.Covers(_stake, _balance, kNotEnoughBalance, kNotEnoughBalance)) return;
    // Both refusals come before this line, so a refused tap changes neither the state nor the spin
    // number and leaves the last round on show.
    _flow.Begin();
    _state = SlotsBatchState::Spinning;
    // A new number for each accepted tap. Every later step of the round is given it and checks it
    // first, so a callback left from an earlier round can be told apart.
    const uint64_t spin = ++_spin;
    // Kept apart from _stake for the bet now under way; a failed request sets it back to zero.
    _stakeInFlight = _stake;
    _context.Feel().Play(GameSound::Button, kButtonLevel);
    _context.Feel().Play(GameSound::ChipPlace, kChipLevel);
    _root->AddClass(SpunClass);
    // From here to the overlay, everything the last round left is taken down before the reels
    // turn, so an old payout or line chip cannot be read as this round's.
    HideVerdict();
    ClearHighlights();
    SetStatus("SPINNING\u2026", {});
    Mark("readout", kShown, false);
    HideBanner();
    SetText("payout", "");
    SetText("mult", "");
    SetText("stops", "");
    if (Element* chips = Find("line-chips")) chips->Clear();
    Mark("scatter", kShown, false);
    if (auto* overlay = _reels.Overlay()) overlay->Hide();
    RenderSlip();
    Arm();
    StartReels();
    // The reply reaches ApplyResult through Join, which is given this beat too. The bet is placed
    // last, so even a very quick reply finds the old round cleared and the reels already started.
    const int64_t beat = Ms(_motion->RevealMs());
    _client->PlaceBet(Money::ToWire(_stake),
                      _flow.Join(_root.get(), beat, [this, spin](SlotsBatchResult result) {
                          ApplyResult(std::move(result), spin);
                      }));
}

// Shared by the paid spin and each free spin: charges the cabinet and gives it a class for one
// short moment.
void SlotsBatchScreen::Arm()
{
    _cabinet.Charge();
    Element* cabinet = Find("cabinet");
    if (cabinet == nullptr) return;
    cabinet->AddClass(kArming);
    // The timer holds only a weak pointer, so it neither keeps the cabinet alive nor touches one
    // that has gone.
    std::weak_ptr<Element> weak = cabinet->Self();
    After(Ms(_motion->FastMs()), [weak] {
        if (auto alive = weak.lock()) alive->RemoveClass(kArming);
    });
}

void SlotsBatchScreen::StartReels()
{
    _reels.Start(Animated());
}

void SlotsBatchScreen::StopEverything()
{
    _reels.Halt();
}

// Clears both kinds of highlight, the marks on the reels and the hit rows on the board. Free spins
// call it as well, since each landing marks its own.
void SlotsBatchScreen::ClearHighlights()
{
    _reels.ClearMarks();
    if (Element* board = Find("board"))
        for (std::size_t i = 0; i < board->ChildCount(); ++i)
            board->ChildAt(i)->RemoveClass(kHit);
}

// ---- the result

void SlotsBatchScreen::ApplyResult(SlotsBatchResult result, uint64_t spin)
{
    // The checks run from cheapest to last resort: a stale reply is dropped, a failed one ends the
    // round, a wrong machine or an incomplete window is settled without being shown, and only then
    // do the reels stop.
    if (!Current(spin)) return;
    if (result.Failed()) {
        // Unlike the two branches below, this one learns no balance and records no round.
        StopEverything();
        _state = SlotsBatchState::Idle;
        _stakeInFlight = Decimal(0);
        SetStatus(_machine->Tagline, {});
        // Not busy, the refusal in the house's words (none for a request a session change stopped).
        (void)_flow.Refused(result, Flow::Request::Deal);
        RenderSlip();
        return;
    }
    // A reply that names no machine is accepted; only one naming a different machine is refused.
    if (!result.Machine.empty() && result.Machine != _machine->MachineId) {
        SettleQuietly(result);
        FailWith(kOtherMachine);
        return;
    }
    if (!WholeWindow(result.Window)) {
        SettleQuietly(result);
        FailWith(kReelsMissing);
        return;
    }
    // Stored before the reels are told to stop, because Landed and all the steps after it read
    // _result and not the argument. The argument is empty-handed after the move and must not be
    // used below.
    _result = std::move(result);
    _reels.StopOn(_result.Window,
                  SlotsLantern::SlotsStopSchedule::From(*_motion, SlotsLantern::SlotsReelBank::ReelCount),
                  _root.get(), _life.Watch(), [this, spin] { Landed(spin); });
}

// The bet was taken and settled on the server: its balance and its place in the history stand
// even when its reels cannot be shown.
void SlotsBatchScreen::SettleQuietly(const SlotsBatchResult& result)
{
    // An empty balance means the reply carried none, so the wallet keeps what it knows.
    if (!result.Balance.empty() && _wallet) _wallet->Learn(Parsed(result.Balance));
    Record(Parsed(result.Multiplier), Parsed(result.Payout));
}

// Brings a round that cannot be shown back to Idle. The flow is released as in Settle, but the
// reels are blanked and no verdict is drawn. Callers settle the bet first, as nothing here does.
void SlotsBatchScreen::FailWith(std::string_view message)
{
    StopEverything();
    _flow.Release();
    _flow.SetBusy(false);
    _state = SlotsBatchState::Idle;
    _reels.Blank();
    if (auto* overlay = _reels.Overlay()) overlay->Hide();
    if (Element* chips = Find("line-chips")) chips->Clear();
    HideBanner();
    HideVerdict();
    Mark("readout", kShown, false);
    SetStatus(_machine->Tagline, {});
    ShowError(std::string(message));
    RenderSlip();
}

// ---- after the landing

void SlotsBatchScreen::Landed(uint64_t spin)
{
    // Marks the board, then chooses the path: free spins when the bonus brought some, otherwise
    // the line walk. Both end in Settle.
    if (!Current(spin)) return;
    MarkHits(_result.Lines);
    if (!_result.Stops.empty()) SetText("stops", "STOPS " + Joined(_result.Stops, " \u00b7 "));
    // Only a layout with a scatter element gets this text. Without a scatter it is put back to the
    // condition, for example "VOLT BOLT ON ALL THREE REELS" on Volt 77.
    if (Find("scatter") != nullptr) {
        const std::string wild = _machine->LabelOf(_machine->Wild);
        if (_result.Scattered) {
            Mark("scatter", kShown, true);
            if (!_result.ScatterMultiplier.empty())
                SetText("scatter-text", wild + " SCATTER  \u00b7  " +
                                            Money::ToMultiplier(Parsed(_result.ScatterMultiplier)) +
                                            std::string(kMultiplierSign));
        } else {
            Mark("scatter", kShown, false);
            SetText("scatter-text", wild + " ON ALL THREE REELS");
        }
    }
    const SlotsBatchBonus& bonus = _result.Bonus;
    // A bonus that is triggered but lists no spins takes the line walk instead, and Settle still
    // shows its banner.
    if (bonus.Triggered && !bonus.Spins.empty()) {
        // The paid spin's lines appear all at once here, since the reels turn again after one
        // beat. PlayFreeSpin then clears the marks but leaves the chips standing.
        for (const SlotsBatchLine& line : _result.Lines)
            MarkCells(line);
        for (const SlotsBatchLine& line : _result.Lines)
            AddLineChip(line);
        ShowBanner(TriggerName() + " FREE SPINS", std::to_string(bonus.FreeSpins) +
                                                      " SPINS \u00b7 LINE WINS PAY " + bonus.SpinMultiplier +
                                                      " TIMES");
        _context.Feel().Vibrate(HapticStrength::Medium, 1);
        After(Ms(_motion->RevealMs()), [this, spin] { PlayFreeSpin(0, spin); });
        return;
    }
    WalkLine(0, spin);
}

// Lights the board row named after each line's category. Two lines of one category share a row,
// and a line without a category lights none.
void SlotsBatchScreen::MarkHits(const std::vector<SlotsBatchLine>& lines)
{
    Element* board = Find("board");
    if (board == nullptr) return;
    for (const SlotsBatchLine& line : lines) {
        if (line.Category.empty()) continue;
        if (Element* row = board->Q<Element>("board-" + line.Category)) row->AddClass(kHit);
    }
}

void SlotsBatchScreen::MarkCells(const SlotsBatchLine& line)
{
    _reels.Mark(line.Rows);
}

// Shows one line per call and books the next through a timer. With two lines, calls 0 and 1 show
// them and call 2 settles, one pause after the last line. With no lines, call 0 settles at once.
void SlotsBatchScreen::WalkLine(std::size_t index, uint64_t spin)
{
    if (!Current(spin)) return;
    if (index >= _result.Lines.size()) {
        Settle(spin);
        return;
    }
    const SlotsBatchLine& line = _result.Lines[index];
    if (auto* overlay = _reels.Overlay()) overlay->Show(line.Rows);
    MarkCells(line);
    AddLineChip(line);
    _context.Feel().Play(GameSound::CoinShimmer, kShimmerLevel);
    _context.Feel().LightPulse();
    // The pause is the longer of the normal time and a fifth of the reveal. With 250 and 2000 ms
    // it is 400 ms; with 250 and 1000 ms it stays 250 ms.
    After(Ms(std::max(_motion->NormalMs(), 0.2f * _motion->RevealMs())),
          [this, index, spin] { WalkLine(index + 1, spin); });
}

void SlotsBatchScreen::AddLineChip(const SlotsBatchLine& line)
{
    Element* chips = Find("line-chips");
    if (chips == nullptr) return;
    // Both ends are tested before the cast to an unsigned index, where a negative line would turn
    // into a huge one. A line outside the table still gets its chip, labelled just "LINE".
    const bool known = line.Line >= 0 && line.Line < SlotsBatchBoard::LineCount;
    chips->Add(SlotsLantern::SlotsSpinVerdict::LineChip(
        known ? SlotsBatchBoard::PaylineLabels[static_cast<std::size_t>(line.Line)]
              : std::string_view("LINE"),
        SlotsLantern::SlotsSpinVerdict::Times(Parsed(line.Multiplier), kMultiplierSign)));
}

// ---- free spins

void SlotsBatchScreen::PlayFreeSpin(std::size_t index, uint64_t spin)
{
    if (!Current(spin)) return;
    const std::size_t n = _result.Bonus.Spins.size();
    if (index >= n) {
        Settle(spin);
        return;
    }
    const SlotsBatchFreeSpin& free = _result.Bonus.Spins[index];
    ShowBanner("FREE SPIN " + std::to_string(index + 1) + " OF " + std::to_string(n),
               "PAID " + Money::ToMultiplier(Parsed(free.Multiplier)));
    // The previous landing's marks and overlay go first, so they do not lie over turning reels.
    ClearHighlights();
    if (auto* overlay = _reels.Overlay()) overlay->Hide();
    Arm();
    StartReels();
    _reels.StopOn(free.Window,
                  SlotsLantern::SlotsStopSchedule::From(*_motion, SlotsLantern::SlotsReelBank::ReelCount),
                  _root.get(), _life.Watch(), [this, index, spin] { FreeSpinLanded(index, spin); });
}

void SlotsBatchScreen::FreeSpinLanded(std::size_t index, uint64_t spin)
{
    if (!Current(spin)) return;
    const SlotsBatchFreeSpin& free = _result.Bonus.Spins[index];
    for (const SlotsBatchLine& line : free.Lines)
        MarkCells(line);
    MarkHits(free.Lines);
    // Every winning line has its cells marked above, but the overlay is given only the first one.
    // A spin without lines skips the overlay and the shimmer and keeps the pulse.
    if (!free.Lines.empty()) {
        if (auto* overlay = _reels.Overlay()) overlay->Show(free.Lines.front().Rows);
        _context.Feel().Play(GameSound::CoinShimmer, kShimmerLevel);
    }
    _context.Feel().LightPulse();
    After(Ms(_motion->RevealMs()), [this, index, spin] { PlayFreeSpin(index + 1, spin); });
}

// ---- the verdict

void SlotsBatchScreen::Settle(uint64_t spin)
{
    // Both paths meet here, once per round. The flow and the state are freed first, then the
    // verdict is drawn, and the balance and history follow.
    if (!Current(spin)) return;
    _flow.Release();
    _flow.SetBusy(false);
    _state = SlotsBatchState::Settled;
    const Decimal m = Parsed(_result.Multiplier);
    const Decimal p = Parsed(_result.Payout);
    const auto amounts = _context.Amounts();
    Mark("readout", kShown, true);
    // Tests the trigger alone, not the list of spins, so the banner also appears for a bonus that
    // came without spins.
    if (_result.Bonus.Triggered)
        ShowBanner(TriggerName() + " PAID",
                   Money::ToMultiplier(Parsed(_result.Bonus.Multiplier)) + " FROM THE FREE SPINS");
    else
        HideBanner();
    SetText("mult", Money::ToMultiplier(m) + std::string(kMultiplierSign));
    MultiplierHeat::ApplyTier(Find("mult"), MultiplierHeat::TierOf(m));
    // The lookups may find nothing in a given layout, so these pointers can be null. The ladder
    // and the feedback stay owned by the screen and the context.
    SlotsLantern::SlotsSpinVerdict::Targets targets;
    targets.Status = Find("status");
    targets.Verdict = Find("verdict");
    targets.Glyph = Find("verdict-glyph");
    targets.Label = Find("verdict-label");
    targets.Reels = Find("reels");
    targets.Ladder = _ladder.get();
    targets.Feedback = &_context.Feel();
    targets.Flare = [this](HeatTier tier) { _cabinet.Flare(tier); };
    // The themed cabinet lights after the screen's own sounds.
    targets.FlareBeforeSounds = false;
    // The multiplier decides whether anything came back; at zero the readout shows a zero amount
    // whatever the payout field says.
    const bool returned = m > Decimal(0);
    SetText("payout", amounts.Amount(returned ? p : Decimal(0)));
    const auto words =
        SlotsLantern::SlotsSpinVerdict::Conclude(targets, m, amounts.Amount(p), LineCountText(_result));
    if (words.Kind == SlotsLantern::SlotsSpinVerdict::Band::Win && _context.Demo)
        _context.Demo->NoteWin(m, p);
    // Learned here and not when the reply arrives, so the new balance cannot give away the outcome
    // while the reels still turn.
    if (!_result.Balance.empty() && _wallet) _wallet->Learn(Parsed(_result.Balance));
    // Recorded before the two refreshes, so both run with this round already in the history.
    Record(m, p);
    RefreshSocial();
    RenderSlip();
}

void SlotsBatchScreen::SetStatus(std::string_view text, std::string_view modifier)
{
    SlotsLantern::SlotsSpinVerdict::SetStatus(Find("status"), text, modifier);
}

void SlotsBatchScreen::HideVerdict()
{
    SlotsLantern::SlotsSpinVerdict::HideVerdict(Find("verdict"));
}

void SlotsBatchScreen::ShowBanner(std::string_view label, std::string_view value)
{
    Element* banner = Find("bonus-banner");
    // Without a banner the texts are left alone too. Otherwise they are set before the class, so
    // the banner never appears with its last words.
    if (banner == nullptr) return;
    SetText("bonus-label", label);
    SetText("bonus-value", value);
    banner->AddClass(kShown);
}

void SlotsBatchScreen::HideBanner()
{
    Mark("bonus-banner", kShown, false);
}

} // namespace Casino::Games::SlotsBatch
