/*
 * Drives the Pai Gow table on screen: taps and stake changes go to a hand flow, and the screen
 * paints the state that flow reaches. Enabling binds the layout first and builds the flow once the
 * motion timings are ready, so code that runs in between has to cope with having no flow. From a
 * deal or a resumed hand on, a repeating pump ticks the flow, compares its state with the last one
 * seen and runs the matching paint step, until the flow is idle or settled. Disabling ends the
 * lifetime guard before it drops the objects that pending callbacks use.
 */
#include "Games/PaiGow/PaiGowScreen.h"

#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameArt/Cards/Dress/ControlGlossElement.h"
#include "GameArt/Cards/Dress/TableOrnamentElement.h"
#include "GameArt/Table/Card.h"
#include "GameArt/Table/FeltArtElement.h"
#include "GameArt/Table/PlayingCardElement.h"
#include "GameArt/Table/StyleMetrics.h"
#include "GameKit/Fairness/FairnessContext.h"
#include "GameKit/Fairness/FairnessPanel.h"
#include "GameKit/Framework/BalanceWatch.h"
#include "GameKit/Framework/ScreenInstall.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "GameKit/Framework/StakeSlip.h"
#include "Games/PaiGow/PaiGowLiveClient.h"
#include "Games/PaiGow/PaiGowRules.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/DocumentView.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Style/StyleValues.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::PaiGow {

using Client::Feel::GameSound;
using Client::Framework::StakeSlip;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Money = Client::Feel::Money;
using Client::Framework::ScreenTimers::WholeMs;

namespace {

constexpr std::string_view kLog = "[games] pai_gow_poker: ";
constexpr std::string_view kDemoClass = "is-demo";
constexpr std::string_view kLiveClass = "is-live";
constexpr std::string_view kOpenClass = "is-open";
constexpr std::string_view kHoldingClass = "is-holding";
constexpr std::string_view kIdleClass = "is-idle";
constexpr std::string_view kRunningClass = "is-running";
constexpr std::string_view kClosingClass = "is-closing";
// SetStatus removes these two by name, and they repeat the texts PaiGowOutcome puts in
// Reading::StatusModifier. A modifier added there has to be added here too, or it would stay on
// the status line after the next change.
constexpr std::string_view kStatusWin = "pg-screen__status--win";
constexpr std::string_view kStatusLoss = "pg-screen__status--loss";
constexpr std::string_view kDealLabel = "DEAL";
constexpr std::string_view kPlayLabel = "PLAY THIS SETTING";
constexpr std::string_view kBalanceUnknown = "Balance unavailable";

constexpr std::string_view kDealtNote =
    "The dealer's seven were dealt with yours off the same shuffle. They are "
    "set by the house way and turned over when you play.";
constexpr std::string_view kClockNote =
    "If the clock runs out we set your hand by the house way \u2014 the same "
    "arrangement the HOUSE WAY button makes.";
constexpr std::string_view kResumedClockNote =
    "This hand was already open when you came back, so the clock is further along than it looks. Play it "
    "or set it by the house way now.";
constexpr std::string_view kRunOutNote = "The clock has run out. The house way is setting your hand now.";
// Opens with a full stop because OnSettled joins it to the end of either form of the dealer's
// note.
constexpr std::string_view kMechanical = ". The rules are mechanical and admit no choice.";

} // namespace

// The hooks capture this and look at _client and _flow when they run, not now: both are still
// empty here, and the flow is made anew on each enable.
PaiGowScreen::PaiGowScreen(Client::Framework::GameContext context) : _context(std::move(context))
{
    // The hand flow reads a bet that moved on by itself.
    _table.SetHooks(TableFlow::HooksOf(*this, &PaiGowRules::Describe, nullptr));
    _history.SetHooks(
        [this](std::function<void(std::vector<PgHistoryRow>)> done) {
            // Without a client the request is dropped and done is not called.
            if (_client) _client->History(HistoryLimit, std::move(done));
        },
        [this](std::vector<PgHistoryRow> rows) { SeedHistory(std::move(rows)); });
    Client::Framework::OpenBetResume<PgView>::Hooks resume;
    resume.Check = [this](std::function<void(PgView)> done) {
        if (_client) _client->CheckOpen(std::move(done));
    };
    // Reads the flow at the moment of asking, so a table whose flow is not built yet does not
    // count as free, although State() would call it idle.
    resume.Free = [this] { return _flow && _flow->State() == PgState::Idle; };
    resume.Adopt = [this](const PgView& open) { ResumeHand(open); };
    _resume.SetHooks(std::move(resume));
}
PaiGowScreen::~PaiGowScreen() = default;

