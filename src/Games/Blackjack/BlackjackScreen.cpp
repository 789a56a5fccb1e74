/*
 * Runs the blackjack table: it sends the player's moves to the client, takes a reply as a whole
 * new view and redraws from it. OnEnable binds the layout, and StartTable then makes the client,
 * watches the wallet and asks for an open hand. A move passes through Send, where the reply is
 * joined with a reveal beat, to ApplyView, which stores the view, renders it and lands. The flow's
 * busy state turns further moves away meanwhile, and a settled hand's balance waits until its
 * cards have turned. OnDisable takes the bindings down so that the screen can be enabled again.
 */
#include "Games/Blackjack/BlackjackScreen.h"

#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameArt/Table/FeltArtElement.h"
#include "GameArt/Table/PlayingCardElement.h"
#include "GameArt/Table/SeatSpotElement.h"
#include "GameArt/Table/StyleMetrics.h"
#include "GameArt/Table/TableShoeElement.h"
#include "GameKit/Framework/ErrorTexts.h"
#include "GameKit/Framework/FontPriming.h"
#include "GameKit/Framework/InstantReplies.h"
#include "GameKit/Framework/ScreenInstall.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "GameKit/Framework/StakeSlip.h"
#include "GameKit/Live/LiveGameClient.h"
#include "Games/Blackjack/BjTablePrintElement.h"
#include "Games/Blackjack/BlackjackLiveClient.h"
#include "Platform/Async/Clock.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/DocumentView.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Style/StyleValues.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Casino::Games::Blackjack {

using Client::Framework::ErrorTexts;
using Client::Framework::InstantReplies;
using Client::Framework::StakeSlip;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Money = Client::Feel::Money;
using Client::Framework::ScreenTimers::WholeMs;

const Decimal BlackjackScreen::MinStake{20};
const Decimal BlackjackScreen::MaxStake{10000};
const Decimal BlackjackScreen::DefaultStake{100};
const Decimal BlackjackScreen::StakeStep{20};
const Decimal BlackjackScreen::QuickAdd{100};

namespace {

constexpr std::string_view kLog = "[games] blackjack: ";
constexpr std::string_view kShownClass = "is-shown";
constexpr std::string_view kHeldClass = "is-held";
constexpr std::string_view kOpenClass = "is-open";
constexpr std::string_view kClosingClass = "is-closing";
constexpr std::string_view kShoeAnchor = "table-shoe--tr";
constexpr std::string_view kDealLabel = "DEAL";
constexpr std::string_view kOverBalance = "Not enough balance for this bet.";
constexpr std::string_view kOverCredits = "Not enough demo credits for this bet.";
constexpr std::string_view kBalanceUnknown = "Balance unavailable";
// The turn clock takes its closing look once this percentage of the window, or less, is left.
constexpr double kClosingShare = 34.0;

// DealTexts starts from this table, so a text changed here also changes for a refused deal, unless
// DealTexts replaces that code.
const ErrorTexts& StepTexts()
{
    static const ErrorTexts texts{{
        {"insufficient_funds", "Not enough balance for that. You can still stand.", false},
        {"stake_out_of_range", "That stake is outside this table's limits."},
        {"demo_rate_limited", "Too many demo hands. Wait a moment."},
        {"unauthorized", "Sign in to play."},
        {"demo_session_expired", "The demo session ended. Start another, it is free."},
        {"network_unreachable", "No connection to the table. Check your network."},
        {"timeout", "No connection to the table. Check your network."},
        {"account_inactive", "This account cannot place bets."},
        {"rate_limited", "Slow down a moment, then try again."},
        {"validation_error", "That move is not valid right now."},
        {"demo_topup_refused", "You still have demo credits to play with."},
        {"not_found", "That hand is no longer open."},
        {"demo_bet_already_open", "You already have a demo hand open here."},
        {"demo_credits_exhausted", "Out of demo credits."},
        {"invalid_state", "This hand is already settled."},
        {"game_unavailable", "Blackjack is not available right now."},
        {"demo_not_available", "This game cannot be played in demo."},
        {"invalid_selection", "That move is not one this table takes."},
    }};
    return texts;
}

// A refused deal has no hand in play: its texts speak of the bet, never of standing or a
// settled hand.
const ErrorTexts& DealTexts()
{
    static const ErrorTexts texts = StepTexts().With({
        {"insufficient_funds", std::string(kOverBalance), false},
        {"validation_error", "That stake is not one this table takes."},
        {"not_found", "Blackjack is not available right now."},
        {"invalid_state", "A hand is still being settled. Try again in a moment."},
    });
    return texts;
}

} // namespace

