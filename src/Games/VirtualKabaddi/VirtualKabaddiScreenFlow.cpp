/*
 * Drives the screen through a duel. Begin starts the tick, finds a feed and hooks its events. From
 * then on each opening or lock restarts one shared clock and goes through SetPhase, which also
 * redraws the call to action. Tick changes no state: it only draws what the clock says. Detach
 * unwinds all this for good, and handlers test _stopped because _flow, which they use freely, is
 * gone after it.
 */
#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameKit/Rounds/RoundText.h"
#include "Games/VirtualKabaddi/LiveVirtualKabaddiFeed.h"
#include "Games/VirtualKabaddi/VirtualKabaddiScreen.h"
#include "Games/VirtualKabaddi/VkMatElement.h"
#include "Games/VirtualKabaddi/VkPrices.h"
#include "Games/VirtualKabaddi/VkTexts.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <utility>

// The round flow: the feed's life, the phase and its countdown, a duel opening and locking.
// FIXME: the draw and its raid-by-raid replay, the settlement, recent duels, trends and the room's
// bet count are still to come (the feed's Drawn, SettledEvent, MyResult and Watchers are not heard
// yet).
namespace Casino::Games::VirtualKabaddi {

using Models::RoundPhase;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

// SetPhase picks these by position, so their order matters: 0 open, 1 locked and drawn, 2 settled.
constexpr std::string_view kPhaseClasses[] = {"vk__phase-label--open", "vk__phase-label--locked",
                                              "vk__phase-label--settled"};
constexpr std::string_view kBarLocked = "vk__phase-bar--locked";

void SetText(Label* label, std::string_view text)
{
    if (label != nullptr) label->SetText(std::string(text));
}

void SetClassOn(Element* element, std::string_view cls, bool on)
{
    if (element == nullptr) return;
    if (on)
        element->AddClass(cls);
    else
        element->RemoveClass(cls);
}

} // namespace

void VirtualKabaddiScreen::Begin()
{
    // After Detach there is no _flow left to start, so a late call must end here.
    if (_stopped) return;
    SetPhase(RoundPhase::Unknown);
    _flow->StartTick(TickMs, [this] { Tick(); });
    // Settled before the feed is wired, because OnBalanceMoved ignores the feed's figures while
    // credits are bound.
    _creditsBound = _flow->BindCredits(_context.Demo.get());
    // With no feed the screen still runs: WireFeed does nothing and CommitSelection passes the
    // missing feed to the bet checks.
    if (!ResolveFeed()) Platform::Log::Warning(std::string(VkTexts::kNoTransportWarning));
    WireFeed();
    if (_context.Api)
        VkPrices::Fetch(
            _context.Api, [this](VirtualSports::SportPrices::PriceMap prices) { AdoptPrices(prices); },
            _life);
}

// A feed already held is kept. Otherwise the factory is asked first, and a live feed is built only
// when it gives none and both clients exist.
bool VirtualKabaddiScreen::ResolveFeed()
{
    if (_feed) return true;
    if (_feedFactory) _feed = _feedFactory();
    if (!_feed) {
        std::shared_ptr<Net::ApiClient> api = _liveApi ? _liveApi : _context.Api;
        // Chosen by _liveApi as well, so the two clients come from the same source and are never
        // mixed.
        std::shared_ptr<Net::SocketClient> socket = _liveApi ? _liveSocket : _context.Socket;
        if (api && socket) {
            auto live = std::make_shared<LiveVirtualKabaddiFeed>(std::move(api), std::move(socket));
            live->UseDemoView(_context.Demo);
            _feed = std::move(live);
        }
    }
    return _feed != nullptr;
}

void VirtualKabaddiScreen::WireFeed()
{
    // _wired keeps a repeated start from hooking the same events twice, which would run each
    // handler twice.
    if (!_feed || _wired) return;
    IVirtualKabaddiFeed& feed = *_feed;
    _feedHooks.push_back(feed.Opened().Subscribe([this](const Rounds::RoundOpened& e) { OnOpened(e); }));
    _feedHooks.push_back(feed.LockedEvent().Subscribe([this](const Rounds::RoundLocked& e) { OnLocked(e); }));
    _feedHooks.push_back(
        feed.BalanceMoved().Subscribe([this](const Rounds::BalanceChanged& e) { OnBalanceMoved(e); }));
    _wired = true;
    // Comes after the hooks, so an event raised while subscribing already finds its handler.
    feed.Subscribe();
}