PgState PaiGowScreen::State() const
{
    // Having no flow reads as idle, so Render and the slip's CanChange can ask without a check of
    // their own.
    return _flow ? _flow->State() : PgState::Idle;
}

Decimal PaiGowScreen::Stake() const
{
    return _flow ? _flow->Stake() : PaiGowRules::DefaultStake;
}

// ---- lifecycle

void PaiGowScreen::OnEnable()
{
    Element* root = Client::Framework::LayerRootOf(GameObject(), kRootName,
                                                   std::string(kLog) + "PaiGowScreen", kLayoutPath);
    if (root == nullptr) return;
    // Renewed before Bind, because Bind and the callback below wrap their work in _life, and those
    // wrappers must belong to this enable rather than to the one OnDisable ended.
    _life.Renew();
    // The screen can be enabled again, so what the last visit left behind is cleared from here on.
    // An empty balance means unknown, not zero.
    _balance.reset();
    _seen = PgState::Idle;
    _settlePainted = false;
    _idleTable = false;
    _lowHeld = false;
    _clockRunOutShown = false;
    _settledPlayerSetting = {};
    _settledDealerSetting = {};
    _past.clear();
    _tickerLines.clear();
    _tickerAt = 0;
    Bind(*root);
    // StartTable hands RevealMs to the flow it builds, so it has to wait until the motion timings
    // are resolved.
    _motion->ResolveWhenReady(_life.Bind([this] { StartTable(); }));
}

void PaiGowScreen::OnDisable()
{
    // Ended first, so that callbacks bound to this visit are cut off before the flow, wallet and
    // slip they use are reset below.
    _life.End();
    StopPump();
    DropTicker();
    _wallet.reset();
    _flow.reset();
    DropClient();
    _subscriptions.clear();
    _slip.reset();
    // Lets StartTable build the flow and the wallet again on the next enable; while this is set it
    // returns at once.
    _started = false;
}

void PaiGowScreen::Bind(Element& root)
{
    _root = root.Self();
    _motion = std::make_shared<Client::Feel::MotionTokens>(_root.get());
    _metrics = std::make_unique<Table::StyleMetrics>(_root.get());
    _ladder = std::make_unique<Client::Feel::CelebrationLadder>(Find("sparks"), nullptr, _motion);
    _ladder->PlayThrough(_context.Feedback);
    _context.Feel().ArmOnFirstGesture(_root.get());
    SetReducedMotion(false);
    _root->EnableClass(kDemoClass, _context.Demo->IsActive());
    Dress();

    // The slip only cuts to cents: the minimum and the balance cap are the flow's rules.
    Client::Framework::StakeLadder ladder;
    ladder.Min = Decimal(1) / Decimal(100);
    ladder.Max = Decimal(0);
    ladder.Default = PaiGowRules::DefaultStake;
    ladder.Step = PaiGowRules::StakeStep;
    ladder.QuickAdd = PaiGowRules::QuickAdd;
    _slip = std::make_unique<StakeSlip>(_root.get(), ladder, _motion, _context.Feedback);
    // A stake change here only pulses.
    _slip->SetTickVolume(std::nullopt);
    // The same two states are tested in SetStake and in Render's canStake. The three have to
    // agree, or a stake button would look live and change nothing.
    _slip->CanChange = [this] { return State() == PgState::Idle || State() == PgState::Settled; };
    Wire();
}

void PaiGowScreen::Dress()
{
    if (Element* felt = Find("felt")) {
        _feltArt = Table::FeltArtElement::In(felt);
        (void)Cards::Dress::TableOrnamentElement::In(felt, false);
    }
    (void)Cards::Dress::ControlGlossElement::In(Find("auto-set"), false);
    (void)Cards::Dress::ControlGlossElement::In(Find("rules-toggle"), false);
    Cards::Dress::ControlGlossElement::All(Find("slip"), "betslip__step", false);
    Cards::Dress::ControlGlossElement::All(Find("slip"), "chip", false);
    (void)Cards::Dress::ControlGlossElement::In(Find("slip-action"), true);
}

