/*
 * Exercises a betting cell that shows its state through a button's classes and the text of three
 * labels, along with the functions that pick a settled bet's figure and class. CellWorld builds
 * the elements and the cell; table rows replay calls on it and then compare what the elements
 * show. Bet marks and price are kept apart: a new round clears the marks and the stake text but
 * leaves the price standing. The cell works through raw pointers, so the elements must outlive it,
 * and null ones are tolerated.
 */
#include "GameKit/VirtualSports/MarketCell.h"

#include "GameArt/ArtTestKit.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::VirtualSports {
namespace {

using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Label;

// A plain writer, so every figure below reads straight from its amount.
std::string Dollars(const Decimal& value)
{
    return "$" + value.ToString();
}

// One board cell as the sports build it: a button holding its odds, chance and stake labels, the
// button 6 px from its neighbour.
struct CellWorld
{
    // The 6 px margin is the value the gutter test expects to measure.
    Testing::PaintWorld World{".cell { margin-right: 6px; height: 40px; }"};
    std::shared_ptr<Button> Host = std::make_shared<Button>();
    std::shared_ptr<Label> Odds = std::make_shared<Label>();
    std::shared_ptr<Label> Chance = std::make_shared<Label>("47.20%");
    std::shared_ptr<Label> Stake = std::make_shared<Label>();
    // Declared after the elements because members are initialized in declaration order and this
    // one takes their raw pointers. The key "result_a" is what selects its entry in a published
    // price list.
    MarketCell Cell{"result_a", Host.get(), Stake.get(), Odds.get(), Chance.get(), MarketCellRules{&Dollars}};

    CellWorld()
    {
        Host->AddClass("cell");
        Host->Add(Odds);
        Host->Add(Chance);
        Host->Add(Stake);
        World.Add(Host);
        // Runs a first frame, so style and layout are in place before a test measures anything.
        World.Update(0);
    }

