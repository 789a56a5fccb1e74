/*
 * Drives the tower climb's screen, turning presses into client requests and replies into labels
 * and style classes. OnEnable finds the root, wires the controls and waits for the motion tokens;
 * StartScreen then creates the client and asks for balance, preview, history and any open climb.
 * State changes update members first and end in Render, which derives the slip and dock from them.
 * While a climb is open, stake and difficulty are frozen, so late replies and presses must check
 * Open(). OnDisable takes the wiring down again, and the next enable starts afresh.
 */
#include "Games/DragonTower/DragonTowerScreen.h"

#include "App/Frame/AppLifecycle.h"
#include "App/Frame/OpenPlay.h"
#include "App/Frame/SheetStack.h"
#include "Feel/Depth/GradientFill.h"
#include "Feel/Dress/GameIcons.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameKit/Framework/BalanceTrust.h"
#include "GameKit/Framework/ErrorTexts.h"
#include "GameKit/Framework/ScreenBands.h"
#include "GameKit/Framework/ScreenInstall.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "GameKit/Framework/StakeLadder.h"
#include "GameKit/Framework/StakeSlip.h"
#include "Games/DragonTower/DragonCrownElement.h"
#include "Games/DragonTower/DragonTowerLiveClient.h"
#include "Games/DragonTower/DragonTowerShapes.h"
#include "Games/DragonTower/TowerShaftElement.h"
#include "Games/DragonTower/TowerSpineElement.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Events/Events.h"

#include <cmath>

