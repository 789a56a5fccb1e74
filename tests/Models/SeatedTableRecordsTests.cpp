/*
 * Checks how table views, turns, seats, results and seat events are read from server JSON. The
 * first group runs members of one kind through a shared set of inputs, so that equal kinds read
 * alike across types; later groups cover enumerations, end times, lists, missing values,
 * countdowns and events. Bad input is expected to cost only the member it sits in: the reader
 * falls back to a default and the rest of the record stays readable. Readers that deal with
 * countdowns also take the local instant of reading, which nested records must receive unchanged.
 */
#include "Models/RecordReadingInputs.h"

#include "Models/SeatEvent.h"
#include "Models/SeatGameView.h"
#include "Models/SeatedLevel.h"
#include "Models/TableResult.h"
#include "Models/TableState.h"
#include "Models/TableViews.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Models {
namespace {

using Net::JsonValue;
using Platform::DateTime;
using namespace RecordTesting;

// In seconds, unlike the countdowns in milliseconds: two added to it takes 2000 ms off the
// remaining time in the countdown test.
constexpr double kReadAt = 100.0;

// The reader returns an optional that is none for JSON null. Calling value() throws in that case,
// so a test that expects a record fails instead of reading an empty optional. The four helpers
// below do the same for their types.
PublicTableView Table(const JsonValue& json)
{
    return PublicTableView::FromJson(json, kReadAt).value();
}
PersonalTableView Personal(const JsonValue& json)
{
    return PersonalTableView::FromJson(json, kReadAt).value();
}
TurnView Turn(const JsonValue& json)
{
    return TurnView::FromJson(json, kReadAt).value();
}
TableResult Result(const JsonValue& json)
{
    return TableResult::FromJson(json).value();
}
SeatGameView GameView(const JsonValue& json)
{
    return SeatGameView::FromJson(json).value();
}

// --- every member through the readings of its kind

TEST(SeatedTableReadings, LongMembers)
{
    // Each row holds a label, the JSON key and a lambda that reads the one member. The key must be
    // the one the reader looks up, since the shared inputs are placed under it. A new 64-bit
    // member needs only a new row.
    const MemberReader<int64_t> members[] = {
        {"PublicTableView.TableId", "tableId", [](const JsonValue& j) { return Table(j).TableId; }},
        {"TableLogEntry.At", "at", [](const JsonValue& j) { return TableLogEntry::FromJson(j).At; }},
        {"SeatEvent.TableId", "tableId",
         [](const JsonValue& j) { return SeatEvent::FromJson("turn.begin", j).TableId; }},
    };
    ExpectEveryReading<int64_t>(members, kLongInputs);
}

TEST(SeatedTableReadings, IntMembers)
{
    // The seatIndex of a turn and of an opponent is a plain integer and belongs here. The same key
    // in a personal view or a log entry is nullable and is checked with the nullable members.
    const MemberReader<int32_t> members[] = {
        {"PublicTableView.Version", "version", [](const JsonValue& j) { return Table(j).Version; }},
        {"PublicTableView.RakeBps", "rakeBps", [](const JsonValue& j) { return Table(j).RakeBps; }},
        {"SeatSummary.Index", "index", [](const JsonValue& j) { return SeatSummary::FromJson(j).Index; }},
        {"TurnView.SeatIndex", "seatIndex", [](const JsonValue& j) { return Turn(j).SeatIndex; }},
        {"TurnView.TurnNo", "turnNo", [](const JsonValue& j) { return Turn(j).TurnNo; }},
        {"OpponentView.SeatIndex", "seatIndex",
         [](const JsonValue& j) { return OpponentView::FromJson(j).SeatIndex; }},
        {"OpponentView.Hidden", "hidden",
         [](const JsonValue& j) { return OpponentView::FromJson(j).Hidden; }},
        {"SeatedLevel.Seats", "seats", [](const JsonValue& j) { return SeatedLevel::FromJson(j).Seats; }},
        {"SeatedLevel.MinSeats", "minSeats",
         [](const JsonValue& j) { return SeatedLevel::FromJson(j).MinSeats; }},
        {"SeatedLevel.RakeBps", "rakeBps",
         [](const JsonValue& j) { return SeatedLevel::FromJson(j).RakeBps; }},
    };
    ExpectEveryReading<int32_t>(members, kIntInputs);
}

TEST(SeatedTableReadings, BoolMembers)
{
    // SeatedLevel's Enabled does not fit this table, because it reads as true when the key is
    // absent, while a seat's flags default to false.
    const MemberReader<bool> members[] = {
        {"SeatSummary.Occupied", "occupied",
         [](const JsonValue& j) { return SeatSummary::FromJson(j).Occupied; }},
        {"SeatSummary.IsBot", "isBot", [](const JsonValue& j) { return SeatSummary::FromJson(j).IsBot; }},
        {"SeatSummary.Connected", "connected",
         [](const JsonValue& j) { return SeatSummary::FromJson(j).Connected; }},
        {"SeatSummary.Active", "active", [](const JsonValue& j) { return SeatSummary::FromJson(j).Active; }},
        {"PersonalTableView.YourTurn", "yourTurn", [](const JsonValue& j) { return Personal(j).YourTurn; }},
    };
    ExpectEveryReading<bool>(members, kBoolInputs);
}

TEST(SeatedTableReadings, TextMembers)
{
    using Text = std::optional<std::string>;
    // These texts are optional, so none and "" stay distinct. A level's VariantNote is left out
    // because its absent key gives "" instead of none.
    const MemberReader<Text> members[] = {
        {"PublicTableView.GameSlug", "gameSlug", [](const JsonValue& j) { return Table(j).GameSlug; }},
        {"PublicTableView.Level", "level", [](const JsonValue& j) { return Table(j).Level; }},
        {"SeatSummary.DisplayName", "displayName",
         [](const JsonValue& j) { return SeatSummary::FromJson(j).DisplayName; }},
        {"TableLogEntry.Type", "type", [](const JsonValue& j) { return TableLogEntry::FromJson(j).Type; }},
        {"TableResult.ReasonRaw", "reason", [](const JsonValue& j) { return Result(j).ReasonRaw; }},
        {"SeatedLevel.Level", "level", [](const JsonValue& j) { return SeatedLevel::FromJson(j).Level; }},
        {"SeatedLevel.Currency", "currency",
         [](const JsonValue& j) { return SeatedLevel::FromJson(j).Currency; }},
    };
    ExpectEveryReading<Text>(members, kTextInputs);
}

TEST(SeatedTableReadings, MoneyMembers)
{
    // Amounts are compared in their wire form, which has four decimals, so both the value and its
    // scale are checked: 10.5 must come out as "10.5000".
    const MemberReader<std::string> members[] = {
        {"PublicTableView.BuyIn", "buyIn", [](const JsonValue& j) { return Table(j).BuyIn.ToWire(); }},
        {"TableResult.Pot", "pot", [](const JsonValue& j) { return Result(j).Pot.ToWire(); }},
        {"TableResult.Rake", "rake", [](const JsonValue& j) { return Result(j).Rake.ToWire(); }},
        {"SeatedLevel.BuyIn", "buyIn",
         [](const JsonValue& j) { return SeatedLevel::FromJson(j).BuyIn.ToWire(); }},
    };
    ExpectEveryReading<std::string>(members, kMoneyInputs);
}

TEST(SeatedTableReadings, TimeMembers)
{
    // Compared as ticks, so the shared expectations can be plain integers. The "at" of a log entry
    // is a bare 64-bit number instead and is tested with the long members.
    const MemberReader<int64_t> members[] = {
        {"PersonalTableView.At", "at", [](const JsonValue& j) { return Personal(j).At.Ticks(); }},
    };
    ExpectEveryReading<int64_t>(members, kTimeInputs);
}

TEST(SeatedTableReadings, NullableIntMembers)
{
    using Index = std::optional<int32_t>;
    // None has to stay distinct from 0 here, because 0 is a real seat index.
    const MemberReader<Index> members[] = {
        {"PersonalTableView.SeatIndex", "seatIndex",
         [](const JsonValue& j) { return Personal(j).SeatIndex; }},
        {"TableLogEntry.SeatIndex", "seatIndex",
         [](const JsonValue& j) { return TableLogEntry::FromJson(j).SeatIndex; }},
    };
    ExpectEveryReading<Index>(members, kNullableIntInputs);
}

TEST(SeatedTableReadings, RawMembersShareTheReplyTree)
{
    // These members remain JsonValue instead of being mapped to fields, so whoever uses them must
    // check the kind first, for example with IsObject.
    ExpectRawMember("PublicTableView.SpectatorState", "spectatorState",
                    [](const JsonValue& j) { return Table(j).SpectatorState; });
    ExpectRawMember("TableLogEntry.Detail", "detail",
                    [](const JsonValue& j) { return TableLogEntry::FromJson(j).Detail; });
    ExpectRawMember("TableResult.Detail", "detail", [](const JsonValue& j) { return Result(j).Detail; });
    ExpectRawMember("SeatGameView.You", "you", [](const JsonValue& j) { return GameView(j).You; });
    ExpectRawMember("SeatGameView.Table", "table", [](const JsonValue& j) { return GameView(j).Table; });
    ExpectRawMember("OpponentView.PublicState", "publicState",
                    [](const JsonValue& j) { return OpponentView::FromJson(j).PublicState; });
}

// --- enumerations

TEST(SeatedTableEnumerations, TableStatesMatchExactWireTexts)
{
    // Matching is exact: lower case or a trailing space already gives Unknown. Missing text gives
    // Unknown as well, so the parser has no separate failure result.
    const struct
    {
        std::optional<std::string_view> Text;
        TableState Expected;
    } cases[] = {
        {"WAITING", TableState::Waiting},
        {"STARTING", TableState::Starting},
        {"IN_PROGRESS", TableState::InProgress},
        {"COMPLETE", TableState::Complete},
        {"in_progress", TableState::Unknown},
        {"WAITING ", TableState::Unknown},
        {"", TableState::Unknown},
        {std::nullopt, TableState::Unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Text.value_or("(none)")));
        EXPECT_EQ(TableStates::Parse(c.Text), c.Expected);
    }
    // The same rule seen through the whole reader, which has to fetch the text from the "state"
    // member before it is parsed.
    EXPECT_EQ(Table(JsonValue::Parse(R"({"state":"IN_PROGRESS"})")).State, TableState::InProgress);
    EXPECT_EQ(Table(JsonValue::Parse(R"({"state":3})")).State, TableState::Unknown)
        << "a number is not a state text";
}

