/*
 * Runs the life of the Pump layer from opening to closing, and takes a bet from the stake slip up
 * to the moment the balloon can be pumped. Opening binds the controls first and starts the client,
 * balance and open-bet check once the motion timings are ready. A new bet and a resumed one both
 * end in Opened, which fills the state that the pump and cash-out work on. Requests set _busy and
 * their replies clear it, and while it is set the stake, the difficulty and further requests are
 * refused. Callbacks hang on _life, so closing the layer cuts them off.
 */
#include "Games/Pump/PumpScreen.h"

#include "App/Frame/AppLifecycle.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameKit/Framework/ErrorTexts.h"
#include "GameKit/Framework/ScreenInstall.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "GameKit/Framework/StakeLadder.h"
#include "GameKit/Framework/StakeSlip.h"
#include "Games/Pump/PumpBalloonElement.h"
#include "Games/Pump/PumpDifficulties.h"
#include "Games/Pump/PumpLadderElement.h"
#include "Games/Pump/PumpLiveClient.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Events/Events.h"

namespace Casino::Games::Pump {

using Client::Feel::GameSound;
using Client::Framework::ErrorTexts;
using Client::Framework::StakeLadder;
using Client::Framework::StakeSlip;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Money = Client::Feel::Money;

const Decimal PumpScreen::MinStake{10};
const Decimal PumpScreen::DefaultStake{100};
const Decimal PumpScreen::StakeStep{10};
const Decimal PumpScreen::QuickAdd{100};

namespace {

constexpr std::string_view kWho = "[games] pump: PumpScreen";
constexpr std::string_view kOverBalance = "Not enough balance for this bet.";
constexpr std::string_view kPumpIt = "PUMP IT";
constexpr std::string_view kResumed = "CLIMB RESUMED \u2014 PUMP IT";
// SetStatus compares against this exact text to keep the line sticky although the state is already
// Idle, so show it through this constant and not a copy.
constexpr std::string_view kSettledElsewhere = "THAT CLIMB HAS BEEN SETTLED \u2014 CHECK YOUR BETS";
constexpr std::string_view kLoadingClass = "is-loading";
constexpr std::string_view kShownClass = "is-shown";

// The server words the validation-type refusals better than a fixed text; every other code has
// the screen's own.
const ErrorTexts& Texts()
{
    static const ErrorTexts texts{
        {
            {"stake_out_of_range", "That stake is outside this difficulty's limits.", true},
            {"invalid_selection", "That selection is not one this game takes.", true},
            {"invalid_state", "This balloon has already settled.", true},
            {"validation_error", "That bet is not one we can take.", true},
            {"insufficient_funds", std::string(kOverBalance), false},
            {"demo_credits_exhausted", "Out of demo credits.", false},
            {"not_found", "That bet is no longer open.", false},
            {"unauthorized", "Sign in to keep playing.", false},
            {"account_inactive", "This account is not active.", false},
            {"game_unavailable", "This game is not available right now.", false},
            {"rate_limited", "Too many attempts. Wait a moment.", false},
            {"network_unreachable", "Cannot reach the server. Check your connection.", false},
            {"timeout", "The server took too long to answer.", false},
        },
        false};
    return texts;
}

} // namespace

// The hooks are set once here but run much later. They look at _client on each call because
// StartScreen creates it and OnDisable drops it; without a client a check or a history request
// simply does nothing.
PumpScreen::PumpScreen(Client::Framework::GameContext context)
    : _stake(DefaultStake), _balance(0), _openStake(0), _rung(0), _context(std::move(context))
{
    Client::Framework::OpenBetResume<PumpBetPlaced>::Hooks resume;
    resume.Check = [this](std::function<void(PumpBetPlaced)> done) {
        if (_client) _client->CheckOpen(std::move(done), Guard<>([this] { OpenBetClosed(); }));
    };
    resume.IsOpen = [](const PumpBetPlaced& placed) { return !placed.Failed() && !placed.BetId.empty(); };
    // An open bet found while a request is in flight must not overwrite the state which that
    // request's reply is about to change.
    resume.Free = [this] { return !_busy; };
    resume.Adopt = [this](const PumpBetPlaced& placed) { Resume(placed); };
    _resume.SetHooks(std::move(resume));
    _trends.SetHooks(
        [this](std::function<void(std::vector<PumpPastBet>)> done) {
            if (_client) _client->History(TrendLength, std::move(done));
        },
        [this](std::vector<PumpPastBet> past) { ShowTrends(past); });
}

// Defined here because the header only forward-declares StakeSlip and CelebrationLadder, and their
// unique_ptr members need the complete types to be destroyed.
PumpScreen::~PumpScreen() = default;

std::string PumpScreen::Describe(std::string_view code, const std::optional<std::string>& message)
{
    return Texts().Describe(code, message);
}

// ---- lifecycle

void PumpScreen::OnEnable()
{
    Element* root = Client::Framework::LayerRootOf(GameObject(), kRootName, kWho, kLayoutPath);
    if (root == nullptr) return;
    _root = root->Self();
    // Comes before anything is bound below: the previous OnDisable ended this lifetime, and
    // callbacks bound to an ended one would not run.
    _life.Renew();
    // The slip's bump reads the timings, so they exist before the binding.
    _motion = std::make_shared<Client::Feel::MotionTokens>(_root.get());
    Bind();
    _ladder = std::make_unique<Client::Feel::CelebrationLadder>(Find("sparks"), nullptr, _motion);
    _ladder->PlayThrough(_context.Feedback);
    _context.Feel().ArmOnFirstGesture(_root.get());
    SetReducedMotion(false);
    // The first requests and the first paint wait for the timings. If the layer closes before they
    // resolve, the bound callback is dropped and StartScreen does not run.
    _motion->ResolveWhenReady(_life.Bind([this] { StartScreen(); }));
    _subscriptions.push_back(
        App::AppLifecycle::Resumed().Subscribe(_life.Bind([this](double) { OnAppResumed(); })));
}

// Undoes OnEnable but leaves _state, _betId, _stake and _difficulty as they were. The stake is put
// back into the next slip by Bind, and a bet still marked Open is settled or resumed by the check
// in StartScreen.
void PumpScreen::OnDisable()
{
    _context.Feel().StopLoop();
    _subscriptions.clear();
    StopAnimation();
    _life.End();
    // The join holds a reply callback of its own, so a pump caught halfway through its beat is
    // cancelled here as well as cut off by the lifetime.
    _pumpJoin.Cancel();
    _slip.reset();
    DropClient();
    // A reply cut off by the close leaves nothing in flight for the layer opened again.
    _busy = false;
    // The next opening has to bind the credits to its root again; left true, RefreshBalance would
    // return at once and the balance would stay as it was.
    _creditsBound = false;
    _started = false;
}

void PumpScreen::Bind()
{
    MountArt();
    StakeLadder ladder;
    ladder.Min = MinStake;
    ladder.Step = StakeStep;
    ladder.QuickAdd = QuickAdd;
    ladder.Default = DefaultStake;
    _slip = std::make_unique<StakeSlip>(_root.get(), ladder, _motion, _context.Feedback);
    _slip->SetTickVolume(StakeTickVolume);
    // Set before Changed is subscribed, so putting the kept stake back cannot come round through
    // SetStake.
    _slip->SetStake(_stake);
    // The same condition as the guard in SetStake; keep the two alike, or the slip could show a
    // stake the screen has refused.
    _slip->CanChange = [this] { return _state != PumpBetState::Open && !_busy; };
    _subscriptions.push_back(_slip->Changed.Subscribe([this](const Decimal& stake) { SetStake(stake); }));
    _subscriptions.push_back(_slip->ActionPressed.Subscribe([this] { RequestBet(); }));
    // A button missing from the layout is skipped and the rest still work. The subscriptions are
    // collected so that OnDisable can release them together.
    const auto on = [this](std::string_view name, std::function<void()> press) {
        if (Button* button = FindButton(name))
            _subscriptions.push_back(button->Clicked.Subscribe(std::move(press)));
    };
    on("context-toggle", [this] { ToggleContext(); });
    on("pump-action", [this] { RequestPump(); });
    on("cash-action", [this] { RequestCashOut(); });
    if (Element* table = Find("table")) {
        // This callback is not among _subscriptions; the lifetime is what silences it once the
        // layer closes.
        table->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { OnTableGeometry(); }));
    }
    SetContextToggleFace();
}

