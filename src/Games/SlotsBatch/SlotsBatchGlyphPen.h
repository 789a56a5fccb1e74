#pragma once

#include "GameArt/Wheels/WheelMarkPath.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <initializer_list>

namespace Platform::Ui {
class Painter2D;
}

namespace Casino::Games::SlotsBatch {

// One outline in glyph space, started by the pen: lines and cubics, then filled (closed),
// stroked open or stroked closed. Every outline is its own path.
class SlotsBatchGlyphPath
{
public:
    SlotsBatchGlyphPath& LineTo(Platform::Ui::Vec2 point);
    SlotsBatchGlyphPath& CurveTo(Platform::Ui::Vec2 control1, Platform::Ui::Vec2 control2,
                                 Platform::Ui::Vec2 end);
    void Fill();
    void Stroke();
    void StrokeClosed();

private:
    friend class SlotsBatchGlyphPen;
    SlotsBatchGlyphPath(Platform::Ui::Painter2D& painter, const Wheels::WheelMarkMap& map,
                        Platform::Ui::Vec2 start);

    Platform::Ui::Painter2D& _painter;
    const Wheels::WheelMarkMap& _map;
};

// The shapes the themed glyphs are drawn from, in glyph space (x and y from 0 to 1 across the
// glyph square, y down; radii are fractions of its side), on a painter whose colour, line width
// and round caps the binding has set.
class SlotsBatchGlyphPen
{
public:
    // How far a leaf's sides swing out, as a fraction of its length.
    static constexpr float kLeafBelly = 0.28f;
    // Where a seven's top bar, foot and crossbar sit, and how far along its width the foot and the
    // crossbar's ends are.
    static constexpr float kSevenTop = 0.16f;
    static constexpr float kSevenFoot = 0.88f;
    static constexpr float kSevenFootAt = 0.42f;
    static constexpr float kSevenBar = 0.52f;
    static constexpr float kSevenBarFrom = 0.22f;
    static constexpr float kSevenBarTo = 0.78f;

    SlotsBatchGlyphPen(Platform::Ui::Painter2D& painter, const Wheels::WheelMarkMap& map, float size);

    [[nodiscard]] SlotsBatchGlyphPath From(Platform::Ui::Vec2 start) const;
    // The closed or open polyline through the points, to fill or stroke.
    [[nodiscard]] SlotsBatchGlyphPath Through(std::initializer_list<Platform::Ui::Vec2> points) const;
    void Line(Platform::Ui::Vec2 from, Platform::Ui::Vec2 to) const;
    void FillRect(float left, float top, float right, float bottom) const;
    void StrokeRect(float left, float top, float right, float bottom) const;
    void StrokeEllipse(Platform::Ui::Vec2 centre, float radiusX, float radiusY) const;
    // A filled circle: seeds, sparks and dots.
    void Disc(Platform::Ui::Vec2 centre, float radius) const;
    void Ring(Platform::Ui::Vec2 centre, float radius) const;
    // A filled regular polygon with vertex i at startDeg + 360 i / sides.
    void FillPolygon(Platform::Ui::Vec2 centre, float radius, int sides, float startDeg) const;
    // The line from radius `from` at fromDeg to radius `to` at toDeg about the centre.
    void Ray(Platform::Ui::Vec2 centre, float from, float fromDeg, float to, float toDeg) const;
    // A filled leaf from base to tip.
    void Leaf(Platform::Ui::Vec2 base, Platform::Ui::Vec2 tip) const;
    // A filled drop standing on x from top to bottom, its two mirrored sides swinging out by
    // halfWidth with their handles at upperY and lowerY.
    void Drop(float x, float top, float bottom, float halfWidth, float upperY, float lowerY) const;
    // A chord from a to b closed by the cubic from b through the two controls back to a: domes
    // (controls above the chord) and bowls (below it).
    [[nodiscard]] SlotsBatchGlyphPath Lobe(Platform::Ui::Vec2 a, Platform::Ui::Vec2 b,
                                           Platform::Ui::Vec2 control1, Platform::Ui::Vec2 control2) const;
    // A stroked seven between the two edges.
    void Seven(float left, float right) const;

private:
    Platform::Ui::Painter2D& _painter;
    const Wheels::WheelMarkMap& _map;
    float _size;
};

} // namespace Casino::Games::SlotsBatch
