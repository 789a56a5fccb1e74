/*
 * Draws the wheel's bands and metalwork, and separately its highlights, from the bands, the chrome
 * probes and the resolved style. Paint and PaintHighlights each build a Frame from the wheel's box
 * and pass it through their steps, later steps covering earlier ones. PaintFrets reports which
 * bands it handled so that PaintSeparators leaves out their radial lines, and PaintBezel tells
 * PaintStuds whether the ring is chrome. Band depths are ratios of the wheel radius, scaled to the
 * box when drawn. Angles are in degrees, clockwise on screen, with segment 0 starting at the top.
 */
#include "GameArt/Wheels/WheelElement.h"

#include "Feel/PaintedArt.h"
#include "Platform/Ui/Tree/Painter2D.h"
#include "Platform/Ui/Tree/PainterShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Casino::Games::Wheels {

using Platform::Ui::Color;
using Platform::Ui::LineCap;
using Platform::Ui::LineJoin;
using Platform::Ui::Painter2D;
using Platform::Ui::PainterShapes;
using Platform::Ui::Vec2;

namespace {

constexpr float kFullTurn = 360.0f;
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kHalf = 0.5f;
// The light sits on the diagonal, so a move toward it is this much along each axis.
constexpr float kDiagonal = 0.7071f;
// Each polished arc starts a quarter step early and sweeps a step and a half, so neighbours
// overlap and the ring shows no gaps between tones.
constexpr float kPolishLeadSteps = 0.25f;
// With 48 arcs the step is 7.5 degrees: each arc starts 1.875 early and sweeps 11.25, so it
// overlaps the next by 3.75.
constexpr float kPolishSweepSteps = 1.5f;

bool Visible(const Color& colour)
{
    return WheelChrome::IsVisible(colour);
}

// The count must be above 0; callers check this or loop over no segments.
float SegmentSweep(int segmentCount)
{
    return kFullTurn / static_cast<float>(segmentCount);
}

// The leading edge of a segment. With 12 segments, index 3 starts at 30 x 3 - 90 = 0 degrees,
// which is 3 o'clock.
float SegmentStart(int segmentCount, int index)
{
    return SegmentSweep(segmentCount) * static_cast<float>(index) + WheelElement::TwelveOClock;
}

Color Mix(const Color& from, const Color& to, float t)
{
    return Color::Lerp(from, to, std::clamp(t, 0.0f, 1.0f));
}

// The wheel's circles all start at twelve o'clock, in chords on the same angles as its segments.
void ChordCircle(Painter2D& painter, Vec2 centre, float radius)
{
    PainterShapes::TraceChordCircle(painter, centre, radius, WheelElement::TwelveOClock,
                                    WheelElement::DegreesPerChord);
}

} // namespace

// The painter and geometry shared by the steps of one paint pass. It holds the painter by
// reference, so it must not outlive the callback that built it.
struct WheelElement::Frame
{
    Painter2D& Painter;
    Vec2 Centre;
    float R = 0;

    [[nodiscard]] float Inner(const WheelBand& band) const { return band.InnerRatio * R; }
    [[nodiscard]] float Outer(const WheelBand& band) const { return band.OuterRatio * R; }
    // A band paints only with segments and a positive depth.
    [[nodiscard]] bool Paints(const WheelBand& band) const
    {
        return band.SegmentCount() > 0 && Outer(band) > Inner(band);
    }
    // Takes its own ratios instead of the band's, so recall and strike strips can fill part of a
    // segment's depth. The caller must have checked Paints and the index first.
    void FillSector(const WheelBand& band, int index, float innerRatio, float outerRatio,
                    const Color& colour) const
    {
        const int n = band.SegmentCount();
        Painter.BeginPath();
        PainterShapes::TraceSector(Painter, Centre, innerRatio * R, outerRatio * R, SegmentStart(n, index),
                                   SegmentSweep(n), DegreesPerChord);
        Painter.ClosePath();
        Painter.SetFillColor(colour);
        Painter.Fill();
    }
};

Vec2 WheelElement::Polar(Vec2 centre, float radius, float angleDeg)
{
    return PainterShapes::PointOnCircle(centre, radius, angleDeg);
}

