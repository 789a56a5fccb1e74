/*
 * Runs a race round from feed events. Attach binds the layout, and StartFeed runs once the motion
 * timings are ready, hooks every handler and only then subscribes. Handlers drop events for older
 * rounds, record the round shown and move the phase through SetPhase, EnterOpen or EnterLocked;
 * between events, Tick turns the time left into the pack's position. A draw starts a timed reveal,
 * and a settlement that arrives during it is held instead of presented. Balances from the feed or
 * the wallet count only while no demo credits are bound. Detach ends it all, after which the
 * handlers return at once.
 */
#include "Games/HorseRacing/HorseRacingScreen.h"

#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "GameKit/Racing/Track/RaceGloss.h"
#include "Games/HorseRacing/HorseRunnerArt.h"
#include "Games/HorseRacing/HrTexts.h"
#include "Games/HorseRacing/LiveHorseRacingFeed.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <utility>

namespace Casino::Games::HorseRacing {

using Models::Money;
using Models::RoundPhase;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

// The order matters because SetPhase picks by index: 0 for Open, 1 for both Locked and Drawn, 2
// for the rest, so an Unknown phase also wears the settled class.
constexpr std::string_view kPhaseClasses[] = {"hr__phase-label--open", "hr__phase-label--locked",
                                              "hr__phase-label--settled"};
constexpr std::string_view kBarLocked = "hr__phase-bar--locked";
constexpr std::string_view kLinkDownClass = "is-link-down";

} // namespace

void HorseRacingScreen::Install()
{
    HorseRacingScreenComponent::Install();
}

// Only stores the factory; it is first called in ResolveFeed, when the feed starts.
HorseRacingScreen::HorseRacingScreen(FeedFactory feedFactory) : _feedFactory(std::move(feedFactory)) {}

// Detach returns early when the screen was never attached or has already stopped, so an explicit
// Detach before destruction is fine.
HorseRacingScreen::~HorseRacingScreen()
{
    Detach();
}

std::string HorseRacingScreen::Describe(std::string_view code, std::string_view message)
{
    return HrTexts::Describe(code, message);
}

// The rail exists only between Attach and Detach; outside that span the answer is DefaultStake,
// 100.
Money HorseRacingScreen::Stake() const
{
    return _rail ? _rail->Stake() : Money(Platform::Decimal(DefaultStake));
}

double HorseRacingScreen::LanePosition(int32_t runner) const
{
    const auto it = _lanes.find(runner);
    return it == _lanes.end() ? -1 : it->second.Position;
}

double HorseRacingScreen::LaneStride(int32_t runner) const
{
    const auto it = _lanes.find(runner);
    if (it == _lanes.end() || it->second.Horse == nullptr) return -1;
    return it->second.Horse->Stride();
}

// Walks the track's children and looks each one up among the lanes, because the map is keyed by
// runner number and says nothing about the order on screen. Children that are not a lane's root
// add nothing.
std::vector<int32_t> HorseRacingScreen::LaneOrder() const
{
    std::vector<int32_t> order;
    if (_track == nullptr) return order;
    for (std::size_t i = 0; i < _track->ChildCount(); ++i)
        for (const auto& [number, lane] : _lanes)
            if (lane.Root == _track->ChildAt(i)) order.push_back(number);
    return order;
}

// --- start-up and the feed's life

void HorseRacingScreen::Attach(Element* documentRoot, Client::Framework::GameContext context)
{
    if (documentRoot == nullptr) {
        Platform::Log::Error("HorseRacingScreen: needs its layout document " + std::string(kDocumentPath) +
                             ".");
        return;
    }
    // A second Attach changes nothing. Detach leaves _root set, so a stopped screen cannot be
    // attached again either.
    if (_root != nullptr) return;
    _context = std::move(context);
    _flow = std::make_unique<RoundCards::RoundTableFlow>();
    _root = _flow->AttachUnder(*documentRoot, kRootName, _context);
    Bind();
    BuildTrack();
    BuildCard();
    DressControls();
    _context.Feel().ArmOnFirstGesture(_root);
    _reduced = false;
    // StartMotion takes "reduce-motion" off the root before the timings are read.
    _motion = _flow->StartMotion(_ladder, _context.Feedback, _life.Bind([this] { StartFeed(); }));
}