void VirtualKabaddiScreen::DetachFeed()
{
    if (!_feed) return;
    // The handlers are dropped before Unsubscribe, so nothing it raises can reach the screen.
    if (_wired) {
        _feedHooks.clear();
        _wired = false;
        _feed->Unsubscribe();
    }
    _feedHooks.clear();
    // The live feed lets go of the room's handlers as it goes.
    _feed.reset();
}

void VirtualKabaddiScreen::UseLiveTransport(std::shared_ptr<Net::ApiClient> api,
                                            std::shared_ptr<Net::SocketClient> socket)
{
    // Half a pair is ignored and the current feed stays as it is.
    if (!api || !socket) return;
    // Dropping the feed makes ResolveFeed choose again at the next Begin; until then the screen
    // has none.
    DetachFeed();
    _liveApi = std::move(api);
    _liveSocket = std::move(socket);
}

void VirtualKabaddiScreen::Detach()
{
    if (_root == nullptr || _stopped) return;
    // Set before the teardown, so a handler called during it returns at once instead of using a
    // part already released.
    _stopped = true;
    // The mat lives with the document: its warm-up would step on after the screen has gone.
    if (_mat != nullptr) _mat->StopWarmup();
    // The flow goes first: its tick and its error clearing end with it.
    _flow.reset();
    _rail.reset();
    DetachFeed();
    _uiHooks.clear();
    _marketTabs.reset();
    // Every answer still on its way (a bet's, the price list) reaches nothing now.
    _life.End();
}

// --- the phase and the tick

void VirtualKabaddiScreen::SetPhase(RoundPhase phase)
{
    // Stored first, since RenderCta below reads _phase to decide whether a pick can be sent.
    _phase = phase;
    std::string_view word = VkTexts::kPhaseIdle;
    std::string_view cls;
    switch (phase) {
    case RoundPhase::Open:
        word = VkTexts::kPhaseOpen;
        cls = kPhaseClasses[0];
        break;
    case RoundPhase::Locked:
        word = VkTexts::kPhaseLocked;
        cls = kPhaseClasses[1];
        break;
    case RoundPhase::Drawn:
        word = VkTexts::kPhaseDrawn;
        cls = kPhaseClasses[1];
        break;
    case RoundPhase::Settled:
        word = VkTexts::kPhaseSettled;
        cls = kPhaseClasses[2];
        break;
    default:
        break;
    }
    if (_phaseLabel != nullptr) {
        // All of them are removed, so the label never carries two phases; an idle phase leaves it
        // with none.
        for (std::string_view each : kPhaseClasses)
            _phaseLabel->RemoveClass(each);
        _phaseLabel->SetText(std::string(word));
        if (!cls.empty()) _phaseLabel->AddClass(cls);
    }
    RenderCta();
    SetClassOn(_phaseBar, kBarLocked, phase != RoundPhase::Open);
}

void VirtualKabaddiScreen::Tick()
{
    if (_phaseBar == nullptr) return;
    if (_clock.IsRunning()) {
        // The bar shows the time left: progress 0.25 gives a width of 75%. The clamp keeps
        // progress past the end from making the width negative.
        const double p = std::clamp(static_cast<double>(_clock.Progress01()), 0.0, 1.0);
        _phaseBar->Style().SetWidth(Platform::Ui::Length::Percent(static_cast<float>((1 - p) * 100)));
        SetText(_phaseClock, Rounds::RoundText::Int(_clock.RemainingSeconds()) + "s");
    } else {
        _phaseBar->Style().SetWidth(Platform::Ui::Length::Percent(0));
        SetText(_phaseClock, "");
    }
}

// --- a duel opens and locks

