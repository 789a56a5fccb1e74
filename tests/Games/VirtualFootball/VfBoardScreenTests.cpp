#include "Games/VirtualFootball/VfScreenTestWorld.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace Casino::Games::VirtualFootball {
namespace {

using Platform::Ui::Element;
using Testing::VfScreenTestWorld;

std::size_t CatalogueCount(std::string_view group)
{
    std::size_t n = 0;
    for (const VfBet& bet : VfBoard::All())
        n += bet.Group() == group ? 1 : 0;
    return n;
}

// The direct children of a group classed cls.
std::vector<Element*> ChildrenWith(Element* group, std::string_view cls)
{
    std::vector<Element*> out;
    for (std::size_t i = 0; i < group->ChildCount(); ++i)
        if (group->ChildAt(i)->HasClass(cls)) out.push_back(group->ChildAt(i));
    return out;
}

struct GroupCase
{
    const char* Group;
    const char* Key;
    std::size_t PerRow;
    bool AxisTitle;
};

// Every group holds its catalogue selections in rows of its width, the last cell of each full row
// and the group's last cell marked, the axis title first on the score group and the note kept
// after the rows.
TEST(VfBoardScreen, EachGroupLaysItsSelectionsInRowsWithItsNoteLast)
{
    VfScreenTestWorld w;
    w.Mount();
    const GroupCase cases[] = {{"group-result", "result", 3, false},
                               {"group-total", "total", 2, false},
                               {"group-btts", "btts", 2, false},
                               {"group-score", "score", 4, true}};
    std::size_t total = 0;
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.Group);
        auto* group = w.Get<Element>(c.Group);
        ASSERT_NE(group, nullptr);
        const std::size_t cells = CatalogueCount(c.Key);
        ASSERT_GT(cells, 0u);
        total += cells;
        const auto rows = ChildrenWith(group, "vf__row");
        ASSERT_EQ(rows.size(), (cells + c.PerRow - 1) / c.PerRow);
        std::size_t seen = 0;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const std::size_t inRow = rows[r]->ChildCount();
            EXPECT_EQ(inRow, std::min(c.PerRow, cells - seen));
            for (std::size_t i = 0; i < inRow; ++i) {
                Element* cell = rows[r]->ChildAt(i);
                ++seen;
                EXPECT_TRUE(cell->HasClass("vf__cell") && cell->HasClass("vf__cell--tall"));
                const bool last = i + 1 == c.PerRow || seen == cells;
                EXPECT_EQ(cell->HasClass("is-last"), last) << "row " << r << " cell " << i;
            }
        }
        EXPECT_EQ(seen, cells);
        Element* lastChild = group->ChildAt(group->ChildCount() - 1);
        EXPECT_TRUE(lastChild->HasClass("vf__group-note"));
        EXPECT_EQ(ChildrenWith(group, "vf__group-note").size(), 1u);
        const auto titles = ChildrenWith(group, "vf__axis-title");
        if (c.AxisTitle) {
            ASSERT_EQ(titles.size(), 1u);
            EXPECT_EQ(group->ChildAt(0), titles[0]);
            EXPECT_EQ(static_cast<Platform::Ui::Label*>(titles[0])->Text(),
                      "SHAAN FC GOALS FIRST  \u00b7  JAZBA FC SECOND");
        } else {
            EXPECT_TRUE(titles.empty());
        }
    }
    EXPECT_EQ(w.Screen->CellCount(), total);
}

