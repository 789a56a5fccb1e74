/*
 * Runs the Mines screen from enable to disable and keeps its stake slip in step with the bet.
 * OnEnable finds the root, binds controls and mounts art, then leaves StartScreen to run once the
 * motion timings are resolved; that call makes the client, starts the balance watch and looks for
 * an open bet. State lives in plain fields such as _state, _stake, _mines and _multiplier, and
 * Render redraws the slip, readouts and chips from them, so code that changes a field calls Render
 * afterwards. Callbacks are tied to _life or held as subscriptions, and OnDisable ends both.
 */
#include "Games/Mines/MinesScreen.h"

#include "App/Frame/AppLifecycle.h"
#include "App/Frame/OpenPlay.h"
#include "Feel/Haptics/HapticStrength.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameKit/Framework/BalanceTrust.h"
#include "GameKit/Framework/ErrorTexts.h"
#include "GameKit/Framework/ScreenInstall.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "GameKit/Framework/StakeLadder.h"
#include "GameKit/Framework/StakeSlip.h"
#include "Games/Mines/MinesBlastArt.h"
#include "Games/Mines/MinesCabinetArt.h"
#include "Games/Mines/MinesClient.h"
#include "Models/Money.h"
#include "Net/Rest/ApiClient.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Events/Events.h"

#include <algorithm>
#include <exception>

