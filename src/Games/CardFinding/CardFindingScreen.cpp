/*
 * Runs the table: the player's choices change fields, and Render repaints the slip, the buttons
 * and the texts from them. OnEnable binds the elements and, once the motion values are ready,
 * StartTable brings up the client, the balance watch and the first board; OnDisable takes this
 * down again. A bet goes from OnAction through _flow to ApplyResult, which returns to idle on a
 * refusal or turns the cards on an answer, and Settle closes it. While the flow is busy, the
 * handlers for stake, board and cards return at once, so the choices on show stay those of the bet
 * under way.
 */
#include "Games/CardFinding/CardFindingScreen.h"

#include "Feel/Dress/GameIcons.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameArt/Table/FeltArtElement.h"
#include "GameKit/Fairness/FairnessContext.h"
#include "GameKit/Fairness/FairnessPanel.h"
#include "GameKit/Framework/ScreenInstall.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "GameKit/Framework/StakeSlip.h"
#include "Games/CardFinding/CardFindingBoardFit.h"
#include "Games/CardFinding/CardFindingLiveClient.h"
#include "Games/CardFinding/CardFindingRules.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/DocumentView.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Events/Events.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::CardFinding {

using Client::Feel::GameSound;
using Client::Feel::HeatTier;
using Client::Feel::MultiplierHeat;
using Client::Framework::StakeSlip;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Table::FeltFocus;
using Money = Client::Feel::Money;
using Client::Framework::ScreenTimers::WholeMs;

namespace {

constexpr std::string_view kLog = "[games] card_finding: ";
constexpr std::string_view kOpenClass = "is-open";
constexpr std::string_view kShownClass = "is-shown";
constexpr std::string_view kSelectedClass = "is-selected";
constexpr std::string_view kWashingClass = "is-washing";
constexpr std::string_view kStatusWin = "cf-screen__status--win";
constexpr std::string_view kStatusLoss = "cf-screen__status--loss";
constexpr std::string_view kStampWon = "cf-screen__stamp--won";
constexpr std::string_view kStampLost = "cf-screen__stamp--lost";
constexpr std::string_view kStampVoid = "cf-screen__stamp--void";
constexpr std::string_view kStampReview = "cf-screen__stamp--review";
constexpr std::string_view kTableLoading = "is-loading";
constexpr std::string_view kFindLabel = "FIND";
constexpr std::string_view kWinsJoin = "   \u00b7   ";

Decimal Parsed(const std::string& wire)
{
    return Money::Parse(std::optional<std::string_view>(wire));
}

// Gives the element name of a board's button, "layout-52" for the 52-card board. Wire and Render
// both look the buttons up by it.
std::string LayoutButton(int32_t layout)
{
    return "layout-" + std::to_string(layout);
}

} // namespace

CardFindingScreen::CardFindingScreen(Client::Framework::GameContext context)
    : _stake(CardFindingRules::DefaultStake), _context(std::move(context))
{
    _flow.SetHooks(Flow::HooksOf(*this, &CardFindingRules::Describe, nullptr));
}

CardFindingScreen::~CardFindingScreen() = default;

// ---- lifecycle

void CardFindingScreen::OnEnable()
{
    Element* root = Client::Framework::LayerRootOf(GameObject(), kRootName,
                                                   std::string(kLog) + "CardFindingScreen", kLayoutPath);
    if (root == nullptr) return;
    // Comes before Bind, because the callbacks made there are tied to the current life.
    _life.Renew();
    Bind(*root);
    SetReducedMotion(false);
    // Relies on Bind having created _motion; there is no null test here.
    _motion->ResolveWhenReady(_life.Bind([this] { StartTable(); }));
}

void CardFindingScreen::OnDisable()
{
    // The life ends first, so that the callbacks tied to it are cut off before the objects they
    // use go away.
    _life.End();
    StopShuffle();
    _flow.Cancel();
    _wallet.reset();
    DropClient();
    // Cleared before the slip is reset, so the subscriptions to the slip's events are dropped
    // while the slip still exists.
    _clicks.clear();
    _cardClicks.clear();
    _railClicks.clear();
    _slip.reset();
    // Lets the next enable run StartTable again; left true, the reopened table would get neither a
    // client nor a board.
    _started = false;
}

