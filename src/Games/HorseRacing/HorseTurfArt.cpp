/*
 * Paints one lane of turf as a stack of flat and translucent blocks, each layer covering or
 * tinting the ones before it. Paint reads every colour from the resolved style, then works from
 * the ground up through stripes, light and shade, stalls, rail and winning post. The stalls and
 * rail are skipped on their own when their colour does not show, but the post section ends the
 * paint early instead, so anything meant for all lanes has to come before it. The top-lane flag
 * affects only the last part of that section.
 */
#include "Games/HorseRacing/HorseTurfArt.h"

#include "GameArt/Shared/ArtResize.h"
#include "GameArt/Shared/UnitBox.h"
#include "Games/HorseRacing/HorseArtPens.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::HorseRacing {

using ArtPens::Scaled;
using ArtPens::Shows;
using Client::Feel::DepthMesh;
using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;
using Shared::UnitBox;

namespace {

// The stroke unit: a twentieth of the lane's height, never under a pixel.
constexpr float kUnitOfHeight = 0.05f;
constexpr float kMinUnit = 1.0f;
constexpr float kMownAlphaOfTurf = 0.6f;

constexpr int kStripes = 6;
constexpr float kStripeWidth = 1.0f / 12.0f;
constexpr int kBands = 4;
// Four bands of this height fill 0.16 to 0.52 with light and 0.64 to 1.0 with shade, leaving a
// plain strip between; changing the height or the count moves both ends.
constexpr float kBandHeight = 0.09f;
constexpr float kLightTop = 0.16f;
constexpr float kLightAlpha = 0.30f;
constexpr float kLightAlphaStep = 0.07f;
constexpr float kShadeTop = 0.64f;
constexpr float kShadeOfTurf = 0.35f;
constexpr float kShadeAlpha = 0.10f;
constexpr float kShadeAlphaStep = 0.06f;

constexpr float kStallWidth = 0.6f;
constexpr float kStallBack = 0.005f;
constexpr float kStallFront = 0.055f;
constexpr float kStallTop = 0.10f;
constexpr float kStallBottom = 0.94f;

constexpr int kRailPosts = 9;
constexpr float kRailPostStep = 0.125f;
constexpr float kRailPostHalf = 0.004f;
constexpr float kRailPostTop = 0.02f;
constexpr float kRailPostBottom = 0.20f;
constexpr float kRailShade = 0.45f;
constexpr float kRailLit = 0.45f;
struct Span
{
    float From;
    float To;
};
constexpr Span kRails[] = {{0.03f, 0.075f}, {0.13f, 0.17f}};

constexpr float kPostLeft = 0.955f;
constexpr Span kPostBlocks[] = {{0.0f, 0.25f}, {0.50f, 0.75f}};
constexpr int kGlowBands = 4;
// Equals the gap between the post's left edge and kGlowRight (1.01 - 0.955), which makes
// neighbouring glow bands meet without overlap or gap.
constexpr float kGlowStep = 0.055f;
constexpr float kGlowRight = 1.01f;
constexpr float kGlowAlpha = 0.20f;
constexpr float kGlowAlphaStep = 0.045f;

constexpr Span kPole{0.918f, 0.942f};
constexpr float kPoleHighlightRight = 0.926f;
constexpr float kPoleTop = 0.10f;
constexpr float kPoleShade = 0.55f;
constexpr int kPennantGlows = 4;
constexpr float kPennantGlowBase = 0.016f;
constexpr float kPennantGlowStep = 0.014f;
constexpr float kPennantGlowAlpha = 0.85f;
constexpr float kPennantGlowAlphaStep = 0.2f;

// Moves each channel the given share of its way to full and keeps the alpha: at 0.45, a channel of
// 0.2 becomes 0.2 + 0.8 × 0.45 = 0.56.
Color Lit(const Color& colour, float share)
{
    const auto up = [share](float c) { return std::min(1.0f, c + (1.0f - c) * share); };
    return {up(colour.R), up(colour.G), up(colour.B), colour.A};
}

void Block(Painter2D& painter, const UnitBox& unit, float u0, float v0, float u1, float v1,
           const Color& colour)
{
    ArtPens::FillPolygon(painter, unit, {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}, colour);
}

void Triangle(Painter2D& painter, const UnitBox& unit, Vec2 a, Vec2 b, Vec2 c, const Color& colour)
{
    ArtPens::FillPolygon(painter, unit, {a, b, c}, colour);
}

// The lane's strokes have butt caps and mitred joins.
void Line(Painter2D& painter, const UnitBox& unit, Vec2 from, Vec2 to, const Color& colour, float width)
{
    ArtPens::Line(painter, unit, from, to, colour, width, Platform::Ui::LineCap::Butt,
                  Platform::Ui::LineJoin::Miter);
}

} // namespace