void PaiGowScreen::Wire()
{
    // The handles are kept in _subscriptions, which OnDisable clears before it resets the slip
    // they came from.
    _subscriptions.push_back(_slip->Changed.Subscribe([this](const Decimal& stake) { SetStake(stake); }));
    _subscriptions.push_back(_slip->ActionPressed.Subscribe([this] { OnAction(); }));
    // A button the layout lacks is skipped, so one missing name leaves the other controls working.
    auto hook = [this](std::string_view name, std::function<void()> action) {
        if (Button* button = FindButton(name))
            _subscriptions.push_back(button->Clicked.Subscribe(std::move(action)));
    };
    hook("auto-set", [this] { OnAutoSet(); });
    hook("verify-hand", [this] { OpenFairness(); });
    hook("rules-toggle", [this] { ToggleRules(); });
    // The felt has its size only after layout and can change it later, so the table is fitted on
    // each geometry change instead of once here.
    auto refit = _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { FitTable(); });
    if (Element* felt = Find("felt")) felt->RegisterCallback<Platform::Ui::GeometryChangedEvent>(refit);
}

void PaiGowScreen::StartTable()
{
    if (_started) return;
    _started = true;
    // A client that is already there is kept, and the live one is made only when there is none.
    if (!_client) _client = std::make_shared<PaiGowLiveClient>(_context.Api);
    _flow = std::make_unique<PaiGowHandFlow>(_client, RevealMs());
    // Practice credits when demo play is on; otherwise the wallet, asked again while unknown.
    _wallet = WatchBalance(_context, _life, [this](const std::optional<Decimal>& balance) {
        SetBalance(balance);
        Render();
    });
    BuildDealer();
    BuildPlayer();
    PaintIdleTable();
    // Started once the flow exists and the table is built, since the wallet's callback passes the
    // balance to the flow and renders.
    _wallet->Start();
    _resume.Ask();
    _history.Refresh();
    _client->RecentWins(Guard<std::vector<Models::FeedWinEvent>>(
        [this](std::vector<Models::FeedWinEvent> wins) { SeedTicker(wins); }));
    RenderSession();
    Render();
}

// ---- the slip

void PaiGowScreen::Render()
{
    // Everything below is worked out afresh from the flow, the balance and the table's busy mark,
    // so Render can follow any change and be repeated without adding up.
    const PgState state = State();
    const bool setting = state == PgState::Setting;
    const bool busy = state == PgState::Dealing || state == PgState::Settling;
    const bool canStake = state == PgState::Idle || state == PgState::Settled;
    const Decimal stake = Stake();
    if (_slip) {
        _slip->SetStake(stake);
        _slip->SetBalance(_balance);
        // One button serves both steps: while setting it plays the hand and shows no amount,
        // otherwise it deals for the stake shown.
        _slip->SetAction(setting ? kPlayLabel : _context.Demo->ActionLabel(kDealLabel),
                         setting ? std::string() : _context.Amounts().Amount(stake));
        if (Element* slip = _slip->Root()) slip->EnableClass(kHoldingClass, setting);
    }
    SetText("slip-hint", _balance ? _context.Amounts().BalanceLine(*_balance) : std::string(kBalanceUnknown));
    Mark("phase-dot", kLiveClass, busy || setting);
    // Either wait is enough to hold the button: the flow's own dealing or settling, or the busy
    // mark on _table.
    Enable("slip-action", !busy && !_table.Busy());
    Enable("auto-set", setting && !_table.Busy());
    Mark("auto-set", kIdleClass, !setting);
    for (std::string_view name :
         {"slip-minus", "slip-plus", "slip-half", "slip-double", "slip-plus100", "slip-max"})
        Enable(name, canStake);
    Mark("rules", kLiveClass, setting);
}

void PaiGowScreen::SetStake(const Decimal& value)
{
    // A change during a hand is dropped, since that hand's stake is already placed. The flow may
    // raise or lower the value, so Render reads the stake back from it instead of showing what was
    // passed in.
    if (!_flow) return;
    const PgState state = _flow->State();
    if (state != PgState::Idle && state != PgState::Settled) return;
    _flow->SetStake(value);
    Render();
}

