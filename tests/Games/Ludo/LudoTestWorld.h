/*
 * Lets screen tests play the server's part by hand: the fake table client records what the screen
 * asks for and does nothing by itself, and its events are public fields a test can raise. Open
 * must come first, since it creates the screen and hands it the fake; Seat, ShowView and BeginTurn
 * then build a record and raise the matching event. The builders agree on one setting, with the
 * player at seat 0 of four-seat table 11, so their results can be combined freely.
 */
#pragma once
// The Ludo screen's small world: an application on the manual clock holding one game layer built
// from the shipped layout, with the screen on a scripted table client whose events the test
// raises and whose calls it reads, and builders of the records the client hands the screen.

#include "Games/Ludo/ILudoTable.h"
#include "Games/Ludo/LudoScreen.h"
#include "Games/support/GameLayerWorld.h"
#include "Models/Deadline.h"
#include "Models/TableViews.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Host/DocumentView.h"
#include "Platform/Host/Resources.h"
#include "Platform/Host/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::Ludo::Testing {

// Every call kept; the events are raised by the test.
class ScriptedTable final : public ILudoTable
{
public:
    // Each accessor hands out one of the public event fields below, so what a test raises on the
    // field reaches the handlers the screen added through the interface.
    Platform::Event<LudoLinkState>& LinkChanged() override { return Link; }
    Platform::Event<const LudoTableUpdate&>& TableChanged() override { return Table; }
    Platform::Event<const LudoView&>& ViewChanged() override { return View; }
    Platform::Event<const LudoTurnStart&>& TurnBegan() override { return Turn; }
    Platform::Event<const LudoTurnResult&>& TurnPlayed() override { return Played; }
    Platform::Event<const LudoSettled&>& Settled() override { return Settle; }
    Platform::Event<const LudoSeatEvent&>& SeatTaken() override { return Taken; }
    Platform::Event<const LudoSeatEvent&>& SeatGivenUp() override { return GivenUp; }
    Platform::Event<const LudoSeatEvent&>& PresenceChanged() override { return Presence; }
    Platform::Event<const Models::Money&>& BalanceChanged() override { return Balance; }
    Platform::Event<const LudoFailure&>& Failed() override { return Failure; }
    // The answer comes from a field the test sets; neither Join nor an answered leave changes it.
    [[nodiscard]] bool IsSeated() const override { return Seated; }
    void Begin() override { ++Begins; }
    void End() override { ++Ends; }
    void Join(const std::string& level, const std::string& displayName) override
    {
        // The display name is not kept, and the cast marks it as deliberately unused.
        Joins.push_back(level);
        (void)displayName;
    }
    void Roll(int32_t turnNo) override { Rolls.push_back(turnNo); }
    void Move(int32_t token, int32_t turnNo) override { Moves.emplace_back(token, turnNo); }
    void Leave(std::function<void(bool)> onDone) override
    {
        // Kept and not called, so a test can look at the screen while the leave is pending. A
        // second Leave before the answer replaces this callback, though Leaves counts both.
        PendingLeave = std::move(onDone);
        ++Leaves;
    }
    // Sets a flag and leaves the events usable, so a test can still raise them after disposal.
    void Dispose() override { Disposed = true; }

    // Answers the leave waiting, once.
    void AnswerLeave(bool left) { std::exchange(PendingLeave, nullptr)(left); }

    Platform::Event<LudoLinkState> Link;
    Platform::Event<const LudoTableUpdate&> Table;
    Platform::Event<const LudoView&> View;
    Platform::Event<const LudoTurnStart&> Turn;
    Platform::Event<const LudoTurnResult&> Played;
    Platform::Event<const LudoSettled&> Settle;
    Platform::Event<const LudoSeatEvent&> Taken;
    Platform::Event<const LudoSeatEvent&> GivenUp;
    Platform::Event<const LudoSeatEvent&> Presence;
    Platform::Event<const Models::Money&> Balance;
    Platform::Event<const LudoFailure&> Failure;

    bool Seated = false;
    int Begins = 0;
    int Ends = 0;
    int Leaves = 0;
    bool Disposed = false;
    std::vector<std::string> Joins;
    std::vector<int32_t> Rolls;
    // The token comes first, then the turn number.
    std::vector<std::pair<int32_t, int32_t>> Moves;
    // Empty unless a leave is waiting. AnswerLeave empties it before the call, so the callback may
    // start another leave; with none waiting, calling the empty function throws
    // std::bad_function_call.
    std::function<void(bool)> PendingLeave;
};

inline Models::Money Amount(const char* text)
{
    return Models::Money(Platform::Decimal::Parse(text));
}

// A four-seat table of level "bronze": the player at seat 0, Bo (a bot) at 1, two open seats.
inline Models::PublicTableView Table(Models::TableState state, int32_t version = 1)
{
    Models::PublicTableView table;
    table.TableId = 11;
    table.GameSlug = "ludo";
    table.Level = "bronze";
    table.State = state;
    table.Version = version;
    table.BuyIn = Amount("10");
    // In hundredths of a percent: 250 is 2.5%.
    table.RakeBps = 250;
    for (int32_t i = 0; i < 4; ++i) {
        Models::SeatSummary seat;
        seat.Index = i;
        seat.Occupied = i < 2;
        seat.IsBot = i == 1;
        if (i == 0) seat.DisplayName = "Ana";
        if (i == 1) seat.DisplayName = "Bo";
        // Open seats read as neither connected nor active, because both flags follow occupancy.
        seat.Connected = seat.Occupied;
        seat.Active = seat.Occupied;
        table.Seats.push_back(seat);
    }
    return table;
}

