// The betting half of the Lucky Seven table: the cells and their half-table mirrors, the
// published prices, the checks before a bet is sent, the answers, the limits and the ceilings
// learned from refusals. The round flow is in LuckySevenScreen.cpp.
#include "Games/LuckySeven/LuckySevenScreen.h"

#include "Feel/Money/Money.h"
#include "GameArt/Cards/Dress/ControlGlossElement.h"
#include "GameKit/Live/PublishedPrices.h"
#include "GameKit/RoundCards/RefusalAmounts.h"
#include "GameKit/RoundCards/StakeCeilings.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "Json/JsonValue.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cctype>

namespace Casino::Games::LuckySeven {

using Client::Feel::GameSound;
using Models::Money;
using Models::RoundPhase;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

// The refusal code with its own handling: AdoptCeilingFrom learns a ceiling from no other code,
// and Describe prefers the message that came with it over a fixed text.
constexpr std::string_view kOutOfRange = "stake_out_of_range";
} // namespace

// --- the cell

LuckySevenScreen::Cell::Cell(LsBet bet, Button* button, Label* stake, Element* odds, Label* cap,
                             Client::Feel::AmountTexts amounts)
    : _bet(std::move(bet)), _amounts(std::move(amounts)), _button(button), _stake(stake), _odds(odds),
      _cap(cap)
{
}

// BuildBoard gets here through AdoptHalf, once the cell is already in the map. The two labels may
// be null, so each later write tests them on its own.
void LuckySevenScreen::Cell::Adopt(Element* mirror, Label* mirrorStake, Label* mirrorPrice)
{
    _mirror = mirror;
    _mirrorStake = mirrorStake;
    _mirrorPrice = mirrorPrice;
}

void LuckySevenScreen::Cell::WritePrice(const std::string& text)
{
    // PublishPrices passes an empty text when no label can be made from a price; the cell then
    // keeps the odds it already shows.
    if (text.empty()) return;
    if (auto* odds = dynamic_cast<Label*>(_odds)) odds->SetText(text);
    if (_mirrorPrice != nullptr) {
        _mirrorPrice->SetText(text);
        _mirrorPrice->AddClass("is-shown");
    }
}

void LuckySevenScreen::Cell::WriteStake(const std::string& text)
{
    for (Label* label : {_stake, _mirrorStake})
        if (label != nullptr) label->SetText(text);
}

// The button needs no null test because BuildBoard makes a cell only for a button it found. The
// mirror does, since just the two zones can have one.
void LuckySevenScreen::Cell::Mark(std::string_view cls)
{
    _button->AddClass(cls);
    if (_mirror != nullptr) _mirror->AddClass(cls);
}

void LuckySevenScreen::Cell::Clear(std::string_view cls)
{
    _button->RemoveClass(cls);
    if (_mirror != nullptr) _mirror->RemoveClass(cls);
}

// A ceiling that is not positive means there is nothing to show: the cap is emptied and hidden,
// and the odds it had replaced come back. The over mark is set apart from that, as the caller has
// already compared the ceiling with the chip.
void LuckySevenScreen::Cell::SetCap(const Money& ceiling, bool over)
{
    const bool shown = ceiling.IsPositive();
    if (_cap != nullptr) {
        _cap->SetText(shown ? "MAX " + _amounts.Amount(ceiling.Value()) : std::string());
        _cap->EnableClass("is-shown", shown);
    }
    if (_odds != nullptr) _odds->EnableClass("is-replaced", shown);
    if (over)
        Mark("is-over");
    else
        Clear("is-over");
}

void LuckySevenScreen::Cell::SetEnabled(bool enabled)
{
    _button->SetEnabled(enabled);
    if (_mirror != nullptr) _mirror->SetEnabled(enabled);
}

void LuckySevenScreen::Cell::OnRoundOpen()
{
    // The over mark is left out on purpose: it belongs to the limits and the chip, not to the
    // round, and RenderCaps keeps it up to date.
    for (const std::string_view cls : {"is-pending", "is-staked", "is-won", "is-lost"})
        Clear(cls);
    WriteStake("");
}

// Shows the stake of this tap alone, not the running total. With 10 already confirmed, a tap of 5
// reads 5 while pending, then 15 if accepted or 10 again if refused.
void LuckySevenScreen::Cell::OnStakePending(const Money& stake)
{
    Mark("is-pending");
    WriteStake(_amounts.Amount(stake.Value()));
}

