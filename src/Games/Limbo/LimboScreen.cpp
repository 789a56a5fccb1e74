/*
 * Runs the selection side of the screen: it binds the layout's buttons, builds the stake slip and
 * the plot's elements, and keeps target, stake, ceiling and balance in step with the controls.
 * Enabling builds everything synchronously, then waits for the motion tokens before StartTable
 * opens the client, the wallet watch and the first requests. User actions and replies change the
 * fields and then call Render, which rewrites the controls from them. While the state is Rolling,
 * target and stake are locked. Asynchronous callbacks are bound to _life, which OnDisable ends.
 */
#include "Games/Limbo/LimboScreen.h"

#include "Feel/Depth/GradientFill.h"
#include "Feel/Depth/ParallaxField.h"
#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameKit/Fairness/FairnessContext.h"
#include "GameKit/Fairness/FairnessPanel.h"
#include "GameKit/Framework/ScreenInstall.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "GameKit/Live/PublishedPrices.h"
#include "Games/Limbo/LimboClimbElement.h"
#include "Games/Limbo/LimboKeypad.h"
#include "Games/Limbo/LimboLiveClient.h"
#include "Games/Limbo/LimboRocketElement.h"
#include "Games/Limbo/LimboShaftElement.h"
#include "Games/Limbo/LimboStakeRules.h"
#include "Games/Limbo/LimboTargetRules.h"
#include "Games/Limbo/LimboTexts.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Events/Events.h"

#include <random>