inline std::shared_ptr<const LudoTable> Board(int32_t turnSeat = 0, std::optional<int32_t> die = std::nullopt)
{
    auto board = std::make_shared<LudoTable>();
    board->Seats = 4;
    board->Colours = {0, 1, 2, 3};
    // A token at -1 is in the yard and one at 56 is home. Seat 0 has two in the yard, one on
    // square 5 and one home, so the first entry of HomeCounts is 1; change the two together.
    board->Tokens = {{-1, -1, 5, 56}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}};
    board->HomeCounts = {1, 0, 0, 0};
    board->TurnSeat = turnSeat;
    board->Die = die;
    // The start squares lie 13 apart in seat order.
    board->Board.Starts = {0, 13, 26, 39};
    return board;
}

// Works the flags out from the squares: -1 to 0 leaves the yard, 50 to 56 reaches home. The home
// column flag is not set here and keeps its default.
inline LudoMove MoveOf(int32_t token, int32_t from, int32_t to)
{
    LudoMove move;
    move.Token = token;
    move.From = from;
    move.To = to;
    move.LeavesYard = from < 0;
    move.ReachesHome = to == 56;
    return move;
}

// The player's part at seat 0.
inline std::shared_ptr<const LudoSelf> You(LudoPhase phase, std::optional<int32_t> die = std::nullopt,
                                           std::vector<LudoMove> moves = {}, int32_t sixes = 0)
{
    // Phase, die and moves are stored as given, with no check that they fit together, so the
    // caller has to pass a matching set.
    auto you = std::make_shared<LudoSelf>();
    you->SeatIndex = 0;
    you->Phase = phase;
    you->Die = die;
    you->SixesInRow = sixes;
    you->Moves = std::move(moves);
    return you;
}

class LudoWorld : public Games::Testing::GameLayerWorld<LudoScreen, ScriptedTable>
{
protected:
    LudoWorld()
    {
        // Makes the screen see a signed-in player. It is set in the constructor because Open
        // passes the context on to the screen.
        context.HasSession = [] { return true; };
    }

    // The layer with the screen on the scripted table, run until it has attached.
    void Open()
    {
        // A failed ASSERT here returns from Open and not from the calling test, which goes on with
        // whatever was set up by then.
        ASSERT_TRUE(Platform::Host::Resources::Root()) << "no assets folder";
        layer = app.World().CreateObject("Game:ludo");
        auto view = layer->AddComponent<Platform::Host::DocumentView>();
        view->SetDocument(
            Platform::Host::Resources::LoadDocument("UI/" + std::string(LudoScreen::kLayoutPath)), 1);
        screen = layer->AddComponent<LudoScreen>(context);
        // The fake is handed over before the first frame is run below.
        screen->UseTable(client);
        motion = std::make_shared<Client::Feel::MotionTokens>(Root());
        motion->ResolveWhenReady([] {});
        // Starting takes some frames. The limit of ten makes a screen that does not start fail the
        // assert below instead of looping forever.
        for (int i = 0; i < 10 && !screen->Started(); ++i)
            Frame();
        ASSERT_TRUE(screen->Started());
        ASSERT_TRUE(motion->IsResolved());
    }

    // The player seated at a table in that state, with a view.
    void Seat(Models::TableState state, std::shared_ptr<const LudoSelf> you = nullptr,
              bool fromResync = false, std::optional<Models::TurnView> turn = std::nullopt)
    {
        LudoTableUpdate update;
        // The version is 1 on every call, so two Seat calls in one test do not differ by version.
        update.Table = Ludo::Testing::Table(state);
        update.Table.Turn = std::move(turn);
        update.MySeat = 0;
        // A null part gives a view with the board alone, where seat 0 is on turn and no die shows.
        update.Game = LudoView::FromParts(std::move(you), Board());
        update.FromResync = fromResync;
        // Set before the event is raised, so a handler that asks IsSeated already gets true.
        client->Seated = true;
        client->Table.Raise(update);
    }

    void ShowView(std::shared_ptr<const LudoSelf> you, std::shared_ptr<const LudoTable> board = Board())
    {
        // The view made here lives until the end of the statement, which covers the whole Raise.
        client->View.Raise(*LudoView::FromParts(std::move(you), std::move(board)));
    }

    void BeginTurn(int32_t seat, int32_t turnNo, int64_t ms = 15000)
    {
        LudoTurnStart turn;
        turn.SeatIndex = seat;
        turn.TurnNo = turnNo;
        // Counted from the context's own clock, so the time left shrinks as the test moves that
        // clock.
        turn.DeadlineIn = Models::Deadline(ms, {}, context.Now());
        client->Turn.Raise(turn);
    }

    // The titles of the toasts standing now, oldest first.
    [[nodiscard]] std::vector<std::string> ToastTitles() const
    {
        std::vector<std::string> titles;
        for (auto* label : Find("toasts")->template Query<Platform::Ui::Label>({}, "toast__title"))
            titles.push_back(label->Text());
        return titles;
    }
    // In the same order as ToastTitles, so equal indexes belong to the same toast as long as each
    // has both labels.
    [[nodiscard]] std::vector<std::string> ToastBodies() const
    {
        std::vector<std::string> bodies;
        for (auto* label : Find("toasts")->template Query<Platform::Ui::Label>({}, "toast__body"))
            bodies.push_back(label->Text());
        return bodies;
    }
};

} // namespace Casino::Games::Ludo::Testing
