#pragma once

// A panel with a sheet of the test's own, updated at explicit times (schedulers and transitions
// move only when the test updates the panel), for the wallet's painted elements.

#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/RecordKit.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/Element.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

namespace Casino::Wallet::Testing {

class PanelFixture : public ::testing::Test
{
protected:
    PanelFixture() { _panel.SetSize({390, 844}); }

    void UseSheet(std::string_view css)
    {
        _panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(css, "wallet-test.css"));
    }
    void Advance(int64_t ms)
    {
        _nowMs += ms;
        _panel.Update(_nowMs);
    }
    std::shared_ptr<Platform::Ui::Element> AddToRoot(std::string_view classes = {},
                                                     std::string_view name = {})
    {
        auto e = std::make_shared<Platform::Ui::Element>();
        if (!classes.empty()) e->AddClass(classes);
        if (!name.empty()) e->SetName(std::string(name));
        _panel.Root().Add(e);
        return e;
    }
    Platform::Ui::Element& Root() { return _panel.Root(); }

    Platform::Ui::Panel _panel;
    int64_t _nowMs = 0;
};

using Platform::Testing::Record;

} // namespace Casino::Wallet::Testing
