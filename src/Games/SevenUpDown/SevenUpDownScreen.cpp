// The round flow, the bets and the settlement of the Seven Up Down table; the roll stage is in
// SevenUpDownRoll.cpp.
#include "Games/SevenUpDown/SevenUpDownScreen.h"

#include "Feel/Dress/GameIcons.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameKit/Live/PublishedPrices.h"
#include "GameKit/RoundCards/ResultBanner.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "Json/JsonValue.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/RoundViews.h"
#include "Net/Realtime/SocketClient.h"
#include "Net/Rest/ApiClient.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cctype>

namespace Casino::Games::SevenUpDown {

using Client::Feel::GameSound;
using Models::Money;
using Models::RoundPhase;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

// All the states a cell can take during a round. ClearRound removes every one of them, so a new
// state class belongs in this list or it will carry over into the next round.
constexpr std::string_view kCellClasses[] = {"is-pending", "is-staked", "is-won", "is-lost"};
constexpr std::string_view kShown = "is-shown";
constexpr std::string_view kOpen = "is-open";

} // namespace

void SevenUpDownScreen::Install()
{
    SevenUpDownScreenComponent::Install();
}

SevenUpDownScreen::SevenUpDownScreen(FeedFactory feedFactory) : _feedFactory(std::move(feedFactory)) {}

// Goes through Detach so that the dice tickers, whose callbacks point back into this screen's
// dice, are stopped before the members are destroyed.
SevenUpDownScreen::~SevenUpDownScreen()
{
    Detach();
}

// The limit known to the phase logic is preferred, with the board's own minimum as the fallback,
// so a stake can be checked before the table has named one.
Money SevenUpDownScreen::MinStakeNow() const
{
    return _phases.MinStakeOr(SudBoard::MinStake());
}

// Counts accepted stakes only, since _staked is written when a bet is confirmed. A cell without
// one reads as zero and gets no entry, which keeps the empty test in RenderMyBets meaningful.
Money SevenUpDownScreen::CurrentStakeOn(std::string_view key) const
{
    const auto it = _staked.find(key);
    return it == _staked.end() ? Money::Zero : it->second;
}

// --- attach

void SevenUpDownScreen::Attach(Element* documentRoot, Client::Framework::GameContext context)
{
    if (documentRoot == nullptr) {
        Platform::Log::Error("SevenUpDownScreen: the Seven Up Down screen needs its layout document " +
                             std::string(kDocumentPath) + " as source.");
        return;
    }
    // A second attach is ignored; otherwise every click handler would be subscribed twice.
    if (_root != nullptr) return;
    // The context is stored before Bind, which takes the amounts, the feedback and the API from
    // it.
    _context = std::move(context);
    _root = _flow.AttachUnder(*documentRoot, "sud-root", _context);
    // Every opening is followed as it comes, and a snapshot of another round clears the table.
    _phases.SetOpenAdmission(RoundCards::OpenAdmission::Always);
    _phases.SetResyncReset(RoundCards::ResyncReset::AnotherRound);
    // These three steps depend on their order: Bind finds the board and makes the banner,
    // BuildBoard fills _cells, and BindPhases hands all of them to the phase logic. The feed
    // starts later, from the motion callback.
    Bind();
    BuildBoard();
    BindPhases();
    _motion = _flow.StartMotion(_ladder, _context.Feedback, [this] { StartFeed(); });
}

