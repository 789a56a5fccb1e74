/*
 * Runs the cases screen: it binds the layout, builds the art, follows balance and history, and
 * fits the stage to the space it has. Enabling binds and draws at once, but the client and its
 * reads start only when the motion tokens are ready. Bet state, tier, stake, balance and history
 * live in members; handlers change those and call Render, which writes them to the elements.
 * Disabling ends the life the callbacks are bound to and releases the client, slip and hooks, so
 * the next enable starts over.
 */
#include "Games/Cases/CasesScreen.h"

#include "Feel/Depth/GradientFill.h"
#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameKit/Fairness/FairnessContext.h"
#include "GameKit/Fairness/FairnessPanel.h"
#include "GameKit/Framework/ScreenInstall.h"
#include "GameKit/Live/PublishedPrices.h"
#include "Games/Cases/CaseArtElement.h"
#include "Games/Cases/CasesLiveClient.h"
#include "Games/Cases/CasesRules.h"
#include "Games/Cases/CasesTexts.h"
#include "Games/Cases/CasesTiers.h"
#include "Games/Cases/DrawTapeElement.h"
#include "Games/Cases/VaultAlcoveElement.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Events/Events.h"

#include <cmath>

namespace Casino::Games::Cases {

using Client::Feel::GradientFill;
using Client::Feel::GradientRamp;
using Client::Feel::GradientShape;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Money = Client::Feel::Money;

namespace {

constexpr std::string_view kLog = "[games] cases: ";
constexpr std::string_view kSelected = "is-selected";
constexpr std::string_view kShown = "is-shown";
constexpr std::string_view kDetail = "is-detail";
constexpr std::string_view kLean = "is-lean";
constexpr std::string_view kBare = "is-bare";
constexpr std::string_view kSettled = "is-settled";
constexpr std::string_view kPriced = "is-priced";
constexpr std::string_view kLit = "is-lit";
constexpr std::string_view kMeterCell = "cs-screen__meter-cell";
// Class of the probe element whose resolved height is the least height the case frame should
// reach; MeasureFit reads it, so the floor is set in the style sheet.
constexpr std::string_view kFitFloor = "cs-screen__fit-floor";

// Builds element names such as "tier-", "case-", "meter-" or "note-" followed by the tier key. The
// layout's names must match the keys exactly.
std::string Key(std::string_view prefix, std::string_view key)
{
    return std::string(prefix) + std::string(key);
}

// Takes an element out of pointer picking, so a layer added by code does not catch clicks meant
// for what lies beneath it.
void Ignore(Element& e)
{
    e.SetPickingMode(Platform::Ui::PickingMode::Ignore);
}

// Resolved height and both margins of an element; 0 for none.
float OuterHeightOf(const Element* element)
{
    // Zero also means nothing was measured: MeasureFit then keeps the cost it already had.
    if (element == nullptr) return 0;
    const auto style = element->Resolved();
    return CasesFit::OuterHeight(style.Height(), style.MarginTop(), style.MarginBottom());
}

} // namespace

CasesScreen::CasesScreen(Client::Framework::GameContext context)
    : _tier(CasesTiers::kBronze), _stake(CasesRules::DefaultStake), _context(std::move(context))
{
    _flow.SetHooks(Flow::HooksOf(*this, &CasesTexts::Describe, nullptr));
}

CasesScreen::~CasesScreen()
{
    // The loop plays through the context's feedback: stopped while it is still there.
    StopRise();
}

// ---- lifecycle

void CasesScreen::OnEnable()
{
    Element* root = Client::Framework::LayerRootOf(GameObject(), kRootName, std::string(kLog) + "CasesScreen",
                                                   kLayoutPath);
    // Without a root nothing is bound, and no slip, rail or client is made.
    if (root == nullptr) return;
    // Renewed before Bind, since the callbacks registered from there on are tied to this life and
    // OnDisable ended the last one.
    _life.Renew();
    _flow.DropHeld();
    Bind(*root);
    // Needs the root from Bind, and must exist before the slip, the ladder and the rail, which are
    // all given it.
    _motion = std::make_shared<Client::Feel::MotionTokens>(_root.get());
    BuildSlip();
    BuildScene();
    _ladder = std::make_unique<Client::Feel::CelebrationLadder>(Find("sparks"), Find("wash"), _motion);
    _ladder->PlayThrough(_context.Feedback);
    _rail = Client::Framework::HistoryStrip::Bind(_root.get(), _motion, "run-rail");
    _rail->SetCapacity(CasesRules::RailCapacity);
    // Switched off at every start, whatever the device asked before.
    SetReducedMotion(false);
    BuildMeters();
    ResetCase();
    RenderHistory();
    Render();
    // Tied to the life, because the tokens may resolve after the screen has been disabled.
    _motion->ResolveWhenReady(_life.Bind([this] { StartTable(); }));
}

void CasesScreen::OnDisable()
{
    // The life ends first, before the objects its callbacks use are released.
    _life.End();
    StopRise();
    _flow.Cancel();
    _flow.SetBusy(false);
    _wallet.reset();
    // The subscriptions go before the slip whose events they listen to.
    _slipEvents.clear();
    _slip.reset();
    DropClient();
    _clicks.clear();
    UnhookElements();
    // Lets StartTable run again on the next enable; its guard would otherwise skip the new wallet
    // watch and the reads.
    _started = false;
    // SetStake and SetTier refuse while Opening, so a bet cut off by disabling must not leave that
    // state behind.
    _state = CasesBetState::Idle;
}

void CasesScreen::Bind(Element& root)
{
    _root = root.Self();
    // Old subscriptions are dropped first, so binding again does not make one click act twice.
    _clicks.clear();
    Hook("detail-toggle", [this] { ToggleDetail(); });
    Hook("fairness-line", [this] { OpenFairness(); });
    for (std::string_view key : CasesTiers::All) {
        // The click handler keeps its own copy of the key.
        const std::string tier(key);
        Hook(Key("tier-", key), [this, tier] { SetTier(tier); });
    }
    UnhookElements();
    if (Element* frame = Find("case-frame")) {
        // A plain pointer that owns nothing; UnhookElements clears it together with the callback
        // handles.
        _frame = frame;
        _frameClick = frame->RegisterCallback<Platform::Ui::ClickEvent>(
            _life.Bind([this](Platform::Ui::ClickEvent&) { OnAction(); }));
        // The frame resizes without the root when the rows around it change: measured then too.
        _frameGeometry = frame->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { MeasureFit(); }));
    }
    _rootGeometry = _root->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { MeasureFit(); }));
}

