/*
 * Reads the fairness records, which split into two groups by how they treat missing data. Chains,
 * round proofs and revealed seeds come back as optionals, so their absence is visible to the
 * caller, while the current seeds and the rotation answer always come back as records. A rotation
 * combines both: it delegates its parts to the seed readers and inherits their rules.
 */
#include "Models/FairnessRecords.h"

#include "Models/RecordReading.h"

#include <utility>

namespace Casino::Models {

std::optional<FairnessChain> FairnessChain::FromJson(const Net::JsonValue& json)
{
    if (json.IsNull()) return std::nullopt;
    // The deciding member is read before the record is built, so a chain without a commitment
    // never exists half filled.
    std::optional<std::string> commitment = json["commitment"].AsString();
    if (!commitment || commitment->empty()) return std::nullopt;
    FairnessChain chain;
    chain.GameSlug = Reading::Text(json["gameSlug"]);
    chain.ChainId = json["chainId"].AsLong(0);
    chain.Algo = Reading::Text(json["algo"]);
    chain.Commitment = std::move(*commitment);
    chain.Length = json["length"].AsLong(0);
    chain.NextIndex = json["nextIndex"].AsLong(0);
    chain.CreatedAt = Reading::Text(json["createdAt"]);
    return chain;
}

std::optional<RoundFairness> RoundFairness::FromJson(const Net::JsonValue& json)
{
    // Only null is refused here; an object lacking every member still gives a proof with zero ids
    // and empty texts.
    if (json.IsNull()) return std::nullopt;
    RoundFairness fairness;
    fairness.RoundId = json["roundId"].AsLong(0);
    fairness.GameSlug = Reading::Text(json["gameSlug"]);
    fairness.Algo = Reading::Text(json["algo"]);
    fairness.ServerSeed = Reading::Text(json["serverSeed"]);
    fairness.SeedHash = Reading::Text(json["seedHash"]);
    fairness.ChainId = json["chainId"].AsLong(0);
    fairness.ChainIndex = json["chainIndex"].AsLong(0);
    // Read directly, not through Reading::Text as its neighbours are, to keep a missing commitment
    // distinct from an empty one.
    fairness.Commitment = json["commitment"].AsString();
    fairness.Context = Reading::Text(json["context"]);
    return fairness;
}

InstantSeeds InstantSeeds::FromJson(const Net::JsonValue& json)
{
    InstantSeeds seeds;
    if (json.IsNull()) return seeds;
    seeds.Configured = json["configured"].AsBool(false);
    seeds.ServerSeedHash = json["serverSeedHash"].AsString();
    seeds.ClientSeed = json["clientSeed"].AsString();
    const Net::JsonValue nonce = json["nonce"];
    // The fallback equals a valid first nonce, so Nonce alone cannot show whether one was sent;
    // HasNonce below settles it.
    seeds.Nonce = nonce.AsLong(0);
    // A missing member reads as the shared null, so one test covers absent and JSON null.
    seeds.HasNonce = !nonce.IsNull();
    seeds.Algo = Reading::Text(json["algo"]);
    return seeds;
}

std::optional<RevealedSeed> RevealedSeed::FromJson(const Net::JsonValue& json)
{
    if (json.IsNull()) return std::nullopt;
    std::optional<std::string> serverSeed = json["serverSeed"].AsString();
    if (!serverSeed || serverSeed->empty()) return std::nullopt;
    RevealedSeed seed;
    seed.ServerSeed = std::move(*serverSeed);
    seed.ServerSeedHash = Reading::Text(json["serverSeedHash"]);
    seed.ClientSeed = Reading::Text(json["clientSeed"]);
    seed.Nonce = json["nonce"].AsLong(0);
    return seed;
}

SeedRotation SeedRotation::FromJson(const Net::JsonValue& json)
{
    SeedRotation rotation;
    // Returning here leaves Current without a value. Going on would fill it, because
    // InstantSeeds::FromJson gives a record even for null.
    if (json.IsNull()) return rotation;
    rotation.Configured = json["configured"].AsBool(false);
    // May stay empty in a configured rotation: the reader gives none when no server seed was sent.
    rotation.Revealed = RevealedSeed::FromJson(json["revealed"]);
    rotation.Current = InstantSeeds::FromJson(json["current"]);
    return rotation;
}

} // namespace Casino::Models