BlackjackScreen::BlackjackScreen(Client::Framework::GameContext context) : _context(std::move(context))
{
    // The last hook looks up the bet id when it runs, so it reads the hand on the table at that
    // time.
    _flow.SetHooks(Flow::HooksOf(*this, DealTexts(), StepTexts(), [this] { ReadAgain(_view.BetId); }));
    Client::Framework::OpenBetResume<BlackjackView>::Hooks resume;
    resume.Check = [this](std::function<void(BlackjackView)> done) {
        if (_client) _client->Resume(std::move(done));
    };
    // Anything but an idle table counts as a hand to take up, including a bet that was placed and
    // still waits for its deal.
    resume.IsOpen = [](const BlackjackView& v) { return !v.Failed() && v.State != BlackjackState::Idle; };
    resume.Free = [this] { return !_flow.Busy(); };
    // The reset comes first so that nothing seen in an earlier hand mixes with the adopted one.
    // With animate false there is no reveal, and the reply's balance is not held back.
    resume.Adopt = [this](const BlackjackView& v) {
        ResetTable();
        ApplyView(v, false, Request::Step);
    };
    _resume.SetHooks(std::move(resume));
    _history.SetHooks(
        [this](std::function<void(std::vector<Models::BetHistoryEntry>)> done) {
            if (_client) _client->History(HistoryDepth, std::move(done));
        },
        [this](std::vector<Models::BetHistoryEntry> rows) {
            RenderHistory(rows);
            ReadGhost(rows);
        });
}

BlackjackScreen::~BlackjackScreen() = default;

std::string BlackjackScreen::Describe(std::string_view code, const std::optional<std::string>& message)
{
    return StepTexts().Describe(code, message);
}

std::string BlackjackScreen::DescribeDeal(std::string_view code, const std::optional<std::string>& message)
{
    return DealTexts().Describe(code, message);
}

const Decimal& BlackjackScreen::Stake() const
{
    // The method returns a reference, so the zero for a missing slip has to outlive the call.
    static const Decimal none{0};
    return _slip ? _slip->Stake() : none;
}

// ---- lifecycle

void BlackjackScreen::OnEnable()
{
    Element* root = Client::Framework::LayerRootOf(GameObject(), kRootName,
                                                   std::string(kLog) + "BlackjackScreen", kLayoutPath);
    // Without the layer root nothing is bound, and the table does not start.
    if (root == nullptr) return;
    // Renewed before Bind, because the handlers made from here on are tied to _life.
    _life.Renew();
    _view = BlackjackView::Nothing();
    _revealing = false;
    _flow.DropHeld();
    Bind(*root);
    SetReducedMotion(false);
    // Bind creates _motion, so this has to come after it. The table starts once the motion
    // settings are resolved.
    _motion->ResolveWhenReady(_life.Bind([this] { StartTable(); }));
}

void BlackjackScreen::OnDisable()
{
    // Ended before the objects that its callbacks use are dropped.
    _life.End();
    if (_tick) _tick->Cancel();
    _tick.reset();
    _wallet.reset();
    _flow.Cancel();
    DropClient();
    // These subscriptions include two on the slip's own events, so they go before the slip does.
    _clicks.clear();
    _slip.reset();
    // Lets StartTable run again after the next OnEnable.
    _started = false;
}