// Each handle is checked before use and reset afterwards, so this may run before the first Bind or
// twice in a row.
void CasesScreen::UnhookElements()
{
    if (_frame != nullptr && _frameClick) _frame->UnregisterCallback(*_frameClick);
    if (_frame != nullptr && _frameGeometry) _frame->UnregisterCallback(*_frameGeometry);
    if (_root && _rootGeometry) _root->UnregisterCallback(*_rootGeometry);
    _frame = nullptr;
    _frameClick.reset();
    _frameGeometry.reset();
    _rootGeometry.reset();
}

// A button the layout lacks is skipped without an error. The subscription is kept in _clicks, and
// clearing that list lets it go.
void CasesScreen::Hook(std::string_view name, std::function<void()> action)
{
    if (Button* button = FindButton(name)) _clicks.push_back(button->Clicked.Subscribe(std::move(action)));
}

// The shared slip with this game's own rule: the floor of 10, a cap only from a known balance of
// at least 10, cut to cents; "slip-max" reaches for a known balance, or leaves the stake.
void CasesScreen::BuildSlip()
{
    Client::Framework::StakeLadder ladder;
    ladder.Min = Decimal(CasesRules::MinStake);
    ladder.Default = Decimal(CasesRules::DefaultStake);
    ladder.Step = Decimal(CasesRules::StakeStep);
    ladder.QuickAdd = Decimal(CasesRules::QuickAdd);
    _slip = std::make_unique<Client::Framework::StakeSlip>(_root.get(), ladder, _motion, _context.Feedback);
    _slip->SetTickVolume(StakeTickLevel);
    _slip->CanChange = [this] { return _state != CasesBetState::Opening; };
    _slip->MaxTarget = [this] { return _balance; };
    // The rule reads _balance when it is called, so a balance that arrives later caps the stake
    // without a new rule being set.
    _slip->SetRule([this](const Decimal& value) { return CasesRules::Stake(value, _balance); });
    _slip->SetStake(_stake);
    _slipEvents.clear();
    // Subscribed after SetStake, so carrying over the stake of an earlier enable does not reach
    // this handler while the scene is still unbuilt.
    _slipEvents.push_back(_slip->Changed.Subscribe([this](const Decimal& stake) {
        _stake = stake;
        Render();
    }));
    _slipEvents.push_back(_slip->ActionPressed.Subscribe([this] { OnAction(); }));
}

