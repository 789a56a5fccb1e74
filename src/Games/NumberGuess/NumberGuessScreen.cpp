/*
 * Runs the number guess table: it builds the board and dial, keeps the picks, stake, history and
 * review, and writes them to the layout. OnEnable binds the elements, then StartTable begins the
 * reads, whose replies come back through _life. Input handlers change the fields first and call
 * Render afterwards, which derives the enabled states, price and labels from them. _state and
 * _reviewAt decide what the dial shows: the current picks, a past draw, the rest ghost or a
 * running draw. OnDisable drops the subscriptions, timers and client, so the next enable starts
 * over.
 */
#include "Games/NumberGuess/NumberGuessScreen.h"

#include "Feel/Dress/GameIcons.h"
#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameKit/Fairness/FairnessContext.h"
#include "GameKit/Fairness/FairnessPanel.h"
#include "GameKit/Framework/ScreenInstall.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "GameKit/Live/PublishedPrices.h"
#include "Games/NumberGuess/NumberDialElement.h"
#include "Games/NumberGuess/NumberGuessLiveClient.h"
#include "Games/NumberGuess/NumberGuessPrice.h"
#include "Games/NumberGuess/NumberGuessStake.h"
#include "Games/NumberGuess/NumberGuessTexts.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Events/Events.h"

#include <cmath>