void PaiGowScreen::SetBalance(const std::optional<Decimal>& value)
{
    // Keeps the screen's copy and the flow's in step, whether the figure comes from the wallet, a
    // resumed hand or a reply. An empty value shows the placeholder and the unknown mark, while a
    // balance of zero is known and prints as a figure.
    _balance = value;
    if (_flow) _flow->SetBalance(value);
    SetText("balance-amount",
            value ? _context.Amounts().BalanceFigure(*value) : std::string(Money::kNoFigure));
    Mark("balance-pill", "is-unknown", !value.has_value());
    SetText("slip-hint", value ? _context.Amounts().BalanceLine(*value) : std::string(kBalanceUnknown));
}

// ---- the hand

void PaiGowScreen::OnAction()
{
    // Submit and Deal use _flow without testing it and rely on this check. A second tap while a
    // request is out also ends here.
    if (!_client || !_flow || _flow->Busy()) return;
    if (_flow->State() == PgState::Setting)
        Submit();
    else
        Deal();
}

void PaiGowScreen::Deal()
{
    if (!_table.MayBet()) return;
    if (!_table.Covers(Stake(), _balance, PaiGowRules::kNotEnoughBalance, PaiGowRules::kNotEnoughDemoCredits))
        return;
    // The flow can still refuse after the checks above. Nothing has been cleared by then, so the
    // last hand stays on the table under the error text.
    if (!_flow->Deal(NowMs(), _context.OnDemo())) {
        ShowError(_flow->Error());
        return;
    }
    // Pump recognises a dealt hand by Dealing turning into Setting. If this still held Idle or
    // Settled when the reply came, OnDealt would be missed.
    _seen = _flow->State();
    _table.Begin();
    ClearIdleTable();
    _settlePainted = false;
    _context.Feel().Play(GameSound::BetTick, 1.0f);
    if (_feltArt) _feltArt->SetFocus(Table::FeltFocus::Centre);
    StopClockDisplay();
    ClearOutcome();
    SetStatus(PaiGowHandFlow::kDealingStatus);
    SetMultiplier({}, {});
    PaintStamp("SEVEN OFF ONE SHUFFLE", "YOURS AND THE DEALER'S");
    ClearComparisons({}, {});
    for (std::string_view name : {"dealer-back-cat", "dealer-front-cat", "back-cat", "front-cat"})
        SetText(name, {});
    DealFaceDown();
    // One tick for each of seven cards, the first at once. With a FastMs of 120 they sound at 0,
    // 120 and so on up to 720 ms.
    for (int64_t i = 0; i < 7; ++i)
        After(i * FastMs(), [this] { _context.Feel().Play(GameSound::BetTick, CardVolume); });
    StartPump();
}

void PaiGowScreen::Submit()
{
    // Tested before Begin, so a tap with no bet to send leaves the table unmarked.
    if (_flow->BetId().empty()) return;
    _table.Begin();
    // No pump is started here: the one from Deal or ResumeHand keeps running through Setting and
    // Settling.
    _flow->Submit(NowMs());
    _seen = _flow->State();
    SetStatus(PaiGowHandFlow::kComparingStatus);
}

void PaiGowScreen::OnAutoSet()
{
    // Once the flow has left Setting, a further tap is dropped here, whatever the button looks
    // like.
    if (!_client || !_flow || _flow->State() != PgState::Setting || _flow->BetId().empty()) return;
    // The house way is asked for without a tap of its own.
    ClearError();
    _table.SetBusy(true);
    _flow->AutoSet(NowMs());
    _seen = _flow->State();
    SetStatus(PaiGowHandFlow::kHouseWayStatus);
}

