#pragma once

#include "Json/JsonValue.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Decimal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Net {
class ApiClient;
}

namespace Casino::Games::Table {

// One confirmed selection of a table: its stake as the caller's wire text and what the server is
// told was chosen.
struct TableBetLine
{
    std::string Stake;
    Net::JsonValue Selection;
};

// What a run of bets came to: the bets before the first refusal stay placed.
struct TableBetRunResult
{
    // The round the bets went into: the acceptance's when it names one, else the one sent.
    int64_t RoundId = 0;
    int32_t Accepted = 0;
    Platform::Decimal Staked;
    // The last accepted reply's balance as wire text; none when no reply stated one.
    std::optional<std::string> Balance;
    std::optional<std::string> Error;
    std::optional<std::string> Message;
};

// Sends a table's confirmed selections as one REST bet each, strictly one after another, and
// stops at the first refusal. Main thread only.
class TableBetRun
{
public:
    using ResultHandler = std::function<void(const TableBetRunResult&)>;

    static constexpr std::string_view kBadStakeCode = "validation_error";

    // The round id text as a whole number (invariant, integer style), else the fallback.
    [[nodiscard]] static int64_t RoundNumber(std::string_view roundId, int64_t fallback);

    // Starts the run without waiting: the bets carry the round id only when it is 1 or more.
    // onResult is called once, unless the owner's lifetime ended first; a stake that is not a
    // decimal amount ends the run there with kBadStakeCode and no message.
    static void Start(Platform::LifetimeWatch owner, std::shared_ptr<Net::ApiClient> api, std::string slug,
                      int64_t roundId, std::vector<TableBetLine> lines, ResultHandler onResult);

private:
    [[nodiscard]] static Platform::Task<> RunAsync(Platform::LifetimeWatch owner,
                                                   std::shared_ptr<Net::ApiClient> api, std::string slug,
                                                   int64_t roundId, std::vector<TableBetLine> lines,
                                                   ResultHandler onResult);
};

} // namespace Casino::Games::Table