void BlackjackScreen::Bind(Element& root)
{
    _root = root.Self();
    BuildStrip();
    if (Element* stage = Find("stage")) {
        // The felt art goes in before the print, because the print looks for that art as the
        // stage's first child when it picks its own place.
        _feltArt = Table::FeltArtElement::In(stage);
        _print = BjTablePrintElement::In(stage);
        _shoe = Table::TableShoeElement::In(stage, kShoeAnchor);
    }
    for (std::string_view name : {"dealer-hand", "focus-hand"}) {
        Element* row = Find(name);
        // A row missing from the layout is logged and passed over, and the other one is still set
        // up.
        if (row == nullptr) {
            Platform::Log::Error(std::string(kLog) + "the layout has no \"" + std::string(name) + "\"");
            continue;
        }
        (void)Table::SeatSpotElement::In(row);
        // Card sizes depend on the room in the row, so they are fitted again when its geometry
        // changes.
        row->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { FitCards(); }));
    }
    // Made before the celebration ladder and the slip, which both share it.
    _motion = std::make_shared<Client::Feel::MotionTokens>(_root.get());
    _metrics = std::make_unique<Table::StyleMetrics>(_root.get());
    _ladder = std::make_unique<Client::Feel::CelebrationLadder>(Find("sparks"), Find("wash"), _motion);
    _ladder->PlayThrough(_context.Feedback);

    Client::Framework::StakeLadder ladder;
    ladder.Min = MinStake;
    ladder.Max = MaxStake;
    ladder.Default = DefaultStake;
    ladder.Step = StakeStep;
    ladder.QuickAdd = QuickAdd;
    _slip = std::make_unique<StakeSlip>(_root.get(), ladder, _motion, _context.Feedback);
    // The slip gets a function rather than a value, so the answer follows the state of the hand at
    // the moment it is asked.
    _slip->CanChange = [this] { return CanChangeStake(); };
    Wire();
}

void BlackjackScreen::Wire()
{
    _clicks.push_back(_slip->Changed.Subscribe([this](const Decimal&) { RenderSlip(); }));
    _clicks.push_back(_slip->ActionPressed.Subscribe([this] { RequestDeal(); }));
    auto on = [this](std::string_view name, std::function<void()> press) {
        // A button that the layout lacks is passed over. The subscription is kept in _clicks,
        // which OnDisable empties.
        if (Button* button = FindButton(name)) _clicks.push_back(button->Clicked.Subscribe(std::move(press)));
    };
    on("act-hit", [this] { Act("hit", std::nullopt); });
    on("act-stand", [this] { Act("stand", std::nullopt); });
    on("act-double", [this] { Act("double", std::nullopt); });
    on("act-split", [this] { Act("split", std::nullopt); });
    // The amount is read at the press, so it belongs to the offer then on the table. If the view
    // has none, the client's StepFor sends "0".
    on("ins-take", [this] { Act("insure", _view.InsuranceMax); });
    on("ins-even", [this] { Act("even_money", std::nullopt); });
    on("ins-decline", [this] { Act("decline", std::nullopt); });
    on("focus-return", [this] {
        // Returns to the hand whose turn it is. ActiveHand can be negative, and the focus then
        // falls on the first hand.
        _focusIndex = std::max(0, _view.ActiveHand);
        _context.Feel().LightPulse();
        (void)Render(false);
    });
    on("context-toggle", [this] {
        if (Element* context = Find("context")) {
            // The result of the toggle is copied to the button, so the panel and its button share
            // one state.
            const bool open = context->ToggleClass(kOpenClass);
            if (Element* toggle = Find("context-toggle")) toggle->EnableClass(kOpenClass, open);
        }
        _context.Feel().LightPulse();
    });
}

void BlackjackScreen::StartTable()
{
    // Keeps a repeated call from starting a second wallet watch and asking for the open hand
    // twice.
    if (_started) return;
    _started = true;
    // The action pad first shows on the first hand: its fonts are loaded now, as the table opens.
    if (_root) Client::Framework::PrimeFonts(*_root);
    if (!_client) _client = std::make_shared<BlackjackLiveClient>(_context.Api);
    _view = BlackjackView::Nothing();
    (void)Render(false);
    _wallet = WatchBalance(_context, _life,
                           [this](const std::optional<Decimal>& balance) { ShowBalance(balance); });
    _wallet->Start();
    // Comes after the client is made: the Check hook sends nothing without one, and neither does
    // the history hook.
    _resume.Ask();
    RefreshHistory();
    RefreshWins();
}

// ---- requests

