#include "GameKit/Live/LiveTestSupport.h"
#include "GameKit/Live/PublishedPrices.h"
#include "Games/VirtualFootball/VfScreenTestWorld.h"

#include <gtest/gtest.h>

namespace Casino::Games::VirtualFootball {
namespace {

using Testing::VfScreenTestWorld;

// The screen reads the published list once as it starts: a priced cell shows the multiplier to
// two places with "×" and the published chance; a cell the list leaves out keeps no odds
// ("is-empty") and its catalogue chance; a chance published without a price changes nothing.
TEST(VfScreenPrices, PublishedPricesLandOnTheirCellsAndOthersStayEmpty)
{
    Live::Testing::KitWorld kit;
    Live::PublishedPrices::SetTransportForTests(kit.Transport);
    kit.Transport->ReplyJson(200, R"({"prices":{"published":true,"selections":[
        {"label":"result_home","maxMultiplier":"2.5000","winChance":"0.412"},
        {"label":"total_over_25","maxMultiplier":"1.8500"}]}})");
    VfScreenTestWorld w;
    w.Context.Api = kit.Api;
    w.Mount();
    kit.Loop.RunUntilIdle();
    w.Advance(10);
    Live::PublishedPrices::SetTransportForTests(nullptr);

    EXPECT_EQ(w.CellText("result_home", "vf__cell-odds"), "2.50\u00d7");
    EXPECT_EQ(w.CellText("result_home", "vf__cell-chance"), "41.20%");
    EXPECT_EQ(w.CellText("total_over_25", "vf__cell-odds"), "1.85\u00d7");
    ASSERT_NE(w.CellOf("result_draw"), nullptr);
    ASSERT_NE(w.CellOf("total_over_25"), nullptr);
    for (const VfBet& bet : VfBoard::All()) {
        if (bet.Key() == "total_over_25") {
            EXPECT_EQ(w.CellText(bet.Key(), "vf__cell-chance"), bet.ChanceLabel());
        }
        if (bet.Key() != "result_draw") continue;
        EXPECT_EQ(w.CellText(bet.Key(), "vf__cell-odds"), "");
        EXPECT_TRUE(
            VfScreenTestWorld::LabelWithClass(w.CellOf(bet.Key()), "vf__cell-odds")->HasClass("is-empty"));
        EXPECT_EQ(w.CellText(bet.Key(), "vf__cell-chance"), bet.ChanceLabel());
    }
}

} // namespace
} // namespace Casino::Games::VirtualFootball
