/*
 * Elements live in an 800 x 800 panel whose time moves only when a test says so. Add attaches an
 * element and settles it, Advance moves the clock, and the test then records the element and
 * measures the recorded paths with ExtentOf.
 */
#pragma once

// A panel with a style sheet for the cases art, a manual clock that drives its tickers, and the
// small readers of what the recording painter saw.

#include "GameArt/support/ClassWords.h"
#include "Games/support/DrawListQueries.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/RecordKit.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

namespace Casino::Games::Cases::Testing {

using Platform::Ui::Color;
using Platform::Ui::DrawCommand;
using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::PathVerb;

using Casino::Games::Testing::InColour;
using Casino::Games::Testing::Near;

struct Extent
{
    // Starts inside out, so the first point sets all four sides. A path without points leaves Left
    // greater than Right.
    float Left = 1e9f, Top = 1e9f, Right = -1e9f, Bottom = -1e9f;
};

inline Extent ExtentOf(const DrawCommand& command)
{
    Extent e;
    for (const auto& s : command.Path) {
        // A closing verb adds no corner, so its P0 must not stretch the box.
        if (s.Verb == PathVerb::Close) continue;
        e.Left = std::min(e.Left, s.P0.X);
        e.Right = std::max(e.Right, s.P0.X);
        e.Top = std::min(e.Top, s.P0.Y);
        e.Bottom = std::max(e.Bottom, s.P0.Y);
    }
    return e;
}

class ArtPanel
{
public:
    explicit ArtPanel(std::string_view sheet)
    {
        panel.SetSize({800, 800});
        panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(sheet, "cases-art-test.css"));
    }

    template <typename T> std::shared_ptr<T> Add(std::string_view classes)
    {
        auto e = std::make_shared<T>();
        Games::Testing::AddClasses(*e, classes);
        panel.Root().Add(e);
        Settle();
        return e;
    }
    void Settle()
    {
        // Repeated at an unchanged time, so pending work gets several passes while animations
        // stand still.
        for (int i = 0; i < 3; ++i)
            panel.Update(nowMs);
    }
    void Advance(int64_t ms)
    {
        // One update per call, however long the step; two ticks need two calls.
        nowMs += ms;
        panel.Update(nowMs);
    }

    Platform::Ui::Panel panel;
    int64_t nowMs = 0;
};

} // namespace Casino::Games::Cases::Testing
