#pragma once

#include "Platform/Ui/Tree/Geometry.h"

#include <cstddef>
#include <span>
#include <vector>

namespace Platform::Paint {

// Which points of a polyline a path must keep so that every point it skips lies within a
// tolerance of the chord drawn past it (the first and the last are always kept). A long run of
// nearly collinear points (a sampled curve on a scale that makes it straight) is handed to Cairo
// as a few chords: its stroker joins every vertex, and some 320 round joins cost it about a
// millisecond a stroke, while the outline moves by no more than the tolerance.
class PolylineThinning
{
public:
    // Runs shorter than this are kept whole: too few joins to be worth the look.
    static constexpr std::size_t MinPoints = 8;
    // Device px: under half of Cairo's own flattening tolerance (0.1 px), so nothing shows.
    static constexpr double ToleranceDevicePx = 0.05;

    // Writes the kept indices into `kept`, ascending. A sleeve walk (Zhao and Saalfeld): from the
    // last kept point, the next chord's direction must stay inside the wedge that passes within
    // `tolerance` of every point skipped since, and reach as far as they do, so each point is
    // looked at once.
    static void Keep(std::span<const Ui::Vec2> points, double tolerance, std::vector<std::size_t>& kept);
};

} // namespace Platform::Paint
