/*
 * Drives the rummy screen from the outside: a test raises events on the fake client or presses a
 * named element, then reads back texts, style classes and the calls the client recorded. Session,
 * demo and balance hooks go into the shared context before the screen opens, and requests such as
 * a join or a leave stay pending until the test answers them. Plain tests follow one story each,
 * while the parameterized suites run one body over a table of cases for level notes, failures,
 * demo refusals and panels.
 */
#include "GameKit/Framework/FakeDemoView.h"
#include "RummyTestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::Rummy {
namespace {

using Models::TableState;
using Testing::RummyWorld;
using Testing::TableIn;

// The closed level stands first, so choosing index 0 blindly would fail the tests. The second
// level has no "enabled" key and is still expected to be open, so a missing key must not close a
// level.
constexpr const char* kTwoLevels =
    R"([{"level":"micro","buyIn":"5","currency":"USD","seats":2,"rakeBps":1000,"enabled":false},
        {"level":"low","buyIn":"10","currency":"USD","seats":2,"rakeBps":1000}])";

// Adds nothing to the world fixture; it only gives these tests a suite name of their own.
class RummyLobby : public RummyWorld
{
};

// Checks the first choice and then a change of level, because the chip, the join button and the
// table strip all have to follow the same selection.
TEST_F(RummyLobby, LevelsBecomeChipsAndTheFirstOpenOneIsChosen)
{
    SignIn();
    OpenWithLevels(kTwoLevels);
    // A fatal assertion inside a helper returns from that helper alone, so the test has to stop
    // itself here before it indexes into chips that may not exist.
    ASSERT_FALSE(HasFatalFailure());
    const auto chips = Chips();
    ASSERT_EQ(chips.size(), 2u);
    EXPECT_FALSE(chips[0]->EnabledSelf()) << "a closed level's chip";
    EXPECT_TRUE(chips[1]->EnabledSelf());
    EXPECT_TRUE(chips[1]->HasClass("is-last"));
    EXPECT_FALSE(chips[0]->HasClass("is-last"));
    EXPECT_TRUE(chips[1]->HasClass("is-selected")) << "the first open level";
    EXPECT_FALSE(chips[0]->HasClass("is-selected"));
    EXPECT_EQ(chips[1]->Q<Platform::Ui::Label>({}, "chip__label")->Text(), "LOW");
    // The catalogue sends the buy-in as the text "10"; the currency sign and the two decimals are
    // added for display.
    EXPECT_EQ(chips[1]->Q<Platform::Ui::Label>({}, "rummy__lane-price")->Text(), "$10.00");
    EXPECT_EQ(Text("join-label"), "JOIN A TABLE");
    EXPECT_EQ(Text("join-value"), "$10.00");
    EXPECT_TRUE(Enabled("join"));
    EXPECT_TRUE(Has("table-strip", "is-shown"));
    EXPECT_EQ(Text("strip-level"), "LOW");
    // The bytes \xC2\xB7 are the UTF-8 middle dot. The rake arrives in basis points, so 1000 / 100
    // gives the 10% shown.
    EXPECT_EQ(Text("table-tag"), "$10.00 BUY-IN \xC2\xB7 10% RAKE \xC2\xB7 2 SEATS");
    EXPECT_FALSE(Has("table-tag", "is-unknown"));
    EXPECT_FALSE(Has("strip-live", "is-shown")) << "nobody is counted in the lobby";

    // Raising the event directly reaches the handler although the chip is disabled. The closed
    // level does become the selection, and the join button is what locks: its label changes and
    // the tag moves to the $5.00 terms.
    chips[0]->Clicked.Raise();
    EXPECT_TRUE(chips[0]->HasClass("is-selected"));
    EXPECT_FALSE(chips[1]->HasClass("is-selected"));
    EXPECT_EQ(Text("join-label"), "TABLE CLOSED");
    EXPECT_FALSE(Enabled("join"));
    EXPECT_EQ(Text("table-tag"), "$5.00 BUY-IN \xC2\xB7 10% RAKE \xC2\xB7 2 SEATS");
}