void VirtualKabaddiScreen::OnOpened(const Rounds::RoundOpened& e)
{
    if (_stopped) return;
    AdoptLimits(e.MinStake, e.MaxStake);
    // Compared before _openRoundId is overwritten. The same duel announced again keeps its stakes,
    // slip and pick. An id below 1 never counts as the same, so 0 after 0 still clears the board.
    const bool sameRound = e.RoundId >= 1 && e.RoundId == _openRoundId;
    _openRoundId = e.RoundId;
    // Answers are booked against the duel shown.
    _flow->ResyncRound(_openRoundId);
    _revealRunning = false;
    _haveHeldResult = false;
    ++_revealGen;
    if (!sameRound) {
        _staked.clear();
        _slipRows.clear();
        if (_betslip != nullptr) _betslip->Clear();
        _roundTotal = Platform::Decimal();
        _outcome = VkOutcome{};
        for (auto& [key, cell] : _cells)
            cell->OnRoundOpen();
        // Must run while the cells still exist, as it unmarks the old pick. The call to action it
        // draws still uses the old phase; SetPhase below draws it again.
        SetSelection(nullptr);
        if (_banner) _banner->Hide();
        HideStamp();
        ResetScoreboard();
        ClearError();
        // Needs the total and the slip already emptied, as both decide whether the dock summary
        // shows.
        RenderBetline();
        ShowPreDuel(true);
        SetText(_socialLine, "");
    }
    // Counts down to the lock here; OnLocked restarts the same clock to count down to the draw.
    _clock.Start(e.LocksInMs);
    SetPhase(RoundPhase::Open);
    SetClassOn(_board, "is-locked", false);
    for (auto& [key, cell] : _cells)
        cell->SetEnabled(true);
    if (_liveLabel != nullptr) {
        _liveLabel->SetText(VkTexts::LiveLabel(e.RoundId));
        SetClassOn(_liveLabel->Parent(), "is-shown", true);
    }
    SetText(_verdict, VkTexts::kVerdictNext);
    if (_sealedLine != nullptr) {
        _sealedLine->RemoveClass("is-verdict");
        _sealedLine->SetText(std::string(VkTexts::kSealedOpen));
    }
    if (_mat != nullptr) _mat->NewDuel();
}

void VirtualKabaddiScreen::OnLocked(const Rounds::RoundLocked& e)
{
    if (_stopped) return;
    _clock.Start(e.DrawsInMs);
    // The pick survives the lock: the button keeps its label but is disabled until a duel opens.
    SetPhase(RoundPhase::Locked);
    SetClassOn(_board, "is-locked", true);
    for (auto& [key, cell] : _cells)
        cell->SetEnabled(false);
    SetText(_verdict, VkTexts::kVerdictSealed);
    SetText(_sealedLine, VkTexts::kSealedLocked);
    SetClassOn(_stage, "is-running", true);
    if (_mat != nullptr) {
        _mat->Sealed();
        // The mat belongs to the document and may outlive the screen, so its step is bound to
        // _life and not to a bare pointer.
        _mat->StartWarmup(SlowMs(), _life.Bind([this] { OnMatStep(); }));
    }
}

void VirtualKabaddiScreen::OnMatStep()
{
    if (_stopped) return;
    _context.Feel().Play(Client::Feel::GameSound::BetTick, WarmupVolume);
}

int64_t VirtualKabaddiScreen::SlowMs() const
{
    if (!_motion) return 1;
    // The cast drops any fraction, so 0.6 would become 0; the floor turns that into 1.
    return std::max<int64_t>(1, static_cast<int64_t>(_motion->SlowMs()));
}

// --- the scoreboard

void VirtualKabaddiScreen::ResetScoreboard()
{
    SetClassOn(_stage, "is-running", false);
    SetText(_teamAScore, VkTexts::kNoFigure);
    SetText(_teamBScore, VkTexts::kNoFigure);
    SetText(_raidCount, "");
    if (_raidRail != nullptr) _raidRail->Clear();
    MarkLeader(0, 0);
    if (_mat != nullptr) _mat->NewDuel();
}

void VirtualKabaddiScreen::ShowPreDuel(bool on)
{
    SetClassOn(_preduel, "is-hidden", !on);
}

void VirtualKabaddiScreen::HideStamp()
{
    SetClassOn(_stampSuper, "is-shown", false);
}

void VirtualKabaddiScreen::MarkLeader(int32_t a, int32_t b)
{
    // Level scores light neither side, which is how ResetScoreboard clears both with 0 and 0; 3
    // against 2 lights only the first.
    SetClassOn(_sideA, "is-leading", a > b);
    SetClassOn(_sideB, "is-leading", b > a);
}

} // namespace Casino::Games::VirtualKabaddi
