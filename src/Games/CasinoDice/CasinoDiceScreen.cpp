/*
 * Runs the dice table's screen, from finding its layout to painting the pick, the stake and the
 * prices. Enabling binds the controls and builds the static parts; once the motion tokens are
 * ready the table starts, which asks for balance, history and prices and draws the cells. Presses
 * go through small setters that refuse changes during a roll, update the state and call Render,
 * which repaints from that state. Asynchronous callbacks are tied to a lifetime that ends on
 * disable, and the cell maps hold raw pointers into the element tree, so they are cleared along
 * with it.
 */
#include "Games/CasinoDice/CasinoDiceScreen.h"

#include "App/Frame/SheetStack.h"
#include "Feel/Depth/GradientFill.h"
#include "Feel/Dress/GameIcons.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameKit/Fairness/FairnessContext.h"
#include "GameKit/Fairness/FairnessPanel.h"
#include "GameKit/Framework/ScreenInstall.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "GameKit/Framework/StakeSlip.h"
#include "Games/CasinoDice/CasinoDiceLiveClient.h"
#include "Games/CasinoDice/CasinoDiceRules.h"
#include "Platform/Host/DocumentView.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Style/ResolvedStyle.h"
#include "Platform/Ui/Style/StyleValues.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::CasinoDice {

using Client::Feel::GameSound;
using Client::Framework::StakeSlip;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Platform::Ui::Length;
using Money = Client::Feel::Money;
using Client::Framework::ScreenTimers::WholeMs;

namespace {

constexpr std::string_view kLog = "[games] casino_dice: ";
constexpr std::string_view kOpenClass = "is-open";
constexpr std::string_view kEnteredClass = "is-entered";
constexpr std::string_view kSelectedClass = "is-selected";
constexpr std::string_view kPricedClass = "is-priced";
constexpr std::string_view kTightClass = "is-tight";
constexpr std::string_view kLastClass = "is-last";
constexpr std::string_view kCheck = "\u2713";
constexpr std::string_view kPickJoin = " \u00b7 ";

// Picking is ignored so that a press on the text reaches the button around it; NewBox does the
// same for its boxes.
std::shared_ptr<Label> NewLabel(std::string_view cls, std::string text = {})
{
    auto label = std::make_shared<Label>(std::move(text));
    label->AddClass(cls);
    label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    return label;
}

std::shared_ptr<Element> NewBox(std::string_view cls)
{
    auto box = std::make_shared<Element>();
    box->AddClass(cls);
    box->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    return box;
}

// A meter with its fill at the cell's share of the 36 pairs.
std::shared_ptr<Element> Meter(std::string_view meterClass, std::string_view fillClass, int32_t ways)
{
    auto meter = NewBox(meterClass);
    auto fill = NewBox(fillClass);
    // A cell with 15 ways fills 15 × 100 / 36, about 41.7 percent of the meter.
    fill->Style().SetWidth(Length::Percent(static_cast<float>(ways) * 100.0f /
                                           static_cast<float>(CasinoDiceMarkets::Combinations)));
    meter->Add(fill);
    return meter;
}

// The vertical room an element takes, margins included. Negative or unresolved margins count as
// nothing: a height of 48 with margins of 8 and −4 gives 56.
float BandHeight(const Element* element)
{
    if (element == nullptr) return 0;
    const auto style = element->Resolved();
    const float height = element->Layout().Height;
    // An element that has not been laid out has a NaN height, which would otherwise turn the whole
    // sum in Fit into NaN.
    if (std::isnan(height)) return 0;
    const float top = style.MarginTop();
    const float bottom = style.MarginBottom();
    return height + (top > 0 ? top : 0) + (bottom > 0 ? bottom : 0);
}

} // namespace

CasinoDiceScreen::CasinoDiceScreen(Client::Framework::GameContext context)
    : _stake(CasinoDiceRules::DefaultStake), _context(std::move(context))
{
    _flow.SetHooks(Flow::HooksOf(*this, &CasinoDiceRules::Describe, nullptr));
}

