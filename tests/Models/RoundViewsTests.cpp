/*
 * Checks the records that describe a round to a new subscriber, SubscribeAck with its nested
 * RoundView, bets, cash-outs and bonus, and also the balance change event. Single members go
 * through the shared input lists for their kind, and the later tests cover phases, countdowns,
 * nested parts and optional ids. The receipt time given to SubscribeAck has to travel down to the
 * deadlines inside its round and its bonus pick, so those are checked through the whole answer.
 * Much of the rest pins down where an absent key and an explicit null differ.
 */
#include "Models/RecordReadingInputs.h"

#include "Models/BalanceChangedEvent.h"
#include "Models/RoundPhase.h"
#include "Models/RoundViews.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Models {
namespace {

using Net::JsonValue;
using namespace RecordTesting;

// In seconds, while the countdowns are in milliseconds: asking at kReceivedAt + 0.5 takes 500 ms
// off.
constexpr double kReceivedAt = 50.0;

// Returns the record itself and not an optional, because even a null answer reads as an ack that
// is not ok.
SubscribeAck Ack(const JsonValue& j)
{
    return SubscribeAck::FromJson(j, kReceivedAt);
}
// value() throws if the payload gives no view, so pass only payloads that hold one.
RoundView View(const JsonValue& j)
{
    return RoundView::FromJson(j, kReceivedAt).value();
}

// --- every member through the readings of its kind

TEST(RoundViewReadings, LongMembers)
{
    // BalanceChangedEvent's RoundId and BetId are optional and treat null differently, so they
    // have their own test at the end.
    const MemberReader<int64_t> members[] = {
        {"RoundView.RoundId", "roundId", [](const JsonValue& j) { return View(j).RoundId; }},
    };
    ExpectEveryReading<int64_t>(members, kLongInputs);
}

TEST(RoundViewReadings, IntMembers)
{
    // BetCount is read from its own key and not worked out from the length of "bets".
    const MemberReader<int32_t> members[] = {
        {"SubscribeAck.BetCount", "betCount", [](const JsonValue& j) { return Ack(j).BetCount; }},
        {"BalanceChangedEvent.UserId", "userId",
         [](const JsonValue& j) { return BalanceChangedEvent::FromJson(j).UserId; }},
    };
    ExpectEveryReading<int32_t>(members, kIntInputs);
}

TEST(RoundViewReadings, TextMembers)
{
    // ReasonRaw is read from "reason", the same key that Reason is parsed from.
    const MemberReader<std::string> members[] = {
        {"RoundView.GameSlug", "gameSlug", [](const JsonValue& j) { return View(j).GameSlug; }},
        {"RoundBetView.DisplayName", "displayName",
         [](const JsonValue& j) { return RoundBetView::FromJson(j).DisplayName; }},
        {"SubscribeAck.GameSlug", "gameSlug", [](const JsonValue& j) { return Ack(j).GameSlug; }},
        {"SubscribeAck.Error", "error", [](const JsonValue& j) { return Ack(j).Error; }},
        {"BalanceChangedEvent.Currency", "currency",
         [](const JsonValue& j) { return BalanceChangedEvent::FromJson(j).Currency; }},
        {"BalanceChangedEvent.ReasonRaw", "reason",
         [](const JsonValue& j) { return BalanceChangedEvent::FromJson(j).ReasonRaw; }},
        {"BalanceChangedEvent.GameSlug", "gameSlug",
         [](const JsonValue& j) { return BalanceChangedEvent::FromJson(j).GameSlug; }},
    };
    ExpectEveryReading<std::string>(members, kPlainTextInputs);
}

TEST(RoundViewReadings, BoolMembers)
{
    const MemberReader<bool> members[] = {
        {"SubscribeAck.Ok", "ok", [](const JsonValue& j) { return Ack(j).Ok; }},
    };
    ExpectEveryReading<bool>(members, kBoolInputs);
}

TEST(RoundViewReadings, MoneyMembers)
{
    // Balance is plain money here, so an absent key reads as zero, while RoundSettledEvent keeps
    // its balance optional.
    const MemberReader<std::string> members[] = {
        {"RoundBetView.Stake", "stake",
         [](const JsonValue& j) { return RoundBetView::FromJson(j).Stake.ToWire(); }},
        {"BalanceChangedEvent.Balance", "balance",
         [](const JsonValue& j) { return BalanceChangedEvent::FromJson(j).Balance.ToWire(); }},
        {"BalanceChangedEvent.Delta", "delta",
         [](const JsonValue& j) { return BalanceChangedEvent::FromJson(j).Delta.ToWire(); }},
    };
    ExpectEveryReading<std::string>(members, kMoneyInputs);
}

TEST(RoundViewReadings, OptionalMoneyMembers)
{
    // Unlike RoundOpenEvent's limits, these are optional, so a missing limit is not taken for a
    // limit of zero.
    const MemberReader<std::string> members[] = {
        {"SubscribeAck.MinStake", "minStake",
         [](const JsonValue& j) { return OptionalWire(Ack(j).MinStake); }},
        {"SubscribeAck.MaxStake", "maxStake",
         [](const JsonValue& j) { return OptionalWire(Ack(j).MaxStake); }},
    };
    ExpectEveryReading<std::string>(members, kNullableMoneyInputs);
}

TEST(RoundViewReadings, TimeMembers)
{
    // Only OpensAt is a plain time in the view; locking, drawing and ending are deadlines and are
    // tested below.
    const MemberReader<int64_t> members[] = {
        {"RoundView.OpensAt", "opensAt", [](const JsonValue& j) { return View(j).OpensAt.Ticks(); }},
        {"BalanceChangedEvent.At", "at",
         [](const JsonValue& j) { return BalanceChangedEvent::FromJson(j).At.Ticks(); }},
    };
    ExpectEveryReading<int64_t>(members, kTimeInputs);
}

TEST(RoundViewReadings, JsonMembersShareThePayloadTree)
{
    ExpectRawMember("RoundView.Outcome", "outcome", [](const JsonValue& j) { return View(j).Outcome; });
    const JsonValue payload = JsonValue::Parse(R"({"balance":"1"})");
    EXPECT_TRUE(BalanceChangedEvent::FromJson(payload).Raw == payload);
}

// --- round views

TEST(RoundView, EachCountdownReadsItsOwnKeys)
{
    // Three states in one payload: nothing for the lock, only the relative key for the draw and
    // only the absolute key for the end.
    const RoundView view = View(JsonValue::Parse(R"({"drawsInMs":2000,"endsAt":"2024-05-01T10:00:00Z"})"));
    EXPECT_FALSE(view.LocksIn.IsSet());
    EXPECT_EQ(view.DrawsIn.RemainingAtReceiptMs(), 2000);
    // Half a second after receipt, 2000 - 500 leaves 1500 ms.
    EXPECT_EQ(view.DrawsIn.RemainingMs(kReceivedAt + 0.5), 1500);
    EXPECT_TRUE(view.DrawsIn.ServerTime().IsZero());
    // A server time is not turned into a countdown, so this deadline is set and still has 0 ms
    // remaining.
    EXPECT_EQ(view.EndsIn.RemainingAtReceiptMs(), 0);
    EXPECT_EQ(view.EndsIn.ServerTime(), Platform::DateTime(2024, 5, 1, 10, 0, 0));
    EXPECT_TRUE(view.EndsIn.IsSet()) << "a server time alone sets a deadline";
}

TEST(RoundPhases, OnlyTheExactLowerCaseTextsAreKnown)
{
    // An empty optional stands for a payload without a phase text and gives Unknown, just as an
    // unlisted text does.
    const struct
    {
        std::optional<std::string_view> Text;
        RoundPhase Expected;
    } cases[] = {
        {"open", RoundPhase::Open},       {"locked", RoundPhase::Locked},      {"drawn", RoundPhase::Drawn},
        {"settled", RoundPhase::Settled}, {"LOCKED", RoundPhase::Unknown},     {"open ", RoundPhase::Unknown},
        {"", RoundPhase::Unknown},        {std::nullopt, RoundPhase::Unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Text.value_or("(none)")));
        EXPECT_EQ(RoundPhases::Parse(c.Text), c.Expected);
    }
    // The same parsing, now reached through the record's "phase" key.
    EXPECT_EQ(View(JsonValue::Parse(R"({"phase":"drawn"})")).Phase, RoundPhase::Drawn);
    EXPECT_EQ(View(JsonValue::Parse(R"({"phase":2})")).Phase, RoundPhase::Unknown)
        << "a number is no phase text";
}