HorseTurfArt::HorseTurfArt()
{
    AddClass(kBaseClass);
    SetPickingMode(Platform::Ui::PickingMode::Ignore);
    AddPaintCallback([this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
    RegisterCallback<Platform::Ui::CustomStyleResolvedEvent>(
        [this](Platform::Ui::CustomStyleResolvedEvent& event) {
            if (!event.TransformOnly()) MarkDirtyRepaint();
        });
    RegisterCallback<Platform::Ui::GeometryChangedEvent>([this](Platform::Ui::GeometryChangedEvent& event) {
        if (Shared::ResizedEnough(_lastSize, event.NewRect)) MarkDirtyRepaint();
    });
}

void HorseTurfArt::Paint(Platform::Ui::MeshGenerationContext& context)
{
    const Rect box = ContentRect();
    if (!ArtPens::Paintable(box)) return;
    const auto style = Resolved();
    const Color turf = style.Color();
    if (!Shows(turf)) return;
    const Color tint = style.BackgroundTintColor();
    const Color mown = Shows(tint) ? tint : DepthMesh::Fade(turf, kMownAlphaOfTurf);
    const Color stalls = style.BorderLeftColor();
    const Color rail = style.BorderTopColor();
    const Color post = style.BorderRightColor();
    const Color lamp = style.BorderBottomColor();
    // Based on height alone, so a long lane does not thicken its strokes.
    const float t = std::max(kMinUnit, kUnitOfHeight * box.Height);
    const UnitBox unit(box);
    Painter2D& painter = context.Painter();

    // 1. The turf.
    Block(painter, unit, 0, 0, 1, 1, turf);

    // 2. Mown stripes, every other twelfth.
    for (int j = 0; j < kStripes; ++j)
        Block(painter, unit, 2 * j * kStripeWidth, 0, (2 * j + 1) * kStripeWidth, 1, mown);

    // 3. Light bands near the rail, then shade bands towards the lane's foot.
    for (int i = 0; i < kBands; ++i) {
        // The bands start at 0.16, 0.25, 0.34 and 0.43, and their fade falls from 0.30 to 0.09 in
        // steps of 0.07, so the light dies away down the lane.
        const float top = kLightTop + kBandHeight * i;
        Block(painter, unit, 0, top, 1, top + kBandHeight,
              DepthMesh::Fade(mown, kLightAlpha - kLightAlphaStep * i));
    }
    const Color dark = Scaled(turf, kShadeOfTurf);
    for (int i = 0; i < kBands; ++i) {
        const float top = kShadeTop + kBandHeight * i;
        // The last band is pinned to 1 so that float rounding in 0.91 + 0.09 cannot leave a sliver
        // at the lane's foot.
        const float bottom = i == kBands - 1 ? 1.0f : top + kBandHeight;
        Block(painter, unit, 0, top, 1, bottom, DepthMesh::Fade(dark, kShadeAlpha + kShadeAlphaStep * i));
    }

    // 4. Starting stalls.
    if (Shows(stalls)) {
        // The floor is applied again because 0.6 of a unit drops below 1 on any lane lower than
        // about 33.
        const float width = std::max(kStallWidth * t, kMinUnit);
        Line(painter, unit, {kStallBack, kStallTop}, {kStallBack, kStallBottom}, stalls, width);
        Line(painter, unit, {kStallFront, kStallTop}, {kStallFront, kStallBottom}, stalls, width);
        Line(painter, unit, {kStallBack, kStallTop}, {kStallFront, kStallTop}, stalls, width);
    }

    // 5. Running rail: posts in shade, then two rails lit, plain and shaded from the top.
    if (Shows(rail)) {
        const Color shade = Scaled(rail, kRailShade);
        const Color lit = Lit(rail, kRailLit);
        for (int i = 0; i < kRailPosts; ++i) {
            // Nine posts at steps of 0.125 run from 0 to 1 inclusive, so the first and last
            // straddle the lane's ends, half of each lying outside the box.
            const float u = kRailPostStep * i;
            Block(painter, unit, u - kRailPostHalf, kRailPostTop, u + kRailPostHalf, kRailPostBottom, shade);
        }
        for (const Span& bar : kRails) {
            // The upper rail, 0.03 to 0.075, splits into strips of 0.015. The last strip ends at
            // bar.To itself rather than at a sum of thirds, so rounding cannot shift the rail's
            // lower edge.
            const float third = (bar.To - bar.From) / 3.0f;
            Block(painter, unit, 0, bar.From, 1, bar.From + third, lit);
            Block(painter, unit, 0, bar.From + third, 1, bar.From + 2 * third, rail);
            Block(painter, unit, 0, bar.From + 2 * third, 1, bar.To, shade);
        }
    }

    // 6. Winning post.
    if (!Shows(post)) return;
    const bool glows = Shows(lamp);
    // 6.1 Its glow bands.
    if (glows) {
        // Band 0 lies behind the post from 0.955 to 1, its right edge cut from 1.01; the next
        // covers 0.90 to 0.955, and the last begins at 0.79. The fade drops from 0.20 to 0.065
        // with distance.
        for (int i = 0; i < kGlowBands; ++i)
            Block(painter, unit, kPostLeft - kGlowStep * i, 0, std::min(1.0f, kGlowRight - kGlowStep * i), 1,
                  DepthMesh::Fade(lamp, kGlowAlpha - kGlowAlphaStep * i));
    }
    // 6.2 The post, the turf showing between its two blocks.
    for (const Span& block : kPostBlocks)
        Block(painter, unit, kPostLeft, block.From, 1, block.To, post);
    // 6.3 The pole and pennant on the top lane only.
    if (!_topLane) return;
    // The full pole goes down in shade first, then its left third (0.918 to 0.926) is repainted in
    // the plain post colour as a highlight.
    Block(painter, unit, kPole.From, kPoleTop, kPole.To, 1, Scaled(post, kPoleShade));
    Block(painter, unit, kPole.From, kPoleTop, kPoleHighlightRight, 1, post);
    Triangle(painter, unit, {0.89f, 0.12f}, {0.97f, 0.12f}, {0.93f, 0.0f}, post);
    if (!glows) return;
    // The largest and faintest first.
    for (int n = kPennantGlows - 1; n >= 0; --n) {
        // The half-width shrinks from 0.058 to 0.016 as the fade rises from 0.25 to 0.85. Each
        // triangle lies inside the one before, so the overlaps build up brightness towards the
        // middle. The largest has its tip at about -0.03, slightly above the lane's top edge.
        const float e = kPennantGlowBase + kPennantGlowStep * n;
        Triangle(painter, unit, {0.93f - e, 0.10f + 1.6f * e}, {0.93f + e, 0.10f + 1.6f * e},
                 {0.93f, 0.10f - 2.2f * e},
                 DepthMesh::Fade(lamp, kPennantGlowAlpha - kPennantGlowAlphaStep * n));
    }
}

} // namespace Casino::Games::HorseRacing
