/*
 * Checks the flow that the card tables share: which round is shown, the balance and when it may
 * move, the error line, the countdown, the feed's hooks and the start of motion. Most tests attach
 * a flow to labels on a bare panel, push events or figures through a hand-driven feed, and read
 * the labels back. Time moves by hand on two tracks, the loop's clock and the panel's frames, and
 * the two must advance together for timed steps to run. Several tests destroy the flow while a
 * callback, a tick or a timing is still pending, since late work must not reach a table that has
 * gone.
 */
#include "GameKit/RoundCards/RoundTableFlow.h"

#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameArt/ArtTestKit.h"
#include "GameKit/RoundCards/RoundPhaseTable.h"
#include "GameKit/RoundCards/RoundTableWorld.h"
#include "GameKit/SharedRounds/HandRoundFeed.h"
#include "GameKit/SharedRounds/LiveSharedRoundFeed.h"
#include "Platform/Async/AsyncTestSupport.h"
#include "Platform/Async/ManualClock.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Label.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::RoundCards {
namespace {

using Models::Money;

// A flow over a bare panel: balance, error and countdown labels and a bar, the manual clock, no
// motion timings (every step 1 ms, so an error clears after kErrorClearFastTimes ms).
struct FlowWorld
{
    FlowWorld() : World(".bar { width: 100px; }")
    {
        Balance = World.Add(std::make_shared<Platform::Ui::Label>());
        Error = World.Add(std::make_shared<Platform::Ui::Label>());
        Clock = World.Add(std::make_shared<Platform::Ui::Label>());
        Bar = World.Add(std::make_shared<Platform::Ui::Element>());
        Flow.Attach(&World.panel.Root(), &Loop.Clock());
        Flow.BindBalance(Balance.get());
        // The callback runs when a message is shown and again when it clears, so one message that
        // has come and gone counts 2.
        Flow.BindError(Error.get(), [this] { ++ErrorChanges; });
        Flow.BindCountdown(Bar.get(), Clock.get());
    }

    // Goes one millisecond at a time, clock first and then a frame, so a step due at 12 is seen at
    // 12 and not skipped over. NowMs carries on between calls, which keeps frame times rising.
    // Zero adds no frame and just drains the loop.
    void Advance(int64_t ms)
    {
        for (int64_t left = ms; left > 0; --left) {
            Loop.Advance(1);
            World.Update(++NowMs);
        }
        Loop.RunUntilIdle();
    }
    // A deadline that has ms left as of the loop clock's present reading.
    [[nodiscard]] Models::Deadline InMs(int64_t ms) { return {ms, {}, Loop.Clock().RealtimeSeconds()}; }