void CasesScreen::BuildScene()
{
    _context.Feel().ArmOnFirstGesture(_root.get());
    // Built once per layout tree: enabled again on the same tree, the screen keeps its art and
    // layers; on a rebuilt tree it builds them anew.
    if (!_builtFor.expired() && _builtFor.lock() == _root) return;
    // Held weakly: remembering which tree was built does not keep that tree alive.
    _builtFor = _root;
    // These belong to the old tree; emptied, they make the null checks below build new ones.
    _case.reset();
    _tape.reset();
    _floorProbe.reset();
    _shelf.clear();
    Element* frame = Find("case-frame");
    if (frame != nullptr) {
        if (Element* stage = Find("stage"))
            GradientFill::In(stage, GradientRamp::Surface, GradientShape::Radial)
                ->AddClass("cs-screen__ground");
        if (_case == nullptr) {
            (void)VaultAlcoveElement::In(frame);
            _case = std::make_shared<CaseArtElement>();
            _case->AddClass("cs-screen__case-art");
            // Index 1 places the art right after the frame's first child. The minimum keeps the
            // index valid in an empty frame, where it becomes 0.
            frame->Insert(std::min<std::size_t>(1, frame->ChildCount()), _case);
        }
    }
    if (Element* row = Find("tape-row"); row != nullptr && _tape == nullptr) {
        _tape = std::make_shared<DrawTapeElement>();
        _tape->AddClass("cs-screen__tape");
        row->Insert(std::min<std::size_t>(1, row->ChildCount()), _tape);
    }
    if (_floorProbe == nullptr) {
        _floorProbe = std::make_shared<Element>();
        _floorProbe->AddClass(kFitFloor);
        Ignore(*_floorProbe);
        _root->Add(_floorProbe);
    }
    _leanHolder = nullptr;
    for (std::string_view key : CasesTiers::All) {
        if (Element* button = Find(Key("tier-", key)))
            GradientFill::In(button, GradientRamp::Surface, GradientShape::Vertical)
                ->AddClass("cs-screen__gloss");
        Element* holder = Find(Key("case-", key));
        if (holder == nullptr) continue;
        // The first holder found stands for the whole shelf: MeasureFit takes its outer height as
        // what hiding the shelf gains.
        if (_leanHolder == nullptr) _leanHolder = holder;
        auto shelf = std::make_shared<CaseArtElement>();
        // Shelf cases stay calm for good; SetReducedMotion changes only the main case.
        shelf->Calm = true;
        shelf->SetSkin(CasesTiers::SkinOf(key));
        shelf->AddClass("cs-screen__tier-case-art");
        holder->Add(shelf);
        _shelf.push_back(shelf);
    }
}