namespace Casino::Games::Mines {

using Client::Feel::GameSound;
using Client::Feel::HapticStrength;
using Client::Framework::ErrorTexts;
using Client::Framework::StakeSlip;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Money = Client::Feel::Money;

const Decimal MinesScreen::MinStake{10};
const Decimal MinesScreen::DefaultStake{100};
const Decimal MinesScreen::StakeStep{10};
const Decimal MinesScreen::QuickAdd{100};

namespace {

constexpr std::string_view kLog = "[mines] ";
constexpr std::string_view kPlayingClass = "is-playing";
constexpr std::string_view kIdleClass = "is-idle";
constexpr std::string_view kLiveClass = "is-live";
constexpr std::string_view kSelectedClass = "is-selected";
constexpr std::string_view kCashOutClass = "betslip__action--cashout";
constexpr std::string_view kWonActionClass = "betslip__action--won";
constexpr std::string_view kLossStatus = "mines-screen__status--loss";
constexpr std::string_view kWinStatus = "mines-screen__status--win";
constexpr std::string_view kTopbarClass = "mines-screen__topbar";
constexpr std::string_view kRowFloorClass = "mines-screen__row-floor";
// Stands in a readout for a figure that does not exist yet: an unknown balance, no next rung, or
// nothing to cash out.
constexpr std::string_view kNoValue = "\u2014";
constexpr std::string_view kNoAppRoot = "MinesScreen: no AppRoot. The screen cannot open without a session.";

// The server's message stands for the four validation-type codes of a bet; a code without a row
// reads the house fallback.
const ErrorTexts& Texts()
{
    // Built on the first call and kept for later ones. The flag that ends a row is true on the
    // four codes where the server's own message takes the place of the text here.
    static const ErrorTexts texts{
        {
            {"insufficient_funds", "Not enough balance for this bet.", false},
            {"stake_out_of_range", "That stake is outside this game's limits.", true},
            {"invalid_selection", "Pick between 1 and 24 mines.", true},
            {"validation_error", "That move is not valid right now.", true},
            {"invalid_state", "This bet is already settled.", true},
            {"not_found", "That bet is no longer open.", false},
            {"unauthorized", "Your session expired. Sign in again.", false},
            {"account_inactive", "This account cannot place bets.", false},
            {"game_unavailable", "Mines is not available right now.", false},
            {"rate_limited", "Too many attempts. Wait a moment.", false},
            {"network_unreachable", "No connection. Check your network.", false},
            {"timeout", "The server took too long to answer.", false},
            {"demo_rate_limited", "Too many demo bets. Wait a moment.", false},
            {"demo_session_expired", "The demo session ended. Start another, it is free.", false},
            {"demo_credits_exhausted", "Out of demo credits.", false},
            {"demo_topup_refused", "You still have demo credits to play with.", false},
            {"demo_bet_already_open", "You already have a demo bet open here.", false},
            {"demo_not_available", "This game cannot be played in demo.", false},
            {"self_excluded", "Demo play is not available on this account.", false},
        },
        false};
    return texts;
}

// One wallet read over the REST client: the balance as wire text, empty on any failure; a
// refusal is also logged and handed to `refused` with its code.
Platform::Task<> ReadWalletAsync(std::shared_ptr<Net::ApiClient> api, Platform::LifetimeWatch watch,
                                 std::function<void(const std::string&)> done,
                                 std::function<void(const std::string&)> refused)
{
    // The parameters are taken by value because the coroutine outlives the call that started it;
    // references to the caller's objects could dangle after the first suspension. Both texts start
    // empty, and a cancelled read leaves them so.
    std::string wire;
    std::string code;
    try {
        const Models::Money balance = co_await api->GetBalanceAsync();
        wire = balance.ToWire();
    } catch (const Platform::OperationCanceledException&) {
    } catch (...) {
        // The exception is turned into a code here, but acted on only after the lifetime check
        // below.
        code = MinesClient::CodeOf(std::current_exception());
    }
    // The screen may have been disabled during the await. The callbacks reach back into it, so
    // neither may run once its lifetime has ended.
    if (watch.Ended()) co_return;
    if (!code.empty() && code != "cancelled") {
        Platform::Log::Warning(std::string(kLog) + "could not read the balance: " + code);
        refused(code);
    }
    // Runs after a failure too, with an empty text, so the asker gets an answer either way.
    done(wire);
}

} // namespace

// A multiplier of one makes stake times multiplier equal the stake before any reveal, and a next
// multiplier of zero is what Render reads as "no next rung".
MinesScreen::MinesScreen(Client::Framework::GameContext context)
    : _stake(DefaultStake), _multiplier(Decimal::One), _nextMultiplier(Decimal::Zero),
      _context(std::move(context))
{
}

// Defined here because the header only forward-declares the celebration and slip types, and a
// unique_ptr needs the complete type to delete what it owns.
MinesScreen::~MinesScreen() = default;

std::string MinesScreen::Describe(std::string_view code, const std::optional<std::string>& message)
{
    return Texts().Describe(code, message);
}

// ---- lifecycle

void MinesScreen::OnEnable()
{
    // With no root nothing below is set up, so the timings never resolve into a StartScreen call
    // and the screen stays unstarted.
    Element* root = Client::Framework::LayerRootOf(GameObject(), kRootName, "MinesScreen", kLayoutPath);
    if (root == nullptr) return;
    _root = root->Self();
    // OnDisable ended the previous lifetime, so it is renewed before anything binds to it;
    // callbacks bound to an ended one would not run.
    _life.Renew();
    // The timings come first: the slip's bump reads them.
    _motion = std::make_shared<Client::Feel::MotionTokens>(_root.get());
    Bind();
    BuildBoard();
    _celebration = std::make_unique<Client::Feel::CelebrationLadder>(Find("sparks"), Find("wash"), _motion);
    _celebration->PlayThrough(_context.Feedback);
    if (Element* host = Find("blast-host")) {
        // A screen enabled again finds the art it made before.
        _blast.reset();
        // The loop does not stop at the first match: if the host held several, the last one would
        // be kept.
        for (const auto& child : host->Children())
            if (auto blast = std::dynamic_pointer_cast<MinesBlastArt>(child)) _blast = blast;
        if (!_blast) {
            _blast = std::make_shared<MinesBlastArt>();
            _blast->AddClass("mines-screen__blast");
            host->Add(_blast);
        }
    }
    if (Element* wrap = Find("board-wrap")) {
        _cabinet.reset();
        for (const auto& child : wrap->Children())
            if (auto cabinet = std::dynamic_pointer_cast<MinesCabinetArt>(child)) _cabinet = cabinet;
        if (!_cabinet) {
            _cabinet = std::make_shared<MinesCabinetArt>();
            _cabinet->AddClass("mines-screen__cabinet");
            // Inserted first so that it lies under the other children of the wrap.
            wrap->Insert(0, _cabinet);
        }
    }
    MountGloss();
    _context.Feel().ArmOnFirstGesture(_root.get());
    SetReducedMotion(false);
    // StartScreen needs the resolved timings for its spring. Being bound to _life, the call is
    // dropped if the screen is disabled while they are still pending.
    _motion->ResolveWhenReady(_life.Bind([this] { StartScreen(); }));
    _subscriptions.push_back(
        App::AppLifecycle::Resumed().Subscribe(_life.Bind([this](double) { OnReturned(); })));
    _subscriptions.push_back(Client::Framework::BalanceTrust::Restored(_life.Bind([this] { OnReturned(); })));
}

// Undoes OnEnable and StartScreen. Subscriptions go before the slip whose events some of them
// listen to. The stake, mine count and bet state are not reset here; the next start calls
// CheckOpen to settle them with the server. Clearing _started at the end lets that start run.
void MinesScreen::OnDisable()
{
    _context.Feel().StopLoop();
    _subscriptions.clear();
    if (_multTicker) _multTicker->Cancel();
    _multTicker.reset();
    ClearClock();
    _reveal.Cancel();
    _life.End();
    _wallet.reset();
    _slip.reset();
    _cellClicks.clear();
    // The exchange empties the list before the walk, and the weak references let elements that are
    // already gone be skipped.
    for (const auto& [element, id] : std::exchange(_fitHooks, {}))
        if (auto alive = element.lock()) alive->UnregisterCallback(id);
    DropClient();
    _started = false;
}

void MinesScreen::Bind()
{
    // The board is made only when the layout or an earlier enable has not left one, so enabling
    // again does not add a second.
    if (Find("board") == nullptr) {
        if (auto* scroll = ScrollOf("board-scroll")) {
            auto board = std::make_shared<Element>();
            board->SetName("board");
            board->AddClass("mines__board");
            scroll->ContentContainer()->Add(board);
        }
    }
    _history = Client::Framework::HistoryStrip::Bind(_root.get(), nullptr, "history-strip");
    _history->SetCapacity(HistoryDepth);

    // The slip cuts to cents and raises to the minimum; the stake has no upper bound here, since
    // the server refuses a stake out of its range.
    Client::Framework::StakeLadder ladder;
    ladder.Min = MinStake;
    ladder.Max = Decimal::Zero;
    ladder.Default = DefaultStake;
    ladder.Step = StakeStep;
    ladder.QuickAdd = QuickAdd;
    _slip = std::make_unique<StakeSlip>(_root.get(), ladder, _motion, _context.Feedback);
    _slip->SetTickVolume(StakeTickVolume);
    // The stake and balance are set before Changed is subscribed to, so filling in the slip does
    // not come back as a SetStake call.
    _slip->SetStake(_stake);
    _slip->SetBalance(_balance);
    // Asked at the time of a change, so it follows _state: the stake is locked while a bet is
    // open.
    _slip->CanChange = [this] { return _state != MinesBetState::Open; };
    _subscriptions.push_back(_slip->Changed.Subscribe([this](const Decimal& stake) { SetStake(stake); }));
    _subscriptions.push_back(_slip->ActionPressed.Subscribe([this] { OnAction(); }));
    // Chips are found by name, from "mines-1" to "mines-24" for the presets; one missing from the
    // layout is skipped.
    for (int32_t preset : MinePresets)
        if (Button* chip = FindButton("mines-" + std::to_string(preset)))
            _subscriptions.push_back(chip->Clicked.Subscribe([this, preset] { SetMines(preset); }));
    if (Button* fairness = FindButton("fairness-line"))
        _subscriptions.push_back(fairness->Clicked.Subscribe([this] { OpenFairness(); }));
    if (Button* toggle = FindButton("context-toggle"))
        _subscriptions.push_back(toggle->Clicked.Subscribe([this] { ToggleContext(); }));
    SetContextToggleFace();
    SetFairnessLabel();
    MarkMineChips();

    // Kept across a disable and enable while it still hangs under the same root, and made anew
    // when the root has changed. It ignores picking so that it cannot take a press meant for a
    // control.
    if (_rowFloor == nullptr || _rowFloor->Parent() != _root.get()) {
        _rowFloor = std::make_shared<Element>();
        _rowFloor->AddClass(kRowFloorClass);
        _rowFloor->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        _root->Add(_rowFloor);
    }
    // Refits the board whenever a hooked element changes size. The callback id is stored beside a
    // weak reference so that OnDisable can unregister it without keeping the element alive.
    auto hook = [this](Element* element) {
        if (element == nullptr) return;
        const auto id = element->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { FitBoard(); }));
        _fitHooks.emplace_back(element->Self(), id);
    };
    hook(Find("board-wrap"));
    if (auto* scroll = ScrollOf("board-scroll")) hook(scroll->ContentContainer());
}