Color WheelElement::PolishAt(float angleDeg, const Color& shade, const Color& body, const Color& lit)
{
    // Turns the angle from the light into 0..1: 1 facing it, 0.5 at right angles, 0 opposite. At
    // -135 degrees f is 1 and gives lit, at -45 it is 0.5 and gives body, at 45 it is 0 and gives
    // shade. Each half of the range is then stretched to a full blend.
    const float f = (std::cos((angleDeg - LightAngle) * kDegToRad) + 1.0f) * kHalf;
    if (f < kHalf) return Mix(shade, body, 2.0f * f);
    return Mix(body, lit, 2.0f * (f - kHalf));
}

// The order matters: separators and frets must lie over the segment fills, and the bezel over the
// outer ends of both. Studs come last because they sit on the bezel.
void WheelElement::Paint(Platform::Ui::MeshGenerationContext& context)
{
    const Platform::Ui::Rect layout = Layout();
    const float w = layout.Width, h = layout.Height;
    if (!(w > 0) || !(h > 0) || _bands.empty()) return;
    const Frame frame{context.Painter(), {w * kHalf, h * kHalf}, std::min(w, h) * kHalf};

    PaintSegments(frame);
    PaintPips(frame);
    const std::vector<bool> fretted = PaintFrets(frame);
    PaintSeparators(frame, fretted);
    PaintStrikes(frame);
    const bool chromed = PaintBezel(frame);
    PaintStuds(frame, chromed);
}

void WheelElement::PaintHighlights(Platform::Ui::MeshGenerationContext& context)
{
    // The layer fills the wheel: the wheel's own box places the highlights.
    const Platform::Ui::Rect layout = Layout();
    const float w = layout.Width, h = layout.Height;
    if (!(w > 0) || !(h > 0) || _bands.empty()) return;
    // Same centre and radius as in Paint, so the outlines fall exactly on the segments beneath.
    const Frame frame{context.Painter(), {w * kHalf, h * kHalf}, std::min(w, h) * kHalf};
    PaintRecalls(frame);
    PaintMarks(frame);
}

void WheelElement::PaintSegments(const Frame& frame)
{
    for (const WheelBand& band : _bands) {
        if (!frame.Paints(band)) continue;
        const Color muted = WheelChrome::Ink(band.MutedProbe);
        // Muted without a probe falls back to the palette colours.
        const bool useMuted = band.Muted && band.MutedProbe;
        for (int i = 0; i < band.SegmentCount(); ++i) {
            Color colour;
            if (useMuted) {
                colour = muted;
            } else {
                const int ink = band.Ink[static_cast<std::size_t>(i)];
                // An index outside the palette leaves its segment unpainted and the rest go on.
                if (ink < 0 || static_cast<std::size_t>(ink) >= band.Palette.size()) continue;
                colour = WheelChrome::Ink(band.Palette[static_cast<std::size_t>(ink)]);
            }
            if (!Visible(colour)) continue;
            frame.FillSector(band, i, band.InnerRatio, band.OuterRatio, colour);
        }
    }
}

// Gathers the pips of all bands into one path and fills it once, since they share a colour. A
// segment's pips stand in a radial row along its middle.
void WheelElement::PaintPips(const Frame& frame)
{
    const Color colour = WheelChrome::Ink(_chrome ? _chrome->Pip.get() : nullptr);
    if (!Visible(colour)) return;
    Painter2D& painter = frame.Painter;
    const float pipRadius = PipRadius * frame.R;
    const float pitch = PipPitch * frame.R;
    bool any = false;
    painter.BeginPath();
    for (const WheelBand& band : _bands) {
        const int n = band.SegmentCount();
        // The middle of the row, halfway through the band's depth: 0.75R for a band from 0.5 to
        // 1.0.
        const float mid = (band.InnerRatio + (band.OuterRatio - band.InnerRatio) * PipDepth) * frame.R;
        if (band.Pips.empty() || !(mid > 0)) continue;
        // The two lists may differ in length: surplus pip entries are ignored, and segments
        // without an entry get no pips.
        const int count = std::min(n, static_cast<int>(band.Pips.size()));
        for (int i = 0; i < count; ++i) {
            const int c = band.Pips[static_cast<std::size_t>(i)];
            if (c <= 0) continue;
            const float angle = SegmentSweep(n) * (static_cast<float>(i) + kHalf) + TwelveOClock;
            for (int j = 0; j < c; ++j) {
                const float radius =
                    mid + pitch * (static_cast<float>(j) - static_cast<float>(c - 1) * kHalf);
                ChordCircle(painter, Polar(frame.Centre, radius, angle), pipRadius);
                painter.ClosePath();
                any = true;
            }
        }
    }
    if (!any) return;
    painter.SetFillColor(colour);
    painter.Fill();
}

