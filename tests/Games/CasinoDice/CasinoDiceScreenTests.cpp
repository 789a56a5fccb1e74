// The casino dice screen on the manual clock over a scripted client: what it opens on, picking
// markets and stakes through its own buttons, the settle guard as a table of reply arrival times,
// the roll held Rolling through the landing, refusals, the settlement's marks, rail, counts and
// to-win line, the rising tone against elapsed time, the tight layout and a closed screen.
#include "Feel/Money/Money.h"
#include "Feel/Sound/GameSound.h"
#include "GameKit/Live/PublishedPrices.h"
#include "Games/CasinoDice/CasinoDiceTestWorld.h"
#include "Net/Rest/RestTestSupport.h"
#include "Platform/Core/Log.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Casino::Games::CasinoDice::Testing {
namespace {

using Client::Feel::GameSound;
using Platform::Decimal;
using Kind = Games::Testing::RecordingFeedback::Kind;

// Adds nothing to the world it derives from; it gives the opening tests a suite name of their own.
// The other empty fixtures below do the same.
class CasinoDiceScreenOpening : public CasinoDiceWorld
{
};

// What a player sees before touching anything. The faces 5 and 2 are an example, so the note under
// the dice has to say that they are no result, and the to-win line has to stay a dash.
TEST_F(CasinoDiceScreenOpening, OpensOnOddAtAHundredWithTheExampleRollAndAsksForTwelvePastRolls)
{
    Open();
    // An ASSERT that fails inside a helper leaves the helper but not the test. This check ends the
    // test before it touches a screen that did not open; each test that calls Open repeats it.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(screen->ProbeSelectedId(), "odd");
    EXPECT_EQ(BoardCells().size(), 6U);
    EXPECT_EQ(Text("slip-amount"), "100.00");
    EXPECT_EQ(Text("pick-label"), "ODD \u00b7 18/36");
    EXPECT_EQ(Text("pick-chance"), "50.0%");
    EXPECT_EQ(Text("footnote"), "Under 7 and Over 7 are not opposites \u2014 Exactly 7 is its own bet.");
    EXPECT_EQ(Text("slip-action-label"), "ROLL");
    EXPECT_EQ(client->HistoryLimits, (std::vector<int32_t>{12}));
    EXPECT_EQ(screen->ProbeFaces(), (std::array<int32_t, 2>{5, 2}));
    EXPECT_EQ(Text("rest-note"), "EXAMPLE ROLL \u00b7 NOT A RESULT");
    EXPECT_TRUE(Has("rest-note", "is-shown"));
    EXPECT_TRUE(Has("dice", "is-resting"));
    EXPECT_TRUE(Cell("bet-odd")->HasClass("is-selected"));
    EXPECT_TRUE(Cell("chance-odd")->HasClass("is-selected"));
    // The chance panel and the strip stand apart from the board: two rows for the main markets and
    // one strip cell for each total from 2 to 12, whichever tab is open.
    EXPECT_EQ(Root()->Query<Platform::Ui::Element>({}, "cd-screen__chance-row").size(), 2U);
    EXPECT_EQ(Root()->Query<Platform::Ui::Button>({}, "cd-screen__dist-cell").size(), 11U);
    EXPECT_EQ(Text("towin-value"), "\u2014") << "no price and nothing paid yet";
}

TEST_F(CasinoDiceScreenOpening, PastRollsSeedTheRailTheRestFacesAndTheLastPaidOfEachCell)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    // The rows run from newest to oldest. The faces at rest come from the first, 3 and 6, and odd
    // takes its multiplier from that row too, not the 1.5000 of the older one.
    client->AnswerHistory({Past("odd", 3, 6, true, "1.9400"), Past("odd", 1, 2, true, "1.5000"),
                           Past("total-7", 2, 5, false, "0.0000"), Past("even", 4, 4, true, "1.9400")});
    Frame();
    // The rail shows three pairs although all four rolls are kept.
    EXPECT_EQ(Pairs(), 3U);
    EXPECT_EQ(screen->ProbeRolls().size(), 4U);
    EXPECT_EQ(screen->ProbeFaces(), (std::array<int32_t, 2>{3, 6}));
    EXPECT_EQ(Text("rest-note"), "YOUR LAST ROLL");
    // The first row of a cell names its last paid multiplier.
    EXPECT_EQ(Text("towin-label"), "TO WIN \u00b7 LAST PAID 1.94\u00d7");
    EXPECT_EQ(Text("towin-value"), context.Amounts().Amount(Decimal(194)));
    // The newest past roll adds up to 3 + 6 = 9, so this is the count that would move if history
    // were tallied along with the live rolls.
    EXPECT_EQ(screen->ProbeCount(9), 0) << "history rows count nothing on the strip";
}

