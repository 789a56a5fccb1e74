/*
 * Runs the Diamonds table: it binds the layout's elements, keeps stake, bounds and balance in step
 * with the slip, and builds the gem cells and the odds sheet. OnEnable binds first, and StartTable
 * follows once the motion tokens resolve, creating the client and asking for bounds, wins and
 * prices. Tray geometry leads to FitStones, which either resizes the cells or rebuilds them for a
 * new row plan. The replies and timers here run through _life, which OnDisable ends, and _state
 * holds back stake changes and cell rebuilds while a hand is being drawn.
 */
#include "Games/Diamonds/DiamondsScreen.h"

#include "Feel/Money/AmountTexts.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/NumberTicker.h"
#include "GameKit/Framework/ScreenInstall.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "GameKit/Framework/StakeSlip.h"
#include "GameKit/Live/PublishedPrices.h"
#include "Games/Diamonds/DiamondsGems.h"
#include "Games/Diamonds/DiamondsHands.h"
#include "Games/Diamonds/DiamondsLayout.h"
#include "Games/Diamonds/DiamondsLiveClient.h"
#include "Games/Diamonds/DiamondsRules.h"
#include "Games/Diamonds/DiamondsTexts.h"
#include "Games/Diamonds/DiamondsTrayArt.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Events/Events.h"

#include <cmath>

namespace Casino::Games::Diamonds {

using Client::Feel::Money;
using Platform::Decimal;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

constexpr std::string_view kLog = "[games] diamonds: ";
constexpr std::string_view kShown = "is-shown";
constexpr std::string_view kBreathing = "is-breathing";
constexpr std::string_view kGrouped = "is-grouped";
constexpr std::string_view kLanded = "is-landed";

int64_t Whole(float ms)
{
    return Client::Framework::ScreenTimers::WholeMs(ms);
}

} // namespace

// A maximum of 0 means none, so the stake has no upper bound until AdoptBounds brings one.
DiamondsScreen::DiamondsScreen(Client::Framework::GameContext context)
    : _stake(DiamondsStake::DefaultStake), _minStake(DiamondsStake::MinStake), _maxStake(0),
      _context(std::move(context))
{
    _flow.SetHooks(Flow::HooksOf(*this, &DiamondsTexts::Describe, nullptr));
}

DiamondsScreen::~DiamondsScreen() = default;

Decimal DiamondsScreen::Stake() const
{
    // _stake outlives the slip: OnDisable drops the slip, and the next Bind hands _stake to the
    // new one.
    return _slip ? _slip->Stake() : _stake;
}

// ---- lifecycle

void DiamondsScreen::OnEnable()
{
    Element* root = Client::Framework::LayerRootOf(GameObject(), kRootName,
                                                   std::string(kLog) + "DiamondsScreen", kLayoutPath);
    if (root == nullptr) return;
    // Bind and the steps after it wrap their callbacks in _life, so the renewal has to come before
    // them.
    _life.Renew();
    _flow.DropHeld();
    Bind(*root);
    // On the first enable there are no cells yet, so this starts no shimmer; StartTable starts it
    // after building them.
    SetReducedMotion(false);
    _motion->ResolveWhenReady(_life.Bind([this] { StartTable(); }));
}

void DiamondsScreen::OnDisable()
{
    // Ended first, so callbacks bound to this life are cut off before the objects they use are
    // torn down below.
    _life.End();
    StopTumble();
    StopShimmer();
    if (_socialTimer) _socialTimer->Cancel();
    _socialTimer.reset();
    if (_ticker) _ticker->Stop();
    _ticker.reset();
    _flow.Cancel();
    _flow.SetBusy(false);
    _wallet.reset();
    DropClient();
    _clicks.clear();
    _slip.reset();
    // Lets StartTable run again on the next enable.
    _started = false;
    // A screen closed in the middle of a draw would otherwise come back as Drawing, with the stake
    // locked and the action disabled.
    _state = DiamondsBetState::Idle;
}

