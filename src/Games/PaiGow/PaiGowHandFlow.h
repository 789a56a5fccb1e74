#pragma once

#include "Games/PaiGow/IPaiGowClient.h"
#include "Games/PaiGow/PaiGowHand.h"
#include "Games/PaiGow/PaiGowRules.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Casino::Games::PaiGow {

// One Pai Gow hand at a time, without elements: the deal and the two steps each joined with a
// reveal beat, the setting clock and the poll that learns the house way's setting once it has
// run out, the resumed hand, and the session tally. Time is the caller's: every call takes the
// current time in ms and `Tick` moves the beats, the clock and the poll on, so a screen drives
// it from its UI timer and a test from a manual clock. One request in flight at a time. UI thread.
class PaiGowHandFlow
{
public:
    static constexpr std::string_view kIdleStatus = "SEVEN CARDS \u00b7 TWO HANDS";
    static constexpr std::string_view kDealingStatus = "DEALING\u2026";
    static constexpr std::string_view kArrangeStatus = "ARRANGE, OR TAKE THE HOUSE WAY";
    static constexpr std::string_view kComparingStatus = "COMPARING\u2026";
    static constexpr std::string_view kHouseWayStatus = "SETTING BY THE HOUSE WAY\u2026";
    static constexpr std::string_view kStillOpenStatus = "YOUR HAND IS STILL OPEN";
    static constexpr std::string_view kVoidStatus = "HAND VOIDED \u00b7 STAKE RETURNED";

    PaiGowHandFlow(std::shared_ptr<IPaiGowClient> client, int64_t revealMs);
    ~PaiGowHandFlow();
    PaiGowHandFlow(const PaiGowHandFlow&) = delete;
    PaiGowHandFlow& operator=(const PaiGowHandFlow&) = delete;

    // None while the balance is unknown (not read yet, or the read failed).
    void SetBalance(std::optional<Platform::Decimal> balance) { _balance = std::move(balance); }
    // Only in Idle and Settled; clamped by the rules.
    void SetStake(const Platform::Decimal& value);
    // Refused locally only against a known balance; false when nothing was sent.
    bool Deal(int64_t nowMs, bool demo);
    void Submit(int64_t nowMs);
    void AutoSet(int64_t nowMs);
    // A hand the client found still open.
    void Resume(const PgView& view);
    void Tap(PaiGowHand::Slot slot);
    void Tick(int64_t nowMs);

    [[nodiscard]] PgState State() const noexcept { return _state; }
    [[nodiscard]] const std::string& Status() const noexcept { return _status; }
    [[nodiscard]] const std::string& Error() const noexcept { return _error; }
    // The last reply that refused the deal or a step (its code and message), for the screen.
    [[nodiscard]] const PgView& Refusal() const noexcept { return _refusal; }
    [[nodiscard]] const PaiGowHand& Hand() const noexcept { return _hand; }
    [[nodiscard]] const PgCards& Player() const noexcept { return _player; }
    [[nodiscard]] const std::string& BetId() const noexcept { return _betId; }
    [[nodiscard]] const Platform::Decimal& Stake() const noexcept { return _stake; }
    // The stake of the hand in play, or of the one just settled.
    [[nodiscard]] const Platform::Decimal& OpenStake() const noexcept { return _openStake; }
    [[nodiscard]] const std::optional<Platform::Decimal>& Balance() const noexcept { return _balance; }
    // The settled hand's view, once there is one.
    [[nodiscard]] const std::optional<PgView>& Outcome() const noexcept { return _outcome; }
    [[nodiscard]] bool Busy() const noexcept
    {
        return _state == PgState::Dealing || _state == PgState::Settling;
    }
    [[nodiscard]] bool Polling() const noexcept { return _polling; }
    // The clock's time left as a fraction of its 45 s (1 without a known end).
    [[nodiscard]] double ClockFraction() const noexcept { return _clockFraction; }
    [[nodiscard]] bool ClockClosing() const noexcept { return _clockClosing; }
    [[nodiscard]] bool ClockRunOut() const noexcept { return _clockRunOut; }
    [[nodiscard]] int32_t SessionHands() const noexcept { return _sessionHands; }
    [[nodiscard]] const Platform::Decimal& SessionNet() const noexcept { return _sessionNet; }

private:
    struct Join;

    void Begin(int64_t nowMs, bool deal);
    void ApplyDeal(const PgView& view);
    void ApplySettle(const PgView& view);
    void ApplyFetched(const PgView& view);
    void StartClock(int64_t nowMs, bool known);
    void StopClock();
    void StartPolling(int64_t nowMs);
    void ApplyBalance(const std::string& wire);

    std::shared_ptr<IPaiGowClient> _client;
    const int64_t _revealMs;
    std::shared_ptr<Join> _join;
    // Answers that outlive the flow find it gone.
    std::shared_ptr<PaiGowHandFlow*> _self;

    PgState _state = PgState::Idle;
    std::string _status{kIdleStatus};
    std::string _error;
    PgView _refusal;
    Platform::Decimal _stake = PaiGowRules::DefaultStake;
    Platform::Decimal _openStake;
    std::optional<Platform::Decimal> _balance;
    std::string _betId;
    PgCards _player;
    PaiGowHand _hand;
    std::optional<PgView> _outcome;

    int64_t _nowMs = 0;
    std::optional<int64_t> _clockEndsAtMs;
    bool _clockRunning = false;
    bool _clockRunOut = false;
    double _clockFraction = 1.0;
    bool _clockClosing = false;
    bool _polling = false;
    int64_t _nextPollMs = 0;
    bool _fetchOut = false;

    int32_t _sessionHands = 0;
    Platform::Decimal _sessionNet;
};

} // namespace Casino::Games::PaiGow