// ---- picking and stakes

class CasinoDiceScreenStake : public CasinoDiceWorld
{
};

struct StakeRow
{
    const char* Why;
    std::optional<std::string> Balance;
    // Button names in the order they are pressed, starting from the opening stake of 100.
    std::vector<const char*> Presses;
    const char* Stake;
};

// The world already brings the gtest fixture base, so the parameter comes in through
// WithParamInterface. TestWithParam would add a second Test base and make the class ambiguous.
class CasinoDiceScreenStakeButtons : public CasinoDiceWorld, public ::testing::WithParamInterface<StakeRow>
{
};

TEST_P(CasinoDiceScreenStakeButtons, LandOnTheStake)
{
    const StakeRow& row = GetParam();
    Open(row.Balance);
    ASSERT_FALSE(HasFatalFailure());
    for (const char* name : row.Presses)
        Press(name);
    EXPECT_EQ(screen->ProbeStake(), Decimal::Parse(row.Stake)) << screen->ProbeStake().ToString();
    // The figure on the slip is checked beside the stake itself, so a button that changes the
    // stake without redrawing the slip fails here.
    EXPECT_EQ(Text("slip-amount"), Client::Feel::Money::ToDisplay(Decimal::Parse(row.Stake)));
}

// Minus takes off 10, plus100 adds 100. Row one runs 100, 50, 25, 15, then 7.5, which rises to 10.
// Row two goes down to 70 and doubles to 140, held to 120. Row four takes the whole 24.69, whose
// half of 12.345 is cut to 12.34. The last goes 200, then 400, with nothing to cap it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CasinoDiceScreenStakeButtons,
    ::testing::Values(
        StakeRow{"half of 15 is the minimum",
                 std::string("1000.0000"),
                 {"slip-half", "slip-half", "slip-minus", "slip-half"},
                 "10"},
        StakeRow{"double of 70 is held to a balance of 120",
                 std::string("120.0000"),
                 {"slip-minus", "slip-minus", "slip-minus", "slip-double"},
                 "120"},
        StakeRow{"a balance under the minimum caps nothing",
                 std::string("5.0000"),
                 {"slip-minus", "slip-minus", "slip-minus", "slip-double"},
                 "140"},
        StakeRow{"max then half of 24.69 is cut to 12.34",
                 std::string("24.6900"),
                 {"slip-max", "slip-half"},
                 "12.34"},
        StakeRow{"max of a zero balance is the minimum", std::string("0.0000"), {"slip-max"}, "10"},
        StakeRow{"an unknown balance caps nothing", std::nullopt, {"slip-plus100", "slip-double"}, "400"}),
    TestNames::From(&StakeRow::Why));

// The selection belongs to the screen and not to the board: it outlives a tab whose cells do not
// contain it, and the cell is marked again once a board that has it is built.
TEST_F(CasinoDiceScreenStake, TabsRebuildTheBoardKeepTheSelectionAndTheStripPicksATotalInPlace)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Press("tab-dice");
    const auto cells = BoardCells();
    ASSERT_EQ(cells.size(), 12U);
    // Board cells are named after the price key, with underscores, while the selected id uses the
    // cell id with a hyphen: bet-face_1 on the board is face-1 as a selection.
    EXPECT_EQ(cells.front()->Name(), "bet-face_1");
    EXPECT_EQ(cells.back()->Name(), "bet-specific_double_6");
    EXPECT_EQ(screen->ProbeSelectedId(), "odd");
    EXPECT_TRUE(Cell("chance-odd")->HasClass("is-selected"));
    EXPECT_TRUE(Has("tab-dice", "is-selected"));
    EXPECT_FALSE(Has("tab-main", "is-selected"));
    // rfind with position 0 can match at the start and nowhere else, so a result of 0 means that
    // the footnote begins with these words.
    EXPECT_EQ(Text("footnote").rfind("HAS n wins if either die shows n", 0), 0U);

    Press("tab-main");
    DistCell(7)->Clicked.Raise();
    EXPECT_EQ(screen->ProbeTab(), "main") << "the strip picks without switching the tab";
    // The picked total has no cell on the main board, so the slip is where the pick shows,
    // together with the strip's own cell.
    EXPECT_EQ(Text("pick-label"), "7 \u00b7 6/36");
    EXPECT_EQ(Text("pick-chance"), "16.7%");
    EXPECT_TRUE(DistCell(7)->HasClass("is-selected"));
    EXPECT_FALSE(Cell("chance-odd")->HasClass("is-selected"));
    Press("tab-totals");
    EXPECT_TRUE(Cell("bet-total_7")->HasClass("is-selected"));

    Cell("bet-total_2")->Clicked.Raise();
    Press("slip-action");
    ASSERT_EQ(client->Bets.size(), 1U);
    EXPECT_EQ(client->Bets[0].Selection, CasinoDiceSelection::OfTotal(2));
    // The stake travels as text with four decimals, while the slip shows the same amount with two.
    EXPECT_EQ(client->Bets[0].Stake, "100.0000");
}

