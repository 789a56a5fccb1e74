/*
 * Takes a hand from the ante to the settlement: a press sends a request through the flow, the
 * answer comes back to ApplyView, and that one method swaps the view, turns the cards, runs the
 * clock and ends the busy state. The state in _view decides what the slip, the dock, the fold
 * warning and the clock show, so they are redrawn from it rather than told what to do. Balances
 * take a side road and may be held by the flow, so that a figure does not give a result away
 * before its cards have turned. When the decision time runs out, the clock's timer gives way to
 * one that reads the bet until the table has closed it. OnEnable must renew the lifetime before
 * anything is bound to it, and OnDisable ends it before the rest is taken down.
 */
#include "Games/TeenPatti/TeenPattiScreen.h"

#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameArt/Shared/GildedRailElement.h"
#include "GameArt/Shared/PattiGlossElement.h"
#include "GameArt/Table/ChipStackElement.h"
#include "GameArt/Table/FeltArtElement.h"
#include "GameArt/Table/SeatSpotElement.h"
#include "GameArt/Table/StyleMetrics.h"
#include "GameArt/Table/TableShoeElement.h"
#include "GameKit/Framework/FontPriming.h"
#include "GameKit/Framework/InstantReplies.h"
#include "GameKit/Framework/ScreenInstall.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "GameKit/Framework/StakeSlip.h"
#include "Games/TeenPatti/TeenPattiLiveClient.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/DocumentView.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Style/StyleValues.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Casino::Games::TeenPatti {

using Client::Feel::GameSound;
using Client::Framework::ErrorTexts;
using Client::Framework::InstantReplies;
using Client::Framework::StakeSlip;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Money = Client::Feel::Money;

// Bind hands all five values to the slip's ladder; RenderSlip also prints the first two as the
// table limits when there is no returned amount to show.
const Decimal TeenPattiScreen::MinAnte{20};
const Decimal TeenPattiScreen::MaxAnte{10000};
const Decimal TeenPattiScreen::DefaultAnte{100};
const Decimal TeenPattiScreen::AnteStep{20};
const Decimal TeenPattiScreen::QuickAdd{100};

namespace {

constexpr std::string_view kLog = "[games] teen_patti_dealer: ";
constexpr std::string_view kArmedClass = "is-armed";
constexpr std::string_view kShownClass = "is-shown";
// Goes with is-shown, not in place of it: RenderDock sets both on a decision that keeps its space
// while the cards turn.
constexpr std::string_view kHeldClass = "is-held";
constexpr std::string_view kOpenClass = "is-open";
constexpr std::string_view kWarnClass = "is-warn";
constexpr std::string_view kUrgentClass = "is-urgent";
constexpr std::string_view kPulsingClass = "is-pulsing";
constexpr std::string_view kShoeAnchor = "table-shoe--tr";

constexpr std::string_view kFoldLabel = "FOLD";
constexpr std::string_view kConfirmFoldLabel = "CONFIRM FOLD";
constexpr std::string_view kDealLabel = "DEAL";
constexpr std::string_view kDealAgainLabel = "DEAL AGAIN";
constexpr std::string_view kAnteOverBalance = "Not enough balance for this ante.";
constexpr std::string_view kBalanceUnknown = "Balance unavailable";
constexpr std::string_view kClockPrefix = "AUTO-FOLD IN ";
constexpr std::string_view kTimeUp = "TIME UP \u2014 THE TABLE IS FOLDING THIS HAND";

const ErrorTexts& StepTexts()
{
    // Built on the first call and kept for the life of the program, so the references handed to
    // the flow's hooks stay valid.
    static const ErrorTexts texts{{
        {"insufficient_funds", "Not enough balance for the play bet. You can still fold.", false},
        {"stake_out_of_range", "That ante is outside this table's limits."},
        {"unauthorized", "Sign in to play."},
        {"network_unreachable", "No connection to the table. Check your network."},
        {"timeout", "No connection to the table. Check your network."},
        {"self_excluded", "Play is closed on this account."},
        {"account_inactive", "This account cannot place bets."},
        {"rate_limited", "Slow down a moment, then try again."},
        {"validation_error", "That move is not valid right now."},
        {"not_found", "That hand is no longer open."},
        {"invalid_state", "This hand is already settled."},
        {"game_unavailable", "Teen Patti is not available right now."},
        {"invalid_selection", "That move is not one this table takes."},
    }};
    return texts;
}

// A refused deal has no hand in play: its texts speak of the ante.
const ErrorTexts& DealTexts()
{
    // Starts from the step texts and gives four codes again. For example, invalid_state says the
    // hand is already settled after a refused step, but asks for another try in a moment after a
    // refused deal.
    static const ErrorTexts texts = StepTexts().With({
        {"insufficient_funds", std::string(kAnteOverBalance), false},
        {"validation_error", "That ante is not one this table takes."},
        {"not_found", "Teen Patti is not available right now."},
        {"invalid_state", "A hand is still being settled. Try again in a moment."},
    });
    return texts;
}

} // namespace

