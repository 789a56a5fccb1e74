/*
 * Paints a roulette table's felt in layers, from the rail at the back to the stitch lines on top.
 * Paint takes its colours and sizes from the element's resolved style, and an empty colour or a
 * zero width switches the matching layer off. The layers share one painter and cover what lies
 * beneath, so their order is part of the picture. Trace lays down the rounded outline used by the
 * rail, cloth, light pools and edge lines.
 */
#include "GameKit/Roulette/RouletteFeltElement.h"

#include "Feel/Depth/DepthMesh.h"
#include "GameArt/Table/TableArt.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::Roulette {

using Client::Feel::DepthMesh;
using Platform::Ui::Color;
using Platform::Ui::LineCap;
using Platform::Ui::LineJoin;
using Platform::Ui::Painter2D;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;
using Table::TableArt;

namespace {

// Nothing of the felt shows in a box this small.
constexpr float kMinBoxPx = 4.0f;
// A corner this round or less is drawn square.
constexpr float kSquareCorner = 0.5f;
// The nap lines' control points stand at these fractions of the way across.
constexpr float kNapNear = 0.33f;
constexpr float kNapFar = 0.67f;

bool Lit(const Color& colour)
{
    return !DepthMesh::IsEmpty(colour);
}

// Shrinks the box on all four sides but never below 1 px. A 100 by 60 box inset by 5 becomes 90 by
// 50; inset by 40 it becomes 20 by 1.
Rect Inset(const Rect& box, float by)
{
    return {box.X + by, box.Y + by, std::max(box.Width - 2 * by, 1.0f), std::max(box.Height - 2 * by, 1.0f)};
}

void StrokeOutline(Painter2D& painter, const Rect& box, float radius, const Color& colour, float width)
{
    RouletteFeltElement::Trace(painter, box, radius);
    painter.SetStrokeColor(colour);
    painter.SetLineWidth(width);
    painter.SetLineCap(LineCap::Butt);
    painter.SetLineJoin(LineJoin::Round);
    painter.Stroke();
}

} // namespace

RouletteFeltElement::RouletteFeltElement()
{
    AddClass(ClassName);
    Platform::Ui::PaintedElement::FillParent(Style());
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
}

std::shared_ptr<RouletteFeltElement> RouletteFeltElement::In(Platform::Ui::Element* host)
{
    return Platform::Ui::PaintedElement::In<RouletteFeltElement>(host);
}

// Starts a new path, discarding the current one, and leaves it closed for the caller to fill or
// stroke.
void RouletteFeltElement::Trace(Painter2D& painter, const Rect& rect, float radius)
{
    painter.BeginPath();
    const float x = rect.X, y = rect.Y, right = rect.X + rect.Width, bottom = rect.Y + rect.Height;
    // Half the shorter side is the limit, so opposite corners cannot overlap: a radius of 30 on a
    // 100 by 40 box becomes 20.
    const float r = std::clamp(TableArt::Finite(radius), 0.0f, std::min(rect.Width, rect.Height) / 2);
    if (r <= kSquareCorner) {
        painter.MoveTo({x, y});
        painter.LineTo({right, y});
        painter.LineTo({right, bottom});
        painter.LineTo({x, bottom});
        painter.ClosePath();
        return;
    }
    // Runs clockwise from the top edge. Angles start at the right and grow downward with y, so the
    // first arc, from -90 to 0, begins where the top edge ends.
    painter.MoveTo({x + r, y});
    painter.LineTo({right - r, y});
    painter.Arc({right - r, y + r}, r, -90.0f, 0.0f);
    painter.LineTo({right, bottom - r});
    painter.Arc({right - r, bottom - r}, r, 0.0f, 90.0f);
    painter.LineTo({x + r, bottom});
    painter.Arc({x + r, bottom - r}, r, 90.0f, 180.0f);
    painter.LineTo({x, y + r});
    painter.Arc({x + r, y + r}, r, 180.0f, 270.0f);
    painter.ClosePath();
}

// Shrinks the felt toward the focus. With the felt at X 0, 200 wide, a focus at 100 and scale 0.5,
// the pool starts at 50 and is 100 wide.
void RouletteFeltElement::FillPool(Painter2D& painter, const Rect& felt, Vec2 focus, float scale,
                                   const Color& colour)
{
    // Written as a negation so that NaN is turned away too. The cap at 1 below keeps a pool from
    // growing past the felt.
    if (!(scale > 0)) return;
    const float s = std::min(scale, 1.0f);
    const Rect pool{focus.X + (felt.X - focus.X) * s, focus.Y + (felt.Y - focus.Y) * s,
                    std::max(felt.Width * s, 1.0f), std::max(felt.Height * s, 1.0f)};
    Trace(painter, pool, std::min(pool.Width, pool.Height) / 2);
    painter.SetFillColor(colour);
    painter.Fill();
}

