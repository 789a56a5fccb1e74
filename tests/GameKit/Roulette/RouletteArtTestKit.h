#pragma once

#include "Platform/Async/ManualClock.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/RecordKit.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

// What the roulette art tests share: a panel on a manual clock with one test sheet, a host box to
// put an art element on, and readers of recorded draw lists.
namespace Casino::Games::Roulette::ArtTest {

using Platform::Ui::Color;
using Platform::Ui::DrawCommand;
using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::PathSegment;
using Platform::Ui::PathVerb;
using Platform::Ui::Vec2;

// A panel with the sheet on its root; the manual clock is the current clock while it lives.
class ArtPanel
{
public:
    explicit ArtPanel(std::string_view css)
    {
        Platform::Clock::SetCurrent(&clock);
        panel.SetSize({1000, 1000});
        panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(css, "roulette-art-test.css"));
    }
    ~ArtPanel() { Platform::Clock::SetCurrent(nullptr); }
    ArtPanel(const ArtPanel&) = delete;
    ArtPanel& operator=(const ArtPanel&) = delete;

    // A box of width x height at the panel's top left, with the classes (space separated).
    std::shared_ptr<Platform::Ui::Element> Host(float width, float height, std::string_view classes = {})
    {
        auto host = std::make_shared<Platform::Ui::Element>();
        host->Style().SetFromText("position: absolute; left: 0; top: 0; width: " + std::to_string(width) +
                                      "px; height: " + std::to_string(height) + "px",
                                  "host");
        std::string_view rest = classes;
        while (!rest.empty()) {
            const auto space = rest.find(' ');
            const auto word = rest.substr(0, space);
            if (!word.empty()) host->AddClass(word);
            rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
        }
        panel.Root().Add(host);
        return host;
    }

    // Style and layout settle without time passing.
    void Settle()
    {
        for (int i = 0; i < 3; ++i)
            panel.Update(clock.ElapsedMs());
    }
    // One frame: the clock moves on, then the UI update runs the due timers.
    void Step(int64_t ms)
    {
        clock.Advance(ms);
        panel.Update(clock.ElapsedMs());
    }

    Platform::ManualClock clock;
    Platform::Ui::Panel panel;
};

inline Color Rgb(int r, int g, int b, float a = 1.0f)
{
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            a};
}

inline bool Near(const Color& a, const Color& b, float tolerance = 0.004f)
{
    return std::abs(a.R - b.R) <= tolerance && std::abs(a.G - b.G) <= tolerance &&
           std::abs(a.B - b.B) <= tolerance && std::abs(a.A - b.A) <= tolerance;
}

inline std::string Describe(const Color& c)
{
    return "rgba(" + std::to_string(std::lround(c.R * 255)) + ", " + std::to_string(std::lround(c.G * 255)) +
           ", " + std::to_string(std::lround(c.B * 255)) + ", " + std::to_string(c.A) + ")";
}

// The straight per-channel mix the art's palettes use, written out here on its own.
inline Color Toward(const Color& from, const Color& to, float t)
{
    return {from.R + (to.R - from.R) * t, from.G + (to.G - from.G) * t, from.B + (to.B - from.B) * t,
            from.A + (to.A - from.A) * t};
}

inline bool NearPoint(Vec2 a, Vec2 b, float tolerance = 1e-3f)
{
    return std::abs(a.X - b.X) <= tolerance && std::abs(a.Y - b.Y) <= tolerance;
}

inline Vec2 OnCircle(Vec2 centre, float radius, float degrees)
{
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    return {centre.X + radius * std::cos(a), centre.Y + radius * std::sin(a)};
}

// Pointers into the list: a temporary list would leave them dangling.
std::vector<const DrawCommand*> OfKind(DrawList&& list, DrawKind kind) = delete;
inline std::vector<const DrawCommand*> OfKind(const DrawList& list, DrawKind kind)
{
    std::vector<const DrawCommand*> found;
    for (const auto& c : list.Commands)
        if (c.Kind == kind) found.push_back(&c);
    return found;
}

// A filled disc (one full arc): its centre and radius; radius -1 for any other path.
struct Disc
{
    Vec2 Centre;
    float Radius = -1;
};
inline Disc DiscOf(const DrawCommand& command)
{
    if (command.Path.size() != 1 || command.Path[0].Verb != PathVerb::Arc) return {};
    const PathSegment& s = command.Path[0];
    if (std::abs(std::abs(s.EndDeg - s.StartDeg) - 360.0f) > 1e-3f) return {};
    return {s.P0, s.Radius};
}

// The move and line targets of a path, in order.
inline std::vector<Vec2> Points(const DrawCommand& command)
{
    std::vector<Vec2> points;
    for (const PathSegment& s : command.Path)
        if (s.Verb == PathVerb::MoveTo || s.Verb == PathVerb::LineTo) points.push_back(s.P0);
    return points;
}

inline int CountVerb(const DrawCommand& command, PathVerb verb)
{
    return static_cast<int>(std::count_if(command.Path.begin(), command.Path.end(),
                                          [verb](const PathSegment& s) { return s.Verb == verb; }));
}

// The figures of a path: each run from a move to the next move.
inline std::vector<std::vector<Vec2>> Figures(const DrawCommand& command)
{
    std::vector<std::vector<Vec2>> figures;
    for (const PathSegment& s : command.Path) {
        if (s.Verb == PathVerb::MoveTo) figures.emplace_back();
        if ((s.Verb == PathVerb::MoveTo || s.Verb == PathVerb::LineTo) && !figures.empty())
            figures.back().push_back(s.P0);
    }
    return figures;
}

// The radius of a traced polygon circle about centre when every point lies on one (else -1).
inline float RadiusOf(const std::vector<Vec2>& points, Vec2 centre, float tolerance = 1e-2f)
{
    if (points.empty()) return -1;
    const auto distance = [&](Vec2 p) { return std::hypot(p.X - centre.X, p.Y - centre.Y); };
    const float r = distance(points.front());
    for (const Vec2& p : points)
        if (std::abs(distance(p) - r) > tolerance) return -1;
    return r;
}

} // namespace Casino::Games::Roulette::ArtTest