void PaiGowScreen::OnSlot(PaiGowHand::Zone zone, int32_t index)
{
    if (!_flow || _flow->State() != PgState::Setting) return;
    const PaiGowHand::Slot slot{zone, index};
    // Taken before Tap, which changes the selection. Nothing before means a first pick, the same
    // slot means letting go, and another slot means a swap.
    const std::optional<PaiGowHand::Slot> before = _flow->Hand().Selected();
    _flow->Tap(slot);
    // Letting go of the picked card is silent; a pick and a swap are felt and heard.
    if (!(before && *before == slot)) {
        _context.Feel().LightPulse();
        _context.Feel().Play(GameSound::BetTick, CardVolume);
    }
    // Only a swap alters the arrangement, so an error about the old one is kept through a pick or
    // a release.
    if (before && !(*before == slot)) ClearError();
    RenderPlayer();
}

// The kit's resume hands over an open hand only while the table is idle.
void PaiGowScreen::ResumeHand(const PgView& view)
{
    if (!_flow) return;
    _flow->Resume(view);
    _seen = _flow->State();
    // If the view did not bring the flow to Setting there is nothing to arrange, so the idle table
    // stays and no pump starts.
    if (_seen != PgState::Setting) return;
    ClearIdleTable();
    for (auto& slot : _dealerCards)
        PaintSlot(slot.get(), std::nullopt, true);
    // Only a known balance replaces the screen's; an empty one from the flow would wipe out a
    // figure the wallet had already given.
    if (_balance != _flow->Balance() && _flow->Balance()) SetBalance(_flow->Balance());
    SetStatus(PaiGowHandFlow::kStillOpenStatus);
    PaintSettingCloth();
    // The hand was dealt before this visit, so false brings up the closing mark and the note that
    // the clock is further along than it looks.
    StartClockDisplay(false);
    RenderPlayer();
    Render();
    StartPump();
}

// ---- the pump: the flow moves on, the screen paints what it reached

void PaiGowScreen::StartPump()
{
    // A pump that is already running is kept, so callers need not check for one and the flow is
    // not ticked twice per interval.
    if (_pump || !_root) return;
    _pump = _root->Schedule().Execute(_life.Bind([this] { Pump(); })).Every(PumpMs);
}

void PaiGowScreen::StopPump()
{
    if (_pump) _pump->Cancel();
    _pump.reset();
}

void PaiGowScreen::Pump()
{
    if (!_flow) return;
    // This is the last state the screen handled, not the flow's current one. A reply may have
    // moved the flow since the previous pass, and reading the flow here would hide that change.
    const PgState before = _seen;
    _flow->Tick(NowMs());
    const PgState after = _flow->State();
    _seen = after;
    // Done before the paint steps, so that they render with the new figure. An empty balance is
    // passed over and the screen keeps the one it has.
    if (_flow->Balance() && _flow->Balance() != _balance) {
        // A reply's balance: the wallet need not be asked again.
        if (_wallet) _wallet->Learn(*_flow->Balance());
        SetBalance(_flow->Balance());
    }
    // The first three cases name both ends of the move, because Setting is reached from a deal as
    // well as from a refused step. Settled is taken from any other state, so a hand that goes
    // straight from Setting to Settled is still shown. Setting to Settling has no case: Submit and
    // OnAutoSet have already painted it.
    if (before == PgState::Dealing && after == PgState::Setting)
        OnDealt();
    else if (before == PgState::Dealing && after == PgState::Idle)
        OnDealRefused();
    else if (before == PgState::Settling && after == PgState::Setting)
        OnStepRefused();
    else if (after == PgState::Settled && before != PgState::Settled)
        OnSettled();
    // The state is asked for again instead of using after, in case a paint step above has moved
    // the flow.
    if (_flow->State() == PgState::Setting) RenderClock();
    if (_flow->State() == PgState::Idle || _flow->State() == PgState::Settled) StopPump();
}

void PaiGowScreen::OnDealt()
{
    ClearIdleTable();
    _table.Release();
    // Cleared before Render, which reads the busy mark when it enables the buttons.
    _table.SetBusy(false);
    SetStatus(PaiGowHandFlow::kArrangeStatus);
    PaintSettingCloth();
    StartClockDisplay(true);
    SetText("dealer-note", kDealtNote);
    RenderPlayer();
    Render();
}

void PaiGowScreen::OnDealRefused()
{
    (void)_table.Refused(_flow->Refusal(), TableFlow::Request::Deal);
    // Set after the table has handled the refusal, so the dealing text does not stay up over a
    // hand that was not dealt.
    SetStatus(PaiGowHandFlow::kIdleStatus);
    Render();
}