// Runs once per enable. Without a client it reports the lack of a connection and stops, leaving no
// wallet watch or clock; _started stays true, but OnReturned then finds no client to check with.
void MinesScreen::StartScreen()
{
    if (_started) return;
    _started = true;
    _multSpring = _motion->NewSpring(static_cast<float>(_multiplier.ToDouble()));
    // A client that is already there is kept; a new one is made only when the context has an API
    // to talk through.
    if (!_client && _context.Api) _client = std::make_shared<MinesClient>(_context.Api, _context.Demo);
    if (!_client) {
        Platform::Log::Error(std::string(kNoAppRoot));
        SetStatus("NOT CONNECTED", kLossStatus);
        return;
    }
    // The clock label is optional. The three callbacks give the clock the current time, tell it
    // whether a bet is open, and look the bet up again when the idle time runs out.
    Label* clockLabel = FindLabel("slip-clock");
    _clock.Bind(_root, clockLabel != nullptr ? std::static_pointer_cast<Label>(clockLabel->Self()) : nullptr,
                {[this] { return _context.Now(); }, [this] { return _state == MinesBetState::Open; },
                 [this] { CheckOpen(); }});
    _wallet = std::make_unique<Client::Framework::BalanceWatch>(
        _context, _life, _root.get(),
        [this](std::function<void(const std::string&)> done) { ReadBalance(std::move(done)); },
        [this](const std::optional<Decimal>& balance) { ShowBalance(balance); });
    _wallet->Start();
    // Draws the local state first, so the screen is complete before any of the requests below is
    // answered.
    Render();
    CheckOpen();
    LoadHistory();
    LoadSocialProof();
}

