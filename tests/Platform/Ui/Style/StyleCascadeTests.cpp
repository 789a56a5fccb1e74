/*
 * Exercises the cascade from parsed sheets to computed styles: which rule wins, where a sheet
 * applies, what is inherited, and how variables and inline values take part. A test attaches
 * sheets to a small tree, resolves it and reads the computed values. Many then change a class,
 * state, sheet or inline value and resolve again, because changes show in computed styles after
 * the next pass and must reach all the elements they affect. The second argument of a pass is its
 * time, which matters here just where transitions run.
 */
#include "Platform/Core/Log.h"
#include "Platform/Ui/Style/StyleEngine.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Style/StyleTestTree.h"

#include <gtest/gtest.h>

#include <random>

namespace Platform::Ui {
namespace {

using StyleTest::Child;
using StyleTest::Make;

// Folds "no pixel width" into -1, so expected widths can be plain numbers; auto and percentages
// both give -1. The sheets here declare no negative widths, so the two cannot be confused.
float WidthPx(const Element& e)
{
    return e.Computed().Width.Unit == LengthUnit::Px ? e.Computed().Width.Value : -1;
}

TEST(StyleCascade, SpecificityThenSourceOrderPicksTheWinner)
{
    // Each rule sets a different width, so the width that comes out tells which rule won. `.a.b`
    // and `.b.a` are equally specific and match the same elements, which leaves their order to
    // decide.
    const auto sheet = StyleSheet::Parse(R"(
        * { width: 1px; }
        Box { width: 2px; }
        .a { width: 3px; }
        Box.a { width: 4px; }
        .a.b { width: 5px; }
        .b.a { width: 15px; }
        #n { width: 6px; }
        .c:hover { width: 7px; }
        Outer > Box { width: 8px; }
        .late { width: 9px; }
        .early { width: 10px; }
    )",
                                         "cascade.uss");
    struct Row
    {
        std::string_view Type;
        std::string_view Name;
        std::initializer_list<std::string_view> Classes;
        PseudoState Pseudo;
        float Expected;
        std::string_view Why;
    };
    // Take the Box with class `a`: the widths 1, 2, 3, 4 and 8 all match. `Box.a` has a class and
    // a type, which beats `.a` with its class alone and `Outer > Box` with its two types, so 4
    // wins although 8 comes later.
    const Row rows[] = {
        {"", "", {}, PseudoState::None, 1, "universal only"},
        {"Other", "", {}, PseudoState::None, 1, "a type without rules"},
        {"Box", "", {}, PseudoState::None, 8, "child selector (two types) beats one type"},
        {"", "", {"a"}, PseudoState::None, 3, "class beats universal"},
        {"Box", "", {"a"}, PseudoState::None, 4, "class and type beat two types"},
        {"", "", {"a", "b"}, PseudoState::None, 15, "equal specificity: the later rule"},
        {"Box", "n", {"a", "b"}, PseudoState::None, 6, "name beats any count of classes"},
        {"", "", {"c"}, PseudoState::None, 1, "pseudo state not set"},
        {"", "", {"c"}, PseudoState::Hover, 7, "pseudo state set"},
        {"", "", {"early", "late"}, PseudoState::None, 10, "source order, not class order"},
    };
    for (const Row& row : rows) {
        // The root's type is what lets `Outer > Box` match. The tree is new for each row, while
        // the parsed sheet is shared by all of them.
        auto root = Make("Outer");
        root->AddStyleSheet(sheet);
        Element& e = Child(*root, row.Type, row.Name, row.Classes);
        e.SetPseudoState(row.Pseudo, true);
        StyleEngine::Resolve(*root, 0);
        EXPECT_EQ(WidthPx(e), row.Expected) << row.Why;
    }
}

TEST(StyleCascade, SheetsApplyToTheirSubtreeAndCloserSheetsWinTies)
{
    // The empty `#zz` and `.b` rules push `.a` to third place in the outer sheet, while it is
    // first in the inner one. If position within a sheet were compared across sheets, the outer
    // 1px would win.
    auto root = Make();
    // The outer rule comes later in its own sheet than the inner one does: sheet order decides first.
    root->AddStyleSheet(StyleSheet::Parse("#zz { } .b { } .a { width: 1px; height: 1px; }", "outer.uss"));
    Element& inner = Child(*root);
    inner.AddStyleSheet(StyleSheet::Parse(".a { width: 2px; }", "inner.uss"));
    Element& insideInner = Child(inner, "", "", {"a"});
    Element& beside = Child(*root, "", "", {"a"});
    // Added after the children were made but before the first pass, so the element that owns the
    // inner sheet is itself matched by it.
    inner.AddClass("a");
    StyleEngine::Resolve(*root, 0);
    EXPECT_EQ(WidthPx(insideInner), 2) << "the closer sheet is later in the cascade";
    EXPECT_EQ(insideInner.Computed().Height, Length::Px(1)) << "the outer sheet still applies";
    EXPECT_EQ(WidthPx(inner), 2) << "a sheet applies to its own element too";
    EXPECT_EQ(WidthPx(beside), 1) << "a sibling's sheet does not apply";

    // No class or inline value changes here, so the removal itself has to mark the elements below
    // for restyling.
    inner.RemoveStyleSheet(*inner.StyleSheets().front());
    StyleEngine::Resolve(*root, 1);
    EXPECT_EQ(WidthPx(insideInner), 1) << "removing the sheet restyles the subtree";
}

TEST(StyleCascade, DescendantAndChildCombinators)
{
    const auto sheet = StyleSheet::Parse(R"(
        .x > .y { width: 1px; }
        .x .z { height: 2px; }
        .x > .y .w { width: 3px; }
    )",
                                         "comb.uss");
    auto root = Make("", "", {"x"});
    root->AddStyleSheet(sheet);
    // The tree is a chain: the root `.x`, then `y`, then `y2`, with `z` and `w` side by side below
    // `y2`. Both `y` and `y2` have class `.y`, but the root is the parent of `y` alone.
    Element& y = Child(*root, "", "", {"y"});
    Element& y2 = Child(y, "", "", {"y"});
    Element& z = Child(y2, "", "", {"z"});
    Element& w = Child(y2, "", "", {"w"});
    StyleEngine::Resolve(*root, 0);
    EXPECT_EQ(WidthPx(y), 1);
    EXPECT_TRUE(y2.Computed().Width.IsAuto()) << "a grandchild is no child";
    EXPECT_EQ(z.Computed().Height, Length::Px(2)) << "any depth is a descendant";
    // Matching has to go on after a failed try. Going up from `w`, `y2` is the first `.y`, but its
    // parent is not `.x`; the search must continue to `y`, whose parent is the root.
    EXPECT_EQ(WidthPx(w), 3) << "the nearest .y fails '> .x' but a further one matches";
}