void SevenUpDownScreen::Bind()
{
    // Each lookup may come back null when the layout lacks the element, so the handlers and render
    // methods test their pointers before use.
    Element* root = _root;
    _board = root->Q<Element>("board");
    _phaseBar = root->Q<Element>("phase-bar");
    _phaseLabel = root->Q<Label>("phase-label");
    _phaseClock = root->Q<Label>("phase-clock");
    _roundLabel = root->Q<Label>("round-id");
    _balanceLabel = root->Q<Label>("balance-amount");
    _betlineTotal = root->Q<Button>("betline-total");
    _betlineLabel = root->Q<Label>("betline-total-label");
    _error = root->Q<Label>("betline-error");
    _myBets = root->Q<Element>("mybets");
    _rebet = root->Q<Button>("rebet");
    _rebetLabel = root->Q<Label>("rebet-label");
    _doubles = root->Q<Element>("doubles");
    _doublesToggle = root->Q<Button>("doubles-toggle");
    _social = root->Q<Label>("social-count");
    if (_doublesToggle != nullptr)
        _uiHooks.push_back(_doublesToggle->Clicked.Subscribe([this] { ToggleDoubles(); }));
    if (_betlineTotal != nullptr)
        _uiHooks.push_back(_betlineTotal->Clicked.Subscribe([this] { ToggleMyBets(); }));
    if (_rebet != nullptr) _uiHooks.push_back(_rebet->Clicked.Subscribe([this] { OnRebet(); }));
    BindStage();
    _banner = std::make_unique<RoundCards::ResultBanner>(root, "sud", _context.Amounts());
    // The rail's taps pulse only; the chip tick belongs to a stake sent.
    _rail = std::make_unique<RoundCards::StakeRail>(
        root,
        RoundCards::StakeRailRules{{10, 100, 500}, RoundCards::StakeRailRules::Feedback::PulseThenTick, 0.0f},
        [this] { return static_cast<float>(_flow.FastMs()); }, _context.Feedback);
    // From here on the screen is painted in its empty state, so it reads correctly before the feed
    // has said anything.
    WriteGlyphs();
    SizeWaysBars();
    RenderSocial();
    RenderRebet();
    RenderMyBets();
    RenderBetline();
    // A placeholder and not a zero, because the balance is still unknown at this point.
    if (_balanceLabel != nullptr) _balanceLabel->SetText(std::string(Client::Feel::Money::kNoFigure));
    if (_context.Api) Live::PublishedPrices::Apply(root, _context.Api, kSlug);
    _flow.BindBalance(_balanceLabel);
    _flow.BindCountdown(_phaseBar, _phaseClock);
    _flow.BindError(_error);
}

// Ties each bet of the board to its button and stake label through the key in their names. A bet
// whose button is missing gets no cell, and PlaceOn then refuses its key.
void SevenUpDownScreen::BuildBoard()
{
    for (const SudBet& bet : SudBoard::All()) {
        auto* button = _root->Q<Button>("bet-" + bet.Key);
        if (button == nullptr) continue;
        _cells.emplace(bet.Key, Cell{bet, button, _root->Q<Label>("stakeon-" + bet.Key)});
        // The handler outlives this loop, so it takes its own copy of the key.
        const std::string key = bet.Key;
        _uiHooks.push_back(button->Clicked.Subscribe([this, key] { OnCellPressed(key); }));
    }
}

void SevenUpDownScreen::WriteGlyphs()
{
    for (const auto& [name, mark] : {std::pair{"glyph-down", "\u25bc"}, std::pair{"glyph-seven", "\u2605"},
                                     std::pair{"glyph-up", "\u25b2"}})
        Client::Feel::GameIcons::Write(_root->Q<Label>(name), mark);
}

void SevenUpDownScreen::SizeWaysBars()
{
    for (const SudBet& bet : SudBoard::All()) {
        Element* bar = _root->Q<Element>("ways-" + bet.Key);
        // A bet without any ways keeps the bar width of the layout.
        if (bar == nullptr || SudBoard::WaysFor(bet.Key) < 1) continue;
        bar->Style().SetWidth(
            Platform::Ui::Length::Percent(static_cast<float>(SudBoard::WaysBarPercent(bet))));
    }
}

void SevenUpDownScreen::StartFeed()
{
    // The feed is opened once, however often the motion callback comes.
    if (_flow.Feed() != nullptr) return;
    ISevenUpDownFeed* feed =
        _flow.MakeFeed<LiveSevenUpDownFeed>(_feedFactory, _context, kNoTransportWarning, kNoTransportText);
    if (feed == nullptr) {
        // Without a feed the phase is not Open, so a tap on a cell answers with the closed text
        // and sends nothing.
        _phases.SetPhase(RoundPhase::Unknown, {});
        return;
    }
    // Settled before the feed opens, because the feed's callbacks ask this flag whether the
    // balance on screen belongs to the demo credits. While it is set, balances from the server are
    // not written.
    _creditsBound = _flow.BindCredits(_context.Demo.get());
    _flow.OpenFeed(*feed, *this, !_creditsBound, kTickMs, [this] { _phases.Tick(); });
}

