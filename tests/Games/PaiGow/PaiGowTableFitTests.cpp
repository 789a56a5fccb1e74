// The Pai Gow table's card fitting: a row's card width (bounds, chrome, a row not laid out) and
// the squeeze of the three rows into a short felt, worked through on a phone-sized table.
#include "Games/PaiGow/PaiGowTableFit.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Casino::Games::PaiGow {
namespace {

using Row = PaiGowTableFit::Row;

// A 390 px phone: a 358 px felt inside, 2 px margins and borders a side, the dealer's split gap
// of 8 px, and the card tokens 28 (space-6), 52 (space-7) and 72 (space-8).
PaiGowTableFit::Table Phone(double budget)
{
    return {Row{358, 7, 4, 8, 28, 52}, Row{358, 5, 4, 0, 28, 72}, budget, 1.4};
}

TEST(PaiGowTableFit, ATallFeltKeepsTheRowWidths)
{
    const PaiGowTableFit::Fit fit = PaiGowTableFit::FitTable(Phone(300));
    EXPECT_EQ(fit.DealerWidth, 46) << "floor((358 - 8) / 7 - 4)";
    EXPECT_EQ(fit.PlayerWidth, 67) << "floor(358 / 5 - 4)";
    EXPECT_FALSE(fit.Squeezed) << "(46 + 67 + 67) x 1.4 = 252 fits 300";
    EXPECT_FALSE(fit.LowRowHeight.has_value());
}

TEST(PaiGowTableFit, AShortFeltScalesBothRowsAndHoldsTheLowRow)
{
    // 252 needed into 180: scale 5/7.
    const PaiGowTableFit::Fit fit = PaiGowTableFit::FitTable(Phone(180));
    EXPECT_TRUE(fit.Squeezed);
    EXPECT_EQ(fit.PlayerWidth, 47) << "floor(67 x 5/7)";
    EXPECT_EQ(fit.DealerWidth, 32) << "floor(46 x 5/7)";
    ASSERT_TRUE(fit.LowRowHeight.has_value());
    EXPECT_EQ(*fit.LowRowHeight, 66) << "1.4 x 47 = 65.8";

    const PaiGowTableFit::Fit tiny = PaiGowTableFit::FitTable(Phone(40));
    EXPECT_EQ(tiny.PlayerWidth, 28) << "never below space-6";
    EXPECT_EQ(tiny.DealerWidth, 28);
}

TEST(PaiGowTableFit, WithoutABudgetOrAspectNothingIsSqueezed)
{
    PaiGowTableFit::Table table = Phone(1);
    EXPECT_FALSE(PaiGowTableFit::FitTable(table).Squeezed);
    table = Phone(100);
    table.Aspect = 0;
    EXPECT_FALSE(PaiGowTableFit::FitTable(table).Squeezed);
}

struct WidthRow
{
    const char* Why;
    Row In;
    int32_t Width;
};

class PaiGowRowWidth : public ::testing::TestWithParam<WidthRow>
{
};

TEST_P(PaiGowRowWidth, FitsTheRow)
{
    EXPECT_EQ(PaiGowTableFit::RowWidth(GetParam().In), GetParam().Width);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PaiGowRowWidth,
    ::testing::Values(WidthRow{"capped by the ceiling", Row{700, 5, 4, 0, 28, 72}, 72},
                      WidthRow{"no ceiling size caps nothing", Row{700, 5, 4, 0, 28, 0}, 136},
                      WidthRow{"raised to the floor", Row{100, 7, 4, 8, 28, 52}, 28},
                      WidthRow{"no floor size raises nothing", Row{100, 7, 4, 8, 0, 52}, 9},
                      WidthRow{"a negative chrome counts as none", Row{350, 5, -6, 0, 0, 0}, 70},
                      WidthRow{"a row not laid out yet", Row{1, 5, 4, 0, 28, 72}, 0},
                      WidthRow{"no slots", Row{358, 0, 4, 0, 28, 72}, 0}),
    TestNames::From(&WidthRow::Why));

TEST(PaiGowTableFit, AWidthWithinAPixelIsLeftAlone)
{
    EXPECT_FALSE(PaiGowTableFit::NeedsWrite(67.5, 67));
    EXPECT_FALSE(PaiGowTableFit::NeedsWrite(66, 67));
    EXPECT_TRUE(PaiGowTableFit::NeedsWrite(65.9, 67));
    EXPECT_TRUE(PaiGowTableFit::NeedsWrite(std::nan(""), 67));
}

} // namespace
} // namespace Casino::Games::PaiGow