namespace Casino::Games::NumberGuess {

using Client::Feel::GameSound;
using Client::Feel::HapticStrength;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Money = Client::Feel::Money;
using Texts = NumberGuessTexts;
using Board = NumberGuessBoard;

namespace {

constexpr std::string_view kLog = "[games] number_guess: ";
constexpr std::string_view kShown = "is-shown";
constexpr std::string_view kPicked = "is-picked";
constexpr std::string_view kHot = "is-hot";
constexpr std::string_view kDrawnHit = "is-drawn-hit";
constexpr std::string_view kDrawnMiss = "is-drawn-miss";
// On the root, kWon and kLost are also read back as state: ShowRestGhost stays away while either
// is set.
constexpr std::string_view kWon = "is-won";
constexpr std::string_view kLost = "is-lost";
constexpr std::string_view kPast = "is-past";
constexpr std::string_view kGhost = "is-ghost";
constexpr std::string_view kReviewing = "is-reviewing";
constexpr std::string_view kRevealing = "is-revealing";
constexpr std::string_view kDrawing = "is-drawing";
constexpr std::string_view kTight = "is-tight";
constexpr std::string_view kSelected = "is-selected";
constexpr std::string_view kEmpty = "is-empty";
constexpr std::string_view kHidden = "is-hidden";
constexpr std::string_view kPrice = "is-price";
constexpr std::string_view kVerdictWon = "ng-screen__verdict--won";
constexpr std::string_view kVerdictLost = "ng-screen__verdict--lost";
constexpr std::string_view kVerdictPast = "ng-screen__verdict--past";
constexpr std::string_view kStatusWin = "ng-screen__status--win";
constexpr std::string_view kStatusLoss = "ng-screen__status--loss";
constexpr std::string_view kFigurePaid = "is-paid";
constexpr std::string_view kFigureLost = "is-lost";
constexpr float kSizeSlack = 0.5f;

// NaN fails the first test and infinity the second, so neither they nor a zero or negative size
// get into the layout arithmetic.
bool Positive(float v)
{
    return v > 0 && std::isfinite(v);
}

} // namespace

// A _maxStake of 0 stands for no known maximum until AdoptBounds reads one.
NumberGuessScreen::NumberGuessScreen(Client::Framework::GameContext context)
    : _stake(NumberGuessStake::DefaultStake), _maxStake(0), _context(std::move(context))
{
    _flow.SetHooks(Flow::HooksOf(*this, &NumberGuessTexts::Describe, nullptr));
}

NumberGuessScreen::~NumberGuessScreen()
{
    // The tone plays through the context's feedback: it stops while that is still there.
    _rise.Stop();
}

// ---- lifecycle

void NumberGuessScreen::OnEnable()
{
    Element* root = Client::Framework::LayerRootOf(GameObject(), kRootName,
                                                   std::string(kLog) + "NumberGuessScreen", kLayoutPath);
    if (root == nullptr) return;
    // Renewed before Bind, because the callbacks registered there are tied to the current life and
    // OnDisable has ended the last one.
    _life.Renew();
    _flow.DropHeld();
    Bind(*root);
    SetReducedMotion(false);
    // The table waits for the motion tokens; SeedTicker, for one, takes its interval from them.
    _motion->ResolveWhenReady(_life.Bind([this] { StartTable(); }));
}

void NumberGuessScreen::OnDisable()
{
    // The life ends before the rest is torn down, so a late reply belongs to a finished life while
    // the wallet, client and subscriptions go.
    _life.End();
    StopWalk();
    if (_tickerTimer) _tickerTimer->Cancel();
    _tickerTimer.reset();
    if (_dial) _dial->Stop();
    StopRise();
    _flow.Cancel();
    _flow.SetBusy(false);
    _wallet.reset();
    DropClient();
    _clicks.clear();
    // This and the ActionPressed entry in _clicks are subscriptions on _slip, so both are let go
    // before the slip itself.
    _stakeChanged = {};
    _slip.reset();
    _cellClicks.clear();
    _historyClicks.clear();
    // Without this reset the guard in StartTable would return at once after the next enable.
    _started = false;
    // A draw cut off here must not leave Drawing behind, since ToggleCell, SetPicks and Review
    // refuse input in that state.
    _state = NumberGuessBetState::Idle;
}

void NumberGuessScreen::Bind(Element& root)
{
    // Set first: the motion tokens, the slip and the first-gesture hook are all built on _root.
    _root = root.Self();
    _clicks.clear();
    _motion = std::make_shared<Client::Feel::MotionTokens>(_root.get());
    _ladder = std::make_unique<Client::Feel::CelebrationLadder>(Find("sparks"), Find("wash"), _motion);
    _ladder->PlayThrough(_context.Feedback);
    BuildDial();
    BuildBoard();
    BindSlip();
    Hook("fair-chip", [this] { OpenFairness(); });
    // The lambdas keep a string_view, which stays valid because each name is a literal or an entry
    // of a constexpr table.
    for (std::string_view chip :
         {"set-low", "set-high", "set-odd", "set-even", "set-clear", "set-invert", "set-repeat"})
        Hook(chip, [this, chip] { SetPicks(chip); });
    for (const auto& preset : Board::SizePresets)
        Hook(preset.Name, [this, name = preset.Name] { SetPicks(name); });
    // The badge counts depend on the board alone, not on the picks, so they are written once here
    // and not in Render.
    for (const std::string_view chip : Board::BadgeChips)
        SetText("badge-" + std::string(chip), std::to_string(Board::BadgeCount(chip)));
    // These callbacks are registered again on each Bind; those of an earlier enable hang on the
    // life that OnDisable ended.
    for (std::string_view name : {"reveal", "board-wrap"})
        if (Element* e = Find(name))
            e->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
                _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { LayoutStage(); }));
    _context.Feel().ArmOnFirstGesture(_root.get());
}

void NumberGuessScreen::Hook(std::string_view name, std::function<void()> action)
{
    // A name the layout lacks is skipped. The subscription is kept in _clicks, which Bind and
    // OnDisable clear.
    if (Button* button = FindButton(name)) _clicks.push_back(button->Clicked.Subscribe(std::move(action)));
}

void NumberGuessScreen::BuildDial()
{
    Element* frame = Find("dial-frame");
    if (frame == nullptr) return;
    // A dial that already sits in this frame is reused after a new enable; a different frame gets
    // a new one. Index 0 puts it ahead of the frame's other children.
    if (!_dial || _dial->Parent() != frame) {
        _dial = std::make_shared<NumberDialElement>();
        _dial->AddClass("ng-screen__dial");
        frame->Insert(0, _dial);
    }
}

