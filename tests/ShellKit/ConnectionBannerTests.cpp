/*
 * Drives the connection banner by raising the realtime client's events by hand on the manual
 * clock, then reads the pill, the dot, the offset and the recorded OnlineChanged values. The
 * fixture's Build() must come before the events a test wants shown, because it creates the banner
 * and styles it once, so the sheet's times are there to be read. A table of event scripts covers
 * what the pill shows, and single tests cover blinking, sheet times, detaching and destruction.
 * The last group adds two more panels, handed to the banner through static root sources, and
 * checks how far the pill is pushed below their bars. Those sources are shared by the whole
 * process, so the fixture resets them before and after a test.
 */
#include "ConnectionBannerTestKit.h"
#include "TestNames.h"

#include "Platform/Core/ArgumentException.h"
#include "Platform/Host/Device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Shell {
namespace {

using KitTest::BannerFixture;
using KitTest::kBlinkMs;
using Platform::Ui::Element;

// Ends in the single character U+2026, so a comparison with three full stops would fail.
constexpr std::string_view kReconnecting = "Reconnecting\u2026";
constexpr std::string_view kOnline = "Back online";

TEST_F(BannerFixture, RefusesAMissingHostOrSocket)
{
    // Caught by hand because EXPECT_THROW checks the type alone, while ParamName tells which of
    // the two arguments was refused.
    try {
        ConnectionBanner(nullptr, client);
        // Reached when the constructor did not throw; it records a failure and lets the test go on
        // to the socket's half.
        ADD_FAILURE() << "no host was accepted";
    } catch (const Platform::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "host");
    }
    try {
        ConnectionBanner(&panel.Root(), nullptr);
        ADD_FAILURE() << "no socket was accepted";
    } catch (const Platform::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "socket");
    }
}

TEST_F(BannerFixture, BuildsItsLayerHiddenAndOutOfThePointersWay)
{
    Build();
    const auto& layer = banner->Layer();
    ASSERT_EQ(layer->Parent(), &panel.Root());
    EXPECT_EQ(layer->Name(), "conn-layer");
    EXPECT_TRUE(layer->HasClass("conn-layer"));
    // The count is an ASSERT so that a missing child ends the test before ChildAt reads past the
    // list. The order matters: the safe inset and the offset come before the pill, so their
    // heights push it down.
    ASSERT_EQ(layer->ChildCount(), 3u);
    EXPECT_EQ(layer->ChildAt(0)->Name(), "safe-inset-top");
    EXPECT_EQ(layer->ChildAt(1)->Name(), "conn-offset");
    EXPECT_EQ(layer->ChildAt(2), banner->Pill().get());
    EXPECT_EQ(banner->Pill()->Name(), "conn");
    ASSERT_EQ(banner->Pill()->ChildCount(), 2u);
    EXPECT_TRUE(banner->Pill()->ChildAt(0)->HasClass("conn__dot"));
    EXPECT_TRUE(banner->Pill()->ChildAt(1)->HasClass("conn__label"));
    // The elements that could lie over the game must let pointers through; the name is streamed to
    // tell which one failed.
    for (const Element* e : {layer.get(), layer->ChildAt(1), banner->Pill().get()})
        EXPECT_EQ(e->Picking(), Platform::Ui::PickingMode::Ignore) << e->Name();
    // Resolved values can be read here because Build() has already updated the panel. A shrink of
    // 0 keeps a crowded column from squeezing the offset.
    EXPECT_FLOAT_EQ(banner->Offset()->Resolved().Height(), 0);
    EXPECT_FLOAT_EQ(banner->Offset()->Resolved().FlexShrink(), 0);
    EXPECT_FALSE(Visible());
    EXPECT_EQ(Text(), "");
}