namespace Casino::Games::DragonTower {

using Client::Feel::GameSound;
using Client::Feel::GradientFill;
using Client::Feel::GradientRamp;
using Client::Feel::GradientShape;
using Client::Feel::HapticStrength;
using Client::Framework::ErrorTexts;
using Client::Framework::StakeSlip;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Money = Client::Feel::Money;

// The floor SetStake applies before the ceiling, so it is not a guarantee: with a balance of 4, a
// request for 2 is raised to 10 and then cut to 4.
const Decimal DragonTowerScreen::MinStake{10};
const Decimal DragonTowerScreen::DefaultStake{100};
const Decimal DragonTowerScreen::StakeStep{10};
const Decimal DragonTowerScreen::QuickAdd{100};

namespace {

constexpr std::string_view kLog = "[games] dragon_tower: ";
constexpr std::string_view kShownClass = "is-shown";
constexpr std::string_view kOpenClass = "is-open";
constexpr std::string_view kEnteredClass = "is-entered";
constexpr std::string_view kSelectedClass = "is-selected";
constexpr std::string_view kLastClass = "is-last";
constexpr std::string_view kIdleClass = "is-idle";
constexpr std::string_view kClimbingClass = "is-climbing";
constexpr std::string_view kCashOutClass = "betslip__action--cashout";
constexpr std::string_view kWonVerdict = "dragontower-screen__verdict--won";
constexpr std::string_view kLostVerdict = "dragontower-screen__verdict--lost";
constexpr std::string_view kWinStatus = "dragontower-screen__status--win";
constexpr std::string_view kLossStatus = "dragontower-screen__status--loss";
// Stands in for a figure that does not exist yet: the next rung when none is known, or the payout
// before a first row is cleared.
constexpr std::string_view kNoValue = "\u2014";
constexpr std::string_view kOverBalance = "Not enough balance for this bet.";
constexpr std::string_view kSheetNote =
    "A harder tower pays more per row and clears fewer of them. What each rung "
    "pays comes from the server with your bet.";
// The sheet's "is-entered" lands a tick after "is-open", so its entrance transition plays.
constexpr int64_t kSheetEnterMs = 1;

// The server's message stands for the validation-type codes; every other code has the screen's text.
const ErrorTexts& Texts()
{
    // Built on the first call and reused afterwards. The flag in each row marks the codes whose
    // server message may replace the text written here.
    static const ErrorTexts texts{
        {
            {"stake_out_of_range", "That stake is outside this game's limits.", true},
            {"unauthorized", "Sign in to keep playing.", false},
            {"insufficient_funds", std::string(kOverBalance), false},
            {"network_unreachable", "Cannot reach the server. Check your connection.", false},
            {"self_excluded", "Play is closed on this account.", true},
            {"account_inactive", "This account is not active.", false},
            {"rate_limited", "Too many attempts. Wait a moment.", false},
            {"validation_error", "That pick is not valid right now.", true},
            {"max_win_exceeded", "That stake could pay more than the win cap. Lower it.", false},
            {"timeout", "The server took too long to answer.", false},
            {"not_found", "That bet is no longer open.", false},
            {"invalid_state", "This bet is already settled.", true},
            {"game_unavailable", "This game is not available right now.", false},
            {"invalid_selection", "That selection is not one this game takes.", true},
        },
        false};
    return texts;
}

// Depends on no member of the screen, because the constructor calls it while the members are still
// being initialised.
Ladder::OpenBetClock::Rules ClockRules()
{
    Ladder::OpenBetClock::Rules rules;
    rules.TimeoutMs = DragonTowerScreen::ActionTimeoutMs;
    rules.UrgentSeconds = DragonTowerScreen::UrgentSeconds;
    rules.ExpiredText = "CLOSING \u00B7 CHECKING";
    rules.ShownClass = kShownClass;
    rules.CheckEveryMs = DragonTowerScreen::ClosureCheckMs;
    rules.Checks = DragonTowerScreen::ClosureChecks;
    return rules;
}

} // namespace

// Only the stake, the context and the clock's rules are set here. Whatever needs the UI tree waits
// for OnEnable, so methods that can run earlier must test _slip and the other pointers.
DragonTowerScreen::DragonTowerScreen(Client::Framework::GameContext context)
    : _stake(DefaultStake), _context(std::move(context)), _clock(ClockRules())
{
}

// Defaulted here and not in the header because the types held by std::unique_ptr must be complete
// where they are deleted, and their headers are included above.
DragonTowerScreen::~DragonTowerScreen() = default;

// ---- texts

std::string DragonTowerScreen::Describe(std::string_view code, const std::optional<std::string>& message)
{
    return Texts().Describe(code, message);
}

// Gives an empty name when no chip carries the difficulty, so callers need no separate check
// before writing a label.
std::string_view DragonTowerScreen::NameOf(Difficulty difficulty)
{
    for (const Chip& chip : DifficultyChips)
        if (chip.Value == difficulty) return chip.Name;
    return {};
}

// Eggs are the safe tiles: 4, 3 and 9 read "4 tiles · 3 safe · 9 rows". Without a usable tile or
// egg count the line is empty, so no half-known tower is shown.
std::string DragonTowerScreen::ShapeLine(int32_t tiles, int32_t eggs, int32_t rows)
{
    if (tiles < 1 || eggs < 1) return {};
    return std::to_string(tiles) + " tiles \u00B7 " + std::to_string(eggs) + " safe \u00B7 " +
           std::to_string(rows) + " rows";
}

// The chance that one pick on a row is safe, with a decimal only when needed: 3 eggs of 4 tiles
// give "75%", 2 of 3 give 66.666…, rounded to "66.7%". The guard also keeps the division away from
// zero tiles.
std::string DragonTowerScreen::ChanceText(int32_t tiles, int32_t eggs)
{
    if (tiles < 1 || eggs < 1) return {};
    const Decimal chance =
        (Decimal(eggs) * Decimal(100) / Decimal(tiles)).Round(1, Platform::MidpointRounding::AwayFromZero);
    const bool whole = chance == chance.Truncate();
    return (whole ? chance.Truncate().ToString() : chance.ToString("0.0")) + "%";
}

// ---- lifecycle

void DragonTowerScreen::OnEnable()
{
    Element* root = Client::Framework::LayerRootOf(GameObject(), kRootName,
                                                   std::string(kLog) + "DragonTowerScreen", kLayoutPath);
    if (root == nullptr) return;
    _root = root->Self();
    // Must come before the first _life.Bind below: OnDisable ended the previous life, and the
    // callbacks made here belong to the new one.
    _life.Renew();
    // Created before the celebration ladder, the history strip and the slip, which all take it.
    _motion = std::make_shared<Client::Feel::MotionTokens>(_root.get());
    _ladder = std::make_unique<Client::Feel::CelebrationLadder>(Find("sparks"), Find("wash"), _motion);
    _ladder->PlayThrough(_context.Feedback);
    _history = Client::Framework::HistoryStrip::Bind(_root.get(), _motion, "history-strip");
    _history->SetCapacity(HistoryDepth);
    Bind();
    Client::Framework::ScreenBands::Apply(_root.get());
    _context.Feel().ArmOnFirstGesture(_root.get());
    SetReducedMotion(false);
    // Requests and the first Render wait until the motion tokens are resolved; StartScreen's own
    // flag makes a repeated call harmless.
    _motion->ResolveWhenReady(_life.Bind([this] { StartScreen(); }));
    _subscriptions.push_back(
        Client::Framework::BalanceTrust::Restored(_life.Bind([this] { OnRealtimeRestored(); })));
    _subscriptions.push_back(
        App::AppLifecycle::Resumed().Subscribe(_life.Bind([this](double) { OnAppResumed(); })));
}

// Ends the life and drops the subscriptions before the objects they refer to, so that no handler
// runs against a slip, wallet or client being released. The root is still needed by
// CloseDifficultySheet. Clearing _started last lets the next enable run StartScreen again.
void DragonTowerScreen::OnDisable()
{
    _context.Feel().StopLoop();
    _life.End();
    _subscriptions.clear();
    _pickJoin.Cancel();
    StopBreath();
    _clock.Clear();
    // Also takes the sheet off the shared sheet stack, which would otherwise keep a closure
    // pointing at this screen.
    CloseDifficultySheet();
    _tileClicks.clear();
    _wallet.reset();
    _slip.reset();
    DropClient();
    _busy = false;
    _started = false;
}

void DragonTowerScreen::Bind()
{
    if (Element* chip = Find("diff-chip"))
        GradientFill::In(chip, GradientRamp::Surface, GradientShape::Vertical)
            ->AddClass("dragontower-screen__gloss");
    if (Element* stepper = _root->Q<Element>({}, "betslip__stepper"))
        GradientFill::In(stepper, GradientRamp::Surface, GradientShape::Vertical)
            ->AddClass("dragontower-screen__gloss-well");
    // Bind runs on every enable, so the exact-type check keeps a root that already has its crown
    // from getting a second one. Index 0 puts it ahead of the crown's other children.
    if (Element* crown = Find("crown");
        crown != nullptr && crown->ChildOfExactType<DragonCrownElement>() == nullptr)
        crown->Insert(0, std::make_shared<DragonCrownElement>());
    MountProbe("dragontower-screen__row-floor");
    MountProbe("dragontower-screen__row-gutter");
    MountProbe("dragontower-screen__row-cap");

    if (auto* scroll = _root->Q<Platform::Ui::ScrollView>("tower-scroll")) {
        _scroll = std::static_pointer_cast<Platform::Ui::ScrollView>(scroll->Self());
        _scroll->SetMode(Platform::Ui::ScrollViewMode::Vertical);
        _scroll->SetHorizontalScrollerVisibility(Platform::Ui::ScrollerVisibility::Hidden);
        _scroll->SetVerticalScrollerVisibility(Platform::Ui::ScrollerVisibility::Auto);
        _scroll->ContentContainer()->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { OnContentGeometry(); }));
    }

    // The slip only cuts to cents and steps; SetStake holds the stake to the balance and limits.
    Client::Framework::StakeLadder ladder;
    ladder.Min = Decimal::Zero;
    ladder.Max = Decimal::Zero;
    ladder.Default = DefaultStake;
    ladder.Step = StakeStep;
    ladder.QuickAdd = QuickAdd;
    _slip = std::make_unique<StakeSlip>(_root.get(), ladder, _motion, _context.Feedback);
    _slip->SetTickVolume(StakeTickVolume);
    // Blocks the slip's own stake controls during a climb; SetStake repeats the test for calls
    // that do not come through the slip.
    _slip->CanChange = [this] { return !Open(); };
    _subscriptions.push_back(_slip->Changed.Subscribe([this](const Decimal& stake) { SetStake(stake); }));
    _subscriptions.push_back(_slip->ActionPressed.Subscribe([this] { OnAction(); }));

    if (Element* frame = Find("tower-frame"))
        frame->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { OnFrameGeometry(); }));
    // The clock holds no bet state of its own view of the screen: it asks whether a climb is still
    // open, and its check goes through CheckOpen, so the server's answer decides how the climb
    // ended.
    Ladder::OpenBetClock::Hooks clock;
    clock.Now = [this] { return _context.Now(); };
    clock.StillOpen = [this] { return Open() && _client != nullptr; };
    clock.Check = [this] { CheckOpen(); };
    auto* clockLabel = FindLabel("climb-clock");
    // A layout without the clock label passes null here, so the cast is made only on a label that
    // was found.
    _clock.Bind(_root, clockLabel != nullptr ? std::static_pointer_cast<Label>(clockLabel->Self()) : nullptr,
                std::move(clock));
    // Fills _sheetRows, without which OpenDifficultySheet refuses to open.
    BuildDifficultySheet();
    Hook("diff-chip", [this] { OpenDifficultySheet(); });
    Hook("context-toggle", [this] { ToggleContext(); });
    SetContextToggleFace();
}

