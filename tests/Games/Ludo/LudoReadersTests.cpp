/*
 * Feeds short JSON texts to the Ludo readers and checks the records that come back, with no screen
 * or client involved. Each text goes through Parse first, and the resulting JsonValue is handed to
 * the reader under test. Larger sets of cases are tables of rows run by one parameterised test; a
 * row's Why doubles as failure message and source of the case name. Readers that return a pointer
 * answer null when a part they depend on is missing, while records returned by value fall back to
 * defaults, and the rows pin which input leads to which.
 */
#include "Games/Ludo/LudoEvents.h"
#include "Games/Ludo/LudoRecords.h"
#include "Json/JsonValue.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Ludo {
namespace {

// A text that does not parse marks the test as failed but still returns whatever TryParse left in
// the value. EXPECT is needed here because the ASSERT macros only work in functions that return
// void.
Net::JsonValue Parse(const std::string& text)
{
    Net::JsonValue value;
    std::string error;
    EXPECT_TRUE(Net::JsonValue::TryParse(text, value, error)) << text << ": " << error;
    return value;
}

// --- the game table

struct TableRow
{
    // Also passed to TestNames::From for the case name. googletest requires unique names within an
    // instantiation, so give each row its own wording.
    const char* Why;
    const char* Json;
    // When false, FromJson must return null, and Seats and Die are never compared; their values in
    // such a row are fillers.
    bool Reads;
    int32_t Seats;
    std::optional<int32_t> Die;
};

// Adds nothing to the googletest base; the type exists so that TEST_P can tie the rows to a suite
// of its own.
class LudoTableReading : public ::testing::TestWithParam<TableRow>
{
};

TEST_P(LudoTableReading, ReadsSeatsAndDieLeniently)
{
    const TableRow& row = GetParam();
    const auto table = LudoTable::FromJson(Parse(row.Json));
    // A mismatch ends the case here. The plain return below handles the other way to a null table,
    // a row that expects one, before anything is dereferenced.
    ASSERT_EQ(table != nullptr, row.Reads) << row.Why;
    if (!table) return;
    EXPECT_EQ(table->Seats, row.Seats) << row.Why;
    EXPECT_EQ(table->Die, row.Die) << row.Why;
}

// Tokens decide whether there is a table at all: without that list the result is null even when
// seats is given. The seat count comes from the number of rows unless seats overrides it, so two
// rows with "seats":4 read as 4. A malformed row still counts, which is why [7,[1]] gives 2. The
// die is read loosely: 6, "6" and 6.7 all become 6, and null becomes an empty optional.
INSTANTIATE_TEST_SUITE_P(
    Table, LudoTableReading,
    ::testing::Values(TableRow{"no seats counts the rows", R"({"tokens":[[-1,-1,-1,-1],[0,5,56,51]]})", true,
                               2, std::nullopt},
                      TableRow{"seats given wins", R"({"tokens":[[-1,-1,-1,-1],[0,5,56,51]],"seats":4})",
                               true, 4, std::nullopt},
                      TableRow{"die null is absent", R"({"tokens":[],"die":null})", true, 0, std::nullopt},
                      TableRow{"die 6", R"({"tokens":[],"die":6})", true, 0, 6},
                      TableRow{"die as text", R"({"tokens":[],"die":"6"})", true, 0, 6},
                      TableRow{"die with a fraction is truncated", R"({"tokens":[],"die":6.7})", true, 0, 6},
                      TableRow{"no tokens is no table", R"({"seats":2})", false, 0, std::nullopt},
                      TableRow{"JSON null is no table", "null", false, 0, std::nullopt},
                      TableRow{"a row that is not an array is empty", R"({"tokens":[7,[1]]})", true, 2,
                               std::nullopt}),
    TestNames::From(&TableRow::Why));

TEST(LudoTableLookups, AnswerDefaultsOutOfRange)
{
    // The table claims 4 seats but lists tokens, colours and home counts for only two. Seats 2 and
    // 3 are therefore valid seats without data, and each lookup has to check against its own list
    // instead of Seats.
    const auto table = LudoTable::FromJson(
        Parse(R"({"tokens":[[-1,-1,-1,-1],[0,5,56,51]],"seats":4,"colours":[2,3],"homeCounts":[0,1]})"));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->TokensOf(1), (std::vector<int32_t>{0, 5, 56, 51}));
    EXPECT_TRUE(table->TokensOf(2).empty());
    // A negative seat gets the same empty answer as one past the end, so a caller may pass -1
    // without testing it first.
    EXPECT_TRUE(table->TokensOf(-1).empty());
    EXPECT_EQ(table->ColourOf(1), 3);
    EXPECT_EQ(table->ColourOf(3), 0);
    EXPECT_EQ(table->HomeCountOf(1), 1);
    EXPECT_EQ(table->HomeCountOf(5), 0);
}

