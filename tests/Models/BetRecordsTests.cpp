#include "Json/JsonValue.h"
#include "Models/BetHistory.h"
#include "Models/BetResponse.h"
#include "Models/FeedWinEvent.h"
#include "Models/InstantStatus.h"
#include "Models/RoundActionResult.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Models {
namespace {

using Net::JsonValue;
using Platform::DateTime;

TEST(InstantStatusesParse, MatchesExactTextsOnly)
{
    const std::pair<std::optional<std::string_view>, InstantStatus> cases[] = {
        {"open", InstantStatus::Open},   {"won", InstantStatus::Won},
        {"lost", InstantStatus::Lost},   {"void", InstantStatus::Void},
        {"Won", InstantStatus::Unknown}, {" open", InstantStatus::Unknown},
        {"", InstantStatus::Unknown},    {std::nullopt, InstantStatus::Unknown},
    };
    for (const auto& [text, status] : cases)
        EXPECT_EQ(InstantStatuses::Parse(text), status) << text.value_or("<missing>");
}

TEST(BetResponseReading, TheKeyRoundIdMakesARoundBet)
{
    const JsonValue reply = JsonValue::Parse(
        R"({"betId":11,"gameSlug":"crash","stake":"10.0000","balance":"90.5","roundId":null,"selection":{"auto":2},)"
        R"("locksAt":"2024-05-01T10:00:03Z","locksInMs":3000,"autoCashOut":"2.00","capMultiplier":null})");
    const BetResponse bet = BetResponse::FromJson(reply);
    EXPECT_EQ(bet.Kind, BetResponseKind::Round);
    EXPECT_EQ(bet.BetId, 11);
    EXPECT_EQ(bet.GameSlug, "crash");
    EXPECT_EQ(bet.Stake.ToWire(), "10.0000");
    EXPECT_EQ(bet.Balance.ToWire(), "90.5000");
    EXPECT_TRUE(bet.Raw == reply);
    EXPECT_FALSE(bet.Instant.has_value());
    ASSERT_TRUE(bet.Round.has_value());
    EXPECT_EQ(bet.Round->RoundId, 0) << "a null round id reads 0";
    EXPECT_TRUE(bet.Round->Selection == reply["selection"]);
    EXPECT_EQ(bet.Round->LocksAt, DateTime(2024, 5, 1, 10, 0, 3));
    EXPECT_EQ(bet.Round->LocksInMs, 3000);
    ASSERT_TRUE(bet.Round->AutoCashOut.has_value());
    EXPECT_EQ(bet.Round->AutoCashOut->ToWire(), "2.00");
    EXPECT_FALSE(bet.Round->CapMultiplier.has_value());
}

TEST(BetResponseReading, WithoutRoundIdTheReplyIsAnInstantBet)
{
    const JsonValue reply = JsonValue::Parse(
        R"({"betId":"12","gameSlug":"mines","stake":5,"balance":"95","status":"open","step":2,"nMax":24,)"
        R"("multiplier":"1.35","payout":null,"forced":1,"outcome":{"mines":[3]},"view":{"tiles":[0,1]},)"
        R"("ladder":["1.1",1.25,"x",null]})");
    const BetResponse bet = BetResponse::FromJson(reply);
    EXPECT_EQ(bet.Kind, BetResponseKind::Instant);
    EXPECT_FALSE(bet.Round.has_value());
    ASSERT_TRUE(bet.Instant.has_value());
    const InstantBetState& state = *bet.Instant;
    EXPECT_EQ(state.BetId, 12);
    EXPECT_EQ(state.GameSlug, "mines");
    EXPECT_EQ(state.Status, InstantStatus::Open);
    EXPECT_TRUE(state.IsOpen());
    EXPECT_EQ(state.Stake.ToWire(), "5.0000");
    EXPECT_EQ(state.Step, 2);
    EXPECT_EQ(state.NMax, 24);
    ASSERT_TRUE(state.Multiplier.has_value());
    EXPECT_EQ(state.Multiplier->ToWire(), "1.35");
    EXPECT_FALSE(state.Payout.has_value());
    EXPECT_EQ(state.Balance.ToWire(), "95.0000");
    EXPECT_TRUE(state.Forced);
    EXPECT_TRUE(state.Outcome == reply["outcome"]);
    EXPECT_TRUE(state.View == reply["view"]);
    ASSERT_EQ(state.Ladder.size(), 4u) << "every rung kept, unreadable ones as 0";
    EXPECT_EQ(state.Ladder[0].ToWire(), "1.1");
    EXPECT_EQ(state.Ladder[1].ToWire(), "1.25");
    EXPECT_EQ(state.Ladder[2], Multiplier::Zero);
    EXPECT_EQ(state.Ladder[3], Multiplier::Zero);
}

TEST(BetResponseReading, AnInstantStateBeforeReadingAndFromNothing)
{
    const InstantBetState fresh;
    EXPECT_TRUE(fresh.Outcome.IsNull());
    EXPECT_TRUE(fresh.View.IsNull());
    EXPECT_TRUE(fresh.Ladder.empty());
    EXPECT_FALSE(fresh.IsOpen());

    const InstantBetState read =
        InstantBetState::FromJson(JsonValue::Parse(R"({"status":"won","ladder":{"a":1}})"));
    EXPECT_EQ(read.Status, InstantStatus::Won);
    EXPECT_FALSE(read.IsOpen());
    EXPECT_TRUE(read.Ladder.empty()) << "a ladder that is not an array";

    const BetResponse nothing = BetResponse::FromJson(JsonValue{});
    EXPECT_EQ(nothing.Kind, BetResponseKind::Instant);
    ASSERT_TRUE(nothing.Instant.has_value());
    EXPECT_EQ(nothing.Instant->Status, InstantStatus::Unknown);
}

TEST(RoundActionResultReading, OkDependsOnOkThenError)
{
    const std::pair<const char*, bool> cases[] = {
        {"{}", true},
        {R"({"error":"round_closed"})", false},
        {R"({"error":null})", false}, // the key alone counts
        {R"({"ok":true,"error":"x"})", true},
        {R"({"ok":false})", false},
        {R"({"ok":"yes"})", false},
        {R"({"ok":null})", false},
        {R"({"ok":1})", true},
    };
    for (const auto& [json, ok] : cases)
        EXPECT_EQ(RoundActionResult::FromJson(JsonValue::Parse(json)).Ok, ok) << json;
    EXPECT_TRUE(RoundActionResult{}.Ok);
}

TEST(RoundActionResultReading, ReadsEveryMember)
{
    const JsonValue reply = JsonValue::Parse(
        R"({"ok":true,"betId":3,"roundId":"44","gameSlug":"crash","multiplier":"2.37","mode":"auto","stake":"1",)"
        R"("payout":"2.37","balance":"101.37","elapsedMs":5120,"at":"2024-05-01T10:00:00+05:30",)"
        R"("alreadySettled":true,"error":"e","message":"done"})");
    const RoundActionResult result = RoundActionResult::FromJson(reply);
    EXPECT_EQ(result.BetId, 3);
    EXPECT_EQ(result.RoundId, 44);
    EXPECT_EQ(result.GameSlug, "crash");
    EXPECT_EQ(result.Multiplier.ToWire(), "2.37");
    EXPECT_EQ(result.Mode, CashOutMode::Auto);
    EXPECT_EQ(result.Stake.ToWire(), "1.0000");
    EXPECT_EQ(result.Payout.ToWire(), "2.3700");
    EXPECT_EQ(result.Balance.ToWire(), "101.3700");
    EXPECT_EQ(result.ElapsedMs, 5120);
    EXPECT_EQ(result.At, DateTime(2024, 5, 1, 4, 30, 0)) << "converted to UTC";
    EXPECT_TRUE(result.AlreadySettled);
    EXPECT_EQ(result.Error, "e");
    EXPECT_EQ(result.Message, "done");
    EXPECT_TRUE(result.Raw == reply);
}

TEST(RoundActionResultReading, ModeMatchesExactTexts)
{
    const std::pair<const char*, CashOutMode> cases[] = {
        {R"({"mode":"manual"})", CashOutMode::Manual}, {R"({"mode":"auto"})", CashOutMode::Auto},
        {R"({"mode":"forced"})", CashOutMode::Forced}, {R"({"mode":"AUTO"})", CashOutMode::Unknown},
        {R"({"mode":1})", CashOutMode::Unknown},       {"{}", CashOutMode::Unknown},
    };
    for (const auto& [json, mode] : cases)
        EXPECT_EQ(RoundActionResult::FromJson(JsonValue::Parse(json)).Mode, mode) << json;
}

TEST(BetHistoryReading, ReadsAPageInOrder)
{
    const JsonValue reply = JsonValue::Parse(
        R"({"gameSlug":"dice","nextBefore":"900","bets":[)"
        R"({"betId":2,"gameSlug":"dice","roundId":null,"stake":"1.5","payout":"3","multiplier":"2","status":"won",)"
        R"("selection":{"over":50},"outcome":{"roll":71},"placedAt":"2024-05-01T09:00:00Z","settledAt":"2024-05-01T09:00:01Z"},)"
        R"({"betId":1,"roundId":"abc","status":"open","placedAt":1714557600000,"settledAt":1714557600000},)"
        R"(7]})");
    const GameHistoryPage page = GameHistoryPage::FromJson(reply);
    EXPECT_EQ(page.GameSlug, "dice");
    EXPECT_EQ(page.NextBefore, 900);
    ASSERT_EQ(page.Bets.size(), 3u);

    const BetHistoryEntry& won = page.Bets[0];
    EXPECT_EQ(won.BetId, 2);
    EXPECT_FALSE(won.RoundId.has_value()) << "null round id";
    EXPECT_EQ(won.Stake.ToWire(), "1.5000");
    EXPECT_EQ(won.Payout.value_or(Money::Zero).ToWire(), "3.0000");
    EXPECT_EQ(won.Multiplier.value_or(Multiplier::Zero).ToWire(), "2");
    EXPECT_EQ(won.Status, InstantStatus::Won);
    EXPECT_TRUE(won.Selection == reply["bets"][0]["selection"]);
    EXPECT_EQ(won.Outcome.ToJson(), R"({"roll":71})");
    EXPECT_EQ(won.PlacedAt, DateTime(2024, 5, 1, 9, 0, 0));
    EXPECT_TRUE(won.IsSettled());

    const BetHistoryEntry& open = page.Bets[1];
    EXPECT_EQ(open.RoundId, 0) << "an unreadable round id is still a value";
    EXPECT_TRUE(open.PlacedAt.IsZero()) << "Unix milliseconds are not a time";
    EXPECT_FALSE(open.IsSettled());
    EXPECT_FALSE(open.Payout.has_value());
    EXPECT_TRUE(open.Selection.IsNull());

    EXPECT_EQ(page.Bets[2].BetId, 0) << "an element that is not an object still gives an entry";
}

TEST(BetHistoryReading, ALastOrEmptyPage)
{
    const GameHistoryPage last =
        GameHistoryPage::FromJson(JsonValue::Parse(R"({"bets":{},"nextBefore":null})"));
    EXPECT_TRUE(last.Bets.empty());
    EXPECT_FALSE(last.NextBefore.has_value());
    EXPECT_TRUE(GameHistoryPage::FromJson(JsonValue{}).Bets.empty());
}

TEST(FeedWinEventReading, NeedsAPayoutText)
{
    const std::pair<const char*, bool> cases[] = {
        {R"({"payout":"12.50"})", true},
        {R"({"payout":12.5})", true},
        {R"({"payout":""})", false},
        {R"({"payout":null})", false},
        {R"({"payout":{}})", false},
        {R"({"displayName":"A"})", false},
        {"null", false},
    };
    for (const auto& [json, present] : cases)
        EXPECT_EQ(FeedWinEvent::FromJson(JsonValue::Parse(json)).has_value(), present) << json;
    EXPECT_FALSE(FeedWinEvent::FromJson(JsonValue{}).has_value());
}

TEST(FeedWinEventReading, KeepsTheServersTexts)
{
    const std::optional<FeedWinEvent> win = FeedWinEvent::FromJson(JsonValue::Parse(
        R"({"displayName":"Asha","gameSlug":"crash","payout":12.5,"multiplier":"2.500","currency":"INR",)"
        R"("at":"2024-05-01T10:00:00Z"})"));
    ASSERT_TRUE(win.has_value());
    EXPECT_EQ(win->DisplayName, "Asha");
    EXPECT_EQ(win->GameSlug, "crash");
    EXPECT_EQ(win->Payout, "12.5");
    EXPECT_EQ(win->Multiplier, "2.500");
    EXPECT_EQ(win->Currency, "INR");
    EXPECT_EQ(win->At, DateTime(2024, 5, 1, 10, 0, 0));

    const std::optional<FeedWinEvent> bare =
        FeedWinEvent::FromJson(JsonValue::Parse(R"({"payout":"1","multiplier":null})"));
    ASSERT_TRUE(bare.has_value());
    EXPECT_FALSE(bare->Multiplier.has_value());
    EXPECT_EQ(bare->Currency, "");
    EXPECT_TRUE(bare->At.IsZero());
}

} // namespace
} // namespace Casino::Models
