// The Mines screen over a scripted client on the manual clock: the stake and mine controls, a
// bet placed, tiles opened on the beat, a mine, a cash-out and the top of the ladder, refusals, a
// bet found again or closed by the server, the idle clock, demo play, the rail and the side
// panels, and a screen left while a tile is pending.
#include "App/Frame/AppLifecycle.h"
#include "App/Frame/OpenPlay.h"
#include "Feel/Money/Money.h"
#include "GameKit/Framework/FakeDemoView.h"
#include "Games/Mines/MinesTestWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Casino::Games::Mines::Testing {
namespace {

using Platform::Decimal;

// Fixture for the screen tests. It adds to MinesWorld only a reset of the open-play mark and a
// money formatter. The tests drive the screen by presses and by answering the scripted client's
// pending callbacks, then read texts, classes and probes.
class MinesFlow : public MinesWorld
{
protected:
    // The open-play mark is reached without an instance, so it outlives a test that ends with a
    // bet still open. Clearing it on both sides keeps such a bet out of the next test and out of
    // other suites. Neither override calls the base version, so set-up work added to a SetUp in
    // MinesWorld would not run here.
    void SetUp() override { App::OpenPlay::ResetForTests(); }
    void TearDown() override { App::OpenPlay::ResetForTests(); }
    // Expected money goes through the formatter of the same context the screen is given, so the
    // tests pin the figures and not the currency style.
    [[nodiscard]] std::string Amount(const Decimal& value) const { return context.Amounts().Amount(value); }
};

// ---- stake and mine count

struct StakeCase
{
    // One row of the stake table. Balance is the server's four-place text, Presses are element
    // names pressed in order, and Shown is the bare figure in the stake field, without any
    // currency mark.
    const char* Why;
    std::string Balance;
    std::vector<std::string> Presses;
    std::string Shown;
};

TEST_F(MinesFlow, StakeButtonsKeepTheStakeAtOrAboveTheMinimumAndCutToCents)
{
    // Each row starts from a stake of 100. The second one runs 100, 50, 25, then minus 10 to 15,
    // and half of that is 7.5, which is raised to 10. A balance of 57.1290 tells cutting from
    // rounding, since rounding would give 57.13. The last row ends at 300 on a balance of 50,
    // because the buttons do not limit the stake to the balance; that check comes when the bet is
    // placed.
    const std::vector<StakeCase> cases{
        {"halving 100 twice gives 25", "1000.0000", {"slip-half", "slip-half"}, "25.00"},
        {"halving 15 gives 7.5, raised to 10",
         "1000.0000",
         {"slip-half", "slip-half", "slip-minus", "slip-half"},
         "10.00"},
        {"minus never goes under 10", "1000.0000", std::vector<std::string>(12, "slip-minus"), "10.00"},
        {"max takes the balance cut to cents", "57.1290", {"slip-max"}, "57.12"},
        {"max with a balance under 10 gives 10", "5.0000", {"slip-max"}, "10.00"},
        {"no upper bound: double and +100 add up", "50.0000", {"slip-double", "slip-plus100"}, "300.00"},
    };
    // Each row opens and closes its own screen, so that the stake of one row is not the starting
    // point of the next.
    for (const StakeCase& c : cases) {
        SCOPED_TRACE(c.Why);
        OpenIdle(c.Balance);
        for (const std::string& press : c.Presses)
            Press(press);
        EXPECT_EQ(Text("slip-amount"), c.Shown);
        // The action button repeats the stake, but as formatted money. Parsing the shown figure
        // first lets one expected value serve both elements.
        EXPECT_EQ(Text("slip-action-value"), Amount(Client::Feel::Money::Parse(c.Shown)));
        Close();
    }
}

TEST_F(MinesFlow, AMineChipSelectsItsCountAloneAndIsLockedWhileABetIsOpen)
{
    OpenIdle();
    EXPECT_TRUE(Has("mines-3", "is-selected")) << "three mines at first";
    Press("mines-10");
    EXPECT_TRUE(Has("mines-10", "is-selected"));
    EXPECT_FALSE(Has("mines-3", "is-selected"));
    EXPECT_EQ(Text("mines-live"), "10");
    Press("slip-action");
    ASSERT_EQ(client->Bets.size(), 1U);
    // The stake leaves as text with four places although the field shows two, and the selected
    // chip's count goes with it.
    EXPECT_EQ(client->Bets[0], std::make_pair(std::string("100.0000"), 10));
    ScriptedClient::Answer(client->PendingBet, Placed(10));
    Frame();
    EXPECT_FALSE(Enabled("mines-5"));
    // The presses are made although the controls are locked, and the checks after them read the
    // count and the stake. A control that only looked disabled would fail here.
    Press("mines-5");
    Press("slip-plus");
    EXPECT_EQ(screen->Mines(), 10) << "the count stays while the bet is open";
    EXPECT_EQ(Text("slip-amount"), "100.00") << "so does the stake";
}

// ---- a bet

TEST_F(MinesFlow, APlacedBetWaitsForItsFirstTileWithTheClockRunning)
{
    OpenBet();
    EXPECT_EQ(Text("mult-value"), "1.00");
    EXPECT_TRUE(Has("mult", "is-idle"));
    EXPECT_EQ(Text("status"), "PICK A TILE · 3 MINES IN 25 TILES");
    EXPECT_EQ(Text("slip-action-label"), "PICK A TILE");
    EXPECT_FALSE(Enabled("slip-action"));
    EXPECT_TRUE(Has("dock", "is-playing"));
    EXPECT_EQ(Text("next-value"), "1.12x") << "the first rung when no step came yet";
    EXPECT_FALSE(Has("board", "is-idle"));
    EXPECT_TRUE(App::OpenPlay::Any()) << "a real-money bet marks open play";
    // The clock text rounds up to whole seconds: about half a second in, some 299.5 seconds are
    // left and it still reads 5:00.
    Run(520);
    EXPECT_EQ(Text("slip-clock"), "CLOSES IN 5:00");
    EXPECT_FALSE(Has("slip-clock", "is-urgent"));
    EXPECT_TRUE(Tile(0)->EnabledSelf());
}

// With 50 in the balance and a stake of 100, the screen refuses by itself. The empty bet list
// shows that the refusal did not come from a reply.
TEST_F(MinesFlow, AStakeAboveAKnownBalanceIsRefusedWithoutARequest)
{
    OpenIdle("50.0000");
    Press("slip-action");
    EXPECT_TRUE(client->Bets.empty());
    EXPECT_EQ(Text("slip-error"), "Not enough balance for this bet.");
    EXPECT_TRUE(Has("slip", "is-error"));
}

// A tile turns at the later of two events, the end of the beat and the arrival of the reply. Both
// orders are played, on tiles 7 and 8, because each one leaves a different event to do the
// turning.
TEST_F(MinesFlow, ATileTurnsOnlyOnceBothTheBeatAndTheReplyAreIn)
{
    OpenBet();
    // The reply comes first: the tile waits for the beat.
    PressTile(7);
    EXPECT_TRUE(TileHas(7, "is-pending"));
    EXPECT_TRUE(Has("board", "is-loading"));
    // The reply carries the tile, the number of safe tiles so far, the multiplier now and the next
    // one. With a stake of 100 the cash-out is 100 x 1.12 = 112, and the next rung would pay 100 x
    // 1.28 = 128.
    ScriptedClient::Answer(client->PendingReveal, Safe(7, 1, "1.1200", "1.2800"));
    Frame();
    EXPECT_FALSE(TileHas(7, "is-safe")) << "the beat is still running";
    // The few milliseconds beyond the beat make sure that a frame runs after it has ended.
    Run(RevealMs() + 32);
    EXPECT_TRUE(TileHas(7, "is-safe"));
    EXPECT_FALSE(Tile(7)->EnabledSelf());
    EXPECT_EQ(screen->ProbeFaceAt(7), MinesFace::Gem);
    EXPECT_EQ(Text("status"), "1 SAFE · 3 MINES IN 24 TILES");
    EXPECT_EQ(Text("slip-action-label"), "CASH OUT");
    EXPECT_TRUE(Enabled("slip-action"));
    EXPECT_EQ(Text("slip-action-value"), Amount(Decimal(112)));
    EXPECT_EQ(Text("next-value"), "1.28x");
    EXPECT_EQ(Text("next-cash"), Amount(Decimal(128)));

    // The beat ends first: the tile waits for the reply.
    PressTile(8);
    Run(RevealMs() + 32);
    EXPECT_FALSE(TileHas(8, "is-safe"));
    EXPECT_TRUE(TileHas(8, "is-pending"));
    // The beat is already over, so a single frame after the reply must be enough to turn the tile.
    ScriptedClient::Answer(client->PendingReveal, Safe(8, 2, "1.2800", "1.4700"));
    Frame();
    EXPECT_TRUE(TileHas(8, "is-safe"));
    EXPECT_EQ(client->Reveals.size(), 2U);
}

// One reveal may be in flight at a time. Presses made meanwhile are dropped and not queued: the
// count is still one after tile 3 has settled, so the press on tile 4 was not sent late.
TEST_F(MinesFlow, PressesWhileATileIsPendingOrOnAnOpenedTileSendNothing)
{
    OpenBet();
    PressTile(3);
    PressTile(4);
    PressTile(3);
    EXPECT_EQ(client->Reveals.size(), 1U);
    ScriptedClient::Answer(client->PendingReveal, Safe(3, 1, "1.1200", "1.2800"));
    Run(RevealMs() + 32);
    PressTile(3);
    EXPECT_EQ(client->Reveals.size(), 1U) << "an opened tile is not asked again";
}

TEST_F(MinesFlow, AMineLosesTheStakeAndDisclosesTheBoardInTurn)
{
    OpenBet();
    // Opening the screen reads the history too, so the count is taken here and compared as a
    // difference later.
    const int32_t historyReads = client->HistoryReads;
    PressTile(12);
    // The reply names the tile that was hit and then all disclosed mines. The hit tile is in that
    // list as well, so the screen has to keep it apart from the others when it discloses them.
    ScriptedClient::Answer(client->PendingReveal, Mine(12, {12, 0, 24}));
    // Time moves one millisecond at a time so that the wave below is measured from the very frame
    // of the hit; a longer step could skip part of it. The limit of 2000 steps ends the loop if
    // the tile never turns, and the assertion after it then stops the test.
    for (int i = 0; i < 2000 && !TileHas(12, "is-hit"); ++i)
        Frame(1);
    ASSERT_TRUE(TileHas(12, "is-hit"));
    // The shock wave: the centre's eight neighbours after one step, the outer ring after two.
    Frame(InstantMs());
    // On the board of five by five, tile 12 is the centre. Tile 6 lies one row and one column away
    // and belongs to the first ring, while tile 0 is a corner, two away, and belongs to the
    // second.
    EXPECT_TRUE(TileHas(6, "is-shocked"));
    EXPECT_FALSE(TileHas(0, "is-shocked"));
    Frame(InstantMs());
    EXPECT_TRUE(TileHas(0, "is-shocked"));
    EXPECT_FALSE(TileHas(6, "is-shocked")) << "each ring is lit for one step";
    Run(2 * InstantMs() + 32);
    EXPECT_TRUE(TileHas(12, "is-hit"));
    EXPECT_FALSE(TileHas(12, "is-revealed")) << "the hit tile keeps its own mark";
    EXPECT_TRUE(TileHas(0, "is-revealed"));
    EXPECT_TRUE(TileHas(24, "is-revealed"));
    EXPECT_EQ(screen->ProbeFaceAt(24), MinesFace::Mine);
    EXPECT_EQ(screen->ProbeFaceAt(12), MinesFace::Mine);
    EXPECT_EQ(screen->State(), MinesBetState::SettledLoss);
    EXPECT_EQ(Text("status"), "HIT A MINE");
    EXPECT_TRUE(Has("status", "mines-screen__status--loss"));
    EXPECT_TRUE(Has("verdict", "mines-screen__verdict--lost"));
    EXPECT_EQ(Text("verdict-label"), "MINE");
    EXPECT_EQ(Text("verdict-value"), Amount(Decimal(100)) + " LOST");
    EXPECT_TRUE(Has("board", "is-lost"));
    EXPECT_TRUE(Has("mult", "is-busted"));
    EXPECT_FALSE(Tile(5)->EnabledSelf()) << "a settled board takes no press";
    EXPECT_EQ(client->HistoryReads, historyReads + 1) << "the strip reloads after a settlement";
    EXPECT_EQ(Text("fairness-label"), "VERIFY THIS BOARD");
    // A loss ends the bet, so the mark that OpenBet set must be gone without the player leaving
    // the screen.
    EXPECT_FALSE(App::OpenPlay::Any());
}

TEST_F(MinesFlow, ACashOutBanksTheServersPayoutAndItsBalance)
{
    OpenBet();
    Reveal(1, Safe(1, 1, "1.1200", "1.2800"));
    Press("slip-action");
    // The cash-out request names the bet by the id from the placement reply. No amount is sent;
    // the payout comes back from the server.
    ASSERT_EQ(client->CashOuts, std::vector<std::string>{"42"});
    EXPECT_TRUE(Has("slip", "is-loading"));
    MinesCashOut cashed;
    cashed.BetId = "42";
    cashed.Multiplier = "1.1200";
    cashed.Payout = "112.0000";
    cashed.Balance = "1012.0000";
    cashed.State = MinesBetState::SettledWin;
    // The mines arrive with the cash-out reply, which is why tile 6 can be shown as revealed
    // although it was never pressed.
    cashed.Board = std::vector<int32_t>{5, 6, 7};
    ScriptedClient::Answer(client->PendingCashOut, cashed);
    Run(600);
    EXPECT_FALSE(Has("slip", "is-loading"));
    EXPECT_EQ(screen->State(), MinesBetState::SettledWin);
    EXPECT_EQ(Text("status"), "CASHED OUT \u2014 " + Amount(Decimal(112)));
    EXPECT_TRUE(Has("status", "mines-screen__status--win"));
    EXPECT_EQ(Text("verdict-label"), "CASHED OUT");
    EXPECT_TRUE(Has("verdict", "is-shown"));
    EXPECT_TRUE(TileHas(6, "is-revealed"));
    EXPECT_EQ(Text("mult-value"), "1.12");
    // The balance shown is the figure in the reply, formatted, so the screen needs no further
    // balance read to be up to date.
    EXPECT_EQ(Text("balance-amount"), context.Amounts().BalanceFigure(Decimal(1012)));
    EXPECT_EQ(Text("slip-action-label"), "PLACE BET");
}

TEST_F(MinesFlow, TheTopRungWinsAtOnceWithThePayoutCutToFourPlaces)
{
    // With 24 mines there is one safe tile, so the first safe reveal is also the top of the
    // ladder.
    OpenBet(Placed(24));
    // The stake is locked while the bet is open. If this press got through, the payout checked
    // below would no longer be worked out from 100.
    Press("slip-minus");
    // The settled state in a reveal reply is what ends the bet here. The next multiplier is empty
    // because there is no rung above.
    auto top = Safe(9, 1, "24.2525", "", MinesBetState::SettledWin);
    top.Board = std::vector<int32_t>{0, 1, 2};
    Reveal(9, top);
    Run(800);
    EXPECT_EQ(screen->State(), MinesBetState::SettledWin);
    // 100 x 24.2525 = 2425.25 exactly; the amount shows it to cents.
    EXPECT_EQ(Text("status"), "TOP OF THE LADDER \u2014 " + Amount(Decimal(242525) / Decimal(100)));
    EXPECT_EQ(Text("verdict-label"), "TOP OF THE LADDER");
    EXPECT_TRUE(client->CashOuts.empty()) << "the server settled it, no cash-out is sent";
}

// ---- refusals

struct RefusalCase
{
    // One row of the refusal table. Message is optional because the server may send a code alone;
    // Shown is the text the player must see.
    const char* Why;
    std::string Code;
    std::optional<std::string> Message;
    std::string Shown;
};

TEST_F(MinesFlow, ABetRefusalShowsTheServersWordsOnlyForValidationCodes)
{
    // The first two rows share a code: the server's sentence is shown when there is one, and the
    // screen's own text when there is none. The third row does carry a message, "low", which must
    // not reach the player. A code the screen does not know falls back to the general text.
    const std::vector<RefusalCase> cases{
        {"validation code with a message", "stake_out_of_range", "Stake must be between 10 and 5000",
         "Stake must be between 10 and 5000"},
        {"validation code without one", "stake_out_of_range", std::nullopt,
         "That stake is outside this game's limits."},
        {"insufficient funds keeps its own text", "insufficient_funds", "low",
         "Not enough balance for this bet."},
        {"an unknown code", "teapot", std::nullopt, "Something went wrong. Try again."},
        {"demo credits gone", "demo_credits_exhausted", std::nullopt, "Out of demo credits."},
    };
    // One screen serves all rows. That works only because each refusal returns it to idle with the
    // action enabled; a row that left it locked would give the next one no pending bet to answer.
    OpenIdle();
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.Why);
        Press("slip-action");
        MinesBetPlaced refused;
        refused.Error = c.Code;
        refused.Message = c.Message;
        ScriptedClient::Answer(client->PendingBet, refused);
        // No frame runs between the answer and the checks, so the refusal has to be applied within
        // the callback itself.
        EXPECT_EQ(Text("slip-error"), c.Shown);
        EXPECT_EQ(screen->State(), MinesBetState::Idle);
        EXPECT_TRUE(Enabled("slip-action"));
    }
}

