/*
 * Runs the betting table that a game show builds on: stakes go out as bets, and round events come
 * back as phases, cell states, balance and a result banner. Attach binds the layout and must come
 * before BuildCells and StartMotion, which do nothing without a root. A click passes through
 * PlaceBet to the request function, and its answer through OnBetAnswered, which records the bet id
 * that later settlements are checked against. Settlements wait while a reveal runs and end in
 * PresentSettlement. The show adds its own behaviour through optional hooks, called after the
 * table has updated the state they are likely to read.
 */
#include "GameKit/GameShows/ShowTable.h"

#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameKit/GameShows/ShowVerdict.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <utility>

namespace Casino::Games::GameShows {

using Client::Feel::GameSound;
using Models::Money;
using Models::RoundPhase;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

constexpr float kChipVolume = 1.0f;
constexpr float kDingVolume = 1.0f;

} // namespace

// _phases is built from _flow and from the words inside _rules, so both must be constructed before
// it.
ShowTable::ShowTable(ShowRules rules) : _rules(std::move(rules)), _phases(_flow, _rules.Words.Phases) {}

ShowTable::~ShowTable()
{
    Leave();
}

// The request functions are emptied along with the feed hooks, and each caller tests its function
// first, so a late click or resync sends nothing. The destructor comes through here too, so
// leaving twice must stay harmless.
void ShowTable::Leave()
{
    _flow.CloseFeed(nullptr);
    _feedHooks.clear();
    _placeBet = nullptr;
    _demoSettlement = nullptr;
    _readBalance = nullptr;
}

void ShowTable::ReadBalance()
{
    // While the credits are bound, the balance figure is not this table's to write; the same flag
    // guards each SetBalance call below.
    if (!_creditsBound && _context.SignedIn() && _readBalance) _readBalance();
}

// --- attach

Element* ShowTable::Attach(Element& documentRoot, const Client::Framework::GameContext& context,
                           const RailFactory& makeRail)
{
    // The context is stored first because the attach, the banner and the rail below all take parts
    // of it.
    _context = context;
    _root = _flow.AttachUnder(documentRoot, _rules.RootName, _context);
    _flow.SetPlaceWord(_rules.Words.Place);
    _board = _root->Q<Element>("board");
    _betline = _root->Q<Label>("betline-total");
    _error = _root->Q<Label>("betline-error");
    auto* balance = _root->Q<Label>("balance-amount");
    // A placeholder stands until a balance is known, so that an unread balance is not shown as an
    // amount.
    if (balance != nullptr) balance->SetText(std::string(Client::Feel::Money::kNoFigure));
    _flow.BindBalance(balance);
    _flow.BindCountdown(_root->Q<Element>("phase-bar"), _root->Q<Label>("phase-clock"));
    // The bet line gives way to an error while one shows.
    _flow.BindError(_error, [this] {
        if (_betline == nullptr || _error == nullptr) return;
        _betline->Style().SetDisplay(_error->Text().empty() ? std::optional<Platform::Ui::Display>()
                                                            : Platform::Ui::Display::None);
    });
    _banner = std::make_unique<RoundCards::ResultBanner>(
        _root, _rules.Words.Phases.Prefix, _context.Amounts(), RoundCards::ResultBanner::Kind::Lost);
    // The factory may be absent or may return nothing; either way the common stake rail takes its
    // place.
    if (makeRail) _rail = makeRail(*_root);
    if (!_rail)
        _rail = std::make_unique<RoundCards::StakeRail>(
            _root, _rules.Rail, [this] { return static_cast<float>(_flow.FastMs()); }, _context.Feedback);
    // This has to follow the banner's creation, since the phases are handed its raw pointer.
    BindPhases();
    RenderBetline();
    return _root;
}