TeenPattiScreen::TeenPattiScreen(Client::Framework::GameContext context)
    : _ante(DefaultAnte), _context(std::move(context))
{
    // The bet id is taken from _view when the callback runs, not when the hooks are set, so the
    // read asks about the hand on the table at that moment.
    _flow.SetHooks(Flow::HooksOf(*this, DealTexts(), StepTexts(), [this] { ReadAfterRefusal(_view.BetId); }));
    _trendRead.SetHooks(
        [this](std::function<void(std::vector<TeenPattiHandRecord>)> done) {
            // With no client the request is dropped and done is not called from here.
            if (_client) _client->RecentHands(TrendDepth, std::move(done));
        },
        [this](std::vector<TeenPattiHandRecord> hands) { ShowTrends(hands); },
        [this] {
            if (_trend) _trend->SetLoading(false);
        });
}

TeenPattiScreen::~TeenPattiScreen() = default;

std::string TeenPattiScreen::Describe(std::string_view code, const std::optional<std::string>& message)
{
    return StepTexts().Describe(code, message);
}

std::string TeenPattiScreen::DescribeDeal(std::string_view code, const std::optional<std::string>& message)
{
    return DealTexts().Describe(code, message);
}

// ---- lifecycle

void TeenPattiScreen::OnEnable()
{
    Element* root = Client::Framework::LayerRootOf(GameObject(), kRootName,
                                                   std::string(kLog) + "TeenPattiScreen", kLayoutPath);
    // Without its root the screen binds nothing and the table does not start.
    if (root == nullptr) return;
    // Must come before Bind and ResolveWhenReady: both tie callbacks to this lifetime, and the one
    // from an earlier enable was ended by OnDisable.
    _life.Renew();
    _view = TeenPattiView{};
    _view.DealerHidden = true;
    // If the screen was disabled while cards were turning, the timer that clears this flag did not
    // get to run. Left true, it would keep the slip hidden in RenderDock.
    _revealing = false;
    _flow.DropHeld();
    _ante = DefaultAnte;
    Bind(*root);
    SetReducedMotion(false);
    // The table starts only once the motion tokens are ready, since PressDeal and Act read their
    // reveal time from them. Until StartTable has made a client, the deal, play and fold presses
    // return at once.
    _motion->ResolveWhenReady(_life.Bind([this] { StartTable(); }));
}

void TeenPattiScreen::OnDisable()
{
    // Ended first, so that a timer or reply arriving during the teardown no longer reaches the
    // screen.
    _life.End();
    DropTicker();
    _wallet.reset();
    _flow.Cancel();
    DropClient();
    CloseRankingSheet();
    // The subscriptions to the slip's events are released while the slip still exists.
    _clicks.clear();
    _slip.reset();
    // Lets StartTable run again on the next enable.
    _started = false;
}

