// The bet board of the Dediver Odave table: its cells, the side-bet drawer and tabs, the local
// checks of a stake, the answers, the server's limits and the rebet. The over's flow is in
// DediverOdaveScreen.cpp.
#include "Games/DediverOdave/DediverOdaveScreen.h"

#include "Feel/Dress/GameIcons.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameKit/Framework/ErrorTexts.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "Json/JsonValue.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>

namespace Casino::Games::DediverOdave {

using Client::Feel::GameSound;
using Client::Feel::MultiplierHeat;
using Models::Money;
using Models::RoundPhase;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

// These are the stake and result classes that the cell handlers below put on a button. OnRoundOpen
// strips exactly this list, so a class added in a handler but left out here would stay on into the
// next over.
constexpr std::string_view kOutcomeClasses[] = {"is-pending", "is-staked", "is-won", "is-half", "is-lost"};

// Walks the list from the front and returns the first match. A key that is absent gives
// Money::Zero, so callers read "no stake" as a zero amount and need no separate check.
Money StakeIn(const std::vector<std::pair<std::string, Money>>& stakes, std::string_view key)
{
    for (const auto& [each, amount] : stakes)
        if (each == key) return amount;
    return Money::Zero;
}

} // namespace

// --- cells

void DediverOdaveScreen::Cell::OnRoundOpen()
{
    // Whatever the last over left, a pending stake or a result, comes off before new bets are
    // taken. Removing the whole set spares this method from knowing which class was on.
    for (const std::string_view each : kOutcomeClasses)
        Button->RemoveClass(each);
    if (Stake != nullptr) Stake->SetText("");
    RestoreChance();
}

// Undoes what OnSettled did to the chance label: the multiplier text gives way to the stored
// ChanceText, and the paid and heat classes come off. Without the loop a hot tier would go on
// colouring the plain chance.
void DediverOdaveScreen::Cell::RestoreChance()
{
    if (Chance == nullptr) return;
    Chance->SetText(ChanceText);
    Chance->RemoveClass("is-paid");
    for (const std::string_view each : MultiplierHeat::AllClasses)
        Chance->RemoveClass(each);
}

// Shows the stake just sent, before the answer is known. On a cell that already holds an accepted
// stake, is-staked stays on and the text shows the new amount until the answer replaces it.
void DediverOdaveScreen::Cell::OnStakePending(const std::string& amountText)
{
    Button->AddClass("is-pending");
    if (Stake != nullptr) Stake->SetText(amountText);
}

// Takes the cell's whole accepted stake and not the last bet: after 5 and then 2 are accepted, the
// caller passes the text for 7.
void DediverOdaveScreen::Cell::OnStakeAccepted(const std::string& totalText)
{
    Button->RemoveClass("is-pending");
    Button->AddClass("is-staked");
    if (Stake != nullptr) Stake->SetText(totalText);
}

// The argument is what remains accepted on the cell. With 5 accepted and a further 2 refused, the
// label returns to 5 and is-staked stays; with nothing accepted it is null, so both the class and
// the text go.
void DediverOdaveScreen::Cell::OnStakeRefused(const std::optional<std::string>& totalText)
{
    Button->RemoveClass("is-pending");
    if (!totalText) Button->RemoveClass("is-staked");
    if (Stake != nullptr) Stake->SetText(totalText.value_or(std::string()));
}

void DediverOdaveScreen::Cell::OnSettled(const Models::SettledBet& bet, const std::string& amountText)
{
    Button->RemoveClass("is-pending");
    Button->RemoveClass("is-staked");
    // Compares the payout with the stake, not with zero alone. For a stake of 10, a payout of 20
    // is is-won, 5 is is-half, exactly 10 is also is-half, and 0 is is-lost.
    Button->AddClass(bet.Payout > bet.Stake ? "is-won" : bet.Payout.IsPositive() ? "is-half" : "is-lost");
    if (Stake != nullptr) Stake->SetText(amountText);
    // The chance label is optional in the layout. From here on it carries the paid multiplier,
    // until RestoreChance puts the printed chance back.
    if (Chance == nullptr) return;
    Chance->SetText(bet.Multiplier.ToDisplay(2));
    Chance->AddClass("is-paid");
    MultiplierHeat::ApplyTier(Chance, MultiplierHeat::TierOf(bet.Multiplier.Value()));
}

