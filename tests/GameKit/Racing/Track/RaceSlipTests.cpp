/*
 * Checks a race's betting slip against a small element tree: a bet enters with Add, gets its id
 * through Accept and ends in Settle or Refuse, and the tests read the outcome from row classes and
 * label texts. Two handles are in play: the key returned by Add serves Accept and Refuse, while
 * Settle and RowOf take the id that Accept was given. SlipWorld builds the tree and the slip over
 * it, and a table of WonRow cases covers how a settled row is judged and worded.
 */
#include "GameKit/Racing/Track/RaceSlip.h"

#include "Platform/Core/Decimal.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Style/InlineStyle.h"
#include "Platform/Ui/Tree/Element.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::Racing {
namespace {

using Platform::Decimal;
using Platform::Ui::Element;
using Platform::Ui::Label;

Decimal D(const char* text)
{
    return Decimal::Parse(text);
}

// A root with "slip" and "slip-empty", and a slip whose amounts read "A" + two decimals (so the
// texts show which amount went where without the process's currency).
struct SlipWorld
{
    // Build runs inside the initialiser of Slip, so the root already holds both named children
    // when the slip is constructed over it. The 12 at the end of the rules is the greatest number
    // of rows shown.
    explicit SlipWorld(RaceSlipRules::WonBy won = RaceSlipRules::WonBy::BetFlag, const char* prefix = "hr")
        : Slip(Build(Root, SlipList, Empty),
               RaceSlipRules{prefix, won, [](const Decimal& v) { return "A" + v.ToString("0.00"); }, 12})
    {
    }

    // Fills the two pointers passed in and returns the root, so that one expression can prepare
    // the tree and hand it to the slip.
    static Element* Build(Element& root, std::shared_ptr<Element>& slip, std::shared_ptr<Label>& empty)
    {
        slip = std::make_shared<Element>();
        slip->SetName("slip");
        empty = std::make_shared<Label>("No bets yet");
        empty->SetName("slip-empty");
        root.Add(slip);
        root.Add(empty);
        return &root;
    }

    [[nodiscard]] bool EmptyShown() const
    {
        // A missing inline display, or one not held as an int keyword, counts as shown; the line
        // is hidden when the stored keyword is Display::None.
        const auto* value = Empty->Style().Get(Platform::Ui::PropertyId::Display);
        const auto* keyword = value != nullptr ? std::get_if<int>(value) : nullptr;
        return keyword == nullptr || *keyword != static_cast<int>(Platform::Ui::Display::None);
    }
    [[nodiscard]] std::string NameAt(std::size_t i) const
    {
        // The label class carries the "hr" prefix, so this fits worlds built with the default
        // prefix, and i must be the index of a row still in the list.
        return SlipList->ChildAt(i)->Q<Label>({}, "hr__slip-name")->Text();
    }
    [[nodiscard]] static std::string AmountOf(Element* row, const char* prefix = "hr")
    {
        return row->Q<Label>({}, std::string(prefix) + "__slip-amount")->Text();
    }

