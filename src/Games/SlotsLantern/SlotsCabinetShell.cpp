/*
 * Draws the cabinet's body, then lays lit parts and a win glow over it as separate layers. Measure
 * is the common source: Paint, DrawPart and DrawGlow each call it afresh, so they agree on boxes,
 * inks and clock levels without keeping a copy. The clock decides when things change: Advance,
 * Charge and Flare mark the shell for repaint, and Paint in turn marks the layers. The glow's
 * strength is set apart from its drawing, through FadeGlow, which has to follow whatever marks the
 * shell.
 */
#include "Games/SlotsLantern/SlotsCabinetShell.h"

#include "Games/SlotsLantern/SlotsInks.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Casino::Games::SlotsLantern {

using Platform::Ui::Color;
using Platform::Ui::Element;
using Platform::Ui::Painter2D;

SlotsCabinetShell::SlotsCabinetShell(SlotsWorld world, Element* cabinet, std::string_view className)
    : _cabinet(*this, cabinet, [this] { MarkDirtyRepaint(); })
{
    AddClass(className);
    AddClass(SlotsWorldClass(world));
    Platform::Ui::PaintedElement::FillParent(Style());
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
    // The lit parts over the still body, in drawing order, each a raster of its own, so a beat
    // draws only the parts that brightened; the shell owns them, so it outlives their paints.
    for (const Part part : {Part::Header, Part::LeftRail, Part::RightRail, Part::PlinthLine}) {
        auto layer = std::make_shared<SlotsGlowLayer>([this, part](Painter2D& p) { DrawPart(p, part); });
        // Shown in full from the start, since a part's brightness is in its inks. The glow below
        // is the opposite: a fixed drawing whose layer is faded.
        layer->Show(1);
        Add(layer);
        _parts.push_back(std::move(layer));
    }
    // Added last, so the glow lies over the body and the lit parts.
    _glow = std::make_shared<SlotsGlowLayer>([this](Painter2D& p) { DrawGlow(p); });
    Add(_glow);
    FadeGlow();
}

void SlotsCabinetShell::Advance(float dt)
{
    if (_clock.Advance(dt)) MarkDirtyRepaint();
    // The glow shows the clock the shell's repaint draws.
    if (IsRepaintDirty()) FadeGlow();
}

void SlotsCabinetShell::Charge()
{
    _clock.Charge();
    // On a phased clock the repaint is left to the coming beat, when Advance marks the shell.
    // Without a phase nothing else would show the charge at once, so it is marked here.
    if (_clock.Phased()) return;
    MarkDirtyRepaint();
    FadeGlow();
}

void SlotsCabinetShell::Flare(Client::Feel::HeatTier tier)
{
    // A tier the clock does not take changes nothing, and a phased clock shows the flare at its
    // beat.
    if (!_clock.Flare(tier) || _clock.Phased()) return;
    MarkDirtyRepaint();
    FadeGlow();
}

void SlotsCabinetShell::FadeGlow()
{
    _glow->ShowFlare(_clock.FlareLevel());
}

void SlotsCabinetShell::DrawGlow(Painter2D& p) const
{
    Measures m;
    if (!Measure(m)) return;
    const Rect& outer = m.Outer;
    const SlotsInks& inks = m.Inks;
    // The blooms stand at equal steps round the edge, starting at the top left corner. Their size
    // and strength leave out the flare level, because the layer's own fade carries it.
    for (int k = 0; k < FlareGlows; ++k)
        WorldInk::Bloom(p, OnPerimeter(outer, static_cast<float>(k) / static_cast<float>(FlareGlows)),
                        0.1f * std::min(outer.Width, outer.Height) * GlowLift, inks.Glow, GlowStrength);
}

float SlotsCabinetShell::Safe(float v)
{
    // A style value that is NaN or infinite counts as 0, so it cannot spread through the sums in
    // Measure.
    return std::isfinite(v) ? v : 0.0f;
}

Platform::Ui::Rect SlotsCabinetShell::Grow(const Rect& r, float k)
{
    return {r.X - k, r.Y - k, r.Width + 2 * k, r.Height + 2 * k};
}