void DiamondsScreen::Bind(Element& root)
{
    _root = root.Self();
    _clicks.clear();
    _motion = std::make_shared<Client::Feel::MotionTokens>(_root.get());
    _ladder = std::make_unique<Client::Feel::CelebrationLadder>(Find("sparks"), Find("wash"), _motion);
    _ladder->PlayThrough(_context.Feedback);
    // Without the amount label there is no ticker, which is why OnDisable tests it before stopping
    // it.
    if (Label* amount = FindLabel("bigwin-amount"))
        _ticker = std::make_unique<Client::Feel::NumberTicker>(
            amount, [this](const Decimal& v) { return _context.Amounts().Amount(v); });
    _tray = DiamondsTray::In(Find("tray"));
    if (Element* tray = Find("tray"))
        tray->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { OnTrayGeometry(); }));
    _trend = Client::Framework::HistoryStrip::Bind(_root.get(), _motion, "history-strip");
    _trend->SetCapacity(TrendCapacity);

    Client::Framework::StakeLadder ladder;
    ladder.Min = DiamondsStake::MinStake;
    ladder.Default = DiamondsStake::DefaultStake;
    ladder.Step = DiamondsStake::StakeStep;
    ladder.QuickAdd = DiamondsStake::QuickAdd;
    _slip = std::make_unique<Client::Framework::StakeSlip>(_root.get(), ladder, _motion, _context.Feedback);
    _slip->SetTickVolume(StakeTickLevel);
    // The rule reads the bounds and balance at each call, so values that arrive later apply
    // without binding again. It also leaves _overMax behind for the Changed handler below, which
    // picks between showing the note and clearing it.
    _slip->SetRule([this](const Decimal& v) {
        const DiamondsStake::Clamped kept = DiamondsStake::Clamp(v, _minStake, _maxStake, _balance);
        _overMax = kept.OverMax;
        return kept.Value;
    });
    _slip->MaxTarget = [this] { return DiamondsStake::MaxOffer(_maxStake, _balance); };
    _slip->CanChange = [this] { return _state != DiamondsBetState::Drawing; };
    // Set before Changed is subscribed, so restoring the stake neither shows a note nor renders.
    _slip->SetStake(_stake);
    _clicks.push_back(_slip->Changed.Subscribe([this](const Decimal& stake) {
        _stake = stake;
        if (_overMax)
            ShowError(DiamondsTexts::OverMax(_context.Amounts().Amount(_maxStake)));
        else
            ClearError();
        Render();
    }));
    _clicks.push_back(_slip->ActionPressed.Subscribe([this] { OnAction(); }));
    Hook("odds-open", [this] { OpenOdds(true); });
    Hook("odds-close", [this] { OpenOdds(false); });
    Hook("bigwin", [this] { HideBigWin(); });
    _context.Feel().ArmOnFirstGesture(_root.get());
}

void DiamondsScreen::Hook(std::string_view name, std::function<void()> action)
{
    // A button missing from the layout is skipped. The subscription is kept in _clicks, which Bind
    // and OnDisable clear.
    if (Platform::Ui::Button* button = FindButton(name))
        _clicks.push_back(button->Clicked.Subscribe(std::move(action)));
}

void DiamondsScreen::StartTable()
{
    // Runs once per enable; a second call would fetch everything again and rebuild the cells.
    if (_started) return;
    _started = true;
    // A client that is already set is kept.
    if (!_client) _client = std::make_shared<DiamondsLiveClient>(_context.Api);
    _wallet =
        WatchBalance(_context, _life, [this](const std::optional<Decimal>& balance) { SetBalance(balance); });
    _wallet->Start();
    _client->StakeBounds(
        _life.Bind([this](const std::string& min, const std::string& max) { AdoptBounds(min, max); }));
    _client->RecentWins(_life.Bind([this](std::vector<DiamondsFeedRow> rows) { ShowSocialProof(rows); }));
    if (_context.Api)
        Live::PublishedPrices::Fetch(
            _context.Api, kSlug,
            _life.Bind([this](const Live::PublishedPrices::PriceMap& m) { AdoptTopPay(m); }));
    SetText("shape", DiamondsTexts::ShapeLine());
    // The cells must exist before StartShimmer, which gives up when there are none.
    BuildCells();
    BuildOdds();
    StartShimmer();
    Render();
}

void DiamondsScreen::SetReducedMotion(bool on)
{
    InstantTableScreen::SetReducedMotion(on);
    if (on)
        StopShimmer();
    else
        StartShimmer();
}

// ---- stake, bounds and balance

