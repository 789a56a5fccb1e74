/*
 * Runs the game's table: it builds the chute, the wells and the market board, sizes them to their
 * boxes and repaints the page from a few fields. OnEnable binds the layout and waits for the
 * motion tokens before StartTable creates the client, builds the parts and asks for the rails. The
 * stake, market and pick handlers change _stake, _market or _numbers and then call Render, which
 * derives texts, slots and enabled states from them. Those handlers return early while _state is
 * Drawing, so the choice holds still during a draw. OnDisable takes the session down so that a
 * later OnEnable can build it again.
 */
#include "Games/PoolNumber/PoolNumberScreen.h"

#include "Feel/Depth/GradientFill.h"
#include "Feel/Dress/GameIcons.h"
#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameArt/Shared/DrawBall.h"
#include "GameArt/Shared/DrawBallMotion.h"
#include "GameArt/Shared/DrawPlate.h"
#include "GameKit/Framework/ScreenBands.h"
#include "GameKit/Framework/ScreenInstall.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "GameKit/Framework/StakeLadder.h"
#include "Games/PoolNumber/PoolLayout.h"
#include "Games/PoolNumber/PoolNumberLiveClient.h"
#include "Games/PoolNumber/PoolNumberRules.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Events/Events.h"

#include <algorithm>

namespace Casino::Games::PoolNumber {

using Client::Feel::GameSound;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Platform::Ui::Length;
using R = PoolNumberRules;

namespace {

constexpr std::string_view kLog = "[games] pool_number: ";
constexpr std::string_view kOpen = "is-open";
constexpr std::string_view kError = "is-error";
constexpr std::string_view kLoading = "is-loading";
constexpr std::string_view kSelected = "is-selected";
constexpr std::string_view kGloss = "pn-screen__gloss";

// The text may be left out for labels that are filled later, such as the chute's faces and caps.
std::shared_ptr<Label> QuietLabel(std::initializer_list<std::string_view> classes, std::string_view text = {})
{
    auto label = std::make_shared<Label>();
    for (std::string_view cls : classes)
        label->AddClass(cls);
    label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    label->SetText(std::string(text));
    return label;
}

} // namespace

PoolNumberScreen::PoolNumberScreen(Client::Framework::GameContext context)
    : _stake(R::DefaultStake), _context(std::move(context))
{
    _flow.SetHooks(Flow::HooksOf(*this, &PoolNumberTexts::Describe, nullptr));
}

PoolNumberScreen::~PoolNumberScreen() = default;

// ---- lifecycle

void PoolNumberScreen::OnEnable()
{
    Element* root = Client::Framework::LayerRootOf(GameObject(), kRootName,
                                                   std::string(kLog) + "PoolNumberScreen", kLayoutPath);
    // Without a root nothing has been bound yet, so the rest of the start is skipped.
    if (root == nullptr) return;
    // Renewed before Bind, because Bind already wraps its geometry callbacks in _life, which
    // OnDisable had ended.
    _life.Renew();
    _flow.DropHeld();
    Bind(*root);
    // The screen starts with motion on; the setting may turn it off later.
    SetReducedMotion(false);
    Client::Framework::ScreenBands::Apply(_root.get());
    // The table starts from this callback and not directly, so the parts are built once the motion
    // tokens have resolved.
    _motion->ResolveWhenReady(_life.Bind([this] { StartTable(); }));
}

void PoolNumberScreen::OnDisable()
{
    // The callbacks' lifetime ends before the parts they work on are taken down. Stake, market and
    // picks are not reset here, so they are still there on the next enable.
    _life.End();
    StopTumble();
    for (Cell& cell : _cells)
        if (cell.Motion) cell.Motion->Cancel();
    _flow.Cancel();
    _flow.SetBusy(false);
    _wallet.reset();
    DropClient();
    // The subscriptions go before _slip, since two of those in _clicks belong to the slip's own
    // events.
    _clicks.clear();
    _wellClicks.clear();
    _marketClicks.clear();
    _slip.reset();
    // Cleared so that StartTable runs again on the next enable; its early return would otherwise
    // leave the screen without a client.
    _started = false;
    _state = PoolNumberBetState::Idle;
}

void PoolNumberScreen::Bind(Element& root)
{
    _root = root.Self();
    _clicks.clear();
    _context.Feel().ArmOnFirstGesture(_root.get());
    _motion = std::make_shared<Client::Feel::MotionTokens>(_root.get());
    _ladder = std::make_unique<Client::Feel::CelebrationLadder>(Find("sparks"), nullptr, _motion);
    _ladder->PlayThrough(_context.Feedback);

    Client::Framework::StakeLadder ladder;
    ladder.Min = R::MinStake;
    ladder.Default = R::DefaultStake;
    ladder.Step = R::StakeStep;
    ladder.QuickAdd = R::QuickAdd;
    _slip = std::make_unique<Client::Framework::StakeSlip>(_root.get(), ladder, _motion, _context.Feedback);
    _slip->SetTickVolume(StakeTickLevel);
    // The kept stake is put in before the rule is set and Changed is subscribed, so this first
    // value does not come back through OnStakeChanged.
    _slip->SetStake(_stake);
    _slip->CanChange = [this] { return _state != PoolNumberBetState::Drawing; };
    // The rule reads _balance at the moment it is called, so a balance that arrives later counts
    // without setting the rule again.
    _slip->SetRule([this](const Decimal& value) { return R::ClampStake(value, _balance); });
    // "slip-max" reaches for a known balance; with none there is no ceiling to offer.
    _slip->MaxTarget = [this] { return _balance; };
    _clicks.push_back(_slip->Changed.Subscribe([this](const Decimal& stake) { OnStakeChanged(stake); }));
    _clicks.push_back(_slip->ActionPressed.Subscribe([this] { OnAction(); }));

    Hook("market-change", [this] { OpenSheet(true); });
    Hook("sheet-close", [this] { OpenSheet(false); });
    if (Label* glyph = FindLabel("sheet-close-glyph")) Client::Feel::GameIcons::Write(glyph, "✕");
    // The chute is sized from the row's resolved box, which is not known at bind time and changes
    // with the window, so the row's geometry event drives it. The pool works the same way.
    if (Element* row = Find("chute-row"))
        row->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { LayoutChute(); }));
    if (Element* pool = Find("pool"))
        pool->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { LayoutPool(); }));
}

