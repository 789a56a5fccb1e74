/*
 * Places a ScrimBlur under a panel and checks the meshes it records: a ramp over the layer, halo
 * rims round the panel, and an optional coloured rim and grain. The style sheet switches the
 * optional parts on and off, so vertex totals tell which parts were painted. Other tests check
 * alpha and position at chosen vertices, the shared grain table, and that the scrim repaints for
 * its current panel only.
 */
#include "Feel/Depth/ScrimBlur.h"
#include "DepthTestKit.h"

#include <gtest/gtest.h>

namespace Casino::Client::Feel {
namespace {

using DepthTest::Record;
using DepthTest::VertexCount;
using Platform::Ui::Element;

constexpr std::size_t kRamp = 4;
constexpr std::size_t kRim = 144;      // one feathered rim: two strips of 36
// This makes 360 vertices, nine to a disc.
constexpr std::size_t kGrain = 40 * 9; // forty 8-point discs
// The panel spans y 500 to 800 and so ends at the layer's bottom edge; "below" moves it to 900,
// wholly outside. The tint is transparent by default, which keeps grain out of the totals unless
// "grained" is set.
constexpr std::string_view kSheet = R"(
.layer { position: absolute; left: 0; top: 0; width: 400px; height: 800px; }
.panel { position: absolute; left: 0; top: 500px; width: 400px; height: 300px; border-top-left-radius: 16px; }
.panel.below { top: 900px; }
.scrim-blur { color: rgba(0, 0, 0, 0.8); background-tint-color: transparent; }
.scrim-blur.rimmed { border-top-color: rgba(255, 220, 150, 0.5); }
.scrim-blur.grained { background-tint-color: rgba(255, 255, 255, 0.2); }
.scrim-blur.bare { color: transparent; }
)";

class ScrimBlurTest : public DepthTest::DepthFixture
{
protected:
    ScrimBlurTest()
    {
        UseSheet(kSheet);
        _layer = Add(Root());
        _layer->AddClass("layer");
        _panel = Add(*_layer);
        _panel->AddClass("panel");
    }
    std::shared_ptr<Element> _layer;
    std::shared_ptr<Element> _panel;
};

TEST_F(ScrimBlurTest, PaintsRampHaloRimAndGrainAsTheStyleAsks)
{
    struct Case
    {
        const char* why;
        std::vector<const char*> classes;
        bool withPanel, panelBelow;
        std::size_t vertices;
    };
    // The totals come to 4, 364, 292, 436, 4 and 0 vertices. The last case also asks for grain, to
    // show that a transparent scrim colour suppresses that too.
    const Case cases[] = {
        {"no panel: the ramp alone", {}, false, false, kRamp},
        {"no panel, tinted: ramp and grain", {"grained"}, false, false, kRamp + kGrain},
        {"panel: ramp and two halo rims", {}, true, false, kRamp + 2 * kRim},
        {"panel and rim colour: a third rim", {"rimmed"}, true, false, kRamp + 3 * kRim},
        {"panel scrolled below the scrim: no halo", {}, true, true, kRamp},
        {"no scrim colour: nothing at all", {"bare", "grained"}, true, false, 0},
    };
    for (const Case& c : cases) {
        auto scrim = ScrimBlur::Under(_layer.get(), c.withPanel ? _panel.get() : nullptr);
        for (const char* k : c.classes)
            scrim->AddClass(k);
        // The panel outlives the cases, so the class is set either way each time; otherwise
        // "below" would leak into the next one.
        _panel->EnableClass("below", c.panelBelow);
        Settle();
        EXPECT_EQ(_layer->ChildAt(0), scrim.get()) << c.why;
        EXPECT_EQ(VertexCount(Record(*scrim)), c.vertices) << c.why;
        // Without this the old scrim would stay in the layer beside the next case's scrim.
        scrim->RemoveFromHierarchy();
    }
}

TEST_F(ScrimBlurTest, RampDarkensDownwardAndTheHaloHugsThePanel)
{
    auto scrim = ScrimBlur::Under(_layer.get(), _panel.get());
    Settle();
    const auto list = Record(*scrim);
    ASSERT_GE(list.Meshes.size(), 3u);
    // Expected alphas are the scrim colour's 0.8 times a factor: 0.44 at the first ramp vertex,
    // 0.68 at the third and 0.36 where the halo starts.
    EXPECT_NEAR(list.Meshes[0].Vertices[0].Tint.A, 0.8f * 0.55f, 0.01f);
    EXPECT_NEAR(list.Meshes[0].Vertices[2].Tint.A, 0.8f * 0.85f, 0.01f);
    // The outer halo's inner ring starts on the panel's rounded outline: (0, 500 + 16).
    EXPECT_NEAR(list.Meshes[1].Vertices[0].Position.X, 0, 0.01f);
    EXPECT_NEAR(list.Meshes[1].Vertices[0].Position.Y, 516, 0.01f);
    EXPECT_NEAR(list.Meshes[1].Vertices[0].Tint.A, 0.8f * 0.45f, 0.01f);
}

TEST_F(ScrimBlurTest, GrainIsTheSameFortySpecksEveryTime)
{
    const auto& grain = ScrimBlur::Grain();
    ASSERT_EQ(grain.size(), 40u);
    // The same address twice means one shared table, not specks made anew for each call.
    EXPECT_EQ(&grain, &ScrimBlur::Grain());
    for (const auto& s : grain) {
        EXPECT_GE(s.X, 0.0f);
        EXPECT_LT(s.X, 1.0f);
        EXPECT_GE(s.A, 0.35f);
        EXPECT_LE(s.A, 1.0f);
    }
    EXPECT_NE(grain[0].X, grain[1].X);
    EXPECT_EQ(ScrimBlur::Under(nullptr), nullptr);
}

TEST_F(ScrimBlurTest, PanelLayoutChangesRepaintAndTheOldPanelIsLetGo)
{
    auto scrim = ScrimBlur::Under(_layer.get(), _panel.get());
    Settle();
    const auto before = Record(*scrim);
    scrim->ClearRepaintDirty();
    _panel->Style().SetTop(Platform::Ui::Length::Px(600));
    Update();
    EXPECT_TRUE(scrim->IsRepaintDirty()) << "the panel moved";
    EXPECT_NE(Record(*scrim).Meshes[1].Vertices[0].Position.Y, before.Meshes[1].Vertices[0].Position.Y);

    scrim->SetPanel(nullptr);
    // Letting go of the panel may itself call for a repaint, so that is settled and cleared before
    // the old panel moves.
    Settle();
    scrim->ClearRepaintDirty();
    _panel->Style().SetTop(Platform::Ui::Length::Px(550));
    Update();
    EXPECT_FALSE(scrim->IsRepaintDirty()) << "no longer listening to the old panel";
}

} // namespace
} // namespace Casino::Client::Feel