void NumberGuessScreen::BuildBoard()
{
    _cells.clear();
    _cellClicks.clear();
    Element* board = Find("board");
    if (board == nullptr) return;
    // The old rows go first, so binding the same layout twice does not leave two boards.
    board->Clear();
    for (int32_t r = 0; r < Board::Rows; ++r) {
        auto row = std::make_shared<Element>();
        row->AddClass("ng-screen__row");
        if (r % 2 == 1) row->AddClass("ng-screen__row--band");
        for (int32_t c = 0; c < Board::Columns; ++c) {
            // Cells are added row by row, so the index in _cells is the number itself: row 4,
            // column 7 gives 47. Render, RenderHistory and the draw marks rely on this.
            const int32_t n = r * Board::Columns + c;
            auto cell = std::make_shared<Button>();
            cell->AddClass("ng-screen__cell");
            auto label = std::make_shared<Label>();
            label->AddClass("ng-screen__cell-label");
            label->SetText(Texts::Two(n));
            // The label and the dot ignore picking, so a tap on them reaches the button below.
            label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
            auto dot = std::make_shared<Element>();
            dot->AddClass("ng-screen__cell-dot");
            dot->SetPickingMode(Platform::Ui::PickingMode::Ignore);
            cell->Add(label);
            cell->Add(dot);
            _cellClicks.push_back(cell->Clicked.Subscribe([this, n] { ToggleCell(n); }));
            row->Add(cell);
            _cells.push_back(cell);
        }
        board->Add(row);
    }
}

void NumberGuessScreen::StartTable()
{
    if (_started) return;
    _started = true;
    // A client that is already set is kept; only a screen without one makes the live client.
    if (!_client) _client = std::make_shared<NumberGuessLiveClient>(_context.Api);
    _wallet =
        WatchBalance(_context, _life, [this](const std::optional<Decimal>& balance) { SetBalance(balance); });
    _wallet->Start();
    // The reads start without waiting for each other and may return in any order, so each handler
    // updates its own fields and renders for itself.
    _client->Bounds(_life.Bind([this](NumberGuessBounds bounds) { AdoptBounds(bounds); }));
    _client->History(
        static_cast<int32_t>(HistoryLength),
        _life.Bind([this](std::vector<NumberGuessResult> rows) { SeedHistory(std::move(rows)); }));
    _client->RecentWins(_life.Bind([this](std::vector<Models::FeedWinEvent> rows) { SeedTicker(rows); }));
    FetchPublishedPrices();
    // Comes before ClearDrawMarks because it sets _restGhost, which ClearDrawMarks then shows.
    // After a new enable _past can still hold entries.
    RenderHistory();
    ClearDrawMarks();
    Render();
}

// ---- the board

void NumberGuessScreen::ToggleCell(int32_t number)
{
    if (_state == NumberGuessBetState::Drawing) return;
    // The limit is tested before Toggle so that its message can be shown, and only for a number
    // not yet picked: with 95 picks another number is refused, while a picked one can still be
    // taken off. The clamp just keeps the index inside the array; Toggle answers Outside for the
    // number itself.
    if (!_picked[static_cast<std::size_t>(std::clamp(number, 0, Board::Numbers - 1))] &&
        _pickCount >= Board::MaxPicks) {
        ShowError(Texts::TooManyPicks());
        return;
    }
    if (Board::Toggle(_picked, number) == Board::Toggled::Outside) return;
    ClearError();
    // Counted before ClearDrawMarks, because LeaveReview writes the chance and status from
    // _pickCount.
    _pickCount = Board::CountOf(_picked);
    // Picks changed by hand no longer match the chip that made them, so no chip stays marked.
    _activeChip.reset();
    PickFeedback();
    ClearDrawMarks();
    Render();
}

void NumberGuessScreen::SetPicks(std::string_view chip)
{
    if (_state == NumberGuessBetState::Drawing) return;
    // Apply builds a separate set and leaves _picked alone, so each refusal below keeps the board
    // as it was.
    const Board::Preset preset = Board::Apply(chip, _picked, _lastPicks);
    // Inverting too few picks would overshoot the limit, hence the same text as for a full board:
    // 3 picks would turn into 97, over the 95 allowed.
    if (preset.Outcome == Board::PresetOutcome::TooFew) {
        ShowError(Texts::TooManyPicks());
        return;
    }
    if (preset.Outcome == Board::PresetOutcome::NothingToRepeat) {
        ShowError(Texts::kNothingToRepeat);
        return;
    }
    if (preset.Outcome != Board::PresetOutcome::Applied) return;
    ClearError();
    _picked = preset.Picks;
    _pickCount = Board::CountOf(_picked);
    _activeChip = preset.ActiveChip;
    PickFeedback();
    ClearDrawMarks();
    Render();
}

