/*
 * Paints a sign panel ringed by chasing bulbs, with a separate glow layer over it, both driven by
 * one clock. Frame time, charges and flares go into the clock; when a repaint is due, the paint
 * callback records the whole drawing and the pieces redraw just the shares that differ. The glow
 * gets its level pushed alongside, so panel and glow show the same moment.
 */
#include "Games/SlotsLantern/SlotsMarqueeSign.h"

#include "Games/SlotsLantern/SlotsInks.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::SlotsLantern {

using Platform::Ui::Painter2D;

SlotsMarqueeSign::SlotsMarqueeSign(SlotsWorld world, Platform::Ui::Element* host, std::string_view className)
{
    AddClass(className);
    AddClass(SlotsWorldClass(world));
    if (host != nullptr) _host = host->weak_from_this();
    Platform::Ui::PaintedElement::FillParent(Style());
    // Shown by the pieces, so a repaint that changes the chasing bulbs composes those alone.
    Platform::Ui::PaintedElement::Wire(*this, [this](Platform::Ui::MeshGenerationContext&) {
        (void)_pieces.Record(*this, [this](Platform::Ui::MeshGenerationContext& own) { Paint(own); });
    });
    // The sign owns its glow, so it outlives every paint of the glow's.
    _glow = std::make_shared<SlotsGlowLayer>([this](Painter2D& p) { DrawGlow(p); });
    // The pieces were added while the members were initialised, so the glow added here comes after
    // them and lies on top.
    Add(_glow);
    FadeGlow();
}

void SlotsMarqueeSign::Advance(float dt)
{
    if (_clock.Advance(dt)) MarkDirtyRepaint();
    // The glow shows the clock the sign's repaint draws.
    if (IsRepaintDirty()) FadeGlow();
}

void SlotsMarqueeSign::Charge()
{
    _clock.Charge();
    // When phased, the new charge waits for the next due beat in Advance, and the glow waits with
    // it.
    if (_clock.Phased()) return;
    MarkDirtyRepaint();
    FadeGlow();
}

void SlotsMarqueeSign::Flare(Client::Feel::HeatTier tier)
{
    // The clock is asked first, so a phased sign still stores the flare before returning.
    if (!_clock.Flare(tier) || _clock.Phased()) return;
    MarkDirtyRepaint();
    FadeGlow();
}

void SlotsMarqueeSign::FadeGlow()
{
    _glow->ShowFlare(_clock.FlareLevel());
}

Platform::Ui::Rect SlotsMarqueeSign::Inset(const Rect& r, float k)
{
    return {r.X + k, r.Y + k, std::max(r.Width - 2 * k, 1.0f), std::max(r.Height - 2 * k, 1.0f)};
}

int SlotsMarqueeSign::BulbCount(float perimeter, float spacing)
{
    const float raw = spacing > 0 ? perimeter / spacing : 0.0f;
    // Halves go to the even neighbour, so a track exactly between two counts does not flicker.
    const float rounded = std::isfinite(raw) ? std::nearbyint(raw) : static_cast<float>(MaxBulbs);
    // Clamping before the cast keeps a huge ratio from overflowing the int. A perimeter of 1000 at
    // spacing 26 gives 38.46, so 38 bulbs; spacing 0 gives MinBulbs.
    return static_cast<int>(std::clamp(rounded, static_cast<float>(MinBulbs), static_cast<float>(MaxBulbs)));
}