std::vector<ShowCell*> ShowTable::BuildCells(std::span<const std::string_view> keys)
{
    std::vector<ShowCell*> made;
    if (_root == nullptr) return made;
    for (const std::string_view key : keys) {
        const std::string name(key);
        auto* button = _root->Q<Platform::Ui::Button>("bet-" + name);
        if (button == nullptr) continue;
        // A repeated key keeps its first cell and gets no second click handler, which would place
        // two bets for one click. The result lists only the cells made by this call; keys without
        // a button are left out.
        auto [it, added] = _cells.try_emplace(name, name, button, _root->Q<Label>("stakeon-" + name),
                                              [this](const Money& amount) { return CellText(amount); });
        if (!added) continue;
        _uiHooks.push_back(button->Clicked.Subscribe([this, name] { PlaceBet(name); }));
        made.push_back(&it->second);
    }
    return made;
}

std::shared_ptr<Client::Feel::MotionTokens> ShowTable::StartMotion(std::function<void()> ready)
{
    // Without a root the ready callback is not called either.
    if (_root == nullptr) return nullptr;
    _motion = _flow.StartMotion(_ladder, _context.Feedback, std::move(ready));
    _context.Feel().ArmOnFirstGesture(_root);
    return _motion;
}

void ShowTable::ShowNoTransport(std::string_view warning)
{
    _flow.ShowNoTransport(warning, _rules.Words.NoTransportText);
    // PlaceBet takes bets only in the Open phase, so the Unknown phase keeps the board shut.
    SetPhase(RoundPhase::Unknown);
}

void ShowTable::BindPhases()
{
    _phases.Bind(_root->Q<Label>("phase-label"), _root->Q<Element>("phase-bar"), {_board}, _banner.get());
    RoundCards::RoundPhaseHooks hooks;
    hooks.EnableBets = [this](bool enabled) {
        for (auto& [key, cell] : _cells)
            cell.Button()->SetEnabled(enabled);
    };
    // Each of these handlers looks at _hooks when it fires, not when it is bound, so the show may
    // fill in its hooks after Attach.
    hooks.Opened = [this] {
        if (_hooks.Opened) _hooks.Opened();
    };
    hooks.Locked = [this] {
        if (_hooks.Locked) _hooks.Locked();
    };
    hooks.Ticked = [this] {
        if (_hooks.Ticked) _hooks.Ticked();
    };
    hooks.ClearRound = [this] { ClearRound(); };
    hooks.LimitsAdopted = [this](bool) {
        if (_hooks.LimitsAdopted) _hooks.LimitsAdopted();
    };
    hooks.Resynced = [this](const Models::SubscribeAck& ack) {
        if (_hooks.Resynced) _hooks.Resynced(ack);
    };
    hooks.ShowOutcome = [this](const Models::RoundView& view) {
        // A snapshot that lays the landing down at once ends the landing it interrupted: the
        // settlement held for that landing's end is presented now, not lost with it.
        if (_hooks.ShowLanded && _hooks.ShowLanded(view)) EndReveal({});
    };
    _phases.SetHooks(std::move(hooks));
}

// The ids in _placedBets are kept on purpose: a settlement may arrive after the next round has
// opened, and Believed must still recognise its bets.
void ShowTable::ClearRound()
{
    _staked.clear();
    _roundTotal = Money::Zero;
    for (auto& [key, cell] : _cells)
        cell.OnRoundOpen();
    // The show's hook runs once stakes, total and cells are cleared, so it finds an empty round.
    if (_hooks.ClearRound) _hooks.ClearRound();
    RenderBetline();
}

void ShowTable::SetPhase(RoundPhase phase, const Models::Deadline& deadline)
{
    _phases.SetPhase(phase, deadline);
}

// --- the feed's events

void ShowTable::OnRoundOpened(const Models::RoundOpenEvent& e)
{
    _phases.OnRoundOpened(e);
}

void ShowTable::OnRoundLocked(const Models::RoundLockedEvent& e)
{
    _phases.OnRoundLocked(e);
}

