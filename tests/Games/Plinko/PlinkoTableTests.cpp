// The board and its paytable on the screen: chips, the bucket row and its chance bars, the top
// and priced note, the odds line, and paytable answers that are stale, for another board or failed.
#include "Games/Plinko/PlinkoCabinetArt.h"
#include "PlinkoTestWorld.h"

#include <gtest/gtest.h>

namespace Casino::Games::Plinko {
namespace {

using Testing::PlinkoWorld;
using Testing::TableOf;

class PlinkoTableScreen : public PlinkoWorld
{
protected:
    // Collects the texts printed on the buckets in the order the query finds them, which the tests
    // below index as bucket numbers.
    [[nodiscard]] std::vector<std::string> Faces() const
    {
        std::vector<std::string> faces;
        for (auto* label : Find("buckets")->Query<Platform::Ui::Label>({}, "plinko-screen__bucket-label"))
            faces.push_back(label->Text());
        return faces;
    }
    // Counts by class and not by label text, so it follows the state the styling uses. It serves
    // as the measure of whether a paytable was adopted.
    [[nodiscard]] int Unknown() const
    {
        int n = 0;
        for (auto* bucket : Buckets())
            n += bucket->HasClass("is-unknown") ? 1 : 0;
        return n;
    }
};

TEST_F(PlinkoTableScreen, AnEightRowBoardStartsUnpricedWithItsOddsAndChanceBars)
{
    Open();
    ASSERT_EQ(Buckets().size(), 9U);
    EXPECT_EQ(Unknown(), 9);
    EXPECT_TRUE(Buckets().back()->HasClass("is-last"));
    EXPECT_EQ(Text("board-top"), "\u2014");
    EXPECT_EQ(Text("board-note"), "0 of 9 priced");
    // Of the 2^8 = 256 paths, C(8,4) = 70 end in the centre, which is 27.3 percent, and one ends
    // in each edge bucket. The odds come from the row count alone, so they are shown before any
    // price is known.
    EXPECT_EQ(Text("odds"), "9 buckets  \u00B7  centre 27.3%  \u00B7  edge 1 in 256");
    EXPECT_EQ(Text("status"), "DROP A BALL \u2014 8 ROWS \u00B7 LOW");
    auto* edge = Buckets()[0]->Q<Platform::Ui::Element>({}, "plinko-screen__bucket-chance");
    ASSERT_NE(edge, nullptr);
    // The height is read from the element's style and not from a laid-out size. It is held as a
    // variant, so both the property and its type are checked before the value is used.
    const auto* height = edge->Style().Get(Platform::Ui::PropertyId::Height);
    ASSERT_NE(height, nullptr);
    const auto* length = std::get_if<Platform::Ui::Length>(height);
    ASSERT_NE(length, nullptr);
    // Bars are scaled to the centre bucket and not to the total: the edge is 1 / 70 of full
    // height, about 1.43 percent, where its real chance is 1 / 256.
    EXPECT_NEAR(length->Value, 100.0f / 70, 1e-3) << "C(8,0) / C(8,4)";
    EXPECT_EQ(length->Unit, Platform::Ui::LengthUnit::Percent);
    EXPECT_TRUE(Buckets()[0]->ChildOfExactType<PlinkoBucketArt>() != nullptr);
}

TEST_F(PlinkoTableScreen, APaytableFillsTheBucketsAndTheTopOnceEveryEntryIsKnown)
{
    Open();
    SCOPED_TRACE("16 rows");
    Press("rows-16");
    EXPECT_TRUE(Has("rows-16", "is-selected"));
    EXPECT_FALSE(Has("rows-8", "is-selected"));
    ASSERT_EQ(Buckets().size(), 17U);
    EXPECT_EQ(Unknown(), 17);
    // C(16,8) = 12870 of 65536 paths, or 19.6 percent.
    EXPECT_EQ(Text("odds"), "17 buckets  \u00B7  centre 19.6%  \u00B7  edge 1 in 65,536");
    std::vector<std::string> table(17, "0.5");
    // One gap at bucket 8 and two edges at 1000. The highest multiplier is thus already in the
    // table, yet the top must stay a dash until the gap is filled, since an unknown bucket could
    // pay more.
    table[0] = table[16] = "1000";
    table[1] = "26";
    table[8] = "";
    ASSERT_EQ(client->Tables.back().Rows, 16);
    client->Tables.back().Answer(TableOf(16, PlinkoRisk::Low, table));
    Frame();
    EXPECT_EQ(Text("board-top"), "\u2014") << "one bucket still missing";
    EXPECT_EQ(Text("board-note"), "16 of 17 priced");
    EXPECT_EQ(Unknown(), 1);
    EXPECT_TRUE(Buckets()[8]->HasClass("is-unknown"));
    EXPECT_TRUE(Buckets()[7]->HasClass("is-cold"));
    EXPECT_TRUE(Buckets()[1]->HasClass("is-tier-max"));
    // Bucket faces shorten thousands to fit, so 1000 reads 1k here while the board's top line
    // prints 1000x in full.
    EXPECT_EQ(Faces()[0], "1k");
    EXPECT_EQ(Faces()[7], "0.5");

    table[8] = "0.2";
    Press("rows-16"); // the selected chip again asks afresh
    client->Tables.back().Answer(TableOf(16, PlinkoRisk::Low, table));
    Frame();
    EXPECT_EQ(Text("board-top"), "1000x");
    EXPECT_TRUE(Has("board-note", "is-empty"));
    EXPECT_EQ(Text("board-note"), "");
}

// An answer has to match the newest request, the board on show and a successful result before its
// prices or its ceiling are taken. The three rejected answers each carry a full table and a
// ceiling of 50, so adopting any of them would show up in the checks.
TEST_F(PlinkoTableScreen, StaleFailedAndOtherBoardAnswersAreDropped)
{
    Open();
    const std::size_t first = client->Tables.size() - 1;
    // Each press asks for its own table: first 12 rows at low risk, then 12 rows at high risk. The
    // request at last - 1 is therefore the low-risk one.
    Press("rows-12");
    Press("risk-high");
    const std::size_t last = client->Tables.size() - 1;
    ASSERT_EQ(client->Tables[last].Rows, 12);
    ASSERT_EQ(client->Tables[last].Risk, PlinkoRisk::High);
    // The 8-row answer arrives late: no longer the board on show.
    client->Tables[first].Answer(TableOf(8, PlinkoRisk::Low, std::vector<std::string>(9, "2"), "50.0000"));
    // The 12-row low answer is for the latest request but is stale by sequence.
    client->Tables[last - 1].Answer(
        TableOf(12, PlinkoRisk::Low, std::vector<std::string>(13, "3"), "50.0000"));
    PlinkoTable failed = TableOf(12, PlinkoRisk::High, std::vector<std::string>(13, "4"), "50.0000");
    failed.Error = "network_unreachable";
    // Copied out so that it can be called twice, and so that it outlives a change to the Tables
    // list if answering leads to another request.
    auto answer = client->Tables[last].Answer;
    answer(failed);
    Frame();
    EXPECT_EQ(Unknown(), 13) << "nothing adopted";
    EXPECT_EQ(screen->Ceiling(), Platform::Decimal::Zero);
    EXPECT_EQ(Text("slip-error"), "") << "a failed paytable says nothing";
    // The same callback now succeeds and is adopted, so the failure before it did not use up or
    // cancel the request. It also shows that the earlier checks did not pass merely because the
    // answers never reached the screen.
    answer(TableOf(12, PlinkoRisk::High, std::vector<std::string>(13, "4"), "50.0000"));
    Frame();
    EXPECT_EQ(Unknown(), 0);
    EXPECT_EQ(screen->Ceiling(), Platform::Decimal(50));
}

// The label names what the next press will do, so it reads HIDE while the panel is open. The
// second press has to restore both the label and the selected look.
TEST_F(PlinkoTableScreen, TheStatsToggleOpensThePanelAndTurnsItsFace)
{
    Open();
    EXPECT_EQ(Text("context-toggle-label"), "STATS");
    Press("context-toggle");
    EXPECT_TRUE(Has("context", "is-open"));
    EXPECT_EQ(Text("context-toggle-label"), "HIDE");
    EXPECT_TRUE(Has("context-toggle", "is-selected"));
    Press("context-toggle");
    EXPECT_EQ(Text("context-toggle-label"), "STATS");
    EXPECT_FALSE(Has("context-toggle", "is-selected"));
}

} // namespace
} // namespace Casino::Games::Plinko
