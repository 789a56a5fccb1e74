/*
 * Paints one lane's background as vector shapes, from the sand up to the finish squares. The
 * colours are read from the resolved style at paint time, with border colours standing for trap,
 * rail, finish and lamp, and a transparent one drops its part. Shapes are given in unit
 * coordinates that are mapped onto the element's box, while line widths follow its height. Later
 * parts cover earlier ones, so the order within Paint matters.
 */
#include "Games/DogRacing/DogTrackArt.h"

#include "GameArt/Shared/ArtResize.h"
#include "GameArt/Shared/UnitBox.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Style/ResolvedStyle.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::DogRacing {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Shared::UnitBox;

namespace {

// The share of the height that gives the line unit t: a lane 60 high has t = 3, and from 20
// downwards t is held at 1.
constexpr float kUnitOfHeight = 0.05f;

// NaN fails the first test and infinity the second, so only a positive, finite length passes.
bool Usable(float v)
{
    return v > 0 && std::isfinite(v);
}

// A full-width or full-height band is a box of the unit square.
void Box(Painter2D& painter, const UnitBox& box, float u0, float v0, float u1, float v1, const Color& colour)
{
    painter.SetFillColor(colour);
    painter.BeginPath();
    box.Polygon(painter, {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}});
    painter.Fill();
}

// A factor below 1 darkens. Alpha is left alone, so callers set the opacity separately.
Color Scaled(const Color& c, float k)
{
    return {c.R * k, c.G * k, c.B * k, c.A};
}

// Each channel moved a share of the way to white, alpha kept.
Color Lifted(const Color& c, float share)
{
    // A channel of 0.4 with a share of 0.5 becomes 0.4 + 0.6 * 0.5 = 0.7; a share of 0 changes
    // nothing and 1 gives white.
    const auto lift = [share](float v) { return std::min(1.0f, v + (1 - v) * share); };
    return {lift(c.R), lift(c.G), lift(c.B), c.A};
}

} // namespace

DogTrackArt::DogTrackArt()
{
    SetPickingMode(Platform::Ui::PickingMode::Ignore);
    AddPaintCallback([this](Platform::Ui::MeshGenerationContext& context) { Paint(context.Painter()); });
    RegisterCallback<Platform::Ui::GeometryChangedEvent>([this](Platform::Ui::GeometryChangedEvent& event) {
        if (Shared::ResizedEnough(_lastSize, event.NewRect)) MarkDirtyRepaint();
    });
    // Paint reads its colours from the style, so a newly resolved style needs a repaint even when
    // the size is unchanged.
    RegisterCallback<Platform::Ui::CustomStyleResolvedEvent>(
        [this](Platform::Ui::CustomStyleResolvedEvent&) { MarkDirtyRepaint(); });
}

