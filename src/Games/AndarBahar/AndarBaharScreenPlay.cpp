// The player's half of the table: settlements, bets and rebet, the history rail and its streak,
// the bet and social lines, the balance and the fairness panel. The round flow is in
// AndarBaharScreen.cpp, the deal in AndarBaharDeal.cpp.
#include "Games/AndarBahar/AndarBaharScreen.h"

#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameKit/Fairness/FairnessContext.h"
#include "GameKit/Fairness/FairnessPanel.h"
#include "GameKit/RoundCards/ResultBanner.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "Json/JsonValue.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/BalanceFigure.h"
#include "Models/RoundEvents.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>

namespace Casino::Games::AndarBahar {

using Client::Feel::GameSound;
using Models::Money;
using Models::RoundPhase;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using RoundCards::ResultBanner;

// --- settlement

void AndarBaharScreen::OnRoundSettled(const Models::RoundSettledEvent& e)
{
    // A settlement of an earlier round still moves the money; nothing of this round changes.
    if (_flow.IsStale(e.RoundId)) {
        // A settlement without a balance leaves the figure as it is, and with demo credits bound
        // the real balance is not shown at all.
        if (!_creditsBound && e.Balance) _flow.SetBalance(*e.Balance);
        return;
    }
    (void)_flow.AdmitRound(e.RoundId);
    // The phase moves even if cards are still falling, so betting stays closed while the result
    // waits.
    _phases.SetPhase(RoundPhase::Settled, e.NextRoundIn);
    if (!_creditsBound && e.Balance) _flow.SetBalance(*e.Balance);
    // The banner and the cell colours would give the result away before the cards do, so the
    // settlement is parked with the flow until the reveal is over.
    if (_flow.RevealRunning()) {
        _flow.HoldSettlement(e);
        return;
    }
    PresentSettlement(e);
}

// Handles the settlement that goes to the whole table and carries no result for this player. Real
// play takes only the bet count from it. In demo it is the signal to fetch the demo result, which
// then goes through the same PresentSettlement as a real one.
void AndarBaharScreen::OnPublicSettled(const Models::RoundSettledEvent& e)
{
    if (_flow.IsStale(e.RoundId)) return;
    _betCount = e.BetCount;
    RenderSocial();
    if (!_context.OnDemo()) return;
    _flow.FetchDemoSettlement(_flow.Feed(), _context.Demo.get(), e.RoundId,
                              [this](const Models::RoundSettledEvent& demo) { PresentSettlement(demo); });
}

// Colours the cells, rebuilds the rebet memory from the settled bets and raises the verdict. It
// can run later than the event itself, after a held reveal or a demo fetch.
void AndarBaharScreen::PresentSettlement(const Models::RoundSettledEvent& e)
{
    // Step 1: without bets the rebet memory stays.
    if (e.Bets.empty()) {
        RenderBetline();
        return;
    }
    // Steps 2 and 3.
    _lastRoundBets.clear();
    // The total is the sum of the remembered bets and Remember adds to both, so they are cleared
    // together.
    _lastRoundTotal = Money::Zero;
    for (const auto& [key, bet] : RoundCards::BetsByCell(e, RoundCards::SelectionKey)) {
        if (const auto it = _cells.find(key); it != _cells.end()) {
            Button& button = *it->second.Button;
            for (const std::string_view each : {"is-pending", "is-staked", "is-live"})
                button.RemoveClass(each);
            // A cell counts as won on any positive payout, even one below its stake: 100 staked
            // with 50 back shows the 50 with a plus. A lost cell shows the stake that went.
            button.AddClass(bet.Payout.IsPositive() ? "is-won" : "is-lost");
            if (Label* label = it->second.StakeLabel)
                label->SetText(bet.Payout.IsPositive() ? "+" + _flow.Amount(bet.Payout)
                                                       : _flow.Amount(bet.Stake));
        }
        // Outside the cell lookup, so a settled bet is remembered even when the document has no
        // button for it.
        Remember(key, bet.Stake);
    }
    // Step 4.
    if (_lastRoundBets.empty())
        for (const auto& [key, amount] : _staked)
            Remember(key, amount);
    // Waits until the memory is complete, including the fallback to the locally accepted stakes,
    // because the label shows its total.
    RenderRebet();
    // Step 6.
    (void)RoundCards::RoundTableFlow::ShowVerdict(*_banner, _ladder.get(), _context,
                                                  RoundCards::SettlementTotals::Of(e),
                                                  {"WON", "PART BACK", "LOST", LossVolume});
    RenderBetline();
}

// --- bets

Money AndarBaharScreen::MinStakeNow() const
{
    // A minimum held by the phase table takes precedence; the board's own figure is the fallback.
    return _phases.MinStakeOr(AbBoard::MinStake());
}

// Turns a tap into a bet of the rail's current stake, or of DefaultStake (100) if there is no
// rail. A player who may not play is turned away without an error line here, while a closed round
// gets one.
void AndarBaharScreen::OnCellPressed(const std::string& key)
{
    if (!_context.MayPlay()) return;
    if (_phases.Phase() != RoundPhase::Open) {
        _flow.ShowError("Bets are closed for this round.");
        return;
    }
    (void)PlaceStake(key, _rail ? _rail->Stake() : Money(Decimal(DefaultStake)));
}

// True means that the bet was sent, not that it was accepted; the verdict arrives in
// OnBetAnswered. False means that nothing left the screen, which Rebet takes as its signal to
// stop.
bool AndarBaharScreen::PlaceStake(const std::string& key, const Money& stake)
{
    if (_flow.Feed() == nullptr) return false;
    const auto it = _cells.find(key);
    if (it == _cells.end()) return false;
    // The checks stop at the first refusal, so a stake that breaks several limits is answered for
    // one of them only. The cap is tested against what the round already holds: with 900 accepted
    // and a cap of 1000, a stake of 200 is refused.
    if (_flow.RefusesBelow(stake, MinStakeNow()) || _flow.RefusesAbove(stake, _phases.ServerMax()) ||
        _flow.RefusesPastCap(stake, _roundTotal, AbBoard::MaxRoundTotal()) ||
        _flow.RefusesUncovered(stake, _context.OnDemo(), _context.Demo.get()))
        return false;
    _flow.ClearError();
    _context.Feel().LightPulse();
    _context.Feel().Play(GameSound::ChipPlace, 1.0f);
    Cell& cell = it->second;
    // While the answer is pending the label shows this press alone. On a cell holding 100, a press
    // of 50 reads 50, then 150 if it is accepted, or 100 again if it is refused.
    cell.Button->AddClass("is-pending");
    if (cell.StakeLabel != nullptr) cell.StakeLabel->SetText(_flow.Amount(stake));
    // Kept with the request, so that an answer arriving after the table has moved on can be told
    // apart from one for the current round.
    const int64_t roundAtSend = _flow.RoundId();
    // The key and the stake are copied into the callback, because the references passed in may be
    // gone when the answer comes.
    _flow.Feed()->PlaceBet(key, stake, roundAtSend,
                           _life.Bind([this, key, stake, roundAtSend](const AbBetAck& ack) {
                               OnBetAnswered(key, stake, roundAtSend, ack);
                           }));
    return true;
}

void AndarBaharScreen::OnBetAnswered(const std::string& key, const Money& stake, int64_t roundAtSend,
                                     const AbBetAck& ack)
{
    // Must precede every change below: an answer to an earlier round's bet would otherwise add its
    // stake to the new round, whose cells have already been cleared.
    if (_flow.AnswersAnotherRound(ack, roundAtSend, _creditsBound)) return;
    // The key passed PlaceStake's lookup before the bet went out, so at() relies on the cell still
    // being there.
    Cell& cell = _cells.at(key);
    cell.Button->RemoveClass("is-pending");
    if (ack.Ok) {
        // Several bets on one cell add up, and the first one starts from zero. _roundTotal grows
        // by the same stake, so it stays the sum over the cells.
        _staked[key] = StakedOn(key) + stake;
        _roundTotal += stake;
        cell.Button->AddClass("is-staked");
        if (cell.StakeLabel != nullptr) cell.StakeLabel->SetText(_flow.Amount(_staked[key]));
        if (!_creditsBound && ack.Balance) _flow.SetBalance(*ack.Balance);
        RenderBetline();
        RenderRebet();
        return;
    }
    // A refusal takes back only the pending look. Bets accepted earlier on this cell still stand,
    // so the label returns to their sum and the staked mark goes only if there were none.
    const Money total = StakedOn(key);
    if (total.IsZero()) {
        cell.Button->RemoveClass("is-staked");
        if (cell.StakeLabel != nullptr) cell.StakeLabel->SetText("");
    } else if (cell.StakeLabel != nullptr) {
        cell.StakeLabel->SetText(_flow.Amount(total));
    }
    _flow.ShowError(Describe(
        ack.Error.value_or(std::string(SharedRounds::LiveSharedRoundFeed::kUnknownError)), ack.Message));
}

// Known codes get the table's own wording even when the server sent a message. The server's text
// is used for stake_out_of_range, where it can name the actual limits, and for codes missing from
// the map.
std::string AndarBaharScreen::Describe(std::string_view code, const std::optional<std::string>& message)
{
    // Built on the first call and then shared. The transparent comparator lets the string_view be
    // looked up without making a string.
    static const std::map<std::string, std::string, std::less<>> texts{
        {"insufficient_funds", "Not enough balance for this bet."},
        {"round_closed", "Betting closed before this reached the table."},
        {"invalid_state", "The round closed before this reached us."},
        {"invalid_selection", "That bet is not offered on this table."},
        {"validation_error", "That bet is not valid right now."},
        {"not_found", "This table is not accepting bets."},
        {"game_unavailable", "This table is closed right now."},
        {"account_inactive", "This account cannot place bets."},
        {"unauthorized", "Sign in again to keep playing."},
        {"network_unreachable", "Cannot reach the table. Check your connection."},
        {"timeout", "The table took too long to answer. The bet was not placed."},
        {"cancelled", "That bet was cancelled."},
        {"demo_credits_exhausted", "Out of demo credits."},
        {"demo_topup_refused", "You still have demo credits to play with."},
        {"demo_session_expired", "The demo session ended. Start another, it is free."},
        {"demo_rate_limited", "Too many demo bets. Wait a moment."},
        {"demo_not_available", "This game cannot be played in demo."},
    };
    // An empty message counts as none, so the player does not get a blank error line.
    const bool hasMessage = message && !message->empty();
    if (code == "stake_out_of_range")
        return hasMessage ? *message : "That stake is outside this table's limits.";
    if (const auto it = texts.find(code); it != texts.end()) return it->second;
    return hasMessage ? *message : "Something went wrong. Try again.";
}

// --- rebet

void AndarBaharScreen::Rebet()
{
    if (!_context.MayPlay()) return;
    if (_phases.Phase() != RoundPhase::Open) {
        _flow.ShowError("Bets are closed for this round.");
        return;
    }
    if (_lastRoundBets.empty()) return;
    // Works on a copy, so a change to the memory while the bets go out cannot invalidate the loop.
    const auto remembered = _lastRoundBets;
    for (const auto& [key, amount] : remembered) {
        // A remembered bet without a cell is passed over and does not end the loop, unlike a
        // refusal.
        if (!_cells.contains(key)) continue;
        // Stops at the first refusal but does not take back what was sent. With 100 on andar and
        // 200 on bahar remembered, a refused 200 leaves the 100 in play.
        if (!PlaceStake(key, amount)) break;
    }
    RenderRebet();
}

// Keeps one entry per key in the order first seen: 100 and then 50 on the same key give a single
// entry of 150, which rebet sends as one bet.
void AndarBaharScreen::Remember(const std::string& key, const Money& amount)
{
    const auto it = std::find_if(_lastRoundBets.begin(), _lastRoundBets.end(),
                                 [&key](const auto& entry) { return entry.first == key; });
    if (it != _lastRoundBets.end())
        it->second += amount;
    else
        _lastRoundBets.emplace_back(key, amount);
    _lastRoundTotal += amount;
}

void AndarBaharScreen::RenderRebet()
{
    // Offered only before the first accepted bet of an open round. Since _roundTotal moves on
    // acceptance, the offer is withdrawn by OnBetAnswered and not at the moment of the press.
    const bool offered = !_lastRoundBets.empty() && _lastRoundTotal.IsPositive() &&
                         _phases.Phase() == RoundPhase::Open && _roundTotal.IsZero();
    if (_rebet != nullptr) _rebet->EnableClass("is-shown", offered);
    if (_rebetLabel != nullptr)
        _rebetLabel->SetText(offered ? "REBET  " + _flow.Amount(_lastRoundTotal) : "REBET");
}

// --- lines

void AndarBaharScreen::RenderBetline()
{
    if (_betlineTotal != nullptr)
        _betlineTotal->SetText(_roundTotal.IsZero() ? std::string()
                                                    : "On the table  " + _flow.Amount(_roundTotal));
    // An error has to be readable even when nothing is staked, so either one is enough to show the
    // line.
    if (_betline != nullptr)
        _betline->EnableClass("is-shown",
                              !_roundTotal.IsZero() || (_error != nullptr && !_error->Text().empty()));
}

void AndarBaharScreen::OnBalanceChanged(const Models::BalanceChangedEvent& e)
{
    // Two conditions, because demo play can be on without a credits source having been bound to
    // the figure.
    if (_creditsBound || _context.OnDemo()) return;
    // An unknown balance gets its own display, so that it is not mistaken for a balance of zero.
    if (e.BalanceKnown)
        _flow.SetBalance(e.Balance);
    else
        _flow.ShowBalanceUnknown();
}

void AndarBaharScreen::OnPeerBet(const AbPeerBet& bet)
{
    // A peer bet without a positive count keeps the last known count.
    if (bet.BetCount > 0) _betCount = bet.BetCount;
    // Demo play does not pick up names and stakes of other players. A bet without a display name
    // leaves the previous ticker text in place.
    if (!_context.OnDemo() && !bet.DisplayName.empty())
        _lastPublicBet = bet.DisplayName + "  " + _flow.Amount(bet.Stake);
    RenderSocial();
}

void AndarBaharScreen::RenderSocial()
{
    if (_socialCount != nullptr)
        _socialCount->SetText(_betCount < 1    ? std::string()
                              : _betCount == 1 ? std::string("1 bet on this round")
                                               : std::to_string(_betCount) + " bets on this round");
    if (_socialTicker != nullptr) _socialTicker->SetText(_lastPublicBet);
}

void AndarBaharScreen::ToggleContext()
{
    // The panel's new state decides how the button looks, so the two cannot drift apart. Without a
    // panel the button simply flips its own class.
    const bool open = _contextPanel != nullptr ? _contextPanel->ToggleClass("is-open") : false;
    if (_contextToggle != nullptr)
        _contextToggle->EnableClass("is-open",
                                    _contextPanel != nullptr ? open : !_contextToggle->HasClass("is-open"));
    _context.Feel().LightPulse();
}

// --- history

void AndarBaharScreen::PushHistory(const std::string& winner)
{
    // Without a rail the result is not recorded either, so the history size and the streak stay as
    // they were.
    if (_historyRail == nullptr) return;
    // _recent, the rail's chips and _historyHooks run in parallel, newest first, and are cut to
    // the same depth. A change to how one of them is filled or trimmed has to be made to the
    // others.
    _recent.insert(_recent.begin(), HistoryEntry{winner, _flow.RoundId()});
    while (_recent.size() > HistoryDepth)
        _recent.pop_back();
    // Two-way choice: a winner other than "andar" is drawn as bahar.
    const bool andar = winner == "andar";
    auto chip = std::make_shared<Button>();
    chip->AddClass("ab__history-item");
    chip->AddClass(andar ? "ab__history-item--andar" : "ab__history-item--bahar");
    chip->SetText("");
    auto glyph = std::make_shared<Label>(andar ? "A" : "B");
    glyph->AddClass("ab__history-glyph");
    // The labels cover the chip, so they let presses through to the button beneath them.
    glyph->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    // Reads the count from the current outcome, so this has to run before ClearRound resets it.
    auto count = std::make_shared<Label>(std::to_string(_outcome.Position));
    count->AddClass("ab__history-count");
    count->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    chip->Add(glyph);
    chip->Add(count);
    // A new chip has no place until the next layout: it refits the rail once it has one.
    chip->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { FitRail(); }));
    const int64_t round = _flow.RoundId();
    // The empty subscription holds the chip's place. Without it the trimming below would reach the
    // hook of a chip that is still on the rail.
    _historyHooks.push_front(round > 0 ? chip->Clicked.Subscribe([this, round] { OpenRoundProof(round); })
                                       : Platform::Subscription{});
    _historyRail->Insert(0, chip);
    while (_historyRail->ChildCount() > HistoryDepth)
        _historyRail->RemoveAt(_historyRail->ChildCount() - 1);
    while (_historyHooks.size() > HistoryDepth)
        _historyHooks.pop_back();
    // The insertion shifts the older chips, but their new positions exist only after a layout
    // pass, so the fit is put off.
    _flow.Later(1, [this] { FitRail(); });
    RenderStreak();
}

