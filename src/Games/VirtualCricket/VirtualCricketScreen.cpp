/*
 * Binds the layout document to the screen and keeps the board, the pick, the prices and the call
 * to action in step. Attach runs once and in order: the flow finds the root, Bind looks up
 * elements and makes the rail and tabs, the pre-match card and the cells are built, and the feed
 * starts when the motion timings are ready. Taps and tab changes both end in Pick or PickFirstIn,
 * which store the picked key, repaint the marks and refresh the call to action. The cells live in
 * a map by key, and a second list of raw pointers keeps them in the card's order.
 */
#include "Games/VirtualCricket/VirtualCricketScreen.h"

#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameKit/RoundCards/TablePacing.h"
#include "GameKit/VirtualSports/SportContext.h"
#include "GameKit/VirtualSports/SportGloss.h"
#include "GameKit/VirtualSports/SportText.h"
#include "Games/VirtualCricket/VcGroundElement.h"
#include "Platform/Core/Culture.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Casino::Games::VirtualCricket {

using Models::Money;
using Models::RoundPhase;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Platform::Ui::PickingMode;
using VirtualSports::MarketCell;
using VirtualSports::SportGloss;
using VirtualSports::SportText;

namespace {

// The tab and group names in the order of the markets.
constexpr std::pair<std::string_view, std::string_view> kMarketPairs[] = {
    {"tab-result", "group-result"}, {"tab-total", "group-total"}, {"tab-band", "group-band"},
    {"tab-wicket", "group-wicket"}, {"tab-six", "group-six"},
};

// Builds a label that only displays text, ready to be moved into a parent.
std::shared_ptr<Label> MakeLabel(std::string text, std::initializer_list<std::string_view> classes)
{
    auto label = std::make_shared<Label>(std::move(text));
    for (std::string_view cls : classes)
        label->AddClass(cls);
    // The label takes no part in hit testing, so a tap on it goes to the element beneath instead
    // of stopping here.
    label->SetPickingMode(PickingMode::Ignore);
    return label;
}

// The container counterpart of MakeLabel: the caller fills the box first, then moves it into its
// parent.
std::shared_ptr<Element> MakeBox(std::initializer_list<std::string_view> classes)
{
    auto box = std::make_shared<Element>();
    for (std::string_view cls : classes)
        box->AddClass(cls);
    box->SetPickingMode(PickingMode::Ignore);
    return box;
}

} // namespace

void VirtualCricketScreen::Install()
{
    VirtualCricketScreenComponent::Install();
}

VirtualCricketScreen::VirtualCricketScreen(FeedFactory feedFactory) : _feedFactory(std::move(feedFactory)) {}

// Detach runs here even when the host has already called it or never attached the screen, so it
// must cope with a second run and with members still null.
VirtualCricketScreen::~VirtualCricketScreen()
{
    Detach();
}

// Answers 100 while no rail exists, so callers need not know whether Attach has run.
Money VirtualCricketScreen::Stake() const
{
    return _rail ? _rail->Stake() : Money(Platform::Decimal(DefaultStake));
}

// The map compares keys transparently, so the lookup needs no temporary string. A key without a
// bet gives an empty Money and, unlike operator[], adds no entry that would look like a stake.
Money VirtualCricketScreen::CurrentStakeOn(std::string_view key) const
{
    const auto it = _staked.find(key);
    return it == _staked.end() ? Money() : it->second;
}

// A server minimum that is zero or negative counts as not sent. With 25 from the server the answer
// is 25; with 0 it is the card's own minimum.
Money VirtualCricketScreen::MinStakeNow() const
{
    return _serverMin.IsPositive() ? _serverMin : VcBoard::MinStake();
}

std::string VirtualCricketScreen::Amount(const Money& amount) const
{
    // Demo credits carry no currency.
    const std::string symbol = _context.OnDemo() ? std::string() : _context.Amounts().Symbol();
    return amount.ToDisplay(symbol, &Platform::Culture::Current(), 2);
}

// The three step times share one helper and differ only in the member they point it at. _motion is
// null until Attach has stored it, so the helper is also called with a null pointer.
int64_t VirtualCricketScreen::FastMs() const
{
    return RoundCards::TablePacing::Ms(_motion.get(), &Client::Feel::MotionTokens::FastMs);
}