void TeenPattiScreen::Bind(Element& root)
{
    _root = root.Self();
    BuildRanking();
    if (Element* felt = Find("felt")) {
        _feltArt = Table::FeltArtElement::In(felt);
        _shoe = Table::TableShoeElement::In(felt, kShoeAnchor);
        _rail = Shared::GildedRailElement::In(felt);
    }
    if (Element* dealer = Find("dealer-hand")) _dealerSpot = Table::SeatSpotElement::In(dealer);
    if (Element* player = Find("player-hand")) {
        _playerSpot = Table::SeatSpotElement::In(player);
        _chips = Table::ChipStackElement::In(player);
    }
    static constexpr std::array<std::string_view, 3> kCallsToAction{"act-play", "act-fold", "slip-action"};
    static constexpr std::array<std::string_view, 6> kPlain{"slip-minus",  "slip-plus",    "slip-half",
                                                            "slip-double", "slip-plus100", "slip-max"};
    Shared::PattiGlossElement::All(_root.get(), true, kCallsToAction);
    Shared::PattiGlossElement::All(_root.get(), false, kPlain);
    // Made before the history strip, the celebration and the slip, which are all given these
    // tokens.
    _motion = std::make_shared<Client::Feel::MotionTokens>(_root.get());
    _metrics = std::make_unique<Table::StyleMetrics>(_root.get());
    _trend = Client::Framework::HistoryStrip::Bind(_root.get(), _motion, "history-strip");
    _celebration = std::make_unique<Client::Feel::CelebrationLadder>(Find("sparks"), Find("wash"), _motion);
    _celebration->PlayThrough(_context.Feedback);
    _trend->SetCapacity(TrendDepth);

    Client::Framework::StakeLadder ladder;
    ladder.Min = MinAnte;
    ladder.Max = MaxAnte;
    ladder.Default = DefaultAnte;
    ladder.Step = AnteStep;
    ladder.QuickAdd = QuickAdd;
    _slip = std::make_unique<StakeSlip>(_root.get(), ladder, _motion, _context.Feedback);
    // The slip asks this before a change, so the ante stays fixed while a hand waits for play or
    // fold.
    _slip->CanChange = [this] { return CanChangeAnte(); };
    Wire();
}

void TeenPattiScreen::Wire()
{
    _clicks.push_back(_slip->Changed.Subscribe([this](const Decimal& ante) {
        _ante = ante;
        RenderSlip();
    }));
    _clicks.push_back(_slip->ActionPressed.Subscribe([this] { PressDeal(); }));
    // A button the layout lacks is skipped: the rest of the table still works, only that action is
    // absent. The subscriptions kept in _clicks live until OnDisable clears them.
    auto on = [this](std::string_view name, std::function<void()> press) {
        if (Button* button = FindButton(name)) _clicks.push_back(button->Clicked.Subscribe(std::move(press)));
    };
    on("context-toggle", [this] {
        if (Element* context = Find("context")) {
            // ToggleClass returns the new state, which is copied to the toggle so that panel and
            // button cannot drift apart.
            const bool open = context->ToggleClass(kOpenClass);
            if (Element* toggle = Find("context-toggle")) toggle->EnableClass(kOpenClass, open);
        }
        _context.Feel().LightPulse();
    });
    on("act-play", [this] { PressPlay(); });
    on("act-fold", [this] { PressFold(); });
    on("ranking-toggle", [this] { OpenRankingSheet(); });
    on("ranking-sheet-close", [this] { CloseRankingSheet(); });
    if (Element* scrim = Find("ranking-sheet-scrim")) {
        // This callback has no subscription in _clicks; the lifetime is what stops it after the
        // screen is disabled.
        scrim->RegisterCallback<Platform::Ui::PointerDownEvent>(
            _life.Bind([this](Platform::Ui::PointerDownEvent&) { CloseRankingSheet(); }));
    }
}

void TeenPattiScreen::StartTable()
{
    // One start per enable; OnDisable clears the flag.
    if (_started) return;
    _started = true;
    // The decision dock first shows on the first hand: its fonts are loaded now, as the table opens.
    if (_root) Client::Framework::PrimeFonts(*_root);
    // A client that is already set is kept, and the live one is made only when there is none.
    if (!_client) _client = std::make_shared<TeenPattiLiveClient>(_context.Api);
    _view = TeenPattiView{};
    _view.DealerHidden = true;
    // Fills the empty table with a sample hand, drawn without animation by the Render below. The
    // first deal removes it in ResetTable.
    SeedDemoHand();
    (void)Render(false);
    RenderOutcome();
    _wallet = WatchBalance(_context, _life,
                           [this](const std::optional<Decimal>& balance) { ApplyBalance(balance); });
    _wallet->Start();
    LoadTrends();
    LoadSocialProof();
}

// ---- the deal and the decision

void TeenPattiScreen::PressDeal()
{
    // Checks come before any change: a press that fails here leaves the last hand, its verdict and
    // the chips on the table.
    if (!_client || !_flow.MayBet()) return;
    if (!_flow.Covers(_ante, _balance, kAnteOverBalance, kAnteOverBalance)) return;
    _flow.Begin();
    ResetTable();
    // Has to follow ResetTable, which sets the chips to zero and would wipe this one.
    LandChip(1, Find("slip-action"));
    // The ante travels in its wire form, and the reveal time is rounded to whole milliseconds for
    // Join. The answer is marked as a deal, so a refusal is worded from the deal texts.
    _client->Deal(Money::ToWire(_ante),
                  _flow.Join(_root.get(), static_cast<int64_t>(std::lround(_motion->RevealMs())),
                             [this](TeenPattiView view) { ApplyView(view, Request::Deal); }));
}