// --- subscription answers

TEST(SubscribeAck, ReadsTheRoundBetsAndCashoutsOfAFullAnswer)
{
    // The stakes come once as text and once as a number, and the cash-out carries its own round id
    // besides the round's.
    const SubscribeAck ack = Ack(JsonValue::Parse(R"({"ok":true,"gameSlug":"crash","betCount":2,
        "round":{"roundId":7,"phase":"open","locksInMs":4000},
        "bets":[{"displayName":"ana","stake":"5"},{"displayName":"bo","stake":10}],
        "cashouts":[{"roundId":7,"displayName":"cy","multiplier":"1.50","payout":"15","cashoutCount":1}]})"));
    EXPECT_TRUE(ack.Ok);
    // Ends the test before the arrow below is used on an empty optional; the size checks guard the
    // indexing in the same way.
    ASSERT_TRUE(ack.Round.has_value());
    EXPECT_EQ(ack.Round->RoundId, 7);
    EXPECT_EQ(ack.Round->Phase, RoundPhase::Open);
    // The round had 4000 ms left at receipt, so one second later 3000 remain.
    EXPECT_EQ(ack.Round->LocksIn.RemainingMs(kReceivedAt + 1.0), 3000) << "pinned at the answer's receipt";
    ASSERT_EQ(ack.Bets.size(), 2u);
    EXPECT_EQ(ack.Bets[1].DisplayName, "bo");
    EXPECT_EQ(ack.Bets[1].Stake.ToWire(), "10.0000");
    ASSERT_EQ(ack.Cashouts.size(), 1u);
    EXPECT_EQ(ack.Cashouts[0].RoundId, 7) << "cash-outs are read by the event's own rules, base fields too";
    EXPECT_EQ(ack.Cashouts[0].Multiplier.ToWire(), "1.50");
    EXPECT_EQ(ack.Cashouts[0].CashoutCount, 1);
    EXPECT_FALSE(ack.Bonus.has_value());
}