namespace Casino::Games::Limbo {

using Client::Feel::GameSound;
using Client::Feel::HeatTier;
using Client::Feel::MultiplierHeat;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Money = Client::Feel::Money;

namespace {

constexpr std::string_view kLog = "[games] limbo: ";
constexpr std::string_view kSelected = "is-selected";
constexpr std::string_view kHidden = "is-hidden";
constexpr std::string_view kShown = "is-shown";
constexpr std::string_view kUp = "is-up";
constexpr std::string_view kDown = "is-down";
constexpr float kShaftColumn = 0.3f;
constexpr uint32_t kScatterSeed = 20;

// The engine sits behind a shared pointer so that copies of the returned function carry on one
// sequence instead of each restarting it. The fixed seed gives every new screen the same scatter
// until SetBurstScatter replaces it.
std::function<double()> DefaultScatter()
{
    auto engine = std::make_shared<std::mt19937>(kScatterSeed);
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

const std::string_view kTargetButtons[] = {"target-minus", "target-plus", "target-set"};

} // namespace

LimboScreen::LimboScreen(Client::Framework::GameContext context)
    : _target(LimboTargetRules::DefaultTarget), _stake(LimboStakeRules::DefaultStake),
      _burstScatter(DefaultScatter()), _context(std::move(context))
{
    using DescribeCode = std::string (*)(std::string_view, const std::optional<std::string>&);
    _flow.SetHooks(Flow::HooksOf(*this, static_cast<DescribeCode>(&LimboTexts::Describe), nullptr));
}

LimboScreen::~LimboScreen()
{
    // The loop plays through the context's feedback, and the keypad unregisters from its sheet
    // stack: both go while the context is still there.
    StopRiseLoop();
    _keypad.reset();
}

// ---- lifecycle

void LimboScreen::OnEnable()
{
    Element* root = Client::Framework::LayerRootOf(GameObject(), kRootName, std::string(kLog) + "LimboScreen",
                                                   kLayoutPath);
    // Without a root nothing below runs, so the screen stays unbound and Render has nothing to
    // draw on.
    if (root == nullptr) return;
    _life.Renew();
    _flow.DropHeld();
    // Bind comes first because it sets _root, which the motion tokens and the slip are built on.
    // The tokens in turn must exist before BuildSlip and the ladder, which both take them.
    Bind(*root);
    _motion = std::make_shared<Client::Feel::MotionTokens>(_root.get());
    BuildSlip();
    BuildScene();
    _ladder = std::make_unique<Client::Feel::CelebrationLadder>(Find("sparks"), Find("wash"), _motion);
    _ladder->PlayThrough(_context.Feedback);
    // Switched off at every start, whatever the device asked before.
    ApplyReducedMotion(false);
    SyncPlot();
    // StartTable waits for the tokens to resolve, so until then there is no keypad and a target
    // change sends no quote.
    _motion->ResolveWhenReady(_life.Bind([this] { StartTable(); }));
}

void LimboScreen::OnDisable()
{
    // The lifetime ends before the pieces its callbacks touch are taken down. Further on, the
    // slip's subscriptions are dropped before the slip itself, and _started is cleared so that the
    // next enable runs StartTable in full. Nothing here resets the target, the stake or the
    // session figures.
    _life.End();
    StopRun();
    StopRiseLoop();
    _flow.Cancel();
    _flow.SetBusy(false);
    _wallet.reset();
    _slipEvents.clear();
    _slip.reset();
    DropClient();
    _keypad.reset();
    _clicks.clear();
    _started = false;
    _state = LimboBetState::Idle;
}

void LimboScreen::Bind(Element& root)
{
    _root = root.Self();
    // Bind runs on every enable; clearing first keeps the list to one subscription per button.
    _clicks.clear();
    Hook("target-minus", [this] { StepTarget(-1); });
    Hook("target-plus", [this] { StepTarget(1); });
    Hook("target-set", [this] { OpenTargetKeypad(); });
    for (const LimboTargetRules::Preset& preset : LimboTargetRules::TargetPresets) {
        // The handler captures its own copy of the value, so it doesn't depend on the loop's
        // reference.
        const Decimal value = preset.Value;
        Hook(preset.Name, [this, value] { SetTarget(value); });
    }
    Hook("fair-chip", [this] { OpenFairness(); });
}

// The shared slip with this game's own rule: the floor of 10, a cap only from a ceiling or a known
// balance of at least 10, cut to cents; "slip-max" reaches for that cap, or leaves the stake.
void LimboScreen::BuildSlip()
{
    Client::Framework::StakeLadder ladder;
    ladder.Min = LimboStakeRules::MinStake;
    ladder.Default = LimboStakeRules::DefaultStake;
    _slip = std::make_unique<Client::Framework::StakeSlip>(_root.get(), ladder, _motion, _context.Feedback);
    _slip->SetTickVolume(StakeTickLevel);
    _slip->CanChange = [this] { return _state != LimboBetState::Rolling; };
    _slip->MaxTarget = [this] { return MaxAffordableStake(); };
    // The cap is worked out on each call of the rule, not once here, so a ceiling or balance that
    // arrives later takes effect without setting the rule again.
    _slip->SetRule(
        [this](const Decimal& value) { return LimboStakeRules::Clamp(value, MaxAffordableStake()); });
    // The kept stake is put in before the Changed handler is subscribed, so this call cannot set
    // off a Render through it. After a disable and enable this restores the player's last stake.
    _slip->SetStake(_stake);
    _slipEvents.clear();
    _slipEvents.push_back(_slip->Changed.Subscribe([this](const Decimal& stake) {
        _stake = stake;
        Render();
    }));
    _slipEvents.push_back(_slip->ActionPressed.Subscribe([this] { OnAction(); }));
}

std::optional<Decimal> LimboScreen::MaxAffordableStake() const
{
    return LimboStakeRules::MaxAffordableStake(_stakeCeiling, _balance);
}

void LimboScreen::Hook(std::string_view name, std::function<void()> action)
{
    // A name the layout lacks is passed over, so a missing button costs that control alone and not
    // the screen.
    if (Button* button = FindButton(name)) _clicks.push_back(button->Clicked.Subscribe(std::move(action)));
}

// Elements are created once and kept in members, so a later enable skips their creation, while the
// geometry callbacks are registered on each call because they are bound to _life, which OnDisable
// ends. Each host is optional: without it the element stays null, which is why later uses test the
// pointer. The added elements ignore picking, so they don't take pointer input from what lies
// beneath them.
void LimboScreen::BuildScene()
{
    const auto ignore = [](Element& e) { e.SetPickingMode(Platform::Ui::PickingMode::Ignore); };
    if (Element* host = Find("shaft-host"); host != nullptr && !_shaft) {
        _shaft = std::make_shared<LimboShaftElement>();
        _shaft->AddClass("limbo__shaft");
        _shaft->SetColumnFraction(kShaftColumn);
        ignore(*_shaft);
        host->Add(_shaft);
    }
    if (Element* host = Find("parallax-host"); host != nullptr && !_parallax) {
        _parallax = std::make_shared<Client::Feel::ParallaxField>();
        _parallax->AddClass("limbo__parallax");
        ignore(*_parallax);
        host->Add(_parallax);
    }
    if (Element* host = Find("climb-host"); host != nullptr && !_climb) {
        _climb = std::make_shared<LimboClimbElement>();
        _climb->AddClass("limbo__climb");
        _climb->AddClass(MultiplierHeat::ClassOf(HeatTier::Low));
        ignore(*_climb);
        host->Add(_climb);
    }
    if (_climb)
        _climb->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { OnPlotGeometry(); }));
    if (Element* host = Find("rocket-host"); host != nullptr && !_rocket) {
        _rocket = std::make_shared<LimboRocketElement>();
        _rocket->AddClass("limbo__rocket");
        _rocket->AddClass(MultiplierHeat::ClassOf(HeatTier::Low));
        ignore(*_rocket);
        host->Add(_rocket);
    }
    if (Element* plot = Find("plot"))
        plot->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { OnPlotGeometry(); }));
    _context.Feel().ArmOnFirstGesture(_root.get());
    Element* grid = Find("grid");
    // Labels go into the grid itself when the layout has no separate axis.
    Element* axis = Find("axis") != nullptr ? Find("axis") : grid;
    if (_gridLines.empty() && grid != nullptr) {
        for (int32_t i = 0; i < GridLineCount; ++i) {
            auto line = std::make_shared<Element>();
            line->AddClass("limbo__gridline");
            ignore(*line);
            grid->Add(line);
            _gridLines.push_back(line);
        }
    }
    if (_axisLabels.empty() && axis != nullptr) {
        for (int32_t i = 0; i < GridLineCount; ++i) {
            auto label = std::make_shared<Label>();
            label->AddClass("limbo__axis-label");
            ignore(*label);
            axis->Add(label);
            _axisLabels.push_back(label);
        }
    }
}

