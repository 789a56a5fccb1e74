/*
 * Checks how round events, settled bets and pick windows are built from JSON payloads. The first
 * group hands each member, as a small lambda, to a shared helper together with the inputs of its
 * kind, so a new member needs only one more row. The later groups cover what depends on more than
 * one plain key: countdowns, personal settlements and bonus picks. Records that carry a countdown,
 * directly or in a pick window, also take the time of receipt, which the wrappers at the top fix
 * at one value; the others are read from the payload alone.
 */
#include "Models/RecordReadingInputs.h"

#include "Models/RoundEvents.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Casino::Models {
namespace {

using Net::JsonValue;
using namespace RecordTesting;

// Seconds on the realtime clock. It is not zero, so a receipt time lost on the way to a deadline
// would show up in the countdown tests.
constexpr double kReceivedAt = 100.0;

// The base stands only inside an event, so no event is ever sliced to its base.
static_assert(!std::is_default_constructible_v<RoundEventBase>);
static_assert(!std::is_copy_constructible_v<RoundEventBase>);
// Forbidding copies of the base must not forbid copies of the events themselves.
static_assert(std::is_copy_constructible_v<RoundSettledEvent>);

// Fills in the receipt time, which leaves the one-argument form that the member lambdas call; the
// wrappers below do the same for their records.
RoundOpenEvent Open(const JsonValue& j)
{
    return RoundOpenEvent::FromJson(j, kReceivedAt);
}
RoundLockedEvent Locked(const JsonValue& j)
{
    return RoundLockedEvent::FromJson(j, kReceivedAt);
}
RoundSettledEvent Settled(const JsonValue& j)
{
    return RoundSettledEvent::FromJson(j, kReceivedAt);
}
RoundBonusEvent Bonus(const JsonValue& j)
{
    return RoundBonusEvent::FromJson(j, kReceivedAt);
}
// FromJson gives an optional here, and value() throws when it is empty, as it is for a null
// payload. Use this only with payloads that hold a window.
RoundPickWindow Pick(const JsonValue& j)
{
    return RoundPickWindow::FromJson(j, kReceivedAt).value();
}

// --- every member through the readings of its kind

TEST(RoundEventReadings, LongMembers)
{
    // Each row holds a label, the JSON key and a lambda that reads a new record from the payload.
    // Several records read "roundId", but each has its own FromJson, so each needs its own row.
    const MemberReader<int64_t> members[] = {
        {"RoundOpenEvent.RoundId", "roundId", [](const JsonValue& j) { return Open(j).RoundId; }},
        {"RoundLockedEvent.RoundId", "roundId", [](const JsonValue& j) { return Locked(j).RoundId; }},
        {"RoundDrawnEvent.RoundId", "roundId",
         [](const JsonValue& j) { return RoundDrawnEvent::FromJson(j).RoundId; }},
        {"RoundSettledEvent.RoundId", "roundId", [](const JsonValue& j) { return Settled(j).RoundId; }},
        {"RoundBetEvent.RoundId", "roundId",
         [](const JsonValue& j) { return RoundBetEvent::FromJson(j).RoundId; }},
        {"RoundCashoutEvent.RoundId", "roundId",
         [](const JsonValue& j) { return RoundCashoutEvent::FromJson(j).RoundId; }},
        {"RoundBonusEvent.RoundId", "roundId", [](const JsonValue& j) { return Bonus(j).RoundId; }},
        {"SettledBet.BetId", "betId", [](const JsonValue& j) { return SettledBet::FromJson(j).BetId; }},
    };
    ExpectEveryReading<int64_t>(members, kLongInputs);
}

TEST(RoundEventReadings, IntMembers)
{
    // UserId is read as an int32_t, unlike the round and bet ids, so it belongs with the counts.
    const MemberReader<int32_t> members[] = {
        {"RoundSettledEvent.BetCount", "betCount", [](const JsonValue& j) { return Settled(j).BetCount; }},
        {"RoundSettledEvent.UserId", "userId", [](const JsonValue& j) { return Settled(j).UserId; }},
        {"RoundCashoutEvent.CashoutCount", "cashoutCount",
         [](const JsonValue& j) { return RoundCashoutEvent::FromJson(j).CashoutCount; }},
        {"RoundBetEvent.BetCount", "betCount",
         [](const JsonValue& j) { return RoundBetEvent::FromJson(j).BetCount; }},
        {"RoundPickWindow.Targets", "targets", [](const JsonValue& j) { return Pick(j).Targets; }},
    };
    ExpectEveryReading<int32_t>(members, kIntInputs);
}

TEST(RoundEventReadings, TextMembers)
{
    // In the RoundPickWindow row the payload is the window itself, not an object with the window
    // under "pick".
    const MemberReader<std::string> members[] = {
        {"RoundOpenEvent.GameSlug", "gameSlug", [](const JsonValue& j) { return Open(j).GameSlug; }},
        {"RoundSettledEvent.GameSlug", "gameSlug", [](const JsonValue& j) { return Settled(j).GameSlug; }},
        {"RoundCashoutEvent.DisplayName", "displayName",
         [](const JsonValue& j) { return RoundCashoutEvent::FromJson(j).DisplayName; }},
        {"RoundBetEvent.DisplayName", "displayName",
         [](const JsonValue& j) { return RoundBetEvent::FromJson(j).DisplayName; }},
        {"RoundBonusEvent.Bonus", "bonus", [](const JsonValue& j) { return Bonus(j).Bonus; }},
        {"RoundPickWindow.Kind", "kind", [](const JsonValue& j) { return Pick(j).Kind; }},
    };
    ExpectEveryReading<std::string>(members, kPlainTextInputs);
}

TEST(RoundEventReadings, BoolMembers)
{
    // RoundSettledEvent.IsPersonal is not listed, because it comes from the presence of "bets" and
    // not from a bool of its own; it is tested further down.
    const MemberReader<bool> members[] = {
        {"SettledBet.Won", "won", [](const JsonValue& j) { return SettledBet::FromJson(j).Won; }},
    };
    ExpectEveryReading<bool>(members, kBoolInputs);
}

TEST(RoundEventReadings, MoneyMembers)
{
    // Comparing wire text checks the amount and its four decimals together.
    const MemberReader<std::string> members[] = {
        {"RoundOpenEvent.MinStake", "minStake", [](const JsonValue& j) { return Open(j).MinStake.ToWire(); }},
        {"RoundOpenEvent.MaxStake", "maxStake", [](const JsonValue& j) { return Open(j).MaxStake.ToWire(); }},
        {"SettledBet.Stake", "stake",
         [](const JsonValue& j) { return SettledBet::FromJson(j).Stake.ToWire(); }},
        {"SettledBet.Payout", "payout",
         [](const JsonValue& j) { return SettledBet::FromJson(j).Payout.ToWire(); }},
        {"RoundCashoutEvent.Payout", "payout",
         [](const JsonValue& j) { return RoundCashoutEvent::FromJson(j).Payout.ToWire(); }},
        {"RoundBetEvent.Stake", "stake",
         [](const JsonValue& j) { return RoundBetEvent::FromJson(j).Stake.ToWire(); }},
    };
    ExpectEveryReading<std::string>(members, kMoneyInputs);
}

TEST(RoundEventReadings, OptionalMoneyMembers)
{
    // A settlement without a balance must stay different from one with a balance of zero, so the
    // member is optional and OptionalWire renders both states as text.
    const MemberReader<std::string> members[] = {
        {"RoundSettledEvent.Balance", "balance",
         [](const JsonValue& j) { return OptionalWire(Settled(j).Balance); }},
    };
    ExpectEveryReading<std::string>(members, kNullableMoneyInputs);
}

TEST(RoundEventReadings, MultiplierMembers)
{
    // Wire text also shows the scale, so a "2.00" that came back as "2" would fail here.
    const MemberReader<std::string> members[] = {
        {"SettledBet.Multiplier", "multiplier",
         [](const JsonValue& j) { return SettledBet::FromJson(j).Multiplier.ToWire(); }},
        {"RoundCashoutEvent.Multiplier", "multiplier",
         [](const JsonValue& j) { return RoundCashoutEvent::FromJson(j).Multiplier.ToWire(); }},
    };
    ExpectEveryReading<std::string>(members, kMultiplierInputs);
}

TEST(RoundEventReadings, TimeMembers)
{
    // Ticks compare the instant itself, with no text format in between. Deadlines such as LocksIn
    // are missing here because each is built from a pair of keys, which the countdown tests cover.
    const MemberReader<int64_t> members[] = {
        {"RoundOpenEvent.At", "at", [](const JsonValue& j) { return Open(j).At.Ticks(); }},
        {"RoundDrawnEvent.At", "at",
         [](const JsonValue& j) { return RoundDrawnEvent::FromJson(j).At.Ticks(); }},
        {"RoundOpenEvent.OpensAt", "opensAt", [](const JsonValue& j) { return Open(j).OpensAt.Ticks(); }},
        {"RoundPickWindow.OpensAt", "opensAt", [](const JsonValue& j) { return Pick(j).OpensAt.Ticks(); }},
    };
    ExpectEveryReading<int64_t>(members, kTimeInputs);
}

TEST(RoundEventReadings, JsonMembersShareThePayloadTree)
{
    // These members may hold any kind of JSON, so they are checked against the payload's own node
    // instead of a list of typed readings.
    ExpectRawMember("RoundDrawnEvent.Outcome", "outcome",
                    [](const JsonValue& j) { return RoundDrawnEvent::FromJson(j).Outcome; });
    ExpectRawMember("RoundSettledEvent.Outcome", "outcome",
                    [](const JsonValue& j) { return Settled(j).Outcome; });
    ExpectRawMember("SettledBet.Selection", "selection",
                    [](const JsonValue& j) { return SettledBet::FromJson(j).Selection; });
}

TEST(RoundEventReadings, EveryEventKeepsItsWholePayload)
{
    // Raw is the way to keys that have no member of their own, so it must hold the object as
    // received, nested parts included.
    const JsonValue payload = JsonValue::Parse(R"({"roundId":5,"extra":{"n":1}})");
    EXPECT_TRUE(Open(payload).Raw == payload);
    EXPECT_TRUE(Locked(payload).Raw == payload);
    EXPECT_TRUE(RoundDrawnEvent::FromJson(payload).Raw == payload);
    EXPECT_TRUE(Settled(payload).Raw == payload);
    EXPECT_TRUE(RoundBetEvent::FromJson(payload).Raw == payload);
    EXPECT_TRUE(RoundCashoutEvent::FromJson(payload).Raw == payload);
    EXPECT_TRUE(Bonus(payload).Raw == payload);
    EXPECT_TRUE(RoundOpenEvent{}.Raw.IsNull()) << "the shared Null before reading";
}

// --- countdowns

TEST(RoundEventCountdowns, EachDeadlineReadsItsOwnKeyPairAtTheReceiptTime)
{
    // All four pairs sit in one payload with different numbers, so a record that read a
    // neighbour's key would give itself away: DrawsIn has to show 2000 ms and second 2, not 1000
    // and 1.
    const JsonValue payload = JsonValue::Parse(R"({
        "locksAt":"2024-05-01T10:00:01Z","locksInMs":1000,
        "drawsAt":"2024-05-01T10:00:02Z","drawsInMs":2000,
        "nextRoundAt":"2024-05-01T10:00:03Z","nextRoundInMs":3000,
        "closesAt":"2024-05-01T10:00:04Z","closesInMs":4000})");
    const struct
    {
        const char* Member;
        // Held by value, because the event it is taken from is a temporary that is gone once the
        // row is built.
        Deadline Read;
        int64_t Ms;
        int Second;
    } cases[] = {
        {"RoundOpenEvent.LocksIn", Open(payload).LocksIn, 1000, 1},
        {"RoundLockedEvent.DrawsIn", Locked(payload).DrawsIn, 2000, 2},
        {"RoundSettledEvent.NextRoundIn", Settled(payload).NextRoundIn, 3000, 3},
        {"RoundPickWindow.ClosesIn", Pick(payload).ClosesIn, 4000, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Member);
        EXPECT_EQ(c.Read.RemainingAtReceiptMs(), c.Ms);
        EXPECT_EQ(c.Read.ServerTime(), Platform::DateTime(2024, 5, 1, 10, 0, c.Second));
        // The receipt time is stored and not computed, so the doubles can be compared exactly.
        EXPECT_EQ(c.Read.ReceivedAtRealtime(), kReceivedAt);
    }
}

