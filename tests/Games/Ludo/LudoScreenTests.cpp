/*
 * Drives the Ludo screen from outside and checks what the player would see. A test opens the
 * screen, feeds it table states, turns and views through the LudoWorld helpers or by raising the
 * client's signals, then presses buttons and steps frames. Results are read back as label texts,
 * style classes and toasts, and as the calls the client recorded, such as Rolls, Moves and Leaves.
 * Each test calls Open first and stops if that failed, since the rest relies on a live screen.
 */
#include "Games/Ludo/LudoBoardElement.h"
#include "Games/Ludo/LudoTestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace Casino::Games::Ludo::Testing {
namespace {

using Models::TableState;

// Adds nothing to LudoWorld; it gives these tests a suite name of their own.
class LudoScreenTest : public LudoWorld
{
};

// Compares whole strings, so a toast text must be spelled out in full; a part of it does not
// match.
bool Contains(const std::vector<std::string>& list, const std::string& text)
{
    return std::find(list.begin(), list.end(), text) != list.end();
}

// ---- leaving

TEST_F(LudoScreenTest, TheLobbyComesOnlyOnceTheLeaveSucceeded)
{
    Open();
    // A fatal assertion inside a helper only leaves that helper. Without this check the test would
    // carry on with a screen that never opened.
    ASSERT_FALSE(HasFatalFailure());
    Seat(TableState::InProgress, You(LudoPhase::Roll));
    ASSERT_TRUE(Has("play-panel", "is-shown"));

    Press("leave");
    ASSERT_EQ(client->Leaves, 1);
    // A frame passes between the press and the answer, so a screen that switched panels too early
    // would be caught.
    Frame();
    EXPECT_TRUE(Has("play-panel", "is-shown")) << "nothing is left before the answer";
    EXPECT_FALSE(Contains(ToastTitles(), "Left the table"));

    client->AnswerLeave(true);
    Frame();
    EXPECT_FALSE(Has("play-panel", "is-shown"));
    EXPECT_FALSE(Has("lobby-panel", "is-hidden"));
    // The wording depends on the table's state: in progress the stake remains in play, while the
    // waiting table further down says that none was taken.
    EXPECT_TRUE(Contains(ToastBodies(), "The hand plays on and your stake stays in the pot."));
}

TEST_F(LudoScreenTest, ARefusedLeaveKeepsThePlayPanelAndSaysWhy)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Seat(TableState::Waiting, You(LudoPhase::Waiting));
    Press("leave");
    // The failure arrives before the negative answer, and its message is what the toast shows. The
    // answer that follows must neither change panels nor announce a departure.
    client->Failure.Raise(
        LudoFailure{"table_busy_leaving", "The table is dealing. Try again in a moment.", "seat.leave"});
    client->AnswerLeave(false);
    Frame();
    EXPECT_TRUE(Has("play-panel", "is-shown"));
    EXPECT_TRUE(Has("lobby-panel", "is-hidden"));
    EXPECT_FALSE(Contains(ToastTitles(), "Left the table"));
    EXPECT_TRUE(Contains(ToastBodies(), "The table is dealing. Try again in a moment."));
}

TEST_F(LudoScreenTest, LeavingBeforeTheDealSaysNoStakeWasTaken)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    // The table is still waiting, so the hand has not been dealt when the player goes.
    Seat(TableState::Waiting, You(LudoPhase::Waiting));
    Press("leave");
    client->AnswerLeave(true);
    Frame();
    EXPECT_TRUE(Contains(ToastBodies(), "No stake was taken."));
}

// ---- the turn number after a reconnect

TEST_F(LudoScreenTest, AResyncMidTurnCarriesTheTablesTurnIntoTheRoll)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    // Seat 1 is on turn 4; the screen hears of no further turn start in this test, so any later
    // number must come from the table view.
    BeginTurn(1, 4);
    // The link dropped: turns 5 and 6 began while away, and the re-read brings turn 7, the player's.
    Seat(TableState::InProgress, You(LudoPhase::Roll), true,
         Models::TurnView{0, 7, Models::Deadline(12000, {}, context.Now())});
    // The resync flag passed to Seat brings this toast.
    EXPECT_TRUE(Contains(ToastTitles(), "Back at the table"));
    EXPECT_EQ(Text("turn-label"), "YOUR TURN");
    EXPECT_FALSE(Text("turn-clock").empty());
    Press("roll");
    // The roll must carry 7. Sending the remembered 4 would name a turn that is long over.
    ASSERT_EQ(client->Rolls, std::vector<int32_t>{7});

    // A later, older view does not take it back.
    Seat(TableState::InProgress, You(LudoPhase::Roll), false,
         Models::TurnView{1, 6, Models::Deadline(12000, {}, context.Now())});
    // The view just shown said turn 6 of seat 1. The known number only moves forward, so 7 stands.
    EXPECT_EQ(screen->TurnNo(), 7);
}

