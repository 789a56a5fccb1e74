#pragma once

#include "Platform/Ui/Tree/Painter2D.h"

#include <cairo.h>

#include <cstddef>
#include <span>

namespace Platform::Paint {

// Translucent filled discs of one colour about one centre (a room glow's stacked rings, a lamp, a
// bloom's ring), filled straight into the target image in one pass. Cairo composes a fill through
// pixman once per device row, so seven translucent discs some 900 px across cost 4-7 ms in row
// calls, and a small one pays for the path's flattening and scan conversion: 5-15 us each, which
// a marquee's chasing lamps and blooms pay a hundred times a beat. Here each row is cut where
// a disc's edge is: between the cuts every pixel takes the same run of blends (the colour under
// each disc that covers it, with pixman's rounding: the same pixels as Cairo's), and the pixels an
// edge crosses are covered as Cairo's scan converter covers them, in 15 sub-rows measured exactly
// along x (within 7 percent of Cairo's coverage of its flattened arc: a few 255ths of a faint
// glow). An opaque disc is left to Cairo, whose edge pixels it keeps to the bit. UI thread only.
class DiscFill
{
public:
    // Smaller discs (device px), a speck or two of a pixel, are left to Cairo.
    static constexpr double MinRadius = 2;
    // Sub-rows per device row, as Cairo's scan converter samples them.
    static constexpr int SubRows = 15;
    // The most discs one pass fills; a longer run is filled a pass per this many.
    static constexpr std::size_t MaxDiscs = 16;
    // A larger target is left to Cairo.
    static constexpr long MaxPixels = 4096L * 4096L;

    // Whether the command fills one whole circle: a single clockwise or anticlockwise arc of a
    // full turn (and a close), a finite centre and a radius above 0, the non-zero rule, and a
    // translucent colour (neither clear nor opaque). Its centre and radius when it does.
    [[nodiscard]] static bool IsDisc(const Ui::DrawCommand& command, Ui::Vec2& centre, float& radius);

    // Fills the run of discs that starts at commands.front(): the commands that follow it while
    // each is a disc of the same colour about the same centre, on an upright context (no turn or
    // shear, the same scale on both axes) onto a plain ARGB32 image, each disc at least MinRadius
    // device px. Returns how many commands it drew; 0, having drawn nothing, when the first is not
    // such a disc or the context is not plain.
    [[nodiscard]] static std::size_t Draw(cairo_t* cr, std::span<const Ui::DrawCommand> commands);
};

} // namespace Platform::Paint