void SevenUpDownScreen::Detach()
{
    // Tickers and rattle end first, then the feed is dropped. StopDice can run again, so an
    // explicit Detach followed by the destructor does no harm to the dice.
    StopDice();
    _flow.DropFeed();
}

// --- phases and rounds

void SevenUpDownScreen::BindPhases()
{
    _phases.Bind(_phaseLabel, _phaseBar, {_board}, _banner.get());
    RoundCards::RoundPhaseHooks hooks;
    // Built from _cells, so the cells must exist by now.
    hooks.EnableBets = RoundCards::RoundPhaseHooks::CellButtons(_cells);
    // The rebet button depends on the phase, so it is worked out again both when betting opens and
    // when it locks.
    hooks.Opened = [this] { RenderRebet(); };
    hooks.Locked = [this] { RenderRebet(); };
    hooks.ClearRound = [this] { ClearRound(); };
    hooks.Resynced = [this](const Models::SubscribeAck& ack) {
        if (_roundLabel != nullptr)
            _roundLabel->SetText(_flow.RoundId() >= 1 ? "#" + std::to_string(_flow.RoundId()) : "");
        // A count of zero in a snapshot does not overwrite the count already shown.
        if (ack.BetCount > 0) _betCount = ack.BetCount;
        RenderSocial();
    };
    // A snapshot can arrive after the draw. The result is then put on the table directly, since
    // the moment for the tumble has passed.
    hooks.ShowOutcome = [this](const Models::RoundView& view) {
        _outcome = SudOutcome::FromJson(view.Outcome);
        if (_outcome.IsPresent()) ShowRollAtOnce();
    };
    _phases.SetHooks(std::move(hooks));
}

// Returns the table to an empty round. The bets of the last round are kept on purpose, because the
// rebet button of the new round is made from them.
void SevenUpDownScreen::ClearRound()
{
    // Marks every bet still waiting for its answer as belonging to an earlier opening;
    // OnBetAnswered compares this number with the one taken at sending.
    ++_openings;
    _presentedRound.reset();
    _staked.clear();
    _roundTotal = Money::Zero;
    // The outcome, the stakes and the totals are emptied before the render calls at the end, which
    // read them.
    _outcome = SudOutcome{};
    _betCount = 0;
    for (auto& [key, cell] : _cells) {
        for (const std::string_view each : kCellClasses)
            cell.Button->RemoveClass(each);
        if (cell.StakeLabel != nullptr) cell.StakeLabel->SetText("");
    }
    ResetFelt();
    RenderBetline();
    RenderSocial();
    RenderRebet();
}

void SevenUpDownScreen::OnRoundOpened(const Models::RoundOpenEvent& e)
{
    _phases.OnRoundOpened(e);
    if (_roundLabel != nullptr) _roundLabel->SetText(e.RoundId >= 1 ? "#" + std::to_string(e.RoundId) : "");
}

void SevenUpDownScreen::OnRoundLocked(const Models::RoundLockedEvent& e)
{
    _phases.EnterLocked(e.DrawsIn);
}

void SevenUpDownScreen::OnRoundDrawn(const Models::RoundDrawnEvent& e)
{
    // Stored before the tumble, because LandDice reads this member only when the roll time is
    // over. With no outcome present the phase still moves on, but the dice do not roll.
    _outcome = SudOutcome::FromJson(e.Outcome);
    _phases.SetPhase(RoundPhase::Drawn, {});
    if (_outcome.IsPresent()) StartTumble();
}

void SevenUpDownScreen::OnRoundSettled(const Models::RoundSettledEvent& e)
{
    // A settlement of an older round would close the open round's board: it changes nothing.
    if (_flow.IsStale(e.RoundId)) return;
    _phases.SetPhase(RoundPhase::Settled, e.NextRoundIn);
    AdoptSettlement(e);
}