void CardFindingScreen::Bind(Element& root)
{
    _root = root.Self();
    _feltArt = Table::FeltArtElement::In(Find("table"));
    // The card floor's resolved width is the narrowest card the board may shrink to.
    _cardFloor = std::make_shared<Element>();
    _cardFloor->AddClass("cf-screen__card-floor");
    // This element exists only to be measured, so it must not catch the pointer.
    _cardFloor->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    _root->Add(_cardFloor);
    auto refit = _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { FitBoard(); });
    if (auto* scroll = _root->Q<Platform::Ui::ScrollView>("table-scroll"))
        scroll->ContentViewport().RegisterCallback<Platform::Ui::GeometryChangedEvent>(refit);
    // New cards resolve their margins only in their first style pass, after the board was first
    // fitted: the grid's own layout change fits it again.
    if (Element* grid = Find("grid")) grid->RegisterCallback<Platform::Ui::GeometryChangedEvent>(refit);
    // The busy ring follows the table wherever the stage's padding puts it.
    if (Element* table = Find("table"))
        table->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { PlaceTableRing(); }));
    _motion = std::make_shared<Client::Feel::MotionTokens>(_root.get());
    _ladder = std::make_unique<Client::Feel::CelebrationLadder>(Find("sparks"), Find("wash"), _motion);
    _ladder->PlayThrough(_context.Feedback);

    Client::Framework::StakeLadder ladder;
    ladder.Min = CardFindingRules::MinStake;
    ladder.Default = CardFindingRules::DefaultStake;
    ladder.Step = CardFindingRules::StakeStep;
    ladder.QuickAdd = CardFindingRules::QuickAdd;
    _slip = std::make_unique<StakeSlip>(_root.get(), ladder, _motion, _context.Feedback);
    // A stake change here only pulses.
    _slip->SetTickVolume(std::nullopt);
    // The slip is made anew on each enable, while _stake belongs to the screen, so the slip is
    // given the current stake.
    _slip->SetStake(_stake);
    // Asks the flow at the time of the change instead of keeping a copy of its state. SetStake
    // makes the same test for itself.
    _slip->CanChange = [this] { return !_flow.Busy(); };
    Wire();
}

// Connects the slip and the named buttons to their handlers. The handlers capture this, so each
// subscription is kept in _clicks, which OnDisable clears.
void CardFindingScreen::Wire()
{
    _clicks.push_back(_slip->Changed.Subscribe([this](const Decimal& stake) { SetStake(stake); }));
    _clicks.push_back(_slip->ActionPressed.Subscribe([this] { OnAction(); }));
    auto hook = [this](std::string_view name, std::function<void()> action) {
        // A button the layout does not have is skipped, and the others still work.
        if (Button* button = FindButton(name))
            _clicks.push_back(button->Clicked.Subscribe(std::move(action)));
    };
    hook("context-toggle", [this] {
        Element* context = Find("context");
        if (context == nullptr) return;
        // The panel's new state is copied to the toggle button, so the two cannot drift apart.
        const bool open = context->ToggleClass(kOpenClass);
        if (Element* toggle = Find("context-toggle")) toggle->EnableClass(kOpenClass, open);
        _context.Feel().LightPulse();
        _context.Feel().Play(GameSound::BetTick, CardVolume);
    });
    for (const int32_t layout : CardFindingLayouts::All)
        hook(LayoutButton(layout), [this, layout] { SetLayout(layout); });
    hook("picks-clear", [this] { ClearPicks(); });
    hook("fair-chip", [this] {
        auto context = std::make_shared<Client::Fairness::FairnessContext>();
        context->Slug = std::string(kSlug);
        (void)Client::Fairness::FairnessPanel::Open(_root.get(), context, _context.ForFairness());
    });
}