// With no open level to prefer, the selection falls back to index 0 instead of staying empty, so
// the lobby still has terms to show while the join stays locked.
TEST_F(RummyLobby, OnlyClosedLevelsChooseTheFirstAndNobodyJoins)
{
    SignIn();
    OpenWithLevels(R"([{"level":"micro","buyIn":"5","seats":2,"rakeBps":1000,"enabled":false},
                       {"level":"low","buyIn":"10","seats":2,"rakeBps":1000,"enabled":false}])");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Chips().size(), 2u);
    EXPECT_TRUE(Chips()[0]->HasClass("is-selected"));
    EXPECT_EQ(Text("join-label"), "TABLE CLOSED");
    EXPECT_FALSE(Enabled("join"));
}

// One way for the level list to come out empty, with the note the lobby must show for it.
struct NoteCase
{
    const char* Name;
    int Status; // 0: no REST client at all
    const char* Body;
    const char* Note;
};

// Joins the world fixture with a gtest parameter; the body below runs once for each row of the
// Cases instantiation.
class RummyLevelsNote : public RummyWorld, public ::testing::WithParamInterface<NoteCase>
{
};

// Whatever the cause, the lobby ends in the same state: no chips, no price and no join. Only the
// note differs from case to case.
TEST_P(RummyLevelsNote, ALobbyWithoutLevelsSaysWhyAndCannotJoin)
{
    SignIn();
    const NoteCase& c = GetParam();
    if (c.Status == 0) {
        Open();
    } else {
        // The reply is set up before the screen opens, so that it is already there when the
        // catalogue is read.
        transport->ReplyJson(c.Status, c.Body);
        OpenOnCatalogue();
    }
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(LevelsNote(), c.Note);
    EXPECT_TRUE(Chips().empty());
    EXPECT_FALSE(Enabled("join"));
    EXPECT_EQ(Text("join-value"), "");

    // Pressing in spite of the disabled state exercises the handler's own check: no request goes
    // out, and the error line gives a reason instead of staying silent.
    Press("join"); // even a press that reaches the button finds no level
    EXPECT_EQ(client->CountOf("join"), 0u);
    EXPECT_EQ(Text("error"), "The stake levels have not arrived from the server yet.");
}

// An empty level list and a catalogue without a rummy row read the same to the player, and the
// ludo row proves that another game's levels are not borrowed. A failed read has its own wording.
// The names become test name suffixes, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RummyLevelsNote,
    ::testing::Values(NoteCase{"NoCatalogue", 0, "", "Stake levels load with the game catalogue."},
                      NoteCase{"NoLevels", 200, R"({"games":[{"slug":"rummy","levels":[]}]})",
                               "No tables are open right now."},
                      NoteCase{"NoRummyRow", 200, R"({"games":[{"slug":"ludo","levels":[{"level":"x"}]}]})",
                               "No tables are open right now."},
                      NoteCase{"ReadFails", 500, R"({"error":{"code":"internal","message":"down"}})",
                               "Stake levels are unavailable right now."}),
    [](const auto& row) { return std::string(row.param.Name); });