void SevenUpDownScreen::OnPublicSettled(const Models::RoundSettledEvent& e)
{
    _betCount = e.BetCount;
    RenderSocial();
    // Real play stops here and takes its result from OnRoundSettled. Demo play goes on, as its own
    // settlement has to be asked for.
    if (!_context.OnDemo() || _flow.IsStale(e.RoundId)) return;
    _phases.SetPhase(RoundPhase::Settled, e.NextRoundIn);
    if (_context.Demo) _context.Demo->Refresh();
    if (_flow.Feed() == nullptr) return;
    // The answer comes later, when another round may be open, so AdoptSettlement checks the round
    // id again. Binding through _life ties the callback to this screen.
    _flow.Feed()->FetchDemoSettlement(
        e.RoundId, _life.Bind([this](const Models::RoundSettledEvent& demo) { AdoptSettlement(demo); }));
}

void SevenUpDownScreen::OnPeerBet(const SudPeerBet& bet)
{
    // Only a positive count is taken over, so a message without one leaves the number alone.
    if (bet.BetCount > 0) _betCount = bet.BetCount;
    RenderSocial();
}

void SevenUpDownScreen::OnBalanceChanged(const Models::BalanceChangedEvent& push)
{
    // In demo play the label follows the credits, and a real balance must not replace them.
    if (_creditsBound) return;
    // An unknown balance is shown as unknown; keeping the old figure would present it as current.
    if (push.BalanceKnown)
        _flow.SetBalance(push.Balance);
    else
        _flow.ShowBalanceUnknown();
}

void SevenUpDownScreen::RenderSocial()
{
    if (_social == nullptr) return;
    // Nobody having bet gives an empty text, one bet gets the singular, and from two on the number
    // is put in front of "bets".
    _social->SetText(_betCount < 1    ? std::string()
                     : _betCount == 1 ? std::string("1 bet on this round")
                                      : std::to_string(_betCount) + " bets on this round");
}

// --- settlement

void SevenUpDownScreen::AdoptSettlement(const Models::RoundSettledEvent& e)
{
    // Checked here as well as in the callers, since a demo settlement can arrive after its round
    // was replaced.
    if (_flow.IsStale(e.RoundId)) return;
    // The round's result is on the screen already: a repeat would pay it out twice on the banner.
    if (_presentedRound && *_presentedRound == e.RoundId) return;
    if (!_creditsBound && e.Balance) _flow.SetBalance(*e.Balance);
    // While the dice roll the settlement is only put aside. The end of the reveal passes it to
    // PresentSettlement, so the banner follows the landing.
    if (_flow.RevealRunning()) {
        _flow.HoldSettlement(e);
        return;
    }
    PresentSettlement(e);
}

void SevenUpDownScreen::PresentSettlement(const Models::RoundSettledEvent& e)
{
    // A round without own bets shows no verdict. It also leaves _presentedRound and the remembered
    // bets untouched, so rebet still offers the last round the player took part in.
    if (e.Bets.empty()) {
        RenderBetline();
        return;
    }
    _presentedRound = e.RoundId;
    // Replaced and not added to: rebet repeats exactly one round.
    _lastRoundBets.clear();
    _lastRoundTotal = Money::Zero;
    for (const auto& [key, bet] : RoundCards::BetsByCell(e, RoundCards::SelectionKey)) {
        // Remembered before the cell lookup, so a bet counts in the rebet total even if the layout
        // has no cell for it.
        _lastRoundBets.emplace_back(key, bet.Stake);
        _lastRoundTotal += bet.Stake;
        const auto it = _cells.find(key);
        if (it == _cells.end()) continue;
        Cell& cell = it->second;
        cell.Button->RemoveClass("is-pending");
        cell.Button->RemoveClass("is-staked");
        // Any payout marks the cell as won, even one below the stake. The label then shows the
        // whole payout and not the profit: a stake of 10 that pays 20 reads as plus 20. A lost
        // cell shows its stake.
        const bool paid = bet.Payout.IsPositive();
        cell.Button->AddClass(paid ? "is-won" : "is-lost");
        if (cell.StakeLabel != nullptr)
            cell.StakeLabel->SetText(paid ? "+" + _flow.Amount(bet.Payout) : _flow.Amount(bet.Stake));
    }
    RenderRebet();
    const RoundCards::SettlementTotals totals = RoundCards::SettlementTotals::Of(e);
    (void)RoundCards::RoundTableFlow::ShowVerdict(*_banner, _ladder.get(), _context, totals,
                                                  {"WON", "PART BACK", "LOST", kBustLevel});
    // The extra pulse is for a round in which money was staked and nothing at all came back.
    if (!totals.Paid.IsPositive() && totals.Staked.IsPositive()) _context.Feel().LightPulse();
    RenderBetline();
}