TEST_F(CasinoDiceScreenStake, PublishedPricesRelabelTheirCellsAndTheToWinLineAndLeaveTheRestOnWays)
{
    // The transport and the api client are put in place before Open, so that the screen finds them
    // when it asks for its prices.
    auto transport = std::make_shared<Net::Testing::FakeTransport>();
    Live::PublishedPrices::SetTransportForTests(transport);
    transport->ReplyJson(200, R"({"gameSlug":"casino_dice","prices":{"published":true,"selections":[
      {"label":"odd","maxMultiplier":"1.9400"},{"label":"total_7","maxMultiplier":"5.8200"}]}})");
    context.Api = std::make_shared<Net::ApiClient>(
        Net::Testing::TestConfig(), std::make_shared<Net::Testing::MemoryTokenStorage>(), transport);
    Open();
    // The reply takes some frames to reach the cells. The loop stops at the first one that is
    // priced and gives up after 20, so a price that never arrives fails the checks below instead
    // of hanging the test.
    for (int i = 0; i < 20 && !Has("bet-odd", "is-priced"); ++i)
        Frame();
    // The transport is set through a static call and would outlast this test. It is put back
    // before the first ASSERT, because a failing ASSERT returns at once and would leave the fake
    // in place for later tests.
    Live::PublishedPrices::SetTransportForTests(nullptr);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(transport->Requests().size(), 1U);
    EXPECT_TRUE(transport->Requests()[0].Url.ends_with("/games/casino_dice/prices"));
    auto* odd = Cell("bet-odd")->Q<Platform::Ui::Label>({}, "cd-screen__cell-odds");
    EXPECT_EQ(odd->Text(), "1.94x");
    EXPECT_TRUE(odd->HasClass("is-priced"));
    auto* even = Cell("bet-even")->Q<Platform::Ui::Label>({}, "cd-screen__cell-odds");
    // The reply names no price for even, so the cell keeps its ways and goes without the priced
    // mark.
    EXPECT_EQ(even->Text(), "18/36");
    EXPECT_FALSE(even->HasClass("is-priced"));
    EXPECT_EQ(Text("towin-label"), "TO WIN · PAYS 1.94x");
    EXPECT_EQ(Text("towin-value"), context.Amounts().Amount(Decimal(194)));
    // A board built later writes its prices too; a total without one keeps its ways.
    Press("tab-totals");
    EXPECT_EQ(Cell("bet-total_7")->Q<Platform::Ui::Label>({}, "cd-screen__cell-odds")->Text(), "5.82x");
    EXPECT_EQ(Cell("bet-total_12")->Q<Platform::Ui::Label>({}, "cd-screen__cell-odds")->Text(), "1/36");
    // The chance panel shows ways only, never prices.
    EXPECT_EQ(Cell("chance-odd")->Q<Platform::Ui::Label>({}, "cd-screen__chance-ways")->Text(), "18/36");
}

// The sheet has two classes with separate timing. Opening sets is-open at once and is-entered a
// frame later; closing drops is-entered at once and is-open after the normal time, so the sheet
// stays up while its exit runs.
TEST_F(CasinoDiceScreenStake, TheMarketSheetOpensEntersAndClosesAfterTheNormalTime)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Press("market-open");
    EXPECT_TRUE(Has("board-sheet", "is-open"));
    EXPECT_FALSE(Has("board-sheet", "is-entered"));
    Frame();
    EXPECT_TRUE(Has("board-sheet", "is-entered"));
    Press("tab-dice");
    Cell("bet-face_3")->Clicked.Raise();
    EXPECT_EQ(screen->ProbeSelectedId(), "face-3");
    EXPECT_FALSE(Has("board-sheet", "is-entered")) << "a pick closes the sheet";
    EXPECT_TRUE(Has("board-sheet", "is-open")) << "until its exit has run";
    // Two frames of 16 ms beyond the exit time, so the check does not hang on which frame the
    // timer falls.
    Run(NormalMs() + 32);
    EXPECT_FALSE(Has("board-sheet", "is-open"));
}

