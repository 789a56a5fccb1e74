#pragma once

#include "Platform/Ui/Tree/Painter2D.h"

#include <cairo.h>

namespace Platform::Paint {

// A long, thin, translucent stroke drawn to the same pixels as Cairo's own, for less. Cairo
// composes a translucent colour through pixman once per device row, whatever the row holds, so
// a chart's glow down a 500-row diagonal cost several times its few thousand pixels. Here Cairo
// scan-converts the stroke opaque into an A8 scratch of the target's size (it writes those bytes
// itself, no pixman call per row), and the colour is composed through that coverage in bands of
// rows next to the path, with pixman's rounding: the same coverage, the same blend, to the bit.
// UI thread only (the scratch is shared).
class MaskedStroke
{
public:
    // Rows of a band whose reach along the path is worked out once.
    static constexpr int BandRows = 8;
    // Shorter strokes (device rows): Cairo's own per-row cost is small there.
    static constexpr double MinRows = 24;
    // Wider strokes (device px): their pixels, blended here one by one, cost more than Cairo's rows.
    static constexpr double MaxWidth = 48;
    // A larger target is left to Cairo rather than given a scratch of its size.
    static constexpr long MaxScratchPixels = 2048L * 2048L;

    // Strokes the command on the context when it can do so exactly (a translucent colour, round
    // joins, round or butt caps, a path of lines, an unclipped ARGB32 image target without a
    // group or device offset, the OVER operator, and a target Cairo has drawn on: its first draw
    // on a fresh image rounds its blend otherwise); returns false, having drawn nothing, otherwise.
    static bool Draw(cairo_t* cr, const Ui::DrawCommand& command, bool targetDrawnOn);
};

} // namespace Platform::Paint