void DiamondsScreen::SetStake(const Decimal& value)
{
    if (_state == DiamondsBetState::Drawing || !_slip) return;
    // Changed shows or clears the over-maximum note and renders.
    _slip->Propose(value);
    // Copied back from the slip because the rule may have changed the proposed value, and Changed
    // need not be what updates it.
    _stake = _slip->Stake();
}

void DiamondsScreen::AdoptBounds(const std::string& min, const std::string& max)
{
    // A bound that is empty or not above 0 leaves the earlier value in place.
    if (const std::optional<Decimal> low = DiamondsStake::AdoptBound(min)) _minStake = *low;
    if (const std::optional<Decimal> high = DiamondsStake::AdoptBound(max)) _maxStake = *high;
    WriteFacts();
    // Proposes the current stake again so that it moves inside the new bounds. During a draw
    // SetStake returns at once, and the bounds then apply at the next proposal.
    SetStake(Stake());
}

void DiamondsScreen::WriteFacts()
{
    // Bounds that arrive after a hand has settled do not overwrite its line.
    if (_state == DiamondsBetState::Settled) return;
    SetText("facts", _maxStake > Decimal::Zero ? "MAX STAKE " + _context.Amounts().Amount(_maxStake) : "");
}

void DiamondsScreen::SetBalance(const std::optional<Decimal>& balance)
{
    // Stored before the slip is told, since the slip's rule and MaxTarget read this field.
    _balance = balance;
    if (_slip) _slip->SetBalance(balance);
    // An unknown balance shows as a dash, never as zero.
    SetText("slip-hint", _context.Amounts().BalanceLine(balance));
    SetText("balance-amount", _context.Amounts().BalanceFigure(balance));
}

// ---- the gem cells

void DiamondsScreen::OnTrayGeometry()
{
    const Element* tray = Find("tray");
    if (tray == nullptr) return;
    FitStones(tray->Layout().Width, tray->Layout().Height);
}

void DiamondsScreen::FitStones(float width, float height)
{
    // A tray without a finite, positive size leaves the cells as they are.
    if (!std::isfinite(width) || !std::isfinite(height) || !(width > 0) || !(height > 0)) return;
    float gutter = 0;
    if (!_cells.empty()) {
        // The first cell's left margin stands for all gutters; FitCells counts it on both sides of
        // each cell. Before any cell exists the gutter is 0.
        const float margin = _cells.front()->Resolved().MarginLeft();
        if (std::isfinite(margin) && margin > 0) gutter = margin;
    }
    const float rail = _tray ? _tray->RailDepthFor(height) : 0.0f;
    const Element* tag = Find("matchtag");
    const double usable =
        DiamondsLayout::UsableHeight(height, tag != nullptr ? tag->Layout().Height : 0.0, rail, TagShare);
    if (!(usable > 0)) return;
    const DiamondsLayout::Fit fit = DiamondsLayout::FitCells(GemCount, width, usable, gutter);
    if (fit.Side <= 0) return;
    const std::vector<int32_t> plan = DiamondsLayout::Split(GemCount, fit.Rows);
    // Rebuilding replaces the cell elements, so it is done only for a new row plan and never
    // during a draw. _plan then stays unchanged, and the first fit after the draw compares it
    // again.
    if (plan == _plan || _state == DiamondsBetState::Drawing) {
        ApplySide(fit.Side);
        return;
    }
    // Both fields are set before BuildCells, which takes its rows from the plan and its size from
    // the side.
    _plan = plan;
    _side = fit.Side;
    BuildCells();
    // New cells start with sample cuts and no marks, so the last hand has to be put back on them.
    RestoreHand();
}

void DiamondsScreen::BuildCells()
{
    Element* gems = Find("gems");
    // Done while the cells are still held, because the gem map finds its entry through the host.
    // It comes before the test for the container, so old cells are released even without one.
    for (const auto& cell : _cells)
        DiamondsGems::Unmount(cell.get());
    _cells.clear();
    if (gems == nullptr) return;
    gems->Clear();
    for (const int32_t count : _plan) {
        auto row = std::make_shared<Element>();
        row->AddClass("dm-screen__gem-row");
        row->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        gems->Add(row);
        // The second test stops at GemCount cells even if the plan adds up to more.
        for (int32_t i = 0; i < count && static_cast<int32_t>(_cells.size()) < GemCount; ++i) {
            auto cell = std::make_shared<Element>();
            cell->AddClass("dm-screen__gem");
            cell->SetPickingMode(Platform::Ui::PickingMode::Ignore);
            row->Add(cell);
            // The cell is not in _cells yet, so the size is its own index: before a draw the cells
            // show cuts 0, 1, 2 and so on.
            DiamondsGems::Mount(cell.get(), "dm-screen__gem-art", static_cast<int32_t>(_cells.size()) % 7);
            // ApplySide paints the pattern at once; this paints it again when layout changes the
            // cell's geometry.
            cell->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
                _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { PaintPattern(); }));
            _cells.push_back(cell);
        }
    }
    ApplySide(_side);
}

