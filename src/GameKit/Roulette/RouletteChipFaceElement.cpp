/*
 * Paints a chip face as stacked flat layers, all sized from one face radius, with the colours and
 * line width read from the element's resolved style at each draw. The constructor registers Draw
 * as the paint callback, and Draw works from back to front, so a later layer covers an earlier
 * one. Solid discs go through FillDisc, rings and partial arcs through StrokeArc, which gets its
 * path from TraceArc.
 */
#include "GameKit/Roulette/RouletteChipFaceElement.h"

#include "Feel/Depth/DepthMesh.h"
#include "GameArt/Table/TableArt.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Casino::Games::Roulette {

using Client::Feel::DepthMesh;
using Platform::Ui::Color;
using Platform::Ui::LineCap;
using Platform::Ui::Painter2D;
using Platform::Ui::Vec2;
using Table::TableArt;

namespace {

constexpr float kFullTurn = 360.0f;
constexpr float kInsertPitch = kFullTurn / RouletteChipFaceElement::Inserts;
// A content box this small, or a face this small, shows nothing.
constexpr float kMinBoxPx = 4.0f;
constexpr float kMinFacePx = 1.0f;
// Keeps the chord count above zero, since TraceArc divides by it even for a zero sweep.
constexpr int kMinChords = 2;

// An empty colour switches its layer off, so a style can leave layers out.
bool Lit(const Color& colour)
{
    return !DepthMesh::IsEmpty(colour);
}

void FillDisc(Painter2D& painter, Vec2 centre, float radius, const Color& colour)
{
    painter.BeginPath();
    painter.Arc(centre, radius, 0.0f, kFullTurn);
    painter.SetFillColor(colour);
    painter.Fill();
}

void StrokeArc(Painter2D& painter, Vec2 c, float radius, float fromDeg, float sweepDeg, const Color& colour,
               float width, LineCap cap)
{
    painter.BeginPath();
    RouletteChipFaceElement::TraceArc(painter, c.X, c.Y, radius, fromDeg, sweepDeg);
    painter.SetStrokeColor(colour);
    painter.SetLineWidth(width);
    painter.SetLineCap(cap);
    painter.Stroke();
}

} // namespace

RouletteChipFaceElement::RouletteChipFaceElement()
{
    AddClass(ClassName);
    Platform::Ui::PaintedElement::FillParent(Style());
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Draw(context); });
}

std::shared_ptr<RouletteChipFaceElement> RouletteChipFaceElement::In(Platform::Ui::Element* host,
                                                                     std::string_view modifier)
{
    auto face = Platform::Ui::PaintedElement::In<RouletteChipFaceElement>(host);
    // The class check lets repeated calls with the same modifier leave the face as it is; a null
    // face is returned untouched.
    if (face && !modifier.empty() && !face->HasClass(modifier)) face->AddClass(modifier);
    return face;
}

void RouletteChipFaceElement::TraceArc(Painter2D& painter, float cx, float cy, float radius, float fromDeg,
                                       float sweepDeg)
{
    // Written as a negation so that a NaN radius is rejected as well.
    if (!(radius > 0)) return;
    const auto at = [&](float deg) {
        const float a = deg * std::numbers::pi_v<float> / 180.0f;
        return Vec2{cx + radius * std::cos(a), cy + radius * std::sin(a)};
    };
    // Rounding up keeps each chord within ArcStepDeg. The absolute value is for the count only; a
    // negative sweep still runs backwards in the loop.
    const int n = std::max(kMinChords, static_cast<int>(std::ceil(std::abs(sweepDeg) / ArcStepDeg)));
    painter.MoveTo(at(fromDeg));
    // The last point falls at the end of the sweep, so a 360 degree sweep returns to its start
    // without closing the path.
    for (int k = 1; k <= n; ++k)
        painter.LineTo(at(fromDeg + static_cast<float>(k) * sweepDeg / static_cast<float>(n)));
}

void RouletteChipFaceElement::Draw(Platform::Ui::MeshGenerationContext& context)
{
    // 1-3. The box and the palette.
    const auto box = ContentRect();
    // The finite checks are needed because a NaN size would pass both comparisons.
    if (!std::isfinite(box.Width) || !std::isfinite(box.Height) || box.Width <= kMinBoxPx ||
        box.Height <= kMinBoxPx)
        return;
    const auto style = Resolved();
    const Color body = style.Color();
    // The body colour is required: without it not even the shadow or the rings are drawn.
    if (!Lit(body)) return;
    const Color edge = style.BackgroundTintColor();
    const Color inserts = style.BorderTopColor();
    const Color highlight = style.BorderRightColor();
    const Color outer = style.BorderLeftColor();
    const Color shadow = style.BorderBottomColor();
    // Zero drops the inner and outer rings, while the highlight keeps its own minimum width. At
    // 1.5 the outer ring is a stroke 3 wide centred on R + 1.5, so it spans R to R + 3 and leaves
    // the face uncovered.
    const float w = std::max(TableArt::Finite(style.BorderBottomWidth()), 0.0f);
    // 4. The face.
    const float R = std::min(box.Width, box.Height) * 0.5f * FaceShare;
    if (R <= kMinFacePx) return;
    const Vec2 c{box.X + box.Width / 2, box.Y + box.Height / 2};
    Painter2D& painter = context.Painter();

    // 5-7. Shadow, edge, body.
    if (Lit(shadow)) FillDisc(painter, {c.X, c.Y + ShadowDrop * R}, R, shadow);
    if (Lit(edge)) FillDisc(painter, {c.X, c.Y + EdgeDrop * R}, R, edge);
    // Shadow and edge have this same radius and differ only by their vertical offset, so the body
    // must come last to leave just their shifted rims showing.
    FillDisc(painter, c, R, body);
    // 8. Six edge inserts centred on -90, -30 ... 210, and the inner ring.
    if (Lit(inserts)) {
        // The angle passed is where an insert starts; its centre lies half of InsertSweepDeg
        // further on.
        for (int i = 0; i < Inserts; ++i)
            StrokeArc(painter, c, InsertRadius * R, static_cast<float>(i) * kInsertPitch + InsertFirstDeg,
                      InsertSweepDeg, inserts, InsertWidth * R, LineCap::Butt);
        if (w > 0) StrokeArc(painter, c, InnerRing * R, 0.0f, kFullTurn, inserts, w, LineCap::Butt);
    }
    // 9. The highlight over the top left.
    if (Lit(highlight))
        StrokeArc(painter, c, HighlightRadius * R, HighlightFromDeg, HighlightSweepDeg, highlight,
                  std::max(HighlightWidth * R, w), LineCap::Round);
    // 10. The outer ring, just clear of the face.
    if (Lit(outer) && w > 0) StrokeArc(painter, c, R + w, 0.0f, kFullTurn, outer, 2 * w, LineCap::Butt);
}

} // namespace Casino::Games::Roulette