TEST(SeatedTableEnumerations, EndReasonsAreLowerCaseAndKeepTheRawText)
{
    // The wire uses lower case for reasons but upper case for table states, so "PLAYED_OUT" is
    // Unknown here. ReasonRaw keeps the text as received, so an unrecognised reason such as
    // "timeout" can still be told from an absent one, where it is none.
    const struct
    {
        const char* Json;
        TableEndReason Expected;
        std::optional<std::string> Raw;
    } cases[] = {
        {R"({"reason":"played_out"})", TableEndReason::PlayedOut, "played_out"},
        {R"({"reason":"abandoned"})", TableEndReason::Abandoned, "abandoned"},
        {R"({"reason":"walkover"})", TableEndReason::Walkover, "walkover"},
        {R"({"reason":"PLAYED_OUT"})", TableEndReason::Unknown, "PLAYED_OUT"},
        {R"({"reason":"timeout"})", TableEndReason::Unknown, "timeout"},
        {R"({})", TableEndReason::Unknown, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Json);
        const TableResult result = Result(JsonValue::Parse(c.Json));
        EXPECT_EQ(result.Reason, c.Expected);
        EXPECT_EQ(result.ReasonRaw, c.Raw);
    }
}

// --- the end time of a result

TEST(TableResultEndedAt, ReadsUnixMillisecondsAndFallsBackInsteadOfFailing)
{
    const int64_t epoch = DateTime::UnixEpochTicks;
    // There are two different fallbacks. A value that cannot be read as a 64-bit number counts as
    // 0 ms and gives the epoch, as "abc" and 1e300 do. A value that can be read but lies outside
    // the calendar gives the zero timestamp with 0 ticks, as 253402300800000 does. For the last
    // valid millisecond the expected value is its first tick, which is TicksPerMillisecond - 1
    // before MaxTicks.
    const struct
    {
        const char* Lexeme;
        int64_t ExpectedTicks;
        const char* Why;
    } cases[] = {
        {"1000", epoch + 1000 * Platform::TimeSpan::TicksPerMillisecond, "one second after the epoch"},
        {nullptr, epoch, "absent gives the epoch, not the zero timestamp"},
        {"null", epoch, "null reads 0 ms"},
        {"\"2024-05-01T10:00:00Z\"", epoch, "an ISO string is not a number: 0 ms"},
        {"\"abc\"", epoch, "non-numeric: 0 ms"},
        {"\"1000\"", epoch + 1000 * Platform::TimeSpan::TicksPerMillisecond, "a numeric string"},
        {"-1000", epoch - 1000 * Platform::TimeSpan::TicksPerMillisecond, "before the epoch is still a time"},
        {"253402300799999", DateTime::MaxTicks - (Platform::TimeSpan::TicksPerMillisecond - 1),
         "the last millisecond"},
        {"253402300800000", 0, "one past the last millisecond: zero timestamp"},
        {"-62135596800001", 0, "before year 1: zero timestamp"},
        {"9223372036854775807", 0, "the largest 64-bit number"},
        {"-9223372036854775808", 0, "the smallest 64-bit number"},
        {"1e300", epoch, "beyond 64 bits is unreadable: 0 ms"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Lexeme ? c.Lexeme : "(absent)") + ": " + c.Why);
        EXPECT_EQ(Result(Holding("endedAt", c.Lexeme)).EndedAt.Ticks(), c.ExpectedTicks);
    }
}