// The placeholders give way to the painted elements, which keep their classes and places.
void PumpScreen::MountArt()
{
    // Puts the art at the placeholder's own index, so siblings keep their order. Returns false
    // when there is nothing to replace, and the caller then leaves its member null, which the
    // painting methods check for.
    const auto mount = [this](std::string_view name, const std::shared_ptr<Element>& art) {
        Element* placeholder = Find(name);
        if (placeholder == nullptr || placeholder->Parent() == nullptr) return false;
        for (const std::string& cls : placeholder->Classes())
            art->AddClass(cls);
        Element* parent = placeholder->Parent();
        // The parent and the index are read before the removal, since a detached element has
        // neither. A negative index falls back to the front.
        const int index = parent->IndexOf(*placeholder);
        placeholder->RemoveFromHierarchy();
        parent->Insert(static_cast<std::size_t>(std::max(index, 0)), art);
        return true;
    };
    if (!_balloon && Find("balloon-art") == nullptr) {
        auto balloon = std::make_shared<PumpBalloonElement>();
        balloon->SetName("balloon-art");
        if (mount("balloon", balloon)) _balloon = balloon;
    }
    if (!_ladderArt && Find("ladder-art") == nullptr) {
        auto ladder = std::make_shared<PumpLadderElement>();
        ladder->SetName("ladder-art");
        if (mount("ladder", ladder)) _ladderArt = ladder;
    }
}

