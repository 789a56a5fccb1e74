// Pool Number's frame: the fresh screen, the market board and sheet, and picking in the pool.
#include "PoolTestWorld.h"

#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace Casino::Games::PoolNumber::Testing {
namespace {

using Client::Feel::GameSound;
using Kind = Games::Testing::RecordingFeedback::Kind;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

using PoolFresh = PoolWorld;

// The fresh screen must be playable with no touch at all: a market that needs no picks, a stake
// within the balance and the action enabled.
TEST_F(PoolFresh, MajorityOddReadyAtOneHundredWithTheRailsAsked)
{
    Open();
    EXPECT_EQ(Text("market-name"), "MAJORITY ODD");
    // The line joins the row's ways to its band: 110 is at least 100, so it reads as wide and
    // carries no rare mark.
    EXPECT_EQ(Text("market-ways"), "110 / 220  ·  WIDE CHANCE, SMALL PAY");
    EXPECT_FALSE(Has("market-ways", "is-rare"));
    EXPECT_EQ(Text("verdict-word"), "READY");
    EXPECT_EQ(Text("verdict-head"), "MAJORITY ODD");
    EXPECT_EQ(Text("verdict-sub"), "Wins when two or three of the drawn balls are odd.");
    EXPECT_EQ(Text("slip-amount"), "100.00");
    EXPECT_EQ(Text("slip-action-label"), "DRAW");
    EXPECT_EQ(Text("balance-amount"), "1000.00");
    EXPECT_TRUE(Enabled("slip-action"));
    // Comparing the whole list proves that history was asked once and for 10 draws, not merely
    // that 10 was among the requests.
    EXPECT_EQ(client->HistoryLimits, (std::vector<int32_t>{10}));
    EXPECT_EQ(client->WinsAsked, 1);
    EXPECT_EQ(Cells().size(), 3U);
    ASSERT_NE(Find("well-12"), nullptr);
    EXPECT_FALSE(Enabled("well-1")) << "majority odd takes no numbers";
    EXPECT_EQ(feedback->Armed, 1);
}

// Within a group the rows keep the table's order, so the ways fall: any_three 136, exactly_two 27,
// straight 1. The groups themselves pull rows from different places in the table.
TEST_F(PoolFresh, TheBoardListsThreeGroupsInTableOrder)
{
    Open();
    std::vector<std::string> shown;
    // Headings and market rows are gathered in one walk, so the list also fixes which heading each
    // row stands under. Two separate queries would lose that.
    for (Platform::Ui::Element* child : Find("board")->Query<Platform::Ui::Element>()) {
        // Headings are told by their text and markets by their element name; a heading has to be a
        // Label for the cast to hold.
        if (child->HasClass("pn-screen__group")) shown.push_back(dynamic_cast<Label*>(child)->Text());
        if (child->HasClass("pn-screen__market")) shown.push_back(child->Name());
    }
    const std::vector<std::string> expected{"YOUR NUMBERS  ·  3",
                                            "market-any_three",
                                            "market-exactly_two",
                                            "market-straight",
                                            "YOUR NUMBERS  ·  2 OR 1",
                                            "market-any_two",
                                            "market-single",
                                            "market-pair",
                                            "NO NUMBERS  ·  PARITY & SUMS",
                                            "market-majority_odd",
                                            "market-high_sum",
                                            "market-low_sum",
                                            "market-same_parity",
                                            "market-very_high_sum",
                                            "market-very_low_sum",
                                            "market-all_odd",
                                            "market-all_even"};
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(Has("market-majority_odd", "is-selected"));
    // An empty name leaves the class as the only filter, searched inside this one row.
    const auto* ways = Find("market-straight")->Q<Label>({}, "pn-screen__row-ways");
    ASSERT_NE(ways, nullptr);
    EXPECT_EQ(ways->Text(), "1 / 220");
}

using PoolPicking = PoolWorld;

// Changing to a market with another count drops the picks instead of keeping some of them: three
// numbers cannot stand on a market that takes one.
TEST_F(PoolPicking, SingleAfterThreePicksOnAnyThreeClearsThePicks)
{
    Open();
    Press("market-change");
    EXPECT_TRUE(Has("sheet", "is-open"));
    Choose("any_three");
    EXPECT_FALSE(Has("sheet", "is-open"));
    // Touched out of order on purpose: 9, 2, 5 must be held as 2, 5, 9.
    Pick({9, 2, 5});
    EXPECT_EQ(screen->Picks(), (std::vector<int32_t>{2, 5, 9}));
    EXPECT_EQ(Text("verdict-word"), "READY");
    const auto filled = Find("picks")->Query<Platform::Ui::Element>({}, "is-filled");
    // An assert, because the next line indexes the list.
    ASSERT_EQ(filled.size(), 3U);
    EXPECT_EQ(filled[0]->Q<Label>()->Text(), "2") << "slots fill in ascending order";
    Choose("single");
    EXPECT_TRUE(screen->Picks().empty());
    // With the picks gone the verdict falls back from READY to PICK, and the prompt follows the
    // new count, spelled ONE here but a figure for pair.
    EXPECT_EQ(Text("verdict-word"), "PICK");
    EXPECT_EQ(Text("verdict-head"), "TOUCH ONE BALL IN THE POOL");
    EXPECT_FALSE(Enabled("slip-action")) << "the action waits for the market's count";
}

// A pick over the count is refused; it does not push out an older one. Touching a held number
// again releases it.
TEST_F(PoolPicking, AThirdPickOnPairIsRefusedAndAnUnpickClearsTheError)
{
    Open();
    Choose("pair");
    EXPECT_EQ(Text("verdict-head"), "TOUCH 2 BALLS IN THE POOL");
    // 3 and 8 fill the pair, so 11 brings up the error and leaves both picks and its own well as
    // they were.
    Pick({3, 8, 11});
    EXPECT_EQ(Text("slip-error"), "PAIR takes exactly 2.");
    EXPECT_TRUE(Has("slip", "is-error"));
    EXPECT_EQ(screen->Picks(), (std::vector<int32_t>{3, 8}));
    EXPECT_TRUE(Has("well-3", "is-selected"));
    EXPECT_FALSE(Has("well-11", "is-selected"));
    // 8 is already held, so this touch removes it, and the accepted change also wipes the error.
    Pick({8});
    EXPECT_EQ(Text("slip-error"), "");
    EXPECT_EQ(screen->Picks(), (std::vector<int32_t>{3}));
}

TEST_F(PoolPicking, AMarketWithoutNumbersTakesNoPickAndTheSameMarketOnlyClosesTheSheet)
{
    Open();
    // Drops the cues recorded while opening, so that an empty list below speaks for the touches
    // alone.
    feedback->Cues.clear();
    Pick({4});
    EXPECT_TRUE(screen->Picks().empty());
    EXPECT_TRUE(feedback->Cues.empty()) << "a tap on a well does nothing here";
    Press("market-change");
    // Choosing the market already in force counts as no change, so it makes no tick.
    Choose("majority_odd");
    EXPECT_FALSE(Has("sheet", "is-open"));
    EXPECT_TRUE(feedback->Cues.empty()) << "the current market again only closes the sheet";
    Choose("straight");
    // The list must hold exactly one tick, at the market's own level. The earlier touches were
    // silent, so it can only come from this choice.
    EXPECT_EQ(Volumes(GameSound::BetTick), (std::vector<float>{PoolNumberScreen::MarketTickLevel}));
    EXPECT_EQ(Text("market-ways"), "1 / 220  ·  RARE, BIG PAY");
    EXPECT_TRUE(Has("market-ways", "is-rare"));
    EXPECT_TRUE(Enabled("well-4"));
    // Without this the market's tick would still be in the list compared below.
    feedback->Cues.clear();
    Pick({4});
    EXPECT_EQ(Volumes(GameSound::BetTick), (std::vector<float>{PoolNumberScreen::PickTickLevel}));
}

// The press is answered, not ignored: no bet reaches the client, and the error names both the
// count needed and the count held.
TEST_F(PoolPicking, AnActionWithTheWrongCountSaysWhatTheMarketTakes)
{
    Open();
    Choose("any_three");
    Pick({1});
    Press("slip-action");
    EXPECT_TRUE(client->Bets.empty());
    EXPECT_EQ(Text("slip-error"), "ANY OF THREE takes exactly 3 — you have 1.");
}

// The sides follow the boxes once the cells' and wells' own margins have resolved, and then hold.
TEST_F(PoolPicking, CellsAndWellsTakeTheSideOfTheirBoxesWithTheirMargins)
{
    Open();
    // Gives the layout frames to settle; sides read right after opening could still lack the
    // margins.
    Run(64);
    Element* pool = Find("pool");
    const auto well = Find("well-1")->Resolved();
    const float hm = well.MarginLeft() + well.MarginRight();
    const float vm = well.MarginTop() + well.MarginBottom();
    // With margins of zero the formula below would pass even if they were never taken off.
    ASSERT_GT(vm, 0.0F) << "the sheet gives the wells margins";
    const Platform::Ui::Rect box = pool->ContentRect();
    // The pool is 4 wells across and 3 down, and the smaller share wins so that the wells fit both
    // ways.
    EXPECT_FLOAT_EQ(screen->WellSide(), std::min(box.Width / 4 - hm, box.Height / 3 - vm));
    // The side must also reach the element's resolved style, not just the screen's own figure.
    EXPECT_FLOAT_EQ(Find("well-1")->Resolved().Width(), screen->WellSide());

    const Platform::Ui::Rect row = Find("chute-row")->ContentRect();
    const auto cell = Cells()[0]->Resolved();
    // Three cells share the width, less the side margins; the row's full height is the other
    // limit, with no vertical margin taken off.
    EXPECT_FLOAT_EQ(screen->ChuteSide(),
                    std::min(row.Width / 3 - (cell.MarginLeft() + cell.MarginRight()), row.Height));
    const float chute = screen->ChuteSide();
    const float side = screen->WellSide();
    // More frames and a direct probe must change nothing. Sides that fed back into the boxes they
    // are worked from would drift here.
    Run(64);
    screen->ProbeLayout();
    EXPECT_FLOAT_EQ(screen->ChuteSide(), chute) << "a settled layout holds";
    EXPECT_FLOAT_EQ(screen->WellSide(), side);
}

} // namespace
} // namespace Casino::Games::PoolNumber::Testing