void PoolNumberScreen::Hook(std::string_view name, std::function<void()> action)
{
    // A button missing from the layout is skipped and its action dropped. The subscription is kept
    // in _clicks, which holds it until the screen is disabled or bound again.
    if (Button* button = FindButton(name)) _clicks.push_back(button->Clicked.Subscribe(std::move(action)));
}

void PoolNumberScreen::StartTable()
{
    // Guards against a second run within one enable, which would rebuild the parts and request the
    // rails twice.
    if (_started) return;
    _started = true;
    // The client has to exist before the two rail requests below, which return without asking when
    // there is none.
    if (!_client) _client = std::make_shared<PoolNumberLiveClient>(_context.Api);
    // Demo credits answer at once; real money is read once and then watched.
    _wallet =
        WatchBalance(_context, _life, [this](const std::optional<Decimal>& balance) { SetBalance(balance); });
    // A balance can answer during this call and trigger a Render before the wells and the board
    // exist. The Render at the end of this method then gives the new parts their state.
    _wallet->Start();
    BuildChute();
    BuildPool();
    BuildBoard();
    DressStage();
    RequestTrends();
    RequestSocial();
    Render();
}

// ---- building

void PoolNumberScreen::BuildChute()
{
    Element* row = Find("chute-row");
    Element* caps = Find("chute-caps");
    if (row == nullptr || caps == nullptr) return;
    // On a rebuild the old motions are cancelled and the art unmounted while the elements still
    // exist; the row is cleared after that.
    for (Cell& cell : _cells) {
        if (cell.Motion) cell.Motion->Cancel();
        Shared::DrawBall::Unmount(cell.Body.get());
        Shared::DrawBall::Unmount(cell.Host.get());
    }
    row->Clear();
    caps->Clear();
    _cells.clear();
    // Marks that no side is applied. Without the reset a rebuilt chute of the same size would
    // count as unchanged and its new cells would get no width.
    _chuteSide = -1;
    for (int i = 0; i < PoolMarkets::kDrawn; ++i) {
        Cell cell;
        cell.Host = std::make_shared<Element>();
        cell.Host->AddClass("pn-screen__drawn-cell");
        cell.Host->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        row->Add(cell.Host);
        (void)Shared::DrawBall::Mount(cell.Host.get(), Shared::DrawBallFace::Socket, "pn-screen__socket-art");
        // The body is a separate element inside the host because the motion drives the body alone:
        // the ball moves while the socket mounted on the host stays put.
        cell.Body = std::make_shared<Element>();
        cell.Body->AddClass("pn-screen__ball-body");
        cell.Body->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        cell.Host->Add(cell.Body);
        (void)Shared::DrawBall::Mount(cell.Body.get(), Shared::DrawBallFace::Ball, "pn-screen__ball-art");
        cell.Face = QuietLabel({"pn-screen__ball-face"});
        cell.Body->Add(cell.Face);
        cell.Motion = std::make_unique<Shared::DrawBallMotion>(cell.Body.get());
        cell.Cap = QuietLabel({"pn-screen__cap"});
        caps->Add(cell.Cap);
        // The cell is moved because its motion has a single owner. The motion's pointer to the
        // body stays valid, since the body itself lives on the heap and does not move.
        _cells.push_back(std::move(cell));
    }
    // A fresh cell's margins resolve only after the row's first layout: its own first geometry
    // lays the chute out again with them (a side within a unit of the applied one then stops it).
    _cells.front().Host->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { LayoutChute(); }));
    // New motions know neither the tokens nor the reduced setting until they are bound here.
    BindBallMotions();
    LayoutChute();
}