// Follows one join button through two refusals and an acceptance. Each answer must end the busy
// state, or the next press would send nothing and leave no pending callback to call.
TEST_F(RummyLobby, ASeatRequestIsBusyUntilItsAnswerAndARefusalSaysWhy)
{
    SignIn();
    OpenWithLevels(kTwoLevels);
    ASSERT_FALSE(HasFatalFailure());
    Press("join");
    ASSERT_EQ(client->CountOf("join low"), 1u);
    EXPECT_FALSE(Enabled("join")) << "busy while the request is out";
    Press("join");
    // The recorded call is "join low", so the shorter name counts joins at any level and would
    // catch a second request for another one too.
    EXPECT_EQ(client->CountOf("join"), 1u) << "one request at a time";

    // The exchange empties the pending slot before the callback runs, so each request is answered
    // once and the next press has to fill the slot again. The message is empty here, so the line
    // falls back to the text for the code.
    std::exchange(client->PendingJoin, nullptr)(RummyJoinResult{false, std::nullopt, -1, "unauthorized", ""});
    EXPECT_EQ(Text("error"), "Sign in to take a seat.") << "a join refusal reads its code";
    EXPECT_TRUE(Enabled("join"));
    EXPECT_TRUE(Has("lobby", "is-shown"));

    Press("join");
    std::exchange(client->PendingJoin,
                  nullptr)(RummyJoinResult{false, std::nullopt, -1, "seat_unavailable", "Table 7 is full."});
    EXPECT_EQ(Text("error"), "Table 7 is full.") << "the server's message wins over the code";

    Press("join");
    EXPECT_EQ(Text("error"), "") << "a new request clears the line";
    // Accepted with seat 1 and no hand view raised, so the join's answer is the only thing that
    // tells the screen which seat is the player's.
    std::exchange(client->PendingJoin,
                  nullptr)(RummyJoinResult{true, std::nullopt, 1, std::nullopt, std::nullopt});
    RummyTable table = TableIn(TableState::InProgress, 2, 2);
    // The turn is given to seat 1, the seat just granted; "YOUR TURN" can only appear if the
    // screen kept that number.
    table.Public.Turn = Models::TurnView{1, 3, {}};
    client->TableChanged.Raise(table);
    EXPECT_EQ(Text("turn-who"), "YOUR TURN") << "the join's seat is the player's";
}

// The world starts signed out. The button stays enabled for a guest because pressing it is what
// asks for a session.
TEST_F(RummyLobby, AGuestsSeatRequestAsksForSignInAndSendsNothing)
{
    int asked = 0;
    // Counts the requests and answers no, like a player who closes the sign-in prompt. The press
    // must then end without a join call and without leaving the button busy.
    context.DemandSession = [&asked] {
        ++asked;
        return false;
    };
    OpenWithLevels(kTwoLevels);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Text("join-label"), "SIGN IN TO PLAY");
    EXPECT_TRUE(Has("lobby-guest-note", "is-shown"));
    EXPECT_EQ(Text("lobby-note"),
              "Thirteen cards each. Meld them all, throw one, and declare before the table does.");
    Press("join");
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(client->CountOf("join"), 0u);
    EXPECT_TRUE(Enabled("join"));
}

// The session hook refuses throughout, so a join that still reaches the client proves that demo
// play does not depend on it.
TEST_F(RummyLobby, DemoPlayJoinsWithoutSignInOnCredits)
{
    auto demo = std::make_shared<Client::Framework::Testing::FakeDemoView>();
    demo->Credits = Platform::Decimal::Parse("250");
    // The demo view is in the context before the screen opens, so the first labels and the first
    // balance already come from it; the balance is never asked of the client.
    context.Demo = demo;
    context.DemandSession = [] { return false; };
    OpenWithLevels(kTwoLevels);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Text("join-label"), "PRACTICE JOIN A TABLE") << "the demo view's own label";
    EXPECT_FALSE(Has("lobby-guest-note", "is-shown"));
    EXPECT_EQ(Text("lobby-note"),
              "Thirteen cards each, against house bots. Same rules, same odds, practice credits.");
    EXPECT_EQ(Text("join-value"), "10.00 CREDITS");
    EXPECT_EQ(Text("balance-amount"), "250.00");
    EXPECT_EQ(client->CountOf("balance"), 0u) << "the credits drive the balance";
    Press("join");
    EXPECT_EQ(client->CountOf("join low"), 1u);
}