void TeenPattiScreen::ResetTable()
{
    // The ghost is swept for each deal, but its stored cards are emptied only if they are the
    // sample hand; cards kept from a real hand stay in the two lists.
    SweepGhost();
    if (_ghostIsDemo) {
        _ghostPlayer.clear();
        _ghostDealer.clear();
        _ghostIsDemo = false;
    }
    if (_chips) _chips->SetChips(0);
    // Both counts restart with the new hand, so its cards are not taken for ones the previous hand
    // had already shown.
    _playerSeen = 0;
    _dealerSeen = 0;
    DisarmFold();
    HideVerdict();
    ShowQualify(false);
    ResetLegs();
    StopClock();
}

void TeenPattiScreen::PressPlay()
{
    if (!_client || _flow.Busy()) return;
    // Choosing to play cancels a fold that was pressed once, so it cannot linger half confirmed.
    DisarmFold();
    LandChip(2, Find("act-play"));
    Act(std::string(TeenPattiLiveClient::kPlay));
}

void TeenPattiScreen::PressFold()
{
    if (!_client || _flow.Busy()) return;
    // Folding takes two presses. The first only arms the button, changes its label and the
    // warning, and sends nothing; the second falls through to the request.
    if (!_foldArmed) {
        _foldArmed = true;
        if (Element* fold = Find("act-fold")) fold->AddClass(kArmedClass);
        SetText("act-fold-label", kConfirmFoldLabel);
        _context.Feel().LightPulse();
        RenderFoldWarning();
        return;
    }
    // Disarmed before the request goes out, so if the fold is refused the player again needs two
    // presses.
    DisarmFold();
    Act(std::string(TeenPattiLiveClient::kFold));
}

void TeenPattiScreen::DisarmFold()
{
    _foldArmed = false;
    if (Element* fold = Find("act-fold")) fold->RemoveClass(kArmedClass);
    SetText("act-fold-label", kFoldLabel);
}

void TeenPattiScreen::Act(const std::string& action)
{
    // An empty bet id means there is no hand to act on, as in the fresh view set by StartTable.
    // The test comes before Begin, so a rejected call does not leave the flow busy.
    if (!_client || _flow.Busy() || _view.BetId.empty()) return;
    _flow.Begin();
    _client->Act(_view.BetId, action,
                 _flow.Join(_root.get(), static_cast<int64_t>(std::lround(_motion->RevealMs())),
                            [this](TeenPattiView view) { ApplyView(view, Request::Step); }));
}

void TeenPattiScreen::ApplyView(const TeenPattiView& view, Request request)
{
    // 1. A refusal keeps the table as it was.
    if (_flow.Refused(view, request)) return;
    // 2. The view replaces the current one whole. A settled view's balance already holds the
    // hand's result, so it is shown with the outcome, once the cards have turned, never before.
    _view = view;
    // Stays empty when the view has no balance or one that does not parse; the figure on screen is
    // then left alone.
    std::optional<Decimal> balance;
    if (!_view.Balance.empty()) balance = Decimal::TryParse(_view.Balance);
    // Set before the cards are rendered, so whatever is drawn during the turn already knows that
    // the result must wait.
    _revealing = _view.State == TeenPattiState::Settled;
    // An unsettled view has no result to hide, so held balance changes are shown at once. For a
    // settled view the release waits for land below.
    if (!_revealing) _flow.Release();
    if (balance && !_revealing) LearnBalance(*balance);
    // 3. The cards of this view.
    const int64_t delay = Render(true);
    if (delay > 0) _context.Feel().Play(GameSound::ShoeDraw, ShoeVolume);
    // 4. The clock runs from the moment a decision view lands.
    if (_view.State == TeenPattiState::PlayerDecision)
        StartClock(true);
    else
        StopClock();
    // 5. Busy until the cards have landed; then the outcome (and a settlement's balance and slip).
    auto land = [this, balance, revealed = _revealing] {
        // The order matters. The flag falls first, or RenderDock would still hide the slip; held
        // balances are released before the settlement's own balance, which therefore has the last
        // word; busy ends last, so no new bet starts half way through.
        _revealing = false;
        _flow.Release();
        if (balance && revealed) LearnBalance(*balance);
        RenderOutcome();
        if (revealed) RenderDock();
        _flow.SetBusy(false);
    };
    // With no cards to turn, the same steps run at once instead of through a timer.
    if (delay > 0)
        After(delay, std::move(land));
    else
        land();
}