void CardFindingScreen::StartTable()
{
    // Guards against a second call within one enable, which would replace the balance watch and
    // ask for the wins again.
    if (_started) return;
    _started = true;
    if (!_client) _client = std::make_shared<CardFindingLiveClient>(_context.Api);
    _wallet = WatchBalance(_context, _life,
                           [this](const std::optional<Decimal>& balance) { ApplyBalance(balance); });
    _wallet->Start();
    _client->Wins(_life.Bind([this](std::vector<Models::FeedWinEvent> wins) { RenderWins(wins); }));
    BuildGrid();
    RenderRail();
    Render();
}

// ---- the slip and the choices

// The slip has put the value on its ladder (floor, cut to cents); a known balance of at least
// the floor caps it. An unknown one caps nothing: the server decides.
void CardFindingScreen::SetStake(const Decimal& value)
{
    if (_flow.Busy()) return;
    // With a balance of 230, a stake of 500 becomes 230. Render then writes the limited value back
    // to the slip.
    _stake = CardFindingRules::ClampStake(value, _balance);
    Render();
}

// Repaints from the current fields, so callers change the fields first and call this last.
void CardFindingScreen::Render()
{
    if (_slip) {
        _slip->SetStake(_stake);
        _slip->SetBalance(_balance);
        _slip->SetAction(_context.Demo->ActionLabel(kFindLabel), _context.Amounts().Amount(_stake));
    }
    SetText("chance", CardFindingRules::ChanceText(_picks.size(), _layout));
    RenderToWin();
    const bool finding = _flow.Busy();
    // Any index from 0 up means that a past bet is on show. The bet action is then disabled.
    const bool reviewing = _review >= 0;
    Enable("slip-action", !finding && !_picks.empty() && !reviewing);
    Enable("slip-minus", !finding);
    Enable("slip-plus", !finding);
    for (const int32_t layout : CardFindingLayouts::All) {
        if (Element* button = Find(LayoutButton(layout))) {
            button->SetEnabled(!finding);
            button->EnableClass(kSelectedClass, layout == _layout);
        }
    }
    // Stays enabled during a review even with no card named, because ClearPicks also leaves the
    // review.
    Enable("picks-clear", !finding && (reviewing || !_picks.empty()));
    // A known balance that may not be shown matches neither branch and leaves the hint as it was.
    if (!_balance)
        SetText("slip-hint", kBalanceUnknown);
    else if (_context.ShowsBalance())
        SetText("slip-hint", _context.Amounts().BalanceLine(*_balance));
}

void CardFindingScreen::SetLayout(int32_t layout)
{
    if (_flow.Busy() || layout == _layout) return;
    // The review and the last verdict are left before the board changes, since both belong to the
    // old one.
    ExitReview();
    LeaveSettled();
    _layout = layout;
    // Positions mean nothing on another board: position 40 of 52 cards does not exist among 5. The
    // set is emptied before BuildGrid runs, so the new board starts with no names.
    _picks.clear();
    _context.Feel().LightPulse();
    BuildGrid();
    // The fresh board may be showing its idle demonstration, which has its own line.
    if (!_idleTable) SetStatus(CardFindingRules::kNameYourCards);
    HideVerdict();
    SetText("payout", "");
    Render();
}

void CardFindingScreen::TogglePick(int32_t position)
{
    if (_flow.Busy()) return;
    ExitReview();
    LeaveSettled();
    ClearIdleTable();
    // A refusal leaves the set as it was, so only the error is shown and nothing is repainted. On
    // a 3-card board the third name ends here.
    if (CardFindingRules::TogglePick(_picks, position, _layout) == CardFindingRules::PickChange::TooMany) {
        ShowError(CardFindingRules::kTooManyPicks);
        return;
    }
    ClearError();
    _context.Feel().LightPulse();
    _context.Feel().Play(GameSound::BetTick, PickVolume);
    ResetCards();
    Render();
}

