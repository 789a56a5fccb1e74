/*
 * Carries a hand from Deal or Resume through Setting to Settled. The reply to a deal or a step is
 * not applied on arrival: it is parked in the Join, and Tick applies it once the reveal beat has
 * passed, so nothing moves on unless Tick keeps being called. Replies to Fetch skip the Join and
 * act at once, but only while the state is still Setting. Callbacks reach the flow through the
 * shared _self cell, which the destructor sets to null.
 */
#include "Games/PaiGow/PaiGowHandFlow.h"

#include "Games/PaiGow/PaiGowOutcome.h"

#include "GameKit/Framework/InstantReplies.h"
#include "Models/Money.h"

#include <algorithm>
#include <utility>

namespace Casino::Games::PaiGow {

using Platform::Decimal;

namespace {

// Missing, empty and unreadable amounts all come back as nullopt, so callers can tell "not told"
// from zero.
std::optional<Decimal> Amount(const std::optional<std::string>& wire)
{
    if (!wire || wire->empty()) return std::nullopt;
    return Decimal::TryParse(*wire);
}

} // namespace

// The beat and the reply of one request: whichever comes last applies it.
struct PaiGowHandFlow::Join
{
    int64_t BeatEndsAtMs = 0;
    bool Deal = false;
    std::optional<PgView> Answer;
};

// The beat lasts at least 1 ms: with revealMs 0, a request made at 1000 is applied by a Tick at
// 1001 or later.
PaiGowHandFlow::PaiGowHandFlow(std::shared_ptr<IPaiGowClient> client, int64_t revealMs)
    : _client(std::move(client)), _revealMs(std::max<int64_t>(1, revealMs)),
      _self(std::make_shared<PaiGowHandFlow*>(this))
{
}

// Writes null into the cell instead of letting go of it: callbacks hold their own share of the
// cell and read the null there.
PaiGowHandFlow::~PaiGowHandFlow()
{
    *_self = nullptr;
}

void PaiGowHandFlow::SetStake(const Decimal& value)
{
    if (_state != PgState::Idle && _state != PgState::Settled) return;
    _stake = PaiGowRules::ClampStake(value, _balance);
}

bool PaiGowHandFlow::Deal(int64_t nowMs, bool demo)
{
    if (_state != PgState::Idle && _state != PgState::Settled) return false;
    // A refusal here sends nothing and leaves the state and the last outcome as they are; only the
    // error text changes.
    const PaiGowRules::Refusal refusal = PaiGowRules::CheckDeal(_stake, _balance, demo);
    if (refusal != PaiGowRules::Refusal::None) {
        _error = std::string(PaiGowRules::RefusalText(refusal));
        return false;
    }
    _error.clear();
    _state = PgState::Dealing;
    _openStake = _stake;
    _outcome.reset();
    StopClock();
    _polling = false;
    _status = std::string(kDealingStatus);
    // The join has to exist before the client is called, because the callback captures it and the
    // client may answer within the call.
    Begin(nowMs, true);
    _client->Deal(Models::Money(_stake).ToWire(),
                  [weak = std::weak_ptr<Join>(_join), self = _self](PgView view) {
                      // A reply whose join has been replaced or dropped finds the weak pointer
                      // empty and is ignored.
                      if (auto join = weak.lock(); join && *self) join->Answer = std::move(view);
                  });
    return true;
}

void PaiGowHandFlow::Submit(int64_t nowMs)
{
    // Leaving Setting below is what makes a second tap on either button do nothing while the first
    // step is under way.
    if (_state != PgState::Setting || _betId.empty()) return;
    _error.clear();
    _state = PgState::Settling;
    _status = std::string(kComparingStatus);
    Begin(nowMs, false);
    _client->Set(_betId, _hand.Back(), _hand.Front(),
                 [weak = std::weak_ptr<Join>(_join), self = _self](PgView view) {
                     if (auto join = weak.lock(); join && *self) join->Answer = std::move(view);
                 });
}

void PaiGowHandFlow::AutoSet(int64_t nowMs)
{
    if (_state != PgState::Setting || _betId.empty()) return;
    _error.clear();
    _state = PgState::Settling;
    _status = std::string(kHouseWayStatus);
    Begin(nowMs, false);
    _client->AutoSet(_betId, [weak = std::weak_ptr<Join>(_join), self = _self](PgView view) {
        if (auto join = weak.lock(); join && *self) join->Answer = std::move(view);
    });
}

void PaiGowHandFlow::Begin(int64_t nowMs, bool deal)
{
    // A new join drops whatever the old one was still waiting for.
    _join = std::make_shared<Join>(Join{nowMs + _revealMs, deal, std::nullopt});
}

void PaiGowHandFlow::Resume(const PgView& view)
{
    if (view.Failed() || _state != PgState::Idle) return;
    _betId = view.BetId;
    _player = view.Player;
    _state = PgState::Setting;
    // A setting already stored for the hand wins over the house way's suggestion.
    _hand.Adopt(_player, view.PlayerSetting.HasCards() ? view.PlayerSetting : view.HouseWaySuggestion);
    const std::optional<Decimal> stake = Amount(view.Stake);
    _openStake = stake.value_or(Decimal{});
    // The resumed stake also becomes the next deal's stake, but a missing or zero one must not
    // overwrite the player's choice.
    if (stake && *stake > Decimal{}) _stake = *stake;
    ApplyBalance(view.Balance);
    _status = std::string(kStillOpenStatus);
    // The hand's deadline is the server's: unknown here, so the clock reads as closing and the
    // poll watches for the house way from the start.
    StartClock(0, false);
    _polling = true;
    _nextPollMs = 0;
}

void PaiGowHandFlow::Tap(PaiGowHand::Slot slot)
{
    if (_state != PgState::Setting) return;
    // A completed swap changes what would be sent, so the text about the last refusal no longer
    // applies; picking or dropping a slot keeps it.
    if (_hand.OnSlot(slot) == PaiGowHand::Tap::Swapped) _error.clear();
}

void PaiGowHandFlow::Tick(int64_t nowMs)
{
    // Stored first, because ApplyDeal below starts the setting clock from it.
    _nowMs = nowMs;
    if (_join && _join->Answer && nowMs >= _join->BeatEndsAtMs) {
        // Taken out of the member before it is applied, so the next Tick cannot apply the same
        // reply again.
        const std::shared_ptr<Join> join = std::move(_join);
        if (join->Deal)
            ApplyDeal(*join->Answer);
        else
            ApplySettle(*join->Answer);
    }
    // Only Setting updates the clock, but its end time stands during a step: 30 s left at Submit
    // and a refusal 2 s later leave 28 s. On the 45 s clock, 22.5 s left gives a fraction of 0.5;
    // the clamp holds it at 0 after the end.
    if (_state == PgState::Setting && _clockRunning && _clockEndsAtMs) {
        const int64_t left = *_clockEndsAtMs - nowMs;
        _clockFraction = std::clamp(static_cast<double>(left) / PaiGowRules::kSettingClockMs, 0.0, 1.0);
        _clockClosing = _clockFraction <= PaiGowRules::kClosingFraction;
        if (left <= 0) {
            // Stopping the clock makes this branch run once; _clockRunOut remains set so that a
            // later refusal knows the house way is due.
            _clockRunning = false;
            _clockRunOut = true;
            StartPolling(nowMs);
        }
    }
    if (_polling && nowMs >= _nextPollMs) {
        // A step under way also ends the poll here, so a refused step has to start it again.
        if (_state != PgState::Setting || _betId.empty()) {
            _polling = false;
            return;
        }
        _nextPollMs = nowMs + PaiGowRules::kPollMs;
        // The next time is already set, so a slow read skips a turn instead of piling up requests.
        if (_fetchOut) return;
        // Set before the call, since the callback clears it and may run within the call.
        _fetchOut = true;
        _client->Fetch(_betId, [self = _self](PgView view) {
            if (PaiGowHandFlow* flow = *self) {
                flow->_fetchOut = false;
                // Still open, and failures: the next poll asks again.
                if (!view.Failed() && view.State == PgState::Settled && flow->_state == PgState::Setting)
                    flow->ApplySettle(view);
            }
        });
    }
}

void PaiGowHandFlow::ApplyDeal(const PgView& view)
{
    if (view.Failed()) {
        _refusal = view;
        _state = PgState::Idle;
        _status = std::string(kIdleStatus);
        _error = PaiGowRules::Describe(view.Error, view.Message);
        return;
    }
    _betId = view.BetId;
    _player = view.Player;
    _state = PgState::Setting;
    // The stake the server names counts for the tally; the one stored at Deal stays when the reply
    // has none.
    if (const std::optional<Decimal> stake = Amount(view.Stake)) _openStake = *stake;
    _hand.Adopt(_player, view.HouseWaySuggestion);
    _status = std::string(kArrangeStatus);
    ApplyBalance(view.Balance);
    StartClock(_nowMs, true);
}

void PaiGowHandFlow::ApplySettle(const PgView& view)
{
    if (view.Failed()) {
        _refusal = view;
        _state = PgState::Setting;
        _status = std::string(kArrangeStatus);
        _error = PaiGowRules::Describe(view.Error, view.Message);
        // A resumed hand's deadline is unknown and may be long gone: it wants the poll as much.
        const bool houseWayDue = _clockRunOut || (!_clockRunning && !_clockEndsAtMs);
        // The arrangement and the clock are left alone on a refusal, so the player can change the
        // hand and send it again.
        switch (PaiGowRules::AfterRefusedStep(view.Error, houseWayDue)) {
        case PaiGowRules::AfterRefusal::ReadTheBet:
            _client->Fetch(_betId, [self = _self](PgView fetched) {
                if (PaiGowHandFlow* flow = *self) flow->ApplyFetched(fetched);
            });
            break;
        case PaiGowRules::AfterRefusal::Poll:
            _polling = true;
            _nextPollMs = 0;
            break;
        case PaiGowRules::AfterRefusal::KeepSetting:
            break;
        }
        return;
    }
    _state = PgState::Settled;
    StopClock();
    _polling = false;
    // The settled cards may lie differently from the player's arrangement, as when the house way
    // set them, so the table is laid out again.
    if (view.PlayerSetting.HasCards())
        _hand.Adopt(_player.empty() ? view.Player : _player, view.PlayerSetting);
    if (_player.empty()) _player = view.Player;
    ApplyBalance(view.Balance);
    _outcome = view;
    if (view.Voided) {
        // The stake came back: neither a win nor a loss, and no hand of the session's tally.
        _status = std::string(kVoidStatus);
        return;
    }
    _status = PaiGowOutcome::Of(view.Result, {}).Status;
    _sessionHands += 1;
    // A missing payout counts as zero: a stake of 10 gives -10 without a payout and +9.50 with a
    // payout of 19.50.
    _sessionNet += Amount(view.Payout).value_or(Decimal{}) - _openStake;
}

void PaiGowHandFlow::ApplyFetched(const PgView& view)
{
    // Only a hand that has ended replaces the one on the table; anything else leaves the text.
    if (view.Failed() || view.State != PgState::Settled || _state != PgState::Setting) return;
    const std::string error = _error;
    ApplySettle(view);
    _error = error;
}

void PaiGowHandFlow::StartClock(int64_t nowMs, bool known)
{
    StopClock();
    _clockRunning = known;
    _clockEndsAtMs = known ? std::optional<int64_t>(nowMs + PaiGowRules::kSettingClockMs) : std::nullopt;
    _clockFraction = 1.0;
    // With no known end, Tick leaves the fraction at 1 and this flag as set here.
    _clockClosing = !known;
}

void PaiGowHandFlow::StopClock()
{
    _clockEndsAtMs.reset();
    _clockRunning = false;
    _clockRunOut = false;
    _clockFraction = 1.0;
    _clockClosing = false;
}

void PaiGowHandFlow::StartPolling(int64_t nowMs)
{
    // A poll already running keeps its own next time.
    if (_polling || _betId.empty()) return;
    _polling = true;
    _nextPollMs = nowMs;
}

void PaiGowHandFlow::ApplyBalance(const std::string& wire)
{
    // A reply without a readable balance leaves the last known one in place.
    if (const std::optional<Decimal> balance = Amount(wire)) _balance = balance;
}

} // namespace Casino::Games::PaiGow