void BlackjackScreen::RequestDeal()
{
    if (!_client || !_flow.MayBet()) return;
    // A bet that was placed but never dealt (found on reopening) is dealt as it stands.
    if (_view.State == BlackjackState::Dealing && !_view.BetId.empty()) {
        // The view already names the bet, so the deal step goes out by its id and no new stake is
        // placed.
        Act("deal", std::nullopt);
        return;
    }
    const Decimal stake = Stake();
    // Checked before the reset, so a stake that is not covered leaves the last hand on the table.
    if (!_flow.Covers(stake, _balance, kOverBalance, kOverCredits)) return;
    ResetTable();
    Send(Request::Deal, [this, stake](std::function<void(BlackjackView)> reply) {
        _client->Deal(Money::ToWire(stake), reply);
    });
}

void BlackjackScreen::Act(const std::string& action, const std::optional<std::string>& amount)
{
    // A move needs a bet to act on and a table at rest; a press during another move is dropped,
    // not queued.
    if (!_client || _flow.Busy() || _view.BetId.empty()) return;
    const std::string betId = _view.BetId;
    Send(Request::Step, [this, betId, action, amount](std::function<void(BlackjackView)> reply) {
        _client->Act(betId, action, amount, reply);
    });
}

void BlackjackScreen::Send(Request request,
                           const std::function<void(std::function<void(BlackjackView)>)>& call)
{
    // Has to come before the call, because the client can answer inside it, for example when the
    // bet id cannot be parsed.
    _flow.Begin();
    // The reply waits for the reveal beat, so a fast server never cuts the table's beat short.
    call(_flow.Join(_root.get(), WholeMs(_motion->RevealMs()),
                    [this, request](BlackjackView view) { ApplyView(view, true, request); }));
}

void BlackjackScreen::ApplyView(const BlackjackView& view, bool animate, Request request)
{
    // A refused view is not stored, so the table keeps the last one it accepted.
    if (_flow.Refused(view, request)) {
        // No open hand was found behind an unreadable bet reply: the stake may still have moved.
        if (request == Request::Deal && view.Error == InstantReplies::kMalformedResponse && _wallet)
            _wallet->Ask();
        return;
    }
    _view = view;
    // The focus follows the turn only when the turn moves. While ActiveHand stays at 1, a focus
    // put on hand 0 is kept; when it becomes 2, the focus goes to hand 2.
    if (_view.ActiveHand >= 0 && _view.ActiveHand != _lastActive) {
        _focusIndex = _view.ActiveHand;
        _lastActive = _view.ActiveHand;
    }
    const int32_t hands = static_cast<int32_t>(_view.HandCount());
    // Three hands keep the index within 0 to 2. With no hands it is left alone, since clamp needs
    // a lower bound that is not above the upper one.
    if (hands > 0) _focusIndex = std::clamp(_focusIndex, 0, hands - 1);
    // A settled reply's balance already holds the hand's result: it is shown with the verdict,
    // once the dealer's cards have turned, never before them.
    std::optional<Decimal> balance;
    // A balance that is missing or cannot be read stays empty here, and the figure on show is not
    // replaced.
    if (!_view.Balance.empty()) balance = Decimal::TryParse(_view.Balance);
    _revealing = animate && _view.State == BlackjackState::Settled;
    // With no reveal to come, held figures are let go now; otherwise the landing below does it.
    if (!_revealing) _flow.Release();
    if (balance && !_revealing) LearnBalance(*balance);
    const int64_t finish = Render(animate);
    // The lambda carries a copy of _revealing because it clears the field before it needs the
    // value. The busy state drops before RenderDock, which would otherwise draw the action buttons
    // disabled.
    auto land = [this, balance, revealed = _revealing] {
        _revealing = false;
        _flow.Release();
        if (balance && revealed) LearnBalance(*balance);
        _flow.SetBusy(false);
        RenderDock();
        if (revealed) RenderStatus();
    };
    // Render gives the time its animation needs: 600 lands the view 600 ms later and keeps the
    // table busy until then, while 0 lands it inside this call.
    if (finish > 0) {
        _flow.SetBusy(true);
        After(finish, std::move(land));
    } else {
        land();
    }
}