void PoolNumberScreen::SetReducedMotion(bool on)
{
    // The flag is stored first because BindBallMotions reads it. On a later enable this also hands
    // the newly made tokens to cells left from before.
    _reducedMotion = on;
    InstantTableScreen::SetReducedMotion(on);
    BindBallMotions();
}

void PoolNumberScreen::BindBallMotions()
{
    for (Cell& cell : _cells)
        if (cell.Motion) cell.Motion->Bind(_motion.get(), _reducedMotion);
}

void PoolNumberScreen::BuildPool()
{
    Element* grid = Find("pool-grid");
    // The outer pool is required too, although nothing is added to it: LayoutPool measures it to
    // size the wells.
    if (Find("pool") == nullptr || grid == nullptr) return;
    for (Well& well : _wells)
        Shared::DrawBall::Unmount(well.Button.get());
    grid->Clear();
    _wells.clear();
    _wellClicks.clear();
    _wellSide = -1;
    // Balls count from 1 and the vector from 0, so ball n sits at index n - 1. Render relies on
    // this order when it marks picks.
    for (int32_t n = 1; n <= PoolMarkets::kBalls; ++n) {
        Well well;
        well.Button = std::make_shared<Button>();
        well.Button->SetName("well-" + std::to_string(n));
        well.Button->AddClass("pn-screen__well");
        grid->Add(well.Button);
        _wellClicks.push_back(well.Button->Clicked.Subscribe([this, n] { ToggleNumber(n); }));
        (void)Shared::DrawBall::Mount(well.Button.get(), Shared::DrawBallFace::Ball, "pn-screen__pick-art");
        well.Face = QuietLabel({"pn-screen__ball-face", "t-num"}, std::to_string(n));
        well.Button->Add(well.Face);
        _wells.push_back(std::move(well));
    }
    // As for the chute: the wells' margins count once they have resolved.
    _wells.front().Button->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { LayoutPool(); }));
    LayoutPool();
}