// The app came back, or the realtime link is trusted again: fresh figures, and the open bet
// looked for once more.
void MinesScreen::OnReturned()
{
    // A return can come before the timings resolve. Nothing is lost by ignoring it, since
    // StartScreen makes these same requests itself.
    if (!_started) return;
    if (_context.OnDemo())
        _context.Demo->Refresh();
    else if (_wallet)
        _wallet->Ask();
    if (_client) CheckOpen();
}

// ---- the balance

void MinesScreen::ReadBalance(std::function<void(const std::string&)> done)
{
    // An injected reader takes precedence over the sign-in and API checks, so it also works on an
    // offline context.
    if (_readBalance) {
        _readBalance(std::move(done));
        return;
    }
    // A guest has no wallet to read: the figure stays unknown.
    if (!_context.Api || !_context.SignedIn()) {
        done({});
        return;
    }
    (void)ReadWalletAsync(_context.Api, _life.Watch(), std::move(done),
                          [this](const std::string& code) { ShowError(Describe(code)); });
}

// An empty balance shows the dash in the top bar but clears the slip's hint altogether.
void MinesScreen::ShowBalance(const std::optional<Decimal>& balance)
{
    _balance = balance;
    if (_slip) _slip->SetBalance(_balance);
    SetText("balance-amount", balance ? _context.Amounts().BalanceFigure(*balance) : std::string(kNoValue));
    SetText("slip-hint", balance ? _context.Amounts().BalanceLine(*balance) : std::string());
}

