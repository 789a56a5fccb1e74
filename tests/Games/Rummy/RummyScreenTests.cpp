#include "RummyTestWorld.h"

#include <gtest/gtest.h>

namespace Casino::Games::Rummy {
namespace {

using Models::TableState;
using Testing::RummyWorld;
using Testing::TableIn;
using Testing::ViewIn;

// Adds nothing to the shared world; TEST_F needs a class to name the suite. GoogleTest builds a
// new fixture object for each test, so state kept in it does not pass from one test to the next.
class RummyScreenFlow : public RummyWorld
{
};

TEST_F(RummyScreenFlow, ThePanelsFollowTheTableAndTheClientConnectsOnce)
{
    Open();
    EXPECT_EQ(client->CountOf("connect"), 1u);
    EXPECT_EQ(Text("balance-amount"), "\xE2\x80\x94") << "unknown until read";
    ASSERT_EQ(client->CountOf("balance"), 1u) << "read once outside demo play";
    // Answers the balance read that Open started. Until then the label holds a placeholder, and
    // the four decimals of the answer are cut to two for display.
    client->PendingBalance("1234.5000");
    EXPECT_EQ(Text("balance-amount"), "1234.50");
    EXPECT_TRUE(Has("lobby", "is-shown"));
    EXPECT_TRUE(Has("dock", "is-gone"));
    // The numbers are seats, seats taken and bots among them, which the waiting note turns into "2
    // of 4 seats taken, 1 of them by a bot".
    client->TableChanged.Raise(TableIn(TableState::Waiting, 4, 2, 1));
    EXPECT_FALSE(Has("lobby", "is-shown"));
    EXPECT_TRUE(Has("waiting", "is-shown"));
    EXPECT_EQ(Text("waiting-note"),
              "2 of 4 seats taken, 1 of them by a bot who will give the seat up if a player arrives first. "
              "Nothing has "
              "left your balance yet \xE2\x80\x94 the buy-in is taken when the table starts.");
    client->TableChanged.Raise(TableIn(TableState::InProgress));
    EXPECT_TRUE(Has("table", "is-shown"));
    EXPECT_FALSE(Has("dock", "is-gone"));
    client->TableChanged.Raise(TableIn(TableState::Unknown));
    EXPECT_FALSE(Has("lobby", "is-shown"));
    EXPECT_FALSE(Has("waiting", "is-shown"));
    EXPECT_FALSE(Has("table", "is-shown"));
}

TEST_F(RummyScreenFlow, ARefusedLeaveStaysOnTheWaitingPanelWithItsError)
{
    Open();
    client->TableChanged.Raise(TableIn(TableState::Waiting));
    Press("waiting-leave");
    ASSERT_EQ(client->CountOf("leave"), 1u);
    // The client raises the refusal, then answers not left.
    client->Failed.Raise("table_busy", std::nullopt);
    // The refusal arrives as two signals, the failure and then the answer. The second must not
    // wipe the message set by the first, and it must not show the lobby, because the table is
    // still held.
    client->AnswerLeave(false);
    EXPECT_TRUE(Has("waiting", "is-shown")) << "the seat is still held";
    EXPECT_FALSE(Has("lobby", "is-shown"));
    EXPECT_EQ(Text("error"), "The table is busy. Try that again.");
    EXPECT_TRUE(Find("error")->Parent()->HasClass("is-shown"));

    // Pressing again works because the refused leave has ended the earlier request. This time the
    // answer is yes, so the lobby replaces the waiting panel and the old error is cleared.
    Press("waiting-leave");
    client->AnswerLeave(true);
    EXPECT_TRUE(Has("lobby", "is-shown")) << "only a done leave shows the lobby";
    EXPECT_FALSE(Has("waiting", "is-shown"));
    EXPECT_EQ(Text("error"), "");
}

TEST_F(RummyScreenFlow, DeclaringTakesTwoTapsAndAnyOtherActionDisarms)
{
    Open();
    client->TableChanged.Raise(TableIn(TableState::InProgress));
    // A fourteen-card hand in the Discard phase with a show available, so a chosen card is the one
    // thing still missing before declaring is allowed.
    client->HandChanged.Raise(ViewIn(RummyPhase::Discard, 14, true));
    EXPECT_FALSE(Enabled("act-declare")) << "no card chosen";
    Press("card-3");
    ASSERT_TRUE(Enabled("act-declare"));
    Press("act-declare");
    EXPECT_TRUE(Has("act-declare", "is-armed"));
    EXPECT_EQ(Text("act-declare-label"), "CONFIRM SHOW");
    EXPECT_TRUE(Has("declare-warning", "is-shown"));
    EXPECT_NE(Text("declare-warning").find("thirteen you keep"), std::string::npos);
    EXPECT_EQ(client->CountOf("declare"), 0u) << "the first tap only arms";

    // Choosing another card disarms, since the confirmation was given for throwing card 3. Without
    // this the next tap would declare with card 5 after a warning shown for a different choice.
    Press("card-5"); // another choice in between
    EXPECT_FALSE(Has("act-declare", "is-armed"));
    EXPECT_EQ(Text("act-declare-label"), "DECLARE");
    EXPECT_EQ(Text("declare-warning"), "");
    Press("act-declare");
    EXPECT_EQ(client->CountOf("declare"), 0u) << "after a disarm the next tap arms again";
    Press("act-declare");
    // The call carries the card to throw, and it is the latest choice, 5, not the 3 that was
    // chosen when the button was first armed.
    EXPECT_EQ(client->Calls.back(), "declare 5");
    EXPECT_EQ(client->CountOf("declare"), 1u);
    Press("act-declare");
    EXPECT_EQ(client->CountOf("declare"), 1u) << "busy until the server answers";

    // A refused move is followed by a resync as the last call, so the screen asks for the table
    // again and does not go on from a state the server has rejected.
    client->Failed.Raise("illegal_action", std::nullopt);
    EXPECT_EQ(Text("error"), "That move is not legal here.");
    EXPECT_EQ(client->Calls.back(), "resync");
}

TEST_F(RummyScreenFlow, EachActionOnlyInItsPhase)
{
    Open();
    client->TableChanged.Raise(TableIn(TableState::InProgress));
    client->HandChanged.Raise(ViewIn(RummyPhase::Waiting));
    Press("act-closed");
    Press("act-drop");
    Press("card-2");
    // The whole call list is compared, not just a count, so any request sent by the three presses
    // would fail the test. The two entries come from Open.
    EXPECT_EQ(client->Calls, (std::vector<std::string>{"connect", "balance"}))
        << "nothing on another seat's turn";
    EXPECT_EQ(Text("error"), "Draw a card first.");

    client->HandChanged.Raise(ViewIn(RummyPhase::Draw));
    EXPECT_TRUE(Has("draw-row", "is-shown"));
    EXPECT_EQ(Text("act-open-sub"), "5 from the pile");
    Press("act-open");
    EXPECT_EQ(client->Calls.back(), "draw open");
    // The draw just sent is still unanswered, so this press must not become a second one. The next
    // HandChanged ends the wait.
    Press("act-closed");
    EXPECT_EQ(client->CountOf("draw"), 1u) << "busy until the hand comes back";

    // The last argument is the id of the card just taken from the open pile. The hand has no show,
    // so the declare button gives that as its reason even before a card is chosen.
    client->HandChanged.Raise(ViewIn(RummyPhase::Discard, 14, false, 90));
    Press("act-discard");
    EXPECT_EQ(client->CountOf("discard"), 0u);
    EXPECT_EQ(Text("act-discard-sub"), "pick a card");
    EXPECT_EQ(Text("act-declare-sub"), "no show in this hand");
    // Three taps on one card choose it, drop it and choose it again, so the discard that follows
    // must carry id 4.
    Press("card-4");
    Press("card-4");
    EXPECT_FALSE(Enabled("act-discard")) << "the second tap drops the choice";
    Press("card-4");
    Press("act-discard");
    EXPECT_EQ(client->Calls.back(), "discard 4");
}

TEST_F(RummyScreenFlow, TheCardJustTakenCannotBeThrownBack)
{
    Open();
    client->TableChanged.Raise(TableIn(TableState::InProgress));
    // Card 90 is named as the one just taken and then added to the thirteen as the fourteenth.
    // Both are needed: the id marks the card as blocked, and the card itself gives the test
    // something to press.
    RummyView view = ViewIn(RummyPhase::Discard, 13, false, 90);
    view.Self.Hand.push_back(RummyCard{90, 1, 5});
    client->HandChanged.Raise(view);
    Press("card-90");
    EXPECT_EQ(Text("error"), "You cannot throw back the card you just took from the pile.");
    EXPECT_FALSE(Enabled("act-discard"));
    EXPECT_EQ(Text("act-discard-sub"), "pick a card");
}

TEST_F(RummyScreenFlow, NothingRunsAfterTheScreenIsDisabled)
{
    Open();
    client->TableChanged.Raise(TableIn(TableState::Waiting));
    Press("waiting-leave");
    // Keeps the client within reach after the layer is switched off, so the test can look at its
    // handlers and send the late answer.
    auto held = client;
    // Held past the layer, so a late callback that still reached the screen would show here.
    const auto root = Root()->Self();
    const auto waiting = Find("waiting")->Self();
    const auto lobby = Find("lobby")->Self();
    layer->SetActive(false);
    EXPECT_TRUE(held->Disposed);
    EXPECT_EQ(held->TableChanged.HandlerCount(), 0u);
    // The leave was pressed before the layer went and is answered only now. On a live screen this
    // answer would show the lobby, so the unchanged classes prove that the callback no longer
    // reaches it.
    held->AnswerLeave(true); // a late answer after the screen went
    Run(500);
    EXPECT_TRUE(waiting->HasClass("is-shown")) << "the late answer changed nothing";
    EXPECT_FALSE(lobby->HasClass("is-shown"));
}

} // namespace
} // namespace Casino::Games::Rummy