int64_t VirtualCricketScreen::NormalMs() const
{
    return RoundCards::TablePacing::Ms(_motion.get(), &Client::Feel::MotionTokens::NormalMs);
}

int64_t VirtualCricketScreen::SlowMs() const
{
    return RoundCards::TablePacing::Ms(_motion.get(), &Client::Feel::MotionTokens::SlowMs);
}

// --- start-up

void VirtualCricketScreen::Attach(Element* documentRoot, Client::Framework::GameContext context)
{
    // Returns before any member changes, so a later call with a real root can still attach.
    if (documentRoot == nullptr) {
        Platform::Log::Error("VirtualCricketScreen: needs its layout document " + std::string(kDocumentPath) +
                             ".");
        return;
    }
    // A second call is ignored, context included. Without this the buttons would be subscribed
    // twice and the ground and odds labels inserted twice.
    if (_root != nullptr) return;
    _context = std::move(context);
    // The flow comes first because it supplies the root that every lookup below starts from, and
    // Bind hands it the balance, countdown and error elements.
    _flow = std::make_unique<RoundCards::RoundTableFlow>();
    _root = _flow->AttachUnder(*documentRoot, kRootName, _context);
    // Must run before BuildPreMatch, which fills containers that Bind looks up and skips those
    // still null.
    Bind();
    BuildPreMatch();
    BuildBoard();
    // StartMotion takes "reduce-motion" off the root before the timings are read.
    _motion = _flow->StartMotion(_ladder, _context.Feedback, _life.Bind([this] { StartFeed(); }));
}