void PaiGowScreen::OnStepRefused()
{
    (void)_table.Refused(_flow->Refusal(), TableFlow::Request::Step);
    // The player gets the same hand back. The clock face is not started again, since a refused
    // step is not a new hand.
    SetStatus(PaiGowHandFlow::kArrangeStatus);
    PaintSettingCloth();
    RenderPlayer();
    Render();
}

void PaiGowScreen::OnSettled()
{
    // Freed before the outcome is looked at, so a settled hand without one does not leave the
    // table busy.
    _table.Release();
    _table.SetBusy(false);
    StopClockDisplay();
    const std::optional<PgView>& outcome = _flow->Outcome();
    if (!outcome) return;
    // A copy, because the verdict below is painted later, when the flow may already hold something
    // else.
    const PgView view = *outcome;
    _settledPlayerSetting = view.PlayerSetting;
    _settledDealerSetting = view.DealerSetting;
    RenderPlayer();
    Render();
    const PgCards order = PaiGowRules::DealerOrder(view);
    // Card i turns at (i + 1) times FastMs: with 120 ms the first turns at 120 and the seventh at
    // 840. A slot beyond the end of the order gets an empty code and is painted blank.
    for (std::size_t i = 0; i < _dealerCards.size(); ++i) {
        const std::optional<std::string> code = i < order.size() ? order[i] : std::nullopt;
        After(static_cast<int64_t>(i + 1) * FastMs(), [this, i, code] { TurnDealerCard(i, code); });
    }
    SetText("dealer-back-cat", PgCategories::LabelOf(_settledDealerSetting.BackCategory));
    SetText("dealer-front-cat", PgCategories::LabelOf(_settledDealerSetting.FrontCategory));
    // A rule number below 1 is not printed; with 3 the note begins "Set by house-way rule 3".
    SetText("dealer-note", _settledDealerSetting.HouseWayRule < 1
                               ? std::string("Set by the house way") + std::string(kMechanical)
                               : "Set by house-way rule " +
                                     std::to_string(_settledDealerSetting.HouseWayRule) +
                                     std::string(kMechanical));
    // The verdict waits for the last card. With a FastMs of 120 and a RevealMs of 400 it comes at
    // 400 + 1080 = 1480 ms, which is 640 ms after the seventh card starts to turn.
    After(RevealMs() + 9 * FastMs(), [this, view] {
        if (view.Voided)
            SettleVoid(view);
        else
            Settle(view);
    });
}

void PaiGowScreen::TurnDealerCard(std::size_t slot, const std::optional<std::string>& code)
{
    if (slot >= _dealerCards.size()) return;
    Element* element = _dealerCards[slot].get();
    auto* card = element->Q<Table::PlayingCardElement>();
    const bool blank = !code || code->empty();
    // These cases are painted at once instead of being turned, so neither a missing code nor JK
    // reaches Card::Parse. Testing blank before *code also keeps an empty optional from being
    // read. A blank slot makes no sound.
    if (card == nullptr || blank || *code == "JK") {
        PaintSlot(element, code, blank);
        if (!blank) _context.Feel().Play(GameSound::BetTick, CardVolume);
        return;
    }
    // The slot may still carry the mark from an earlier hand.
    element->RemoveClass("is-joker");
    card->Reveal(Table::Card::Parse(*code), _motion.get(),
                 [this] { _context.Feel().Play(GameSound::BetTick, CardVolume); });
}

// ---- the setting clock (its time is the flow's; this is its face)

void PaiGowScreen::StartClockDisplay(bool known)
{
    // Also resets the run-out flag, without which the run-out note of one hand would keep the next
    // hand's from showing.
    StopClockDisplay();
    Element* clock = Find("clock");
    if (clock == nullptr) return;
    clock->AddClass(kRunningClass);
    clock->EnableClass(kClosingClass, !known);
    if (Element* fill = Find("clock-fill")) fill->Style().SetWidth(Platform::Ui::Length::Percent(100));
    SetText("clock-note", known ? kClockNote : kResumedClockNote);
}