TEST(LudoTableLookups, WithoutABoardTheGeometryIsTheDefaultAndHasNoStarts)
{
    // The JSON has no board part, yet Board is a usable value, so code that reads the geometry
    // needs no null check.
    const auto table = LudoTable::FromJson(Parse(R"({"tokens":[[0]]})"));
    ASSERT_TRUE(table);
    const LudoGeometry& board = table->Board;
    // These defaults fit together: positions 0 to 50 lie on the shared track of 52 squares, 51 is
    // where the home column begins, and 56 is home.
    EXPECT_EQ(board.TrackSquares, 52);
    EXPECT_EQ(board.HomeEntry, 51);
    EXPECT_EQ(board.Home, 56);
    EXPECT_EQ(board.TrackEnd, 50);
    EXPECT_EQ(board.TokensPerSeat, 4);
    EXPECT_TRUE(board.SafeSquares.empty());
    EXPECT_TRUE(board.Starts.empty());
    EXPECT_EQ(table->StartOf(0), -1);
    // StartOf gives -1 here, so the sum is -1 + 0. In C++ the remainder of -1 by 52 is -1, not 51,
    // and that result must come out as no square.
    EXPECT_EQ(table->SquareOf(table->StartOf(0), 0), -1) << "a negative remainder is no square";
}

// --- the geometry's square rule

struct SquareRow
{
    const char* Why;
    const char* Board;
    // Start is a square of the shared track, while Position counts the token's steps from it.
    // Square is the expected shared square, with -1 for none.
    int32_t Start;
    int32_t Position;
    int32_t Square;
};

class LudoSquares : public ::testing::TestWithParam<SquareRow>
{
};

TEST_P(LudoSquares, FollowTheStartRoundTheTrack)
{
    const SquareRow& row = GetParam();
    // Rows whose Board is the text null get the default geometry of 52 squares with the track
    // ending at position 50.
    const LudoGeometry board = LudoGeometry::FromJson(Parse(row.Board));
    EXPECT_EQ(board.SquareOf(row.Start, row.Position), row.Square) << row.Why;
}

// A square is the start plus the position, wrapped by the track length: 39 + 20 = 59, and 59
// modulo 52 is 7. Positions below 0 or past TrackEnd give -1, so 50 is still on the track and 51
// is not. A missing start is not refused as such: -1 + 3 gives 2, and only a negative result
// counts as no square. A track of 0 squares must answer -1 before any remainder is taken, since
// integer division by zero is undefined.
INSTANTIATE_TEST_SUITE_P(Table, LudoSquares,
                         ::testing::Values(SquareRow{"start plus position", "null", 13, 5, 18},
                                           SquareRow{"wraps round", "null", 39, 20, 7},
                                           SquareRow{"the yard is off the track", "null", 0, -1, -1},
                                           SquareRow{"the home column is off the track", "null", 0, 51, -1},
                                           SquareRow{"the last track position", "null", 0, 50, 50},
                                           SquareRow{"no start and position 0", "null", -1, 0, -1},
                                           SquareRow{"no start and position 3", "null", -1, 3, 2},
                                           SquareRow{"no squares", R"({"trackSquares":0})", 0, 3, -1},
                                           SquareRow{"a shorter track end", R"({"trackEnd":10})", 0, 11, -1}),
                         TestNames::From(&SquareRow::Why));

// --- the player's view and its moves