// ---- the die, the roll and the picks

TEST_F(LudoScreenTest, TheDieDrawsItsFaceAndIsFreshOnlyForANewOne)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Seat(TableState::InProgress, You(LudoPhase::Roll));
    // 9 is no face of a die; it is drawn as a six, as the pip pattern and the is-six class
    // confirm.
    ShowView(You(LudoPhase::Move, 9), Board(0, 9));
    // The pips are numbered row by row in a grid of three by three. A six lights the left and
    // right columns: 0, 3, 6 and 2, 5, 8.
    const std::vector<bool> six = {true, false, true, true, false, true, true, false, true};
    for (int pip = 0; pip < 9; ++pip)
        EXPECT_EQ(Has("pip-" + std::to_string(pip), "is-on"), six[static_cast<std::size_t>(pip)]) << pip;
    EXPECT_TRUE(Has("die", "is-six"));
    EXPECT_TRUE(Has("die", "is-fresh"));
    // The fresh mark lasts for FastMs; the extra 32 ms leave room for the frame that takes it off.
    Run(FastMs() + 32);
    EXPECT_FALSE(Has("die", "is-fresh"));

    // The value changes from 9 to 6 but the drawn face does not. Freshness follows the face, so
    // nothing is marked.
    ShowView(You(LudoPhase::Move, 6), Board(0, 6));
    EXPECT_FALSE(Has("die", "is-fresh")) << "the face already drawn";

    // A value below the faces draws a blank die, without clamping up to one.
    ShowView(You(LudoPhase::Move, -3), Board(0, -3));
    for (int pip = 0; pip < 9; ++pip)
        EXPECT_FALSE(Has("pip-" + std::to_string(pip), "is-on")) << pip;
    EXPECT_FALSE(Has("die", "is-six"));
}

TEST_F(LudoScreenTest, RollingSendsTheTurnAndWaitsForTheFace)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    // The last argument is the run of sixes so far, shown beside the roll button as "2 sixes".
    Seat(TableState::InProgress, You(LudoPhase::Roll, std::nullopt, {}, 2));
    BeginTurn(0, 3);
    EXPECT_EQ(Text("roll-label"), "ROLL");
    EXPECT_EQ(Text("roll-value"), "2 sixes");
    EXPECT_TRUE(Has("hint", "is-warning"));
    ASSERT_TRUE(Enabled("roll"));
    Press("roll");
    EXPECT_EQ(client->Rolls, std::vector<int32_t>{3});
    EXPECT_TRUE(Has("die", "is-rolling"));
    // The button closes while the answer is awaited, so a second press cannot send the same turn
    // twice.
    EXPECT_FALSE(Enabled("roll"));

    // The message is empty, so the hint text has to come from the screen, chosen by the failure's
    // code.
    client->Failure.Raise(LudoFailure{"not_your_turn", "", "seat.action:roll"});
    EXPECT_EQ(Text("hint"), "That turn had already been played.");
    EXPECT_TRUE(Has("hint", "is-warning"));
    // The refusal has to undo the waiting state as well, or the die would go on rolling for a face
    // that never comes.
    EXPECT_FALSE(Has("die", "is-rolling"));
    EXPECT_TRUE(Enabled("roll")) << "a refused roll may be tried again";
}