TEST(TableResultEndedAt, AnOutOfRangeEndTimeLeavesTheRestOfTheReplyReadable)
{
    // The end time fits in 64 bits but lies far beyond the last valid millisecond,
    // 253402300799999, so it takes the zero timestamp path. It sits three objects deep, to show
    // that neither the result, the table nor the personal view is lost with it.
    const JsonValue reply = JsonValue::Parse(R"({"seatIndex":1,"yourTurn":true,
        "table":{"tableId":9,"state":"COMPLETE",
                 "result":{"reason":"walkover","winners":[1],"pot":"20.0000","endedAt":99999999999999999}}})");
    const std::optional<PersonalTableView> view = PersonalTableView::FromJson(reply, kReadAt);
    // The ASSERT checks come before each dereference, because reading an empty optional through ->
    // or * is undefined behaviour.
    ASSERT_TRUE(view.has_value());
    ASSERT_TRUE(view->Table.has_value());
    EXPECT_EQ(view->Table->TableId, 9);
    ASSERT_TRUE(view->Table->Result.has_value());
    const TableResult& result = *view->Table->Result;
    EXPECT_TRUE(result.EndedAt.IsZero());
    EXPECT_EQ(result.Reason, TableEndReason::Walkover);
    EXPECT_EQ(result.Winners, std::vector<int32_t>{1});
    EXPECT_EQ(result.Pot.ToWire(), "20.0000");
    EXPECT_EQ(view->SeatIndex, 1);
    EXPECT_TRUE(view->YourTurn);
}

