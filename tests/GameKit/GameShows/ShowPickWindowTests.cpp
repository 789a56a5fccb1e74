// A bonus pick window's clock and the parts it drives: the countdown, the urgency, the close, the
// span a restored deadline may only lengthen, and the expiry's words.
#include "GameKit/GameShows/ShowPickWindow.h"

#include "Platform/Core/DateTime.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/Tree/Element.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>

namespace Casino::Games::GameShows {
namespace {

using Platform::Ui::Element;
using Platform::Ui::Label;

// A minimal tree holding the elements that the checks below look up by name. Renaming one here
// means renaming it in those lookups as well.
constexpr const char* kXml = R"(<UI>
  <VisualElement name="pick-prompt"><Label name="pick-prompt-line"/></VisualElement>
  <VisualElement name="pick-sheet">
    <Label name="pick-title"/><Label name="pick-line"/><Label name="pick-status"/>
    <VisualElement name="pick-window"><Label name="pick-clock"/><VisualElement name="pick-meter"/></VisualElement>
  </VisualElement>
</UI>)";

// The two closing texts are compared whole, so a change to the wording in the window has to be
// repeated here.
constexpr const char* kStands =
    "The window is closed. Your choice stands \u2014 what it is worth arrives with the result.";
constexpr const char* kAssigned =
    "The window closed with no pick, so one was assigned. The same bet either way.";

// A window of `ms` received at the realtime second 0.
Models::Deadline ClosingIn(int64_t ms)
{
    // With receipt at 0.0, the `now` given to the window is simply the seconds elapsed: a 10000 ms
    // window has 3100 ms left at 6.9.
    return Models::Deadline(ms, Platform::DateTime{}, 0.0);
}

struct PickWorld
{
    PickWorld()
    {
        Platform::Ui::UiDocument::Parse(kXml, "ShowPickWindowTest.xml")->Instantiate(Root);
        Window.Bind(&Root);
    }
    std::string Text(std::string_view name) { return Root.Q<Label>(name)->Text(); }
    Element* Get(std::string_view name) { return Root.Q<Element>(name); }
    // Reads the width set on the meter itself. If none is set, or it isn't a length, the result is
    // NaN, which compares equal or near to nothing, so the check fails instead of passing on a
    // default.
    float MeterPercent()
    {
        const auto* value = Get("pick-meter")->Style().Get(Platform::Ui::PropertyId::Width);
        const auto* length = value != nullptr ? std::get_if<Platform::Ui::Length>(value) : nullptr;
        return length != nullptr ? length->Value : std::nanf("");
    }
    // A row with no display value of its own counts as shown; only an explicit None hides it.
    bool RowShown()
    {
        const auto* value = Get("pick-window")->Style().Get(Platform::Ui::PropertyId::Display);
        const auto* keyword = value != nullptr ? std::get_if<int>(value) : nullptr;
        return keyword == nullptr || *keyword != static_cast<int>(Platform::Ui::Display::None);
    }

