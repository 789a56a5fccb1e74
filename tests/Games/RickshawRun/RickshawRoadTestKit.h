#pragma once

#include "Games/RickshawRun/RickshawRoadArt.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Documents/PanelScheduler.h"
#include "Platform/Ui/RecordKit.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What the road art tests share: a panel whose sheet gives every palette role its own colour, a
// road of a known size on it, a clock moved tick by tick, and readers of the recorded draw list.
namespace Casino::Games::RickshawRun::RoadTest {

using Platform::Testing::Record;
using Platform::Ui::Color;
using Platform::Ui::DrawCommand;
using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::PathVerb;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;

constexpr float kW = 400;
constexpr float kH = 600;

// One colour per role, each far from the others, so a fill tells which role painted it.
inline Color Rgb(int r, int g, int b, float a = 1.0f)
{
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            a};
}
const Color kMarking = Rgb(250, 240, 200);
const Color kMetal = Rgb(140, 150, 170);
const Color kGlass = Rgb(20, 50, 80);
const Color kLamp = Rgb(255, 230, 170);
const Color kShadow = Rgb(2, 3, 4);
const Color kRick = Rgb(30, 190, 120);
const Color kHazard = Rgb(240, 70, 80);
const Color kCrossed = Rgb(245, 200, 90);
const Color kLow = Rgb(75, 33, 80);
const Color kNight = Rgb(3, 5, 12);
const Color kTarmac = Rgb(25, 30, 45);
const Color kTarmacAlt = Rgb(33, 39, 57);
const Color kSodium = Rgb(255, 178, 74);
const Color kVerge = Rgb(11, 25, 22);
const Color kSilhouette = Rgb(6, 8, 15);
const Color kSaffron = Rgb(255, 159, 28);
const Color kRust = Rgb(185, 70, 44);
const Color kCopper = Rgb(207, 138, 78);
const Color kSteel = Rgb(95, 130, 173);
const Color kPale = Rgb(220, 223, 230);

// The road at 400 x 600 inside its 2 px bottom border: stroke 2, hair 1 and a vehicle corner of 6; modifier
// classes switch single roles off.
constexpr std::string_view kSheet = R"(
.rr-screen__roadart { position: absolute; left: 0; top: 0; width: 400px; height: 602px; border-width: 0;
  border-bottom-width: 2px; border-bottom-color: rgba(0, 0, 0, 0); border-top-left-radius: 6px;
  color: rgb(250, 240, 200); background-tint-color: rgb(140, 150, 170); border-top-color: rgb(20, 50, 80);
  border-right-color: rgb(255, 230, 170); border-left-color: rgb(2, 3, 4); }
.rr-screen__roadart-ink { position: absolute; display: none; border-width: 0; border-bottom-width: 1px;
  color: rgb(30, 190, 120); background-tint-color: rgb(240, 70, 80); border-top-color: rgb(245, 200, 90);
  border-right-color: rgb(75, 33, 80); border-left-color: rgb(3, 5, 12); }
.rr-screen__roadart-scene { position: absolute; display: none; border-width: 0;
  color: rgb(25, 30, 45); background-tint-color: rgb(33, 39, 57); border-top-color: rgb(255, 178, 74);
  border-right-color: rgb(11, 25, 22); border-left-color: rgb(6, 8, 15); }
.rr-screen__roadart-hue { position: absolute; display: none; border-width: 0;
  color: rgb(255, 159, 28); background-tint-color: rgb(185, 70, 44); border-top-color: rgb(207, 138, 78);
  border-right-color: rgb(95, 130, 173); border-left-color: rgb(220, 223, 230); }
.rr-screen__roadart.no-stroke { border-bottom-width: 0; }
.no-hair .rr-screen__roadart-ink { border-bottom-width: 0; }
.rr-screen__roadart.no-width { width: 0; }
.no-sodium .rr-screen__roadart-scene { border-top-color: rgba(255, 178, 74, 0); }
.no-hazard .rr-screen__roadart-ink { background-tint-color: rgba(240, 70, 80, 0); }
.rr-screen__roadart.faint { color: rgba(250, 240, 200, 0.5); }
)";

// A panel with the test sheet and one road on it; time moves only through Advance.
class RoadPanel
{
public:
    explicit RoadPanel(std::string_view modifier = {}, int lanes = 20)
    {
        panel.SetSize({1200, 1200});
        panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(kSheet, "rickshaw-road-test.css"));
        road = std::make_shared<RickshawRoadArt>();
        if (!modifier.empty()) road->AddClass(modifier);
        panel.Root().Add(road);
        road->SetLaneCount(lanes);
        Settle();
    }

    // A few passes at the current time, enough for style and layout to settle.
    void Settle()
    {
        for (int i = 0; i < 3; ++i)
            panel.Update(_nowMs);
    }
    // Moves the clock on by ms and updates once.
    void Advance(int64_t ms)
    {
        _nowMs += ms;
        panel.Update(_nowMs);
    }
    // `count` animation ticks, one update each.
    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            Advance(RickshawRoadArt::TickMs);
    }
    [[nodiscard]] bool TimerRunning() { return panel.Scheduler().HasActive(); }

    Platform::Ui::Panel panel;
    std::shared_ptr<RickshawRoadArt> road;