// Two rows of alike columns: matches are shared between the rows, so a column must take its own
// siblings' word, and a change among them must reach the columns after it.
TEST(StyleCascade, SiblingCombinatorsFollowTheirRowThroughChanges)
{
    // The first and third rules are equally specific, as a pseudo state counts like a class: three
    // classes against two classes and a state. A column that matches both therefore takes 9px from
    // the later rule.
    const auto sheet = StyleSheet::Parse(R"(
        .row > .col + .col { width: 6px; }
        .hot ~ .col { height: 3px; }
        .col:hover + .col { width: 9px; }
    )",
                                         "siblings.uss");
    auto root = Make();
    root->AddStyleSheet(sheet);
    // These are plain pointers that do not keep the elements alive; the tree does that. An entry
    // must not be read once its element has left the tree.
    std::vector<std::vector<Element*>> rows;
    for (int r = 0; r < 2; ++r) {
        Element& row = Child(*root, "", "", {"row"});
        rows.emplace_back();
        for (int c = 0; c < 3; ++c)
            rows.back().push_back(&Child(row, "", "", {"col"}));
    }
    // Lists one row's widths in column order, with -1 for a column that no width rule matches.
    const auto widths = [&](int r) {
        std::vector<float> out;
        for (Element* col : rows[static_cast<std::size_t>(r)])
            out.push_back(WidthPx(*col));
        return out;
    };
    // True where the `.hot ~ .col` height applies, the one rule here that sets a height.
    const auto heights = [&](int r) {
        std::vector<bool> out;
        for (Element* col : rows[static_cast<std::size_t>(r)])
            out.push_back(col->Computed().Height == Length::Px(3));
        return out;
    };
    StyleEngine::Resolve(*root, 0);
    for (int r = 0; r < 2; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(widths(r), (std::vector<float>{-1, 6, 6})) << "only a column after a column";
        EXPECT_EQ(heights(r), (std::vector<bool>{false, false, false}));
    }

    // The marked column keeps its own height, since `~` looks at earlier siblings and it has none.
    // Both columns after it match, not just the adjacent one.
    rows[0][0]->AddClass("hot");
    StyleEngine::Resolve(*root, 1);
    EXPECT_EQ(heights(0), (std::vector<bool>{false, true, true})) << "every later sibling of .hot";
    EXPECT_EQ(heights(1), (std::vector<bool>{false, false, false})) << "the other row has none";

    // The hovered column stays at 6 and the one after it goes from 6 to 9, so marking just the
    // hovered element for restyling would not be enough.
    rows[1][1]->SetPseudoState(PseudoState::Hover, true);
    StyleEngine::Resolve(*root, 2);
    EXPECT_EQ(widths(1), (std::vector<float>{-1, 6, 9})) << "a state change reaches the next sibling";

    // A new first element moves every column one place on; removing it moves them back.
    Element& row0 = *rows[0][0]->Parent();
    // The local handle is kept so that the new column can be read after the insertion and removed
    // later on.
    auto lead = Make("", "", {"col"});
    row0.Insert(0, lead);
    StyleEngine::Resolve(*root, 3);
    // These are the three original columns; the new one is not in `rows`. The former first column
    // now follows a column, so it goes from -1 to 6.
    EXPECT_EQ(widths(0), (std::vector<float>{6, 6, 6}));
    EXPECT_TRUE(lead->Computed().Width.IsAuto());
    // After this the row is the lead column and the two later ones. The checks below read entries
    // 1 and 2 directly, because `widths(0)` and `heights(0)` would also read the removed column.
    row0.Remove(*rows[0][0]);
    StyleEngine::Resolve(*root, 4);
    EXPECT_EQ(WidthPx(*rows[0][1]), 6) << "after the lead column it is still a later column";
    EXPECT_TRUE(rows[0][1]->Computed().Height.IsAuto()) << ".hot left the row";
    row0.Remove(*lead);
    StyleEngine::Resolve(*root, 5);
    EXPECT_EQ(WidthPx(*rows[0][1]), -1) << "now first in its row";
    EXPECT_EQ(WidthPx(*rows[0][2]), 6);
}

