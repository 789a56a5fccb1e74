#include "Platform/Ui/Style/StyleEngine.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Style/StyleTestTree.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

namespace Platform::Ui {
namespace {

using StyleTest::Child;
using StyleTest::Make;

// Two branches of three levels; every element counts its resolutions.
class IncrementalStyle : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = Make();
        root->AddStyleSheet(StyleSheet::Parse(R"(
            .open .leaf { width: 5px; }
            .open { background-color: red; }
            .wide { width: 100px; }
            .tint { color: blue; }
        )",
                                              "inc.uss"));
        for (std::string_view branch : {"a", "b"}) {
            Element& top = Child(*root, "", branch);
            Element& mid = Child(top, "", std::string(branch) + "-mid");
            Child(mid, "", std::string(branch) + "-leaf", {"leaf"});
        }
        root->Walk([&](Element& e) { counters[&e].Watch(e); });
        StyleEngine::Resolve(*root, 0);
    }

    int Count(std::string_view name) { return counters[root->Q(name)].Count; }

    std::shared_ptr<Element> root;
    std::map<Element*, StyleTest::ResolveCounter> counters;
};

TEST_F(IncrementalStyle, FirstResolveReachesEveryElementAndCleansTheFlags)
{
    for (auto& [element, counter] : counters)
        EXPECT_EQ(counter.Count, 1) << element->Name();
    root->Walk([](Element& e) {
        EXPECT_FALSE(e.IsStyleDirty());
        EXPECT_FALSE(e.HasDirtyStyleBelow());
    });
    StyleEngine::Resolve(*root, 1);
    for (auto& [element, counter] : counters)
        EXPECT_EQ(counter.Count, 1) << "a clean tree resolves nothing";
}

TEST_F(IncrementalStyle, AClassChangeRestylesOnlyThatSubtree)
{
    root->Q("a")->AddClass("open");
    StyleEngine::Resolve(*root, 1);
    EXPECT_EQ(Count("a"), 2);
    EXPECT_EQ(Count("a-mid"), 2);
    EXPECT_EQ(Count("a-leaf"), 2);
    EXPECT_EQ(Count("b"), 1) << "a sibling's subtree stays untouched";
    EXPECT_EQ(Count("b-mid"), 1);
    EXPECT_EQ(Count("b-leaf"), 1);
    EXPECT_EQ(counters[root.get()].Count, 1) << "the ancestors are walked, not resolved";
    EXPECT_EQ(root->Q("a-leaf")->Computed().Width, Length::Px(5)) << "descendant selectors see the change";
    EXPECT_TRUE(root->Q("b-leaf")->Computed().Width.IsAuto());
}

TEST_F(IncrementalStyle, ADeepChangeRestylesOnlyThatLeaf)
{
    root->Q("b-leaf")->AddClass("tint");
    StyleEngine::Resolve(*root, 1);
    EXPECT_EQ(Count("b-leaf"), 2);
    EXPECT_EQ(Count("b-mid"), 1);
    EXPECT_EQ(Count("a-leaf"), 1);
}

TEST_F(IncrementalStyle, ResolutionMarksRepaintAndLayoutOnlyWhenNeeded)
{
    struct Row
    {
        std::string_view Class;
        bool Repaint;
        bool Layout;
    };
    const Row rows[] = {
        {"tint", true, false},     // colour only
        {"wide", true, true},      // a size
        {"nothing", false, false}, // no rule: the style is unchanged
    };
    for (const Row& row : rows) {
        Element& leaf = *root->Q("a-leaf");
        root->Walk([](Element& e) {
            e.ClearLayoutDirty();
            e.ClearRepaintDirty();
        });
        leaf.ClearClasses();
        leaf.AddClass(row.Class);
        StyleEngine::Resolve(*root, 1);
        root->Walk([](Element& e) {
            e.ClearLayoutDirty();
            e.ClearRepaintDirty();
        });
        leaf.RemoveClass(row.Class);
        leaf.AddClass(row.Class); // the same classes again: nothing changes
        leaf.AddClass("leaf");
        leaf.RemoveClass("leaf");
        StyleEngine::Resolve(*root, 2);
        EXPECT_FALSE(leaf.IsRepaintDirty()) << row.Class << ": same style after the round trip";
        leaf.RemoveClass(row.Class);
        StyleEngine::Resolve(*root, 3);
        EXPECT_EQ(leaf.IsRepaintDirty(), row.Repaint) << row.Class;
        EXPECT_EQ(leaf.IsLayoutDirty(), row.Layout) << row.Class;
        EXPECT_EQ(root->IsLayoutDirty(), row.Layout) << row.Class << ": layout marks reach the root";
    }
}