// A refused step is not a settlement. Neither a refused reveal nor a refused cash-out may close
// the bet, since the stake is still in play and the player must be able to try again.
TEST_F(MinesFlow, AStepRefusalLeavesTheBetOpenAndTheTilePressable)
{
    OpenBet();
    PressTile(4);
    MinesReveal refused;
    refused.Error = "stake_out_of_range";
    ScriptedClient::Answer(client->PendingReveal, refused);
    // The beat is run to its end so that the second press on tile 4 is not dropped as a press
    // during a pending tile.
    Run(RevealMs() + 32);
    EXPECT_EQ(Text("slip-error"), "That stake is outside this game's limits.");
    EXPECT_EQ(screen->State(), MinesBetState::Open);
    PressTile(4);
    EXPECT_EQ(client->Reveals.size(), 2U) << "the refused tile can be pressed again";
    ScriptedClient::Answer(client->PendingReveal, Safe(4, 1, "1.1200", "1.2800"));
    Run(RevealMs() + 32);

    Press("slip-action");
    MinesCashOut gone;
    // Even this code leaves the state open. Only a reveal, a cash-out or a closed report from the
    // server ends the bet in these tests.
    gone.Error = "not_found";
    ScriptedClient::Answer(client->PendingCashOut, gone);
    EXPECT_EQ(Text("slip-error"), "That bet is no longer open.");
    EXPECT_EQ(screen->State(), MinesBetState::Open);
    EXPECT_TRUE(Enabled("slip-action"));
}

