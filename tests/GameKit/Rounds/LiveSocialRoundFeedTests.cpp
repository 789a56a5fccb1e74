/*
 * Checks the social side of a live round feed: which pushed bets and snapshot answers reach a
 * table, in what order and with which names. A journal subscribes to the feed's events and writes
 * each as one text line, so a test compares order and content together. The later tests leave the
 * feed out and drive the table's pulse directly, which turns the same bets and snapshots into a
 * count and a short rail of names. The last table covers the rule that picks a wheel segment from
 * a drawn position and key.
 */
#include "GameKit/Rounds/LiveSocialRoundFeed.h"

#include "FeedTestSupport.h"
#include "GameKit/Rounds/TablePulse.h"
#include "GameKit/Rounds/WheelLanding.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::Rounds {
namespace {

using Testing::FeedWorld;

// Fixes the slug to car_roulette, which is why payloads naming keno in these tests must be
// dropped.
class TableFeed final : public LiveSocialRoundFeed
{
public:
    TableFeed(std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::SocketClient> socket)
        : LiveSocialRoundFeed("car_roulette", std::move(api), std::move(socket))
    {
    }
    // Drops the handler without calling it, so no demo result can arrive in these tests.
    void FetchDemoSettlement(int64_t, ResultHandler) override {}
    std::vector<std::string> Outcomes;

protected:
    void PublishOutcome(const Net::JsonValue& outcome) override { Outcomes.push_back(outcome.ToJson()); }
};

// What the table heard, in order: "peer <name> <stake> <count>", "snapshot <round> <count> <n>", and
// the round events "open <id>".
struct TableJournal
{
    std::vector<std::string> Lines;
    std::vector<RoundTableSnapshot> Snapshots;
    // Holds the subscriptions for the journal's lifetime. The handlers capture this, so a journal
    // must not be copied or moved once attached. The tests declare it after the feed, so it is
    // destroyed first.
    std::vector<Platform::Subscription> Hooks;

    void Attach(TableFeed& feed)
    {
        Hooks.push_back(feed.PeerBet().Subscribe([this](const RoundPeerBet& b) {
            Lines.push_back("peer " + b.DisplayName + " " + b.Stake + " " + std::to_string(b.BetCount));
        }));
        Hooks.push_back(feed.TableSnapshot().Subscribe([this](const RoundTableSnapshot& s) {
            Lines.push_back("snapshot " + std::to_string(s.RoundId) + " " + std::to_string(s.BetCount) + " " +
                            std::to_string(s.Bets.size()));
            Snapshots.push_back(s);
        }));
        Hooks.push_back(feed.Opened().Subscribe(
            [this](const RoundOpened& e) { Lines.push_back("open " + std::to_string(e.RoundId)); }));
    }
};

// The count and the list are separate figures: betCount is 5 while only two bets are listed, which
// gives "snapshot 12 5 2". The second bet has an empty name on purpose.
constexpr std::string_view kOpenAnswer =
    R"({"ok":true,"gameSlug":"car_roulette","round":{"roundId":12,"phase":"open","locksInMs":9000},
        "betCount":5,"bets":[{"displayName":"Asha","stake":"25"},{"displayName":"","stake":"5"}]})";

TEST(LiveSocialRoundFeed, AttachedBeforeSubscribingTheSnapshotComesBeforeTheRoundEventOfTheSameAnswer)
{
    FeedWorld world;
    TableFeed feed(world.Api, world.Socket);
    TableJournal journal;
    journal.Attach(feed);
    // Attaching first is what the test is about: the table then has the snapshot's bets before the
    // round event of the same answer arrives.
    feed.AttachSocial();
    feed.Subscribe();
    world.Snapshot(kOpenAnswer);
    ASSERT_EQ(journal.Lines, (std::vector<std::string>{"snapshot 12 5 2", "open 12"}));
    const RoundTableSnapshot& snapshot = journal.Snapshots.at(0);
    EXPECT_EQ(snapshot.Bets[0].DisplayName, "Asha");
    // The wire stake "25" comes out with four decimal places.
    EXPECT_EQ(snapshot.Bets[0].Stake, "25.0000");
    EXPECT_EQ(snapshot.Bets[0].BetCount, 0) << "a snapshot's bets carry no count";
    EXPECT_EQ(snapshot.Bets[1].DisplayName, "") << "an unnamed bet is passed on as it is";
    feed.Unsubscribe();
    feed.DetachSocial();
}

