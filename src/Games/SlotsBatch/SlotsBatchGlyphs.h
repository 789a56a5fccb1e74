#pragma once

#include "Games/SlotsBatch/SlotsBatchGlyphPen.h"

// The glyph of each mark, drawn with the pen; the symbol art picks one by mark. Grouped by the
// machine whose symbols they are.
namespace Casino::Games::SlotsBatch::Glyphs {

// Volt 77.
void Bolt(const SlotsBatchGlyphPen& pen);
void DoubleSeven(const SlotsBatchGlyphPen& pen);
void Seven(const SlotsBatchGlyphPen& pen);
void Coil(const SlotsBatchGlyphPen& pen);
void Battery(const SlotsBatchGlyphPen& pen);
void Spark(const SlotsBatchGlyphPen& pen);
void Fuse(const SlotsBatchGlyphPen& pen);

// Fruit Bazaar.
void Rupee(const SlotsBatchGlyphPen& pen);
void Melon(const SlotsBatchGlyphPen& pen);
void Pomegranate(const SlotsBatchGlyphPen& pen);
void Orange(const SlotsBatchGlyphPen& pen);
void Guava(const SlotsBatchGlyphPen& pen);
void Banana(const SlotsBatchGlyphPen& pen);
void Mango(const SlotsBatchGlyphPen& pen);

// Rani's Jewels.
void Crown(const SlotsBatchGlyphPen& pen);
void Ruby(const SlotsBatchGlyphPen& pen);
void Diamond(const SlotsBatchGlyphPen& pen);
void Emerald(const SlotsBatchGlyphPen& pen);
void Sapphire(const SlotsBatchGlyphPen& pen);
void Pearl(const SlotsBatchGlyphPen& pen);
void Amber(const SlotsBatchGlyphPen& pen);

// Super Over Spins.
void Trophy(const SlotsBatchGlyphPen& pen);
void Sixer(const SlotsBatchGlyphPen& pen);
void Bat(const SlotsBatchGlyphPen& pen);
void Helmet(const SlotsBatchGlyphPen& pen);
void Ball(const SlotsBatchGlyphPen& pen);
void Stumps(const SlotsBatchGlyphPen& pen);
void Gloves(const SlotsBatchGlyphPen& pen);

// Diwali Rockets, with its bonus cracker.
void Rocket(const SlotsBatchGlyphPen& pen);
void Anar(const SlotsBatchGlyphPen& pen);
void Chakra(const SlotsBatchGlyphPen& pen);
void Phuljhari(const SlotsBatchGlyphPen& pen);
void Laddu(const SlotsBatchGlyphPen& pen);
void Diya(const SlotsBatchGlyphPen& pen);
void Cracker(const SlotsBatchGlyphPen& pen);

// The frequency board's rows and the unknown key, on every machine.
void Group(const SlotsBatchGlyphPen& pen);
void Sum(const SlotsBatchGlyphPen& pen);
void Unknown(const SlotsBatchGlyphPen& pen);

} // namespace Casino::Games::SlotsBatch::Glyphs
