#pragma once
// What the tile-art and ornament tests share: a panel on explicit update times whose elements
// are sized and coloured by inline style, and readers of what their painters record.
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/RecordKit.h"
#include "Platform/Ui/Tree/Element.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Shell::ArtTest {

using Platform::Ui::Color;
using Platform::Ui::DrawCommand;
using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::Element;
using Platform::Ui::PathVerb;
using Platform::Ui::Vec2;

class PanelFixture
{
public:
    PanelFixture() { _panel.SetSize({800, 800}); }

    // An element at the panel's top-left corner with the given inline style, laid out.
    std::shared_ptr<Element> Add(std::string_view style)
    {
        auto element = std::make_shared<Element>();
        element->Style().SetFromText("position: absolute; left: 0; top: 0; " + std::string(style), "test");
        _panel.Root().Add(element);
        Update();
        return element;
    }
    void Update()
    {
        _nowMs += kFrameMs;
        _panel.Update(_nowMs);
    }

private:
    static constexpr int64_t kFrameMs = 16;
    Platform::Ui::Panel _panel;
    int64_t _nowMs = 0;
};

using Platform::Testing::Record;

// The colour a command draws with.
inline Color InkOf(const DrawCommand& command)
{
    return command.Kind == DrawKind::Stroke ? command.State.StrokeColor : command.State.FillColor;
}

inline bool SameRgb(const Color& a, const Color& b, float tolerance = 0.002f)
{
    return std::abs(a.R - b.R) <= tolerance && std::abs(a.G - b.G) <= tolerance &&
           std::abs(a.B - b.B) <= tolerance;
}

// Every point a path names: line and move ends, cubic controls and ends, arc centres, tangent
// points.
inline std::vector<Vec2> PointsOf(const DrawCommand& command)
{
    std::vector<Vec2> points;
    for (const auto& s : command.Path) {
        switch (s.Verb) {
        case PathVerb::MoveTo:
        case PathVerb::LineTo:
        case PathVerb::Arc:
            points.push_back(s.P0);
            break;
        case PathVerb::ArcTo:
            points.push_back(s.P0);
            points.push_back(s.P1);
            break;
        case PathVerb::CubicTo:
            points.push_back(s.P0);
            points.push_back(s.P1);
            points.push_back(s.P2);
            break;
        case PathVerb::Close:
            break;
        }
    }
    return points;
}

inline std::string Describe(const Color& c)
{
    return "rgba(" + std::to_string(c.R) + ", " + std::to_string(c.G) + ", " + std::to_string(c.B) + ", " +
           std::to_string(c.A) + ")";
}

} // namespace Casino::Shell::ArtTest