void CardFindingScreen::ClearPicks()
{
    if (_flow.Busy()) return;
    ExitReview();
    LeaveSettled();
    _picks.clear();
    _context.Feel().LightPulse();
    _context.Feel().Play(GameSound::BetTick, CardVolume);
    ResetCards();
    Render();
}

// Takes a finished bet's verdict, payout and status off the table. The choice handlers call it
// before they change anything; in any other state it does nothing, so the status line then on show
// stays.
void CardFindingScreen::LeaveSettled()
{
    if (State() != CardFindingBetState::Settled) return;
    _state = CardFindingBetState::Idle;
    HideVerdict();
    ClearPayout();
    SetStatus(CardFindingRules::kNameYourCards);
}

// ---- the bet

void CardFindingScreen::OnAction()
{
    // 1. One bet at a time, a client, and a session (or demo play).
    if (!_client || !_flow.MayBet()) return;
    // 2-3. A named card first; then only a known balance refuses a stake, an unknown one leaves it
    // to the server.
    if (_picks.empty()) {
        ShowError(CardFindingRules::RefusalText(CardFindingRules::Refusal::NoPick));
        return;
    }
    if (!_flow.Covers(_stake, _balance, CardFindingRules::kNotEnoughBalance,
                      CardFindingRules::kNotEnoughDemoCredits))
        return;
    // 4-6.
    ExitReview();
    // Comes after all the checks: an early return below this point would leave the flow begun with
    // no bet whose answer could end it.
    _flow.Begin();
    ClearIdleTable();
    _context.Feel().Play(GameSound::BetTick, 1.0f);
    // 7-9. The board goes back to its backs, and the named cards blink while the server looks.
    if (_feltArt) _feltArt->SetFocus(FeltFocus::Centre);
    HideVerdict();
    ResetCards();
    ClearPayout();
    SetStatus(CardFindingRules::kSearching);
    StartShuffle();
    Render();
    // 10-11. Whichever of the beat and the reply comes second applies the result. The set keeps
    // the positions sorted ascending, as the server expects them.
    const int64_t beat = _motion ? WholeMs(_motion->RevealMs()) : 1;
    // PlaceBet takes a span, which needs contiguous memory, so the set is copied to a vector.
    // Cards named as 4, then 1, go out as 1, 4. The live client builds its JSON before PlaceBet
    // returns, so this local copy lives long enough.
    const std::vector<int32_t> picks(_picks.begin(), _picks.end());
    _client->PlaceBet(
        Money::ToWire(_stake), _layout, picks,
        _flow.Join(_root.get(), beat, [this](CardFindingResult result) { ApplyResult(std::move(result)); }));
}

void CardFindingScreen::ShowBusy(bool on)
{
    if (_slip) _slip->SetBusy(on);
    if (Element* table = Find("table")) table->EnableClass(kTableLoading, on);
}

// Receives a bet's answer once both the beat and the reply are in. Either way the shuffle stops
// first, so the blinking does not run on over cards that are reset or turned.
void CardFindingScreen::ApplyResult(CardFindingResult result)
{
    // A refusal: the flow has shown its text; the board goes back to its backs.
    if (_flow.Refused(result, Flow::Request::Deal)) {
        StopShuffle();
        _state = CardFindingBetState::Idle;
        ResetCards();
        SetStatus(CardFindingRules::kNameYourCards);
        // Only certain error codes mean that the demo credits ran out; the demo view decides
        // which, and is told here.
        if (_context.Demo->MeansOutOfCredits(result.Error)) _context.Demo->NoteOutOfCredits();
        Render();
        return;
    }
    StopShuffle();
    // The server played another board than the one on show: the board follows the answer.
    if (result.Layout > 0 && result.Layout != static_cast<int32_t>(_cards.size())) {
        _layout = result.Layout;
        _picks.clear();
        // The server's picks replace the player's, and those off the board are dropped: with 5
        // cards only 0 to 4 enter, so an unreadable pick held as -1 names no card.
        for (const int32_t pick : result.Picks)
            if (pick >= 0 && pick < _layout) _picks.insert(pick);
        BuildGrid();
    }
    // Counted after the possible rebuild, so the wave suits the board that turns: 10 cards turn
    // singly, 20 in pairs, 52 in eights.
    const int32_t wave = CardFindingBoardFit::WaveSize(static_cast<int32_t>(_cards.size()));
    TurnCards(result, 0, wave, FastMs());
}

