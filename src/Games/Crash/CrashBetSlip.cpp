/*
 * Runs one bet block of the crash screen: its stake and target, the widgets that show them, and
 * the life of the bet placed from it. The bet id, three flags and a few style classes form the
 * state, which CurrentState reads in a fixed order. Round hooks, answers to requests and the live
 * read all change those same fields, so code that ends a bet has to clear the ids and flags
 * together. A bet whose round has passed moves to a short list, where a late settlement can still
 * find its row.
 */
#include "Games/Crash/CrashBetSlip.h"

#include "Feel/Money/Money.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/NumberTicker.h"
#include "Games/Crash/CrashBetsPanel.h"
#include "Games/Crash/CrashTargets.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"

#include <algorithm>
#include <utility>

namespace Casino::Games::Crash {

using Client::Feel::Money;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

constexpr std::string_view kBetLabel = "BET";
constexpr std::string_view kWatching = "WATCHING LIVE";
constexpr std::string_view kWaiting = "WAITING";
constexpr std::string_view kCashOut = "CASH OUT";
constexpr std::string_view kSettling = "SETTLING";
constexpr std::string_view kWon = "WON";
constexpr std::string_view kLost = "LOST";
constexpr std::string_view kOffline = "OFFLINE";
constexpr std::string_view kManual = "MANUAL";
constexpr std::string_view kEstimatePrefix = "\u2248 ";
constexpr std::string_view kGuestLine = "Watch the round \u2014 sign in to place a bet and ride it.";
constexpr std::string_view kCapPrefix = "Forced cash-out at ";
constexpr std::string_view kCapSuffix = "x \u2014 the server exits this bet there whatever happens.";

constexpr std::string_view kDisabled = "is-disabled";
constexpr std::string_view kLoading = "is-loading";
constexpr std::string_view kError = "is-error";
constexpr std::string_view kNoticed = "is-noticed";
constexpr std::string_view kBumped = "is-bumped";
constexpr std::string_view kShown = "is-shown";
constexpr std::string_view kWatchingClass = "is-watching";
constexpr std::string_view kManualClass = "is-manual";
constexpr std::string_view kCashOutClass = "betslip__action--cashout";
constexpr std::string_view kWonClass = "betslip__action--won";
constexpr std::string_view kEstimateClass = "crash__action-value--estimate";

// Past-round bets kept for their settlements; a player cannot stack more in a few rounds.
constexpr std::size_t kMaxPastBets = 8;

// Finds a named widget and keeps it weakly. A null root or an unknown name gives an empty pointer,
// so later uses fail to lock and do nothing.
template <typename T> std::weak_ptr<T> Look(Element* root, const std::string& name)
{
    if (root == nullptr) return {};
    T* found = root->Q<T>(name);
    if (found == nullptr) return {};
    return std::static_pointer_cast<T>(found->Self());
}

void Write(const std::weak_ptr<Label>& label, std::string_view text)
{
    if (auto l = label.lock()) l->SetText(std::string(text));
}

// Cuts to two decimals toward zero without rounding: 12.349 becomes 1234.9, then 1234, then 12.34.
Decimal Cut2(const Decimal& value)
{
    return (value * Decimal(100)).Truncate() / Decimal(100);
}

} // namespace