TEST(StyleCascade, PseudoStatesOnAnyCompound)
{
    // The five plain `.btn` states are equally specific, so when two of them hold the later rule
    // wins. Widths follow the button's own states and its disabled state; heights show an
    // ancestor's state and a pair of states.
    const auto sheet = StyleSheet::Parse(R"(
        .btn:hover { width: 1px; }
        .btn:active { width: 2px; }
        .btn:focus { width: 3px; }
        .btn:checked { width: 4px; }
        .btn:disabled { width: 5px; }
        .row:hover .btn { height: 6px; }
        .btn:hover:active { height: 7px; }
    )",
                                         "pseudo.uss");
    struct Row
    {
        PseudoState Own;
        PseudoState Parent;
        bool ParentDisabled;
        float Width;
        float Height; // -1: auto
    };
    // In the last row hover and active both hold: widths 1 and 2 match and the later 2 wins, while
    // `.btn:hover:active` needs both and gives height 7. The rows with a single state leave the
    // height auto.
    const Row rows[] = {
        {PseudoState::None, PseudoState::None, false, -1, -1},
        {PseudoState::Hover, PseudoState::None, false, 1, -1},
        {PseudoState::Active, PseudoState::None, false, 2, -1},
        {PseudoState::Focus, PseudoState::None, false, 3, -1},
        {PseudoState::Checked, PseudoState::None, false, 4, -1},
        {PseudoState::None, PseudoState::None, true, 5, -1}, // disabled comes from an ancestor
        {PseudoState::None, PseudoState::Hover, false, -1, 6},
        {PseudoState::Hover | PseudoState::Active, PseudoState::None, false, 2, 7},
    };
    for (const Row& row : rows) {
        auto root = Make();
        root->AddStyleSheet(sheet);
        Element& rowElement = Child(*root, "", "", {"row"});
        Element& btn = Child(rowElement, "", "", {"btn"});
        btn.SetPseudoState(row.Own, true);
        rowElement.SetPseudoState(row.Parent, true);
        // The button itself is left enabled here; `:disabled` has to match it because its parent
        // is disabled.
        rowElement.SetEnabled(!row.ParentDisabled);
        StyleEngine::Resolve(*root, 0);
        const float height = btn.Computed().Height.IsAuto() ? -1 : btn.Computed().Height.Value;
        EXPECT_EQ(btn.Computed().Width.IsAuto() ? -1 : btn.Computed().Width.Value, row.Width) << int(row.Own);
        EXPECT_EQ(height, row.Height) << int(row.Own) << " parent " << int(row.Parent);
    }
}

