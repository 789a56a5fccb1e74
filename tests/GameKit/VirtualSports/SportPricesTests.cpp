/*
 * Exercises SportPrices in two ways: Read turns a response body into a map from label to
 * multiplier and win chance texts, and Fetch requests that body and hands the map to a callback.
 * The requests go through a scripted transport, and answers arrive when the test runs the loop.
 * Failed requests still call back, with an empty map and a warning, whereas missing arguments or
 * an ended owner send nothing. An answer is also dropped when its owner's lifetime ends before it
 * arrives.
 */
#include "GameKit/VirtualSports/SportPrices.h"

#include "GameKit/Live/LiveTestSupport.h"
#include "GameKit/Live/PublishedPrices.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Rest/ApiConfig.h"
#include "Platform/Async/Lifetime.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::VirtualSports {
namespace {

using Platform::Net::HttpResult;
using PriceMap = SportPrices::PriceMap;

// The kit's world with the price reads going through its scripted transport, and a screen's
// lifetime for the answers to be bound to.
struct PricesWorld : Live::Testing::KitWorld
{
    // The transport is set through a static function and so outlives any one world. A test that
    // fetches prices needs a PricesWorld alive, or its request would not reach the scripted
    // replies.
    PricesWorld() { Live::PublishedPrices::SetTransportForTests(Transport); }
    // Resets the static transport so the next test does not inherit this world's replies and
    // request counts.
    ~PricesWorld() { Live::PublishedPrices::SetTransportForTests(nullptr); }
    // A copy's destructor would reset the static transport while the first world was still using
    // it, so copying is ruled out.
    PricesWorld(const PricesWorld&) = delete;
    PricesWorld& operator=(const PricesWorld&) = delete;

    // Every map onReady heard for one read.
    std::vector<PriceMap> FetchAll(std::string_view slug = "virtual_cricket")
    {
        std::vector<PriceMap> maps;
        // The callback holds a reference to the local vector, which is sound because the loop is
        // drained before this method returns.
        SportPrices::Fetch(
            Api, slug, [&maps](PriceMap map) { maps.push_back(std::move(map)); }, Screen);
        // Delivers the queued answer; without this the returned vector would be empty and would
        // look like a callback that never came.
        Loop.RunUntilIdle();
        return maps;
    }