void NumberGuessScreen::PickFeedback()
{
    _context.Feel().LightPulse();
    _context.Feel().Play(GameSound::Button, PickTickLevel);
}

void NumberGuessScreen::MarkChip()
{
    // Every listed chip is set or cleared on each call, so the former one loses its mark. A chip
    // outside MarkedChips, such as "set-invert", shows no mark even when it made the picks.
    for (const std::string_view chip : Board::MarkedChips)
        if (Element* e = Find(chip)) e->EnableClass(kSelected, _activeChip && *_activeChip == chip);
}

void NumberGuessScreen::ClearDrawMarks()
{
    // The review ends first, and the won and lost classes leave the root further down, because
    // ShowRestGhost at the end returns while any of them is still there.
    LeaveReview();
    // -1 means no cell is lit; the upper test covers a _cells that is empty or shorter.
    if (_litCell >= 0 && _litCell < static_cast<int32_t>(_cells.size())) {
        _cells[static_cast<std::size_t>(_litCell)]->RemoveClass(kDrawnHit);
        _cells[static_cast<std::size_t>(_litCell)]->RemoveClass(kDrawnMiss);
    }
    _litCell = -1;
    if (_root)
        for (std::string_view cls : {kRevealing, kDrawing, kWon, kLost})
            _root->RemoveClass(cls);
    if (_dial) {
        _dial->Reset();
        for (std::string_view cls : {kWon, kLost, kPast})
            _dial->RemoveClass(cls);
        SetDialCoverage(_picked);
    }
    SetText("drawn-value", Texts::kNoDraw);
    SetFigure("");
    HideVerdict();
    // The blank value and hidden verdict above hold only when no last draw is known; otherwise
    // this call writes the ghost over them.
    ShowRestGhost();
    LayoutStage();
}

// ---- the stake

void NumberGuessScreen::BindSlip()
{
    _slip = std::make_unique<Client::Framework::StakeSlip>(
        _root.get(),
        Client::Framework::StakeLadder{NumberGuessStake::MinStake, NumberGuessStake::StakeStep,
                                       NumberGuessStake::QuickAdd, NumberGuessStake::DefaultStake,
                                       Decimal(0)},
        _motion, _context.Feedback);
    _slip->SetTickVolume(StakeTickLevel);
    _slip->CanChange = [this] { return _state != NumberGuessBetState::Drawing; };
    // The rule and MaxTarget read _maxStake and _balance when they are called, so bounds or a
    // balance that arrive later apply without building the slip again.
    _slip->SetRule(
        [this](const Decimal& value) { return NumberGuessStake::Clamp(value, _maxStake, _balance); });
    // Nothing known to reach for: the stake stays as it is.
    _slip->MaxTarget = [this] { return NumberGuessStake::MaxAffordable(_maxStake, _balance); };
    // Set before the subscription below, so this first value does not come back through
    // StakeChanged.
    _slip->SetStake(_stake);
    _stakeChanged = _slip->Changed.Subscribe([this](const Decimal& stake) { StakeChanged(stake); });
    _clicks.push_back(_slip->ActionPressed.Subscribe([this] { OnAction(); }));
}

void NumberGuessScreen::StakeChanged(const Decimal& stake)
{
    _stake = stake;
    // The review is closed before Render, which shows the chance and price only when none is open.
    LeaveReview();
    Render();
}

void NumberGuessScreen::AdoptBounds(const NumberGuessBounds& bounds)
{
    // A failed read keeps the limit and stake already in use.
    if (!bounds.Error.empty()) return;
    if (!bounds.MaxStake.empty()) _maxStake = Money::Parse(std::optional<std::string_view>(bounds.MaxStake));
    // A maximum under MinStake is not applied, which keeps the initial 0 from pulling the stake
    // down. With a maximum of 50, a stake of 80 becomes 50.
    if (_maxStake >= NumberGuessStake::MinStake && _stake > _maxStake) _stake = _maxStake;
    if (_slip) _slip->SetStake(_stake);
    Render();
}

void NumberGuessScreen::SetBalance(const std::optional<Decimal>& balance)
{
    _balance = balance;
    // When the context gives no figure, the shown amount stays; _balance is replaced either way,
    // and the stake rule uses it.
    if (const std::optional<std::string> figure = _context.BalanceFigureFor(balance))
        SetText("balance-amount", *figure);
    Render();
}