// Looks up each element by its name in the layout. A missing one leaves its pointer null, which is
// why the code that uses these members tests them first.
void HorseRacingScreen::Bind()
{
    Element* root = _root;
    _phaseBar = root->Q<Element>("phase-bar");
    _phaseLabel = root->Q<Label>("phase-label");
    _phaseClock = root->Q<Label>("phase-clock");
    _track = root->Q<Element>("track");
    _trackCaption = root->Q<Label>("track-caption");
    _marginLine = root->Q<Label>("margin-line");
    _photo = root->Q<Element>("photo");
    _photoLine = root->Q<Label>("photo-line");
    _winnersRail = root->Q<Element>("winners-rail");
    _trendTally = root->Q<Label>("trend-tally");
    _social = root->Q<Label>("social-line");
    _card = root->Q<Element>("card");
    _toteMarket = root->Q<Label>("tote-market");
    _builderRow = root->Q<Element>("builder-row");
    _builderLine = root->Q<Label>("builder-line");
    _builderSwap = root->Q<Platform::Ui::Button>("builder-swap");
    _builderClear = root->Q<Platform::Ui::Button>("builder-clear");
    _betlineTotal = root->Q<Label>("betline-total");
    _betlineError = root->Q<Label>("betline-error");

    _flow->BindBalance(root->Q<Label>("balance-amount"));
    _flow->BindCountdown(_phaseBar, _phaseClock);
    _flow->BindError(_betlineError);
    _banner = std::make_unique<RoundCards::ResultBanner>(root, "hr", _context.Amounts(),
                                                         RoundCards::ResultBanner::Kind::Lost);
    // The formatter captures its own copy of the amounts object, so it does not read the screen
    // when the slip calls it.
    _slip = std::make_unique<Racing::RaceSlip>(
        root, Racing::RaceSlipRules{"hr", Racing::RaceSlipRules::WonBy::BetFlag,
                                    [amounts = _context.Amounts()](const Platform::Decimal& value) {
                                        return amounts.Amount(value);
                                    },
                                    SlipMax});
    _bed = std::make_unique<Racing::RaceFieldBed>(
        Racing::RaceFieldBedTuning{FieldBedPitchFloor, FieldBedPitchCeil, FieldBedVolumeFloor,
                                   FieldBedVolumeCeil, HoofbeatVolume, StrideTicksPerBeat},
        _context.Feedback);
    // The callbacks read _serverMax and the flow at the time of the call, so a limit adopted later
    // in a round applies without rebuilding the rail. The 1.0f covers the moment in Detach when
    // the flow is gone and the rail is not.
    _rail = std::make_unique<HrStakeRail>(
        root, [this] { return _serverMax; },
        [this] { return _flow ? static_cast<float>(_flow->FastMs()) : 1.0f; }, _context.Feedback,
        [this] { RenderBuilder(); });
    if (auto* currency = root->Q<Label>("stake-currency"))
        currency->SetText(_context.OnDemo() ? std::string() : _context.Amounts().Symbol());
    if (auto* scroll = root->Q<Platform::Ui::ScrollView>("card-scroll")) {
        scroll->SetVerticalScrollerVisibility(Platform::Ui::ScrollerVisibility::Hidden);
        scroll->SetHorizontalScrollerVisibility(Platform::Ui::ScrollerVisibility::Hidden);
        scroll->SetElastic(true);
    }
    BindTabs();
    if (_marginLine != nullptr) _marginLine->SetText(std::string(HrTexts::kMarginIntro));
    SetTab(0);
    RenderTrends();
    RenderBetline();
}

void HorseRacingScreen::DressControls()
{
    Racing::RaceGloss::Dress(_root, "hr", "hr__runner-row");
}