CrashScreen::Slip::Slip(CrashScreen& screen, Element* panelRoot, std::string id)
    : _screen(screen), _id(std::move(id)), _target(OpeningTarget), _stake(DefaultStake)
{
    _stake = Decimal(DefaultStake);
    Element* block = panelRoot != nullptr ? panelRoot->Q<Element>(_id) : nullptr;
    // Without its block the slip stays unwired and _root stays empty, which makes Render return at
    // once.
    if (block == nullptr) return;
    _root = block->Self();
    _amount = Look<Label>(panelRoot, _id + "-amount");
    _hint = Look<Label>(panelRoot, _id + "-hint");
    _payout = Look<Label>(panelRoot, _id + "-payout");
    _actionLabel = Look<Label>(panelRoot, _id + "-action-label");
    _actionValue = Look<Label>(panelRoot, _id + "-action-value");
    _error = Look<Label>(panelRoot, _id + "-error");
    _autoValue = Look<Label>(panelRoot, _id + "-auto-value");
    _capLine = Look<Label>(panelRoot, _id + "-cap");
    _guestLine = Look<Label>(panelRoot, _id + "-guest");
    _action = Look<Button>(panelRoot, _id + "-action");
    _minus = Look<Button>(panelRoot, _id + "-minus");
    _plus = Look<Button>(panelRoot, _id + "-plus");
    _auto = Look<Button>(panelRoot, _id + "-auto");

    // The handlers below capture a bare this, so they may run only while the slip lives; their
    // subscriptions are collected in _wiring.
    Bind(
        panelRoot, _id + "-minus", [this] { Nudge(Decimal(-StakeStep)); }, _wiring);
    Bind(
        panelRoot, _id + "-plus", [this] { Nudge(Decimal(StakeStep)); }, _wiring);
    // Halving the smallest stake changes nothing, because SetStake raises the result to MinStake
    // again.
    Bind(
        panelRoot, _id + "-half", [this] { SetStake(_stake / Decimal(2)); }, _wiring);
    Bind(
        panelRoot, _id + "-double", [this] { SetStake(_stake * Decimal(2)); }, _wiring);
    Bind(
        panelRoot, _id + "-plus100", [this] { Nudge(Decimal(QuickAdd)); }, _wiring);
    Bind(
        panelRoot, _id + "-max", [this] { SetStake(_screen.Balance()); }, _wiring);
    // Only hides the block: a bet already placed from it keeps its state and still takes part in
    // the round.
    Bind(
        panelRoot, _id + "-remove", [this] { SetVisible(false); }, _wiring);
    Bind(
        panelRoot, _id + "-auto", [this] { _screen.OpenTargetSheet(*this); }, _wiring);
    Bind(
        panelRoot, _id + "-action", [this] { OnAction(); }, _wiring);
    Render();
}

CrashScreen::Slip::~Slip() = default;

// A button the panel does not have is skipped without an error, so a layout may leave some keys
// out.
void CrashScreen::Slip::Bind(Element* panelRoot, std::string_view name, std::function<void()> action,
                             std::vector<Platform::Subscription>& wiring)
{
    if (panelRoot == nullptr) return;
    auto* button = panelRoot->Q<Button>(name);
    if (button == nullptr) return;
    wiring.push_back(button->Clicked.Subscribe([run = std::move(action)] { run(); }));
}

std::optional<std::string> CrashScreen::Slip::TargetWire() const
{
    // No value stands for a manual exit.
    if (!_target) return std::nullopt;
    return Money::ToWire(*_target);
}

CrashScreen::Slip::State CrashScreen::Slip::CurrentState() const
{
    const auto root = _root.lock();
    const bool loading = root != nullptr && root->HasClass(kLoading);
    const auto action = _action.lock();
    // The order of these tests matters. Loading while riding means a cash-out is under way, while
    // loading without a bet means one is being placed. Settling comes before the id test because a
    // crashed round keeps its bet id until the settlement arrives.
    if (_isRiding) return loading ? State::CashingOut : State::Riding;
    if (_awaitingLink) return State::Reconnecting;
    if (_settling) return State::Settling;
    if (!_betId.empty()) return State::Waiting;
    if (loading) return State::Placing;
    if (action != nullptr && action->HasClass(kWonClass)) return State::Won;
    // No flag or class records a loss; the label's text is the only sign of it, so code that
    // rewrites the label also ends this state.
    if (const auto label = _actionLabel.lock(); label != nullptr && label->Text() == kLost)
        return State::Lost;
    if (action != nullptr && action->HasClass(kWatchingClass)) return State::Watching;
    return State::Ready;
}