TEST(StyleCascade, PseudoStateChangeRestylesTheElement)
{
    auto root = Make();
    root->AddStyleSheet(StyleSheet::Parse(".btn:hover { width: 1px; }", "p.uss"));
    Element& btn = Child(*root, "", "", {"btn"});
    StyleEngine::Resolve(*root, 0);
    // Makes sure the width is unset first, so that the 1px below can come from the state change
    // alone. Nothing else is touched between the passes, so `SetPseudoState` must mark the element
    // itself.
    ASSERT_TRUE(btn.Computed().Width.IsAuto());
    btn.SetPseudoState(PseudoState::Hover, true);
    StyleEngine::Resolve(*root, 1);
    EXPECT_EQ(WidthPx(btn), 1);
    btn.SetPseudoState(PseudoState::Hover, false);
    StyleEngine::Resolve(*root, 2);
    EXPECT_TRUE(btn.Computed().Width.IsAuto());
}

TEST(StyleCascade, InheritedPropertiesFlowDown)
{
    auto root = Make();
    // The first five properties of `.top` are inherited and the last three are not, so a single
    // pass shows both groups on the same leaf.
    root->AddStyleSheet(StyleSheet::Parse(R"(
        .top { color: red; font-size: 20px; font-weight: bold; text-align: center; letter-spacing: 2px;
               background-color: blue; width: 50px; opacity: 0.5; }
        .own { color: green; }
    )",
                                          "inherit.uss"));
    root->AddClass("top");
    Element& middle = Child(*root);
    Element& leaf = Child(middle);
    Element& own = Child(middle, "", "", {"own"});
    StyleEngine::Resolve(*root, 0);
    EXPECT_EQ(leaf.Computed().Color, Color::Rgba8(255, 0, 0)) << "through an element that declares nothing";
    EXPECT_EQ(leaf.Computed().FontSize, 20);
    EXPECT_EQ(leaf.Computed().FontWeight, FontWeight::Bold);
    EXPECT_EQ(leaf.Computed().TextAlign, TextAlign::Center);
    EXPECT_EQ(leaf.Computed().LetterSpacing, 2);
    // The named colour `green` is (0, 128, 0) as in CSS, not full green.
    EXPECT_EQ(own.Computed().Color, Color::Rgba8(0, 128, 0)) << "a declared value beats the inherited one";
    EXPECT_EQ(leaf.Computed().BackgroundColor, Color{}) << "background does not inherit";
    EXPECT_TRUE(leaf.Computed().Width.IsAuto()) << "width does not inherit";
    EXPECT_EQ(leaf.Computed().Opacity, 1) << "opacity does not inherit";

    root->RemoveClass("top");
    StyleEngine::Resolve(*root, 1);
    // With the class gone nothing in the tree declares a colour, so the leaf falls back to the
    // initial black. Its own classes did not change; the restyle has to come down from the root.
    EXPECT_EQ(leaf.Computed().Color, Color::Black()) << "a parent's change reaches its descendants";
}

