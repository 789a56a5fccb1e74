/*
 * Runs StyleEngine::Resolve over small element trees and checks that a later pass touches only
 * what an edit can affect, yet gives the styles a full resolve would. IncrementalStyle counts
 * resolutions per element, SharedMatch reads widths to tell which rule won, and ClassEdit compares
 * an edited tree with a freshly built one, property by property. The fixtures follow one order:
 * build a tree, resolve it at time 0, edit it, resolve again, then read computed styles or dirty
 * flags.
 */
#include "Platform/Ui/Style/StyleEngine.h"
#include "Platform/Ui/Style/StyleProperties.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Style/StyleTestTree.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Platform::Ui {
namespace {

using StyleTest::Child;
using StyleTest::Make;

// Two branches of three levels; every element counts its resolutions.
class IncrementalStyle : public ::testing::Test
{
protected:
    // The counters must watch before the first Resolve, so that this pass counts as 1 and an
    // element restyled once more reads 2.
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

    // Totals include the resolve in SetUp. operator[] would insert a new counter for an element
    // that was not watched, so ask only for names built there.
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

TEST_F(IncrementalStyle, AClassChangeRestylesOnlyWhatItsRulesReach)
{
    // Two rules read this class: .open styles a itself, and .open .leaf reaches a-leaf two levels
    // down. a-mid lies between them and matches neither, so the pass has to go through it without
    // resolving it.
    root->Q("a")->AddClass("open");
    StyleEngine::Resolve(*root, 1);
    EXPECT_EQ(Count("a"), 2);
    EXPECT_EQ(Count("a-mid"), 1) << "no rule naming the class reaches it, nor does it inherit anything new";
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

// Each row settles the leaf with its class, then removes the class and reads the marks that the
// removal leaves. For wide the width goes from 100px back to auto, which needs layout and repaint;
// for tint only the colour goes.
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
        // Drops the marks that adding the class left, so the checks below see only those of later
        // passes.
        root->Walk([](Element& e) {
            e.ClearLayoutDirty();
            e.ClearRepaintDirty();
        });
        // The leaf is edited four times but ends with the classes it began with, so the next pass
        // must find an equal style and ask for no repaint.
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

// The handler edits the leaf while the pass resolving it still runs. If that pass cleared the
// flags set by the edit, the new class would stay unstyled until something else dirtied the leaf.
TEST_F(IncrementalStyle, AHandlerThatDirtiesAgainIsKeptForTheNextPass)
{
    Element& leaf = *root->Q("a-leaf");
    // Without this guard the handler would edit the leaf in the second pass too.
    bool once = false;
    leaf.RegisterCallback<CustomStyleResolvedEvent>([&](CustomStyleResolvedEvent& e) {
        EXPECT_EQ(e.Target(), &leaf);
        EXPECT_EQ(e.Phase(), PropagationPhase::AtTarget);
        if (!once) leaf.AddClass("tint");
        once = true;
    });
    // The tree is clean after SetUp, so without this mark the leaf would not resolve and the
    // handler would not run.
    leaf.MarkStyleDirty();
    StyleEngine::Resolve(*root, 1);
    EXPECT_TRUE(leaf.IsStyleDirty());
    EXPECT_TRUE(root->HasDirtyStyleBelow());
    StyleEngine::Resolve(*root, 2);
    EXPECT_EQ(leaf.Computed().Color, Color::Rgba8(0, 0, 255));
    EXPECT_FALSE(root->HasDirtyStyleBelow());
}

// The leaf's own classes stay the same and only its ancestors change, so the move itself has to
// dirty it. Under b no ancestor is open and the width is auto; under a-mid .open .leaf gives 5px.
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
    // Gets the middle left card and its parent; a case may edit either or both.
    std::function<void(Element& card, Element& parent)> Edit;
    float Card;      // the edited card's width after the edit
    float LeftOther; // the other left cards'
};

// Serves both TEST_F and TEST_P. GetParam works only in a TEST_P, so SetUp must not call it.
class SharedMatch : public ::testing::TestWithParam<SharedMatchCase>
{
protected:
    // Left cards match only .card and get 1px. Right cards also match .dark .card, whose two
    // classes outrank one, and get 4px. No two rules set the same width, so a wrong match shows as
    // a wrong number.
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