// A button absent from the layout is skipped silently. The subscription joins _subscriptions, so
// OnDisable releases it with the others.
void DragonTowerScreen::Hook(std::string_view name, std::function<void()> action)
{
    if (Button* button = FindButton(name))
        _subscriptions.push_back(button->Clicked.Subscribe(std::move(action)));
}

// Renders once without waiting for any reply, then lets each answer refresh its own part. The
// preview may arrive before or after CheckOpen finds a climb; RequestPreview's reply handler tests
// Open() for that reason.
void DragonTowerScreen::StartScreen()
{
    if (_started) return;
    _started = true;
    if (!_client) _client = std::make_shared<DragonTowerLiveClient>(_context.Api);
    _wallet =
        WatchBalance(_context, _life, [this](const std::optional<Decimal>& balance) { SetBalance(balance); });
    _wallet->Start();
    RequestPreview();
    Render();
    LoadHistory();
    LoadSocialProof();
    CheckOpen();
}

// Catches up after time away, when the balance may have moved and the climb may have been settled.
// With no client the screen has not started, and StartScreen will make the same requests itself.
// Practice play refreshes its own credits instead of asking the wallet.
void DragonTowerScreen::OnAppResumed()
{
    if (!_client) return;
    if (_context.OnDemo())
        _context.Demo->Refresh();
    else if (_wallet)
        _wallet->Ask();
    CheckOpen();
}