void CasesScreen::BuildMeters()
{
    for (std::string_view key : CasesTiers::All) {
        Element* meter = Find(Key("meter-", key));
        if (meter == nullptr) continue;
        // Cleared first because this runs on every enable, and on a kept tree the cells would
        // otherwise pile up.
        meter->Clear();
        const int32_t lit = CasesTiers::MeterLit(key);
        for (int32_t i = 0; i < CasesTiers::MeterCells; ++i) {
            auto cell = std::make_shared<Element>();
            cell->AddClass(kMeterCell);
            Ignore(*cell);
            // With a lit count of 2, cells 0 and 1 light up and the rest stay dark.
            cell->EnableClass(kLit, i < lit);
            meter->Add(cell);
        }
    }
}

void CasesScreen::StartTable()
{
    // One start per enable: a second call would repeat the watch and the reads.
    if (_started) return;
    _started = true;
    if (_case) _case->UseMotion(*_motion);
    if (_tape) _tape->UseMotion(*_motion);
    for (const auto& shelf : _shelf) {
        shelf->UseMotion(*_motion);
        shelf->Close();
    }
    if (!_client) _client = std::make_shared<CasesLiveClient>(_context.Api);
    // Demo credits or the wallet; unknown until one answers (never zero meanwhile).
    _wallet = WatchBalance(_context, _life, [this](const std::optional<Decimal>& balance) {
        // The balance passes through the flow, which may hold it back, so the value is captured by
        // copy and not by reference.
        _flow.ShowOrHold([this, balance] {
            SetBalance(balance);
            Render();
        });
    });
    _wallet->Start();
    // The three reads do not depend on each other and may answer in any order; each handler brings
    // in only its own data.
    _client->Wins(_life.Bind([this](std::vector<Models::FeedWinEvent> wins) { RenderWins(wins); }));
    _client->History(
        _life.Bind([this](std::vector<CasesHistoryEntry> rows) { AdoptHistory(std::move(rows)); }));
    _client->Seeds(_life.Bind([this](CasesSeeds seeds) { AdoptSeeds(std::move(seeds)); }));
    FetchPublishedPrices();
    Render();
}

// ---- stake, tier, details

void CasesScreen::SetStake(const Decimal& value)
{
    if (_state == CasesBetState::Opening || !_slip) return;
    _slip->Propose(value);
    // Read back from the slip and not taken from the argument, since the rule may change it: a
    // proposed 5 becomes 10.
    _stake = _slip->Stake();
    Render();
}

void CasesScreen::SetTier(std::string_view key)
{
    // Choosing the current tier again does nothing, so it does not reset a case that is standing
    // open.
    if (_state == CasesBetState::Opening || key == _tier) return;
    _tier = std::string(key);
    _context.Feel().LightPulse();
    ResetCase();
    SetStatus(CasesTexts::kTapToOpen);
    // The history holds every tier, so a switch only filters it again and sends no request.
    RenderHistory();
    Render();
}

void CasesScreen::ToggleDetail()
{
    if (!_root) return;
    const bool on = !_root->HasClass(kDetail);
    _root->EnableClass(kDetail, on);
    SetText("detail-toggle-label", on ? CasesTexts::kDetailHide : CasesTexts::kDetailShow);
    _context.Feel().LightPulse();
}

void CasesScreen::SetReducedMotion(bool on)
{
    InstantTableScreen::SetReducedMotion(on);
    if (_case) _case->Calm = on;
}

// A balance never read is unknown: "—", no cap, no local refusal.
void CasesScreen::SetBalance(const std::optional<Decimal>& balance)
{
    _balance = balance;
    // The slip is given the balance as well, so both must be updated together; writing _balance
    // alone would leave the slip behind.
    if (_slip) _slip->SetBalance(balance);
    // Without a figure the label keeps the text it has.
    if (const std::optional<std::string> figure = _context.BalanceFigureFor(balance))
        SetText("balance-amount", *figure);
    SetText("slip-hint", _context.Amounts().BalanceLine(balance));
}

