/*
 * Checks visibility at two levels over parsed style sheets and a real layout pass: IsShownInPanel
 * judges an element within its own panel, and UiSystem::IsOnScreen also weighs the panels sorted
 * above it. A parameterised case builds a small tree from the shared sheet, runs one Update(0) so
 * that styles and layout exist, and only then asks. The on-screen suite asserts the in-panel
 * answer first, so a false that follows comes from the other panel and not from the dot's own
 * tree.
 */
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Documents/UiSystem.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Style/StyleTestTree.h"
#include "Platform/Ui/Tree/Visibility.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace Platform::Ui {
namespace {

using StyleTest::Child;

// The sizes make the clipping clear-cut: inside the content the 200px spacer puts the 8px dot at
// 200 to 208, well past the 100px viewport. Without flex-shrink: 0 the tall children could be
// squeezed and the dot could land inside the clip. Glass, rounded and fading each miss full cover
// in one way: a see-through colour, cut corners, or opacity below 1.
constexpr const char* kSheet = R"(
    .box { width: 100px; height: 40px; }
    .dot { width: 8px; height: 8px; }
    .viewport { width: 100px; height: 100px; overflow: hidden; }
    .content { width: 100px; height: 400px; flex-shrink: 0; }
    .spacer { height: 200px; flex-shrink: 0; }
    .gone { display: none; }
    .hidden { visibility: hidden; }
    .clear { opacity: 0; }
    .faint { opacity: 0.2; }
    .far { translate: 2000px 0px; }
    .cover { flex-grow: 1; background-color: #102030; }
    .glass { flex-grow: 1; background-color: rgba(16, 32, 48, 0.5); }
    .rounded { flex-grow: 1; background-color: #102030; border-radius: 12px; }
    .fading { flex-grow: 1; background-color: #102030; opacity: 0.9; }
)";

struct ShownCase
{
    const char* Why;
    // Dresses the tree: the dot's box, the box itself, the viewport's content (dot inside).
    std::function<void(Element& box, Element& content)> Dress;
    // True puts the dot in the viewport's content, after the spacer; false puts it straight in the
    // box.
    bool InViewport;
    bool Shown;
};

// GoogleTest finds this overload through the argument's namespace and prints the reason instead of
// the struct's raw bytes.
void PrintTo(const ShownCase& c, std::ostream* out)
{
    *out << c.Why;
}

class ShownInPanel : public ::testing::TestWithParam<ShownCase>
{
protected:
    ShownInPanel()
    {
        panel.SetSize({360, 640});
        panel.Root().AddStyleSheet(StyleSheet::Parse(kSheet, "visibility.uss"));
    }
    Panel panel;
};

TEST_P(ShownInPanel, FollowsDisplayOpacityClipsAndThePanelEdge)
{
    const ShownCase& c = GetParam();
    Element& box = Child(panel.Root(), "", "", {"box"});
    Element& viewport = Child(panel.Root(), "", "", {"viewport"});
    Element& content = Child(viewport, "", "", {"content"});
    Element& parent = c.InViewport ? content : box;
    if (c.InViewport) Child(content, "", "", {"spacer"});
    Element& dot = Child(parent, "", "", {"dot"});
    // Cases that change nothing leave Dress empty, and calling an empty std::function throws.
    if (c.Dress) c.Dress(box, content);
    // The answer depends on resolved styles and layout, so the update has to come after the
    // dressing.
    panel.Update(0);
    EXPECT_EQ(IsShownInPanel(dot), c.Shown);
}

// Scrolling is imitated by moving the content: at -190 the dot spans 10 to 18, inside the
// viewport's 0 to 100; at -300 it spans -100 to -92 and is clipped off above the top. The far
// class moves the box 2000px in a panel 360px wide.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShownInPanel,
    ::testing::Values(
        ShownCase{"laid out inside the panel", {}, false, true},
        ShownCase{"an ancestor with display none", [](Element& b, Element&) { b.AddClass("gone"); }, false,
                  false},
        ShownCase{"an ancestor hidden", [](Element& b, Element&) { b.AddClass("hidden"); }, false, false},
        ShownCase{"an ancestor fully transparent", [](Element& b, Element&) { b.AddClass("clear"); }, false,
                  false},
        ShownCase{"faint is still seen", [](Element& b, Element&) { b.AddClass("faint"); }, false, true},
        ShownCase{"moved past the panel's edge", [](Element& b, Element&) { b.AddClass("far"); }, false,
                  false},
        ShownCase{"below a clipping viewport's end", {}, true, false},
        ShownCase{
            "scrolled into the viewport",
            [](Element&, Element& content) { content.Style().SetTranslate(Length::Px(0), Length::Px(-190)); },
            true, true},
        ShownCase{
            "scrolled past the viewport's top",
            [](Element&, Element& content) { content.Style().SetTranslate(Length::Px(0), Length::Px(-300)); },
            true, false}));

TEST(ShownInPanelEdges, ADetachedOrUnlaidElementIsNotShown)
{
    auto loose = std::make_shared<Element>();
    EXPECT_FALSE(IsShownInPanel(*loose));
    Panel panel;
    panel.SetSize({360, 640});
    panel.Root().Add(loose);
    EXPECT_FALSE(IsShownInPanel(*loose)) << "before its first layout";
}

struct CoverCase
{
    const char* Why;
    const char* LayerClass;  // the upper panel's body; null: no upper panel
    bool UpperBelow = false; // the upper panel sorts under the dot's
    bool OnScreen = true;
};

void PrintTo(const CoverCase& c, std::ostream* out)
{
    *out << c.Why;
}

class OnScreen : public ::testing::TestWithParam<CoverCase>
{
};

TEST_P(OnScreen, AnOpaqueLayerAboveHidesWhatIsBeneath)
{
    const CoverCase& c = GetParam();
    UiSystem ui;
    ui.SetScreenSize({360, 640});
    auto lower = ui.CreatePanel(1);
    lower->Root().AddStyleSheet(StyleSheet::Parse(kSheet, "visibility.uss"));
    Element& dot = Child(Child(lower->Root(), "", "", {"box"}), "", "", {"dot"});
    if (c.LayerClass != nullptr) {
        // The dot's panel sorts at 1, so 2 puts this one above it and 0 beneath. The local handle
        // ends with the block, yet the panel must still count in the update below.
        auto upper = ui.CreatePanel(c.UpperBelow ? 0 : 2);
        upper->Root().AddStyleSheet(StyleSheet::Parse(kSheet, "visibility.uss"));
        // As a document view shows one: the panel's root, the document root, its body.
        Element& document = Child(upper->Root(), "", "", {"cover-host"});
        // The sheet has no rule for cover-host, so the growth is set inline; without it the body's
        // own flex-grow would have no full-size parent to fill.
        document.Style().SetFlexGrow(1);
        Child(document, "", "", {c.LayerClass});
    }
    ui.Update(0);
    ASSERT_TRUE(IsShownInPanel(dot));
    EXPECT_EQ(ui.IsOnScreen(dot), c.OnScreen);
}

INSTANTIATE_TEST_SUITE_P(Cases, OnScreen,
                         ::testing::Values(CoverCase{"alone", nullptr, false, true},
                                           CoverCase{"under an opaque layer", "cover", false, false},
                                           CoverCase{"under glass", "glass", false, true},
                                           CoverCase{"under a rounded card", "rounded", false, true},
                                           CoverCase{"under a fading layer", "fading", false, true},
                                           CoverCase{"over an opaque layer", "cover", true, true}));

} // namespace
} // namespace Platform::Ui