void DragonTowerScreen::OnRealtimeRestored()
{
    OnAppResumed();
}

// ---- the stake

std::optional<Decimal> DragonTowerScreen::StakeCeiling() const
{
    // The lower of the server's stake limit and the balance, using whichever is known: limit 500
    // and balance 300 give 300, limit 500 alone gives 500, and neither gives no ceiling. A limit
    // that is not above zero counts as none.
    const Decimal maxStake = Money::Parse(_shape.MaxStake);
    const bool capped = maxStake > Decimal::Zero;
    if (!_balance) return capped ? std::optional<Decimal>(maxStake) : std::nullopt;
    return capped && maxStake < *_balance ? maxStake : *_balance;
}

// The slip has cut the value to cents and given the press its bump, pulse and tick; the ceiling
// wins over the minimum, so a balance under it pulls the stake down with it.
void DragonTowerScreen::SetStake(Decimal value)
{
    if (Open()) return;
    if (value < MinStake) value = MinStake;
    if (const std::optional<Decimal> ceiling = StakeCeiling(); ceiling && value > *ceiling) value = *ceiling;
    // Rounding toward zero comes last, so it cannot lift the stake back over the ceiling: a
    // balance of 6.789 ends as 6.78, where rounding to nearest would give 6.79.
    value = value.Round(2, Platform::MidpointRounding::ToZero);
    if (_slip) {
        _slip->SetStake(value);
        // Reads the value back so that _stake, which is what the labels use, equals what the slip
        // holds.
        _stake = _slip->Stake();
    } else {
        _stake = value;
    }
    Render();
}

// ---- the difficulty sheet and the stats panel