// Tries the sources in order and keeps the first that gives a feed: one already made, the factory,
// the clients from UseLiveTransport, then the context's clients. A factory that returns null falls
// through to the next source. Each client pair is used only when both halves are present.
bool HorseRacingScreen::ResolveFeed()
{
    if (_feed) return true;
    if (_feedFactory) _feed = _feedFactory();
    if (!_feed && _liveApi && _liveSocket)
        _feed = std::make_shared<LiveHorseRacingFeed>(_liveApi, _liveSocket);
    if (!_feed && _context.Api && _context.Socket)
        _feed = std::make_shared<LiveHorseRacingFeed>(_context.Api, _context.Socket);
    return _feed != nullptr;
}

void HorseRacingScreen::StartFeed()
{
    // _feedStarted is set only after a feed was found, so a start that failed for want of a
    // transport does not block a later one.
    if (_stopped || _feedStarted) return;
    if (!ResolveFeed()) {
        Platform::Log::Warning(std::string(HrTexts::kNoTransportWarning));
        ShowError(std::string(HrTexts::kNotConnected));
        SetPhase(RoundPhase::Unknown, Models::Deadline());
        return;
    }
    IHorseRacingFeed& feed = *_feed;
    // All handlers are hooked before Subscribe is called below, so an answer that comes back at
    // once still finds them.
    _feedHooks.push_back(
        feed.RoundOpened().Subscribe([this](const Models::RoundOpenEvent& e) { OnRoundOpened(e); }));
    _feedHooks.push_back(
        feed.RoundLocked().Subscribe([this](const Models::RoundLockedEvent& e) { OnRoundLocked(e); }));
    _feedHooks.push_back(
        feed.RoundDrawn().Subscribe([this](const Models::RoundDrawnEvent& e) { OnRoundDrawn(e); }));
    _feedHooks.push_back(
        feed.RoundSettled().Subscribe([this](const Models::RoundSettledEvent& e) { OnRoundSettled(e); }));
    _feedHooks.push_back(feed.BalanceChanged().Subscribe(
        [this](const Models::BalanceChangedEvent& e) { OnBalanceChanged(e); }));
    _feedHooks.push_back(feed.Resynced().Subscribe([this](const Models::SubscribeAck& a) { OnResynced(a); }));
    _feedHooks.push_back(
        feed.PublicBet().Subscribe([this](const Models::RoundBetEvent& e) { OnPublicBet(e); }));
    _feedHooks.push_back(feed.LinkChanged().Subscribe([this](bool up) { OnLinkChanged(up); }));
    _feedStarted = true;
    // When the demo credits take over the balance, wallet reads and balance events are ignored
    // from here on; otherwise the first balance has to be fetched.
    _creditsBound = _flow->BindCredits(_context.Demo.get());
    if (!_creditsBound) ReadWallet();
    feed.Subscribe();
    _flow->StartTick(TickMs, [this] { Tick(); });
}

void HorseRacingScreen::UseLiveTransport(std::shared_ptr<Net::ApiClient> api,
                                         std::shared_ptr<Net::SocketClient> socket)
{
    // Takes both clients or neither. Calling this after the feed has been resolved does not
    // replace it, since ResolveFeed returns the existing one.
    if (!api || !socket) return;
    _liveApi = std::move(api);
    _liveSocket = std::move(socket);
}

void HorseRacingScreen::Detach()
{
    // _stopped is set before anything is torn down, so a handler reached during the steps below
    // returns at once. The hooks are dropped before Unsubscribe, so events raised by leaving the
    // room find no listener.
    if (_root == nullptr || _stopped) return;
    _stopped = true;
    if (_bed) _bed->Stop();
    // The flow goes first: its tick and its error clearing end with it.
    _flow.reset();
    _feedHooks.clear();
    if (_feed) _feed->Unsubscribe();
    _feed.reset();
    _feedStarted = false;
    _uiHooks.clear();
    // The rail's buttons go quiet with it.
    _rail.reset();
    // The finish reveal, the photo hide and every answer still on its way reach nothing now.
    _life.End();
}

// Runs fn after at least 1 ms, so a delay of 0 or less still becomes a deferred call. The watch
// ties it to _life, and ending that in Detach cancels what is pending.
void HorseRacingScreen::Later(int64_t ms, std::function<void()> fn)
{
    Client::Framework::ScreenTimers::Later(_root, _life.Watch(), std::max<int64_t>(ms, 1), std::move(fn));
}

