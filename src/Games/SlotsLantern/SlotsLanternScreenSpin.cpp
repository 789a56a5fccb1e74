// The life of one lantern spin: the tap and its gate, the arming, the reveal beat joined with the
// server's reply, the reels stopped on its window, the settlement with its readout, the line walk,
// the verdict, and the spin remembered in the history.
#include "Games/SlotsLantern/SlotsLanternScreen.h"

#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "GameKit/Framework/StakeSlip.h"
#include "Games/SlotsLantern/SlotsBoard.h"
#include "Games/SlotsLantern/SlotsRulesPanel.h"
#include "Games/SlotsLantern/SlotsSpinVerdict.h"
#include "Platform/Ui/Controls/Label.h"

#include <algorithm>
#include <utility>

namespace Casino::Games::SlotsLantern {

using Client::Feel::GameSound;
using Platform::Decimal;
using Platform::Ui::Element;
using Money = Client::Feel::Money;

namespace {

constexpr std::string_view kShown = "is-shown";
constexpr std::string_view kArming = "is-arming";
constexpr std::string_view kLineSign = "x";
constexpr std::string_view kJoin = "  \u00b7  ";
constexpr std::string_view kScatterName = "DIYA SCATTER";
constexpr std::string_view kNoLine = "NO LINE";
constexpr std::string_view kDemoCreditsExhausted = "demo_credits_exhausted";

// The multipliers, payouts and balances of a result stay text in the record and become numbers
// only here, when they are compared or shown.
Decimal Parsed(std::string_view wire)
{
    return Money::Parse(std::optional<std::string_view>(wire));
}

} // namespace

// ---- the tap

void SlotsLanternScreen::OnSpin()
{
    // A settled spin does not block the tap even while its lines are still being walked; only a
    // spin in flight, a missing client or the flow's own refusal does.
    if (_state == SlotsBetState::Spinning || !_client || !_flow.MayBet()) return;
    // The spin before ends here, its books closed, so the gate sees the balance it left.
    CloseBooks();
    // A known balance short of the stake refuses here; an unknown one is left to the server.
    if (!_flow.Covers(_stake, _balance, NotEnoughBalance, NotEnoughBalance)) return;
    _state = SlotsBetState::Spinning;
    // Raising the number is what retires the earlier spin: its pending steps carry the old number
    // and return at their first check. The callbacks below hold this one by value.
    const int32_t spin = ++_spin;
    _flow.Begin();
    _context.Feel().Play(GameSound::Button, ButtonLevel);
    _context.Feel().Play(GameSound::ChipPlace, ChipPlaceLevel);
    ClearPrevious();
    _root->AddClass(SpunClass);
    Arm();
    _bank.Start(!_root->HasClass(kReduceMotionClass));
    const int64_t beat = Client::Framework::ScreenTimers::WholeMs(_motion->RevealMs());
    // Join pairs the reply with the reveal beat, so a quick reply does not cut the reveal short.
    // The stake sent is the one on the slip, since SetStake ignores changes from here until the
    // spin ends.
    _client->PlaceBet(Money::ToWire(_stake), _flow.Join(_root.get(), beat, [this, spin](SlotsResult result) {
        ApplyResult(std::move(result), spin);
    }));
    Render();
}

// Takes down what Settle, Walk and Conclude put up, so anything new shown by those three needs
// clearing here too, or it stays visible during the next spin.
void SlotsLanternScreen::ClearPrevious()
{
    SlotsSpinVerdict::HideVerdict(Find("verdict"));
    _bank.ClearMarks();
    // The class is taken off every row, so the earlier result is not needed to know which rows
    // were hit.
    if (Element* board = Find("board"))
        for (std::size_t i = 0; i < board->ChildCount(); ++i)
            board->ChildAt(i)->RemoveClass(SlotsRulesPanel::HitClass);
    SetStatus(SpinningText, {});
    Mark("readout", kShown, false);
    for (const std::string_view name : {"headline", "payout", "payout-cash", "stops", "fairness"})
        SetText(name, "");
    if (Element* chips = Find("line-chips")) chips->Clear();
    Mark("scatter", kShown, false);
    if (SlotsLineOverlay* overlay = _bank.Overlay()) overlay->Hide();
}

void SlotsLanternScreen::Arm()
{
    _cabinet.Charge();
    Element* cabinet = Find("cabinet");
    if (cabinet == nullptr) return;
    cabinet->AddClass(kArming);
    // The timer holds the cabinet weakly, so it neither keeps a removed element alive nor touches
    // one that is gone.
    std::weak_ptr<Element> weak = cabinet->Self();
    After(cabinet, Client::Framework::ScreenTimers::WholeMs(_motion->FastMs()), [weak] {
        if (auto alive = weak.lock()) alive->RemoveClass(kArming);
    });
}

// ---- the reply

void SlotsLanternScreen::StopSpin()
{
    _bank.Halt();
}

// A reply ends in one of three ways: a refusal, which leaves no history entry; an incomplete
// window, which is booked without stopping the reels on it; or a whole window, which leads to
// Settle once the reels have stopped.
void SlotsLanternScreen::ApplyResult(SlotsResult result, int32_t spin)
{
    if (spin != _spin) return;
    if (result.Failed()) {
        StopSpin();
        _state = SlotsBetState::Idle;
        SetStatus(Tagline, {});
        // Not busy, the refusal in the slip's words (none for a request a session change stopped).
        (void)_flow.Refused(result, Flow::Request::Deal);
        // Out of credits is reported only when the context carries a demo, after the slip has
        // shown the refusal.
        if (result.Error == kDemoCreditsExhausted && _context.Demo) _context.Demo->NoteOutOfCredits();
        Render();
        return;
    }
    if (!result.WindowWhole()) {
        // The server booked the spin: it is settled quietly, balance and history included, and only
        // the reels show nothing of it.
        if (!result.Balance.empty() && _wallet) _wallet->Learn(Parsed(result.Balance));
        // Booked here directly and never put in _unconcluded, so a later CloseBooks cannot count
        // this spin a second time.
        Remember(result);
        StopSpin();
        _flow.Release();
        _flow.SetBusy(false);
        _state = SlotsBetState::Idle;
        SetStatus(Tagline, {});
        ShowError(std::string(IncompleteSpin));
        Render();
        return;
    }
    const SlotsStopSchedule schedule = SlotsStopSchedule::From(*_motion, _bank.Count());
    // The callback keeps its own copy of the result, because the reels finish after this function
    // and its parameter are gone.
    _bank.StopOn(result.Window, schedule, _root.get(), _life.Watch(),
                 [this, result, spin] { Settle(result, spin); });
}

// ---- the settlement and the walk

void SlotsLanternScreen::Settle(const SlotsResult& result, int32_t spin)
{
    // The slip is freed before the walk begins, so the player may spin again while the lines are
    // still being shown.
    if (spin != _spin) return;
    _flow.SetBusy(false);
    _state = SlotsBetState::Settled;
    // Must be set before Walk: a spin without lines goes through Walk and Conclude to CloseBooks
    // within this same call, and CloseBooks does nothing when no spin is waiting.
    _unconcluded = result;
    // A row is found by the prefix followed by the key, so a line with the key cherry3 lights the
    // row whose name ends in cherry3. Lines without a key or a matching row are passed over.
    if (Element* board = Find("board"))
        for (const SlotsLine& line : result.Lines)
            if (!line.Key.empty())
                if (Element* row = board->Q<Element>(std::string(SlotsRulesPanel::BoardRowPrefix) + line.Key))
                    row->AddClass(SlotsRulesPanel::HitClass);
    // Stops of 4, 17 and 9 read "STOPS 4 · 17 · 9".
    if (!result.Stops.empty()) {
        std::string stops = "STOPS ";
        for (std::size_t i = 0; i < result.Stops.size(); ++i)
            stops += (i > 0 ? " \u00b7 " : "") + std::to_string(result.Stops[i]);
        SetText("stops", stops);
    }
    Mark("readout", kShown, true);
    SetText("fairness", FairnessLine(result));
    const Decimal multiplier = Parsed(result.Multiplier);
    const auto amounts = _context.Amounts();
    // Any return above zero gets the headline and the amount, even one smaller than the stake; the
    // PAID tally in Remember is stricter.
    if (multiplier > Decimal(0)) {
        SetText("headline", Headline(result));
        SetText("payout", SlotsSpinVerdict::Times(multiplier, kLineSign));
        SetText("payout-cash", amounts.Amount(Parsed(result.Payout)));
    } else {
        SetText("headline", kNoLine);
        SetText("payout", SlotsSpinVerdict::Times(Decimal(0), kLineSign));
        SetText("payout-cash", amounts.Amount(Decimal(0)));
    }
    Render();
    Walk(result, 0, spin);
}

// Shows one line per call and schedules itself for the next, so two lines appear one normal beat
// apart and the conclusion follows a beat after the second. With no lines it goes straight on to
// the scatter and the conclusion. Each timer carries its own copy of the result.
void SlotsLanternScreen::Walk(const SlotsResult& result, std::size_t at, int32_t spin)
{
    if (spin != _spin) return;
    if (at < result.Lines.size()) {
        const SlotsLine& line = result.Lines[at];
        if (SlotsLineOverlay* overlay = _bank.Overlay()) overlay->Show(line.Rows);
        _bank.Mark(line.Rows);
        if (Element* chips = Find("line-chips"))
            chips->Add(
                SlotsSpinVerdict::LineChip(SlotsBoard::LineLabel(line.Line),
                                           SlotsSpinVerdict::Times(Parsed(line.Multiplier), kLineSign)));
        _context.Feel().Play(GameSound::CoinShimmer, LineShimmerLevel);
        _context.Feel().LightPulse();
        After(_root.get(), Client::Framework::ScreenTimers::WholeMs(_motion->NormalMs()),
              [this, result, at, spin] { Walk(result, at + 1, spin); });
        return;
    }
    // The scatter waits until the last line has been shown.
    if (result.Scattered && Find("scatter") != nullptr) {
        SetText("scatter-text",
                std::string(kScatterName) + std::string(kJoin) +
                    SlotsSpinVerdict::Times(Parsed(result.ScatterMultiplier.value_or("")), kLineSign));
        Mark("scatter", kShown, true);
    }
    Conclude(result, spin);
}

// The verdict comes before the books are closed, so on an uninterrupted walk the history entry and
// the new balance do not give the result away early.
void SlotsLanternScreen::Conclude(const SlotsResult& result, int32_t spin)
{
    if (spin != _spin) return;
    const Decimal multiplier = Parsed(result.Multiplier);
    const Decimal payout = Parsed(result.Payout);
    SlotsSpinVerdict::Targets targets;
    targets.Status = Find("status");
    targets.Verdict = Find("verdict");
    targets.Glyph = Find("verdict-glyph");
    targets.Label = Find("verdict-label");
    targets.Reels = Find("reels");
    targets.Ladder = _ladder.get();
    targets.Feedback = &_context.Feel();
    targets.Flare = [this](Client::Feel::HeatTier tier) { _cabinet.Flare(tier); };
    targets.FlareBeforeSounds = true;
    const auto words =
        SlotsSpinVerdict::Conclude(targets, multiplier, _context.Amounts().Amount(payout),
                                   SlotsSpinVerdict::LineCount(result.Lines.size(), result.Scattered));
    // The demo hears only of results that the verdict ranks as a win, not of every return above
    // zero.
    if (words.Kind == SlotsSpinVerdict::Band::Win && _context.Demo)
        _context.Demo->NoteWin(multiplier, payout);
    CloseBooks();
    RequestSocial();
    Render();
}

// Books a settled spin once, whether Conclude or the next tap gets here first. If that tap is then
// refused for lack of balance, the spin number has not moved, so the old walk runs on and its
// Conclude finds nothing left to book.
void SlotsLanternScreen::CloseBooks()
{
    if (!_unconcluded) return;
    const SlotsResult result = std::move(*_unconcluded);
    // An optional that was moved from still holds a value, so without the reset the next call
    // would book the spin again.
    _unconcluded.reset();
    Remember(result);
    // An empty balance means unknown, so the wallet keeps the figure it has.
    if (!result.Balance.empty() && _wallet) _wallet->Learn(Parsed(result.Balance));
    _flow.Release();
}

// Labels are joined in the order the lines arrived, with the scatter last: two lines and a scatter
// give label, label, DIYA SCATTER.
std::string SlotsLanternScreen::Headline(const SlotsResult& result)
{
    std::string headline;
    for (const SlotsLine& line : result.Lines) {
        if (!headline.empty()) headline += kJoin;
        headline += SlotsBoard::LineLabel(line.Line);
    }
    if (result.Scattered) {
        if (!headline.empty()) headline += kJoin;
        headline += kScatterName;
    }
    return headline.empty() ? std::string(kNoLine) : headline;
}

std::string SlotsLanternScreen::FairnessLine(const SlotsResult& result)
{
    // Without a seed hash the whole line is blank, even if a nonce came. A hash a1b2c3d4e5f60718
    // with nonce 7 reads "a1b2c3d4e5f6 · nonce 7", and a hash under twelve characters is shown
    // whole.
    if (!result.SeedHash || result.SeedHash->empty()) return {};
    return result.SeedHash->substr(0, FairnessHashChars) + " \u00b7 nonce " + result.Nonce.value_or("");
}

// ---- the history

void SlotsLanternScreen::Remember(const SlotsResult& result)
{
    ++_spun;
    // Only a return above the stake counts as paid: a multiplier of 1 or 0.5 raises SPUN but not
    // PAID.
    if (Parsed(result.Multiplier) > Decimal(1)) ++_paid;
    _past.insert(_past.begin(), result);
    // The newest spin is first, so the trim drops the oldest. The counters are not trimmed: after
    // 25 spins the strip has ten entries and the tally still says 25.
    if (_past.size() > HistoryLength) _past.resize(HistoryLength);
    RebuildHistory();
}

// Redraws everything from _past, which also lets StartTable fill a newly bound layout with spins
// from an earlier enabling.
void SlotsLanternScreen::RebuildHistory()
{
    if (Element* history = Find("history")) {
        history->Clear();
        for (const SlotsResult& past : _past) {
            const Decimal m = Parsed(past.Multiplier);
            auto item = std::make_shared<Element>();
            item->AddClass("sl-screen__history-item");
            item->AddClass(SlotsSpinVerdict::ChipClassOf(m));
            item->SetPickingMode(Platform::Ui::PickingMode::Ignore);
            auto value = std::make_shared<Platform::Ui::Label>(SlotsSpinVerdict::Times(m, kLineSign));
            value->AddClass("sl-screen__history-value");
            value->AddClass("t-num");
            value->SetPickingMode(Platform::Ui::PickingMode::Ignore);
            item->Add(std::move(value));
            history->Add(std::move(item));
        }
    }
    SetText("tally", std::to_string(_spun) + " SPUN \u00b7 " + std::to_string(_paid) + " PAID");
    Mark("trends", "is-empty", _past.empty());
}

} // namespace Casino::Games::SlotsLantern