    // The bet marks the button carries, in the order the cell knows them.
    [[nodiscard]] std::vector<std::string> Marks() const
    {
        std::vector<std::string> marks;
        for (std::string_view mark : {MarketCell::kPendingClass, MarketCell::kStakedClass,
                                      MarketCell::kWonClass, MarketCell::kLostClass})
            if (Host->HasClass(mark)) marks.emplace_back(mark);
        return marks;
    }
};

// One value for each cell call that changes the bet state, so a row can hold a sequence of calls
// as plain data.
enum class Op
{
    Open,
    Pending,
    Accepted,
    Refused,
    Settled,
};

struct Step
{
    Op Kind;
    // The meaning depends on the step: the new bet's stake for Pending, the running total for
    // Accepted, the total that remains for Refused and the stake for Settled.
    int Amount = 0;
    // Read by Settled alone.
    int Payout = 0;
};

// Turns a step into the matching call on the cell, wrapping the whole numbers as decimals.
void Apply(MarketCell& cell, const Step& step)
{
    switch (step.Kind) {
    case Op::Open:
        cell.OnRoundOpen();
        break;
    case Op::Pending:
        cell.OnStakePending(Decimal(step.Amount));
        break;
    case Op::Accepted:
        cell.OnStakeAccepted(Decimal(step.Amount));
        break;
    case Op::Refused:
        cell.OnStakeRefused(Decimal(step.Amount));
        break;
    case Op::Settled:
        cell.OnSettled(Decimal(step.Amount), Decimal(step.Payout));
        break;
    }
}

struct StateRow
{
    const char* Why;
    std::vector<Step> Steps;
    std::vector<std::string> Marks;
    // The expected stake label text; an empty string means the label is blank.
    const char* Figure;
};

class MarketCellStates : public ::testing::TestWithParam<StateRow>
{
};

TEST_P(MarketCellStates, ShowTheBetStateOfTheRound)
{
    const StateRow& row = GetParam();
    CellWorld world;
    for (const Step& step : row.Steps)
        Apply(world.Cell, step);
    // The whole list is compared, so a mark left over from an earlier step fails the row just as a
    // missing one does.
    EXPECT_EQ(world.Marks(), row.Marks);
    // The figure follows the latest step: 30 pending on an accepted 50 reads $30, its acceptance
    // reads $80, and its refusal goes back to $50. After settlement any payout shows with a plus,
    // so 20 back on 50 reads "+$20" although the cell is marked lost.
    EXPECT_EQ(world.Stake->Text(), row.Figure);
}

// The screen passes running totals: a second bet of 30 on 50 is accepted as 80, refused back to 50.
INSTANTIATE_TEST_SUITE_P(
    Table, MarketCellStates,
    ::testing::Values(
        StateRow{"a bet in flight is pending with its stake", {{Op::Pending, 50}}, {"is-pending"}, "$50"},
        StateRow{
            "an accepted bet shows the total", {{Op::Pending, 50}, {Op::Accepted, 50}}, {"is-staked"}, "$50"},
        StateRow{"a refused first bet blanks the cell", {{Op::Pending, 50}, {Op::Refused, 0}}, {}, ""},
        StateRow{"a refused second bet goes back to the accepted 50",
                 {{Op::Pending, 50}, {Op::Accepted, 50}, {Op::Pending, 30}, {Op::Refused, 50}},
                 {"is-staked"},
                 "$50"},
        StateRow{"a second accepted bet shows the running total",
                 {{Op::Pending, 50}, {Op::Accepted, 50}, {Op::Pending, 30}, {Op::Accepted, 80}},
                 {"is-staked"},
                 "$80"},
        StateRow{"a pending second bet keeps the staked mark",
                 {{Op::Pending, 50}, {Op::Accepted, 50}, {Op::Pending, 30}},
                 {"is-pending", "is-staked"},
                 "$30"},
        StateRow{
            "a win shows plus the payout", {{Op::Accepted, 50}, {Op::Settled, 50, 95}}, {"is-won"}, "+$95"},
        StateRow{"a loss shows the stake unsigned",
                 {{Op::Accepted, 50}, {Op::Settled, 50, 0}},
                 {"is-lost"},
                 "$50"},
        StateRow{"a refund is lost yet shows what came back",
                 {{Op::Accepted, 50}, {Op::Settled, 50, 50}},
                 {"is-lost"},
                 "+$50"},
        StateRow{"a payout below the stake is lost with plus", {{Op::Settled, 50, 20}}, {"is-lost"}, "+$20"},
        StateRow{"a settlement ends a pending mark",
                 {{Op::Pending, 40}, {Op::Settled, 40, 0}},
                 {"is-lost"},
                 "$40"},
        StateRow{"a second settlement keeps one verdict",
                 {{Op::Settled, 50, 95}, {Op::Settled, 50, 0}},
                 {"is-lost"},
                 "$50"},
        StateRow{"a new round clears a settled cell", {{Op::Settled, 50, 95}, {Op::Open}}, {}, ""},
        StateRow{"a new round clears a pending and staked cell",
                 {{Op::Accepted, 50}, {Op::Pending, 30}, {Op::Open}},
                 {},
                 ""}),
    TestNames::From(&StateRow::Why));

TEST(MarketCell, ConstructingItTouchesNothing)
{
    CellWorld world;
    EXPECT_EQ(world.Host->Classes(), std::vector<std::string>{"cell"});
    EXPECT_EQ(world.Chance->Text(), "47.20%") << "the layout's own chance text stays";
    // The empty mark comes from setting a price, not from construction, so odds without text are
    // still unmarked here.
    EXPECT_TRUE(world.Odds->Classes().empty());
    EXPECT_EQ(world.Stake->Text(), "");
}

TEST(MarketCell, ANewRoundDropsTheSportsExtraMarksAndKeepsThePrice)
{
    CellWorld world;
    world.Cell.SetPrice("1.90\u00d7");
    world.Cell.SetFlag("is-highlit", true);
    world.Cell.SetFlag("is-picked", true);
    // The caller names the extra classes that end with the round. "is-picked" is not in the list,
    // so it survives.
    world.Cell.OnRoundOpen({"is-highlit"});
    EXPECT_FALSE(world.Host->HasClass("is-highlit"));
    EXPECT_TRUE(world.Host->HasClass("is-picked")) << "the pick outlives the round";
    EXPECT_EQ(world.Odds->Text(), "1.90\u00d7");
    EXPECT_EQ(world.Chance->Text(), "47.20%");
}

struct PriceRow
{
    const char* Why;
    // Set one after another on the same cell; the last one decides what is shown.
    std::vector<const char*> Texts;
    const char* Shown;
    bool Empty;
};

class MarketCellPrices : public ::testing::TestWithParam<PriceRow>
{
};

TEST_P(MarketCellPrices, MarkTheOddsEmptyExactlyWithoutText)
{
    const PriceRow& row = GetParam();
    CellWorld world;
    for (const char* text : row.Texts)
        world.Cell.SetPrice(text);
    EXPECT_EQ(world.Odds->Text(), row.Shown);
    // Checked in both directions, because the mark has to come off again when a price returns.
    EXPECT_EQ(world.Odds->HasClass(MarketCell::kEmptyClass), row.Empty);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MarketCellPrices,
    ::testing::Values(PriceRow{"a price is shown", {"1.90\u00d7"}, "1.90\u00d7", false},
                      PriceRow{"no price is empty", {""}, "", true},
                      PriceRow{"a price lost later empties the label", {"1.90\u00d7", ""}, "", true},
                      PriceRow{
                          "a price after none clears the mark", {"", "2.40\u00d7"}, "2.40\u00d7", false}),
    TestNames::From(&PriceRow::Why));

TEST(MarketCell, KeepsThePriceWireOnlyFromTheTwoArgumentForm)
{
    CellWorld world;
    // The second argument is the price as it travels on the wire, kept beside the display text
    // with its multiplication sign.
    world.Cell.SetPrice("1.94\u00d7", std::string("1.94"));
    ASSERT_TRUE(world.Cell.PriceWire().has_value());
    EXPECT_EQ(*world.Cell.PriceWire(), "1.94");
    // The one-argument form drops the stored wire price too, so an old price cannot remain behind
    // blank odds.
    world.Cell.SetPrice("");
    EXPECT_FALSE(world.Cell.PriceWire().has_value()) << "a cell without a price pays nothing";
}

struct PublishedRow
{
    const char* Why;
    // The lists published one after another.
    std::vector<SportPrices::PriceMap> Lists;
    const char* Odds;
    const char* Chance;
    // The price text exactly as published: "1.9" stays "1.9" here while the odds label shows two
    // decimals.
    std::optional<std::string> Wire;
};

class MarketCellPublished : public ::testing::TestWithParam<PublishedRow>
{
};

TEST_P(MarketCellPublished, ShowThePriceOfTheCellsKey)
{
    const PublishedRow& row = GetParam();
    CellWorld world;
    // Each list replaces the price outright, so a list without the key clears both odds and wire
    // price. The chance is replaced only by a readable one: 0.4125 shows as 41.25% and stays when
    // a later list omits it.
    for (const SportPrices::PriceMap& list : row.Lists)
        world.Cell.ShowPrice(list);
    EXPECT_EQ(world.Odds->Text(), row.Odds);
    // Derived from the expected odds, so no row can ask for blank odds without the empty mark.
    EXPECT_EQ(world.Odds->HasClass(MarketCell::kEmptyClass), std::string_view(row.Odds).empty());
    EXPECT_EQ(world.Chance->Text(), row.Chance);
    EXPECT_EQ(world.Cell.PriceWire(), row.Wire);
}

// The layout's own chance is 47.20%; the cell's key is "result_a".
INSTANTIATE_TEST_SUITE_P(
    Table, MarketCellPublished,
    ::testing::Values(
        PublishedRow{"a price and a chance", {{{"result_a", {"1.9", "0.5"}}}}, "1.90\u00d7", "50.00%", "1.9"},
        PublishedRow{"a price without a chance keeps the board's",
                     {{{"result_a", {"2.5", std::nullopt}}}},
                     "2.50\u00d7",
                     "47.20%",
                     "2.5"},
        PublishedRow{"an unreadable chance keeps the board's",
                     {{{"result_a", {"2.50", "often"}}}},
                     "2.50\u00d7",
                     "47.20%",
                     "2.50"},
        PublishedRow{"another key's price is none of this cell's",
                     {{{"result_b", {"1.9", "0.5"}}}},
                     "",
                     "47.20%",
                     std::nullopt},
        PublishedRow{"a later list without a chance keeps the published one",
                     {{{"result_a", {"1.9", "0.4125"}}}, {{"result_a", {"2", std::nullopt}}}},
                     "2.00\u00d7",
                     "41.25%",
                     "2"},
        PublishedRow{"a later list without the price empties the odds only",
                     {{{"result_a", {"1.9", "0.4125"}}}, {}},
                     "",
                     "41.25%",
                     std::nullopt}),
    TestNames::From(&PublishedRow::Why));

TEST(MarketCell, AnEmptyChanceKeepsThePublishedOne)
{
    CellWorld world;
    world.Cell.SetChance("41.25%");
    // Unlike an empty price, an empty chance is ignored and the earlier text stays.
    world.Cell.SetChance("");
    EXPECT_EQ(world.Chance->Text(), "41.25%");
}

TEST(MarketCell, MeasuresItsGutterAndFixesItsWidth)
{
    CellWorld world;
    EXPECT_FLOAT_EQ(world.Cell.Gutter(), 6.0f);
    world.Cell.SetWidth(106.0f);
    // The new width shows up in the layout after another frame, so the update has to come before
    // the check.
    world.World.Update(16);
    EXPECT_FLOAT_EQ(world.Host->Layout().Width, 106.0f);
    // NaN and negative widths are ignored. Another frame runs before the check, so a bad value
    // that had been stored would show up in the layout.
    world.Cell.SetWidth(std::nanf(""));
    world.Cell.SetWidth(-4.0f);
    world.World.Update(32);
    EXPECT_FLOAT_EQ(world.Host->Layout().Width, 106.0f) << "no width is not a width";
}

TEST(MarketCell, SetEnabledGatesTheButton)
{
    CellWorld world;
    world.Cell.SetEnabled(false);
    EXPECT_FALSE(world.Host->EnabledSelf());
    world.Cell.SetEnabled(true);
    EXPECT_TRUE(world.Host->EnabledSelf());
}

TEST(MarketCell, WithoutElementsEveryCallIsSkipped)
{
    // All four elements are null, so each call below has to skip its drawing without failing.
    MarketCell cell("six_yes", nullptr, nullptr, nullptr, nullptr, MarketCellRules{&Dollars});
    cell.SetPrice("1.30\u00d7", std::string("1.30"));
    cell.SetChance("77.69%");
    cell.OnStakePending(Decimal(10));
    cell.OnStakeAccepted(Decimal(10));
    cell.OnSettled(Decimal(10), Decimal(13));
    cell.SetWidth(100.0f);
    // With no button to measure, the gutter is zero.
    EXPECT_EQ(cell.Gutter(), 0.0f);
    // The wire price is state of the cell itself and does not depend on a label being there.
    EXPECT_EQ(cell.PriceWire(), std::optional<std::string>("1.30"))
        << "the price is still read by the screen";
}

struct FigureRow
{
    const char* Why;
    int Stake;
    int Payout;
    // Put in front of the stake when nothing came back; a payout takes a plus instead. An empty
    // string leaves the loss unsigned, as on a cell.
    const char* LostSign;
    const char* Figure;
};

class SettledFigures : public ::testing::TestWithParam<FigureRow>
{
};

TEST_P(SettledFigures, ReadPlusThePayoutElseTheStake)
{
    const FigureRow& row = GetParam();
    EXPECT_EQ(SettledFigure(Decimal(row.Stake), Decimal(row.Payout), row.LostSign, &Dollars), row.Figure);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SettledFigures,
    ::testing::Values(FigureRow{"a slip's loss takes the minus sign", 40, 0, "\u2212", "\u2212$40"},
                      FigureRow{"a slip's win shows the payout", 40, 76, "\u2212", "+$76"},
                      FigureRow{"a slip's refund shows what came back", 40, 40, "\u2212", "+$40"},
                      FigureRow{"a cell's loss has no sign", 40, 0, "", "$40"}),
    TestNames::From(&FigureRow::Why));

TEST(SettledFigure, WithoutAWriterUsesTheKitsRealMoneyText)
{
    EXPECT_EQ(SettledFigure(Decimal(40), Decimal::Zero, "\u2212", {}), "\u2212\u20b940.00");
}

struct VerdictRow
{
    const char* Why;
    int Stake;
    int Payout;
    const char* Class;
};

class SettledClasses : public ::testing::TestWithParam<VerdictRow>
{
};

// The comparison is strict: 11 back on 10 wins, while 10 back on 10 is lost. This is why a
// refunded cell carries the lost mark together with a plus figure.
TEST_P(SettledClasses, WinOnlyAboveTheStake)
{
    const VerdictRow& row = GetParam();
    EXPECT_EQ(SettledClass(Decimal(row.Stake), Decimal(row.Payout)), row.Class);
}

INSTANTIATE_TEST_SUITE_P(Table, SettledClasses,
                         ::testing::Values(VerdictRow{"more back than staked", 10, 11, "is-won"},
                                           VerdictRow{"the stake back", 10, 10, "is-lost"},
                                           VerdictRow{"nothing back", 10, 0, "is-lost"}),
                         TestNames::From(&VerdictRow::Why));

} // namespace
} // namespace Casino::Games::VirtualSports