// --- the phase and the tick

void HorseRacingScreen::SetPhase(RoundPhase phase, const Models::Deadline& deadline)
{
    _phase = phase;
    _flow->SetDeadline(deadline);
    // The time left on receipt is the whole length Tick measures against. Without a deadline it is
    // 0, which Tick treats as no time left.
    _deadlineSpanMs = deadline.IsSet() ? deadline.RemainingAtReceiptMs() : 0;
    // These defaults serve each phase that is not Open, Locked or Drawn. The word depends on
    // _linkDown, so callers must update that flag before they call SetPhase.
    std::string_view word = _linkDown ? HrTexts::kPhaseLinkDown : HrTexts::kPhaseWaiting;
    std::string_view cls = kPhaseClasses[2];
    if (phase == RoundPhase::Open) {
        word = HrTexts::kPhaseOpen;
        cls = kPhaseClasses[0];
    } else if (phase == RoundPhase::Locked || phase == RoundPhase::Drawn) {
        word = phase == RoundPhase::Locked ? HrTexts::kPhaseLocked : HrTexts::kPhaseDrawn;
        cls = kPhaseClasses[1];
    }
    if (_phaseLabel != nullptr) {
        // Clears all three classes first, so the label never carries those of two phases at once.
        for (std::string_view each : kPhaseClasses)
            _phaseLabel->RemoveClass(each);
        _phaseLabel->SetText(std::string(word));
        _phaseLabel->AddClass(cls);
        if (_linkDown)
            _phaseLabel->AddClass(kLinkDownClass);
        else
            _phaseLabel->RemoveClass(kLinkDownClass);
    }
    if (_phaseBar != nullptr) {
        if (phase == RoundPhase::Open)
            _phaseBar->RemoveClass(kBarLocked);
        else
            _phaseBar->AddClass(kBarLocked);
    }
    RenderCard();
}

void HorseRacingScreen::Tick()
{
    if (_phaseBar == nullptr || !_flow) return;
    _flow->Tick();
    // Outside the Locked phase only the flow's own tick runs; the pack and the hoofbeats stay as
    // the phase change left them.
    if (_phase != RoundPhase::Locked) return;
    const int64_t remaining = _flow->RemainingMs();
    // Share of the wait still left, from 1 at the lock to 0 at the draw. With a span of 8000 ms
    // and 2000 ms remaining it is 0.25, so the pack stands at 6 + 0.75 * 52 = 45 percent and the
    // bed is tuned to 0.75. The clamp keeps the pack between 6 and 58 percent, and a span of 0
    // puts it at 58.
    double share = 0;
    if (_deadlineSpanMs >= 1)
        share = std::clamp(static_cast<double>(remaining) / static_cast<double>(_deadlineSpanMs), 0.0, 1.0);
    SetPackRunning(PackFromPercent + (1 - share) * (PackToPercent - PackFromPercent));
    _bed->Tune(1 - share);
    _bed->Beat();
}

void HorseRacingScreen::EnterOpen(const Models::Deadline& locksIn)
{
    SetPhase(RoundPhase::Open, locksIn);
    if (_trackCaption != nullptr) _trackCaption->SetText(std::string(HrTexts::kCaptionGate));
    if (_marginLine != nullptr) _marginLine->SetText(std::string(HrTexts::kMarginIntro));
    _bed->Stop();
    if (_track != nullptr) {
        _track->RemoveClass("is-running");
        _track->RemoveClass("is-finishing");
    }
    // Sets the field back to 4 percent, behind the 6 percent where EnterLocked starts the run.
    SetPackPosition(GatePercent);
    RenderCard();
}

void HorseRacingScreen::EnterLocked(const Models::Deadline& drawsIn)
{
    SetPhase(RoundPhase::Locked, drawsIn);
    if (_trackCaption != nullptr) _trackCaption->SetText(std::string(HrTexts::kCaptionRunning));
    if (_marginLine != nullptr) _marginLine->SetText(std::string(HrTexts::kMarginLocked));
    if (_track != nullptr) {
        _track->AddClass("is-running");
        _track->RemoveClass("is-finishing");
    }
    // A photo from an earlier finish must not cover the new run. This path also serves a resync,
    // which can land in a locked race without an opening before it.
    HidePhoto();
    SetPackPosition(PackFromPercent);
    _bed->Start();
}