TEST_F(LudoScreenTest, PicksNameTheirMovesAndSendTheToken)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Seat(TableState::InProgress, You(LudoPhase::Roll));
    BeginTurn(0, 5);
    // MoveOf takes the token, its position and its target. A start of -1 is the yard, hence "OUT";
    // the other goes from 5 to 11, which is labelled as the difference, +6.
    ShowView(You(LudoPhase::Move, 6, {MoveOf(0, -1, 0), MoveOf(2, 5, 11)}), Board(0, 6));
    std::vector<std::string> labels;
    for (auto* label : Find("pick-layer")->Query<Platform::Ui::Label>({}, "ludo__pick-label"))
        labels.push_back(label->Text());
    EXPECT_EQ(labels, (std::vector<std::string>{"OUT", "+6"}));
    EXPECT_EQ(Text("roll-label"), "TAP A TOKEN");
    EXPECT_EQ(Text("hint"), "2 tokens can move. Tap one on the board.");

    // Laid out once the board has its size.
    Run(64);
    auto* pick = Find("pick-layer")->Q<Platform::Ui::Button>("pick-2");
    ASSERT_NE(pick, nullptr);
    // Left is set only when a pick is placed, so its presence shows that placement has run.
    EXPECT_TRUE(pick->Style().Has(Platform::Ui::PropertyId::Left)) << "placed over its token";

    pick->Clicked.Raise();
    ASSERT_EQ(client->Moves.size(), 1U);
    // The pair is the token and the turn number: token 2 in turn 5, which BeginTurn set.
    EXPECT_EQ(client->Moves[0], std::make_pair(2, 5));
    // The picks disappear without waiting for the client's answer, so one turn cannot send two
    // moves. The pick pointer must not be used past the press.
    EXPECT_TRUE(Find("pick-layer")->Query<Platform::Ui::Button>().empty()) << "picks go once one is pressed";
}

TEST_F(LudoScreenTest, PicksOfALaterTurnOnABoardAlreadyLaidOutArePlacedOverTheirTokens)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Seat(TableState::InProgress, You(LudoPhase::Roll));
    BeginTurn(0, 5);
    // The board has its size before any pick exists: its host lays out no more.
    Run(64);
    // Placement cannot wait for a change of the board's size here, because that already happened;
    // new picks have to trigger it themselves.
    ShowView(You(LudoPhase::Move, 6, {MoveOf(0, -1, 0), MoveOf(2, 5, 11)}), Board(0, 6));
    Run(64);
    for (const int32_t token : {0, 2}) {
        auto* pick = Find("pick-layer")->Q<Platform::Ui::Button>("pick-" + std::to_string(token));
        ASSERT_NE(pick, nullptr);
        ASSERT_TRUE(pick->Style().Has(Platform::Ui::PropertyId::Left)) << "pick " << token << " never placed";
        // The pick's centre is compared with the token's resting centre, with one pixel allowed
        // for rounding.
        const Platform::Ui::Vec2 centre = screen->Board()->TokenRestPx(0, token);
        EXPECT_NEAR(pick->Layout().X + pick->Layout().Width / 2, centre.X, 1.0f) << "pick " << token;
        EXPECT_NEAR(pick->Layout().Y + pick->Layout().Height / 2, centre.Y, 1.0f) << "pick " << token;
    }
}

TEST_F(LudoScreenTest, PicksShownWhileTheLastMoveStillSlidesGoWhereTheTokenWillRest)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Seat(TableState::InProgress, You(LudoPhase::Roll));
    BeginTurn(0, 5);
    Run(64);
    // Token 2 moved on from 5 to 11 a moment ago (its slide runs), and the next roll offers it
    // again.
    const auto movedOn = [](std::optional<int32_t> die) {
        // The shared table is const, so the lambda copies it before moving token 2 of seat 0 to
        // 11.
        auto board = std::make_shared<LudoTable>(*Board(0, die));
        board->Tokens[0][2] = 11;
        return std::shared_ptr<const LudoTable>(board);
    };
    ShowView(You(LudoPhase::Roll), movedOn(std::nullopt));
    // One short frame starts the slide without finishing it. The assertion below guards that
    // premise: with the token at rest, the test would prove nothing.
    Run(16);
    ASSERT_TRUE(screen->Board()->Sliding());
    ShowView(You(LudoPhase::Move, 6, {MoveOf(2, 11, 17)}), movedOn(6));
    Run(16);
    auto* pick = Find("pick-layer")->Q<Platform::Ui::Button>("pick-2");
    ASSERT_NE(pick, nullptr);
    // TokenRestPx is where the slide will end and TokenCenterPx is where the token is drawn now.
    // They differ during a slide, and a pick tied to the second would sit at a passing point.
    const Platform::Ui::Vec2 rest = screen->Board()->TokenRestPx(0, 2);
    EXPECT_NEAR(pick->Layout().X + pick->Layout().Width / 2, rest.X, 1.0f);
    EXPECT_NEAR(pick->Layout().Y + pick->Layout().Height / 2, rest.Y, 1.0f);
    // Long enough for the slide to end, after which the drawn centre must meet the pick, which has
    // not been fetched again.
    Run(600);
    EXPECT_NEAR(pick->Layout().X + pick->Layout().Width / 2, screen->Board()->TokenCenterPx(0, 2).X, 1.0f)
        << "over the token once it rests";
}