void CardFindingScreen::Settle(const CardFindingResult& result)
{
    // 1-2.
    _flow.Release();
    // The flow is freed before the Render at the end, which reads Busy to decide whether the
    // buttons work again.
    _flow.SetBusy(false);
    _state = CardFindingBetState::Settled;
    const Decimal paid = Parsed(result.Multiplier);
    const Decimal payout = Parsed(result.Payout);
    // 3-5. A voided bet is not remembered: it neither won nor lost.
    (void)_memory.Remember(result, paid, _layout);
    ShowOutcome(result, paid, payout, true);
    // A reply without a balance leaves the shown one as it was until the wallet, read again, says
    // what the bet left.
    if (_wallet)
        _wallet->Settled(result.Balance);
    else if (!result.Balance.empty())
        ApplyBalance(Parsed(result.Balance));
    // 6.
    RenderRail();
    // Must follow Remember above, or the heat would lack the landing of this bet.
    RenderHeat();
    Render();
}

// Shows a settled bet as void, win or loss. With celebrate false only the texts and the stamp
// change: no sound, no effect and no demo note.
void CardFindingScreen::ShowOutcome(const CardFindingResult& result, const Decimal& paid,
                                    const Decimal& payout, bool celebrate)
{
    Label* payoutLabel = FindLabel("payout");
    if (Element* price = Find("price")) price->RemoveClass(kShownClass);
    const std::string status = CardFindingRules::OutcomeStatus(result);
    // Tested before Won, because a voided bet that is not marked as won would otherwise run into
    // the loss part.
    if (result.Voided) {
        // The stake came back: no verdict either way, no wash, no thump.
        ClearPayout();
        SetStatus(status);
        ShowVerdict(VoidGlyph, kStampVoid);
        return;
    }
    if (result.Won) {
        const HeatTier tier = MultiplierHeat::TierOf(paid);
        if (payoutLabel != nullptr) {
            payoutLabel->SetText(Money::ToMultiplier(paid) + "\u00d7  \u00b7  " +
                                 _context.Amounts().Amount(payout));
            MultiplierHeat::ApplyTier(payoutLabel, tier);
            payoutLabel->AddClass(kShownClass);
        }
        SetStatus(status, kStatusWin);
        ShowVerdict(PrizeGlyph, kStampWon);
        if (!celebrate) return;
        if (_feltArt) _feltArt->SetFocus(FeltFocus::Bottom);
        if (_ladder)
            _ladder->Fire(tier, payoutLabel);
        else
            _context.Feel().VibrateWin(tier);
        // Stands behind the celebrate test, so showing the same win again without celebration does
        // not report it twice.
        _context.Demo->NoteWin(paid, payout);
        return;
    }
    ClearPayout();
    SetStatus(status, kStatusLoss);
    ShowVerdict(LossGlyph, kStampLost);
    if (!celebrate) return;
    _context.Feel().Play(GameSound::BustThump, LossVolume);
    if (_feltArt) _feltArt->SetFocus(FeltFocus::Top);
    if (Element* wash = Find("loss-wash")) {
        wash->AddClass(kWashingClass);
        // The timer holds only a weak pointer, so it does not keep the element alive and does
        // nothing if the element is gone by then.
        std::weak_ptr<Element> weak = wash->weak_from_this();
        After(wash, _motion ? WholeMs(_motion->NormalMs()) : 1, [weak] {
            if (auto live = weak.lock()) live->RemoveClass(kWashingClass);
        });
    }
}