// A step refused because the hand moved on without it (settled by the table, voided, gone):
// one read of the bet shows where it ended, so the player is never left at a dead decision.
void TeenPattiScreen::ReadAfterRefusal(const std::string& betId)
{
    if (!_client || betId.empty()) return;
    _client->Read(betId, Guard<TeenPattiView>([this, betId](TeenPattiView read) {
                      // The answer may come late. It is dropped if the read failed, names another
                      // bet or meets a request under way, and the check below drops it if a new
                      // hand has since taken the table.
                      if (read.Failed() || read.BetId != betId || _flow.Busy()) return;
                      // Only a finished hand is applied. One still open needs no redraw, because
                      // the refusal left its decision on the table.
                      if (read.State != TeenPattiState::Settled && read.State != TeenPattiState::Void) return;
                      const std::string shown = _view.BetId;
                      if (shown != betId) return;
                      ApplyView(read, Request::Step);
                  }));
}

// ---- the slip and the dock

bool TeenPattiScreen::CanChangeAnte() const
{
    // True when no hand waits for a decision. RenderDock uses the same test to hide the slip, so
    // the slip can be seen only in states where the ante may change.
    return _view.State == TeenPattiState::Idle || _view.State == TeenPattiState::Settled ||
           _view.State == TeenPattiState::Void;
}

void TeenPattiScreen::RenderSlip()
{
    if (!_slip) return;
    _slip->SetStake(_ante);
    _slip->SetBalance(_balance);
    // A missing balance gets its own words rather than a zero, which would read as an empty
    // account.
    SetText("slip-hint", _balance ? _context.Amounts().BalanceLine(*_balance) : std::string(kBalanceUnknown));
    const bool settled = _view.State == TeenPattiState::Settled || _view.State == TeenPattiState::Void;
    SetText("slip-meta-label", settled ? "Returned" : "Table limits");
    // The amount is optional and may also be an empty string; both count as no amount.
    const bool returned = settled && _view.TotalReturned && !_view.TotalReturned->empty();
    SetText("slip-payout", returned ? AmountText(_view.TotalReturned)
                                    : AmountText(MinAnte) + " \u2013 " + AmountText(MaxAnte));
    _slip->SetAction(_context.Demo->ActionLabel(_dealtOnce ? kDealAgainLabel : kDealLabel),
                     AmountText(_ante));
    _slip->SetBusy(_flow.Busy());
}

void TeenPattiScreen::RenderDock()
{
    const bool deciding = _view.State == TeenPattiState::PlayerDecision;
    if (Element* decision = Find("decision")) {
        // While a played hand's cards still turn, the decision it answered keeps its space,
        // unseen, so the felt is laid out once for the settlement rather than grown for the
        // turn and shrunk again (each a whole new raster of the felt).
        const bool held = !deciding && _revealing && decision->HasClass(kShownClass);
        decision->EnableClass(kShownClass, deciding || held);
        decision->EnableClass(kHeldClass, held);
    }
    // A void leads on like a settlement: the slip comes back for the next hand. While a settled
    // hand's cards still turn, the slip (with its returned amount) stays away.
    if (_slip) _slip->SetHidden(!CanChangeAnte() || _revealing);
    if (deciding) {
        SetText("act-play-cost", AmountText(std::optional<std::string>(_view.PlayCost)));
        // Play needs a balance that covers it as well as an idle flow; fold needs only the idle
        // flow.
        Enable("act-play", _view.CanPlay && !_flow.Busy());
        Enable("act-fold", !_flow.Busy());
    } else {
        // Leaving the decision, whether by an answer or by the table's own fold, clears an armed
        // fold so the next hand starts from an unarmed button.
        DisarmFold();
    }
    RenderFoldWarning();
    RenderSlip();
}