// ---- the settle guard

struct ArrivalRow
{
    const char* Why;
    // When the reply arrives, ms after the tap; negative: that many ms after the beat.
    int64_t ReplyMs;
};

class CasinoDiceSettleGuard : public CasinoDiceWorld, public ::testing::WithParamInterface<ArrivalRow>
{
};

// The result may show once two things are in: the minimum rolling time, called the beat here, and
// the server's reply. The test steps frame by frame, drops the reply in at its set time and
// watches when the first die stops.
TEST_P(CasinoDiceSettleGuard, ShowsTheResultOnceByTheLaterOfBeatAndReply)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    const int64_t beat = RevealMs();
    // A negative entry counts from the beat: -200 gives beat + 200. Rows can thus place a reply
    // after the beat without knowing how long the beat lasts.
    const int64_t replyAt = GetParam().ReplyMs >= 0 ? GetParam().ReplyMs : beat - GetParam().ReplyMs;
    const int64_t applyAt = std::max(beat, replyAt);
    Press("slip-action");
    ASSERT_TRUE(client->PendingBet);
    EXPECT_EQ(screen->ProbeState(), CasinoDiceBetState::Rolling);
    EXPECT_EQ(Text("total-value"), "\u2014");
    int64_t now = 0;
    bool answered = false;
    bool landed = false;
    // The window runs past the landing of both dice and the settling after them, with some frames
    // to spare, so a second application of the same reply would also show up in the counts at the
    // end.
    while (now < applyAt + 3 * FastMs() + 64) {
        // The reply goes in ahead of the frame, so that frame can already act on it. The flag
        // keeps it to a single answer.
        if (!answered && now >= replyAt) {
            client->AnswerBet(Rolled(6, 6, false, "0", "900.0000"));
            answered = true;
        }
        Frame();
        now += 16;
        const bool dieOneDown = !screen->ProbeDie(0)->Rolling();
        // The last frame before the due time is left out, since a landing may fall on either side
        // of it by one step of 16 ms.
        if (now < applyAt - 16) {
            EXPECT_TRUE(screen->ProbeDie(0)->Rolling()) << "at " << now << " ms the dice still tumble";
            EXPECT_EQ(Text("total-value"), "\u2014");
        }
        // These checks run once, on the first frame that finds die one at rest. Die two must still
        // be tumbling then, and the state must not be Settled yet.
        if (dieOneDown && !landed) {
            landed = true;
            EXPECT_GE(now, applyAt) << "the first die lands only once both are in";
            EXPECT_LE(now, applyAt + 32) << "and at once then";
            EXPECT_TRUE(screen->ProbeDie(1)->Rolling()) << "the second die lands one stagger later";
            EXPECT_EQ(screen->ProbeState(), CasinoDiceBetState::Rolling);
        }
    }
    // Without this, dice that never land would skip the timing checks above and let them pass
    // unseen.
    EXPECT_TRUE(landed);
    EXPECT_EQ(screen->ProbeState(), CasinoDiceBetState::Settled);
    EXPECT_EQ(Text("total-value"), "12");
    EXPECT_EQ(screen->ProbeRolls().size(), 1U) << "applied once";
    EXPECT_EQ(screen->ProbeCount(12), 1);
    EXPECT_EQ(SoundsOf(GameSound::BustThump), 1U);
}

INSTANTIATE_TEST_SUITE_P(Cases, CasinoDiceSettleGuard,
                         ::testing::Values(ArrivalRow{"a reply in 50 ms waits for the beat", 50},
                                           ArrivalRow{"a reply at once waits for the beat", 0},
                                           ArrivalRow{"a reply 200 ms after the beat ends it at once", -200},
                                           ArrivalRow{"a reply a second after the beat", -1000}),
                         TestNames::From(&ArrivalRow::Why));

class CasinoDiceScreenRoll : public CasinoDiceWorld
{
};