struct AnswerRow
{
    const char* Why;
    const char* Answer;
    // The snapshot line, or "" for none.
    const char* Heard;
};

class SocialAnswers : public ::testing::TestWithParam<AnswerRow>
{
};

TEST_P(SocialAnswers, OnlyAnAcceptedAnswerOfThisGameIsASnapshot)
{
    // The feed is attached but not subscribed to the rounds, so a snapshot line is all an answer
    // can be expected to add.
    FeedWorld world;
    TableFeed feed(world.Api, world.Socket);
    TableJournal journal;
    journal.Attach(feed);
    feed.AttachSocial();
    world.Snapshot(GetParam().Answer);
    // An empty Heard has to become an empty list. Passed on as it is, it would expect one blank
    // line.
    const std::vector<std::string> expected = std::string_view(GetParam().Heard).empty()
                                                  ? std::vector<std::string>{}
                                                  : std::vector<std::string>{GetParam().Heard};
    EXPECT_EQ(journal.Lines, expected);
    feed.DetachSocial();
}

// The first two rows each break one condition, ok or gameSlug. The third meets both but leaves out
// round and bets, which read as 0 and an empty list while betCount stays 3.
INSTANTIATE_TEST_SUITE_P(
    Table, SocialAnswers,
    ::testing::Values(AnswerRow{"a refused answer", R"({"ok":false,"gameSlug":"car_roulette","betCount":3})",
                                ""},
                      AnswerRow{"another game's answer", R"({"ok":true,"gameSlug":"keno","betCount":3})", ""},
                      AnswerRow{"no round reads round 0, no bets an empty list",
                                R"({"ok":true,"gameSlug":"car_roulette","betCount":3})", "snapshot 0 3 0"}),
    TestNames::From(&AnswerRow::Why));

TEST(LiveSocialRoundFeed, PeerBetsOfThisGamePassWhateverTheirRoundAndAttachingTwiceHooksOnce)
{
    FeedWorld world;
    TableFeed feed(world.Api, world.Socket);
    TableJournal journal;
    journal.Attach(feed);
    feed.AttachSocial();
    // With a second hook each push below would be journalled twice, and the comparison of the
    // whole list would fail.
    feed.AttachSocial();
    world.Push("round.bet",
               R"({"gameSlug":"car_roulette","roundId":3,"displayName":"Ravi","stake":"50","betCount":7})");
    world.Push("round.bet",
               R"({"gameSlug":"keno","roundId":3,"displayName":"Mia","stake":"10","betCount":2})");
    // Round 1 after round 3 still passes, because peer bets are filtered by game and not by round.
    world.Push("round.bet",
               R"({"gameSlug":"car_roulette","roundId":1,"displayName":"","stake":"10","betCount":8})");
    // The two spaces in "peer  10.0000 8" stand around the empty name.
    EXPECT_EQ(journal.Lines, (std::vector<std::string>{"peer Ravi 50.0000 7", "peer  10.0000 8"}));
    EXPECT_TRUE(feed.SocialAttached());
    feed.DetachSocial();
    EXPECT_FALSE(feed.SocialAttached());
    world.Push("round.bet",
               R"({"gameSlug":"car_roulette","roundId":3,"displayName":"Ravi","stake":"50","betCount":9})");
    EXPECT_EQ(journal.Lines.size(), 2U) << "detached: nothing more";
    // A second detach has to be accepted, just as a second attach is.
    feed.DetachSocial();
}

