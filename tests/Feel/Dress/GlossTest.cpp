/*
 * Exercises the control gloss from mounting to drawing. The first tests walk element trees and
 * check which controls receive a gloss, where it sits among the host's children, and how long a
 * deferred walk keeps looking for new controls. The later ones mount a gloss on a 100 x 40 host,
 * run Update so that the sheet and layout are resolved, then record its drawing and check the
 * meshes. Those meshes come in a fixed order that the tests index by: sheen, shade, top line.
 */
#include "DressTestKit.h"

#include "Feel/Depth/GradientFill.h"
#include "Feel/Dress/ControlGloss.h"
#include "Feel/Dress/StageFrame.h"

#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace Casino::Client::Feel {
namespace {

using DressKit::Record;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

// Padding and border colours are the gloss's parameters here: top, bottom and left padding are the
// depths of sheen, shade and line, while the text, bottom border and top border colours tint them.
// Classes such as no-sheen go on the host and reach the gloss as a descendant; flat and square
// change the host's own box.
constexpr std::string_view kSheet = R"(
.host { width: 100px; height: 40px; flex-shrink: 0; border-radius: 12px; }
.ctrl-gloss {
    color: rgba(255, 255, 255, 0.5);
    border-top-color: rgba(255, 255, 255, 0.8);
    border-bottom-color: rgba(0, 0, 0, 0.6);
    padding-top: 10px; padding-bottom: 8px; padding-left: 2px;
}
.no-sheen .ctrl-gloss { color: rgba(255, 255, 255, 0); }
.no-line .ctrl-gloss { border-top-color: rgba(255, 255, 255, 0); }
.no-shade .ctrl-gloss { border-bottom-color: rgba(0, 0, 0, 0); }
.deep .ctrl-gloss { padding-top: 30px; padding-bottom: 30px; }
.flat { height: 0; }
.square { border-radius: 0; }
)";

class GlossTest : public DressKit::PanelFixture
{
protected:
    GlossTest() { UseSheet(kSheet); }

    // The host is a button without text, already under the fixture's root, so the next Update lays
    // it out. Without extra classes it is 100 x 40 with 12 px corners.
    std::shared_ptr<Element> Host(std::initializer_list<std::string_view> classes)
    {
        auto host = std::make_shared<Button>();
        host->AddClass("host");
        for (auto c : classes)
            host->AddClass(c);
        Root().Add(host);
        return host;
    }
    // Counts direct children whose exact type is ControlGloss, so neither a derived type nor a
    // gloss deeper in the tree is included. It shows a second gloss that a lookup returning one
    // child would hide.
    static int GlossCount(const Element& host)
    {
        int n = 0;
        for (const auto& c : host.Children())
            n += typeid(*c) == typeid(ControlGloss) ? 1 : 0;
        return n;
    }
};