// ---- found again, closed elsewhere

TEST_F(MinesFlow, AnOpenBetFoundAtTheStartIsResumedWithItsTilesAndStake)
{
    // Open leaves the balance read and the open-bet check waiting, so the test can answer the
    // check with a bet, where an idle start would have none.
    Open();
    ScriptedClient::Answer(pendingBalance, "1000.0000");
    auto resumed = Placed(5);
    resumed.Resumed = true;
    // The stake differs from the 100 the slip starts with, so the checks can tell the bet's own
    // stake from the selected one. The cash-out is then 40 x 1.5 = 60, and 25 tiles less the 2
    // opened leave 23.
    resumed.Stake = "40.0000";
    resumed.Revealed = {2, 7};
    resumed.RevealCount = 2;
    resumed.Multiplier = "1.5000";
    resumed.NextMultiplier = "1.9000";
    ScriptedClient::Answer(client->PendingOpen, resumed);
    Frame();
    EXPECT_TRUE(TileHas(2, "is-safe"));
    EXPECT_TRUE(TileHas(7, "is-safe"));
    EXPECT_FALSE(Tile(2)->EnabledSelf());
    EXPECT_TRUE(Tile(3)->EnabledSelf());
    EXPECT_EQ(screen->ProbeFaceAt(7), MinesFace::Gem);
    EXPECT_EQ(Text("status"), "BOARD RESUMED · 5 MINES IN 23 TILES");
    EXPECT_TRUE(Has("mines-5", "is-selected"));
    EXPECT_EQ(Text("slip-live-stake"), Amount(Decimal(40))) << "the bet's own stake";
    EXPECT_EQ(Text("slip-action-value"), Amount(Decimal(60)));
    EXPECT_EQ(Text("mult-value"), "1.50");
}

