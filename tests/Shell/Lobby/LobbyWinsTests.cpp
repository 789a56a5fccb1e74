/*
 * Checks how the lobby data turns the wins feed into the short row of recent wins. Lists arrive by
 * the REST read or as a room snapshot and replace the row, while a single feed.win message goes in
 * at the front. Each entry gets a growing id, and WinsChanged passes on the newest id from before
 * the change. WinsWorld loads the catalogue and resumes the data first, as titles depend on the
 * one and arrivals on the other.
 */
#include "LobbyDataTestKit.h"
#include "Shell/Lobby/LiveLobbyData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Shell {
namespace {

using LobbyTest::Catalogue;
using LobbyTest::LobbyWorld;
using Result = LobbyWorld::Result;

// The arguments go into the JSON unescaped, so a quote or backslash in one of them would break the
// document.
std::string Win(std::string_view name, std::string_view slug = "crash", std::string_view payout = "10.0000")
{
    return R"({"displayName":")" + std::string(name) + R"(","gameSlug":")" + std::string(slug) +
           R"(","payout":")" + std::string(payout) +
           R"(","multiplier":"2.50","currency":"INR","at":"2026-12-28T05:00:00Z"})";
}

std::string WinList(int count, std::string_view prefix)
{
    std::string body = "[";
    for (int i = 0; i < count; ++i)
        body += (i > 0 ? "," : "") + Win(std::string(prefix) + std::to_string(i));
    return body + "]";
}

// Each item is dereferenced without a check, so the list must hold only wins that parse.
std::vector<Models::FeedWinEvent> Events(const std::string& list)
{
    std::vector<Models::FeedWinEvent> events;
    for (const Net::JsonValue item : Net::JsonValue::Parse(list).GetItems())
        events.push_back(*Models::FeedWinEvent::FromJson(item));
    return events;
}

// Writes each win as name#id with a space after it, so one string comparison checks content, order
// and ids; the last entry also ends in a space.
std::string Names(const ILobbyData& data)
{
    std::string out;
    for (const WinEntry& win : data.RecentWins())
        out += win.DisplayName + "#" + std::to_string(win.Id) + " ";
    return out;
}

// A data object whose wins feed runs, over a catalogue that knows crash and dragon tiger.
struct WinsWorld : LobbyWorld
{
    WinsWorld()
    {
        // The catalogue holds crash with a title and mines with an empty one. dragon_tiger is
        // absent, which the title test relies on.
        Replies["/games"] =
            Result::Answered(200, Catalogue({R"({"slug":"crash","kind":"round","displayName":"Crash X"})",
                                             R"({"slug":"mines","kind":"instant","displayName":""})"}));
        data = MakeData();
        EXPECT_EQ(Load(*data), true);
        data->Resume(host.get());
        // The opening read's (empty) list is in; the tests count what follows.
        Loop.RunUntilIdle();
        hook = data->WinsChanged().Subscribe([this](int64_t since) { SinceIds.push_back(since); });
    }

    void Snapshot(const std::string& list) { Socket->Rt().LobbySnapshot.Raise(Events(list)); }

    std::unique_ptr<LiveLobbyData> data;
    std::vector<int64_t> SinceIds;
    // Declared last and so destroyed first: the subscription ends before the list it writes to and
    // the data it listens to are gone.
    Platform::Subscription hook;
};

// Of ten wins, a0 to a5 stay with ids 1 to 6. The pushed win takes id 7 and the front place, and
// a5 falls off the end. The newest id before each change was 0, then 6.
TEST(LobbyWins, ASnapshotKeepsItsFirstSixInOrderAndANewWinPushesOutTheOldest)
{
    WinsWorld world;
    world.Snapshot(WinList(10, "a"));
    EXPECT_EQ(Names(*world.data), "a0#1 a1#2 a2#3 a3#4 a4#5 a5#6 ");
    world.Push("feed.win", Win("new"));
    EXPECT_EQ(Names(*world.data), "new#7 a0#1 a1#2 a2#3 a3#4 a4#5 ");
    EXPECT_EQ(world.SinceIds, (std::vector<int64_t>{0, 6})) << "each change names the newest id before it";
}