// --- lists

TEST(SeatedTableLists, ElementsKeepOrderAndNoneIsSkipped)
{
    // Each list mixes good elements with null or wrong kinds. An unusable element becomes a record
    // or number of defaults and keeps its place, so the later elements do not shift.
    const PublicTableView view = Table(JsonValue::Parse(R"({
        "seats":[{"index":0,"displayName":"Ana","occupied":true}, null, {"index":2,"isBot":true}],
        "log":[{"at":5,"type":"draw","seatIndex":0}, 7],
        "result":{"winners":["2", null, 1.9, "x"], "payouts":["10.5", 3, null, "bad"]}})"));
    ASSERT_EQ(view.Seats.size(), 3u);
    EXPECT_EQ(view.Seats[0].DisplayName, "Ana");
    EXPECT_TRUE(view.Seats[0].Occupied);
    // The default index is 0, the same as that of the first seat, so Index alone does not tell a
    // null seat from the real seat 0; Occupied and DisplayName differ.
    EXPECT_EQ(view.Seats[1].Index, 0) << "a null seat is a seat of defaults";
    EXPECT_EQ(view.Seats[1].DisplayName, std::nullopt);
    EXPECT_EQ(view.Seats[2].Index, 2);
    EXPECT_TRUE(view.Seats[2].IsBot);

    ASSERT_EQ(view.Log.size(), 2u);
    EXPECT_EQ(view.Log[0].Type, "draw");
    EXPECT_EQ(view.Log[1].At, 0) << "a number element is an entry of defaults";
    EXPECT_EQ(view.Log[1].SeatIndex, std::nullopt);

    ASSERT_TRUE(view.Result.has_value());
    // Element by element: "2" is parsed to 2, null gives 0, 1.9 is truncated to 1 and "x" gives 0.
    // A 0 in this list can therefore also stand for an unreadable winner.
    EXPECT_EQ(view.Result->Winners, (std::vector<int32_t>{2, 0, 1, 0}));
    // Payouts follow the same rule: null and "bad" become zero amounts, so four elements in give
    // four out.
    std::vector<std::string> payouts;
    for (const Money& payout : view.Result->Payouts)
        payouts.push_back(payout.ToWire());
    EXPECT_EQ(payouts, (std::vector<std::string>{"10.5000", "3.0000", "0.0000", "0.0000"}));
}