void LimboScreen::DressControls()
{
    std::vector<Element*> controls;
    if (Element* slip = Find("slip"))
        if (Element* stepper = slip->Q<Element>({}, "betslip__stepper")) controls.push_back(stepper);
    for (Element* stepper : _root->Query<Element>({}, "limbo-screen__target-stepper"))
        controls.push_back(stepper);
    for (Element* control : controls) {
        // The marker class records that a control already has its gradient, so a repeated start
        // doesn't stack a second one on it.
        if (control->HasClass(FaceMarker)) continue;
        Client::Feel::GradientFill::In(control, Client::Feel::GradientRamp::Surface,
                                       Client::Feel::GradientShape::Vertical)
            ->AddClass("limbo__grad--well");
        control->AddClass(FaceMarker);
    }
}

void LimboScreen::StartTable()
{
    // Makes a repeated call harmless until OnDisable clears the flag; otherwise the wallet watch
    // would be replaced and the requests sent again.
    if (_started) return;
    _started = true;
    DressControls();
    // The sheet is hosted in the toast layer when there is one, else in the root.
    if (Element* host = Find("toasts") != nullptr ? Find("toasts") : _root.get(); host != nullptr && !_keypad)
        _keypad = std::make_shared<LimboKeypad>(*host, _context, _motion, _life.Watch(),
                                                [this](const Decimal& target) { SetTarget(target); });
    if (!_client) _client = std::make_shared<LimboLiveClient>(_context.Api);
    // Demo credits or the wallet; unknown until one answers (never zero meanwhile).
    _wallet = WatchBalance(_context, _life, [this](const std::optional<Decimal>& balance) {
        // The flow decides whether the balance is shown now or held, so the closure carries its
        // own copy of the value and does the rendering too. OnEnable drops held updates, so one
        // from an earlier session cannot overwrite a fresh balance.
        _flow.ShowOrHold([this, balance] {
            SetBalance(balance);
            Render();
        });
    });
    _wallet->Start();
    RequestQuote();
    FetchPublishedPrices();
    _client->History(static_cast<int32_t>(HistoryLength),
                     _life.Bind([this](std::vector<LimboResult> rows) { SeedHistory(rows); }));
    // Paints what is known already; the quote, prices, balance and history fill in as they answer.
    Render();
}