// The table has moved on without this screen (a step refused as settled or gone, an insurance
// phase with no offer to answer): one read of the bet shows where it stands, so no hand is left
// at a control-less dead end.
void BlackjackScreen::ReadAgain(const std::string& betId)
{
    if (!_client || betId.empty()) return;
    // The table is checked again when the answer arrives: a move under way or another hand on show
    // makes the reading stale, and it is dropped.
    _client->Read(betId, Guard<BlackjackView>([this, betId](BlackjackView read) {
                      if (read.Failed() || read.BetId != betId || _flow.Busy() || _view.BetId != betId)
                          return;
                      ApplyView(read, false, Request::Step);
                  }));
}

// Forgets the marks of the last hand but leaves _view alone, which stays until the next accepted
// reply.
void BlackjackScreen::ResetTable()
{
    if (_feltArt) _feltArt->SetFocus(Table::FeltFocus::Centre);
    SweepGhost();
    _dealerSeen.clear();
    for (CardTexts& seen : _seen)
        seen.clear();
    _celebratedBetId.clear();
    // Allows one re-read again, even for a bet id that had used its own.
    _rereadBetId.clear();
    _focusIndex = 0;
    // No hand has this index, so the first turn of the next hand counts as a move and takes the
    // focus, even when it is hand 0.
    _lastActive = -1;
    HideVerdict();
}

// ---- the slip and the dock

bool BlackjackScreen::CanChangeStake() const
{
    // A void leads on like a settlement.
    return _view.State == BlackjackState::Idle || _view.State == BlackjackState::Settled ||
           _view.State == BlackjackState::Void;
}

// Takes a pointer to one of the hand's flags, so Can(&BlackjackHand::CanHit) and its like share
// one lookup. Without an active hand the answer is false.
bool BlackjackScreen::Can(bool BlackjackHand::*flag) const
{
    const BlackjackHand* hand = _view.Active();
    return hand != nullptr && hand->*flag;
}

void BlackjackScreen::RenderSlip()
{
    if (!_slip) return;
    _slip->SetBalance(_balance);
    SetText("slip-hint", _balance ? _context.Amounts().BalanceLine(*_balance) : std::string(kBalanceUnknown));
    const bool done = _view.State == BlackjackState::Settled || _view.State == BlackjackState::Void;
    SetText("slip-meta-label", done ? "Returned" : "Table limits");
    const bool returned = done && _view.TotalReturned && !_view.TotalReturned->empty();
    SetText("slip-payout", returned ? AmountOf(_view.TotalReturned)
                                    : _context.Amounts().Amount(MinStake) + " \u2013 " +
                                          _context.Amounts().Amount(MaxStake));
    // An undealt bet's stake is already down: the slip offers to deal that one.
    const bool undealt = _view.State == BlackjackState::Dealing && _view.Stake;
    _slip->SetAction(_context.Demo->ActionLabel(kDealLabel),
                     undealt ? AmountOf(_view.Stake) : _context.Amounts().Amount(_slip->Stake()));
    _slip->SetBusy(_flow.Busy());
}

