/*
 * Paints the night strip from scratch on each repaint, in fractions of the content box that are
 * turned into pixels as they are drawn. The clock holds the animation state: Advance, Charge and
 * Flare feed it and mark the element dirty, and Paint reads its time, charge and flare levels
 * back. The inks are read from the resolved style inside Paint, so the look follows the style with
 * no cached colours. Painting runs back to front, from roofs and windows to the wire and then the
 * lanterns.
 */
#include "Games/SlotsLantern/SlotsNightBand.h"

#include "Feel/Depth/DepthMesh.h"
#include "GameArt/Shared/ArtResize.h"
#include "GameArt/Shared/UnitBox.h"
#include "Games/SlotsLantern/SlotsInks.h"
#include "Games/SlotsLantern/SlotsWorld.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::SlotsLantern {

using Client::Feel::DepthMesh;
using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;

namespace {

constexpr float kTwoPi = 6.28318f;
constexpr float kOddLanternSize = 0.76f;

// The finite test comes on top of the sign test because an infinite size is also greater than 0
// and would spread through every coordinate.
bool Drawable(const Rect& box)
{
    return std::isfinite(box.Width) && std::isfinite(box.Height) && box.Width > 0 && box.Height > 0;
}

} // namespace

SlotsNightBand::SlotsNightBand(std::string_view className)
{
    AddClass(className);
    AddClass(SlotsWorldClass(SlotsWorld::LanternNights));
    Platform::Ui::PaintedElement::FillParent(Style());
    SetPickingMode(Platform::Ui::PickingMode::Ignore);
    AddPaintCallback([this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
    // FIXME: the panel marks a resized element for repaint itself before this handler runs, so
    // the whole-pixel gate saves a recording only once the platform leaves that to the element.
    RegisterCallback<Platform::Ui::GeometryChangedEvent>([this](Platform::Ui::GeometryChangedEvent& event) {
        if (Shared::ResizedEnough(_lastSize, event.NewRect)) MarkDirtyRepaint();
    });
    RegisterCallback<Platform::Ui::CustomStyleResolvedEvent>(
        [this](Platform::Ui::CustomStyleResolvedEvent& event) {
            // Paint takes its inks from the style, so a style change needs a new recording, except
            // when only the transform changed.
            if (!event.TransformOnly()) MarkDirtyRepaint();
        });
}

void SlotsNightBand::Advance(float dt)
{
    if (_clock.Advance(dt)) MarkDirtyRepaint();
}

void SlotsNightBand::Charge()
{
    _clock.Charge();
    // While the clock is phased, the repaint is left to Advance, which marks one when the clock
    // reports it; otherwise the new charge shows at once.
    if (!_clock.Phased()) MarkDirtyRepaint();
}

void SlotsNightBand::Flare(Client::Feel::HeatTier tier)
{
    if (_clock.Flare(tier) && !_clock.Phased()) MarkDirtyRepaint();
}

float SlotsNightBand::WireAt(float t)
{
    const float u = 1.0f - t;
    const float low = WireTop + WireSag;
    return WireTop * u * u * u + 3.0f * low * u * u * t + 3.0f * low * u * t * t + WireTop * t * t * t;
}

void SlotsNightBand::Ellipse(Painter2D& p, Vec2 c, float rw, float rh, const Color& fill)
{
    // Written as negated comparisons so that a NaN radius or alpha is turned away as well.
    if (!(rw > 0) || !(rh > 0) || !(fill.A > 0)) return;
    const float kx = CabinetInk::BezierHandle * rw, ky = CabinetInk::BezierHandle * rh;
    p.SetFillColor(fill);
    p.BeginPath();
    p.MoveTo({c.X + rw, c.Y});
    p.BezierCurveTo({c.X + rw, c.Y + ky}, {c.X + kx, c.Y + rh}, {c.X, c.Y + rh});
    p.BezierCurveTo({c.X - kx, c.Y + rh}, {c.X - rw, c.Y + ky}, {c.X - rw, c.Y});
    p.BezierCurveTo({c.X - rw, c.Y - ky}, {c.X - kx, c.Y - rh}, {c.X, c.Y - rh});
    p.BezierCurveTo({c.X + kx, c.Y - rh}, {c.X + rw, c.Y - ky}, {c.X + rw, c.Y});
    p.ClosePath();
    p.Fill();
}

void SlotsNightBand::Paint(Platform::Ui::MeshGenerationContext& context)
{
    // 1. An empty band, or no paper, roof or wire: nothing.
    const Rect box = ContentRect();
    if (!Drawable(box)) return;
    const SlotsInks inks = SlotsInks::Of(Resolved());
    const Color& paper = inks.Metal;
    const Color& roof = inks.Shade;
    const Color& wire = inks.Highlight;
    const Color& brass = inks.Lamp;
    const Color& glow = inks.Glow;
    // Brass and glow are not asked about: they only decorate roofs and lanterns and cannot carry
    // the picture alone.
    if (DepthMesh::IsEmpty(paper) && DepthMesh::IsEmpty(roof) && DepthMesh::IsEmpty(wire)) return;

    // 2. Round ends everywhere.
    Painter2D& p = context.Painter();
    p.SetLineCap(Platform::Ui::LineCap::Round);
    p.SetLineJoin(Platform::Ui::LineJoin::Round);
    const Shared::UnitBox at{box};
    const float H = box.Height;
    // The base stroke unit, 3.5% of the height: 7 px in a 200 px band, and held at 1 px below
    // about 29 px so thin strokes stay visible.
    const float s = std::max(0.035f * H, 1.0f);
    // Multiplies the alpha of the lights and the bloom's radius. A charge level of 0.5 with no
    // flare gives 1.2.
    const float lift = 1.0f + 0.4f * _clock.ChargeLevel() + _clock.FlareLevel();
    const float t = _clock.Time();

    // 3. Skyline: the roofs and their roof lines, then two lit windows in each.
    for (const Roof& r : RoofTable) {
        const float top = 1.0f - r.Height;
        WorldInk::Box(p, at(r.Left, top), at(r.Left + r.Width, 1.02f), WorldInk::Fade(roof, 0.95f));
        WorldInk::Line(p, at(r.Left, top), at(r.Left + r.Width, top), WorldInk::Fade(brass, 0.26f * lift),
                       0.7f * s);
    }
    // A second pass, because neighbouring roofs overlap (the first ends at 0.21, the next starts
    // at 0.17) and a later roof would cover windows drawn in the first loop.
    for (int i = 0; i < Roofs; ++i) {
        const Roof& r = RoofTable[static_cast<size_t>(i)];
        const float top = 1.0f - r.Height;
        for (int k = 0; k < 2; ++k) {
            const float x = r.Left + (0.3f + 0.38f * static_cast<float>(k)) * r.Width;
            // The remainder staggers the windows at 34%, 52% or 70% of the way down the roof, so
            // the two in one roof never sit level.
            const float y = top + (0.34f + 0.18f * static_cast<float>((i + k) % 3)) * r.Height;
            WorldInk::Disc(p, at(x, y), 0.75f * s, WorldInk::Fade(brass, 0.42f * lift));
        }
    }

    // 4. The wire, overhanging both sides.
    if (!DepthMesh::IsEmpty(wire)) {
        const float low = WireTop + WireSag;
        p.SetStrokeColor(WorldInk::Fade(wire, 0.75f));
        p.SetLineWidth(std::max(0.5f * s, 1.0f));
        p.BeginPath();
        // Starting and ending 4% outside the band keeps the wire's ends out of view.
        p.MoveTo(at(-0.04f, WireTop));
        p.BezierCurveTo(at(0.3f, low), at(0.7f, low), at(1.04f, WireTop));
        p.Stroke();
    }

    // 5. The lanterns.
    if (DepthMesh::IsEmpty(paper)) return;
    // Without a wire ink the lanterns are still drawn, only without their strings.
    for (int i = 0; i < Lanterns; ++i) {
        const float fi = static_cast<float>(i);
        // Centres of six equal slots: 1/12, 3/12 and so on to 11/12.
        const float x = (fi + 0.5f) / static_cast<float>(Lanterns);
        const float hang = WireAt(x);
        const float w = std::sin(1.9f * fi + t * kTwoPi / SwayPeriods[static_cast<size_t>(i)]);
        const float q = i % 2 == 0 ? 1.0f : kOddLanternSize;
        // The centre sits 0.1 + 0.3q below the wire and the half height is 0.2q, so the string
        // spans 0.1 + 0.1q: 0.2 of the band for a full lantern, 0.176 for a small one. Only x
        // sways, and a charge widens the swing.
        const Vec2 c = at(x + 0.008f * w * (1.0f + _clock.ChargeLevel()), hang + 0.1f + 0.3f * q);
        // Both radii come from the height, so a wide band spaces the lanterns out without
        // stretching them.
        const float rh = 0.2f * q * H, rw = 0.155f * q * H;
        if (!DepthMesh::IsEmpty(wire))
            WorldInk::Line(p, at(x, hang), {c.X, c.Y - rh}, WorldInk::Fade(wire, 0.65f),
                           std::max(0.45f * s, 1.0f));
        // Flicker between 0.68 and 1, faster with each lantern: 2.6 radians a second for the
        // first, 6.1 for the last.
        const float f = 0.84f + 0.16f * std::sin((0.7f * fi + 2.6f) * t);
        WorldInk::Bloom(p, c, 2.4f * rw * lift, glow, 0.42f * f * lift);
        Ellipse(p, c, rw, rh, WorldInk::Fade(paper, 0.92f * f * lift));
        for (const float rib : {-0.52f, 0.0f, 0.52f})
            WorldInk::Line(p, {c.X + rib * rw, c.Y - 0.8f * rh}, {c.X + rib * rw, c.Y + 0.8f * rh},
                           WorldInk::Fade(glow, 0.3f), 0.4f * s);
        for (const float cap : {-rh, rh})
            WorldInk::Line(p, {c.X - 0.42f * rw, c.Y + cap}, {c.X + 0.42f * rw, c.Y + cap},
                           WorldInk::Fade(brass, 0.9f), 0.9f * s);
        WorldInk::Line(p, {c.X, c.Y + rh}, {c.X + 0.3f * w * rw, c.Y + 1.55f * rh},
                       WorldInk::Fade(brass, 0.62f), 0.5f * s);
    }
}

} // namespace Casino::Games::SlotsLantern