// A script of the realtime client's events with time between them, and what the banner shows
// at its end.
struct BannerCase
{
    // Becomes the test's name through TestNames::From, and gtest needs those names to be unique
    // within the suite.
    const char* Why;
    // C connected, D disconnected, R reconnecting, X the client closed the link itself, +N wait
    // N ms (space separated)
    std::string Script;
    // When false, the test skips Text and Online, so the values in such a row are fillers.
    bool Visible;
    std::string_view Text;
    bool Online;
    // The whole run of OnlineChanged values in order, false for going offline and true for being
    // back; an extra or missing event fails the row even when the pill looks right.
    std::vector<bool> Changes;
};

// Rows start from a fresh fixture, so a script's times count from a banner that has seen no event
// yet.
class BannerStates : public BannerFixture, public ::testing::WithParamInterface<BannerCase>
{
protected:
    // Splits the script at spaces and plays it step by step. A step that matches no branch raises
    // nothing and just updates the panel.
    void Play(const std::string& script)
    {
        std::size_t start = 0;
        while (start < script.size()) {
            // At the last step find gives npos, which min cuts to the script's size. For "C +10"
            // the steps end at 1 and 5, then start becomes 6 and the loop stops.
            const std::size_t end = std::min(script.find(' ', start), script.size());
            const std::string step = script.substr(start, end - start);
            start = end + 1;
            if (step == "C") client->Connected.Raise();
            if (step == "D") client->Disconnected.Raise();
            // The attempt number starts at 1 and keeps rising through the script; a C in between
            // does not reset it.
            if (step == "R") client->Reconnecting.Raise(static_cast<int32_t>(++attempts), 500);
            if (step == "X") banner->OnLinkClosedByClient();
            // The digits after the plus are milliseconds, run in 16 ms frames with a shorter last
            // one: +590 is 36 frames and then 14 ms.
            if (step.starts_with("+")) Wait(std::stoll(step.substr(1)));
            // No time passes here; the panel takes in the event at the same clock time.
            Update();
        }
    }
    int attempts = 0;
};

TEST_P(BannerStates, ShowsWhatTheLinkDid)
{
    const BannerCase& row = GetParam();
    // Built with the default sheet, whose 200 ms second time gives the 600 ms grace and dwell the
    // scripts are timed against.
    Build();
    Play(row.Script);
    EXPECT_EQ(Visible(), row.Visible);
    if (row.Visible) {
        EXPECT_EQ(Text(), row.Text);
        EXPECT_EQ(OnlineLook(), row.Online);
    }
    EXPECT_EQ(changes, row.Changes);
}

// Waits of 590 and 610 ms fall on either side of the 600 ms grace or dwell. In "C D +300 R +310"
// the drop is 610 ms old, so the pill shows; counted from the attempt it would be 310 and hidden.
// In "C D +610 C +100 D +200 C +100" the comeback is at 610 and the script ends at 1010, before
// the dwell's end at 1210, and the short second drop adds a true with no false before it. A start
// with R but no D expects no false either.
INSTANTIATE_TEST_SUITE_P(
    Cases, BannerStates,
    ::testing::Values(
        BannerCase{"the first connection is silent", "C +1000", false, "", false, {}},
        BannerCase{"a drop waits out its grace before it shows", "C D +590", false, "", false, {}},
        BannerCase{"a drop past its grace says reconnecting and goes offline once",
                   "C D +610",
                   true,
                   kReconnecting,
                   false,
                   {false}},
        BannerCase{"a link back within the grace shows nothing and only says it is back (a sign-in's cycle)",
                   "C D R +500 C +1000",
                   false,
                   "",
                   false,
                   {true}},
        BannerCase{"the grace counts from the drop, not from each attempt",
                   "C D +300 R +310",
                   true,
                   kReconnecting,
                   false,
                   {false}},
        BannerCase{"attempts keep the pill and raise nothing",
                   "C D R +500 R +1000 R",
                   true,
                   kReconnecting,
                   false,
                   {false}},
        BannerCase{"the comeback says back online", "C D R +610 C", true, kOnline, true, {false, true}},
        BannerCase{"back online still shows just before its dwell ends",
                   "C D +610 C +590",
                   true,
                   kOnline,
                   true,
                   {false, true}},
        BannerCase{"back online hides after three beats", "C D +610 C +610", false, "", false, {false, true}},
        BannerCase{"a drop healed within its grace leaves back online to its dwell",
                   "C D +610 C +100 D +200 C +100",
                   true,
                   kOnline,
                   true,
                   {false, true, true}},
        BannerCase{"a drop inside the dwell shows once its grace has passed",
                   "C D +610 C +300 D +700",
                   true,
                   kReconnecting,
                   false,
                   {false, true, false}},
        BannerCase{"every drop pairs with its comeback",
                   "C D +610 C +700 D R +610 C +700 D +610 C",
                   true,
                   kOnline,
                   true,
                   {false, true, false, true, false, true}},
        BannerCase{"a start that needed attempts comes back online", "R +610 C", true, kOnline, true, {true}},
        BannerCase{"a link the client closes takes its reconnecting away",
                   "C D R +610 X +1000",
                   false,
                   "",
                   false,
                   {false}},
        BannerCase{"a link the client closes inside the grace never shows",
                   "C D +300 X +1000",
                   false,
                   "",
                   false,
                   {}},
        BannerCase{"the connection after a closed link is a quiet return",
                   "C D +610 X +500 C +1000",
                   false,
                   "",
                   false,
                   {false, true}},
        BannerCase{"a start whose attempts end within the grace shows nothing and says it is back",
                   "R +500 C",
                   false,
                   "",
                   false,
                   {true}}),
    TestNames::From(&BannerCase::Why));