// Counts how many of the newest results share one winner. Newest first, andar, andar, bahar gives
// a run of 2 and the text "A RUN 2". The history is capped, so a run reads 12 at most.
void AndarBaharScreen::RenderStreak()
{
    if (_streak == nullptr) return;
    _streak->RemoveClass("ab__streak--andar");
    _streak->RemoveClass("ab__streak--bahar");
    std::size_t run = 0;
    const std::string leader = _recent.empty() ? std::string() : _recent.front().Winner;
    while (run < _recent.size() && _recent[run].Winner == leader)
        ++run;
    // One result is not yet a streak, and an empty history has no leader; both hide the badge.
    if (leader.empty() || run < 2) {
        _streak->RemoveClass("is-shown");
        if (_streakText != nullptr) _streakText->SetText("");
        return;
    }
    const bool andar = leader == "andar";
    _streak->AddClass(andar ? "ab__streak--andar" : "ab__streak--bahar");
    _streak->AddClass("is-shown");
    if (_streakText != nullptr)
        _streakText->SetText(std::string(andar ? "A" : "B") + " RUN " + std::to_string(run));
}

void AndarBaharScreen::FitRail()
{
    if (_historyRail == nullptr) return;
    const float w = _historyRail->ContentRect().Width;
    // Before the first layout the width is not usable, and judging by it would mark chips as
    // clipped for no reason.
    if (!std::isfinite(w) || w <= 1) return;
    for (const auto& chip : _historyRail->Children()) {
        const auto box = chip->Layout();
        const float right = box.X + box.Width;
        if (!std::isfinite(right)) continue;
        // Half a unit of slack absorbs layout rounding: on a rail 300 wide, a chip ending at 300.4
        // stays and one ending at 301 is clipped. The class is set both ways, so chips return when
        // the rail grows.
        chip->EnableClass("is-clipped", right > w + 0.5f);
    }
}