// A bet already sent must keep its market and stake, so the inputs are dead for the whole roll.
// The taps are tried twice, before the reply and between the two landings, because the state has
// to hold through both.
TEST_F(CasinoDiceScreenRoll, WhileRollingEveryPickStakeTabAndSheetTapChangesNothing)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Press("slip-action");
    ASSERT_EQ(client->Bets.size(), 1U);
    Cell("chance-even")->Clicked.Raise();
    DistCell(4)->Clicked.Raise();
    Press("tab-totals");
    for (const char* name :
         {"slip-plus", "slip-minus", "slip-half", "slip-double", "slip-plus100", "slip-max"})
        Press(name);
    Press("market-open");
    Press("slip-action");
    EXPECT_EQ(screen->ProbeSelectedId(), "odd");
    EXPECT_EQ(screen->ProbeTab(), "main");
    EXPECT_EQ(screen->ProbeStake(), Decimal(100));
    EXPECT_FALSE(Has("board-sheet", "is-open"));
    EXPECT_EQ(client->Bets.size(), 1U) << "one roll in flight";
    // Beside ignoring the taps, the screen also has to show its controls as disabled.
    EXPECT_FALSE(Enabled("slip-action"));
    EXPECT_FALSE(Cell("chance-even")->EnabledSelf());
    EXPECT_TRUE(Has("slip", "is-loading"));

    // The landing staggers are still Rolling: a tap between the two dice changes nothing either.
    client->AnswerBet(Rolled(2, 3, true));
    // One frame past the beat: the first die is down and the second is not, which is the gap the
    // next two taps aim at.
    Run(RevealMs() + 16);
    ASSERT_FALSE(screen->ProbeDie(0)->Rolling());
    Cell("chance-even")->Clicked.Raise();
    Press("slip-action");
    EXPECT_EQ(screen->ProbeSelectedId(), "odd");
    EXPECT_EQ(client->Bets.size(), 1U);
    // Enough time for the second landing and the settling, after which the same tap that was
    // ignored before must work.
    Run(2 * FastMs() + 32);
    EXPECT_EQ(screen->ProbeState(), CasinoDiceBetState::Settled);
    Cell("chance-even")->Clicked.Raise();
    EXPECT_EQ(screen->ProbeSelectedId(), "even") << "settled plays like idle";
}

struct RefusalRow
{
    const char* Why;
    const char* Code;
    std::optional<std::string> Message;
    const char* Text;
};

class CasinoDiceScreenRefusal : public CasinoDiceWorld, public ::testing::WithParamInterface<RefusalRow>
{
};

// A refused bet is no roll: the state goes back to Idle and not to Settled, no roll is recorded,
// and the rest note returns because there is no result to show.
TEST_P(CasinoDiceScreenRefusal, ShowsItsTextStopsTheDiceAndReturnsToRest)
{
    const RefusalRow& row = GetParam();
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Press("slip-action");
    client->AnswerBet(Refused(row.Code, row.Message));
    // The refusal is in before the beat ends, so the checks wait until the beat has passed.
    Run(RevealMs() + 32);
    EXPECT_EQ(Text("slip-error"), row.Text);
    EXPECT_TRUE(Has("slip", "is-error"));
    EXPECT_FALSE(Has("slip", "is-loading"));
    EXPECT_EQ(screen->ProbeState(), CasinoDiceBetState::Idle);
    EXPECT_FALSE(screen->ProbeDie(0)->Rolling());
    EXPECT_FALSE(screen->ProbeRising());
    EXPECT_TRUE(Has("rest-note", "is-shown"));
    EXPECT_EQ(screen->ProbeRolls().size(), 0U);
    EXPECT_EQ(screen->ProbeStake(), Decimal(100)) << "the stake stays";
    EXPECT_TRUE(Enabled("slip-action")) << "and the player may roll again at once";
}

// The texts follow the rules of CasinoDiceRules::Describe, here seen on the slip: a server message
// is shown for an invalid selection, but not for insufficient funds, which keep the game's
// wording.
INSTANTIATE_TEST_SUITE_P(
    Cases, CasinoDiceScreenRefusal,
    ::testing::Values(RefusalRow{"insufficient funds keep the games words", "insufficient_funds",
                                 "Not enough balance.", "Not enough balance for this bet."},
                      RefusalRow{"an invalid selection shows the servers message", "invalid_selection",
                                 "No such market.", "No such market."},
                      RefusalRow{"the stake cap shows the servers message", "stake_out_of_range",
                                 "This table takes stakes from 10.00 to 10000.00.",
                                 "This table takes stakes from 10.00 to 10000.00."},
                      RefusalRow{"exhausted demo credits without a message", "demo_credits_exhausted",
                                 std::nullopt, "Something went wrong. Try again."},
                      RefusalRow{"a reply without an instant state", "malformed_response", std::nullopt,
                                 "Something went wrong. Try again."},
                      RefusalRow{"offline", "network_unreachable", std::nullopt,
                                 "Cannot reach the server. Check your connection."}),
    TestNames::From(&RefusalRow::Why));