void PaiGowScreen::RenderClock()
{
    Element* clock = Find("clock");
    // The running class is the switch for the clock face: once StopClockDisplay has removed it,
    // calls from the pump change nothing.
    if (clock == nullptr || !_flow || !clock->HasClass(kRunningClass)) return;
    // The flow gives a fraction and the style takes a percentage, so 0.34 becomes a bar 34 percent
    // wide.
    if (Element* fill = Find("clock-fill"))
        fill->Style().SetWidth(
            Platform::Ui::Length::Percent(static_cast<float>(_flow->ClockFraction() * 100.0)));
    clock->EnableClass(kClosingClass, _flow->ClockClosing());
    // The note is written once per clock, though the pump comes through here on each pass.
    if (_flow->ClockRunOut() && !_clockRunOutShown) {
        _clockRunOutShown = true;
        SetText("clock-note", kRunOutNote);
    }
}

void PaiGowScreen::StopClockDisplay()
{
    _clockRunOutShown = false;
    if (Element* clock = Find("clock")) {
        clock->RemoveClass(kRunningClass);
        clock->RemoveClass(kClosingClass);
    }
}

// ---- panels, busy and texts

void PaiGowScreen::ToggleRules()
{
    Element* rules = Find("rules");
    if (rules == nullptr) return;
    // The class on the panel is the record of whether it is open; the button copies the state that
    // the toggle returns.
    const bool open = rules->ToggleClass(kOpenClass);
    Mark("rules-toggle", kOpenClass, open);
    _context.Feel().LightPulse();
    _context.Feel().Play(GameSound::BetTick, CardVolume);
}

void PaiGowScreen::OpenFairness()
{
    // The panel hangs from the document view's root, not from this screen's _root. Without a view
    // or a root nothing opens.
    auto view = GameObject().GetComponent<Platform::Host::DocumentView>();
    Element* layerRoot = view ? view->Root().get() : nullptr;
    if (layerRoot == nullptr) return;
    auto context = std::make_shared<Client::Fairness::FairnessContext>();
    context->Slug = std::string(kSlug);
    (void)Client::Fairness::FairnessPanel::Open(layerRoot, context, _context.ForFairness());
}

void PaiGowScreen::ShowBusy(bool on)
{
    if (_slip) _slip->SetBusy(on);
    // Ending the busy mark does not free the button while the flow is still waiting for a reply of
    // its own.
    Enable("slip-action", !on && !(_flow && _flow->Busy()));
}

void PaiGowScreen::ShowError(const std::string& text)
{
    // There is no slip before Bind or after OnDisable, and the text is then dropped.
    if (_slip) _slip->ShowError(text);
}

void PaiGowScreen::ClearError()
{
    if (_slip) _slip->ClearError();
}

void PaiGowScreen::SetStatus(std::string_view text, std::string_view modifier)
{
    SetText("status", text);
    if (Element* status = Find("status")) {
        // Both marks come off first, so a status without a modifier does not keep the look of the
        // last win or loss.
        status->RemoveClass(kStatusLoss);
        status->RemoveClass(kStatusWin);
        if (!modifier.empty()) status->AddClass(modifier);
    }
}

// ---- timing

int64_t PaiGowScreen::NowMs() const
{
    // Seconds become whole milliseconds by rounding, so 2.0006 gives 2001. The deal, both set
    // steps and the pump's tick all take their time from here, which keeps the flow on one clock.
    return static_cast<int64_t>(std::llround(_context.Now() * 1000.0));
}

int64_t PaiGowScreen::FastMs() const
{
    // Without motion tokens a beat is 1 ms, so steps planned as multiples of it keep their order.
    return _motion ? WholeMs(_motion->FastMs()) : 1;
}

int64_t PaiGowScreen::RevealMs() const
{
    return _motion ? WholeMs(_motion->RevealMs()) : 1;
}

int64_t PaiGowScreen::CelebrateMs() const
{
    return _motion ? WholeMs(_motion->CelebrateMs()) : 1;
}

void PaiGowScreen::After(int64_t ms, std::function<void()> fn)
{
    // Watched through _life, which OnDisable ends, so a card turn or verdict still pending then
    // does not run against a flow that is gone.
    Client::Framework::ScreenTimers::Later(_root.get(), _life.Watch(), ms, std::move(fn));
}

} // namespace Casino::Games::PaiGow