// Lookups come first, then handlers, then the rail, and the tabs last: showing a group runs
// RenderCta and FitCells, which read the button, labels and scroller found above. The elements are
// held as raw pointers, null when the layout has no such name, so the direct uses here test them.
void VirtualCricketScreen::Bind()
{
    Element* root = _root;
    _history = root->Q<Element>("history");
    _historyEmpty = root->Q<Element>("history-empty");
    _historyScroll = root->Q<Platform::Ui::ScrollView>("history-scroll");
    _phaseBar = root->Q<Element>("phase-bar");
    _phaseLabel = root->Q<Label>("phase-label");
    _phaseClock = root->Q<Label>("phase-clock");
    _board = root->Q<Element>("board");
    _boardScroll = root->Q<Platform::Ui::ScrollView>("board-scroll");
    _stage = root->Q<Element>("stage");
    _ballsA = root->Q<Element>("balls-a");
    _ballsB = root->Q<Element>("balls-b");
    _inningsA = root->Q<Element>("innings-a");
    _inningsB = root->Q<Element>("innings-b");
    _teamAName = root->Q<Label>("team-a-name");
    _teamBName = root->Q<Label>("team-b-name");
    _teamAScore = root->Q<Label>("team-a-score");
    _teamBScore = root->Q<Label>("team-b-score");
    _teamAWkts = root->Q<Label>("team-a-wkts");
    _teamBWkts = root->Q<Label>("team-b-wkts");
    _verdict = root->Q<Label>("verdict");
    _sealedLine = root->Q<Label>("sealed-line");
    _resumeLine = root->Q<Label>("resume-line");
    _resumeFair = root->Q<Button>("resume-fair");
    _prematch = root->Q<Element>("prematch");
    _prematchNote = root->Q<Label>("prematch-note");
    _weightBar = root->Q<Element>("weight-bar");
    _weightKeys = root->Q<Element>("weight-keys");
    _methodBar = root->Q<Element>("method-bar");
    _facts = root->Q<Element>("facts");
    _slip = root->Q<Element>("slip");
    _slipRows = root->Q<Element>("slip-rows");
    _betlineTotal = root->Q<Label>("betline-total");
    _betlineError = root->Q<Label>("betline-error");
    _place = root->Q<Button>("place");
    _ctaLabel = root->Q<Label>("cta-label");
    _ctaAmount = root->Q<Label>("cta-amount");
    _balanceAmount = root->Q<Label>("balance-amount");
    _contextPanel = root->Q<Element>("context");
    _contextToggle = root->Q<Button>("context-toggle");
    _contextScroll = root->Q<Platform::Ui::ScrollView>("context-scroll");
    _social = root->Q<Label>("social");
    _trendOverLabel = root->Q<Label>("trend-over-label");
    _trendOver = root->Q<Label>("trend-over");
    _trendSix = root->Q<Label>("trend-six");
    _trendWkts = root->Q<Label>("trend-wkts");

    // The handler captures this, so its subscription is kept in _uiHooks and must not outlive the
    // screen.
    if (_place != nullptr) _uiHooks.push_back(_place->Clicked.Subscribe([this] { OnPlacePressed(); }));
    if (_stage != nullptr) {
        auto ground = std::make_shared<VcGroundElement>();
        ground->AddClass("vc__ground");
        ground->SetPickingMode(PickingMode::Ignore);
        // Taken before the move below, which leaves the shared pointer empty; from then on the
        // stage keeps the ground alive.
        _ground = ground.get();
        // Index 0 puts the ground ahead of the stage's existing children, so the scoreboard parts
        // keep their order after it.
        _stage->Insert(0, std::move(ground));
    }
    if (_contextToggle != nullptr)
        _uiHooks.push_back(_contextToggle->Clicked.Subscribe([this] { ToggleContext(); }));

    _flow->BindBalance(_balanceAmount);
    _flow->BindCountdown(_phaseBar, _phaseClock);
    _flow->BindError(_betlineError, [this] { SyncErrorLine(); });
    GlossTheScreen();
    _context.Feel().ArmOnFirstGesture(root);
    _banner = std::make_unique<RoundCards::ResultBanner>(root, kPrefix, _context.Amounts(),
                                                         RoundCards::ResultBanner::Kind::Lost);
    RoundCards::StakeRailRules rules;
    rules.Presets = {std::begin(kPresets), std::end(kPresets)};
    // The stake shown is the stake sent: cut to cents.
    rules.StakeCut = RoundCards::StakeRailRules::Cut::Cents;
    // FIXME: a pulse with no tick is the kit's PulseOnly once the rail has it; a silent tick
    // stands in for it here.
    rules.TickVolume = 0.0f;
    RoundCards::StakeWindow window;
    // The rail uses the card's minimum and not MinStakeNow, so a minimum sent by the server
    // doesn't move it.
    window.Minimum = [] { return VcBoard::MinStake(); };
    // The server's largest stake is checked when a bet is placed, not kept off the rail.
    window.Maximum = [] { return Money(); };
    window.Safest = [] { return Money(); };
    // The call to action quotes the stake, so it is redrawn whenever the rail sets a new one.
    window.AfterSet = [this] { RenderCta(); };
    // The duration is passed as a function because the rail is made before _motion is stored; a
    // number read here would freeze the value used before the timings resolve.
    _rail = std::make_unique<RoundCards::StakeRail>(
        root, std::move(rules), [this] { return static_cast<float>(FastMs()); }, _context.Feedback,
        std::move(window), _context.Amounts());

    SportGloss::HideScrollers(_boardScroll);
    SportGloss::HideScrollers(_historyScroll);
    SportGloss::HideScrollers(_contextScroll);
    // The viewport may have no width yet when the cells are built, so they are fitted again on
    // each geometry change. This callback isn't held in _uiHooks; the lifetime watch is what stops
    // it from touching the screen after the end.
    if (_boardScroll != nullptr)
        _boardScroll->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            [watch = _life.Watch(), this](Platform::Ui::GeometryChangedEvent&) {
                if (!watch.Ended()) FitCells();
            });

    if (_teamAName != nullptr) _teamAName->SetText(SportText::Upper(VcBoard::Teams[0]));
    if (_teamBName != nullptr) _teamBName->SetText(SportText::Upper(VcBoard::Teams[1]));
    if (_prematchNote != nullptr)
        _prematchNote->SetText("one over · " + std::to_string(VcBoard::kWicketsPerInnings) +
                               " wickets a side");
    // The invariant culture keeps the decimal point whatever the player's language: a line of 12.5
    // reads "OVER 12.5", never "12,5".
    if (_trendOverLabel != nullptr)
        _trendOverLabel->SetText("OVER " +
                                 VcBoard::TotalLines()[1].ToString("0.0", &Platform::Culture::Invariant()));
    // FIXME: the fairness panel opens from "resume-fair" with the round results.
    BindMarketTabs();
    ShowGroup(0);
    RenderBetline();
}

