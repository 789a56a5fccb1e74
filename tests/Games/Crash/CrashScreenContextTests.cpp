// What the crash screen tells around the round: the history of crash points and its trend, the
// fairness line, the guest nudge, the balance and the texts of failure codes.
#include "CrashScreenTestKit.h"

#include "TestNames.h"

#include <gtest/gtest.h>

namespace Casino::Games::Crash::ScreenTest {
namespace {

using Platform::Decimal;

// Parses the points from text, so that 2.00 is exactly the threshold and carries no binary
// rounding.
std::vector<Decimal> Points(std::initializer_list<const char*> texts)
{
    std::vector<Decimal> points;
    for (const char* t : texts)
        points.push_back(Decimal::Parse(t));
    return points;
}

struct TrendRow
{
    std::vector<Decimal> Points;
    const char* Text;
    const char* Why;
};

class Trend : public ::testing::TestWithParam<TrendRow>
{
};

// The points come newest first, and the run is counted from the front. In 1.20, 1.50, 3.00 the two
// newest are under 2.00 and 3.00 ends the run. In 2.00, 1.10, 1.10 the newest is not under, so no
// run is told although two follow.
TEST_P(Trend, CountsThePointsOverTheThresholdAndTheRunUnderIt)
{
    EXPECT_EQ(CrashScreen::TrendText(GetParam().Points), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Trend,
    ::testing::Values(TrendRow{{}, "", "no points say nothing"},
                      TrendRow{Points({"1.20", "1.50", "3.00"}), "1 of 3 over 2.00x \u00b7 2 under in a row",
                               "a run of two under is told"},
                      TrendRow{Points({"1.20", "3.00"}), "1 of 2 over 2.00x", "a run of one is not told"},
                      TrendRow{Points({"2.00", "1.10", "1.10"}), "1 of 3 over 2.00x",
                               "the threshold itself counts as over and ends the run"}),
    TestNames::From(&TrendRow::Why));

struct ErrorRow
{
    const char* Code;
    const char* Text;
    const char* Why;
};

class DescribeCode : public ::testing::TestWithParam<ErrorRow>
{
};

// The codes are matched as exact text; what matches none of them, the empty code included, gets
// the general message.
TEST_P(DescribeCode, EachCodeHasItsText)
{
    EXPECT_EQ(CrashScreen::Describe(GetParam().Code), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DescribeCode,
    ::testing::Values(
        ErrorRow{"round_closed", "The curve had already crashed when this reached the server.", "late"},
        ErrorRow{"rate_limited", "Too many attempts. Wait a moment.", "throttled"},
        ErrorRow{"invalid_selection", "That auto cash-out target is not one this bet can set.", "target"},
        ErrorRow{"Round_Closed", "Something went wrong. Try again.", "codes compare exactly"},
        ErrorRow{"", "Something went wrong. Try again.", "empty"},
        ErrorRow{"teapot", "Something went wrong. Try again.", "unknown"}),
    TestNames::From(&ErrorRow::Why));

class CrashScreenContext : public ScreenWorld
{
protected:
    // Plays a round up to its crash. The frame after the lock lets the tick start the curve, so
    // the draw ends a flight that has begun.
    void Crash(const std::string& id, const std::string& point)
    {
        OpenRound(id);
        LockRound(id, 0);
        Frame();
        DrawRound(id, point);
    }
    // Reads the value label of the chips in the order the query finds them, which the history test
    // relies on to see the newest first.
    [[nodiscard]] std::vector<std::string> Chips()
    {
        std::vector<std::string> texts;
        for (auto* item : Get("history-chips").Query<Platform::Ui::Element>({}, "crash__history-item"))
            texts.push_back(item->Q<Platform::Ui::Label>({}, "mult__value")->Text());
        return texts;
    }
};

TEST_F(CrashScreenContext, TheHistoryKeepsTheTwentyNewestCrashPointsNewestFirst)
{
    Open();
    EXPECT_EQ(Get("history").Resolved().Display(), Platform::Ui::Display::Flex)
        << "placeholder while loading";
    // One round more than the window holds. Round i crashes at i.00, so a point tells which round
    // it came from, and 1.00 is the one that has to go.
    for (int i = 1; i <= 21; ++i)
        Crash(std::to_string(i), std::to_string(i) + ".00");
    // Fatal on a wrong size, since front and back of an empty list would be undefined.
    ASSERT_EQ(screen->CrashPoints().size(), CrashScreen::HistoryWindow);
    EXPECT_EQ(screen->CrashPoints().front(), Decimal(21));
    EXPECT_EQ(screen->CrashPoints().back(), Decimal(2)) << "the oldest went";
    const auto chips = Chips();
    ASSERT_EQ(chips.size(), 20U);
    EXPECT_EQ(chips.front(), "21.00");
    EXPECT_TRUE(Get("history-chips").Q<Platform::Ui::Element>({}, "mult--max") != nullptr);
    // What remains is 2.00 to 21.00. The lowest sits exactly on the threshold and counts as over,
    // which gives 20 of 20.
    EXPECT_EQ(Text("trend"), "20 of 20 over 2.00x") << "the 1.00 that went no longer counts";
}

TEST_F(CrashScreenContext, TheFairnessLineGoesFromHiddenToCommittedToRevealed)
{
    Open();
    // Built by hand with nothing but the id and the times: the screen first hears of this round at
    // its lock, so no commitment has reached it.
    RoundLocked lock;
    lock.RoundId = "7";
    lock.ServerNowUnixMs = feed->NowMs;
    lock.CurveStartsAtUnixMs = feed->NowMs + 5000;
    feed->Locked.Raise(lock);
    Frame();
    EXPECT_EQ(Get("fairness-line").Resolved().Display(), Platform::Ui::Display::None)
        << "neither seed nor hash";

    OpenRound("8");
    Frame();
    EXPECT_EQ(Text("fairness-label"), "COMMITTED");
    EXPECT_FALSE(Get("fairness-line").HasClass("is-revealed"));

    // Settles round 3 while round 8 is shown. Without the comparison of ids its seed would be
    // presented as the proof of the wrong round.
    RoundSettled other;
    other.RoundId = "3";
    other.ServerSeed = "seed-of-3";
    feed->Settled.Raise(other);
    EXPECT_EQ(Text("fairness-label"), "COMMITTED") << "another round's seed leaves the line alone";

    RoundSettled own;
    own.RoundId = "8";
    own.ServerSeed = "seed-of-8";
    feed->Settled.Raise(own);
    EXPECT_EQ(Text("fairness-label"), "VERIFY THIS ROUND");
    EXPECT_TRUE(Get("fairness-line").HasClass("is-revealed"));
}

TEST_F(CrashScreenContext, AGuestIsNudgedOnceAfterAHighRound)
{
    // Set before Open, so the screen starts out as a guest's.
    signedIn = false;
    Open();
    // 4.99 and 5.00 stand on the two sides of the limit: the nudge comes at 5.00 itself.
    Crash("811", "4.99");
    EXPECT_FALSE(Get("nudge").HasClass("is-shown"));
    Crash("812", "5.00");
    EXPECT_TRUE(Get("nudge").HasClass("is-shown"));
    EXPECT_EQ(Text("nudge-label"), "Round 812 ran to 5.00x. Sign up to be on the next one.");
    LockRound("813", 1000);
    EXPECT_FALSE(Get("nudge").HasClass("is-shown")) << "the lock hides it";
    // Ten times the limit and the nudge still stays away, so it is the earlier showing that holds
    // it back, not the height of the round.
    Crash("814", "50.00");
    EXPECT_FALSE(Get("nudge").HasClass("is-shown")) << "once per screen";
}

TEST_F(CrashScreenContext, APlayerWhoCanPlayIsNeverNudged)
{
    Open();
    // 25.00 would be high enough for a guest, so being signed in is what keeps the nudge hidden.
    Crash("812", "25.00");
    EXPECT_FALSE(Get("nudge").HasClass("is-shown"));
}

TEST_F(CrashScreenContext, PushedAndSettledBalancesReachTheFigureAndTheSlips)
{
    Open();
    OpenRound("1");
    PushBalance("250.5000");
    EXPECT_EQ(Text("balance-amount"), "250.50");
    EXPECT_EQ(Text("slip-a-hint"), "Balance \u20b9250.50");
    // A settlement can carry the new balance itself; no separate push is needed for the figure to
    // change.
    SettleRound("1", 0, "300.0000");
    EXPECT_EQ(Text("balance-amount"), "300.00");
    // A settlement without a figure says nothing of the balance.
    SettleRound("1", 0, std::nullopt);
    EXPECT_EQ(Text("balance-amount"), "300.00");
    // Compares by value, so the pushed text 300.0000 equals a plain 300.
    EXPECT_EQ(screen->Balance(), Decimal(300));
    // The feed's empty text, or a figure no balance can be, is unknown: neither zero nor the
    // last figure, in the pill and the slips alike, until a figure comes again.
    for (const char* unknown : {"", "-1000.0000", "12345678901234567890"}) {
        SCOPED_TRACE(unknown);
        // Brings a known figure back first. Otherwise the second and third passes would find the
        // dash left by the one before and prove nothing.
        PushBalance("300.0000");
        PushBalance(unknown);
        EXPECT_EQ(Text("balance-amount"), "\u2014");
        EXPECT_EQ(Text("slip-a-hint"), "");
    }
    // The unknown state does not stick: the next valid figure replaces the dash.
    PushBalance("310.0000");
    EXPECT_EQ(Text("balance-amount"), "310.00");
}

TEST_F(CrashScreenContext, WithoutClientsTheScreenSaysNotConnectedAndRunsNoTick)
{
    auto object = app.World().CreateObject("Game:crash");
    // The view gets its document before the crash screen is added, on an object of its own, as
    // this test does not open the kit's screen.
    auto lone = object->AddComponent<Platform::Host::DocumentView>();
    lone->SetDocument(Platform::Host::Resources::LoadDocument("UI/Crash/CrashScreen"), 1);
    // No feed factory: the default one finds no clients in an offline context.
    auto inert = object->AddComponent<CrashScreen>(Context());
    Run(200);
    EXPECT_TRUE(log.Contains(CrashScreen::NoFeedError));
    // Looked up in the root of this view, and checked for null before it is used.
    auto* status = lone->Root()->Q<Platform::Ui::Label>("status");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->Text(), "NOT CONNECTED");
    EXPECT_TRUE(status->HasClass("crash__status--loss"));
    EXPECT_EQ(inert->Feed(), nullptr);
}

TEST_F(CrashScreenContext, DisablingStopsTheTickAndLetsTheFeedGo)
{
    Open();
    OpenRound("1");
    LockRound("1", 0);
    Run(100);
    screen->SetEnabled(false);
    EXPECT_EQ(feed->Unsubscribes, 1);
    EXPECT_EQ(screen->Feed(), nullptr);
    // Read after the screen was disabled, so two more seconds of frames must leave it unchanged. A
    // tick still running would carry the multiplier on, as the round was in flight.
    const Decimal frozen = screen->LiveMultiplier();
    Run(2000);
    EXPECT_EQ(screen->LiveMultiplier(), frozen);
    EXPECT_FALSE(audio->IsLoopPlaying());
}

} // namespace
} // namespace Casino::Games::Crash::ScreenTest