// --- stake and target

void CrashScreen::Slip::SetStake(const Decimal& value)
{
    // The lower limit is applied before the cut: half of 12.35 is 6.175 and becomes 6.17, while a
    // zero or negative value becomes MinStake.
    _stake = Cut2(std::max(value, Decimal(MinStake)));
    if (auto amount = _amount.lock()) {
        amount->AddClass(kBumped);
        const auto motion = _screen.Motion();
        const float fast = motion != nullptr ? motion->FastMs() : 0.0f;
        // Without motion tokens the duration is 0, and the hold falls back to 1 ms.
        const auto holdMs = std::max<int64_t>(1, static_cast<int64_t>(fast));
        // A quick second press would otherwise have its bump removed by the first press's timer.
        if (_bump) _bump->Cancel();
        _bump = amount->Schedule()
                    .Execute([weak = std::weak_ptr<Label>(amount)] {
                        if (auto a = weak.lock()) a->RemoveClass(kBumped);
                    })
                    .StartingIn(holdMs);
    }
    _screen.Context().Feel().LightPulse();
    Render();
}

void CrashScreen::Slip::Nudge(const Decimal& delta)
{
    SetStake(_stake + delta);
}

void CrashScreen::Slip::SetTarget(const std::optional<Decimal>& value, bool haptic)
{
    if (value) {
        // A value that is still malformed after normalising is dropped: the old target stays, and
        // neither the face nor the marker is updated.
        const Decimal normalised = CrashTargets::Normalise(*value);
        if (!CrashTargets::IsWellFormed(normalised)) return;
        _target = normalised;
    } else {
        _target.reset();
    }
    if (haptic) _screen.Context().Feel().LightPulse();
    Render();
    _screen.SyncTargetMarker();
}

void CrashScreen::Slip::SetVisible(bool on)
{
    _visible = on;
    if (auto root = _root.lock())
        root->Style().SetDisplay(on ? std::optional<Platform::Ui::Display>{} : Platform::Ui::Display::None);
}

// --- face

std::string CrashScreen::Slip::StakeAmount() const
{
    return _screen.Context().Amounts().Amount(_stake);
}

void CrashScreen::Slip::Render()
{
    if (_root.expired()) return;
    Write(_amount, Money::ToDisplay(_stake));
    Write(_autoValue, _target ? Money::ToMultiplier(*_target) + "x" : std::string(kManual));
    if (auto autoKey = _auto.lock()) autoKey->EnableClass(kManualClass, !_target);
    Write(_payout, "");
    // The button's text is rewritten only when no bet is held or settling, so changing the stake
    // during a ride does not replace the cash-out label.
    if (_betId.empty() && !_isRiding && !_settling) {
        auto action = _action.lock();
        if (_screen.CanPlay()) {
            if (action) action->RemoveClass(kWatchingClass);
            const auto& demo = _screen.Context().Demo;
            SetActionText(demo ? demo->ActionLabel(kBetLabel) : std::string(kBetLabel), StakeAmount(), false);
        } else {
            if (action) action->AddClass(kWatchingClass);
            SetActionText(kWatching, "", false);
        }
    }
    SyncGuestLine();
}

void CrashScreen::Slip::SyncGuestLine()
{
    const bool canPlay = _screen.CanPlay();
    if (auto guest = _guestLine.lock()) {
        guest->EnableClass(kShown, !canPlay);
        if (canPlay) {
            guest->SetText("");
        } else {
            const auto& demo = _screen.Context().Demo;
            // The demo's own reason is preferred; the general line serves when there is no demo or
            // its reason is missing or empty.
            const auto reason = demo ? demo->RefusalReason("crash") : std::nullopt;
            guest->SetText(reason && !reason->empty() ? *reason : std::string(kGuestLine));
        }
    }
    // The action button is left out, as its enabled state follows the course of the bet.
    for (const auto& key : {_minus, _plus, _auto})
        if (auto k = key.lock()) k->SetEnabled(canPlay);
}

