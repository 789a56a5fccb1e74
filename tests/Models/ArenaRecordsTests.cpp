/*
 * Checks how the arena records are read from JSON. The first part feeds tables of rows to shared
 * checks, one table of inputs per kind of value; the rest covers rules of single records, such as
 * fallbacks, members that depend on each other, and list handling. Two styles of reader appear:
 * the two views, the session and the shot return an optional that is empty for null JSON, while
 * targets, seats, settlements, events and stake levels return a plain record. The views also take
 * the moment of reading as an argument and store it.
 */
#include "Models/RecordReadingInputs.h"

#include "Models/ArenaEvent.h"
#include "Models/ArenaSettlement.h"
#include "Models/ArenaShotResult.h"
#include "Models/ArenaStakeLevel.h"
#include "Models/ArenaViews.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Models {
namespace {

using Net::JsonValue;
using namespace RecordTesting;

// Handed to the view readers as the moment of reading. 42.5 has an exact binary form, so the tests
// can compare it with plain equality.
constexpr double kReadAt = 42.5;

// Unwraps the optional for tests whose JSON must give a record. If the reader returns none,
// value() throws and the test fails, so null input has to call FromJson directly. The three
// helpers below work the same way.
PublicArenaView Arena(const JsonValue& json)
{
    return PublicArenaView::FromJson(json, kReadAt).value();
}
// Passes the same reading moment as Arena, which lets a test compare the nested arena's CapturedAt
// with it.
PersonalArenaView Personal(const JsonValue& json)
{
    return PersonalArenaView::FromJson(json, kReadAt).value();
}
ArenaSession Session(const JsonValue& json)
{
    return ArenaSession::FromJson(json).value();
}
ArenaShotResult Shot(const JsonValue& json)
{
    return ArenaShotResult::FromJson(json).value();
}

// --- every member through the readings of its kind

TEST(ArenaReadings, LongMembers)
{
    // A row holds a label, the JSON key and a lambda that reads the whole record and picks one
    // member. SpawnedAt and ExpireAt belong here and not among the times because they are sent as
    // plain millisecond numbers. The event rows need some event name to call FromJson, but the
    // member they check comes from the payload.
    const MemberReader<int64_t> members[] = {
        {"ArenaTarget.Id", "id", [](const JsonValue& j) { return ArenaTarget::FromJson(j).Id; }},
        {"ArenaTarget.SpawnedAt", "spawnedAt",
         [](const JsonValue& j) { return ArenaTarget::FromJson(j).SpawnedAt; }},
        {"ArenaTarget.ExpireAt", "expireAt",
         [](const JsonValue& j) { return ArenaTarget::FromJson(j).ExpireAt; }},
        {"PublicArenaView.ArenaId", "arenaId", [](const JsonValue& j) { return Arena(j).ArenaId; }},
        {"ArenaSession.SessionId", "sessionId", [](const JsonValue& j) { return Session(j).SessionId; }},
        {"ArenaSession.NextShotInMs", "nextShotInMs",
         [](const JsonValue& j) { return Session(j).NextShotInMs; }},
        {"ArenaShotResult.TargetId", "targetId", [](const JsonValue& j) { return Shot(j).TargetId; }},
        {"ArenaSettlement.ArenaId", "arenaId",
         [](const JsonValue& j) { return ArenaSettlement::FromJson(j).ArenaId; }},
        {"ArenaSettlement.SessionId", "sessionId",
         [](const JsonValue& j) { return ArenaSettlement::FromJson(j).SessionId; }},
        {"ArenaEvent.ArenaId", "arenaId",
         [](const JsonValue& j) { return ArenaEvent::FromJson("arena.state", j).ArenaId; }},
    };
    ExpectEveryReading<int64_t>(members, kLongInputs);
}

TEST(ArenaReadings, IntMembers)
{
    // Keys such as maxPower, shots and kills occur in several records, and each record has its own
    // reader, so each needs its own row. The table is written by hand: a new int member is not
    // covered here until a row is added.
    const MemberReader<int32_t> members[] = {
        {"ArenaTarget.Type", "type", [](const JsonValue& j) { return ArenaTarget::FromJson(j).Type; }},
        {"ArenaTarget.Multiple", "multiple",
         [](const JsonValue& j) { return ArenaTarget::FromJson(j).Multiple; }},
        {"ArenaSeat.Index", "index", [](const JsonValue& j) { return ArenaSeat::FromJson(j).Index; }},
        {"PublicArenaView.Version", "version", [](const JsonValue& j) { return Arena(j).Version; }},
        {"PublicArenaView.MaxPower", "maxPower", [](const JsonValue& j) { return Arena(j).MaxPower; }},
        {"ArenaSession.Shots", "shots", [](const JsonValue& j) { return Session(j).Shots; }},
        {"ArenaSession.Kills", "kills", [](const JsonValue& j) { return Session(j).Kills; }},
        {"ArenaSession.MaxPower", "maxPower", [](const JsonValue& j) { return Session(j).MaxPower; }},
        {"ArenaShotResult.TargetType", "targetType", [](const JsonValue& j) { return Shot(j).TargetType; }},
        {"ArenaShotResult.Power", "power", [](const JsonValue& j) { return Shot(j).Power; }},
        {"ArenaShotResult.Shots", "shots", [](const JsonValue& j) { return Shot(j).Shots; }},
        {"ArenaShotResult.Kills", "kills", [](const JsonValue& j) { return Shot(j).Kills; }},
        {"ArenaSettlement.Shots", "shots",
         [](const JsonValue& j) { return ArenaSettlement::FromJson(j).Shots; }},
        {"ArenaSettlement.Kills", "kills",
         [](const JsonValue& j) { return ArenaSettlement::FromJson(j).Kills; }},
        {"ArenaEvent.Version", "version",
         [](const JsonValue& j) { return ArenaEvent::FromJson("arena.left", j).Version; }},
        {"ArenaStakeLevel.MaxPower", "maxPower",
         [](const JsonValue& j) { return ArenaStakeLevel::FromJson(j).MaxPower; }},
        {"ArenaStakeLevel.EdgeBps", "edgeBps",
         [](const JsonValue& j) { return ArenaStakeLevel::FromJson(j).EdgeBps; }},
        {"ArenaStakeLevel.Seats", "seats",
         [](const JsonValue& j) { return ArenaStakeLevel::FromJson(j).Seats; }},
    };
    ExpectEveryReading<int32_t>(members, kIntInputs);
}

TEST(ArenaReadings, BoolMembers)
{
    // The stake level's Enabled is left to its own test further down, since it reads as true when
    // absent but false when null.
    const MemberReader<bool> members[] = {
        {"ArenaSeat.Occupied", "occupied",
         [](const JsonValue& j) { return ArenaSeat::FromJson(j).Occupied; }},
        {"ArenaSeat.IsBot", "isBot", [](const JsonValue& j) { return ArenaSeat::FromJson(j).IsBot; }},
        {"ArenaSeat.Connected", "connected",
         [](const JsonValue& j) { return ArenaSeat::FromJson(j).Connected; }},
        {"ArenaSeat.Playing", "playing", [](const JsonValue& j) { return ArenaSeat::FromJson(j).Playing; }},
        {"ArenaShotResult.Priced", "priced", [](const JsonValue& j) { return Shot(j).Priced; }},
        {"ArenaShotResult.Killed", "killed", [](const JsonValue& j) { return Shot(j).Killed; }},
    };
    ExpectEveryReading<bool>(members, kBoolInputs);
}

TEST(ArenaReadings, TextMembers)
{
    using Text = std::optional<std::string>;
    // Text is optional so that absent text stays distinct from empty text. The shot's Reason is
    // read only when the shot is not priced, so that row depends on JSON without a true "priced".
    const MemberReader<Text> members[] = {
        {"ArenaTarget.Key", "key", [](const JsonValue& j) { return ArenaTarget::FromJson(j).Key; }},
        {"ArenaSeat.DisplayName", "displayName",
         [](const JsonValue& j) { return ArenaSeat::FromJson(j).DisplayName; }},
        {"PublicArenaView.GameSlug", "gameSlug", [](const JsonValue& j) { return Arena(j).GameSlug; }},
        {"PublicArenaView.Level", "level", [](const JsonValue& j) { return Arena(j).Level; }},
        {"PublicArenaView.State", "state", [](const JsonValue& j) { return Arena(j).State; }},
        {"ArenaShotResult.Reason (uncharged)", "reason", [](const JsonValue& j) { return Shot(j).Reason; }},
        {"ArenaSettlement.Reason", "reason",
         [](const JsonValue& j) { return ArenaSettlement::FromJson(j).Reason; }},
        {"ArenaEvent.GameSlug", "gameSlug",
         [](const JsonValue& j) { return ArenaEvent::FromJson("arena.joined", j).GameSlug; }},
        {"ArenaEvent.Level", "level",
         [](const JsonValue& j) { return ArenaEvent::FromJson("arena.joined", j).Level; }},
        {"ArenaStakeLevel.Level", "level",
         [](const JsonValue& j) { return ArenaStakeLevel::FromJson(j).Level; }},
        {"ArenaStakeLevel.Currency", "currency",
         [](const JsonValue& j) { return ArenaStakeLevel::FromJson(j).Currency; }},
    };
    ExpectEveryReading<Text>(members, kTextInputs);
}

TEST(ArenaReadings, MoneyMembers)
{
    // The lambdas turn amounts into their wire text, so the expected values are strings and a
    // mismatch is reported as readable text.
    const MemberReader<std::string> members[] = {
        {"PublicArenaView.BulletCost", "bulletCost",
         [](const JsonValue& j) { return Arena(j).BulletCost.ToWire(); }},
        {"ArenaSession.Credit", "credit", [](const JsonValue& j) { return Session(j).Credit.ToWire(); }},
        {"ArenaSession.Wagered", "wagered", [](const JsonValue& j) { return Session(j).Wagered.ToWire(); }},
        {"ArenaSession.Won", "won", [](const JsonValue& j) { return Session(j).Won.ToWire(); }},
        {"ArenaSession.BulletCost", "bulletCost",
         [](const JsonValue& j) { return Session(j).BulletCost.ToWire(); }},
        {"ArenaShotResult.Cost", "cost", [](const JsonValue& j) { return Shot(j).Cost.ToWire(); }},
        {"ArenaShotResult.Payout", "payout", [](const JsonValue& j) { return Shot(j).Payout.ToWire(); }},
        {"ArenaShotResult.Credit", "credit", [](const JsonValue& j) { return Shot(j).Credit.ToWire(); }},
        {"ArenaSettlement.BuyIn", "buyIn",
         [](const JsonValue& j) { return ArenaSettlement::FromJson(j).BuyIn.ToWire(); }},
        {"ArenaSettlement.Wagered", "wagered",
         [](const JsonValue& j) { return ArenaSettlement::FromJson(j).Wagered.ToWire(); }},
        {"ArenaSettlement.Won", "won",
         [](const JsonValue& j) { return ArenaSettlement::FromJson(j).Won.ToWire(); }},
        {"ArenaSettlement.Payout", "payout",
         [](const JsonValue& j) { return ArenaSettlement::FromJson(j).Payout.ToWire(); }},
        {"ArenaStakeLevel.BuyIn", "buyIn",
         [](const JsonValue& j) { return ArenaStakeLevel::FromJson(j).BuyIn.ToWire(); }},
        {"ArenaStakeLevel.BulletCost", "bulletCost",
         [](const JsonValue& j) { return ArenaStakeLevel::FromJson(j).BulletCost.ToWire(); }},
        {"ArenaStakeLevel.MaxPayout", "maxPayout",
         [](const JsonValue& j) { return ArenaStakeLevel::FromJson(j).MaxPayout.ToWire(); }},
    };
    ExpectEveryReading<std::string>(members, kMoneyInputs);
}

TEST(ArenaReadings, TimeMembers)
{
    // Times are compared as ticks, which makes the result type int64_t, the same as in the long
    // table. The compiler therefore cannot notice a row placed in the wrong table; what separates
    // them is the input set, kTimeInputs here and kLongInputs there.
    const MemberReader<int64_t> members[] = {
        {"PublicArenaView.ServerTime", "serverTime",
         [](const JsonValue& j) { return Arena(j).ServerTime.Ticks(); }},
        {"ArenaSession.NextShotAt", "nextShotAt",
         [](const JsonValue& j) { return Session(j).NextShotAt.Ticks(); }},
        {"PersonalArenaView.At", "at", [](const JsonValue& j) { return Personal(j).At.Ticks(); }},
        {"ArenaEvent.At", "at",
         [](const JsonValue& j) { return ArenaEvent::FromJson("fish.killed", j).At.Ticks(); }},
    };
    ExpectEveryReading<int64_t>(members, kTimeInputs);
}

TEST(ArenaReadings, NullableIntMembers)
{
    using Index = std::optional<int32_t>;
    // The seat index is optional because 0 is a valid index: a viewer without a seat must not look
    // like one in seat 0.
    const MemberReader<Index> members[] = {
        {"PersonalArenaView.SeatIndex", "seatIndex",
         [](const JsonValue& j) { return Personal(j).SeatIndex; }},
    };
    ExpectEveryReading<Index>(members, kNullableIntInputs);
}

TEST(ArenaReadings, RawMembersShareTheReplyTree)
{
    // Path stays a JsonValue on the target instead of being decoded into fields, and the lane and
    // heading are worked out from it.
    ExpectRawMember("ArenaTarget.Path", "path",
                    [](const JsonValue& j) { return ArenaTarget::FromJson(j).Path; });
}

// --- targets

TEST(ArenaTargets, LaneAndHeadingComeFromThePath)
{
    // Lane and heading fall back separately, to 0 and 1: {"lane":3} gives 3 and 1. Digits in a
    // string are accepted, so "2" reads as 2, but "left" is not a number and leaves the heading at
    // 1.
    const struct
    {
        const char* Json;
        int32_t Lane;
        int32_t Heading;
        const char* Why;
    } cases[] = {
        {R"({})", 0, 1, "no path: lane 0, heading 1"},
        {R"({"path":null})", 0, 1, "a null path"},
        {R"({"path":{"lane":3}})", 3, 1, "no heading keeps its own fallback"},
        {R"({"path":{"lane":"2","heading":-1}})", 2, -1, "reverse travel"},
        {R"({"path":{"heading":"left"}})", 0, 1, "an unreadable heading"},
        {R"({"path":[1,2]})", 0, 1, "a path that is not an object"},
    };
    for (const auto& c : cases) {
        // Adds the JSON and the reason to failure messages, since the line number alone would not
        // tell which row of the loop failed.
        SCOPED_TRACE(std::string(c.Json) + " " + c.Why);
        const ArenaTarget target = ArenaTarget::FromJson(JsonValue::Parse(c.Json));
        EXPECT_EQ(target.Lane(), c.Lane);
        EXPECT_EQ(target.Heading(), c.Heading);
    }
}

TEST(ArenaTargets, TimesAreUnixMillisecondNumbersOnly)
{
    // Both halves describe the same two instants, nine seconds apart: 1714557600000 is
    // 2024-05-01T10:00:00Z in Unix milliseconds. The ISO spelling is not converted and reads as 0.
    const ArenaTarget iso = ArenaTarget::FromJson(
        JsonValue::Parse(R"({"spawnedAt":"2024-05-01T10:00:00Z","expireAt":"2024-05-01T10:00:09Z"})"));
    EXPECT_EQ(iso.SpawnedAt, 0);
    EXPECT_EQ(iso.ExpireAt, 0);
    const ArenaTarget ms =
        ArenaTarget::FromJson(JsonValue::Parse(R"({"spawnedAt":1714557600000,"expireAt":1714557609000})"));
    EXPECT_EQ(ms.SpawnedAt, 1714557600000);
    EXPECT_EQ(ms.ExpireAt, 1714557609000);
}

// --- the arena view

TEST(ArenaView, ServerNowIsUnixMillisecondsOfTheServerTime)
{
    // The rule is the reverse of the one for target times: serverTime must be ISO text, and a
    // number counts as no time. Times before 1970 give negative values, so one second before the
    // epoch is -1000. A result of 0 can mean either the epoch itself or no server time.
    const struct
    {
        const char* Json;
        int64_t Expected;
        const char* Why;
    } cases[] = {
        {R"({})", 0, "no server time"},
        {R"({"serverTime":1714557600000})", 0, "a number is not a server time"},
        {R"({"serverTime":"1970-01-01T00:00:01Z"})", 1000, ""},
        {R"({"serverTime":"2024-05-01T10:00:00.250Z"})", 1714557600250, "milliseconds kept"},
        {R"({"serverTime":"1969-12-31T23:59:59Z"})", -1000, "before the epoch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Json) + " " + c.Why);
        EXPECT_EQ(Arena(JsonValue::Parse(c.Json)).ServerNowMs(), c.Expected);
    }
}

TEST(ArenaView, CapturesTheRealtimeArgumentAndKeepsStateAsSent)
{
    const PublicArenaView view = Arena(JsonValue::Parse(R"({"state":" running ","seats":[{"index":1},null],
        "targets":[{"id":5,"key":"kraken"},{"id":6,"key":"not_a_fish"}]})"));
    EXPECT_EQ(view.CapturedAt, kReadAt);
    // The state is neither trimmed nor matched against known names, so the surrounding spaces
    // survive.
    EXPECT_EQ(view.State, " running ");
    // Null elements are kept, so positions in Seats match positions in the JSON array. This is an
    // ASSERT because the indexing below would be out of bounds on a shorter vector.
    ASSERT_EQ(view.Seats.size(), 2u);
    EXPECT_EQ(view.Seats[0].Index, 1);
    EXPECT_EQ(view.Seats[1].Index, 0) << "a null seat is a seat of defaults";
    ASSERT_EQ(view.Targets.size(), 2u);
    EXPECT_EQ(view.Targets[0].Key, "kraken");
    EXPECT_EQ(view.Targets[1].Id, 6);
    EXPECT_EQ(view.Targets[1].Key, "not_a_fish") << "any species key is accepted";

    // Neither member is an array here. The object under "targets" looks like a single target, but
    // it is not wrapped into a list of one.
    const PublicArenaView flat = Arena(JsonValue::Parse(R"({"seats":"x","targets":{"id":1}})"));
    EXPECT_TRUE(flat.Seats.empty());
    EXPECT_TRUE(flat.Targets.empty());
}

TEST(ArenaView, PersonalViewReadsItsArenaAtTheSameInstant)
{
    const PersonalArenaView view = Personal(JsonValue::Parse(
        R"({"arena":{"arenaId":3},"seatIndex":2,"session":{"sessionId":11,"nextShotInMs":-40,"nextShotAt":"2024-05-01T10:00:00Z"}})"));
    // Stops the test if the arena is missing, because using -> on an empty optional is undefined
    // behaviour.
    ASSERT_TRUE(view.Arena.has_value());
    EXPECT_EQ(view.Arena->ArenaId, 3);
    // The nested arena gets the moment that was passed to the personal view, so the two cannot
    // disagree about when the reply was read.
    EXPECT_EQ(view.Arena->CapturedAt, kReadAt);
    EXPECT_EQ(view.SeatIndex, 2);
    ASSERT_TRUE(view.Session.has_value());
    EXPECT_EQ(view.Session->SessionId, 11);
    // The value is not clamped to zero, so code that uses it as a waiting time has to expect
    // negative numbers.
    EXPECT_EQ(view.Session->NextShotInMs, -40) << "the cooldown stays as sent";
    EXPECT_EQ(view.Session->NextShotAt.Ticks(), TicksOf(2024, 5, 1, 10, 0));
}

TEST(ArenaView, MissingOrNullGivesNoneForTheOptionalReaders)
{
    // A default-constructed JsonValue is null, the same as what looking up a missing member gives.
    const JsonValue null;
    EXPECT_FALSE(PublicArenaView::FromJson(null, kReadAt).has_value());
    EXPECT_FALSE(PersonalArenaView::FromJson(null, kReadAt).has_value());
    EXPECT_FALSE(ArenaSession::FromJson(null).has_value());
    EXPECT_FALSE(ArenaShotResult::FromJson(null).has_value());

    // The outer object is present, so the view exists, but its parts may still be none. A null
    // session and an absent arena or seat index give the same result.
    const PersonalArenaView view = Personal(JsonValue::Parse(R"({"session":null})"));
    EXPECT_FALSE(view.Session.has_value());
    EXPECT_FALSE(view.SeatIndex.has_value());
    EXPECT_FALSE(view.Arena.has_value());
}

// --- shots, settlements, events

TEST(ArenaShots, TheReasonIsReadOnlyForAnUnchargedShot)
{
    // Priced is decided first and then controls whether Reason is kept. For
    // {"priced":1,"reason":"x"} the number counts as true, so the reason is dropped; for the
    // string "true" the shot is uncharged and its reason is kept.
    const struct
    {
        const char* Json;
        bool Priced;
        std::optional<std::string> Reason;
        const char* Why;
    } cases[] = {
        {R"({"priced":true,"reason":"too_fast"})", true, std::nullopt, "a charged shot has no reason"},
        {R"({"reason":"target_gone"})", false, "target_gone", "priced absent: uncharged"},
        {R"({"priced":"true","reason":"session_closed"})", false, "session_closed", "a string is not true"},
        {R"({"priced":1,"reason":"x"})", true, std::nullopt, "a non-zero number is true"},
        {R"({"priced":false})", false, std::nullopt, "uncharged without a reason"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Json) + " " + c.Why);
        const ArenaShotResult shot = Shot(JsonValue::Parse(c.Json));
        EXPECT_EQ(shot.Priced, c.Priced);
        EXPECT_EQ(shot.Reason, c.Reason);
    }
}

TEST(ArenaSettlements, AMissingSettlementIsZerosAndNoReason)
{
    // Unlike the session and the shot, a settlement is not optional. Null JSON gives a record of
    // zeros, so a caller cannot tell a missing settlement from a zero one by its numbers.
    const ArenaSettlement settlement = ArenaSettlement::FromJson(JsonValue());
    EXPECT_EQ(settlement.ArenaId, 0);
    EXPECT_EQ(settlement.SessionId, 0);
    EXPECT_EQ(settlement.Reason, std::nullopt);
    EXPECT_TRUE(settlement.Payout.IsZero());
    EXPECT_EQ(settlement.Shots, 0);
}

TEST(ArenaEvents, CarryNameMembersAndTheWholePayload)
{
    const JsonValue payload = JsonValue::Parse(
        R"({"arenaId":4,"gameSlug":"fish_shooting","level":"pro","at":"2024-05-01T10:00:00Z","version":9,"targetId":12})");
    const ArenaEvent event = ArenaEvent::FromJson("fish.killed", payload);
    EXPECT_EQ(event.Name, "fish.killed");
    EXPECT_EQ(event.ArenaId, 4);
    EXPECT_EQ(event.GameSlug, "fish_shooting");
    EXPECT_EQ(event.Level, "pro");
    EXPECT_EQ(event.At.Ticks(), TicksOf(2024, 5, 1, 10, 0));
    EXPECT_EQ(event.Version, 9);
    // Identity, not equal content: the event holds the caller's own node. Keys without a member of
    // their own, such as targetId, stay reachable through it, and later changes to that tree would
    // be visible here too.
    EXPECT_TRUE(event.Payload == payload);

    // The name comes from the argument and not from the payload, so it survives a null payload.
    const ArenaEvent empty = ArenaEvent::FromJson("arena.state", JsonValue());
    EXPECT_EQ(empty.Name, "arena.state");
    EXPECT_EQ(empty.GameSlug, std::nullopt);
    EXPECT_TRUE(empty.Payload.IsNull());
}

// --- stake levels

TEST(ArenaStakeLevels, EnabledIsTrueOnlyWhenAbsentOrTruthy)
{
    // Absent and null differ here: {} is enabled, but an explicit null is not. An indexer returns
    // null for both, so the reader has to tell them apart by presence, for example with Has.
    // Values that are present follow the bool rules: "yes" and 0 are false.
    const struct
    {
        const char* Json;
        bool Expected;
    } cases[] = {
        {R"({})", true},
        {R"({"enabled":null})", false},
        {R"({"enabled":"yes"})", false},
        {R"({"enabled":true})", true},
        {R"({"enabled":0})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Json);
        EXPECT_EQ(ArenaStakeLevel::FromJson(JsonValue::Parse(c.Json)).Enabled, c.Expected);
    }
}

TEST(ArenaStakeLevels, ListReadsEveryElementOfAnArrayAndNothingElse)
{
    // The elements cover a disabled level, a normal one, one with empty text and a null. Four in
    // must be four out, so callers have to handle nameless and disabled levels themselves.
    const std::vector<ArenaStakeLevel> levels = ArenaStakeLevel::ListFromJson(
        JsonValue::Parse(R"([{"level":"micro","enabled":false},{"level":"pro"},{"level":""},null])"));
    ASSERT_EQ(levels.size(), 4u) << "none skipped, not even nameless ones";
    EXPECT_FALSE(levels[0].Enabled);
    EXPECT_EQ(levels[1].Level, "pro");
    EXPECT_TRUE(levels[1].Enabled);
    EXPECT_EQ(levels[2].Level, "");
    // The null element has no name, while the one before it has an empty name; the two remain
    // distinguishable.
    EXPECT_EQ(levels[3].Level, std::nullopt);
    // A null element has no "enabled" member, so it gets the value for an absent one, which is
    // true.
    EXPECT_TRUE(levels[3].Enabled);

    // The object row has a proper list under "levels", but the reader does not look inside; the
    // caller must pass the array itself.
    for (const char* notAnArray : {"null", R"({"levels":[{"level":"pro"}]})", R"("pro")"}) {
        SCOPED_TRACE(notAnArray);
        EXPECT_TRUE(ArenaStakeLevel::ListFromJson(JsonValue::Parse(notAnArray)).empty());
    }
    EXPECT_TRUE(ArenaStakeLevel::ListFromJson(JsonValue()).empty());
}

} // namespace
} // namespace Casino::Models