TEST(RoundEventCountdowns, TheLockCountdownRunsOnTheRealtimeClockFromReceipt)
{
    const RoundOpenEvent open = Open(JsonValue::Parse(R"({"locksInMs":8000,"locksAt":1714557600000})"));
    EXPECT_TRUE(open.LocksIn.IsSet());
    // Received at 100.0 with 8000 ms to go: by 104.5 there are 4500 ms gone and 3500 left. At
    // 200.0 the sum would be -92000, which is held at 0.
    EXPECT_EQ(open.LocksIn.RemainingMs(104.5), 3500);
    EXPECT_EQ(open.LocksIn.RemainingMs(200.0), 0) << "never below zero";
    EXPECT_TRUE(open.LocksIn.ServerTime().IsZero()) << "a number in the absolute key is not a time";

    const RoundOpenEvent absent = Open(JsonValue::Parse("{}"));
    // An unset deadline also has 0 ms remaining, so only IsSet() tells "no deadline" from "run
    // out".
    EXPECT_FALSE(absent.LocksIn.IsSet());
    EXPECT_EQ(absent.LocksIn.RemainingMs(kReceivedAt), 0);
}

// --- settlements

TEST(RoundSettledEvent, PersonalExactlyWhenThePayloadHasBets)
{
    // IsPersonal follows the "bets" key and Bets follows its content, so the two are separate
    // facts: a personal settlement can have an empty list, and an empty list does not prove a
    // public one.
    const struct
    {
        const char* Json;
        bool Personal;
        size_t Bets;
        const char* Why;
    } cases[] = {
        {R"({"roundId":1})", false, 0, "the public settlement"},
        {R"({"bets":[]})", true, 0, "personal with no bets"},
        {R"({"bets":null})", true, 0, "the key alone makes it personal"},
        {R"({"bets":{"betId":1}})", true, 0, "not an array: no bets"},
        {R"({"bets":[{"betId":1},null,{"betId":3}]})", true, 3, "one per element, even null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Json) + ": " + c.Why);
        const RoundSettledEvent settled = Settled(JsonValue::Parse(c.Json));
        EXPECT_EQ(settled.IsPersonal, c.Personal);
        EXPECT_EQ(settled.Bets.size(), c.Bets);
    }
}

TEST(RoundSettledEvent, ReadsThePlayersBetsInOrderAndKeepsFairnessReadable)
{
    // The bets mix text and number stakes, and the second one leaves out multiplier, payout and
    // selection, so complete and sparse elements are read side by side.
    const JsonValue payload = JsonValue::Parse(R"({"roundId":9,"gameSlug":"crash","balance":"12.5",
        "fairness":{"serverSeed":"abc","seedHash":"h"},
        "bets":[{"betId":1,"stake":"10","multiplier":"2.00","payout":"20","won":true,"selection":"red"},
                {"betId":2,"stake":5,"won":false}]})");
    const RoundSettledEvent settled = Settled(payload);

    // Stops the test here if the count is off, since indexing past the end below would be
    // undefined.
    ASSERT_EQ(settled.Bets.size(), 2u);
    EXPECT_EQ(settled.Bets[0].BetId, 1);
    EXPECT_EQ(settled.Bets[0].Payout, Money(Platform::Decimal(20)));
    EXPECT_EQ(settled.Bets[0].Multiplier.ToWire(), "2.00");
    EXPECT_TRUE(settled.Bets[0].Won);
    EXPECT_EQ(settled.Bets[0].Selection.AsString(), "red");
    EXPECT_EQ(settled.Bets[1].BetId, 2);
    EXPECT_FALSE(settled.Bets[1].Won);
    EXPECT_TRUE(settled.Bets[1].Selection.IsNull());
    ASSERT_TRUE(settled.Balance.has_value());
    EXPECT_EQ(settled.Balance->ToWire(), "12.5000");
    // The fairness data is reached through Raw, by key.
    EXPECT_EQ(settled.Raw["fairness"]["serverSeed"].AsString(), "abc");
}