// ---- rendering

void NumberGuessScreen::Render()
{
    // Replies and setters may call this while no layout is bound.
    if (!_root) return;
    const bool drawing = _state == NumberGuessBetState::Drawing;
    // A settled draw and an open review have written their own status and figure, so those two are
    // refreshed only outside both.
    const bool idle = _state == NumberGuessBetState::Idle && _reviewAt < 0;
    SetText("slip-amount", Money::ToDisplay(_stake));
    if (idle) {
        SetStatus(_pickCount > 0 ? Texts::kTapDraw : Texts::kPickYourNumbers);
        SetFigure(Texts::Chance(_pickCount));
    }
    // Outside idle the empty line blanks "memory", so no price for the current picks stands beside
    // another draw's result.
    const NumberGuessPrice::Line price =
        idle ? NumberGuessPrice::For(_published, _past, _pickCount) : NumberGuessPrice::Line{};
    SetText("memory", price.Text);
    Mark("memory", kEmpty, price.Text.empty());
    Mark("memory", kPrice, price.Published && !price.Text.empty());
    for (std::size_t n = 0; n < _cells.size(); ++n) {
        _cells[n]->SetEnabled(!drawing);
        _cells[n]->EnableClass(kPicked, _picked[n]);
    }
    // During a review the dial shows the picks of the past bet, and this would replace them with
    // the current ones.
    if (!drawing && _reviewAt < 0) SetDialCoverage(_picked);
    MarkChip();
    Enable("sets", !drawing);
    // A draw needs at least one pick; the upper limit is already kept by ToggleCell and
    // Board::Apply.
    Enable("slip-action", !drawing && _pickCount > 0);
    SetText("slip-action-label", _context.Demo->ActionLabel(Texts::kDraw));
    SetText("slip-action-value", _context.Amounts().Amount(_stake));
    Enable("slip-minus", !drawing);
    Enable("slip-plus", !drawing);
}

void NumberGuessScreen::FetchPublishedPrices()
{
    if (!_context.Api) return;
    Live::PublishedPrices::Fetch(_context.Api, kSlug,
                                 _life.Bind([this](const Live::PublishedPrices::PriceMap& prices) {
                                     // Copied, because the map is only lent to the callback while
                                     // Render reads _published again on each pass.
                                     _published = prices;
                                     Render();
                                 }));
}

void NumberGuessScreen::SetStatus(std::string_view text, std::string_view modifier)
{
    Label* status = FindLabel("status");
    if (status == nullptr) return;
    status->SetText(std::string(text));
    // Both modifiers go before the new one is set, so a neutral text does not keep the look of the
    // last win or loss. SetFigure follows the same pattern.
    status->RemoveClass(kStatusWin);
    status->RemoveClass(kStatusLoss);
    if (!modifier.empty()) status->AddClass(modifier);
}

void NumberGuessScreen::SetFigure(std::string_view text, std::string_view modifier)
{
    Label* figure = FindLabel("figure");
    if (figure == nullptr) return;
    figure->SetText(std::string(text));
    figure->RemoveClass(kFigurePaid);
    figure->RemoveClass(kFigureLost);
    if (!modifier.empty()) figure->AddClass(modifier);
}

void NumberGuessScreen::ShowVerdict(std::string_view glyph, std::string_view word, std::string_view modifier)
{
    Element* verdict = Find("verdict");
    if (verdict == nullptr) return;
    if (Label* mark = FindLabel("verdict-glyph")) Client::Feel::GameIcons::Write(mark, glyph);
    SetText("verdict-label", word);
    // The three looks exclude each other, so all are removed before the new one is added.
    for (std::string_view cls : {kVerdictWon, kVerdictLost, kVerdictPast})
        verdict->RemoveClass(cls);
    verdict->AddClass(modifier);
    verdict->AddClass(kShown);
}

void NumberGuessScreen::HideVerdict()
{
    Element* verdict = Find("verdict");
    if (verdict == nullptr) return;
    for (std::string_view cls : {kShown, kVerdictWon, kVerdictLost, kVerdictPast})
        verdict->RemoveClass(cls);
}