TEST_F(MinesFlow, TheWinCapNoteShowsOnlyWhenTheCapIsBelowTheSafeTiles)
{
    auto capped = Placed(3);
    // Three mines leave 25 - 3 = 22 safe tiles. A limit of 10 is below that, so the player could
    // not open them all and the note is shown.
    capped.MaxReveals = 10;
    OpenBet(capped);
    EXPECT_TRUE(Has("cap", "is-shown"));
    EXPECT_EQ(Text("cap-text"), "This stake tops out at 10 tiles \u2014 the win cap.");
    Close();
    OpenBet(Placed(3));
    EXPECT_FALSE(Has("cap", "is-shown")) << "a cap of 22 is every safe tile of three mines";
}

// One row per way a bet can end on the server. Status is the full text except for the paid row,
// where it is only the start and the amount is added in the loop.
struct ClosedCase
{
    const char* Why;
    MinesClosedBet Closed;
    std::string Status;
    bool LossStyle;
};

TEST_F(MinesFlow, ABetTheServerClosedIsShownByHowItEnded)
{
    // The fields of MinesClosedBet run id, state, payout, multiplier. The last row is an empty
    // record: it has no id to match and still closes the bet, with a neutral text that claims
    // neither a loss nor a refund.
    const std::vector<ClosedCase> cases{
        {"void", {"42", MinesBetState::Void, "", ""}, "BOARD CLOSED \u2014 STAKE RETURNED", false},
        {"lost", {"42", MinesBetState::SettledLoss, "", ""}, "BOARD CLOSED \u2014 A MINE", true},
        {"paid", {"42", MinesBetState::SettledWin, "250.0000", "2.5"}, "BOARD CLOSED \u2014 PAID ", false},
        {"no bet in the history", {}, "BOARD CLOSED BY THE SERVER", false},
    };
    for (const ClosedCase& c : cases) {
        SCOPED_TRACE(c.Why);
        OpenBet();
        Reveal(0, Safe(0, 1, "1.1200", "1.2800"));
        App::OpenPlay::ResetForTests();
        // The app came back: the screen asks again, and the server says the bet is over.
        App::AppLifecycle::Resumed().Raise(5.0);
        // The check offers two answers, an open bet or a closed one. Here the closed one is used,
        // so no bet is adopted again.
        ScriptedClient::Answer(client->PendingClosed, c.Closed);
        Frame();
        const std::string expected =
            c.Closed.State == MinesBetState::SettledWin ? c.Status + Amount(Decimal(250)) : c.Status;
        EXPECT_EQ(Text("status"), expected);
        EXPECT_EQ(Has("status", "mines-screen__status--loss"), c.LossStyle);
        EXPECT_EQ(screen->State(), MinesBetState::Idle);
        EXPECT_FALSE(TileHas(0, "is-safe")) << "the board is reset";
        EXPECT_FALSE(Tile(1)->EnabledSelf());
        EXPECT_EQ(Text("mult-value"), "1.00");
        Close();
    }
}