// An event can also be built by hand without a payload, so its defaults have to be usable: null
// JSON, no bets and no balance.
TEST(RoundSettledEvent, ANewOneIsEmptyAndFillable)
{
    RoundSettledEvent settled;
    EXPECT_TRUE(settled.Outcome.IsNull());
    EXPECT_TRUE(settled.Bets.empty());
    EXPECT_FALSE(settled.Balance.has_value());
    settled.Bets.push_back(SettledBet{});
    // A default SettledBet likewise starts with a null Selection that can be queried at once.
    EXPECT_TRUE(settled.Bets.front().Selection.IsNull());
}

// --- bonus picks

TEST(RoundBonusEvent, APickWindowOnlyWhenThePickIsAValue)
{
    // A null "pick" counts as no pick, whereas for "bets" in a settlement the key alone is enough.
    EXPECT_FALSE(Bonus(JsonValue::Parse(R"({"bonus":"wheel"})")).Pick.has_value()) << "absent";
    EXPECT_FALSE(Bonus(JsonValue::Parse(R"({"bonus":"wheel","pick":null})")).Pick.has_value()) << "JSON null";
    const RoundBonusEvent bonus = Bonus(JsonValue::Parse(R"({"bonus":"wheel","pick":{"kind":"index"}})"));
    ASSERT_TRUE(bonus.Pick.has_value());
    EXPECT_TRUE(bonus.Pick->IsIndex());
    EXPECT_EQ(bonus.Bonus, "wheel");
}