void DragonTowerScreen::BuildDifficultySheet()
{
    // Rows describe each tower with the geometry of DragonTowerShapes::For, so the sheet is
    // complete before any preview has answered. Old rows are cleared first because this runs on
    // every enable.
    Element* rows = Find("diff-sheet-rows");
    if (rows == nullptr) return;
    rows->Clear();
    _sheetRows.clear();
    for (std::size_t i = 0; i < DifficultyChips.size(); ++i) {
        const Chip& chip = DifficultyChips[i];
        const DragonTowerShapes::Geometry shape = DragonTowerShapes::For(chip.Value);
        auto row = std::make_shared<Button>();
        row->AddClass("dragontower-screen__diff-row");
        if (i + 1 == DifficultyChips.size()) row->AddClass(kLastClass);
        const auto label = [&row](std::string_view cls, std::string text) {
            auto part = std::make_shared<Label>(std::move(text));
            part->AddClass(cls);
            // Lets a press on the text fall through to the row button, which has the click
            // handler.
            part->SetPickingMode(Platform::Ui::PickingMode::Ignore);
            row->Add(part);
        };
        label("dragontower-screen__diff-row-name", std::string(chip.Name));
        label("dragontower-screen__diff-row-detail",
              ShapeLine(shape.TilesPerRow, shape.EggsPerRow, shape.Rows));
        label("dragontower-screen__diff-row-chance", ChanceText(shape.TilesPerRow, shape.EggsPerRow));
        GradientFill::In(row.get(), GradientRamp::Surface, GradientShape::Vertical)
            ->AddClass("dragontower-screen__gloss");
        const Difficulty value = chip.Value;
        _subscriptions.push_back(row->Clicked.Subscribe([this, value] {
            SetDifficulty(value);
            CloseDifficultySheet();
        }));
        rows->Add(row);
        // Held weakly, as the lock in MarkSelectedDifficulty shows; the layout's container owns
        // the rows.
        _sheetRows[value] = row;
    }
    SetText("diff-sheet-note", kSheetNote);
    if (Element* scrim = Find("diff-sheet-scrim"))
        scrim->RegisterCallback<Platform::Ui::PointerDownEvent>(
            _life.Bind([this](Platform::Ui::PointerDownEvent&) { CloseDifficultySheet(); }));
    Hook("diff-sheet-close", [this] { CloseDifficultySheet(); });
}

void DragonTowerScreen::MarkSelectedDifficulty()
{
    for (const auto& [difficulty, row] : _sheetRows)
        if (auto button = row.lock()) button->EnableClass(kSelectedClass, difficulty == _difficulty);
}

// Does nothing during a climb, since the difficulty cannot change then. The selection is marked
// before the sheet appears, so it opens on the current choice.
void DragonTowerScreen::OpenDifficultySheet()
{
    Element* sheet = Find("diff-sheet");
    if (Open() || sheet == nullptr || _sheetRows.empty()) return;
    MarkSelectedDifficulty();
    sheet->AddClass(kOpenClass);
    After(kSheetEnterMs, [this] { Mark("diff-sheet", kEnteredClass, true); });
    if (_context.Sheets)
        _context.Sheets->Register(sheet, [this, watch = _life.Watch()] {
            // The stack may call this after the screen was disabled, so the life is tested before
            // any member is touched. False says nothing was closed here.
            if (watch.Ended()) return false;
            CloseDifficultySheet();
            return true;
        });
    _context.Feel().LightPulse();
}

// Can be called on a sheet that is already closed, as OnDisable does: removing absent classes
// changes nothing.
void DragonTowerScreen::CloseDifficultySheet()
{
    Element* sheet = Find("diff-sheet");
    if (sheet == nullptr) return;
    sheet->RemoveClass(kEnteredClass);
    sheet->RemoveClass(kOpenClass);
    if (_context.Sheets) _context.Sheets->Unregister(sheet);
}

void DragonTowerScreen::SetDifficulty(Difficulty difficulty)
{
    if (Open()) return;
    _difficulty = difficulty;
    MarkSelectedDifficulty();
    _context.Feel().LightPulse();
    RequestPreview();
    Render();
}