CasinoDiceScreen::~CasinoDiceScreen()
{
    _rise.Stop();
}

int32_t CasinoDiceScreen::ProbeCount(int32_t total) const
{
    // The sign is tested before the cast to an unsigned index, where a negative total would become
    // a huge one.
    if (total < 0 || total >= static_cast<int32_t>(_counts.size())) return 0;
    return _counts[static_cast<std::size_t>(total)];
}

std::array<int32_t, 2> CasinoDiceScreen::ProbeFaces() const
{
    return {_die1 ? _die1->FaceElement().Face() : 0, _die2 ? _die2->FaceElement().Face() : 0};
}

CasinoDiceScreen::Die* CasinoDiceScreen::ProbeDie(std::size_t index) const
{
    return index == 0 ? _die1.get() : index == 1 ? _die2.get() : nullptr;
}

std::shared_ptr<Element> CasinoDiceScreen::Mini(int32_t face)
{
    auto mini = NewBox("cd-screen__mini");
    auto pips = std::make_shared<DieFaceElement>();
    pips->AddClass("cd-screen__mini-face");
    pips->Show(face);
    mini->Add(pips);
    return mini;
}

// ---- lifecycle

void CasinoDiceScreen::OnEnable()
{
    Element* root = Client::Framework::LayerRootOf(GameObject(), kRootName,
                                                   std::string(kLog) + "CasinoDiceScreen", kLayoutPath);
    if (root == nullptr) return;
    // The lifetime is renewed before anything is bound, because Bind, BuildScene and the callback
    // below all tie their callbacks to it.
    _life.Renew();
    _flow.DropHeld();
    Bind(*root);
    BuildScene();
    SetReducedMotion(false);
    // The strip needs neither prices nor the client, so it is built before the table starts. A
    // total picked that early is kept in _selectedId, and StartTable looks it up again.
    BuildDistribution();
    _motion->ResolveWhenReady(_life.Bind([this] { StartTable(); }));
}

void CasinoDiceScreen::OnDisable()
{
    // The lifetime ends first, so that callbacks bound to it do not run against the parts released
    // below. The stake, the pick, the tab and the fetched prices are not reset here and serve the
    // next enable.
    _life.End();
    StopRise();
    if (_die1) _die1->StopRoll();
    if (_die2) _die2->StopRoll();
    _flow.Cancel();
    _flow.SetBusy(false);
    _wallet.reset();
    DropClient();
    if (Element* sheet = Find("board-sheet"); sheet != nullptr && _context.Sheets)
        _context.Sheets->Unregister(sheet);
    // Some of these subscriptions are to the slip's own events, so they are dropped before the
    // slip is released. The maps after them hold raw button and label pointers and must not
    // outlast the elements.
    _clicks.clear();
    _cellClicks.clear();
    _boardCells.clear();
    _oddsLabels.clear();
    _chanceCells.clear();
    _distCells.clear();
    _distList.clear();
    _slip.reset();
    _die1.reset();
    _die2.reset();
    _state = CasinoDiceBetState::Idle;
    // Lets StartTable run again after the next enable.
    _started = false;
}