void LuckySevenScreen::Cell::OnStakeAccepted(const Money& total)
{
    Clear("is-pending");
    Mark("is-staked");
    WriteStake(_amounts.Amount(total.Value()));
}

void LuckySevenScreen::Cell::OnStakeRefused(const Money& confirmedTotal)
{
    Clear("is-pending");
    // An earlier accepted bet on the same cell survives a refusal, so the staked mark goes only
    // when nothing is confirmed there.
    if (confirmedTotal.IsZero()) {
        Clear("is-staked");
        WriteStake("");
    } else {
        WriteStake(_amounts.Amount(confirmedTotal.Value()));
    }
}

void LuckySevenScreen::Cell::OnSettled(const Models::SettledBet& bet)
{
    Clear("is-pending");
    Clear("is-staked");
    // A payout above zero is what counts as a win. The cell then shows the whole payout with a
    // plus sign, while a loss shows the stake that was placed.
    const bool won = bet.Payout.IsPositive();
    Mark(won ? "is-won" : "is-lost");
    WriteStake(won ? "+" + _amounts.Amount(bet.Payout.Value()) : _amounts.Amount(bet.Stake.Value()));
}

// --- the board

void LuckySevenScreen::BuildBoard()
{
    for (const LsBet& bet : LsBoard::All()) {
        auto* button = _root->Q<Button>("bet-" + bet.Key());
        // A bet whose button is missing from the layout gets no cell, so code that starts from a
        // key must look it up before using it, unless the key comes from a hook made here.
        if (button == nullptr) continue;
        Element* odds = button->Q<Element>({}, "ls__cell-odds");
        auto cap = std::make_shared<Label>();
        cap->AddClass("ls__cell-cap");
        cap->AddClass("t-num");
        // The cap lies inside the button, so it must not catch the pointer itself.
        cap->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        // The cap goes right after the odds under the same parent, since SetCap swaps one for the
        // other in place. Without odds it goes at the end of the button.
        if (odds != nullptr && odds->Parent() != nullptr) {
            Element* parent = odds->Parent();
            parent->Insert(static_cast<std::size_t>(parent->IndexOf(*odds) + 1), cap);
        } else {
            button->Add(cap);
        }
        Cards::Dress::ControlGlossElement::In(button, false);
        _cells.emplace(bet.Key(), Cell(bet, button, _root->Q<Label>("stakeon-" + bet.Key()), odds, cap.get(),
                                       _context.Amounts()));
        const std::string key = bet.Key();
        _uiHooks.push_back(button->Clicked.Subscribe([this, key] { OnCellPressed(key); }));
    }
    // The halves come after the loop because AdoptHalf looks for finished cells, and the prices
    // come last so that the mirrors are there to receive them.
    AdoptHalf("below", "half-below", "half-stake-below", "half-price-below");
    AdoptHalf("above", "half-above", "half-stake-above", "half-price-above");
    PublishPrices();
}

void LuckySevenScreen::AdoptHalf(std::string_view key, std::string_view half, std::string_view stake,
                                 std::string_view price)
{
    auto* mirror = _root->Q<Element>(half);
    const auto it = _cells.find(key);
    if (mirror == nullptr || it == _cells.end()) return;
    it->second.Adopt(mirror, _root->Q<Label>(stake), _root->Q<Label>(price));
    // A tap on the half sends the same key as the cell, so both add to one stake. A mirror that is
    // not a button still shows the marks but takes no taps.
    if (auto* button = dynamic_cast<Button*>(mirror)) {
        const std::string code(key);
        _uiHooks.push_back(button->Clicked.Subscribe([this, code] { OnCellPressed(code); }));
    }
}

void LuckySevenScreen::PublishPrices()
{
    if (!_context.Api) return;
    // The callback captures this and may run later, so it is tied to the screen's lifetime through
    // _life.
    Live::PublishedPrices::Fetch(
        _context.Api, kSlug, _life.Bind([this](const Live::PublishedPrices::PriceMap& prices) {
            for (auto& [key, cell] : _cells) {
                const auto it = prices.find(key);
                // A cell the answer does not mention keeps its present odds.
                if (it == prices.end()) continue;
                cell.WritePrice(Live::PublishedPrices::Label(it->second).value_or(std::string()));
            }
        }));
}

// --- limits