TEST(RoundPickWindow, OptionsKeepTheirPlacesAndMissingEntries)
{
    // Scalars turn into text, while null and the nested array leave an empty entry instead of
    // being dropped. Positions therefore match the payload: true stays at index 3, where dropping
    // the null would move it to 2.
    const RoundPickWindow pick = Pick(JsonValue::Parse(R"({"options":["a",5,null,true,[1]]})"));
    const std::vector<std::optional<std::string>> expected = {"a", "5", std::nullopt, "true", std::nullopt};
    EXPECT_EQ(pick.Options, expected);
    EXPECT_TRUE(Pick(JsonValue::Parse(R"({"options":"a"})")).Options.empty()) << "not an array";
}

TEST(RoundPickWindow, KindTestsAreExact)
{
    // The comparison minds case and spaces, and a kind may match neither test, so code that
    // branches on them needs a path for "neither".
    const struct
    {
        const char* Kind;
        bool Index;
        bool Flapper;
    } cases[] = {
        {"index", true, false},     {"flapper", false, true}, {"Index", false, false},
        {"flapper ", false, false}, {"", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kind);
        RoundPickWindow pick;
        // Set directly, so that only the two tests are exercised and not the JSON reading.
        pick.Kind = c.Kind;
        EXPECT_EQ(pick.IsIndex(), c.Index);
        EXPECT_EQ(pick.IsFlapper(), c.Flapper);
    }
    // A null value gives no window at all, not a window of defaults; this is the case in which
    // Pick() above would throw.
    EXPECT_FALSE(RoundPickWindow::FromJson(JsonValue(), kReceivedAt).has_value());
}

} // namespace
} // namespace Casino::Models
