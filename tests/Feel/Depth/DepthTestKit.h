/*
 * Shared base for the depth tests: a fixture that owns a panel and its clock, and helpers that
 * reduce a recorded draw list to a count or a colour. A test loads its sheet, adds elements, calls
 * Settle so that styles and layout are applied, and then records an element. Time moves only
 * through Update, so timing does not depend on the machine.
 */
#pragma once

#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/RecordKit.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string_view>

namespace Casino::Client::Feel::DepthTest {

// A 400 x 800 panel with one test sheet, updated at explicit times.
class DepthFixture : public ::testing::Test
{
protected:
    DepthFixture() { _panel.SetSize({400, 800}); }

    void UseSheet(std::string_view css)
    {
        _panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(css, "test.css"));
    }
    // One UI update kFrameMs after the previous one.
    void Update(int64_t stepMs = kFrameMs)
    {
        // The panel takes an absolute time, so the step is added to the running clock first.
        _nowMs += stepMs;
        _panel.Update(_nowMs);
    }
    void Settle()
    {
        for (int i = 0; i < kSettleFrames; ++i)
            Update();
    }
    template <typename T = Platform::Ui::Element, typename... Args>
    std::shared_ptr<T> Add(Platform::Ui::Element& into, Args&&... args)
    {
        // The test holds a pointer of its own, so the element stays alive after it is removed from
        // the tree.
        auto e = std::make_shared<T>(std::forward<Args>(args)...);
        into.Add(e);
        return e;
    }
    Platform::Ui::Element& Root() { return _panel.Root(); }

    static constexpr int64_t kFrameMs = 16;
    static constexpr int kSettleFrames = 3;
    Platform::Ui::Panel _panel;
    int64_t _nowMs = 0;
};

using Platform::Testing::Record;

inline std::size_t VertexCount(const Platform::Ui::DrawList& list)
{
    std::size_t n = 0;
    for (const auto& m : list.Meshes)
        n += m.Vertices.size();
    return n;
}

inline std::size_t IndexCount(const Platform::Ui::DrawList& list)
{
    std::size_t n = 0;
    for (const auto& m : list.Meshes)
        n += m.Indices.size();
    return n;
}

// The colour of the recorded vertex nearest to p.
inline Platform::Ui::Color ColourNear(const Platform::Ui::DrawList& list, Platform::Ui::Vec2 p)
{
    // Squared distances order the same way as real ones. On a tie the vertex found first is kept,
    // so where meshes overlap the earlier one wins. A list without vertices gives a default
    // colour.
    float best = 1e30f;
    Platform::Ui::Color found;
    for (const auto& m : list.Meshes)
        for (const auto& v : m.Vertices) {
            const float d =
                (v.Position.X - p.X) * (v.Position.X - p.X) + (v.Position.Y - p.Y) * (v.Position.Y - p.Y);
            if (d < best) {
                best = d;
                found = v.Tint;
            }
        }
    return found;
}

} // namespace Casino::Client::Feel::DepthTest
