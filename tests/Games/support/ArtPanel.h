#pragma once

// The art tests' panel: one style sheet on a 600 x 400 panel run on the manual clock, art made
// with its class (and one more) and settled there, time moved by hand, and a paint recorded.

#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/RecordKit.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/Element.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Casino::Games::Testing {

template <typename TArt> class ArtPanel : public ::testing::Test
{
protected:
    ArtPanel(std::string_view sheet, std::string_view sheetName, std::string_view artClass)
        : _artClass(artClass)
    {
        panel.SetSize({600, 400});
        panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(sheet, sheetName));
    }

    // A new art element in the panel with its class and, when given, one more, settled.
    std::shared_ptr<TArt> Make(std::string_view extra = "")
    {
        auto art = std::make_shared<TArt>();
        art->AddClass(_artClass);
        if (!extra.empty()) art->AddClass(extra);
        panel.Root().Add(art);
        Settle();
        return art;
    }
    // Updates enough for style, layout and their notifications to run out, the clock held.
    void Settle()
    {
        for (int i = 0; i < 3; ++i)
            panel.Update(now);
    }
    void Advance(int64_t ms)
    {
        now += ms;
        panel.Update(now);
    }
    static Platform::Ui::DrawList Paint(Platform::Ui::Element& art) { return Platform::Testing::Record(art); }

    Platform::Ui::Panel panel;
    int64_t now = 1000;

private:
    std::string _artClass;
};

} // namespace Casino::Games::Testing