// Drops the currency unit when it no longer fits beside the amount. In a row of 120, an amount of
// 90, a gap of 4 and a unit of 30 make 124, so the unit goes; once the amount shrinks to 80, the
// sum is 114 and it returns.
void AndarBaharScreen::FitStakeRow()
{
    if (_stakeRow == nullptr || _stakeCurrency == nullptr || _stakeAmount == nullptr) return;
    const float r = _stakeRow->ContentRect().Width;
    if (!std::isfinite(r) || r <= 1) return;
    const float currency = _stakeCurrency->Layout().Width;
    // Measured only while the unit is shown and then remembered. A dropped unit's own width would
    // not tell whether there is room to bring it back.
    if (!_stakeCurrency->HasClass("is-unit-dropped") && std::isfinite(currency) && currency > 0)
        _currencyWidth = currency;
    // Until the unit has been measured once there is nothing to compare, so its state stays as it
    // is.
    if (!std::isfinite(_currencyWidth)) return;
    const float a = _stakeAmount->Layout().Width;
    if (!std::isfinite(a) || a <= 0) return;
    const float marginRaw = _stakeCurrency->Resolved().MarginRight();
    const float gap = std::isfinite(marginRaw) && marginRaw > 0 ? marginRaw : 0.0f;
    // The half unit of slack keeps rounding in the layout from switching the unit on and off.
    _stakeCurrency->EnableClass("is-unit-dropped", a + gap + _currencyWidth > r + 0.5f);
}

void AndarBaharScreen::OpenRoundProof(int64_t roundId)
{
    if (roundId <= 0 || _root == nullptr) return;
    auto context = std::make_shared<Client::Fairness::FairnessContext>();
    context->Slug = std::string(kSlug);
    context->LastSettledRoundId = roundId;
    // The screen holds the newest panel only; opening another round's proof replaces the pointer
    // to the one before.
    _fairness = Client::Fairness::FairnessPanel::Open(_root, context, _context.ForFairness());
}

// --- figures

} // namespace Casino::Games::AndarBahar
