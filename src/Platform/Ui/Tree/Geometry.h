#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Platform::Ui {

struct Vec2
{
    float X = 0;
    float Y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.X + b.X, a.Y + b.Y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.X - b.X, a.Y - b.Y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.X * s, a.Y * s}; }
    friend bool operator==(Vec2, Vec2) = default;
};

// An axis-aligned rectangle; y grows downward as on screen.
struct Rect
{
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    [[nodiscard]] float Left() const { return X; }
    [[nodiscard]] float Top() const { return Y; }
    [[nodiscard]] float Right() const { return X + Width; }
    [[nodiscard]] float Bottom() const { return Y + Height; }
    [[nodiscard]] Vec2 Position() const { return {X, Y}; }
    [[nodiscard]] Vec2 Size() const { return {Width, Height}; }
    [[nodiscard]] Vec2 Center() const { return {X + Width / 2, Y + Height / 2}; }
    [[nodiscard]] bool IsEmpty() const { return !(Width > 0) || !(Height > 0); }
    [[nodiscard]] bool Contains(Vec2 p) const
    {
        return p.X >= X && p.X < Right() && p.Y >= Y && p.Y < Bottom();
    }
    [[nodiscard]] bool Intersects(const Rect& o) const
    {
        return X < o.Right() && o.X < Right() && Y < o.Bottom() && o.Y < Bottom();
    }
    [[nodiscard]] Rect Intersection(const Rect& o) const
    {
        const float l = std::max(X, o.X), t = std::max(Y, o.Y);
        const float r = std::min(Right(), o.Right()), b = std::min(Bottom(), o.Bottom());
        if (r <= l || b <= t) return {l, t, 0, 0};
        return {l, t, r - l, b - t};
    }
    // The smallest rectangle holding both; an empty side is ignored.
    [[nodiscard]] Rect Union(const Rect& o) const
    {
        if (o.IsEmpty()) return *this;
        if (IsEmpty()) return o;
        const float l = std::min(X, o.X), t = std::min(Y, o.Y);
        return {l, t, std::max(Right(), o.Right()) - l, std::max(Bottom(), o.Bottom()) - t};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Straight (not premultiplied) RGBA, each channel 0..1.
struct Color
{
    float R = 0;
    float G = 0;
    float B = 0;
    float A = 0;

    static constexpr Color Rgba8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255)
    {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }

    [[nodiscard]] Color WithAlpha(float a) const { return {R, G, B, a}; }
    [[nodiscard]] static Color Lerp(const Color& a, const Color& b, float t)
    {
        return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
    }
    friend bool operator==(const Color&, const Color&) = default;
};

// A 2D affine transform: (x, y) -> (A x + C y + E, B x + D y + F).
struct Transform2D
{
    float A = 1, B = 0, C = 0, D = 1, E = 0, F = 0;

    static Transform2D Identity() { return {}; }
    static Transform2D Translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Transform2D Scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }
    // Degrees, clockwise on screen (y down).
    static Transform2D Rotation(float degrees)
    {
        const float r = degrees * 3.14159265358979f / 180.0f;
        const float c = std::cos(r), s = std::sin(r);
        return {c, s, -s, c, 0, 0};
    }

    // this applied after `inner`: (this * inner)(p) == this(inner(p)).
    [[nodiscard]] Transform2D operator*(const Transform2D& inner) const
    {
        return {A * inner.A + C * inner.B, B * inner.A + D * inner.B,     A * inner.C + C * inner.D,
                B * inner.C + D * inner.D, A * inner.E + C * inner.F + E, B * inner.E + D * inner.F + F};
    }
    [[nodiscard]] Vec2 Apply(Vec2 p) const { return {A * p.X + C * p.Y + E, B * p.X + D * p.Y + F}; }
    [[nodiscard]] bool IsIdentity() const { return A == 1 && B == 0 && C == 0 && D == 1 && E == 0 && F == 0; }
    [[nodiscard]] bool IsTranslationOnly() const { return A == 1 && B == 0 && C == 0 && D == 1; }
    // The inverse; a singular transform (scale 0) inverts to one that maps everything to the origin.
    [[nodiscard]] Transform2D Inverse() const
    {
        const float det = A * D - B * C;
        if (det == 0 || !std::isfinite(det)) return {0, 0, 0, 0, 0, 0};
        const float i = 1.0f / det;
        return {D * i, -B * i, -C * i, A * i, (C * F - D * E) * i, (B * E - A * F) * i};
    }
    // The bounding box of the transformed rectangle.
    [[nodiscard]] Rect ApplyBounds(const Rect& r) const
    {
        const Vec2 p[4] = {Apply({r.Left(), r.Top()}), Apply({r.Right(), r.Top()}),
                           Apply({r.Right(), r.Bottom()}), Apply({r.Left(), r.Bottom()})};
        float l = p[0].X, t = p[0].Y, rr = p[0].X, b = p[0].Y;
        for (const Vec2& q : p) {
            l = std::min(l, q.X);
            t = std::min(t, q.Y);
            rr = std::max(rr, q.X);
            b = std::max(b, q.Y);
        }
        return {l, t, rr - l, b - t};
    }
    friend bool operator==(const Transform2D&, const Transform2D&) = default;
};

} // namespace Platform::Ui