void SlotsMarqueeSign::Paint(Platform::Ui::MeshGenerationContext& context)
{
    // The glow follows the sign's box and inks; drawn the same, it keeps its raster.
    _glow->MarkDirtyRepaint();
    const Rect box = ContentRect();
    const float x = box.X, y = box.Y, w = box.Width, h = box.Height;
    if (!(w > 0) || !(h > 0) || !std::isfinite(w)) return;
    const auto style = Resolved();
    const SlotsInks inks = SlotsInks::Of(style);
    if (!(inks.Metal.A > 0) && !(inks.Shade.A > 0)) return;

    const float flare = _clock.FlareLevel(), charge = _clock.ChargeLevel();
    const float b = std::max(0.045f * std::min(w, h), 1.0f);
    const float styled = Safe(style.BorderTopLeftRadius());
    const float radius = styled > 0 ? styled : 0.25f * std::min(w, h);
    const float lift = 1 + 0.3f * charge + 1.2f * flare;
    float band = 1.5f * b;
    if (const auto host = _host.lock()) {
        const auto hostStyle = host->Resolved();
        const float top = Safe(hostStyle.PaddingTop()), left = Safe(hostStyle.PaddingLeft());
        // Both paddings must be positive to replace the fallback of 1.5 b; the smaller one is
        // taken, so the band fits the tighter side.
        if (top > 0 && left > 0) band = std::max(std::min(top, left), b);
    }

    Painter2D& p = context.Painter();
    p.SetLineCap(Platform::Ui::LineCap::Round);
    p.SetLineJoin(Platform::Ui::LineJoin::Round);

    p.SetFillColor(inks.Shade.A > 0 ? inks.Shade : WorldInk::Fade(inks.Metal, 0.9f));
    p.BeginPath();
    CabinetInk::TraceRounded(p, box, radius);
    p.Fill();
    CabinetInk::RampDown(p, {x, y, w, 0.55f * h}, inks.Highlight, 0.16f * lift, 0.0f, 7);
    CabinetInk::StrokeRounded(p, Inset(box, 1.6f * b), std::max(radius - 1.6f * b, 0.0f),
                              WorldInk::Fade(inks.Metal, 0.9f), 0.5f * b);
    CabinetInk::StrokeRounded(p, box, radius, WorldInk::Fade(inks.Metal, 0.95f), 0.6f * b);

    const Rect track = Inset(box, 0.5f * band);
    const float bulb = std::max(0.28f * band, 1.0f);
    // The second term wins only for bands under about 1.54, where the bulb radius is held at 1 and
    // 2.6 bands would crowd the bulbs.
    const float spacing = std::max(2.6f * band, 4 * bulb);
    const int n = BulbCount(2 * (track.Width + track.Height), spacing);
    const float t = ChaseRate * _clock.Time();
    const float phase = t - std::floor(t);
    for (int i = 0; i < n; ++i) {
        const float at = static_cast<float>(i) / static_cast<float>(n);
        const float offset = at - phase + 0.5f;
        // Wrapping puts the bright spot at 0.5 and measures across the seam of the lap: a bulb at
        // 0.95 with phase 0.05 gives d 0.4, chase 0.3 and base about 0.51. A seventh of a lap away
        // the light is back to 0.34.
        const float d = offset - std::floor(offset);
        const float chase = 1 - 7 * std::abs(d - 0.5f);
        const float base = chase < 0 ? 0.34f : 0.34f + 0.56f * std::min(chase, 1.0f);
        const float level = std::min(base + 0.8f * flare, 1.0f);
        const Vec2 centre = OnPerimeter(track, at);
        WorldInk::Disc(p, centre, bulb, WorldInk::Fade(inks.Lamp, level));
        // A flare of 0.38 lifts even a resting bulb to about 0.64, so the whole ring blooms.
        if (level > 0.6f) WorldInk::Bloom(p, centre, 5 * bulb, inks.Glow, (level - 0.55f) * 1.1f);
    }
}

void SlotsMarqueeSign::DrawGlow(Painter2D& p)
{
    const Rect box = ContentRect();
    if (!(box.Width > 0) || !(box.Height > 0) || !std::isfinite(box.Width)) return;
    const SlotsInks inks = SlotsInks::Of(Resolved());
    if (!(inks.Metal.A > 0) && !(inks.Shade.A > 0)) return;
    // The radius is about 0.8 of the box width (0.55 times 1.456). No clock value is read here;
    // fading goes through FadeGlow.
    WorldInk::Bloom(p, {box.X + 0.5f * box.Width, box.Y + 0.5f * box.Height}, 0.55f * box.Width * GlowLift,
                    inks.Glow, GlowStrength);
}

} // namespace Casino::Games::SlotsLantern