// --- round events

bool HorseRacingScreen::IsStale(int64_t roundId) const
{
    // True only when both ids are known and the event's is lower. With round 41 shown, 40 is
    // stale, while 41, 42 and 0 are not; before the first round nothing is stale.
    return roundId > 0 && _roundId > 0 && roundId < _roundId;
}

void HorseRacingScreen::TakeRound(int64_t roundId)
{
    // An event without a usable id keeps the round already shown. Callers run IsStale first, so
    // this path never moves the id backwards.
    if (roundId > 0) ShowRound(roundId);
}

void HorseRacingScreen::ShowRound(int64_t roundId)
{
    // Takes the id unchecked, so an opening or a resync can also move the screen to a lower one.
    _roundId = roundId;
    // The flow books answers against the round shown.
    if (_flow) _flow->ResyncRound(roundId);
}

void HorseRacingScreen::AdoptLimits(const std::optional<Money>& min, const std::optional<Money>& max)
{
    // Each bound is taken on its own, and an absent, zero or negative one leaves the last known
    // value in force.
    if (min && min->IsPositive()) _serverMin = *min;
    if (max && max->IsPositive()) _serverMax = *max;
}

void HorseRacingScreen::OnRoundOpened(const Models::RoundOpenEvent& e)
{
    if (_stopped) return;
    // An opening is never stale: a lower id is the server's word on the present.
    LinkBack();
    ShowRound(e.RoundId);
    AdoptLimits(e.MinStake, e.MaxStake);
    _outcome = HrOutcome{};
    _roundTotal = Money();
    _heldSettlement.reset();
    _revealRunning = false;
    // A reveal timer from the previous race may still be pending. It carries the old number, and
    // moving the counter lets it be recognised as overtaken.
    ++_revealGeneration;
    _slip->Clear();
    _banner->Hide();
    ResetTrack();
    ClearError();
    RenderBetline();
    SetSocial(0);
    EnterOpen(e.LocksIn);
}

void HorseRacingScreen::OnRoundLocked(const Models::RoundLockedEvent& e)
{
    if (_stopped || IsStale(e.RoundId)) return;
    TakeRound(e.RoundId);
    EnterLocked(e.DrawsIn);
}

void HorseRacingScreen::OnRoundDrawn(const Models::RoundDrawnEvent& e)
{
    if (_stopped || IsStale(e.RoundId)) return;
    TakeRound(e.RoundId);
    _outcome = HrOutcome::FromJson(e.Outcome);
    SetPhase(RoundPhase::Drawn, Models::Deadline());
    if (_track != nullptr) _track->RemoveClass("is-running");
    // A draw without a usable outcome shows the phase but starts no reveal, so _revealRunning is
    // not raised and the settlement is not held on its account.
    if (!_outcome.IsPresent()) return;
    _revealRunning = true;
    if (_track != nullptr) _track->AddClass("is-finishing");
    if (_trackCaption != nullptr) _trackCaption->SetText(std::string(HrTexts::kCaptionFinish));
    ApplyFinish();
    _bed->Stop();
    Client::Feel::GameFeedback& feel = _context.Feel();
    feel.Play(Client::Feel::GameSound::CashOutDing, FinishDingVolume);
    feel.Vibrate(Client::Feel::HapticStrength::Medium, 1);
    // The timer keeps the number of this reveal, so FinishReveal can tell whether another has
    // begun since.
    const uint64_t reveal = ++_revealGeneration;
    Later(_flow->RevealMs(), [this, reveal] { FinishReveal(reveal); });
}

