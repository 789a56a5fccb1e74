// The lottery's draws: the feed's life, phases and countdown, the round events, the four balls
// dropping while the drum turns, the settlement, the results strip and the fairness facts. The
// composer and placing are in LotteryScreen.cpp.
#include "Games/Lottery/LotteryScreen.h"

#include "App/Frame/SheetStack.h"
#include "Feel/Haptics/HapticStrength.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameArt/Shared/DrawBallMotion.h"
#include "GameKit/Fairness/FairnessContext.h"
#include "GameKit/Fairness/FairnessPanel.h"
#include "GameKit/RoundCards/ResultBanner.h"
#include "Games/Lottery/LotteryDrumArt.h"
#include "Json/JsonValue.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/RoundViews.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>

namespace Casino::Games::Lottery {

using Client::Feel::GameSound;
using Client::Feel::HapticStrength;
using Models::Money;
using Models::RoundPhase;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using RoundCards::ResultBanner;

namespace {

constexpr float kTumbleVolume = 0.1f;
constexpr float kLandVolume = 0.5f;
constexpr float kLastLandVolume = 0.8f;
constexpr int kDigitBase = 10;
// A last digit of 0 to 4 counts as low and 5 to 9 as high, the same split the range ticket's
// chance line states.
constexpr int kLowTop = 4;

} // namespace

// --- the feed's life

void LotteryScreen::StartFeed()
{
    // A second call while a feed exists returns here, so the hooks, the relay and the tick are not
    // set up twice.
    if (_flow.Feed() != nullptr) return;
    // Decides where the balance comes from: when credits are bound, this screen ignores the
    // balance in settlements and pushes and skips the ReadBalance below.
    _creditsBound = _flow.BindCredits(_context.Demo.get());
    ILotteryFeed* feed =
        _flow.MakeFeed<LiveLotteryFeed>(_feedFactory, _context, kNoTransportWarning, kNoTransportText);
    // Without a feed nothing is hooked and no tick starts; the unknown phase reads NEXT DRAW with
    // an empty deadline.
    if (feed == nullptr) {
        SetPhase(RoundPhase::Unknown, {});
        return;
    }
    // The relay listens after the screen, so a draw's fairness follows its opening.
    _flow.HookTable(*feed, *this);
    _fairnessRelay.Attach(*feed);
    _fairnessHooks.push_back(
        _fairnessRelay.FairnessSeen().Subscribe([this](const LtFairness& record) { OnFairness(record); }));
    if (!_creditsBound) _flow.ReadBalance(*feed);
    // Subscribing waits until the handlers above are in place, so the acknowledgement and the
    // first events find their listeners.
    feed->Subscribe();
    _flow.StartTick(kTickMs, [this] { _flow.Tick(); });
}

// Undoes StartFeed and stops what still moves. The fairness hooks capture this, so they go first,
// then the relay they listen to, then the feed beneath it.
void LotteryScreen::Detach()
{
    // Nothing the back key reaches may call into a screen that has gone.
    if (_context.Sheets && _sheet != nullptr) _context.Sheets->Unregister(_sheet);
    for (Well& well : _wells)
        if (well.Motion) well.Motion->Cancel();
    if (_drum != nullptr) _drum->SetSpinning(false);
    if (_drumHost != nullptr) _drumHost->RemoveClass("is-running");
    _fairnessHooks.clear();
    _fairnessRelay.Detach();
    _flow.DropFeed();
}

// --- rounds

bool LotteryScreen::OfAnotherDraw(int64_t roundId) const
{
    // Both ids must be known before an event can be refused. With draw 7 on screen, an event for 8
    // is refused, while one for 7 or one with no id (0) passes; a screen that has no draw yet
    // accepts whatever comes.
    return roundId >= 1 && _flow.RoundId() >= 1 && roundId != _flow.RoundId();
}

void LotteryScreen::AdoptLimits(const Money& min, const Money& max)
{
    // A zero limit means none was stated, so the last known one stays. OnResynced relies on this
    // when it passes zero for a missing limit.
    if (min.IsPositive()) _serverMin = min;
    if (max.IsPositive()) _serverMax = max;
}

void LotteryScreen::OnRoundOpened(const Models::RoundOpenEvent& e)
{
    // The flow takes the new id before the reset, because the reset redraws the draw card from it.
    // There is no OfAnotherDraw check here: an opening is what moves the screen on to another
    // draw.
    _flow.ResyncRound(e.RoundId);
    AdoptLimits(e.MinStake, e.MaxStake);
    ResetForNewDraw();
    SetPhase(RoundPhase::Open, e.LocksIn);
}

void LotteryScreen::ResetForNewDraw()
{
    // Must run before the clear below, which would otherwise leave nothing to hand over as the
    // last draw.
    _lastDraw = _thisDraw;
    _thisDraw.clear();
    _roundTotal = Money::Zero;
    // The finished draw's settlement must not appear on the new one. The empty callbacks passed to
    // EndReveal just below likewise push no result and present nothing.
    _flow.DropHeldSettlement();
    // A reveal cut short releases the balance it held back.
    _flow.EndReveal({}, {});
    _outcome = LtOutcome{};
    _betCount = 0;
    // Zero lifts the shown-once guard in TakeSettlement and PresentSettlement for the new draw.
    _settledRound = 0;
    ClearSlip();
    if (_banner) _banner->Hide();
    ResetWells();
    _flow.ClearError();
    RenderBetline();
    RenderDrawCard();
}

// Puts the phase on the label, clock, composer and bar. The deadline is stored before the closing
// Tick, which runs by hand so the change does not wait for the next timer step.
void LotteryScreen::SetPhase(RoundPhase phase, const Models::Deadline& deadline)
{
    _phase = phase;
    _flow.SetDeadline(deadline);
    if (_phaseLabel != nullptr) {
        switch (phase) {
        case RoundPhase::Open:
            _phaseLabel->SetText("SALES OPEN");
            break;
        case RoundPhase::Locked:
            _phaseLabel->SetText("SALES CLOSED");
            break;
        case RoundPhase::Drawn:
            _phaseLabel->SetText("DRAWING");
            break;
        // Settled and Unknown both end here: in either case the player is waiting for the next
        // draw.
        default:
            _phaseLabel->SetText("NEXT DRAW");
            break;
        }
    }
    if (_clock != nullptr) {
        _clock->EnableClass("is-open", phase == RoundPhase::Open);
        _clock->EnableClass("is-drawing", phase == RoundPhase::Locked || phase == RoundPhase::Drawn);
    }
    RenderComposer();
    if (_phaseBar != nullptr) _phaseBar->EnableClass("lt__reveal-bar--locked", phase != RoundPhase::Open);
    _flow.Tick();
}

void LotteryScreen::OnRoundLocked(const Models::RoundLockedEvent& e)
{
    if (OfAnotherDraw(e.RoundId)) return;
    EnterLocked(e.DrawsIn);
}

// Shared by the lock event and a resync that lands in a locked draw. The wells go blank and charge
// while the drum turns; the digits come later, through OnRoundDrawn.
void LotteryScreen::EnterLocked(const Models::Deadline& drawsIn)
{
    SetPhase(RoundPhase::Locked, drawsIn);
    for (Well& well : _wells) {
        if (well.Host != nullptr) {
            well.Host->RemoveClass("is-empty");
            well.Host->RemoveClass("is-dropped");
            well.Host->AddClass("is-charging");
        }
        if (well.Digit != nullptr) well.Digit->SetText("");
        if (well.Motion) well.Motion->Lift();
    }
    RunDrum(true);
    if (_caption != nullptr) _caption->SetText("DRAWING");
}

void LotteryScreen::RunDrum(bool running)
{
    if (_drumHost != nullptr) _drumHost->EnableClass("is-running", running);
    if (_drum != nullptr) _drum->SetSpinning(running);
}

void LotteryScreen::ResetWells()
{
    // Delayed steps carry the generation they were started with. Raising it makes the queued
    // drops, tumble steps and reveal end of an older draw return without touching the wells.
    ++_revealGen;
    _landed = kWells;
    RunDrum(false);
    // Until the next lock the wells show the previous draw's digits, or stay empty if there has
    // been none.
    const bool last = _previous.IsPresent();
    if (_caption != nullptr) _caption->SetText(last ? "LAST DRAW" : "WAITING FOR THE FIRST DRAW");
    for (int i = 0; i < kWells; ++i) {
        Well& well = _wells[i];
        if (well.Host != nullptr) {
            well.Host->EnableClass("is-empty", !last);
            for (const std::string_view cls : {"is-charging", "is-tumbling", "is-dropped"})
                well.Host->RemoveClass(cls);
        }
        if (well.Digit != nullptr)
            well.Digit->SetText(last ? std::to_string(_previous.Digit(static_cast<size_t>(i)))
                                     : std::string());
        if (well.Motion) well.Motion->Seat();
    }
    RenderMine();
}

// Plans the whole reveal up front. With a reveal step of 400 ms, a normal step of 200 ms and four
// wells, the balls drop at 400, 800, 1200 and 1600 ms and the reveal ends at 200 + 1600 + 400 =
// 2200 ms, which leaves the last ball time to land.
void LotteryScreen::OnRoundDrawn(const Models::RoundDrawnEvent& e)
{
    if (OfAnotherDraw(e.RoundId)) return;
    _outcome = LtOutcome::FromJson(e.Outcome);
    SetPhase(RoundPhase::Drawn, {});
    // Without exactly four digits there is nothing to reveal. The phase has changed, but this
    // event starts no reveal for a settlement to wait on.
    if (!_outcome.IsPresent()) return;
    // From here until the reveal ends, TakeSettlement holds a settlement back, so the verdict
    // cannot give away digits still in the drum.
    _flow.SetRevealRunning(true);
    // The floor of 1 ms keeps the drops at separate, rising times even if the motion length is
    // zero.
    const int64_t reveal = std::max<int64_t>(_flow.RevealMs(), 1);
    const int64_t gen = ++_revealGen;
    StartTumble(gen);
    for (int i = 0; i < kWells; ++i)
        _flow.Later((i + 1) * reveal, [this, gen, i] {
            if (gen == _revealGen) DropBall(gen, i);
        });
    _flow.Later(std::max<int64_t>(_flow.NormalMs(), 1) + kWells * reveal + reveal,
                [this, gen] { EndReveal(gen); });
}

void LotteryScreen::StartTumble(int64_t gen)
{
    for (Well& well : _wells) {
        if (well.Host != nullptr) {
            for (const std::string_view cls : {"is-charging", "is-dropped", "is-empty"})
                well.Host->RemoveClass(cls);
            well.Host->AddClass("is-tumbling");
        }
        if (well.Motion) well.Motion->Lift();
    }
    RunDrum(true);
    if (_caption != nullptr) _caption->SetText("DRAWING");
    // Lets TumbleStep run: it rolls the wells from _landed upwards and stops once _landed reaches
    // kWells.
    _landed = 0;
    _tumble = 0;
    // Comes after is-dropped has been removed, so the player's digits go back to open instead of
    // being marked against the new outcome early.
    RenderMine();
    _flow.Later(std::max<int64_t>(_flow.FastMs(), 1), [this, gen] { TumbleStep(gen); });
}

// Rolls one shared digit through the wells that have not landed, then schedules itself again. The
// counter wraps by its last digit, so step 12 shows 2. A newer generation or the last landing ends
// the chain.
void LotteryScreen::TumbleStep(int64_t gen)
{
    if (gen != _revealGen || _landed >= kWells) return;
    ++_tumble;
    for (int i = _landed; i < kWells; ++i)
        if (_wells[i].Digit != nullptr) _wells[i].Digit->SetText(std::to_string(_tumble % kDigitBase));
    _context.Feel().Play(GameSound::BetTick, kTumbleVolume);
    _flow.Later(std::max<int64_t>(_flow.FastMs(), 1), [this, gen] { TumbleStep(gen); });
}

void LotteryScreen::DropBall(int64_t gen, int index)
{
    Well& well = _wells[index];
    if (well.Host == nullptr || !_outcome.IsPresent()) return;
    // A well without a motion has no fall to wait for, so its ball is seated at once.
    if (!well.Motion) {
        SeatBall(gen, index);
        return;
    }
    // The generation is checked again when the fall ends, since a new draw may have opened while
    // the ball was in the air.
    well.Motion->Drop([this, gen, index] {
        if (gen == _revealGen) SeatBall(gen, index);
    });
}

void LotteryScreen::SeatBall(int64_t gen, int index)
{
    if (gen != _revealGen) return;
    Well& well = _wells[index];
    if (well.Host != nullptr) {
        for (const std::string_view cls : {"is-charging", "is-tumbling", "is-empty"})
            well.Host->RemoveClass(cls);
        // RenderMine reads this class to tell whether a well has landed, so it must be set before
        // the call at the end.
        well.Host->AddClass("is-dropped");
    }
    if (well.Digit != nullptr)
        well.Digit->SetText(std::to_string(_outcome.Digit(static_cast<size_t>(index))));
    // Takes this well out of the tumble. After index 1 seats, _landed is 2 and TumbleStep writes
    // to wells 2 and 3 alone, leaving the drawn digits in place.
    _landed = index + 1;
    // The last ball gets a stronger pulse and a louder sound, and stops the drum; the earlier ones
    // leave it turning.
    if (index < kWells - 1) {
        _context.Feel().LightPulse();
        _context.Feel().Play(GameSound::CoinShimmer, kLandVolume);
    } else {
        _context.Feel().Vibrate(HapticStrength::Medium, 1);
        _context.Feel().Play(GameSound::CoinShimmer, kLastLandVolume);
        RunDrum(false);
        if (_caption != nullptr) _caption->SetText("THIS DRAW");
    }
    RenderMine();
}

// Closes a reveal that ran its course. The first callback records the outcome as the previous draw
// and adds it to the strip; the second receives a settlement that TakeSettlement held back.
void LotteryScreen::EndReveal(int64_t gen)
{
    if (gen != _revealGen) return;
    _flow.EndReveal(
        [this] {
            if (_outcome.IsPresent()) _previous = _outcome;
            RunDrum(false);
            PushResult();
        },
        [this](const Models::RoundSettledEvent& held) { PresentSettlement(held); });
}

// Shows a finished draw without the tumble, for a resync that arrives after the digits are out.
// The caller must have checked that the outcome is present, since Digit gives 0 for a missing one.
void LotteryScreen::ShowDigitsAtOnce()
{
    // Cancels the pending steps of a running reveal, which could otherwise roll or drop balls over
    // the final digits.
    ++_revealGen;
    _landed = kWells;
    RunDrum(false);
    if (_caption != nullptr) _caption->SetText("THIS DRAW");
    for (int i = 0; i < kWells; ++i) {
        Well& well = _wells[i];
        if (well.Host != nullptr) {
            for (const std::string_view cls : {"is-charging", "is-tumbling", "is-empty"})
                well.Host->RemoveClass(cls);
            well.Host->AddClass("is-dropped");
        }
        if (well.Motion) well.Motion->Seat();
        if (well.Digit != nullptr)
            well.Digit->SetText(std::to_string(_outcome.Digit(static_cast<size_t>(i))));
    }
    _previous = _outcome;
    // A reveal this replaces would have shown the settlement it held: show it now.
    _flow.EndReveal({}, [this](const Models::RoundSettledEvent& held) { PresentSettlement(held); });
    RenderMine();
}

void LotteryScreen::OnResynced(const Models::SubscribeAck& ack)
{
    // A failed acknowledgement, or one without a round, leaves the screen as it was.
    if (!ack.Ok || !ack.Round) return;
    const Models::RoundView& round = *ack.Round;
    // A snapshot of another draw than the one shown is a new draw for this screen: its slip,
    // totals and tickets must not carry over onto it.
    if (round.RoundId != _flow.RoundId()) {
        _flow.ResyncRound(round.RoundId);
        ResetForNewDraw();
    }
    AdoptLimits(ack.MinStake.value_or(Money::Zero), ack.MaxStake.value_or(Money::Zero));
    // The count can only rise within a draw: with 12 shown, a late 9 changes nothing.
    // ResetForNewDraw puts it back to zero.
    if (ack.BetCount > _betCount) _betCount = ack.BetCount;
    RenderDrawCard();
    switch (round.Phase) {
    case RoundPhase::Locked:
        EnterLocked(round.DrawsIn);
        break;
    case RoundPhase::Open:
        SetPhase(RoundPhase::Open, round.LocksIn);
        break;
    // Drawn, settled and other phases show the digits if the snapshot has them. PushResult skips a
    // draw already at the head of the strip, so repeated resyncs do not list it twice.
    default:
        _outcome = LtOutcome::FromJson(round.Outcome);
        if (_outcome.IsPresent()) {
            ShowDigitsAtOnce();
            PushResult();
        }
        SetPhase(round.Phase, round.EndsIn);
        break;
    }
}

void LotteryScreen::OnPeerBet(const SharedRounds::PeerBet& bet)
{
    if (OfAnotherDraw(bet.RoundId)) return;
    if (bet.BetCount > _betCount) _betCount = bet.BetCount;
    RenderDrawCard();
}

void LotteryScreen::OnBalanceChanged(const Models::BalanceChangedEvent& push)
{
    // Bound credits are the balance's source, so a pushed balance must not overwrite them.
    if (_creditsBound) return;
    if (push.BalanceKnown)
        _flow.SetBalance(push.Balance);
    else
        _flow.ShowBalanceUnknown();
}

// --- settlement

void LotteryScreen::OnRoundSettled(const Models::RoundSettledEvent& e)
{
    if (OfAnotherDraw(e.RoundId)) return;
    TakeSettlement(e);
}

void LotteryScreen::TakeSettlement(const Models::RoundSettledEvent& e)
{
    // A draw's settlement is shown once: a repeat would settle the slip and pay the banner twice.
    if (_settledRound >= 1 && e.RoundId == _settledRound) return;
    // The balance is passed on even while a reveal runs; the rows and the banner are what wait in
    // the held settlement.
    if (!_creditsBound && e.Balance) _flow.SetBalance(*e.Balance);
    if (_flow.RevealRunning()) {
        _flow.HoldSettlement(e);
        return;
    }
    PresentSettlement(e);
}

// Handles the settlement of the draw as a whole: the phase, the next deadline and the ticket
// count. On demo it also fetches the player's own result, which then goes through TakeSettlement
// like a live one.
void LotteryScreen::OnPublicSettled(const Models::RoundSettledEvent& e)
{
    if (OfAnotherDraw(e.RoundId)) return;
    SetPhase(RoundPhase::Settled, e.NextRoundIn);
    if (e.BetCount > _betCount) _betCount = e.BetCount;
    RenderDrawCard();
    if (!_context.OnDemo()) return;
    _flow.FetchDemoSettlement(_flow.Feed(), _context.Demo.get(), e.RoundId,
                              [this](const Models::RoundSettledEvent& demo) { TakeSettlement(demo); });
}

void LotteryScreen::PresentSettlement(const Models::RoundSettledEvent& e)
{
    // Checked here as well, because a held settlement comes straight from the flow's EndReveal and
    // does not pass TakeSettlement's check again.
    if (_settledRound >= 1 && e.RoundId == _settledRound) return;
    // Returns before _settledRound is set, so an empty settlement does not block a later one for
    // the same draw that carries bets.
    if (e.Bets.empty()) {
        RenderBetline();
        return;
    }
    _settledRound = e.RoundId;
    for (const Models::SettledBet& bet : e.Bets) {
        const auto it = _slipRows.find(bet.BetId);
        // A bet with no row on this slip is skipped here but still goes into the totals below.
        if (it != _slipRows.end()) SettleRow(*it->second, bet);
    }
    const RoundCards::SettlementTotals totals = RoundCards::SettlementTotals::Of(e);
    if (_banner) {
        // Something back but not more than staked is a part return, shown with what came back;
        // LOST with the stake only when nothing came back.
        const auto tier = RoundCards::RoundTableFlow::ShowVerdict(*_banner, _ladder.get(), _context, totals,
                                                                  {"WON", "PART BACK", "LOST", 1.0f});
        // The grand look needs both a celebration tier and a best result of at least kGrandFrom;
        // otherwise the class is taken off, so it does not linger from an earlier win.
        if (Element* root = _banner->Root())
            root->EnableClass("is-grand", tier.has_value() && totals.Best >= Platform::Decimal(kGrandFrom));
    }
    RenderBetline();
}

// A row is won only if more came back than was staked. A stake of 50 that pays 20 is marked lost,
// yet its text shows the 20 with a plus and the multiplier; the lost stake appears with a minus
// only when nothing came back.
void LotteryScreen::SettleRow(SlipRow& row, const Models::SettledBet& bet)
{
    if (row.Root != nullptr) {
        row.Root->RemoveClass("is-pending");
        row.Root->RemoveClass("is-staked");
        row.Root->AddClass(bet.Payout > bet.Stake ? "is-won" : "is-lost");
    }
    if (row.Amount == nullptr) return;
    if (bet.Payout.IsPositive())
        row.Amount->SetText(std::string(Client::Feel::Money::kPlus) + _flow.Amount(bet.Payout) +
                            "  \u00b7  " + Client::Feel::Money::ToMultiplier(bet.Multiplier.Value()) +
                            "\u00d7");
    else
        row.Amount->SetText(std::string(Client::Feel::Money::kMinusSign) + _flow.Amount(bet.Stake));
}

// --- the draw card, the mine labels and the results

void LotteryScreen::RenderDrawCard()
{
    if (_drawId != nullptr)
        _drawId->SetText(_flow.RoundId() < 1 ? std::string("NEXT DRAW")
                                             : "DRAW " + std::to_string(_flow.RoundId()));
    if (_drawCount != nullptr)
        _drawCount->SetText(_betCount < 1 ? std::string("no tickets yet")
                                          : std::to_string(_betCount) + " tickets in");
}

// Writes the player's own digits under the wells and, once a ball has landed, whether each one
// hit. Runs again on every landing, so the marks appear ball by ball.
void LotteryScreen::RenderMine()
{
    const int32_t n = RequiredDigits();
    // Only these two kinds are compared position by position. A box wins in any order, so a hit or
    // miss on one well would mislead.
    const bool marks = _type == LtBetType::Ticket4 || _type == LtBetType::Straight;
    for (int i = 0; i < kWells; ++i) {
        Label* mine = _wells[i].Mine;
        if (mine == nullptr) continue;
        for (const std::string_view cls : {"is-open", "is-hit", "is-miss"})
            mine->RemoveClass(cls);
        // Lines the digits up with the right-hand wells. With four wells and two digits, wells 0
        // and 1 give -2 and -1 and show a dash, while wells 2 and 3 take digits 0 and 1.
        const int index = i - (kWells - n);
        if (n == 0 || index < 0 || index >= static_cast<int>(_digits.size())) {
            mine->SetText("-");
            continue;
        }
        const char digit = _digits[static_cast<std::size_t>(index)];
        Element* host = _wells[i].Host;
        const bool landed = host != nullptr && host->HasClass("is-dropped");
        if (landed && _outcome.IsPresent() && marks) {
            const bool hit = digit - '0' == _outcome.Digit(static_cast<size_t>(i));
            mine->SetText(std::string(1, digit) + (hit ? " HIT" : " MISS"));
            mine->AddClass(hit ? "is-hit" : "is-miss");
        } else {
            mine->SetText(std::string(1, digit));
            mine->AddClass("is-open");
        }
    }
}

void LotteryScreen::PushResult()
{
    if (!_outcome.IsPresent()) return;
    // The newest result is at the front, so comparing with it is enough to catch a repeat of the
    // current draw.
    if (!_results.empty() && _flow.RoundId() >= 1 && _results.front().RoundId == _flow.RoundId()) return;
    _results.insert(_results.begin(),
                    HistoryEntry{_flow.RoundId(), _outcome.ResultString(), _outcome.Digit(3)});
    if (_results.size() > kHistoryMax) _results.resize(kHistoryMax);
    RenderHistory();
}

void LotteryScreen::RenderHistory()
{
    // The strip may be a scroll view: its entries live in its content, not among its parts.
    Element* strip = _history != nullptr ? _history->ContentContainer() : nullptr;
    if (strip != nullptr) {
        // The hooks belong to the buttons about to be removed, so they are released before the
        // strip is emptied.
        _historyHooks.clear();
        strip->Clear();
        if (_results.empty()) {
            auto empty = std::make_shared<Element>();
            empty->AddClass("lt__history-item");
            empty->AddClass("lt__history-item--empty");
            // The placeholder stands for no draw, so it takes no pointer input.
            empty->SetPickingMode(Platform::Ui::PickingMode::Ignore);
            auto glyph = std::make_shared<Label>("\u2014");
            glyph->AddClass("lt__history-glyph");
            empty->Add(glyph);
            strip->Add(empty);
        }
        for (const HistoryEntry& entry : _results) {
            auto item = std::make_shared<Button>();
            item->AddClass("lt__history-item");
            auto glyph = std::make_shared<Label>(entry.Result);
            glyph->AddClass("lt__history-glyph");
            glyph->AddClass("t-num");
            item->Add(glyph);
            // Copied by value: the click handler outlives this loop, and entries in _results move
            // when a new draw is inserted.
            const int64_t round = entry.RoundId;
            _historyHooks.push_back(item->Clicked.Subscribe([this, round] { OpenFairness(round); }));
            strip->Add(item);
        }
    }
    // The trend is separate from the strip and is still written when there is no strip.
    if (_trend == nullptr) return;
    if (_results.empty()) {
        _trend->SetText("Results land here as draws settle.");
        return;
    }
    int odd = 0;
    int low = 0;
    for (const HistoryEntry& entry : _results) {
        // Even and high are what remains of the total. Last digits 3, 4 and 8 give ODD 1, EVEN 2,
        // LOW 2 and HIGH 1.
        if (entry.LastDigit % 2 == 1) ++odd;
        if (entry.LastDigit <= kLowTop) ++low;
    }
    const int n = static_cast<int>(_results.size());
    _trend->SetText("Last digit over " + std::to_string(n) + " draws  \u00b7  ODD " + std::to_string(odd) +
                    "  EVEN " + std::to_string(n - odd) + "  \u00b7  LOW " + std::to_string(low) + "  HIGH " +
                    std::to_string(n - low));
}

// --- fairness

void LotteryScreen::OnFairness(const LtFairness& record)
{
    if (record.RoundId < 1) return;
    // The hash and the seed can arrive in separate records. A field that is missing or empty is
    // filled from the stored record, so a later record with just the seed keeps the earlier hash;
    // a field with text replaces the old one.
    LtFairness merged = record;
    if (const auto it = _fairness.find(record.RoundId); it != _fairness.end()) {
        if (!merged.SeedHash || merged.SeedHash->empty()) merged.SeedHash = it->second.SeedHash;
        if (!merged.ServerSeed || merged.ServerSeed->empty()) merged.ServerSeed = it->second.ServerSeed;
    }
    _fairness[record.RoundId] = merged;
}

// Opens the panel for one draw. A draw without a record still opens, with the slug alone.
void LotteryScreen::OpenFairness(int64_t roundId)
{
    if (_root == nullptr) return;
    auto context = std::make_shared<Client::Fairness::FairnessContext>();
    context->Slug = std::string(kSlug);
    if (const auto it = _fairness.find(roundId); it != _fairness.end()) {
        context->CurrentSeedHash = it->second.SeedHash;
        // The last-settled fields are filled only once the seed is known; before that the panel
        // gets just the hash.
        if (it->second.ServerSeed && !it->second.ServerSeed->empty()) {
            context->LastSettledRoundId = roundId;
            context->LastRevealedSeed = it->second.ServerSeed;
            context->LastSeedHash = it->second.SeedHash;
        }
    }
    (void)Client::Fairness::FairnessPanel::Open(_root, context, _context.ForFairness());
}

} // namespace Casino::Games::Lottery