void CasinoDiceScreen::Bind(Element& root)
{
    _root = root.Self();
    // Any change of the root's size or place runs the tight-layout check again.
    root.RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { Fit(); }));
    _motion = std::make_shared<Client::Feel::MotionTokens>(_root.get());
    _ladder = std::make_unique<Client::Feel::CelebrationLadder>(Find("sparks"), Find("wash"), _motion);
    _ladder->PlayThrough(_context.Feedback);

    Client::Framework::StakeLadder ladder;
    ladder.Min = CasinoDiceRules::MinStake;
    ladder.Default = CasinoDiceRules::DefaultStake;
    ladder.Step = CasinoDiceRules::StakeStep;
    ladder.QuickAdd = CasinoDiceRules::QuickAdd;
    // The slip gets its limits from CasinoDiceRules, the same source ClampStake uses, so the
    // stepper and SetStake agree on the minimum.
    _slip = std::make_unique<StakeSlip>(_root.get(), ladder, _motion, _context.Feedback);
    _slip->SetTickVolume(StakeTickLevel);
    _slip->SetStake(_stake);
    _slip->CanChange = [this] { return _state != CasinoDiceBetState::Rolling; };
    // The slip reports a new stake, SetStake clamps it, and Render writes the clamped value back
    // to the slip.
    _clicks.push_back(_slip->Changed.Subscribe([this](const Decimal& stake) { SetStake(stake); }));
    _clicks.push_back(_slip->ActionPressed.Subscribe([this] { OnAction(); }));

    // Subscribes a named button and keeps the subscription in _clicks until the screen is
    // disabled. A name the layout lacks is skipped, so a layout may leave a button out.
    auto hook = [this](std::string_view name, std::function<void()> action) {
        if (Button* button = FindButton(name))
            _clicks.push_back(button->Clicked.Subscribe(std::move(action)));
    };
    hook("market-open", [this] { OpenBoard(); });
    hook("board-done", [this] { CloseBoard(); });
    if (Element* scrim = Find("board-scrim"))
        scrim->RegisterCallback<Platform::Ui::PointerDownEvent>(
            _life.Bind([this](Platform::Ui::PointerDownEvent&) { CloseBoard(); }));
    hook("fair-chip", [this] {
        auto fairness = std::make_shared<Client::Fairness::FairnessContext>();
        fairness->Slug = std::string(kSlug);
        // The panel covers the whole layer, not just the table's root.
        Element* documentRoot = _root.get();
        while (documentRoot->Parent() != nullptr)
            documentRoot = documentRoot->Parent();
        (void)Client::Fairness::FairnessPanel::Open(documentRoot, fairness, _context.ForFairness());
    });
    hook("tab-main", [this] { SetTab(TabMain); });
    hook("tab-totals", [this] { SetTab(TabTotals); });
    hook("tab-dice", [this] { SetTab(TabDice); });
}

void CasinoDiceScreen::BuildScene()
{
    if (Element* table = Find("table")) {
        auto light = Client::Feel::GradientFill::In(table, Client::Feel::GradientRamp::Surface,
                                                    Client::Feel::GradientShape::Radial);
        if (light) light->AddClass("cd-screen__felt-light");
        (void)DiceCabinetElement::In(table, 1, kCabinetClass);
    }
    // The gloss goes into the first stepper found by class; a layout without one goes without the
    // gloss.
    if (auto wells = _root->Query<Element>({}, "betslip__stepper"); !wells.empty()) {
        auto gloss = Client::Feel::GradientFill::In(wells.front(), Client::Feel::GradientRamp::Surface,
                                                    Client::Feel::GradientShape::Vertical);
        if (gloss) gloss->AddClass("cd-screen__gloss-well");
    }
    if (Element* dice = Find("dice")) {
        _die1 = std::make_unique<Die>(*dice);
        _die2 = std::make_unique<Die>(*dice);
        // An invisible partner to the dice: FitDice does not draw with it but reads its resolved
        // margin, height and maximum height as the numbers of the fit, which keeps those numbers
        // in the style sheet.
        _dieFit = NewBox("cd-screen__die-fit");
        dice->Add(_dieFit);
        dice->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { FitDice(); }));
    }
    _context.Feel().ArmOnFirstGesture(_root.get());
}

void CasinoDiceScreen::StartTable()
{
    // Guards against a second start within one enable, which would subscribe the chance buttons
    // twice, since BuildChances adds to _clicks without clearing it.
    if (_started) return;
    _started = true;
    if (!_client) _client = std::make_shared<CasinoDiceLiveClient>(_context.Api);
    _wallet = WatchBalance(_context, _life,
                           [this](const std::optional<Decimal>& balance) { ApplyBalance(balance); });
    _wallet->Start();
    _client->History(HistoryLimit,
                     _life.Bind([this](std::vector<CasinoDiceHistoryRow> rows) { SeedHistory(rows); }));
    // The pick is looked up again from its id, which survives a disable. An id no cell has gives
    // the empty cell, and Render then asks for a market.
    _selected = FindCell(_selectedId);
    // Both sets of cells must exist before Render, which walks their maps to enable the buttons
    // and mark the pick.
    BuildChances();
    BuildBoard();
    FetchPrices();
    Render();
    ShowRestState();
}