// The opening stake of 100 stands even over a balance of 50, so the roll button has to compare the
// two. A known balance that is too low is refused without a request, in the same words as the
// server's insufficient_funds; an unknown one proves nothing, and the server decides.
TEST_F(CasinoDiceScreenRoll, AStakeAboveAKnownBalanceIsRefusedHereAndAnUnknownOneGoesToTheServer)
{
    Open(std::string("50.0000"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(screen->ProbeStake(), Decimal(100)) << "the opening stake is not clamped";
    Press("slip-action");
    EXPECT_TRUE(client->Bets.empty());
    EXPECT_EQ(Text("slip-error"), "Not enough balance for this bet.");
    EXPECT_EQ(screen->ProbeState(), CasinoDiceBetState::Idle);

    screen->ProbeSetBalance(std::nullopt);
    EXPECT_EQ(Text("balance-amount"), "\u2014");
    Press("slip-action");
    EXPECT_EQ(client->Bets.size(), 1U) << "an unknown balance is not zero";
}

TEST_F(CasinoDiceScreenRoll, AGuestMayPickAndStakeButARollAsksForASessionAndSendsNothing)
{
    int asked = 0;
    // The gate answers false, as for a guest who has not signed in. The counter shows how often
    // the screen asked.
    context.DemandSession = [&asked] {
        ++asked;
        return false;
    };
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Cell("chance-even")->Clicked.Raise();
    Press("slip-plus");
    EXPECT_EQ(screen->ProbeSelectedId(), "even");
    EXPECT_EQ(screen->ProbeStake(), Decimal(110));
    Press("slip-action");
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(client->Bets.empty());
    EXPECT_EQ(screen->ProbeState(), CasinoDiceBetState::Idle);
    EXPECT_EQ(Text("slip-error"), "") << "the sign-in sheet speaks, not the slip";

    // No market at all: the slip says so before any gate is asked.
    screen->ProbeSelect("no-such-cell");
    EXPECT_EQ(Text("pick-label"), "PICK A MARKET");
    Press("slip-action");
    EXPECT_EQ(Text("slip-error"), "Pick a market first.");
    // The count stays at 1: the market check comes before the session gate, so a player with
    // nothing picked is not sent to sign in.
    EXPECT_EQ(asked, 1);
}

// ---- the settlement

TEST_F(CasinoDiceScreenRoll, AWinShowsTotalFacesVerdictBalanceAndTheLastPaidAndCelebrates)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    // The figures fit together: from a balance of 1000 the stake of 100 goes out and 100 x 1.94 =
    // 194 comes back, which leaves 1094.
    Roll(Rolled(2, 5, true, "1.9400", "1094.0000"));
    EXPECT_EQ(Text("total-value"), "7");
    EXPECT_TRUE(Has("total-value", "is-won"));
    EXPECT_EQ(Text("faces"), "2 \u00b7 5");
    EXPECT_EQ(Text("verdict-label"), "WON");
    EXPECT_EQ(Text("verdict-amount"), context.Amounts().Amount(Decimal(194)));
    EXPECT_TRUE(Has("verdict", "is-shown"));
    EXPECT_TRUE(Has("verdict", "cd-screen__verdict--won"));
    EXPECT_EQ(Text("balance-amount"), context.Amounts().BalanceFigure(Decimal(1094)));
    EXPECT_EQ(Text("towin-label"), "TO WIN \u00b7 LAST PAID 1.94\u00d7");
    // The multiplier just paid becomes the basis of the to-win line, as no price is published in
    // this test.
    EXPECT_EQ(Text("towin-value"), context.Amounts().Amount(Decimal(194)));
    // 1.94 is a mid win: one chime (through the ladder, not twice) and the shimmer at 0.5 beside
    // the tier's own.
    EXPECT_EQ(SoundsOf(GameSound::WinChime), 1U);
    EXPECT_EQ(SoundsOf(GameSound::CoinShimmer), 2U);
    EXPECT_EQ(SoundsOf(GameSound::BustThump), 0U);
    EXPECT_TRUE(Has("dice", "is-celebrating"));
    EXPECT_FALSE(Has("rest-note", "is-shown")) << "a shown result is no rest";
    EXPECT_EQ(screen->ProbeFaces(), (std::array<int32_t, 2>{2, 5}));
}

TEST_F(CasinoDiceScreenRoll, ADoubleMarksAnyDoubleItsDoubleCellAndItsTotalOnTheBoardThatShowsThem)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    // A roll of 5-5 belongs to three cells: any double, the double of fives and total 10. The main
    // view shows the first on the chance panel and the third on the strip.
    Roll(Rolled(5, 5, false));
    EXPECT_TRUE(Cell("chance-any_double")->HasClass("is-rolled"));
    EXPECT_FALSE(Cell("chance-odd")->HasClass("is-rolled")) << "odd and even are never marked";
    EXPECT_TRUE(DistCell(10)->HasClass("is-last"));
    EXPECT_TRUE(DistCell(10)->HasClass("is-seen"));
    EXPECT_FALSE(DistCell(10)->HasClass("is-rolled")) << "the strip shows the roll by is-last";
    Press("tab-dice");
    EXPECT_FALSE(Cell("bet-specific_double_5")->HasClass("is-rolled")) << "a rebuilt board starts unmarked";
    Press("tab-main");
    // Marks are set when a roll settles and are lost when the board is rebuilt, so each tab needs
    // a roll of its own while it is open. With the first one that makes four rolls, which is the
    // count of 10s checked at the end.
    Roll(Rolled(5, 5, false));
    Press("tab-totals");
    Roll(Rolled(5, 5, false));
    EXPECT_TRUE(Cell("bet-total_10")->HasClass("is-rolled"));
    Press("tab-dice");
    Roll(Rolled(5, 5, false));
    EXPECT_TRUE(Cell("bet-specific_double_5")->HasClass("is-rolled"));
    // A five was rolled, yet the face cell stays unmarked: the marks cover totals and doubles, not
    // every market that would have won.
    EXPECT_FALSE(Cell("bet-face_5")->HasClass("is-rolled"));
    EXPECT_EQ(screen->ProbeCount(10), 4);
}