    Platform::Testing::TestLoop Loop;
    Games::Testing::PaintWorld World;
    std::shared_ptr<Platform::Ui::Label> Balance, Error, Clock;
    std::shared_ptr<Platform::Ui::Element> Bar;
    int ErrorChanges = 0;
    int64_t NowMs = 0;
    // Declared last so that it is destroyed first, while the loop, the panel and the labels it was
    // given still exist.
    RoundTableFlow Flow;
};

// One incoming round id against the one shown, tried as an ordinary event and as an opening. With
// 7 shown, 6 is turned away both ways and 7 stays; 8 is taken both ways.
struct AdmitRow
{
    const char* Why;
    int64_t Shown;
    int64_t Incoming;
    bool Admitted;
    bool OpenAdmitted;
    int64_t ShownAfter;
    int64_t ShownAfterOpen;
};

class RoundTableFlowAdmission : public ::testing::TestWithParam<AdmitRow>
{
};

TEST_P(RoundTableFlowAdmission, KeepsTheRoundShownAndDropsAStaleOne)
{
    const AdmitRow& row = GetParam();
    RoundTableFlow flow;
    flow.ResyncRound(row.Shown);
    // IsStale is asked before AdmitRound, because admitting can change the round that staleness is
    // judged against.
    EXPECT_EQ(flow.IsStale(row.Incoming), !row.Admitted) << row.Why;
    EXPECT_EQ(flow.AdmitRound(row.Incoming), row.Admitted) << row.Why;
    EXPECT_EQ(flow.RoundId(), row.ShownAfter) << row.Why;
    // Puts the shown round back, since AdmitRound above may have moved it; the opening has to
    // start from the same state.
    flow.ResyncRound(row.Shown);
    EXPECT_EQ(flow.AdmitOpen(row.Incoming), row.OpenAdmitted) << row.Why;
    EXPECT_EQ(flow.RoundId(), row.ShownAfterOpen) << row.Why;
}

INSTANTIATE_TEST_SUITE_P(
    Rounds, RoundTableFlowAdmission,
    ::testing::Values(AdmitRow{"a later round becomes the one shown", 7, 8, true, true, 8, 8},
                      AdmitRow{"the same round again is not stale", 7, 7, true, true, 7, 7},
                      AdmitRow{"an older round is stale", 7, 6, false, false, 7, 7},
                      AdmitRow{"no round shown yet takes any", 0, 3, true, true, 3, 3},
                      // An event naming no round passes; only an opening takes its id as shown.
                      AdmitRow{"an event without a round id passes", 7, 0, true, true, 7, 0}));

TEST(RoundTableFlowClock, ReadsWholeSecondsRoundedUpAndMinutesWhenAsked)
{
    struct Row
    {
        int64_t Ms;
        bool Minutes;
        const char* Text;
    };
    // Rounding up comes before the choice of format: 59'001 ms becomes 60 s and so reads "1:00",
    // not "60s". Likewise 61'500 ms becomes 62 s, read as "1:02" with minutes and "62s" without.
    // Zero reads as empty text rather than "0s".
    for (const Row& row :
         {Row{0, true, ""}, Row{1, true, "1s"}, Row{59'000, true, "59s"}, Row{59'001, true, "1:00"},
          Row{61'500, true, "1:02"}, Row{42'001, true, "43s"}, Row{61'500, false, "62s"}})
        EXPECT_EQ(RoundTableFlow::ClockText(row.Ms, row.Minutes), row.Text) << row.Ms << " " << row.Minutes;
}

TEST(RoundTableFlowRounds, TheRoundLabelFollowsOnlyTheRoundsAdmitted)
{
    FlowWorld world;
    auto label = world.World.Add(std::make_shared<Platform::Ui::Label>());
    world.Flow.BindRoundLabel(label.get());
    ASSERT_TRUE(world.Flow.AdmitRound(8));
    EXPECT_EQ(label->Text(), "#8");
    // A marker the flow would never write: if a later call rewrote the label, even with the same
    // number, the marker would be lost.
    label->SetText("kept");
    EXPECT_TRUE(world.Flow.AdmitRound(8));
    EXPECT_TRUE(world.Flow.AdmitRound(0));
    EXPECT_FALSE(world.Flow.AdmitRound(7));
    EXPECT_EQ(label->Text(), "kept") << "the same round, none and a stale one leave the number";
    ASSERT_TRUE(world.Flow.AdmitRound(9));
    EXPECT_EQ(label->Text(), "#9");
}

TEST(RoundTableFlowBalance, AFigureArrivingDuringTheRevealShowsWhenItIsReleased)
{
    FlowWorld world;
    world.Flow.SetBalance(Money::Parse("100"));
    const std::string before = world.Balance->Text();
    ASSERT_EQ(world.Flow.Balance(), Money::Parse("100"));

    world.Flow.SetRevealRunning(true);
    // With the reveal running the new figure is held, and both Balance() and the label keep the
    // old one. Showing 250 now would give the result away before the cards do.
    world.Flow.SetBalance(Money::Parse("250"));
    EXPECT_EQ(world.Flow.Balance(), Money::Parse("100")) << "the money moves with the result";
    EXPECT_EQ(world.Balance->Text(), before);

    world.Flow.SetRevealRunning(false);
    // Releasing is a step of its own after the reveal ends; this is where the held 250 becomes the
    // balance.
    world.Flow.ReleaseHeldBalance();
    EXPECT_EQ(world.Flow.Balance(), Money::Parse("250"));
    EXPECT_NE(world.Balance->Text(), before);
}

TEST(RoundTableFlowBalance, AnUnknownFigureDropsTheHeldOneAndShowsADash)
{
    FlowWorld world;
    world.Flow.SetBalance(Money::Parse("100"));
    world.Flow.SetRevealRunning(true);
    world.Flow.SetBalance(Money::Parse("250"));
    // Has to discard the 250 held above as well as clear the 100 shown. Otherwise the release
    // below would bring back a figure that is no longer known to be right.
    world.Flow.ShowBalanceUnknown();
    world.Flow.SetRevealRunning(false);
    world.Flow.ReleaseHeldBalance();
    EXPECT_FALSE(world.Flow.Balance().has_value()) << "unknown is not zero, nor the held figure";
    EXPECT_EQ(world.Balance->Text(), "\u2014");
}

TEST(RoundTableFlowBalance, AnIgnoredFigureLeavesTheCreditsShown)
{
    FlowWorld world;
    bool demo = true;
    // The condition is asked again for a new figure, not read once: the same 80 is ignored while
    // demo is true and taken after it turns false. SetCredits is not subject to it, so 500 shows
    // meanwhile.
    world.Flow.IgnoreBalanceWhile([&] { return demo; });
    world.Flow.SetCredits(Platform::Decimal::Parse("500"));
    world.Flow.SetBalance(Money::Parse("80"));
    EXPECT_EQ(world.Flow.Balance(), Money::Parse("500"));
    demo = false;
    world.Flow.SetBalance(Money::Parse("80"));
    EXPECT_EQ(world.Flow.Balance(), Money::Parse("80"));
}

TEST(RoundTableFlowSettlement, AHeldSettlementIsTakenOnce)
{
    RoundTableFlow flow;
    Models::RoundSettledEvent settled;
    settled.RoundId = 12;
    flow.HoldSettlement(settled);
    ASSERT_TRUE(flow.HoldsSettlement());
    // Taking empties the slot, so a settlement held through a reveal cannot be paid out on screen
    // twice.
    const auto taken = flow.TakeHeldSettlement();
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->RoundId, 12);
    EXPECT_FALSE(flow.TakeHeldSettlement().has_value());
}

// Messages shown at the given fast steps (1 ms each here); what the line reads at a later step.
// One clearing is kept, restarted by each message: a newer message never loses its own time.
struct ErrorLineRow
{
    const char* Why;
    std::vector<int64_t> ShownAt;
    int64_t ReadAt;
    bool Empty;
    // Showings plus clearings. Three messages at 0, 5 and 10 that have cleared by 22 make 3 + 1 =
    // 4; at 21 the last is still up and the count is 3.
    int Changes;
};

class RoundTableFlowErrorLine : public ::testing::TestWithParam<ErrorLineRow>
{
};

TEST_P(RoundTableFlowErrorLine, ClearsTwelveFastStepsAfterTheNewestMessage)
{
    const ErrorLineRow& row = GetParam();
    FlowWorld world;
    int64_t now = 0;
    std::string last;
    for (std::size_t i = 0; i < row.ShownAt.size(); ++i) {
        // ShownAt holds times from the start, while Advance takes a distance, so the times must
        // not decrease. For {0, 5, 10} read at 22 the steps are 0, 5, 5 and then 12.
        world.Advance(row.ShownAt[i] - now);
        now = row.ShownAt[i];
        last = "message " + std::to_string(i + 1);
        world.Flow.ShowError(last);
    }
    world.Advance(row.ReadAt - now);
    EXPECT_EQ(world.Error->Text(), row.Empty ? std::string() : last) << row.Why;
    EXPECT_EQ(world.ErrorChanges, row.Changes) << row.Why;
}

// kErrorClearFastTimes is 12: a message at t clears at t + 12.
INSTANTIATE_TEST_SUITE_P(
    Rows, RoundTableFlowErrorLine,
    ::testing::Values(ErrorLineRow{"one message is shown until its twelfth step", {0}, 11, false, 1},
                      ErrorLineRow{"one message clears at its twelfth step", {0}, 12, true, 2},
                      ErrorLineRow{"B at 6 outlives A's clearing time at 12", {0, 6}, 12, false, 2},
                      ErrorLineRow{"B at 6 is still shown at 17", {0, 6}, 17, false, 2},
                      ErrorLineRow{"B at 6 clears at 18, once", {0, 6}, 18, true, 3},
                      ErrorLineRow{"three messages clear once, after the last", {0, 5, 10}, 22, true, 4},
                      ErrorLineRow{
                          "the third message holds past the second's time", {0, 5, 10}, 21, false, 3}),
    TestNames::From(&ErrorLineRow::Why));

TEST(RoundTableFlowError, ALateClearingDoesNotReachAFlowThatHasGone)
{
    Platform::Testing::TestLoop loop;
    Games::Testing::PaintWorld paint("");
    auto error = paint.Add(std::make_shared<Platform::Ui::Label>());
    int changes = 0;
    {
        RoundTableFlow flow;
        flow.Attach(&paint.panel.Root(), &loop.Clock());
        flow.BindError(error.get(), [&] { ++changes; });
        // The flow ends with a clearing still pending, while the label and the counter live on to
        // show whether it runs.
        flow.ShowError("gone soon");
    }
    // Runs four times the clearing delay, 48 steps of 1 ms, so a clearing that had survived the
    // flow would have come due. The count must stay at the 1 from showing the message.
    for (int64_t ms = 1; ms <= 4 * RoundTableFlow::kErrorClearFastTimes; ++ms) {
        loop.Advance(1);
        paint.Update(ms);
    }
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(error->Text(), "gone soon");
}

TEST(RoundTableFlowCountdown, ShowsWholeSecondsRoundedUpAndEmptiesAtTheEnd)
{
    FlowWorld world;
    world.Flow.SetDeadline(world.InMs(2500));
    // No feed is open to tick the flow, so the test does it by hand before reading the label. 2500
    // ms left reads "3s"; after 1500 ms more, 1000 ms are left and it reads "1s".
    world.Flow.Tick();
    EXPECT_EQ(world.Clock->Text(), "3s");
    world.Advance(1500);
    world.Flow.Tick();
    EXPECT_EQ(world.Clock->Text(), "1s");
    EXPECT_EQ(world.Flow.RemainingMs(), 1000);
    world.Advance(1000);
    world.Flow.Tick();
    EXPECT_EQ(world.Clock->Text(), "");
    EXPECT_EQ(world.Flow.RemainingMs(), 0);
}

// A deadline stamped on the platform's clock reaches a table on a clock of its own that has run a
// minute and a half further: the table counts it whole from receipt, on its own clock alone.
TEST(RoundTableFlowCountdown, CountsFromReceiptOnTheTablesOwnClock)
{
    Platform::Testing::TestLoop loop;
    Platform::ManualClock tableClock;
    tableClock.Advance(90'000);
    RoundTableFlow flow;
    // No root is given: counting down needs a clock but no elements.
    flow.Attach(nullptr, &tableClock);
    // The stamp is from a clock 90 s behind the table's. Set directly against the table's clock, a
    // 2.5 s deadline would already look long past, so the flow has to count from the moment it
    // receives it.
    flow.SetDeadline(Models::Deadline(2500, {}, loop.Clock().RealtimeSeconds()));
    EXPECT_EQ(flow.RemainingMs(), 2500) << "no time is lost between the two clocks";
    loop.Clock().Advance(1000);
    EXPECT_EQ(flow.RemainingMs(), 2500) << "the platform's clock moving changes nothing";
    tableClock.Advance(1000);
    EXPECT_EQ(flow.RemainingMs(), 1500) << "the table's clock moving counts down";
}

TEST(RoundTableFlowFeed, HooksEveryEventUntilUnhooked)
{
    FlowWorld world;
    Testing::HandFeed feed;
    int opened = 0;
    RoundTableHandlers handlers;
    // Just the opening gets a handler; the others are left empty, and Hook takes the set as it is.
    handlers.Opened = [&](const Models::RoundOpenEvent&) { ++opened; };
    world.Flow.Hook(feed, std::move(handlers));
    feed.Opened.Raise(Models::RoundOpenEvent{});
    EXPECT_EQ(opened, 1);
    world.Flow.Unhook();
    feed.Opened.Raise(Models::RoundOpenEvent{});
    EXPECT_EQ(opened, 1);
}

TEST(RoundTableFlowFeed, ABalanceReadLandsOnTheFigureOnlyWhileTheFlowLasts)
{
    // Declared outside the block so that it outlives the flow and still holds the callback of the
    // second, unanswered read.
    Testing::HandFeed feed;
    {
        FlowWorld world;
        world.Flow.ReadBalance(feed);
        // Stops the test here if no callback was stored, since calling an empty std::function
        // throws.
        ASSERT_TRUE(feed.OnBalance);
        feed.OnBalance(Money::Parse("42"));
        EXPECT_EQ(world.Flow.Balance(), Money::Parse("42"));
        world.Flow.ReadBalance(feed);
    }
    // The table has gone: the late answer reaches nothing (ASan would see a freed flow).
    feed.OnBalance(Money::Parse("43"));
}

// A table with the kit's handler names that counts what reaches it.
struct CountingTable
{
    int Opens = 0;
    void OnRoundOpened(const Models::RoundOpenEvent&) { ++Opens; }
    void OnRoundLocked(const Models::RoundLockedEvent&) {}
    void OnRoundDrawn(const Models::RoundDrawnEvent&) {}
    void OnRoundSettled(const Models::RoundSettledEvent&) {}
    void OnPublicSettled(const Models::RoundSettledEvent&) {}
    void OnPeerBet(const PeerBet&) {}
    void OnBalanceChanged(const Models::BalanceChangedEvent&) {}
    void OnResynced(const Models::SubscribeAck&) {}
};

struct OpenRow
{
    const char* Why;
    bool ReadBalance;
};

class RoundTableFlowOpenFeed : public ::testing::TestWithParam<OpenRow>
{
};

TEST_P(RoundTableFlowOpenFeed, JoinsTheRoomAndTicksUntilClosed)
{
    const OpenRow& row = GetParam();
    FlowWorld world;
    Testing::HandFeed feed;
    CountingTable table;
    int ticks = 0;
    // The 10 is the tick's interval in milliseconds: 35 ms covers the ticks due at 10, 20 and 30,
    // hence at least 3 below.
    world.Flow.OpenFeed(feed, table, row.ReadBalance, 10, [&] { ++ticks; });
    EXPECT_EQ(feed.Subscribes, 1);
    // The hand feed keeps the callback of a balance read, so whether it is set tells whether a
    // read was asked for.
    EXPECT_EQ(static_cast<bool>(feed.OnBalance), row.ReadBalance) << row.Why;
    feed.Opened.Raise(Models::RoundOpenEvent{});
    EXPECT_EQ(table.Opens, 1);
    world.Advance(35);
    EXPECT_GE(ticks, 3) << "every 10 ms";

    // One call undoes what OpenFeed set up: it stops the tick, removes the hooks and leaves the
    // room once.
    world.Flow.CloseFeed(&feed);
    const int ticked = ticks;
    world.Advance(35);
    feed.Opened.Raise(Models::RoundOpenEvent{});
    EXPECT_EQ(ticks, ticked) << "the tick stops with the room";
    EXPECT_EQ(table.Opens, 1) << "the hooks go";
    EXPECT_EQ(feed.Unsubscribes, 1);
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoundTableFlowOpenFeed,
                         ::testing::Values(OpenRow{"a player's table reads the balance", true},
                                           // Demo credits, or no session, have no balance to read.
                                           OpenRow{"a table on credits reads none", false}));

// A game's live feed type, as MakeFeed builds one over a context with both clients.
struct LiveFeedOfAGame final : SharedRounds::LiveSharedRoundFeed
{
    // The constructor takes nothing but the context, which is the shape MakeFeed builds from. The
    // test below gets no instance of it: a factory wins the first time, and the second time there
    // is no client.
    explicit LiveFeedOfAGame(const Client::Framework::GameContext& context)
        : SharedRounds::LiveSharedRoundFeed({"card_game"}, context)
    {
    }
};

TEST(RoundTableFlowFeed, IsKeptFromItsMakingUntilTheTableLeavesAndNoneSaysSo)
{
    FlowWorld world;
    const auto offline = Client::Framework::GameContext::Offline();
    auto feed = std::make_shared<Testing::HandFeed>();
    ISharedRoundFeed* made = world.Flow.MakeFeed<LiveFeedOfAGame>([feed] { return feed; }, offline,
                                                                  "no transport", "Cannot reach the table.");
    EXPECT_EQ(made, feed.get()) << "the test's factory wins";
    EXPECT_EQ(world.Flow.Feed(), feed.get());
    CountingTable table;
    // Opened first so that DropFeed has a room to leave as well as a feed to let go.
    world.Flow.OpenFeed(*made, table, false, 10, [] {});

    world.Flow.DropFeed();
    EXPECT_EQ(feed->Unsubscribes, 1) << "the room is left";
    EXPECT_EQ(world.Flow.Feed(), nullptr);
    // The factory lambda held a copy too, but it was a temporary and is gone, so a count of 1
    // means the flow has released its own.
    EXPECT_EQ(feed.use_count(), 1) << "and the feed let go";
    EXPECT_EQ(world.Error->Text(), "");

    // Offline there is no client to build the live feed over: the table says it cannot reach it.
    const Platform::LogCapture log;
    // An empty factory leaves the live feed as the choice, and offline that gives null. The
    // player's message goes to the error line and the other text to the log; a caller must check
    // for null before opening.
    EXPECT_EQ(world.Flow.MakeFeed<LiveFeedOfAGame>({}, offline, "no transport", "Cannot reach the table."),
              nullptr);
    EXPECT_EQ(world.Flow.Feed(), nullptr);
    EXPECT_EQ(world.Error->Text(), "Cannot reach the table.");
    EXPECT_TRUE(log.Contains("no transport"));
}

// ---- a bet turned away before it goes out

struct RefusalRow
{
    const char* Why;
    const char* Stake;
    // "" for no balance figure yet.
    const char* Balance;
    const char* ServerMax;
    bool DemoPlay;
    // "" when the bet may go.
    const char* Refusal;
};

class RoundTableFlowRefusals : public ::testing::TestWithParam<RefusalRow>
{
};

// Every check over a minimum of 10, a round cap of 1000 with 900 already staked.
TEST_P(RoundTableFlowRefusals, SayWhyOnTheErrorLineInTheTablesOrder)
{
    const RefusalRow& row = GetParam();
    FlowWorld world;
    Testing::HandDemoView demo;
    // An empty string leaves the flow with no figure at all, which the coverage check must treat
    // differently from a balance of zero.
    if (*row.Balance != '\0') world.Flow.SetBalance(Money::Parse(row.Balance));
    const Money stake = Money::Parse(row.Stake);
    // The chain stops at the first check that refuses, so one refusal writes the error line and
    // the later checks do not run. A stake both under the minimum and over the balance is told
    // about the minimum.
    const bool refused =
        world.Flow.RefusesBelow(stake, Money::Parse("10")) ||
        world.Flow.RefusesAbove(stake, Money::Parse(row.ServerMax)) ||
        world.Flow.RefusesPastCap(stake, Money::Parse("900"), Money::Parse("1000"), "over") ||
        world.Flow.RefusesUncovered(stake, row.DemoPlay, &demo);
    const std::string refusal = row.Refusal;
    EXPECT_EQ(refused, !refusal.empty()) << row.Why;
    // Just the start of the line is compared, leaving out what follows, such as an amount. For an
    // empty refusal this compares nothing, which is why the whole line is checked separately
    // below.
    EXPECT_EQ(world.Error->Text().substr(0, refusal.size()), refusal) << row.Why;
    if (refusal.empty()) {
        EXPECT_EQ(world.Error->Text(), "") << row.Why;
    }
    // The demo view hears of it when credits run short, and not when a real balance does, though
    // it is passed in both cases.
    EXPECT_EQ(demo.OutOfCredits, refusal == "Not enough demo credits" ? 1 : 0) << row.Why;
}

// The limits themselves are allowed. A stake of 10 meets the minimum; 100 on top of the 900 staked
// makes exactly 1000 and goes, while 150 makes 1050 and is refused. A server maximum of 0 means
// none has been set, so 60 passes there but not under a maximum of 50.
INSTANTIATE_TEST_SUITE_P(
    Bets, RoundTableFlowRefusals,
    ::testing::Values(
        RefusalRow{"below the minimum", "5", "500", "0", false, "The smallest bet on this table is"},
        RefusalRow{"the minimum itself goes", "10", "500", "0", false, ""},
        RefusalRow{"above the server's maximum", "60", "500", "50", false, "This table takes at most"},
        // The server has said no maximum yet.
        RefusalRow{"no maximum while it is zero", "60", "500", "0", false, ""},
        RefusalRow{"past the round's cap", "150", "500", "0", false, "One over takes at most"},
        RefusalRow{"up to the cap goes", "100", "500", "0", false, ""},
        RefusalRow{"more than the balance", "80", "50", "0", false, "Not enough balance"},
        RefusalRow{"more than the demo credits", "80", "50", "0", true, "Not enough demo credits"},
        // An unknown balance is not zero: the server decides.
        RefusalRow{"no balance figure yet", "80", "", "0", false, ""}));

// True means the answer belongs to another round and has been dealt with, so the table leaves it
// alone; false leaves it to the table. The round shown is 7 throughout. An accepted answer for 6
// still moves the balance to 90, because the money has moved whichever round is on screen.
TEST(RoundTableFlowBetAnswer, OfAnotherRoundMovesOnlyTheMoneyAndOfTheRoundShownIsTheTables)
{
    FlowWorld world;
    ASSERT_TRUE(world.Flow.AdmitRound(7));
    BetAck accepted;
    accepted.Ok = true;
    accepted.RoundId = 7;
    accepted.Balance = Money::Parse("90");
    EXPECT_FALSE(world.Flow.AnswersAnotherRound(accepted, 7, false))
        << "the round shown: the table's to show";
    EXPECT_FALSE(world.Flow.Balance()) << "and it moved nothing itself";

    accepted.RoundId = 6;
    EXPECT_TRUE(world.Flow.AnswersAnotherRound(accepted, 7, true))
        << "the round it names wins over the sent one";
    EXPECT_FALSE(world.Flow.Balance()) << "a table on demo credits shows none of the wallet's";
    EXPECT_TRUE(world.Flow.AnswersAnotherRound(accepted, 7, false));
    EXPECT_EQ(world.Flow.Balance(), Money::Parse("90"));

    BetAck refused;
    // A figure that must not be shown: the refusal carries 10, yet the balance stays at 90.
    refused.Balance = Money::Parse("10");
    EXPECT_TRUE(world.Flow.AnswersAnotherRound(refused, 6, false))
        << "a refusal names no round: the sent one";
    EXPECT_EQ(world.Flow.Balance(), Money::Parse("90")) << "a refusal moved no money";
    EXPECT_FALSE(world.Flow.AnswersAnotherRound(refused, 7, false));
}

// A table that leaves its opening, lock and resync to its phase table.
struct PhasedTable
{
    // Works on the same flow that the test reads, so rounds admitted by the phase table show up in
    // the flow's RoundId().
    explicit PhasedTable(RoundTableFlow& flow)
        : _phases(flow, PhaseLook{"xx", "BETS OPEN", "DEALING", "RESULT", "NEXT ROUND"})
    {
    }
    void OnRoundDrawn(const Models::RoundDrawnEvent&) {}
    void OnRoundSettled(const Models::RoundSettledEvent&) {}
    void OnPublicSettled(const Models::RoundSettledEvent&) {}
    void OnPeerBet(const PeerBet&) {}
    void OnBalanceChanged(const Models::BalanceChangedEvent&) {}
    RoundPhaseTable _phases;
};

TEST(RoundTableFlowFeed, ATableWithoutItsOwnRoundEventsLeavesThemToItsPhaseTable)
{
    FlowWorld world;
    Testing::HandFeed feed;
    PhasedTable table(world.Flow);
    // The table has no handlers for opening, lock and resync, so these go to its phase table. The
    // five it does declare remain its own.
    world.Flow.HookTable(feed, table);
    Models::RoundOpenEvent opened;
    opened.RoundId = 3;
    feed.Opened.Raise(opened);
    EXPECT_EQ(table._phases.Phase(), Models::RoundPhase::Open);
    EXPECT_EQ(world.Flow.RoundId(), 3);
    Models::RoundLockedEvent locked;
    locked.RoundId = 3;
    feed.Locked.Raise(locked);
    EXPECT_EQ(table._phases.Phase(), Models::RoundPhase::Locked);
    Models::SubscribeAck ack;
    ack.Ok = true;
    // The optional must hold a view before its fields are set through the arrow; doing that on an
    // empty one is undefined.
    ack.Round = Models::RoundView{};
    ack.Round->RoundId = 4;
    ack.Round->Phase = Models::RoundPhase::Open;
    // Moves from a locked round 3 straight to an open round 4, with no drawing or settlement
    // between: a resync replaces the state instead of stepping through the phases.
    feed.Resync.Raise(ack);
    EXPECT_EQ(table._phases.Phase(), Models::RoundPhase::Open);
    EXPECT_EQ(world.Flow.RoundId(), 4) << "the server's word on the present";
}

TEST(RoundTableFlowFeed, ATickDoesNotOutliveItsFlow)
{
    Platform::Testing::TestLoop loop;
    Games::Testing::PaintWorld paint("");
    Testing::HandFeed feed;
    CountingTable table;
    int ticks = 0;
    auto flow = std::make_unique<RoundTableFlow>();
    flow->Attach(&paint.panel.Root(), &loop.Clock());
    flow->OpenFeed(feed, table, false, 5, [&] { ++ticks; });
    // Destroyed without CloseFeed, so ending the tick falls to the flow's own destruction. The 30
    // ms below would have held six ticks of 5 ms.
    flow.reset();
    for (int64_t ms = 1; ms <= 30; ++ms) {
        loop.Advance(1);
        paint.Update(ms);
    }
    EXPECT_EQ(ticks, 0);
}

// A sheet the motion timings resolve from: the reveal's class, which every table's sheet has too.
constexpr std::string_view kTimingCss = ".timing--reveal { transition-duration: 500ms; }";

TEST(RoundTableFlowAttach, TakesTheNamedRootAndStartsInFullMotionOnceTheTimingsResolve)
{
    Platform::Testing::TestLoop loop;
    Games::Testing::PaintWorld paint(kTimingCss);
    auto root = paint.Add(std::make_shared<Platform::Ui::Element>());
    root->SetName("xx-root");
    // Put on beforehand so that StartMotion has something to remove; without it the check for full
    // motion would pass untested.
    root->AddClass("reduce-motion");
    RoundTableFlow flow;
    ASSERT_EQ(flow.AttachUnder(paint.panel.Root(), "xx-root", &loop.Clock()), root.get());
    std::unique_ptr<Client::Feel::CelebrationLadder> ladder;
    int ready = 0;
    const auto motion = flow.StartMotion(ladder, nullptr, [&] { ++ready; });
    EXPECT_NE(ladder, nullptr);
    EXPECT_FALSE(root->HasClass("reduce-motion"));
    // Timings resolve from the style sheet as frames run, so the ready callback is awaited over 40
    // frames and must come once, not once a frame.
    for (int64_t ms = 1; ms <= 40; ++ms) {
        loop.Advance(1);
        paint.Update(ms);
    }
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(flow.RevealMs(), 500) << "the step times read the resolved timings";

    RoundTableFlow other;
    // A name that is not found falls back to the element passed in, so the result is usable rather
    // than null.
    EXPECT_EQ(other.AttachUnder(*root, "no-such-root", nullptr), root.get()) << "the document root itself";
}

TEST(RoundTableFlowAttach, TimingsResolvingAfterTheTableHasGoneStartNothing)
{
    Platform::Testing::TestLoop loop;
    Games::Testing::PaintWorld paint(kTimingCss);
    int ready = 0;
    std::shared_ptr<Client::Feel::MotionTokens> motion;
    {
        RoundTableFlow flow;
        flow.Attach(&paint.panel.Root(), &loop.Clock());
        std::unique_ptr<Client::Feel::CelebrationLadder> ladder;
        // The tokens are kept outside the block, so they outlive the flow and can still resolve
        // with nobody left to tell.
        motion = flow.StartMotion(ladder, nullptr, [&] { ++ready; });
    }
    for (int64_t ms = 1; ms <= 40; ++ms) {
        loop.Advance(1);
        paint.Update(ms);
    }
    // Without this the zero below would prove nothing, as ready would also stay 0 if the timings
    // had never resolved.
    ASSERT_TRUE(motion->IsResolved()) << "the timings did resolve";
    EXPECT_EQ(ready, 0);
}

TEST(RoundTableFlowBalance, DemoCreditsAreTheFigureWhileDemoPlayBindsThem)
{
    FlowWorld world;
    // A null view means no demo play: it is refused and the balance stays unknown.
    EXPECT_FALSE(world.Flow.BindCredits(nullptr));
    EXPECT_FALSE(world.Flow.Balance().has_value());
    Testing::HandDemoView demo;
    // Binding reads the credits at once, so 500 shows before anything is pushed; later pushes then
    // replace it. An empty push shows a dash, and the next real figure recovers without binding
    // again.
    EXPECT_TRUE(world.Flow.BindCredits(&demo));
    EXPECT_EQ(world.Flow.Balance(), Money::Parse("500"));
    EXPECT_EQ(world.Balance->Text(), "500.00");
    // The server lost the session (a restart): no credits can be read until a new one opens.
    demo.Push(std::nullopt);
    EXPECT_FALSE(world.Flow.Balance().has_value()) << "unknown, not zero";
    EXPECT_EQ(world.Balance->Text(), "\u2014");
    demo.Push(Platform::Decimal::Parse("1000"));
    EXPECT_EQ(world.Balance->Text(), "1000.00");
}

} // namespace
} // namespace Casino::Games::RoundCards