// --- bets

void SevenUpDownScreen::OnCellPressed(const std::string& key)
{
    if (!_context.MayPlay()) return;
    // Refused here with a reason, so a tap that falls between two rounds gets an answer instead of
    // silence.
    if (_phases.Phase() != RoundPhase::Open) {
        _flow.ShowError(std::string(kClosedText));
        return;
    }
    (void)PlaceOn(key, _rail ? _rail->Stake() : SudBoard::MinStake());
}

// Checks a stake, shows it as pending and sends it. True means that the bet went out, not that it
// was accepted; that is decided in OnBetAnswered.
bool SevenUpDownScreen::PlaceOn(const std::string& key, const Money& stake)
{
    ISevenUpDownFeed* feed = _flow.Feed();
    const auto it = _cells.find(key);
    if (feed == nullptr || it == _cells.end()) return false;
    // The limits are tried in turn and the first refusal ends the chain. The round cap is measured
    // against _roundTotal, which grows as bets are accepted.
    if (_flow.RefusesBelow(stake, MinStakeNow()) || _flow.RefusesAbove(stake, _phases.ServerMax()) ||
        _flow.RefusesPastCap(stake, _roundTotal, SudBoard::MaxRoundTotal()) ||
        _flow.RefusesUncovered(stake, _creditsBound, _context.Demo.get()))
        return false;
    _flow.ClearError();
    _context.Feel().LightPulse();
    _context.Feel().Play(GameSound::BetTick, kChipLevel);
    Cell& cell = it->second;
    // The label shows this chip alone while the answer is out. Accepted, it becomes the cell's
    // total; refused, ShowCellTotal puts the earlier total back.
    cell.Button->AddClass("is-pending");
    if (cell.StakeLabel != nullptr) cell.StakeLabel->SetText(_flow.Amount(stake));
    // Taken at sending so that the answer can be matched to this opening: sent at 4 and answered
    // at 5, it belongs to a table already cleared.
    const int64_t openingAtSend = _openings;
    feed->PlaceBet(key, stake, _flow.RoundId(),
                   _life.Bind([this, key, stake, openingAtSend](const SudBetAck& ack) {
                       OnBetAnswered(key, stake, openingAtSend, ack);
                   }));
    return true;
}

void SevenUpDownScreen::OnBetAnswered(const std::string& key, const Money& stake, int64_t openingAtSend,
                                      const SudBetAck& ack)
{
    // An answer for a round no longer shown: its stake was on cells, totals and a cap that are
    // gone, so only the money it moved shows.
    const bool anotherRound =
        openingAtSend != _openings ||
        (ack.Ok && ack.RoundId > 0 && _flow.RoundId() > 0 && ack.RoundId != _flow.RoundId());
    if (anotherRound) {
        if (ack.Ok && !_creditsBound && ack.Balance) _flow.SetBalance(*ack.Balance);
        // The player still hears why a late bet was turned away.
        if (!ack.Ok)
            _flow.ShowError(
                Describe(ack.Error.value_or(std::string(SharedRounds::LiveSharedRoundFeed::kUnknownError)),
                         ack.Message));
        return;
    }
    // The key is known to be there: PlaceOn looked it up before sending, and ClearRound changes
    // the cells without removing them.
    Cell& cell = _cells.at(key);
    if (!ack.Ok) {
        // With 100 accepted and another 500 refused, the label goes from 500 back to 100.
        ShowCellTotal(cell);
        _flow.ShowError(Describe(
            ack.Error.value_or(std::string(SharedRounds::LiveSharedRoundFeed::kUnknownError)), ack.Message));
        return;
    }
    // Stakes on the same cell add up: 100 accepted and then 500 gives 600 in _staked and on the
    // label, while _roundTotal grows by 500.
    const Money total = CurrentStakeOn(key) + stake;
    _staked[key] = total;
    _roundTotal += stake;
    cell.Button->RemoveClass("is-pending");
    cell.Button->AddClass("is-staked");
    if (cell.StakeLabel != nullptr) cell.StakeLabel->SetText(_flow.Amount(total));
    // No balance in the answer: the one shown stays (a missing figure is not zero).
    if (!_creditsBound && ack.Balance) _flow.SetBalance(*ack.Balance);
    RenderBetline();
    RenderRebet();
}

