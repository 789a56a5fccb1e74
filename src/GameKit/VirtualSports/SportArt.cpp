/*
 * Geometry, colour and pseudo-random helpers for drawing sport scenes. Limb, TraceEllipse and
 * TraceSeat only append a closed outline to the current path and return false when the shape is
 * degenerate, so a caller can gather several shapes before one fill. Seat is the exception: it
 * begins, traces and fills a path of its own. The functions keep no state, so equal input gives
 * equal output.
 */
#include "GameKit/VirtualSports/SportArt.h"

#include "Platform/Ui/Style/ResolvedStyle.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Casino::Games::VirtualSports {

namespace {

constexpr uint32_t kGolden = 2654435761u;
constexpr uint32_t kMix = 2246822519u;
constexpr int kFirstShift = 15;
constexpr int kSecondShift = 13;
constexpr uint32_t kLow24 = 0xFFFFFFu;
constexpr float kTwoTo24 = 16777216.0f;
constexpr int kFewestSegments = 3;

float Clamp01(float value)
{
    if (!(value > 0)) return 0; // also not a number
    return std::min(value, 1.0f);
}

bool Positive(float value)
{
    return value > 0 && std::isfinite(value);
}

// Reads points[0] unconditionally, so count must be at least 1; callers turn away empty shapes
// first.
void TraceClosed(Platform::Ui::Painter2D& path, const Platform::Ui::Vec2* points, std::size_t count)
{
    path.MoveTo(points[0]);
    for (std::size_t i = 1; i < count; ++i)
        path.LineTo(points[i]);
    path.ClosePath();
}

} // namespace

float SportArt::Hash01(int64_t n)
{
    // The cast keeps the low 32 bits, so n and n + 2^32 hash alike, and negative n is allowed.
    // Unsigned multiplication wraps by definition, which makes the result repeatable; 0 gives 0.
    uint32_t h = static_cast<uint32_t>(n) * kGolden;
    h ^= h >> kFirstShift;
    h *= kMix;
    // h >> 13 has at most 19 bits, so the xor stays below 2^24: exact in a float.
    const uint32_t r = (h & kLow24) ^ (h >> kSecondShift);
    // The largest r is 2^24 - 1, so the result lies in [0, 1) and never reaches 1.
    return static_cast<float>(r) / kTwoTo24;
}

Platform::Ui::Color SportArt::WithAlpha(const Platform::Ui::Color& colour, float alpha)
{
    return colour.WithAlpha(Clamp01(alpha));
}

Platform::Ui::Color SportArt::Fade(const Platform::Ui::Color& colour, float factor)
{
    // Scales the colour's present alpha instead of replacing it: 0.5 faded by 0.5 gives 0.25. A
    // factor above 1 strengthens the colour, up to full opacity.
    return WithAlpha(colour, colour.A * factor);
}

bool SportArt::Shows(const Platform::Ui::Color& colour)
{
    return colour.A > 0;
}

float SportArt::LineUnit(const Platform::Ui::Element& element)
{
    // The bottom border's width serves as a length that style sheets can set for the art; a width
    // that is zero, negative or not finite gives 0.
    const float width = element.Resolved().BorderBottomWidth();
    return Positive(width) ? width : 0;
}

std::optional<std::array<Platform::Ui::Vec2, 4>> SportArt::LimbQuad(Platform::Ui::Vec2 a,
                                                                    Platform::Ui::Vec2 b, float w)
{
    const float dx = b.X - a.X;
    const float dy = b.Y - a.Y;
    const float length = std::hypot(dx, dy);
    // Coinciding ends have no direction and would divide by zero below; written as a negation, the
    // test also catches NaN.
    if (!(length > 0)) return std::nullopt;
    // n is perpendicular to the limb and w long, so w is half the thickness. From (0, 0) to (10,
    // 0) with w = 2, n is (0, 2) and the corners are (0, 2), (10, 2), (10, -2) and (0, -2), a bar
    // 4 thick.
    const Platform::Ui::Vec2 n{-dy / length * w, dx / length * w};
    return std::array<Platform::Ui::Vec2, 4>{a + n, b + n, b - n, a - n};
}

bool SportArt::Limb(Platform::Ui::Painter2D& path, Platform::Ui::Vec2 a, Platform::Ui::Vec2 b, float w)
{
    const auto quad = LimbQuad(a, b, w);
    if (!quad) return false;
    TraceClosed(path, quad->data(), quad->size());
    return true;
}

std::vector<Platform::Ui::Vec2> SportArt::EllipsePoints(Platform::Ui::Vec2 centre, float rx, float ry,
                                                        int segments)
{
    std::vector<Platform::Ui::Vec2> points;
    if (!Positive(rx) || !Positive(ry) || segments < kFewestSegments) return points;
    points.reserve(static_cast<std::size_t>(segments) + 1);
    // The bound is inclusive, so the start is repeated at the end: 8 segments give 9 points, the
    // last meeting the first up to rounding.
    for (int i = 0; i <= segments; ++i) {
        const double angle = 2 * std::numbers::pi * i / segments;
        points.push_back({centre.X + static_cast<float>(rx * std::cos(angle)),
                          centre.Y + static_cast<float>(ry * std::sin(angle))});
    }
    return points;
}

bool SportArt::TraceEllipse(Platform::Ui::Painter2D& path, Platform::Ui::Vec2 centre, float rx, float ry,
                            int segments)
{
    const std::vector<Platform::Ui::Vec2> points = EllipsePoints(centre, rx, ry, segments);
    if (points.empty()) return false;
    TraceClosed(path, points.data(), points.size());
    return true;
}

Platform::Ui::Rect SportArt::SeatRect(Platform::Ui::Vec2 centre, float side)
{
    // Turns a centre into a top-left corner and size: centre (10, 10) with side 4 gives (8, 8, 4,
    // 4).
    return {centre.X - side / 2, centre.Y - side / 2, side, side};
}

bool SportArt::TraceSeat(Platform::Ui::Painter2D& path, Platform::Ui::Vec2 centre, float side)
{
    if (!Positive(side)) return false;
    const Platform::Ui::Rect r = SeatRect(centre, side);
    const std::array<Platform::Ui::Vec2, 4> corners{Platform::Ui::Vec2{r.Left(), r.Top()},
                                                    {r.Right(), r.Top()},
                                                    {r.Right(), r.Bottom()},
                                                    {r.Left(), r.Bottom()}};
    TraceClosed(path, corners.data(), corners.size());
    return true;
}

void SportArt::Seat(Platform::Ui::Painter2D& painter, Platform::Ui::Vec2 centre, float side,
                    const Platform::Ui::Color& colour)
{
    if (!Shows(colour)) return;
    // Starts afresh because TraceSeat only appends; without this, outlines left in the painter's
    // path would be filled again in this colour.
    painter.BeginPath();
    if (!TraceSeat(painter, centre, side)) return;
    painter.SetFillColor(colour);
    painter.Fill();
}

} // namespace Casino::Games::VirtualSports