void NumberGuessScreen::SetDialCoverage(const Board::Flags& flags)
{
    if (!_dial) return;
    _dial->SetCoverage(flags);
    _dial->Refresh();
}

void NumberGuessScreen::SetDialClass(std::string_view cls, bool on)
{
    if (_dial) _dial->EnableClass(cls, on);
}

std::string NumberGuessScreen::LostLine(const std::string& stake) const
{
    // Without a stake the figure stays blank and does not show a minus sign before a zero amount.
    if (stake.empty()) return {};
    return "\u2212" + _context.Amounts().Amount(Money::Parse(std::optional<std::string_view>(stake)));
}

std::string NumberGuessScreen::WinFigure(const NumberGuessResult& result) const
{
    const Decimal m = Money::Parse(std::optional<std::string_view>(result.Multiplier));
    const Decimal p = Money::Parse(std::optional<std::string_view>(result.Payout));
    // The escapes are the multiplication sign and a middle dot: the multiplier comes first, then
    // the paid amount.
    return Money::ToMultiplier(m) + "\u00d7 \u00b7 " + _context.Amounts().Amount(p);
}

// ---- history, review and the rest ghost

void NumberGuessScreen::SeedHistory(std::vector<NumberGuessResult> rows)
{
    // A bet settled first: its entry is newer than anything the reply lists.
    if (!_past.empty()) return;
    // The reply's order is kept and must be newest first, because RenderHistory takes the rest
    // ghost from the front and NumberGuessPrice takes the first win that fits.
    for (std::size_t i = 0; i < rows.size() && _past.size() < HistoryLength; ++i)
        _past.push_back(std::move(rows[i]));
    RenderHistory();
    // The last draw may only now be known, so the ghost that StartTable could not show appears
    // here.
    ShowRestGhost();
    Render();
}

void NumberGuessScreen::PushHistory(const NumberGuessResult& result)
{
    // The newest entry goes to the front, and the resize then drops the oldest from the back.
    _past.insert(_past.begin(), result);
    if (_past.size() > HistoryLength) _past.resize(HistoryLength);
    RenderHistory();
}

void NumberGuessScreen::RenderHistory()
{
    // -1 is not a number of the board, so ShowRestGhost does nothing while the history is empty.
    _restGhost = _past.empty() ? -1 : _past.front().D;
    // Rebuilt from nothing, because a number stops being hot once its last entry has dropped out
    // of _past.
    _hot = {};
    for (const NumberGuessResult& past : _past)
        if (Board::IsNumber(past.D)) _hot[static_cast<std::size_t>(past.D)] = true;
    _historyItems.clear();
    _historyClicks.clear();
    if (Element* strip = Find("history")) {
        strip->Clear();
        for (std::size_t i = 0; i < _past.size(); ++i) {
            auto item = std::make_shared<Button>();
            item->AddClass("ng-screen__history-item");
            item->AddClass(_past[i].Won ? kWon : kLost);
            auto value = std::make_shared<Label>();
            value->AddClass("ng-screen__history-value");
            value->SetText(Texts::Two(_past[i].D));
            value->SetPickingMode(Platform::Ui::PickingMode::Ignore);
            item->Add(value);
            // The button remembers a position in _past, not the bet. Any change to _past must be
            // followed by RenderHistory, or a tap would open a different entry.
            _historyClicks.push_back(item->Clicked.Subscribe([this, i] { Review(static_cast<int32_t>(i)); }));
            strip->Add(item);
            _historyItems.push_back(item);
        }
        strip->EnableClass(kEmpty, _past.empty());
    }
    Mark("history-empty", kHidden, !_past.empty());
    for (std::size_t n = 0; n < _cells.size(); ++n)
        _cells[n]->EnableClass(kHot, _hot[n]);
}