TEST(StyleCascade, CustomPropertiesAndVarWithFallbacksAndNestedThemes)
{
    auto root = Make("", "", {"theme-root"});
    root->AddStyleSheet(StyleSheet::Parse(R"(
        .theme-root { --accent: #ff0000; --pad: 4px; --alias: var(--accent); --gap: var(--nothing); }
        .dark { --accent: #0000ff; }
        .box { background-color: var(--accent); padding: var(--pad) var(--missing, 2px); color: var(--alias); }
        .broken { width: var(--nothing); height: var(--gap, 9px); }
        .wrong { width: var(--accent); }
    )",
                                          "theme.uss"));
    Element& box = Child(*root, "", "", {"box"});
    Element& dark = Child(*root, "", "", {"dark"});
    Element& darkBox = Child(dark, "", "", {"box"});
    Element& broken = Child(*root, "", "", {"broken"});
    Element& wrong = Child(*root, "", "", {"wrong"});
    // Capturing starts after the parse, so the messages checked below come from resolving. Whether
    // a `var()` gives a usable value depends on the element, so it cannot be settled when the
    // sheet is read.
    LogCapture capture;
    StyleEngine::Resolve(*root, 0);

    EXPECT_EQ(box.Computed().BackgroundColor, Color::Rgba8(255, 0, 0));
    // The shorthand is split after its variables are filled in: it becomes "4px 2px", so top takes
    // 4 and right takes the fallback 2.
    EXPECT_EQ(box.Computed().PaddingTop, Length::Px(4));
    EXPECT_EQ(box.Computed().PaddingRight, Length::Px(2)) << "fallback of an unset property";
    EXPECT_EQ(box.Computed().Color, Color::Rgba8(255, 0, 0)) << "a custom property naming another";
    EXPECT_EQ(darkBox.Computed().BackgroundColor, Color::Rgba8(0, 0, 255)) << "the nearer theme wins";
    // The root turns `--alias` into red once and passes that value down. Overriding `--accent`
    // further down changes the background, which names it directly, but not the alias.
    EXPECT_EQ(darkBox.Computed().Color, Color::Rgba8(255, 0, 0))
        << "--alias was resolved where it was declared";
    // Asserted first because an unset property gives a null pointer, which the next line would
    // dereference.
    ASSERT_NE(darkBox.CustomProperty("--accent"), nullptr);
    EXPECT_EQ(*darkBox.CustomProperty("--accent"), "#0000ff");
    EXPECT_EQ(*box.CustomProperty("accent"), "#ff0000") << "the name without its dashes";
    EXPECT_EQ(box.CustomProperty("--nothing"), nullptr);
    EXPECT_EQ(box.CustomProperty("--gap"), nullptr) << "a property naming an unset one is unset";
    EXPECT_TRUE(broken.Computed().Width.IsAuto()) << "an unset var() leaves the property alone";
    // `--gap` names an unset property and so counts as unset itself, which is why the 9px fallback
    // is used.
    EXPECT_EQ(broken.Computed().Height, Length::Px(9));
    EXPECT_TRUE(wrong.Computed().Width.IsAuto()) << "a colour is no width";
    EXPECT_TRUE(capture.Contains("theme.uss:5: declaration of \"width\" ignored"));
    EXPECT_TRUE(capture.Contains("theme.uss:6: declaration of \"width\" ignored"));

    dark.RemoveClass("dark");
    StyleEngine::Resolve(*root, 1);
    EXPECT_EQ(darkBox.Computed().BackgroundColor, Color::Rgba8(255, 0, 0))
        << "a theme change restyles its subtree";
}

TEST(StyleCascade, LookAlikeElementsShareACascadeOnlyWhereTheyInheritAlike)
{
    // Elements that match alike under parents that pass down alike take one cascade; an inline
    // inherited value anywhere above must keep its subtree apart, first pass and later ones.
    auto root = Make();
    root->AddStyleSheet(StyleSheet::Parse(R"(
        .row { font-size: 12px; }
        .text { letter-spacing: 1px; }
        .themed { --tone: #00ff00; }
        .tone { background-color: var(--tone, #000000); }
    )",
                                          "share.uss"));
    Element& rowA = Child(*root, "", "", {"row"});
    Element& a1 = Child(rowA, "", "", {"text"});
    Element& a2 = Child(rowA, "", "", {"text"});
    Element& rowB = Child(*root, "", "", {"row"});
    // This row matches the same rule as `rowA` yet passes down red. Sharing by matched rules alone
    // would give `b1` the black of `a1`.
    rowB.Style().SetColor(Color::Rgba8(255, 0, 0));
    Element& b1 = Child(rowB, "", "", {"text"});
    Element& plain = Child(*root);
    Element& plainRow = Child(plain, "", "", {"row"});
    Element& p1 = Child(plainRow, "", "", {"text"});
    Element& plainTone = Child(plain, "", "", {"tone"});
    // Here the inline colour sits one level higher: `tintedRow` has nothing of its own that
    // differs from `plainRow`, so the difference must be carried through what it inherits.
    Element& tinted = Child(*root);
    tinted.Style().SetColor(Color::Rgba8(0, 0, 255));
    Element& tintedRow = Child(tinted, "", "", {"row"});
    Element& t1 = Child(tintedRow, "", "", {"text"});
    // The same question for custom properties: both `.tone` elements match one rule, but just one
    // of them inherits `--tone`.
    Element& themed = Child(*root, "", "", {"themed"});
    Element& themedTone = Child(themed, "", "", {"tone"});

    StyleEngine::Resolve(*root, 0);
    struct Expect
    {
        const Element* Leaf;
        Color Colour;
        const char* Why;
    };
    const Color black = Color::Black();
    const Expect leaves[] = {
        {&a1, black, "the first of its kind"},
        {&a2, black, "its sibling, alike"},
        {&b1, Color::Rgba8(255, 0, 0), "a row alike but for an inline colour"},
        {&p1, black, "a row under a plain parent"},
        {&t1, Color::Rgba8(0, 0, 255), "a row alike under a parent alike but for an inline colour"},
    };
    // Size 12 comes from the row and spacing 1 from the leaf's own rule. Checking them with the
    // colour shows that keeping leaves apart does not lose the values they have in common.
    for (const Expect& e : leaves) {
        EXPECT_EQ(e.Leaf->Computed().Color, e.Colour) << e.Why;
        EXPECT_EQ(e.Leaf->Computed().FontSize, 12) << e.Why;
        EXPECT_EQ(e.Leaf->Computed().LetterSpacing, 1) << e.Why;
    }
    EXPECT_EQ(plainTone.Computed().BackgroundColor, black) << "no theme: the fallback";
    EXPECT_EQ(themedTone.Computed().BackgroundColor, Color::Rgba8(0, 255, 0)) << "the theme's tone";

    // A later pass restyling one of a pair, and one restyling a whole subtree from its top.
    a2.Style().SetColor(Color::Rgba8(0, 255, 0));
    // The two leaves matched alike and may have shared a result in the first pass, so changing one
    // must not write through to the other.
    StyleEngine::Resolve(*root, 1);
    EXPECT_EQ(a2.Computed().Color, Color::Rgba8(0, 255, 0));
    EXPECT_EQ(a1.Computed().Color, black);
    rowB.Style().SetColor(black);
    tinted.Style().SetFontSize(30);
    // Both changes sit above the leaves that are checked. Inline black on `rowB` must replace the
    // red in `b1`, while the inherited 30px stops at `tintedRow`, whose rule sets 12px.
    StyleEngine::Resolve(*root, 2);
    EXPECT_EQ(b1.Computed().Color, black) << "its row passes down black now";
    EXPECT_EQ(t1.Computed().Color, Color::Rgba8(0, 0, 255));
    EXPECT_EQ(t1.Computed().FontSize, 12) << "its row's own size beats the inherited one";
    EXPECT_EQ(tintedRow.Computed().FontSize, 12);
}

TEST(StyleCascade, InlineStyleBeatsSheetsAndReleasesBack)
{
    auto root = Make();
    root->AddStyleSheet(StyleSheet::Parse("#n.a { width: 10px; display: flex; margin: 3px; }", "inline.uss"));
    Element& e = Child(*root, "", "n", {"a"});
    StyleEngine::Resolve(*root, 0);
    ASSERT_EQ(WidthPx(e), 10);

    // The sheet's rule has both a name and a class, a strong selector, and inline values still
    // win. `SetMargins` sets all four sides, which is why the bottom and left margins are read
    // below.
    e.Style().SetWidth(Length::Px(20));
    e.Style().SetDisplay(Display::None);
    e.Style().SetMargins(Length::Percent(5));
    // The setters mark the element at once, before a pass runs; the next pass relies on these
    // marks to find it.
    EXPECT_TRUE(e.IsStyleDirty());
    EXPECT_TRUE(e.IsLayoutDirty());
    StyleEngine::Resolve(*root, 1);
    EXPECT_EQ(WidthPx(e), 20);
    EXPECT_EQ(e.Computed().Display, Display::None);
    EXPECT_EQ(e.Computed().MarginBottom, Length::Percent(5));

    // Two ways to release one property: setting it to `nullopt` and clearing it by id. Neither
    // touches the margins, which stay inline until `ClearAll`.
    e.Style().SetWidth(std::nullopt);
    e.Style().Clear(PropertyId::Display);
    StyleEngine::Resolve(*root, 2);
    EXPECT_EQ(WidthPx(e), 10) << "released back to the sheet";
    EXPECT_EQ(e.Computed().Display, Display::Flex);
    EXPECT_EQ(e.Computed().MarginLeft, Length::Percent(5)) << "still inline";

    e.Style().ClearAll();
    StyleEngine::Resolve(*root, 3);
    EXPECT_EQ(e.Computed().MarginLeft, Length::Px(3));
    EXPECT_TRUE(e.Style().Declarations().empty());
}

TEST(StyleCascade, InlineStyleFromText)
{
    auto root = Make();
    Element& e = Child(*root);
    LogCapture capture;
    EXPECT_EQ(
        e.Style().SetFromText("width: 12px; padding: 1px 2px; colour: red; height: var(--x)", "doc.uxml", 7),
        5);
    StyleEngine::Resolve(*root, 0);
    EXPECT_EQ(WidthPx(e), 12);
    EXPECT_EQ(e.Computed().PaddingLeft, Length::Px(2));
    EXPECT_TRUE(capture.Contains("doc.uxml:7: unknown property \"colour\""));
    EXPECT_TRUE(capture.Contains("doc.uxml:7: inline declaration of \"height\" skipped"));
}

TEST(StyleCascade, UndisplayedElementsStillResolve)
{
    auto root = Make();
    root->AddStyleSheet(
        StyleSheet::Parse(".probe { display: none; width: 42px; color: #00ff00; }", "probe.uss"));
    Element& probe = Child(*root, "", "", {"probe"});
    Element& inside = Child(probe);
    // Watching starts before the first pass so that this pass is counted. A count of 1 means that
    // the hidden subtree is resolved, and not twice.
    StyleTest::ResolveCounter counter;
    counter.Watch(inside);
    StyleEngine::Resolve(*root, 0);
    EXPECT_EQ(WidthPx(probe), 42);
    EXPECT_EQ(inside.Computed().Color, Color::Rgba8(0, 255, 0));
    EXPECT_EQ(counter.Count, 1);
}

TEST(StyleCascade, RandomSheetsResolveWithoutCrashing)
{
    // Sheets assembled from pieces that stress the var() and shorthand paths, from a fixed seed.
    const std::string_view selectors[] = {"*",        ".a",       ".b .a",       "#n",
                                          "Box > .a", ".a:hover", ".theme-root", "Box"};
    const std::string_view names[] = {"--x",       "--y",        "width",       "margin",
                                      "border",    "transition", "color",       "flex",
                                      "translate", "opacity",    "font-family", "border-radius"};
    // Put together, these give awkward sheets: `--x: var(--x)` refers to itself, `--x` and `--y`
    // can refer to each other, "var(--" is never closed, and many values do not suit the property
    // they land on.
    const std::string_view values[] = {
        "var(--x)", "var(--y, 3px)", "var(--x) var(--x)",        "1px 2px", "red",  "var(--", "opacity 1s",
        "50%",      "auto",          "var(--z, var(--x, #fff))", "",        "2 1 0"};
    // The fixed seed gives the same numbers on each run, so a failing sheet comes up again.
    std::mt19937 random(99);
    // Works for all three arrays, as the index is reduced by the size of the one passed in. The
    // picked piece is returned by value.
    const auto pick = [&](const auto& list) { return list[random() % std::size(list)]; };
    LogCapture capture;
    for (int round = 0; round < 100; ++round) {
        std::string text;
        for (int rule = 0; rule < 4; ++rule) {
            text += std::string(pick(selectors)) + " {";
            for (int d = 0; d < 4; ++d)
                text += std::string(pick(names)) + ": " + std::string(pick(values)) + ";";
            text += "}\n";
        }
        // The tree is shaped to suit the selectors: a `.theme-root` on top, then a `Box` named `n`
        // with class `a`, then a child with `a` and `b`. A random rule therefore has something to
        // match.
        auto root = Make("", "", {"theme-root"});
        root->AddStyleSheet(StyleSheet::Parse(text, "random.uss"));
        Element& box = Child(*root, "Box", "n", {"a"});
        Element& inner = Child(box, "", "", {"a", "b"});
        StyleEngine::Resolve(*root, 0);
        // These two changes turn on `.a:hover` and `.b .a` for the inner element, so the second
        // pass takes the restyle path with rules that did not match before.
        inner.SetPseudoState(PseudoState::Hover, true);
        box.AddClass("b");
        StyleEngine::Resolve(*root, 1);
        // No element may be left waiting after a pass, however odd the sheet. The message is the
        // sheet itself, so a failure can be reproduced.
        EXPECT_FALSE(root->HasDirtyStyleBelow()) << text;
        // A sheet can hold "transition: opacity 1s", so 500 reaches into the middle of a
        // transition begun by the second pass. No value is checked; it is enough that the call
        // returns.
        StyleEngine::AdvanceTransitions(*root, 500);
    }
}

} // namespace
} // namespace Platform::Ui