void DiamondsScreen::ApplySide(int32_t side)
{
    // Without a fitted side the cells keep the size their style gives them.
    if (side <= 0) return;
    _side = side;
    for (const auto& cell : _cells) {
        cell->Style().SetWidth(Platform::Ui::Length::Px(static_cast<float>(side)));
        cell->Style().SetHeight(Platform::Ui::Length::Px(static_cast<float>(side)));
    }
    PaintPattern();
}

void DiamondsScreen::RestoreHand()
{
    // Stops at the shorter list, so cells beyond the last draw keep their sample cut and are not
    // marked as landed.
    for (std::size_t i = 0; i < _lastGems.size() && i < _cells.size(); ++i) {
        DiamondsGems::Set(_cells[i].get(), _lastGems[i]);
        _cells[i]->AddClass(kLanded);
    }
    for (const auto& group : _groups)
        for (const int32_t i : group)
            if (i >= 0 && static_cast<std::size_t>(i) < _cells.size())
                _cells[static_cast<std::size_t>(i)]->AddClass(kGrouped);
    ApplySide(_side);
}

// ---- odds and prices

void DiamondsScreen::BuildOdds()
{
    Element* odds = Find("odds");
    if (odds == nullptr) return;
    odds->Clear();
    // The map holds raw pointers to labels owned by the rows just removed, so it must be emptied
    // along with them.
    _payLabels.clear();
    for (std::size_t i = 0; i < DiamondsHands::All.size(); ++i) {
        const std::string key(DiamondsHands::All[i]);
        auto row = std::make_shared<Element>();
        row->SetName("odds-" + key);
        row->AddClass("dm-screen__odds-row");
        row->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        const auto label = [&](std::string text, std::initializer_list<std::string_view> classes) {
            auto made = std::make_shared<Label>();
            made->SetText(std::move(text));
            for (const std::string_view c : classes)
                made->AddClass(std::string(c));
            made->SetPickingMode(Platform::Ui::PickingMode::Ignore);
            row->Add(made);
            return made;
        };
        label(std::string(DiamondsHands::Labels[i]), {"dm-screen__odds-name"});
        label(DiamondsTexts::OddsCount(DiamondsHands::Counts[i]), {"dm-screen__odds-count", "t-num"});
        auto pay = label("", {"dm-screen__odds-pay", "t-num"});
        // Hidden until AdoptPays has a price, so a row without one shows no empty figure.
        pay->Style().SetDisplay(Platform::Ui::Display::None);
        _payLabels[key] = pay.get();
        odds->Add(row);
    }
    // Asked for after the rows are built: AdoptPays only fills labels already in _payLabels, and
    // an answer before that would be lost.
    if (_context.Api)
        Live::PublishedPrices::FetchOutcomes(
            _context.Api, kSlug,
            _life.Bind([this](const Live::PublishedPrices::PriceMap& map) { AdoptPays(map); }));
}

void DiamondsScreen::AdoptPays(const std::map<std::string, std::string, std::less<>>& pays)
{
    // Walks the labels, not the prices, so an unknown key in the reply is ignored and a hand
    // without a usable price keeps what it shows.
    for (const auto& [key, label] : _payLabels) {
        const auto found = pays.find(key);
        if (found == pays.end()) continue;
        const std::optional<std::string> text = Live::PublishedPrices::Label(found->second);
        if (!text || text->empty()) continue;
        label->SetText(*text);
        label->Style().SetDisplay(Platform::Ui::Display::Flex);
    }
}

