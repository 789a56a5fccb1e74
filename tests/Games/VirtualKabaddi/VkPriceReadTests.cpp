/*
 * Runs VkPrices::Fetch over a scripted transport and checks both ends of the read: the request
 * that goes out and the price map handed to the callback. A test scripts its reply first, then
 * fetches, then runs the world's loop until idle, and looks at the collected maps after that.
 */
#include "Games/VirtualKabaddi/VkPrices.h"

#include "GameKit/Live/LiveTestSupport.h"
#include "GameKit/Live/PublishedPrices.h"
#include "Platform/Async/Lifetime.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::VirtualKabaddi {
namespace {

using PriceMap = VkPrices::PriceMap;

// The kit's world with the price reads going through its scripted transport.
struct DuelPricesWorld : Live::Testing::KitWorld
{
    // The transport is set through a static call, so it outlives this object unless the destructor
    // puts null back; without that, a later test would still read through this world's transport.
    // Copying is deleted because a copy's destructor would reset it while the first world was
    // still in use.
    DuelPricesWorld() { Live::PublishedPrices::SetTransportForTests(Transport); }
    ~DuelPricesWorld() { Live::PublishedPrices::SetTransportForTests(nullptr); }
    DuelPricesWorld(const DuelPricesWorld&) = delete;
    DuelPricesWorld& operator=(const DuelPricesWorld&) = delete;
};

TEST(VkPriceRead, ReadsTheDuelsOwnListByBoardKeyWithoutASession)
{
    DuelPricesWorld world;
    world.SignIn(7);
    // The two rows differ on purpose: a multiplier sent as a string keeps its trailing zeros
    // ("1.8400"), one sent as a number becomes the text "2.58", and a missing winChance becomes
    // nullopt.
    world.Transport->ReplyJson(200, R"({"prices":{"published":true,"selections":[
        {"label":"winner_a","maxMultiplier":"1.8400","winChance":"0.5148573219"},
        {"label":"super_no","maxMultiplier":2.58}]}})");
    Platform::Lifetime screen;
    std::vector<PriceMap> maps;
    VkPrices::Fetch(
        world.Api, [&](PriceMap map) { maps.push_back(std::move(map)); }, screen);
    world.Loop.RunUntilIdle();

    ASSERT_EQ(world.Transport->Count(), 1U);
    const auto& request = world.Transport->Requests()[0];
    EXPECT_TRUE(request.Url.ends_with("/games/virtual_kabaddi/prices")) << request.Url;
    ASSERT_EQ(request.Headers.size(), 1U) << "no bearer token, even when signed in";
    EXPECT_EQ(request.Headers[0].Name, "Accept");
    ASSERT_EQ(maps.size(), 1U);
    const PriceMap expected{{"winner_a", {"1.8400", "0.5148573219"}}, {"super_no", {"2.58", std::nullopt}}};
    EXPECT_EQ(maps[0], expected);
}

TEST(VkPriceRead, AFailedReadWarnsInTheDuelsNameAndGivesNoPrices)
{
    DuelPricesWorld world;
    world.Transport->ReplyJson(404, R"({"error":"not_found"})");
    Platform::Lifetime screen;
    std::vector<PriceMap> maps;
    VkPrices::Fetch(
        world.Api, [&](PriceMap map) { maps.push_back(std::move(map)); }, screen);
    world.Loop.RunUntilIdle();
    // A failure still calls back, once, with an empty map. Comparing the whole vector catches a
    // missing call as well as a second one.
    EXPECT_EQ(maps, std::vector<PriceMap>{PriceMap{}});
    EXPECT_TRUE(world.Log.Contains("virtual_kabaddi: price read failed \u2014 "))
        << "the kit's warning, this slug";
}

} // namespace
} // namespace Casino::Games::VirtualKabaddi