TEST_F(CasinoDiceScreenRoll, TheThirteenthRollPushesTheOldestOutAndTheRailShowsThree)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    // The first die tells the rolls apart: it runs 1 to 6 and starts again. The list keeps the
    // newest 12 with the newest in front, so the back holds the second roll, whose first die was
    // 2.
    for (int i = 0; i < 13; ++i)
        Roll(Rolled(1 + i % 6, 1, false));
    ASSERT_EQ(screen->ProbeRolls().size(), 12U);
    EXPECT_EQ(screen->ProbeRolls().front().D1, 1) << "the 13th roll (1 + 12 % 6) is newest";
    EXPECT_EQ(screen->ProbeRolls().back().D1, 2) << "the first roll has gone";
    EXPECT_EQ(Pairs(), 3U);
}

TEST_F(CasinoDiceScreenRoll, DisagreeingRepliesAreLoggedAndShownAsTheServerSaidThem)
{
    // The capture is set up before the screen opens, so that the warnings of the roll fall inside
    // it.
    Platform::LogCapture log;
    Open();
    ASSERT_FALSE(HasFatalFailure());
    // The reply contradicts itself twice: 3 and 4 make 7 but the total says 8, and the bet went
    // out on odd but comes back as even.
    CasinoDiceResult odd = Rolled(3, 4, false, "0", "900.0000", "even");
    odd.Total = 8;
    Roll(odd);
    EXPECT_EQ(Text("total-value"), "8");
    EXPECT_TRUE(log.Contains("[casino_dice] the server's total (8) does not match its own dice (3, 4)."));
    EXPECT_TRUE(log.Contains("[casino_dice] market echo disagrees: sent 'odd', settled 'even'."));
    EXPECT_TRUE(Has("total-value", "is-lost"));
    // The strip counts the server's total of 8, not the 7 its dice add up to, so the strip and the
    // figure on screen agree.
    EXPECT_EQ(screen->ProbeCount(8), 1);
}

TEST_F(CasinoDiceScreenRoll, AReplyWithoutDiceCountsNothingAndOneWithoutABalanceKeepsTheShownOne)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    const std::string shown = Text("balance-amount");
    // Faces of 0 stand for a reply without dice, and the empty text for a missing balance. Neither
    // may be taken for a value: a total of 0 has no place on a strip from 2 to 12, and a missing
    // balance is not a balance of zero.
    CasinoDiceResult blank = Rolled(0, 0, false, "0", "");
    Roll(blank);
    EXPECT_EQ(Text("total-value"), "0");
    EXPECT_EQ(screen->ProbeFaces(), (std::array<int32_t, 2>{0, 0}));
    for (int t = 2; t <= 12; ++t)
        EXPECT_EQ(screen->ProbeCount(t), 0);
    EXPECT_EQ(Text("balance-amount"), shown);
    EXPECT_EQ(screen->ProbeBalance(), Decimal(1000));
}