    // Declared in the derived struct, so it is destroyed before the members of the KitWorld base,
    // and callbacks bound to it end first.
    Platform::Lifetime Screen;
};

// Wraps comma-separated selection objects in a published price list. An empty argument gives a
// valid list with an empty selections array.
std::string Published(const std::string& selections)
{
    return R"({"prices":{"published":true,"selections":[)" + selections + "]}}";
}

// ---- what a body gives ----------------------------------------------------------------------

struct BodyRow
{
    const char* Why;
    std::string Body;
    // Label to a pair of texts: the multiplier, then the win chance, which is nullopt when there
    // is none.
    PriceMap Prices;
};

class SportPricesBody : public ::testing::TestWithParam<BodyRow>
{
};

// Runs each body through Read alone and then through Fetch, so a difference between the two paths
// shows up as a failure in just one of them.
TEST_P(SportPricesBody, GivesThePublishedSelectionsAndWarnsOfNothing)
{
    const BodyRow& row = GetParam();
    PriceMap read;
    SportPrices::Read(row.Body, read);
    EXPECT_EQ(read, row.Prices) << "read from the text";

    PricesWorld world;
    world.Transport->ReplyJson(200, row.Body);
    // Comparing with a one-element vector checks two things at once: the callback ran exactly
    // once, and it carried the expected map. A body with no usable prices must therefore still
    // produce one call with an empty map.
    EXPECT_EQ(world.FetchAll(), std::vector<PriceMap>{row.Prices}) << "fetched, onReady heard once";
    // A body that can't be parsed still counts as answered when the status is 200; the warning is
    // kept for requests that fail.
    EXPECT_FALSE(world.Log.Contains("price read failed")) << "an answered request warns of nothing";
}

// Prices are compared as texts, not numbers: 2.5 stays "2.5" while the string "2.50" keeps its
// last zero. In the row about left-out entries, six of the seven objects lack a usable label or
// multiplier, and the one kept has the number 7 as its label, which becomes the key "7". The
// published flag accepts true and non-zero numbers, but not the string "true".
INSTANTIATE_TEST_SUITE_P(
    Table, SportPricesBody,
    ::testing::Values(
        BodyRow{"a number multiplier keeps its own text and a string keeps its scale",
                Published(R"({"label":"result_a","maxMultiplier":2.5,"winChance":0.4719756118},)"
                          R"({"label":"result_b","maxMultiplier":"2.50","winChance":"0.41"})"),
                {{"result_a", {"2.5", "0.4719756118"}}, {"result_b", {"2.50", "0.41"}}}},
        BodyRow{"a win chance missing or null is none and a number keeps its text",
                Published(R"({"label":"six_yes","maxMultiplier":"1.22"},)"
                          R"({"label":"six_no","maxMultiplier":"2.15","winChance":null},)"
                          R"({"label":"wkt_none","maxMultiplier":"9.1","winChance":0.3})"),
                {{"six_yes", {"1.22", std::nullopt}},
                 {"six_no", {"2.15", std::nullopt}},
                 {"wkt_none", {"9.1", "0.3"}}}},
        BodyRow{"a bool win chance reads as its word, an array or object as none",
                Published(R"({"label":"a","maxMultiplier":"2","winChance":true},)"
                          R"({"label":"b","maxMultiplier":"2","winChance":[0.5]},)"
                          R"({"label":"c","maxMultiplier":"2","winChance":{"p":0.5}})"),
                {{"a", {"2", "true"}}, {"b", {"2", std::nullopt}}, {"c", {"2", std::nullopt}}}},
        BodyRow{"a later label replaces the earlier one whole",
                Published(R"({"label":"draw","maxMultiplier":"3.4","winChance":"0.24"},)"
                          R"({"label":"draw","maxMultiplier":"3.5"})"),
                {{"draw", {"3.5", std::nullopt}}}},
        BodyRow{
            "entries without a label or a multiplier are left out, the others kept",
            Published(
                R"({"maxMultiplier":"2"},{"label":"","maxMultiplier":"2"},{"label":null,"maxMultiplier":"2"},)"
                R"({"label":"btts_yes"},{"label":"btts_no","maxMultiplier":""},)"
                R"({"label":"score_1_0","maxMultiplier":null},{"label":7,"maxMultiplier":"8.8"})"),
            {{"7", {"8.8", std::nullopt}}}},
        BodyRow{"published false gives nothing whatever the selections",
                R"({"prices":{"published":false,"selections":[{"label":"a","maxMultiplier":"2"}]}})",
                {}},
        BodyRow{"published as the string true is not published",
                R"({"prices":{"published":"true","selections":[{"label":"a","maxMultiplier":"2"}]}})",
                {}},
        BodyRow{"published as a number other than 0 is published",
                R"({"prices":{"published":2,"selections":[{"label":"a","maxMultiplier":"2"}]}})",
                {{"a", {"2", std::nullopt}}}},
        BodyRow{"published as 0 is not published",
                R"({"prices":{"published":0,"selections":[{"label":"a","maxMultiplier":"2"}]}})",
                {}},
        BodyRow{"published missing is not published",
                R"({"prices":{"selections":[{"label":"a","maxMultiplier":"2"}]}})",
                {}},
        BodyRow{"selections that are not an array give none",
                R"({"prices":{"published":true,"selections":{}}})",
                {}},
        BodyRow{"no price list", R"({"gameSlug":"virtual_cricket"})", {}},
        BodyRow{"a null price list", R"({"prices":null})", {}}, BodyRow{"an empty body", "", {}},
        BodyRow{"a body that is not JSON", "{not json", {}},
        BodyRow{"a body that goes on after its document", R"({"prices":null} {"x":1})", {}}),
    TestNames::From(&BodyRow::Why));

TEST(SportPricesRead, AddsToTheMapItIsGiven)
{
    // One label is absent from the body and one is present in it, so the test can tell adding to
    // the map apart from clearing it first.
    PriceMap into{{"kept", {"1.5", std::nullopt}}, {"total_over_185", {"1.1", std::nullopt}}};
    SportPrices::Read(
        Published(R"({"label":"total_over_185","maxMultiplier":"1.62","winChance":"0.5833153811"})"), into);
    // The old 1.1 entry had no win chance; the new one brings 1.62 together with its chance, while
    // "kept" is untouched.
    const PriceMap expected{{"kept", {"1.5", std::nullopt}}, {"total_over_185", {"1.62", "0.5833153811"}}};
    EXPECT_EQ(into, expected);
}

// ---- the request -----------------------------------------------------------------------------

struct SlugRow
{
    const char* Slug;
};

class SportPricesRequest : public ::testing::TestWithParam<SlugRow>
{
};

TEST_P(SportPricesRequest, IsOneUnauthenticatedGetOfTheSportsList)
{
    const std::string slug = GetParam().Slug;
    PricesWorld world;
    // Signing in gives the client a session that could be sent, which makes the header check below
    // meaningful.
    world.SignIn(7);
    world.Transport->ReplyJson(200, Published(""));
    // An empty published list is still an answer, so the callback hears one empty map.
    EXPECT_EQ(world.FetchAll(slug), std::vector<PriceMap>{PriceMap{}});
    // Guards the index below and shows that the fetch was neither repeated nor accompanied by
    // another request.
    ASSERT_EQ(world.Transport->Count(), 1U);
    const Platform::Net::HttpRequest& request = world.Transport->Requests()[0];
    EXPECT_EQ(request.Method, "GET");
    EXPECT_EQ(request.Url, "https://api.test/games/" + slug + "/prices");
    ASSERT_EQ(request.Headers.size(), 1U) << "no bearer token, even when signed in";
    EXPECT_EQ(request.Headers[0].Name, "Accept");
    EXPECT_EQ(request.Headers[0].Value, "application/json");
    EXPECT_TRUE(request.Body.empty());
}

// Covers a client error with a JSON body, a server error with plain text and a connection that
// gave no answer. All three must look the same to the caller: one callback with an empty map, so a
// screen waiting for prices is not left waiting.
TEST_P(SportPricesRequest, AFailedRequestGivesAnEmptyMapAndTheSportsWarning)
{
    const std::string slug = GetParam().Slug;
    const HttpResult failures[] = {HttpResult::Answered(404, R"({"error":"not_found"})"),
                                   HttpResult::Answered(500, "oops"),
                                   HttpResult::ConnectionFailure("timeout")};
    for (const HttpResult& failure : failures) {
        // A new world for each failure keeps the log empty at the start, so the count of one
        // belongs to this failure alone.
        PricesWorld world;
        world.Transport->Reply(failure);
        EXPECT_EQ(world.FetchAll(slug), std::vector<PriceMap>{PriceMap{}}) << failure.Status;
        // The warning begins with the slug, so the log tells which sport's prices failed. Only the
        // fixed start is matched, because what follows the dash depends on the failure.
        EXPECT_EQ(world.Log.Count(slug + ": price read failed \u2014 "), 1U) << failure.Status;
    }
}

INSTANTIATE_TEST_SUITE_P(Family, SportPricesRequest,
                         ::testing::Values(SlugRow{"virtual_cricket"}, SlugRow{"virtual_kabaddi"},
                                           SlugRow{"virtual_football"}),
                         TestNames::From(&SlugRow::Slug));

TEST(SportPricesTimeout, TheRequestTakesTheClientsConfiguredTimeout)
{
    PricesWorld world;
    Net::ApiConfigFields fields;
    fields.BaseUrl = "https://prices.test";
    fields.RequestTimeoutSeconds = 7;
    // Builds a second client over the world's storage and transport, so its own base URL and
    // timeout apply while its request is still recorded by the world.
    auto api = std::make_shared<Net::ApiClient>(
        std::make_shared<const Net::ApiConfig>(fields, "ApiConfig (test)"), world.Storage, world.Transport);
    world.Transport->ReplyJson(200, Published(""));
    int heard = 0;
    SportPrices::Fetch(
        api, "virtual_football", [&heard](PriceMap) { ++heard; }, world.Screen);
    world.Loop.RunUntilIdle();
    ASSERT_EQ(world.Transport->Count(), 1U);
    // The 7 set in the config must reach the request unchanged; a timeout fixed inside Fetch would
    // fail here.
    EXPECT_EQ(world.Transport->Requests()[0].TimeoutSeconds, 7);
    EXPECT_EQ(world.Transport->Requests()[0].Url, "https://prices.test/games/virtual_football/prices");
    EXPECT_EQ(heard, 1);
}

TEST(SportPricesFetch, EachFetchIsItsOwnRequestAndItsOwnMap)
{
    PricesWorld world;
    world.Transport->ReplyJson(200, Published(R"({"label":"a","maxMultiplier":"2"})"));
    // Replies are used in the order they were queued, so the first fetch gets the list and the
    // second gets the 404.
    world.Transport->ReplyJson(404, "");
    std::vector<PriceMap> maps;
    auto onReady = [&maps](PriceMap map) { maps.push_back(std::move(map)); };
    // Both fetches are started before the loop runs, so they are pending together rather than one
    // after the other.
    SportPrices::Fetch(world.Api, "virtual_kabaddi", onReady, world.Screen);
    SportPrices::Fetch(world.Api, "virtual_kabaddi", onReady, world.Screen);
    world.Loop.RunUntilIdle();
    EXPECT_EQ(world.Transport->Count(), 2U);
    // The second map is empty, so the "a" from the first answer was not carried over to the failed
    // fetch.
    EXPECT_EQ(maps, (std::vector<PriceMap>{PriceMap{{"a", {"2", std::nullopt}}}, PriceMap{}}));
}

// Leaves out the client, the slug and the callback in turn. Unlike a failed request, these calls
// don't even report an empty map, so a caller can't count on a callback after passing an
// incomplete set of arguments.
TEST(SportPricesFetch, MissingPrerequisitesSendNothingAndCallNothing)
{
    PricesWorld world;
    int heard = 0;
    auto onReady = [&heard](PriceMap) { ++heard; };
    SportPrices::Fetch(nullptr, "virtual_cricket", onReady, world.Screen);
    SportPrices::Fetch(world.Api, "", onReady, world.Screen);
    SportPrices::Fetch(world.Api, "virtual_cricket", nullptr, world.Screen);
    world.Loop.RunUntilIdle();
    EXPECT_EQ(world.Transport->Count(), 0U);
    EXPECT_EQ(heard, 0);
}

// A screen that closes while its list is on the way must not be called back: its cells are gone.
TEST(SportPricesFetch, AnAnswerAfterTheOwnerHasGoneReachesNobody)
{
    PricesWorld world;
    // One hold for each of the two requests, so both stay unanswered until the test releases them
    // by index.
    world.Transport->Hold();
    world.Transport->Hold();
    int closedHeard = 0;
    int openHeard = 0;
    // Held by pointer so the test can end this lifetime in the middle, while world.Screen lives
    // on.
    auto closing = std::make_unique<Platform::Lifetime>();
    SportPrices::Fetch(
        world.Api, "virtual_cricket", [&closedHeard](PriceMap) { ++closedHeard; }, *closing);
    SportPrices::Fetch(
        world.Api, "virtual_cricket", [&openHeard](PriceMap) { ++openHeard; }, world.Screen);
    world.Loop.RunUntilIdle();
    // Proves that both requests had really left before the owner goes; otherwise the test could
    // pass because nothing was sent.
    ASSERT_EQ(world.Transport->HeldCount(), 2U);
    // Must come before the releases: this is the moment the screen closes with its answer still on
    // the way.
    closing.reset();
    world.Transport->Release(0, HttpResult::Answered(200, Published(R"({"label":"a","maxMultiplier":"2"})")));
    world.Transport->Release(1, HttpResult::Answered(200, Published(R"({"label":"a","maxMultiplier":"2"})")));
    world.Loop.RunUntilIdle();
    EXPECT_EQ(closedHeard, 0);
    EXPECT_EQ(openHeard, 1) << "the same answer reaches an owner that is still there";
}

// Differs from the test above in timing: the lifetime is over before Fetch is called, so the
// request itself is held back and not just its callback.
TEST(SportPricesFetch, AnOwnerThatHasAlreadyEndedSendsNothing)
{
    PricesWorld world;
    Platform::Lifetime ended;
    ended.End();
    int heard = 0;
    SportPrices::Fetch(
        world.Api, "virtual_cricket", [&heard](PriceMap) { ++heard; }, ended);
    world.Loop.RunUntilIdle();
    EXPECT_EQ(world.Transport->Count(), 0U);
    EXPECT_EQ(heard, 0);
}

} // namespace
} // namespace Casino::Games::VirtualSports