void ShowTable::OnRoundSettled(const Models::RoundSettledEvent& pushed)
{
    // This comes before anything else, so a settlement made up wholly of bets this table did not
    // place moves neither the phase nor the balance.
    const std::optional<Models::RoundSettledEvent> believed = Believed(pushed);
    if (!believed) return;
    const Models::RoundSettledEvent& e = *believed;
    // A settlement of a round that is not admitted still brings its balance, but must not change
    // the phase or the results on show.
    if (_rules.SettlementRoundCheck && !_flow.AdmitRound(e.RoundId)) {
        if (!_creditsBound && e.Balance) _flow.SetBalance(*e.Balance);
        return;
    }
    SetPhase(RoundPhase::Settled, e.NextRoundIn);
    if (!_creditsBound && e.Balance) _flow.SetBalance(*e.Balance);
    HoldOrPresent(e);
}

// Keeps only the settled bets whose ids were recorded on acceptance. With 5 and 6 placed, an event
// settling 6 and 9 is cut down to 6, and one settling only 9 gives none. An event that lists no
// bets passes unchanged, since it has nothing to check.
std::optional<Models::RoundSettledEvent> ShowTable::Believed(const Models::RoundSettledEvent& e) const
{
    if (e.Bets.empty()) return e;
    Models::RoundSettledEvent believed = e;
    believed.Bets.clear();
    for (const Models::SettledBet& bet : e.Bets)
        if (std::find(_placedBets.begin(), _placedBets.end(), bet.BetId) != _placedBets.end())
            believed.Bets.push_back(bet);
    if (believed.Bets.empty()) return std::nullopt;
    return believed;
}

void ShowTable::OnPublicSettled(const Models::RoundSettledEvent& e)
{
    // Two rounds are told apart only when both ids are known: with round 12 on show, an event for
    // 11 is dropped, while one with id 0 is let through.
    const bool otherRound = RoundId() > 0 && e.RoundId > 0 && e.RoundId != RoundId();
    if (otherRound) return;
    // In live play the player's results come through OnRoundSettled, so at most the phase moves
    // here.
    if (!_context.OnDemo()) {
        if (_rules.PublicSettlesPhase) SetPhase(RoundPhase::Settled, e.NextRoundIn);
        return;
    }
    SetPhase(RoundPhase::Settled, e.NextRoundIn);
    if (_context.Demo) _context.Demo->Refresh();
    // In demo play the public event is the cue to ask for the player's own result. Its answer goes
    // to PresentSettlement directly rather than through OnRoundSettled, so the Believed check does
    // not apply to it.
    if (_demoSettlement)
        _demoSettlement(e.RoundId, _flow.DemoSettlementAnswer([this](const Models::RoundSettledEvent& demo) {
            PresentSettlement(demo);
        }));
}

void ShowTable::OnBalanceChanged(const Models::BalanceChangedEvent& e)
{
    if (_creditsBound) return;
    // An unknown balance is shown as such instead of leaving the previous figure standing.
    if (e.BalanceKnown)
        _flow.SetBalance(e.Balance);
    else
        _flow.ShowBalanceUnknown();
}

void ShowTable::OnResynced(const Models::SubscribeAck& ack)
{
    // The first join read it already.
    if (_resyncs++ > 0) ReadBalance();
    _phases.OnResynced(ack);
    // The hook follows the phases' own handling, so the show acts on a table that has already
    // taken in the snapshot.
    if (ack.Ok && ack.Round && _hooks.ResyncEntered) _hooks.ResyncEntered(ack);
}

// --- the reveal and the settlement

void ShowTable::EndReveal(const std::function<void()>& onFelt)
{
    _flow.EndReveal(onFelt, [this](const Models::RoundSettledEvent& held) { PresentSettlement(held); });
}

// A result shown while the reveal still runs would give the outcome away, so it is held until
// EndReveal presents it.
void ShowTable::HoldOrPresent(const Models::RoundSettledEvent& e)
{
    if (_flow.RevealRunning()) {
        _flow.HoldSettlement(e);
        return;
    }
    PresentSettlement(e);
}