// ---- the clock

TEST_F(LudoScreenTest, TheClockCountsWholeSecondsUpAndTurnsUrgentOnce)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Seat(TableState::InProgress, You(LudoPhase::Roll));
    // 5100 ms round up to "6s". After a frame of 100 ms exactly 5000 are left, which reads "5s"
    // and is where the urgency begins.
    BeginTurn(0, 2, 5100);
    EXPECT_EQ(Text("turn-clock"), "6s");
    EXPECT_FALSE(Has("turn", "is-urgent"));
    Frame(100);
    EXPECT_EQ(Text("turn-clock"), "5s");
    EXPECT_TRUE(Has("turn", "is-urgent"));
    // Runs 200 ms past the deadline: the clock stops at zero and shows no negative time.
    Run(5200);
    EXPECT_EQ(Text("turn-clock"), "0s");

    // Another seat's turn ends the urgency until its own five seconds.
    BeginTurn(1, 3, 9000);
    EXPECT_EQ(Text("turn-clock"), "9s");
    EXPECT_FALSE(Has("turn", "is-urgent"));
    EXPECT_EQ(Text("turn-label"), "BO IS PLAYING");
    EXPECT_EQ(Text("roll-label"), "Bo is playing");
}

TEST_F(LudoScreenTest, NothingRunsOnceTheScreenIsDisabled)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Seat(TableState::InProgress, You(LudoPhase::Roll));
    BeginTurn(0, 2, 9000);
    // Raises a toast, whose timer would remove it later if timers still ran after the disabling.
    client->Failure.Raise(LudoFailure{"boom", "Something broke.", "seat.action:roll"});
    // Held past the layer's disabling, which takes the document's tree down.
    const std::shared_ptr<Platform::Ui::Element> toasts = Find("toasts")->Self();
    // Shared pointers keep both elements alive, so they can still be read when the document no
    // longer holds them.
    const auto clockLabel = std::static_pointer_cast<Platform::Ui::Label>(Find("turn-clock")->Self());
    const std::size_t standing = toasts->ChildCount();
    // With no toast standing, the count compared at the end could not reveal a timer that still
    // ran.
    ASSERT_GT(standing, 0U);
    layer->SetActive(false);
    // Disabling the layer also ends the client's session, exactly once.
    EXPECT_EQ(client->Ends, 1);
    const std::string clockText = clockLabel->Text();
    // Three seconds would take a running clock of 9 seconds down visibly, so an unchanged text
    // shows that it stands still.
    Run(3000);
    EXPECT_EQ(clockLabel->Text(), clockText) << "the clock stopped";
    EXPECT_EQ(toasts->ChildCount(), standing) << "no toast timer ran";
    BeginTurn(1, 3, 9000);
    EXPECT_EQ(clockLabel->Text(), clockText) << "the table's events no longer reach the screen";
}

// ---- settlement and history