void BlackjackScreen::RenderDock()
{
    const BlackjackState state = _view.State;
    // The slip's button is what deals a waiting bet, so such a bet brings the slip back although
    // the stake cannot be changed.
    const bool undealt = state == BlackjackState::Dealing && !_view.BetId.empty() && !_flow.Busy();
    // While a settled hand's cards still turn the slip (with its returned amount) stays away.
    if (_slip) _slip->SetHidden(!(CanChangeStake() || undealt) || _revealing);
    // An even-money offer alone is still an answer to give: the panel stands for either offer.
    const bool offered = _view.InsuranceOffered || _view.EvenMoneyOffered;
    const bool insurance = state == BlackjackState::Insurance && offered;
    Show(Find("insurance"), insurance);
    const bool acting = state == BlackjackState::PlayerActing;
    // The pad's buttons act on the active hand, so while the player looks at another one the pad
    // gives way to the button that leads back.
    const bool away = acting && _view.ActiveHand >= 0 && _view.ActiveHand != _focusIndex;
    if (Element* pad = Find("action-pad")) {
        // While a stood hand's dealer cards still turn, the pad keeps its space, unseen, so the
        // felt is laid out once for the settlement rather than grown for the turn and shrunk
        // again (each a whole new raster of the felt).
        const bool held = !acting && _revealing && pad->HasClass(kShownClass);
        Show(pad, (acting && !away) || held);
        pad->EnableClass(kHeldClass, held);
    }
    Show(Find("focus-return"), away);
    if (insurance) {
        SetText("insurance-text", "Dealer shows an ace.");
        const bool max = _view.InsuranceMax && !_view.InsuranceMax->empty();
        SetText("ins-take-label", max ? "INSURE " + AmountOf(_view.InsuranceMax) : std::string("INSURE"));
        auto display = [this](std::string_view name, bool on) {
            if (Element* button = Find(name))
                button->Style().SetDisplay(on ? Platform::Ui::Display::Flex : Platform::Ui::Display::None);
        };
        // The two offers are independent: even money alone shows "ins-even" and hides "ins-take".
        display("ins-even", _view.EvenMoneyOffered);
        display("ins-take", _view.InsuranceOffered);
    }
    // Hands count from 0 in the view and from 1 for the player, so index 1 reads "BACK TO HAND 2".
    if (away) SetText("focus-return-label", "BACK TO HAND " + std::to_string(_view.ActiveHand + 1));
    if (acting) {
        const BlackjackHand* hand = _view.Active();
        Enable("act-hit", !_flow.Busy() && Can(&BlackjackHand::CanHit));
        Enable("act-stand", !_flow.Busy() && Can(&BlackjackHand::CanStand));
        Enable("act-double", !_flow.Busy() && Can(&BlackjackHand::CanDouble));
        Enable("act-split", !_flow.Busy() && Can(&BlackjackHand::CanSplit));
        // Doubling and splitting are both priced at the hand's own stake: a hand of 100 shows a
        // plus sign and 100 on whichever move is open to it.
        const std::string cost = hand != nullptr ? "+" + AmountOf(hand->Stake) : std::string();
        SetText("act-double-cost", Can(&BlackjackHand::CanDouble) ? cost : std::string());
        SetText("act-split-cost", Can(&BlackjackHand::CanSplit) ? cost : std::string());
    }
    // An insurance phase with nothing to answer would leave the hand without a control.
    if (state == BlackjackState::Insurance && !offered && !_flow.Busy() && _view.BetId != _rereadBetId) {
        // Noted before the read. The answer comes back through ApplyView to this method, and if it
        // again has no offer, the matching id stops another read; without it the two would go
        // round in a loop.
        _rereadBetId = _view.BetId;
        ReadAgain(_view.BetId);
    }
    RenderSlip();
}

// Changes what can be pressed, not which panels show, so the controls keep their places while a
// move is out.
void BlackjackScreen::ShowBusy(bool busy)
{
    if (_slip) _slip->SetBusy(busy);
    if (Element* slip = Find("slip")) slip->EnableClass(StakeSlip::kLoadingClass, busy);
    Enable("act-hit", !busy && Can(&BlackjackHand::CanHit));
    Enable("act-stand", !busy && Can(&BlackjackHand::CanStand));
    Enable("act-double", !busy && Can(&BlackjackHand::CanDouble));
    Enable("act-split", !busy && Can(&BlackjackHand::CanSplit));
    // These have no flag on the hand, so the busy state alone decides.
    for (std::string_view name : {"slip-action", "ins-take", "ins-even", "ins-decline"})
        Enable(name, !busy);
}

void BlackjackScreen::ShowError(const std::string& text)
{
    if (_slip) _slip->ShowError(text);
}

void BlackjackScreen::ClearError()
{
    if (_slip) _slip->ClearError();
}

// An unknown balance is not zero: it reads as unavailable while the watch keeps asking, and
// meanwhile the server alone decides whether a stake is covered.
void BlackjackScreen::ShowBalance(const std::optional<Decimal>& balance)
{
    if (balance && _context.OnDemo()) {
        // Practice credits follow a bet as soon as it is answered: they wait for its cards too.
        _flow.ShowOrHold([this, credits = *balance] {
            _balance = credits;
            SetText("balance-amount", Money::ToDisplay(credits));
            RenderSlip();
        });
        return;
    }
    // An unknown balance comes here in demo play as well, and clears the stored figure along with
    // the label.
    _balance = balance;
    SetText("balance-amount",
            balance ? _context.Amounts().BalanceFigure(*balance) : std::string(Money::kNoFigure));
    RenderSlip();
}