namespace Casino::Games::Rummy {
namespace {

using Models::TableState;
using Testing::TableIn;

// Builds a finished four-seat table with a buy-in of 100. Pot and rake are fixed at 200 and 20,
// which leaves 180, or 90 each for a two-way split; the payouts come from the caller and are not
// worked out from these amounts.
RummyTable Completed(std::vector<int32_t> winners, std::vector<const char*> payouts, const char* detail)
{
    RummyTable t = TableIn(TableState::Complete, 4, 4);
    t.Public.BuyIn = Models::Money::Parse("100");
    Models::TableResult r;
    r.Winners = std::move(winners);
    for (const char* p : payouts)
        r.Payouts.push_back(Models::Money::Parse(p));
    r.Pot = Models::Money::Parse("200");
    r.Rake = Models::Money::Parse("20");
    r.Detail = Net::JsonValue::Parse(detail);
    t.Public.Result = r;
    return t;
}

class RummyScreenResult : public Testing::RummyWorld
{
};

TEST_F(RummyScreenResult, TheResultShowsOnceAfterTheRevealBeatAndStandsOnTheRail)
{
    Open();
    client->TableChanged.Raise(TableIn(TableState::InProgress, 4, 4));
    client->HandChanged.Raise(Testing::ViewIn(RummyPhase::Waiting));
    // Seats 1 and 3 win and the player sits in seat 0, so this is a loss with a split pot: no
    // multiplier is shown, and the reason text comes before the winners.
    client->Completed.Raise(
        Completed({1, 3}, {"0", "90", "0", "90"}, R"({"reason":"deck_exhausted","scores":[17]})"));
    EXPECT_FALSE(Has("result", "is-shown")) << "not before the reveal beat";
    // Runs a little past the reveal beat, because the result is shown by a delayed step and not by
    // the event itself.
    Run(RevealMs() + 32);
    ASSERT_TRUE(Has("result", "is-shown"));
    EXPECT_TRUE(Has("result", "is-lost"));
    EXPECT_EQ(Text("result-title"), "HAND OVER");
    EXPECT_EQ(Text("result-detail"),
              "The deck ran out; the lowest hand takes it. Seat 1 and Seat 3 split the pot. Your "
              "buy-in stays in the pot.");
    EXPECT_FALSE(Has("result-mult", "is-shown"));
    EXPECT_EQ(Text("rail-note"), "1 hand");
    EXPECT_FALSE(Has("rail-panel", "is-gone"));

    // A second completion for the same table, this time a win for the player, must change nothing.
    // Counting it would record the hand twice.
    client->Completed.Raise(Completed({0}, {"190"}, "{}"));
    Run(RevealMs() + 32);
    EXPECT_EQ(screen->HandsRecorded(), 1u) << "one result per table";

    // Going back to the lobby ends the old table's claim to a single result, so the next table can
    // show its own, while the rail keeps its count.
    Press("result-again");
    EXPECT_TRUE(Has("lobby", "is-shown"));
    EXPECT_EQ(Text("rail-note"), "1 hand") << "the rail outlives the table";

    client->TableChanged.Raise(TableIn(TableState::InProgress, 4, 4));
    client->HandChanged.Raise(Testing::ViewIn(RummyPhase::Waiting));
    // Seat 0 is paid 190 on the buy-in of 100, so the multiplier reads 1.90 and gets the mid
    // style.
    client->Completed.Raise(Completed({0}, {"190"}, R"({"reason":"declared"})"));
    Run(RevealMs() + 32);
    EXPECT_EQ(Text("result-title"), "YOU WIN");
    EXPECT_EQ(Text("result-mult-value"), "1.90");
    EXPECT_TRUE(Has("result-mult", "mult--mid"));
    EXPECT_EQ(Text("rail-note"), "2 hands");
}

TEST_F(RummyScreenResult, AResultDueAfterTheScreenWentNeverShows)
{
    Open();
    client->TableChanged.Raise(TableIn(TableState::InProgress, 4, 4));
    client->Completed.Raise(Completed({0}, {"190"}, "{}"));
    // The elements are held so that the result panel can still be read after the layer goes. The
    // time run below is the same that makes the result appear in the test above.
    const auto root = Root()->Self();
    const auto result = Find("result")->Self();
    layer->SetActive(false);
    Run(RevealMs() + 32);
    EXPECT_FALSE(result->HasClass("is-shown"));
}

} // namespace
} // namespace Casino::Games::Rummy