TEST(LudoSelfReading, ThePhaseMatchesExactly)
{
    // Phase holds a raw JSON fragment, quotes included, which is spliced into the object below.
    // That lets the last row pass the number 1 instead of a text. Anything but the exact
    // lower-case names reads as Waiting.
    const struct
    {
        const char* Phase;
        LudoPhase Expected;
    } rows[] = {{R"("roll")", LudoPhase::Roll},
                {R"("move")", LudoPhase::Move},
                {R"("ROLL")", LudoPhase::Waiting},
                {R"("waiting")", LudoPhase::Waiting},
                {"1", LudoPhase::Waiting}};
    for (const auto& row : rows) {
        const auto self =
            LudoSelf::FromJson(Parse(std::string(R"({"seatIndex":1,"phase":)") + row.Phase + "}"));
        ASSERT_TRUE(self) << row.Phase;
        EXPECT_EQ(self->Phase, row.Expected) << row.Phase;
    }
}

TEST(LudoSelfReading, NeedsItsSeatIndexEvenWithMoves)
{
    // A list of moves does not make up for the missing seat index: the whole record is refused,
    // not just the seat.
    EXPECT_FALSE(LudoSelf::FromJson(Parse(R"({"phase":"move","moves":[{"token":1}]})")));
    EXPECT_FALSE(LudoSelf::FromJson(Parse("null")));
    // Token 1 appears twice, going to 4 and then to 7, to show that the lookup stops at the first
    // match.
    const auto self = LudoSelf::FromJson(Parse(R"({"seatIndex":2,"die":null,"moves":[{"token":1,"to":4},)"
                                               R"({"token":3,"to":9},{"token":1,"to":7}]})"));
    ASSERT_TRUE(self);
    EXPECT_EQ(self->SeatIndex, 2);
    EXPECT_EQ(self->Die, std::nullopt);
    ASSERT_TRUE(self->MoveFor(1));
    EXPECT_EQ(self->MoveFor(1)->To, 4) << "the first move of the token";
    EXPECT_EQ(self->MoveFor(3)->To, 9);
    // The list holds moves for tokens 1 and 3 only, so a token that cannot move gets an answer
    // that tests false.
    EXPECT_FALSE(self->MoveFor(2));
}

struct MoveRow
{
    const char* Why;
    const char* Json;
    // -1 means that the move names no square, whether the field is null or absent.
    int32_t Square;
    bool LeavesYard;
    bool IsCapture;
};

class LudoMoveReading : public ::testing::TestWithParam<MoveRow>
{
};

TEST_P(LudoMoveReading, ReadsFlagsSquaresAndCaptures)
{
    const MoveRow& row = GetParam();
    const LudoMove move = LudoMove::FromJson(Parse(row.Json));
    EXPECT_EQ(move.Square, row.Square) << row.Why;
    EXPECT_EQ(move.LeavesYard, row.LeavesYard) << row.Why;
    EXPECT_EQ(move.IsCapture(), row.IsCapture) << row.Why;
}

// Flags accept a JSON boolean or a number, so 1 is true and 0 is false, but the text "true" stays
// false. Captures must be an array: an object in its place reads as no captures, and the move
// itself is still returned.
INSTANTIATE_TEST_SUITE_P(
    Table, LudoMoveReading,
    ::testing::Values(MoveRow{"square null", R"({"square":null})", -1, false, false},
                      MoveRow{"square missing", R"({})", -1, false, false},
                      MoveRow{"square given", R"({"square":14})", 14, false, false},
                      MoveRow{"captures not an array", R"({"captures":{"seatIndex":1}})", -1, false, false},
                      MoveRow{"a capture", R"({"captures":[{"seatIndex":1,"token":2,"from":7}]})", -1, false,
                              true},
                      MoveRow{"leavesYard 1 is true", R"({"leavesYard":1})", -1, true, false},
                      MoveRow{"leavesYard true", R"({"leavesYard":true})", -1, true, false},
                      MoveRow{"leavesYard as text is false", R"({"leavesYard":"true"})", -1, false, false},
                      MoveRow{"leavesYard 0 is false", R"({"leavesYard":0})", -1, false, false}),
    TestNames::From(&MoveRow::Why));

