#pragma once

#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/RecordKit.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string_view>

// The shell kit's tests share a panel with a sheet of their own, updated at explicit times (the
// UI's manual clock: schedulers and transitions move only when the test updates the panel).
namespace Casino::Shell::KitTest {

class PanelFixture : public ::testing::Test
{
protected:
    PanelFixture() { _panel.SetSize({kWidth, kHeight}); }

    void UseSheet(std::string_view css)
    {
        _panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(css, "test.css"));
    }
    // Updates the panel at nowMs (never earlier than the last update).
    void At(int64_t nowMs)
    {
        _nowMs = nowMs;
        _panel.Update(_nowMs);
    }
    void Advance(int64_t ms) { At(_nowMs + ms); }
    // An element (or control) with the classes, on the panel's root.
    template <typename T = Platform::Ui::Element> std::shared_ptr<T> AddToRoot(std::string_view classes = {})
    {
        auto e = std::make_shared<T>();
        if (!classes.empty()) e->AddClass(classes);
        _panel.Root().Add(e);
        return e;
    }
    Platform::Ui::Element& Root() { return _panel.Root(); }
    Platform::Ui::Panel& ThePanel() { return _panel; }
    [[nodiscard]] int64_t NowMs() const { return _nowMs; }

    static constexpr float kWidth = 390;
    static constexpr float kHeight = 844;
    Platform::Ui::Panel _panel;
    int64_t _nowMs = 0;
};

using Platform::Testing::Record;

} // namespace Casino::Shell::KitTest