Platform::Ui::Rect SlotsCabinetShell::Shrink(const Rect& r, float k)
{
    // The size stops at zero: a width of 10 shrunk by 6 gives 0, not -2.
    return {r.X + k, r.Y + k, std::max(r.Width - 2 * k, 0.0f), std::max(r.Height - 2 * k, 0.0f)};
}

Platform::Ui::Vec2 SlotsCabinetShell::OnPerimeter(const Rect& r, float t)
{
    // Keeps the fraction of t, so 1.25 and -0.75 both mean 0.25.
    const float f = std::isfinite(t) ? t - std::floor(t) : 0.0f;
    const float w = std::max(r.Width, 0.0f), h = std::max(r.Height, 0.0f);
    // Walks clockwise from the top left corner, taking off each side already passed. On a 100 by
    // 50 box t = 0.25 is 75 along the top, and t = 0.5 is 150, which uses up the top and the right
    // side and lands on the bottom right corner.
    float d = f * 2 * (w + h);
    if (d < w) return {r.X + d, r.Y};
    d -= w;
    if (d < h) return {r.X + w, r.Y + d};
    d -= h;
    if (d < w) return {r.X + w - d, r.Y + h};
    d -= w;
    // The min keeps a rounding excess from passing the starting corner.
    return {r.X, r.Y + h - std::min(d, h)};
}

namespace {

float Frac(float v)
{
    return v - std::floor(v);
}

// One corner bracket: an L whose legs run from the corner into the window, with a rivet and its
// glint.
void Bracket(Painter2D& p, Platform::Ui::Vec2 corner, float dx, float dy, float s, float v,
             const SlotsInks& inks)
{
    if (inks.Metal.A > 0) {
        p.SetStrokeColor(inks.Metal);
        p.SetLineWidth(std::max(2.4f * v, 1.0f));
        p.BeginPath();
        p.MoveTo({corner.X + dx * s, corner.Y});
        p.LineTo(corner);
        p.LineTo({corner.X, corner.Y + dy * s});
        p.Stroke();
    }
    // dx and dy are 1 or -1 and point into the window, so the rivet sits inside the angle of the L
    // at each corner.
    const Platform::Ui::Vec2 rivet{corner.X + dx * 0.3f * s, corner.Y + dy * 0.3f * s};
    WorldInk::Disc(p, rivet, 1.5f * v, WorldInk::Fade(inks.Metal, 0.95f));
    // The glint is moved up and left whatever the corner, so all four rivets seem lit from the
    // same side.
    WorldInk::Disc(p, {rivet.X - 0.4f * v, rivet.Y - 0.4f * v}, 0.6f * v,
                   WorldInk::Fade(inks.Highlight, 0.8f));
}

} // namespace

// Fills m for one drawing and returns false when there is nothing to draw: no cabinet, an empty
// box, no room inside borders and padding, or neither metal nor highlight ink. After false m may
// be partly filled, so callers must leave without using it.
bool SlotsCabinetShell::Measure(Measures& m) const
{
    Element* cabinet = _cabinet.Watched();
    if (cabinet == nullptr) return false;
    m.Outer = cabinet->ChangeCoordinatesTo(*this, cabinet->LocalBound());
    const float x = m.Outer.X, y = m.Outer.Y, w = m.Outer.Width, h = m.Outer.Height;
    if (!(w > 0) || !(h > 0) || !std::isfinite(w)) return false;

    const auto box = cabinet->Resolved();
    const float borderL = Safe(box.BorderLeftWidth()), borderR = Safe(box.BorderRightWidth());
    const float borderT = Safe(box.BorderTopWidth()), borderB = Safe(box.BorderBottomWidth());
    const float padL = Safe(box.PaddingLeft()), padR = Safe(box.PaddingRight());
    const float padT = Safe(box.PaddingTop()), padB = Safe(box.PaddingBottom());
    m.Radius = Safe(box.BorderTopLeftRadius());
    const float xIn = x + borderL + padL, yIn = y + borderT + padT;
    const float l = std::max(w - borderL - borderR - padL - padR, 0.0f);
    const float hh = std::max(h - borderT - borderB - padT - padB, 0.0f);
    if (!(l > 0) || !(hh > 0)) return false;

    m.Inks = SlotsInks::Of(Resolved());
    if (!(m.Inks.Metal.A > 0) && !(m.Inks.Highlight.A > 0)) return false;

    m.Flare = _clock.FlareLevel();
    m.Charge = _clock.ChargeLevel();
    // The unit for line widths and rivets: 3.2 on a cabinet whose shorter side is 400, and never
    // under 1, which is reached at 125.
    m.V = std::max(0.008f * std::min(w, h), 1.0f);
    const float padUnit = std::max(padL, 1.0f);
    // The inner corner is the outer radius less the padding, with a floor of half the padding.
    // With padding 8, radius 20 gives 12, while radius 6 gives 4 instead of -2.
    m.RIn = std::max(m.Radius - padUnit, 0.5f * padUnit);
    // 1 at rest. A flare level of 1 alone gives 2.4 and a charge level of 1 alone 1.35.
    m.Lift = 1 + 1.4f * m.Flare + 0.35f * m.Charge;
    m.Content = {xIn, yIn, l, hh};
    m.Bulb = std::max(0.28f * std::min(padL, padR), 0.9f * m.V);
    // The bulbs run down the middle of the left and right padding.
    m.RailX = {x + borderL + 0.5f * padL, x + w - borderR - 0.5f * padR};
    return true;
}