void PumpScreen::StartScreen()
{
    // One run per opening: a second call would reset the balloon and send the requests again.
    // OnDisable clears the flag.
    if (_started) return;
    _started = true;
    if (!_client) _client = std::make_shared<PumpLiveClient>(_context.Api);
    RefreshBalance();
    BuildDifficulties();
    ResetBalloon();
    CheckOpen();
    RequestTrends();
    RequestSocial();
    Render();
}

void PumpScreen::OnAppResumed()
{
    RefreshBalance();
    // Only a bet the screen believes open is checked again, since it may have settled while the
    // app was away. The answer goes either to Resume or to OpenBetClosed.
    if (_state == PumpBetState::Open && _client) CheckOpen();
}

void PumpScreen::CheckOpen()
{
    _resume.Ask();
}

void PumpScreen::RefreshBalance()
{
    // Bound credits follow every change until the root leaves its panel: bound once per opening.
    if (_creditsBound) return;
    if (_context.Demo &&
        _context.Demo->BindCredits(_root.get(), _life.Bind([this](const std::optional<Decimal>& credits) {
            SetBalance(credits);
        }))) {
        _creditsBound = true;
        return;
    }
    // Reached when there is no demo or its credits could not be bound. _creditsBound stays false
    // on this path, so each later refresh asks the server again.
    if (_client)
        _client->Balance(
            Guard<const std::string&>([this](const std::string& wire) { SetBalance(Money::Parse(wire)); }));
}

void PumpScreen::SetBalance(const std::optional<Decimal>& balance)
{
    // With no balance given, _balance becomes 0 and only this flag tells it from a real zero. Code
    // that compares against _balance must look at the flag first, as RequestBet does.
    _balanceUnknown = !balance;
    _balance = balance.value_or(Decimal());
    if (_slip) _slip->SetBalance(_balance);
    SetText("balance-amount", _context.Amounts().BalanceFigure(ShownBalance()));
    SetText("slip-hint", _context.Amounts().BalanceLine(ShownBalance()));
}

// ---- the stake and the difficulty

// The slip has raised the value to the minimum and cut it to cents; a balance that covers the
// minimum caps it (a smaller one leaves the refusal to the bet).
void PumpScreen::SetStake(Decimal value)
{
    if (_state == PumpBetState::Open || _busy) return;
    _stake = StakeLadder::Clamp(value, MinStake, _balance);
    // Written back so that the slip shows the clamped stake, the one that will be bet, and not the
    // value entered.
    if (_slip) _slip->SetStake(_stake);
    Render();
}

void PumpScreen::SetDifficulty(const std::string& key)
{
    // An open bet keeps the difficulty it was placed with. Picking the current one again does
    // nothing, so it does not wipe a finished climb off the screen.
    if (_state == PumpBetState::Open || _busy || key == _difficulty) return;
    _difficulty = key;
    _context.Feel().LightPulse();
    ResetBalloon();
    // The rungs on show came with the last bet; the new difficulty has none to show until Opened
    // brings its ladder.
    ClearRungs();
    Mark("cap", kShownClass, false);
    HideVerdict();
    RequestTrends();
    Render();
}

// ---- the bet

void PumpScreen::RequestBet()
{
    if (!_client || _busy || _state == PumpBetState::Open) return;
    if (!_context.MayPlay()) return;
    // A stake equal to the balance passes: 100 against 100 is sent, 100 against 80 is refused here
    // without a request. An unknown balance is left for the server to judge.
    if (!_balanceUnknown && _stake > _balance) {
        ShowError(std::string(kOverBalance));
        if (_context.Demo) _context.Demo->NoteOutOfCredits();
        return;
    }
    ClearError();
    _busy = true;
    Mark("slip", kLoadingClass, true);
    _context.Feel().LightPulse();
    HideVerdict();
    Render();
    _client->PlaceBet(Money::ToWire(_stake), _difficulty, Guard<PumpBetPlaced>([this](PumpBetPlaced placed) {
                          // Cleared before anything else, because both the check's Free hook and
                          // Resume turn an open bet away while _busy is set.
                          _busy = false;
                          Mark("slip", kLoadingClass, false);
                          if (placed.Failed()) {
                              ShowError(Describe(placed.Error, placed.Message));
                              Render();
                              // The refusal's bet is not taken up, but the player would be refused
                              // again and again until the layer reopened: the open-bet check finds it.
                              if (placed.Error == "bet_already_open" ||
                                  placed.Error == "demo_bet_already_open")
                                  CheckOpen();
                              return;
                          }
                          _context.Feel().Play(GameSound::BetTick, 1.0f);
                          Opened(placed);
                      }));
}