// ---- picking and the stake

void CasinoDiceScreen::SelectCell(const Cell& cell)
{
    // The bet under way was placed on the current pick, so it stays put until the roll is over.
    if (_state == CasinoDiceBetState::Rolling) return;
    _selectedId = cell.Id;
    _selected = cell;
    _context.Feel().LightPulse();
    _context.Feel().Play(GameSound::BetTick, StakeTickLevel);
    Render();
    // Picks from the chance panel and the strip come through here too; with the sheet closed this
    // call does nothing.
    CloseBoard();
}

void CasinoDiceScreen::SetTab(std::string_view tab)
{
    // Pressing the current tab again returns early, which spares a needless rebuild of the board.
    if (_state == CasinoDiceBetState::Rolling || tab == _tab) return;
    _tab = std::string(tab);
    // The rebuild makes new buttons without their selected mark, so Render has to follow it.
    BuildBoard();
    Render();
}

// The slip has put the value on its ladder and played the press; a known balance of at least
// the minimum caps it, an unknown one caps nothing (the server decides).
void CasinoDiceScreen::SetStake(const Decimal& amount)
{
    if (_state == CasinoDiceBetState::Rolling) return;
    _stake = CasinoDiceRules::ClampStake(amount, _balance);
    Render();
}

// Stores the balance and passes it to the slip. The stake is not lowered here; the new balance
// caps it at the next SetStake.
void CasinoDiceScreen::ApplyBalance(const std::optional<Decimal>& balance)
{
    _balance = balance;
    if (const std::optional<std::string> figure = _context.BalanceFigureFor(balance))
        SetText("balance-amount", *figure);
    if (_slip) _slip->SetBalance(_balance);
}

// ---- the market sheet

void CasinoDiceScreen::OpenBoard()
{
    Element* sheet = Find("board-sheet");
    if (sheet == nullptr || _state == CasinoDiceBetState::Rolling) return;
    sheet->AddClass(kOpenClass);
    _context.Feel().LightPulse();
    _context.Feel().Play(GameSound::BetTick, StakeTickLevel);
    std::weak_ptr<Element> weak = sheet->weak_from_this();
    // The sheet is shown first and marked as entered a moment later, so that a style transition
    // has a starting state to run from. The weak pointer covers a sheet destroyed before the timer
    // fires.
    After(sheet, 1, [weak] {
        if (auto s = weak.lock(); s && s->HasClass(kOpenClass)) s->AddClass(kEnteredClass);
    });
    if (_context.Sheets) {
        // The sheet stack may keep this callback longer than the screen is enabled, so it asks the
        // watch before touching the screen. It reports true either way.
        const Platform::LifetimeWatch alive = _life.Watch();
        _context.Sheets->Register(sheet, [this, alive] {
            if (!alive.Ended()) CloseBoard();
            return true;
        });
    }
}

// Closes in two steps: the entered class goes at once, which starts the way out, and the open
// class follows after the normal motion time. Calling it on a closed sheet does nothing.
void CasinoDiceScreen::CloseBoard()
{
    Element* sheet = Find("board-sheet");
    if (sheet == nullptr || !sheet->HasClass(kOpenClass)) return;
    sheet->RemoveClass(kEnteredClass);
    if (_context.Sheets) _context.Sheets->Unregister(sheet);
    const float normal = _motion ? _motion->NormalMs() : 0;
    // A duration that is not finite counts as 0, and fractions are dropped: 180.7 waits 180 ms,
    // while 0.6 becomes 0 and closes the sheet without a timer.
    const double cut = std::isfinite(normal) ? std::trunc(static_cast<double>(normal)) : 0;
    if (cut <= 0) {
        sheet->RemoveClass(kOpenClass);
        return;
    }
    std::weak_ptr<Element> weak = sheet->weak_from_this();
    After(sheet, static_cast<int64_t>(cut), [weak] {
        // A sheet opened again meanwhile stays open.
        if (auto s = weak.lock(); s && !s->HasClass(kEnteredClass)) s->RemoveClass(kOpenClass);
    });
}