// Binds each tab to its group and records which market the group shows. Tab indexes count only the
// pairs that were bound, so they can differ from the market's own number, and a market must be
// read through _groupMarkets.
void VirtualCricketScreen::BindMarketTabs()
{
    VirtualSports::MarketTabRules rules;
    rules.Scroller = _boardScroll;
    rules.AfterShow = [this](int index) {
        _openMarket = index;
        // A pick in the market shown stays; another market picks its first selection silently.
        const VcBet* picked = _picked ? VcBoard::Find(*_picked) : nullptr;
        // The range is tested before the list is indexed. An index outside it leaves the pick
        // alone and only redraws the call to action.
        const bool inMarket = index >= 0 && index < static_cast<int>(_groupMarkets.size()) &&
                              picked != nullptr &&
                              picked->Market() == _groupMarkets[static_cast<std::size_t>(index)];
        if (inMarket)
            RenderCta();
        else if (index >= 0 && index < static_cast<int>(_groupMarkets.size()))
            PickFirstIn(_groupMarkets[static_cast<std::size_t>(index)]);
        else
            RenderCta();
        FitCells();
    };
    _marketTabs = std::make_unique<VirtualSports::MarketTabs>(std::move(rules));
    for (std::size_t i = 0; i < std::size(kMarketPairs); ++i) {
        // A pair the layout lacks is skipped. If the third pair (i = 2) fails, the fourth becomes
        // tab 2 and _groupMarkets[2] holds market 3.
        if (!_marketTabs->Bind(_root, kMarketPairs[i].first, kMarketPairs[i].second)) continue;
        // The pair just bound is the last one counted. Both lists grow together, so one index
        // serves them both.
        _groups.push_back(_marketTabs->Group(_marketTabs->Count() - 1));
        _groupMarkets.push_back(static_cast<VcMarket>(i));
    }
}

void VirtualCricketScreen::GlossTheScreen()
{
    SportGloss::GlossEvery(_root, "chip", kPrefix);
    SportGloss::GlossEvery(_root, "vc__cell", kPrefix);
    SportGloss::GlossEvery(_root, "betslip__step", kPrefix);
    const auto rows = _root->Query<Element>({}, "vc__stake-row");
    // Only the first stake row is glossed; the test is needed because front() on an empty list is
    // undefined.
    if (!rows.empty()) SportGloss::Gloss(rows.front(), kPrefix);
    SportGloss::Gloss(_contextToggle, kPrefix);
    SportGloss::Gloss(_place, kPrefix);
}

// Fills the four parts of the card from the board's constants. Each container is cleared first, so
// building again replaces the content instead of doubling it. Names and weights are paired by
// index, so their arrays must keep the same length and order.
void VirtualCricketScreen::BuildPreMatch()
{
    const auto& outcomes = VcBoard::DeliveryOutcomes;
    if (_weightBar != nullptr) {
        _weightBar->Clear();
        for (std::size_t i = 0; i < outcomes.size(); ++i) {
            auto seg = MakeBox({"vc__weight-seg"});
            seg->AddClass("vc__weight-seg--w" + std::string(outcomes[i]));
            if (i + 1 == outcomes.size()) seg->AddClass("is-last");
            // Segments share the bar's free width in proportion to their weights: two segments
            // weighted 3 and 1 would take three quarters and one quarter of it.
            seg->Style().SetFlexGrow(static_cast<float>(VcBoard::DeliveryWeights[i]));
            _weightBar->Add(std::move(seg));
        }
    }
    if (_weightKeys != nullptr) {
        _weightKeys->Clear();
        for (std::size_t i = 0; i < outcomes.size(); ++i) {
            auto key = MakeBox({"vc__weight-key"});
            key->Add(MakeLabel(std::string(outcomes[i]), {"vc__weight-key-face", "t-num"}));
            key->Add(
                MakeLabel(std::to_string(VcBoard::DeliveryWeights[i]), {"vc__weight-key-count", "t-num"}));
            _weightKeys->Add(std::move(key));
        }
    }
    if (_methodBar != nullptr) {
        _methodBar->Clear();
        const auto& labels = VcBoard::MethodLabels;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            auto chip = MakeBox({"vc__method-chip"});
            if (i + 1 == labels.size()) chip->AddClass("is-last");
            chip->Add(MakeLabel(SportText::Upper(labels[i]), {"vc__method-name"}));
            // Shows the weight against the sum of all method weights: 3 out of 20 reads "3 / 20".
            chip->Add(MakeLabel(std::to_string(VcBoard::MethodWeights[i]) + " / " +
                                    std::to_string(VcBoard::MethodWeightTotal()),
                                {"vc__method-count", "t-num"}));
            _methodBar->Add(std::move(chip));
        }
    }
    if (_facts != nullptr) {
        _facts->Clear();
        for (const std::string& line : VcBoard::MatchFacts())
            _facts->Add(MakeLabel(line, {"vc__fact"}));
    }
}