// Each request takes a new number and only the latest may answer. Choosing Easy (1) and then Hard
// (2) drops Easy's reply if it comes late, because 1 no longer equals _previewSeq. A failed reply
// leaves the tower on screen as it was.
void DragonTowerScreen::RequestPreview()
{
    if (!_client) return;
    const int32_t seq = ++_previewSeq;
    _client->Preview(_difficulty, Guard<DragonTowerShape>([this, seq](DragonTowerShape shape) {
                         // An open climb keeps its own tower: a late preview would wipe its picks.
                         if (seq != _previewSeq || shape.Failed() || Open()) return;
                         _shape = std::move(shape);
                         // Before a bet there is no win cap to apply, so the whole tower counts as
                         // reachable.
                         _maxRows = _shape.Rows;
                         BuildTower();
                         Render();
                     }));
}

void DragonTowerScreen::ToggleContext()
{
    if (Element* more = Find("context-more")) more->EnableClass(kOpenClass, !more->HasClass(kOpenClass));
    _context.Feel().LightPulse();
    SetContextToggleFace();
}

// Reads the panel's class instead of keeping a flag, so label and panel cannot disagree; Bind
// calls it too, to match the state the layout starts in.
void DragonTowerScreen::SetContextToggleFace()
{
    Element* more = Find("context-more");
    const bool open = more != nullptr && more->HasClass(kOpenClass);
    SetText("context-toggle-label", open ? "HIDE" : "STATS");
    Mark("context-toggle", kSelectedClass, open);
}

// ---- the slip and readouts

Decimal DragonTowerScreen::LiveValue() const
{
    // What the climb is worth now, cut to four decimals and never rounded up: 12.34 at 1.2345 is
    // 15.23373, shown from 15.2337.
    return Money::Truncate4(_stake * _multiplier);
}

// Rebuilds the slip and dock from the members alone, so it may be called after any change and in
// any number. The action button has three faces: place a bet, pick a tile (disabled, as no row is
// cleared yet), and cash out from the first cleared row on.
void DragonTowerScreen::Render()
{
    const auto amounts = _context.Amounts();
    if (_slip) _slip->SetStake(_stake);
    SetText("slip-hint", _balance ? amounts.BalanceLine(*_balance) : std::string());
    SetText("next-value", _nextMultiplier > Decimal::Zero ? Money::ToMultiplier(_nextMultiplier) + "x"
                                                          : std::string(kNoValue));
    const bool open = Open();
    const bool banked = open && _currentRow >= 1;
    // Practice climbs are reported as closed, so only a real bet counts as open play.
    if (open && !_context.OnDemo())
        App::OpenPlay::Opened(kSlug);
    else
        App::OpenPlay::Closed(kSlug);
    SetText("slip-payout", banked ? amounts.Amount(LiveValue()) : std::string(kNoValue));
    Button* action = FindButton("slip-action");
    if (action != nullptr) action->EnableClass(kCashOutClass, banked);
    if (banked) {
        SetActionText("CASH OUT", amounts.Amount(LiveValue()));
        if (action != nullptr) action->SetEnabled(!_busy);
    } else if (open) {
        SetActionText("PICK A TILE", "");
        if (action != nullptr) action->SetEnabled(false);
    } else {
        SetActionText(_context.OnDemo() ? _context.Demo->ActionLabel("PLACE BET") : std::string("PLACE BET"),
                      amounts.Amount(_stake));
        if (action != nullptr) action->SetEnabled(!_busy);
    }
    Enable("slip-minus", !open);
    Enable("slip-plus", !open);
    Enable("diff-chip", !open);
    Mark("dock", kClimbingClass, open);
    SetText("slip-live-stake", amounts.Amount(_stake));
    SetText("diff-chip-label", NameOf(_difficulty));
    SetText("diff-chip-detail", _shape.TilesPerRow > 0
                                    ? ShapeLine(_shape.TilesPerRow, _shape.EggsPerRow, _shape.Rows) +
                                          " \u00B7 " + ChanceText(_shape.TilesPerRow, _shape.EggsPerRow)
                                    : std::string());
    // Shown only when the cap really shortens the climb: 6 of 9 rows reads "tops out at row 6",
    // while 9 of 9 shows nothing.
    const bool capped = open && _maxRows > 0 && _maxRows < _shape.Rows;
    if (capped)
        SetText("cap-text",
                "This stake tops out at row " + std::to_string(_maxRows) + " \u2014 the win cap.");
    Mark("cap", kShownClass, capped);
}