TEST(SeatedTableLists, AMemberThatIsNotAnArrayGivesAnEmptyList)
{
    // The object has "0" as its key to show that an array-like object is not taken for a list.
    const PublicTableView view = Table(JsonValue::Parse(R"({"seats":{"0":{"index":0}},"log":"x"})"));
    EXPECT_TRUE(view.Seats.empty());
    EXPECT_TRUE(view.Log.empty());
    const TableResult result = Result(JsonValue::Parse(R"({"winners":3,"payouts":{}})"));
    EXPECT_TRUE(result.Winners.empty());
    EXPECT_TRUE(result.Payouts.empty());
    const SeatGameView game = GameView(JsonValue::Parse(R"({"opponents":null})"));
    EXPECT_TRUE(game.Opponents.empty());
}

TEST(SeatedTableLists, OpponentsReadInOrder)
{
    // Seat 2 comes before seat 0 on purpose: the list must follow the reply and not be sorted by
    // seat. Only the second opponent has a publicState, so the first must hold a JSON null.
    const SeatGameView game = GameView(JsonValue::Parse(
        R"({"you":{"hand":[1]},"opponents":[{"seatIndex":2,"hidden":13},{"seatIndex":0,"publicState":{"melds":[]}}]})"));
    ASSERT_EQ(game.Opponents.size(), 2u);
    EXPECT_EQ(game.Opponents[0].SeatIndex, 2);
    EXPECT_EQ(game.Opponents[0].Hidden, 13);
    EXPECT_TRUE(game.Opponents[0].PublicState.IsNull());
    EXPECT_EQ(game.Opponents[1].SeatIndex, 0);
    EXPECT_TRUE(game.Opponents[1].PublicState.IsObject());
}