// --- the board

void VirtualCricketScreen::BuildBoard()
{
    // Cells write money through Amount, so they too leave out the currency symbol in demo play.
    VirtualSports::MarketCellRules rules;
    rules.Amount = [this](const Platform::Decimal& value) { return Amount(Money(value)); };
    for (const VcBet& bet : VcBoard::All()) {
        // Elements are matched by name prefix plus bet key. A bet without a button gets no cell;
        // CellOf then answers null for it and PickFirstIn passes over it.
        auto* button = _root->Q<Button>("bet-" + bet.Key());
        if (button == nullptr) continue;
        if (auto* name = _root->Q<Label>("name-" + bet.Key())) name->SetText(bet.Label());
        auto* chance = _root->Q<Label>("chance-" + bet.Key());
        if (chance != nullptr) chance->SetText(bet.ChanceLabel());
        auto odds = std::make_shared<Label>();
        odds->AddClass("vc__cell-odds");
        odds->AddClass("t-num");
        odds->AddClass(MarketCell::kEmptyClass);
        // Kept for the cell before the label is moved into the button, which owns it from then on.
        Label* oddsLabel = odds.get();
        // The odds sit just before the chance when the chance is the button's own child.
        const int at = chance != nullptr ? button->IndexOf(*chance) : -1;
        // The index is -1 when there is no chance label or it sits deeper in the button; the odds
        // then go at the end.
        if (at >= 0)
            button->Insert(static_cast<std::size_t>(at), std::move(odds));
        else
            button->Add(std::move(odds));
        auto cell = std::make_unique<MarketCell>(bet.Key(), button, _root->Q<Label>("stakeon-" + bet.Key()),
                                                 oddsLabel, chance, rules);
        // The map owns the cell, and its heap address stays the same as the map grows. The order
        // list and the tap handler rely on that, so a cell must not be erased while either still
        // refers to it.
        MarketCell* raw = cell.get();
        _cells.emplace(bet.Key(), std::move(cell));
        _cellOrder.push_back(raw);
        _uiHooks.push_back(button->Clicked.Subscribe([this, raw] { Pick(raw, true); }));
        // Paints whatever prices are held now; AdoptPrices repaints the cell when a list arrives.
        ApplyPrice(*raw);
    }
}

MarketCell* VirtualCricketScreen::CellOf(std::string_view key)
{
    const auto it = _cells.find(key);
    return it == _cells.end() ? nullptr : it->second.get();
}

// Makes one cell the only pick. The flag is worked out again for every cell, so the former pick
// loses its mark without being remembered. Taps pass true for feedback; picks that follow a tab
// change pass false and stay silent.
void VirtualCricketScreen::Pick(MarketCell* cell, bool feedback)
{
    if (cell == nullptr) return;
    // The key is stored rather than the cell, so the bet can be looked up on the board wherever
    // the pick is used.
    _picked = cell->Key();
    for (MarketCell* each : _cellOrder)
        each->SetFlag(kPickedClass, each->Key() == *_picked);
    if (feedback) {
        Client::Feel::GameFeedback& feel = _context.Feel();
        feel.LightPulse();
        feel.Play(Client::Feel::GameSound::BetTick, kPickVolume);
    }
    RenderCta();
}