void TeenPattiScreen::RenderFoldWarning()
{
    Element* warning = Find("fold-warning");
    if (warning == nullptr) return;
    // The text is emptied as well as hidden, so an old hand's warning cannot flash up with the
    // next decision.
    if (_view.State != TeenPattiState::PlayerDecision) {
        warning->RemoveClass(kShownClass);
        SetText("fold-warning", "");
        return;
    }
    warning->AddClass(kShownClass);
    std::string text;
    // Tested first because it outranks the rest: when play cannot be paid for, advice on keeping
    // the bonus is no use. With CanPlay true, AnteBonusKey set and the fold armed, the text names
    // the loss of both ante and bonus.
    if (!_view.CanPlay)
        text = "Not enough balance for the play bet of " +
               AmountText(std::optional<std::string>(_view.PlayCost)) +
               ". Only fold is available on this hand.";
    else if (_view.AnteBonusKey)
        text = _foldArmed
                   ? "Press again to fold. You lose the ante AND the ante bonus this hand would have paid."
                   : "This hand pays the ante bonus \u2014 but only if you play it. Folding forfeits the "
                     "bonus as well as the ante.";
    else
        text = _foldArmed ? "Press again to fold. You lose the ante."
                          : "Folding forfeits the ante and any ante bonus.";
    SetText("fold-warning", text);
}

void TeenPattiScreen::ShowBusy(bool busy)
{
    // The flow calls this to draw its busy state. The slip may be absent: it exists only from Bind
    // until OnDisable.
    if (_slip) _slip->SetBusy(busy);
    const bool deciding = _view.State == TeenPattiState::PlayerDecision;
    Enable("act-fold", !busy && deciding);
    // CanPlay is tested again here, so the end of a request does not switch on a play bet the
    // player cannot cover.
    Enable("act-play", !busy && deciding && _view.CanPlay);
}

void TeenPattiScreen::ShowError(const std::string& text)
{
    if (_slip) _slip->ShowError(text);
}

void TeenPattiScreen::ClearError()
{
    if (_slip) _slip->ClearError();
}

// An unknown balance is not zero: it reads as unavailable while the watch keeps asking, and
// meanwhile the server alone decides whether an ante is covered.
void TeenPattiScreen::ApplyBalance(const std::optional<Decimal>& balance)
{
    // Practice credits follow a bet as soon as it is answered: they wait for its cards too.
    _flow.ShowOrHold([this, balance] {
        _balance = balance;
        SetText("balance-amount",
                balance ? _context.Amounts().BalanceFigure(*balance) : std::string(Money::kNoFigure));
        RenderSlip();
    });
}

void TeenPattiScreen::LearnBalance(const Decimal& balance)
{
    // The watch is told first, so that it and the screen agree; ApplyBalance is the callback it
    // was given. Without a watch the figure goes to the screen directly.
    if (_wallet)
        _wallet->Learn(balance);
    else
        ApplyBalance(balance);
}

// ---- the decision clock and the fold watch

double TeenPattiScreen::Now() const
{
    // Counted in seconds: Tick multiplies the difference by 1000 before comparing it with
    // ActionTimeoutMs.
    return _context.Now();
}

void TeenPattiScreen::StartClock(bool restart)
{
    Element* clock = Find("clock");
    if (clock == nullptr) return;
    // A restart gives the full time again and clears the expiry and the read count. Otherwise a
    // start time already set is kept, and only the unset value -1 is replaced.
    if (restart) {
        _dealtAt = Now();
        _clockExpired = false;
        _clockChecks = 0;
    } else if (_dealtAt < 0) {
        _dealtAt = Now();
    }
    clock->AddClass(kShownClass);
    // The old timer goes before the new one is stored, so two never run side by side.
    DropTicker();
    _ticker =
        _root->Schedule().Execute(_life.Bind([this] { Tick(); })).StartingIn(ClockTickMs).Every(ClockTickMs);
    // Draws the label and bar now instead of a quarter of a second later.
    Tick();
}

void TeenPattiScreen::StopClock()
{
    DropTicker();
    // State is reset before the element is looked up, so it is cleared even in a layout that has
    // no clock.
    _clockExpired = false;
    _dealtAt = -1;
    _clockChecks = 0;
    Element* clock = Find("clock");
    if (clock == nullptr) return;
    for (std::string_view cls : {kShownClass, kWarnClass, kUrgentClass, kPulsingClass})
        clock->RemoveClass(cls);
    SetText("clock-label", "");
    // Left full, ready for the next decision.
    if (Element* fill = Find("clock-fill")) fill->Style().SetWidth(Platform::Ui::Length::Percent(100));
}