// ---- rendering

void CasesScreen::Render()
{
    // Writes from the members alone, so it can be called after any change and as often as needed.
    if (!_root) return;
    const bool opening = _state == CasesBetState::Opening;
    if (_slip) {
        _slip->SetAction(_context.Demo->ActionLabel(CasesTexts::kActionLabel),
                         _context.Amounts().Amount(_stake));
    }
    SetText("slip-hint", _context.Amounts().BalanceLine(_balance));
    SetText("tier-note", CasesTiers::TierNote(_tier));
    SetText("case-plate", CasesTiers::TierLabel(_tier));
    for (std::string_view name : {"slip-action", "slip-minus", "slip-plus"})
        Enable(name, !opening);
    for (std::string_view key : CasesTiers::All) {
        const std::string button = Key("tier-", key);
        Enable(button, !opening);
        // Every tier is marked on each pass, which also takes the class off the tier that was
        // selected before.
        Mark(button, kSelected, key == _tier);
        Mark("case-frame", Key("is-", key), key == _tier);
    }
    if (_case) _case->SetSkin(CasesTiers::SkinOf(_tier));
    RenderLastOpening();
    RenderFairness();
}

void CasesScreen::AdoptHistory(std::vector<CasesHistoryEntry> rows)
{
    _history = std::move(rows);
    RenderHistory();
    Render();
}

void CasesScreen::RenderHistory()
{
    SetText("rail-label", std::string(CasesTexts::kRailLabel) + std::string(CasesTiers::TierLabel(_tier)));
    // Drawn ahead of the rail check, so the line still updates in a layout that has no rail.
    RenderLastOpening();
    if (!_rail || !_rail->IsPresent()) return;
    _rail->Clear();
    const RailView view = CasesRules::RailOf(_history, _tier);
    // Each pill goes in at the front: pushed last to first, the history's first ends up first.
    for (auto pill = view.Pills.rbegin(); pill != view.Pills.rend(); ++pill) {
        // A stake back neither won nor lost: its pill keeps the strip's plain look, not a
        // win's heat colours.
        if (pill->Paid && pill->Multiplier == Platform::Decimal(1))
            _rail->PushNeutral(Money::ToMultiplier(pill->Multiplier) + "x");
        else if (pill->Paid)
            _rail->PushMultiplier(pill->Multiplier);
        else
            _rail->PushVerdict(CasesTexts::kEmptyPill, false);
    }
    // Counts all of the tier's history, not just the pills that fit on the rail.
    SetText("rail-tally", CasesTexts::Tally(view.Opened, view.Empty, view.Best));
}

void CasesScreen::RenderLastOpening()
{
    Label* line = FindLabel("last-open");
    if (line == nullptr) return;
    const RailView view = CasesRules::RailOf(_history, _tier);
    // Shown only while the case is closed, no bet is running and the tier has an entry. Otherwise
    // the text is emptied along with the class.
    const bool shown = view.Last.has_value() && !_caseOpen && _state != CasesBetState::Opening;
    line->SetText(shown ? CasesTexts::LastOpening(_tier, *view.Last) : std::string());
    line->EnableClass(kShown, shown);
}

void CasesScreen::AdoptSeeds(CasesSeeds seeds)
{
    _seeds = std::move(seeds);
    RenderFairness();
}

void CasesScreen::RenderFairness()
{
    Element* line = Find("fairness-line");
    Label* label = FindLabel("fairness-label");
    if (line == nullptr || label == nullptr) return;
    const bool settled = _state == CasesBetState::Settled;
    line->EnableClass(kSettled, settled);
    // Seeds that arrive after a settled opening are stored but stay out of sight until the state
    // changes and the line is drawn again.
    label->SetText(settled ? std::string(CasesTexts::kVerifyDraw) : CasesTexts::SeedLine(_seeds));
}