void PoolNumberScreen::BuildBoard()
{
    Element* board = Find("board");
    if (board == nullptr) return;
    board->Clear();
    _marketClicks.clear();
    struct Group
    {
        std::string_view Heading;
        bool (*Holds)(int32_t numbers);
    };
    // The three tests cover 0 to 3 without overlap, so a market lands in exactly one group.
    const Group groups[] = {
        {PoolNumberTexts::kGroupThree, [](int32_t n) { return n == 3; }},
        {PoolNumberTexts::kGroupTwoOrOne, [](int32_t n) { return n == 1 || n == 2; }},
        {PoolNumberTexts::kGroupNone, [](int32_t n) { return n == 0; }},
    };
    bool first = true;
    for (const Group& group : groups) {
        const bool any = std::any_of(PoolMarkets::All.begin(), PoolMarkets::All.end(),
                                     [&](const PoolMarketInfo& info) { return group.Holds(info.Numbers); });
        if (!any) continue;
        auto heading = QuietLabel({"pn-screen__group"}, group.Heading);
        // The class goes to the first heading really drawn, which need not be the first group, as
        // a group without markets is skipped.
        if (first) heading->AddClass("is-first");
        first = false;
        board->Add(heading);
        // Walking the whole table for each group keeps the table's order inside it: the middle
        // group lists any_two, single, pair.
        for (const PoolMarketInfo& info : PoolMarkets::All) {
            if (!group.Holds(info.Numbers)) continue;
            auto button = std::make_shared<Button>();
            // Render finds the row again by this name, so the two places must build it alike.
            button->SetName("market-" + std::string(info.Key));
            button->AddClass("pn-screen__market");
            board->Add(button);
            const std::string key(info.Key);
            _marketClicks.push_back(button->Clicked.Subscribe([this, key] { SetMarket(key); }));
            button->Add(QuietLabel({"pn-screen__market-label"}, info.Label));
            button->Add(QuietLabel({"pn-screen__row-ways", "t-num"}, PoolNumberTexts::RowWays(info.Ways)));
            (void)Shared::DrawPlate::On(button.get(), kGloss);
        }
    }
}

void PoolNumberScreen::DressStage()
{
    if (Element* glass = Find("drum-glass")) {
        Client::Feel::GradientFill::In(glass, Client::Feel::GradientRamp::Surface,
                                       Client::Feel::GradientShape::Vertical)
            ->AddClass("pn-screen__drum-floor");
        Client::Feel::GradientFill::In(glass, Client::Feel::GradientRamp::Surface,
                                       Client::Feel::GradientShape::Radial)
            ->AddClass("pn-screen__drum-head");
    }
    // Needs _root, which Bind has set by the time StartTable calls this method.
    Shared::DrawPlate::OnAll(kGloss, {_root->Q<Element>({}, "betslip__stepper")});
    Shared::DrawPlate::OnEach(_root.get(), "chip", kGloss);
}

// ---- layout

void PoolNumberScreen::LayoutChute()
{
    Element* row = Find("chute-row");
    if (row == nullptr || _cells.empty()) return;
    const Platform::Ui::Rect content = row->ContentRect();
    const auto first = _cells.front().Host->Resolved();
    // The smaller limit wins: a row 360 wide and 90 high with margins of 12 gives min(360 / 3 -
    // 12, 90) = 90. The first cell's margins stand for the other two.
    const std::optional<float> side = PoolLayout::ChuteSide(
        content.Width, content.Height, PoolLayout::Margins(first.MarginLeft(), first.MarginRight()));
    // A row without a usable size yet gives no side, and the next geometry event tries again. A
    // move from 90 to 90.4 is ignored.
    if (!side || !PoolLayout::Applies(*side, _chuteSide)) return;
    _chuteSide = *side;
    // Each cap sits under its own ball, as wide: shared out over the row they ran into each other.
    for (Cell& cell : _cells) {
        cell.Host->Style().SetWidth(Length::Px(*side));
        cell.Host->Style().SetHeight(Length::Px(*side));
        if (cell.Cap) cell.Cap->Style().SetWidth(Length::Px(*side));
    }
    // The lifted ball rises into the row's top padding.
    const float rise = PoolLayout::Lift(row->Resolved().PaddingTop(), *side);
    for (Cell& cell : _cells)
        if (cell.Motion) cell.Motion->SetRise(rise);
}

