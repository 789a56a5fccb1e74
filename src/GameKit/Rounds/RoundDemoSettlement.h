#pragma once

#include "GameKit/Rounds/RoundEvents.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Casino::Models {
struct BetHistoryEntry;
struct GameHistoryPage;
} // namespace Casino::Models

namespace Casino::Net {
class JsonValue;
}

namespace Casino::Games::Rounds {

// Which demo history rows belong to the round asked for (a round id of 0 or less asks for all).
enum class DemoRoundMatch
{
    // A row must name that very round.
    Required,
    // A row naming another round is left out; a row that names none passes.
    WhenPresent,
};

// Which demo history rows count as settled.
enum class DemoSettledTest
{
    // Won, lost or void.
    ByStatus,
    // It has a settlement time, whatever its status.
    ByTime,
};

// How a row's selection becomes a result's selection text.
enum class DemoSelectionForm
{
    // A string's or number's text, "true" or "false"; none for an array, object or null.
    AsString,
    // The compact JSON of any value; none for null.
    CompactJson,
    // A string's text, any other value's compact JSON; none for null.
    StringOrJson,
};

// Where the round feeds' demo rebuilds differ; the rest of the rebuild is one for all of them.
struct DemoSettlementRules
{
    DemoRoundMatch Match = DemoRoundMatch::Required;
    DemoSettledTest Settled = DemoSettledTest::ByStatus;
    DemoSelectionForm Selection = DemoSelectionForm::AsString;
};

// The player's result of a demo round rebuilt from one page of the game's demo history, rows in
// page order; none when no row is kept. The result names the round asked for and carries the
// credits given. Amounts are wire texts; a missing multiplier or payout is "0".
struct RoundDemoSettlement
{
    static constexpr int32_t kHistoryLimit = 25;

    [[nodiscard]] static std::optional<MyRoundResult> Rebuild(const Models::GameHistoryPage& page,
                                                              const DemoSettlementRules& rules,
                                                              int64_t roundId,
                                                              std::optional<std::string> credits);
    [[nodiscard]] static bool Keeps(const Models::BetHistoryEntry& entry, const DemoSettlementRules& rules,
                                    int64_t roundId);
    [[nodiscard]] static std::optional<std::string> SelectionText(const Net::JsonValue& selection,
                                                                  DemoSelectionForm form);
};

} // namespace Casino::Games::Rounds
