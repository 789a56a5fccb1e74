/*
 * Checks which race the lobby features and when listeners hear that it changed. The first tests
 * call PickRace and SameRace directly, on parsed JSON and on hand-built races. The later ones run
 * a whole LiveLobbyData against scripted replies: a reply is set for a path, Resume sends the
 * requests, and the loop runs until idle before anything is checked. The two halves meet in the
 * refresh, where a newly picked race replaces the featured one, and is announced, only if SameRace
 * tells them apart.
 */
#include "Json/JsonValue.h"
#include "LobbyDataTestKit.h"
#include "Shell/Lobby/LiveLobbyData.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Casino::Shell {
namespace {

using LobbyTest::Catalogue;
using LobbyTest::LobbyWorld;
using Result = LobbyWorld::Result;

// Puts all the fields in one line, so a table row states the whole expected race and a mismatch
// shows everything at once. A missing optional prints "-" while an empty text prints nothing, as
// in "4|Soon|scheduled||-|-|-|0", where the metric is empty and both times are missing.
std::string Describe(const std::optional<LobbyRace>& race)
{
    if (!race) return "none";
    return std::to_string(race->Id) + "|" + race->Name + "|" + race->State + "|" + race->Metric + "|" +
           race->StartsAt.value_or("-") + "|" + race->EndsAt.value_or("-") + "|" +
           race->TopPrize.value_or("-") + "|" + std::to_string(race->PlacesPaid);
}

struct PickCase
{
    const char* Why;
    std::string Answer;
    // The expected race in the form Describe gives, or "none".
    std::string Picked;
};

class RacePick : public ::testing::TestWithParam<PickCase>
{
};

TEST_P(RacePick, FeaturesTheRightRace)
{
    EXPECT_EQ(Describe(LiveLobbyData::PickRace(Net::JsonValue::Parse(GetParam().Answer))), GetParam().Picked);
}

// The choice comes first and the name check second: race 9 is running, so it is chosen, and for
// want of a name nothing is featured, even though race 10 has one. Places paid is the length of
// the prize list whatever its items hold, so [{"amount":"1"},"2"] pays 2 places without a top
// prize.
INSTANTIATE_TEST_SUITE_P(
    Table, RacePick,
    ::testing::Values(
        PickCase{"the first running race wins over earlier ones",
                 R"({"open":[{"id":1,"name":"Soon","state":"scheduled"},
                     {"id":2,"name":"Sprint","state":"running","metric":"turnover","startsAt":"2026-12-28T00:00:00Z",
                      "endsAt":"2026-12-29T00:00:00Z","prizes":["1000.0000","500.0000"]},
                     {"id":3,"name":"Other","state":"running"}]})",
                 "2|Sprint|running|turnover|2026-12-28T00:00:00Z|2026-12-29T00:00:00Z|1000.0000|2"},
        PickCase{
            "without a running race the first is featured",
            R"({"open":[{"id":4,"name":"Soon","state":"scheduled","prizes":[]},{"id":5,"name":"Later"}]})",
            "4|Soon|scheduled||-|-|-|0"},
        PickCase{"a numeric first prize is read as its text",
                 R"({"open":[{"id":6,"name":"N","prizes":[250.5,1]}]})", "6|N|||-|-|250.5|2"},
        PickCase{"an object or empty first prize gives no top prize",
                 R"({"open":[{"id":7,"name":"O","prizes":[{"amount":"1"},"2"]}]})", "7|O|||-|-|-|2"},
        PickCase{"prizes that are not a list pay no places",
                 R"({"open":[{"id":8,"name":"P","prizes":"100"}]})", "8|P|||-|-|-|0"},
        PickCase{"a chosen race without a name features nothing",
                 R"({"open":[{"id":9,"state":"running"},{"id":10,"name":"Named"}]})", "none"},
        PickCase{"an empty open list", R"({"open":[],"recent":[{"id":1,"name":"Old"}]})", "none"},
        PickCase{"open that is not a list", R"({"open":{"id":1,"name":"X"}})", "none"},
        PickCase{"no answer at all", "null", "none"}),
    TestNames::From(&PickCase::Why));