void CrashScreen::Slip::SetActionText(std::string_view label, std::string_view value, bool estimate)
{
    Write(_actionLabel, label);
    if (auto v = _actionValue.lock()) {
        v->SetText(std::string(value));
        v->EnableClass(kEstimateClass, estimate);
    }
}

// The class on the root is itself the loading flag that Loading and CurrentState read. Turning it
// off also enables the button, so a caller that wants the button off must disable it afterwards,
// as AdoptSettlement does.
void CrashScreen::Slip::SetLoading(bool on)
{
    if (auto root = _root.lock()) root->EnableClass(kLoading, on);
    if (auto action = _action.lock()) action->SetEnabled(!on);
}

void CrashScreen::Slip::ShowError(std::string_view text)
{
    // Errors and notices share one label, so each removes the other's class before adding its own.
    Write(_error, text);
    if (auto root = _root.lock()) {
        root->RemoveClass(kNoticed);
        root->AddClass(kError);
    }
}

void CrashScreen::Slip::ShowNotice(std::string_view text)
{
    Write(_error, text);
    if (auto root = _root.lock()) {
        root->RemoveClass(kError);
        root->AddClass(kNoticed);
    }
}

void CrashScreen::Slip::ClearError()
{
    // Wiping the text also withdraws its claim to survive the next round's opening.
    _noticeOutlivesOpen = false;
    Write(_error, "");
    if (auto root = _root.lock()) {
        root->RemoveClass(kError);
        root->RemoveClass(kNoticed);
    }
}

bool CrashScreen::Slip::Loading() const
{
    const auto root = _root.lock();
    return root != nullptr && root->HasClass(kLoading);
}

bool CrashScreen::Slip::TellsItsEnd(const LiveBetView& view)
{
    // A settled bet without a cash-out is a loss and needs no more data. With a cash-out the
    // payout must be there too: a multiplier of "2.50" and no payout gives false.
    const bool cashedOut = view.CashOutMultiplier && !view.CashOutMultiplier->empty();
    return view.Present && view.Settled &&
           (!cashedOut || (view.CashOutPayout && !view.CashOutPayout->empty()));
}

MyBetSettlement CrashScreen::Slip::SettlementOf(const LiveBetView& view)
{
    // Without a cash-out the result is multiplier "0", payout "0" and not won. A cash-out counts
    // as won only with a positive payout, so a missing payout is read as "0" and not won.
    const bool cashedOut = view.CashOutMultiplier && !view.CashOutMultiplier->empty();
    const std::string payout = cashedOut ? view.CashOutPayout.value_or("0") : std::string("0");
    return MyBetSettlement{view.BetId.value_or(""), cashedOut ? *view.CashOutMultiplier : std::string("0"),
                           payout, cashedOut && Money::Parse(payout).IsPositive()};
}

void CrashScreen::Slip::ShowCap(const std::optional<std::string>& capWire)
{
    auto cap = _capLine.lock();
    if (!cap) return;
    // With no cap the line is emptied and hidden, so the previous bet's cap does not linger.
    if (!capWire || capWire->empty()) {
        cap->SetText("");
        cap->RemoveClass(kShown);
        return;
    }
    cap->SetText(std::string(kCapPrefix) + Money::ToMultiplier(Money::Parse(*capWire)) +
                 std::string(kCapSuffix));
    cap->AddClass(kShown);
}

void CrashScreen::Slip::OnBalance(const Decimal& balance)
{
    Write(_hint, _screen.Context().Amounts().BalanceLine(balance));
}

void CrashScreen::Slip::OnBalanceUnknown()
{
    Write(_hint, std::string());
}

void CrashScreen::Slip::StopEstimate()
{
    // A roll still running could write an estimate over the text set next. The ticker is kept for
    // the next ride.
    if (_cashTicker) _cashTicker->Stop();
}