// Restores a cell after a refusal from what was accepted before. The staked look goes only when
// nothing stands on the cell, since earlier chips are still in play.
void SevenUpDownScreen::ShowCellTotal(Cell& cell)
{
    cell.Button->RemoveClass("is-pending");
    const Money total = CurrentStakeOn(cell.Bet.Key);
    if (total.IsZero()) {
        cell.Button->RemoveClass("is-staked");
        if (cell.StakeLabel != nullptr) cell.StakeLabel->SetText("");
    } else if (cell.StakeLabel != nullptr) {
        cell.StakeLabel->SetText(_flow.Amount(total));
    }
}

void SevenUpDownScreen::OnRebet()
{
    if (!_context.MayPlay()) return;
    if (_phases.Phase() != RoundPhase::Open) {
        _flow.ShowError(std::string(kClosedText));
        return;
    }
    if (_lastRoundBets.empty()) return;
    // A copy, so that the loop does not depend on _lastRoundBets staying unchanged while bets are
    // sent.
    const auto memory = _lastRoundBets;
    for (const auto& [key, amount] : memory) {
        if (!_cells.contains(key)) continue;
        // The first bet that cannot be sent ends the rebet. Those sent before it stand, so a short
        // balance can lead to a part of the last round being repeated.
        if (!PlaceOn(key, amount)) break;
    }
    RenderRebet();
}

void SevenUpDownScreen::RenderRebet()
{
    // Offered only while betting is open and no stake has been accepted in this round, because a
    // rebet on top of new chips would not repeat the last round.
    const bool shown = !_lastRoundBets.empty() && _lastRoundTotal.IsPositive() &&
                       _phases.Phase() == RoundPhase::Open && _roundTotal.IsZero();
    if (_rebet != nullptr) _rebet->EnableClass(kShown, shown);
    if (_rebetLabel != nullptr)
        _rebetLabel->SetText(shown ? "REBET  " + _flow.Amount(_lastRoundTotal) : "REBET");
}

void SevenUpDownScreen::RenderBetline()
{
    int keys = 0;
    bool doubleStaked = false;
    for (const auto& [key, amount] : _staked) {
        // Counts cells and not chips: 100 and then 500 on one cell read as 600 on 1 bet, and a
        // chip on a second cell makes it 2 bets.
        if (!amount.IsPositive()) continue;
        ++keys;
        if (key.starts_with("double_")) doubleStaked = true;
    }
    if (_betlineLabel != nullptr) {
        _betlineLabel->SetText(_roundTotal.IsZero()
                                   ? std::string("Tap a bet to place your chip")
                                   : _flow.Amount(_roundTotal) + " on " + std::to_string(keys) +
                                         (keys == 1 ? " bet" : " bets"));
    }
    if (_betlineTotal != nullptr) _betlineTotal->EnableClass("is-live", !_roundTotal.IsZero());
    // A stake in a folded section would be out of sight, so the section is opened. It is not
    // folded again from here; closing it is left to ToggleDoubles.
    if (doubleStaked && _doubles != nullptr && !_doubles->HasClass(kOpen)) {
        _doubles->AddClass(kOpen);
        if (_doublesToggle != nullptr) _doublesToggle->AddClass(kOpen);
    }
    RenderMyBets();
}