// --- building the board, tabs and drawer

void DediverOdaveScreen::BuildBoard()
{
    for (const CcBet& bet : CcBoard::All()) {
        auto* button = _root->Q<Button>("bet-" + bet.Key);
        // A bet without a button in the layout gets no entry in _cells, and PlaceOn and Rebet
        // later pass over such a key.
        if (button == nullptr) continue;
        Cell cell{bet, button, _root->Q<Label>("stakeon-" + bet.Key), _root->Q<Label>("chance-" + bet.Key),
                  std::string(CcBoard::WinChanceOf(bet.Key))};
        if (cell.Chance != nullptr) cell.Chance->SetText(cell.ChanceText);
        const std::string_view glyph = CcBoard::SuitGlyphOf(bet.Key);
        // The suit pip is drawn just for bets that have a glyph and a label to hold it.
        if (auto* pip = _root->Q<Label>("pip-" + bet.Key); pip != nullptr && !glyph.empty()) {
            Client::Feel::GameIcons::Write(pip, glyph);
            pip->AddClass(CcBoard::IsRedSuitCell(bet.Key) ? "cc__cell-pip--red" : "cc__cell-pip--black");
        }
        _cells.emplace(bet.Key, cell);
        // The handler outlives this loop, so it captures its own copy of the key.
        const std::string key = bet.Key;
        _uiHooks.push_back(button->Clicked.Subscribe([this, key] { OnCellPressed(key); }));
    }
}

// Pairs a tab with the group it shows. _tabs and _groups must stay parallel, because ShowGroup
// uses one index for both; that is why a missing half leaves both lists untouched.
void DediverOdaveScreen::BindTab(std::string_view tabName, std::string_view groupName)
{
    auto* tab = _root->Q<Button>(tabName);
    auto* group = _root->Q<Element>(groupName);
    if (tab == nullptr || group == nullptr) return;
    // The index is the size before the push. If the first tab is missing from the layout, the
    // second one takes index 0 and becomes the group shown at the start.
    const std::size_t index = _tabs.size();
    _tabs.push_back(tab);
    _groups.push_back(group);
    _uiHooks.push_back(tab->Clicked.Subscribe([this, index] { ShowGroup(index); }));
}

// Sets both classes on every pair, so showing one group also hides the others. An index past the
// end would hide them all.
void DediverOdaveScreen::ShowGroup(std::size_t index)
{
    for (std::size_t i = 0; i < _groups.size(); ++i) {
        _groups[i]->EnableClass("is-shown", i == index);
        _tabs[i]->EnableClass("is-selected", i == index);
    }
}

void DediverOdaveScreen::ToggleDrawer()
{
    _drawerOpen = !_drawerOpen;
    _context.Feel().Play(GameSound::Button, kButtonVolume);
    _context.Feel().LightPulse();
    SyncDrawer();
}

// Writes the drawer, its button and the caption from _drawerOpen alone. Bind calls it once for the
// starting state, and ToggleDrawer calls it after each flip.
void DediverOdaveScreen::SyncDrawer()
{
    if (_drawer != nullptr) _drawer->EnableClass("is-open", _drawerOpen);
    if (_moreBets != nullptr) _moreBets->EnableClass("is-open", _drawerOpen);
    if (_moreBetsLabel != nullptr)
        _moreBetsLabel->SetText(_drawerOpen ? "HIDE SIDE BETS"
                                            : std::to_string(CcBoard::kSideBetCount) + " SIDE BETS");
}

// --- placing

Money DediverOdaveScreen::MinStakeNow() const
{
    // The board's own minimum is the fallback, so a stake can be checked before the server has
    // given its limits.
    return _phases.MinStakeOr(CcBoard::MinStake());
}

