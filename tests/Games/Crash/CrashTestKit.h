#pragma once

#include "GameArt/support/ClassWords.h"
#include "GameArt/support/DrawReaders.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/RecordKit.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What the plot art tests share: a panel with one small sheet, and readers of recorded draw lists.
namespace Casino::Games::Crash::CrashTest {

using Games::Testing::Describe;
using Games::Testing::Near;
using Games::Testing::OfKind;
using Games::Testing::Rgb;
using Platform::Testing::Record;
using Platform::Ui::Color;
using Platform::Ui::DrawCommand;
using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::PathVerb;
using Platform::Ui::Vec2;

// A panel with one test sheet on its root, updated at a fixed time (no real clock).
class PlotPanel
{
public:
    explicit PlotPanel(std::string_view css)
    {
        panel.SetSize({2400, 1200});
        panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(css, "crash-test.css"));
    }

    template <typename T = Platform::Ui::Element>
    std::shared_ptr<T> Add(std::string_view classes = {}, Platform::Ui::Element* parent = nullptr)
    {
        auto e = std::make_shared<T>();
        Games::Testing::AddClasses(*e, classes);
        (parent != nullptr ? *parent : panel.Root()).Add(e);
        return e;
    }

    // A few passes, enough for style and layout to settle.
    void Settle()
    {
        for (int i = 0; i < 3; ++i)
            panel.Update(0);
    }

    Platform::Ui::Panel panel;
};

inline int Count(const DrawList& list, DrawKind kind)
{
    int n = 0;
    for (const auto& c : list.Commands)
        n += c.Kind == kind ? 1 : 0;
    return n;
}

// The points a path moves and draws lines through, in order.
inline std::vector<Vec2> PathPoints(const DrawCommand& command)
{
    std::vector<Vec2> points;
    for (const auto& s : command.Path)
        if (s.Verb == PathVerb::MoveTo || s.Verb == PathVerb::LineTo) points.push_back(s.P0);
    return points;
}

// A filled disc (one full arc): its centre and radius, or a radius of -1 for any other path.
struct Disc
{
    Vec2 Centre;
    float Radius = -1;
};
inline Disc DiscOf(const DrawCommand& command)
{
    for (const auto& s : command.Path)
        if (s.Verb == PathVerb::Arc) return {s.P0, s.Radius};
    return {};
}

// The vertex colours of the list's meshes, mesh by mesh (one quad each for the plot's bands).
inline std::vector<std::vector<Platform::Ui::MeshVertex>> Quads(const DrawList& list)
{
    std::vector<std::vector<Platform::Ui::MeshVertex>> quads;
    for (const auto& mesh : list.Meshes)
        quads.push_back(mesh.Vertices);
    return quads;
}

} // namespace Casino::Games::Crash::CrashTest
