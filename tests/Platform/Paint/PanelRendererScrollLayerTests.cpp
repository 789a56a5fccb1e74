// A scroll view's content is composed as one layer: a whole-pixel scroll shifts its pixels and
// composes only what came into view, with what changed inside it. What matters: the screen is
// the same (to rounding) as a renderer composing every layer from nothing, on every frame, over
// a backdrop that does not move and under a bar that does not either.
#include "PaintTestSupport.h"
#include "Platform/Paint/PanelRenderer.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace Platform::Paint {
namespace {

using namespace Testing;

constexpr int kSize = 100;
constexpr int kRows = 20;
constexpr float kRowHeight = 20;
constexpr float kContentWidth = 140;
constexpr int64_t kFrameMs = 16;

std::shared_ptr<Ui::Element> Box(float width, float height, Ui::Color background)
{
    auto box = std::make_shared<Ui::Element>();
    box->Style().SetWidth(Ui::Length::Px(width));
    box->Style().SetHeight(Ui::Length::Px(height));
    box->Style().SetBackgroundColor(background);
    return box;
}

void Place(Ui::Element& element, float left, float top)
{
    element.Style().SetPosition(Ui::Position::Absolute);
    element.Style().SetLeft(Ui::Length::Px(left));
    element.Style().SetTop(Ui::Length::Px(top));
}

// Diagonal stripes over the whole screen, behind a tinted 90x80 view that scrolls both ways over 20
// translucent rows 140 px wide with three dots each (one row also holding a rounded clip with a child poking
// out of it, one whose colour changes when told), and a translucent bar across the view's lower edge.
struct LayerTree
{
    std::shared_ptr<Ui::Panel> panel = std::make_shared<Ui::Panel>();
    std::shared_ptr<Ui::ScrollView> view =
        std::make_shared<Ui::ScrollView>(Ui::ScrollViewMode::VerticalAndHorizontal);
    std::vector<std::shared_ptr<Ui::Element>> rows;
    std::shared_ptr<Ui::Element> backdrop = std::make_shared<Ui::Element>();
    Ui::Color stripes{0.2f, 0.6f, 0.3f, 1};
    int64_t nowMs = 0;

    LayerTree()
    {
        panel->SetSize({kSize, kSize});
        Place(*backdrop, 0, 0);
        backdrop->Style().SetWidth(Ui::Length::Px(kSize));
        backdrop->Style().SetHeight(Ui::Length::Px(kSize));
        backdrop->AddPaintCallback([this](Ui::MeshGenerationContext& context) {
            auto& p = context.Painter();
            p.SetFillColor(stripes);
            for (float x = -kSize; x < kSize; x += 16) {
                p.BeginPath();
                p.MoveTo({x, 0});
                p.LineTo({x + 8, 0});
                p.LineTo({x + 8 + kSize, kSize});
                p.LineTo({x + kSize, kSize});
                p.ClosePath();
                p.Fill();
            }
        });
        panel->Root().Add(backdrop);

        Place(*view, 5, 5);
        view->Style().SetWidth(Ui::Length::Px(90));
        view->Style().SetHeight(Ui::Length::Px(80));
        view->Style().SetBackgroundColor(Ui::Color{0, 0, 0.2f, 0.3f}); // a tint the rows lie on
        view->SetVerticalScrollerVisibility(Ui::ScrollerVisibility::Hidden);
        view->SetHorizontalScrollerVisibility(Ui::ScrollerVisibility::Hidden);
        for (int i = 0; i < kRows; ++i) {
            const float shade = static_cast<float>(i) / kRows;
            auto row = Box(kContentWidth, kRowHeight, Ui::Color{shade, 0.3f, 1 - shade, 0.6f});
            row->Style().SetFlexShrink(0.0f);
            for (int cell = 0; cell < 3; ++cell) {
                auto dot = Box(8, 8, Ui::Color{1, shade, 0.5f, 0.9f});
                Place(*dot, 4 + 44 * static_cast<float>(cell), 6);
                row->Add(dot);
            }
            if (i == 4) {
                auto clip = Box(30, 14, kYellow);
                Place(*clip, 50, 3);
                clip->Style().SetOverflow(Ui::Overflow::Hidden);
                clip->MutableComputed().BorderTopLeftRadius = Ui::Length::Px(6);
                auto poking = Box(20, 20, kRed);
                Place(*poking, 20, -6);
                clip->Add(poking);
                row->Add(clip);
            }
            rows.push_back(row);
            view->Add(row);
        }
        panel->Root().Add(view);

        auto bar = Box(kSize, 14, Ui::Color{1, 1, 1, 0.5f});
        Place(*bar, 0, 78);
        panel->Root().Add(bar);
        Update();
    }
    void Update()
    {
        nowMs += kFrameMs;
        panel->Update(nowMs);
    }
};

// Translucent layers composed into the view's pixels first and then over the backdrop round
// differently from composing each over the screen: a channel may differ by a step or two.
bool Near(uint32_t a, uint32_t b)
{
    for (int shift = 0; shift < 32; shift += 8) {
        const int x = static_cast<int>((a >> shift) & 0xff), y = static_cast<int>((b >> shift) & 0xff);
        if (std::abs(x - y) > 2) return false;
    }
    return true;
}

struct Step
{
    Ui::Vec2 Offset;
    bool Tick = false;    // a row inside changes colour
    bool Hide = false;    // a row in view goes away
    bool Beneath = false; // the backdrop beneath the view changes colour
    float Fade = 1;       // the opacity of the view's viewport, which draws nothing itself
};

// The tree on a renderer that keeps everything from frame to frame, and its twin composed from
// nothing whenever it is compared (renderers own their elements' caches).
struct ScrollingScreen
{
    LayerTree live;
    LayerTree twin;
    PanelRenderer renderer;
    Surface target{kSize, kSize};
    int ticks = 0;

