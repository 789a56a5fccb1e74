/*
 * Drives the whole Rummy screen through a scripted client and checks what the table view draws. A
 * test opens the layer, raises client events such as TableChanged, HandChanged or TurnBegan with
 * values built by TableIn, BoardFor and ViewIn, then reads text, classes and widths back from
 * named elements. Time comes from the manual clock: moving it changes nothing on screen until a
 * frame runs. TableIn leaves the board and the turn unset, so tests that need them fill them in
 * before raising the event.
 */
#include "GameArt/Shared/SeatFaceElement.h"
#include "GameArt/Table/ChipStackElement.h"
#include "GameArt/Table/SeatSpotElement.h"
#include "Games/Rummy/RummyCardElement.h"
#include "RummyTestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Casino::Games::Rummy {
namespace {

using Models::TableState;
using Testing::BoardFor;
using Testing::RummyWorld;
using Testing::TableIn;
using Testing::ViewIn;

// Adds readers for the bars and the seat ring to the shared world. Find's result is used without a
// null check, so the names passed in must exist in the layout.
class RummyTableView : public RummyWorld
{
protected:
    // Gives the number of the element's width style, or NaN when no length has been set. That lets
    // a test tell a bar that was never drawn from one drawn at zero, since NaN fails every near or
    // equal comparison.
    [[nodiscard]] float WidthPercent(std::string_view name) const
    {
        const auto* value = Find(name)->Style().Get(Platform::Ui::PropertyId::Width);
        const auto* length = value != nullptr ? std::get_if<Platform::Ui::Length>(value) : nullptr;
        return length != nullptr ? length->Value : std::nanf("");
    }
    // Looks the rows up afresh at each call, so a test reads the ring as it stands after the
    // latest event. Tests index the result by seat number.
    [[nodiscard]] std::vector<Platform::Ui::Element*> SeatRows() const
    {
        return Find("seats")->Query<Platform::Ui::Element>({}, "rummy__seat");
    }
    // Counts from the clock's present reading, so build the deadline before advancing the clock,
    // or the time already passed is not taken off.
    [[nodiscard]] Models::Deadline In(int64_t ms) const { return Models::Deadline(ms, {}, context.Now()); }
};

struct ClockCase
{
    int64_t TotalMs;
    int64_t ElapsedMs;
    bool Closing;
    const char* Clock;
};

class RummyTurnClock : public RummyTableView, public ::testing::WithParamInterface<ClockCase>
{
};

// Starts a turn for seat 1, jumps the clock and runs a single frame, then compares bar, warning
// class and clock text with the fraction worked out here. With 10000 ms in total and 7900 gone,
// 2100 are left, so the bar stands at 21 %.
TEST_P(RummyTurnClock, TheTickerDrawsTheFractionLeftAndWarnsAtAFifth)
{
    const ClockCase& c = GetParam();
    Open();
    RummyTable table = TableIn(TableState::InProgress, 2, 2);
    table.Board = BoardFor(2);
    client->TableChanged.Raise(table);
    client->HandChanged.Raise(ViewIn(RummyPhase::Waiting));
    client->TurnBegan.Raise(RummyTurnBegan{1, 4, In(c.TotalMs)});
    EXPECT_FALSE(Has("turn-fill", "is-closing")) << "a fresh turn";
    // The ticker alone moves the clock: no event arrives between.
    // One overdue beat of the ticker right at the jump.
    clock.Advance(c.ElapsedMs);
    Frame(0);
    // The floor at zero serves the overdue case: 10000 less 12000 would otherwise ask for a bar of
    // -20 %.
    const double left =
        std::max(0.0, static_cast<double>(c.TotalMs - c.ElapsedMs) / static_cast<double>(c.TotalMs));
    EXPECT_NEAR(WidthPercent("turn-fill"), left * 100.0, 0.01);
    EXPECT_EQ(Has("turn-fill", "is-closing"), c.Closing);
    EXPECT_EQ(Text("turn-clock"), c.Clock);
    // The view from ViewIn sits in seat 0, so seat 1 is the opponent, and only that face may show
    // the turn.
    auto* face = SeatRows()[1]->Q<Shared::SeatFaceElement>();
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(face->OnTurn());
    EXPECT_FALSE(SeatRows()[0]->Q<Shared::SeatFaceElement>()->OnTurn());
}

// The first two rows stand on either side of the warning edge, which includes the fifth itself:
// 2000 of 10000 warns and 2100 does not. In the last row 12345 of 30000 is about 41 %, well clear
// of it.
INSTANTIATE_TEST_SUITE_P(Fractions, RummyTurnClock,
                         ::testing::Values(ClockCase{10000, 7900, false, "2.1s"},     // 21 % left
                                           ClockCase{10000, 8000, true, "2.0s"},      // 20 % left
                                           ClockCase{10000, 12000, true, "0.0s"},     // run out
                                           ClockCase{30000, 17655, false, "12.3s"})); // 12345 ms

TEST_F(RummyTableView, AnUnsetTurnDeadlineLeavesTheTurnClockAlone)
{
    Open();
    client->TableChanged.Raise(TableIn(TableState::InProgress, 2, 2));
    client->TurnBegan.Raise(RummyTurnBegan{1, 4, In(10000)});
    Run(1000);
    const std::string shown = Text("turn-clock");
    // Without this check the comparison below could pass on two empty strings and prove nothing.
    ASSERT_FALSE(shown.empty());
    // This turn has no deadline. The second that follows gives the ticker the chance to overwrite
    // the old text, which it must not do.
    client->TurnBegan.Raise(RummyTurnBegan{0, 5, {}});
    Run(1000);
    EXPECT_EQ(Text("turn-clock"), shown) << "keeps its last text";

    // TableIn sets no turn, so this table clears the clock, the name and the bar, unlike a turn
    // that merely lacks a deadline.
    RummyTable ended = TableIn(TableState::InProgress, 2, 2);
    client->TableChanged.Raise(ended);
    EXPECT_EQ(Text("turn-clock"), "") << "a table without a turn empties it";
    EXPECT_EQ(Text("turn-who"), "");
    EXPECT_FLOAT_EQ(WidthPercent("turn-fill"), 0.0f);
}

TEST_F(RummyTableView, TheHoldClockCountsDownAndReadsADashOnceRunOut)
{
    Open();
    RummyTable waiting = TableIn(TableState::Waiting, 4, 1);
    client->TableChanged.Raise(waiting);
    Run(200);
    EXPECT_EQ(Text("hold-clock"), "") << "no hold deadline: nothing drawn";
    // NaN means the width was never set, which is different from the zero expected after the hold
    // runs out.
    EXPECT_TRUE(std::isnan(WidthPercent("hold-fill")));

    // Of 4000 ms, 1000 pass before the first frame, leaving 3000: a bar at 75 % and "3.0s". The
    // next 3000 land exactly on zero, where this clock turns to a dash while the turn clock would
    // read "0.0s".
    waiting.Public.HoldUntil = In(4000);
    client->TableChanged.Raise(waiting);
    clock.Advance(1000);
    Frame(0);
    EXPECT_NEAR(WidthPercent("hold-fill"), 75.0f, 0.01f);
    EXPECT_EQ(Text("hold-clock"), "3.0s");
    clock.Advance(3000);
    Frame(0);
    EXPECT_EQ(Text("hold-clock"), "\xE2\x80\x94");
    EXPECT_FLOAT_EQ(WidthPercent("hold-fill"), 0.0f);
}

struct WaitingCase
{
    TableState State;
    int32_t Seats;
    int32_t Occupied;
    int32_t Bots;
    const char* Title;
    const char* Note;
};

class RummyWaiting : public RummyTableView, public ::testing::WithParamInterface<WaitingCase>
{
};

TEST_P(RummyWaiting, TheWaitingPanelCountsTheSeats)
{
    const WaitingCase& c = GetParam();
    Open();
    // Total seats go in before occupied ones, while the expected note names the taken seats first.
    client->TableChanged.Raise(TableIn(c.State, c.Seats, c.Occupied, c.Bots));
    EXPECT_EQ(Text("waiting-title"), c.Title);
    EXPECT_EQ(Text("waiting-note"), c.Note);
    EXPECT_EQ(SeatRows().size(), static_cast<size_t>(c.Seats)) << "the ring stands on the waiting panel too";
}

INSTANTIATE_TEST_SUITE_P(
    Copy, RummyWaiting,
    ::testing::Values(
        WaitingCase{
            TableState::Waiting, 4, 2, 1, "WAITING FOR PLAYERS",
            "2 of 4 seats taken, 1 of them by a bot who will give the seat up if a player arrives first. "
            "Nothing has left your balance yet \xE2\x80\x94 the buy-in is taken when the table starts."},
        WaitingCase{
            TableState::Waiting, 2, 1, 0, "WAITING FOR PLAYERS",
            "1 of 2 seats taken. Nothing has left your balance yet \xE2\x80\x94 the buy-in is taken when "
            "the table starts."},
        WaitingCase{TableState::Starting, 2, 2, 0, "DEALING",
                    "Buy-ins are being taken and the cards are on their way."}));

// One cut card and the note it should give. HasBoard false leaves the table's board unset, and the
// other expectations of the test follow from that flag.
struct WildCase
{
    const char* Name;
    bool HasBoard;
    RummyCard Cut;
    const char* Note;
};

class RummyCentre : public RummyTableView, public ::testing::WithParamInterface<WildCase>
{
};

TEST_P(RummyCentre, TheCentreNamesThePilesAndTheWildRank)
{
    const WildCase& c = GetParam();
    Open();
    RummyTable table = TableIn(TableState::InProgress, 2, 2);
    if (c.HasBoard) table.Board = BoardFor(2, c.Cut);
    client->TableChanged.Raise(table);
    EXPECT_EQ(Text("wild-note"), c.Note);
    // 40 and 2 come from BoardFor, which sets the closed count and puts two cards on the open
    // pile.
    EXPECT_EQ(Text("closed-count"), c.HasBoard ? "40 LEFT" : "\xE2\x80\x94");
    EXPECT_EQ(Text("open-count"), c.HasBoard ? "2 THROWN" : "\xE2\x80\x94");
    auto* openSpot = Find("open-slot")->Q<Table::SeatSpotElement>();
    auto* wildSpot = Find("wild-slot")->Q<Table::SeatSpotElement>();
    ASSERT_NE(openSpot, nullptr);
    ASSERT_NE(wildSpot, nullptr);
    EXPECT_EQ(openSpot->Occupied(), c.HasBoard);
    EXPECT_EQ(wildSpot->Occupied(), c.HasBoard);
    auto* top = Find("open-slot")->Q<RummyCardElement>();
    ASSERT_NE(top, nullptr);
    // 81 is the last card BoardFor lays on the open pile and therefore its top; an empty face
    // carries the id -1.
    EXPECT_EQ(top->CardId(), c.HasBoard ? 81 : -1) << "an empty face without a board";
}

INSTANTIATE_TEST_SUITE_P(Cuts, RummyCentre,
                         ::testing::Values(WildCase{"Joker", true, RummyCard{70, 0, 0}, "aces wild"},
                                           WildCase{"King", true, RummyCard{70, 1, 13}, "Ks wild"},
                                           WildCase{"Seven", true, RummyCard{70, 2, 7}, "7s wild"},
                                           WildCase{"NoBoard", false, RummyCard::None(), "\xE2\x80\x94"}),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST_F(RummyTableView, ThePilesGoLiveOnlyOnTheOwnDraw)
{
    Open();
    RummyTable table = TableIn(TableState::InProgress, 2, 2);
    table.Board = BoardFor(2);
    client->TableChanged.Raise(table);
    client->HandChanged.Raise(ViewIn(RummyPhase::Waiting));
    EXPECT_FALSE(Has("pile-closed", "is-live"));
    EXPECT_FALSE(Enabled("pile-open"));
    client->HandChanged.Raise(ViewIn(RummyPhase::Draw));
    EXPECT_TRUE(Has("pile-closed", "is-live"));
    EXPECT_TRUE(Has("pile-open", "is-live"));
    EXPECT_TRUE(Enabled("pile-closed"));
    Press("pile-open");
    EXPECT_EQ(client->Calls.back(), "draw open");
    // The top card and the pile are separate fields, so both are emptied to keep the board
    // consistent.
    table.Board->OpenTop = RummyCard::None();
    table.Board->Open.clear();
    client->TableChanged.Raise(table);
    // This view is the same as in the earlier draw and still carries its own open top card. The
    // pile going dead therefore comes from the table's board, not from the view.
    client->HandChanged.Raise(ViewIn(RummyPhase::Draw));
    EXPECT_FALSE(Has("pile-open", "is-live")) << "nothing to take";
    EXPECT_TRUE(Has("pile-closed", "is-live"));
}

TEST_F(RummyTableView, TheRingShowsEachSeatFromTheTablesBoard)
{
    Open();
    // Four seats, three taken, one bot: bots fill the last taken places, so seat 2 is the bot and
    // seat 3 is empty. BoardFor still marks seat 3 as playing, so its missing chips must follow
    // from the empty seat.
    RummyTable table = TableIn(TableState::InProgress, 4, 3, 1);
    table.Public.Seats[1].DisplayName = "Priya";
    table.Public.Seats[1].Connected = false;
    table.Public.Turn = Models::TurnView{1, 2, {}};
    table.Board = BoardFor(4);
    table.Board->Statuses[2] = RummySeatStatus::Dropped;
    table.Board->HandCounts[1] = 14;
    table.Board->Scores[2] = 20;
    client->TableChanged.Raise(table);
    RummyView view = ViewIn(RummyPhase::Waiting);
    // Known cards come with the player's view, not the board, and reach a row through the
    // opponent's SeatIndex.
    RummyOpponent opponent;
    opponent.SeatIndex = 1;
    opponent.Known = {RummyCard{55, 1, 4}};
    view.Opponents.push_back(opponent);
    client->HandChanged.Raise(view);

    const auto rows = SeatRows();
    ASSERT_EQ(rows.size(), 4u);
    const auto name = [&rows](size_t i) {
        return rows[i]->Q<Platform::Ui::Label>({}, "rummy__seat-name")->Text();
    };
    EXPECT_EQ(name(0), "YOU");
    EXPECT_EQ(name(1), "Priya");
    EXPECT_EQ(name(3), "EMPTY") << "a seat without a name";
    EXPECT_TRUE(rows[0]->HasClass("is-you"));
    EXPECT_TRUE(rows[1]->HasClass("is-turn"));
    EXPECT_TRUE(rows[3]->HasClass("is-last"));
    EXPECT_TRUE(rows[2]->HasClass("is-out")) << "dropped";
    EXPECT_FALSE(rows[1]->HasClass("is-out"));

    auto* dot = rows[1]->Q<Platform::Ui::Element>({}, "rummy__seat-dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_TRUE(dot->HasClass("is-away"));
    EXPECT_EQ(dot->Tooltip(), "away \xE2\x80\x94 the seat is kept");
    EXPECT_EQ(rows[3]->Q<Platform::Ui::Element>({}, "rummy__seat-dot"), nullptr) << "an empty seat has none";
    EXPECT_NE(rows[2]->Q<Platform::Ui::Label>({}, "rummy__seat-tag"), nullptr) << "the bot's tag";
    EXPECT_EQ(rows[1]->Q<Platform::Ui::Label>({}, "rummy__seat-tag"), nullptr);

    EXPECT_EQ(rows[1]->Q<Platform::Ui::Label>({}, "rummy__seat-count")->Text(), "14 cards");
    auto* status = rows[2]->Q<Platform::Ui::Label>({}, "rummy__seat-status");
    EXPECT_TRUE(status->HasClass("is-dropped"));
    EXPECT_EQ(status->Text(), "DROPPED");
    EXPECT_EQ(rows[2]->Q<Platform::Ui::Label>({}, "rummy__seat-score")->Text(), "20 pts");

    // A chip stands for a seat still in the hand: seat 0 has one, while the dropped seat 2 and the
    // empty seat 3 have none.
    const auto chips = [&rows](size_t i) { return rows[i]->Q<Table::ChipStackElement>()->Chips(); };
    EXPECT_EQ(chips(0), 1);
    EXPECT_EQ(chips(2), 0) << "out of the hand";
    EXPECT_EQ(chips(3), 0) << "nobody sits there";
    EXPECT_TRUE(rows[1]->Q<Shared::SeatFaceElement>()->HasClass("is-away"));
    EXPECT_TRUE(rows[0]->Q<Shared::SeatFaceElement>()->HasClass("is-you"));
    EXPECT_TRUE(rows[3]->Q<Shared::SeatFaceElement>()->HasClass("is-empty"));

    const auto known = rows[1]->Query<RummyCardElement>();
    ASSERT_EQ(known.size(), 1u) << "the known card of that opponent";
    EXPECT_TRUE(known[0]->HasClass("rcard--xs"));
    EXPECT_EQ(known[0]->CardId(), 55);
}

TEST_F(RummyTableView, TheTurnLineAndTheLogNameTheSeats)
{
    Open();
    RummyTable table = TableIn(TableState::InProgress, 3, 3);
    table.Public.Seats[1].DisplayName = "Priya";
    table.Public.Seats[2].DisplayName = "";
    client->TableChanged.Raise(table);
    client->HandChanged.Raise(ViewIn(RummyPhase::Waiting));
    client->TurnBegan.Raise(RummyTurnBegan{1, 4, {}});
    EXPECT_EQ(Text("turn-who"), "PRIYA IS PLAYING");
    EXPECT_TRUE(Has("turn-fill", "is-theirs"));
    EXPECT_FALSE(Has("turn-who", "is-yours"));
    client->TurnBegan.Raise(RummyTurnBegan{2, 5, {}});
    EXPECT_EQ(Text("turn-who"), "SEAT 2 IS PLAYING") << "an empty name reads as its seat";
    // Two turns of other seats have begun by now, so a count of zero shows that neither rang the
    // bell.
    EXPECT_EQ(Played(Client::Feel::GameSound::CashOutDing, RummyScreen::CardVolume), 0u);
    client->TurnBegan.Raise(RummyTurnBegan{0, 6, {}});
    EXPECT_EQ(Text("turn-who"), "YOUR TURN");
    EXPECT_TRUE(Has("turn-who", "is-yours"));
    EXPECT_FALSE(Has("turn-fill", "is-theirs"));
    EXPECT_EQ(Played(Client::Feel::GameSound::CashOutDing, RummyScreen::CardVolume), 1u)
        << "only the own turn";

    RummyPlay threw;
    threw.SeatIndex = 2;
    threw.Type = "rummy.discarded";
    threw.Card = RummyCard{3, 0, 12};
    RummyPlay reshuffled;
    // -1 marks an entry of the table itself. The log then gives no seat name and leaves out the
    // timeout suffix, even when the turn is flagged as played out of time.
    reshuffled.SeatIndex = -1;
    reshuffled.Type = "rummy.reshuffled";
    // The flag after the turn number says the turn was played out of time; with it false, the same
    // throw is logged without the suffix.
    client->TurnPlayed.Raise(RummyTurnPlayed{2, 6, true, {threw}, std::nullopt});
    EXPECT_EQ(Text("log"), "Seat 2 threw Q  (played out of time)");
    client->TurnPlayed.Raise(RummyTurnPlayed{2, 7, false, {threw}, std::nullopt});
    EXPECT_EQ(Text("log"), "Seat 2 threw Q") << "a turn the seat played itself";
    client->TurnPlayed.Raise(RummyTurnPlayed{2, 7, true, {reshuffled}, std::nullopt});
    EXPECT_EQ(Text("log"), "the pile was turned over and reshuffled")
        << "the table's own entry has no suffix";
    EXPECT_TRUE(Has("log", "is-shown"));
    client->Notice.Raise("");
    EXPECT_EQ(Text("log"), "the pile was turned over and reshuffled") << "an empty line changes nothing";
}

// A played turn may carry a new board. It replaces the one from TableChanged without another table
// event, so the closed count goes from 40 to 39 and seat 1 from 13 cards to 14.
TEST_F(RummyTableView, APlayedTurnsBoardRedrawsTheRingAndCentre)
{
    Open();
    RummyTable table = TableIn(TableState::InProgress, 2, 2);
    table.Board = BoardFor(2);
    client->TableChanged.Raise(table);
    RummyBoard after = BoardFor(2);
    after.ClosedCount = 39;
    after.HandCounts[1] = 14;
    client->TurnPlayed.Raise(RummyTurnPlayed{1, 3, false, {}, after});
    EXPECT_EQ(Text("closed-count"), "39 LEFT");
    EXPECT_EQ(SeatRows()[1]->Q<Platform::Ui::Label>({}, "rummy__seat-count")->Text(), "14 cards");
}

// No hand is raised here, so the own seat can only come from the client, whose scripted default is
// -1. With it set to 2 and the turn at seat 2, the line must read "YOUR TURN".
TEST_F(RummyTableView, AResyncTakesTheSeatTheClientHolds)
{
    Open();
    RummyTable table = TableIn(TableState::InProgress, 3, 3);
    table.Public.Turn = Models::TurnView{2, 9, {}};
    client->Seat = 2; // remembered by the client across a reconnect, before any hand arrives
    client->Resynced.Raise(table);
    EXPECT_EQ(Text("turn-who"), "YOUR TURN");
    EXPECT_EQ(Text("log"), "Back at the table.");
    EXPECT_TRUE(Has("table", "is-shown"));
}

} // namespace
} // namespace Casino::Games::Rummy