void DiamondsScreen::AdoptTopPay(const std::map<std::string, std::string, std::less<>>& prices)
{
    const auto found = prices.find("hand");
    // A price that arrives after the settle must not replace the settled hand's figures in these
    // labels.
    if (found == prices.end() || _state == DiamondsBetState::Settled || FindLabel("mult") == nullptr) return;
    const std::optional<std::string> text = Live::PublishedPrices::Label(found->second);
    const bool shown = text && !text->empty();
    SetText("mult", shown ? *text : "");
    SetText("payout", shown ? DiamondsTexts::kTopPay : "");
}

// ---- shimmer and recent wins

void DiamondsScreen::StartShimmer()
{
    // Cancels the earlier timer first, so repeated calls never leave two running.
    StopShimmer();
    if (!_root || _root->HasClass(kReduceMotionClass) || !_motion || _cells.empty()) return;
    _shimmerTimer =
        _root->Schedule()
            .Execute(_life.Bind([this](const Platform::Ui::TimerState&) {
                // The timer keeps ticking through a draw but changes nothing, so the shimmer
                // resumes without a restart.
                if (_state == DiamondsBetState::Drawing || _cells.empty()) return;
                // The cells may have been rebuilt since the last tick, so the index is brought
                // back into range first.
                _shimmerAt %= _cells.size();
                for (std::size_t i = 0; i < _cells.size(); ++i)
                    _cells[i]->EnableClass(kBreathing, i == _shimmerAt && !_cells[i]->HasClass(kGrouped));
                _shimmerAt = (_shimmerAt + 1) % _cells.size();
            }))
            .StartingIn(Whole(_motion->SlowMs()))
            .Every(Whole(_motion->SlowMs()));
}

void DiamondsScreen::StopShimmer()
{
    if (_shimmerTimer) _shimmerTimer->Cancel();
    _shimmerTimer.reset();
    // Cancelling alone would leave the last cell breathing.
    for (const auto& cell : _cells)
        cell->RemoveClass(kBreathing);
}

void DiamondsScreen::ShowSocialProof(const std::vector<DiamondsFeedRow>& wins)
{
    if (Find("social") == nullptr || FindLabel("social-text") == nullptr) return;
    _social.clear();
    for (const DiamondsFeedRow& win : wins) {
        // A win without a payout gives no line, so the strip can stay hidden even when the feed
        // returned rows.
        if (win.Payout.empty()) continue;
        std::string line = (win.DisplayName.empty() ? std::string("a player") : win.DisplayName) + " won " +
                           _context.Amounts().Feed(win.Payout, win.Currency);
        if (!win.Multiplier.empty()) line += "  ·  " + Money::Parse(win.Multiplier).ToString("0.00") + "x";
        _social.push_back(std::move(line));
    }
    // The old rotation ends before the new list is shown, whatever its length; a list of one line
    // needs no timer.
    if (_socialTimer) _socialTimer->Cancel();
    _socialTimer.reset();
    _socialAt = 0;
    Mark("social", kShown, !_social.empty());
    if (_social.empty()) return;
    SetText("social-text", _social.front());
    if (_social.size() < 2 || !_motion || !_root) return;
    _socialTimer = _root->Schedule()
                       .Execute(_life.Bind([this](const Platform::Ui::TimerState&) {
                           if (_social.empty()) return;
                           // Wraps at the end: with three lines the index runs 0, 1, 2, 0.
                           _socialAt = (_socialAt + 1) % _social.size();
                           SetText("social-text", _social[_socialAt]);
                       }))
                       .StartingIn(Whole(_motion->SlowMs() * 6))
                       .Every(Whole(_motion->SlowMs() * 6));
}

void DiamondsScreen::OpenOdds(bool open)
{
    Mark("odds-sheet", kShown, open);
}

void DiamondsScreen::Render()
{
    // The action and both stepper buttons are off only while a hand is being drawn; a settled
    // table can be played again at once.
    const bool free = _state != DiamondsBetState::Drawing;
    SetText("slip-amount", Money::ToDisplay(Stake()));
    Enable("slip-action", free);
    Enable("slip-minus", free);
    Enable("slip-plus", free);
    if (_slip) {
        // The demo, when there is one, may replace the word on the button; the stake beside it is
        // the same in both cases.
        const std::string label = _context.Demo ? _context.Demo->ActionLabel("DRAW") : std::string("DRAW");
        _slip->SetAction(label, _context.Amounts().Amount(Stake()));
    }
}

} // namespace Casino::Games::Diamonds