TEST(LudoMoveReading, ACaptureNamesTheTokenSentHome)
{
    // Mixes loose forms in one move: the token is a text, a capture's from of 7.9 is cut to 7, and
    // the second capture is not an object.
    const LudoMove move =
        LudoMove::FromJson(Parse(R"({"token":"2","from":3,"to":9,"captures":[{"seatIndex":1,)"
                                 R"("token":2,"from":7.9},"junk"]})"));
    EXPECT_EQ(move.Token, 2);
    // Stop on a wrong size, because the checks below index both elements.
    ASSERT_EQ(move.Captures.size(), 2U) << "every element is read, the bad one with defaults";
    EXPECT_EQ(move.Captures[0].SeatIndex, 1);
    EXPECT_EQ(move.Captures[0].Token, 2);
    EXPECT_EQ(move.Captures[0].From, 7);
    EXPECT_EQ(move.Captures[1].SeatIndex, 0);
}

// --- views

struct ViewRow
{
    const char* Why;
    const char* SeatGameView;
    // When false, the view must be null and the two flags after it are not looked at.
    bool Reads;
    bool HasYou;
    bool HasTable;
};

class LudoViewReading : public ::testing::TestWithParam<ViewRow>
{
};

TEST_P(LudoViewReading, IsNeverEmpty)
{
    const ViewRow& row = GetParam();
    const auto view = LudoView::FromJson(Parse(row.SeatGameView));
    ASSERT_EQ(view != nullptr, row.Reads) << row.Why;
    if (!view) return;
    EXPECT_EQ(view->You != nullptr, row.HasYou) << row.Why;
    EXPECT_EQ(view->Table != nullptr, row.HasTable) << row.Why;
}

// One readable part is enough for a view. A you without seatIndex counts as missing, so with no
// table beside it the whole view is null; callers that hold a view can rely on at least one part
// being set.
INSTANTIATE_TEST_SUITE_P(
    Table, LudoViewReading,
    ::testing::Values(
        ViewRow{"neither you nor table", R"({"opponents":[]})", false, false, false},
        ViewRow{"JSON null", "null", false, false, false},
        ViewRow{"a you without its seat and no table", R"({"you":{"phase":"roll"}})", false, false, false},
        ViewRow{"you only", R"({"you":{"seatIndex":0}})", true, true, false},
        ViewRow{"table only", R"({"table":{"tokens":[[0]]}})", true, false, true},
        ViewRow{"both", R"({"you":{"seatIndex":0},"table":{"tokens":[[0]]}})", true, true, true}),
    TestNames::From(&ViewRow::Why));

TEST(LudoViewBuilders, SpectatorAndPartsAnswerNoneForNothing)
{
    // A spectator's JSON is the table itself, not an object with a table key. Without tokens there
    // is no table, and so no view.
    EXPECT_FALSE(LudoView::FromSpectator(Parse(R"({"seats":2})")));
    const auto spectator = LudoView::FromSpectator(Parse(R"({"tokens":[[1,2]]})"));
    ASSERT_TRUE(spectator);
    EXPECT_FALSE(spectator->You);
    EXPECT_FALSE(LudoView::FromParts(nullptr, nullptr));
    EXPECT_TRUE(LudoView::FromParts(LudoSelf::FromJson(Parse(R"({"seatIndex":1})")), nullptr));
}

TEST(LudoLogReading, KeepsTypeSeatAndDetail)
{
    // The input does carry an at of 99, which makes the 0 expected below a real check that the
    // field is ignored.
    const LudoLogEntry entry =
        LudoLogEntry::FromTurnLog(Parse(R"({"at":99,"seatIndex":2,"type":"ludo.captured",)"
                                        R"("detail":{"victimSeat":1,"lost":12}})"));
    EXPECT_EQ(entry.At, 0) << "entries of a turn log carry no time";
    EXPECT_EQ(entry.SeatIndex, 2);
    EXPECT_EQ(entry.Type, std::optional<std::string>("ludo.captured"));
    // Detail stays a JSON value, and the key and fallback are chosen by whoever reads it.
    EXPECT_EQ(entry.Detail["lost"].AsInt(0), 12);
    // A type that is not text reads as absent rather than as an empty string, and a missing seat
    // stays distinct from seat 0.
    const LudoLogEntry bare = LudoLogEntry::FromTurnLog(Parse(R"({"type":{}})"));
    EXPECT_EQ(bare.SeatIndex, std::nullopt);
    EXPECT_EQ(bare.Type, std::nullopt);
    EXPECT_TRUE(bare.Detail.IsNull());
}

// --- event records

struct SettledRow
{
    const char* Why;
    const char* Result;
    std::optional<int32_t> MySeat;
    bool IWon;
    // The payout in wire form, which has four decimals: "18.5" in the JSON comes back as
    // "18.5000".
    const char* Payout;
};

