#pragma once
// The tile art's drawing primitives and motif painters, in unit coordinates through a pen.
// Internal to GameArt.

#include "Shell/Lobby/GameArt.h"

#include <initializer_list>

namespace Casino::Shell::ArtShapes {

using Pen = GameArt::Pen;
using Color = GameArt::Color;

void Disc(const Pen& pen, float x, float y, float r, const Color& colour);
void Ring(const Pen& pen, float x, float y, float r, float w, const Color& colour);
void Line(const Pen& pen, float x0, float y0, float x1, float y1, float w, const Color& colour);
// Nothing for fewer than three points (six numbers).
void Poly(const Pen& pen, const Color& colour, std::initializer_list<float> xy);
// Centred on (x, y); rad is cut to half the smaller side.
void RoundRect(const Pen& pen, float x, float y, float w, float h, float rad, const Color& colour);
void Wedge(const Pen& pen, float x, float y, float r, float fromDeg, float toDeg, const Color& colour);
void Star(const Pen& pen, float x, float y, float r, const Color& colour);
void Pips(const Pen& pen, float cx, float cy, float size, int count, const Color& colour);
// Kind 1 heart, 2 diamond, any other spade.
void Suit(const Pen& pen, int kind, float x, float y, float size, const Color& colour);
void Chevron(const Pen& pen, float x, float y, float size, bool up, float w, const Color& colour);
[[nodiscard]] Color Fade(const Color& colour, float alpha);

// The current path filled, or stroked with round caps and joins (width in pixels).
void Fill(Platform::Ui::Painter2D& p, const Color& colour);
void StrokeRound(Platform::Ui::Painter2D& p, float width, const Color& colour);
// A cubic segment of the current path, in unit coordinates.
void CubicTo(const Pen& pen, float c1x, float c1y, float c2x, float c2y, float x, float y);

// The motif's shapes over the backdrop.
void PaintMotif(const Pen& pen, const GameArt::Palette& palette, ArtMotif motif);

} // namespace Casino::Shell::ArtShapes