// Walks the bets in the card's order and takes the first of this market that has a cell, which
// need not be the market's first bet.
void VirtualCricketScreen::PickFirstIn(VcMarket market)
{
    for (const VcBet& bet : VcBoard::All()) {
        if (bet.Market() != market) continue;
        if (MarketCell* cell = CellOf(bet.Key())) {
            Pick(cell, false);
            return;
        }
    }
    // No bet of this market has a cell. The pick is cleared so that the call to action can't offer
    // a selection from the market just left.
    _picked.reset();
    for (MarketCell* each : _cellOrder)
        each->SetFlag(kPickedClass, false);
    RenderCta();
}

void VirtualCricketScreen::ShowGroup(int index)
{
    // The tabs show the group and scroll the board home; AfterShow keeps the pick and fits the cells.
    if (_marketTabs) _marketTabs->ShowGroup(index);
}

// Opens the market's tab, which may change the pick through AfterShow, and then marks the cell.
// The highlight is separate from the pick, and a key that matches no cell removes it everywhere.
void VirtualCricketScreen::FocusSelection(VcMarket market, const std::string& key)
{
    for (std::size_t i = 0; i < _groupMarkets.size(); ++i)
        if (_groupMarkets[i] == market) ShowGroup(static_cast<int>(i));
    for (MarketCell* each : _cellOrder)
        each->SetFlag(kHighlitClass, each->Key() == key);
}

// Derives the button's text, amount and state from the pick, the phase and the stake, so it must
// run after a change to any of them. A missing pick is reported before a closed phase, and a
// picked key the board doesn't know counts as no pick.
void VirtualCricketScreen::RenderCta()
{
    if (_place == nullptr) return;
    const VcBet* selection = _picked ? VcBoard::Find(*_picked) : nullptr;
    const bool open = _phase == RoundPhase::Open;
    const bool enabled = selection != nullptr && open;
    if (_ctaLabel != nullptr) {
        if (selection == nullptr)
            _ctaLabel->SetText("CHOOSE A SELECTION");
        else if (open)
            _ctaLabel->SetText("BET" + std::string(VcBoard::kTwoSpaces) +
                               SportText::Upper(selection->Label()));
        else
            _ctaLabel->SetText("BETTING CLOSED");
    }
    // The amount is emptied whenever the button is disabled, so no stake is quoted for a bet that
    // can't be placed.
    if (_ctaAmount != nullptr)
        _ctaAmount->SetText(enabled ? Stake().ToDisplay(&Platform::Culture::Current(), 2) : std::string());
    _place->SetEnabled(enabled);
}

// Sizes the cells so that three of them and the two gutters between them fill the visible width.
// At a width of 320 and a gutter of 10, each cell gets (320 - 20) / 3 = 100.
void VirtualCricketScreen::FitCells()
{
    if (_boardScroll == nullptr || _cellOrder.empty()) return;
    float width = _boardScroll->ContentViewport().ContentRect().Width;
    // Written as a negated test so that NaN, for which every comparison is false, is caught along
    // with zero. The scroller's own width is tried next; if that fails too, the cells keep their
    // widths until the next call.
    if (!(width > 0)) width = _boardScroll->ContentRect().Width;
    if (!(width > 0)) return;
    // The first cell's gutter stands for all of them; a negative or NaN value counts as 0.
    float gutter = _cellOrder.front()->Gutter();
    if (!(gutter >= 0)) gutter = 0;
    const float cell = (width - 2 * gutter) / static_cast<float>(CellsInView);
    // In a very narrow view the gutters outgrow the width: 15 wide with gutters of 10 gives a
    // negative size, which is not applied.
    if (!(cell > 0)) return;
    for (MarketCell* each : _cellOrder)
        each->SetWidth(cell);
}

// The new list replaces the old one whole rather than merging with it, so a price missing from it
// is gone from _prices. Every cell is repainted afterwards, since each one reads the map only when
// ApplyPrice runs.
void VirtualCricketScreen::AdoptPrices(VcPrices::PriceMap published)
{
    _prices = std::move(published);
    for (MarketCell* each : _cellOrder)
        ApplyPrice(*each);
}

void VirtualCricketScreen::ApplyPrice(MarketCell& cell)
{
    // The kit's rule: "1.90×", a published chance as a percentage kept past a list without one.
    cell.ShowPrice(_prices);
}

void VirtualCricketScreen::ToggleContext()
{
    VirtualSports::SportContext::Toggle(_contextPanel, _contextToggle, &_context.Feel());
}

} // namespace Casino::Games::VirtualCricket