// Takes a balance that came with a reply. An empty text means the record did not carry one, so the
// known figure stays. Once the watch exists the value goes through it, otherwise straight to the
// display.
void MinesScreen::LearnBalance(const std::string& wire)
{
    if (wire.empty()) return;
    if (_wallet)
        _wallet->Learn(Money::Parse(wire));
    else
        ShowBalance(Money::Parse(wire));
}

// ---- the stake and the mine count

// The slip has put the value on the ladder (raised to MinStake, cut to cents).
void MinesScreen::SetStake(const Decimal& stake)
{
    // The payout is worked out from _stake, so changing it during an open bet would show a sum the
    // bet was not placed for.
    if (_state == MinesBetState::Open) return;
    _stake = stake;
    Render();
}

void MinesScreen::SetMines(int32_t count)
{
    if (_state == MinesBetState::Open) return;
    // Keeps at least one mine and one safe tile among the 25: 0 becomes 1 and 30 becomes 24.
    _mines = std::clamp(count, 1, MaxMines);
    MarkMineChips();
    _context.Feel().Vibrate(HapticStrength::Light, 1);
    Render();
}

void MinesScreen::MarkMineChips()
{
    // Each chip is set or cleared, so at most one is selected; a count that is no preset, such as
    // 7, selects none.
    for (int32_t preset : MinePresets)
        Mark("mines-" + std::to_string(preset), kSelectedClass, preset == _mines);
    RefreshGloss();
}

// ---- the slip

std::string MinesScreen::Amount(const Decimal& value) const
{
    return _context.Amounts().Amount(value);
}

std::string MinesScreen::ArmedLine() const
{
    // With 3 mines and 4 tiles opened this reads "3 MINES IN 21 TILES".
    return std::to_string(_mines) + " MINES IN " + std::to_string(std::max(Tiles - _revealCount, 0)) +
           " TILES";
}

