#pragma once

#include "Games/FishShooting/FishKill.h"
#include "Models/ArenaSettlement.h"
#include "Models/ArenaShotResult.h"
#include "Models/ArenaStakeLevel.h"
#include "Models/ArenaViews.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/Money.h"
#include "Platform/Async/Event.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::FishShooting {

// The fish screen's one link to the arena: requests answered through callbacks, and the tank's
// pushes as events. Main thread only: every callback and event arrives there, and none after
// Dispose. A request whose result callback is empty sends nothing. Each request answers once:
// its result or its error, never both (a result callback that throws is logged, not reported).
class IFishShootingClient
{
public:
    // A snake_case wire code and the server's message, when it sent one.
    using ErrorHandler =
        std::function<void(const std::string& code, const std::optional<std::string>& message)>;
    using LevelsHandler = std::function<void(const std::vector<Models::ArenaStakeLevel>&)>;
    // None when the answer carried no view (after a resync: the player has no arena session).
    using ViewHandler = std::function<void(const std::optional<Models::PersonalArenaView>&)>;
    // None when the answer carried no result.
    using ShotHandler = std::function<void(const std::optional<Models::ArenaShotResult>&)>;
    using PayoutHandler = std::function<void(const Models::Money&)>;
    // The wallet balance as money wire text ("0.0000").
    using BalanceHandler = std::function<void(const std::string&)>;

    IFishShootingClient() = default;
    IFishShootingClient(const IFishShootingClient&) = delete;
    IFishShootingClient& operator=(const IFishShootingClient&) = delete;
    virtual ~IFishShootingClient() = default;

    // The game's stake levels (an empty list when its catalogue row has none).
    virtual void Levels(LevelsHandler onResult, ErrorHandler onError) = 0;
    // Buys into a tank of the level.
    virtual void Join(std::string level, ViewHandler onResult, ErrorHandler onError) = 0;
    // One shot. A shot the server refused to price is a result (Priced false), not an error; the
    // player's session after the shot is raised on SessionChanged before onResult runs.
    virtual void Fire(int64_t arenaId, int64_t targetId, int32_t power, ShotHandler onResult,
                      ErrorHandler onError) = 0;
    // Re-reads the player's arena session.
    virtual void Resync(ViewHandler onResult, ErrorHandler onError) = 0;
    // Cashes out with the payout. A refused or failed leave keeps the session.
    virtual void Leave(PayoutHandler onResult, ErrorHandler onError) = 0;

    // --- events
    Platform::Event<const std::vector<Models::ArenaTarget>&> TargetsSpawned;
    Platform::Event<const std::vector<int64_t>&> TargetsExpired;
    // Every cannon's kills, the player's own included.
    Platform::Event<const FishKill&> KillPosted;
    Platform::Event<const Models::PublicArenaView&> ArenaChanged;
    Platform::Event<const Models::ArenaSession&> SessionChanged;
    Platform::Event<const Models::ArenaSettlement&> SessionSettled;
    // The session as re-read after a reconnect; none when the arena is gone.
    Platform::Event<const std::optional<Models::PersonalArenaView>&> Resynced;
    // A shot result the server pushed.
    Platform::Event<const Models::ArenaShotResult&> ShotPushed;
    // The player's own wallet pushes for the shown account only (the house balance rule); one
    // whose figure is unreadable comes with BalanceKnown false: show unknown and read again.
    Platform::Event<const Models::BalanceChangedEvent&> BalancePushed;

    // The wallet balance; a failed read calls nothing.
    virtual void Balance(BalanceHandler onResult) = 0;

    // Once: nothing is reported afterwards.
    virtual void Dispose() = 0;
};

} // namespace Casino::Games::FishShooting
