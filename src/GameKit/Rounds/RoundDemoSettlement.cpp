/*
 * Rebuilds a player's round result from a page of demo bet history. Rebuild walks the page, Keeps
 * picks the entries that fit the round and count as settled under the game's rules, and
 * SelectionText puts each selection in the form those rules ask for. No state is kept between
 * calls.
 */
#include "GameKit/Rounds/RoundDemoSettlement.h"

#include "Json/JsonValue.h"
#include "Models/BetHistory.h"
#include "Models/InstantStatus.h"

#include <utility>

namespace Casino::Games::Rounds {

namespace {

constexpr std::string_view kZero = "0";

bool SettledByStatus(Models::InstantStatus status)
{
    return status == Models::InstantStatus::Won || status == Models::InstantStatus::Lost ||
           status == Models::InstantStatus::Void;
}

} // namespace

bool RoundDemoSettlement::Keeps(const Models::BetHistoryEntry& entry, const DemoSettlementRules& rules,
                                int64_t roundId)
{
    // A round id of 0 or less turns matching off, so settled bets of any round are kept. For round
    // 7, an entry without an id is dropped under Required but passes under WhenPresent, while one
    // with id 6 is dropped under both.
    if (roundId > 0) {
        const bool named = entry.RoundId.has_value();
        if (rules.Match == DemoRoundMatch::Required && (!named || *entry.RoundId != roundId)) return false;
        if (rules.Match == DemoRoundMatch::WhenPresent && named && *entry.RoundId != roundId) return false;
    }
    return rules.Settled == DemoSettledTest::ByTime ? entry.IsSettled() : SettledByStatus(entry.Status);
}

std::optional<std::string> RoundDemoSettlement::SelectionText(const Net::JsonValue& selection,
                                                              DemoSelectionForm form)
{
    // A null selection stays absent in every form, rather than becoming text.
    if (selection.IsNull()) return std::nullopt;
    switch (form) {
    case DemoSelectionForm::AsString:
        return selection.AsString();
    case DemoSelectionForm::CompactJson:
        return selection.ToJson();
    case DemoSelectionForm::StringOrJson:
        if (selection.IsString()) return selection.AsString("");
        return selection.ToJson();
    }
    return std::nullopt;
}

std::optional<MyRoundResult> RoundDemoSettlement::Rebuild(const Models::GameHistoryPage& page,
                                                          const DemoSettlementRules& rules, int64_t roundId,
                                                          std::optional<std::string> credits)
{
    MyRoundResult result;
    result.RoundId = roundId;
    for (const Models::BetHistoryEntry& entry : page.Bets) {
        if (!Keeps(entry, rules, roundId)) continue;
        MyBet bet;
        bet.BetId = entry.BetId;
        bet.Selection = SelectionText(entry.Selection, rules.Selection);
        bet.Stake = entry.Stake.ToWire();
        bet.Multiplier = entry.Multiplier ? entry.Multiplier->ToWire() : std::string(kZero);
        bet.Payout = entry.Payout ? entry.Payout->ToWire() : std::string(kZero);
        // Only the status decides this: a void bet counts as settled by status but not as won,
        // whatever its payout.
        bet.Won = entry.Status == Models::InstantStatus::Won;
        result.Bets.push_back(std::move(bet));
    }
    // When no bet is kept there is no result at all, so credits alone never produce one.
    if (result.Bets.empty()) return std::nullopt;
    result.Balance = std::move(credits);
    return result;
}

} // namespace Casino::Games::Rounds