// The dot flips once per 100 ms after its first dimming, so the waits below step through dim,
// clear, dim and clear.
TEST_F(BannerFixture, TheDotBlinksAtItsOwnPaceWhileReconnectingAndSettlesOnline)
{
    Build();
    client->Connected.Raise();
    Drop();
    EXPECT_TRUE(banner->IsBlinking());
    Wait(16);
    EXPECT_TRUE(Dim()) << "first blink on the next timer pass";
    Wait(kBlinkMs);
    EXPECT_FALSE(Dim());
    Wait(kBlinkMs);
    EXPECT_TRUE(Dim());
    // A further attempt does not restart the blink.
    client->Reconnecting.Raise(2, 1000);
    // A blink begun anew would dim the dot first; keeping its rhythm, it is due to clear here.
    Wait(kBlinkMs);
    EXPECT_FALSE(Dim());

    // The blink has to stop within the event itself, as no update runs before the checks. The 300
    // ms wait then covers three blink periods and stays inside the 600 ms dwell.
    client->Connected.Raise();
    EXPECT_FALSE(banner->IsBlinking());
    EXPECT_FALSE(Dim());
    Wait(3 * kBlinkMs);
    EXPECT_FALSE(Dim()) << "steady while online";
}

TEST_F(BannerFixture, TheDwellFollowsTheSheetAndASecondTimeOfZeroHidesAtOnce)
{
    Build(".conn { transition-duration: 50ms; } .conn__dot { transition-duration: 100ms; }");
    // One pill duration: index 1 reads that one (50 ms), so the grace and the dwell are 150 ms.
    client->Disconnected.Raise();
    // Events and waits are spelled out because Drop() always waits 600 ms. 140 ms is short of the
    // 150 ms grace, and 16 more make 156, just past it.
    Wait(140);
    EXPECT_FALSE(Visible());
    Wait(16);
    EXPECT_TRUE(Visible());
    client->Connected.Raise();
    EXPECT_TRUE(Visible());
    Wait(160);
    EXPECT_FALSE(Visible());

    // The later sheet has the same selector and so wins the cascade; the update below must resolve
    // it before the next drop reads the time.
    panel.Root().AddStyleSheet(
        Platform::Ui::StyleSheet::Parse(".conn { transition-duration: 50ms, 0ms; }", "zero"));
    Update();
    client->Disconnected.Raise();
    EXPECT_TRUE(Visible()) << "a second time of 0 leaves no grace";
    client->Connected.Raise();
    EXPECT_FALSE(Visible()) << "a second time of 0 hides it at once";
    EXPECT_EQ(changes, (std::vector<bool>{false, true, false, true}));
}