void ShowTable::PresentSettlement(const Models::RoundSettledEvent& e)
{
    // With no bets there is nothing won or lost, so no banner or sound appears and the cells keep
    // their state.
    if (e.Bets.empty()) {
        RenderBetline();
        return;
    }
    for (const Models::SettledBet& bet : e.Bets) {
        std::optional<std::string> key;
        // Without a reader the selection itself is the key, provided it is a string. A bet that
        // yields no key is skipped for cells and hooks, yet it still counts in the totals below,
        // which are taken from the whole event.
        if (_rules.PositionOf != nullptr)
            key = _rules.PositionOf(bet.Selection);
        else if (bet.Selection.IsString())
            key = bet.Selection.AsString("");
        if (!key) continue;
        // Each bet settles its cell in turn, so the last of several on one cell is what shows.
        if (ShowCell* cell = CellOf(*key)) cell->OnSettled(bet);
        if (_hooks.BetSettled) _hooks.BetSettled(*key, bet);
    }
    const ShowTotals totals = ShowTotals::Of(e);
    const ShowVerdict verdict = ShowVerdict::Of(totals, false);
    Client::Feel::GameFeedback& feel = _context.Feel();
    if (verdict.Kind == Client::Framework::ResultVerdict::Won) {
        _banner->Show(RoundCards::ResultBanner::Kind::Won, std::string(verdict.Word), verdict.Amount.Value());
        // The strength of the celebration follows the best figure in the totals, while the banner
        // shows the verdict's amount.
        const Client::Feel::HeatTier tier = Client::Feel::MultiplierHeat::TierOf(totals.Best.Value());
        if (_ladder) _ladder->Fire(tier, _banner->Root());
        feel.VibrateWin(tier);
        feel.Play(GameSound::CashOutDing, kDingVolume);
        feel.Play(GameSound::CoinShimmer, _rules.CoinVolume);
        if (_context.Demo) _context.Demo->NoteWin(totals.Best.Value(), totals.Paid.Value());
    } else {
        _banner->Show(RoundCards::ResultBanner::Kind::Lost, std::string(verdict.Word),
                      verdict.Amount.Value());
        feel.Play(GameSound::BustThump, _rules.LossVolume);
    }
    // By now the cells are settled and the banner is up, so the show can add to the finished
    // picture.
    if (_hooks.Presented) _hooks.Presented(e);
    RenderBetline();
}

// --- bets

void ShowTable::PlaceBet(const std::string& key)
{
    if (!_context.MayPlay()) return;
    ShowCell* cell = CellOf(key);
    if (cell == nullptr) return;
    const RoundPhase phase = _phases.Phase();
    if (phase != RoundPhase::Open) {
        // Locked and Drawn count as spinning; any other phase that is not Open gets the
        // between-rounds text.
        const bool spinning = phase == RoundPhase::Locked || phase == RoundPhase::Drawn;
        ShowError(
            std::string(spinning ? _rules.Words.ClosedWhileSpinning : _rules.Words.ClosedBetweenRounds));
        return;
    }
    const Money stake = _rail ? _rail->Stake() : _rules.BoardMin;
    // The show's Admit hook replaces both limit checks, so it has to apply the minimum and maximum
    // itself. The check that the stake is covered follows in either case, and testing stops at the
    // first refusal.
    const bool admitted = _hooks.Admit ? _hooks.Admit(key, stake)
                                       : !_flow.RefusesBelow(stake, _phases.MinStakeOr(_rules.BoardMin)) &&
                                             !_flow.RefusesAbove(stake, _phases.ServerMax());
    if (!admitted || _flow.RefusesUncovered(stake, _context.OnDemo(), _context.Demo.get())) return;
    _flow.ClearError();
    _context.Feel().LightPulse();
    _context.Feel().Play(GameSound::ChipPlace, kChipVolume);
    // The pending stake must show before the request goes out, or a quick answer would be
    // overwritten by it.
    cell->OnStakePending(stake);
    if (!_placeBet) return;
    // The round, key and stake are captured as they are now, since the rail and the round may both
    // have moved on when the answer arrives.
    const int64_t roundAtSend = RoundId();
    _placeBet(key, stake, roundAtSend, _life.Bind([this, key, stake, roundAtSend](const ShowBetAck& ack) {
        OnBetAnswered(key, stake, roundAtSend, ack);
    }));
}

