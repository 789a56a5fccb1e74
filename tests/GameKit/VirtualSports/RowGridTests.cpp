/*
 * Checks how RowGrid::Lay deals a flat list of cells into row elements, appends those rows to a
 * group and marks the last cell of each row. The table compares row sizes, order and marks for
 * whole and part rows, and the two single tests cover a group that already has content, a null
 * cell and a null group.
 */
#include "GameKit/VirtualSports/RowGrid.h"

#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::VirtualSports {
namespace {

using Platform::Ui::Element;

// The cells start without a parent, which lets the last test tell whether Lay touched them.
std::vector<std::shared_ptr<Element>> Cells(int count)
{
    std::vector<std::shared_ptr<Element>> cells;
    for (int i = 0; i < count; ++i) {
        auto cell = std::make_shared<Element>();
        cell->SetName("cell-" + std::to_string(i));
        cells.push_back(cell);
    }
    return cells;
}

struct LayRow
{
    const char* Why;
    int Cells;
    // Zero stands for no limit: all the cells go into one row.
    int PerRow;
    // Cells per row, in order.
    std::vector<std::size_t> Rows;
    // The cells marked "is-last", by index.
    std::vector<int> Last;
};

class RowGridLay : public ::testing::TestWithParam<LayRow>
{
};

TEST_P(RowGridLay, FillsRowsInOrderAndMarksEachRowsEnd)
{
    const LayRow& row = GetParam();
    auto group = std::make_shared<Element>();
    const auto cells = Cells(row.Cells);
    const auto rows = RowGrid::Lay(group.get(), cells, row.PerRow, "vf__row");

    ASSERT_EQ(rows.size(), row.Rows.size());
    // Stops the test here on a mismatch, because the loop below indexes both lists by row.
    ASSERT_EQ(group->ChildCount(), row.Rows.size()) << "the group holds its rows and nothing else";
    // Runs on across the rows without a reset, so the cells have to come out in their original
    // order, with none skipped or used twice.
    int next = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        EXPECT_EQ(group->ChildAt(r), rows[r]);
        // Comparing the whole class list also rules out any extra class on a row.
        EXPECT_EQ(rows[r]->Classes(), std::vector<std::string>{"vf__row"});
        ASSERT_EQ(rows[r]->ChildCount(), row.Rows[r]) << "row " << r;
        for (std::size_t c = 0; c < row.Rows[r]; ++c)
            EXPECT_EQ(rows[r]->ChildAt(c), cells[next++].get()) << "catalogue order";
    }
    std::vector<int> last;
    for (int i = 0; i < row.Cells; ++i)
        if (cells[i]->HasClass(RowGrid::kLastClass)) last.push_back(i);
    EXPECT_EQ(last, row.Last);
}

// Seven cells in threes fill rows of 3, 3 and 1, so the marks fall on cells 2, 5 and 6; the lone
// cell of a part row ends its row too.
INSTANTIATE_TEST_SUITE_P(
    Table, RowGridLay,
    ::testing::Values(LayRow{"kabaddi's winners fill one row of two", 2, 2, {2}, {1}},
                      LayRow{"football's results fill one row of three", 3, 3, {3}, {2}},
                      LayRow{"seven in threes end on a single cell", 7, 3, {3, 3, 1}, {2, 5, 6}},
                      LayRow{"six in twos mark each pair", 6, 2, {2, 2, 2}, {1, 3, 5}},
                      LayRow{"five in fours", 5, 4, {4, 1}, {3, 4}},
                      LayRow{"a short group is one part row", 2, 3, {2}, {1}},
                      LayRow{"no cells make no row", 0, 3, {}, {}},
                      LayRow{"no row size lays one row", 4, 0, {4}, {3}}),
    TestNames::From(&LayRow::Why));

TEST(RowGrid, RowsFollowWhatTheGroupAlreadyHolds)
{
    auto group = std::make_shared<Element>();
    auto title = std::make_shared<Platform::Ui::Label>("SHAAN FC GOALS FIRST");
    group->Add(title);
    const auto cells = Cells(5);
    // Five cells in fours make two rows, which with the title gives the three children checked
    // below.
    const auto rows = RowGrid::Lay(group.get(), cells, 4, "vf__row");
    ASSERT_EQ(group->ChildCount(), 3U);
    EXPECT_EQ(group->ChildAt(0), title.get()) << "the axis title stays on top";
    EXPECT_EQ(group->ChildAt(1), rows.at(0));
    EXPECT_EQ(group->ChildAt(2), rows.at(1));
}

TEST(RowGrid, SkipsMissingCellsAndLaysNothingWithoutAGroup)
{
    auto cells = Cells(4);
    // With the gap closed up, cells 0 and 2 form the first row and cell 3 the second, so the marks
    // belong on 2 and 3.
    cells[1] = nullptr;
    auto group = std::make_shared<Element>();
    const auto rows = RowGrid::Lay(group.get(), cells, 2, "vk__row");
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0]->ChildAt(1), cells[2].get()) << "the next cell takes the gap";
    EXPECT_TRUE(cells[2]->HasClass(RowGrid::kLastClass));
    EXPECT_TRUE(cells[3]->HasClass(RowGrid::kLastClass));

    const auto loose = Cells(2);
    // With no group to hold them the cells stay as they were: no parent, and no mark on the second
    // cell, which would have ended a row of two.
    EXPECT_TRUE(RowGrid::Lay(nullptr, loose, 2, "vk__row").empty());
    EXPECT_EQ(loose[0]->Parent(), nullptr);
    EXPECT_FALSE(loose[1]->HasClass(RowGrid::kLastClass));
}

} // namespace
} // namespace Casino::Games::VirtualSports