TEST_F(MinesFlow, AClosedReportForAnotherBetOrAnIdleScreenChangesNothing)
{
    OpenIdle();
    Press("slip-action");
    ScriptedClient::Answer(client->PendingBet, Placed());
    App::AppLifecycle::Resumed().Raise(5.0);
    // The bet in play has the id 42 and the report names 41. Without the comparison of ids, an
    // older bet's ending would reset a board that is still being played.
    ScriptedClient::Answer(client->PendingClosed, MinesClosedBet{"41", MinesBetState::Void, "", ""});
    EXPECT_EQ(screen->State(), MinesBetState::Open) << "another bet's ending is not this one's";
    EXPECT_EQ(Text("status"), "PICK A TILE · 3 MINES IN 25 TILES");
}

// ---- the idle clock

TEST_F(MinesFlow, TheIdleClockTurnsUrgentInTheLastMinuteThenAsksTheServer)
{
    OpenBet();
    // The clock jumps here without any frames; the Run after it gives the screen the chance to
    // notice. About 60.4 seconds are then left, shown as 1:01, and one second later 59.4 are left,
    // shown as 1:00 and urgent.
    clock.Advance(MinesScreen::ActionTimeoutMs - 61000);
    Run(600);
    EXPECT_EQ(Text("slip-clock"), "CLOSES IN 1:01");
    EXPECT_FALSE(Has("slip-clock", "is-urgent"));
    Run(1000);
    EXPECT_EQ(Text("slip-clock"), "CLOSES IN 1:00");
    EXPECT_TRUE(Has("slip-clock", "is-urgent"));
    // The screen has already checked for an open bet when it opened, so the count before the
    // timeout is kept for comparison.
    const int checks = client->OpenChecks;
    // This takes the remaining time below zero. The screen does not settle the bet by itself: it
    // shows the closing text and asks the server once.
    clock.Advance(60000);
    Run(500);
    EXPECT_EQ(Text("slip-clock"), "CLOSING");
    EXPECT_EQ(client->OpenChecks, checks + 1);
    // Still open on the server: adopted again with a fresh clock.
    auto still = Placed();
    still.Resumed = true;
    ScriptedClient::Answer(client->PendingOpen, still);
    Run(520);
    EXPECT_EQ(Text("status"), "BOARD RESUMED · 3 MINES IN 25 TILES");
    EXPECT_EQ(Text("slip-clock"), "CLOSES IN 5:00");
}