// Strokes a metal bar along each segment boundary, with a thin highlight on the side facing the
// light. The result has one flag per band, true where frets were drawn; an early return leaves
// them all false, so the separators draw every band's lines.
std::vector<bool> WheelElement::PaintFrets(const Frame& frame)
{
    std::vector<bool> fretted(_bands.size(), false);
    const Color colour = WheelChrome::Ink(_chrome ? _chrome->Fret.get() : nullptr);
    const float fretWidth = Client::Feel::ArtLength(*this, "--wheel-fret-width");
    if (!Visible(colour) || !(fretWidth > 0)) return fretted;
    const Color lit = WheelChrome::Ink(_chrome ? _chrome->FretLit.get() : nullptr);
    const Vec2 light{std::cos(LightAngle * kDegToRad), std::sin(LightAngle * kDegToRad)};
    Painter2D& painter = frame.Painter;

    for (std::size_t b = 0; b < _bands.size(); ++b) {
        const WheelBand& band = _bands[b];
        const int n = band.SegmentCount();
        const float inner = frame.Inner(band), outer = frame.Outer(band);
        // A band that reaches the centre gets no frets, as its bars would all meet in one point.
        if (n == 0 || !(inner > 0) || !(inner < outer)) continue;
        // Tested on the inner circle, where the bars stand closest. With an inner radius of 100
        // and 54 segments the pitch is about 11.6: a width of 3 needs 10.2 and passes, a width of
        // 4 needs 13.6 and leaves the band to the separators.
        if (kTwoPi * inner / static_cast<float>(n) < MinFretPitch * fretWidth) continue;
        fretted[b] = true;

        painter.BeginPath();
        for (int i = 0; i < n; ++i) {
            const float angle = SegmentStart(n, i);
            painter.MoveTo(Polar(frame.Centre, inner, angle));
            painter.LineTo(Polar(frame.Centre, outer, angle));
        }
        painter.SetStrokeColor(colour);
        painter.SetLineWidth(fretWidth);
        painter.SetLineCap(LineCap::Butt);
        painter.SetLineJoin(LineJoin::Miter);
        painter.Stroke();

        if (!Visible(lit)) continue;
        const float shift = FretPolishOffset * fretWidth;
        painter.BeginPath();
        for (int i = 0; i < n; ++i) {
            const float a = SegmentStart(n, i) * kDegToRad;
            Vec2 normal{-std::sin(a), std::cos(a)};
            // Of the two directions across the bar, keep the one toward the light. For the bar at
            // the top the normal starts as (1, 0), pointing right; the light is up and left, so it
            // flips to (-1, 0).
            if (normal.X * light.X + normal.Y * light.Y < 0) normal = normal * -1.0f;
            const Vec2 offset = normal * shift;
            painter.MoveTo(Polar(frame.Centre, inner, SegmentStart(n, i)) + offset);
            painter.LineTo(Polar(frame.Centre, outer, SegmentStart(n, i)) + offset);
        }
        painter.SetStrokeColor(lit);
        // The highlight stays on the bar: it is centred 0.3 widths off the middle and reaches 0.17
        // further, to 0.47, inside the half width of 0.5.
        painter.SetLineWidth(FretPolishWidth * fretWidth);
        painter.Stroke();
    }
    return fretted;
}

// Draws the boundaries of bands without frets, then the rings of every painting band, all in one
// path and one stroke. The flags must come from PaintFrets for the same _bands, since they are
// matched by index.
void WheelElement::PaintSeparators(const Frame& frame, const std::vector<bool>& fretted)
{
    const auto style = Resolved();
    const float width = Client::Feel::ArtLength(*this, "--wheel-separator-width");
    const Color colour = style.BackgroundTintColor();
    if (!(width > 0) || !Visible(colour)) return;
    Painter2D& painter = frame.Painter;
    bool any = false;
    painter.BeginPath();
    for (std::size_t b = 0; b < _bands.size(); ++b) {
        const WheelBand& band = _bands[b];
        if (fretted[b] || !frame.Paints(band)) continue;
        const int n = band.SegmentCount();
        for (int i = 0; i < n; ++i) {
            painter.MoveTo(Polar(frame.Centre, frame.Inner(band), SegmentStart(n, i)));
            painter.LineTo(Polar(frame.Centre, frame.Outer(band), SegmentStart(n, i)));
        }
        any = true;
    }
    for (const WheelBand& band : _bands) {
        if (!frame.Paints(band)) continue;
        // A band that starts at the centre has no inner ring to draw.
        if (frame.Inner(band) > 0) ChordCircle(painter, frame.Centre, frame.Inner(band));
        ChordCircle(painter, frame.Centre, frame.Outer(band));
        any = true;
    }
    if (!any) return;
    painter.SetStrokeColor(colour);
    painter.SetLineWidth(width);
    painter.SetLineCap(LineCap::Butt);
    painter.SetLineJoin(LineJoin::Miter);
    painter.Stroke();
}