// ---- target

void LimboScreen::SetTarget(const Decimal& value)
{
    // The lock sits here as well as on the buttons because the keypad calls this directly, and its
    // sheet may still be open when a roll starts.
    if (_state == LimboBetState::Rolling) return;
    _target = LimboTargetRules::Clamp(value);
    MarkPresets();
    _context.Feel().LightPulse();
    // The old ceiling belonged to the previous target. Zero means no ceiling, so until the new
    // quote answers only a known balance can cap the stake; if that quote fails, the ceiling stays
    // at zero.
    _stakeCeiling = Decimal(0);
    RequestQuote();
    SyncPlot();
    Render();
}

void LimboScreen::StepTarget(int direction)
{
    if (_state == LimboBetState::Rolling) return;
    // Going through SetTarget gives a step the same clamping, preset marks and new quote as any
    // other entry.
    SetTarget(LimboTargetRules::Stepped(_target, direction));
}

void LimboScreen::OpenTargetKeypad()
{
    if (_state == LimboBetState::Rolling || !_keypad) return;
    _keypad->Open(LimboTargetRules::FormatTarget(_target));
}

void LimboScreen::MarkPresets()
{
    // The comparison below is by address, so PresetFor has to return a pointer into TargetPresets
    // and the loop has to go by reference; a copy would never match. With no matching preset the
    // keypad button is marked instead.
    const LimboTargetRules::Preset* selected = LimboTargetRules::PresetFor(_target);
    for (const LimboTargetRules::Preset& preset : LimboTargetRules::TargetPresets)
        Mark(preset.Name, kSelected, selected == &preset);
    Mark("target-set", kSelected, selected == nullptr);
}

// ---- stake and quote

void LimboScreen::RequestQuote()
{
    if (!_client) return;
    // Each request takes a new ticket. If the target goes from 2 to 3 before the first reply, the
    // reply for 2 carries an old ticket and OnQuote drops it, whichever arrives last.
    const auto ticket = _quotes.Next();
    _client->Quote(LimboTargetRules::FormatTarget(_target),
                   _life.Bind([this, ticket](LimboQuote quote) { OnQuote(ticket, quote); }));
}

void LimboScreen::OnQuote(Client::Framework::LatestOnly::Ticket ticket, const LimboQuote& quote)
{
    // Only the newest target's quote counts; a failed one leaves the ceiling as it was.
    if (!_quotes.IsCurrent(ticket) || quote.Failed()) return;
    _stakeCeiling = Money::Parse(std::optional<std::string_view>(quote.MaxStake));
    // Lowered quietly: no bump, no sound.
    if (_stakeCeiling >= LimboStakeRules::MinStake && _stake > _stakeCeiling && _slip) {
        _slip->SetStake(_stakeCeiling);
        // Read back from the slip, whose rule has the last word on the value, so that the field
        // and the display agree.
        _stake = _slip->Stake();
    }
    Render();
}

// A balance never read is unknown: "—", no cap, no local refusal.
void LimboScreen::SetBalance(const std::optional<Decimal>& balance)
{
    _balance = balance;
    // With no figure to show, the amount on screen stays as it was; the hint line is rewritten
    // either way.
    if (const std::optional<std::string> figure = _context.BalanceFigureFor(balance))
        SetText("balance-amount", *figure);
    SetText("slip-hint", _context.Amounts().BalanceLine(balance));
}