// Redraws from the fields and may be called at any time: parts that do not exist yet, such as the
// slip, are passed over.
void MinesScreen::Render()
{
    const bool open = _state == MinesBetState::Open;
    // An open bet can be cashed out only after a first safe tile. Until then the action reads
    // "PICK A TILE" and is disabled.
    const bool cashable = open && _revealCount > 0;
    // Cut to the four decimals of the wire format rather than rounded up: a stake of 10.01 at
    // 1.2375 gives 12.387375, shown from 12.3873.
    const Decimal payoutNow = Money::Truncate4(_stake * _multiplier);
    const Decimal payoutNext = Money::Truncate4(_stake * _nextMultiplier);
    const bool hasNext = _nextMultiplier > Decimal::Zero;

    if (_slip) _slip->SetStake(_stake);
    if (_balance) SetText("slip-hint", _context.Amounts().BalanceLine(*_balance));
    SetText("next-value", hasNext ? Money::ToMultiplier(_nextMultiplier) + "x" : std::string(kNoValue));
    Mark("next-value", kLiveClass, open);
    const std::string nowText = cashable ? Amount(payoutNow) : std::string(kNoValue);
    SetText("slip-payout", nowText);
    SetText("hold-cash", nowText);
    SetText("next-cash", hasNext ? Amount(payoutNext) : std::string(kNoValue));
    for (std::string_view name : {"readout", "mines-row", "context", "dock"})
        Mark(name, kPlayingClass, open);
    if (Element* topbar = _root ? _root->Q<Element>({}, kTopbarClass) : nullptr)
        topbar->EnableClass(kPlayingClass, open);
    Mark("board", kIdleClass, !open);

    if (Button* action = FindButton("slip-action")) {
        // Every Render takes the won look off, so code that wants it must add it after its last
        // Render.
        action->RemoveClass(kWonActionClass);
        action->EnableClass(kCashOutClass, cashable);
        // Enabled when no bet is open or one can be cashed out, and in neither case while a
        // request is loading.
        action->SetEnabled(!_slipLoading && (cashable || !open));
    }
    if (_slip) {
        if (cashable)
            _slip->SetAction("CASH OUT", Amount(payoutNow));
        else if (open)
            _slip->SetAction("PICK A TILE", "");
        else
            _slip->SetAction(_context.Demo->ActionLabel("PLACE BET"), Amount(_stake));
    }
    SetText("slip-live-stake", Amount(_stake));
    SetText("mines-live", std::to_string(_mines));
    for (std::string_view name : {StakeSlip::kMinusName, StakeSlip::kPlusName})
        Enable(name, !open && !_slipLoading);
    for (int32_t preset : MinePresets)
        Enable("mines-" + std::to_string(preset), !open);

    // Only a bet outside demo is reported as open play; an open demo bet is reported as closed.
    if (open && !_context.OnDemo())
        App::OpenPlay::Opened(kSlug);
    else
        App::OpenPlay::Closed(kSlug);
    RenderLadder();
    RefreshGloss();
    // Without an open bet the depth returns to that of zero tiles, even if _revealCount still
    // holds the last round's number.
    SetVaultDepth(open ? _revealCount : 0);
}

void MinesScreen::SetStatus(std::string_view text, std::string_view modifier)
{
    // Both modifiers are removed before the new one is added, so a neutral status does not keep
    // the colour of an earlier win or loss.
    SetText("status", text);
    if (Element* status = Find("status")) {
        status->RemoveClass(kLossStatus);
        status->RemoveClass(kWinStatus);
        if (!modifier.empty()) status->AddClass(modifier);
    }
}

void MinesScreen::SetSlipLoading(bool on)
{
    // Does not call Render, which reads this flag to enable the action and the stake's step
    // buttons; they follow it at the next Render.
    _slipLoading = on;
    if (_slip) _slip->SetBusy(on);
}

void MinesScreen::ShowError(const std::string& text)
{
    if (_slip) _slip->ShowError(text);
}

void MinesScreen::ClearError()
{
    if (_slip) _slip->ClearError();
}

// ---- helpers

void MinesScreen::After(int64_t ms, std::function<void()> fn)
{
    // Without a root there is no scheduler to run on, so fn is dropped. The lifetime watch drops
    // it as well if the screen is disabled before the delay is over.
    if (!_root) return;
    Client::Framework::ScreenTimers::Later(_root.get(), _life.Watch(), std::max<int64_t>(1, ms),
                                           std::move(fn));
}

Platform::Ui::ScrollView* MinesScreen::ScrollOf(std::string_view name) const
{
    return _root ? _root->Q<Platform::Ui::ScrollView>(name) : nullptr;
}

// Static because it fills in the clock's member initialiser, before the screen is fully
// constructed.
Ladder::OpenBetClock::Rules MinesScreen::ClockRules()
{
    Ladder::OpenBetClock::Rules rules;
    rules.TimeoutMs = ActionTimeoutMs;
    return rules;
}

int64_t MinesScreen::TokenMs(float ms) const
{
    return Client::Framework::ScreenTimers::WholeMs(ms);
}

} // namespace Casino::Games::Mines
