#pragma once

#include "Platform/Ui/Tree/Geometry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Platform::Ui {
class Element;
class Painter2D;
} // namespace Platform::Ui

namespace Casino::Games::VirtualSports {

// The drawing rules the ground, the mat and the pitch share. Pure: nothing here keeps state.
// The Trace* operations add one closed figure to the painter's current path and neither begin,
// fill nor stroke it, so a caller can gather many shapes of one colour into one fill.
class SportArt
{
public:
    SportArt() = delete;

    // A repeatable value in [0, 1) for an integer, in wrapping 32-bit arithmetic (the integer
    // taken modulo 2^32, so a negative one hashes as its unsigned twin): h = n x 2654435761,
    // h ^= h >> 15, h = h x 2246822519, then ((h & 0xFFFFFF) ^ (h >> 13)) / 2^24. Hash01(0) is 0.
    [[nodiscard]] static float Hash01(int64_t n);

    // The colour with its alpha replaced by alpha held to 0..1 (not a number counts as 0).
    [[nodiscard]] static Platform::Ui::Color WithAlpha(const Platform::Ui::Color& colour, float alpha);
    // The colour with its alpha multiplied by factor, held the same way.
    [[nodiscard]] static Platform::Ui::Color Fade(const Platform::Ui::Color& colour, float factor);
    // Whether a layer painted in this colour shows at all (alpha above 0).
    [[nodiscard]] static bool Shows(const Platform::Ui::Color& colour);

    // The stroke unit of an art element: its resolved bottom border width, 0 when negative or not
    // a number. Each art paints nothing while it is 0.
    [[nodiscard]] static float LineUnit(const Platform::Ui::Element& element);

    // The limb from a to b of half-width w: the quad a + n, b + n, b - n, a - n with
    // n = w x the unit normal (-(b.y - a.y), b.x - a.x) / |b - a|. None when a equals b.
    [[nodiscard]] static std::optional<std::array<Platform::Ui::Vec2, 4>>
    LimbQuad(Platform::Ui::Vec2 a, Platform::Ui::Vec2 b, float w);
    // Adds LimbQuad as a closed figure; false (nothing added) when a equals b.
    static bool Limb(Platform::Ui::Painter2D& path, Platform::Ui::Vec2 a, Platform::Ui::Vec2 b, float w);

    // segments + 1 points at the angles 2 pi i / segments, i = 0..segments, the last closing on
    // the first (the ground uses 48 segments, the mat 28). Empty for a radius not above 0 or not
    // a number, or fewer than 3 segments.
    [[nodiscard]] static std::vector<Platform::Ui::Vec2> EllipsePoints(Platform::Ui::Vec2 centre, float rx,
                                                                       float ry, int segments);
    // Adds EllipsePoints as a closed figure; false when there are none.
    static bool TraceEllipse(Platform::Ui::Painter2D& path, Platform::Ui::Vec2 centre, float rx, float ry,
                             int segments);

    // The square of that side centred on the point.
    [[nodiscard]] static Platform::Ui::Rect SeatRect(Platform::Ui::Vec2 centre, float side);
    // Adds SeatRect as a closed figure; false for a side not above 0 or not a number.
    static bool TraceSeat(Platform::Ui::Painter2D& path, Platform::Ui::Vec2 centre, float side);
    // One seat filled on a path of its own; nothing for an invisible colour or an empty side.
    static void Seat(Platform::Ui::Painter2D& painter, Platform::Ui::Vec2 centre, float side,
                     const Platform::Ui::Color& colour);
};

} // namespace Casino::Games::VirtualSports
