/*
 * Runs a table of shared rounds in which players bet on colours and digits and a wheel shows the
 * draw. Attach binds the layout and builds the board and the wheel, and the motion start calls
 * back to open the feed. Feed events then move the phases and the figures. A draw starts a spin,
 * and a settlement that arrives before the wheel has landed is held by _flow and presented from
 * EndDraw. The outcome and its round id are shared by the draw, landing and clearing steps, and a
 * counter of walks tells a pending stop that it is out of date.
 */
#include "Games/ColorPrediction/ColorPredictionScreen.h"

#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameKit/Live/PublishedPrices.h"
#include "GameKit/RoundCards/ResultBanner.h"
#include "GameKit/RoundCards/RoundProofSheet.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "Games/ColorPrediction/CpBoard.h"
#include "Games/ColorPrediction/CpWheel.h"
#include "Games/ColorPrediction/CpWheelGeometry.h"
#include "Games/ColorPrediction/CpWheelSpin.h"
#include "Json/JsonValue.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/RoundViews.h"
#include "Net/Realtime/BalancePushRule.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::ColorPrediction {

using Client::Feel::GameSound;
using Client::Feel::HapticStrength;
using Models::Money;
using Models::RoundPhase;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

// Everything a round can leave on a bet cell; ClearRound strips the whole list, so a new state
// class has to be added here to be cleared between rounds.
constexpr std::string_view kCellClasses[] = {"is-pending", "is-staked", "is-won", "is-lost"};
// Heat marks on a cell's chance label, removed together with restoring its original text.
constexpr std::string_view kHeatClasses[] = {"mult--low", "mult--mid", "mult--high", "mult--max"};
constexpr std::string_view kCarriedClass = "is-carried";
// The layout's colour classes on the digit cells, and the colours each gives the dial's face.
constexpr std::pair<std::string_view, CpHue> kDigitInks[] = {
    {"cp__cell--green", CpHue::Green},
    {"cp__cell--red", CpHue::Red},
    {"cp__cell--violet", CpHue::Violet},
    {"cp__cell--dual-green", CpHue::Green | CpHue::Violet},
    {"cp__cell--dual-red", CpHue::Red | CpHue::Violet},
};

} // namespace

void ColorPredictionScreen::Install()
{
    ColorPredictionScreenComponent::Install();
}

ColorPredictionScreen::ColorPredictionScreen(FeedFactory feedFactory) : _feedFactory(std::move(feedFactory))
{
    _trend.reserve(kTrendWindow);
}

ColorPredictionScreen::~ColorPredictionScreen()
{
    Detach();
}

// A linear search over the stakes of this round; a key without a stake gives zero, so callers need
// no separate test.
Money ColorPredictionScreen::CurrentStakeOn(std::string_view key) const
{
    const auto it =
        std::find_if(_staked.begin(), _staked.end(), [key](const auto& each) { return each.first == key; });
    return it == _staked.end() ? Money::Zero : it->second;
}

// --- attach and the feed's life

void ColorPredictionScreen::Attach(Element* documentRoot, Client::Framework::GameContext context)
{
    if (documentRoot == nullptr) {
        Platform::Log::Error("ColorPredictionScreen: needs its layout document " +
                             std::string(kDocumentPath) + ".");
        return;
    }
    // A second attach is ignored, since binding again would subscribe each button twice.
    if (_root != nullptr) return;
    _context = std::move(context);
    _root = _flow.AttachUnder(*documentRoot, "cp-root", _context);
    Bind();
    BuildBoard();
    // The feed is opened from this callback, so its start is tied to the motion setup. BuildWheel
    // follows because it passes _motion on to the wheel.
    _motion = _flow.StartMotion(_ladder, _context.Feedback, [this] { StartFeed(); });
    BuildWheel();
    _context.Feel().ArmOnFirstGesture(_root);
}