// A button's own text rules it out, but text in a child label does not. An element that matches
// both the call-to-action and the plain control classes gets one gloss, of the call-to-action
// kind. A child carrying a game's own gloss class keeps the shared gloss away, and the walk does
// not descend into a StageFrame.
TEST_F(GlossTest, AWalkGlossesTheSharedControlsThatHaveNoTextOrGlossOfTheirOwn)
{
    const struct
    {
        const char* Why;
        // A builder and not a ready element, so each row can assemble a small tree of its own,
        // such as a chip inside a frame.
        std::function<std::shared_ptr<Element>()> Build;
        int Mounted;
        bool Cta;
    } cases[] = {
        {"a primary button without text",
         [] {
             auto b = std::make_shared<Button>();
             b->AddClass("btn--primary");
             return b;
         },
         1, true},
        {"a primary button whose own text is not empty",
         [] {
             auto b = std::make_shared<Button>("Bet");
             b->AddClass("btn--primary");
             return b;
         },
         0, false},
        {"a bet-slip action whose text sits in a child label",
         [] {
             auto b = std::make_shared<Button>();
             b->AddClass("betslip__action");
             b->Add(std::make_shared<Label>("Bet"));
             return b;
         },
         1, true},
        {"a chip",
         [] {
             auto c = std::make_shared<Element>();
             c->AddClass("chip");
             return c;
         },
         1, false},
        {"a stepper",
         [] {
             auto c = std::make_shared<Element>();
             c->AddClass("betslip__step");
             return c;
         },
         1, false},
        {"both lists match: the call-to-action wins",
         [] {
             auto c = std::make_shared<Element>();
             c->AddClass("chip");
             c->AddClass("btn--primary");
             return c;
         },
         1, true},
        {"a chip that already carries a game's own gloss",
         [] {
             auto c = std::make_shared<Element>();
             c->AddClass("chip");
             auto own = std::make_shared<Element>();
             own->AddClass("gloss--soft");
             c->Add(own);
             return c;
         },
         0, false},
        {"a chip inside painted art is never visited",
         [] {
             auto frame = std::make_shared<StageFrame>();
             auto c = std::make_shared<Element>();
             c->AddClass("chip");
             frame->Add(c);
             return std::static_pointer_cast<Element>(frame);
         },
         0, false},
        {"an unrelated element", [] { return std::make_shared<Element>(); }, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // The walk starts at a parent that belongs to no panel, so adoption here depends on
        // classes and children alone and needs no layout.
        auto screen = std::make_shared<Element>();
        auto control = c.Build();
        screen->Add(control);
        ASSERT_EQ(ControlGloss::Adopt(screen.get()), c.Mounted);
        // Searching the whole tree, not just the control, also catches a gloss mounted in the
        // wrong place, for example on the chip inside the frame.
        const auto glosses = screen->QueryExact<ControlGloss>();
        ASSERT_EQ(int(glosses.size()), c.Mounted);
        // Rows that expect no gloss end here, since everything below reads glosses[0].
        if (c.Mounted == 0) continue;
        EXPECT_EQ(glosses[0]->Host(), control.get());
        EXPECT_TRUE(control->HasClass(ControlGloss::GlossedClass));
        EXPECT_EQ(glosses[0]->IsCta(), c.Cta);
        EXPECT_TRUE(glosses[0]->HasClass(c.Cta ? ControlGloss::CtaClass : ControlGloss::ControlClass));
        EXPECT_TRUE(glosses[0]->HasClass(ControlGloss::BaseClass));
        // The gloss lies over a clickable control, so it has to ignore picking or it could take
        // the pointer from its host.
        EXPECT_EQ(glosses[0]->Picking(), Platform::Ui::PickingMode::Ignore);
    }
    EXPECT_EQ(ControlGloss::Adopt(nullptr), 0);
    EXPECT_EQ(ControlGloss::In(nullptr, true), nullptr);
}

// The count returned by the walk covers new mounts only, so reseating an existing gloss returns 0.
// The children go from gloss, label to gradient, gloss, label, which is why the gloss ends at
// index 1 of 3.
TEST_F(GlossTest, ALaterWalkOnlyReseatsTheGlossOverTheHostsGradients)
{
    auto host = Host({"chip"});
    host->Add(std::make_shared<Label>("5"));
    ASSERT_EQ(ControlGloss::Adopt(&Root()), 1);
    ASSERT_EQ(host->IndexOf(*host->ChildOfExactType<ControlGloss>()), 0);

    // A gradient put in later goes first; the next walk seats the gloss just after it.
    (void)GradientFill::In(host.get());
    ASSERT_EQ(host->IndexOf(*host->ChildOfExactType<GradientFill>()), 0);
    EXPECT_EQ(ControlGloss::Adopt(&Root()), 0);
    EXPECT_EQ(GlossCount(*host), 1);
    EXPECT_EQ(host->IndexOf(*host->ChildOfExactType<ControlGloss>()), 1);
    EXPECT_EQ(host->ChildCount(), 3u);
}

TEST_F(GlossTest, AGlossMovedToAnotherHostLeavesTheFirstAndFollowsTheNewCorners)
{
    auto first = Host({});
    auto second = Host({});
    // Just one corner differs from the sheet's 12 px, so reading 20 on the gloss later can only
    // come from the second host.
    second->Style().Set(Platform::Ui::PropertyId::BorderTopRightRadius, Platform::Ui::Length::Px(20));
    auto gloss = ControlGloss::In(first.get(), false);
    Update();
    EXPECT_FLOAT_EQ(gloss->Resolved().BorderTopLeftRadius(), 12.0f);

    gloss->Attach(*second);
    gloss->Attach(*second); // the same host again changes nothing
    Update();
    EXPECT_EQ(GlossCount(*first), 0);
    EXPECT_EQ(GlossCount(*second), 1);
    EXPECT_EQ(gloss->Host(), second.get());
    EXPECT_FLOAT_EQ(gloss->Resolved().BorderTopRightRadius(), 20.0f);
    // The gloss covers the whole of its new host, so its size is the host's 100 x 40.
    EXPECT_FLOAT_EQ(gloss->Resolved().Width(), 100.0f);
    EXPECT_FLOAT_EQ(gloss->Resolved().Height(), 40.0f);
}

// The first update mounts a gloss and so is not quiet. With two quiet passes before it, the late
// chip arrives in time for the third and is still glossed; with three, the walks have already
// ended and it stays bare.
TEST_F(GlossTest, ReadyAdoptionStopsAfterThreeQuietLayoutPasses)
{
    // Chips appear after some number of quiet passes; only those before the third are glossed.
    const struct
    {
        int QuietPassesBefore;
        bool Glossed;
    } cases[] = {{0, true}, {2, true}, {3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.QuietPassesBefore);
        // Each row has its own panel, so neither chips nor a still running adoption carry over
        // from the row before.
        Platform::Ui::Panel panel;
        panel.SetSize({400, 800});
        int64_t now = 0;
        auto first = std::make_shared<Element>();
        first->AddClass("chip");
        panel.Root().Add(first);
        ControlGloss::AdoptWhenReady(&panel.Root(), 3);
        panel.Update(now += 16); // the first layout: mounts the first chip's gloss
        ASSERT_TRUE(first->HasClass(ControlGloss::GlossedClass));
        float height = 800;
        for (int i = 0; i < c.QuietPassesBefore; ++i) {
            // The height grows by 10 every time, so each update has a real layout change at the
            // root. Updating at an unchanged size could leave the waiting adoption with nothing to
            // react to.
            panel.SetSize({400, height += 10});
            panel.Update(now += 16);
        }
        auto late = std::make_shared<Element>();
        late->AddClass("chip");
        panel.Root().Add(late);
        // The late chip gets its chance in this one pass, which is the one after the counted quiet
        // passes.
        panel.SetSize({400, height += 10});
        panel.Update(now += 16);
        EXPECT_EQ(late->HasClass(ControlGloss::GlossedClass), c.Glossed);
        EXPECT_EQ(late->ChildOfExactType<ControlGloss>() != nullptr, c.Glossed);
    }
}

// AdoptWhenReady only arms the walk. The chip is already in the tree when it is called, yet stays
// unglossed until Update produces the first layout.
TEST_F(GlossTest, NoWalkRunsBeforeTheFirstLayoutChange)
{
    auto chip = Host({"chip"});
    ControlGloss::AdoptWhenReady(&Root(), 3);
    EXPECT_FALSE(chip->HasClass(ControlGloss::GlossedClass));
    Update();
    EXPECT_TRUE(chip->HasClass(ControlGloss::GlossedClass));
}

// Square corners keep each band a plain quad, so vertices can be read by index: 0 lies on the
// band's upper edge and 2 is the opposite corner on its lower edge.
TEST_F(GlossTest, PaintsSheenShadeAndTopLineAsRampsAcrossTheBox)
{
    auto host = Host({"square"});
    auto gloss = ControlGloss::In(host.get(), true);
    Update();
    const auto list = Record(*gloss);
    ASSERT_EQ(list.Meshes.size(), 3u);
    const auto& sheen = list.Meshes[0].Vertices;
    const auto& shade = list.Meshes[1].Vertices;
    const auto& line = list.Meshes[2].Vertices;
    ASSERT_EQ(sheen.size(), 4u);
    // Sheen: 10 px from the top, fading from its colour to nothing.
    EXPECT_FLOAT_EQ(sheen[0].Position.Y, 0);
    EXPECT_FLOAT_EQ(sheen[2].Position.Y, 10);
    EXPECT_FLOAT_EQ(sheen[2].Position.X, 100);
    EXPECT_NEAR(sheen[0].Tint.A, 0.5f, 0.01f);
    EXPECT_NEAR(sheen[2].Tint.A, 0.0f, 0.01f);
    // Shade: the bottom 8 px, rising from nothing to its colour at the bottom edge.
    EXPECT_FLOAT_EQ(shade[0].Position.Y, 32);
    EXPECT_FLOAT_EQ(shade[2].Position.Y, 40);
    EXPECT_NEAR(shade[0].Tint.A, 0.0f, 0.01f);
    EXPECT_NEAR(shade[2].Tint.A, 0.6f, 0.01f);
    // Top line: 2 px solid.
    EXPECT_FLOAT_EQ(line[2].Position.Y, 2);
    EXPECT_NEAR(line[0].Tint.A, 0.8f, 0.01f);
    EXPECT_NEAR(line[2].Tint.A, 0.8f, 0.01f);
}

// Rounding cuts the bands into polygons with a varying number of vertices, so this test checks
// every vertex against limits and does not rely on fixed indices.
TEST_F(GlossTest, OnRoundedCornersEveryBandStaysInsideTheRoundedBox)
{
    auto host = Host({}); // 100 x 40 with 12 px corners
    auto gloss = ControlGloss::In(host.get(), false);
    Update();
    const auto list = Record(*gloss);
    ASSERT_EQ(list.Meshes.size(), 3u);
    const struct
    {
        // Vertical range of each band in the 40 px box; the shade's 8 px start at 40 - 8 = 32.
        float Top, Bottom;
    } bands[] = {{0, 10}, {32, 40}, {0, 2}};
    for (std::size_t b = 0; b < 3; ++b) {
        SCOPED_TRACE(b);
        const auto& mesh = list.Meshes[b];
        ASSERT_GE(mesh.Vertices.size(), 3u);
        // A polygon of n vertices splits into n - 2 triangles of three indices each, so four
        // vertices would need six indices.
        EXPECT_EQ(mesh.Indices.size(), (mesh.Vertices.size() - 2) * 3);
        for (const auto& v : mesh.Vertices) {
            EXPECT_GE(v.Position.Y, bands[b].Top - 1e-3f);
            EXPECT_LE(v.Position.Y, bands[b].Bottom + 1e-3f);
            // Inside the rounding of whichever corner is nearest.
            const float cx = v.Position.X < 50 ? 12.0f : 88.0f;
            // With 12 px corners the rounding centres lie at x 12 or 88 and y 12 or 28, which is
            // the radius in from each side.
            const float cy = v.Position.Y < 20 ? 12.0f : 28.0f;
            // The radius limits a vertex only within the 12 x 12 square at a corner. On a straight
            // edge the distance is rightly larger: (50, 0) is almost 40 from the centre at (88,
            // 12).
            const bool inCornerSquare =
                (v.Position.X < 12 || v.Position.X > 88) && (v.Position.Y < 12 || v.Position.Y > 28);
            if (inCornerSquare) {
                EXPECT_LE(std::hypot(v.Position.X - cx, v.Position.Y - cy), 12.0f + 1e-3f);
            }
        }
    }
    // The sheen fades from its colour at the top edge to nothing at its height.
    for (const auto& v : list.Meshes[0].Vertices)
        EXPECT_NEAR(v.Tint.A, 0.5f * (1 - v.Position.Y / 10), 0.01f);
    // Its top edge starts where the corner's rounding ends, not at the box corner.
    float leftmostTop = 100;
    // Of the vertices on the top edge, the smallest x is where the curve meets that edge, which is
    // 12 for a 12 px radius.
    for (const auto& v : list.Meshes[0].Vertices)
        if (v.Position.Y < 1e-3f) leftmostTop = std::min(leftmostTop, v.Position.X);
    EXPECT_NEAR(leftmostTop, 12.0f, 1e-3f);
}

// Each of the three bands is its own mesh, so switching one off leaves 2. A host without height
// leaves no box to paint, whatever the colours say.
TEST_F(GlossTest, AZeroAlphaColourSwitchesItsBandOffAndAnEmptyBoxDrawsNothing)
{
    const struct
    {
        std::vector<std::string_view> HostClasses;
        std::size_t Meshes;
        const char* Why;
    } cases[] = {
        {{"no-sheen"}, 2, "sheen off"},         {{"no-line"}, 2, "top line off"},
        {{"no-shade"}, 2, "shade off"},         {{"no-sheen", "no-line", "no-shade"}, 0, "all three off"},
        {{"flat"}, 0, "a host with no height"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // Hosts from earlier rows stay in the root, but each recording is taken from this row's
        // gloss alone.
        auto host = Host({});
        for (auto cls : c.HostClasses)
            host->AddClass(cls);
        auto gloss = ControlGloss::In(host.get(), false);
        Update();
        const auto list = Record(*gloss);
        EXPECT_EQ(list.Meshes.size(), c.Meshes);
        if (c.Meshes == 0) {
            EXPECT_TRUE(list.IsEmpty());
        }
    }
}

// Checks the depth limit through the mounted gloss and its meshes. The square class matters,
// because indices 0 and 2 mark a band's upper and lower edge only while the band is a plain quad.
TEST_F(GlossTest, TheShadeNeverOverlapsTheSheen)
{
    auto host = Host({"deep", "square"});
    auto gloss = ControlGloss::In(host.get(), false);
    Update();
    const auto list = Record(*gloss);
    ASSERT_EQ(list.Meshes.size(), 3u);
    // A 30 px sheen leaves 10 px of the 40 px box for the 30 px shade.
    EXPECT_FLOAT_EQ(list.Meshes[0].Vertices[2].Position.Y, 30);
    EXPECT_FLOAT_EQ(list.Meshes[1].Vertices[0].Position.Y, 30);
    EXPECT_FLOAT_EQ(list.Meshes[1].Vertices[2].Position.Y, 40);
}

} // namespace
} // namespace Casino::Client::Feel