// --- none and defaults

TEST(SeatedTableNone, MissingOrNullGivesNoneForTheOptionalReaders)
{
    // A default-constructed JsonValue is null, the same as a missing member, and these five
    // readers answer it with none.
    const JsonValue null;
    EXPECT_FALSE(PublicTableView::FromJson(null, kReadAt).has_value());
    EXPECT_FALSE(PersonalTableView::FromJson(null, kReadAt).has_value());
    EXPECT_FALSE(TurnView::FromJson(null, kReadAt).has_value());
    EXPECT_FALSE(TableResult::FromJson(null).has_value());
    EXPECT_FALSE(SeatGameView::FromJson(null).has_value());

    // Nested records follow the same rule. "turn", "result" and "you" are present as null, while
    // "table" is not there at all, and both forms give none.
    const JsonValue members = JsonValue::Parse(R"({"turn":null,"result":null,"you":null})");
    EXPECT_FALSE(Table(members).Turn.has_value());
    EXPECT_FALSE(Table(members).Result.has_value());
    EXPECT_FALSE(Personal(members).You.has_value());
    EXPECT_FALSE(Personal(members).Table.has_value()) << "an absent table";
}

TEST(SeatedTableNone, AlwaysReadersGiveDefaultsForNull)
{
    // These three readers return a plain record, not an optional. They read the elements of seats,
    // opponents and log, where a null element must still fill its place.
    const JsonValue null;
    const SeatSummary seat = SeatSummary::FromJson(null);
    EXPECT_EQ(seat.Index, 0);
    EXPECT_FALSE(seat.Occupied);
    EXPECT_EQ(seat.DisplayName, std::nullopt);
    const OpponentView opponent = OpponentView::FromJson(null);
    EXPECT_EQ(opponent.Hidden, 0);
    EXPECT_TRUE(opponent.PublicState.IsNull());
    const TableLogEntry entry = TableLogEntry::FromJson(null);
    EXPECT_EQ(entry.At, 0);
    EXPECT_EQ(entry.SeatIndex, std::nullopt);
    EXPECT_EQ(entry.Type, std::nullopt);
}

TEST(SeatedTableNone, ATableThatIsNotAnObjectIsARecordOfDefaults)
{
    // Only null means none. Any other kind, here the number 5, has no members to find, so every
    // field checked takes its default while the record itself exists.
    const std::optional<PublicTableView> view = PublicTableView::FromJson(JsonValue::Parse("5"), kReadAt);
    ASSERT_TRUE(view.has_value());
    EXPECT_EQ(view->TableId, 0);
    EXPECT_EQ(view->State, TableState::Unknown);
    EXPECT_TRUE(view->Seats.empty());
    EXPECT_FALSE(view->HoldUntil.IsSet());
    EXPECT_FALSE(view->Turn.has_value());
}

TEST(SeatedTableNone, APersonalViewWithoutTableStillReadsItsOwnMembers)
{
    // The outer "you" is a SeatGameView and the inner one is that view's raw member, hence
    // view.You->You. The seat index 0 is present here, so it must read as 0 and not as none.
    const PersonalTableView view = Personal(JsonValue::Parse(
        R"({"seatIndex":0,"you":{"you":{"hand":[]}},"yourTurn":true,"at":"2024-05-01T10:00:00Z"})"));
    EXPECT_FALSE(view.Table.has_value());
    EXPECT_EQ(view.SeatIndex, 0);
    ASSERT_TRUE(view.You.has_value());
    EXPECT_TRUE(view.You->You.IsObject());
    EXPECT_TRUE(view.YourTurn);
    EXPECT_EQ(view.At.Ticks(), TicksOf(2024, 5, 1, 10, 0));
}