// Looks up the layout's elements once and keeps plain pointers to them. A layout may lack some of
// these, which is why the code tests a pointer before using it. The screen is then drawn once from
// its empty state, before any event arrives.
void ColorPredictionScreen::Bind()
{
    Element* root = _root;
    _board = root->Q<Element>("board");
    _phaseBar = root->Q<Element>("phase-bar");
    _wheelHost = root->Q<Element>("wheel");
    _wheelBand = _wheelHost != nullptr ? _wheelHost->Parent() : nullptr;
    _history = root->Q<Platform::Ui::ScrollView>("history");
    _colorGreen = root->Q<Element>("color-green");
    _colorViolet = root->Q<Element>("color-violet");
    _colorRed = root->Q<Element>("color-red");
    _phaseLabel = root->Q<Label>("phase-label");
    _phaseClock = root->Q<Label>("phase-clock");
    _balanceAmount = root->Q<Label>("balance-amount");
    _betlineError = root->Q<Label>("betline-error");
    _cornerStaked = root->Q<Label>("corner-staked");
    _cornerWon = root->Q<Label>("corner-won");
    _wheelDigit = root->Q<Label>("wheel-digit");
    _wheelCarries = root->Q<Label>("wheel-carries");
    _tableRound = root->Q<Label>("table-round");
    _tableBets = root->Q<Label>("table-bets");
    _stakeLimits = root->Q<Label>("stake-limits");
    _guestCta = root->Q<Button>("guest-cta");
    _rebet = root->Q<Button>("rebet");
    _rebetLabel = root->Q<Label>("rebet-label");

    _banner = std::make_unique<RoundCards::ResultBanner>(root, "cp", _context.Amounts());
    // The step length is passed as a function, so the rail can ask for the current value and isn't
    // tied to the one at binding time.
    _rail = std::make_unique<RoundCards::StakeRail>(
        root,
        RoundCards::StakeRailRules{{10, 100, 500}, RoundCards::StakeRailRules::Feedback::ClickThenPulse},
        [this] { return static_cast<float>(_flow.FastMs()); }, _context.Feedback);
    if (_history != nullptr) {
        _history->SetVerticalScrollerVisibility(Platform::Ui::ScrollerVisibility::Hidden);
        _history->SetHorizontalScrollerVisibility(Platform::Ui::ScrollerVisibility::Hidden);
        _history->SetElastic(true);
    }
    // Button subscriptions are kept in _uiHooks, which Detach leaves alone; it drops the feed's
    // hooks only.
    if (_rebet != nullptr) _uiHooks.push_back(_rebet->Clicked.Subscribe([this] { Rebet(); }));
    if (auto* guestLabel = root->Q<Label>("guest-cta-label")) guestLabel->SetText("Sign in to play");
    if (_guestCta != nullptr) {
        _uiHooks.push_back(_guestCta->Clicked.Subscribe([this] {
            _context.Feel().LightPulse();
            (void)_context.MayPlay();
        }));
    }
    RefreshGuest();
    // Shows the placeholder until a balance is known, so that nobody reads an unknown balance as
    // zero.
    if (_balanceAmount != nullptr) _balanceAmount->SetText(std::string(Client::Feel::Money::kNoFigure));
    RenderTrend();
    RenderTableStrip();
    RenderLimits();
    RenderRebet();
    RenderBetline();
    ShowWon(std::nullopt);
    if (_context.Api) Live::PublishedPrices::Apply(root, _context.Api, kSlug);
    _flow.BindBalance(_balanceAmount);
    _flow.BindCountdown(_phaseBar, _phaseClock);
    // The error line is visible exactly when it has text; clearing the text is enough to hide it.
    _flow.BindError(_betlineError, [this] {
        if (_betlineError != nullptr) _betlineError->EnableClass("is-shown", !_betlineError->Text().empty());
    });
    // Comes after the banner is made, because BindPhases passes it on to the phases.
    BindPhases();
}

