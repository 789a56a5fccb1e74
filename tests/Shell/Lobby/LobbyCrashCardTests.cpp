/*
 * Drives the lobby's crash card by hand: tests raise feed events, advance a manual clock and read
 * the snapshot the card would show. A feed event sets the phase at once, while the passing of time
 * reaches the card through ticks on the host's scheduler, so a countdown, a flight or staleness
 * shows up after Run. Event times are absolute server milliseconds, built as offsets from the
 * feed's own clock. CardWorld also counts feed openings, tick events and settle events, which
 * several tests check beside the snapshot.
 */
#include "Games/Crash/CrashFeedRecords.h"
#include "LobbyDataTestKit.h"
#include "Platform/Core/Decimal.h"
#include "Shell/Lobby/LiveLobbyData.h"
#include "Shell/Lobby/LobbyCrashCard.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace Casino::Shell {
namespace {

using Games::Crash::RoundDrawn;
using Games::Crash::RoundLocked;
using Games::Crash::RoundOpen;
using Games::Crash::RoundSettled;
using LobbyTest::HandFeed;
using LobbyTest::LobbyWorld;

// A lobby shown on the manual clock, its crash card ticking on the host's scheduler.
struct CardWorld : LobbyWorld
{
    // Leaves the lobby resumed, its feed open and the loop idle, so a test can raise events
    // straight away. Pass false for a guest; SignIn otherwise runs before the lobby data exists.
    explicit CardWorld(bool signedIn = true)
    {
        if (signedIn) SignIn();
        data = std::make_unique<LiveLobbyData>(Api, Socket, [this] {
            ++Opened;
            return std::make_unique<HandFeed>(Feeds);
        });
        // Subscribed before Resume, so whatever resuming raises is counted too. A test that needs
        // an exact number of ticks takes a difference.
        hooks.push_back(data->CrashTicked().Subscribe([this] { ++Ticks; }));
        hooks.push_back(data->CrashSettled().Subscribe([this] { ++Settles; }));
        data->Resume(host.get());
        Loop.RunUntilIdle();
    }

    [[nodiscard]] int64_t Now() const { return Feed().ServerNowUnixMs(); }
    [[nodiscard]] const CrashSnapshot& Card() const { return data->Crash(); }

    void Open(int64_t lockInMs)
    {
        Feed().Opened.Raise(RoundOpen{"1", Now() + lockInMs, Now(), {}, {}, {}, 0, 0});
    }
    // Both offsets count from now. A negative curveInMs means the curve is already running, and a
    // missing drawInMs is sent as 0, the feed's form of "no draw time".
    void Lock(int64_t curveInMs, std::optional<int64_t> drawInMs)
    {
        Feed().Locked.Raise(RoundLocked{"1", Now() + curveInMs, Now(), drawInMs ? Now() + *drawInMs : 0});
    }
    void Draw(std::string point) { Feed().Drawn.Raise(RoundDrawn{"1", std::move(point)}); }
    void Settle() { Feed().Settled.Raise(RoundSettled{}); }