// Still true while the sheet is on its way out, because the open class goes last.
bool CasinoDiceScreen::BoardOpen() const
{
    const Element* sheet = Find("board-sheet");
    return sheet != nullptr && sheet->HasClass(kOpenClass);
}

// ---- the slip's states

void CasinoDiceScreen::ShowError(std::string_view text)
{
    if (_slip) _slip->ShowError(text);
}

void CasinoDiceScreen::ClearError()
{
    if (_slip) _slip->ClearError();
}

void CasinoDiceScreen::ShowBusy(bool on)
{
    if (_slip) _slip->SetBusy(on);
}

// ---- building the board, the chance panel and the strip

void CasinoDiceScreen::BuildBoard()
{
    auto* board = _root->Q<Platform::Ui::ScrollView>("board");
    // Cells of a scroll view belong in its content container; a plain element named "board" takes
    // them directly.
    Element* content = board != nullptr ? board->ContentContainer() : Find("board");
    if (content == nullptr) return;
    content->Clear();
    // The maps point at the buttons just removed, so they are emptied together with the content;
    // Render would otherwise reach through dead pointers.
    _boardCells.clear();
    _oddsLabels.clear();
    // Cell subscriptions have their own list because the board is rebuilt with each change of tab,
    // while those in _clicks last until disable.
    _cellClicks.clear();
    for (const Cell& cell : CellsFor(_tab)) {
        auto button = std::make_shared<Button>();
        button->AddClass("cd-screen__cell");
        if (!cell.PriceKey.empty()) button->SetName("bet-" + cell.PriceKey);
        button->Add(NewLabel("cd-screen__cell-label", cell.Label));
        auto odds = NewLabel("cd-screen__cell-ways");
        odds->AddClass("cd-screen__cell-odds");
        // Prices that have already arrived are written at once, so a tab opened later does not
        // wait for another fetch.
        WritePrice(cell, *odds);
        button->Add(odds);
        button->Add(Meter("cd-screen__cell-meter", "cd-screen__cell-fill", cell.WaysCount));
        auto check = NewLabel("cd-screen__cell-check");
        Client::Feel::GameIcons::Write(check.get(), kCheck);
        button->Add(check);
        // The cell is captured by value, since the vector being walked is gone once the loop ends.
        _cellClicks.push_back(button->Clicked.Subscribe([this, cell] { SelectCell(cell); }));
        _boardCells[cell.Id] = button.get();
        _oddsLabels[cell.Id] = odds.get();
        content->Add(button);
    }
}

void CasinoDiceScreen::BuildChances()
{
    Element* panel = Find("chances");
    if (panel == nullptr) return;
    panel->Clear();
    _chanceCells.clear();
    std::vector<std::shared_ptr<Element>> rows;
    std::size_t count = 0;
    for (const Cell& cell : CellsFor(TabMain)) {
        // The count is tested before it goes up, so the first cell opens the first row and
        // rows.back() exists whenever a button is added.
        if (count % ChancesPerRow == 0) {
            rows.push_back(NewBox("cd-screen__chance-row"));
            rows.back()->SetPickingMode(Platform::Ui::PickingMode::Position);
            panel->Add(rows.back());
        }
        ++count;
        auto button = std::make_shared<Button>();
        button->AddClass("cd-screen__chance");
        if (!cell.PriceKey.empty()) button->SetName("chance-" + cell.PriceKey);
        button->Add(NewLabel("cd-screen__chance-label", cell.Label));
        button->Add(NewLabel("cd-screen__chance-ways", cell.Ways));
        button->Add(Meter("cd-screen__chance-meter", "cd-screen__chance-fill", cell.WaysCount));
        auto chip = NewLabel("cd-screen__chance-chip");
        Client::Feel::GameIcons::Write(chip.get(), kCheck);
        button->Add(chip);
        _clicks.push_back(button->Clicked.Subscribe([this, cell] { SelectCell(cell); }));
        _chanceCells[cell.Id] = button.get();
        rows.back()->Add(button);
    }
    // Marks the last row and the last cell of each row, including a final row that is not full.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]->EnableClass(kLastClass, i + 1 == rows.size());
        if (rows[i]->ChildCount() > 0) rows[i]->Children().back()->AddClass(kLastClass);
    }
}