void ColorPredictionScreen::BuildBoard()
{
    // A bet whose button is missing from the layout is skipped and gets no entry in _cells, so
    // code that walks the map can use Button without a test. The stake and chance labels may still
    // be null.
    for (const CpBet& bet : CpBoard::All()) {
        auto* button = _root->Q<Button>("bet-" + bet.Key());
        if (button == nullptr) continue;
        Cell cell{bet, button, _root->Q<Label>("stakeon-" + bet.Key()),
                  _root->Q<Label>("chance-" + bet.Key()), std::string(CpBoard::WinChanceOf(bet.Key()))};
        // The win chance is stored in the cell as well as shown, so ClearRound can put it back
        // after the label has been used for something else.
        if (cell.Chance != nullptr) cell.Chance->SetText(cell.ChanceText);
        _cells.insert_or_assign(bet.Key(), cell);
        const std::string key = bet.Key();
        // The handler owns a copy of the key, since it outlives this loop.
        _uiHooks.push_back(button->Clicked.Subscribe([this, key] { OnCellPressed(key); }));
    }
}

// Reads the digit colours from the board's own classes, so the wheel's face follows the layout. A
// button with "cp__cell--dual-red" gives red and violet together; a digit without a button keeps
// the zero value.
std::array<CpHue, 10> ColorPredictionScreen::PaletteFromBoard() const
{
    std::array<CpHue, 10> hues{};
    for (int digit = 0; digit < CpBoard::Digits; ++digit) {
        auto* button = _root->Q<Button>("bet-" + std::string(CpBoard::NumberPrefix) + std::to_string(digit));
        if (button == nullptr) continue;
        for (const auto& [className, hue] : kDigitInks)
            if (button->HasClass(className)) hues[static_cast<std::size_t>(digit)] |= hue;
    }
    return hues;
}

void ColorPredictionScreen::BuildWheel()
{
    // The wheel and its spin are each optional. Without a spin the face still gets its colours,
    // and StartWalk later lands the digit directly.
    _wheel = CpWheel::In(_wheelHost, _root->Q<Element>("wheel-hub"), _motion);
    if (!_wheel) return;
    _spin = _wheel->Spin();
    const std::array<CpHue, 10> palette = PaletteFromBoard();
    _wheel->SetPalette(palette);
    // Stays true until a first digit has landed; ResetFelt uses it to tell an untouched wheel from
    // one that shows a result.
    _wheelVirgin = true;
    if (!_spin) return;
    // The end of the movement, not a timer, triggers the landing, so the digit appears when the
    // wheel has actually stopped.
    _wheelHooks.push_back(_spin->Stopped.Subscribe([this] { LandDigit(); }));
    _wheelHooks.push_back(
        _spin->Stepped.Subscribe([this] { _context.Feel().Play(GameSound::PawlTick, kRatchetVolume); }));
    _spin->ParkBetween();
}

void ColorPredictionScreen::StartFeed()
{
    if (_feed) return;
    // Once demo credits drive the balance figure, balances from the server are ignored throughout;
    // the flag is settled before the first balance could be read.
    _creditsBound = _flow.BindCredits(_context.Demo.get());
    // An injected factory comes first. The live feed is the fallback and needs both the API and
    // the socket; with neither source the table says so and its phase stays unknown.
    _feed = _feedFactory ? _feedFactory() : nullptr;
    if (!_feed && _context.Api && _context.Socket)
        _feed = std::make_shared<LiveColorPredictionFeed>(_context);
    if (!_feed) {
        _flow.ShowNoTransport(kNoTransportWarning, kNoTransportText);
        _phases.SetPhase(RoundPhase::Unknown, {});
        return;
    }
    // Handlers are attached before Subscribe, so an event raised as soon as the subscription
    // starts isn't lost.
    HookFeed(*_feed);
    if (!_creditsBound && _context.SignedIn()) _flow.ReadBalance(*_feed);
    _feed->Subscribe();
    _flow.StartTick(kTickMs, [this] { _phases.Tick(); });
}

