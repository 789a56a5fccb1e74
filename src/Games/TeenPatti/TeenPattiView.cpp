/*
 * Turns the server's JSON for a bet, live or from the history, into the plain records the screen
 * draws. TeenPattiView::From reads the state, hands and totals, and has Leg look up each stake
 * among the settlement's credits, where a settled stake without a credit is a lost one.
 * TeenPattiHandRecord::From cuts a finished bet down to its result, money and cards, and shares
 * ResultOf with the live view. Words are matched exactly, and an unknown category or phase ends as
 * Unknown or Idle rather than as an error.
 */
#include "Games/TeenPatti/TeenPattiView.h"

#include "GameKit/Framework/InstantReplies.h"
#include "GameKit/Transport/TableTransport.h"
#include "Models/BetHistory.h"
#include "Models/BetResponse.h"
#include "Platform/Core/Decimal.h"

#include <array>
#include <utility>

namespace Casino::Games::TeenPatti {

using Client::Framework::InstantReplies;
using Net::JsonValue;

namespace {

constexpr std::string_view kDecisionPhase = "decision";
constexpr std::string_view kSettledPhase = "settled";
constexpr std::string_view kFold = "fold";
constexpr std::string_view kRefund = "refund";
constexpr std::string_view kAnteComponent = "ante";
constexpr std::string_view kPlayComponent = "play";
constexpr std::string_view kBonusComponent = "ante_bonus";

constexpr std::array<std::pair<std::string_view, HandCategory>, 6> kCategories{{
    {"trail", HandCategory::Trail},
    {"pure_sequence", HandCategory::PureSequence},
    {"sequence", HandCategory::Sequence},
    {"colour", HandCategory::Colour},
    {"pair", HandCategory::Pair},
    {"high_card", HandCategory::HighCard},
}};

constexpr std::array<std::pair<std::string_view, HandResult>, 5> kResults{{
    {"folded", HandResult::Folded},
    {"dealer_not_qualified", HandResult::DealerNotQualified},
    {"player_wins", HandResult::PlayerWins},
    {"dealer_wins", HandResult::DealerWins},
    {"tie", HandResult::Tie},
}};

std::string Text(const JsonValue& value)
{
    return value.AsString("");
}

std::optional<std::string> OptionalText(const JsonValue& value)
{
    // Numbers keep their raw text, so no digits are lost through floating point. Null, or a value
    // of another kind, gives nullopt.
    if (value.IsString() || value.IsNumber()) return std::string(value.RawText());
    return std::nullopt;
}

std::string ZeroWire()
{
    return std::string(InstantReplies::kZeroWire);
}

// The leg of one component: settled (and played) or not, then whether the server credited it and
// how. `stake` is what the leg shows staked either way.
SettlementLeg Leg(const JsonValue& credits, std::string_view component, bool settled,
                  const std::string& stake)
{
    // The leg starts as not placed with nothing returned, and an unsettled hand keeps it that way.
    SettlementLeg leg{LegResult::NotPlaced, stake, ZeroWire(), std::nullopt};
    if (!settled) return leg;
    const JsonValue credit = InstantReplies::FirstWhere(credits, "component", component);
    // No credit for a settled component means its stake is gone.
    if (credit.IsNull()) {
        leg.Result = LegResult::Lost;
        return leg;
    }
    // Any kind other than refund counts as won.
    leg.Result = Text(credit["kind"]) == kRefund ? LegResult::Push : LegResult::Won;
    leg.Returned = Text(credit["amount"]);
    return leg;
}

// CanPlay: number style (white space, sign, point, group separators), invariant.
bool Covers(const std::string& balance, const std::string& cost)
{
    // A figure that does not parse makes the answer false. Equal is enough: a balance of 10 covers
    // a cost of 10.
    const auto have = Platform::Decimal::TryParse(balance);
    const auto need = Platform::Decimal::TryParse(cost);
    return have && need && *have >= *need;
}

} // namespace

HandCategory TeenPattiView::CategoryOf(std::string_view text)
{
    for (const auto& [name, category] : kCategories)
        if (name == text) return category;
    return HandCategory::Unknown;
}

// A known word wins over the flag; folded decides only when the word is missing or not in the
// table.
HandResult TeenPattiView::ResultOf(std::string_view text, bool folded)
{
    for (const auto& [name, result] : kResults)
        if (name == text) return result;
    return folded ? HandResult::Folded : HandResult::Unknown;
}

TeenPattiView TeenPattiView::From(const Models::InstantBetState& state)
{
    // Steps in the order the view is laid out: the view object and its parts first.
    const JsonValue& v = state.View;
    const std::string phase = Text(v["phase"]);
    const JsonValue settlement = v["settlement"];
    const JsonValue credits = settlement["credits"];
    const JsonValue dealer = v["dealer"];
    // An empty array counts as hidden just like a missing one, so DealerCards is set only when
    // there is something to turn over.
    const bool hidden = !dealer.IsArray() || dealer.Count() == 0;
    const std::string ante = state.Stake.ToWire();
    const bool folded = Text(v["decision"]) == kFold;
    const bool settled = phase == kSettledPhase;

    TeenPattiView view;
    view.BetId = InstantReplies::BetIdText(state.BetId);
    // The bet's own status comes before the phase, so a voided bet is Void even if its view says
    // settled. Dealing and DealerReveal are not set here; a phase without a match gives Idle.
    if (state.Status == Models::InstantStatus::Void)
        view.State = TeenPattiState::Void;
    else if (phase == kDecisionPhase)
        view.State = TeenPattiState::PlayerDecision;
    else if (settled)
        view.State = TeenPattiState::Settled;
    else
        view.State = TeenPattiState::Idle;
    view.PlayerCards = InstantReplies::Texts(v["player"]);
    if (!hidden) view.DealerCards = InstantReplies::Texts(dealer);
    view.DealerHidden = hidden;
    view.PlayerCategory = CategoryOf(Text(v["playerRank"]["category"]));
    view.DealerCategory = CategoryOf(Text(v["dealerRank"]["category"]));
    view.DealerQualifies = v["dealerQualified"].AsBool(false);
    view.Folded = folded;
    view.Result = ResultOf(Text(v["result"]), folded);
    view.AnteBonusKey = OptionalText(v["anteBonus"]);
    if (state.Multiplier) view.Multiplier = state.Multiplier->ToWire();
    view.Ante = Leg(credits, kAnteComponent, settled, ante);
    // After a fold there is no play stake. With an ante of 10, a settled fold gives a Play leg
    // that is NotPlaced with a zero stake; a hand played on and left without a play credit gives
    // Lost with 10.
    const bool played = settled && !folded;
    view.Play = Leg(credits, kPlayComponent, played, played ? ante : ZeroWire());
    // The bonus has no stake of its own: it is won exactly when the server credits it.
    const JsonValue bonus = InstantReplies::FirstWhere(credits, "component", kBonusComponent);
    view.Bonus = bonus.IsNull()
                     ? SettlementLeg{LegResult::NotPlaced, ZeroWire(), ZeroWire(), std::nullopt}
                     : SettlementLeg{LegResult::Won, ZeroWire(), Text(bonus["amount"]), std::nullopt};
    view.AnteStake = ante;
    // Playing on costs as much as the ante, and CanPlay below compares the balance with this
    // figure.
    view.PlayCost = ante;
    view.TotalStaked = OptionalText(settlement["wagered"]);
    view.TotalReturned = OptionalText(settlement["returned"]);
    view.Balance = state.Balance.ToWire();
    view.CanPlay = Covers(view.Balance, view.PlayCost);
    return view;
}

std::optional<TeenPattiHandRecord> TeenPattiHandRecord::From(const Models::BetHistoryEntry& entry)
{
    // An open bet has no outcome to record yet.
    if (entry.Status == Models::InstantStatus::Open) return std::nullopt;
    const JsonValue v = entry.Selection["view"];
    const JsonValue s = v["settlement"];
    TeenPattiHandRecord record;
    record.BetId = InstantReplies::BetIdText(entry.BetId);
    record.Result = TeenPattiView::ResultOf(Text(v["result"]), Text(v["decision"]) == kFold);
    record.Wagered = Text(s["wagered"]);
    // The payout on the entry comes first; the figure inside its view serves only when there is
    // none.
    record.Returned = entry.Payout ? entry.Payout->ToWire() : Text(s["returned"]);
    record.PlayerCards = Table::TableTransport::CardCodes(v["player"]);
    record.DealerCards = Table::TableTransport::CardCodes(v["dealer"]);
    record.Void = entry.Status == Models::InstantStatus::Void;
    return record;
}

} // namespace Casino::Games::TeenPatti