void WheelElement::PaintRecalls(const Frame& frame)
{
    const Color colour = Resolved().BorderRightColor();
    if (!Visible(colour)) return;
    for (const WheelBand& band : _bands) {
        if (!frame.Paints(band) || !band.IsSegment(band.Recalled)) continue;
        // Stacked sectors, each reaching the rim, build the colour up toward the bezel: the strip
        // reads as the rim's polish spilling onto the pocket, not a patch laid over it.
        const float from = band.InnerRatio + (band.OuterRatio - band.InnerRatio) * RecallDepth;
        // Sharing the alpha out keeps the full stack from exceeding the style's colour. An alpha
        // of 0.8 becomes 0.2 per sector, and four of those blended over each other cover about
        // 0.59 at the rim.
        const Color step = colour.WithAlpha(colour.A / static_cast<float>(RecallSteps));
        for (int k = 0; k < RecallSteps; ++k) {
            const float inner =
                from + (band.OuterRatio - from) * static_cast<float>(k) / static_cast<float>(RecallSteps);
            frame.FillSector(band, band.Recalled, inner, band.OuterRatio, step);
        }
    }
}

void WheelElement::PaintStrikes(const Frame& frame)
{
    const Color colour = Resolved().BorderLeftColor();
    if (!Visible(colour)) return;
    for (const WheelBand& band : _bands) {
        if (!frame.Paints(band)) continue;
        // Strikes grow from the inner edge outward: a band from 0.5 to 1.0 is covered up to 0.72.
        const float to = band.InnerRatio + (band.OuterRatio - band.InnerRatio) * StrikeDepth;
        for (const int index : band.Struck)
            if (band.IsSegment(index)) frame.FillSector(band, index, band.InnerRatio, to, colour);
    }
}

void WheelElement::StrokeRing(const Frame& frame, float innerRatio, float outerRatio, const Color& colour)
{
    if (!(innerRatio < outerRatio) || !Visible(colour)) return;
    Painter2D& painter = frame.Painter;
    painter.BeginPath();
    ChordCircle(painter, frame.Centre, (innerRatio + outerRatio) * kHalf * frame.R);
    painter.SetStrokeColor(colour);
    painter.SetLineWidth((outerRatio - innerRatio) * frame.R);
    painter.SetLineCap(LineCap::Butt);
    painter.SetLineJoin(LineJoin::Round);
    painter.Stroke();
}

// Imitates a gradient running around the ring with separate arcs, one path and one stroke each
// because each has its own colour. Later arcs cover the overlapping end of the one before.
void WheelElement::StrokePolishedRing(const Frame& frame, const Color& shade, const Color& body,
                                      const Color& lit)
{
    Painter2D& painter = frame.Painter;
    const float step = kFullTurn / static_cast<float>(PolishArcs);
    const float lead = step * kPolishLeadSteps;
    const float sweep = step * kPolishSweepSteps;
    painter.SetLineWidth((ChromeRimShade - ChromeRimBody) * frame.R);
    painter.SetLineCap(LineCap::Butt);
    painter.SetLineJoin(LineJoin::Round);
    const float radius = (ChromeRimShade + ChromeRimBody) * kHalf * frame.R;
    for (int i = 0; i < PolishArcs; ++i) {
        const float start = step * static_cast<float>(i) + TwelveOClock;
        painter.BeginPath();
        PainterShapes::TraceChordArc(painter, frame.Centre, radius, start - lead, sweep, DegreesPerChord);
        // Samples the tone at the arc's middle. The first arc runs from -91.875 to -80.625 degrees
        // and takes the colour at -86.25, the middle of its own step.
        painter.SetStrokeColor(PolishAt(start - lead + sweep * kHalf, shade, body, lit));
        painter.Stroke();
    }
}