void TeenPattiScreen::Tick()
{
    Element* clock = Find("clock");
    if (clock == nullptr) return;
    if (_view.State != TeenPattiState::PlayerDecision) {
        StopClock();
        return;
    }
    // Once time is up the fold watch owns the label and the timer, and a late tick must not
    // overwrite them.
    if (_clockExpired) return;
    // For example, with _dealtAt at 100.0 and Now at 112.5, 30000 - 12500 leaves 17500 ms: the bar
    // is about 58% wide and the label says 18.
    const double remaining = ActionTimeoutMs - (Now() - _dealtAt) * 1000.0;
    if (remaining <= 0) {
        BeginFoldWatch();
        return;
    }
    if (Element* fill = Find("clock-fill"))
        fill->Style().SetWidth(Platform::Ui::Length::Percent(
            static_cast<float>(std::clamp(remaining / ActionTimeoutMs * 100.0, 0.0, 100.0))));
    // Rounded up, so the label reaches 1 but not 0 while time is left. The warning therefore
    // starts at exactly 10000 ms remaining; at 10001 ms the label still says 11.
    const int seconds = static_cast<int>(std::ceil(remaining / 1000.0));
    SetText("clock-label", std::string(kClockPrefix) + std::to_string(seconds));
    clock->EnableClass(kWarnClass, seconds <= WarnAt);
    if (seconds <= UrgentAt) {
        clock->AddClass(kUrgentClass);
        // The class flips on each 250 ms tick, a full pulse every half second. With reduced motion
        // the urgent class still shows, without the flicker.
        if (!_root->HasClass(kReduceMotionClass)) {
            _pulse = !_pulse;
            clock->EnableClass(kPulsingClass, _pulse);
        }
    } else {
        clock->RemoveClass(kUrgentClass);
        clock->RemoveClass(kPulsingClass);
    }
}

// The server folds an undecided hand; the screen never sends a fold of its own, it reads the bet
// until the table's settlement shows.
void TeenPattiScreen::BeginFoldWatch()
{
    // Runs once per decision; a second call would start the polling timer afresh.
    if (_clockExpired) return;
    _clockExpired = true;
    if (Element* fill = Find("clock-fill")) fill->Style().SetWidth(Platform::Ui::Length::Percent(0));
    if (Element* clock = Find("clock")) {
        clock->AddClass(kUrgentClass);
        clock->RemoveClass(kPulsingClass);
    }
    SetText("clock-label", kTimeUp);
    // The clock's timer makes room for the polling one, since both use the same _ticker.
    DropTicker();
    _ticker =
        _root->Schedule().Execute(_life.Bind([this] { Poll(); })).StartingIn(FoldWatchMs).Every(FoldWatchMs);
    Poll();
}

void TeenPattiScreen::Poll()
{
    if (!_client || _view.State != TeenPattiState::PlayerDecision || _view.BetId.empty() ||
        _clockChecks >= FoldWatchReads) {
        DropTicker();
        return;
    }
    // Counted when sent, not when answered, so failed or lost reads use up the allowance too.
    ++_clockChecks;
    _client->Read(_view.BetId, Guard<TeenPattiView>([this](TeenPattiView read) {
                      if (read.Failed()) return;
                      // A hand still waiting for its decision must not reach ApplyView, which
                      // would restart the clock at 30 seconds and set the read count back to zero.
                      if (read.State != TeenPattiState::Settled && read.State != TeenPattiState::Void) return;
                      ApplyView(read, Request::Step);
                  }));
}

void TeenPattiScreen::DropTicker()
{
    // Cancelled before the handle is dropped. Calling this with no timer running does nothing.
    if (_ticker) _ticker->Cancel();
    _ticker.reset();
}

// ---- helpers

void TeenPattiScreen::After(int64_t ms, std::function<void()> fn)
{
    Client::Framework::ScreenTimers::Later(_root.get(), _life.Watch(), ms, std::move(fn));
}

std::string TeenPattiScreen::AmountText(const Decimal& value) const
{
    return _context.Amounts().Amount(value);
}

std::string TeenPattiScreen::AmountText(const std::optional<std::string>& wire) const
{
    // A missing amount is passed on as missing, not as an empty string. The view points into the
    // caller's string, which outlives this call.
    return _context.Amounts().Amount(
        Money::Parse(wire ? std::optional<std::string_view>(*wire) : std::nullopt));
}

} // namespace Casino::Games::TeenPatti