void HorseRacingScreen::OnRoundSettled(const Models::RoundSettledEvent& e)
{
    if (_stopped || IsStale(e.RoundId)) return;
    SetPhase(RoundPhase::Settled, e.NextRoundIn);
    if (!_creditsBound) {
        if (e.Balance)
            SetBalance(*e.Balance);
        else
            // A settlement without the balance: the wallet says what the race left.
            ReadWallet();
    }
    // A count of 0 leaves the line as the last bet event set it.
    if (e.BetCount > 0) SetSocial(e.BetCount);
    // The reveal is still on screen, and presenting the bets now would give the result away early.
    // The whole event is copied because e belongs to the feed; a second settlement would replace
    // the first.
    if (_revealRunning) {
        _heldSettlement = e;
        return;
    }
    PresentSettledBets(e.Bets);
}

void HorseRacingScreen::OnResynced(const Models::SubscribeAck& ack)
{
    // There is no stale check after this: the acknowledgement carries the server's current round,
    // whichever id that is. One without a round changes nothing, not even the link state.
    if (_stopped || !ack.Ok || !ack.Round) return;
    const Models::RoundView& view = *ack.Round;
    LinkBack();
    ShowRound(view.RoundId);
    AdoptLimits(ack.MinStake, ack.MaxStake);
    SetSocial(ack.BetCount);
    if (view.Phase == RoundPhase::Locked) {
        EnterLocked(view.DrawsIn);
        return;
    }
    if (view.Phase == RoundPhase::Open) {
        EnterOpen(view.LocksIn);
        return;
    }
    // Reached for phases other than Open and Locked. A race already decided gets its order at
    // once, with no timed reveal, since the screen joined after the draw.
    _outcome = HrOutcome::FromJson(view.Outcome);
    if (_outcome.IsPresent()) ShowOrderImmediately();
    SetPhase(view.Phase, view.EndsIn);
}

void HorseRacingScreen::OnBalanceChanged(const Models::BalanceChangedEvent& e)
{
    if (_stopped || _creditsBound) return;
    // An event that does not know the balance must not overwrite the one shown.
    if (e.BalanceKnown) SetBalance(e.Balance);
}

void HorseRacingScreen::OnPublicBet(const Models::RoundBetEvent& e)
{
    if (_stopped) return;
    SetSocial(e.BetCount);
}

void HorseRacingScreen::OnLinkChanged(bool up)
{
    // Lets only real changes through: a drop while already down (false, true) and an up while not
    // down (true, false) both return here.
    if (_stopped || up != _linkDown) return;
    if (!up) {
        // Nothing from the course can arrive: the phase says so, the field stops and the card
        // offers no bet until the room's answer puts the race back.
        _linkDown = true;
        _bed->Stop();
        if (_track != nullptr) _track->RemoveClass("is-running");
        if (_marginLine != nullptr) _marginLine->SetText(std::string(HrTexts::kMarginLinkDown));
        // _linkDown is already set, so the Unknown phase reads as link down; the same call after
        // LinkBack below shows the waiting word.
        SetPhase(RoundPhase::Unknown, Models::Deadline());
        return;
    }
    // Back: the room's answer (a resync) follows, and the phase waits for it.
    LinkBack();
    SetPhase(RoundPhase::Unknown, Models::Deadline());
}

void HorseRacingScreen::LinkBack()
{
    // The link event, the resync and an opening may all report the same return. Clearing the flag
    // makes the first one count, so one drop causes one wallet read here.
    if (!_linkDown) return;
    _linkDown = false;
    // A race settled while the link was down pushed nothing here: the wallet tells what it left.
    if (!_creditsBound) ReadWallet();
}

void HorseRacingScreen::ReadWallet()
{
    if (!_feed) return;
    // The answer arrives later, so it is bound to _life and tests _stopped before it touches the
    // screen.
    _feed->FetchBalance(_life.Bind([this](const Money& balance) {
        if (!_stopped) SetBalance(balance);
    }));
}

void HorseRacingScreen::SetBalance(const Money& balance)
{
    // The flow is gone after Detach, and a late balance is then dropped.
    if (_flow) _flow->SetBalance(balance);
}

void HorseRacingScreen::SetSocial(int64_t count)
{
    if (_social != nullptr) _social->SetText(HrTexts::Social(count));
}

} // namespace Casino::Games::HorseRacing