TEST(RaceIdentity, OnlyIdStateAndTopPrizeMakeADifferentRace)
{
    LobbyRace base;
    base.Id = 1;
    base.Name = "Sprint";
    base.State = "running";
    base.TopPrize = "1000.0000";
    // Changes several fields outside the identity at once; together they must still not make a
    // different race.
    LobbyRace renamed = base;
    renamed.Name = "Sprint 2";
    renamed.Metric = "turnover";
    renamed.EndsAt = "2026-12-29T00:00:00Z";
    renamed.PlacesPaid = 9;
    EXPECT_TRUE(LiveLobbyData::SameRace(base, renamed));
    // The unary plus turns each lambda into a plain function pointer. Without it the three
    // closures have different types and the braced list has no common element type. Each change is
    // applied to a fresh copy, so just one field differs at a time.
    for (auto change : {+[](LobbyRace& r) { r.Id = 2; }, +[](LobbyRace& r) { r.State = "settled"; },
                        +[](LobbyRace& r) { r.TopPrize.reset(); }}) {
        LobbyRace other = base;
        change(other);
        EXPECT_FALSE(LiveLobbyData::SameRace(base, other));
    }
    // Two absent races count as the same, which keeps a refresh from none to none silent.
    EXPECT_TRUE(LiveLobbyData::SameRace(std::nullopt, std::nullopt));
    EXPECT_FALSE(LiveLobbyData::SameRace(base, std::nullopt));
}

// A signed-in player's data whose every Resume reads the races answer in Replies.
struct RaceWorld : LobbyWorld
{
    // The subscription comes after the load, so Changes counts only what later calls to Resume
    // raise. The load is checked with EXPECT because a fatal ASSERT cannot be used in a
    // constructor.
    RaceWorld()
    {
        SignIn();
        Replies["/games"] = Result::Answered(200, Catalogue({R"({"slug":"crash","kind":"round"})"}));
        data = MakeData();
        EXPECT_EQ(Load(*data), true);
        hook = data->RacesChanged().Subscribe([this] { ++Changes; });
    }

    // The reply has to be in place before Resume sends the request, and the loop must drain before
    // the answer can be seen in data.
    void ResumeWith(const std::string& races)
    {
        Replies["/races"] = Result::Answered(200, races);
        data->Resume(host.get());
        Loop.RunUntilIdle();
    }

    // Declared before hook and so destroyed after it: the subscription ends while the object it
    // listens to still exists.
    std::unique_ptr<LiveLobbyData> data;
    int Changes = 0;
    Platform::Subscription hook;
};

TEST(RaceRefresh, RaisesOnlyWhenTheFeaturedRaceChanges)
{
    RaceWorld world;
    world.ResumeWith(R"({"open":[{"id":1,"name":"Sprint","state":"running","prizes":["1000.0000"]}]})");
    EXPECT_EQ(world.Changes, 1);
    EXPECT_EQ(world.data->FeaturedRace()->Name, "Sprint");
    world.ResumeWith(R"({"open":[{"id":1,"name":"Renamed","state":"running","prizes":["1000.0000"]}]})");
    EXPECT_EQ(world.Changes, 1) << "a new name alone is the same race";
    EXPECT_EQ(world.data->FeaturedRace()->Name, "Sprint") << "and is not taken";
    // PickRace gives none for this answer, which differs from the race held, so the count goes
    // from 1 to 2.
    world.ResumeWith(R"({"open":[{"id":1,"state":"running"}]})");
    EXPECT_EQ(world.Changes, 2) << "a nameless race takes the featured one away";
    EXPECT_FALSE(world.data->FeaturedRace().has_value());
    world.ResumeWith(R"({"open":[]})");
    EXPECT_EQ(world.Changes, 2) << "none after none is no change";
}

TEST(RaceRefresh, AFailureKeepsTheRaceAndLogsTheCode)
{
    RaceWorld world;
    world.ResumeWith(R"({"open":[{"id":1,"name":"Sprint","state":"running"}]})");
    // Set by hand because ResumeWith always answers 200. The log line is expected to carry the
    // "error" code from the body, not the status or the message.
    world.Replies["/races"] = Result::Answered(503, R"({"error":"injected_fault","message":"x"})");
    world.data->Resume(world.host.get());
    world.Loop.RunUntilIdle();
    EXPECT_EQ(world.data->FeaturedRace()->Id, 1);
    EXPECT_TRUE(world.Log.Contains("[lobby] could not read races: injected_fault"));
}

TEST(RaceRefresh, AGuestAsksForNoRaceAndNoBalance)
{
    LobbyWorld world;
    world.Replies["/games"] = Result::Answered(200, Catalogue({R"({"slug":"crash","kind":"round"})"}));
    auto data = world.MakeData();
    ASSERT_EQ(world.Load(*data), true);
    data->Resume(world.host.get());
    world.Loop.RunUntilIdle();
    // The counts cover both the load and the Resume, so neither may ask for a player's data when
    // nobody is signed in.
    EXPECT_EQ(world.Transport->CountFor("/races"), 0u);
    EXPECT_EQ(world.Transport->CountFor("/wallet/balance"), 0u);
}

} // namespace
} // namespace Casino::Shell