    ScrollingScreen() { (void)renderer.Render({live.panel}, target, 1); }

    void Apply(const Step& step)
    {
        ++ticks;
        for (LayerTree* tree : {&live, &twin}) {
            tree->view->SetScrollOffset(step.Offset);
            if (step.Tick)
                tree->rows[6]->Style().SetBackgroundColor(
                    Ui::Color{0.1f * static_cast<float>(ticks % 10), 1, 0.2f, 0.8f});
            if (step.Hide) tree->rows[8]->Style().SetDisplay(Ui::Display::None);
            tree->view->ContentViewport().Style().SetOpacity(step.Fade);
            if (step.Beneath) {
                tree->stripes = Ui::Color{0.1f * static_cast<float>(ticks % 10), 0.2f, 0.6f, 1};
                tree->backdrop->MarkDirtyRepaint();
            }
            tree->Update();
        }
        (void)renderer.Render({live.panel}, target, 1);
    }
    // The pixels unlike the twin's composed from nothing, and how many layers that took.
    int DifferingFromFull(int* fullBlits = nullptr) const
    {
        PanelRenderer fresh;
        Surface full(kSize, kSize);
        (void)fresh.Render({twin.panel}, full, 1);
        if (fullBlits != nullptr) *fullBlits = fresh.LastStats().Blitted;
        int differing = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (!Near(full.PixelAt(x, y), target.PixelAt(x, y))) ++differing;
        return differing;
    }
};

struct LayerCase
{
    const char* Why;
    std::vector<Step> Steps; // one frame each
};

class PanelRendererScrollLayer : public ::testing::TestWithParam<LayerCase>
{
};

TEST_P(PanelRendererScrollLayer, EveryFrameMatchesTheScreenComposedFromNothing)
{
    ScrollingScreen screen;
    ASSERT_GT(screen.live.view->MaxScrollOffset().Y, 200);
    ASSERT_GT(screen.live.view->MaxScrollOffset().X, 40);
    for (std::size_t i = 0; i < GetParam().Steps.size(); ++i) {
        SCOPED_TRACE(i);
        screen.Apply(GetParam().Steps[i]);
        EXPECT_EQ(screen.DifferingFromFull(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PanelRendererScrollLayer,
    ::testing::Values(
        LayerCase{"down a step at a time", {{{0, 12}}, {{0, 24}}, {{0, 36}}, {{0, 48}}, {{0, 60}}}},
        LayerCase{"down and back up past the start",
                  {{{0, 30}}, {{0, 60}}, {{0, 48}}, {{0, 12}}, {{0, 0}}, {{0, 7}}}},
        LayerCase{"sideways and diagonally", {{{10, 0}}, {{20, 0}}, {{30, 12}}, {{15, 24}}, {{0, 36}}}},
        LayerCase{"a row inside changes while it scrolls",
                  {{{0, 12}, true}, {{0, 24}, true}, {{0, 24}, true}, {{0, 36}, true}, {{0, 36}}}},
        LayerCase{"a row inside changes while it keeps still",
                  {{{0, 20}}, {{0, 20}, true}, {{0, 20}, true}, {{0, 20}, true}}},
        LayerCase{"what lies beneath changes while it scrolls",
                  {{{0, 12}},
                   {{0, 24}},
                   {{0, 36}},
                   {{0, 48}, false, false, true},
                   {{0, 60}},
                   {{0, 72}},
                   {{0, 84}, false, false, true},
                   {{0, 84}, false, false, true},
                   {{0, 96}}}},
        LayerCase{"the view fades while it scrolls and while it keeps still",
                  {{{0, 12}},
                   {{0, 24}, false, false, false, 0.8f},
                   {{0, 36}, false, false, false, 0.6f},
                   {{0, 36}, false, false, false, 0.4f},
                   {{0, 36}, true, false, false, 0.4f},
                   {{0, 48}}}},
        LayerCase{"a row goes away mid-scroll", {{{0, 12}}, {{0, 24}}, {{0, 36}, false, true}, {{0, 48}}}},
        LayerCase{"a jump further than the view is tall", {{{0, 12}}, {{0, 150}}, {{0, 162}}}},
        LayerCase{"between pixels and back on them",
                  {{{0, 12}}, {{0, 12.5f}}, {{0, 25.5f}, true}, {{0, 36}}, {{0, 48}}}},
        LayerCase{
            "whole steps between pixels, as back from a fractional end",
            {{{0, 12.5f}}, {{0, 24.5f}}, {{0, 36.5f}, true}, {{0, 36.5f}, true}, {{0, 24.5f}}, {{0, 24}}}}),
    TestNames::From(&LayerCase::Why));

// On whole pixels, and between them as a view scrolled back from a fractional end is.
class PanelRendererScrollStep : public ::testing::TestWithParam<float>
{
};

TEST_P(PanelRendererScrollStep, AScrollStepComposesWhatCameIntoViewNotEveryRow)
{
    const float phase = GetParam();
    ScrollingScreen screen;
    screen.Apply({{0, 12 + phase}}); // the first move keeps the view's pixels
    int fullBlits = 0;
    ASSERT_EQ(screen.DifferingFromFull(&fullBlits), 0);
    for (const float offset : {24.0f, 36.0f, 48.0f}) {
        SCOPED_TRACE(offset + phase);
        screen.Apply({{0, offset + phase}});
        // The backdrop, the view's pixels, the rows at the exposed edge and the bar, where a
        // full compose blits every row and dot on screen.
        EXPECT_LT(2 * screen.renderer.LastStats().Blitted, fullBlits);
        EXPECT_EQ(screen.DifferingFromFull(&fullBlits), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Phases, PanelRendererScrollStep, ::testing::Values(0.0f, 0.5f));

TEST(PanelRendererScrollLayerTests, AChangeInsideAStillViewRepaintsOnlyItsRow)
{
    ScrollingScreen screen;
    screen.Apply({{0, 12}});
    screen.Apply({{0, 24}});
    screen.Apply({{0, 24}, true});
    // Row 6 lies 120..140 in the content: 5 + 120 - 24 = 101, below the screen. Bring it in.
    screen.Apply({{0, 80}});
    screen.Apply({{0, 80}, true});
    // The row's raster keeps a pixel round its edges.
    const Ui::Rect damage = screen.renderer.LastStats().Damage;
    const float rowTop = 5 + 6 * kRowHeight - 80;
    EXPECT_LE(damage.Y, rowTop);
    EXPECT_GE(damage.Bottom(), rowTop + kRowHeight);
    EXPECT_LE(damage.Height, kRowHeight + 2);
    EXPECT_EQ(screen.DifferingFromFull(), 0);
}

} // namespace
} // namespace Platform::Paint
