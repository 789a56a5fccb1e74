// The round half of the screen: binding, the feed's life, phases and the countdown, the
// stake rail, bets and their answers. The reveal and the settlement are in
// CryptoPredictionReveal.cpp.
#include "Games/CryptoPrediction/CryptoPredictionScreen.h"

#include "Feel/Dress/GameIcons.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameKit/Live/PublishedPrices.h"
#include "GameKit/RoundCards/ResultBanner.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "Games/CryptoPrediction/CpTapeElement.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/RoundViews.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <map>

namespace Casino::Games::CryptoPrediction {

using Client::Feel::GameSound;
using Models::Money;
using Models::RoundPhase;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

void CryptoPredictionScreen::Install()
{
    CryptoPredictionScreenComponent::Install();
}

// The factory is only stored here; StartFeed() uses it once the screen is attached.
CryptoPredictionScreen::CryptoPredictionScreen(FeedFactory feedFactory) : _feedFactory(std::move(feedFactory))
{
}

CryptoPredictionScreen::~CryptoPredictionScreen()
{
    Detach();
}

// --- attach

void CryptoPredictionScreen::Attach(Element* documentRoot, Client::Framework::GameContext context)
{
    // Without a document root nothing is bound and _root stays null; the failure is logged, not
    // thrown.
    if (documentRoot == nullptr) {
        Platform::Log::Error("CryptoPredictionScreen: no UI document root for " + std::string(kDocumentPath) +
                             ".");
        return;
    }
    // A second call while a root is set returns before the context is replaced, so the first
    // binding stays intact.
    if (_root != nullptr) return;
    _context = std::move(context);
    _root = _flow.AttachUnder(*documentRoot, "cp-root", _context);
    _flow.SetPlaceWord("round");
    Bind();
    _context.Feel().ArmOnFirstGesture(_root);
    // The feed starts from this callback, and StartMotion() is called after Bind(), so the labels,
    // banner and phase hooks are in place before the first event can arrive.
    _motion = _flow.StartMotion(_ladder, _context.Feedback, _life.Bind([this] { StartFeed(); }));
}

// Looks up the widgets and builds the parts that hang on them. A lookup may yield null, and the
// render methods test for that, so a layout lacking one of these labels loses only that piece of
// the screen.
void CryptoPredictionScreen::Bind()
{
    Element* root = _root;
    _history = root->Q<Element>("history");
    _phaseBar = root->Q<Element>("phase-bar");
    _phaseLabel = root->Q<Label>("phase-label");
    _phaseClock = root->Q<Label>("phase-clock");
    _anchorWell = root->Q<Element>("anchor-well");
    _settleWell = root->Q<Element>("settle-well");
    _anchorValue = root->Q<Label>("anchor-value");
    _anchorMeta = root->Q<Label>("anchor-meta");
    _settleValue = root->Q<Label>("settle-value");
    _settleMeta = root->Q<Label>("settle-meta");
    _anchorCaption = root->Q<Label>("anchor-caption");
    _settleCaption = root->Q<Label>("settle-caption");
    _arrow = root->Q<Element>("arrow");
    _verdict = root->Q<Label>("verdict");
    _pair = root->Q<Label>("pair");
    _terms = root->Q<Label>("terms");
    _tapeLine = root->Q<Element>("tape");
    _tapeValue = root->Q<Label>("tape-value");
    _streak = root->Q<Label>("streak");
    _betUp = root->Q<Button>("bet-up");
    _betDown = root->Q<Button>("bet-down");
    _stakeOnUp = root->Q<Label>("stakeon-up");
    _stakeOnDown = root->Q<Label>("stakeon-down");
    _betline = root->Q<Label>("betline-total");
    _error = root->Q<Label>("betline-error");
    _bookCount = root->Q<Label>("book-count");
    _roundNumber = root->Q<Label>("round-id");

    // The chart goes into "plot-wrap" if the layout has it, otherwise into "stage". With neither,
    // no chart is made and the uses of _tape are skipped by their null checks.
    Element* host = root->Q<Element>("plot-wrap");
    if (host == nullptr) host = root->Q<Element>("stage");
    // Children are visited from last to first, so removing one does not shift those still to be
    // checked. The form of the loop also copes with an unsigned count of 0.
    if (host != nullptr) {
        // A rebind starts a new, empty chart.
        for (std::size_t i = host->ChildCount(); i-- > 0;)
            if (dynamic_cast<CpTapeElement*>(host->ChildAt(i)) != nullptr) host->RemoveAt(i);
        auto tape = std::make_shared<CpTapeElement>();
        tape->AddClass("cp__plot");
        host->Insert(0, tape);
        // The host owns the chart through the shared pointer. _tape only observes it and is valid
        // as long as the host keeps that child.
        _tape = tape.get();
    }
    _banner = std::make_unique<RoundCards::ResultBanner>(root, "cp", _context.Amounts());
    // The duration is passed as a function, so the rail gets the flow's current value when it
    // asks, not the one from binding time.
    _rail = std::make_unique<RoundCards::StakeRail>(
        root,
        RoundCards::StakeRailRules{
            {10, 100, 500}, RoundCards::StakeRailRules::Feedback::ClickThenPulse, kStakeVolume},
        [this] { return static_cast<float>(_flow.FastMs()); }, _context.Feedback);
    // The pairs exist only for this loop, so the handler takes its own copy of the side. The
    // subscriptions are kept in _uiHooks.
    for (const auto& [button, side] : {std::pair{_betUp, kUp}, std::pair{_betDown, kDown}}) {
        if (button == nullptr) continue;
        _uiHooks.push_back(button->Clicked.Subscribe([this, side = side] { TakeSide(side); }));
    }
    // The marks the layout writes as text are drawn as the kit's vector icons.
    for (const std::string_view cls : {"cp__arrow-glyph", "cp__side-glyph"})
        for (Element* glyph : root->QueryByClass(cls))
            if (auto* label = dynamic_cast<Label*>(glyph))
                Client::Feel::GameIcons::Write(label, label->Text());
    for (const std::string_view name : {"chance-up", "chance-down"})
        if (auto* chance = root->Q<Label>(name)) chance->SetText("1 in 2");
    if (auto* rule = root->Q<Label>("felt-rule"))
        rule->SetText("Prices are sealed before the window shuts \u00b7 an exact tie returns your stake");
    // Renders everything once from the state held now, so the screen shows proper empty texts
    // before the feed has said anything.
    RenderTerms();
    RenderTape();
    RenderStreak();
    RenderBook();
    RenderRoundNumber();
    RenderStakes();
    RenderBetline();
    if (auto* balance = root->Q<Label>("balance-amount")) {
        // The placeholder is written before the label is bound, so it stands there until a balance
        // is known and cannot overwrite one.
        balance->SetText(std::string(Client::Feel::Money::kNoFigure));
        _flow.BindBalance(balance);
    }
    if (_context.Api) Live::PublishedPrices::Apply(root, _context.Api, kSlug);
    _flow.BindCountdown(_phaseBar, _phaseClock);
    // The total line and the error are not shown at full strength together: the line is hushed
    // while the error has text and returns once it is empty.
    _flow.BindError(_error, [this] {
        if (_betline != nullptr)
            _betline->EnableClass("is-hushed", _error != nullptr && !_error->Text().empty());
    });
    // Comes last because it passes on the banner and the phase widgets, which must exist by then.
    BindPhases();
}

void CryptoPredictionScreen::BindPhases()
{
    // The banner goes over as a plain pointer; _banner keeps ownership.
    _phases.Bind(_phaseLabel, _phaseBar, {}, _banner.get());
    RoundCards::RoundPhaseHooks hooks;
    // Both sides open and close together, so the player cannot be left with only one of them to
    // choose.
    hooks.EnableBets = [this](bool enabled) {
        for (Button* button : {_betUp, _betDown})
            if (button != nullptr) button->SetEnabled(enabled);
    };
    hooks.Opened = [this] { EnteredOpen(); };
    hooks.Locked = [this] { EnteredLocked(); };
    hooks.ClearRound = [this] { ClearRound(); };
    hooks.Ticked = [this] { OnTick(); };
    _phases.SetHooks(std::move(hooks));
}

void CryptoPredictionScreen::StartFeed()
{
    // A feed that already exists is kept, so a repeated call cannot open a second one.
    if (_flow.Feed() != nullptr) return;
    ICryptoPredictionFeed* feed = _flow.MakeFeed<LiveCryptoPredictionFeed>(
        _feedFactory, _context, kNoTransportWarning, kNoTransportText);
    // Without a feed there is nothing to listen to: the phase is set to unknown, and neither
    // credits nor ticks are started.
    if (feed == nullptr) {
        _phases.SetPhase(RoundPhase::Unknown, {});
        return;
    }
    // Set before the feed is opened, because the event handlers read it. When it is true the
    // balance is left to the bound credits, and those in pushes, settlements and bet answers are
    // not applied here.
    _creditsBound = _flow.BindCredits(_context.Demo.get());
    _flow.OpenFeed(*feed, *this, false, kTickMs, [this] { _phases.Tick(); });
    // The screen's own read: its answer after the screen has gone reaches nothing.
    if (!_creditsBound)
        feed->FetchBalance(_life.Bind([this](const Money& balance) { _flow.SetBalance(balance); }));
}

void CryptoPredictionScreen::Detach()
{
    // Ended first, so that an answer arriving while the feed is being dropped finds its callback
    // already inactive.
    _life.End();
    _flow.DropFeed();
}

// Moves the chart's hold line with the betting window, and only while the round is open.
void CryptoPredictionScreen::OnTick()
{
    if (_phaseBar == nullptr || _tape == nullptr || _phases.Phase() != RoundPhase::Open) return;
    // The span is the time that was left when the deadline was received, so the line grows across
    // the part of the window this screen has seen. Without a deadline it is 0, and the check below
    // also keeps it from being a divisor.
    const int64_t span = _flow.Deadline().IsSet() ? _flow.Deadline().RemainingAtReceiptMs() : 0;
    if (span < 1) {
        _tape->Hold(0);
        return;
    }
    // With a span of 10000 ms and 4000 ms left the share is 0.4, so the line is held at 0.6.
    // Capping the share at 1 keeps the progress from going below 0.
    const float share = static_cast<float>(_flow.RemainingMs()) / static_cast<float>(span);
    _tape->Hold(1.0f - std::min(share, 1.0f));
}

// --- rounds

bool CryptoPredictionScreen::IsCurrent(int64_t roundId) const
{
    // Ids below 1 mean the round is not known, on either side, and are let through. On round 7 a
    // payload for 7 or 0 passes and one for 6 is dropped with a warning; on round 0 everything
    // passes.
    const int64_t shown = _flow.RoundId();
    if (shown < 1 || roundId < 1 || roundId == shown) return true;
    Platform::Log::Warning("crypto_prediction: dropped a payload for round " + std::to_string(roundId) +
                           " while on round " + std::to_string(shown) + ".");
    return false;
}

void CryptoPredictionScreen::AdoptRound(int64_t roundId)
{
    _flow.ResyncRound(roundId);
    RenderRoundNumber();
}

void CryptoPredictionScreen::OnRoundOpened(const Models::RoundOpenEvent& e)
{
    // The server's word on the round: adopted whatever the screen showed before.
    AdoptRound(e.RoundId);
    _phases.AdoptLimits(e.MinStake, e.MaxStake);
    // The old round is cleared before the new one is entered, so the reset cannot wipe what
    // entering the open phase sets up.
    _phases.ResetRound();
    _phases.EnterOpen(e.LocksIn);
}

void CryptoPredictionScreen::OnRoundLocked(const Models::RoundLockedEvent& e)
{
    _phases.EnterLocked(e.DrawsIn);
}

void CryptoPredictionScreen::OnResynced(const Models::SubscribeAck& ack)
{
    // A refused subscription, or one without a round, leaves the screen as it was.
    if (!ack.Ok || !ack.Round) return;
    const Models::RoundView& view = *ack.Round;
    // A snapshot of another round: what the screen holds belongs to a round that is gone.
    if (view.RoundId != _flow.RoundId()) _phases.ResetRound();
    // Has to follow the comparison above, since afterwards both ids are equal. When they matched
    // already nothing was reset, so the stakes the player placed before a reconnect are still
    // shown.
    AdoptRound(view.RoundId);
    _phases.AdoptLimits(ack.MinStake, ack.MaxStake);
    // A count of 0 is not taken over, so it cannot erase a number already known for this round.
    if (ack.BetCount > 0) {
        _betCount = ack.BetCount;
        RenderBook();
    }
    // Locked and open rounds return early without reading an outcome. What remains below are the
    // phases in which one may exist.
    if (view.Phase == RoundPhase::Locked) {
        _phases.EnterLocked(view.DrawsIn);
        return;
    }
    if (view.Phase == RoundPhase::Open) {
        _phases.EnterOpen(view.LocksIn);
        return;
    }
    _outcome = CpOutcome::FromJson(view.Outcome);
    AdoptTerms(_outcome);
    // An unresolved outcome gets no reveal here, only whatever terms it has.
    if (_outcome.IsResolved()) ShowAtOnce();
    _phases.SetPhase(view.Phase, view.EndsIn);
}

// Drops what belongs to one round. _lastTerms, _lastResolved and _directions are left alone on
// purpose, because they describe rounds already played.
void CryptoPredictionScreen::ClearRound()
{
    // Reveal steps still waiting for the old round compare against this number and do nothing;
    // otherwise they would write into the wells just reset.
    ++_revealGeneration;
    _roundTotal = Money::Zero;
    _onUp = Money::Zero;
    _onDown = Money::Zero;
    _betCount = 0;
    _outcome = CpOutcome{};
    // The renderers read the fields above, so they run only after those are zeroed. RenderStakes()
    // then also takes the stake marks off both buttons.
    RenderBook();
    ResetWells();
    RenderStakes();
    RenderBetline();
}

void CryptoPredictionScreen::EnteredOpen()
{
    if (_verdict != nullptr) _verdict->SetText("TAKE A SIDE");
}

// The charging look added here lasts until a price is shown, the round turns out void, or the
// wells are reset.
void CryptoPredictionScreen::EnteredLocked()
{
    if (_verdict != nullptr) _verdict->SetText("WAITING");
    SetMeta(_anchorMeta, "read after this window shuts");
    SetMeta(_settleMeta, "read one horizon later");
    for (Element* well : {_anchorWell, _settleWell})
        if (well != nullptr) well->AddClass("is-charging");
}

void CryptoPredictionScreen::OnPeerBet(const CpPeerBet& bet)
{
    if (!IsCurrent(bet.RoundId)) return;
    // The count in the event is the total for the round, so it replaces the old one and is not
    // added to it. A missing count, below 1, keeps the number shown.
    if (bet.BetCount > 0) _betCount = bet.BetCount;
    RenderBook();
}

void CryptoPredictionScreen::OnBalanceChanged(const Models::BalanceChangedEvent& push)
{
    // With bound credits a push must not write the balance a second time from another source.
    if (_creditsBound) return;
    // A push may say that the balance changed without giving the figure. The display then turns to
    // unknown instead of keeping an outdated amount.
    if (push.BalanceKnown)
        _flow.SetBalance(push.Balance);
    else
        _flow.ShowBalanceUnknown();
}

void CryptoPredictionScreen::RenderBook()
{
    if (_bookCount == nullptr) return;
    _bookCount->SetText(_betCount < 1    ? std::string("NO BETS YET")
                        : _betCount == 1 ? std::string("1 BET THIS ROUND")
                                         : std::to_string(_betCount) + " BETS THIS ROUND");
}

void CryptoPredictionScreen::RenderRoundNumber()
{
    if (_roundNumber == nullptr) return;
    _roundNumber->SetText(_flow.RoundId() < 1 ? std::string() : "ROUND " + std::to_string(_flow.RoundId()));
}

// --- bets

Money CryptoPredictionScreen::MinStakeNow() const
{
    // The server's minimum for the round comes first; the board's own is used until one has been
    // adopted.
    return _phases.MinStakeOr(CpBoard::MinStake());
}

// Gives null for an unknown side as well as for a button the layout lacks, so callers have to test
// the result.
Button* CryptoPredictionScreen::SideButton(std::string_view side) const
{
    return side == kUp ? _betUp : side == kDown ? _betDown : nullptr;
}

// Checks a click from the cheapest reason to refuse to the last, then sends the bet. Nothing is
// added to the totals here; that waits for OnBetAnswered().
void CryptoPredictionScreen::TakeSide(std::string_view side)
{
    if (!_context.MayPlay()) return;
    // Tested here too, apart from the buttons being disabled, so a click that still gets through
    // gets an explanation and no bet is sent.
    if (_phases.Phase() != RoundPhase::Open) {
        _flow.ShowError("Bets are closed for this round.");
        return;
    }
    // Without a rail there is no chosen stake, so the board's minimum is used.
    const Money stake = _rail ? _rail->Stake() : CpBoard::MinStake();
    // In this order: the smallest bet, the server's largest, the round's cap on the accepted
    // stakes, then the balance.
    if (_flow.RefusesBelow(stake, MinStakeNow()) || _flow.RefusesAbove(stake, _phases.ServerMax()) ||
        _flow.RefusesPastCap(stake, _roundTotal, CpBoard::MaxRoundTotal()) ||
        _flow.RefusesUncovered(stake, _context.OnDemo(), _context.Demo.get()))
        return;
    _flow.ClearError();
    _context.Feel().Play(GameSound::ChipPlace, kStakeVolume);
    _context.Feel().LightPulse();
    if (Button* button = SideButton(side)) button->AddClass("is-pending");
    if (_flow.Feed() == nullptr) return;
    // Remembered with the bet because the screen may have moved to another round by the time the
    // answer comes.
    const int64_t roundAtSend = _flow.RoundId();
    // The answer may come long after this call, so the side is copied into a string that the
    // callback owns.
    const std::string key(side);
    _flow.Feed()->PlaceBet(key, stake, roundAtSend,
                           _life.Bind([this, key, stake, roundAtSend](const CpBetAck& ack) {
                               OnBetAnswered(key, stake, roundAtSend, ack);
                           }));
}

void CryptoPredictionScreen::OnBetAnswered(const std::string& side, const Money& stake, int64_t roundAtSend,
                                           const CpBetAck& ack)
{
    // The pending mark goes before the round is checked, so an answer for a round that is gone
    // still releases the button.
    Button* button = SideButton(side);
    if (button != nullptr) button->RemoveClass("is-pending");
    // An answer for a round that is gone moves only the money: its stake is no part of this one.
    if (_flow.AnswersAnotherRound(ack, roundAtSend, _creditsBound)) return;
    if (!ack.Ok) {
        _flow.ShowError(Describe(
            ack.Error.value_or(std::string(SharedRounds::LiveSharedRoundFeed::kUnknownError)), ack.Message));
        return;
    }
    (side == kUp ? _onUp : _onDown) += stake;
    // Totals grow only with an accepted bet: with 100 accepted and 50 still awaiting an answer,
    // the round total is 100. The cap check in TakeSide() works from this figure.
    _roundTotal += stake;
    if (button != nullptr) button->AddClass("is-staked");
    if (!_creditsBound && ack.Balance) _flow.SetBalance(*ack.Balance);
    RenderStakes();
    RenderBetline();
}

// Turns an error code into text for the player. Codes in the table have fixed wording and ignore
// the server's message; the two about limits and validity, and any unknown code, prefer that
// message and fall back to a general sentence when it is missing or empty.
std::string CryptoPredictionScreen::Describe(std::string_view code, const std::optional<std::string>& message)
{
    // Built once, on first use. The transparent comparator lets find() take the string view
    // without making a string of it.
    static const std::map<std::string, std::string, std::less<>> texts{
        {"unauthorized", "Sign in again to keep playing."},
        {"insufficient_funds", "Not enough balance for this bet."},
        {"round_closed", "Betting closed before this reached us."},
        {"network_unreachable", "Cannot reach the market. Check your connection."},
        {"account_inactive", "This account cannot place bets."},
        {"cancelled", "That bet was cancelled."},
        {"timeout", "The market took too long to answer. The bet was not placed."},
        {"not_found", "This round is not accepting bets."},
        {"invalid_state", "The window closed before this reached us."},
        {"game_unavailable", "This market is closed right now."},
        {"invalid_selection", "Choose Up or Down."},
    };
    const bool hasMessage = message && !message->empty();
    if (code == "stake_out_of_range")
        return hasMessage ? *message : "That stake is outside this round's limits.";
    if (code == "validation_error") return hasMessage ? *message : "That bet is not valid right now.";
    if (const auto it = texts.find(code); it != texts.end()) return it->second;
    return hasMessage ? *message : "Something went wrong. Try again.";
}

void CryptoPredictionScreen::RenderStakes()
{
    // The totals are passed as pointers, so the current amounts are read and no copies of them are
    // made.
    for (const auto& [label, button, total] :
         {std::tuple{_stakeOnUp, _betUp, &_onUp}, std::tuple{_stakeOnDown, _betDown, &_onDown}}) {
        if (label != nullptr) label->SetText(total->IsZero() ? std::string() : _flow.Amount(*total));
        if (button == nullptr) continue;
        // "is-armed" simply follows the total. "is-staked" is added when a bet is accepted, and
        // this method only takes it away once the total is back at zero.
        button->EnableClass("is-armed", !total->IsZero());
        if (total->IsZero()) button->RemoveClass("is-staked");
    }
}

// Shows accepted stakes on both sides together. PresentSettlement() calls it as well, including
// for a settlement that carries no bets.
void CryptoPredictionScreen::RenderBetline()
{
    if (_betline == nullptr) return;
    _betline->SetText(_roundTotal.IsZero() ? "No bets on this round"
                                           : "On this round  " + _flow.Amount(_roundTotal));
}

} // namespace Casino::Games::CryptoPrediction
