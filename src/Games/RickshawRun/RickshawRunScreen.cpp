/*
 * Drives the screen of a lane-crossing bet: choosing a stake and difficulty, starting a run,
 * advancing lane by lane, and cashing out or losing. OnEnable binds the buttons and waits for the
 * motion values, then StartScreen sets up the client and balance watch, asks for limits, history
 * and any run still open, and paints. Handlers and replies change the shared fields (stake,
 * limits, lanes crossed, busy flag), and Render redraws the screen from them. Callbacks hang on a
 * lifetime renewed by OnEnable and ended by OnDisable, so the two must stay paired.
 */
#include "Games/RickshawRun/RickshawRunScreen.h"

#include "App/Frame/AppLifecycle.h"
#include "App/Frame/OpenPlay.h"
#include "Feel/Depth/GradientFill.h"
#include "Feel/Dress/GameIcons.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameKit/Framework/BalanceTrust.h"
#include "GameKit/Framework/ErrorTexts.h"
#include "GameKit/Framework/ScreenInstall.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "Games/RickshawRun/RickshawLiveClient.h"
#include "Games/RickshawRun/RickshawRoadArt.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"

#include <algorithm>

namespace Casino::Games::RickshawRun {

using Client::Feel::GameSound;
using Client::Framework::ErrorTexts;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Money = Client::Feel::Money;

// Lower stake limit until AdoptBounds receives a positive minimum from the client.
const Decimal RickshawRunScreen::FallbackMinStake{10};
// Only a starting figure: the first SetStake clamps it like any other value.
const Decimal RickshawRunScreen::DefaultStake{100};
const Decimal RickshawRunScreen::StakeStep{10};
const Decimal RickshawRunScreen::QuickAdd{100};

namespace {

constexpr std::string_view kLog = "[games] rickshaw_run: RickshawRunScreen";
constexpr std::string_view kShown = "is-shown";
constexpr std::string_view kHidden = "is-hidden";
constexpr std::string_view kSelected = "is-selected";
constexpr std::string_view kStatusWin = "rr-screen__status--win";
constexpr std::string_view kStatusLoss = "rr-screen__status--loss";
constexpr std::string_view kVerdictWon = "rr-screen__verdict--won";
constexpr std::string_view kVerdictLost = "rr-screen__verdict--lost";
// Joined with a difficulty's Key to form its button's element name, so the layout's names must
// match the keys in RickshawDifficulties.
constexpr std::string_view kDifficultyPrefix = "difficulty-";

// The server's message stands for the validation codes; every other code has the screen's text.
const ErrorTexts& Texts()
{
    // Built on the first call and shared afterwards; as a function-local static it does not depend
    // on the initialization order of other source files.
    static const ErrorTexts texts{
        {
            {"stake_out_of_range", "That stake is outside this difficulty's limits.", true},
            {"invalid_selection", "That selection is not one this game takes.", true},
            {"invalid_state", "This run has already settled.", true},
            {"validation_error", "That bet is not one we can take.", true},
            {"insufficient_funds", "Not enough balance for this bet.", false},
            {"not_found", "That bet is no longer open.", false},
            {"unauthorized", "Sign in to keep playing.", false},
            {"account_inactive", "This account is not active.", false},
            {"game_unavailable", "This game is not available right now.", false},
            {"rate_limited", "Too many attempts. Wait a moment.", false},
            {"network_unreachable", "Cannot reach the server. Check your connection.", false},
            {"timeout", "The server took too long to answer.", false},
            {"demo_rate_limited", "Too many demo bets. Wait a moment.", false},
            {"demo_session_expired", "The demo session ended. Start another, it is free.", false},
            {"demo_topup_refused", "You still have demo credits to play with.", false},
            {"demo_bet_already_open", "You already have a demo run open here.", false},
            {"demo_credits_exhausted", "Out of demo credits.", false},
            {"demo_not_available", "This game cannot be played in demo.", false},
        },
        false};
    return texts;
}

} // namespace

// A _maxStake of zero means the ceiling is not known yet, and the clamps skip it. The hooks set
// here capture this and look up _client at call time, because the client is only made in
// StartScreen.
RickshawRunScreen::RickshawRunScreen(Client::Framework::GameContext context)
    : _stake(DefaultStake), _minStake(FallbackMinStake), _maxStake(0), _context(std::move(context))
{
    Client::Framework::OpenBetResume<RickshawBetPlaced>::Hooks resume;
    resume.Check = [this](std::function<void(RickshawBetPlaced)> done) {
        if (_client)
            _client->CheckOpen(std::move(done), Guard<RickshawClosedBet>([this](RickshawClosedBet closed) {
                                   OnBetClosed(closed);
                               }));
    };
    // An answer counts as an open run only if it did not fail and also names a bet; a successful
    // answer with an empty id means there is nothing to resume.
    resume.IsOpen = [](const RickshawBetPlaced& placed) { return !placed.Failed() && !placed.BetId.empty(); };
    // A run found while a request of this screen is out would be rebuilt under its answer.
    resume.Free = [this] { return !_busy; };
    resume.Adopt = [this](const RickshawBetPlaced& placed) { AdoptOpenBet(placed); };
    _resume.SetHooks(std::move(resume));
    // With no client the request is skipped and done is not called.
    _historyRead.SetHooks(
        [this](std::function<void(std::vector<RickshawRunEntry>)> done) {
            if (_client) _client->History(TrendDepth, std::move(done));
        },
        [this](std::vector<RickshawRunEntry> rows) { AdoptRuns(rows); });
}

// Defined here, where the headers of the owned types are included, so that members held by
// unique_ptr, such as _ladder, are destroyed as complete types.
RickshawRunScreen::~RickshawRunScreen() = default;

std::string RickshawRunScreen::Describe(std::string_view code, const std::optional<std::string>& message)
{
    return Texts().Describe(code, message);
}

// ---- lifecycle

void RickshawRunScreen::OnEnable()
{
    // Without a layer root nothing is bound or started, and _started stays false.
    Element* root = Client::Framework::LayerRootOf(GameObject(), kRootName, kLog, kLayoutPath);
    if (root == nullptr) return;
    _root = root->Self();
    // Must come before the _life.Bind calls below, which tie their callbacks to the current
    // lifetime.
    _life.Renew();
    Bind();
    _motion = std::make_shared<Client::Feel::MotionTokens>(_root.get());
    _ladder = std::make_unique<Client::Feel::CelebrationLadder>(Find("sparks"), nullptr, _motion);
    _ladder->PlayThrough(_context.Feedback);
    _context.Feel().ArmOnFirstGesture(_root.get());
    SetReducedMotion(false);
    // Building waits for the motion values, so handlers bound above can fire before _client
    // exists; that is why the resume handlers check it.
    _motion->ResolveWhenReady(_life.Bind([this] { StartScreen(); }));
    _subscriptions.push_back(
        App::AppLifecycle::Resumed().Subscribe(_life.Bind([this](double) { OnAppResumed(); })));
    _subscriptions.push_back(
        Client::Framework::BalanceTrust::Restored(_life.Bind([this] { OnRealtimeRestored(); })));
}

void RickshawRunScreen::OnDisable()
{
    // The engine stops and the lifetime ends before the wallet, road art and client are released,
    // so callbacks tied to that lifetime are cut off before the objects they use go away.
    EngineStop();
    _life.End();
    _advance.Cancel();
    _subscriptions.clear();
    _wallet.reset();
    // The painter's bindings hang on the lifetime just ended: an enable builds a fresh one.
    if (_roadArt) {
        // Cleared before removal, so that art still referenced elsewhere has no path back into
        // this screen.
        _roadArt->CameraMoved = nullptr;
        _roadArt->RemoveFromHierarchy();
        _roadArt.reset();
    }
    DropClient();
    // Lets the next OnEnable pass the guard in StartScreen and build again.
    _started = false;
}

// Connects buttons by name; one that is absent from the layout is skipped. The handlers capture
// this directly, so they rely on OnDisable clearing _subscriptions. Stake buttons pass raw results
// and leave the limits to SetStake: at a stake of 15 and a minimum of 10, minus asks for 5 and
// gets 10.
void RickshawRunScreen::Bind()
{
    if (Button* action = FindButton("slip-action"))
        _subscriptions.push_back(action->Clicked.Subscribe([this] { RequestBet(); }));
    if (Button* advance = FindButton("advance-action"))
        _subscriptions.push_back(advance->Clicked.Subscribe([this] { RequestAdvance(); }));
    if (Button* cash = FindButton("cash-action"))
        _subscriptions.push_back(cash->Clicked.Subscribe([this] { RequestCashOut(); }));
    if (Button* minus = FindButton("slip-minus"))
        _subscriptions.push_back(minus->Clicked.Subscribe([this] { SetStake(_stake - StakeStep); }));
    if (Button* plus = FindButton("slip-plus"))
        _subscriptions.push_back(plus->Clicked.Subscribe([this] { SetStake(_stake + StakeStep); }));
    Hook("slip-half", [this] { SetStake(_stake / Decimal(2)); });
    Hook("slip-double", [this] { SetStake(_stake * Decimal(2)); });
    Hook("slip-plus100", [this] { SetStake(_stake + QuickAdd); });
    Hook("slip-max", [this] { StakeToMax(); });
    Hook("runs-toggle", [this] { ShowSheet(true); });
    Hook("runs-close", [this] { ShowSheet(false); });
    for (Button* button : _root->Query<Button>()) {
        if (button->HasClass("chip") || button->HasClass("betslip__step")) Gloss(button);
    }
    Gloss(_root->Q<Element>({}, "rr-screen__cash"), "rr-screen__gloss--cash");
}

void RickshawRunScreen::Hook(std::string_view name, std::function<void()> action)
{
    Button* button = FindButton(name);
    if (button == nullptr) return;
    _subscriptions.push_back(button->Clicked.Subscribe(std::move(action)));
}

// Adds a gradient layer once per host. The GlossBound class on the host is the marker, so another
// enable over the same elements does not stack a second layer; a later call with a different
// variant therefore has no effect.
void RickshawRunScreen::Gloss(Element* host, std::string_view variant)
{
    if (host == nullptr || host->HasClass(GlossBound)) return;
    host->AddClass(GlossBound);
    auto fill = Client::Feel::GradientFill::In(host, Client::Feel::GradientRamp::Surface,
                                               Client::Feel::GradientShape::Vertical);
    fill->AddClass("rr-screen__gloss");
    if (!variant.empty()) fill->AddClass(variant);
}

void RickshawRunScreen::StartScreen()
{
    // Makes repeated ready callbacks harmless within one enable.
    if (_started) return;
    _started = true;
    // A client already in place is kept; otherwise a live one is made from the context.
    if (!_client) _client = std::make_shared<RickshawLiveClient>(_context.Api, _context.Demo);
    _wallet =
        WatchBalance(_context, _life, [this](const std::optional<Decimal>& balance) { SetBalance(balance); });
    _wallet->Start();
    _client->StakeBounds(Guard<const std::string&, const std::string&>(
        [this](const std::string& min, const std::string& max) { AdoptBounds(min, max); }));
    _historyRead.Refresh();
    _client->Wins(
        Guard<std::vector<RickshawFeedRow>>([this](std::vector<RickshawFeedRow> rows) { AdoptWins(rows); }));
    // The parts are built before Render, which looks up difficulty buttons by name and ends by
    // updating the minimap and road art.
    BuildDifficulties();
    BuildRoad(Info().MaxLanes);
    BuildRail();
    BuildTrend();
    Render();
    // Asked last, so a run that is found gets adopted onto a screen that is already built and
    // painted.
    _resume.Ask();
}

// After time in the background the balance, an open run and the history may all be out of date, so
// all three are asked for again. Before StartScreen there is no client and nothing to refresh.
void RickshawRunScreen::OnAppResumed()
{
    if (!_client) return;
    ReloadBankroll();
    _resume.Ask();
    _historyRead.Refresh();
}

// Repeats the balance and open-run checks of OnAppResumed but leaves the history alone.
void RickshawRunScreen::OnRealtimeRestored()
{
    if (!_client) return;
    ReloadBankroll();
    _resume.Ask();
}

void RickshawRunScreen::ReloadBankroll()
{
    // Demo play has its own balance source, so the wallet is asked only outside demo.
    if (_context.OnDemo())
        _context.Demo->Refresh();
    else if (_wallet)
        _wallet->Ask();
}

void RickshawRunScreen::SetReducedMotion(bool on)
{
    InstantTableScreen::SetReducedMotion(on);
    // The art may not exist yet, so it gets the setting only when present.
    if (_roadArt) _roadArt->SetReducedMotion(on);
}

// ---- the stake

void RickshawRunScreen::SetStake(Decimal value)
{
    // The stake is frozen while a run is open or a request is out, so the figure shown cannot
    // drift from the one being played.
    if (Open() || _busy) return;
    const Decimal cap = MaxStakeHere();
    if (value < _minStake) value = _minStake;
    if (cap > Decimal::Zero && value > cap) value = cap;
    // The balance limits the stake only when it covers the minimum. With 37.45 and a minimum of
    // 10, a request for 100 becomes 37.45; with a balance of 4 this step is skipped.
    if (_balance && *_balance >= _minStake && value > *_balance) value = *_balance;
    // Repeated because the ceiling may lie below the minimum: a minimum of 10 and a ceiling of 5
    // would otherwise leave 5. The minimum wins.
    if (value < _minStake) value = _minStake;
    // Cuts to two decimals without rounding up, so the stake cannot creep over a limit: 37.456
    // becomes 3745.6, then 3745, then 37.45.
    _stake = (value * Decimal(100)).Truncate() / Decimal(100);
    if (Element* amount = Find("slip-amount")) {
        amount->AddClass("is-bumped");
        // Without motion values the bump class is removed after 1 ms.
        const int64_t ms = _motion ? Client::Framework::ScreenTimers::WholeMs(_motion->FastMs()) : 1;
        // A weak reference, so the pending timer does not keep the element alive.
        std::weak_ptr<Element> weak = amount->Self();
        After(ms, [weak] {
            if (auto element = weak.lock()) element->RemoveClass("is-bumped");
        });
    }
    _context.Feel().LightPulse();
    _context.Feel().Play(GameSound::Button, ControlVolume);
    Render();
}

// The balance, or the smaller of it and the ceiling here; an unknown balance reaches for the
// ceiling alone, and with neither the stake stays.
void RickshawRunScreen::StakeToMax()
{
    // Zero means no known ceiling. SetStake still applies the minimum, so a balance of 4 with a
    // minimum of 10 gives 10.
    const Decimal cap = MaxStakeHere();
    if (_balance) {
        SetStake(cap > Decimal::Zero ? std::min(*_balance, cap) : *_balance);
    } else {
        SetStake(cap > Decimal::Zero ? cap : _stake);
    }
}

Decimal RickshawRunScreen::MaxStakeHere() const
{
    // A ceiling learnt from a refusal applies to its own difficulty only and can tighten the
    // general maximum but not raise it: 500 learnt against 1000 gives 500, and 2000 learnt against
    // 1000 gives 1000. With no general maximum the learnt one stands alone.
    const auto learnt = _serverCeiling.find(_difficulty);
    if (learnt != _serverCeiling.end() && learnt->second > Decimal::Zero)
        return _maxStake > Decimal::Zero ? std::min(learnt->second, _maxStake) : learnt->second;
    return _maxStake;
}

// Each bound is taken separately; an empty or non-positive one leaves the earlier value in place.
// The current stake is then passed through SetStake to fit the new limits.
void RickshawRunScreen::AdoptBounds(const std::string& min, const std::string& max)
{
    if (!min.empty())
        if (const Decimal lo = Money::Parse(min); lo > Decimal::Zero) _minStake = lo;
    if (!max.empty())
        if (const Decimal hi = Money::Parse(max); hi > Decimal::Zero) _maxStake = hi;
    SetStake(_stake);
}

void RickshawRunScreen::NoteRefusedStake(const std::string& code, const std::optional<std::string>& message)
{
    // Only a stake refusal with a message can teach a ceiling; other refusals leave the limits
    // alone.
    if (code != "stake_out_of_range" || !message || message->empty()) return;
    const std::optional<Decimal> ceiling = TryLastNumber(*message);
    if (!ceiling || *ceiling <= Decimal::Zero) return;
    // Stored under the difficulty selected now, so this must run before the selection changes.
    _serverCeiling[_difficulty] = *ceiling;
    SetStake(_stake);
    // SetStake returns early while a request is out or a run is open, so the new limit line needs
    // its own repaint.
    Render();
}

// ---- rendering

void RickshawRunScreen::Render()
{
    // Rewrites the texts, classes and button states from the fields, so callers change state first
    // and then call this. It does nothing before the root exists.
    if (!_root) return;
    const RickshawDifficultyInfo& info = Info();
    const bool open = Open();
    const auto plural = [](int32_t n) { return n == 1 ? "" : "s"; };
    SetText("slip-amount", Money::ToDisplay(_stake));
    SetText("slip-hint", "STAKE " + Amount(_stake));
    SetText("odds", OddsLine(info));
    SetText("mechanic", SurvivalLine(info));
    const Decimal cap = MaxStakeHere();
    if (cap > Decimal::Zero) {
        std::string line = "Stakes " + Amount(_minStake) + " to " + Amount(cap);
        // The difficulty is named only when a ceiling was learnt for it, since the general limits
        // are not tied to one.
        if (_serverCeiling.contains(_difficulty)) line += " on " + std::string(info.Label);
        SetText("ceiling", line);
    } else {
        SetText("ceiling", "The stake limit here is set by the server.");
    }
    // Only runs outside demo are reported as open play; a demo run is reported closed.
    if (open && !_context.OnDemo())
        App::OpenPlay::Opened(kSlug);
    else
        App::OpenPlay::Closed(kSlug);

    // The run's own lane count is used once known, otherwise the difficulty's maximum.
    const int32_t top = _top >= 1 ? _top : info.MaxLanes;
    // The count stays up after a run ends, as long as lanes crossed or the hit lane are still set,
    // and goes blank once both are cleared.
    SetText("lanes", open || _lanesCrossed > 0 || _hitLane > 0
                         ? std::to_string(_lanesCrossed) + " / " + std::to_string(top) + " lanes"
                         : std::string());
    // Empty when no run is open or there is no further rung, which blanks both next-multiplier
    // texts.
    const std::optional<Decimal> next = open ? RungOf(_lanesCrossed + 1) : std::nullopt;
    SetText("next-rung", next ? "Next " + Money::ToMultiplier(*next) + "\u00D7" : std::string());
    SetText("advance-value", next ? Money::ToMultiplier(*next) + "\u00D7" : std::string());
    // Cashing out needs at least one crossed lane, the same condition that enables cash-action
    // below.
    const std::optional<Decimal> now = open && _lanesCrossed >= 1 ? RungOf(_lanesCrossed) : std::nullopt;
    // Truncated to four decimals so the preview does not round a payout up: 33.33 at 1.2345 is
    // 41.145885 and becomes 41.1458.
    const std::string cashAmount = now ? Amount(Money::Truncate4(_stake * *now)) : std::string();
    SetText("cash-preview", now ? "Cash out now: " + cashAmount : std::string());
    SetText("cash-label", "CASH OUT");
    SetText("cash-value", cashAmount);
    SetText("next-note", open ? "Into lane " + std::to_string(_lanesCrossed + 1) + " \u00B7 " +
                                    std::to_string(info.HitTimes) + " lane" + plural(info.HitTimes) + " in " +
                                    std::to_string(info.HitIn) + " ends the run"
                              : std::string());
    Mark("slip", kHidden, open);
    Mark("controls", kHidden, !open);

    // The flag is cleared along with the class, otherwise the sheet would reappear by itself when
    // the run ends.
    if (open && _sheet) {
        _sheet = false;
        _root->RemoveClass("is-sheet");
    }
    HoldRoad(open);
    _root->EnableClass("is-open", open);
    // The won and dead classes are read here, not set, so they must be updated before this call
    // for the idle state to come out right.
    _root->EnableClass("is-idle", !open && !_root->HasClass("is-won") && !_root->HasClass("is-dead"));
    _root->EnableClass("is-crossing", _crossing);
    _root->EnableClass("is-sheet", !open && _sheet);
    Mark("context", "is-away", open);
    Mark("pick", "is-locked", open);
    SetText("locked", std::string(info.Label) + " \u00B7 " + std::to_string(info.HitTimes) + " IN " +
                          std::to_string(info.HitIn));

    Enable("slip-action", !open && !_busy);
    SetText("slip-action-label",
            _context.Demo ? _context.Demo->ActionLabel("START THE RUN") : "START THE RUN");
    SetText("slip-action-value", Amount(_stake));
    Enable("advance-action", open && !_busy);
    Enable("cash-action", open && !_busy && _lanesCrossed >= 1);
    Enable("slip-minus", !open && !_busy);
    Enable("slip-plus", !open && !_busy);
    // Difficulty can change only between runs and with no request out; the selected mark is
    // recomputed for each entry, so the old one is removed.
    for (const RickshawDifficultyInfo& entry : RickshawDifficulties::All) {
        const std::string name = std::string(kDifficultyPrefix) + std::string(entry.Key);
        Enable(name, !open && !_busy);
        Mark(name, kSelected, entry.Key == _difficulty);
    }
    PaintMinimap();
    SyncRoadArt();
}

void RickshawRunScreen::ShowSheet(bool shown)
{
    // Asking for the state already shown gives no pulse or sound.
    if (_sheet == shown) return;
    _sheet = shown;
    _context.Feel().LightPulse();
    _context.Feel().Play(GameSound::Button, ControlVolume);
    if (_root) _root->EnableClass("is-sheet", shown);
}

void RickshawRunScreen::SetStatus(std::string_view text, std::string_view modifier)
{
    SetText("status", text);
    if (Element* status = Find("status")) {
        // Both outcome classes go first, so a win's colour does not linger under a later loss; an
        // empty modifier leaves the neutral look.
        status->RemoveClass(kStatusWin);
        status->RemoveClass(kStatusLoss);
        if (!modifier.empty()) status->AddClass(modifier);
    }
}

void RickshawRunScreen::ShowVerdict(std::string_view glyph, std::string_view label, std::string_view money,
                                    std::string_view modifier)
{
    Client::Feel::GameIcons::Write(Find("verdict-glyph"), glyph);
    SetText("verdict-label", label);
    SetText("verdict-money", money);
    if (Element* verdict = Find("verdict")) {
        verdict->RemoveClass(kVerdictWon);
        verdict->RemoveClass(kVerdictLost);
        // Unlike SetStatus, the modifier is added unconditionally. It should be one of the two
        // verdict classes, as only those are removed by HideVerdict.
        verdict->AddClass(modifier);
        verdict->AddClass(kShown);
    }
}

void RickshawRunScreen::HideVerdict()
{
    if (Element* verdict = Find("verdict")) {
        verdict->RemoveClass(kShown);
        verdict->RemoveClass(kVerdictWon);
        verdict->RemoveClass(kVerdictLost);
    }
    // Glyph and label keep their old content while hidden; ShowVerdict overwrites them before
    // showing again.
    SetText("verdict-money", "");
}

// An unknown balance is not zero: the figure reads "—" and the hint keeps the stake line.
void RickshawRunScreen::SetBalance(const std::optional<Decimal>& balance)
{
    // Kept for SetStake and StakeToMax. A new balance does not change the current stake by itself;
    // it counts at the next stake change.
    _balance = balance;
    SetText("balance-amount",
            balance ? _context.Amounts().BalanceFigure(*balance) : std::string(Money::kNoFigure));
    // Shares its label with the stake line in Render, so whichever ran last is what the player
    // sees.
    if (balance) SetText("slip-hint", _context.Amounts().BalanceLine(*balance));
}

// A reply's balance (practice credits too) ends the watch's asking; the probes run without one.
void RickshawRunScreen::LearnBalance(const std::string& wire)
{
    // A reply without a balance keeps the known figure rather than turning it into zero or
    // unknown.
    if (wire.empty()) return;
    const Decimal balance = Money::Parse(wire);
    if (_wallet)
        _wallet->Learn(balance);
    else
        SetBalance(balance);
}

void RickshawRunScreen::ShowMultiplier(const Decimal& value)
{
    SetText("mult-value", Money::ToMultiplier(value));
    SetText("mult-suffix", "\u00D7");
    // The styling tier is derived from the same value as the text, so the two change together.
    Client::Feel::MultiplierHeat::ApplyTier(Find("mult"), Client::Feel::MultiplierHeat::TierOf(value));
}

void RickshawRunScreen::ShowError(const std::string& text)
{
    SetText("slip-error", text);
    Mark("errorbar", kShown, true);
    // The fair element gives way to the error bar until ClearError reverses both marks.
    Mark("fair", "is-away", true);
    _context.Feel().Play(GameSound::Error, ControlVolume);
}

void RickshawRunScreen::ClearError()
{
    SetText("slip-error", "");
    Mark("errorbar", kShown, false);
    Mark("fair", "is-away", false);
}

std::string RickshawRunScreen::Amount(const Decimal& value) const
{
    return _context.Amounts().Amount(value);
}

// ---- helpers

void RickshawRunScreen::After(int64_t ms, std::function<void()> fn)
{
    // The timer is given both the root and the lifetime watch, tying delayed work to the current
    // enable.
    Client::Framework::ScreenTimers::Later(_root.get(), _life.Watch(), ms, std::move(fn));
}

std::string RickshawRunScreen::TextOf(std::string_view name) const
{
    // A missing label reads as an empty string, so callers cannot tell it from a blank one.
    const Platform::Ui::Label* label = FindLabel(name);
    return label != nullptr ? label->Text() : std::string();
}

bool RickshawRunScreen::HasClassOn(std::string_view name, std::string_view cls) const
{
    // A missing element answers false, the same as one without the class.
    const Element* element = Find(name);
    return element != nullptr && element->HasClass(cls);
}

bool RickshawRunScreen::RootHas(std::string_view cls) const
{
    return _root && _root->HasClass(cls);
}

} // namespace Casino::Games::RickshawRun