// ---- demo play

TEST_F(MinesFlow, DemoPlayShowsCreditsRunsNoClockAndMarksNoOpenPlay)
{
    // Credits start below the stake of 100, so the first press is refused, and the demo view is
    // told once that credits ran out. Pushing 5000 then lets the same press go through.
    auto demo = std::make_shared<Client::Framework::Testing::FakeDemoView>();
    demo->Credits = Decimal(50);
    context.Demo = demo;
    Open();
    EXPECT_EQ(balanceReads, 0) << "the credits come from the demo session";
    EXPECT_EQ(Text("slip-action-label"), "PRACTICE PLACE BET");
    Press("slip-action");
    EXPECT_TRUE(client->Bets.empty());
    EXPECT_EQ(Text("slip-error"), "Not enough demo credits for this bet.");
    EXPECT_EQ(demo->OutOfCredits, 1);
    demo->Push(Decimal(5000));
    Press("slip-action");
    ScriptedClient::Answer(client->PendingBet, Placed());
    // With real money the clock has its text after about half a second, so a full second is enough
    // to show that demo play runs none.
    Run(1000);
    EXPECT_EQ(Text("slip-clock"), "");
    EXPECT_FALSE(App::OpenPlay::Any());
}

// ---- rail, history and side panels

TEST_F(MinesFlow, TheRailMarksPassedBankedAndNextRungsWhileOpenAndNoneAfter)
{
    OpenBet();
    // Three mines give 22 rungs, one for each safe tile. Probe indexes start at 0, so index 21 is
    // the last rung and index 0 is rung 1.
    ASSERT_EQ(screen->ProbeRungCount(), 22);
    EXPECT_EQ(screen->ProbeRungState(21), "cap");
    EXPECT_EQ(screen->ProbeRungLabel(0), "1.25x");
    EXPECT_EQ(screen->ProbeRungState(0), "next") << "no safe tile yet: only rung 1 is next";
    EXPECT_TRUE(screen->ProbeLadderScrolls());
    Reveal(0, Safe(0, 1, "1.2500", "1.5000"));
    Reveal(1, Safe(1, 2, "1.5000", "1.7500"));
    Reveal(2, Safe(2, 3, "1.7500", "2.0000"));
    // After three safe tiles, rungs 1 and 2 are passed, rung 3 is the one that would be paid now,
    // rung 4 is next, and rung 5 has no mark.
    const std::vector<std::string> states{"passed", "passed", "banked", "next", ""};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(screen->ProbeRungState(k), states[k]) << "rung " << k + 1;
    EXPECT_EQ(screen->Depth(), 2) << "three safe tiles";
    PressTile(3);
    ScriptedClient::Answer(client->PendingReveal, Mine(3, {3}));
    Run(RevealMs() + 32);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(screen->ProbeRungState(k), "") << "a settled rail keeps no marks";
    EXPECT_EQ(screen->ProbeRungCount(), 22) << "the rail survives the settlement";
}