// The first list uses ids 1 and 2, the second 3 to 5. The empty one uses none but still reports a
// change, with 5 as the newest id so far. Restarting at 1 would make new wins look like ones
// already seen.
TEST(LobbyWins, IdsKeepGrowingAcrossSnapshotsSoTheScreenSeesWhatIsNew)
{
    WinsWorld world;
    world.Snapshot(WinList(2, "a"));
    world.Snapshot(WinList(3, "b"));
    EXPECT_EQ(Names(*world.data), "b0#3 b1#4 b2#5 ");
    world.Snapshot("[]");
    EXPECT_EQ(Names(*world.data), "") << "an empty snapshot empties the row";
    EXPECT_EQ(world.SinceIds, (std::vector<int64_t>{0, 2, 5}));
}

// The REST reply wraps its list in a "wins" object, whereas the room raises a bare list. The ids
// run on across both sources, so the room's win gets 3.
TEST(LobbyWins, TheRestReplyAndTheRoomSnapshotBothReplaceTheList)
{
    LobbyWorld world;
    world.Replies["/games"] = Result::Answered(200, Catalogue({R"({"slug":"crash","kind":"round"})"}));
    world.Replies["/feed/wins"] = Result::Answered(200, R"({"wins":)" + WinList(2, "rest") + "}");
    auto data = world.MakeData();
    ASSERT_EQ(world.Load(*data), true);
    data->Resume(world.host.get());
    world.Loop.RunUntilIdle();
    EXPECT_EQ(Names(*data), "rest0#1 rest1#2 ");
    world.Socket->Rt().LobbySnapshot.Raise(Events(WinList(1, "room")));
    EXPECT_EQ(Names(*data), "room0#3 ");
}

TEST(LobbyWins, GameTitlesComeFromTheCatalogueElseTheSlugInTitleCase)
{
    WinsWorld world;
    world.Snapshot("[" + Win("a", "crash") + "," + Win("b", "mines") + "," + Win("c", "dragon_tiger") + "," +
                   Win("d", "") + "]");
    const std::vector<WinEntry>& wins = world.data->RecentWins();
    // Stops the test here if the count is off, since the lines below index up to 3.
    ASSERT_EQ(wins.size(), 4u);
    EXPECT_EQ(wins[0].GameTitle, "Crash X");
    EXPECT_EQ(wins[1].GameTitle, "mines") << "a tile titled by its slug";
    EXPECT_EQ(wins[2].GameTitle, "Dragon Tiger") << "a slug missing from the catalogue";
    EXPECT_FALSE(wins[3].GameTitle.has_value()) << "no slug, no title";
    EXPECT_EQ(wins[0].Amount, "10.0000");
    EXPECT_EQ(wins[0].Multiplier, "2.50");
    EXPECT_EQ(wins[0].Currency, "INR");
}

TEST(LobbyWins, APlayersNameIsKeptExactlyAsSent)
{
    WinsWorld world;
    world.Push("feed.win", Win("<b>Ravi</b> & [co]"));
    ASSERT_EQ(world.data->RecentWins().size(), 1u);
    EXPECT_EQ(world.data->RecentWins()[0].DisplayName, "<b>Ravi</b> & [co]");
}

// Both ways in are tried after the suspend, the single win and the whole list, and neither may
// change the row already shown.
TEST(LobbyWins, NothingArrivesWhileSuspendedAndTheRowStays)
{
    WinsWorld world;
    world.Snapshot(WinList(1, "a"));
    world.data->Suspend();
    world.Push("feed.win", Win("late"));
    world.Snapshot(WinList(3, "late"));
    EXPECT_EQ(Names(*world.data), "a0#1 ");
}

} // namespace
} // namespace Casino::Shell