TEST(SubscribeAck, MissingPartsGiveDefaultsNotFailures)
{
    // Covers three ways for a part to be missing: "round" is null, "bets" is an object instead of
    // an array, and "cashouts" is absent.
    const SubscribeAck refused = Ack(JsonValue::Parse(R"({"error":"unknown_game","round":null,"bets":{}})"));
    EXPECT_FALSE(refused.Ok) << "no ok means not ok";
    EXPECT_EQ(refused.Error, "unknown_game");
    EXPECT_FALSE(refused.Round.has_value());
    EXPECT_TRUE(refused.Bets.empty());
    EXPECT_TRUE(refused.Cashouts.empty());

    // JsonValue() is JSON null, so even an answer with no object at all must read without an
    // exception.
    const SubscribeAck empty = Ack(JsonValue());
    EXPECT_FALSE(empty.Ok);
    EXPECT_FALSE(empty.Round.has_value());
    EXPECT_FALSE(empty.MinStake.has_value());
}

TEST(SubscribeAck, AnyBonusKeyGivesABonusRecord)
{
    // The key alone decides here, whereas a null "round" gives no Round. Code that needs a real
    // bonus has to look inside the record, not just at has_value().
    const struct
    {
        const char* Json;
        bool HasBonus;
        const char* Why;
    } cases[] = {
        {R"({"ok":true})", false, "no key, no bonus"},
        {R"({"bonus":null})", true, "JSON null still gives a record of defaults"},
        {R"({"bonus":{"roundId":4,"bonus":"coin","pick":{"kind":"flapper","closesInMs":900}}})", true,
         "a bonus"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Json) + ": " + c.Why);
        EXPECT_EQ(Ack(JsonValue::Parse(c.Json)).Bonus.has_value(), c.HasBonus);
    }
    const SubscribeAck nullBonus = Ack(JsonValue::Parse(R"({"bonus":null})"));
    // The record made from null holds defaults, with round id 0 and no pick.
    EXPECT_EQ(nullBonus.Bonus->RoundId, 0);
    EXPECT_FALSE(nullBonus.Bonus->Pick.has_value());

    // Refers to the table by position, so the full bonus has to stay the third row.
    const SubscribeAck live = Ack(JsonValue::Parse(cases[2].Json));
    EXPECT_EQ(live.Bonus->Bonus, "coin");
    ASSERT_TRUE(live.Bonus->Pick.has_value());
    EXPECT_TRUE(live.Bonus->Pick->IsFlapper());
    // Asked at the moment of receipt, so the full 900 ms remain; this holds only if the receipt
    // time reached the window two levels down.
    EXPECT_EQ(live.Bonus->Pick->ClosesIn.RemainingMs(kReceivedAt), 900);
}