TEST_F(LudoScreenTest, AWinShowsItsMultipleAndEveryHandIsKeptUpToTwelve)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    // Plays one hand to its end. The player is seated again each time because a settlement brings
    // back the lobby.
    const auto settle = [this](bool won) {
        Seat(TableState::InProgress, You(LudoPhase::Roll));
        LudoSettled settled;
        Models::TableResult result;
        // An unknown reason still counts as a played hand; only an abandoned table is kept out of
        // the history, as the next test shows.
        result.Reason = Models::TableEndReason::Unknown;
        result.Winners = {won ? 0 : 1};
        result.Pot = Amount("40");
        result.Rake = Amount("1");
        // Payouts are listed by seat. A loss pays seat 1 the pot less the rake, 40 - 1 = 39; a win
        // pays the player 20, shown as a multiple of 2.00.
        result.Payouts = {won ? Amount("20") : Amount("0"), won ? Amount("0") : Amount("39")};
        settled.Result = result;
        settled.MySeat = 0;
        client->Settle.Raise(settled);
    };
    settle(true);
    EXPECT_EQ(Text("result-verdict"), "YOU WIN");
    EXPECT_EQ(Text("result-mult-value"), "2.00");
    EXPECT_TRUE(Has("result-mult", "is-shown"));
    EXPECT_EQ(Text("turn-label"), "HAND COMPLETE");
    EXPECT_FALSE(Has("lobby-panel", "is-hidden"));
    Frame();
    EXPECT_TRUE(Has("result", "is-shown"));

    settle(false);
    EXPECT_EQ(Text("result-verdict"), "YOU LOSE");
    // New hands go to the back of the list, so index 1 is the loss just settled.
    ASSERT_EQ(screen->Hands().size(), 2U);
    EXPECT_FALSE(screen->Hands()[1].Won);
    // Two hands are already kept, so eleven more make thirteen, one over the limit. The first was
    // the only win, which is how the check on front tells that the oldest hand went.
    for (int i = 0; i < 11; ++i)
        settle(false);
    EXPECT_EQ(screen->Hands().size(), 12U);
    EXPECT_FALSE(screen->Hands().front().Won) << "the thirteenth hand drops the first";
    // The panel lists only 6 hands although 12 are kept, and the note counts the kept ones.
    EXPECT_EQ(Find("ctx-history")->ChildCount(), 6U);
    EXPECT_EQ(Text("ctx-history-note"), "12 hands");
}

TEST_F(LudoScreenTest, AnAbandonedTableRecordsNothingAndKeepsTheTurnCopy)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Seat(TableState::Waiting, You(LudoPhase::Waiting));
    // Taken from the screen rather than spelled out, so the test holds whatever the waiting text
    // says.
    const std::string copy = Text("turn-label");
    LudoSettled settled;
    Models::TableResult result;
    // The result has no winners or payouts, and the verdict must come from the reason alone,
    // without calling it a loss.
    result.Reason = Models::TableEndReason::Abandoned;
    settled.Result = result;
    settled.MySeat = 0;
    client->Settle.Raise(settled);
    EXPECT_EQ(Text("result-verdict"), "TABLE ABANDONED");
    EXPECT_TRUE(screen->Hands().empty());
    EXPECT_EQ(Text("turn-label"), copy);
}

// ---- the frame: link, hold, seats, toasts

TEST_F(LudoScreenTest, TheLinkStripNamesWhatIsBeingReached)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    // The same state is raised again after Online, where the text changes to "Reconnecting": the
    // screen remembers that the link was up once.
    client->Link.Raise(LudoLinkState::Connecting);
    EXPECT_EQ(Text("link-label"), "Connecting to the tables.");
    EXPECT_TRUE(Has("link", "is-shown"));
    client->Link.Raise(LudoLinkState::Online);
    EXPECT_EQ(Text("link-label"), "");
    EXPECT_FALSE(Has("link", "is-shown"));
    client->Link.Raise(LudoLinkState::Connecting);
    EXPECT_EQ(Text("link-label"), "Reconnecting to the tables.");
    // The screen consults the client's seat when the link changes, so the flag has to be set
    // before the signal is raised.
    client->Seated = true;
    client->Link.Raise(LudoLinkState::Offline);
    EXPECT_EQ(Text("link-label"), "Reconnecting. Your seat is held.");
}

TEST_F(LudoScreenTest, AWaitingTableSaysHowLongSeatsAreHeld)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    LudoTableUpdate update;
    update.Table = Table(TableState::Waiting);
    // 2500 ms reads as "2s" in the hint, whereas the turn clock rounds up and would say 3.
    update.Table.HoldUntil = Models::Deadline(2500, {}, context.Now());
    update.MySeat = 0;
    client->Table.Raise(update);
    EXPECT_EQ(Text("hint"),
              "Seats are held open for real players for another 2s. Bots only fill what is left.");
    EXPECT_EQ(Text("turn-label"), "HOLDING SEATS FOR PLAYERS");
    // 21 is the length of the expected ending, so the number and the text must be changed
    // together.
    EXPECT_EQ(Text("stake-line").substr(Text("stake-line").size() - 21), "house 2.5% of the pot");
}