void CardFindingScreen::ShowVerdict(std::string_view glyph, std::string_view modifier)
{
    Element* stamp = Find("stamp");
    // Without a stamp the glyph is not written either, so a verdict never appears in half.
    if (stamp == nullptr) return;
    if (Element* mark = Find("verdict-glyph")) {
        Client::Feel::GameIcons::Write(mark, glyph);
        mark->EnableClass(kShownClass, !glyph.empty());
    }
    // The four looks exclude each other, so all are removed before one is added; otherwise a loss
    // after a win would carry both.
    for (std::string_view cls : {kStampWon, kStampLost, kStampVoid, kStampReview})
        stamp->RemoveClass(cls);
    if (!modifier.empty()) stamp->AddClass(modifier);
}

void CardFindingScreen::HideVerdict()
{
    Element* stamp = Find("stamp");
    if (stamp == nullptr) return;
    if (Element* mark = Find("verdict-glyph")) {
        Client::Feel::GameIcons::Write(mark, "");
        mark->RemoveClass(kShownClass);
    }
    for (std::string_view cls : {kStampWon, kStampLost, kStampVoid, kStampReview})
        stamp->RemoveClass(cls);
    // Only hides the payout; its text stays. ClearPayout is the one that empties it.
    if (Element* payout = Find("payout")) payout->RemoveClass(kShownClass);
}

void CardFindingScreen::ClearPayout()
{
    if (Label* payout = FindLabel("payout")) {
        payout->SetText("");
        payout->RemoveClass(kShownClass);
        // Puts the label back to the lowest tier, so the heat of an earlier win does not colour
        // the next text.
        MultiplierHeat::ApplyTier(payout, HeatTier::Low);
    }
}

void CardFindingScreen::SetStatus(std::string_view text, std::string_view modifier)
{
    Label* status = FindLabel("status");
    if (status == nullptr) return;
    status->SetText(std::string(text));
    // Both tones go first, so a call without a modifier also turns a win or loss line back to
    // neutral.
    status->RemoveClass(kStatusLoss);
    status->RemoveClass(kStatusWin);
    if (!modifier.empty()) status->AddClass(modifier);
}

void CardFindingScreen::ShowError(std::string_view text)
{
    if (_slip) _slip->ShowError(text);
}

void CardFindingScreen::ClearError()
{
    if (_slip) _slip->ClearError();
}

// The stored balance caps and gates stakes whether shown or not; while the realtime link is down
// the shown figures stay as the trust watch left them. Unknown reads as unavailable.
void CardFindingScreen::ApplyBalance(const std::optional<Decimal>& balance)
{
    // Stored even when no figure may be shown, because the stake limit and the bet check read this
    // field.
    _balance = balance;
    if (const std::optional<std::string> figure = _context.BalanceFigureFor(balance))
        SetText("balance-amount", *figure);
    Render();
}

// Joins the first few wins into one line, at most WinsShown of them, and hides the strip when none
// is left to show.
void CardFindingScreen::RenderWins(const std::vector<Models::FeedWinEvent>& wins)
{
    Element* strip = Find("wins");
    Label* line = FindLabel("wins-line");
    if (strip == nullptr || line == nullptr) return;
    std::string text;
    std::size_t taken = 0;
    for (const auto& win : wins) {
        if (taken == WinsShown) break;
        // A win without a payout is passed over before it is counted, so it takes no place from a
        // later one.
        if (win.Payout.empty()) continue;
        if (taken > 0) text += kWinsJoin;
        text += win.DisplayName + " " + _context.Amounts().Feed(win.Payout, win.Currency);
        ++taken;
    }
    line->SetText(text);
    strip->EnableClass(kShownClass, taken > 0);
}

// ---- helpers

int64_t CardFindingScreen::FastMs() const
{
    // Without motion values the delay is one millisecond, so timed steps still go through the
    // timer.
    return _motion ? WholeMs(_motion->FastMs()) : 1;
}

void CardFindingScreen::After(Element* host, int64_t ms, std::function<void()> fn)
{
    // The timer gets the life's watch along with the host, so a step planned before OnDisable is
    // tied to the life that ended there.
    Client::Framework::ScreenTimers::Later(host, _life.Watch(), ms, std::move(fn));
}

} // namespace Casino::Games::CardFinding