TEST_F(MinesFlow, HistoryPillsRunNewestFirstWithTheBestAndTheLastBoardNamed)
{
    Open();
    ASSERT_EQ(client->HistoryLimit, MinesScreen::HistoryDepth);
    EXPECT_TRUE(Has("history-strip", "is-loading"));
    // The fields of MinesSettled run id, state, multiplier, payout, so the last two are the other
    // way round from MinesClosedBet. All are strings, and a swap would compile.
    ScriptedClient::Answer(client->PendingHistory,
                           std::vector<MinesSettled>{{"9", MinesBetState::SettledLoss, "", ""},
                                                     {"8", MinesBetState::SettledWin, "2.5000", "250.0000"},
                                                     {"7", MinesBetState::Void, "", ""},
                                                     {"6", MinesBetState::SettledWin, "", "120.0000"}});
    EXPECT_FALSE(Has("history-strip", "is-loading"));
    // A win without a multiplier falls back to a word and takes no part in the best figure. The
    // status line speaks of the first entry, as the list is newest first.
    EXPECT_EQ(Pills(), (std::vector<std::string>{"MINE", "2.50x", "VOID", "WON"}));
    EXPECT_EQ(Text("best"), "BEST 2.50x");
    EXPECT_EQ(Text("status"), "CHOOSE YOUR MINES · LAST BOARD \u2014 A MINE");
}

// One row of the social line table. The fields of Win run name, payout, multiplier, currency;
// Starts is how the text must begin and is not read when the line is hidden.
struct SocialCase
{
    const char* Why;
    MinesWin Win;
    std::string Starts;
    bool HasMultiplier;
    bool Shown;
};

TEST_F(MinesFlow, TheSocialLineNamesTheWinnerAndHidesWithoutAPayout)
{
    const std::vector<SocialCase> cases{
        {"a named win", {"ravi", "500.0000", "5.0000", ""}, "ravi took ", true, true},
        {"nobody named", {"", "500.0000", "", ""}, "someone took ", false, true},
        {"no payout", {"ravi", "", "5.0000", ""}, "", false, false},
    };
    for (const SocialCase& c : cases) {
        SCOPED_TRACE(c.Why);
        Open();
        ScriptedClient::Answer(client->PendingWin, c.Win);
        EXPECT_EQ(Has("social", "is-shown"), c.Shown);
        if (c.Shown) {
            EXPECT_TRUE(Text("social-text").starts_with(c.Starts)) << Text("social-text");
            EXPECT_TRUE(Text("social-text").ends_with(" off this board"));
            // The separator stands only before a multiplier, so its presence must match the row
            // exactly in both directions.
            EXPECT_EQ(Text("social-text").find(" · ") != std::string::npos, c.HasMultiplier);
        }
        Close();
    }
}

TEST_F(MinesFlow, TheContextToggleOpensAndClosesThePanel)
{
    OpenIdle();
    Press("context-toggle");
    EXPECT_TRUE(Has("context", "is-open"));
    EXPECT_EQ(Text("context-toggle-label"), "HIDE");
    Press("context-toggle");
    EXPECT_EQ(Text("context-toggle-label"), "STATS");
    EXPECT_FALSE(Has("context-toggle", "is-selected"));
}

// ---- leaving

TEST_F(MinesFlow, AScreenLeftWithATilePendingDropsTheLateReplyAndDisposesItsClient)
{
    OpenBet();
    PressTile(6);
    // A weak pointer lets the test look at the tile later without keeping it alive, which would
    // hide what leaving the screen does to it.
    std::weak_ptr<Platform::Ui::Element> tile = Tile(6)->Self();
    // The reply callback is moved out of the client before the screen goes, so that it can still
    // be called when the client has been disposed.
    auto late = std::exchange(client->PendingReveal, nullptr);
    layer->Destroy();
    app.RunFrame();
    EXPECT_TRUE(client->Disposed);
    // Calling this is the heart of the test: the callback must find out that its screen has gone
    // and touch nothing.
    late(Safe(6, 1, "1.1200", "1.2800"));
    Run(RevealMs() + 32);
    if (auto kept = tile.lock()) {
        EXPECT_FALSE(kept->HasClass("is-safe")) << "a late reply reaches no screen";
    }
    layer.reset();
    screen.reset();
}

// ---- probes