// Openings, locks and resyncs go straight to the phases. Draws, settlements, peer bets and balance
// pushes pass through this class first, because they also touch the wheel, the ledger or the
// figures.
void ColorPredictionScreen::HookFeed(IColorPredictionFeed& feed)
{
    _feedHooks.push_back(feed.RoundOpened().Subscribe([this](const auto& e) { _phases.OnRoundOpened(e); }));
    _feedHooks.push_back(feed.RoundLocked().Subscribe([this](const auto& e) { _phases.OnRoundLocked(e); }));
    _feedHooks.push_back(feed.RoundDrawn().Subscribe([this](const auto& e) { OnRoundDrawn(e); }));
    _feedHooks.push_back(feed.RoundSettled().Subscribe([this](const auto& e) { OnRoundSettled(e); }));
    _feedHooks.push_back(feed.PublicRoundSettled().Subscribe([this](const auto& e) { OnPublicSettled(e); }));
    _feedHooks.push_back(feed.PeerBetPlaced().Subscribe([this](const auto& e) { OnPeerBet(e); }));
    _feedHooks.push_back(feed.BalanceChanged().Subscribe([this](const auto& e) { OnBalanceChanged(e); }));
    _feedHooks.push_back(feed.Resynced().Subscribe([this](const auto& ack) { _phases.OnResynced(ack); }));
}

void ColorPredictionScreen::Detach()
{
    // Also run by the destructor, so it has to bear repeating: the loop flag and the emptied _feed
    // keep a second call from stopping or unsubscribing twice.
    _flow.CloseFeed(nullptr);
    if (_spin) _spin->Halt();
    if (_loopPlaying) {
        _context.Feel().StopLoop();
        _loopPlaying = false;
    }
    // Hooks go before Unsubscribe, so nothing raised while the feed closes reaches this screen.
    // Resetting _feed also disarms a pending stop from StartWalk, which tests it.
    _feedHooks.clear();
    if (_feed) {
        _feed->Unsubscribe();
        _feed.reset();
    }
}

void ColorPredictionScreen::Frame(float seconds)
{
    if (!_wheel) return;
    // Sizes the wheel on each frame to the shorter side of its band, so 360 by 280 gives 280.
    // Sizes that are not finite or not positive, as before a first layout, are skipped and the
    // last size stays.
    if (_wheelBand != nullptr) {
        const auto style = _wheelBand->Resolved();
        const float width = style.Width();
        const float height = style.Height();
        if (std::isfinite(width) && std::isfinite(height) && width > 0 && height > 0)
            _wheel->Layout(std::min(width, height));
    }
    if (!_spin) return;
    _spin->Tick(seconds);
    // Read after Tick, so the sound follows this frame's position. With half of kSpinTuneFaces
    // left the share is 0.5: half the volume and a pitch midway between floor and full. Farther
    // out the share is held at 1.
    const float remaining = _spin->RemainingFaces();
    if (remaining > 0 && _loopPlaying) {
        const float share = std::clamp(remaining / kSpinTuneFaces, 0.0f, 1.0f);
        _context.Feel().TuneLoop(kSpinPitchFloor + (kSpinPitch - kSpinPitchFloor) * share,
                                 kSpinVolume * share);
    }
}

// --- phases and the round

void ColorPredictionScreen::BindPhases()
{
    _phases.Bind(_phaseLabel, _phaseBar, {_board}, _banner.get());
    RoundCards::RoundPhaseHooks hooks;
    hooks.EnableBets = RoundCards::RoundPhaseHooks::CellButtons(_cells);
    hooks.ClearRound = [this] { ClearRound(); };
    hooks.LimitsAdopted = [this](bool) { RenderLimits(); };
    // The count only grows within a round, so a reply older than the latest push can't lower it.
    hooks.Resynced = [this](const Models::SubscribeAck& ack) {
        _tableBetCount = std::max(_tableBetCount, ack.BetCount);
        RenderTableStrip();
    };
    hooks.ShowOutcome = [this](const Models::RoundView& view) {
        // For a draw that is already known when the table is joined or resynced: it is shown at
        // rest, without a spin. The round id is kept only with a readable outcome, and 0 means
        // there is none.
        _outcome = CpOutcome::FromJson(view.Outcome);
        _outcomeRoundId = _outcome.IsPresent ? view.RoundId : 0;
        if (_outcome.IsPresent) ShowDrawImmediately();
    };
    _phases.SetHooks(std::move(hooks));
}