// Draws the chrome bezel when its body colour is visible, else the plain ring. The result is true
// for chrome alone; false covers both a plain ring and none, and PaintStuds tells those apart by
// the border colour.
bool WheelElement::PaintBezel(const Frame& frame)
{
    const Color body = WheelChrome::Ink(_chrome ? _chrome->BezelBody.get() : nullptr);
    if (Visible(body)) {
        // A visible body implies that _chrome is set, so no null test is needed here.
        Color lit = WheelChrome::Ink(_chrome->BezelLit);
        Color shade = WheelChrome::Ink(_chrome->BezelShade);
        if (!Visible(lit)) lit = body;
        if (!Visible(shade)) shade = body;
        // The three rings meet without gaps: shade from 0.985 to 1, the polish from 0.945 to
        // 0.985, the lit lip from 0.93 to 0.945.
        StrokeRing(frame, ChromeRimShade, 1.0f, shade);
        StrokePolishedRing(frame, shade, body, lit);
        StrokeRing(frame, ChromeRimLip, ChromeRimBody, lit);
        return true;
    }
    const Color plain = Resolved().BorderTopColor();
    if (!Visible(plain)) return false;
    StrokeRing(frame, BezelInner, 1.0f, plain);
    return false;
}

void WheelElement::PaintStuds(const Frame& frame, bool chromed)
{
    const auto style = Resolved();
    // Studs need a bezel to sit on. Without chrome, that is the plain ring, drawn when this colour
    // is visible.
    if (!chromed && !Visible(style.BorderTopColor())) return;
    Color colour = WheelChrome::Ink(_chrome ? _chrome->Stud.get() : nullptr);
    // Reached without chrome and also when the chrome's stud probe is transparent.
    if (!Visible(colour)) colour = style.BorderBottomColor();
    if (!Visible(colour)) return;

    Painter2D& painter = frame.Painter;
    const float studRadius = StudRadius * frame.R;
    // On chrome the studs sit at 0.965, the middle of the polished ring.
    const float ring = (chromed ? ChromeStudRing : StudRing) * frame.R;
    const float step = kFullTurn / static_cast<float>(StudCount);
    painter.BeginPath();
    for (int i = 0; i < StudCount; ++i) {
        ChordCircle(painter, Polar(frame.Centre, ring, step * static_cast<float>(i) + TwelveOClock),
                    studRadius);
        painter.ClosePath();
    }
    painter.SetFillColor(colour);
    painter.Fill();
    if (!chromed) return;

    // PaintBezel returned true, so _chrome is set and its body colour is visible, which makes it a
    // sound fallback.
    Color lit = WheelChrome::Ink(_chrome->BezelLit);
    if (!Visible(lit)) lit = WheelChrome::Ink(_chrome->BezelBody);
    // With R = 500 a stud has radius 6 and its dome 2.76, moved up and left by about 1.44 on each
    // axis. That is 2.04 along the diagonal, so the dome reaches 4.8 from the stud's centre and
    // stays inside it.
    const float shift = StudDomeOffset * studRadius * kDiagonal;
    painter.BeginPath();
    for (int i = 0; i < StudCount; ++i) {
        const Vec2 stud = Polar(frame.Centre, ring, step * static_cast<float>(i) + TwelveOClock);
        ChordCircle(painter, {stud.X - shift, stud.Y - shift}, StudDomeRadius * studRadius);
        painter.ClosePath();
    }
    painter.SetFillColor(lit);
    painter.Fill();
}

// Outlines the marked segment of each band. Colour and width come from the wheel's own style,
// although the stroke is painted on the highlight layer.
void WheelElement::PaintMarks(const Frame& frame)
{
    const auto style = Resolved();
    const Color colour = style.Color();
    const float width = Client::Feel::ArtLength(*this, "--wheel-mark-width");
    if (!Visible(colour) || !(width > 0)) return;
    Painter2D& painter = frame.Painter;
    for (const WheelBand& band : _bands) {
        if (!frame.Paints(band) || !band.IsSegment(band.Marked)) continue;
        const int n = band.SegmentCount();
        painter.BeginPath();
        PainterShapes::TraceSector(painter, frame.Centre, frame.Inner(band), frame.Outer(band),
                                   SegmentStart(n, band.Marked), SegmentSweep(n), DegreesPerChord);
        painter.ClosePath();
        painter.SetStrokeColor(colour);
        painter.SetLineWidth(width);
        painter.SetLineCap(LineCap::Round);
        painter.SetLineJoin(LineJoin::Round);
        // The stroke is centred on the sector's edge, so half its width lies over the neighbouring
        // segments.
        painter.Stroke();
    }
}

} // namespace Casino::Games::Wheels
