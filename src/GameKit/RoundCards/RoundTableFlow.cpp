/*
 * Runs the state a card table shares between its feed's events, its countdown tick and its reveal.
 * A root has to be attached first, because the motion timings, the tick and the deferred steps all
 * work on it. Incoming round ids are measured against the one round shown, and while the reveal
 * flag is set, balances and demo settlements are parked until EndReveal lets them out in a fixed
 * order. Deferred steps and answers are tied to one lifetime, while the tick is stopped by
 * CloseFeed. The refusal checks read the same balance that the figure shows and report through one
 * error line.
 */
#include "GameKit/RoundCards/RoundTableFlow.h"

#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/RoundCards/ResultBanner.h"
#include "GameKit/RoundCards/TablePacing.h"
#include "GameKit/SharedRounds/ISharedRoundFeed.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/BalanceFigure.h"
#include "Models/RoundViews.h"
#include "Platform/Async/Clock.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <utility>

namespace Casino::Games::RoundCards {

using Models::Money;

void RoundTableFlow::Attach(Platform::Ui::Element* root, Platform::Clock* clock)
{
    _root = root;
    _clock = clock;
}

RoundTableFlow::~RoundTableFlow()
{
    // No feed is passed, so only the tick and the hooks go here; leaving the room takes DropFeed,
    // or CloseFeed with the feed.
    CloseFeed(nullptr);
}

Platform::Ui::Element* RoundTableFlow::AttachUnder(Platform::Ui::Element& documentRoot,
                                                   std::string_view rootName, Platform::Clock* clock)
{
    auto* named = documentRoot.Q<Platform::Ui::Element>(rootName);
    Attach(named != nullptr ? named : &documentRoot, clock);
    return _root;
}

Platform::Ui::Element* RoundTableFlow::AttachUnder(Platform::Ui::Element& documentRoot,
                                                   std::string_view rootName,
                                                   const Client::Framework::GameContext& context)
{
    // Taken before attaching, so the first figure or refusal written already uses this context's
    // amount texts.
    _amounts = context.Amounts();
    return AttachUnder(documentRoot, rootName, context.Clock);
}

std::shared_ptr<Client::Feel::MotionTokens>
RoundTableFlow::StartMotion(std::unique_ptr<Client::Feel::CelebrationLadder>& ladder,
                            std::shared_ptr<Client::Feel::GameFeedback> feedback, std::function<void()> ready)
{
    // Needs an attached root, which is used here without a test. The flow keeps the same object it
    // returns, so FastMs and the others read the resolved timings as soon as they are there.
    auto motion = std::make_shared<Client::Feel::MotionTokens>(_root);
    SetMotion(motion);
    ladder = std::make_unique<Client::Feel::CelebrationLadder>(
        _root->Q<Platform::Ui::Element>("sparks"), _root->Q<Platform::Ui::Element>("wash"), motion);
    ladder->PlayThrough(std::move(feedback));
    // Before the timings resolve: they are read with the class as it stands.
    _root->RemoveClass("reduce-motion");
    // Asked last, when the motion and the caller's ladder are both in place, so ready can use
    // either of them.
    motion->ResolveWhenReady(_life.Bind(std::move(ready)));
    return motion;
}

void RoundTableFlow::BindCountdown(Platform::Ui::Element* bar, Platform::Ui::Label* clock)
{
    _phaseBar = bar;
    _phaseClock = clock;
}

void RoundTableFlow::BindError(Platform::Ui::Label* error, std::function<void()> onErrorChanged)
{
    _error = error;
    _onErrorChanged = std::move(onErrorChanged);
}

// --- the feed

void RoundTableFlow::Hook(ISharedRoundFeed& feed, RoundTableHandlers handlers)
{
    const auto hook = [this](auto& event, auto& handler) {
        // An empty handler gets no subscription at all. Subscriptions are added to those already
        // kept, so hooking twice without Unhook between would run the handlers twice for one
        // event.
        if (handler) _feedHooks.push_back(event.Subscribe(std::move(handler)));
    };
    hook(feed.RoundOpened(), handlers.Opened);
    hook(feed.RoundLocked(), handlers.Locked);
    hook(feed.RoundDrawn(), handlers.Drawn);
    hook(feed.RoundSettled(), handlers.Settled);
    hook(feed.PublicRoundSettled(), handlers.PublicSettled);
    hook(feed.PeerBetPlaced(), handlers.PeerBetPlaced);
    hook(feed.BalanceChanged(), handlers.BalanceChanged);
    hook(feed.Resynced(), handlers.Resynced);
}

// --- the feed's life

void RoundTableFlow::ShowNoTransport(std::string_view warning, std::string_view text)
{
    Platform::Log::Warning(std::string(warning));
    ShowError(std::string(text));
}

bool RoundTableFlow::BindCredits(Client::Framework::IDemoView* demo)
{
    // Without a demo view the test stops at the null check and answers false; with one, the answer
    // is the view's own.
    return demo != nullptr &&
           demo->BindCredits(_root, _life.Bind([this](const std::optional<Platform::Decimal>& credits) {
               SetCredits(credits);
           }));
}

void RoundTableFlow::StartTick(int64_t ms, std::function<void()> tick)
{
    // A second call while a tick runs keeps the first one and drops the new function. CloseFeed
    // has to empty _tick before another can start.
    if (_root == nullptr || _tick) return;
    _tick = _root->Schedule().Execute(std::move(tick)).Every(ms);
}

void RoundTableFlow::CloseFeed(ISharedRoundFeed* feed)
{
    // Emptying _tick makes a second close harmless and lets StartTick work again. The tick and the
    // hooks go before the room is left, so nothing calls into the table from here on.
    if (_tick) {
        _tick->Pause();
        _tick->Cancel();
        _tick.reset();
    }
    Unhook();
    if (feed != nullptr) feed->Unsubscribe();
}

void RoundTableFlow::DropFeed()
{
    // Closed while still owned, since CloseFeed calls Unsubscribe on it through a plain pointer.
    CloseFeed(_feed.get());
    _feed.reset();
}

// --- pacing

int64_t RoundTableFlow::InstantMs() const
{
    // The member pointer picks which timing is read; the four step times differ in nothing else.
    return TablePacing::Ms(_motion.get(), &Client::Feel::MotionTokens::InstantMs);
}

int64_t RoundTableFlow::FastMs() const
{
    return TablePacing::Ms(_motion.get(), &Client::Feel::MotionTokens::FastMs);
}

int64_t RoundTableFlow::NormalMs() const
{
    return TablePacing::Ms(_motion.get(), &Client::Feel::MotionTokens::NormalMs);
}

int64_t RoundTableFlow::RevealMs() const
{
    return TablePacing::Ms(_motion.get(), &Client::Feel::MotionTokens::RevealMs);
}

void RoundTableFlow::Later(int64_t ms, std::function<void()> fn) const
{
    // The lifetime's watch goes along with the step, so fn may capture the table without keeping
    // it alive.
    TablePacing::Later(_root, _life.Watch(), ms, std::move(fn));
}

double RoundTableFlow::Now() const
{
    return _clock != nullptr ? _clock->RealtimeSeconds() : 0.0;
}

std::string RoundTableFlow::Amount(const Money& amount) const
{
    return _amounts.Amount(amount.Value());
}

// --- rounds

bool RoundTableFlow::IsStale(int64_t roundId) const
{
    // Both ids must be positive for the comparison to count: with round 42 shown, 41 is stale,
    // while 42, 43 and 0 are not.
    return roundId > 0 && _roundId > 0 && roundId < _roundId;
}

bool RoundTableFlow::AdmitRound(int64_t roundId)
{
    if (IsStale(roundId)) return false;
    // An event without a round id, or of the round already shown, passes without touching the id
    // or the label.
    if (roundId <= 0 || roundId == _roundId) return true;
    _roundId = roundId;
    if (_roundLabel != nullptr) _roundLabel->SetText("#" + std::to_string(_roundId));
    return true;
}

bool RoundTableFlow::AdmitOpen(int64_t roundId)
{
    if (IsStale(roundId)) return false;
    // Unlike AdmitRound this takes an id of 0 too, after which no round is stale until a positive
    // id is shown. The round label is not written here.
    _roundId = roundId;
    return true;
}

// --- a demo round's settlement

std::function<void(const Models::RoundSettledEvent&)>
RoundTableFlow::DemoSettlementAnswer(std::function<void(const Models::RoundSettledEvent&)> present)
{
    return _life.Bind([this, present = std::move(present)](const Models::RoundSettledEvent& settled) {
        // The round rule comes before the hold, so a late answer of an older round can't replace a
        // settlement already waiting.
        if (!AdmitRound(settled.RoundId)) return;
        if (_revealRunning) {
            // There is room for one held settlement; a newer one takes the place of the last.
            HoldSettlement(settled);
            return;
        }
        if (present) present(settled);
    });
}

// --- the countdown

void RoundTableFlow::SetDeadline(const Models::Deadline& deadline)
{
    // The channel stamps receipt on the platform's clock; a table on a clock of its own would
    // count that gap as time gone, so the countdown is restamped on the table's clock.
    _deadline = Models::Deadline(deadline.RemainingAtReceiptMs(), deadline.ServerTime(), Now());
    // The full width of the bar. An unset deadline gives 0, which Tick shows as an empty bar.
    _deadlineSpanMs = deadline.IsSet() ? deadline.RemainingAtReceiptMs() : 0;
}

int64_t RoundTableFlow::RemainingMs() const
{
    return _deadline.IsSet() ? std::max<int64_t>(_deadline.RemainingMs(Now()), 0) : 0;
}

std::string RoundTableFlow::ClockText(int64_t remainingMs, bool minutes)
{
    constexpr int64_t kLastSeconds = 59'999;
    constexpr int64_t kMinute = 60'000;
    constexpr int64_t kSecond = 1000;
    constexpr int64_t kSeconds = 60;
    constexpr int64_t kTens = 10;
    if (remainingMs < 1) return {};
    // Adding 999 before the whole division rounds up: 1 ms becomes 1,000 and reads "1s", and 1,001
    // ms becomes 2,000 and reads "2s".
    const int64_t r = remainingMs + (kSecond - 1);
    // The test is on the rounded value, so with minutes 59,000 ms still reads "59s" while 59,001
    // ms becomes 60,000 and reads "1:00", never "60s".
    if (!minutes || r <= kLastSeconds) return std::to_string(r / kSecond) + "s";
    const int64_t seconds = (r / kSecond) % kSeconds;
    // The zero keeps two digits for the seconds: 61,500 ms becomes 62,499, which is 1 minute and 2
    // seconds, "1:02".
    return std::to_string(r / kMinute) + ":" + (seconds < kTens ? "0" : "") + std::to_string(seconds);
}

void RoundTableFlow::Tick()
{
    // The bar is what makes a countdown: without it the clock text is not written either.
    if (_phaseBar == nullptr) return;
    const int64_t remaining = RemainingMs();
    float share = 0;
    // The span test keeps the division away from zero. With 5,000 ms left of 20,000 the share is
    // 0.25 and the bar 25 percent wide.
    if (_deadlineSpanMs >= 1)
        share = std::min(static_cast<float>(remaining) / static_cast<float>(_deadlineSpanMs), 1.0f);
    _phaseBar->Style().SetWidth(Platform::Ui::Length::Percent(share * 100.0f));
    if (_phaseClock != nullptr) _phaseClock->SetText(ClockText(remaining, _minuteClock));
}

// --- the reveal

std::optional<Models::RoundSettledEvent> RoundTableFlow::TakeHeldSettlement()
{
    std::optional<Models::RoundSettledEvent> held = std::move(_heldSettlement);
    // Moving out of an optional leaves it engaged, so without this reset HoldsSettlement would
    // still answer true.
    _heldSettlement.reset();
    return held;
}

std::vector<std::pair<std::string, Models::SettledBet>>
BetsByCell(const Models::RoundSettledEvent& settled,
           const std::function<std::string(const Models::SettledBet&)>& keyOf)
{
    std::vector<std::pair<std::string, Models::SettledBet>> cells;
    for (const Models::SettledBet& bet : settled.Bets) {
        std::string key = keyOf ? keyOf(bet) : std::string();
        if (key.empty()) continue;
        // A plain search through a vector rather than a map keeps the cells in the order they
        // first appear.
        const auto it =
            std::find_if(cells.begin(), cells.end(), [&key](const auto& cell) { return cell.first == key; });
        if (it == cells.end()) {
            cells.emplace_back(std::move(key), bet);
            continue;
        }
        // Stakes of 5 and 10 on one cell, paying 0 and 20, become one bet of 15 paying 20, won
        // because one of them won. Fields not summed here stay those of the cell's first bet.
        Models::SettledBet& sum = it->second;
        sum.Stake += bet.Stake;
        sum.Payout += bet.Payout;
        if (bet.Multiplier.Value() > sum.Multiplier.Value()) sum.Multiplier = bet.Multiplier;
        sum.Won = sum.Won || bet.Won;
    }
    return cells;
}

std::string SelectionKey(const Models::SettledBet& bet)
{
    return bet.Selection.IsString() ? bet.Selection.AsString("") : std::string();
}

SettlementTotals SettlementTotals::Of(const Models::RoundSettledEvent& settled)
{
    SettlementTotals totals;
    for (const Models::SettledBet& bet : settled.Bets) {
        totals.Staked += bet.Stake;
        totals.Paid += bet.Payout;
        totals.Best = std::max(totals.Best, bet.Multiplier.Value());
    }
    return totals;
}

std::optional<Client::Feel::HeatTier>
RoundTableFlow::ShowVerdict(ResultBanner& banner, Client::Feel::CelebrationLadder* ladder,
                            const Client::Framework::GameContext& context, const SettlementTotals& totals,
                            const VerdictWords& words)
{
    // Decided on the sums, not bet by bet: 20 staked and 15 paid is a push showing 15, even if one
    // of the bets won. Getting exactly the stake back is a push too.
    if ((totals.Paid - totals.Staked).IsPositive()) {
        banner.Show(ResultBanner::Kind::Won, words.Won, totals.Paid.Value());
        const Client::Feel::HeatTier tier = Client::Feel::MultiplierHeat::TierOf(totals.Best);
        if (ladder != nullptr) ladder->Fire(tier, banner.Root());
        if (context.Demo) context.Demo->NoteWin(totals.Best, totals.Paid.Value());
        return tier;
    }
    if (totals.Paid.IsPositive()) {
        banner.Show(ResultBanner::Kind::Push, words.Push, totals.Paid.Value());
    } else {
        banner.Show(ResultBanner::Kind::Lost, words.Lost, totals.Staked.Value());
        context.Feel().Play(Client::Feel::GameSound::BustThump, words.LossVolume);
    }
    return std::nullopt;
}

void RoundTableFlow::EndReveal(const std::function<void()>& verdict,
                               const std::function<void(const Models::RoundSettledEvent&)>& present)
{
    // Cleared before anything else, or SetBalance would park the released balance again instead of
    // showing it.
    _revealRunning = false;
    if (verdict) verdict();
    ReleaseHeldBalance();
    // Taken out before present runs, so present may start a new reveal and hold another settlement
    // without this one in the way.
    std::optional<Models::RoundSettledEvent> held = TakeHeldSettlement();
    if (held && present) present(*held);
}

// --- the balance

void RoundTableFlow::SetBalance(const Money& amount)
{
    // Asked first, so an ignored figure can't turn the shown credits into unknown either.
    if (_balanceIgnored && _balanceIgnored()) return;
    // A settlement's or a reply's figure that no balance can be is unknown, never shown.
    if (!Models::BalanceFigure::Check(amount)) {
        ShowBalanceUnknown();
        return;
    }
    // Only the newest figure is kept. Until its release _balance stays the old one, and
    // RefusesUncovered goes on judging by it.
    if (_revealRunning) {
        _heldBalance = amount;
        return;
    }
    _balance = amount;
    // The kit's figure, as the layer's balance watch writes it when the link returns.
    if (_balanceLabel != nullptr) _balanceLabel->SetText(_amounts.BalanceFigure(amount.Value()));
}

void RoundTableFlow::ShowBalanceUnknown()
{
    _balance.reset();
    _heldBalance.reset();
    if (_balanceLabel != nullptr) _balanceLabel->SetText(std::string(Client::Feel::Money::kNoFigure));
}

void RoundTableFlow::ReleaseHeldBalance()
{
    if (!_heldBalance) return;
    // Copied and emptied first, because SetBalance may fill _heldBalance again if a reveal is
    // still running.
    const Money held = *_heldBalance;
    _heldBalance.reset();
    SetBalance(held);
}

void RoundTableFlow::SetCredits(const std::optional<Platform::Decimal>& credits)
{
    if (!credits) {
        ShowBalanceUnknown();
        return;
    }
    // Set directly rather than through SetBalance, so credits are neither ignored nor held during
    // a reveal.
    _balance = Money(*credits);
    if (_balanceLabel != nullptr) _balanceLabel->SetText(Client::Feel::Money::ToDisplay(*credits));
}

// --- the error line

// --- a bet turned away

bool RoundTableFlow::RefusesBelow(const Money& stake, const Money& min)
{
    if (stake < min) {
        ShowError("The smallest bet on this " + _placeWord + " is " + Amount(min) + ".");
        return true;
    }
    return false;
}

bool RoundTableFlow::RefusesAbove(const Money& stake, const Money& serverMax)
{
    // A maximum of 0 means the server has named none, so no stake is refused here.
    if (serverMax.IsPositive() && stake > serverMax) {
        ShowError("This " + _placeWord + " takes at most " + Amount(serverMax) + " a bet.");
        return true;
    }
    return false;
}

bool RoundTableFlow::RefusesPastCap(const Money& stake, const Money& roundTotal, const Money& cap,
                                    std::string_view round)
{
    // Reaching the cap exactly is allowed: with 90 already bet and a cap of 100, a stake of 10
    // passes and 11 is refused. The cap is used as given, with no exception for 0.
    if (roundTotal + stake > cap) {
        ShowError("One " + std::string(round) + " takes at most " + Amount(cap) + " across all bets.");
        return true;
    }
    return false;
}

bool RoundTableFlow::RefusesUncovered(const Money& stake, bool demoPlay, Client::Framework::IDemoView* demo)
{
    // Staking the whole balance is allowed; only a stake above it is refused.
    if (!_balance || stake <= *_balance) return false;
    if (demoPlay) {
        ShowError("Not enough demo credits for this bet.");
        if (demo != nullptr) demo->NoteOutOfCredits();
    } else {
        ShowError("Not enough balance for this bet.");
    }
    return true;
}

bool RoundTableFlow::AnswersAnotherRound(const BetAck& ack, int64_t roundAtSend, bool creditsShown)
{
    return AnswersAnotherRound(ack.Ok, ack.RoundId, ack.Balance, roundAtSend, creditsShown);
}

bool RoundTableFlow::AnswersAnotherRound(bool ok, int64_t ackRoundId, const std::optional<Money>& balance,
                                         int64_t roundAtSend, bool creditsShown)
{
    // A refused bet, or an accepted one whose answer names no round, counts for the round it was
    // sent in. Sent in 41 and accepted for 42 while 42 is shown, it is an answer for the present
    // round and stays with the caller.
    const int64_t betRound = ok && ackRoundId > 0 ? ackRoundId : roundAtSend;
    if (betRound == _roundId) return false;
    // Goes through SetBalance, so this money too waits for a running reveal to end.
    if (ok && !creditsShown && balance) SetBalance(*balance);
    return true;
}

void RoundTableFlow::ShowError(const std::string& text)
{
    if (_error == nullptr && !_onErrorChanged) return;
    if (_error != nullptr) _error->SetText(text);
    if (_onErrorChanged) _onErrorChanged();
    // Each message takes a new ticket, which leaves the clearing of the message before it without
    // effect.
    const auto ticket = _errorClearing.Next();
    // Twelve fast steps, so a fast step of 150 ms keeps the message up for 1,800 ms. The floor of
    // 1 keeps the delay positive if the step time is 0.
    Later(std::max<int64_t>(kErrorClearFastTimes * FastMs(), 1), [this, ticket] {
        if (_errorClearing.IsCurrent(ticket)) ClearError();
    });
}

void RoundTableFlow::ClearError()
{
    // Dropped first, so a clearing still on the scheduler finds its ticket stale and does not run
    // the change callback a second time.
    _errorClearing.Drop();
    if (_error != nullptr) _error->SetText("");
    if (_onErrorChanged) _onErrorChanged();
}

} // namespace Casino::Games::RoundCards
