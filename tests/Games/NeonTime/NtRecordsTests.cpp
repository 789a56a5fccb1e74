/*
 * Feeds JSON to the outcome and pick records and checks what they hold when a part is absent, null
 * or of another kind. The value of an unset index differs between the records and between their
 * failure cases, so the checks pin each one down.
 */
#include "Games/NeonTime/NtOutcome.h"
#include "Games/NeonTime/NtPickRecords.h"

#include "Json/JsonValue.h"

#include <gtest/gtest.h>

namespace Casino::Games::NeonTime {
namespace {

TEST(NtOutcome, ReadsTheDetailOfItsBonusOnly)
{
    const NtOutcome duel = NtOutcome::FromJson(Net::JsonValue::Parse(
        R"({"position":10,"landed":"duel","bonus":{"type":"duel","side":"right","slot":5}})"));
    EXPECT_EQ(duel.DuelSide, "right");
    // The duel's detail also has a slot, 5, but it is not taken for a vault slot, which stays at
    // -1.
    EXPECT_EQ(duel.VaultSlot, -1);
    EXPECT_TRUE(duel.IsBonus());

    const NtOutcome vault = NtOutcome::FromJson(
        Net::JsonValue::Parse(R"({"position":20,"landed":"vault","bonus":{"type":"vault","slot":99}})"));
    // The slot is kept as sent, without being limited to a range.
    EXPECT_EQ(vault.VaultSlot, 99);
    EXPECT_EQ(vault.DuelSide, "");

    const NtOutcome number = NtOutcome::FromJson(Net::JsonValue::Parse(R"({"position":1,"landed":"n1"})"));
    EXPECT_TRUE(number.IsPresent());
    EXPECT_FALSE(number.IsBonus());
    EXPECT_EQ(number.VaultSlot, -1);

    const NtOutcome absent = NtOutcome::FromJson(Net::JsonValue());
    EXPECT_FALSE(absent.IsPresent());
    EXPECT_EQ(absent.VaultSlot, 0) << "an absent outcome has ints 0, not -1";
}

TEST(NtPickView, ReadsTheStallWindow)
{
    const NtPickView view = NtPickView::FromJson(
        Net::JsonValue::Parse(
            R"({"pick":{"betId":8,"roundId":3,"bonus":"bazaar_dash","kind":"index","targets":100,)"
            R"("closesInMs":5000,"pick":{"kind":"index","index":41}}})"),
        10.0);
    EXPECT_TRUE(view.Ok);
    EXPECT_EQ(view.BetId, 8);
    EXPECT_EQ(view.Targets, 100);
    EXPECT_TRUE(view.IsOpen());
    EXPECT_EQ(view.Index, 41);
    EXPECT_TRUE(view.HasRecordedPick());
    // The window is anchored at the time given when reading, in seconds: 5000 ms from 10.0 leaves
    // 3000 ms at 12.0.
    EXPECT_EQ(view.ClosesIn.RemainingMs(12.0), 3000);
}

TEST(NtPickView, OnlyAnIndexPickCountsAsRecorded)
{
    // The window itself is an index pick, but the recorded pick inside it has another kind, so its
    // index of 3 is dropped.
    const NtPickView other = NtPickView::FromJson(
        Net::JsonValue::Parse(
            R"({"pick":{"bonus":"bazaar_dash","kind":"index","pick":{"kind":"flapper","index":3}}})"),
        0.0);
    EXPECT_FALSE(other.HasRecordedPick());
    EXPECT_EQ(other.Index, -1);

    // An answer without a pick object is a success with no window, whereas the null answer below
    // is a failure.
    const NtPickView none = NtPickView::FromJson(Net::JsonValue::Parse(R"({"betId":8})"), 0.0);
    EXPECT_TRUE(none.Ok);
    EXPECT_FALSE(none.IsOpen());
    EXPECT_EQ(none.Index, -1);

    const NtPickView failed = NtPickView::FromJson(Net::JsonValue::Parse("null"), 0.0);
    EXPECT_FALSE(failed.Ok);
    EXPECT_EQ(failed.Error, "unknown");
    EXPECT_EQ(failed.Index, -1);
}

TEST(NtPickAck, ReadsTheAnswerOrFailsOnNone)
{
    const NtPickAck ack = NtPickAck::FromJson(Net::JsonValue::Parse(
        R"({"betId":8,"roundId":3,"bonus":"bazaar_dash","pick":{"kind":"index","index":41},"replacedEarlierPick":1})"));
    EXPECT_TRUE(ack.Ok);
    EXPECT_EQ(ack.Index, 41);
    // The flag is sent as the number 1 and must read as true.
    EXPECT_TRUE(ack.ReplacedEarlierPick);
    const NtPickAck failed = NtPickAck::FromJson(Net::JsonValue());
    EXPECT_FALSE(failed.Ok);
    EXPECT_EQ(failed.Error, "unknown");
    // A failed answer has index 0, which looks like a real one, so Ok has to be read before Index.
    EXPECT_EQ(failed.Index, 0);
}

} // namespace
} // namespace Casino::Games::NeonTime
