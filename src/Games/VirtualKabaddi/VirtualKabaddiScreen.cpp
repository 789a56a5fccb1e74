/*
 * Builds the kabaddi betting screen on its layout document: it finds the elements, fills the raid
 * law panel, makes a cell for each bet and puts prices on the cells. Attach fixes the order: the
 * flow yields _root, Bind looks up the elements and makes the rail and the banner, the panel and
 * the board follow, and Begin is handed over as the motion callback. A tap on a cell goes to
 * OnCellPressed, while the call to action runs CommitSelection. _cells owns the cells; _selected
 * and the click hooks hold plain pointers into it.
 */
#include "Games/VirtualKabaddi/VirtualKabaddiScreen.h"

#include "Feel/Depth/GradientFill.h"
#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameKit/Rounds/RoundText.h"
#include "GameKit/VirtualSports/RowGrid.h"
#include "GameKit/VirtualSports/SportContext.h"
#include "GameKit/VirtualSports/SportGloss.h"
#include "GameKit/VirtualSports/SportText.h"
#include "Games/VirtualKabaddi/VkBoard.h"
#include "Games/VirtualKabaddi/VkMatElement.h"
#include "Games/VirtualKabaddi/VkTexts.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Tree/Element.h"

#include <utility>

namespace Casino::Games::VirtualKabaddi {

using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using VirtualSports::MarketCell;

namespace {

// Carried by the cells made in BuildRowGroup and searched for by GlossTheScreen.
constexpr std::string_view kCellClass = "vk__cell";
// Given to MarketTabs in Bind and to RowGrid::Lay in BuildRowGroup; both must use the same name
// for a row.
constexpr std::string_view kRowClass = "vk__row";
// A kind worth this many points or more is marked as a super raid on the law panel.
constexpr int32_t kSuperPoints = 3;

// Picking is off so that a tap on the text lands on the button that holds it.
std::shared_ptr<Label> NewLabel(std::string text, std::initializer_list<std::string_view> classes)
{
    auto label = std::make_shared<Label>();
    for (std::string_view cls : classes)
        label->AddClass(cls);
    label->SetText(std::move(text));
    label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    return label;
}

// Ignored by picking for the same reason as NewLabel: these boxes lie inside the cell buttons.
std::shared_ptr<Element> NewBox(std::string_view cls)
{
    auto box = std::make_shared<Element>();
    box->AddClass(cls);
    box->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    return box;
}

} // namespace

void VirtualKabaddiScreen::Install()
{
    VirtualKabaddiScreenComponent::Install();
}

VirtualKabaddiScreen::VirtualKabaddiScreen(FeedFactory feedFactory) : _feedFactory(std::move(feedFactory)) {}

VirtualKabaddiScreen::~VirtualKabaddiScreen()
{
    // Covers a screen destroyed while still attached. Detach must therefore bear a second call,
    // and a call on a screen that was never attached.
    Detach();
}

Platform::Decimal VirtualKabaddiScreen::Stake() const
{
    // The rail is made partway through Bind; without one the default stake answers, so the stake
    // can be read at any point of start-up.
    return _rail ? _rail->Stake().Value() : Platform::Decimal(DefaultStake);
}

std::string VirtualKabaddiScreen::SelectedKey() const
{
    // An empty string stands for no selection.
    return _selected != nullptr ? _selected->Key() : std::string();
}

// The result is a position in Groups, the order in which Bind binds the tabs. An unknown key gives
// -1, which a caller must test before using it as an index.
int VirtualKabaddiScreen::GroupIndexOf(std::string_view key)
{
    for (std::size_t i = 0; i < Groups.size(); ++i)
        if (Groups[i].Key == key) return static_cast<int>(i);
    return -1;
}

std::string VirtualKabaddiScreen::Amount(const Platform::Decimal& value) const
{
    return _context.Amounts().Amount(value);
}

// --- start-up

void VirtualKabaddiScreen::Attach(Element* documentRoot, Client::Framework::GameContext context)
{
    if (documentRoot == nullptr) {
        Platform::Log::Error("VirtualKabaddiScreen: needs its layout document " + std::string(kDocumentPath) +
                             " as its source.");
        return;
    }
    // _root doubles as the mark of an attached screen. A second pass would add another mat to the
    // stage, hook the buttons twice and replace cells that are in use.
    if (_root != nullptr) return;
    _context = std::move(context);
    _flow = std::make_unique<RoundCards::RoundTableFlow>();
    _root = _flow->AttachUnder(*documentRoot, kRootName, _context);
    // Bind goes first because the later steps lean on it: BuildRaidLaw fills _raidLaw, and each
    // cell that BuildBoard makes ends in RenderCta, which draws on the elements and the rail set
    // up there.
    Bind();
    BuildRaidLaw();
    BuildBoard();
    // Handed over after the building steps, so Begin finds the elements bound and the cells in
    // place however soon it is called.
    _motion = _flow->StartMotion(_ladder, _context.Feedback, _life.Bind([this] { Begin(); }));
    SetReducedMotion(false);
}

void VirtualKabaddiScreen::Bind()
{
    // An element the document lacks leaves its pointer null, so code that uses these pointers has
    // to test them first, as the steps for the stage and the call to action do.
    Element* root = _root;
    _history = root->Q<Element>("history");
    _historyScroll = root->Q<Platform::Ui::ScrollView>("history-scroll");
    _phaseBar = root->Q<Element>("phase-bar");
    _phaseLabel = root->Q<Label>("phase-label");
    _phaseClock = root->Q<Label>("phase-clock");
    _board = root->Q<Element>("board");
    _boardScroll = root->Q<Platform::Ui::ScrollView>("board-scroll");
    _stage = root->Q<Element>("stage");
    _lower = root->Q<Element>("lower");
    _stampSuper = root->Q<Element>("stamp-super");
    _stampTitle = root->Q<Label>("stamp-title");
    _stampSub = root->Q<Label>("stamp-sub");
    _stampPoints = root->Q<Label>("stamp-points");
    _raidRail = root->Q<Element>("raid-rail");
    _raidCount = root->Q<Label>("raid-count");
    _preduel = root->Q<Element>("preduel");
    _raidLaw = root->Q<Element>("raid-law");
    _sideA = root->Q<Element>("side-a");
    _sideB = root->Q<Element>("side-b");
    _teamAName = root->Q<Label>("team-a-name");
    _teamBName = root->Q<Label>("team-b-name");
    _teamAScore = root->Q<Label>("team-a-score");
    _teamBScore = root->Q<Label>("team-b-score");
    _verdict = root->Q<Label>("verdict");
    _sealedLine = root->Q<Label>("sealed-line");
    _ruleLine = root->Q<Label>("rule-line");
    _liveLabel = root->Q<Label>("live-label");
    _trendRaids = root->Q<Label>("trend-raids-value");
    _trendSuper = root->Q<Label>("trend-super-value");
    _trendStreak = root->Q<Label>("trend-streak-value");
    _socialLine = root->Q<Label>("social-line");
    _betslip = root->Q<Element>("betslip");
    _betlineTotal = root->Q<Label>("betline-total");
    _betlineError = root->Q<Label>("betline-error");
    _stakeCurrency = root->Q<Label>("stake-currency");
    _contextPanel = root->Q<Element>("context");
    _contextToggle = root->Q<Element>("context-toggle");

    // The mat is not part of the document. The stage takes ownership and _mat is a plain pointer,
    // good for as long as the stage keeps the element. Index 0 puts it ahead of the children the
    // stage already has.
    if (_stage != nullptr) {
        auto mat = std::make_shared<VkMatElement>();
        mat->AddClass("vk__mat");
        _mat = mat.get();
        _stage->Insert(0, std::move(mat));
    }
    if (_lower != nullptr) {
        auto veil = Client::Feel::GradientFill::In(_lower, Client::Feel::GradientRamp::Veil,
                                                   Client::Feel::GradientShape::Vertical);
        // Its colours resolve on the next update; it paints again then (the item ends with the
        // layer, so the raw pointer is never used after it has gone).
        Client::Feel::GradientFill* raw = veil.get();
        raw->Schedule()
            .Execute([raw] { raw->MarkDirtyRepaint(); })
            .StartingIn(VirtualSports::SportGloss::kRepaintDelayMs);
    }
    // Looked up a second time as a Button, for its Clicked event; _contextToggle holds it as a
    // plain Element for the gloss and for ToggleContext.
    if (auto* toggle = root->Q<Button>("context-toggle"))
        _uiHooks.push_back(toggle->Clicked.Subscribe([this] { ToggleContext(); }));
    _cta = root->Q<Button>("cta");
    _ctaLabel = root->Q<Label>("cta-label");
    _ctaPays = root->Q<Label>("cta-pays");
    _ctaDot = root->Q<Element>("cta-dot");
    if (_cta != nullptr) _uiHooks.push_back(_cta->Clicked.Subscribe([this] { CommitSelection(); }));
    // This pass reaches what the document itself brings. The cells do not exist yet, so
    // BuildRowGroup glosses each one as it makes it.
    GlossTheScreen();
    _context.Feel().ArmOnFirstGesture(root);

    _flow->BindBalance(root->Q<Label>("balance-amount"));
    _flow->BindError(_betlineError, [this] { SyncDockSummary(); });
    _flow->SetPlaceWord("card");
    _banner = std::make_unique<RoundCards::ResultBanner>(root, kPrefix, _context.Amounts(),
                                                         RoundCards::ResultBanner::Kind::Lost);
    RoundCards::StakeRailRules rules;
    rules.StakeCut = RoundCards::StakeRailRules::Cut::WholeHalf;
    rules.Tap = RoundCards::StakeRailRules::Feedback::PulseOnly;
    // The call to action shows the stake: every change re-renders it.
    rules.AfterSet = [this] { RenderCta(); };
    // FIXME: the rail ends its "is-bumped" on the label's own scheduler, so a bump under way when
    // the screen stops still ends (harmless: the label lives with the document).
    _rail = std::make_unique<RoundCards::StakeRail>(
        root, std::move(rules), [this] { return _flow ? static_cast<float>(_flow->FastMs()) : 1.0f; },
        _context.Feedback);

    VirtualSports::SportGloss::HideScrollers(_boardScroll);
    VirtualSports::SportGloss::HideScrollers(_historyScroll);
    if (_teamAName != nullptr) _teamAName->SetText(VirtualSports::SportText::Upper(VkBoard::Teams[0]));
    if (_teamBName != nullptr) _teamBName->SetText(VirtualSports::SportText::Upper(VkBoard::Teams[1]));
    if (_ruleLine != nullptr) _ruleLine->SetText(std::string(VkTexts::kRuleLine));
    // Written once: a later change of currency does not reach it.
    if (_stakeCurrency != nullptr)
        _stakeCurrency->SetText(_context.OnDemo() ? "" : _context.Amounts().Symbol());

    // Tabs are bound in the order of Groups, so a position in Groups is also the index ShowGroup
    // takes. Reordering Groups changes which market is open at the start.
    _marketTabs = std::make_unique<VirtualSports::MarketTabs>(
        VirtualSports::MarketTabRules{_boardScroll, std::string(kRowClass), {}});
    for (const GroupDef& group : Groups)
        (void)_marketTabs->Bind(root, group.Tab, group.Group);
    // No cells yet: the first group has no rows and the board starts collapsed.
    _marketTabs->ShowGroup(0);
    RenderBetline();
}

void VirtualKabaddiScreen::SetReducedMotion(bool on)
{
    // Without a root the call is ignored, not remembered, so a wish made before Attach has to be
    // repeated after it.
    if (_root == nullptr) return;
    if (on)
        _root->AddClass("reduce-motion");
    else
        _root->RemoveClass("reduce-motion");
}

// --- the raid law

void VirtualKabaddiScreen::BuildRaidLaw()
{
    if (_raidLaw == nullptr) return;
    // Whatever the panel held goes first, so building it again does not double the rows.
    _raidLaw->Clear();
    for (const VkRaidDef& raid : VkBoard::RaidLaw()) {
        auto row = NewBox("vk__law-row");
        row->AddClass(raid.ToRaider ? "vk__law-row--raider" : "vk__law-row--defence");
        // The bound is inclusive: a raid worth 3 points is marked, one worth 2 is not.
        if (raid.Points >= kSuperPoints) row->AddClass("vk__law-row--super");
        row->Add(NewLabel(raid.Display, {"vk__law-name"}));
        auto track = NewBox("vk__law-track");
        auto fill = NewBox("vk__law-fill");
        // The weight is used directly as a percentage of the track, so a weight of 25 fills a
        // quarter of it. This holds only while weights stay between 0 and 100.
        fill->Style().SetWidth(Platform::Ui::Length::Percent(static_cast<float>(raid.Weight)));
        track->Add(std::move(fill));
        row->Add(std::move(track));
        row->Add(NewLabel(Rounds::RoundText::Int(raid.Weight), {"vk__law-weight", "t-num"}));
        _raidLaw->Add(std::move(row));
    }
}

// --- the board

void VirtualKabaddiScreen::BuildBoard()
{
    for (const GroupDef& group : Groups)
        BuildRowGroup(group);
}

// Makes the cells of one market. It walks the whole board and keeps the bets of this group, so the
// buttons stand in the order of VkBoard::All. Each button is built with its labels, a MarketCell
// is given plain pointers to them, and the finished buttons are laid out in rows at the end.
void VirtualKabaddiScreen::BuildRowGroup(const GroupDef& def)
{
    Element* group = _root->Q<Element>(def.Group);
    // A group the document lacks is skipped whole: its bets get no button and no entry in _cells.
    if (group == nullptr) return;
    std::vector<std::shared_ptr<Element>> buttons;
    for (const VkBet& bet : VkBoard::All()) {
        if (bet.Group() != def.Key) continue;
        auto button = std::make_shared<Button>();
        button->AddClass(kCellClass);
        // The two winner bets get a class each, so the styles can tell the sides apart.
        if (bet.Key() == "winner_a") button->AddClass("vk__cell--a");
        if (bet.Key() == "winner_b") button->AddClass("vk__cell--b");
        // Named for the host's flows and tests to find the cell.
        button->SetName("bet-" + bet.Key());
        button->Add(NewBox("vk__cell-rib"));
        auto head = NewBox("vk__cell-head");
        head->Add(NewLabel(bet.Label(), {"vk__cell-name"}));
        head->Add(NewLabel(std::string(VkTexts::kCellMark), {"vk__cell-mark"}));
        button->Add(std::move(head));
        // Starts blank and marked empty; ApplyPrice below gives the cell its first look at the
        // prices.
        auto odds = NewLabel("", {"vk__cell-odds", "t-num", MarketCell::kEmptyClass});
        // Taken before the move, which leaves odds empty. From then on the button's tree owns the
        // label and the cell only points to it; the chance and stake labels below follow the same
        // pattern.
        Label* oddsLabel = odds.get();
        button->Add(std::move(odds));
        auto foot = NewBox("vk__cell-foot");
        auto chance = NewLabel(bet.ChanceLabel(), {"vk__cell-chance", "t-num"});
        auto stake = NewLabel("", {"vk__cell-stake", "t-num"});
        Label* chanceLabel = chance.get();
        Label* stakeLabel = stake.get();
        foot->Add(std::move(chance));
        foot->Add(std::move(stake));
        button->Add(std::move(foot));
        VirtualSports::SportGloss::Gloss(button.get(), kPrefix);

        // The formatter captures its own copy of the context's amounts, taken as the cell is made,
        // so it does not reach back into the screen when it runs.
        auto cell = std::make_unique<MarketCell>(
            bet.Key(), button.get(), stakeLabel, oddsLabel, chanceLabel,
            VirtualSports::MarketCellRules{[amounts = _context.Amounts()](const Platform::Decimal& value) {
                return amounts.Amount(value);
            }});
        // Stays valid after the move into _cells, since moving a unique_ptr does not move the cell
        // it owns. The click hook relies on this for as long as the entry stands.
        MarketCell* raw = cell.get();
        _uiHooks.push_back(button->Clicked.Subscribe([this, raw] { OnCellPressed(raw); }));
        // A later selection of the same key takes the entry.
        if (_selected != nullptr && _selected->Key() == bet.Key()) _selected = nullptr;
        // Assigning over an existing entry destroys the cell it held, which is why a _selected
        // with this key has to be cleared before this line.
        _cells[bet.Key()] = std::move(cell);
        // Prices adopted before the board was built reach the cell here; later ones come through
        // AdoptPrices.
        ApplyPrice(raw);
        buttons.push_back(std::move(button));
    }
    (void)VirtualSports::RowGrid::Lay(group, buttons, def.PerRow, kRowClass);
}

// --- gloss

void VirtualKabaddiScreen::GlossTheScreen()
{
    using VirtualSports::SportGloss;
    SportGloss::GlossEvery(_root, "chip", kPrefix);
    SportGloss::GlossEvery(_root, kCellClass, kPrefix);
    SportGloss::GlossEvery(_root, "betslip__step", kPrefix);
    SportGloss::GlossEvery(_root, "vk__stake-quick", kPrefix);
    // The name is left empty, so the element is found by its class alone.
    SportGloss::Gloss(_root->Q<Element>({}, "vk__stake"), kPrefix);
    SportGloss::Gloss(_contextToggle, kPrefix);
}

// --- prices

void VirtualKabaddiScreen::ApplyPrice(MarketCell* cell)
{
    if (cell == nullptr) return;
    // The cell is given the whole map and finds its own price in it. The call to action is
    // rendered after it so that it does not keep a figure from the old price.
    cell->ShowPrice(_prices);
    RenderCta();
}

// The map is replaced, not merged: if winner_a and winner_b had prices and the new map names
// winner_a alone, winner_b has none afterwards. The assignment must come before the loop, because
// ApplyPrice reads _prices, and the loop visits every cell so that dropped prices are noticed too.
void VirtualKabaddiScreen::AdoptPrices(const VirtualSports::SportPrices::PriceMap& published)
{
    _prices = published;
    for (auto& [key, cell] : _cells)
        ApplyPrice(cell.get());
}

// --- the context panel

void VirtualKabaddiScreen::ToggleContext()
{
    (void)VirtualSports::SportContext::Toggle(_contextPanel, _contextToggle, _context.Feedback.get());
}

} // namespace Casino::Games::VirtualKabaddi
