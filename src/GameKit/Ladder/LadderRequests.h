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
#include <string_view>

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

    // A step's failure that says the server no longer holds its bet: the demo session the bet
    // was placed in has ended (a restart of the server forgets every one), or the demo route knows
    // no bet for its handle (the session that held it was dropped, its handles with it). The
    // clients report it as "not_found", as they do an id the server does not hold.
    [[nodiscard]] static bool IsBetGone(const std::exception_ptr& failure);
    // Whether a refused step's code says its bet is gone: the screen asks where its bet stands
    // (none open: back to idle) rather than keep offering steps on a bet nobody holds.
    [[nodiscard]] static bool MeansBetGone(std::string_view code);
};

} // namespace Casino::Games::Ladder