TEST(SeatedTableNone, AnEmptyTurnIsSeatZeroWithAnUnsetCountdown)
{
    // An empty object gives a turn, while null gives none. Its seat index looks like a real seat
    // 0, so the unset countdown is what shows that no deadline came with it.
    const PublicTableView view = Table(JsonValue::Parse(R"({"turn":{}})"));
    ASSERT_TRUE(view.Turn.has_value());
    EXPECT_EQ(view.Turn->SeatIndex, 0);
    EXPECT_EQ(view.Turn->TurnNo, 0);
    EXPECT_FALSE(view.Turn->DeadlineIn.IsSet());
}

// --- countdowns

TEST(SeatedTableCountdowns, BothCountdownsArePinnedToTheReadingInstant)
{
    // Each countdown pairs a server time with the milliseconds left. The server time is stored for
    // reference, while the remaining time runs from the local reading instant: 5000 ms at receipt,
    // less the 2 s that have passed, leaves 3000 ms. The test date is long past, so a countdown
    // based on it would not give this.
    const PublicTableView view = Table(JsonValue::Parse(R"({
        "holdUntil":"2024-05-01T10:00:00Z","holdUntilInMs":5000,
        "turn":{"seatIndex":1,"turnNo":4,"deadlineAt":"2024-05-01T10:00:30Z","deadlineInMs":30000}})"));
    EXPECT_EQ(view.HoldUntil.RemainingAtReceiptMs(), 5000);
    EXPECT_EQ(view.HoldUntil.ServerTime().Ticks(), TicksOf(2024, 5, 1, 10, 0));
    EXPECT_EQ(view.HoldUntil.ReceivedAtRealtime(), kReadAt);
    EXPECT_EQ(view.HoldUntil.RemainingMs(kReadAt + 2.0), 3000);
    ASSERT_TRUE(view.Turn.has_value());
    EXPECT_EQ(view.Turn->SeatIndex, 1);
    EXPECT_EQ(view.Turn->TurnNo, 4);
    EXPECT_EQ(view.Turn->DeadlineIn.RemainingAtReceiptMs(), 30000);
    // The turn is nested in the table and must carry the same instant, so that both countdowns run
    // from one starting point.
    EXPECT_EQ(view.Turn->DeadlineIn.ReceivedAtRealtime(), kReadAt);
    EXPECT_EQ(view.Turn->DeadlineIn.ServerTime().Ticks(),
              TicksOf(2024, 5, 1, 10, 0) + 30 * Platform::TimeSpan::TicksPerSecond);
}

TEST(SeatedTableCountdowns, APersonalViewPassesItsReadingInstantToItsTable)
{
    // Two levels are involved: the personal view gets the instant and has to hand it on to the
    // table reader. The milliseconds alone are enough here; no "holdUntil" time is given.
    const PersonalTableView view = Personal(JsonValue::Parse(R"({"table":{"holdUntilInMs":1000}})"));
    ASSERT_TRUE(view.Table.has_value());
    EXPECT_EQ(view.Table->HoldUntil.ReceivedAtRealtime(), kReadAt);
}

// --- events

TEST(SeatEvents, CarryNameTableIdAndTheWholePayload)
{
    // The table id comes as a string and still reads as 77. The other members have no field
    // checked here and are reached through Payload, which must equal the whole input, tableId
    // included.
    const JsonValue payload = JsonValue::Parse(R"({"tableId":"77","seatIndex":2,"connected":false})");
    const SeatEvent event = SeatEvent::FromJson("seat.presence", payload);
    EXPECT_EQ(event.Name, "seat.presence");
    EXPECT_EQ(event.TableId, 77);
    EXPECT_TRUE(event.Payload == payload);

    // A null payload still gives an event with its name, because the name is a separate argument
    // and not part of the JSON. The table id is then 0.
    const SeatEvent empty = SeatEvent::FromJson("table.state", JsonValue());
    EXPECT_EQ(empty.Name, "table.state");
    EXPECT_EQ(empty.TableId, 0);
    EXPECT_TRUE(empty.Payload.IsNull());
}

} // namespace
} // namespace Casino::Models