void PoolNumberScreen::LayoutPool()
{
    Element* pool = Find("pool");
    Element* grid = Find("pool-grid");
    if (pool == nullptr || grid == nullptr || _wells.empty()) return;
    const Platform::Ui::Rect content = pool->ContentRect();
    const auto first = _wells.front().Button->Resolved();
    const float hm = PoolLayout::Margins(first.MarginLeft(), first.MarginRight());
    const float vm = PoolLayout::Margins(first.MarginTop(), first.MarginBottom());
    // A box of 600 by 270 with margins of 8 and 6 is limited by its height: min(600 / 4 - 8, 270 /
    // 3 - 6) = 84.
    const std::optional<float> side = PoolLayout::PoolSide(content.Width, content.Height, hm, vm);
    if (!side || !PoolLayout::Applies(*side, _wellSide)) return;
    _wellSide = *side;
    for (Well& well : _wells) {
        well.Button->Style().SetWidth(Length::Px(*side));
        well.Button->Style().SetHeight(Length::Px(*side));
    }
    // Six wells of 84 plus 8 would fit into a pool 600 wide, so the grid gets its own width to
    // keep rows of four.
    grid->Style().SetWidth(Length::Px(PoolLayout::GridWidth(hm, *side)));
}

void PoolNumberScreen::ProbeLayout()
{
    // Runs both passes without waiting for a geometry event. Repeating them is harmless, as an
    // unchanged side is not applied again.
    LayoutChute();
    LayoutPool();
}

// ---- stake, market, picks

void PoolNumberScreen::OnStakeChanged(const Decimal& value)
{
    if (_state == PoolNumberBetState::Drawing) return;
    _stake = R::ClampStake(value, _balance);
    // The clamped figure goes back to the slip so that both show the same stake: 70 asked with a
    // balance of 50 becomes 50.
    if (_slip) _slip->SetStake(_stake);
    Render();
}

void PoolNumberScreen::SetMarket(const std::string& key)
{
    if (_state == PoolNumberBetState::Drawing) return;
    // The sheet closes before the comparison, so choosing the current market again just closes it
    // and keeps the picks.
    OpenSheet(false);
    if (key == _market) return;
    _market = key;
    // Picks do not carry over, because the new market may take a different count: three picks
    // would overfill a market of two.
    _numbers.clear();
    ClearError();
    ResetDraw();
    _context.Feel().LightPulse();
    _context.Feel().Play(GameSound::BetTick, MarketTickLevel);
    Render();
}

void PoolNumberScreen::ToggleNumber(int32_t ball)
{
    if (_state == PoolNumberBetState::Drawing) return;
    const PoolMarketInfo& info = PoolMarkets::Find(_market);
    if (info.Numbers == 0) return;
    // Erase doubles as the test: zero means the ball was not picked and is to be added. With a
    // limit of two and picks 3 and 8, tapping 8 leaves 3, while tapping 5 shows the limit error
    // and changes nothing.
    if (_numbers.erase(ball) == 0) {
        if (static_cast<int32_t>(_numbers.size()) >= info.Numbers) {
            ShowError(PoolNumberTexts::PickLimitError(info));
            return;
        }
        _numbers.insert(ball);
    }
    ClearError();
    // A new pick after a settled bet starts the next round, so the old draw is cleared before the
    // repaint.
    if (_state == PoolNumberBetState::Settled) ResetDraw();
    _context.Feel().LightPulse();
    _context.Feel().Play(GameSound::BetTick, PickTickLevel);
    Render();
}

void PoolNumberScreen::OpenSheet(bool open)
{
    Mark("sheet", kOpen, open);
}

// The balance caps and refuses only once known; an unknown one leaves the figure as it stood.
void PoolNumberScreen::SetBalance(const std::optional<Decimal>& balance)
{
    // Stored before the repaint and even when unknown, so the slip's rule and its maximum stop
    // using an old balance.
    _balance = balance;
    if (const std::optional<std::string> figure = _context.BalanceFigureFor(balance))
        SetText("balance-amount", *figure);
    Render();
}

// ---- the slip's states

void PoolNumberScreen::ShowError(std::string_view text)
{
    SetText("slip-error", text);
    Mark("slip", kError, true);
}

void PoolNumberScreen::ClearError()
{
    SetText("slip-error", "");
    Mark("slip", kError, false);
}

void PoolNumberScreen::ShowBusy(bool on)
{
    SetLoading(on);
}

void PoolNumberScreen::SetLoading(bool on)
{
    Mark("slip", kLoading, on);
    // Switching loading off does not enable the button again; Render decides that from the state
    // and the picks.
    if (on) Enable("slip-action", false);
}

// ---- rendering