void SevenUpDownScreen::RenderMyBets()
{
    if (_myBets == nullptr) return;
    // Rebuilt from nothing on each call, so rows of a cleared round cannot remain.
    _myBets->Clear();
    const bool shown = _myBetsOpen && !_staked.empty();
    _myBets->EnableClass(kShown, shown);
    if (!shown) return;
    // Walks the board and not _staked, so the rows follow the order of the board whatever order
    // the chips were placed in.
    for (const SudBet& bet : SudBoard::All()) {
        const Money amount = CurrentStakeOn(bet.Key);
        if (!amount.IsPositive()) continue;
        std::string name = bet.Key;
        // Makes a readable name of the key, so that one starting with "double_" begins with
        // "DOUBLE ". The cast to unsigned char is needed because std::toupper is undefined for
        // negative values other than EOF.
        for (char& c : name)
            c = c == '_' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        auto row = std::make_shared<Element>();
        row->AddClass("sud__mybets-row");
        row->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        auto nameLabel = std::make_shared<Label>(name);
        nameLabel->AddClass("sud__mybets-name");
        nameLabel->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        auto stakeLabel = std::make_shared<Label>(_flow.Amount(amount));
        stakeLabel->AddClass("sud__mybets-stake");
        stakeLabel->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        row->Add(nameLabel);
        row->Add(stakeLabel);
        _myBets->Add(row);
    }
}

void SevenUpDownScreen::ToggleMyBets()
{
    // The wish to see the list is kept even while nothing is staked, so it appears by itself with
    // the first accepted bet.
    _myBetsOpen = !_myBetsOpen;
    _context.Feel().LightPulse();
    RenderMyBets();
}

void SevenUpDownScreen::ToggleDoubles()
{
    if (_doubles == nullptr) return;
    // The class on the section is the state itself. Its new value is copied to the toggle, which
    // keeps the two alike even after RenderBetline has opened the section.
    const bool open = _doubles->ToggleClass(kOpen);
    if (_doublesToggle != nullptr) _doublesToggle->EnableClass(kOpen, open);
    _context.Feel().Play(GameSound::BetTick, kChipLevel);
    _context.Feel().LightPulse();
}

std::string SevenUpDownScreen::Describe(std::string_view code, const std::optional<std::string>& message)
{
    // Built once, on the first call. The transparent comparison lets the string_view be looked up
    // without making a std::string of it.
    static const std::map<std::string, std::string, std::less<>> texts{
        {"insufficient_funds", "Not enough balance for this bet."},
        {"round_closed", "Betting closed before this reached the table."},
        {"invalid_state", "The round closed before this reached us."},
        {"invalid_selection", "That bet is not offered on this table."},
        {"validation_error", "That bet is not valid right now."},
        {"not_found", "This table is not accepting bets."},
        {"game_unavailable", "This table is closed right now."},
        {"account_inactive", "This account cannot place bets."},
        {"unauthorized", "Sign in again to keep playing."},
        {"network_unreachable", "Cannot reach the table. Check your connection."},
        {"timeout", "The table took too long to answer. The bet was not placed."},
        {"cancelled", "That bet was cancelled."},
        {"demo_not_available", "This table cannot be played in demo."},
        {"self_excluded", "Demo play is not available on this account."},
        {"demo_credits_exhausted", "Out of demo credits."},
        {"demo_topup_refused", "You still have demo credits to play with."},
        {"demo_rate_limited", "Too many demo bets. Wait a moment."},
        {"demo_session_expired", "The demo session ended. Start another, it is free."},
    };
    const bool hasMessage = message && !message->empty();
    // Handled apart from the table because here the server's message goes first, with the general
    // sentence as the fallback.
    if (code == "stake_out_of_range")
        return hasMessage ? *message : "That stake is outside this table's limits.";
    // For a known code this screen's own wording wins over the server's message. Only an unknown
    // code shows that message, or the last sentence if there is none.
    if (const auto it = texts.find(code); it != texts.end()) return it->second;
    return hasMessage ? *message : "Something went wrong. Try again.";
}

} // namespace Casino::Games::SevenUpDown