// --- balance changes

TEST(BalanceChangedEvent, ReasonsAreExactAndTheRawTextStays)
{
    // Matching minds the case, so "Win" is Unknown. An unlisted reason and an absent one share
    // that value, and only ReasonRaw tells them apart: "bonus" against an empty text.
    const struct
    {
        const char* Json;
        BalanceChangeReason Reason;
        const char* Raw;
    } cases[] = {
        {R"({"reason":"bet"})", BalanceChangeReason::Bet, "bet"},
        {R"({"reason":"win"})", BalanceChangeReason::Win, "win"},
        {R"({"reason":"refund"})", BalanceChangeReason::Refund, "refund"},
        {R"({"reason":"Win"})", BalanceChangeReason::Unknown, "Win"},
        {R"({"reason":"bonus"})", BalanceChangeReason::Unknown, "bonus"},
        {R"({})", BalanceChangeReason::Unknown, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Json);
        const BalanceChangedEvent change = BalanceChangedEvent::FromJson(JsonValue::Parse(c.Json));
        EXPECT_EQ(change.Reason, c.Reason);
        EXPECT_EQ(change.ReasonRaw, c.Raw);
    }
}

TEST(BalanceChangedEvent, OptionalIdsCountAnExplicitNullAsZero)
{
    // has_value() says that the key was present, not that its id could be read: null and "abc"
    // both give 0, and only an absent key gives no value.
    const struct
    {
        const char* Lexeme;
        std::optional<int64_t> Expected;
        const char* Why;
    } cases[] = {
        {nullptr, std::nullopt, "an absent key has no value"},
        {"null", 0, "JSON null is a value of 0, unlike a history entry's round id"},
        {"12", 12, "a number"},
        {"\"12\"", 12, "a numeric string"},
        {"\"abc\"", 0, "an unreadable text is 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Lexeme ? c.Lexeme : "(absent)") + ": " + c.Why);
        // Both ids follow the same rule, so each case is run through the two keys in turn.
        EXPECT_EQ(BalanceChangedEvent::FromJson(Holding("roundId", c.Lexeme)).RoundId, c.Expected);
        EXPECT_EQ(BalanceChangedEvent::FromJson(Holding("betId", c.Lexeme)).BetId, c.Expected);
    }
}

} // namespace
} // namespace Casino::Models