// A reply's figure is the wallet's: in demo play the credits come from the demo view alone.
void BlackjackScreen::LearnBalance(const Decimal& balance)
{
    if (_context.OnDemo() || !_wallet) return;
    // Goes through the watch, which StartTable set up to report to ShowBalance, and not straight
    // to the label.
    _wallet->Learn(balance);
}

// ---- the turn clock, for a client that sends a decision deadline

void BlackjackScreen::RenderTurnClock()
{
    Element* clock = Find("turn-clock");
    if (clock == nullptr) return;
    const bool deciding =
        _view.State == BlackjackState::Insurance || _view.State == BlackjackState::PlayerActing;
    // A deadline below 1 hides the clock, as does a state in which the player has nothing to
    // decide.
    const bool shown = deciding && _view.ActionDeadlineUnixMs >= 1;
    clock->Style().SetDisplay(shown ? Platform::Ui::Display::Flex : Platform::Ui::Display::None);
    if (!shown) {
        if (_tick) _tick->Cancel();
        // An empty _tick also tells the next clock to measure a new window.
        _tick.reset();
        return;
    }
    const double remaining =
        static_cast<double>(_view.ActionDeadlineUnixMs - _context.Clock->UtcNow().ToUnixMilliseconds());
    // The window is what a full bar stands for. It is taken anew for a new clock and grows when
    // more time is left than it holds: 20 s left against a window of 15 s makes it 20 s. Otherwise
    // it stays, so the bar shrinks. The floor of 1 keeps the division in TickTurnClock off zero.
    if (!_tick || remaining > _turnWindowMs) _turnWindowMs = std::max(1.0, remaining);
    // One schedule serves later renders too, since the tick reads the deadline from _view when it
    // runs.
    if (!_tick) {
        _tick = _root->Schedule()
                    .Execute(_life.Bind([this] { TickTurnClock(); }))
                    .StartingIn(WholeMs(_motion->NormalMs()))
                    .Every(WholeMs(_motion->NormalMs()));
    }
    // The schedule starts after a delay, so the bar and label are set once right away.
    TickTurnClock();
}

void BlackjackScreen::TickTurnClock()
{
    // A deadline already past counts as 0, which gives an empty bar and the label "TIME".
    const double remaining = std::max(
        0.0, static_cast<double>(_view.ActionDeadlineUnixMs - _context.Clock->UtcNow().ToUnixMilliseconds()));
    // With 5 s left of a 20 s window the share is 25, already below kClosingShare; for that window
    // the closing look begins at 6.8 s.
    const double share = std::clamp(remaining / _turnWindowMs * 100.0, 0.0, 100.0);
    if (Element* fill = Find("turn-fill")) {
        fill->Style().SetWidth(Platform::Ui::Length::Percent(static_cast<float>(share)));
        fill->EnableClass(kClosingClass, share <= kClosingShare);
    }
    // Rounded up, so 0.4 s left still reads "1s" and never "0s".
    SetText("turn-label", remaining > 0
                              ? std::to_string(static_cast<int64_t>(std::ceil(remaining / 1000.0))) + "s"
                              : std::string("TIME"));
}

// ---- helpers

void BlackjackScreen::After(int64_t ms, std::function<void()> fn)
{
    // The delayed work refers to this screen, so it is scheduled with a watch on _life.
    Client::Framework::ScreenTimers::Later(_root.get(), _life.Watch(), ms, std::move(fn));
}

std::string BlackjackScreen::AmountOf(const std::optional<std::string>& wire) const
{
    return _context.Amounts().Amount(
        Money::Parse(wire ? std::optional<std::string_view>(*wire) : std::nullopt));
}

void BlackjackScreen::Show(Element* el, bool on)
{
    // Null is accepted, so callers can pass the result of Find straight in.
    if (el != nullptr) el->EnableClass(kShownClass, on);
}

} // namespace Casino::Games::Blackjack
