// The kabaddi screen's board as laid out: the raid law, the five groups in rows behind their
// tabs, the board's expansion, and the published prices on the cells.

#include "Games/VirtualKabaddi/VkBoard.h"
#include "Games/VirtualKabaddi/VkScreenTestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Games::VirtualKabaddi::Testing {
namespace {

using Platform::Ui::Element;

// The walk goes from each group to its row elements and then to their cells, so both the order on
// screen and the split into rows are pinned. The first-raid group shows the split: five selections
// at a width of three give one row of three and one of two.
TEST(VkBoardScreen, EachGroupHoldsItsSelectionsInRowsOfItsWidth)
{
    VkScreenTestWorld w;
    w.Mount();
    struct Row
    {
        const char* Group;
        std::vector<std::vector<const char*>> Rows;
    };
    // The catalogue's groups laid in rows of 2, 3, 2, 3, 2.
    const std::vector<Row> table = {
        {"group-winner", {{"winner_a", "winner_b"}}},
        {"group-margin", {{"margin_1_3", "margin_4_6", "margin_7_plus"}}},
        {"group-raids", {{"raids_under_115", "raids_over_115"}, {"raids_under_135", "raids_over_135"}}},
        {"group-first",
         {{"first_touch", "first_tackle", "first_bonus"}, {"first_super_tackle", "first_super_raid"}}},
        {"group-super", {{"super_yes", "super_no"}}},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.Group);
        auto* group = w.Get<Element>(row.Group);
        // A wrong count has to stop the test here, since the loop below asks ChildAt for each
        // expected row.
        ASSERT_EQ(group->ChildCount(), row.Rows.size());
        for (std::size_t r = 0; r < row.Rows.size(); ++r) {
            Element* line = group->ChildAt(r);
            EXPECT_TRUE(line->HasClass("vk__row"));
            ASSERT_EQ(line->ChildCount(), row.Rows[r].size());
            for (std::size_t c = 0; c < row.Rows[r].size(); ++c) {
                Element* cell = line->ChildAt(c);
                // Pointers are compared, so the cell found by key must be the very element
                // standing at this place in the row.
                EXPECT_EQ(cell, w.Cell(row.Rows[r][c])) << row.Rows[r][c];
                EXPECT_TRUE(cell->HasClass("vk__cell"));
                // The cell that fills its row, and the group's last, close the row.
                const bool closes = c + 1 == row.Rows[r].size();
                // Comparing the two booleans checks both directions. In the margin row only c = 2
                // closes (2 + 1 == 3), so a mark on either earlier cell fails as well.
                EXPECT_EQ(cell->HasClass("is-last"), closes) << row.Rows[r][c];
            }
        }
    }
    // Only a pick that belongs to one side carries that side's mark. A margin can be won by either
    // side, so its cell must have none.
    EXPECT_TRUE(w.CellHas("winner_a", "vk__cell--a"));
    EXPECT_TRUE(w.CellHas("winner_b", "vk__cell--b"));
    EXPECT_FALSE(w.CellHas("margin_1_3", "vk__cell--a"));
}

TEST(VkBoardScreen, ACellShowsItsLabelMarkAndDisplayChanceUntilPriced)
{
    VkScreenTestWorld w;
    w.Mount();
    EXPECT_EQ(w.CellLabel("margin_7_plus", "vk__cell-name"), "BY 7 OR MORE");
    EXPECT_EQ(w.CellLabel("margin_7_plus", "vk__cell-mark"), "YOUR PICK");
    // The model's display chance, 0.21860866, as a percentage with two places.
    EXPECT_EQ(w.CellLabel("margin_7_plus", "vk__cell-chance"), "21.86%");
    // With no price adopted the odds text is blank and the cell also counts as empty, while the
    // chance above is already shown.
    EXPECT_EQ(w.CellLabel("margin_7_plus", "vk__cell-odds"), "");
    EXPECT_TRUE(w.CellOddsEmpty("margin_7_plus"));
    EXPECT_EQ(w.CellLabel("margin_7_plus", "vk__cell-stake"), "");
    EXPECT_TRUE(w.Cell("margin_7_plus")->HasClass("is-glossed"));
}