void ColorPredictionScreen::ClearRound()
{
    // REPEAT offers the latest round that had accepted bets.
    if (!_staked.empty()) _lastRound = _staked;
    // The stakes were copied just above; clearing them first would leave REPEAT with nothing. A
    // round without bets keeps the older copy.
    _staked.clear();
    _outcome = CpOutcome{};
    // If the wheel is still turning, LandDigit will find 0 here and add no bead for the round that
    // has gone.
    _outcomeRoundId = 0;
    _roundTotal = Money::Zero;
    _tableBetCount = 0;
    for (auto& [key, cell] : _cells) {
        for (const std::string_view each : kCellClasses)
            cell.Button->RemoveClass(each);
        if (cell.Stake != nullptr) cell.Stake->SetText("");
        if (cell.Chance != nullptr) {
            cell.Chance->SetText(cell.ChanceText);
            for (const std::string_view each : kHeatClasses)
                cell.Chance->RemoveClass(each);
        }
    }
    // Blanks the wheel only if nothing has landed yet. Otherwise the last digit stays in view
    // through the betting phase until the next spin.
    ResetFelt();
    RenderBetline();
    RenderTableStrip();
    RenderRebet();
    RefreshGuest();
}

void ColorPredictionScreen::ResetFelt()
{
    if (_wheelVirgin) {
        if (_spin) _spin->ParkBetween();
        if (_wheel) _wheel->SetLanded(-1, CpHue::None);
        WriteHub(-1, false, false, false);
    }
    // Colour chips are cleared in both cases, even while the wheel still shows the previous digit.
    for (Element* chip : {_colorGreen, _colorViolet, _colorRed})
        if (chip != nullptr) chip->RemoveClass(kCarriedClass);
}

void ColorPredictionScreen::OnRoundDrawn(const Models::RoundDrawnEvent& e)
{
    // A draw for a round the flow doesn't admit changes nothing, not even the phase.
    if (!_flow.AdmitRound(e.RoundId)) return;
    _outcome = CpOutcome::FromJson(e.Outcome);
    _outcomeRoundId = _outcome.IsPresent ? _flow.RoundId() : 0;
    _phases.SetPhase(RoundPhase::Drawn, {});
    // An unreadable outcome still moves the phase to drawn but starts no spin, as there is no
    // digit to stop on.
    if (_outcome.IsPresent) StartWalk();
}

void ColorPredictionScreen::StartWalk()
{
    // Raised before anything moves: OnRoundSettled reads it to decide whether a settlement must
    // wait for the wheel.
    _flow.SetRevealRunning(true);
    if (_wheel) _wheel->SetLanded(-1, CpHue::None);
    WriteHub(-1, false, false, false);
    for (Element* chip : {_colorGreen, _colorViolet, _colorRed})
        if (chip != nullptr) chip->RemoveClass(kCarriedClass);
    if (_spin) {
        // Travel needs resolved motion with a step above 1 ms. Otherwise the spin starts without
        // travel and the loop sound isn't played.
        const bool travel = _motion && _motion->IsResolved() && _motion->InstantMs() > 1.0f;
        _spin->StartSpin(travel);
        if (travel) {
            _context.Feel().StartLoop(GameSound::WheelBed, kSpinPitch, kSpinVolume);
            _loopPlaying = true;
        }
    }
    // Each walk takes a new number and its timer keeps a copy. If walk 4 is pending and a later
    // step raises _walk to 5, the timer for 4 does nothing.
    const int walk = ++_walk;
    // Copied because ClearRound may reset _outcome before the timer fires, and the wheel still
    // needs a digit to stop on.
    const int digit = _outcome.Digit;
    _flow.Later(_flow.RevealMs(), [this, walk, digit] {
        // A later walk, a draw shown at once or the table's leaving has ended this one. A new
        // round does not: the wheel still comes to rest, on a draw that adds no bead.
        if (walk != _walk || !_feed) return;
        // With a spin, LandDigit follows from its Stopped event. Without one it is called here, or
        // the reveal would never end and a held settlement would never be shown.
        if (_spin)
            _spin->RequestStop(CpWheelGeometry::Digit(digit));
        else
            LandDigit();
    });
}