// Counts accepted bets only, since _staked is written when an answer arrives. A bet still on its
// way is not included.
Money DediverOdaveScreen::CurrentStakeOn(std::string_view key) const
{
    return StakeIn(_staked, key);
}

void DediverOdaveScreen::OnCellPressed(const std::string& key)
{
    // May-play comes before the phase, so a player who may not play does not get the
    // betting-closed message. The phase is read at the press, not when the board was built.
    if (!_context.MayPlay()) return;
    if (_phases.Phase() != RoundPhase::Open) {
        _flow.ShowError(std::string(kClosedText));
        return;
    }
    PlaceOn(key, _rail ? _rail->Stake() : CcBoard::MinStake());
}

// Shared by a tap on a cell and by Rebet, so both go through the same checks. A key without a
// cell, or a table without a feed, ends it quietly.
void DediverOdaveScreen::PlaceOn(const std::string& key, const Money& stake)
{
    const auto it = _cells.find(key);
    if (it == _cells.end() || _flow.Feed() == nullptr) return;
    // The checks run from left to right and stop at the first refusal: minimum, maximum, the cap
    // on the over's total, then cover. _roundTotal holds accepted stakes, as it grows in
    // OnBetAnswered.
    if (_flow.RefusesBelow(stake, MinStakeNow()) || _flow.RefusesAbove(stake, _phases.ServerMax()) ||
        _flow.RefusesPastCap(stake, _roundTotal, CcBoard::MaxRoundTotal(), "over") ||
        _flow.RefusesUncovered(stake, _context.OnDemo(), _context.Demo.get()))
        return;
    _flow.ClearError();
    _context.Feel().Play(GameSound::ChipPlace, kStakeVolume);
    _context.Feel().LightPulse();
    it->second.OnStakePending(_flow.Amount(stake));
    // The round is fixed at sending and travels with the callback, so an answer that comes after
    // the next over has opened can be told apart from one for the current over.
    const int64_t roundAtSend = _flow.RoundId();
    _flow.Feed()->PlaceBet(key, stake, roundAtSend,
                           _life.Bind([this, key, stake, roundAtSend](const CcBetAck& ack) {
                               OnBetAnswered(key, stake, roundAtSend, ack);
                           }));
}

void DediverOdaveScreen::OnBetAnswered(const std::string& key, const Money& stake, int64_t roundAtSend,
                                       const CcBetAck& ack)
{
    // Must come before any change to the stakes: an answer for another round would otherwise be
    // added to this over's total.
    if (_flow.AnswersAnotherRound(ack, roundAtSend, _creditsBound)) return;
    Cell& cell = _cells.at(key);
    if (ack.Ok) {
        // The sum is taken from the stored stake, so two quick bets of 5 and 2 on one cell end at
        // 7 whichever is answered first.
        const Money total = CurrentStakeOn(key) + stake;
        const auto entry =
            std::find_if(_staked.begin(), _staked.end(), [&](const auto& e) { return e.first == key; });
        // One entry is kept per key. New keys go to the end, so the list holds the order of first
        // acceptance, which Rebet later replays.
        if (entry == _staked.end())
            _staked.emplace_back(key, total);
        else
            entry->second = total;
        _roundTotal += stake;
        cell.OnStakeAccepted(_flow.Amount(total));
        // Under bound demo credits the pill belongs to those credits, and the balance in the
        // answer must not overwrite it.
        if (!_creditsBound && ack.Balance) _flow.SetBalance(*ack.Balance);
        RenderBetline();
        return;
    }
    // A refusal leaves _staked alone, so this is the stake from before the failed bet. Zero
    // becomes null, which tells the cell to clear its stake display.
    const Money total = CurrentStakeOn(key);
    cell.OnStakeRefused(total.IsZero() ? std::nullopt : std::optional<std::string>(_flow.Amount(total)));
    _flow.ShowError(Describe(
        ack.Error.value_or(std::string(SharedRounds::LiveSharedRoundFeed::kUnknownError)), ack.Message));
}