// The table differs from the chosen level in both buy-in and seats (12.50 and 4 against 10 and 2),
// so the texts show which of the two the screen is using.
TEST_F(RummyLobby, ATablesTermsOutliveItInTheLobby)
{
    SignIn();
    OpenWithLevels(kTwoLevels);
    ASSERT_FALSE(HasFatalFailure());
    RummyTable table = TableIn(TableState::Waiting, 4, 3);
    table.Public.BuyIn = Models::Money::Parse("12.5");
    client->TableChanged.Raise(table);
    EXPECT_EQ(Text("table-tag"), "$12.50 BUY-IN \xC2\xB7 10% RAKE \xC2\xB7 4 SEATS");
    EXPECT_TRUE(Has("strip-live", "is-shown"));
    EXPECT_EQ(Text("strip-seated"), "3 SEATED");

    // Leaving takes two steps: the press sends the request, and the lobby returns once the client
    // has answered that the seat was left.
    Press("waiting-leave");
    client->AnswerLeave(true);
    ASSERT_TRUE(Has("lobby", "is-shown"));
    EXPECT_EQ(Text("join-value"), "$12.50") << "the last table's buy-in";
    EXPECT_EQ(Text("table-tag"), "$12.50 BUY-IN \xC2\xB7 10% RAKE \xC2\xB7 4 SEATS");
    // The terms stay but the head count goes, since it described a table the player no longer
    // holds.
    EXPECT_FALSE(Has("strip-live", "is-shown"));
}

// One failure code, the optional server message that came with it, and what the screen must do in
// response.
struct FailureCase
{
    const char* Code;
    // Empty stands for no message at all; the test turns it into nullopt before raising the
    // failure.
    const char* Message;
    // Empty means that the error line must stay hidden.
    const char* Shown;
    // True where the failure suggests that the screen's picture of the table is out of date, so
    // that it has to be read again exactly once.
    bool Resyncs;
};

class RummyFailures : public RummyWorld, public ::testing::WithParamInterface<FailureCase>
{
};

// The order matters: a table in play and a hand in the draw phase make the draw possible, and the
// press puts a request in flight, so the failure has a busy state to clear.
TEST_P(RummyFailures, AFailureShowsItsTextAndAStalePictureIsReread)
{
    const FailureCase& c = GetParam();
    SignIn();
    Open();
    client->TableChanged.Raise(TableIn(TableState::InProgress));
    client->HandChanged.Raise(Testing::ViewIn(RummyPhase::Draw));
    Press("act-closed");
    ASSERT_EQ(client->CountOf("draw closed"), 1u);
    client->Failed.Raise(c.Code, c.Message[0] != '\0' ? std::optional<std::string>(c.Message) : std::nullopt);
    EXPECT_EQ(Text("error"), c.Shown);
    // The shown class sits on the label's parent, so the whole error line is hidden when there is
    // no text, not just the words.
    EXPECT_EQ(Find("error")->Parent()->HasClass("is-shown"), c.Shown[0] != '\0');
    EXPECT_EQ(client->CountOf("resync"), c.Resyncs ? 1u : 0u);
    EXPECT_TRUE(Enabled("act-closed")) << "no longer busy";
}

// The first three codes mean that the player acted on an old picture, so they cause a resync; a
// timeout or a lost network does not. An unknown code gets the general text, and a server message
// replaces the code's text. Here "unauthorized" is silent, although a refused join with the same
// code does show a line.
INSTANTIATE_TEST_SUITE_P(
    Codes, RummyFailures,
    ::testing::Values(FailureCase{"not_your_turn", "", "It is not your turn.", true},
                      FailureCase{"illegal_action", "", "That move is not legal here.", true},
                      FailureCase{"table_busy", "", "The table is busy. Try that again.", true},
                      FailureCase{"timeout", "", "The server did not answer in time.", false},
                      FailureCase{"network_unreachable", "", "No connection. Your seat is kept.", false},
                      FailureCase{"something_new", "", "That did not work.", false},
                      FailureCase{"table_closed", "Hand is over.", "Hand is over.", false},
                      FailureCase{"unauthorized", "", "", false}),
    [](const auto& row) { return std::string(row.param.Code); });