namespace Casino::Games::Rummy {
namespace {

using Models::TableState;

class RummyScreenTurns : public Testing::RummyWorld
{
};

TEST_F(RummyScreenTurns, TheTurnLineAndTheLogNameTheSeats)
{
    Open();
    // Seat 0 is the player, seat 1 has a name and seat 2 an empty one, which covers the three ways
    // a seat can be written. The turn line puts names in capitals.
    RummyTable table = Testing::TableIn(TableState::InProgress, 3, 3);
    table.Public.Seats[1].DisplayName = "Priya";
    table.Public.Seats[2].DisplayName = "";
    client->TableChanged.Raise(table);
    client->HandChanged.Raise(Testing::ViewIn(RummyPhase::Waiting));
    client->TurnBegan.Raise(RummyTurnBegan{1, 4, {}});
    EXPECT_EQ(Text("turn-who"), "PRIYA IS PLAYING");
    EXPECT_TRUE(Has("turn-fill", "is-theirs"));
    client->TurnBegan.Raise(RummyTurnBegan{0, 5, {}});
    EXPECT_EQ(Text("turn-who"), "YOUR TURN");
    EXPECT_TRUE(Has("turn-who", "is-yours"));

    RummyPlay threw;
    threw.SeatIndex = 2;
    threw.Type = "rummy.discarded";
    threw.Card = RummyCard{3, 0, 12};
    RummyPlay reshuffled;
    // A seat of -1 marks an entry made by the table itself. It is sent with the same out-of-time
    // flag as the throw before it, yet gets neither a seat name nor the suffix, since no player
    // acted.
    reshuffled.SeatIndex = -1;
    reshuffled.Type = "rummy.reshuffled";
    client->TurnPlayed.Raise(RummyTurnPlayed{2, 6, true, {threw}, std::nullopt});
    EXPECT_EQ(Text("log"), "Seat 2 threw Q  (played out of time)") << "an empty name reads as its seat";
    client->TurnPlayed.Raise(RummyTurnPlayed{2, 7, true, {reshuffled}, std::nullopt});
    EXPECT_EQ(Text("log"), "the pile was turned over and reshuffled")
        << "the table's own entry has no suffix";
    EXPECT_TRUE(Has("log", "is-shown"));
}

} // namespace
} // namespace Casino::Games::Rummy