    // Keeps child order, so index 1 is the edited card. Value carries no unit, so the sheets must
    // keep to px.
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
    // The whole row rematches in the same pass, its first card before the edited one.
    left->MarkStyleDirty();
    StyleEngine::Resolve(*root, 1);
    // For the class case this is 1, 2, 1: the neighbours must not take over the edited card's
    // match, nor it theirs.
    EXPECT_EQ(Widths(*left), (std::vector<float>{c.LeftOther, c.Card, c.LeftOther}));
    EXPECT_EQ(Widths(*right), (std::vector<float>{4, 4, 4})) << "the other parent's cards keep theirs";

    // Joins after a pass has settled the row, and must match like the unedited cards: 4 once the
    // parent is dark, even where the edited card has 6.
    Element& fresh = Child(*left, "", "", {"card"});
    StyleEngine::Resolve(*root, 2);
    EXPECT_EQ(fresh.Computed().Width.Value, c.LeftOther) << "a card added later matches as its siblings";
}

// The widths follow from the cascade: .card.hot beats .card by two classes to one, and #special
// beats it by its name. An edit to the parent changes LeftOther too, since it concerns every card
// in the row.
INSTANTIATE_TEST_SUITE_P(
    Cases, SharedMatch,
    ::testing::Values(
        SharedMatchCase{"a class", [](Element& card, Element&) { card.AddClass("hot"); }, 2, 1},
        SharedMatchCase{"a name", [](Element& card, Element&) { card.SetName("special"); }, 3, 1},
        SharedMatchCase{"an own sheet",
                        [](Element& card, Element&) {
                            // The selector equals that of the root's .card rule, so specificity
                            // ties and the sheet nearer to the card must win: 5 over 1.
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

// Class edits made on a resolved tree, pass after pass: after each pass every element's style
// equals that of a tree built with the same classes and resolved from nothing.
struct ClassEditCase
{
    const char* Why;
    // Per pass, its edits: "name +class", "name -class", "name !" (clear the classes), "name :hover".
    std::vector<std::vector<std::string>> Passes;
};

class ClassEdit : public ::testing::TestWithParam<ClassEditCase>
{
protected:
    // Must give the same shape and order on every call, because the test pairs the elements of two
    // builds by index. A root, three rows, six cells, and a chip and a label in each cell make 22
    // elements.
    static std::shared_ptr<Element> Build()
    {
        auto root = Make();
        // These rules read classes on the element itself, on ancestors, on a preceding sibling and
        // through a custom property. With .lock on a row the label backgrounds change, although no
        // selector joins .lock to .label.
        root->AddStyleSheet(StyleSheet::Parse(R"(
            .open { color: #ff0000; }
            .open .label { width: 7px; }
            .row.open > .cell { height: 3px; }
            .mark .chip { margin-left: 2px; }
            .dim { background-color: #0000ff; }
            .hot .cell + .cell { width: 9px; }
            .lock { --tone: #00ff00; }
            .label { background-color: var(--tone, #111111); }
            .x .y .label { height: 11px; }
            .x .chip:hover { width: 4px; }
            .row .zap { padding-left: 5px; }
        )",
                                              "edit.uss"));
        for (int r = 0; r < 3; ++r) {
            const std::string row = "r" + std::to_string(r);
            Element& rowElement = Child(*root, "", row, {"row"});
            for (int c = 0; c < 2; ++c) {
                const std::string cell = row + "-c" + std::to_string(c);
                Element& cellElement = Child(rowElement, "", cell, {"cell", "y"});
                // Only the second cell of each row carries this sheet. Its first rule reads .dim,
                // which a case puts on the row above, so an edit outside the cell concerns rules
                // held inside it.
                if (c == 1)
                    cellElement.AddStyleSheet(StyleSheet::Parse(
                        ".dim .label { opacity: 0.5; } .cell.zap .label { height: 13px; }", "cell.uss"));
                Element& chip = Child(cellElement, "", cell + "-chip", {"chip"});
                Child(chip, "", cell + "-label", {"label"});
            }
        }
        return root;
    }

    // For "r0 +dim" the space is at 2 and at becomes 3: the name is r0, the marker + and the class
    // dim. For "r0 !" what is empty, as substr may start at the very end. Any marker besides + - !
    // sets Hover.
    static void Edit(Element& root, const std::string& edit)
    {
        const std::size_t at = edit.find(' ') + 1;
        Element& e = *root.Q(edit.substr(0, at - 1));
        const std::string what = edit.substr(at + 1);
        switch (edit[at]) {
        case '+':
            e.AddClass(what);
            break;
        case '-':
            e.RemoveClass(what);
            break;
        case '!':
            e.ClearClasses();
            break;
        default:
            e.SetPseudoState(PseudoState::Hover, true);
            break;
        }
    }

    static std::vector<Element*> All(Element& root)
    {
        std::vector<Element*> all;
        root.Walk([&](Element& e) { all.push_back(&e); });
        return all;
    }
};

TEST_P(ClassEdit, IncrementalRestyleEqualsAFullOne)
{
    const auto tree = Build();
    StyleEngine::Resolve(*tree, 0);
    int64_t now = 1;
    for (const std::vector<std::string>& pass : GetParam().Passes) {
        for (const std::string& edit : pass)
            Edit(*tree, edit);
        StyleEngine::Resolve(*tree, now++);

        const auto fresh = Build();
        const std::vector<Element*> edited = All(*tree), built = All(*fresh);
        ASSERT_EQ(edited.size(), built.size());
        for (std::size_t i = 0; i < edited.size(); ++i) {
            // Build gives default classes that an edit may have removed, so the list is replaced,
            // not added to. Only classes and Hover are carried over; a new kind of edit has to be
            // copied here too.
            built[i]->ClearClasses();
            for (const std::string& c : edited[i]->Classes())
                built[i]->AddClass(c);
            built[i]->SetPseudoState(PseudoState::Hover,
                                     (edited[i]->PseudoStates() & PseudoState::Hover) != PseudoState::None);
        }
        StyleEngine::Resolve(*fresh, now);
        // Each pass needs at least one edit, since the failure text reads pass.front().
        for (std::size_t i = 0; i < edited.size(); ++i)
            for (const PropertyInfo& info : StyleProperties::All())
                EXPECT_TRUE(info.Equal(edited[i]->Computed(), built[i]->Computed()))
                    << "\"" << info.Name << "\" of " << edited[i]->Name() << " after " << pass.front();
        for (Element* e : edited)
            EXPECT_FALSE(e->IsStyleDirty() || e->HasDirtyStyleBelow()) << e->Name() << " left dirty";
    }
}

// Several cases take a class away again, since losing a match must restyle just as gaining one
// does. No rule names tint, so adding it only makes the labels match anew: with x on r0, its label
// must keep the 11px of .x .y .label, and the one under r1 must not receive it. Clearing r0 also
// removes row, which .row.open > .cell reads. Removing y from r2 changes nothing, as that row
// never had it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClassEdit,
    ::testing::Values(ClassEditCase{"a class only its element reads", {{"r0 +dim"}, {"r0 -dim"}}},
                      ClassEditCase{"an inherited value", {{"r1 +open"}, {"r1 -open"}}},
                      ClassEditCase{"a descendant rule", {{"r0 +mark"}, {"r0 -mark"}, {"r2 +mark"}}},
                      ClassEditCase{"a sibling rule below", {{"r1 +hot"}, {"r1 -hot"}}},
                      ClassEditCase{"a custom property", {{"r0 +lock"}, {"r0 -lock"}}},
                      ClassEditCase{"a descendant's own sheet", {{"r0 +dim"}, {"r0-c1 +zap"}, {"r0 -dim"}}},
                      ClassEditCase{"two levels then alike leaves",
                                    {{"r0 +x"}, {"r0-c0-label +tint", "r1-c0-label +tint"}}},
                      ClassEditCase{"alike leaves after the row lost it",
                                    {{"r1 +x"}, {"r1 -x"}, {"r1-c0-label +tint", "r0-c0-label +tint"}}},
                      ClassEditCase{"all classes cleared", {{"r0 +open", "r0 +x"}, {"r0 !"}}},
                      ClassEditCase{"a class and a pseudo state",
                                    {{"r0 +x", "r0-c0-chip :hover"}, {"r0 -x"}}},
                      ClassEditCase{"edits at several depths in one pass",
                                    {{"r0 +mark", "r0-c1 +zap", "r1 +open", "r1-c0-chip +dim"}}},
                      ClassEditCase{"a class under a changing element",
                                    {{"r2 +x", "r2-c0-chip +mark"}, {"r2 -y", "r2-c0 -y"}}}),
    TestNames::From(&ClassEditCase::Why));

} // namespace
} // namespace Platform::Ui