// Covers a drop without a table, a drop with one, and the return. The longer text, with its
// promise about seat and stake, belongs only to a player who holds a table.
TEST_F(RummyLobby, TheConnectionLineSpeaksOfTheSeatAndAReturnRereadsIt)
{
    SignIn();
    Open();
    client->ConnectionChanged.Raise(false);
    EXPECT_TRUE(Has("link", "is-shown"));
    EXPECT_EQ(Text("link"), "Reconnecting to the tables.");
    client->TableChanged.Raise(TableIn(TableState::InProgress));
    client->ConnectionChanged.Raise(false);
    EXPECT_EQ(Text("link"), "Reconnecting. Your seat and your stake are kept, and the table is playing your "
                            "turn for you if the clock runs out.");
    // The drops themselves ask for nothing; the re-read waits for the connection to come back.
    EXPECT_EQ(client->CountOf("resync"), 0u);
    client->ConnectionChanged.Raise(true);
    EXPECT_FALSE(Has("link", "is-shown"));
    EXPECT_EQ(Text("link"), "");
    EXPECT_EQ(client->CountOf("resync"), 1u);
}

// Same drop and return, but signed out and without a table, so there is no seat to read again.
TEST_F(RummyLobby, AGuestsReturnRereadsNothing)
{
    Open();
    client->ConnectionChanged.Raise(false);
    client->ConnectionChanged.Raise(true);
    EXPECT_EQ(client->CountOf("resync"), 0u);
}

// A refusal reason as the demo view gives it, and the full sentence the lobby builds around it.
struct RefusalCase
{
    const char* Reason;
    const char* Note;
};

class RummyDemoNote : public RummyWorld, public ::testing::WithParamInterface<RefusalCase>
{
};

// The reason is trimmed and put in the middle of a longer text, so it must end in exactly one
// mark: a bare reason gains a full stop, while "  Real tables only!  " keeps its own "!" and gains
// nothing.
TEST_P(RummyDemoNote, ARefusalReasonIsTerminatedOnce)
{
    auto demo = std::make_shared<Client::Framework::Testing::FakeDemoView>();
    // The note explains why free play is not on offer, so the view is present but inactive.
    demo->Active = false;
    demo->Refusal = GetParam().Reason;
    context.Demo = demo;
    Open();
    EXPECT_EQ(Text("demo-note"), GetParam().Note);
    EXPECT_EQ(Has("demo-note", "is-shown"), GetParam().Note[0] != '\0');
}

// The last reason is only spaces. It trims to nothing, and the note must then stay hidden rather
// than show a sentence with a gap in it. No name function is given, so gtest numbers these cases.
INSTANTIATE_TEST_SUITE_P(
    Reasons, RummyDemoNote,
    ::testing::Values(
        RefusalCase{"Seated tables need real players",
                    "Rummy cannot be played for free \xE2\x80\x94 Seated tables need real players. "
                    "The games that do play free are one tap back in the lobby."},
        RefusalCase{"  Real tables only!  ",
                    "Rummy cannot be played for free \xE2\x80\x94 Real tables only! The games that "
                    "do play free are one tap back in the lobby."},
        RefusalCase{"   ", ""}));

// A table state and the visibility it must give to the three panels and the dock.
struct PanelCase
{
    // No value means that no table is held any more.
    std::optional<TableState> State;
    bool Lobby;
    bool Waiting;
    bool Table;
    bool DockGone;
};

class RummyPanels : public RummyWorld, public ::testing::WithParamInterface<PanelCase>
{
};