    // Root comes before the window that is bound to it, so it is built first and destroyed last.
    Element Root;
    ShowPickWindow Window;
};

TEST(ShowPickWindow, TheClockCountsWholeSecondsAndTurnsUrgentAtThirtyPercent)
{
    PickWorld w;
    w.Window.Open("cash_hunt", 7, ClosingIn(10000), 0.0);
    EXPECT_TRUE(w.Window.IsOpen());
    EXPECT_TRUE(w.Get("pick-prompt")->HasClass("is-shown"));
    EXPECT_TRUE(w.RowShown());
    struct Row
    {
        double Now;
        const char* Clock;
        bool Urgent;
        float Percent;
        bool RunOut;
    };
    // Seconds are rounded up and the share is not. At 6.9 there are 3.1 s left, shown as "4s" at
    // 31 percent and still calm; at 7.0 exactly 30 percent is left, which is already urgent. At
    // 9.999 a single millisecond still reads "1s", so "0s" appears only once the time has run out.
    const Row rows[] = {
        {0.0, "10s", false, 100.0f, false}, {6.9, "4s", false, 31.0f, false}, // 3.1 s of 10 left
        {7.0, "3s", true, 30.0f, false},                                      // the urgent share itself
        {9.999, "1s", true, 0.01f, false},  {10.0, "0s", true, 0.0f, true},
        {12.0, "0s", true, 0.0f, true}, // never below nothing
    };
    // The rows run on one window in rising time, so the urgent class is seen to come on and stay.
    // CountDown's return value is the signal that time is up, and it stays true on later calls.
    for (const Row& row : rows) {
        EXPECT_EQ(w.Window.CountDown(row.Now, "CASH HUNT"), row.RunOut) << row.Now;
        EXPECT_EQ(w.Text("pick-clock"), row.Clock) << row.Now;
        EXPECT_EQ(w.Text("pick-prompt-line"),
                  std::string("CASH HUNT \u2014 ") + row.Clock + " left to choose.")
            << row.Now;
        EXPECT_EQ(w.Get("pick-meter")->HasClass("is-urgent"), row.Urgent) << row.Now;
        EXPECT_NEAR(w.MeterPercent(), row.Percent, 0.05f) << row.Now;
    }
    EXPECT_EQ(w.Window.Position(), "cash_hunt");
    EXPECT_EQ(w.Window.BetId(), 7);
}

TEST(ShowPickWindow, ARestoredDeadlineMayLengthenTheSpanButNeverShortenIt)
{
    PickWorld w;
    w.Window.Open("bazaar_dash", 3, ClosingIn(10000), 0.0);
    EXPECT_EQ(w.Window.SpanMs(), 10000);
    w.Window.Follow(ClosingIn(4000), 0.0);
    EXPECT_EQ(w.Window.SpanMs(), 10000) << "the meter keeps its scale";
    EXPECT_FALSE(w.Window.CountDown(0.0, "BAZAAR"));
    // 4000 ms left measured against the kept span of 10000 gives 40 percent; had the span shrunk
    // with the deadline, the meter would have jumped back to full.
    EXPECT_NEAR(w.MeterPercent(), 40.0f, 0.05f);
    EXPECT_EQ(w.Text("pick-clock"), "4s") << "the clock follows the restored deadline";
    w.Window.Follow(ClosingIn(20000), 0.0);
    EXPECT_EQ(w.Window.SpanMs(), 20000);
    // A window that has already run out still has a span to divide by.
    w.Window.Open("bazaar_dash", 3, ClosingIn(0), 0.0);
    // Opening again starts the span afresh, so the 20000 from before is gone, and the floor of 1
    // ms prevents a division by zero.
    EXPECT_EQ(w.Window.SpanMs(), 1);
}

TEST(ShowPickWindow, ClosingClearsTheClockOnceAndTheExpirySaysWhetherAChoiceStands)
{
    PickWorld w;
    EXPECT_FALSE(w.Window.Close()) << "no window is open";
    // The same window serves both passes, so the Reset at the top must clear what the previous
    // pass left behind.
    for (const bool recorded : {false, true}) {
        w.Window.Reset();
        w.Window.Open("cash_hunt", 9, ClosingIn(10000), 0.0);
        (void)w.Window.CountDown(8.0, "CASH HUNT");
        if (recorded) w.Window.Record();
        EXPECT_EQ(w.Get("pick-sheet")->HasClass("is-recorded"), recorded);
        ASSERT_TRUE(w.Window.Close());
        EXPECT_FALSE(w.Window.Close()) << "a second close does nothing";
        EXPECT_FALSE(w.Window.IsOpen());
        EXPECT_FALSE(w.Get("pick-prompt")->HasClass("is-shown"));
        // The countdown at 8.0 had 2 s of 10 left, or 20 percent, so the class was on until Close
        // took it off.
        EXPECT_FALSE(w.Get("pick-meter")->HasClass("is-urgent"));
        EXPECT_EQ(w.MeterPercent(), 0.0f);
        EXPECT_EQ(w.Text("pick-clock"), "");
        EXPECT_FALSE(w.RowShown());
        // Called after Close on purpose: closing clears the clock but must keep whether a choice
        // was recorded, because the wording depends on it.
        w.Window.SayExpired();
        EXPECT_EQ(w.Text("pick-status"), recorded ? kStands : kAssigned);
    }
    w.Window.Reset();
    EXPECT_FALSE(w.Window.Recorded());
    EXPECT_FALSE(w.Get("pick-sheet")->HasClass("is-recorded"));
    EXPECT_EQ(w.Text("pick-status"), "");
    // Reset puts the meter back to full, whereas Close empties it, so the two can't stand in for
    // each other.
    EXPECT_EQ(w.MeterPercent(), 100.0f);
    EXPECT_TRUE(w.Window.Position().empty());
    EXPECT_EQ(w.Window.BetId(), 0);
}

} // namespace
} // namespace Casino::Games::GameShows
