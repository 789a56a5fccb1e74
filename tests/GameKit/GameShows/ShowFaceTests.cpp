/*
 * Feeds one scripted run of socket events to the live feeds of four shows and compares what their
 * handlers hear, in order. PushAll sends the run for a slug, HookCommon subscribes to the events
 * whose names the faces share, and each test adds the hooks that its show names in its own way.
 * Every handler appends a word to a list, so a missing, doubled or misplaced event shows as a
 * difference between two lists. The last test leaves the events aside and reads a round's fairness
 * record through the transport.
 */
#include "Games/ColorPrediction/LiveColorPredictionFeed.h"
#include "Games/CrazyTime/LiveCrazyTimeFeed.h"
#include "Games/DreamCatcher/LiveDreamCatcherFeed.h"
#include "Games/NeonTime/LiveNeonTimeFeed.h"

#include "GameKit/Rounds/FeedTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// Each show's face over the one feed: every event of its slug reaches the face's own event, and
// nothing of another show does.
namespace Casino::Games {
namespace {

using Rounds::Testing::FeedWorld;

// One of each event a show can hear, of the slug given.
void PushAll(FeedWorld& world, const std::string& slug)
{
    const std::string game = R"("gameSlug":")" + slug + R"(")";
    world.Push("round.open", "{" + game + R"(,"roundId":1})");
    world.Push("round.locked", "{" + game + R"(,"roundId":1})");
    world.Push("round.drawn", "{" + game + R"(,"roundId":1})");
    // The two settlements differ only in the bets array. With it, even empty, the event is the
    // player's own and is heard as "mine"; without it, it is the public one.
    world.Push("round.settled", "{" + game + R"(,"roundId":1,"bets":[]})");
    world.Push("round.settled", "{" + game + R"(,"roundId":1})");
    world.Push("round.bet", "{" + game + R"(,"roundId":1,"displayName":"Ravi","stake":"5","betCount":2})");
    world.Push("round.bonus", "{" + game + R"(,"roundId":1,"bonus":"vault"})");
    // This payload has no slug, so a feed hears it whichever show the run is for. User 7 is the
    // one the event tests sign in.
    world.Push("balance.changed", R"({"balance":"12","userId":7})");
    world.Snapshot("{" + game + R"(,"ok":true})");
}

// The handlers write to the caller's vector after this function has returned. The callers declare
// that vector before the hooks, so the hooks are destroyed first.
template <typename Feed>
std::vector<Platform::Subscription> HookCommon(Feed& feed, std::vector<std::string>& heard)
{
    std::vector<Platform::Subscription> hooks;
    hooks.push_back(
        feed.RoundOpened().Subscribe([&](const Models::RoundOpenEvent&) { heard.push_back("opened"); }));
    hooks.push_back(
        feed.RoundLocked().Subscribe([&](const Models::RoundLockedEvent&) { heard.push_back("locked"); }));
    hooks.push_back(
        feed.RoundDrawn().Subscribe([&](const Models::RoundDrawnEvent&) { heard.push_back("drawn"); }));
    hooks.push_back(
        feed.RoundSettled().Subscribe([&](const Models::RoundSettledEvent&) { heard.push_back("mine"); }));
    hooks.push_back(feed.BalanceChanged().Subscribe(
        [&](const Models::BalanceChangedEvent&) { heard.push_back("balance"); }));
    hooks.push_back(
        feed.Resynced().Subscribe([&](const Models::SubscribeAck&) { heard.push_back("resynced"); }));
    return hooks;
}

TEST(ShowFaces, ColourPredictionHearsItsEventsAndNoBonus)
{
    FeedWorld world;
    world.SignIn(7);
    ColorPrediction::LiveColorPredictionFeed feed(world.Api, world.Socket);
    std::vector<std::string> heard;
    auto hooks = HookCommon(feed, heard);
    hooks.push_back(feed.PublicRoundSettled().Subscribe(
        [&](const Models::RoundSettledEvent&) { heard.push_back("public"); }));
    hooks.push_back(feed.PeerBetPlaced().Subscribe(
        [&](const ColorPrediction::CpPeerBet& b) { heard.push_back("peer " + b.DisplayName); }));
    feed.Subscribe();
    PushAll(world, "crazy_time");
    // Of the nine pushes only the balance gets through; the snapshot of the other show does not
    // count as a resync either.
    EXPECT_EQ(heard, std::vector<std::string>{"balance"}) << "another show's events are not its own";
    // Drops the balance line from the first run, so the next comparison holds only the show's own
    // run.
    heard.clear();
    PushAll(world, "color_prediction");
    // The order is that of PushAll, and the bonus push leaves no entry between the peer bet and
    // the balance.
    EXPECT_EQ(heard, (std::vector<std::string>{"opened", "locked", "drawn", "mine", "public", "peer Ravi",
                                               "balance", "resynced"}));
}

TEST(ShowFaces, DreamCatcherHearsTheBetEventAndNoBonus)
{
    FeedWorld world;
    world.SignIn(7);
    DreamCatcher::LiveDreamCatcherFeed feed(world.Api, world.Socket);
    std::vector<std::string> heard;
    auto hooks = HookCommon(feed, heard);
    hooks.push_back(
        feed.PublicSettled().Subscribe([&](const Models::RoundSettledEvent&) { heard.push_back("public"); }));
    hooks.push_back(feed.RoundBetPlaced().Subscribe(
        [&](const Models::RoundBetEvent& e) { heard.push_back("bet " + e.DisplayName); }));
    feed.Subscribe();
    PushAll(world, "dream_catcher");
    EXPECT_EQ(heard, (std::vector<std::string>{"opened", "locked", "drawn", "mine", "public", "bet Ravi",
                                               "balance", "resynced"}));
}

TEST(ShowFaces, TheMoneyWheelsWithBonusRoundsHearTheirBonus)
{
    FeedWorld world;
    world.SignIn(7);
    // Both feeds share one Api and one socket, so each run is offered to both and each has to pick
    // out its own slug.
    CrazyTime::LiveCrazyTimeFeed crazy(world.Api, world.Socket);
    NeonTime::LiveNeonTimeFeed neon(world.Api, world.Socket);
    std::vector<std::string> ct;
    std::vector<std::string> nt;
    auto ctHooks = HookCommon(crazy, ct);
    auto ntHooks = HookCommon(neon, nt);
    ctHooks.push_back(crazy.PublicRoundSettled().Subscribe(
        [&](const Models::RoundSettledEvent&) { ct.push_back("public"); }));
    ctHooks.push_back(crazy.PeerBetPlaced().Subscribe(
        [&](const CrazyTime::CtPeerBet& b) { ct.push_back("peer " + b.DisplayName); }));
    ctHooks.push_back(crazy.BonusAnnounced().Subscribe(
        [&](const Models::RoundBonusEvent& e) { ct.push_back("bonus " + e.Bonus); }));
    ntHooks.push_back(
        neon.TableSettled().Subscribe([&](const Models::RoundSettledEvent&) { nt.push_back("table"); }));
    ntHooks.push_back(neon.BetPlaced().Subscribe(
        [&](const Models::RoundBetEvent& e) { nt.push_back("bet " + e.DisplayName); }));
    ntHooks.push_back(neon.BonusAnnounced().Subscribe(
        [&](const Models::RoundBonusEvent& e) { nt.push_back("bonus " + e.Bonus); }));
    crazy.Subscribe();
    neon.Subscribe();
    PushAll(world, "crazy_time");
    PushAll(world, "neon_time");
    // The balance reaches both feeds in both runs. That is why this list ends with an extra
    // "balance", from the neon_time run, and the next one starts with one, from the crazy_time
    // run.
    EXPECT_EQ(ct, (std::vector<std::string>{"opened", "locked", "drawn", "mine", "public", "peer Ravi",
                                            "bonus vault", "balance", "resynced", "balance"}));
    EXPECT_EQ(nt, (std::vector<std::string>{"balance", "opened", "locked", "drawn", "mine", "table",
                                            "bet Ravi", "bonus vault", "balance", "resynced"}));
}

TEST(ShowFaces, ColourPredictionReadsTheRoundsProof)
{
    FeedWorld world;
    ColorPrediction::LiveColorPredictionFeed feed(world.Api, world.Socket);
    world.Transport->ReplyJson(200, R"({"roundId":7,"gameSlug":"color_prediction","seedHash":"cd"})");
    // Holds whether each answer carried a record, in the order the answers came.
    std::vector<bool> answers;
    // Round 0 is answered with nullopt and no request. Two fetches therefore leave one recorded
    // request, the one for round 7.
    feed.FetchRoundFairness(
        0, [&](const std::optional<Models::RoundFairness>& f) { answers.push_back(f.has_value()); });
    feed.FetchRoundFairness(
        7, [&](const std::optional<Models::RoundFairness>& f) { answers.push_back(f.has_value()); });
    world.Loop.RunUntilIdle();
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    // Must hold before the first request is indexed on the next line.
    ASSERT_EQ(world.Transport->Requests().size(), 1U);
    EXPECT_TRUE(world.Transport->Requests()[0].Url.ends_with("/games/color_prediction/rounds/7/fairness"));
}

} // namespace
} // namespace Casino::Games