void CasinoDiceScreen::BuildDistribution()
{
    Element* strip = Find("dist");
    if (strip == nullptr) return;
    strip->Clear();
    _distCells.clear();
    _distList.clear();
    for (int32_t t = LowestTotal; t <= HighestTotal; ++t) {
        auto button = std::make_shared<Button>();
        button->AddClass("cd-screen__dist-cell");
        auto well = NewBox("cd-screen__dist-well");
        auto bar = NewBox("cd-screen__dist-bar");
        // The scale is the peak of 6 ways, not the 36 pairs: total 7 fills the well, and total 2,
        // with 1 way, reaches about 16.7 percent.
        bar->Style().SetHeight(Length::Percent(static_cast<float>(CasinoDiceMarkets::WaysForTotal(t)) *
                                               100.0f / static_cast<float>(PeakWays)));
        well->Add(bar);
        button->Add(well);
        button->Add(NewLabel("cd-screen__dist-label", std::to_string(t)));
        // The id must match the catalogue's form, such as "total-7": the click looks the cell up
        // by it, and Render compares it with the picked id.
        const std::string id = "total-" + std::to_string(t);
        _clicks.push_back(button->Clicked.Subscribe([this, id] { SelectCell(FindCell(id)); }));
        _distCells[id] = button.get();
        _distList.push_back(button.get());
        strip->Add(button);
    }
}

// ---- published prices

void CasinoDiceScreen::FetchPrices()
{
    if (!_context.Api) return;
    Live::PublishedPrices::Fetch(_context.Api, kSlug,
                                 _life.Bind([this](const Live::PublishedPrices::PriceMap& map) {
                                     // New prices are merged over the ones held. An empty answer
                                     // changes nothing, and a key absent from the answer keeps its
                                     // earlier price.
                                     if (map.empty()) return;
                                     for (const auto& [key, value] : map)
                                         _prices[key] = value;
                                     ApplyPrices();
                                     // The projected win depends on the price of the picked cell,
                                     // so it is repainted along with the labels.
                                     RenderToWin();
                                 }));
}

// None stands for a cell without a price key, a key with no published price, or a price that gives
// no label; WritePrice then shows the ways instead.
std::optional<std::string> CasinoDiceScreen::PriceOf(std::string_view priceKey) const
{
    if (priceKey.empty()) return std::nullopt;
    const auto it = _prices.find(priceKey);
    if (it == _prices.end()) return std::nullopt;
    return Live::PublishedPrices::Label(it->second);
}

void CasinoDiceScreen::WritePrice(const Cell& cell, Label& odds) const
{
    const std::optional<std::string> price = PriceOf(cell.PriceKey);
    odds.SetText(price ? *price : cell.Ways);
    odds.EnableClass(kPricedClass, price.has_value());
}

// Rewrites the labels in place, which keeps the buttons, their subscriptions and the selected
// mark. With no board built yet there is nothing to do, as BuildBoard reads the same prices.
void CasinoDiceScreen::ApplyPrices()
{
    if (_oddsLabels.empty()) return;
    for (const Cell& cell : CellsFor(_tab))
        if (auto it = _oddsLabels.find(cell.Id); it != _oddsLabels.end()) WritePrice(cell, *it->second);
}

// ---- render