TEST_F(BannerFixture, ADotTimeUnderOneMillisecondLeavesTheDotSteady)
{
    // The pill keeps its 200 ms, so Drop() still outlasts the grace and the dot's time is the sole
    // difference.
    Build(".conn { transition-duration: 50ms, 200ms; } .conn__dot { transition-duration: 0.4ms; }");
    Drop();
    EXPECT_TRUE(Visible());
    EXPECT_FALSE(banner->IsBlinking());
    Wait(500);
    EXPECT_FALSE(Dim());
}

TEST_F(BannerFixture, OffItsPanelTheBannerStopsListeningAndBlinking)
{
    Build();
    Drop();
    ASSERT_TRUE(banner->IsBlinking());
    banner->Layer()->RemoveFromHierarchy();
    EXPECT_FALSE(banner->IsBlinking());
    EXPECT_FALSE(Dim());
    // Connected is the telling event: a banner still listening would add a true and change the
    // text at once, without waiting for a grace.
    client->Connected.Raise();
    client->Disconnected.Raise();
    EXPECT_EQ(changes, (std::vector<bool>{false}));
    EXPECT_EQ(Text(), kReconnecting) << "nothing changed after the detach";
}

TEST_F(BannerFixture, DestroyingTheBannerEndsItsSubscriptionsAndTimers)
{
    Build();
    client->Connected.Raise();
    Drop();
    client->Connected.Raise();    // a pending hide and a settle pass are scheduled
    client->Disconnected.Raise(); // and a grace
    // Holding the layer keeps the elements alive after the banner is gone, so the final removal
    // would run any detach handler it had left on them.
    const auto layer = banner->Layer();
    banner.reset();
    // Only the fixture's own counters are left.
    EXPECT_EQ(client->Connected.HandlerCount(), 1u);
    EXPECT_EQ(client->Disconnected.HandlerCount(), 1u);
    EXPECT_EQ(client->Reconnecting.HandlerCount(), 1u);
    // A subscription left behind would call into the destroyed banner here; the wait after it
    // outlasts both the grace and the dwell.
    client->Disconnected.Raise();
    Wait(1000); // the cancelled timers never run
    layer->RemoveFromHierarchy();
}

// Two more panels stand for the shell and the game layer above it; the banner's own panel is on
// top, all of one size, so their coordinates agree.
class BannerTopBar : public BannerFixture
{
protected:
    // In the shell the 10-unit filler puts the bar's bottom at 10 + 56 = 66; in the game layer the
    // margin puts the chrome's at 12 + 80 = 92. The fixture's Update() does not touch these two
    // panels, so a test that changes them must update them itself.
    BannerTopBar()
    {
        shell.SetSize({390, 844});
        game.SetSize({390, 844});
        shell.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(
            "#topbar { height: 56px; flex-shrink: 0; } #filler { height: 10px; flex-shrink: 0; }",
            "shell.css"));
        game.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(
            "#game-chrome { height: 80px; margin-top: 12px; flex-shrink: 0; }", "game.css"));
        auto filler = std::make_shared<Element>();
        filler->SetName("filler");
        shell.Root().Add(filler);
        topbar->SetName("topbar");
        shell.Root().Add(topbar);
        chrome->SetName("game-chrome");
        game.Root().Add(chrome);
        shell.Update(0);
        game.Update(0);
    }
    // Updates the banner's panel first, without moving the clock, so that a freshly set offset is
    // resolved before it is read.
    float OffsetHeight()
    {
        Update();
        return banner->Offset()->Resolved().Height();
    }

    Platform::Ui::Panel shell;
    Platform::Ui::Panel game;
    std::shared_ptr<Element> topbar = std::make_shared<Element>();
    std::shared_ptr<Element> chrome = std::make_shared<Element>();
};

