/*
 * Drives the price fetch over a scripted transport and checks what its callback receives. Each
 * test scripts or holds the reply, starts the fetch with a lifetime, then runs the loop until
 * idle, since the assertions rely on the answer having been delivered by then. The cases cover a
 * good list, a failed read and an answer that comes after the lifetime has ended.
 */
#include "Games/VirtualCricket/VcPrices.h"

#include "GameKit/Live/LiveTestSupport.h"
#include "GameKit/Live/PublishedPrices.h"
#include "Games/VirtualCricket/VcBoard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::VirtualCricket {
namespace {

using Platform::Net::HttpResult;

// The kit's world with the price reads going through its scripted transport.
struct PricesWorld : Live::Testing::KitWorld
{
    // The transport override is static, so it outlives this object unless the destructor clears
    // it; otherwise the next test would inherit this one's transport.
    PricesWorld() { Live::PublishedPrices::SetTransportForTests(Transport); }
    ~PricesWorld() { Live::PublishedPrices::SetTransportForTests(nullptr); }
};

TEST(VcPricesFetch, ReadsTheCricketListByTheCardsKeys)
{
    PricesWorld world;
    world.SignIn(7);
    world.Transport->ReplyJson(200, R"({"prices":{"published":true,"selections":[
      {"label":"total_over_185","maxMultiplier":"1.6200","winChance":"0.5833153811"},
      {"label":"six_no","maxMultiplier":4.03}]}})");
    Platform::Lifetime screen;
    std::vector<VcPrices::PriceMap> heard;
    VcPrices::Fetch(
        world.Api, [&](VcPrices::PriceMap map) { heard.push_back(std::move(map)); }, screen);
    world.Loop.RunUntilIdle();

    ASSERT_EQ(world.Transport->Count(), 1U);
    const Platform::Net::HttpRequest& request = world.Transport->Requests()[0];
    EXPECT_EQ(request.Url, "https://api.test/games/virtual_cricket/prices");
    ASSERT_EQ(request.Headers.size(), 1U) << "no bearer token, even when signed in";
    EXPECT_EQ(request.Headers[0].Name, "Accept");
    ASSERT_EQ(heard.size(), 1U);
    const VcPrices::PriceMap& prices = heard[0];
    ASSERT_EQ(prices.size(), 2U);
    EXPECT_NE(VcBoard::Find(prices.begin()->first), nullptr) << "the labels are the card's keys";
    // Text values keep their digits as sent, trailing zeros included; below, the JSON number 4.03
    // becomes the text "4.03" and an absent chance becomes nullopt.
    EXPECT_EQ(prices.at("total_over_185"), (VcPrice{"1.6200", "0.5833153811"}));
    EXPECT_EQ(prices.at("six_no"), (VcPrice{"4.03", std::nullopt}));
}

TEST(VcPricesFetch, AFailedReadWarnsInTheCricketsName)
{
    PricesWorld world;
    world.Transport->Reply(HttpResult::Answered(404, R"({"error":"not_found"})"));
    Platform::Lifetime screen;
    std::vector<VcPrices::PriceMap> heard;
    VcPrices::Fetch(
        world.Api, [&](VcPrices::PriceMap map) { heard.push_back(std::move(map)); }, screen);
    world.Loop.RunUntilIdle();
    // One empty map, not an empty vector: the callback still runs once when the read fails.
    EXPECT_EQ(heard, std::vector<VcPrices::PriceMap>{VcPrices::PriceMap{}});
    EXPECT_EQ(world.Log.Count("virtual_cricket: price read failed \u2014 "), 1U);
}

TEST(VcPricesFetch, AnAnswerAfterTheScreenHasGoneReachesNobody)
{
    PricesWorld world;
    world.Transport->Hold();
    // Held by pointer so the lifetime can end mid-test, between the request and its answer.
    auto screen = std::make_unique<Platform::Lifetime>();
    bool heard = false;
    VcPrices::Fetch(
        world.Api, [&](const VcPrices::PriceMap&) { heard = true; }, *screen);
    world.Loop.RunUntilIdle();
    // Proves a request is really waiting; without it the final check would also pass if nothing
    // had been sent.
    ASSERT_EQ(world.Transport->HeldCount(), 1U);
    screen.reset();
    world.Transport->Release(0,
                             HttpResult::Answered(200, R"({"prices":{"published":true,"selections":[]}})"));
    world.Loop.RunUntilIdle();
    EXPECT_FALSE(heard);
}

} // namespace
} // namespace Casino::Games::VirtualCricket