void NumberGuessScreen::Review(int32_t index)
{
    if (index < 0 || index >= static_cast<int32_t>(_past.size()) || _state == NumberGuessBetState::Drawing)
        return;
    // A second tap on the open entry closes it.
    if (index == _reviewAt) {
        LeaveReview();
        return;
    }
    // Set before Render at the end, which then leaves the dial, status and figure of this entry
    // alone.
    _reviewAt = index;
    const NumberGuessResult& entry = _past[static_cast<std::size_t>(index)];
    // An entry without an echo is shown with an empty dial and a count of 0.
    const std::vector<int32_t> picks = entry.Picks.value_or(std::vector<int32_t>{});
    // The classes of a settled draw are taken off for good here, which also lets the rest ghost
    // return when the review closes.
    if (_root) {
        _root->RemoveClass(kWon);
        _root->RemoveClass(kLost);
    }
    for (std::string_view cls : {kWon, kLost, kGhost})
        SetDialClass(cls, false);
    Mark("drawn-value", kGhost, false);
    SetDialClass(kPast, true);
    SetDialCoverage(Board::FlagsOf(picks));
    if (_dial) _dial->SnapTo(entry.D);
    SetText("drawn-value", Texts::Two(entry.D));
    const auto k = static_cast<int32_t>(picks.size());
    SetStatus(Texts::PastDraw(k));
    SetFigure(entry.Won ? WinFigure(entry) : LostLine(entry.Stake));
    if (entry.Won)
        ShowVerdict(Texts::kHitGlyph, Texts::kHitWord, kVerdictPast);
    else
        ShowVerdict(Texts::kMissGlyph, Texts::kMissWord, kVerdictPast);
    // Going straight from one entry to another does not pass through LeaveReview, so every item is
    // set and the former one loses its mark.
    for (std::size_t i = 0; i < _historyItems.size(); ++i)
        _historyItems[i]->EnableClass(kReviewing, static_cast<int32_t>(i) == index);
    Render();
}

void NumberGuessScreen::LeaveReview()
{
    // Does nothing unless a review is open, so StakeChanged and ClearDrawMarks can call it without
    // asking.
    if (_reviewAt < 0) return;
    // Cleared before ShowRestGhost below, which returns while an entry is open.
    _reviewAt = -1;
    for (const auto& item : _historyItems)
        item->RemoveClass(kReviewing);
    SetDialClass(kPast, false);
    if (_dial) _dial->Reset();
    SetDialCoverage(_picked);
    SetText("drawn-value", Texts::kNoDraw);
    HideVerdict();
    SetFigure(Texts::Chance(_pickCount));
    SetStatus(_pickCount > 0 ? Texts::kTapDraw : Texts::kPickYourNumbers);
    ShowRestGhost();
}

void NumberGuessScreen::ShowRestGhost()
{
    // The ghost is the last draw shown at rest. It needs a dial and a known draw, and gives way to
    // a running draw and to a review.
    if (!_dial || !Board::IsNumber(_restGhost) || _state == NumberGuessBetState::Drawing || _reviewAt >= 0)
        return;
    // A result still on the stage keeps it; ClearDrawMarks removes these classes and then calls
    // this method again.
    if (_root && (_root->HasClass(kWon) || _root->HasClass(kLost))) return;
    SetDialClass(kGhost, true);
    _dial->SnapTo(_restGhost);
    _dial->Refresh();
    SetText("drawn-value", Texts::Two(_restGhost));
    Mark("drawn-value", kGhost, true);
    ShowVerdict(Texts::kGhostGlyph, Texts::kGhostWord, kVerdictPast);
}

void NumberGuessScreen::ClearRestGhost()
{
    // Takes back what ShowRestGhost set: the class, the dial's position, the number and the
    // verdict.
    SetDialClass(kGhost, false);
    if (_dial) {
        _dial->Reset();
        _dial->Refresh();
    }
    Mark("drawn-value", kGhost, false);
    SetText("drawn-value", Texts::kNoDraw);
    HideVerdict();
}

// ---- the wins ticker

