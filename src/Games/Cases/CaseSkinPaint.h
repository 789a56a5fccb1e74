#pragma once

#include "Games/Cases/CasesRecords.h"
#include "Platform/Ui/Tree/Painter2D.h"

namespace Casino::Games::Cases::SkinPaint {

// The colours and weights a case paints with, read from its two styles.
struct CaseInks
{
    Platform::Ui::Color Shell, Trim, Edge, Cavity, Glow, Lit, Dust, Sheen, Ground;
    float Radius = 0;
    float Stroke = 0;
    float Hair = 0;
};

// A body of width w and height b at (x, y), its top-left corner.
struct BodyBox
{
    float X = 0, Y = 0, W = 0, B = 0;
};

[[nodiscard]] bool Visible(const Platform::Ui::Color& c) noexcept;
[[nodiscard]] Platform::Ui::Color Faded(const Platform::Ui::Color& c, float factor) noexcept;
// An ellipse of four cubic Béziers.
void TraceEllipse(Platform::Ui::Painter2D& painter, float cx, float cy, float rx, float ry);
void StrokeLine(Platform::Ui::Painter2D& painter, Platform::Ui::Vec2 a, Platform::Ui::Vec2 b);
void FillDisc(Platform::Ui::Painter2D& painter, float cx, float cy, float r);

// The skin's decoration of the body, then its sheen (bronze has none).
void Decorate(Platform::Ui::Painter2D& painter, CaseSkin skin, const BodyBox& body, const CaseInks& inks);
void Sheen(Platform::Ui::Painter2D& painter, CaseSkin skin, const BodyBox& body, const CaseInks& inks);

} // namespace Casino::Games::Cases::SkinPaint
