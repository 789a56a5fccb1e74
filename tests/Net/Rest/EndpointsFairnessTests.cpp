/*
 * Checks the client's fairness calls and the public wins feed: the requests sent, which of them
 * need a session, and how answers turn into records. Chain, round proof and feed reads carry no
 * token, while reading and rotating seeds carry the bearer. Missing data is kept apart from
 * failure: a chain read gives an empty optional on 404 and a proof read on 204, but a 500 on the
 * chain read still fails. The tests set the transport's reply first, run the call on the loop,
 * then look at the result.
 */
#include "EndpointsTestSupport.h"
#include "Models/FairnessRecords.h"
#include "Models/FeedWinEvent.h"
#include "Net/ApiException.h"

#include <gtest/gtest.h>

namespace Casino::Net {
namespace {

using Testing::Auth;
using Testing::Discard;

class FairnessEndpoints : public Testing::EndpointTest
{
};

TEST_F(FairnessEndpoints, EachCallSendsItsRequest)
{
    // Signing in for the whole table gives Auth::None its meaning: the public reads leave the
    // token out even when there is one.
    SignIn();
    // The client seed is trimmed at its ends only, so "  lucky 7 \t" is sent as "lucky 7" with the
    // inner space kept. A seed that trims to nothing counts as not given, and both cases send
    // "{}".
    const Testing::RequestRow rows[] = {
        {"chain: public, slug escaped",
         [](ApiClient& c) { return Discard(c.GetFairnessChainAsync("hi/lo")); }, "GET",
         "/fairness/chains/hi%2flo", "", Auth::None},
        {"round proof: public", [](ApiClient& c) { return Discard(c.GetRoundFairnessAsync("crash", 812)); },
         "GET", "/games/crash/rounds/812/fairness", "", Auth::None},
        {"seeds", [](ApiClient& c) { return Discard(c.GetInstantSeedsAsync()); }, "GET", "/fairness/seeds",
         "", Auth::Bearer},
        {"rotate with a seed: trimmed",
         [](ApiClient& c) { return Discard(c.RotateInstantSeedAsync(std::string("  lucky 7 \t"))); }, "POST",
         "/fairness/seeds/rotate", R"({"clientSeed":"lucky 7"})", Auth::Bearer},
        {"rotate with a blank seed: empty object",
         [](ApiClient& c) { return Discard(c.RotateInstantSeedAsync(std::string("   "))); }, "POST",
         "/fairness/seeds/rotate", "{}", Auth::Bearer},
        {"rotate without a seed: empty object",
         [](ApiClient& c) { return Discard(c.RotateInstantSeedAsync()); }, "POST", "/fairness/seeds/rotate",
         "{}", Auth::Bearer},
        {"wins feed: public", [](ApiClient& c) { return Discard(c.GetWinsFeedAsync()); }, "GET", "/feed/wins",
         "", Auth::None},
    };
    for (const auto& row : rows)
        ExpectRequest(row);
}

TEST_F(FairnessEndpoints, TheChainReadIsEmptyForNoSlugAndForAGameWithoutAChain)
{
    // An empty slug is answered locally with an empty optional: no request goes out and no
    // argument error is raised, unlike a bet without a slug.
    const auto none = world.Loop.RunUntilComplete(client->GetFairnessChainAsync(""));
    EXPECT_FALSE(none.has_value());
    EXPECT_EQ(world.Transport->Count(), 0u);

    world.Transport->ReplyJson(404, R"({"error":"not_found"})");
    EXPECT_FALSE(world.Loop.RunUntilComplete(client->GetFairnessChainAsync("dice")).has_value());

    // Unlike the 404 above, a 500 must stay an error, or a server failure would pass for a game
    // without a chain.
    world.Transport->ReplyJson(500, "");
    EXPECT_EQ(world.FailureOf(client->GetFairnessChainAsync("dice")).ErrorCode(),
              ApiErrorCode::InternalError);

    world.Transport->ReplyJson(200, R"({"gameSlug":"crash","commitment":"ab12","length":1000})");
    const auto chain = world.Loop.RunUntilComplete(client->GetFairnessChainAsync("crash"));
    ASSERT_TRUE(chain.has_value());
    EXPECT_EQ(chain->Commitment, "ab12");
    EXPECT_EQ(chain->Length, 1000);
}

TEST_F(FairnessEndpoints, APublicReadAnswered401IsNotRefreshed)
{
    // The session matters: without one there would be no token to refresh, and the count below
    // would prove little.
    SignIn();
    world.Transport->ReplyJson(401, "");
    EXPECT_EQ(world.FailureOf(client->GetRoundFairnessAsync("crash", 1)).ErrorCode(),
              ApiErrorCode::Unauthorized);
    // A single request means that neither a refresh nor a repeat followed the 401.
    EXPECT_EQ(world.Transport->Count(), 1u);
}

// The client makes this 401 itself: the error carries a status and a path although nothing reached
// the transport.
TEST_F(FairnessEndpoints, RotationWithoutSessionRaisesTheDemand)
{
    const ApiException error = world.FailureOf(client->RotateInstantSeedAsync(std::string("seed")));
    EXPECT_EQ(signInDemands, 1);
    EXPECT_EQ(error.ErrorCode(), ApiErrorCode::Unauthorized);
    EXPECT_EQ(error.Status(), 401);
    EXPECT_EQ(error.Path(), "/fairness/seeds/rotate");
    EXPECT_EQ(world.Transport->Count(), 0u);
}

TEST_F(FairnessEndpoints, AnswersAreReadByTheFairnessRecords)
{
    SignIn();
    world.Transport->ReplyJson(200, R"({"roundId":812,"serverSeed":"s","seedHash":"h","chainIndex":4})");
    const auto proof = world.Loop.RunUntilComplete(client->GetRoundFairnessAsync("crash", 812));
    ASSERT_TRUE(proof.has_value());
    EXPECT_EQ(proof->RoundId, 812);
    EXPECT_EQ(proof->ChainIndex, 4);

    // No content means no proof, so the result is an empty optional and not a record filled with
    // defaults.
    world.Transport->ReplyJson(204, "");
    EXPECT_FALSE(world.Loop.RunUntilComplete(client->GetRoundFairnessAsync("crash", 813)).has_value());

    world.Transport->ReplyJson(200, R"({"configured":true,"clientSeed":"c","nonce":0})");
    const auto seeds = world.Loop.RunUntilComplete(client->GetInstantSeedsAsync());
    EXPECT_TRUE(seeds.Configured);
    // The answer holds a nonce of 0, which still counts as present.
    EXPECT_TRUE(seeds.HasNonce);

    world.Transport->ReplyJson(
        200, R"({"configured":true,"revealed":{"serverSeed":"old"},"current":{"nonce":1}})");
    const auto rotation = world.Loop.RunUntilComplete(client->RotateInstantSeedAsync());
    // Revealed and Current are optionals, so ASSERT comes before each is dereferenced; a failed
    // EXPECT would run on into an empty one.
    ASSERT_TRUE(rotation.Revealed.has_value());
    EXPECT_EQ(rotation.Revealed->ServerSeed, "old");
    ASSERT_TRUE(rotation.Current.has_value());
    EXPECT_EQ(rotation.Current->Nonce, 1);
}

TEST_F(FairnessEndpoints, TheWinsFeedKeepsReadableWinsInOrder)
{
    struct Row
    {
        const char* why;
        int64_t status;
        std::string body;
        std::vector<std::string> payouts;
    };
    // A win without a payout is dropped and the rest keep their order: of three elements the
    // middle one has just a displayName, which leaves 10.0000 and 3.5000. A "wins" value that is
    // no array gives an empty list, not an error.
    const Row rows[] = {
        {"the second win has no payout",
         200,
         R"({"wins":[{"payout":"10.0000"},{"displayName":"x"},{"payout":"3.5000"}]})",
         {"10.0000", "3.5000"}},
        {"no content", 204, "", {}},
        {"wins is not an array", 200, R"({"wins":{"payout":"1"}})", {}},
        {"wins is null", 200, R"({"wins":null})", {}},
        {"scalar elements are skipped", 200, R"({"wins":[7,null,{"payout":"2"}]})", {"2"}},
    };
    for (const auto& row : rows) {
        world.Transport->ReplyJson(row.status, row.body);
        const auto wins = world.Loop.RunUntilComplete(client->GetWinsFeedAsync());
        std::vector<std::string> payouts;
        for (const auto& win : wins)
            payouts.push_back(win.Payout);
        // Comparing whole vectors checks count and order together. Payouts stay as the server
        // wrote them: "2" is not padded to "2.0000".
        EXPECT_EQ(payouts, row.payouts) << row.why;
    }
}

} // namespace
} // namespace Casino::Net