// ---- the rising tone

TEST_F(CasinoDiceScreenRoll, TheRisingToneClimbsOverTheBeatHoldsAndStopsWhenTheSecondDieLands)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    // Drops the cues of the opening, so that what is recorded from here on belongs to the roll.
    feedback->Cues.clear();
    Press("slip-action");
    ASSERT_TRUE(feedback->Looping());
    EXPECT_EQ(feedback->Loop().Sound, GameSound::Rising);
    EXPECT_FLOAT_EQ(feedback->Loop().Pitch, 0.85f);
    EXPECT_FLOAT_EQ(feedback->Loop().Volume, 0.22f);
    const int64_t beat = RevealMs();
    int64_t now = 0;
    // Stops at the last whole frame that does not pass the middle of the beat. The share is then
    // worked out from the time really gone, since half a beat need not be a multiple of 16 ms.
    while (now + 16 <= beat / 2) {
        Frame();
        now += 16;
    }
    // Tuned every 32 ms by the time gone: at most one period behind the clock.
    const float half = static_cast<float>(now) / static_cast<float>(beat);
    // The pitch climbs from 0.85 by 0.45 over the beat. The tolerance is the climb of 48 ms, which
    // is one tuning period of 32 ms and one frame of 16 ms.
    EXPECT_NEAR(feedback->Loop().Pitch, 0.85f + half * 0.45f, 0.45f * 48.0f / static_cast<float>(beat));
    EXPECT_GT(feedback->Loop().Pitch, 0.85f);
    // Another full beat on top of the half already gone, still without a reply: the climb has to
    // end at its ceiling and the loop go on sounding.
    Run(beat);
    EXPECT_FLOAT_EQ(feedback->Loop().Pitch, 1.30f) << "held at the ceiling while the server is slow";
    EXPECT_FLOAT_EQ(feedback->Loop().Volume, 0.52f);
    EXPECT_TRUE(feedback->Looping());
    client->AnswerBet(Rolled(1, 2, true));
    Frame();
    EXPECT_TRUE(feedback->Looping()) << "still sounding while the first die lands";
    // The second die lands one fast step after the first, and that landing ends the loop.
    Run(FastMs() + 16);
    EXPECT_FALSE(feedback->Looping()) << "stopped as the second die lands";
}

// ---- layout and leaving

TEST_F(CasinoDiceScreenRoll, AShortRootTightensAndLoosensOnlyOnceTheRememberedNeedFits)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(Root()->HasClass("is-tight"));
    // At 560 the loose content no longer fits. At 640 it stays tight, because the screen measures
    // against the height the loose layout needed and not against the smaller tight one; at 844
    // that height fits again.
    app.SetScreenSize({390, 560});
    // Gives the layout a few frames to measure the new size and act on it before the class is
    // read.
    Run(64);
    EXPECT_TRUE(Root()->HasClass("is-tight"));
    app.SetScreenSize({390, 640});
    Run(64);
    EXPECT_TRUE(Root()->HasClass("is-tight")) << "a little taller is not yet loose";
    app.SetScreenSize({390, 844});
    Run(64);
    EXPECT_FALSE(Root()->HasClass("is-tight"));
}

TEST_F(CasinoDiceScreenRoll, AClosedScreenTakesNoLateReplyAndDisposesItsClient)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Press("slip-action");
    // A copy of the reply callback, taken while the bet is open, so that the test can still call
    // it after the screen has closed and disposed its client.
    auto late = client->PendingBet;
    screen->SetEnabled(false);
    EXPECT_TRUE(client->Disposed);
    EXPECT_FALSE(feedback->Looping()) << "the rising tone stops with the screen";
    late(Rolled(6, 6, true));
    // Runs past the beat and the landings, so that a timer left over from the roll, or a late
    // settlement, would have had its chance to fire.
    Run(RevealMs() + 3 * FastMs());
    EXPECT_TRUE(screen->ProbeRolls().empty());
    EXPECT_EQ(screen->ProbeState(), CasinoDiceBetState::Idle);
}

} // namespace
} // namespace Casino::Games::CasinoDice::Testing