// The table is a local static, built on the first call and reused after that. The flag at the end
// of an entry marks the one known code for which the server's message is preferred.
std::string DediverOdaveScreen::Describe(std::string_view code, const std::optional<std::string>& message)
{
    // The server's words win only for a stake outside the limits and for codes the table does not know.
    static const Client::Framework::ErrorTexts kTexts{
        {"stake_out_of_range", "That stake is outside this table's limits.", true},
        {"demo_rate_limited", "Too many demo bets. Wait a moment.", false},
        {"unauthorized", "Sign in again to keep playing.", false},
        {"insufficient_funds", "Not enough balance for this bet.", false},
        {"round_closed", "Betting closed before this reached the table.", false},
        {"demo_session_expired", "The demo session ended. Start another, it is free.", false},
        {"network_unreachable", "Cannot reach the table. Check your connection.", false},
        {"self_excluded", "Demo play is not available on this account.", false},
        {"account_inactive", "This account cannot place bets.", false},
        {"validation_error", "That bet is not valid right now.", false},
        {"cancelled", "That bet was cancelled.", false},
        {"demo_topup_refused", "You still have demo credits to play with.", false},
        {"timeout", "The table took too long to answer. The bet was not placed.", false},
        {"not_found", "This table is not accepting bets.", false},
        {"demo_credits_exhausted", "Out of demo credits.", false},
        {"invalid_state", "The round closed before this reached us.", false},
        {"game_unavailable", "This table is closed right now.", false},
        {"demo_not_available", "This table cannot be played in demo.", false},
        {"invalid_selection", "That bet is not offered on this table.", false},
    };
    return kTexts.Describe(code, message);
}

// --- limits, rebet, bet line and errors

void DediverOdaveScreen::RenderLimits()
{
    // Both limits must be positive, otherwise the label is blank. Half a range, such as a minimum
    // with no maximum, is not shown.
    if (_limits == nullptr) return;
    _limits->SetText(_phases.ServerMin().IsPositive() && _phases.ServerMax().IsPositive()
                         ? "MIN " + _flow.Amount(_phases.ServerMin()) + "  MAX " +
                               _flow.Amount(_phases.ServerMax())
                         : std::string());
}

void DediverOdaveScreen::RememberLastOver()
{
    // An over without accepted bets keeps the offer of the last one that had some.
    if (!_staked.empty()) _lastOver = _staked;
}

// Sums the remembered stakes for the button's caption, so stakes of 5 and 2 read as 7. With
// nothing remembered the sum is zero, but RenderRebet then shows the plain word.
Money DediverOdaveScreen::LastOverTotal() const
{
    Money total;
    for (const auto& [key, amount] : _lastOver)
        total += amount;
    return total;
}

void DediverOdaveScreen::RenderRebet()
{
    if (_rebet != nullptr) _rebet->SetEnabled(!_lastOver.empty());
    if (_rebetLabel != nullptr)
        _rebetLabel->SetText(_lastOver.empty() ? std::string("REBET")
                                               : "REBET  " + _flow.Amount(LastOverTotal()));
}

void DediverOdaveScreen::Rebet()
{
    // An empty offer is dropped before may-play is asked, so a press with nothing to repeat has no
    // effect at all.
    if (_lastOver.empty() || !_context.MayPlay()) return;
    if (_phases.Phase() != RoundPhase::Open) {
        _flow.ShowError(std::string(kClosedText));
        return;
    }
    // A copy: an answer arriving in between must not change the list being walked.
    const auto bets = _lastOver;
    // Each bet passes through PlaceOn by itself, so one can be refused while the others are sent.
    for (const auto& [key, amount] : bets)
        if (_cells.contains(key)) PlaceOn(key, amount);
}

void DediverOdaveScreen::RenderBetline()
{
    // Follows _roundTotal, so the line moves when a bet is accepted and not when it is sent.
    if (_betline == nullptr) return;
    _betline->SetText(_roundTotal.IsZero() ? "No bets on this over"
                                           : "On the table  " + _flow.Amount(_roundTotal));
}

} // namespace Casino::Games::DediverOdave