// A cell reads its label, its catalogue chance, no price yet (odds empty) and no stake.
TEST(VfBoardScreen, ACellStartsWithItsLabelAndChanceAndNoPrice)
{
    VfScreenTestWorld w;
    w.Mount();
    for (const VfBet& bet : VfBoard::All()) {
        SCOPED_TRACE(bet.Key());
        ASSERT_NE(w.CellOf(bet.Key()), nullptr);
        EXPECT_EQ(w.CellText(bet.Key(), "vf__cell-chance"), bet.ChanceLabel());
        EXPECT_EQ(w.CellText(bet.Key(), "vf__cell-odds"), "");
        EXPECT_TRUE(
            VfScreenTestWorld::LabelWithClass(w.CellOf(bet.Key()), "vf__cell-odds")->HasClass("is-empty"));
        EXPECT_EQ(w.CellText(bet.Key(), "vf__cell-stake"), "");
        EXPECT_TRUE(w.CellOf(bet.Key())->HasClass("is-glossed"));
    }
    EXPECT_EQ(w.Text("team-a-name"), "SHAAN FC");
    EXPECT_EQ(w.Text("team-b-name"), "JAZBA FC");
}

struct TabStep
{
    const char* Tab;
    int Shown;
    bool Expanded;
};

// The board starts on the result group, collapsed. The score group holds many rows: opening it
// expands the board, a tap on the open tab flips it (a one-row group's too), and opening a
// one-row group collapses it again.
TEST(VfBoardScreen, TabsShowTheirGroupAndTheOpenTabFlipsTheExpansion)
{
    VfScreenTestWorld w;
    w.Mount();
    EXPECT_EQ(w.Screen->OpenMarket(), 0);
    EXPECT_FALSE(w.Screen->IsBoardExpanded());
    const char* groups[] = {"group-result", "group-total", "group-btts", "group-score"};
    const char* tabs[] = {"tab-result", "tab-total", "tab-btts", "tab-score"};
    const TabStep steps[] = {{"tab-score", 3, true},  {"tab-score", 3, false}, {"tab-score", 3, true},
                             {"tab-total", 1, false}, {"tab-total", 1, true},  {"tab-score", 3, true},
                             {"tab-result", 0, false}};
    for (const TabStep& step : steps) {
        SCOPED_TRACE(step.Tab);
        w.Press(step.Tab);
        EXPECT_EQ(w.Screen->OpenMarket(), step.Shown);
        EXPECT_EQ(w.Screen->IsBoardExpanded(), step.Expanded);
        EXPECT_EQ(w.Has("board-scroll", "is-expanded"), step.Expanded);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(w.Has(groups[i], "is-shown"), i == step.Shown) << groups[i];
            EXPECT_EQ(w.Has(tabs[i], "is-selected"), i == step.Shown) << tabs[i];
        }
    }
}

// The dock's controls each get one gloss layer: every chip and rail step, the stake well, the
// verify and context buttons; a tab is a chip too.
TEST(VfBoardScreen, TheDockIsGlossedOnce)
{
    VfScreenTestWorld w;
    w.Mount();
    for (const char* name : {"tab-result", "tab-score", "stake-10", "stake-500", "stake-half", "stake-double",
                             "result-verify", "context-toggle"}) {
        SCOPED_TRACE(name);
        auto* host = w.Get<Element>(name);
        ASSERT_NE(host, nullptr);
        EXPECT_TRUE(host->HasClass("is-glossed"));
        EXPECT_EQ(ChildrenWith(host, "vf__gloss").size(), 1u);
    }
    auto* stake = w.World.panel.Root().Q<Element>({}, "vf__stake");
    ASSERT_NE(stake, nullptr);
    EXPECT_EQ(ChildrenWith(stake, "vf__gloss").size(), 1u);
    // The stage is no control: it stays plain.
    EXPECT_FALSE(w.Has("stage", "is-glossed"));
}

// The context panel opens and closes from its toggle, the toggle marked while it is open.
TEST(VfBoardScreen, TheContextToggleFlipsThePanel)
{
    VfScreenTestWorld w;
    w.Mount();
    for (const bool shown : {true, false, true}) {
        w.Press("context-toggle");
        EXPECT_EQ(w.Has("context", "is-shown"), shown);
        EXPECT_EQ(w.Has("context-toggle", "is-open"), shown);
    }
}

} // namespace
} // namespace Casino::Games::VirtualFootball