TEST_F(BannerTopBar, ThePillSitsBelowTheShellsTopBarLessTheSafeInset)
{
    // A 20-unit top inset (a 1:1 screen) already above the offset.
    Platform::Host::Device::SetScreenSize({390, 844});
    // The rect leaves 20 of the 844 units free at the top, so its Y counts from the bottom edge.
    Platform::Host::Device::SetSafeArea(Platform::Ui::Rect{0, 0, 390, 824});
    Build();
    (void)SafeArea::Measure(&panel.Root());
    Update();
    ConnectionBanner::SetShellRootSource([this] { return shell.Root().Self(); });
    Drop();
    EXPECT_FLOAT_EQ(OffsetHeight(), 10 + 56 - 20);
    // The fixture's destructor does not reset the device, so its screen and safe area would carry
    // over into later tests.
    Platform::Host::Device::ResetForTests();
}

TEST_F(BannerTopBar, ADisplayedGameChromeWinsAndAHiddenOneGivesWayToTheShell)
{
    Build();
    ConnectionBanner::SetShellRootSource([this] { return shell.Root().Self(); });
    ConnectionBanner::SetOpenLayerRootSource([this] { return game.Root().Self(); });
    Drop();
    EXPECT_FLOAT_EQ(OffsetHeight(), 12 + 80);

    // The game panel must be updated before the hidden display counts in its layout; the attempt
    // raised next makes the expected offset fall from 92 to 66 with no time passing.
    chrome->Style().SetDisplay(Platform::Ui::Display::None);
    game.Update(16);
    client->Reconnecting.Raise(1, 500);
    EXPECT_FLOAT_EQ(OffsetHeight(), 10 + 56);
}

TEST_F(BannerTopBar, UnderADemoLayersChromeThePillClearsTheDemoStripToo)
{
    game.Root().AddStyleSheet(
        Platform::Ui::StyleSheet::Parse("#demo-strip { height: 30px; flex-shrink: 0; }", "strip.css"));
    auto strip = std::make_shared<Element>();
    strip->SetName("demo-strip");
    // Added after the chrome, so it stacks under it, with its bottom at 92 + 30 = 122.
    game.Root().Add(strip);
    game.Update(16);
    Build();
    ConnectionBanner::SetOpenLayerRootSource([this] { return game.Root().Self(); });
    Drop();
    EXPECT_FLOAT_EQ(OffsetHeight(), 12 + 80 + 30) << "below the strip's credits";

    strip->Style().SetDisplay(Platform::Ui::Display::None);
    game.Update(16);
    client->Reconnecting.Raise(1, 500);
    EXPECT_FLOAT_EQ(OffsetHeight(), 12 + 80) << "a hidden strip gives way to the chrome";
}

TEST_F(BannerTopBar, ABarLaidOutAfterTheShowIsClearedOnTheNextTimerPass)
{
    Build();
    ConnectionBanner::SetShellRootSource([this] { return shell.Root().Self(); });
    shell.Root().Add(std::make_shared<Element>()); // the shell's layout is stale when the pill shows
    // Drop() updates the banner's panel alone, so the shell's new height is not laid out until the
    // explicit update after the show.
    topbar->Style().SetHeight(Platform::Ui::Length::Px(70));
    Drop();
    shell.Update(16); // the shell settles before the banner's next pass
    EXPECT_FLOAT_EQ(OffsetHeight(), 10 + 70);
}

TEST_F(BannerTopBar, WithoutBarsTheOffsetStaysAtZero)
{
    // First no source is set at all; then one returns null and the other an element without a
    // chrome, and neither may move the pill.
    Build();
    Drop();
    EXPECT_FLOAT_EQ(OffsetHeight(), 0);
    ConnectionBanner::SetShellRootSource([] { return std::shared_ptr<Element>(); });
    ConnectionBanner::SetOpenLayerRootSource([] { return std::make_shared<Element>(); }); // no chrome in it
    client->Reconnecting.Raise(1, 500);
    EXPECT_FLOAT_EQ(OffsetHeight(), 0);
}

} // namespace
} // namespace Casino::Shell