void SlotsCabinetShell::Paint(Platform::Ui::MeshGenerationContext& context)
{
    // The lit parts and the glow follow the cabinet, the inks and the clock; a part drawn the same
    // keeps its raster.
    for (const auto& part : _parts)
        part->MarkDirtyRepaint();
    _glow->MarkDirtyRepaint();
    // The layers are marked before this test, so that they are drawn again, as empty, when the
    // cabinet can no longer be measured.
    Measures m;
    if (!Measure(m)) return;
    const SlotsInks& inks = m.Inks;
    const float x = m.Outer.X, y = m.Outer.Y, w = m.Outer.Width, h = m.Outer.Height;
    const float v = m.V, radius = m.Radius, rIn = m.RIn;
    const Rect& content = m.Content;
    const float xIn = content.X, yIn = content.Y, l = content.Width, hh = content.Height;
    const float bottom = y + h;
    const float baseBand = std::max(bottom - (yIn + hh), 1.0f);

    Painter2D& p = context.Painter();
    p.SetLineCap(Platform::Ui::LineCap::Round);
    p.SetLineJoin(Platform::Ui::LineJoin::Round);

    // The still body; what brightens with the clock is drawn by the lit parts over it.
    CabinetInk::FillRing(p, m.Outer, radius, content, rIn, WorldInk::Fade(inks.Metal, 0.8f));
    CabinetInk::RampDown(p, {x, yIn + hh, w, std::max(bottom - (yIn + hh), 1.0f)}, inks.Shade, 0.05f, 0.55f,
                         8);
    // Centred just outside the content and 1.6 v wide, the dark line covers the joint between ring
    // and window, reaching 0.2 v inwards.
    CabinetInk::StrokeRounded(p, Grow(content, 0.6f * v), rIn, WorldInk::Fade(inks.Shade, 0.85f), 1.6f * v);
    // Shrinking by half the line's width keeps the whole stroke inside the cabinet's edge.
    CabinetInk::StrokeRounded(p, Shrink(m.Outer, 0.5f * v), radius, WorldInk::Fade(inks.Metal, 0.85f), v);

    const float leg = 0.075f * std::min(l, hh);
    Bracket(p, {xIn, yIn}, 1, 1, leg, v, inks);
    Bracket(p, {xIn, yIn + hh}, 1, -1, leg, v, inks);
    Bracket(p, {xIn + l, yIn}, -1, 1, leg, v, inks);
    Bracket(p, {xIn + l, yIn + hh}, -1, -1, leg, v, inks);

    // With a base band of 50 the plinth starts 21 above the bottom and the two feet are 13 high.
    // DrawPart works out the same top for its bright line, so the two formulas must change
    // together.
    const float plinthTop = bottom - 0.42f * baseBand;
    WorldInk::Box(p, {x + 0.04f * w, plinthTop}, {x + 0.96f * w, bottom - 0.5f * v},
                  WorldInk::Fade(inks.Metal, 0.95f));
    for (const float centre : {x + 0.11f * w, x + w - 0.11f * w})
        WorldInk::Box(p, {centre - 0.045f * w, bottom - 0.26f * baseBand}, {centre + 0.045f * w, bottom},
                      WorldInk::Fade(inks.Shade, 0.9f));
}