class LudoSettlement : public ::testing::TestWithParam<SettledRow>
{
};

TEST_P(LudoSettlement, TellsTheWinAndThePayoutOfThePlayersSeat)
{
    const SettledRow& row = GetParam();
    LudoSettled settled;
    // The JSON text null is one of the inputs, so both questions below must also work without a
    // result.
    settled.Result = Models::TableResult::FromJson(Parse(row.Result));
    settled.MySeat = row.MySeat;
    EXPECT_EQ(settled.IWon(), row.IWon) << row.Why;
    EXPECT_EQ(settled.MyPayout().ToWire(), row.Payout) << row.Why;
}

// The win and the payout are looked up separately. Seat 3 is listed as a winner but the payouts
// stop at seat 1, so IWon is true while the amount is zero. A missing seat or result gives no win
// and zero, never an error.
INSTANTIATE_TEST_SUITE_P(
    Table, LudoSettlement,
    ::testing::Values(
        SettledRow{"won", R"({"winners":[1],"payouts":["0","18.5"]})", 1, true, "18.5000"},
        SettledRow{"lost", R"({"winners":[1],"payouts":["0","18.5"]})", 0, false, "0.0000"},
        SettledRow{"no seat", R"({"winners":[1],"payouts":["0","18.5"]})", std::nullopt, false, "0.0000"},
        SettledRow{"a seat past the payouts", R"({"winners":[3],"payouts":["1","2"]})", 3, true, "0.0000"},
        SettledRow{"no result", "null", 1, false, "0.0000"}),
    TestNames::From(&SettledRow::Why));

TEST(LudoEventRecords, TurnsAndSeatNoticesReadTheirPayloads)
{
    // The second argument is the clock in seconds when the message was read. With 4500 ms allowed
    // from 100.0, one second later 3500 ms remain. The turn number arrives as a text and is still
    // read as 12.
    const LudoTurnStart start =
        LudoTurnStart::FromJson(Parse(R"({"seatIndex":3,"turnNo":"12","deadlineInMs":4500})"), 100.0);
    EXPECT_EQ(start.SeatIndex, 3);
    EXPECT_EQ(start.TurnNo, 12);
    EXPECT_EQ(start.DeadlineIn.RemainingMs(101.0), 3500);

    // The spectator state has seats but no tokens, so the board is null while the rest of the turn
    // result is kept.
    const LudoTurnResult played = LudoTurnResult::FromJson(
        Parse(R"({"seatIndex":1,"turnNo":4,"auto":true,"log":[{"type":"ludo.rolled"},{"type":"ludo.moved"}],)"
              R"("spectatorState":{"seats":2}})"));
    EXPECT_TRUE(played.Auto);
    ASSERT_EQ(played.Log.size(), 2U);
    EXPECT_EQ(played.Log[1].Type, std::optional<std::string>("ludo.moved"));
    EXPECT_FALSE(played.Board) << "a board without tokens does not read";

    // This payload says nothing about the connection: taking a seat implies being connected, just
    // as giving one up below implies the opposite.
    const LudoSeatEvent seated =
        LudoSeatEvent::Seated(Parse(R"({"seatIndex":2,"isBot":1,"displayName":"Ana"})"), {});
    EXPECT_EQ(seated.SeatIndex, 2);
    EXPECT_TRUE(seated.IsBot);
    EXPECT_TRUE(seated.Connected);
    EXPECT_EQ(seated.DisplayName, std::optional<std::string>("Ana"));
    const LudoSeatEvent unseated = LudoSeatEvent::Unseated(Parse(R"({"seatIndex":1,"reason":"left"})"), {});
    EXPECT_EQ(unseated.Reason, std::optional<std::string>("left"));
    EXPECT_FALSE(unseated.Connected);
    EXPECT_EQ(unseated.DisplayName, std::nullopt);
    // Only a presence notice takes the connection from its payload. No table comes with it, so
    // Table stays empty.
    const LudoSeatEvent away = LudoSeatEvent::Presence(Parse(R"({"seatIndex":1,"connected":false})"));
    EXPECT_FALSE(away.Connected);
    EXPECT_FALSE(away.Table);
}

} // namespace
} // namespace Casino::Games::Ludo