private:
    int64_t _nowMs = 0;
};

// What the road paints, all its layers in painting order, the traffic's lane layers under their
// layer included (the probes paint nothing).
inline void RecordInto(Platform::Ui::Element& element, DrawList& scene)
{
    for (const auto& child : element.Children()) {
        DrawList layer = Record(*child);
        for (auto& command : layer.Commands)
            scene.Commands.push_back(std::move(command));
        RecordInto(*child, scene);
    }
}
inline DrawList RecordScene(Platform::Ui::Element& road)
{
    DrawList scene = Record(road);
    RecordInto(road, scene);
    return scene;
}

// Whether any part of the road waits to be painted again.
inline bool SceneDirty(const Platform::Ui::Element& road)
{
    bool dirty = road.IsRepaintDirty();
    for (const auto& child : road.Children())
        dirty = dirty || SceneDirty(*child);
    return dirty;
}
inline void ClearSceneDirty(Platform::Ui::Element& road)
{
    road.ClearRepaintDirty();
    for (const auto& child : road.Children())
        ClearSceneDirty(*child);
}

inline bool SameRgb(const Color& a, const Color& b, float tolerance = 0.003f)
{
    return std::abs(a.R - b.R) <= tolerance && std::abs(a.G - b.G) <= tolerance &&
           std::abs(a.B - b.B) <= tolerance;
}

inline bool Near(const Color& a, const Color& b, float tolerance = 0.003f)
{
    return SameRgb(a, b, tolerance) && std::abs(a.A - b.A) <= tolerance;
}

inline std::string Describe(const Color& c)
{
    return "rgba(" + std::to_string(std::lround(c.R * 255)) + ", " + std::to_string(std::lround(c.G * 255)) +
           ", " + std::to_string(std::lround(c.B * 255)) + ", " + std::to_string(c.A) + ")";
}

inline Color ColourOf(const DrawCommand& c)
{
    return c.Kind == DrawKind::Stroke ? c.State.StrokeColor : c.State.FillColor;
}

// The points a path moves and draws lines through, in order.
inline std::vector<Vec2> PathPoints(const DrawCommand& command)
{
    std::vector<Vec2> points;
    for (const auto& s : command.Path)
        if (s.Verb == PathVerb::MoveTo || s.Verb == PathVerb::LineTo) points.push_back(s.P0);
    return points;
}

inline Rect Bounds(const DrawCommand& command)
{
    const auto points = PathPoints(command);
    if (points.empty()) return {};
    float l = points[0].X, t = points[0].Y, r = l, b = t;
    for (const Vec2& p : points) {
        l = std::min(l, p.X);
        r = std::max(r, p.X);
        t = std::min(t, p.Y);
        b = std::max(b, p.Y);
    }
    return {l, t, r - l, b - t};
}

// Fills whose colour has the role's channels (any alpha) and the given point count (0: any).
std::vector<const DrawCommand*> FillsOf(DrawList&& list, const Color& role, std::size_t points = 0) = delete;
inline std::vector<const DrawCommand*> FillsOf(const DrawList& list, const Color& role,
                                               std::size_t points = 0)
{
    std::vector<const DrawCommand*> found;
    for (const auto& c : list.Commands)
        if (c.Kind == DrawKind::Fill && SameRgb(c.State.FillColor, role) &&
            (points == 0 || PathPoints(c).size() == points))
            found.push_back(&c);
    return found;
}

// The band of a lane as the painter draws it: from its far edge f to its near edge n.
inline Rect BandBounds(const RickshawRoadArt& road, int lane)
{
    const float n = road.DepthAt(static_cast<float>(lane - 1)), f = road.DepthAt(static_cast<float>(lane));
    const float c = road.CentreX();
    const float half = std::max(road.HalfAt(n), road.HalfAt(f));
    return {c - half, road.YAt(f), 2 * half, road.YAt(n) - road.YAt(f)};
}

inline bool SameRect(const Rect& a, const Rect& b, float tolerance = 0.01f)
{
    return std::abs(a.X - b.X) <= tolerance && std::abs(a.Y - b.Y) <= tolerance &&
           std::abs(a.Width - b.Width) <= tolerance && std::abs(a.Height - b.Height) <= tolerance;
}

} // namespace Casino::Games::RickshawRun::RoadTest