Money LuckySevenScreen::MinStakeNow() const
{
    return _phases.MinStakeOr(LsBoard::MinStake());
}

// Weighs what refusals taught for this key together with the server's maximum. OnCellPressed reads
// a result that is not positive as no limit.
Money LuckySevenScreen::MaxStakeOn(std::string_view key) const
{
    return _cellMax.MaxStakeOn(key, _phases.ServerMax());
}

Money LuckySevenScreen::SafestStakeNow() const
{
    return _cellMax.SafestStakeNow(_phases.ServerMax());
}

// Counts accepted bets only; a pending stake is not in it, which is why a refusal can restore the
// cell from this figure.
Money LuckySevenScreen::CurrentStakeOn(std::string_view key) const
{
    const auto it = _staked.find(key);
    return it == _staked.end() ? Money::Zero : it->second;
}

void LuckySevenScreen::OnLimitsAdopted(bool changed)
{
    // A ceiling was learned under the limits it was refused by; new limits make it stale.
    if (changed) _cellMax.Clear();
    // The chip is clamped before the caps are drawn, because RenderCaps compares the chip's stake
    // with each ceiling.
    if (_rail) _rail->ClampIntoWindow();
    RenderCaps();
}

Money LuckySevenScreen::LastAmountIn(std::string_view text)
{
    return RoundCards::RefusalAmounts::LastAmountIn(text);
}

void LuckySevenScreen::AdoptCeilingFrom(const std::string& key, const LsBetAck& ack)
{
    if (ack.Error.value_or("") != kOutOfRange || !_cells.contains(key)) return;
    Money ceiling;
    // The structured limit when the table states one; the refusal's text otherwise.
    const Net::JsonValue stated = ack.Details["maxStake"];
    // The parse result can be ignored because the next line tests the ceiling itself and turns to
    // the message when it is not positive.
    if (!stated.IsNull()) (void)Money::TryParse(stated.AsString(""), ceiling);
    if (!ceiling.IsPositive() && ack.Message && !ack.Message->empty()) ceiling = LastAmountIn(*ack.Message);
    // When nothing was learned, the rail and the caps stay as they are.
    if (!_cellMax.Learn(key, ceiling, MinStakeNow())) return;
    if (_rail) _rail->ClampIntoWindow();
    RenderCaps();
}

void LuckySevenScreen::RenderCaps()
{
    const Money stake = _rail ? _rail->Stake() : Money::Zero;
    for (auto& [key, cell] : _cells) {
        Money ceiling;
        bool over = false;
        // Only a ceiling learned for this key is written on the cell; the table-wide maximum alone
        // shows no cap. With a ceiling of 50, a chip of 100 marks the cell as over, while a chip
        // of exactly 50 does not.
        if (_cellMax.Has(key)) {
            ceiling = MaxStakeOn(key);
            over = ceiling.IsPositive() && ceiling < stake;
        }
        cell.SetCap(ceiling, over);
    }
    if (_rail) _rail->RenderQuick();
}

void LuckySevenScreen::RenderBetline()
{
    if (_betline == nullptr) return;
    _betline->SetText(_roundTotal.IsZero() ? "No bets on this round"
                                           : "On the table  " + _flow.Amount(_roundTotal));
}

// The selection echoed by the settlement wins. Otherwise the bet id is looked up among those noted
// when bets were accepted, and an empty string means neither source knows the bet.
std::string LuckySevenScreen::KeyOf(const Models::SettledBet& bet) const
{
    if (bet.Selection.IsString()) {
        std::string echoed = bet.Selection.AsString("");
        if (!echoed.empty()) return echoed;
    }
    const auto it = _betKeys.find(bet.BetId);
    return it == _betKeys.end() ? std::string() : it->second;
}

// --- a tap