void DogTrackArt::Paint(Painter2D& painter) const
{
    const Platform::Ui::Rect bound = LocalBound();
    const float w = bound.Width;
    const float h = bound.Height;
    if (!Usable(w) || !Usable(h)) return;
    const auto style = Resolved();
    const Color sand = style.Color();
    // Transparent sand turns off the whole drawing, with trap, rail and finish included.
    if (sand.A <= 0) return;
    Color rake = style.BackgroundTintColor();
    // Without a tint of its own the rake becomes a faded sand, and its alpha scales with the
    // sand's.
    if (rake.A <= 0) rake = sand.WithAlpha(RakeFade * sand.A);

    const UnitBox box({0, 0, w, h});
    const float t = std::max(1.0f, kUnitOfHeight * h);
    painter.SetLineCap(Platform::Ui::LineCap::Butt);
    painter.SetLineJoin(Platform::Ui::LineJoin::Miter);

    // 1. Sand.
    Box(painter, box, 0, 0, 1, 1, sand);

    // 2. Rake marks, slanted forward.
    painter.SetStrokeColor(rake);
    painter.SetLineWidth(std::max(1.0f, 0.35f * t));
    painter.BeginPath();
    for (int i = 0; i < RakeLines; ++i) {
        // The cast comes before the division, which would otherwise be whole-number and put each
        // line at 0. Each mark leans 0.03 to the right on its way down.
        const float u = static_cast<float>(i) / RakeLines;
        box.MoveTo(painter, u, 0.18f);
        box.LineTo(painter, u + 0.03f, 1);
    }
    painter.Stroke();

    // 3. Light bands under the rail, fading down the lane; 4. shade bands deepening to its foot.
    for (int i = 0; i < Bands; ++i) {
        const auto k = static_cast<float>(i);
        // Each band starts where the last one ended: 0.13 to 0.21, then 0.21 to 0.29. The alpha
        // factor loses 0.06 a band and would turn negative at the sixth.
        Box(painter, box, 0, 0.13f + 0.08f * k, 1, 0.21f + 0.08f * k,
            rake.WithAlpha(rake.A * (0.26f - 0.06f * k)));
    }
    for (int i = 0; i < Bands; ++i) {
        const auto k = static_cast<float>(i);
        // The last band runs to the very foot, so no strip is left unshaded. With three bands they
        // cover 0.64 to 0.73, 0.73 to 0.82 and 0.82 to 1.
        const float bottom = i == Bands - 1 ? 1.0f : 0.73f + 0.09f * k;
        Box(painter, box, 0, 0.64f + 0.09f * k, 1, bottom,
            Scaled(sand, ShadeDarken).WithAlpha(sand.A * (0.10f + 0.06f * k)));
    }

    // 5. The starting trap: its box and the divider of its door.
    const Color trap = style.BorderLeftColor();
    if (trap.A > 0) {
        painter.SetStrokeColor(trap);
        painter.SetLineWidth(std::max(1.0f, 0.6f * t));
        painter.BeginPath();
        box.Polygon(painter, {{0.004f, 0.16f}, {0.06f, 0.16f}, {0.06f, 0.96f}, {0.004f, 0.96f}});
        // The divider stands midway between the sides of the box: (0.004 + 0.06) / 2 = 0.032.
        box.MoveTo(painter, 0.032f, 0.16f);
        box.LineTo(painter, 0.032f, 0.96f);
        painter.Stroke();
    }

    // 6. The lure rail on its posts; the lure runs on the top lane only.
    const Color rail = style.BorderTopColor();
    if (rail.A > 0) {
        const Color dark = Scaled(rail, RailShade);
        painter.SetFillColor(dark);
        painter.BeginPath();
        for (int i = 0; i < RailPosts; ++i) {
            // Dividing by one less than the count puts the first post at 0 and the last at 1, so
            // RailPosts has to be at least 2.
            const float u = static_cast<float>(i) / (RailPosts - 1);
            box.Polygon(painter,
                        {{u - 0.004f, 0.03f}, {u + 0.004f, 0.03f}, {u + 0.004f, 0.15f}, {u - 0.004f, 0.15f}});
        }
        painter.Fill();
        // Three strips meeting at 0.062 and 0.085 form the rail, light above and dark below. They
        // are painted after the posts and so run in front of them.
        Box(painter, box, 0, 0.045f, 1, 0.062f, Lifted(rail, RailLight));
        Box(painter, box, 0, 0.062f, 1, 0.085f, rail);
        Box(painter, box, 0, 0.085f, 1, 0.1f, dark);
        if (_topLane) {
            painter.SetStrokeColor(rail);
            painter.SetLineWidth(std::max(1.0f, 0.7f * t));
            painter.BeginPath();
            box.MoveTo(painter, 0.84f, 0.07f);
            box.LineTo(painter, 0.9f, 0.3f);
            painter.Stroke();
            painter.SetFillColor(rail);
            painter.BeginPath();
            box.Polygon(painter, {{0.88f, 0.3f}, {0.96f, 0.26f}, {0.96f, 0.38f}});
            painter.Fill();
        }
    }

    // 7. The finish: the lamp's glow fading leftward from the line, then the two squares.
    const Color finish = style.BorderRightColor();
    if (finish.A <= 0) return;
    const Color lamp = style.BorderBottomColor();
    if (lamp.A > 0) {
        for (int i = 0; i < GlowBands; ++i) {
            const auto k = static_cast<float>(i);
            // Each band lies 0.05 further left and is 0.045 weaker: 0.2, 0.155, 0.11. The first
            // would end at 1.01, hence the limit of 1, and a sixth band would have a negative
            // alpha.
            Box(painter, box, FinishFrom - 0.05f * k, 0, std::min(1.0f, 1.01f - 0.05f * k), 1,
                lamp.WithAlpha(lamp.A * (0.2f - 0.045f * k)));
        }
    }
    // The squares fill the first and third quarters of the height; the sand and glow between them
    // complete the pattern.
    Box(painter, box, FinishFrom, 0, 1, 0.25f, finish);
    Box(painter, box, FinishFrom, 0.5f, 1, 0.75f, finish);
}

} // namespace Casino::Games::DogRacing
