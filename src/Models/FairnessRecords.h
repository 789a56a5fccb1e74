#pragma once

#include "Json/JsonValue.h"

#include <cstdint>
#include <optional>
#include <string>

// The provably-fair records. The client only shows them: hashes, seeds, commitments and times
// stay text as sent and are never decoded.
namespace Casino::Models {

// A game's hash-chain commitment.
struct FairnessChain
{
    std::string GameSlug;
    int64_t ChainId = 0;
    // The hashing scheme's name, as sent.
    std::string Algo;
    // The chain's published final hash; never empty in a chain that was read.
    std::string Commitment;
    // The chain's number of links.
    int64_t Length = 0;
    // The next link to be used.
    int64_t NextIndex = 0;
    // Unconverted.
    std::string CreatedAt;

    // None for a missing value or JSON null, and when "commitment" is missing or empty: the
    // game has no chain.
    [[nodiscard]] static std::optional<FairnessChain> FromJson(const Net::JsonValue& json);
};

// The proof of one settled shared round.
struct RoundFairness
{
    int64_t RoundId = 0;
    std::string GameSlug;
    std::string Algo;
    // The round's revealed seed.
    std::string ServerSeed;
    // The hash published before the round.
    std::string SeedHash;
    int64_t ChainId = 0;
    // The link of the chain the round used.
    int64_t ChainIndex = 0;
    // Missing for JSON null.
    std::optional<std::string> Commitment;
    // The extra input the server mixed in, as sent.
    std::string Context;

    // None for a missing value or JSON null.
    [[nodiscard]] static std::optional<RoundFairness> FromJson(const Net::JsonValue& json);
};

// The player's current seed pair for instant games.
struct InstantSeeds
{
    bool Configured = false;
    // Missing for JSON null.
    std::optional<std::string> ServerSeedHash;
    // Missing for JSON null.
    std::optional<std::string> ClientSeed;
    int64_t Nonce = 0;
    // "nonce" is present and not JSON null (a nonce of 0 still counts).
    bool HasNonce = false;
    std::string Algo;

    // Always a record: not configured, with nothing set, for a missing value or JSON null.
    [[nodiscard]] static InstantSeeds FromJson(const Net::JsonValue& json);
};

// The previous seeds, revealed by a rotation.
struct RevealedSeed
{
    std::string ServerSeed;
    std::string ServerSeedHash;
    std::string ClientSeed;
    // The nonce the seeds reached.
    int64_t Nonce = 0;

    // None for a missing value or JSON null, and when "serverSeed" is missing or empty: a seed
    // without its server seed counts as nothing revealed.
    [[nodiscard]] static std::optional<RevealedSeed> FromJson(const Net::JsonValue& json);
};

// The answer to a seed rotation.
struct SeedRotation
{
    bool Configured = false;
    std::optional<RevealedSeed> Revealed;
    // Present unless the answer was missing or JSON null; read by the InstantSeeds rules, so an
    // absent "current" gives seeds that are not configured.
    std::optional<InstantSeeds> Current;

    // Always a record: not configured, with neither part, for a missing value or JSON null.
    [[nodiscard]] static SeedRotation FromJson(const Net::JsonValue& json);
};

} // namespace Casino::Models