void ShowTable::OnBetAnswered(const std::string& key, const Money& stake, int64_t roundAtSend,
                              const ShowBetAck& ack)
{
    // Whatever round it is of, its settlement is the player's to see when it comes.
    if (ack.Ok) {
        _placedBets.push_back(ack.BetId);
        // The oldest id goes first once the limit is passed, and Believed then no longer
        // recognises that bet.
        while (_placedBets.size() > kKeptBets)
            _placedBets.pop_front();
    }
    // An answer of an earlier round moves only the money: the cells, totals and pickable bets
    // shown now are another round's.
    if (_flow.AnswersAnotherRound(ack.Ok, ack.RoundId,
                                  ack.Ok ? std::optional<Money>(ack.Balance) : std::nullopt, roundAtSend,
                                  _creditsBound))
        return;
    ShowCell* cell = CellOf(key);
    if (ack.Ok) {
        // Accepted stakes add up: 5 and then 3 on one key leave 8 on the cell and 8 more in the
        // round total. Both are updated before the hook runs, so it can read the new sums.
        _staked[key] = StakedOn(key) + stake;
        _roundTotal += stake;
        if (_hooks.BetAccepted) _hooks.BetAccepted(key, ack);
        if (cell != nullptr) cell->OnStakeAccepted(_staked[key]);
        if (!_creditsBound) _flow.SetBalance(ack.Balance);
        RenderBetline();
        return;
    }
    // Only the refused stake disappears: with 5 accepted and another 3 refused, the cell returns
    // to 5.
    if (cell != nullptr) cell->OnStakeRefused(StakedOn(key));
    // The hook runs before the error is shown, so the message below is the last one written.
    if (_hooks.BetRefused) _hooks.BetRefused(key, stake, ack);
    ShowError(Describe(ack.Error.value_or(std::string(kUnknownError)), ack.Message));
}

std::string ShowTable::Describe(std::string_view code, const std::optional<std::string>& message) const
{
    return Describe(_rules.Words, code, message);
}

// The first entry with a matching code decides. It gives the server's message only if it is marked
// MessageFirst and the message is not empty, otherwise its own text. A code that is not listed
// gives the message, or the fallback when there is none.
std::string ShowTable::Describe(const ShowWords& words, std::string_view code,
                                const std::optional<std::string>& message)
{
    const bool hasMessage = message && !message->empty();
    for (const ShowRefusal& refusal : words.Refusals) {
        if (refusal.Code != code) continue;
        return refusal.MessageFirst && hasMessage ? *message : std::string(refusal.Text);
    }
    return hasMessage ? *message : std::string(words.Fallback);
}

void ShowTable::RenderBetline()
{
    if (_betline == nullptr) return;
    _betline->SetText(_roundTotal.IsZero()
                          ? std::string(_rules.Words.NoBets)
                          : std::string(_rules.Words.OnTheWheel) + _flow.Amount(_roundTotal));
}

// --- reads

Money ShowTable::StakedOn(std::string_view key) const
{
    // A lookup is used rather than the index operator, so asking about a key without a stake adds
    // no entry.
    const auto it = _staked.find(key);
    return it == _staked.end() ? Money::Zero : it->second;
}

// Null is an ordinary answer here, for instance for a settled position whose button the layout
// lacks, so callers must test it.
ShowCell* ShowTable::CellOf(std::string_view key)
{
    const auto it = _cells.find(key);
    return it == _cells.end() ? nullptr : &it->second;
}

std::string ShowTable::CellText(const Money& amount) const
{
    return _rules.CellFigures ? Client::Feel::Money::ToDisplay(amount.Value()) : _flow.Amount(amount);
}

} // namespace Casino::Games::GameShows
