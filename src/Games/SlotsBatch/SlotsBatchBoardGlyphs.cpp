#include "Games/SlotsBatch/SlotsBatchGlyphs.h"

// The frequency board's mixed-group and total rows, and the sign of a key no machine knows.
namespace Casino::Games::SlotsBatch::Glyphs {

void Group(const SlotsBatchGlyphPen& pen)
{
    pen.Disc({0.18f, 0.58f}, 0.14f);
    pen.FillRect(0.38f, 0.44f, 0.62f, 0.72f);
    pen.Through({{0.8f, 0.4f}, {0.96f, 0.72f}, {0.64f, 0.72f}}).Fill();
}

void Sum(const SlotsBatchGlyphPen& pen)
{
    pen.Through({{0.8f, 0.14f}, {0.2f, 0.14f}, {0.52f, 0.5f}, {0.2f, 0.86f}, {0.8f, 0.86f}}).Stroke();
}

void Unknown(const SlotsBatchGlyphPen& pen)
{
    pen.StrokeRect(0.16f, 0.16f, 0.84f, 0.84f);
    pen.Line({0.3f, 0.7f}, {0.7f, 0.3f});
}

} // namespace Casino::Games::SlotsBatch::Glyphs