    // Declared before hooks, so the subscriptions are released first and the events' owner after
    // them. Both go before the base's Feeds, which the open feed refers to.
    std::unique_ptr<LiveLobbyData> data;
    int Opened = 0;
    int Ticks = 0;
    int Settles = 0;
    std::vector<Platform::Subscription> hooks;
};

// With 2500 ms to go the card reads 3. After 600 ms 1900 remain and it reads 2, after 1600 ms 900
// remain and it reads 1, and 100 ms past the lock it reads 0. Those three changes are the three
// tick events counted.
TEST(CrashCardRounds, TheCountdownRoundsUpAndReadsZeroFromTheLockOn)
{
    CardWorld world;
    EXPECT_EQ(world.Card().Phase, CrashPhase::Connecting);
    world.Open(2500);
    EXPECT_EQ(world.Card().Phase, CrashPhase::Betting);
    EXPECT_EQ(world.Card().SecondsToLock, 3);
    EXPECT_FALSE(world.Card().Multiplier.has_value());
    const int ticksAtOpen = world.Ticks;
    world.Run(600);
    EXPECT_EQ(world.Card().SecondsToLock, 2);
    world.Run(1000);
    EXPECT_EQ(world.Card().SecondsToLock, 1);
    world.Run(1000);
    EXPECT_EQ(world.Card().SecondsToLock, 0) << "at or past the lock the card reads zero";
    EXPECT_EQ(world.Card().Phase, CrashPhase::Betting);
    EXPECT_EQ(world.Ticks - ticksAtOpen, 3) << "one tick event per second shown, not per tick";
}

// The curve starts at 500 ms and the draw is due at 3500 ms. At 650 ms the flight is 150 ms old;
// at 5150 ms the text is held at 3500 - 500 = 3000 ms of flight, and the card is 1650 ms late,
// inside the 2 s allowed.
TEST(CrashCardRounds, TheFlightCountsUpAlongTheCurveAndStopsAtTheScheduledDraw)
{
    CardWorld world;
    world.Lock(500, 3500);
    EXPECT_EQ(world.Card().Phase, CrashPhase::Starting);
    EXPECT_TRUE(world.Card().InFlight());
    world.Run(400);
    EXPECT_EQ(world.Card().Phase, CrashPhase::Starting) << "the curve has not started";
    const int ticksBefore = world.Ticks;
    world.Run(250);
    EXPECT_EQ(world.Card().Phase, CrashPhase::Flying);
    EXPECT_GT(world.Ticks, ticksBefore) << "entering the flight publishes its first text";
    const Platform::Decimal first = Platform::Decimal::Parse(world.Card().Multiplier.value_or("0"));
    EXPECT_GE(first, Platform::Decimal::Parse("1.00"));
    EXPECT_LE(first, Platform::Decimal::Parse("1.04")) << "at most 160 ms of flight";
    world.Run(4500);
    EXPECT_EQ(world.Card().Phase, CrashPhase::Flying) << "late, but not yet 2 s past the draw";
    EXPECT_EQ(world.Card().Multiplier, "1.82") << "the multiplier of 3000 ms of flight";
    // The point sent is lower than the 1.82 on show, so the card must take the feed's figure even
    // when the text drops.
    world.Draw("1.79");
    EXPECT_EQ(world.Card().Phase, CrashPhase::Crashed);
    EXPECT_EQ(world.Card().Multiplier, "1.79") << "the crash point as sent";
    EXPECT_FALSE(world.Card().InFlight());
}

TEST(CrashCardRounds, TheFlyingTextNeverPassesTheCeiling)
{
    CardWorld world;
    // The curve began longer ago than the ceiling needs, but not long enough to be late.
    world.Lock(-static_cast<int64_t>(LobbyCrashCard::MaxCurveMs()) - 1500, std::nullopt);
    // Lock alone leaves the card in Starting, even for a curve long under way; a tick has to run
    // before it flies. The lateness is then about 1532 ms, still under 2 s.
    world.Run(32);
    ASSERT_EQ(world.Card().Phase, CrashPhase::Flying);
    const Platform::Decimal shown = Platform::Decimal::Parse(world.Card().Multiplier.value());
    EXPECT_LE(shown, Platform::Decimal::Parse("10000.00"));
    EXPECT_GE(shown, Platform::Decimal::Parse("9999.99"));
}

// The same settlement event has two outcomes: after a draw it changes nothing on the card, and
// after betting it moves the card to Waiting.
TEST(CrashCardRounds, ASettlementAfterTheDrawKeepsTheCrashPointUntilTheNextRound)
{
    CardWorld world;
    world.Draw("3.10");
    world.Settle();
    EXPECT_EQ(world.Card().Phase, CrashPhase::Crashed);
    EXPECT_EQ(world.Card().Multiplier, "3.10");
    world.Open(5000);
    EXPECT_EQ(world.Card().Phase, CrashPhase::Betting);
    EXPECT_FALSE(world.Card().Multiplier.has_value());
    world.Settle();
    EXPECT_EQ(world.Card().Phase, CrashPhase::Waiting) << "a settlement without a draw waits";
}

// Nine draws push "1.00" out of the eight places, newest first. The empty draw leaves the history,
// the multiplier and the settle count as they were.
TEST(CrashCardRounds, RecentHoldsTheEightNewestCrashPointsAndADrawWithoutOneIsIgnored)
{
    CardWorld world;
    for (int i = 1; i <= 9; ++i)
        world.Draw(std::to_string(i) + ".00");
    world.Draw("");
    EXPECT_EQ(world.Card().Recent,
              (std::vector<std::string>{"9.00", "8.00", "7.00", "6.00", "5.00", "4.00", "3.00", "2.00"}));
    // No RoundSettled was raised here: CrashSettled follows a draw that carries a crash point.
    EXPECT_EQ(world.Settles, 9);
    EXPECT_EQ(world.Card().Multiplier, "9.00");
}

// The feed's empty text is a figure it could not read (it reads the balance again itself): the
// pill's figure is none until then, not the last one.
TEST(CrashCardRounds, TheFeedsBalanceIsTheLobbysAndAnEmptyOneIsUnknown)
{
    CardWorld world;
    std::vector<std::string> raised;
    auto hook = world.data->BalanceChanged().Subscribe([&](const std::string& b) { raised.push_back(b); });
    world.Feed().Balance.Raise("77.0000");
    world.Feed().Balance.Raise("");
    world.Feed().Balance.Raise("");
    EXPECT_FALSE(world.data->Balance().has_value());
    EXPECT_FALSE(world.data->BalanceInFlight());
    // The second empty text raises nothing, because the balance was already unknown.
    EXPECT_EQ(raised, (std::vector<std::string>{"77.0000", ""}));
    world.Feed().Balance.Raise("78.0000");
    EXPECT_EQ(world.data->Balance(), "78.0000");
}

// ---- going stale

struct StaleCase
{
    const char* Why;
    std::function<void(CardWorld&)> Setup;
    // Still live after this much more time, stale after StaleAtMs.
    int64_t LiveAtMs;
    int64_t StaleAtMs;
};

// Each case is checked on both sides of its limit, so a card that goes stale too early fails as
// well as one that goes stale too late.
class CrashCardStale : public ::testing::TestWithParam<StaleCase>
{
};

TEST_P(CrashCardStale, GoesStaleOnlyOnceTheFeedIsSilentOrLate)
{
    const StaleCase& c = GetParam();
    CardWorld world;
    c.Setup(world);
    const CrashPhase phase = world.Card().Phase;
    world.Run(c.LiveAtMs);
    EXPECT_NE(world.Card().Phase, CrashPhase::Stale) << c.Why;
    // Both times of a case count from its setup, so this runs just the remainder.
    world.Run(c.StaleAtMs - c.LiveAtMs);
    EXPECT_EQ(world.Card().Phase, CrashPhase::Stale)
        << c.Why << " (from phase " << static_cast<int>(phase) << ")";
    EXPECT_FALSE(world.Card().Multiplier.has_value());
    EXPECT_EQ(world.Card().SecondsToLock, 0);
}

// The flight time to the ceiling in milliseconds, plus the 2 s of lateness allowed. Without a draw
// time, reaching the ceiling is what the lateness is measured from.
constexpr int64_t kMaxCurvePlusLate = 46'052 + 2000;

// The limits bracket the expected moment: a lock at 1000 ms goes stale at 3000, so the card is
// checked at 2900 and 3100. A draw at 3500 ms gives 5500 in the same way. Test names are built
// from Why, so keep those texts distinct.
INSTANTIATE_TEST_SUITE_P(
    Table, CrashCardStale,
    ::testing::Values(
        StaleCase{"waiting 30 s without an event", [](CardWorld& w) { w.Settle(); }, 29'900, 30'100},
        StaleCase{"crashed 30 s without an event", [](CardWorld& w) { w.Draw("2.00"); }, 29'900, 30'100},
        StaleCase{"betting 2 s past the lock", [](CardWorld& w) { w.Open(1000); }, 2900, 3100},
        StaleCase{"flying 2 s past the draw", [](CardWorld& w) { w.Lock(500, 3500); }, 5400, 5600},
        StaleCase{"starting 2 s past a draw that came before the curve",
                  [](CardWorld& w) { w.Lock(9000, 1000); }, 2900, 3100},
        StaleCase{"flying without a draw time past the ceiling and 2 s",
                  [](CardWorld& w) { w.Lock(0, std::nullopt); }, kMaxCurvePlusLate - 200,
                  kMaxCurvePlusLate + 100}),
    TestNames::From(&StaleCase::Why));

// A minute is twice the 30 s of silence that makes a waiting card stale, so that limit must not
// apply before the first event. No replacement feed is opened either.
TEST(CrashCardStaleness, ASignedInCardWaitsForItsFirstEventHoweverLong)
{
    CardWorld world;
    world.Run(60'000);
    EXPECT_EQ(world.Card().Phase, CrashPhase::Connecting);
    EXPECT_EQ(world.Opened, 1);
}

// Openings fall at the start, then at about 30, 40 and 50 s. The warning is logged once for the
// whole stale spell, not once per reopening.
TEST(CrashCardStaleness, AStaleCardWarnsOnceAndOpensAFreshFeedEveryTenSeconds)
{
    CardWorld world;
    world.Settle();
    world.Run(30'050);
    ASSERT_EQ(world.Card().Phase, CrashPhase::Stale);
    EXPECT_EQ(world.Opened, 2) << "30 s since the last opening: a fresh feed at once";
    world.Run(9'900);
    EXPECT_EQ(world.Opened, 2);
    world.Run(200);
    EXPECT_EQ(world.Opened, 3);
    world.Run(10'000);
    EXPECT_EQ(world.Opened, 4);
    EXPECT_EQ(world.Log.Count("[lobby] the crash hero stopped hearing from the feed"), 1u);
    EXPECT_EQ(world.Feeds.size(), 1u) << "each replaced feed is let go";
    EXPECT_EQ(world.Feed().Subscribes, 1);
    world.Settle();
    EXPECT_EQ(world.Card().Phase, CrashPhase::Waiting) << "an event of the fresh feed brings the card back";
    // These 20 s exceed the 10 s retry interval but not the 30 s silence limit, so a further
    // opening would mean the retries had outlived the recovery.
    world.Run(20'000);
    EXPECT_EQ(world.Opened, 4);
}

// ---- guests, sign-in and suspension

TEST(CrashCardGuests, AGuestWhoHearsNothingFor8SecondsIsInvitedAndAnEventStillMovesTheCard)
{
    CardWorld world(false);
    world.Run(7'900);
    EXPECT_EQ(world.Card().Phase, CrashPhase::Connecting);
    world.Run(200);
    EXPECT_EQ(world.Card().Phase, CrashPhase::Invitation);
    world.Run(60'000);
    EXPECT_EQ(world.Card().Phase, CrashPhase::Invitation) << "an invitation never goes stale";
    world.Lock(0, 5000);
    EXPECT_EQ(world.Card().Phase, CrashPhase::Starting);
}

// The 20 s wait is well past the 8 s after which a guest is invited, which shows that the
// invitation no longer applies once signed in.
TEST(CrashCardGuests, SigningInTurnsTheInvitationBackToConnectingAndRestartsTheWait)
{
    CardWorld world(false);
    world.Run(8'100);
    ASSERT_EQ(world.Card().Phase, CrashPhase::Invitation);
    world.SignIn();
    EXPECT_EQ(world.Card().Phase, CrashPhase::Connecting);
    world.Run(20'000);
    EXPECT_EQ(world.Card().Phase, CrashPhase::Connecting);
}

// A crashed card would go stale after 30 s of silence, so keeping its phase through 60 s proves
// that the tick has stopped. Resuming clears the phase but not the recent crash points.
TEST(CrashCardLife, SuspendClosesTheFeedAndStopsTheTickAndResumeStartsAfresh)
{
    CardWorld world;
    world.Draw("2.00");
    world.data->Suspend();
    EXPECT_TRUE(world.Feeds.empty());
    world.Run(60'000);
    EXPECT_EQ(world.Card().Phase, CrashPhase::Crashed) << "no tick while suspended";
    world.data->Resume(world.host.get());
    EXPECT_EQ(world.Card().Phase, CrashPhase::Connecting);
    EXPECT_EQ(world.Card().Recent, std::vector<std::string>{"2.00"}) << "the history stays";
    EXPECT_EQ(world.Opened, 2);
}

// Resuming again with no host replaces the one given by the constructor. The event still sets
// Betting and 1 second, but 10 s later neither the countdown nor the staleness check has moved.
TEST(CrashCardLife, WithoutAHostNothingTicks)
{
    CardWorld world;
    world.data->Resume(nullptr);
    world.Open(1000);
    world.Run(10'000);
    EXPECT_EQ(world.Card().Phase, CrashPhase::Betting);
    EXPECT_EQ(world.Card().SecondsToLock, 1);
}

} // namespace
} // namespace Casino::Shell