// Checks all the panels in every case, so a panel left standing from the state before fails as
// surely as one that never appeared.
TEST_P(RummyPanels, TheHeldTablesStatePicksThePanel)
{
    Open();
    const PanelCase& c = GetParam();
    // From another state first, so each panel has to change to match.
    client->TableChanged.Raise(
        TableIn(c.State == TableState::Waiting ? TableState::InProgress : TableState::Waiting));
    // No table state can express having no table, so that case goes through the button that drops
    // the held table and returns to the lobby.
    if (c.State)
        client->TableChanged.Raise(TableIn(*c.State));
    else
        Press("result-again");
    EXPECT_EQ(Has("lobby", "is-shown"), c.Lobby);
    EXPECT_EQ(Has("waiting", "is-shown"), c.Waiting);
    EXPECT_EQ(Has("table", "is-shown"), c.Table);
    EXPECT_EQ(Has("dock", "is-gone"), c.DockGone);
}

// Starting shares the waiting panel and Complete shares the table panel. An unknown state shows no
// panel, but the dock stays, because it is gone only when no table is held.
INSTANTIATE_TEST_SUITE_P(States, RummyPanels,
                         ::testing::Values(PanelCase{std::nullopt, true, false, false, true},
                                           PanelCase{TableState::Waiting, false, true, false, false},
                                           PanelCase{TableState::Starting, false, true, false, false},
                                           PanelCase{TableState::InProgress, false, false, true, false},
                                           PanelCase{TableState::Complete, false, false, true, false},
                                           PanelCase{TableState::Unknown, false, false, false, false}));

// A refusal arrives as two events, a failure and then a "not left" answer. The second must neither
// move the player to the lobby nor wipe the error the first one put up.
TEST_F(RummyLobby, ARefusedLeaveStaysOnTheWaitingPanelWithItsError)
{
    SignIn();
    Open();
    client->TableChanged.Raise(TableIn(TableState::Waiting));
    Press("waiting-leave");
    ASSERT_EQ(client->CountOf("leave"), 1u);
    // The client raises the refusal, then answers not left.
    client->Failed.Raise("table_busy", std::nullopt);
    client->AnswerLeave(false);
    EXPECT_TRUE(Has("waiting", "is-shown")) << "the seat is still held";
    EXPECT_FALSE(Has("lobby", "is-shown"));
    EXPECT_EQ(Text("error"), "The table is busy. Try that again.");
    EXPECT_TRUE(Find("error")->Parent()->HasClass("is-shown"));

    Press("waiting-leave");
    EXPECT_EQ(client->CountOf("leave"), 2u) << "a refused leave can be tried again";
    client->AnswerLeave(true);
    EXPECT_TRUE(Has("lobby", "is-shown")) << "only a done leave shows the lobby";
    EXPECT_FALSE(Has("waiting", "is-shown"));
    // The old refusal must not follow the player into the lobby.
    EXPECT_EQ(Text("error"), "");
}

// Walks the balance through its stages: unknown, unreadable, known, and known but no longer
// trusted.
TEST_F(RummyLobby, TheBalanceReadsADashUntilKnownThenTheHousesFigureWhileTrusted)
{
    bool trusted = true;
    // Captured by reference, so the test can end the trust later without opening the screen again.
    context.BalanceTrusted = [&trusted] { return trusted; };
    Open();
    EXPECT_EQ(Text("balance-amount"), "\xE2\x80\x94");
    ASSERT_EQ(client->CountOf("balance"), 1u) << "read once outside demo play";
    client->PendingBalance("not money");
    EXPECT_EQ(Text("balance-amount"), "\xE2\x80\x94") << "an unreadable answer is not a figure";
    Models::BalanceChangedEvent pushed;
    pushed.Balance = Models::Money::Parse("1234.5");
    pushed.BalanceKnown = true;
    client->BalanceChanged.Raise(pushed);
    EXPECT_EQ(Text("balance-amount"), "1234.50") << "the house's balance figure, as every pill writes it";
    // From here pushes still arrive and parse, but 1200 must not replace 1234.50 while the figure
    // is not trusted.
    trusted = false;
    pushed.Balance = Models::Money::Parse("1200");
    client->BalanceChanged.Raise(pushed);
    EXPECT_EQ(Text("balance-amount"), "1234.50") << "the link is down: the trust watch keeps the figure";
}

} // namespace
} // namespace Casino::Games::Rummy