TEST_F(LudoScreenTest, SeatsShowWhoSitsWhereAndPresenceToastsOthersOnly)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Seat(TableState::InProgress, You(LudoPhase::Roll));
    std::vector<std::string> names, metas;
    for (auto* label : Find("seats")->Query<Platform::Ui::Label>({}, "ludo__seat-name"))
        names.push_back(label->Text());
    for (auto* label : Find("seats")->Query<Platform::Ui::Label>({}, "ludo__seat-meta"))
        metas.push_back(label->Text());
    // Open seats keep their labels, with an empty meta text, so both lists have four entries in
    // seat order.
    EXPECT_EQ(names, (std::vector<std::string>{"YOU", "Bo", "Open seat", "Open seat"}));
    EXPECT_EQ(metas, (std::vector<std::string>{"1/4", "BOT  \u00b7  0/4", "", ""}));

    // Connected keeps its default, which reads as a dropped player. The first notice concerns the
    // player's own seat and must stay silent; the same notice for seat 1 is announced.
    LudoSeatEvent mine;
    mine.SeatIndex = 0;
    client->Presence.Raise(mine);
    EXPECT_FALSE(Contains(ToastTitles(), "Player dropped"));
    LudoSeatEvent theirs;
    theirs.SeatIndex = 1;
    client->Presence.Raise(theirs);
    EXPECT_TRUE(Contains(ToastBodies(), "Bo lost connection. Their seat is held and the clock is shorter."));

    LudoSeatEvent bot;
    bot.SeatIndex = 2;
    bot.IsBot = true;
    client->Taken.Raise(bot);
    LudoSeatEvent human;
    human.SeatIndex = 3;
    client->Taken.Raise(human);
    const std::vector<std::string> titles = ToastTitles();
    // Two seats are taken but only the human one is announced.
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "Player joined"), 1) << "a bot takes its seat quietly";
    // No display name was given, hence "Someone", and seat index 3 is counted from one for the
    // player.
    EXPECT_TRUE(Contains(ToastBodies(), "Someone took seat 4."));
}

TEST_F(LudoScreenTest, TheFirstBalanceMarksThePillCredited)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    // Nothing was shown before, and the first figure is treated as a rise.
    client->Balance.Raise(Amount("1125.5"));
    EXPECT_EQ(Text("balance-amount"), "1125.50") << "the house's balance figure, as every pill writes it";
    EXPECT_TRUE(Has("balance-pill", "is-credited"));
    Run(NormalMs() + 32);
    EXPECT_FALSE(Has("balance-pill", "is-credited"));
    // 115.5 is below 1125.5, so the mark goes the other way.
    client->Balance.Raise(Amount("115.5"));
    EXPECT_TRUE(Has("balance-pill", "is-debited"));
}

TEST_F(LudoScreenTest, ABalanceLearnedWhileBalancesAreNotTrustedLeavesTheFigure)
{
    bool trusted = true;
    // The lambda holds a reference, so each change of trusted below reaches the screen at its next
    // question. It is set before Open so that the screen has it from the start.
    context.BalanceTrusted = [&trusted] { return trusted; };
    Open();
    ASSERT_FALSE(HasFatalFailure());
    client->Balance.Raise(Amount("500"));
    const std::string shown = Text("balance-amount");
    ASSERT_EQ(shown, "500.00");
    trusted = false;
    client->Balance.Raise(Amount("480"));
    EXPECT_EQ(Text("balance-amount"), shown) << "the link is down: the trust watch keeps the figure";
    trusted = true;
    client->Balance.Raise(Amount("470"));
    // The next trusted figure replaces the old one directly; the 480 passed over in between is not
    // shown later.
    EXPECT_EQ(Text("balance-amount"), "470.00");
}

TEST_F(LudoScreenTest, WithoutACatalogueTheLobbySaysSoAndJoiningIsClosed)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    // The note takes the place of the stake levels. With no level to choose, the join button keeps
    // its usual label but cannot be pressed.
    EXPECT_EQ(Find("levels")->Q<Platform::Ui::Label>({}, "ludo__level-note")->Text(),
              "Stake levels load with the game catalogue.");
    EXPECT_FALSE(Enabled("join"));
    EXPECT_EQ(Text("join-label"), "FIND A TABLE");
}

} // namespace
} // namespace Casino::Games::Ludo::Testing