// The normal end of a walk: silences the loop, writes the draw, adds the bead and only then ends
// the reveal, so the settlement comes after the digit.
void ColorPredictionScreen::LandDigit()
{
    if (_loopPlaying) {
        _context.Feel().StopLoop();
        _loopPlaying = false;
    }
    _wheelVirgin = false;
    WriteDraw(_outcome);
    // A bead is added only if the outcome still belongs to the current round. After ClearRound the
    // stored id is 0, so a late landing fails this test.
    if (_outcome.IsPresent && _outcomeRoundId != 0 && _outcomeRoundId == _flow.RoundId())
        PushBead(_outcomeRoundId, _outcome);
    _context.Feel().Play(GameSound::ReelStop, kLandVolume);
    _context.Feel().Vibrate(HapticStrength::Medium, 1);
    EndDraw();
}

// Both ways of showing a draw, landing and immediate, finish here, so a settlement held during the
// spin gets presented in either case.
void ColorPredictionScreen::EndDraw()
{
    _flow.EndReveal({}, [this](const Models::RoundSettledEvent& held) { PresentSettlement(held); });
}

// One draw may carry several colours. Red with violet lights both chips, gives the wheel both hues
// and makes the hub read "RED + VIOLET". An outcome that isn't present clears the chips and the
// hub but leaves the wheel's landed mark as it is.
void ColorPredictionScreen::WriteDraw(const CpOutcome& outcome)
{
    const bool green = outcome.Carries(CpBoard::Green);
    const bool red = outcome.Carries(CpBoard::Red);
    const bool violet = outcome.Carries(CpBoard::Violet);
    for (const auto& [chip, carried] :
         {std::pair{_colorGreen, green}, std::pair{_colorRed, red}, std::pair{_colorViolet, violet}})
        if (chip != nullptr) chip->EnableClass(kCarriedClass, carried);
    if (outcome.IsPresent && _wheel) {
        CpHue hue = CpHue::None;
        if (green) hue |= CpHue::Green;
        if (red) hue |= CpHue::Red;
        if (violet) hue |= CpHue::Violet;
        _wheel->SetLanded(CpWheelGeometry::Digit(outcome.Digit), hue);
    }
    WriteHub(outcome.IsPresent ? outcome.Digit : -1, green, red, violet);
}

// A negative digit blanks both labels, whatever the colour flags say; 0 is a real digit and is
// shown.
void ColorPredictionScreen::WriteHub(int digit, bool green, bool red, bool violet)
{
    if (_wheelDigit != nullptr) _wheelDigit->SetText(digit >= 0 ? std::to_string(digit) : std::string());
    if (_wheelCarries == nullptr) return;
    std::string carries;
    if (digit >= 0) {
        for (const auto& [carried, word] :
             {std::pair{green, "GREEN"}, std::pair{red, "RED"}, std::pair{violet, "VIOLET"}}) {
            if (!carried) continue;
            carries += carries.empty() ? std::string(word) : " + " + std::string(word);
        }
    }
    _wheelCarries->SetText(carries);
}

void ColorPredictionScreen::ShowDrawImmediately()
{
    // Makes the pending stop of an earlier walk out of date, so it can't move the wheel after the
    // snap.
    ++_walk;
    ResetFelt();
    if (_spin) _spin->Snap(CpWheelGeometry::Digit(_outcome.Digit));
    // The snap may cut a running spin short, so the loop is ended here as well as in LandDigit.
    if (_loopPlaying) {
        _context.Feel().StopLoop();
        _loopPlaying = false;
    }
    _wheelVirgin = false;
    WriteDraw(_outcome);
    // A landing cut short by the snapshot still shows the settlement it was holding.
    EndDraw();
}

// --- settlements and pushes