void CrashScreen::Slip::ShowWaiting()
{
    if (auto action = _action.lock()) action->SetEnabled(false);
    SetActionText(kWaiting, StakeAmount(), false);
}

void CrashScreen::Slip::ShowRiding()
{
    // This flag is what turns the next press of the action button from a bet into a cash-out.
    _isRiding = true;
    if (auto action = _action.lock()) {
        action->SetEnabled(true);
        action->AddClass(kCashOutClass);
    }
    SetActionText(kCashOut, "", false);
}

// --- round hooks

void CrashScreen::Slip::OnRoundOpen()
{
    // A bet still open here belongs to a round that is over; its settlement may follow.
    if (!_betId.empty()) MoveBetToPast();
    // Cleared only after the move above, which copies both ids.
    _betId.clear();
    _betRoundId.clear();
    _isRiding = false;
    _settling = false;
    _awaitingLink = false;
    StopEstimate();
    if (auto root = _root.lock()) root->RemoveClass(kLoading);
    // Reads the flag and resets it in one step, so a notice about a past bet survives one opening
    // and is cleared by the next.
    if (!std::exchange(_noticeOutlivesOpen, false)) ClearError();
    ShowCap(std::nullopt);
    if (auto root = _root.lock()) root->RemoveClass(kDisabled);
    if (auto action = _action.lock()) {
        action->SetEnabled(true);
        action->RemoveClass(kCashOutClass);
        action->RemoveClass(kWonClass);
    }
    // Comes after the resets, because Render restores the bet label only when the id is empty and
    // the flags are off.
    Render();
}

void CrashScreen::Slip::OnRoundLocked()
{
    // A slip with a bet changes to waiting; one without is shut, since this round's betting is
    // over.
    if (!_betId.empty()) {
        _isRiding = false;
        _awaitingLink = false;
        ShowWaiting();
        return;
    }
    if (auto root = _root.lock()) root->AddClass(kDisabled);
    if (auto action = _action.lock()) action->SetEnabled(false);
}

void CrashScreen::Slip::OnCurveStarted()
{
    if (_betId.empty()) return;
    ShowRiding();
}

void CrashScreen::Slip::OnMultiplierTick(const Decimal& m)
{
    if (!_isRiding) return;
    // A guide for the player only: a stake of 20 at 1.5 shows 30, while the amount finally shown
    // as won comes from the settlement or the cash-out answer.
    const Decimal estimate = Money::Truncate4(_stake * m);
    Write(_actionLabel, kCashOut);
    auto value = _actionValue.lock();
    if (!value) return;
    value->AddClass(kEstimateClass);
    // Made on the first tick of the first ride and used again after that. The formatter captures
    // its own amounts value and not the slip.
    if (!_cashTicker)
        _cashTicker = std::make_unique<Client::Feel::NumberTicker>(
            value.get(), [amounts = _screen.Context().Amounts()](const Decimal& v) {
                return std::string(kEstimatePrefix) + amounts.Amount(v);
            });
    const auto motion = _screen.Motion();
    _cashTicker->RollTo(estimate, motion != nullptr ? motion->FastMs() : 0.0f);
}

void CrashScreen::Slip::OnRoundCrashed()
{
    if (_isRiding || !_betId.empty()) {
        _isRiding = false;
        _awaitingLink = false;
        StopEstimate();
        // The bet id is kept on purpose: AdoptSettlement needs it to match the result that
        // follows.
        _settling = true;
        SetActionText(kSettling, "", false);
    }
    if (auto action = _action.lock()) {
        action->RemoveClass(kCashOutClass);
        action->SetEnabled(false);
    }
}