// The weights add up to 100 (38 + 30 + 14 + 10 + 8), so each one reads directly as a percentage.
TEST(VkBoardScreen, TheRaidLawListsEveryKindWithItsSideWeightAndSuperMark)
{
    VkScreenTestWorld w;
    w.Mount();
    auto* law = w.Get<Element>("raid-law");
    struct Row
    {
        const char* Name;
        const char* Side;
        bool Super;
        const char* Weight;
    };
    // The law: touch 1 for the raider (38), tackle 1 for the defence (30), bonus 2 raider (14),
    // super tackle 2 defence (10), super raid 3 raider (8); only 3 points or more is "super".
    const std::vector<Row> table = {
        {"Touch", "vk__law-row--raider", false, "38"},
        {"Tackle", "vk__law-row--defence", false, "30"},
        {"Bonus", "vk__law-row--raider", false, "14"},
        {"Super tackle", "vk__law-row--defence", false, "10"},
        {"Super raid", "vk__law-row--raider", true, "8"},
    };
    ASSERT_EQ(law->ChildCount(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(table[i].Name);
        Element* row = law->ChildAt(i);
        EXPECT_TRUE(row->HasClass("vk__law-row"));
        EXPECT_TRUE(row->HasClass(table[i].Side));
        // Equality also catches a mark that should be absent, as on "Super tackle", which has the
        // word in its name but scores 2.
        EXPECT_EQ(row->HasClass("vk__law-row--super"), table[i].Super);
        EXPECT_EQ(VkScreenTestWorld::LabelWithClass(row, "vk__law-name")->Text(), table[i].Name);
        EXPECT_EQ(VkScreenTestWorld::LabelWithClass(row, "vk__law-weight")->Text(), table[i].Weight);
    }
}

TEST(VkBoardScreen, TheScoreboardNamesTheSidesAndTheRule)
{
    VkScreenTestWorld w;
    w.Mount();
    EXPECT_EQ(w.Text("team-a-name"), "ANGAAR");
    EXPECT_EQ(w.Text("team-b-name"), "TOOFAN");
    // The limits follow from the law. Four raids can finish a duel when one side takes 3 + 2 + 3 +
    // 2 = 10, and a duel at 9-9 after 18 one-point raids must end on the 19th.
    EXPECT_EQ(w.Text("rule-line"),
              "First to 10 points; a tie is impossible. Angaar raids first. Duels run 4 to "
              "19 raids, and average 11.6.");
    EXPECT_EQ(w.Text("betline-total"), "No bets on this duel yet");
}

// The steps share one mounted screen, so each expectation depends on the presses before it.
// Pressing another tab sets the expansion from that group's row count, and pressing the open tab
// flips it, even for the one-row winner group.
TEST(VkBoardScreen, TabsShowTheirGroupAndTheOpenTabFlipsTheExpansion)
{
    VkScreenTestWorld w;
    w.Mount();
    struct Step
    {
        const char* Tab;
        int Shown;
        bool Expanded;
    };
    // winner has one row (never expands on showing); raids and first have two; super has one.
    const std::vector<Step> steps = {
        {"tab-raids", 2, true},  {"tab-raids", 2, false}, {"tab-raids", 2, true},  {"tab-winner", 0, false},
        {"tab-winner", 0, true}, {"tab-first", 3, true},  {"tab-super", 4, false},
    };
    // Both arrays follow the index that OpenMarket returns, so entry i of each stands for the same
    // market.
    const char* groups[] = {"group-winner", "group-margin", "group-raids", "group-first", "group-super"};
    const char* tabs[] = {"tab-winner", "tab-margin", "tab-raids", "tab-first", "tab-super"};
    EXPECT_EQ(w.Screen->OpenMarket(), 0);
    EXPECT_FALSE(w.Screen->IsBoardExpanded());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Tab);
        w.Press(step.Tab);
        EXPECT_EQ(w.Screen->OpenMarket(), step.Shown);
        EXPECT_EQ(w.Has("board-scroll", "is-expanded"), step.Expanded);
        // All five pairs are checked after each press, so a group or tab left on from the previous
        // step is caught.
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(w.Has(groups[i], "is-shown"), i == step.Shown) << groups[i];
            EXPECT_EQ(w.Has(tabs[i], "is-selected"), i == step.Shown) << tabs[i];
        }
    }
}

TEST(VkBoardScreen, PublishedPricesRepriceEveryCellAndKeepTheDisplayChanceWithoutOne)
{
    VkScreenTestWorld w;
    w.Mount();
    VirtualSports::SportPrices::PriceMap prices;
    // The model gives this side 1 - 0.48514268, or 51.49%, so the 41.21% expected below can only
    // come from the published chance.
    prices["winner_a"] = {"1.94", std::string("0.4121")};
    prices["winner_b"] = {"2.5", std::nullopt};
    w.Screen->AdoptPrices(prices);
    EXPECT_EQ(w.CellLabel("winner_a", "vk__cell-odds"), "1.94\u00d7");
    EXPECT_FALSE(w.CellOddsEmpty("winner_a"));
    EXPECT_EQ(w.CellLabel("winner_a", "vk__cell-chance"), "41.21%");
    EXPECT_EQ(w.CellLabel("winner_b", "vk__cell-odds"), "2.50\u00d7");
    // No published chance: the model's 0.48514268 stays.
    EXPECT_EQ(w.CellLabel("winner_b", "vk__cell-chance"), "48.51%");
    // The map names only the two winners, and a selection missing from it stays without odds.
    EXPECT_TRUE(w.CellOddsEmpty("super_no"));

    // A later empty list prices nothing; the chances shown stay.
    w.Screen->AdoptPrices({});
    // Adopting a list replaces the old prices instead of merging with them, so the earlier 1.94
    // must be gone.
    EXPECT_EQ(w.CellLabel("winner_a", "vk__cell-odds"), "");
    EXPECT_TRUE(w.CellOddsEmpty("winner_a"));
    EXPECT_EQ(w.CellLabel("winner_a", "vk__cell-chance"), "41.21%");
}

// One press has to move two classes together, the panel's and the toggle's own, and the second
// press has to undo both.
TEST(VkBoardScreen, TheContextToggleOpensAndClosesThePanel)
{
    VkScreenTestWorld w;
    w.Mount();
    w.Press("context-toggle");
    EXPECT_TRUE(w.Has("context", "is-shown"));
    EXPECT_TRUE(w.Has("context-toggle", "is-open"));
    w.Press("context-toggle");
    EXPECT_FALSE(w.Has("context", "is-shown"));
    EXPECT_FALSE(w.Has("context-toggle", "is-open"));
}

TEST(VkBoardScreen, WithoutAFeedThePhaseStaysConnectingAndNothingCanBeSent)
{
    VkScreenTestWorld w;
    w.Mount(false);
    EXPECT_EQ(w.Text("phase-label"), "CONNECTING");
    // The tap is made on purpose while betting is not open: it must be answered on the error line,
    // not dropped silently.
    w.TapCell("winner_a");
    EXPECT_EQ(w.Text("betline-error"), "Betting is closed on this duel.");
    EXPECT_FALSE(w.Get<Platform::Ui::Button>("cta")->EnabledSelf());
}

} // namespace
} // namespace Casino::Games::VirtualKabaddi::Testing
