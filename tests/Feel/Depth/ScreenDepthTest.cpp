/*
 * Builds small element trees, runs ScreenDepth over them and checks which shadow, gradient and
 * glow layers it mounts, where they land and when it stops. Hosts get their classes first; then a
 * walk runs directly through Adopt or on layout through AdoptWhenReady, and the tree is read back.
 * Shadows and glows are expected among the siblings before a host, gradients among its children.
 * The marker classes is-depth-elev and is-depth-grad show that an element was handled, and Adopt's
 * result tells how many layers that walk added.
 */
#include "Feel/Depth/ScreenDepth.h"
#include "DepthTestKit.h"
#include "Feel/Depth/ElevationLayer.h"
#include "Platform/Ui/Controls/Label.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Casino::Client::Feel {
namespace {

using Platform::Ui::Element;

// The fixed width matters to the AdoptWhenReady tests: setting another width on the element
// changes its layout and so brings a new layout pass.
constexpr std::string_view kSheet = ".box { width: 100px; height: 30px; flex-shrink: 0; }";

// An empty optional means the layer was absent, so a default Found describes a bare host, and a
// layer too many fails the comparison just as a missing one does.
struct Found
{
    std::optional<Elevation> Shadow;
    std::optional<GradientRamp> Ramp;
    std::optional<GradientShape> Shape;
    bool FeltGrad = false;
    std::optional<GlowHue> Hue;
    std::optional<GlowReach> Reach;
};

// What the walk stood round host: a shadow and glow just before it, a gradient inside it.
Found LayersOf(Element& host)
{
    Found found;
    Element* parent = host.Parent();
    const int index = parent->IndexOf(host);
    // Two steps back cover one shadow plus one glow. A host at index 2 has siblings 1 and 0 read;
    // at index 0 the loop never runs. The signed counter is what lets it pass below zero and end.
    for (int i = index - 1; i >= 0 && i >= index - 2; --i) {
        Element* e = parent->ChildAt(static_cast<std::size_t>(i));
        if (auto* s = dynamic_cast<ElevationLayer*>(e)) found.Shadow = s->Level();
        if (auto* g = dynamic_cast<GlowLayer*>(e)) {
            found.Hue = g->Hue();
            found.Reach = g->Reach();
        }
    }
    for (const auto& child : host.Children())
        if (auto* g = dynamic_cast<GradientFill*>(child.get())) {
            found.Ramp = g->Ramp();
            found.Shape = g->Shape();
            // Felt is a class on the gradient rather than a ramp or shape, so it needs a flag of
            // its own.
            found.FeltGrad = g->HasClass("grad--felt");
        }
    return found;
}

// A null labelText gives a plain Element, an empty string a Label without text. The cases depend
// on the difference: btn--primary takes a gradient when its Label is empty and none when it has
// text.
std::shared_ptr<Element> Make(const std::vector<std::string>& classes, const char* labelText = nullptr)
{
    std::shared_ptr<Element> e =
        labelText ? std::make_shared<Platform::Ui::Label>(labelText) : std::make_shared<Element>();
    for (const auto& c : classes)
        e->AddClass(c);
    return e;
}

class ScreenDepthTest : public DepthTest::DepthFixture
{
protected:
    ScreenDepthTest() { UseSheet(kSheet); }
};

TEST_F(ScreenDepthTest, ClassesChooseShadowGradientAndGlow)
{
    using E = Elevation;
    using R = GradientRamp;
    using S = GradientShape;
    struct Case
    {
        const char* why;
        std::vector<std::string> classes;
        const char* labelText;
        Found expected;
    };
    // The braces follow Found's order: shadow, ramp, shape, felt, hue, reach. Adding "felt" to
    // "card", for example, keeps the Card shadow and the Surface ramp but turns Vertical into
    // Radial and sets the felt flag.
    const Case cases[] = {
        {"card: card shadow and surface gradient",
         {"card"},
         nullptr,
         {E::Card, R::Surface, S::Vertical, false, {}, {}}},
        {"card and felt: felt wins the gradient",
         {"card", "felt"},
         nullptr,
         {E::Card, R::Surface, S::Radial, true, {}, {}}},
        {"modal beats betslip's sheet, betslip still gives a surface",
         {"modal", "betslip"},
         nullptr,
         {E::Modal, R::Surface, S::Vertical, false, {}, {}}},
        {"sheet suffix", {"wallet__dock"}, nullptr, {E::Sheet, {}, {}, false, {}, {}}},
        {"card suffix", {"fairness__panel"}, nullptr, {E::Card, {}, {}, false, {}, {}}},
        {"a bare suffix is no card", {"__panel"}, nullptr, {}},
        {"primary label with text: glow, no gradient",
         {"btn--primary"},
         "Play",
         {{}, {}, {}, false, GlowHue::Gold, GlowReach::Medium}},
        {"primary label without text: gold accent gradient and a gold glow",
         {"btn--primary"},
         "",
         {{}, R::Accent, S::Vertical, false, GlowHue::Gold, GlowReach::Medium}},
        {"money figure: small gold glow",
         {"balance-pill"},
         nullptr,
         {{}, {}, {}, false, GlowHue::Gold, GlowReach::Small}},
        {"excluded class", {"card", "chip"}, nullptr, {}},
        {"excluded suffix", {"card", "roulette__wheel"}, nullptr, {}},
        {"plain element", {"row"}, nullptr, {}},
    };
    for (const Case& c : cases) {
        auto host = Make(c.classes, c.labelText);
        host->AddClass("box");
        // A holder for each case keeps layers of an earlier case out of the two siblings that
        // LayersOf looks back at.
        auto holder = Add(Root());
        holder->Add(host);
        ScreenDepth::Adopt(holder.get());
        const Found f = LayersOf(*host);
        EXPECT_EQ(f.Shadow, c.expected.Shadow) << c.why;
        EXPECT_EQ(f.Ramp, c.expected.Ramp) << c.why;
        EXPECT_EQ(f.Shape, c.expected.Shape) << c.why;
        EXPECT_EQ(f.FeltGrad, c.expected.FeltGrad) << c.why;
        EXPECT_EQ(f.Hue, c.expected.Hue) << c.why;
        EXPECT_EQ(f.Reach, c.expected.Reach) << c.why;
    }
}

TEST_F(ScreenDepthTest, ASecondWalkMountsNothingAndNeverDuplicates)
{
    auto screen = Add(Root());
    for (const char* c : {"card", "betslip", "btn--primary", "mult__value", "tile"})
        Add(*screen)->AddClass(c);
    Settle();
    const int first = ScreenDepth::Adopt(screen.get());
    // The child count sees only part of the 8 layers: 5 hosts, 3 shadows and 2 glows make 10
    // children, while the 3 gradients sit inside their hosts. That is why the returned count is
    // checked as well.
    const std::size_t children = screen->ChildCount();
    // card: shadow + grad; betslip: shadow + grad; primary: grad + glow; mult: glow; tile: shadow.
    EXPECT_EQ(first, 8);
    EXPECT_EQ(ScreenDepth::Adopt(screen.get()), 0);
    EXPECT_EQ(screen->ChildCount(), children);
    // The last child is still the tile, since its shadow went in before it. Card reaches it
    // without a walk.
    ScreenDepth::Card(screen->ChildAt(children - 1));
    EXPECT_EQ(screen->ChildCount(), children) << "the marker stops a direct second shadow too";
    EXPECT_EQ(ScreenDepth::Adopt(nullptr), 0);
}

// Two kinds of exclusion differ in depth. A plot gets no layers itself, but the walk goes on into
// its children; mult--inline ends the walk for its whole subtree and also overrules a card class
// on the same element.
TEST_F(ScreenDepthTest, SkippedTreesAndExcludedParents)
{
    auto screen = Add(Root());
    auto plot = Add(*screen);
    plot->AddClass("plot");
    auto underPlot = Add(*plot);
    underPlot->AddClass("card");
    auto inline_ = Add(*screen);
    inline_->AddClass("mult--inline");
    inline_->AddClass("card");
    auto underInline = Add(*inline_);
    underInline->AddClass("card");
    ScreenDepth::Adopt(screen.get());
    EXPECT_TRUE(underPlot->HasClass("is-depth-elev")) << "an excluded element's children are still decorated";
    EXPECT_FALSE(plot->HasClass("is-depth-elev"));
    EXPECT_FALSE(inline_->HasClass("is-depth-elev"));
    EXPECT_FALSE(underInline->HasClass("is-depth-elev")) << "nothing under mult--inline";
}

TEST_F(ScreenDepthTest, CallToActionGlowFollowsTheEnabledState)
{
    auto screen = Add(Root());
    auto button = Add(*screen);
    button->AddClass("btn--primary");
    button->SetEnabled(false);
    ScreenDepth::Adopt(screen.get());
    GlowLayer* glow = ScreenDepth::GlowOf(button.get());
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(glow->HasClass("is-out"));
    button->SetEnabled(true);
    // A repeated walk mounts no second glow but does refresh the one that is there: the same
    // GlowLayer, mounted with is-out for a disabled button, loses that class here.
    ScreenDepth::Adopt(screen.get());
    EXPECT_FALSE(glow->HasClass("is-out"));
}

TEST_F(ScreenDepthTest, LitFindsAGlowAtMostThreeSiblingsBack)
{
    struct Case
    {
        int between;
        bool found;
    };
    // With 2 siblings between, the glow is three places before the host and is still found; with 3
    // it is four places back and out of reach.
    const Case cases[] = {{0, true}, {2, true}, {3, false}};
    for (const Case& c : cases) {
        auto row = Add(Root());
        auto glow = std::make_shared<GlowLayer>();
        row->Add(glow);
        for (int i = 0; i < c.between; ++i)
            Add(*row);
        auto host = Add(*row);
        ScreenDepth::Lit(host.get(), true);
        EXPECT_EQ(glow->Lit(), c.found) << c.between << " siblings between";
        // Lit and GlowOf must agree on the reach, so both are held to the same expected value.
        EXPECT_EQ(ScreenDepth::GlowOf(host.get()) == glow.get(), c.found);
    }
    EXPECT_EQ(ScreenDepth::GlowOf(&Root()), nullptr);
}

TEST_F(ScreenDepthTest, SheetScrimLiftsTheClosestPanelOnce)
{
    auto layer = Add(Root());
    auto scrimLayer = Add(*layer);
    scrimLayer->AddClass("sheet__scrim");
    // The panel is a sibling of the scrim layer, not a child, so the walk has to look outside the
    // scrim layer to find it.
    auto panel = Add(*layer);
    panel->AddClass("sheet__panel");
    ScreenDepth::Adopt(layer.get());
    auto* scrim = scrimLayer->ChildOfExactType<ScrimBlur>();
    ASSERT_NE(scrim, nullptr);
    EXPECT_EQ(scrim->Panel(), panel.get());
    EXPECT_TRUE(scrimLayer->HasClass("is-depth-grad"));
    EXPECT_EQ(ScreenDepth::Adopt(layer.get()), 0);
    EXPECT_EQ(scrimLayer->Query<ScrimBlur>().size(), 1u);
    // Scrim on a layer that has one re-aims it.
    auto other = Add(*layer);
    // Comparing the pointers shows that the existing ScrimBlur was given a new panel, not replaced
    // by another one.
    EXPECT_EQ(ScreenDepth::Scrim(scrimLayer.get(), other.get()).get(), scrim);
    EXPECT_EQ(scrim->Panel(), other.get());
}

TEST_F(ScreenDepthTest, AdoptWhenReadyWalksOnLayoutUntilQuietPasses)
{
    auto screen = Add(Root());
    screen->AddClass("box");
    ScreenDepth::AdoptWhenReady(screen.get(), 3);
    // The card joins the tree after AdoptWhenReady has returned, which shows that the walk reads
    // the tree as it stands at layout time.
    auto card = Add(*screen);
    card->AddClass("card");
    EXPECT_FALSE(card->HasClass("is-depth-elev")) << "no walk before the first layout";
    Settle();
    EXPECT_TRUE(card->HasClass("is-depth-elev"));

    // Three quiet layout passes of the root, then a card added later is no longer adopted.
    for (int width = 101; width <= 103; ++width) {
        // Each width differs from the one before (100 from the sheet, then 101, 102, 103), because
        // an unchanged width would bring no new layout. None of these passes has anything to
        // mount, so they use up the count of 3.
        screen->Style().SetWidth(Platform::Ui::Length::Px(static_cast<float>(width)));
        Settle();
    }
    auto late = Add(*screen);
    late->AddClass("card");
    // This forces one more layout, so a missing marker means that listening has ended and not
    // merely that no pass took place.
    screen->Style().SetWidth(Platform::Ui::Length::Px(150));
    Settle();
    EXPECT_FALSE(late->HasClass("is-depth-elev"));
}

TEST_F(ScreenDepthTest, AdoptWhenReadyKeepsListeningWhileWalksMountLayers)
{
    auto screen = Add(Root());
    screen->AddClass("box");
    // With a limit of 2, the first layout counts one quiet pass, the card at width 120 sets the
    // count back to zero, and width 130 makes it one again. Without the reset, width 130 would
    // have been the second quiet pass and the late card would stay bare.
    ScreenDepth::AdoptWhenReady(screen.get(), 2);
    Settle(); // one quiet pass
    auto card = Add(*screen);
    card->AddClass("card");
    screen->Style().SetWidth(Platform::Ui::Length::Px(120));
    Settle();
    EXPECT_TRUE(card->HasClass("is-depth-elev")) << "a pass that mounted resets the count";
    screen->Style().SetWidth(Platform::Ui::Length::Px(130));
    Settle();
    auto late = Add(*screen);
    late->AddClass("card");
    screen->Style().SetWidth(Platform::Ui::Length::Px(140));
    Settle();
    EXPECT_TRUE(late->HasClass("is-depth-elev")) << "one quiet pass is not two";
}

} // namespace
} // namespace Casino::Client::Feel
