#pragma once
// An instant table opened by a guest on practice credits, whose amounts spell out their unit
// ("100.00 CREDITS"): the slip's lines and buttons must still read whole, each clear of the
// others, at the window's size.

#include "GameKit/Demo/DemoPlay.h"
#include "Platform/Ui/Tree/Element.h"
#include "app/support/AppFixture.h"
#include "app/support/TextLayoutChecks.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace Casino::Games::Testing {

// The box whose texts are checked: the element of that name, or the one that holds it.
struct SlipBox
{
    std::string_view Name;
    bool ItsParent = false;
};

template <class TTable>
void CheckPracticeCreditsReadWhole(int width, int height, std::initializer_list<SlipBox> boxes)
{
    AppLevel::AppFixtureOptions options;
    options.Width = width;
    options.Height = height;
    options.ServerOptions = {"--feed-bot-ms", "0"};
    TTable table(options);
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppLevel::AppFixture& app = table.app;
    ASSERT_TRUE(table.Open(false));
    ASSERT_TRUE(Demo::DemoPlay::IsActive());
    ASSERT_TRUE(app.WaitOutConnectionPill());
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("slip-hint").find("CREDITS") != std::string::npos; }))
        << app.TextOf("slip-hint");
    app.AdvanceMs(600);
    for (const SlipBox& box : boxes) {
        const Platform::Ui::Element* element = app.Find(box.Name);
        ASSERT_NE(element, nullptr) << box.Name;
        EXPECT_TRUE(TextsSitApartInside(box.ItsParent ? element->Parent() : element)) << box.Name;
    }
    table.Close();
}

} // namespace Casino::Games::Testing