// Applies a settlement to the current bet or to a past one, and tells whether it belonged to this
// slip. An empty or unknown id gives false and changes nothing.
bool CrashScreen::Slip::AdoptSettlement(const MyBetSettlement& settlement)
{
    if (settlement.BetId.empty()) return false;
    if (_betId.empty() || _betId != settlement.BetId) {
        // A bet booked on an earlier round: only its row learns how it ended.
        const auto past = std::find_if(_pastBets.begin(), _pastBets.end(),
                                       [&](const PastBet& p) { return p.BetId == settlement.BetId; });
        if (past == _pastBets.end()) return false;
        // Copied before the erase, which would leave the iterator invalid while the row and round
        // id are still needed.
        const PastBet done = *past;
        _pastBets.erase(past);
        const auto row = done.Row.lock();
        const Decimal payout = Money::Parse(settlement.Payout);
        if (_screen._bets) {
            if (settlement.Won && payout.IsPositive())
                _screen._bets->PanelMyBetSettled(row.get(), Money::Parse(settlement.Multiplier), payout);
            else
                _screen._bets->PanelMyBetLost(row.get());
        }
        // The outcome goes to the message line only; the button and flags belong to the current
        // bet and stay as they are.
        NoticePastOutcome(done, settlement);
        return true;
    }
    const Decimal m = Money::Parse(settlement.Multiplier);
    const Decimal payout = Money::Parse(settlement.Payout);
    _betId.clear();
    _betRoundId.clear();
    _isRiding = false;
    _settling = false;
    _awaitingLink = false;
    StopEstimate();
    // Has to come before the button is disabled below, because ending the loading state enables
    // it.
    SetLoading(false);
    auto action = _action.lock();
    if (action) {
        action->RemoveClass(kCashOutClass);
        action->SetEnabled(false);
    }
    const auto row = _sessionRow.lock();
    // Both the won mark and a positive payout are needed; a win that pays 0 is shown as lost.
    if (settlement.Won && payout.IsPositive()) {
        if (action) action->AddClass(kWonClass);
        SetActionText(kWon, _screen.Context().Amounts().Amount(payout), false);
        if (_screen._bets) _screen._bets->PanelMyBetSettled(row.get(), m, payout);
        _screen.OnAutoExitPaid(m, payout);
    } else {
        SetActionText(kLost, "", false);
        if (_screen._bets) _screen._bets->PanelMyBetLost(row.get());
    }
    // The row's story is complete, so the slip lets go of it before the next bet.
    _sessionRow.reset();
    return true;
}

bool CrashScreen::Slip::AdoptOwnCashOut(const MyBetSettlement& cashOut)
{
    if (_betId.empty() || _betId != cashOut.BetId) return false;
    // With a request still out, the event counts as this slip's but changes nothing, leaving the
    // outcome to that request's answer.
    if (Loading()) return true;
    return AdoptSettlement(cashOut);
}