TEST(LiveSocialRoundFeed, ThePlayersOwnBetsCountButComeWithoutAName)
{
    FeedWorld world;
    // User 7 is the signed-in player, so below a bet with userId 7 loses its name while one with
    // userId 8 keeps it. Stake and count pass through for both.
    world.SignIn(7);
    TableFeed feed(world.Api, world.Socket);
    TableJournal journal;
    journal.Attach(feed);
    feed.AttachSocial();
    world.Push(
        "round.bet",
        R"({"gameSlug":"car_roulette","roundId":3,"userId":7,"displayName":"Me","stake":"50","betCount":4})");
    world.Push(
        "round.bet",
        R"({"gameSlug":"car_roulette","roundId":3,"userId":8,"displayName":"Ravi","stake":"5","betCount":5})");
    // The same rule applies to the bets inside a snapshot. The player's own bet stays in the list,
    // so its size is still 2, and the absent round reads 0.
    world.Snapshot(R"({"ok":true,"gameSlug":"car_roulette","betCount":2,
        "bets":[{"displayName":"Me","stake":"50","userId":7},{"displayName":"Ravi","stake":"5","userId":8}]})");
    ASSERT_EQ(journal.Lines,
              (std::vector<std::string>{"peer  50.0000 4", "peer Ravi 5.0000 5", "snapshot 0 2 2"}));
    EXPECT_EQ(journal.Snapshots.at(0).Bets[0].DisplayName, "");
    EXPECT_EQ(journal.Snapshots.at(0).Bets[1].DisplayName, "Ravi");
    feed.DetachSocial();
}

// ---- the table's pulse

RoundPeerBet Peer(std::string name, int32_t count = 0)
{
    // A count of 0 matches the bets inside a snapshot, which carry none.
    return RoundPeerBet{std::move(name), "25.0000", count};
}

std::vector<std::string> Names(const TablePulse& pulse)
{
    std::vector<std::string> names;
    for (const RoundPeerBet& peer : pulse.Peers())
        names.push_back(peer.DisplayName);
    return names;
}

TEST(TablePulse, KeepsTheFourNewestNamedBetsAndACountThatNeverDropsWithinARound)
{
    TablePulse pulse("car__peer");
    // The rail puts the newest first and holds four. The blank name takes no place, so E, D, C and
    // B remain and A, the oldest, falls off.
    for (const char* name : {"A", "B", "", "C", "D", "E"})
        pulse.OnPeerBet(Peer(name, 3));
    EXPECT_EQ(Names(pulse), (std::vector<std::string>{"E", "D", "C", "B"}));
    // The count goes from 3 up to the snapshot's 9, while the empty bet list leaves the names
    // alone.
    pulse.OnSnapshot(RoundTableSnapshot{12, 9, {}});
    EXPECT_EQ(pulse.Bets(), 9);
    EXPECT_EQ(Names(pulse).size(), 4U) << "a snapshot without bets leaves the rail";
    pulse.OnPeerBet(Peer("F", 4));
    EXPECT_EQ(pulse.Bets(), 9) << "a late bet reporting fewer leaves the count";
    pulse.RaiseCount(2);
    EXPECT_EQ(pulse.Bets(), 9);
    // Within a round the count can only rise, so Reset is what brings it back to 0, and it empties
    // the rail as well.
    pulse.Reset();
    EXPECT_EQ(pulse.Bets(), 0);
    EXPECT_TRUE(pulse.Peers().empty());
}

TEST(TablePulse, ASnapshotRefillsTheRailWithTheNamedAmongItsFirstFour)
{
    TablePulse pulse("car__peer");
    pulse.OnPeerBet(Peer("Old", 1));
    // The first four entries are A, a blank, B and C. The blank is dropped and D is not moved up
    // into its place, so three names remain. Old goes too, since a snapshot with bets replaces the
    // rail.
    pulse.OnSnapshot(RoundTableSnapshot{0, 6, {Peer("A"), Peer(""), Peer("B"), Peer("C"), Peer("D")}});
    EXPECT_EQ(Names(pulse), (std::vector<std::string>{"A", "B", "C"})) << "skipped, not replaced";
    EXPECT_EQ(pulse.Bets(), 6);
}