void PoolNumberScreen::ShowVerdict(const PoolVerdictFace& face)
{
    Element* verdict = Find("verdict");
    if (verdict == nullptr) return;
    if (Label* glyph = FindLabel("verdict-glyph")) Client::Feel::GameIcons::Write(glyph, face.Glyph);
    SetText("verdict-word", face.Word);
    SetText("verdict-head", face.Head);
    SetText("verdict-sub", face.Sub);
    SetText("verdict-mult", face.Mult);
    SetText("verdict-amount", face.Amount);
    // The modifiers exclude one another, so the previous one is removed before the new one is set.
    // A face with an empty modifier ends up with none of the three.
    for (std::string_view cls :
         {PoolNumberTexts::kWonModifier, PoolNumberTexts::kLostModifier, PoolNumberTexts::kDrawingModifier})
        verdict->RemoveClass(cls);
    if (!face.Modifier.empty()) verdict->AddClass(face.Modifier);
}

// Repaints from the fields and can be called at any time after Bind. The verdict is written for a
// running draw and for the idle state; in Settled it is left as it stands.
void PoolNumberScreen::Render()
{
    if (!_root) return;
    const PoolMarketInfo& info = PoolMarkets::Find(_market);
    // The action opens at the exact count: straight waits for three picks, while all_odd takes
    // none and is ready at once.
    const auto count = static_cast<int32_t>(_numbers.size());
    const bool drawing = _state == PoolNumberBetState::Drawing;
    // 1.
    SetText("slip-amount", Client::Feel::Money::ToDisplay(_stake));
    // 2.
    SetText("market-name", info.Label);
    SetText("market-ways", PoolNumberTexts::WaysLine(info.Ways));
    Mark("market-ways", "is-rare", PoolVolatilityScale::Of(info.Ways) == PoolVolatility::Rare);
    // 3.
    if (Element* picks = Find("picks")) {
        picks->Clear();
        auto picked = _numbers.begin();
        // The slot count comes from the market and not from the picks, so two picks in a market of
        // three show two filled slots and one empty one.
        for (int32_t i = 0; i < info.Numbers; ++i) {
            auto slot = std::make_shared<Element>();
            slot->AddClass("pn-screen__pick-slot");
            slot->SetPickingMode(Platform::Ui::PickingMode::Ignore);
            if (picked != _numbers.end()) {
                const int32_t number = *picked++;
                slot->AddClass("is-filled");
                slot->Add(QuietLabel({"pn-screen__pick-figure", "t-num"}, std::to_string(number)));
                // Ball 12 maps to index 11. A number below 1 would wrap to a huge index and fail
                // the size test that follows.
                const auto at = static_cast<std::size_t>(number - 1);
                // The hit is read from the well's own class, so the wells must be marked before
                // Render runs for a settled draw.
                if (_state == PoolNumberBetState::Settled && at < _wells.size() &&
                    _wells[at].Button->HasClass("is-hit"))
                    slot->AddClass("is-hit");
            }
            picks->Add(slot);
        }
    }
    // 4.
    for (std::size_t i = 0; i < _wells.size(); ++i) {
        // A market that takes no numbers keeps its wells disabled, matching the early return in
        // ToggleNumber.
        _wells[i].Button->SetEnabled(info.Numbers > 0 && !drawing);
        _wells[i].Button->EnableClass(kSelected, _numbers.contains(static_cast<int32_t>(i) + 1));
    }
    // 5.
    for (const PoolMarketInfo& row : PoolMarkets::All) {
        const std::string name = "market-" + std::string(row.Key);
        Enable(name, !drawing);
        // Compared with the row Find returned, not with _market, so an unknown key still
        // highlights the fallback row whose name is on show.
        Mark(name, kSelected, row.Key == info.Key);
    }
    for (std::string_view name : {"market-change", "slip-minus", "slip-plus"})
        Enable(name, !drawing);
    // 6.
    Enable("slip-action", !drawing && count == info.Numbers);
    SetText("slip-action-label", _context.Demo->ActionLabel(PoolNumberTexts::kActionWord));
    SetText("slip-action-value", _context.Amounts().Amount(_stake));
    // 7.
    if (drawing)
        ShowVerdict(PoolNumberTexts::DrawingFace());
    else if (_state == PoolNumberBetState::Idle)
        ShowVerdict(PoolNumberTexts::IdleFace(info, count));
}

} // namespace Casino::Games::PoolNumber