void CrashScreen::Slip::AdoptLiveView(const LiveBetView& view)
{
    // A read matters only to a slip that holds a bet; it does not give an empty slip a new one.
    if (!view.Present || _betId.empty()) return;
    if (view.AutoCashOut && !view.AutoCashOut->empty()) {
        // The target the server holds replaces the one chosen here, and the marker on the plot has
        // to follow.
        _target = Money::Parse(*view.AutoCashOut);
        Render();
        _screen.SyncTargetMarker();
    }
    if (view.CapMultiplier && !view.CapMultiplier->empty()) ShowCap(view.CapMultiplier);
    if (view.Stake && !view.Stake->empty()) _stake = Money::Parse(*view.Stake);
    // A settled bet is over: its settlement may have been pushed while the link was down and
    // will not come again, so the read itself says how it ended.
    if (TellsItsEnd(view)) {
        MyBetSettlement settlement = SettlementOf(view);
        // The view's own id may be absent, and AdoptSettlement turns down an empty one, so the
        // held id is used.
        settlement.BetId = _betId;
        (void)AdoptSettlement(settlement);
        return;
    }
    auto action = _action.lock();
    // Shared by the two cases below where the ride is over but the result is not known in full.
    // The bet id stays, so a settlement can still be matched.
    const auto settle = [&] {
        _isRiding = false;
        _awaitingLink = false;
        _settling = true;
        if (action) {
            action->RemoveClass(kCashOutClass);
            action->SetEnabled(false);
        }
        SetActionText(kSettling, "", false);
    };
    // Cashed out, but not yet settled or without a payout: the slip must not offer another
    // cash-out.
    if (view.CashOutMultiplier && !view.CashOutMultiplier->empty()) {
        settle();
        return;
    }
    // Still open on the server: it rides only on a curve this screen runs, not on one that has
    // crashed or that it cannot follow yet.
    switch (_screen.Phase()) {
    case CrashPhase::Running:
        // The flags stay as they are while the curve cannot be followed, so the cash-out button is
        // not offered on an outdated multiplier.
        if (_screen.Stale()) return;
        _settling = false;
        _awaitingLink = false;
        ShowRiding();
        break;
    case CrashPhase::Open:
    case CrashPhase::Locked:
        _settling = false;
        _awaitingLink = false;
        _isRiding = false;
        ShowWaiting();
        break;
    default:
        settle();
        break;
    }
}

void CrashScreen::Slip::OnLinkLost()
{
    // Left alone while a cash-out is out, whose own answer decides what happens next. The bet id
    // is kept in the other case, so AdoptLiveView can resume or settle the bet later.
    if (!_isRiding || Loading()) return;
    _isRiding = false;
    _awaitingLink = true;
    StopEstimate();
    if (auto action = _action.lock()) {
        action->RemoveClass(kCashOutClass);
        action->SetEnabled(false);
    }
    SetActionText(kOffline, "", false);
}

void CrashScreen::Slip::OnRoundMissed(const std::string& roundId)
{
    // A bet known to belong to another round is not touched; one whose round was never named is
    // taken to belong to the missed round and gets its id.
    if (_betId.empty() || (!_betRoundId.empty() && _betRoundId != roundId)) return;
    if (_betRoundId.empty()) _betRoundId = roundId;
    MoveBetToPast();
    _betId.clear();
    _betRoundId.clear();
    _isRiding = false;
    _settling = false;
    _awaitingLink = false;
    StopEstimate();
    SetLoading(false);
    if (auto action = _action.lock()) action->RemoveClass(kCashOutClass);
    // With the id and flags cleared this brings back the face for a new bet; the block is shut
    // again below if the round shown takes none.
    Render();
    // The round shown now is past its betting window unless it is open.
    if (_screen.Phase() != CrashPhase::Open && _screen.Phase() != CrashPhase::Idle) {
        if (auto root = _root.lock()) root->AddClass(kDisabled);
        if (auto action = _action.lock()) action->SetEnabled(false);
    }
}

void CrashScreen::Slip::MoveBetToPast()
{
    if (_betId.empty()) return;
    // Callers clear the current ids themselves afterwards. The row travels with the bet, so its
    // outcome can still be written there.
    _pastBets.push_back({_betId, _betRoundId, _sessionRow});
    // A ninth entry pushes out the oldest, whose settlement AdoptSettlement would then no longer
    // recognise.
    if (_pastBets.size() > kMaxPastBets) _pastBets.erase(_pastBets.begin());
    _sessionRow.reset();
}

void CrashScreen::Slip::NoticePastOutcome(const PastBet& past, const MyBetSettlement& settlement)
{
    // The round is named only when it is known.
    const std::string which =
        past.RoundId.empty() ? std::string("Your last bet") : "Your bet on round " + past.RoundId;
    const Decimal payout = Money::Parse(settlement.Payout);
    if (settlement.Won && payout.IsPositive())
        ShowNotice(which + " cashed out at " + Money::ToMultiplier(Money::Parse(settlement.Multiplier)) +
                   "x for " + _screen.Context().Amounts().Amount(payout) + ".");
    else
        ShowNotice(which + " was lost.");
    // The read can answer before the open of the round the link came back to reaches the screen.
    _noticeOutlivesOpen = _screen.Phase() != CrashPhase::Open;
}