void LuckySevenScreen::OnCellPressed(const std::string& key)
{
    if (!_context.MayPlay()) return;
    if (_phases.Phase() != RoundPhase::Open) {
        _flow.ShowError("Bets are closed for this round.");
        return;
    }
    const Money stake = _rail ? _rail->Stake() : LsBoard::MinStake();
    if (_flow.RefusesBelow(stake, MinStakeNow())) return;
    const Money ceiling = MaxStakeOn(key);
    // The tap is not sent at the lower stake: with a chip of 100 and a ceiling of 50, the chip
    // drops to 50 and the player has to tap again to agree to it.
    if (ceiling.IsPositive() && stake > ceiling) {
        if (_rail) _rail->ClampTo(ceiling);
        _flow.ShowError("That bet takes at most " + _flow.Amount(ceiling) +
                        ". Chip lowered \u2014 tap again.");
        RenderCaps();
        return;
    }
    if (_flow.RefusesPastCap(stake, _roundTotal, LsBoard::MaxRoundTotal()) ||
        _flow.RefusesUncovered(stake, _inDemo, _context.Demo.get()))
        return;
    _flow.ClearError();
    _context.Feel().LightPulse();
    _context.Feel().Play(GameSound::BetTick, 1.0f);
    // Marked before sending, so the answer that clears the mark comes after it.
    _cells.at(key).OnStakePending(stake);
    if (_flow.Feed() == nullptr) return;
    // The round is noted at sending because the table may have moved on by the time the answer
    // arrives.
    const int64_t roundAtSend = _flow.RoundId();
    _flow.Feed()->PlaceBet(key, stake, roundAtSend,
                           _life.Bind([this, key, stake, roundAtSend](const LsBetAck& ack) {
                               OnBetAnswered(key, stake, roundAtSend, ack);
                           }));
}

void LuckySevenScreen::OnBetAnswered(const std::string& key, const Money& stake, int64_t roundAtSend,
                                     const LsBetAck& ack)
{
    // Must come first: a late answer would otherwise add its stake to the totals and cell of a
    // different round.
    if (_flow.AnswersAnotherRound(ack, roundAtSend, _inDemo)) return;
    Cell& cell = _cells.at(key);
    if (ack.Ok) {
        // The map, the round total and the cell move together here. A second accepted 5 on a cell
        // holding 10 makes its stake 15 and raises the round total by 5.
        _staked[key] = CurrentStakeOn(key) + stake;
        _roundTotal += stake;
        // An id of zero identifies no bet, so it is not kept for KeyOf.
        if (ack.BetId != 0) _betKeys[ack.BetId] = key;
        cell.OnStakeAccepted(_staked[key]);
        if (!_inDemo && ack.Balance) _flow.SetBalance(*ack.Balance);
        RenderBetline();
        return;
    }
    // Puts back the confirmed stake in place of the pending figure, or empties the cell if there
    // was none.
    cell.OnStakeRefused(CurrentStakeOn(key));
    AdoptCeilingFrom(key, ack);
    _flow.ShowError(Describe(
        ack.Error.value_or(std::string(SharedRounds::LiveSharedRoundFeed::kUnknownError)), ack.Message));
}

std::string LuckySevenScreen::Describe(std::string_view code, const std::optional<std::string>& message)
{
    // Built once on first use; the transparent comparison lets a string view be looked up without
    // making a string.
    static const std::map<std::string, std::string, std::less<>> texts{
        {"invalid_selection", "That bet is not offered on this table."},
        {"validation_error", "That bet is not valid right now."},
        {"invalid_state", "The round closed before this reached us."},
        {"round_closed", "Betting closed before this reached the table."},
        {"insufficient_funds", "Not enough balance for this bet."},
        {"unauthorized", "Sign in again to keep playing."},
        {"account_inactive", "This account cannot place bets."},
        {"not_found", "This table is not accepting bets."},
        {"game_unavailable", "This table is closed right now."},
        {"network_unreachable", "Cannot reach the table. Check your connection."},
        {"timeout", "The table took too long to answer. The bet was not placed."},
        {"cancelled", "That bet was cancelled."},
        {"demo_not_available", "This table cannot be played in demo."},
        {"demo_credits_exhausted", "Out of demo credits."},
        {"demo_topup_refused", "You still have demo credits to play with."},
        {"demo_session_expired", "The demo session ended. Start another, it is free."},
        {"demo_rate_limited", "Too many demo bets. Wait a moment."},
    };
    const bool hasMessage = message && !message->empty();
    // For this code the table's message comes first, as it can state the actual limit. Other
    // listed codes use their fixed text even when a message came along, and an unlisted code falls
    // back to the message, then to the general line.
    if (code == kOutOfRange) return hasMessage ? *message : "That stake is outside this table's limits.";
    if (const auto it = texts.find(code); it != texts.end()) return it->second;
    return hasMessage ? *message : "Something went wrong. Try again.";
}

} // namespace Casino::Games::LuckySeven
