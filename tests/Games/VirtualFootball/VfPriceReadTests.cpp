/*
 * Two price fetches run against a scripted transport, the first answered with a published list and
 * the second with a 404, and the test checks the address asked, the maps handed back and the
 * warning logged.
 */
#include "Games/VirtualFootball/VfPrices.h"

#include "GameKit/Live/LiveTestSupport.h"
#include "GameKit/Live/PublishedPrices.h"
#include "Platform/Async/Lifetime.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::VirtualFootball {
namespace {

using PriceMap = VfPrices::PriceMap;

// The kit reads and words every price list; what football must get right is its own slug, both
// in the path it asks and in the warning it leaves.
TEST(VfPriceRead, AsksForTheMatchesListAndWarnsInItsName)
{
    Live::Testing::KitWorld world;
    Live::PublishedPrices::SetTransportForTests(world.Transport);
    world.Transport->ReplyJson(200, R"({"prices":{"published":true,"selections":[
        {"label":"result_home","maxMultiplier":"2.5000","winChance":"0.3800000000"},
        {"label":"cs_6_6","maxMultiplier":9000}]}})");
    world.Transport->ReplyJson(404, R"({"error":"not_found"})");
    Platform::Lifetime screen;
    std::vector<PriceMap> maps;
    VfPrices::Fetch(
        world.Api, [&](PriceMap map) { maps.push_back(std::move(map)); }, screen);
    VfPrices::Fetch(
        world.Api, [&](PriceMap map) { maps.push_back(std::move(map)); }, screen);
    world.Loop.RunUntilIdle();
    // The transport is set through a static call, so it is cleared before the checks: a failing
    // ASSERT returns at once and would skip a reset placed below it.
    Live::PublishedPrices::SetTransportForTests(nullptr);

    ASSERT_EQ(world.Transport->Count(), 2U);
    EXPECT_TRUE(world.Transport->Requests()[0].Url.ends_with("/games/virtual_football/prices"))
        << world.Transport->Requests()[0].Url;
    // A multiplier sent as the number 9000 arrives as the text "9000", and a missing winChance
    // becomes nullopt.
    const PriceMap published{{"result_home", {"2.5000", "0.3800000000"}}, {"cs_6_6", {"9000", std::nullopt}}};
    // The failed read still calls back, with an empty map.
    EXPECT_EQ(maps, (std::vector<PriceMap>{published, PriceMap{}}));
    EXPECT_EQ(world.Log.Count("virtual_football: price read failed \u2014 "), 1U);
}

} // namespace
} // namespace Casino::Games::VirtualFootball
