#pragma once

#include "Platform/Ui/Tree/Geometry.h"

namespace Platform::Ui {
class Painter2D;
class ResolvedStyle;
} // namespace Platform::Ui

namespace Casino::Games::SlotsLantern {

// The five inks a piece of cabinet art reads from its own resolved style, so that no colour lives
// in code: metal = text colour, shade = background-image tint, highlight = top border colour,
// lamp = right border colour, glow = bottom border colour (the backdrop's sixth, "second", is the
// left border colour). Art whose inks are all transparent paints nothing.
struct SlotsInks
{
    Platform::Ui::Color Metal;
    Platform::Ui::Color Shade;
    Platform::Ui::Color Highlight;
    Platform::Ui::Color Lamp;
    Platform::Ui::Color Glow;
    Platform::Ui::Color Second;

    [[nodiscard]] static SlotsInks Of(const Platform::Ui::ResolvedStyle& style);
};

// The small painting toolkit of the world art: strokes, discs, boxes, soft glows and lightning.
// Each draws nothing for a colour whose alpha is 0 or less.
class WorldInk
{
public:
    using Color = Platform::Ui::Color;
    using Painter2D = Platform::Ui::Painter2D;
    using Vec2 = Platform::Ui::Vec2;

    WorldInk() = delete;

    // The colour with its alpha multiplied by k, clamped to 0..1.
    [[nodiscard]] static Color Fade(const Color& c, float k);
    static void Line(Painter2D& p, Vec2 a, Vec2 b, const Color& c, float w);
    static void Disc(Painter2D& p, Vec2 c, float r, const Color& col);
    static void Ring(Painter2D& p, Vec2 c, float r, const Color& col, float w);
    static void Box(Painter2D& p, Vec2 a, Vec2 b, const Color& col);
    // Three concentric discs (radii 1, 2/3 and 1/3 of r), faintest outside, adding up to a soft
    // centre; nothing for r or strength at or below 0.
    static void Bloom(Painter2D& p, Vec2 c, float r, const Color& col, float strength);
    // A jagged stroke from a to b whose sideways wave is zero at both ends and largest midway;
    // seed shifts the wave.
    static void Bolt(Painter2D& p, Vec2 a, Vec2 b, const Color& col, float w, int steps, float spread,
                     float seed);
};

// Rounded frames and ramps of the cabinet art.
class CabinetInk
{
public:
    using Color = Platform::Ui::Color;
    using Painter2D = Platform::Ui::Painter2D;
    using Rect = Platform::Ui::Rect;

    CabinetInk() = delete;

    static constexpr float BezierHandle = 0.5523f;

    // Adds a closed rounded-rectangle subpath (radius held to 0..half the shorter side), clockwise
    // from the left end of the top edge; no begin, fill or stroke.
    static void TraceRounded(Painter2D& p, const Rect& r, float rad);
    static void StrokeRounded(Painter2D& p, const Rect& r, float rad, const Color& c, float w);
    // The area between two rounded rectangles, even-odd: a frame round a hole.
    static void FillRing(Painter2D& p, const Rect& outer, float outerRad, const Rect& inner, float innerRad,
                         const Color& c);
    // Horizontal bands whose alpha runs from fromA at the top to toA at the bottom (at least two
    // bands; bands at or below 0.002 skipped; each overlaps the next by half a pixel).
    static void RampDown(Painter2D& p, const Rect& r, const Color& c, float fromA, float toA, int steps);
};

} // namespace Casino::Games::SlotsLantern
