// The draw called onto the board, the hits stamp and the estimate, and the settlement of the
// player's tickets with its toast and celebration. Also the driving and inspection operations.
#include "Games/Keno/KenoScreen.h"

#include "Feel/HeatTier.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameArt/Shared/DrawBall.h"
#include "Games/Keno/KenoBoard.h"
#include "Json/JsonValue.h"
#include "Platform/Core/ArgumentException.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

namespace Casino::Games::Keno {

using Client::Feel::GameSound;
using Client::Feel::HapticStrength;
using Client::Feel::HeatTier;
using Client::Feel::Money;
using Models::RoundPhase;
using Platform::Decimal;
using Platform::Ui::Element;

namespace {

// Marks the drawn numbers on the board and then replaces the running estimate with the server's
// result. OnDrawn stores the draw and has its balls called either by a chain of timers or all at
// once; both end in CallBall, which updates the cell, the counts, the stamp, the ladder and the
// estimate. OnMyResult sets _settled, after which the estimate no longer writes the payout.
// DrawHeld tells whether _drawn belongs to the shown round, _calling whether a paced call is
// running, and _revealGen voids timers of an earlier call.
constexpr float kHitVolume = 0.55f;
constexpr float kBallVolume = 0.22f;

std::string Int(int64_t value)
{
    return std::to_string(value);
}

} // namespace

// --- the draw

void KenoScreen::OnDrawn(const KenoOutcome& outcome)
{
    // Adopting comes first: a newer round clears the old draw here, so DrawHeld below answers for
    // the right round.
    if (!AdoptRound(outcome.RoundId)) return;
    if (outcome.Drawn.empty()) return;
    if (DrawHeld()) {
        // Each draw arrives more than once; only a final one that finds the calling stopped short
        // has anything to add.
        if (outcome.Final && static_cast<size_t>(_calledCount) < _drawn.size() && !_calling) {
            Platform::Log::Warning("keno: the staggered call for round " + Int(_roundId) +
                                   " did not finish; completing it from the settlement.");
            // _calledCount is also the index of the next ball: with 12 of 20 called, indexes 0 to
            // 11 are done and the call resumes at 12. While _calling is set the timers are left to
            // finish by themselves.
            CallAtOnceFrom(static_cast<size_t>(_calledCount));
        }
        return;
    }
    _drawn = outcome.Drawn;
    // Takes _roundId and not the outcome's own id, which may be missing; AdoptRound has already
    // matched the two where it is present.
    _outcomeRoundId = _roundId;
    if (!outcome.Final) {
        // The phase is set before the first ball because CallBall writes its progress to the
        // countdown label only in the Drawn phase.
        SetPhase(RoundPhase::Drawn);
        _clock.Clear();
        // Without timings, or with a fast time of zero, there is no pace to follow and the whole
        // draw appears at once.
        if (_motion && _motion->FastMs() > 0)
            StartStaggeredCall();
        else
            CallAtOnceFrom(0);
        return;
    }
    Platform::Log::Warning("keno: round.drawn never reached the screen for round " + Int(_roundId) +
                           "; the draw was recovered from the settlement.");
    // The draw came with the settlement, so it is shown without pacing and the phase is left
    // alone; OnSettled sets that.
    CallAtOnceFrom(0);
}

bool KenoScreen::DrawHeld() const
{
    // Two zero ids don't count as a match: without a known round no draw is held, and CallBall
    // marks nothing.
    return _outcomeRoundId > 0 && _outcomeRoundId == _roundId;
}

int64_t KenoScreen::ExpectedCallingMs() const
{
    if (!_motion || _drawn.empty()) return 1;
    const auto n = static_cast<int64_t>(_drawn.size());
    const int64_t slow = std::min<int64_t>(n, SlowTailBalls);
    // At most the last five balls take the normal time and the rest the fast one. With 120 ms fast
    // and 250 ms normal, 20 balls take 5 × 250 + 15 × 120 = 3050 ms; a draw of three takes 750 ms.
    const float ms =
        _motion->NormalMs() * static_cast<float>(slow) + _motion->FastMs() * static_cast<float>(n - slow);
    return std::max<int64_t>(1, static_cast<int64_t>(ms));
}

void KenoScreen::StartStaggeredCall()
{
    const int64_t generation = ++_revealGen;
    // Set before ScheduleBall, which clears it again if there is nothing to call.
    _calling = true;
    ScheduleBall(0, generation);
    // The watchdog waits one normal beat beyond the expected end: 3300 ms in a call expected to
    // take 3050. It finishes the call only if the same generation is still running and balls are
    // left.
    const int64_t watchMs = std::max<int64_t>(1, ExpectedCallingMs() + NormalMs());
    Later(watchMs, [this, generation] {
        if (generation != _revealGen || !_calling) return;
        if (!DrawHeld() || static_cast<size_t>(_calledCount) >= _drawn.size()) {
            _calling = false;
            return;
        }
        Platform::Log::Warning("keno: the staggered call for round " + Int(_roundId) + " stalled at " +
                               Int(_calledCount) + "/" + Int(static_cast<int64_t>(_drawn.size())) +
                               "; finishing it.");
        CallAtOnceFrom(static_cast<size_t>(_calledCount));
    });
}

void KenoScreen::ScheduleBall(size_t index, int64_t generation)
{
    const size_t n = _drawn.size();
    if (_drawn.empty() || index >= n) {
        _calling = false;
        return;
    }
    // The last balls come at the normal pace, so the call slows into its end.
    const bool tail = index + static_cast<size_t>(SlowTailBalls) >= n;
    // Of 20 balls, indexes 0 to 14 use the fast time and 15 to 19 the normal one, as 15 + 5
    // reaches 20.
    const int64_t delay = tail ? NormalMs() : FastMs();
    Later(delay, [this, index, generation] {
        // Each ball schedules its successor only after it has been called, so stopping one link
        // here ends the whole chain.
        if (generation != _revealGen) return;
        CallBall(index);
        if (index + 1 < _drawn.size())
            ScheduleBall(index + 1, generation);
        else
            _calling = false;
    });
}

void KenoScreen::CallAtOnceFrom(size_t index)
{
    _calling = false;
    // Voids the ball still waiting on a timer. Otherwise it would be called a second time after
    // the loop and, if picked, count twice in _hitCount.
    ++_revealGen;
    for (size_t i = index; i < _drawn.size(); ++i)
        CallBall(i);
}

void KenoScreen::CallBall(size_t index)
{
    if (!DrawHeld() || index >= _drawn.size()) return;
    const int32_t number = _drawn[index];
    // A number off the board, or beyond the cells built, is passed over without a mark or a count.
    if (number < 1 || number > KenoBoard::kNumbers || static_cast<size_t>(number) > _cells.size()) return;
    const auto cellIndex = static_cast<size_t>(number - 1);
    Platform::Ui::Button* cell = _cells[cellIndex];
    const bool picked = _picked[cellIndex];
    // A picked number is a real hit only with a ticket on this round. Without one it is merely
    // marked, yet it still raises _hitCount, which the stamp then words as WOULD HIT.
    const bool ticketHit = picked && TicketOnThisRound();
    if (ticketHit) {
        cell->AddClass("is-hit");
        _hitCells.push_back(cellIndex);
    } else {
        cell->AddClass(picked ? "is-marked" : "is-drawn");
    }
    SetBall(cellIndex, true);
    // Shows the place in the draw, counted from 1, not the number itself.
    _ords[cellIndex]->SetText(Int(static_cast<int64_t>(index) + 1));
    cell->AddClass("is-landing");
    Later(FastMs(), [cell] { cell->RemoveClass("is-landing"); });
    if (ticketHit) {
        Play(GameSound::CoinShimmer, kHitVolume);
        Pulse(HapticStrength::Light, 1);
    } else {
        Play(GameSound::BetTick, kBallVolume);
    }
    _calledCount = static_cast<int32_t>(index) + 1;
    if (_phase == RoundPhase::Drawn && _countdownLabel != nullptr)
        _countdownLabel->SetText("CALLING  " + Int(_calledCount) + " / " + Int(KenoBoard::kDrawnPerRound));
    if (picked) {
        // Raised before the stamp, the payout lookup and the ladder below, which all read it.
        ++_hitCount;
        RenderStamp();
        if (_stamp != nullptr) {
            Element* stamp = _stamp;
            stamp->AddClass("is-hit");
            Later(FastMs(), [stamp] { stamp->RemoveClass("is-hit"); });
            // The paying mark stays on for the rest of the round, unlike the brief hit mark;
            // ClearRoundState removes it.
            if (ticketHit && KenoBoard::PayoutFor(_pickCount, _hitCount) > Decimal::Zero)
                stamp->AddClass("is-paying");
        }
        MarkLiveRung();
    } else {
        RenderStamp();
    }
    RenderEstimate();
}

// --- the stamp, the ladder's live rung and the estimate

void KenoScreen::RenderStamp()
{
    if (_stampValue == nullptr) return;
    std::string value;
    std::string of;
    std::string word;
    // Before the first ball four picks read 4 / 10 PICKED. During the call two hits among them
    // read 2 / 4 with HITS or WOULD HIT, and with no picks the seventh ball reads 7 / 20 DRAWN.
    if (_calledCount == 0) {
        value = Int(_pickCount);
        of = "/ " + Int(KenoBoard::kMaxPicks);
        word = "PICKED";
    } else if (_pickCount > 0) {
        value = Int(_hitCount);
        of = "/ " + Int(_pickCount);
        word = TicketOnThisRound() ? "HITS" : "WOULD HIT";
    } else {
        value = Int(_calledCount);
        of = "/ " + Int(KenoBoard::kDrawnPerRound);
        word = "DRAWN";
    }
    _stampValue->SetText(value);
    if (_stampOf != nullptr) _stampOf->SetText(of);
    if (_stampWord != nullptr) _stampWord->SetText(word);
    if (_stamp != nullptr) _stamp->EnableClass("is-empty", _calledCount == 0 && _pickCount == 0);
}

void KenoScreen::MarkLiveRung()
{
    // With no hits, or no ticket on this round, no rung is lit. At three hits the rung for 3 is
    // live and those below it are past; _rungs and _rungHits pair up by index.
    const bool live = _hitCount > 0 && TicketOnThisRound();
    for (size_t i = 0; i < _rungs.size(); ++i) {
        _rungs[i]->EnableClass("is-live", live && _rungHits[i] == _hitCount);
        _rungs[i]->EnableClass("is-past", live && _rungHits[i] < _hitCount);
    }
}

void KenoScreen::RenderEstimate()
{
    // Once settled, balls still being called must not write an estimate over the server's payout.
    if (_payoutMult == nullptr || _settled) return;
    if (_payout != nullptr) _payout->AddClass("is-estimate");
    std::string mult;
    std::string amount;
    if (_pickCount > 0 && _calledCount > 0 && TicketOnThisRound()) {
        const Decimal m = KenoBoard::PayoutFor(_pickCount, _hitCount);
        if (m <= Decimal::Zero) {
            // While the current hits pay nothing, the amount tells where paying starts. A result
            // of -1 means no hit count pays, and the text stays empty.
            const int32_t from = KenoBoard::FirstPayingHits(_pickCount);
            if (from >= 1) amount = "from " + Int(from) + " hits";
        } else {
            mult = KenoBoard::Label(m) + "\u00d7";
            // Uses the sum on the ticket and falls back to the chosen stake if none is recorded. A
            // sum of 100 at a multiplier of 3 gives an estimate of 300.
            const Decimal base = _onTicket > Decimal::Zero ? _onTicket : _stake;
            amount = "est. " + _amounts.Amount(base * m);
        }
    }
    _payoutMult->SetText(mult);
    if (_payoutAmount != nullptr) _payoutAmount->SetText(amount);
}

void KenoScreen::ClearPayout()
{
    if (_payout != nullptr) _payout->RemoveClass("is-estimate");
    if (_payoutMult != nullptr) _payoutMult->SetText("");
    if (_payoutAmount != nullptr) _payoutAmount->SetText("");
}

// --- the settlement

void KenoScreen::OnSettled(const RoundSettled& e)
{
    if (!AdoptRound(e.RoundId)) return;
    _clock.Start(e.NextRoundInMs);
    SetPhase(RoundPhase::Settled);
    // Only demo play goes on from here, by asking the feed for its settlement. Otherwise results
    // arrive through the feed's MyResult event; both ways end in OnMyResult.
    if (!_context.Demo || !_context.Demo->IsActive()) return;
    _context.Demo->Refresh();
    if (_feed)
        _feed->FetchDemoSettlement(e.RoundId, _life.Bind([this](const MyRoundResult& r) { OnMyResult(r); }));
}

void KenoScreen::OnMyResult(const MyRoundResult& result)
{
    // Only results of older rounds are dropped. A newer id doesn't switch the round, so nothing on
    // the board is cleared here.
    if (_roundId > 0 && result.RoundId > 0 && result.RoundId < _roundId) return;
    _settled = true;
    if (result.Bets.empty()) {
        ClearPayout();
        return;
    }
    Decimal staked;
    Decimal paid;
    Decimal best;
    // Several tickets are shown as one result: stakes of 100 and 50 with payouts of 300 and 0 give
    // 150 staked and 300 paid, while the multiplier is the highest single one and not a total.
    for (const MyBet& bet : result.Bets) {
        staked += Money::Parse(bet.Stake);
        paid += Money::Parse(bet.Payout);
        best = std::max(best, Money::Parse(bet.Multiplier));
    }
    const int32_t hits = HitsFromBets(result.Bets);
    ShowSettledPayout(paid, staked, best);
    if (!_creditsBound && result.Balance && !result.Balance->empty())
        ShowBalance(Money::Parse(*result.Balance), paid > Decimal::Zero);

    // Judged on the totals. With 100 staked, 300 is a win, 100 a returned stake, 40 a part return
    // and 0 a loss; only the first is celebrated.
    if (paid > staked) {
        ShowToast("Ticket paid", Int(hits) + " hits \u00b7 " + _amounts.Amount(paid), "toast--win");
        Celebrate(best, paid);
    } else if (paid > Decimal::Zero && paid == staked) {
        ShowToast("Stake returned", "One hit on a 2-spot returns the stake \u2014 a push, not a win.",
                  "toast--pending");
    } else if (paid > Decimal::Zero) {
        ShowToast("Part returned", _amounts.Amount(paid) + " of " + _amounts.Amount(staked) + ".",
                  "toast--pending");
    } else {
        ShowToast("No hits paid", Int(hits) + " hits on a " + Int(_pickCount) + "-spot.", "toast--loss");
    }
}

int32_t KenoScreen::HitsFromBets(const std::vector<MyBet>& bets) const
{
    // Recounts from the selections in the bets, because the result may come while balls are still
    // being called and _hitCount is only partly raised. Without bets or a held draw that count is
    // all there is.
    if (bets.empty() || !DrawHeld()) return _hitCount;
    const std::unordered_set<int32_t> drawn(_drawn.begin(), _drawn.end());
    // Left empty until a selection can be read, which keeps a readable ticket with 0 hits apart
    // from no readable ticket; only the latter falls back to _hitCount.
    std::optional<int32_t> most;
    for (const MyBet& bet : bets) {
        if (!bet.Selection || bet.Selection->empty()) continue;
        Net::JsonValue selection;
        try {
            selection = Net::JsonValue::Parse(*bet.Selection);
        } catch (const std::exception&) {
            // One malformed selection is skipped, so the other bets still count.
            continue;
        }
        if (selection.IsNull()) continue;
        const Net::JsonValue picks = selection["picks"];
        if (!picks.IsArray()) continue;
        int32_t count = 0;
        for (const Net::JsonValue& pick : picks)
            if (drawn.contains(pick.AsInt(-1))) ++count;
        // Hits are not added up across tickets; the best ticket decides. Picks 3, 17 and 42
        // against a draw holding 3 and 42 count 2.
        most = std::max(most.value_or(0), count);
    }
    return most.value_or(_hitCount);
}

void KenoScreen::ShowSettledPayout(const Decimal& paid, const Decimal& staked, const Decimal& best)
{
    if (_payoutMult == nullptr) return;
    if (_payout != nullptr) _payout->RemoveClass("is-estimate");
    if (paid <= Decimal::Zero) {
        _payoutMult->SetText("");
        if (_payoutAmount != nullptr) _payoutAmount->SetText("no return");
        return;
    }
    _payoutMult->SetText(best > Decimal::Zero ? KenoBoard::Label(best) + "\u00d7" : std::string());
    if (_payoutAmount != nullptr)
        _payoutAmount->SetText(paid > staked ? "+" + _amounts.Amount(paid) : _amounts.Amount(paid));
}

void KenoScreen::Celebrate(const Decimal& best, const Decimal& paid)
{
    // The tier follows the best multiplier and not the amount paid, so a large stake alone doesn't
    // raise the celebration.
    const HeatTier tier = Client::Feel::MultiplierHeat::TierOf(best);
    if (_celebration) _celebration->Fire(tier, _stamp);
    if (_context.Feedback) _context.Feedback->PlayWin(tier);
    if (tier == HeatTier::Max) ReplayHitCells();
    if (_context.Demo) _context.Demo->NoteWin(best, paid);
}

void KenoScreen::ReplayHitCells()
{
    if (!_motion || _hitCells.empty()) return;
    const int64_t beat = NormalMs();
    // Taken without raising it: the replay belongs to the current call and ends when a new round
    // or Detach moves the generation on.
    const int64_t generation = _revealGen;
    for (size_t j = 0; j < _hitCells.size(); ++j) {
        Platform::Ui::Button* cell = _cells[_hitCells[j]];
        // Cells light up one after another in the order they were hit: with a beat of 250 ms they
        // start at 250, 500 and 750, each going off as the next begins.
        Later(beat * static_cast<int64_t>(j + 1), [this, cell, beat, generation] {
            if (generation != _revealGen) return;
            cell->AddClass("is-landing");
            Later(beat, [cell] { cell->RemoveClass("is-landing"); });
        });
    }
}

void KenoScreen::ShowToast(const std::string& title, const std::string& body, std::string_view modifier)
{
    // Recorded before the check below, so the text can be read even where no toast can be shown.
    _lastToast = title + " \u2014 " + body;
    if (_toastHost == nullptr || !_motion) return;
    _toasts.Show(title, body, modifier);
}

// --- preview, driving and inspection

void KenoScreen::PreviewDraw(const std::vector<int32_t>& numbers)
{
    if (numbers.empty() || !_motion) return;
    _drawn = numbers;
    _outcomeRoundId = _roundId;
    SetPhase(RoundPhase::Drawn);
    // Raising the generation voids a call already under way. _calling is not set, as only
    // StartStaggeredCall does that.
    ScheduleBall(0, ++_revealGen);
}

void KenoScreen::ProbeBuild(Element* root)
{
    if (root == nullptr) throw Platform::ArgumentNullException("root");
    // Follows the order of Attach with a document but never reaches Begin, so _begun stays false
    // and a feed attached afterwards is held without being wired.
    _life.Renew();
    _root = root;
    _amounts = _context.Amounts();
    Bind();
    BuildBoard();
    WireButtons();
    _motion = std::make_shared<Client::Feel::MotionTokens>(_root);
    _celebration = std::make_unique<Client::Feel::CelebrationLadder>(_root->Q<Element>("sparks"),
                                                                     _root->Q<Element>("wash"), _motion);
    _toasts.Bind(_toastHost, _motion);
    SetStake(_stake);
    RenderPicks();
    SetPhase(RoundPhase::Unknown);
}

void KenoScreen::ProbeOpen(int64_t roundId)
{
    OnOpened(RoundOpened{roundId, 1, std::nullopt, std::nullopt});
}

void KenoScreen::ProbeLock(int64_t roundId)
{
    OnLocked(RoundLocked{roundId, 1});
}

void KenoScreen::ProbeTicketPlaced(const std::string& stake)
{
    BetAck ack;
    ack.BetId = 1;
    ack.Stake = stake;
    // Goes through the same handler as a real acknowledgement, against the round now shown, so a
    // round has to be opened first for the ticket to count.
    OnTicketAck(_roundId, ack);
}

void KenoScreen::ProbeDraw(int64_t roundId, const std::vector<int32_t>& numbers, bool final)
{
    OnDrawn(KenoOutcome{numbers, roundId, final});
}

void KenoScreen::ProbeSettle(int64_t roundId)
{
    OnSettled(RoundSettled{roundId, 1, 0});
}

void KenoScreen::ProbePick(int32_t number)
{
    Toggle(number);
}

void KenoScreen::ProbeMyResult(int64_t roundId, const std::string& selection, const std::string& stake,
                               const std::string& payout, const std::string& multiplier)
{
    // The multiplier comes before the payout here, the reverse of this method's parameters. Both
    // are strings, so a swap would still compile.
    MyBet bet{1, selection, stake, multiplier, payout, Money::Parse(payout) > Money::Parse(stake)};
    OnMyResult(MyRoundResult{roundId, {bet}, std::nullopt});
}

std::string KenoScreen::ProbeCellState(int32_t number) const
{
    if (number < 1 || number > KenoBoard::kNumbers || static_cast<size_t>(number) > _cells.size()) return "?";
    const auto index = static_cast<size_t>(number - 1);
    const Platform::Ui::Button* cell = _cells[index];
    std::string state = _picked[index] ? "picked" : "plain";
    // A picked number that was hit reads picked+hit; an unpicked one that was drawn reads
    // plain+drawn.
    for (const char* cls : {"hit", "marked", "drawn"})
        if (cell->HasClass(std::string("is-") + cls)) state += std::string("+") + cls;
    return state;
}

std::string KenoScreen::ProbeHitsLabel() const
{
    return _stampWord != nullptr ? _stampWord->Text() : std::string();
}

} // namespace Casino::Games::Keno