void CasesScreen::OpenFairness()
{
    if (!_root) return;
    Element* top = _root.get();
    // Climbs to the topmost element, so the panel opens over the whole tree and not just inside
    // this screen.
    while (top->Parent() != nullptr)
        top = top->Parent();
    auto fairness = std::make_shared<Client::Fairness::FairnessContext>();
    fairness->Slug = std::string(kSlug);
    (void)Client::Fairness::FairnessPanel::Open(top, fairness, _context.ForFairness());
}

void CasesScreen::RenderWins(const std::vector<Models::FeedWinEvent>& wins)
{
    Element* box = Find("wins");
    Label* line = FindLabel("wins-line");
    if (box == nullptr || line == nullptr) return;
    const std::string text = CasesRules::WinsLine(wins);
    line->SetText(text);
    box->EnableClass(kShown, !text.empty());
}

void CasesScreen::FetchPublishedPrices()
{
    if (!_context.Api) return;
    Live::PublishedPrices::Fetch(
        _context.Api, kSlug, _life.Bind([this](const Live::PublishedPrices::PriceMap& prices) {
            // Merged key by key: a price missing from a new answer keeps its earlier value.
            for (const auto& [key, value] : prices)
                _published[key] = value;
            for (std::string_view key : CasesTiers::All) {
                const auto found = _published.find(key);
                // A tier without a published price keeps the note it already shows.
                if (found == _published.end()) continue;
                const std::optional<std::string> label = Live::PublishedPrices::Label(found->second);
                if (!label || label->empty()) continue;
                SetText(Key("note-", key), std::string(CasesTexts::kUpTo) + *label);
                Mark(Key("note-", key), kPriced, true);
            }
            Render();
        }));
}

// ---- stage fit

void CasesScreen::MeasureFit()
{
    // Open details change the rows around the frame, so its height then says nothing about the
    // fit; the current one stays.
    if (!_root || _root->HasClass(kDetail) || !_floorProbe) return;
    Element* frame = Find("case-frame");
    if (frame == nullptr) return;
    const float floor = _floorProbe->Resolved().Height();
    // Written as a negation so that a NaN height is turned away as well as zero.
    if (!(floor > 0)) return;
    // The shelf can be measured only while it is shown. Once hidden, the remembered cost is used.
    if (_fit == StageFit::Full) {
        const float lean = OuterHeightOf(_leanHolder);
        if (lean > 0) _leanCost = lean;
    }
    // Lean still shows the quick row, so its cost is refreshed in both Full and Lean.
    if (_fit != StageFit::Bare) {
        const float bare = OuterHeightOf(Find("slip-quick"));
        if (bare > 0) _bareCost = bare;
    }
    // With a floor of 300, a shelf of 80 and a quick row of 40, a Full frame of 250 gives Lean, as
    // 250 + 80 reaches 300. Measured again in Lean at 330, the shown height is 250 once more and
    // Lean stays.
    const std::optional<StageFit> fit =
        CasesFit::Choose(_fit, floor, frame->Resolved().Height(), _leanCost, _bareCost);
    // Applied only on a change: the new classes resize the frame, which calls MeasureFit again,
    // and an unchanged fit ends that round.
    if (fit && *fit != _fit) ApplyFit(*fit);
}

void CasesScreen::ApplyFit(StageFit fit)
{
    _fit = fit;
    if (!_root) return;
    // The two classes exclude each other, so the style for is-bare must hide the shelf itself as
    // well as the quick row.
    _root->EnableClass(kLean, fit == StageFit::Lean);
    _root->EnableClass(kBare, fit == StageFit::Bare);
    // A reduced fit closes the details, and the toggle's label has to follow the class.
    if (fit != StageFit::Full && _root->HasClass(kDetail)) {
        _root->RemoveClass(kDetail);
        SetText("detail-toggle-label", CasesTexts::kDetailShow);
    }
}

} // namespace Casino::Games::Cases
