#pragma once

#include "Json/JsonValue.h"
#include "Models/Money.h"
#include "Platform/Core/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The views of a fish-shooting arena as the "/arena" channel reads them. Target times are Unix
// milliseconds on the server's clock; the arena view pairs the server's time with the app's
// realtime clock at reading so a screen can run the server clock without the wall clock.
namespace Casino::Models {

// One swimming target.
struct ArenaTarget
{
    static constexpr int32_t DefaultHeading = 1;

    int64_t Id = 0;
    // A number the server assigns to the species.
    int32_t Type = 0;
    // The species key ("angelfish", "shark" ...); any text is accepted.
    std::optional<std::string> Key;
    // The target's payout multiple.
    int32_t Multiple = 0;
    int64_t SpawnedAt = 0;
    int64_t ExpireAt = 0;
    Net::JsonValue Path;

    // The path's "lane", 0 when missing.
    [[nodiscard]] int32_t Lane() const;
    // The path's "heading", DefaultHeading when missing; negative travels the reverse way.
    [[nodiscard]] int32_t Heading() const;

    // Always a record; defaults for a missing value.
    [[nodiscard]] static ArenaTarget FromJson(const Net::JsonValue& json);
};

// One cannon seat of an arena.
struct ArenaSeat
{
    int32_t Index = 0;
    bool Occupied = false;
    bool IsBot = false;
    std::optional<std::string> DisplayName;
    bool Connected = false;
    bool Playing = false;

    // Always a record.
    [[nodiscard]] static ArenaSeat FromJson(const Net::JsonValue& json);
};

// The arena as everyone sees it.
struct PublicArenaView
{
    int64_t ArenaId = 0;
    std::optional<std::string> GameSlug;
    std::optional<std::string> Level;
    // Held as sent; this system does not interpret the state texts.
    std::optional<std::string> State;
    int32_t Version = 0;
    // The price of one shot at power 1.
    Money BulletCost;
    int32_t MaxPower = 0;
    std::vector<ArenaSeat> Seats;
    std::vector<ArenaTarget> Targets;
    Platform::DateTime ServerTime;
    // The app's realtime clock (seconds) when the message was read.
    double CapturedAt = 0.0;

    // ServerTime as Unix milliseconds; 0 when no server time was given.
    [[nodiscard]] int64_t ServerNowMs() const;

    // None for a missing value or JSON null; CapturedAt is the realtime argument.
    [[nodiscard]] static std::optional<PublicArenaView> FromJson(const Net::JsonValue& json, double realtime);
};

// The player's session in an arena.
struct ArenaSession
{
    int64_t SessionId = 0;
    // What the session can still spend.
    Money Credit;
    Money Wagered;
    Money Won;
    int32_t Shots = 0;
    int32_t Kills = 0;
    Money BulletCost;
    int32_t MaxPower = 0;
    Platform::DateTime NextShotAt;
    // Milliseconds until the next shot, as sent (the screen runs its own cooldown from it).
    int64_t NextShotInMs = 0;

    // None for a missing value or JSON null.
    [[nodiscard]] static std::optional<ArenaSession> FromJson(const Net::JsonValue& json);
};

// The arena as the player sees it.
struct PersonalArenaView
{
    std::optional<PublicArenaView> Arena;
    // None when the member is absent or JSON null; a member of the wrong kind reads 0.
    std::optional<int32_t> SeatIndex;
    // None when the player has no session in the arena.
    std::optional<ArenaSession> Session;
    Platform::DateTime At;

    // None for a missing value or JSON null.
    [[nodiscard]] static std::optional<PersonalArenaView> FromJson(const Net::JsonValue& json,
                                                                   double realtime);
};

} // namespace Casino::Models
