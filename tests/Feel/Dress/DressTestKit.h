/*
 * Gives dress tests a 400 by 800 panel driven by a hand-kept clock, plus helpers that examine
 * recorded draw commands. A test adds its sheet and elements to the root, calls Update to move the
 * panel on by one frame, then reads the tree or a recorded draw list.
 */
#pragma once

#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/RecordKit.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

namespace Casino::Client::Feel::DressKit {

// A panel with one test sheet on its root, updated at explicit times.
class PanelFixture : public ::testing::Test
{
protected:
    void UseSheet(std::string_view css)
    {
        _panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(css, "test.css"));
    }
    void Update()
    {
        // The clock moves before the panel is updated, so the first update runs at 16 ms and each
        // later one at a strictly greater time.
        _nowMs += kFrameMs;
        _panel.Update(_nowMs);
    }
    template <typename T = Platform::Ui::Element, typename... Args>
    std::shared_ptr<T> AddToRoot(Args&&... args)
    {
        auto e = std::make_shared<T>(std::forward<Args>(args)...);
        _panel.Root().Add(e);
        // The tree and the caller both hold the element, so it outlives removal from the root for
        // as long as the test keeps the pointer.
        return e;
    }
    Platform::Ui::Element& Root() { return _panel.Root(); }
    Platform::Ui::Panel& ThePanel() { return _panel; }

    static constexpr int64_t kFrameMs = 16;
    Platform::Ui::Panel _panel;
    int64_t _nowMs = 0;

public:
    PanelFixture() { _panel.SetSize({400, 800}); }
};

using Platform::Testing::Record;

inline int CountKind(const Platform::Ui::DrawList& list, Platform::Ui::DrawKind kind)
{
    int n = 0;
    for (const auto& c : list.Commands)
        n += c.Kind == kind ? 1 : 0;
    return n;
}

// Every point a path touches (end points, control points, arc extremes as a box).
inline std::vector<Platform::Ui::Vec2> PathPoints(const Platform::Ui::DrawCommand& command)
{
    using Platform::Ui::PathVerb;
    std::vector<Platform::Ui::Vec2> points;
    for (const auto& s : command.Path) {
        switch (s.Verb) {
        case PathVerb::MoveTo:
        case PathVerb::LineTo:
            points.push_back(s.P0);
            break;
        case PathVerb::CubicTo:
            // A cubic curve stays within the hull of its start, control and end points, so bounds
            // that hold for these points hold for the curve.
            points.insert(points.end(), {s.P0, s.P1, s.P2});
            break;
        case PathVerb::Arc:
            // Takes the full circle's box whatever the arc's angles: centre (10, 10) with radius 4
            // gives (6, 6) and (14, 14). A short arc may therefore seem larger than it is, never
            // smaller.
            points.push_back({s.P0.X - s.Radius, s.P0.Y - s.Radius});
            points.push_back({s.P0.X + s.Radius, s.P0.Y + s.Radius});
            break;
        case PathVerb::ArcTo:
            points.insert(points.end(), {s.P0, s.P1});
            break;
        // Closing returns to a point already collected, so it adds none.
        case PathVerb::Close:
            break;
        }
    }
    return points;
}

} // namespace Casino::Client::Feel::DressKit