TEST_F(IncrementalStyle, AHandlerThatDirtiesAgainIsKeptForTheNextPass)
{
    Element& leaf = *root->Q("a-leaf");
    bool once = false;
    leaf.RegisterCallback<CustomStyleResolvedEvent>([&](CustomStyleResolvedEvent& e) {
        EXPECT_EQ(e.Target(), &leaf);
        EXPECT_EQ(e.Phase(), PropagationPhase::AtTarget);
        if (!once) leaf.AddClass("tint");
        once = true;
    });
    leaf.MarkStyleDirty();
    StyleEngine::Resolve(*root, 1);
    EXPECT_TRUE(leaf.IsStyleDirty());
    EXPECT_TRUE(root->HasDirtyStyleBelow());
    StyleEngine::Resolve(*root, 2);
    EXPECT_EQ(leaf.Computed().Color, Color::Rgba8(0, 0, 255));
    EXPECT_FALSE(root->HasDirtyStyleBelow());
}

TEST_F(IncrementalStyle, AMovedElementIsRestyledForItsNewPlace)
{
    Element& leaf = *root->Q("b-leaf");
    root->Q("a")->AddClass("open");
    StyleEngine::Resolve(*root, 1);
    ASSERT_TRUE(leaf.Computed().Width.IsAuto());
    root->Q("a-mid")->Add(leaf.Self());
    StyleEngine::Resolve(*root, 2);
    EXPECT_EQ(leaf.Computed().Width, Length::Px(5));
}

// Rows of alike cards under two parents: the cards of one parent match alike, so a pass may
// match them once. Each case edits what matching reads of the middle left card or its parent.
struct SharedMatchCase
{
    const char* Why;
    std::function<void(Element& card, Element& parent)> Edit;
    float Card;      // the edited card's width after the edit
    float LeftOther; // the other left cards'
};

class SharedMatch : public ::testing::TestWithParam<SharedMatchCase>
{
protected:
    void SetUp() override
    {
        root = Make();
        root->AddStyleSheet(StyleSheet::Parse(R"(
            .card { width: 1px; }
            .card.hot { width: 2px; }
            #special { width: 3px; }
            .dark .card { width: 4px; }
            .dark > .card:hover { width: 6px; }
        )",
                                              "shared.uss"));
        left = &Child(*root, "", "left");
        right = &Child(*root, "", "right", {"dark"});
        for (Element* parent : {left, right})
            for (int i = 0; i < 3; ++i)
                Child(*parent, "", "", {"card"});
        StyleEngine::Resolve(*root, 0);
    }

    static std::vector<float> Widths(const Element& parent)
    {
        std::vector<float> widths;
        for (const auto& card : parent.Children())
            widths.push_back(card->Computed().Width.Value);
        return widths;
    }

    std::shared_ptr<Element> root;
    Element* left = nullptr;
    Element* right = nullptr;
};

TEST_F(SharedMatch, AlikeCardsUnderUnalikeParentsMatchByTheirParent)
{
    EXPECT_EQ(Widths(*left), (std::vector<float>{1, 1, 1}));
    EXPECT_EQ(Widths(*right), (std::vector<float>{4, 4, 4}));
}

TEST_P(SharedMatch, AnEditToWhatMatchingReadsGivesTheNewStyle)
{
    const SharedMatchCase& c = GetParam();
    c.Edit(*left->Children()[1], *left);
    // A class no rule reads rematches the whole row in the same pass, its first card before the
    // edited one.
    left->AddClass("restyled");
    StyleEngine::Resolve(*root, 1);
    EXPECT_EQ(Widths(*left), (std::vector<float>{c.LeftOther, c.Card, c.LeftOther}));
    EXPECT_EQ(Widths(*right), (std::vector<float>{4, 4, 4})) << "the other parent's cards keep theirs";

    Element& fresh = Child(*left, "", "", {"card"});
    StyleEngine::Resolve(*root, 2);
    EXPECT_EQ(fresh.Computed().Width.Value, c.LeftOther) << "a card added later matches as its siblings";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SharedMatch,
    ::testing::Values(
        SharedMatchCase{"a class", [](Element& card, Element&) { card.AddClass("hot"); }, 2, 1},
        SharedMatchCase{"a name", [](Element& card, Element&) { card.SetName("special"); }, 3, 1},
        SharedMatchCase{"an own sheet",
                        [](Element& card, Element&) {
                            card.AddStyleSheet(StyleSheet::Parse(".card { width: 5px; }", "own.uss"));
                        },
                        5, 1},
        SharedMatchCase{"a parent class", [](Element&, Element& parent) { parent.AddClass("dark"); }, 4, 4},
        SharedMatchCase{"a parent class and a pseudo state",
                        [](Element& card, Element& parent) {
                            parent.AddClass("dark");
                            card.SetPseudoState(PseudoState::Hover, true);
                        },
                        6, 4},
        SharedMatchCase{"a parent sheet",
                        [](Element&, Element& parent) {
                            parent.AddStyleSheet(StyleSheet::Parse(".card { width: 7px; }", "parent.uss"));
                        },
                        7, 7}),
    TestNames::From(&SharedMatchCase::Why));

} // namespace
} // namespace Platform::Ui
