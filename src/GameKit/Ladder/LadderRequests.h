#pragma once

#include "Models/BetHistory.h"
#include "Models/BetResponse.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>

namespace Casino::Net {
class ApiClient;
}

namespace Casino::Games::Ladder {

// What the open-bet check found for a game: no bet at all, the newest bet still open (read
// afresh), or the newest bet closed (from the bet read when it settled meanwhile, else from the
// history row).
struct LatestBet
{
    enum class Kind : int32_t
    {
        None = 0,
        Open = 1,
        Closed = 2,
    };

    Kind What = Kind::None;
    // The open bet as the bet read gave it (Open only).
    std::optional<Models::InstantBetState> Open;
    // The closed bet (Closed only).
    int64_t BetId = 0;
    Models::InstantStatus Status = Models::InstantStatus::Unknown;
    std::optional<Models::Money> Payout;
    std::optional<Models::Multiplier> Multiplier;
};

// The two reads every ladder client makes to find an open bet again. Static coroutines over the
// REST client they are handed, so they hold no client of the game and outlive none.
class LadderRequests
{
public:
    LadderRequests() = delete;

    // The newest history row (limit 1), then, when it is open, that bet read again. Failures fail
    // the task.
    [[nodiscard]] static Platform::Task<LatestBet>
    LatestBetAsync(std::shared_ptr<Net::ApiClient> api, std::string slug, Platform::CancellationToken token);

    // The bet a refusal named, when it is still open; none when it is not, or when the read fails
    // in any way but a cancellation (which fails the task): the player is shown the refusal that
    // started the resume, never the resume's own error.
    [[nodiscard]] static Platform::Task<std::optional<Models::InstantBetState>>
    OpenBetAsync(std::shared_ptr<Net::ApiClient> api, std::string slug, int64_t betId,
                 Platform::CancellationToken token);

    // A stopped request: an OperationCanceledException or an ApiException of kind Cancelled.
    [[nodiscard]] static bool IsCancellation(const std::exception_ptr& failure);
};

} // namespace Casino::Games::Ladder