void ColorPredictionScreen::OnRoundSettled(const Models::RoundSettledEvent& pushed)
{
    // Only bets placed here settle here, each once: the show feed relays every personal
    // settlement of the slug, a ghost's included.
    Models::RoundSettledEvent e = pushed;
    // Works on a copy reduced to the bets the ledger accepts. If a push lists bets 7 and 8 and
    // only 7 was placed here, 7 alone remains; the same push again leaves none and the method
    // returns.
    e.Bets.clear();
    for (const Models::SettledBet& bet : pushed.Bets)
        if (_ledger.SettleBet(pushed.RoundId, bet.BetId)) e.Bets.push_back(bet);
    if (e.Bets.empty()) return;
    // A settlement of an earlier round still moves the money; nothing of this round changes.
    if (!_flow.AdmitRound(e.RoundId)) {
        if (!_creditsBound && e.Balance) _flow.SetBalance(*e.Balance);
        return;
    }
    // The phase and the balance move at once, even while the wheel is turning; only the
    // presentation below waits.
    _phases.SetPhase(RoundPhase::Settled, e.NextRoundIn);
    if (!_creditsBound && e.Balance) _flow.SetBalance(*e.Balance);
    if (_flow.RevealRunning()) {
        // EndDraw hands this event back to PresentSettlement once the digit is visible, so the
        // result isn't given away by the banner.
        _flow.HoldSettlement(e);
        return;
    }
    PresentSettlement(e);
}

// The bet count is taken for everyone. The rest is for demo play, whose settlement is fetched for
// the round instead of arriving as a personal push.
void ColorPredictionScreen::OnPublicSettled(const Models::RoundSettledEvent& e)
{
    _tableBetCount = std::max(_tableBetCount, e.BetCount);
    RenderTableStrip();
    if (!_context.OnDemo() || _flow.IsStale(e.RoundId)) return;
    _phases.SetPhase(RoundPhase::Settled, e.NextRoundIn);
    _flow.FetchDemoSettlement(_feed.get(), _context.Demo.get(), e.RoundId,
                              [this](const Models::RoundSettledEvent& demo) { PresentSettlement(demo); });
}

void ColorPredictionScreen::OnPeerBet(const CpPeerBet& bet)
{
    // Keeps the larger count, so pushes out of order can't make it fall: 12 after 14 leaves 14.
    _tableBetCount = std::max(_tableBetCount, bet.BetCount);
    RenderTableStrip();
}

void ColorPredictionScreen::OnBalanceChanged(const Models::BalanceChangedEvent& push)
{
    // The figure is the signed-in player's active account: the show feed relays the player's
    // pushes of every account.
    if (_context.Api) {
        // Judged against the current session's tokens; without an API there is nothing to judge by
        // and the push is taken as it comes.
        const Net::BalancePushVerdict verdict =
            Net::BalancePushRule::Judge(push, _context.Api->Tokens().get());
        if (!Net::BalancePushRule::ForTheFigure(verdict)) return;
    }
    if (!_creditsBound) {
        // A push without a figure shows the balance as unknown, since the old amount may no longer
        // be true.
        if (push.BalanceKnown)
            _flow.SetBalance(push.Balance);
        else
            _flow.ShowBalanceUnknown();
    }
    RefreshGuest();
}

// --- figures

void ColorPredictionScreen::RenderTableStrip()
{
    // Round ids start at 1 here; anything lower means no round yet and leaves the label empty.
    const int64_t round = _flow.RoundId();
    if (_tableRound != nullptr)
        _tableRound->SetText(round >= 1 ? "#" + std::to_string(round) : std::string());
    // A count of 0 shows nothing, 1 reads "1 BET" and 5 reads "5 BETS".
    if (_tableBets != nullptr)
        _tableBets->SetText(_tableBetCount <= 0   ? std::string()
                            : _tableBetCount == 1 ? std::string("1 BET")
                                                  : std::to_string(_tableBetCount) + " BETS");
}

void ColorPredictionScreen::RenderLimits()
{
    if (_stakeLimits == nullptr) return;
    // The range is shown only when both limits are positive, so a missing one never appears as a
    // limit of zero.
    const Money& min = _phases.ServerMin();
    const Money& max = _phases.ServerMax();
    _stakeLimits->SetText(min.IsPositive() && max.IsPositive()
                              ? "CHIP  \u00b7  " + _flow.Amount(min) + " - " + _flow.Amount(max)
                              : std::string("CHIP"));
}

void ColorPredictionScreen::RefreshGuest()
{
    if (_guestCta == nullptr) return;
    // The sign-in button is offered only to someone who is neither signed in nor on demo, so this
    // has to run again after either may have changed.
    _guestCta->EnableClass("is-shown", !_context.SignedIn() && !_context.OnDemo());
}

} // namespace Casino::Games::ColorPrediction