namespace Casino::Games::Rummy {
namespace {

class RummyScreenResync : public Testing::RummyWorld
{
};

TEST_F(RummyScreenResync, AResyncTakesTheSeatTheClientHolds)
{
    Open();
    RummyTable table = Testing::TableIn(Models::TableState::InProgress, 3, 3);
    // The turn belongs to seat 2 and no hand is raised in this test, so "YOUR TURN" can only come
    // from the seat held by the client.
    table.Public.Turn = Models::TurnView{2, 9, {}};
    client->Seat = 2; // remembered by the client across a reconnect, before any hand arrives
    client->Resynced.Raise(table);
    EXPECT_EQ(Text("turn-who"), "YOUR TURN");
    EXPECT_EQ(Text("log"), "Back at the table.");
    EXPECT_TRUE(Has("table", "is-shown"));
}

} // namespace
} // namespace Casino::Games::Rummy

namespace Casino::Games::Rummy {
namespace {

class RummyScreenLobby : public Testing::RummyWorld
{
};

TEST_F(RummyScreenLobby, AGuestIsAskedToSignInAndCannotJoinWithoutLevels)
{
    Open();
    EXPECT_EQ(Text("join-label"), "SIGN IN TO PLAY");
    EXPECT_TRUE(Has("lobby-guest-note", "is-shown"));
    // Opened with no stake levels loaded, so there is nothing to join with and the button stays
    // off, even while its label invites the guest to sign in.
    EXPECT_FALSE(Enabled("join"));
    EXPECT_EQ(Text("lobby-note"),
              "Thirteen cards each. Meld them all, throw one, and declare before the table does.");
    EXPECT_EQ(Text("levels-note"), "Stake levels load with the game catalogue.");
}

} // namespace
} // namespace Casino::Games::Rummy
