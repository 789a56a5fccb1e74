#pragma once

#include "Games/Crash/CrashFeedRecords.h"
#include "Games/Crash/CrashScreen.h"
#include "Platform/Core/Decimal.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Button;
class Element;
class Label;
} // namespace Platform::Ui
namespace Casino::Client::Feel {
class NumberTicker;
}

namespace Casino::Games::Crash {

// One bet slip of the crash screen, bound to a block of the layout by its id ("slip-a",
// "slip-b"): a stake, an optional auto cash-out target, one bet per round, and the cash-out
// button while that bet rides. Every element is optional; without its block the slip only keeps
// its fields.
class CrashScreen::Slip
{
public:
    // A refused cash-out has no state of its own here: the bet waits in Settling for the
    // settlement that says how it ended.
    enum class State
    {
        Ready,
        Watching,
        Placing,
        Waiting,
        Riding,
        CashingOut,
        Won,
        Settling,
        Lost,
        // The link dropped while the bet rode: nothing is offered until the server is heard again.
        Reconnecting
    };

    Slip(CrashScreen& screen, Platform::Ui::Element* panelRoot, std::string id);
    ~Slip();
    Slip(const Slip&) = delete;
    Slip& operator=(const Slip&) = delete;

    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] const Platform::Decimal& Stake() const { return _stake; }
    [[nodiscard]] const std::string& BetId() const { return _betId; }
    [[nodiscard]] bool IsRiding() const { return _isRiding; }
    [[nodiscard]] bool IsSettling() const { return _settling; }
    [[nodiscard]] bool Visible() const { return _visible; }
    [[nodiscard]] bool IsBound() const { return _root.lock() != nullptr; }
    [[nodiscard]] const std::optional<Platform::Decimal>& Target() const { return _target; }
    [[nodiscard]] std::optional<std::string> TargetWire() const;
    // The round the open bet was placed on, as the server named it (empty when unknown).
    [[nodiscard]] const std::string& BetRoundId() const { return _betRoundId; }
    // The slip's state as the player sees it, read from the fields and the block's classes.
    [[nodiscard]] State CurrentState() const;

    void SetStake(const Platform::Decimal& value);
    void Nudge(const Platform::Decimal& delta);
    void SetTarget(const std::optional<Platform::Decimal>& value, bool haptic);
    void SetVisible(bool on);
    void Render();
    void RefreshFace() { Render(); }

    // --- round hooks, slip A before slip B
    void OnRoundOpen();
    void OnRoundLocked();
    void OnCurveStarted();
    void OnMultiplierTick(const Platform::Decimal& m);
    void OnRoundCrashed();
    [[nodiscard]] bool AdoptSettlement(const MyBetSettlement& settlement);
    // The server paid this slip's bet mid-flight: the ride ends there. A cash-out of the player's
    // still on its way is left to answer for it. Whether the bet was this slip's.
    [[nodiscard]] bool AdoptOwnCashOut(const MyBetSettlement& cashOut);
    void AdoptLiveView(const LiveBetView& view);
    // The realtime link dropped: a riding bet can no longer be cashed out as if it would land.
    void OnLinkLost();
    void OnBalance(const Platform::Decimal& balance);
    // No balance line while the balance is unknown.
    void OnBalanceUnknown();
    // A reconnect found a later round than the one of this slip's bet: it stops riding here and
    // waits for that round's own settlement.
    void OnRoundMissed(const std::string& roundId);

    // --- what the screen's bet and cash-out operations call
    void SetLoading(bool on);
    void ShowError(std::string_view text);
    // A line of news on the slip's message line, not a failure (how a past round's bet ended).
    void ShowNotice(std::string_view text);
    void ClearError();
    void ShowCap(const std::optional<std::string>& capWire);
    void OnBetAccepted(const BetPlaced& ack);
    void OnCashOutSettled(const Platform::Decimal& m, const Platform::Decimal& payout);
    // A refusal that ends the cash-out attempt; the bet waits for its settlement to say how it
    // ended (it may have been cashed out by its target on the server meanwhile).
    void OnCashOutRefused(std::string_view text);
    // A failure that says nothing about the bet: it still rides and the player may try again.
    void OnCashOutRetryable(std::string_view text);

    static void Bind(Platform::Ui::Element* panelRoot, std::string_view name, std::function<void()> action,
                     std::vector<Platform::Subscription>& wiring);
    // Whether a bet read back says how it ended: settled, and with what a cash-out paid.
    [[nodiscard]] static bool TellsItsEnd(const LiveBetView& view);
    // How a bet read back ended, as its settlement would say it; for a view that tells its end.
    [[nodiscard]] static MyBetSettlement SettlementOf(const LiveBetView& view);

private:
    // A bet the server booked on a round this slip no longer shows; its settlement still lands
    // on its row of the player's list.
    struct PastBet
    {
        std::string BetId;
        std::string RoundId;
        std::weak_ptr<Platform::Ui::Element> Row;
    };

    void SetActionText(std::string_view label, std::string_view value, bool estimate);
    void SyncGuestLine();
    void StopEstimate();
    void OnAction();
    void ShowWaiting();
    void ShowRiding();
    void MoveBetToPast();
    void NoticePastOutcome(const PastBet& past, const MyBetSettlement& settlement);
    [[nodiscard]] bool Loading() const;
    [[nodiscard]] std::string StakeAmount() const;

    CrashScreen& _screen;
    std::string _id;
    std::weak_ptr<Platform::Ui::Element> _root;
    std::weak_ptr<Platform::Ui::Label> _amount, _hint, _payout, _actionLabel, _actionValue, _error,
        _autoValue, _capLine, _guestLine;
    std::weak_ptr<Platform::Ui::Button> _action, _minus, _plus, _auto;
    std::optional<Platform::Decimal> _target;
    bool _settling = false;
    std::unique_ptr<Client::Feel::NumberTicker> _cashTicker;
    std::weak_ptr<Platform::Ui::Element> _sessionRow;
    std::optional<Platform::Ui::ScheduledItem> _bump;
    std::vector<PastBet> _pastBets;
    std::vector<Platform::Subscription> _wiring;

    Platform::Decimal _stake;
    std::string _betId;
    std::string _betRoundId;
    bool _isRiding = false;
    bool _awaitingLink = false;
    bool _visible = true;
    // How a missed bet ended, told before the screen heard of the round the link came back to:
    // that round's open must not wipe it.
    bool _noticeOutlivesOpen = false;
};

} // namespace Casino::Games::Crash