void CasinoDiceScreen::Render()
{
    const bool rolling = _state == CasinoDiceBetState::Rolling;
    if (_slip) {
        _slip->SetStake(_stake);
        _slip->SetBalance(_balance);
    }
    SetText("slip-amount", Money::ToDisplay(_stake));
    // An empty label means the empty cell, so no market is picked.
    if (_selected.Label.empty()) {
        SetText("pick-label", CasinoDiceRules::kPickAMarket);
        SetText("pick-chance", "");
    } else {
        SetText("pick-label", _selected.Label + std::string(kPickJoin) + _selected.Ways);
        SetText("pick-chance", CasinoDiceMarkets::ChanceCaption(_selected.WaysCount));
    }
    SetText("footnote", CasinoDiceMarkets::Footnote(_tab));
    RenderToWin();
    // The pick is matched by id in all three maps, so a total chosen on the strip is also marked
    // on the board when its tab is shown.
    for (auto* cells : {&_boardCells, &_chanceCells, &_distCells}) {
        for (const auto& [id, button] : *cells) {
            button->SetEnabled(!rolling);
            button->EnableClass(kSelectedClass, id == _selectedId);
        }
    }
    for (const std::string_view tab : {TabMain, TabTotals, TabDice}) {
        if (Element* button = Find("tab-" + std::string(tab))) {
            button->SetEnabled(!rolling);
            button->EnableClass(kSelectedClass, tab == _tab);
        }
    }
    if (Find("slip-action") != nullptr) {
        Enable("slip-action", !rolling);
        SetText("slip-action-label", _context.Demo->ActionLabel(kRollLabel));
        SetText("slip-action-value", _context.Amounts().Amount(_stake));
    }
    Enable("slip-minus", !rolling);
    Enable("slip-plus", !rolling);
    Enable("market-open", !rolling);
}

// ---- fitting

Element* CasinoDiceScreen::Band(std::string_view name, bool byClass) const
{
    if (!byClass) return Find(name);
    auto found = _root->Query<Element>({}, name);
    return found.empty() ? nullptr : found.front();
}

void CasinoDiceScreen::Fit()
{
    if (!_root) return;
    // The height the three stacked bands ask for; a band that is missing or not laid out adds 0.
    const float need = BandHeight(Band("cd-screen__topbar", true)) +
                       BandHeight(Band("cd-screen__stage", true)) + BandHeight(Band("dock", false));
    const float available = _root->Layout().Height;
    if (!(available > 0) || !(need > 0)) return;
    const bool tight = _root->HasClass(kTightClass);
    // The need is recorded before the tight class goes on, because the bands may measure smaller
    // afterwards. MustTighten compares against this figure to decide when to loosen; using the
    // tight need instead could make the layout flip back and forth.
    if (!tight && available < need) _looseNeed = need;
    _root->EnableClass(kTightClass, CasinoDiceRules::MustTighten(available, need, tight, _looseNeed));
}

void CasinoDiceScreen::FitDice()
{
    Element* dice = Find("dice");
    if (dice == nullptr || !_dieFit || !_die1 || !_die2) return;
    const Platform::Ui::Rect box = dice->ContentRect();
    const auto probe = _dieFit->Resolved();
    const std::optional<float> side =
        CasinoDiceFit::Side(box.Width, box.Height, probe.MarginLeft(), probe.Height(), probe.MaxHeight());
    // No side means the fit has no answer yet, and a side that Moves does not accept against the
    // current one is dropped too; in both cases the dice keep their size.
    if (!side || !CasinoDiceFit::Moves(_dieSide, *side)) return;
    _dieSide = *side;
    // Both dice get the same side, so they stay a matching pair.
    _die1->SetSide(*side);
    _die2->SetSide(*side);
}

// ---- helpers

int64_t CasinoDiceScreen::FastMs() const
{
    // Without motion tokens the time is 1 ms, so a timer based on it still has a positive delay.
    return _motion ? WholeMs(_motion->FastMs()) : 1;
}

void CasinoDiceScreen::After(Element* host, int64_t ms, std::function<void()> fn)
{
    // The watch of the current lifetime goes along with the callback, which ties the timer to this
    // enable of the screen.
    Client::Framework::ScreenTimers::Later(host, _life.Watch(), ms, std::move(fn));
}

} // namespace Casino::Games::CasinoDice
