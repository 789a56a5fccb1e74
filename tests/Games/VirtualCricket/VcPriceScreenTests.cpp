// The published prices on the cricket cells: the multiplier with two decimals and "×", the win
// chance as a percentage in place of the card's, and a cell the list leaves out showing no price
// and its card chance.

#include "VcScreenTestWorld.h"

#include "GameKit/Live/PublishedPrices.h"
#include "Net/Rest/RestTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Casino::Games::VirtualCricket::Testing {
namespace {

struct PriceRow
{
    const char* Key;
    const char* Odds;   // the odds label's text; empty: no price ("is-empty")
    const char* Chance; // the chance label's text; null: the card's own
};

TEST(VcPriceScreen, PublishedPricesAndChancesLandOnTheirCells)
{
    auto transport = std::make_shared<Net::Testing::FakeTransport>();
    Live::PublishedPrices::SetTransportForTests(transport);
    transport->ReplyJson(200, R"({"prices":{"published":true,"selections":[
      {"label":"result_a","maxMultiplier":"1.9","winChance":"0.5"},
      {"label":"six_no","maxMultiplier":"4.0300"},
      {"label":"total_over_185","maxMultiplier":"1.6200","winChance":"0.4125"}]}})");
    const PriceRow rows[] = {
        {"result_a", "1.90\u00d7", "50.00%"},
        // No chance published: the card's own stays.
        {"six_no", "4.03\u00d7", nullptr},
        {"total_over_185", "1.62\u00d7", "41.25%"},
        // Left out of the list: no price, the card's chance.
        {"result_b", "", nullptr},
    };
    {
        VcScreenTestWorld w;
        w.Context.Api = std::make_shared<Net::ApiClient>(
            Net::Testing::TestConfig(), std::make_shared<Net::Testing::MemoryTokenStorage>(), transport);
        w.Mount();
        w.Advance(20);
        ASSERT_EQ(transport->Count(), 1u);
        EXPECT_NE(transport->Requests()[0].Url.find("/games/virtual_cricket/prices"), std::string::npos);
        for (const PriceRow& row : rows) {
            SCOPED_TRACE(row.Key);
            const auto odds = w.Cell(row.Key)->Query<Platform::Ui::Label>({}, "vc__cell-odds");
            ASSERT_EQ(odds.size(), 1u);
            EXPECT_EQ(odds[0]->Text(), row.Odds);
            EXPECT_EQ(odds[0]->HasClass("is-empty"), std::string(row.Odds).empty());
            const VcBet* bet = VcBoard::Find(row.Key);
            ASSERT_NE(bet, nullptr);
            EXPECT_EQ(w.Text("chance-" + std::string(row.Key)),
                      row.Chance != nullptr ? std::string(row.Chance) : bet->ChanceLabel());
        }
    }
    Live::PublishedPrices::SetTransportForTests(nullptr);
}

} // namespace
} // namespace Casino::Games::VirtualCricket::Testing