// ---- rendering

void LimboScreen::Render()
{
    // Reads only the fields, so it can be called at any time and as often as needed: callers set
    // their fields first and render after. The guard covers calls before the first Bind.
    if (!_root) return;
    const bool rolling = _state == LimboBetState::Rolling;
    const std::string target = LimboTargetRules::FormatTarget(_target);
    SetText("slip-hint", _context.Amounts().BalanceLine(_balance));
    SetText("target-amount", target);
    SetText("step-hint",
            LimboTexts::StepHint(LimboTargetRules::FormatTarget(LimboTargetRules::StepFor(_target))));
    // Only the preset targets are published; any other shows no price.
    const std::optional<std::string> label = LimboTargetRules::PriceFor(_published, _target);
    SetText("price", label.value_or(""));
    Mark("stat-price", kHidden, !label);
    if (Label* session = FindLabel("session-value")) {
        // The count, not the net, tells an unplayed session from one that broke even: no hands
        // show the placeholder, while a net of zero after some hands shows a zero with neither the
        // up nor the down class.
        if (_sessionHands == 0) {
            session->SetText(std::string(LimboTexts::NoFigure));
        } else {
            session->SetText(_context.Amounts().Signed(_sessionNet));
        }
        session->EnableClass(kUp, _sessionHands > 0 && _sessionNet > Decimal(0));
        session->EnableClass(kDown, _sessionHands > 0 && _sessionNet < Decimal(0));
    }
    RenderTrend();
    // The full return on a win, stake included: 25 at a target of 2.50 gives 62.5.
    SetText("slip-payout", _context.Amounts().Amount(Money::Truncate4(_stake * _target)));
    // Only Rolling disables the controls; Settled leaves them on, so the next bet can start
    // straight from a finished one.
    Enable("slip-action", !rolling);
    if (_slip)
        _slip->SetAction(_context.Demo->ActionLabel(LimboTexts::Roll), _context.Amounts().Amount(_stake));
    for (std::string_view name : kTargetButtons)
        Enable(name, !rolling);
    for (const LimboTargetRules::Preset& preset : LimboTargetRules::TargetPresets)
        Enable(preset.Name, !rolling);
    const bool capped = LimboStakeRules::CapShown(_stakeCeiling, _balance);
    // The notice is written only when it will be seen; an uncapped render just removes the shown
    // class.
    if (capped) SetText("cap-text", LimboTexts::CapNotice(target, _context.Amounts().Amount(_stakeCeiling)));
    Mark("cap", kShown, capped);
}

// ---- around the game

void LimboScreen::FetchPublishedPrices()
{
    // Without an API the price map keeps what it had, and a target with no entry hides its price.
    if (!_context.Api) return;
    Live::PublishedPrices::Fetch(_context.Api, kSlug,
                                 _life.Bind([this](const Live::PublishedPrices::PriceMap& prices) {
                                     _published = prices;
                                     Render();
                                 }));
}

void LimboScreen::OpenFairness()
{
    // Every opening gets a fresh context holding only the slug, so nothing carries over from an
    // earlier panel.
    auto fairness = std::make_shared<Client::Fairness::FairnessContext>();
    fairness->Slug = std::string(kSlug);
    (void)Client::Fairness::FairnessPanel::Open(_root.get(), fairness, _context.ForFairness());
}

void LimboScreen::SetReducedMotion(bool on)
{
    ApplyReducedMotion(on);
}

void LimboScreen::ApplyReducedMotion(bool on)
{
    _reducedMotion = on;
    // The qualified name reaches the base method that this class's own SetReducedMotion hides. An
    // unqualified call would come back here and recurse without end.
    InstantTableScreen::SetReducedMotion(on);
    // Either element is null when its host is missing. OnEnable calls this after BuildScene, so
    // that newly made elements get the setting too.
    if (_parallax) _parallax->SetDrifting(!on);
    if (_rocket) _rocket->SetPlume(!on);
}

} // namespace Casino::Games::Limbo