TEST(TablePulse, RendersTheCountTheChipAndTheRailButNoRailInDemoPlay)
{
    // The pulse is bound to raw pointers. These owners are declared before it and so outlive it.
    auto count = std::make_shared<Platform::Ui::Label>();
    auto chip = std::make_shared<Platform::Ui::Element>();
    auto chipLabel = std::make_shared<Platform::Ui::Label>();
    auto rail = std::make_shared<Platform::Ui::Element>();
    TablePulse pulse("animal__peer");
    pulse.Bind(TablePulseElements{count.get(), chip.get(), chipLabel.get(), rail.get()});
    // Keeps the first five characters of the wire amount, so "25.0000" becomes "25.00" behind the
    // rupee sign.
    const auto amount = [](std::string_view wire) { return "\u20B9" + std::string(wire.substr(0, 5)); };

    // Before any bet both texts are empty instead of showing a zero, and the chip is marked
    // is-empty.
    pulse.Render(false, amount);
    EXPECT_EQ(count->Text(), "");
    EXPECT_EQ(chipLabel->Text(), "");
    EXPECT_TRUE(chip->HasClass("is-empty"));

    pulse.OnPeerBet(Peer("Asha", 1));
    pulse.Render(false, amount);
    EXPECT_EQ(count->Text(), "1 bet on this round");
    EXPECT_EQ(chipLabel->Text(), "1 IN");
    EXPECT_FALSE(chip->HasClass("is-empty"));
    ASSERT_EQ(rail->QueryByClass("animal__peer").size(), 1U);
    auto* name = dynamic_cast<Platform::Ui::Label*>(rail->QueryByClass("animal__peer-name").at(0));
    auto* stake = dynamic_cast<Platform::Ui::Label*>(rail->QueryByClass("animal__peer-stake").at(0));
    ASSERT_TRUE(name != nullptr && stake != nullptr);
    EXPECT_EQ(name->Text(), "Asha");
    EXPECT_EQ(stake->Text(), "\u20B925.00");

    pulse.OnPeerBet(Peer("Ravi", 3));
    // The first argument is the demo flag. The count still moves to 3, but the row drawn by the
    // previous render has to be removed, not merely left without additions.
    pulse.Render(true, amount);
    EXPECT_EQ(count->Text(), "3 bets on this round");
    EXPECT_TRUE(rail->QueryByClass("animal__peer").empty()) << "demo play shows no other players";
}

// ---- where a wheel lands

struct LandingRow
{
    const char* Why;
    int Position;
    std::optional<std::string_view> Key;
    // No value means the wheel has nowhere to land.
    std::optional<int> Lands;
};

class WheelLandingRule : public ::testing::TestWithParam<LandingRow>
{
};

TEST_P(WheelLandingRule, APositionOffTheWheelIsNeverLandedOnAsIfDrawn)
{
    // hatchback stands at 1 and 3, so the table can tell a landing by position (3) from one by
    // key, which takes the first match (1).
    constexpr std::array<std::string_view, 5> kRing{"suv", "hatchback", "coupe", "hatchback", "supercar"};
    const LandingRow& row = GetParam();
    EXPECT_EQ(LandingSegment(row.Position, kRing, row.Key), row.Lands);
    // Valid positions run from 0 to 4. The size itself, 5, is already off the wheel.
    EXPECT_EQ(LandsAsDrawn(row.Position, kRing.size()), row.Position >= 0 && row.Position < 5);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WheelLandingRule,
    ::testing::Values(LandingRow{"a drawn position is landed on as drawn", 3, "hatchback", 3},
                      LandingRow{"a drawn position wins over a key that disagrees", 0, "supercar", 0},
                      LandingRow{"past the end: the first segment of the drawn key", 5, "hatchback", 1},
                      LandingRow{"missing: the drawn key's segment", -1, "supercar", 4},
                      LandingRow{"off the wheel with an unknown key: no landing", 48, "tractor",
                                 std::nullopt},
                      LandingRow{"off the wheel with no key: no landing", -1, std::nullopt, std::nullopt}),
    TestNames::From(&LandingRow::Why));

} // namespace
} // namespace Casino::Games::Rounds