void RouletteFeltElement::Paint(Platform::Ui::MeshGenerationContext& context)
{
    const Rect box = ContentRect();
    if (!std::isfinite(box.Width) || !std::isfinite(box.Height) || box.Width <= kMinBoxPx ||
        box.Height <= kMinBoxPx)
        return;
    const auto style = Resolved();
    const Color cloth = style.Color();
    // Without a cloth colour the whole element stays blank, rail included.
    if (!Lit(cloth)) return;
    const Color light = style.BackgroundTintColor();
    const Color railColour = style.BorderRightColor();
    const Color nap = style.BorderLeftColor();
    const Color stitch = style.BorderTopColor();
    const float railWidth = TableArt::Finite(style.BorderBottomRightRadius());
    const float g = std::max(railWidth, 0.0f);
    const float c = std::max(TableArt::Finite(style.BorderTopLeftRadius()), 0.0f);
    const float e = TableArt::Finite(style.BorderBottomWidth());
    const bool lit = Lit(light);
    Painter2D& painter = context.Painter();

    // 1. The rail round the felt; the felt lies inside it.
    Rect felt = box;
    // When the rail has a width but no colour, the felt keeps the full box, yet its corner below
    // is still reduced by the rail width.
    const bool railed = railWidth > 0 && Lit(railColour);
    if (railed) {
        Trace(painter, box, c);
        painter.SetFillColor(railColour);
        painter.Fill();
        felt = Inset(box, g);
    }
    // 2. The cloth, its corners following the rail's whether or not the rail shows.
    const float feltCorner = std::max(c - g / 2, 0.0f);
    // A corner of 20 with a rail of 8 gives the cloth a corner of 16.
    Trace(painter, felt, feltCorner);
    painter.SetFillColor(cloth);
    painter.Fill();

    const float x = felt.X, y = felt.Y, W = felt.Width, H = felt.Height;
    // 3. Pools of light, widest first, brightening toward the focus.
    if (lit) {
        const Vec2 focus{x + W * FocusX, y + H * FocusY};
        // Counts down so that smaller, brighter pools land on top of larger ones; counting up
        // would bury them. The widest has t = 1 and a light share of 0, so it starts from the
        // cloth's colour.
        for (int k = WidePools; k >= 1; --k) {
            const float t = static_cast<float>(k) / WidePools;
            FillPool(painter, felt, focus, t * WideReach,
                     TableArt::Mix(cloth, light, std::clamp((1.0f - t) * WideMix, 0.0f, 1.0f)));
        }
        // Laid over the wide pools. The light share rises as t falls, from 1 - CoreMixDrop at the
        // outermost pool toward 1 near the focus.
        for (int k = CorePools; k >= 1; --k) {
            const float t = static_cast<float>(k) / CorePools;
            FillPool(painter, felt, focus, t * CoreReach,
                     TableArt::Mix(cloth, light, 1.0f - CoreMixDrop * t));
        }
    }
    // 4. The nap: eleven slightly sagging lines across, one path.
    if (Lit(nap) && e > 0) {
        painter.BeginPath();
        for (int i = 0; i < NapLines; ++i) {
            // Dividing by NapLines - 1 puts the last line exactly at NapTop + NapSpan.
            const float yi = y + H * (NapTop + NapSpan * static_cast<float>(i) / (NapLines - 1));
            painter.MoveTo({x, yi});
            // Both control points hang NapSag * H below the ends, so the middle of the curve drops
            // by three quarters of that.
            painter.BezierCurveTo({x + kNapNear * W, yi + NapSag * H}, {x + kNapFar * W, yi + NapSag * H},
                                  {x + W, yi});
        }
        painter.SetStrokeColor(nap);
        painter.SetLineWidth(e);
        painter.SetLineCap(LineCap::Butt);
        painter.SetLineJoin(LineJoin::Round);
        painter.Stroke();
    }
    // 5. The lines below need a width.
    if (!(e > 0)) return;
    // 6. The lip where the felt meets the rail.
    if (railed && lit) StrokeOutline(painter, felt, feltCorner, TableArt::Mix(cloth, light, LipMix), e);
    // 7. Two stitch lines just inside the felt's edge.
    if (Lit(stitch) && railWidth > 0) {
        for (const float share : {StitchInner, StitchOuter}) {
            // The corner shrinks by the same inset as the box, keeping the curves parallel: 3 px
            // in, a corner of 16 becomes 13.
            const float inset = share * g;
            StrokeOutline(painter, Inset(felt, inset), std::max(feltCorner - inset, 0.0f), stitch, e);
        }
    }
}

} // namespace Casino::Games::Roulette