TEST_F(MinesFlow, ProbesDriveABoardBuiltFromTheLayoutWithoutAServer)
{
    // The layout is loaded into a layer of its own and handed to a screen that never opens. The
    // probes then stand in for the client's replies.
    layer = app.World().CreateObject("Probe:mines");
    layer->AddComponent<Platform::Host::DocumentView>()->SetDocument(
        Platform::Host::Resources::LoadDocument("UI/Mines/MinesScreen"), 1);
    // A frame is run before the root element is asked for, as the document has only just been set
    // on its view.
    Frame();
    MinesScreen probe(context);
    EXPECT_THROW(probe.ProbeBuild(nullptr), std::invalid_argument);
    probe.ProbeBuild(Root());
    EXPECT_EQ(probe.ProbeFaceCount(), 25);
    EXPECT_TRUE(probe.ProbeBoardScrolls());
    EXPECT_EQ(probe.ProbeActionLabel(), "PLACE BET");

    // The bet is adopted with no safe tile and an empty multiplier, so there is nothing to cash
    // out and the action stays disabled.
    probe.ProbeAdoptOpenBet(3, "100.0000", 0, "", "1.2500", LadderOf(22));
    EXPECT_EQ(probe.ProbeActionLabel(), "PICK A TILE");
    EXPECT_FALSE(probe.ProbeActionEnabled());
    EXPECT_TRUE(probe.ProbeDockPlaying());
    EXPECT_TRUE(probe.ProbeMinesRowPlaying());
    EXPECT_TRUE(probe.ProbeContextHidden());
    EXPECT_TRUE(probe.ProbeLadderScrolls());
    EXPECT_EQ(probe.ProbeMinesLive(), "3");
    EXPECT_EQ(probe.ProbeLiveStake(), Amount(Decimal(100)));

    probe.ProbeRevealSafe(7, 1, "1.2500", "1.5000");
    EXPECT_TRUE(probe.ProbeActionIsCashOut());
    // The stake of 100 at 1.25 makes 125, and the action button and the payout text must agree on
    // it.
    EXPECT_EQ(probe.ProbeActionValue(), Amount(Decimal(125)));
    EXPECT_EQ(probe.ProbePayoutText(), Amount(Decimal(125)));
    EXPECT_EQ(probe.ProbeFaceAt(7), MinesFace::Gem);
    EXPECT_EQ(probe.ProbeRungState(0), "banked");
    EXPECT_EQ(probe.ProbeRungState(1), "next");
    EXPECT_EQ(probe.ProbeFaceAt(99), MinesFace::Hidden) << "out of range";
    EXPECT_EQ(probe.ProbeRungLabel(99), "");

    probe.ProbeRevealMine(12, {12, 3});
    EXPECT_EQ(probe.ProbeStatusText(), "HIT A MINE");
    EXPECT_EQ(probe.ProbeFaceAt(12), MinesFace::Mine);
    // Tile 3 is disclosed directly, without running the frames that the turn-by-turn disclosure
    // would need.
    probe.ProbeDiscloseNow({3});
    EXPECT_EQ(probe.ProbeFaceAt(3), MinesFace::Mine);
    probe.ProbeBetClosed();
    EXPECT_EQ(probe.ProbeStatusText(), "HIT A MINE") << "a settled board is not closed again";

    // A new bet may be adopted over a settled board, and the old rail of 22 rungs must not survive
    // it. This bet is open, so the close that follows does take effect, unlike the one before.
    probe.ProbeAdoptOpenBet(5, "40.0000", 0, "", "", {});
    EXPECT_EQ(probe.ProbeRungCount(), 0) << "no ladder from the server, no rail";
    EXPECT_EQ(probe.ProbeStatusText(), "BOARD RESUMED · 5 MINES IN 25 TILES");
    probe.ProbeBetClosed();
    EXPECT_EQ(probe.ProbeStatusText(), "BOARD CLOSED \u2014 STAKE RETURNED");
}

// ---- the board's rules

TEST(MinesBoardRules, TheBoardIsAsLargeAsTheFrameAllowsButNeverShorterThanFiveLeastRows)
{
    struct Case
    {
        float Width, Height, Floor, Side;
    };
    const std::vector<Case> cases{
        {360, 400, 0, 360},  // the width limits
        {360, 300, 0, 300},  // the height limits
        {360, 150, 44, 220}, // five rows of 44 overrule a short frame, the board then scrolls
        {200, 150, 60, 200}, // but never beyond the width
        {0, 300, 44, 0},     // no width, no board
        {360, -1, 44, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(MinesScreen::SquareFor(c.Width, c.Height, c.Floor, 5), c.Side)
            << c.Width << "x" << c.Height << " floor " << c.Floor;
}

TEST(MinesBoardRules, DepthLevelsFollowTheSafeTiles)
{
    // The levels begin at 1, 3 and 6 safe tiles, and the pairs sit on both sides of the last two
    // steps. The largest count, 24, is a board with a single mine fully opened.
    const std::vector<std::pair<int32_t, int32_t>> cases{{0, 0}, {1, 1}, {2, 1}, {3, 2},
                                                         {5, 2}, {6, 3}, {24, 3}};
    for (const auto& [revealed, level] : cases)
        EXPECT_EQ(MinesScreen::DepthFor(revealed), level) << revealed << " safe tiles";
}

} // namespace
} // namespace Casino::Games::Mines::Testing
