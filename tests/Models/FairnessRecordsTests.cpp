/*
 * Checks how the fairness records are read from JSON. The tests named FairnessReadings build
 * tables of member readers and hand them to ExpectEveryReading, which runs each listed member
 * through each input of its kind. The later tests cover rules about a whole record: which answers
 * give no record at all, which members keep a missing value apart from an empty or zero one, and
 * how a rotation holds its two nested seed records. Chain, Revealed and Round unwrap the optional
 * records, so that a reader can get at a single member.
 */
#include "Models/RecordReadingInputs.h"

#include "Models/FairnessRecords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace Casino::Models {
namespace {

using Net::JsonValue;
using namespace RecordTesting;

// The chain and the revealed seed exist only with their key text, so their other members are
// probed beside one.
FairnessChain Chain(JsonValue j)
{
    // The key text is added only when the input lacks it, so a commitment already in the JSON is
    // never replaced. For example, {"length":42} is read as if a commitment had come with it, and
    // Length gives 42.
    if (!j.Has("commitment")) j.Set("commitment", "c0ffee");
    // If no chain comes back, value() throws std::bad_optional_access, so the test fails instead
    // of reading an empty optional.
    return FairnessChain::FromJson(j).value();
}
RevealedSeed Revealed(JsonValue j)
{
    // Without this text FromJson gives no seed, and the absent input, which is just {}, could not
    // be read at all.
    if (!j.Has("serverSeed")) j.Set("serverSeed", "s3ed");
    return RevealedSeed::FromJson(j).value();
}
// Nothing has to be filled in here: {} already gives a proof, so the absent input works as it is.
RoundFairness Round(const JsonValue& j)
{
    return RoundFairness::FromJson(j).value();
}

// --- every member through the readings of its kind

TEST(FairnessReadings, LongMembers)
{
    // Each entry holds a label for failure messages, the JSON key to fill and a function that
    // reads the whole record and picks one member. The key and the function must name the same
    // member, or the readable inputs would come back as the fallback 0.
    const MemberReader<int64_t> members[] = {
        {"FairnessChain.ChainId", "chainId", [](const JsonValue& j) { return Chain(j).ChainId; }},
        {"FairnessChain.Length", "length", [](const JsonValue& j) { return Chain(j).Length; }},
        {"FairnessChain.NextIndex", "nextIndex", [](const JsonValue& j) { return Chain(j).NextIndex; }},
        {"RoundFairness.RoundId", "roundId", [](const JsonValue& j) { return Round(j).RoundId; }},
        {"RoundFairness.ChainId", "chainId", [](const JsonValue& j) { return Round(j).ChainId; }},
        {"RoundFairness.ChainIndex", "chainIndex", [](const JsonValue& j) { return Round(j).ChainIndex; }},
        {"InstantSeeds.Nonce", "nonce", [](const JsonValue& j) { return InstantSeeds::FromJson(j).Nonce; }},
        {"RevealedSeed.Nonce", "nonce", [](const JsonValue& j) { return Revealed(j).Nonce; }},
    };
    // The type argument must be spelled out, because the compiler can't deduce it from an array
    // passed where a span is expected. Eight members and nine inputs give 72 readings, such as
    // chainId sent as -7.9, which must read -7.
    ExpectEveryReading<int64_t>(members, kLongInputs);
}

TEST(FairnessReadings, TextMembers)
{
    // These members read as an empty text when missing. The commitment of a chain and the server
    // seed of a revealed seed can't be listed, because the helpers fill them in and the absent
    // input would then read as the filler text.
    const MemberReader<std::string> members[] = {
        {"FairnessChain.GameSlug", "gameSlug", [](const JsonValue& j) { return Chain(j).GameSlug; }},
        {"FairnessChain.Algo", "algo", [](const JsonValue& j) { return Chain(j).Algo; }},
        {"FairnessChain.CreatedAt", "createdAt", [](const JsonValue& j) { return Chain(j).CreatedAt; }},
        {"RoundFairness.GameSlug", "gameSlug", [](const JsonValue& j) { return Round(j).GameSlug; }},
        {"RoundFairness.Algo", "algo", [](const JsonValue& j) { return Round(j).Algo; }},
        {"RoundFairness.ServerSeed", "serverSeed", [](const JsonValue& j) { return Round(j).ServerSeed; }},
        {"RoundFairness.SeedHash", "seedHash", [](const JsonValue& j) { return Round(j).SeedHash; }},
        {"RoundFairness.Context", "context", [](const JsonValue& j) { return Round(j).Context; }},
        {"InstantSeeds.Algo", "algo", [](const JsonValue& j) { return InstantSeeds::FromJson(j).Algo; }},
        {"RevealedSeed.ServerSeedHash", "serverSeedHash",
         [](const JsonValue& j) { return Revealed(j).ServerSeedHash; }},
        {"RevealedSeed.ClientSeed", "clientSeed", [](const JsonValue& j) { return Revealed(j).ClientSeed; }},
    };
    ExpectEveryReading<std::string>(members, kPlainTextInputs);
}

TEST(FairnessReadings, TextMembersThatTellMissingFromEmpty)
{
    using Text = std::optional<std::string>;
    // These members are optional, so they go through a table that expects no value for an absent
    // or null member but an empty text for "". With plain texts the two cases would look the same.
    const MemberReader<Text> members[] = {
        {"RoundFairness.Commitment", "commitment", [](const JsonValue& j) { return Round(j).Commitment; }},
        {"InstantSeeds.ServerSeedHash", "serverSeedHash",
         [](const JsonValue& j) { return InstantSeeds::FromJson(j).ServerSeedHash; }},
        {"InstantSeeds.ClientSeed", "clientSeed",
         [](const JsonValue& j) { return InstantSeeds::FromJson(j).ClientSeed; }},
    };
    ExpectEveryReading<Text>(members, kTextInputs);
}

TEST(FairnessReadings, BoolMembers)
{
    // Numbers count as bools here, so 1 reads true, while the string "true" reads false like the
    // other wrong kinds.
    const MemberReader<bool> members[] = {
        {"InstantSeeds.Configured", "configured",
         [](const JsonValue& j) { return InstantSeeds::FromJson(j).Configured; }},
        {"SeedRotation.Configured", "configured",
         [](const JsonValue& j) { return SeedRotation::FromJson(j).Configured; }},
    };
    ExpectEveryReading<bool>(members, kBoolInputs);
}

// --- chains

TEST(FairnessChain, AnAnswerWithoutACommitmentMeansNoChain)
{
    // The commitment alone decides whether a chain exists: a length of 1000 without one still
    // gives nothing. A commitment that is an object counts as missing, and the text is not
    // trimmed, so a single space is enough.
    const struct
    {
        const char* Json;
        bool HasChain;
        const char* Why;
    } cases[] = {
        {"null", false, "JSON null"},
        {R"({"length":1000})", false, "no commitment"},
        {R"({"commitment":""})", false, "an empty commitment"},
        {R"({"commitment":null})", false, "a JSON-null commitment"},
        {R"({"commitment":{}})", false, "a commitment that is no text"},
        {R"({"commitment":"ab12"})", true, "a commitment"},
        {R"({"commitment":" "})", true, "white space is not empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Json) + ": " + c.Why);
        EXPECT_EQ(FairnessChain::FromJson(JsonValue::Parse(c.Json)).has_value(), c.HasChain);
    }
    // This value has no JSON text to parse, so it can't be a row of the table.
    EXPECT_FALSE(FairnessChain::FromJson(JsonValue()).has_value()) << "a missing answer";
}

TEST(FairnessChain, KeepsTextsAsSent)
{
    // The length is sent as a string to show that a numeric string is read as the number 1000.
    const std::optional<FairnessChain> chain = FairnessChain::FromJson(JsonValue::Parse(
        R"({"commitment":"ab12","length":"1000","createdAt":"2024-05-01T10:00:00+05:30","algo":"HMAC-v1"})"));
    // The assertion ends the test here when there is no chain, before the lines below dereference
    // it.
    ASSERT_TRUE(chain.has_value());
    EXPECT_EQ(chain->Commitment, "ab12");
    EXPECT_EQ(chain->Length, 1000);
    // The member is a text, not a time: a conversion would have turned 10:00 at +05:30 into 04:30.
    EXPECT_EQ(chain->CreatedAt, "2024-05-01T10:00:00+05:30") << "never converted to UTC";
    EXPECT_EQ(chain->Algo, "HMAC-v1");
}

// --- round proofs

TEST(RoundFairness, NoProofForAMissingAnswer)
{
    EXPECT_FALSE(RoundFairness::FromJson(JsonValue()).has_value());
    EXPECT_FALSE(RoundFairness::FromJson(JsonValue::Parse("null")).has_value());
    // Only a missing or null answer means no proof. An empty object gives one whose members all
    // fall back, and its optional commitment stays without a value.
    const std::optional<RoundFairness> empty = RoundFairness::FromJson(JsonValue::Parse("{}"));
    ASSERT_TRUE(empty.has_value()) << "an object is a proof, even without members";
    EXPECT_FALSE(empty->Commitment.has_value());
}

// --- instant seeds and rotations

TEST(InstantSeeds, HasNonceWheneverTheNonceIsGiven)
{
    // Nonce is 0 in four of these five rows, so only HasNonce tells a real zero from no nonce. It
    // follows whether a value other than null was given, not whether it can be read: "abc" gives
    // true together with 0.
    const struct
    {
        const char* Json;
        bool HasNonce;
        int64_t Nonce;
        const char* Why;
    } cases[] = {
        {R"({"nonce":0})", true, 0, "zero is a nonce"},
        {R"({"nonce":17})", true, 17, "a nonce"},
        {R"({"nonce":null})", false, 0, "JSON null"},
        {R"({})", false, 0, "absent"},
        {R"({"nonce":"abc"})", true, 0, "given but unreadable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Json) + ": " + c.Why);
        const InstantSeeds seeds = InstantSeeds::FromJson(JsonValue::Parse(c.Json));
        EXPECT_EQ(seeds.HasNonce, c.HasNonce);
        EXPECT_EQ(seeds.Nonce, c.Nonce);
    }
}

TEST(InstantSeeds, AMissingAnswerIsNotConfigured)
{
    // FromJson returns the record itself here, not an optional, so a null answer shows as a record
    // with nothing set.
    const InstantSeeds seeds = InstantSeeds::FromJson(JsonValue::Parse("null"));
    EXPECT_FALSE(seeds.Configured);
    EXPECT_FALSE(seeds.HasNonce);
    EXPECT_FALSE(seeds.ServerSeedHash.has_value());
    EXPECT_FALSE(seeds.ClientSeed.has_value());
}

TEST(SeedRotation, ReadsTheRevealedAndCurrentSeeds)
{
    const SeedRotation rotation = SeedRotation::FromJson(JsonValue::Parse(R"({"configured":true,
        "revealed":{"serverSeed":"old","serverSeedHash":"h0","clientSeed":"c0","nonce":42},
        "current":{"configured":true,"serverSeedHash":"h1","clientSeed":"c1","nonce":0}})"));
    EXPECT_TRUE(rotation.Configured);
    ASSERT_TRUE(rotation.Revealed.has_value());
    EXPECT_EQ(rotation.Revealed->ServerSeed, "old");
    EXPECT_EQ(rotation.Revealed->ClientSeed, "c0");
    EXPECT_EQ(rotation.Revealed->Nonce, 42);
    ASSERT_TRUE(rotation.Current.has_value());
    EXPECT_TRUE(rotation.Current->Configured);
    // An optional equals a text only when it holds one, so this also checks that the hash is
    // present.
    EXPECT_EQ(rotation.Current->ServerSeedHash, "h1");
    // The current nonce is 0, which still counts as given.
    EXPECT_TRUE(rotation.Current->HasNonce);
}

TEST(SeedRotation, CurrentIsPresentForEveryAnswerButRevealedNeedsItsServerSeed)
{
    // The two bools say whether each part must be present. Only a null answer lacks the current
    // seeds, while the revealed seed depends on its server seed text alone.
    const struct
    {
        const char* Json;
        bool Revealed;
        bool Current;
        const char* Why;
    } cases[] = {
        {"null", false, false, "a null answer has neither"},
        {R"({"configured":true})", false, true, "no current still gives seeds that are not configured"},
        {R"({"revealed":{"clientSeed":"c","nonce":3}})", false, true,
         "a revealed seed needs its server seed"},
        {R"({"revealed":{"serverSeed":""}})", false, true, "an empty server seed reveals nothing"},
        {R"({"revealed":{"serverSeed":"s"}})", true, true, "the server seed alone is enough"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Json) + ": " + c.Why);
        const SeedRotation rotation = SeedRotation::FromJson(JsonValue::Parse(c.Json));
        EXPECT_EQ(rotation.Revealed.has_value(), c.Revealed);
        ASSERT_EQ(rotation.Current.has_value(), c.Current);
        // No row sends a current member, so the seeds found here come from an absent one. The
        // first object row sets configured on the rotation itself, and that must not carry over to
        // them.
        if (rotation.Current) {
            EXPECT_FALSE(rotation.Current->Configured);
        }
    }
    EXPECT_FALSE(SeedRotation::FromJson(JsonValue()).Current.has_value()) << "a missing answer";
}

} // namespace
} // namespace Casino::Models