// An unknown balance is not zero: it caps no stake and the server alone decides what it covers.
void DragonTowerScreen::SetBalance(const std::optional<Decimal>& balance)
{
    // Stored first because StakeCeiling reads it on the next line.
    _balance = balance;
    if (_slip) _slip->SetBalance(StakeCeiling());
    const auto amounts = _context.Amounts();
    SetText("balance-amount", balance ? amounts.BalanceFigure(*balance) : std::string(Money::kNoFigure));
    SetText("slip-hint", balance ? amounts.BalanceLine(*balance) : std::string());
}

// A reply's balance (practice credits too) ends the watch's asking.
void DragonTowerScreen::LearnBalance(const std::string& wire)
{
    // An empty text means the reply carried no balance; parsing it would turn an unknown amount
    // into a figure. With a watch running, the value goes through it and not straight to the
    // labels.
    if (wire.empty()) return;
    const Decimal balance = Money::Parse(wire);
    if (_wallet)
        _wallet->Learn(balance);
    else
        SetBalance(balance);
}

// Passes the busy state to the slip only. Render enables the action button from _busy, so a caller
// must set that flag before calling this.
void DragonTowerScreen::SetLoading(bool on)
{
    if (_slip) _slip->SetBusy(on);
    Render();
}

// The slip exists only between Bind and OnDisable; outside that span the text is dropped.
void DragonTowerScreen::ShowError(const std::string& text)
{
    if (_slip) _slip->ShowError(text);
}

void DragonTowerScreen::ClearError()
{
    if (_slip) _slip->ClearError();
}

void DragonTowerScreen::SetActionText(std::string_view label, std::string_view value)
{
    if (_slip) _slip->SetAction(label, value);
}

// Both colours are removed before one is added, so a win can follow a loss without keeping its
// look. An empty modifier leaves the neutral style.
void DragonTowerScreen::SetStatus(std::string_view text, std::string_view modifier)
{
    SetText("status", text);
    if (Element* status = Find("status")) {
        status->RemoveClass(kWinStatus);
        status->RemoveClass(kLossStatus);
        if (!modifier.empty()) status->AddClass(modifier);
    }
}

void DragonTowerScreen::ShowVerdict(std::string_view glyph, std::string_view label, std::string_view modifier)
{
    Element* verdict = Find("verdict");
    if (verdict == nullptr) return;
    Client::Feel::GameIcons::Write(Find("verdict-glyph"), glyph);
    SetText("verdict-label", label);
    verdict->RemoveClass(kWonVerdict);
    verdict->RemoveClass(kLostVerdict);
    verdict->AddClass(modifier);
    verdict->AddClass(kShownClass);
}

// Removes the outcome class along with the shown one, leaving nothing of this result for the next
// verdict.
void DragonTowerScreen::HideVerdict()
{
    if (Element* verdict = Find("verdict")) {
        verdict->RemoveClass(kShownClass);
        verdict->RemoveClass(kWonVerdict);
        verdict->RemoveClass(kLostVerdict);
    }
}

void DragonTowerScreen::ShowMultiplier(const Decimal& multiplier)
{
    SetText("mult-value", Money::ToMultiplier(multiplier));
    if (Element* mult = Find("mult")) {
        mult->RemoveClass(kIdleClass);
        Client::Feel::MultiplierHeat::ApplyTier(mult, Client::Feel::MultiplierHeat::TierOf(multiplier));
    }
}

// Resets the heat tier as well as the text, or the last climb's colour would stay on the idle
// figure.
void DragonTowerScreen::ShowIdleMultiplier()
{
    SetText("mult-value", "1.00");
    if (Element* mult = Find("mult")) {
        mult->AddClass(kIdleClass);
        Client::Feel::MultiplierHeat::ApplyTier(mult, Client::Feel::HeatTier::Low);
    }
}

// ---- helpers

void DragonTowerScreen::After(int64_t ms, std::function<void()> fn)
{
    // The delayed call carries the current life's watch, tying it to this enable and not to a
    // later one.
    Client::Framework::ScreenTimers::Later(_root.get(), _life.Watch(), ms, std::move(fn));
}

int64_t DragonTowerScreen::Ms(float motionMs) const
{
    return Client::Framework::ScreenTimers::WholeMs(motionMs);
}

} // namespace Casino::Games::DragonTower
