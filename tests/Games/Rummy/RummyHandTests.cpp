/*
 * Drives the rummy screen through a recording client and checks both what the player sees and what
 * gets sent. A test opens the screen, raises a table state and then a hand view, presses elements
 * by name, and reads back texts, classes and recorded calls. A sent action leaves the screen busy
 * until an answer is raised, so the order of raises and presses decides what a press can do. The
 * later tests also run the clock to follow cards as they are dealt, and check how the hand is
 * split into groups.
 */
#include "Games/Rummy/RummyCardElement.h"
#include "RummyTestWorld.h"
#include "TestNames.h"

#include <gtest/gtest.h>

namespace Casino::Games::Rummy {
namespace {

using Models::TableState;
using Testing::RummyWorld;
using Testing::TableIn;
using Testing::ViewIn;

class RummyHand : public RummyWorld
{
};

// The chosen card and the armed state are tied together: tapping another card moves the choice and
// clears the arming. The show that finally goes out therefore names card 5, not card 3. If arming
// survived a new choice, a single tap could send a card the player never confirmed.
TEST_F(RummyHand, DeclaringTakesTwoTapsAndAnyOtherActionDisarms)
{
    Open();
    client->TableChanged.Raise(TableIn(TableState::InProgress));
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

    Press("card-5"); // another choice in between
    EXPECT_FALSE(Has("act-declare", "is-armed"));
    EXPECT_EQ(Text("act-declare-label"), "DECLARE");
    EXPECT_EQ(Text("declare-warning"), "");
    Press("act-declare");
    EXPECT_EQ(client->CountOf("declare"), 0u) << "after a disarm the next tap arms again";
    Press("act-declare");
    EXPECT_EQ(client->Calls.back(), "declare 5");
    EXPECT_EQ(client->CountOf("declare"), 1u);
    Press("act-declare");
    EXPECT_EQ(client->CountOf("declare"), 1u) << "busy until the server answers";

    // No message comes with the error, so the line on screen is picked from the code alone. The
    // screen also asks for a resync, because its picture of the hand may no longer match the
    // server's.
    client->Failed.Raise("illegal_action", std::nullopt);
    EXPECT_EQ(Text("error"), "That move is not legal here.");
    EXPECT_EQ(client->Calls.back(), "resync");
}

struct IdleCase
{
    const char* Name;
    TableState State;
    RummySeatStatus Status;
    const char* Line;
};

// Joins the screen fixture to gtest's parameter interface, so each IdleCase runs on a freshly
// opened screen.
class RummyDockIdle : public RummyWorld, public ::testing::WithParamInterface<IdleCase>
{
};

// Off the player's turn the dock says what comes next: a turn, nothing for a seat out of the
// hand, or nothing at all once the hand is over.
TEST_P(RummyDockIdle, TheIdleLineSaysWhatTheSeatWaitsFor)
{
    const IdleCase& c = GetParam();
    Open();
    client->TableChanged.Raise(TableIn(c.State, 2, 2, 1));
    RummyView view = ViewIn(RummyPhase::Waiting);
    // The status is set on an otherwise equal waiting view before it is raised, so the cases
    // differ only in seat status and table state.
    view.Self.Status = c.Status;
    client->HandChanged.Raise(view);
    EXPECT_EQ(Text("dock-idle"), c.Line);
}

// The table state outranks the seat status: on a complete table Playing and Declared read the same
// line, and while play goes on Dropped and Invalid share another. The names end up in the gtest
// test names, so they must stay unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Seats, RummyDockIdle,
    ::testing::Values(IdleCase{"OnTheTurnToCome", TableState::InProgress, RummySeatStatus::Playing,
                               "Your controls wake when it is your turn."},
                      IdleCase{"Dropped", TableState::InProgress, RummySeatStatus::Dropped,
                               "You are out of this hand. The others play it out."},
                      IdleCase{"AfterAWrongShow", TableState::InProgress, RummySeatStatus::Invalid,
                               "You are out of this hand. The others play it out."},
                      IdleCase{"HandOver", TableState::Complete, RummySeatStatus::Playing,
                               "This hand is over. Back to the tables for the next one."},
                      IdleCase{"HandOverAfterTheShow", TableState::Complete, RummySeatStatus::Declared,
                               "This hand is over. Back to the tables for the next one."}),
    TestNames::From(&IdleCase::Name));

TEST_F(RummyHand, EachActionOnlyInItsPhase)
{
    Open();
    client->TableChanged.Raise(TableIn(TableState::InProgress));
    client->HandChanged.Raise(ViewIn(RummyPhase::Waiting));
    Press("act-closed");
    Press("act-drop");
    Press("card-2");
    // The two calls come from opening the screen. Comparing the whole list proves that none of the
    // three presses added one.
    EXPECT_EQ(client->Calls, (std::vector<std::string>{"connect", "balance"}))
        << "nothing on another seat's turn";
    EXPECT_EQ(Text("error"), "Draw a card first.");

    client->HandChanged.Raise(ViewIn(RummyPhase::Draw));
    EXPECT_TRUE(Has("draw-row", "is-shown"));
    EXPECT_EQ(Text("act-open-sub"), "5 from the pile");
    Press("act-open");
    EXPECT_EQ(client->Calls.back(), "draw open");
    Press("act-closed");
    EXPECT_EQ(client->CountOf("draw"), 1u) << "busy until the hand comes back";

    // This view ends the wait left by the draw. With no card chosen the discard press sends
    // nothing, and with the show flag false the declare button gives that as its reason.
    client->HandChanged.Raise(ViewIn(RummyPhase::Discard, 14, false, 90));
    Press("act-discard");
    EXPECT_EQ(client->CountOf("discard"), 0u);
    EXPECT_EQ(Text("act-discard-sub"), "pick a card");
    EXPECT_EQ(Text("act-declare-sub"), "no show in this hand");
    Press("card-4");
    Press("card-4");
    EXPECT_FALSE(Enabled("act-discard")) << "the second tap drops the choice";
    // Three taps on card 4 choose it, drop it and choose it again, so the discard below has a card
    // to send.
    Press("card-4");
    Press("act-discard");
    EXPECT_EQ(client->Calls.back(), "discard 4");
}

TEST_F(RummyHand, TheCardJustTakenCannotBeThrownBack)
{
    Open();
    client->TableChanged.Raise(TableIn(TableState::InProgress));
    // Thirteen cards plus the one pushed below make the 14 of a discard hand. The last argument
    // marks id 90 as the card just taken, so the pushed card must carry the same id for its tap to
    // be refused.
    RummyView view = ViewIn(RummyPhase::Discard, 13, false, 90);
    view.Self.Hand.push_back(RummyCard{90, 1, 5});
    client->HandChanged.Raise(view);
    Press("card-90");
    EXPECT_EQ(Text("error"), "You cannot throw back the card you just took from the pile.");
    // The refused tap leaves no choice behind, so the button stays off and still asks for a card.
    EXPECT_FALSE(Enabled("act-discard"));
    EXPECT_EQ(Text("act-discard-sub"), "pick a card");
}

TEST_F(RummyHand, NothingRunsAfterTheScreenIsDisabled)
{
    Open();
    client->TableChanged.Raise(TableIn(TableState::Waiting));
    // Sends a leave that is still unanswered when the screen goes down; the late answer further on
    // belongs to it.
    Press("waiting-leave");
    auto held = client;
    // Held past the layer, so a late callback that still reached the screen would show here.
    const auto root = Root()->Self();
    const auto waiting = Find("waiting")->Self();
    const auto lobby = Find("lobby")->Self();
    layer->SetActive(false);
    EXPECT_TRUE(held->Disposed);
    // With no handler left, a later raise cannot call into the disabled screen.
    EXPECT_EQ(held->TableChanged.HandlerCount(), 0u);
    held->AnswerLeave(true); // a late answer after the screen went
    // Gives anything the late answer may have queued time to show up before the classes are read.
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
using Testing::ViewIn;

class RummyHandDealing : public Testing::RummyWorld
{
protected:
    // Ids of the cards in the hand that are still being dealt, in query order; empty once all have
    // landed.
    [[nodiscard]] std::vector<int32_t> Dealing() const
    {
        std::vector<int32_t> ids;
        for (auto* card : Find("hand")->Query<RummyCardElement>())
            if (card->HasClass("is-dealing")) ids.push_back(card->CardId());
        return ids;
    }
    // Running count of ticks played at the card volume. It is not reset between hands, so the test
    // expects 13 and later 14.
    [[nodiscard]] size_t Ticks() const
    {
        return Played(Client::Feel::GameSound::BetTick, RummyScreen::CardVolume);
    }
};

TEST_F(RummyHandDealing, ADrawnFourteenthCardIsTheOnlyOneDealt)
{
    Open();
    client->TableChanged.Raise(TableIn(TableState::InProgress));
    client->HandChanged.Raise(ViewIn(RummyPhase::Draw, 13));
    EXPECT_EQ(Dealing().size(), 13u) << "the first hand is dealt whole";
    // Thirteen cards land one step apart, so 14 steps plus 64 ms is past the last landing.
    Run(FastMs() * 14 + 64);
    EXPECT_TRUE(Dealing().empty());
    EXPECT_EQ(Ticks(), 13u) << "one tick per card, each as it lands";

    client->HandChanged.Raise(ViewIn(RummyPhase::Discard, 14));
    EXPECT_EQ(Dealing(), std::vector<int32_t>{14});
    // Half a step is too early for the tick. The next run brings the total to one and a half steps
    // plus 32 ms, which is past it.
    Run(FastMs() / 2);
    EXPECT_EQ(Ticks(), 13u) << "not before its one step";
    Run(FastMs() + 32);
    EXPECT_EQ(Ticks(), 14u);
    EXPECT_TRUE(Dealing().empty());

    // The hand goes from 14 to 13 and back to 14. Card 14 has to count as new the second time, or
    // a card that returns would appear without being dealt.
    client->HandChanged.Raise(ViewIn(RummyPhase::Waiting, 13));
    EXPECT_TRUE(Dealing().empty()) << "a throw deals nothing";
    client->HandChanged.Raise(ViewIn(RummyPhase::Draw, 14));
    EXPECT_EQ(Dealing(), std::vector<int32_t>{14}) << "the shrunk hand forgot the thrown card";
}

TEST_F(RummyHandDealing, TheHandStandsInTheServersGroups)
{
    Open();
    client->TableChanged.Raise(TableIn(TableState::InProgress));
    RummyView view = ViewIn(RummyPhase::Discard, 5);
    RummyArrangement arrangement;
    // All five cards are deadwood and there are no melds, so nothing is left over for a third kind
    // of group.
    arrangement.Deadwood = view.Self.Hand;
    arrangement.Points = 42;
    view.Self.Arrangement = arrangement;
    client->HandChanged.Raise(view);
    auto groups = Find("hand")->Query<Platform::Ui::Element>({}, "rummy__group");
    ASSERT_EQ(groups.size(), 1u) << "deadwood only: no YOUR HAND group";
    EXPECT_TRUE(groups[0]->HasClass("rummy__group--dead"));
    EXPECT_TRUE(groups[0]->HasClass("is-last"));
    EXPECT_EQ(groups[0]->Q<Platform::Ui::Label>({}, "rummy__group-label")->Text(), "NOT MELDED");
    EXPECT_EQ(groups[0]->Q<Platform::Ui::Label>({}, "rummy__group-points")->Text(), "42 pts");
    EXPECT_EQ(Text("hand-points"), "THIS HAND WOULD COST 42 PTS");

    RummyMeld pure{RummyMeldKind::Pure, {view.Self.Hand[0], view.Self.Hand[1], view.Self.Hand[2]}};
    // The five cards now split 3, 1 and 1: the pure meld, the deadwood, and a fifth card that
    // neither lists. Groups stand in that order, so the leftover is groups[2] and carries is-last.
    arrangement.Melds = {pure};
    arrangement.Deadwood = {view.Self.Hand[3]};
    view.Self.Arrangement = arrangement;
    client->HandChanged.Raise(view);
    groups = Find("hand")->Query<Platform::Ui::Element>({}, "rummy__group");
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_TRUE(groups[0]->HasClass("rummy__group--pure"));
    EXPECT_EQ(groups[0]->Query<RummyCardElement>().size(), 3u);
    EXPECT_EQ(groups[2]->Q<Platform::Ui::Label>({}, "rummy__group-label")->Text(), "YOUR HAND")
        << "the card neither names";
    EXPECT_EQ(groups[2]->Query<RummyCardElement>().size(), 1u);
    EXPECT_TRUE(groups[2]->HasClass("is-last"));
    EXPECT_FALSE(groups[0]->HasClass("is-last"));
}

} // namespace
} // namespace Casino::Games::Rummy