void PumpScreen::Resume(const PumpBetPlaced& placed)
{
    if (placed.Failed() || _busy) return;
    // A refusal that led here is answered by the bet it found.
    ClearError();
    Opened(placed);
}

// Shared by new and resumed bets, and the order matters: ResetBalloon zeroes _pumps, so it runs
// before the bet's values are stored, and _state and _pumps are stored before AdoptLadder and
// SetStatus, which read them.
void PumpScreen::Opened(const PumpBetPlaced& placed)
{
    HideVerdict();
    ResetBalloon();
    _betId = placed.BetId;
    _state = PumpBetState::Open;
    _pumps = placed.Step;
    _maxPumps = placed.MaxPumps;
    _nMax = placed.NMax;
    // The highest pump this bet can reach. With MaxPumps 20, an NMax of 12 gives 12, while an NMax
    // of 0 or 25 gives 20.
    _top = _nMax > 0 && _nMax < _maxPumps ? _nMax : _maxPumps;
    _nextMultiplier = placed.FirstMultiplier;
    AdoptLadder(placed.Ladder);
    _openStake = Money::Parse(placed.Stake);
    // Zero stands for no rung reached yet; the readout below and CashOutValue both test for it.
    _rung = placed.Multiplier.empty() ? Decimal(0) : Money::Parse(placed.Multiplier);
    // Stored before PaintBalloon, which falls back to the difficulty's own length when _top is
    // below 1.
    if (!placed.Difficulty.empty()) _difficulty = placed.Difficulty;

    SetBalloonPhase(PumpArtPhase::Live);
    if (_balloon) _balloon->SetSeed(0);
    PaintBalloon();
    SetStatus(placed.Resumed ? kResumed : kPumpIt);
    // A bet resumed at step 3 with "1.5000" shows 1.5 and picks up the rising loop. A new bet at
    // step 0 shows the dash and silences any loop left from before.
    if (_pumps > 0 && _rung > Decimal(0)) {
        ShowMultiplier(_rung);
        StartRisingLoop();
    } else {
        ShowNoRung();
        _context.Feel().StopLoop();
    }
    if (!placed.Balance.empty()) SetBalance(Money::Parse(placed.Balance));
    if (_nMax > 0 && _nMax < _maxPumps) {
        SetText("cap-text", "This stake tops out at " + std::to_string(_nMax) + " pumps \u2014 the win cap.");
        Mark("cap", kShownClass, true);
    } else {
        Mark("cap", kShownClass, false);
    }
    Render();
}

void PumpScreen::OpenBetClosed()
{
    // While a pump or cash-out is in flight, its reply decides what becomes of the bet, not this
    // check.
    if (_state != PumpBetState::Open || _busy) return;
    // Changed before ResetBalloon, whose PaintRungs reads _state to draw the ladder as open or
    // closed.
    _state = PumpBetState::Idle;
    _betId.clear();
    ClearRungs();
    ResetBalloon();
    _context.Feel().StopLoop();
    SetStatus(kSettledElsewhere);
    Mark("cap", kShownClass, false);
    RefreshBalance();
    RequestTrends();
    Render();
}

// ---- the error bar and the status line

void PumpScreen::ShowError(const std::string& text)
{
    SetText("slip-error", text);
    Mark("errorbar", kShownClass, true);
}

void PumpScreen::ClearError()
{
    SetText("slip-error", "");
    Mark("errorbar", kShownClass, false);
}

void PumpScreen::SetStatus(std::string_view text, std::string_view modifier)
{
    SetText("status", text);
    if (Element* status = Find("status")) {
        // Both colours are removed first, so a loss line cannot keep the look of an earlier win.
        status->RemoveClass("pm-screen__status--loss");
        status->RemoveClass("pm-screen__status--win");
        if (!modifier.empty()) status->AddClass(modifier);
    }
    // Depends on _state at the time of the call, so callers update the state first: "PUMP IT" is
    // sticky during an open bet but would not be with the state Idle.
    _statusIsSticky = !modifier.empty() || _state == PumpBetState::Open || text == kSettledElsewhere;
}

// ---- helpers

void PumpScreen::After(int64_t ms, std::function<void()> fn)
{
    Client::Framework::ScreenTimers::Later(_root.get(), _life.Watch(), ms, std::move(fn));
}

} // namespace Casino::Games::Pump