// --- bets and cash-outs

void CrashScreen::Slip::OnAction()
{
    if (_isRiding)
        _screen.RequestCashOut(*this);
    else
        _screen.RequestBet(*this);
}

void CrashScreen::Slip::OnBetAccepted(const BetPlaced& ack)
{
    // A missing id is stored as empty, which the rest of the slip reads as no bet held.
    _betId = ack.BetId.value_or("");
    _betRoundId = ack.RoundId.value_or("");
    ClearError();
    if (ack.AutoCashOut && !ack.AutoCashOut->empty()) {
        _target = Money::Parse(*ack.AutoCashOut);
        Render();
        _screen.SyncTargetMarker();
    }
    ShowCap(ack.CapMultiplier);
    if (_screen._bets) {
        // The row is made before the round is checked, so a bet that goes straight to the past
        // list takes its row along.
        _sessionRow = _screen._bets->PanelMyBetPlaced(_stake);
    }

    // The answer may come late: the round it names can be over, or already flying.
    const bool sameRound = _betRoundId.empty() || _betRoundId == _screen.RoundId();
    if (!sameRound) {
        // An answer for another round must not tie up the present one: the bet waits in the past
        // list, and the slip is ready again if betting is open.
        MoveBetToPast();
        _betId.clear();
        _betRoundId.clear();
        Render();
        if (_screen.Phase() != CrashPhase::Open) {
            if (auto root = _root.lock()) root->AddClass(kDisabled);
            if (auto action = _action.lock()) action->SetEnabled(false);
        }
        return;
    }
    switch (_screen.Phase()) {
    case CrashPhase::Running:
        ShowRiding();
        break;
    case CrashPhase::Drawn:
    case CrashPhase::Settled:
        // The curve has already ended, so there is nothing left to cash out and only the
        // settlement is awaited.
        _settling = true;
        if (auto action = _action.lock()) action->SetEnabled(false);
        SetActionText(kSettling, "", false);
        break;
    default:
        ShowWaiting();
        break;
    }
}

void CrashScreen::Slip::OnCashOutSettled(const Decimal& m, const Decimal& payout)
{
    // With the id gone, a settlement pushed later for the same bet matches nothing here, so its
    // row is not settled twice.
    _betId.clear();
    _betRoundId.clear();
    _isRiding = false;
    _awaitingLink = false;
    _settling = false;
    StopEstimate();
    if (auto action = _action.lock()) {
        action->RemoveClass(kCashOutClass);
        action->AddClass(kWonClass);
        action->SetEnabled(false);
    }
    SetActionText(kWon, _screen.Context().Amounts().Amount(payout), false);
    if (_screen._bets) _screen._bets->PanelMyBetSettled(_sessionRow.lock().get(), m, payout);
    _sessionRow.reset();
}

void CrashScreen::Slip::OnCashOutRefused(std::string_view text)
{
    _isRiding = false;
    // The bet id is not cleared: the refusal does not say how the bet ended, and the settlement
    // must still find it.
    _settling = true;
    StopEstimate();
    if (auto action = _action.lock()) {
        action->RemoveClass(kCashOutClass);
        action->SetEnabled(false);
    }
    // Goes to the message line, so the reason stays readable while the button shows the settling
    // label.
    ShowError(text);
    SetActionText(kSettling, "", false);
}

void CrashScreen::Slip::OnCashOutRetryable(std::string_view text)
{
    ShowError(text);
    // Still on the curve: the button stays a cash-out for another try, unless the curve ended
    // while the attempt was out.
    if (_isRiding) {
        if (auto action = _action.lock()) action->SetEnabled(true);
    }
}

} // namespace Casino::Games::Crash