void SlotsCabinetShell::DrawPart(Painter2D& p, Part part) const
{
    Measures m;
    if (!Measure(m)) return;
    const SlotsInks& inks = m.Inks;
    const float x = m.Outer.X, y = m.Outer.Y, w = m.Outer.Width, h = m.Outer.Height;
    const float v = m.V, lift = m.Lift;
    const float xIn = m.Content.X, yIn = m.Content.Y, l = m.Content.Width, hh = m.Content.Height;
    p.SetLineCap(Platform::Ui::LineCap::Round);
    p.SetLineJoin(Platform::Ui::LineJoin::Round);
    switch (part) {
    case Part::Header:
        CabinetInk::RampDown(p, {x, y, w, std::max(yIn - y, 1.0f)}, inks.Highlight, 0.3f * lift, 0.02f, 8);
        WorldInk::Line(p, {xIn + m.RIn, yIn - 0.4f * v}, {xIn + l - m.RIn, yIn - 0.4f * v},
                       WorldInk::Fade(inks.Highlight, 0.55f * lift), v);
        WorldInk::Line(p, {x + m.Radius, y + 0.7f * v}, {x + w - m.Radius, y + 0.7f * v},
                       WorldInk::Fade(inks.Highlight, 0.6f * lift), 1.2f * v);
        break;
    case Part::LeftRail:
    case Part::RightRail: {
        const int rail = part == Part::LeftRail ? 0 : 1;
        // The right rail runs half a cycle away from the left one, and a cycle lasts 1/1.6 = 0.625
        // of the clock's time unit.
        const float phase = Frac(0.5f * static_cast<float>(rail) + 1.6f * _clock.Time());
        for (int i = 0; i < RailBulbs; ++i) {
            const float k = (static_cast<float>(i) + 0.5f) / static_cast<float>(RailBulbs);
            // Light falls off to nothing 0.2 of the rail away from the phase: with phase 0.5 a
            // bulb at 0.4 gets 0.5. Without a charge nothing runs.
            const float chase = m.Charge > 0 ? std::clamp(1 - 5 * std::abs(phase - k), 0.0f, 1.0f) : 0.0f;
            // 0.3 at rest, 0.85 under the chase, 1 in a full flare and 1.55 with both. The disc is
            // capped at 1; the bloom starts above 0.55, so resting bulbs have none.
            const float level = 0.3f + 0.55f * chase + 0.7f * m.Flare;
            const Vec2 at{m.RailX[static_cast<size_t>(rail)], yIn + hh * k};
            WorldInk::Disc(p, at, m.Bulb, WorldInk::Fade(inks.Lamp, std::min(level, 1.0f)));
            // The bloom keeps the uncapped level, so a chased bulb in a flare outshines the rest.
            if (level > 0.55f) WorldInk::Bloom(p, at, 4.5f * m.Bulb, inks.Glow, (level - 0.5f) * 0.9f);
        }
        break;
    }
    case Part::PlinthLine: {
        const float bottom = y + h;
        const float plinthTop = bottom - 0.42f * std::max(bottom - (yIn + hh), 1.0f);
        WorldInk::Line(p, {x + 0.04f * w, plinthTop}, {x + 0.96f * w, plinthTop},
                       WorldInk::Fade(inks.Highlight, 0.5f * lift), v);
        break;
    }
    }
}

// Collects the body's commands by running the paint callbacks, then appends those of the lit parts
// in drawing order, so they stay on top. The glow is not included.
Platform::Ui::DrawList SlotsCabinetShell::Drawing()
{
    Platform::Ui::DrawList list;
    {
        Platform::Ui::MeshGenerationContext context(*this, list);
        RunPaintCallbacks(context);
    }
    for (const auto& part : _parts)
        for (const auto& command : part->Drawing(*this).Commands)
            list.Commands.push_back(command);
    return list;
}

} // namespace Casino::Games::SlotsLantern
