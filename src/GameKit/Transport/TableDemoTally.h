#pragma once

#include "Platform/Async/Lifetime.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Decimal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Casino::Models {
struct BetHistoryEntry;
struct GameHistoryPage;
struct SettledBet;
} // namespace Casino::Models

namespace Casino::Net {
class ApiClient;
}

namespace Casino::Games::Table {

// A demo round's finished bets summed from the game history: in demo play no personal
// settlement is pushed, so a table rebuilds the player's totals from what the demo layer kept.
struct TableDemoTally
{
    static constexpr int32_t kHistoryLimit = 25;

    int32_t Count = 0;
    Platform::Decimal Staked;
    Platform::Decimal Returned;
    // The largest multiplier of a counted bet; 0 when none carried one.
    Platform::Decimal Best;

    // The won, lost and void entries of that round; an entry without a round id never counts, so
    // a round id below 1 counts nothing.
    [[nodiscard]] static TableDemoTally Of(const Models::GameHistoryPage& page, int64_t roundId);
    // Whether one history entry counts for that round: finished (won, lost or void) and of that
    // very round, so nothing counts for a round id below 1.
    [[nodiscard]] static bool Counts(const Models::BetHistoryEntry& entry, int64_t roundId);
    // One history entry as a rebuilt demo settlement lists it: a missing multiplier or payout is
    // zero, and only a won entry is a win.
    [[nodiscard]] static Models::SettledBet SettledOf(const Models::BetHistoryEntry& entry);

    using Handler = std::function<void(const TableDemoTally&)>;
    // Reads the newest history page and hands over a tally of at least one bet, while the owner
    // lasts. Nothing is read for a round id below 1. A failed read is logged as
    // "<slug>: demo settlement read failed — " and the failure's message.
    static void Fetch(Platform::LifetimeWatch owner, std::shared_ptr<Net::ApiClient> api, std::string slug,
                      int64_t roundId, Handler onTally);

private:
    [[nodiscard]] static Platform::Task<> FetchAsync(Platform::LifetimeWatch owner,
                                                     std::shared_ptr<Net::ApiClient> api, std::string slug,
                                                     int64_t roundId, Handler onTally);
};

} // namespace Casino::Games::Table