void NumberGuessScreen::SeedTicker(const std::vector<Models::FeedWinEvent>& rows)
{
    _tickerLines.clear();
    for (const Models::FeedWinEvent& row : rows) {
        // The limit counts lines and not rows, so a row skipped for its empty payout does not use
        // up a place.
        if (_tickerLines.size() >= TickerLength) break;
        if (row.Payout.empty()) continue;
        const std::string name = row.DisplayName.empty() ? std::string(Texts::kAPlayer) : row.DisplayName;
        _tickerLines.push_back(
            name + " won " +
            _context.Amounts().Feed(std::optional<std::string_view>(row.Payout), row.Currency));
    }
    // The old timer stops before the index restarts, even when no line or label follows; otherwise
    // two timers would both move _tickerAt.
    if (_tickerTimer) _tickerTimer->Cancel();
    _tickerTimer.reset();
    _tickerAt = 0;
    Label* ticker = FindLabel("wins-ticker");
    if (ticker == nullptr) return;
    if (_tickerLines.empty()) {
        ticker->SetText("");
        ticker->AddClass(kEmpty);
        return;
    }
    ticker->RemoveClass(kEmpty);
    ShowTickerLine();
    // A single line has nothing to change to, so no timer is started.
    if (_tickerLines.size() < 2) return;
    const int64_t every = TokenMs(_motion ? _motion->CelebrateMs() * TickerEveryCelebrations : 0);
    _tickerTimer = ticker->Schedule()
                       .Execute(_life.Bind([this] {
                           // Wraps to the first line: three lines run 0, 1, 2, 0. The divisor is
                           // at least 2 when the timer is started.
                           _tickerAt = (_tickerAt + 1) % _tickerLines.size();
                           ShowTickerLine();
                       }))
                       .StartingIn(every)
                       .Every(every);
}

void NumberGuessScreen::ShowTickerLine()
{
    if (_tickerAt < _tickerLines.size()) SetText("wins-ticker", _tickerLines[_tickerAt]);
}

// ---- the stage

void NumberGuessScreen::LayoutStage()
{
    Element* reveal = Find("reveal");
    Element* frame = Find("dial-frame");
    if (reveal != nullptr && frame != nullptr) {
        const float h = reveal->Layout().Height;
        const float w = reveal->Layout().Width;
        if (Positive(h) && Positive(w)) {
            // The dial is square, bounded by the height and by its share of the width: a height of
            // 300 and a share of 240 give a side of 240.
            const float side = std::min(h, w * BallShare);
            // Writing a size can raise another geometry event that leads back here, so a
            // difference of up to half a pixel is left alone and the layout can settle.
            if (side > 0 && std::abs(side - frame->Layout().Width) > kSizeSlack) {
                frame->Style().SetWidth(Platform::Ui::Length::Px(side));
                frame->Style().SetHeight(Platform::Ui::Length::Px(side));
            }
        }
    }
    Element* floor = Find("row-floor");
    Element* wrap = Find("board-wrap");
    if (!_root || floor == nullptr || wrap == nullptr) return;
    const float u = floor->Layout().Height;
    const float rootHeight = _root->Layout().Height;
    if (!Positive(u) || !Positive(rootHeight)) return;
    const float b = wrap->Layout().Height;
    // Works out the root height at which the board still gets its minimum. What lies around the
    // board is rootHeight - b: with a root of 800, a board of 500 and a minimum of 400, it is 700.
    // It is measured only while neither class is set, so the figure comes from the normal layout.
    if (!_root->HasClass(kRevealing) && !_root->HasClass(kTight) && Positive(b))
        _neededRootHeight = u * BoardFloorUnits + (rootHeight - b);
    // Compares with the last measured need, which stays fixed while is-tight is on, so the class
    // cannot switch itself off through its own effect on the board.
    if (_neededRootHeight > 0) _root->EnableClass(kTight, rootHeight < _neededRootHeight);
}

void NumberGuessScreen::OpenFairness()
{
    auto fairness = std::make_shared<Client::Fairness::FairnessContext>();
    fairness->Slug = std::string(kSlug);
    (void)Client::Fairness::FairnessPanel::Open(_root.get(), fairness, _context.ForFairness());
}

// ---- inspection

void NumberGuessScreen::ProbeTapCell(int32_t number)
{
    if (number < 0 || number >= static_cast<int32_t>(_cells.size())) return;
    // Raises the cell's own Clicked, so a probe runs through ToggleCell and its Drawing guard just
    // as a tap does.
    _cells[static_cast<std::size_t>(number)]->Clicked.Raise();
}

bool NumberGuessScreen::ProbeCellHas(int32_t number, std::string_view cls) const
{
    // A number off the board, or a board not yet built, answers false.
    return number >= 0 && number < static_cast<int32_t>(_cells.size()) &&
           _cells[static_cast<std::size_t>(number)]->HasClass(cls);
}

} // namespace Casino::Games::NumberGuess