    // Declaration order matters here: members are constructed from top to bottom, and the
    // initialiser of Slip writes to the three above it. Moved first, Slip would have Build work on
    // members not yet constructed.
    Element Root;
    std::shared_ptr<Element> SlipList;
    std::shared_ptr<Label> Empty;
    RaceSlip Slip;
};

TEST(RaceSlipRows, GoPendingThenStakedThenSettledAndARefusedOneLeaves)
{
    SlipWorld world;
    EXPECT_TRUE(world.EmptyShown());
    // The keys a and b stand for the rows until the bets have ids; b is refused below without ever
    // getting one.
    const auto a = world.Slip.Add("WIN  Ash", "Finishes first  ·  50.00%", D("100"));
    const auto b = world.Slip.Add("PLACE  Birch", "Finishes first or second  ·  60.00%", D("20"));
    EXPECT_FALSE(world.EmptyShown());
    ASSERT_EQ(world.Slip.Shown(), 2u);
    EXPECT_EQ(world.NameAt(0), "PLACE  Birch") << "newest on top";
    // New rows go in at index 0, so the first bet has moved to index 1. The pointer is kept to
    // show that the same element changes state through Accept and Settle.
    Element* rowA = world.SlipList->ChildAt(1);
    EXPECT_TRUE(rowA->HasClass("hr__slip-row"));
    EXPECT_TRUE(rowA->HasClass(RaceSlip::kPending));
    EXPECT_EQ(rowA->Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_EQ(rowA->Q<Label>({}, "hr__slip-chance")->Text(), "Finishes first  ·  50.00%");
    EXPECT_TRUE(rowA->Q<Label>({}, "hr__slip-amount")->HasClass("t-num"));
    EXPECT_EQ(SlipWorld::AmountOf(rowA), "A100.00");

    world.Slip.Accept(a, 71);
    EXPECT_FALSE(rowA->HasClass(RaceSlip::kPending));
    EXPECT_TRUE(rowA->HasClass(RaceSlip::kStaked));
    EXPECT_EQ(world.Slip.RowOf(71), rowA);

    world.Slip.Refuse(b);
    EXPECT_EQ(world.Slip.Shown(), 1u);
    EXPECT_EQ(world.NameAt(0), "WIN  Ash");

    // The result is given as stake, payout, multiplier and won flag. A payout of 250 on a stake of
    // 100 reads as the payout with a plus, followed by the multiplier.
    EXPECT_TRUE(world.Slip.Settle(71, {D("100"), D("250"), D("2.5"), true}));
    EXPECT_FALSE(rowA->HasClass(RaceSlip::kStaked));
    EXPECT_TRUE(rowA->HasClass(RaceSlip::kWon));
    EXPECT_EQ(SlipWorld::AmountOf(rowA), "+A250.00  \u00B7  2.50\u00D7");

    // Refuse by key also takes off a row that has already settled, and its bet id stops working
    // with it.
    world.Slip.Refuse(a);
    EXPECT_TRUE(world.EmptyShown()) << "the last row gone shows the empty line again";
    EXPECT_FALSE(world.Slip.Settle(71, {D("100"), D("250"), D("2.5"), true})) << "a refused row is forgotten";
}

TEST(RaceSlipRows, OnlyAcceptedBetsSettleAndEachByItsOwnId)
{
    SlipWorld world;
    const auto a = world.Slip.Add("WIN  Ash", "", D("10"));
    const auto b = world.Slip.Add("WIN  Birch", "", D("30"));
    world.Slip.Accept(b, 5);
    // Id 4 is not yet tied to a row, so Settle returns false and row a stays pending with its
    // plain stake. Once a is accepted as 4, the same call succeeds.
    EXPECT_FALSE(world.Slip.Settle(4, {D("10"), D("0"), D("0"), false})) << "a pending row has no bet yet";
    EXPECT_TRUE(world.Slip.Settle(5, {D("30"), D("0"), D("0"), false}));
    Element* rowB = world.SlipList->ChildAt(0);
    Element* rowA = world.SlipList->ChildAt(1);
    EXPECT_TRUE(rowB->HasClass(RaceSlip::kLost));
    // A bet that pays nothing shows its stake behind U+2212, the true minus sign, not a hyphen.
    EXPECT_EQ(SlipWorld::AmountOf(rowB), "\u2212A30.00");
    EXPECT_TRUE(rowA->HasClass(RaceSlip::kPending));
    EXPECT_EQ(SlipWorld::AmountOf(rowA), "A10.00");
    world.Slip.Accept(a, 4);
    EXPECT_TRUE(world.Slip.Settle(4, {D("10"), D("0"), D("0"), false}));
}

TEST(RaceSlipRows, TheThirteenthPushesTheOldestOffWhichStillSettles)
{
    SlipWorld world;
    std::vector<RaceSlip::RowKey> rows;
    for (int i = 1; i <= 13; ++i) {
        rows.push_back(world.Slip.Add("WIN  " + std::to_string(i), "", D("10")));
        // Bet i gets id 100 + i, so the ids run from 101 to 113 and the row pushed off by the
        // thirteenth Add is the one with id 101.
        world.Slip.Accept(rows.back(), 100 + i);
    }
    EXPECT_EQ(world.Slip.Shown(), 12u);
    EXPECT_EQ(world.SlipList->ChildCount(), 12u);
    EXPECT_EQ(world.NameAt(0), "WIN  13");
    EXPECT_EQ(world.NameAt(11), "WIN  2") << "the first bet left the slip";
    // Accepted counts bets, not visible rows, so it reads 13 while 12 rows are shown.
    EXPECT_EQ(world.Slip.Accepted(), 13u);
    ASSERT_TRUE(world.Slip.Settle(101, {D("10"), D("30"), D("3"), true}))
        << "the pushed-off bet still settles";
    // RowOf still finds the element after it has left the list, which means the slip keeps hold of
    // rows it no longer shows.
    EXPECT_TRUE(world.Slip.RowOf(101)->HasClass(RaceSlip::kWon));

    world.Slip.Clear();
    EXPECT_EQ(world.SlipList->ChildCount(), 0u);
    EXPECT_EQ(world.Slip.Accepted(), 0u);
    EXPECT_TRUE(world.EmptyShown());
    // Id 113 was accepted and never settled, so the false here comes from Clear alone.
    EXPECT_FALSE(world.Slip.Settle(113, {D("10"), D("30"), D("3"), true}))
        << "a new race forgets the old bets";
}

// One settled bet and its expected reading. Flag is what the result carries, Won is the verdict
// wanted from Rule, and the two may differ.
struct WonRow
{
    const char* Why;
    RaceSlipRules::WonBy Rule;
    const char* Stake;
    const char* Payout;
    const char* Multiplier;
    bool Flag;
    bool Won;
    const char* Amount;
};

class RaceSlipWon : public ::testing::TestWithParam<WonRow>
{
};

TEST_P(RaceSlipWon, FollowsTheGamesRuleAndWritesThePayoutOrTheStake)
{
    const WonRow& row = GetParam();
    // The "dr" prefix shows that the row and label classes are built from the rules' prefix and
    // not fixed to "hr".
    SlipWorld world(row.Rule, "dr");
    const auto key = world.Slip.Add("WIN  Ash", "", Decimal::Parse(row.Stake));
    world.Slip.Accept(key, 9);
    ASSERT_TRUE(world.Slip.Settle(9, {Decimal::Parse(row.Stake), Decimal::Parse(row.Payout),
                                      Decimal::Parse(row.Multiplier), row.Flag}));
    Element* element = world.Slip.RowOf(9);
    EXPECT_TRUE(element->HasClass("dr__slip-row"));
    EXPECT_EQ(element->HasClass(RaceSlip::kWon), row.Won) << row.Why;
    EXPECT_EQ(element->HasClass(RaceSlip::kLost), !row.Won) << row.Why;
    EXPECT_EQ(SlipWorld::AmountOf(element, "dr"), row.Amount) << row.Why;
}

using WonBy = RaceSlipRules::WonBy;
// Verdict and text are decided apart: a payout of 50 on 100 without the flag is lost yet reads
// "+A50.00", since any payout above zero in this table is written with a plus. The multiplier is
// for display here: 1.0001 shows as 1.00 although the bet is won.
INSTANTIATE_TEST_SUITE_P(
    Table, RaceSlipWon,
    ::testing::Values(WonRow{"the flag: a paid-back stake flagged won is won", WonBy::BetFlag, "100", "100",
                             "1", true, true, "+A100.00  \u00B7  1.00\u00D7"},
                      WonRow{"above the stake: a paid-back stake is lost, with its plus",
                             WonBy::PayoutAboveStake, "100", "100", "1", true, false,
                             "+A100.00  \u00B7  1.00\u00D7"},
                      WonRow{"above the stake: one cent more is won", WonBy::PayoutAboveStake, "100",
                             "100.01", "1.0001", false, true, "+A100.01  \u00B7  1.00\u00D7"},
                      WonRow{"the flag: unflagged with a payout is lost", WonBy::BetFlag, "100", "50", "0.5",
                             false, false, "+A50.00  \u00B7  0.50\u00D7"},
                      WonRow{"nothing paid shows the stake lost", WonBy::PayoutAboveStake, "25.5", "0", "0",
                             false, false, "\u2212A25.50"},
                      WonRow{"the multiplier is written to two places", WonBy::BetFlag, "10", "33.33",
                             "3.333", true, true, "+A33.33  \u00B7  3.33\u00D7"}),
    TestNames::From(&WonRow::Why));

// With no "slip" or "slip-empty" child under the root there is nowhere to show rows, so Shown
// stays 0, but the bet is still tracked by id and settles. The amount format is left empty too.
TEST(RaceSlipRows, WithoutSlipElementsStillCountsAndSettles)
{
    Element bare;
    RaceSlip slip(&bare, RaceSlipRules{"hr", RaceSlipRules::WonBy::BetFlag, {}, 12});
    const auto key = slip.Add("WIN  Ash", "", Decimal(10));
    slip.Accept(key, 3);
    EXPECT_EQ(slip.Shown(), 0u);
    EXPECT_TRUE(slip.Settle(3, {Decimal(10), Decimal(0), Decimal(0), false}));
}

} // namespace
} // namespace Casino::Games::Racing
