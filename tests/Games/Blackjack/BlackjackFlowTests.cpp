// The blackjack table's flow on the manual clock over a scripted client: the start with its
// example hand, the deal joined with its reveal beat and busy until the cards land, the stake
// rules, the dock by state, the focus hand and the split strip, the error texts, the
// settlement once per bet, the rail of results, and the mends: an unknown balance, a refused
// deal's text, a void that leads on, a resumed undealt bet, an insurance phase without an offer.
#include "BlackjackTestWorld.h"
#include "GameKit/Framework/FakeDemoView.h"

#include "GameArt/Table/SeatSpotElement.h"
#include "GameArt/Table/StyleMetrics.h"
#include "TestNames.h"

#include <utility>

#include <gtest/gtest.h>

namespace Casino::Games::Blackjack {
namespace {

using Platform::Decimal;
using Testing::Acting;
using Testing::Hand;
using Testing::Opening;
using Testing::Refused;
using Testing::Row;
using Testing::SettledView;

// Fixture for a table that has started with nothing in play. It answers the balance and the resume
// request but leaves the history and the wins pending, so a test that needs either one supplies
// its own rows and decides when they arrive.
class BlackjackFlow : public Testing::BlackjackWorld
{
protected:
    void SetUp() override
    {
        Open();
        client->AnswerBalance("5000.0000");
        client->AnswerResume(BlackjackView::Nothing());
    }
};

// The table takes its finished hand from the history answer: the row's detail JSON carries the
// cards and totals that replace the example. No deal is made here, so the state stays Idle while
// the labels change from "example" to "last".
TEST_F(BlackjackFlow, TheTableStartsOnTheExampleHandAndTheLastSettledHandReplacesIt)
{
    EXPECT_EQ(screen->View().State, BlackjackState::Idle);
    EXPECT_EQ(Text("status"), "EXAMPLE HAND  \u00b7  PLACE YOUR BET");
    EXPECT_EQ(Cards("dealer-hand", false), 2);
    EXPECT_EQ(Cards("focus-hand", false), 2);
    EXPECT_EQ(Text("dealer-total-value"), "19");
    EXPECT_EQ(Text("dealer-total-label"), "example");
    EXPECT_EQ(Text("focus-total-label"), "example");
    EXPECT_EQ(Text("balance-amount"), "5000.00");
    EXPECT_EQ(client->HistoryLimits, std::vector<int32_t>{BlackjackScreen::HistoryDepth});

    // Rows come newest first. Row 3 is still open and has no payout, so the table must step over
    // it to row 2 for the hand it shows. Taking the top row blindly would leave it with no cards
    // to draw.
    client->AnswerHistory(
        {Row(3, "open", "100.0000", nullptr, nullptr),
         Row(2, "won", "100.0000", "200.0000", "2.0000",
             R"({"dealer":["Kd","7s"],"dealerTotal":17,"hands":[{"cards":["Ts","Qh"],"total":20}]})")});
    Frame();
    EXPECT_EQ(Text("status"), "LAST HAND  \u00b7  PLACE YOUR BET");
    EXPECT_EQ(Text("focus-total-value"), "20");
    EXPECT_EQ(Text("dealer-total-label"), "last");
    EXPECT_EQ(Find("history-rail")->ChildCount(), 1U)
        << "the open bet at the top is neither shown nor counted";
}

// A deal passes three gates: the reply, the reveal beat, and the landing of the cards. The view
// changes once the first two are in, and the moves unlock after the third, so a press cannot act
// on cards that are still in the air.
TEST_F(BlackjackFlow, ADealAppliesOnlyOnceTheBeatAndTheReplyAreInAndStaysBusyUntilTheCardsLand)
{
    Press("slip-action");
    ASSERT_EQ(client->Deals, std::vector<std::string>{"100.0000"});
    EXPECT_TRUE(screen->Busy());
    EXPECT_TRUE(Has("slip", "is-loading"));
    client->AnswerDeal(Opening());
    // A single frame gives the screen a chance to apply the reply too early. Without it, the Idle
    // check below would pass before the screen had looked at the reply at all.
    Frame();
    EXPECT_EQ(screen->View().State, BlackjackState::Idle) << "the reply waits for its beat";
    Run(RevealMs());
    ASSERT_EQ(screen->View().State, BlackjackState::PlayerActing);
    EXPECT_EQ(Cards("dealer-hand", true), 2) << "the up card still turning over, and the hole card";
    EXPECT_TRUE(screen->Busy());
    EXPECT_FALSE(Enabled("act-hit"));
    // The extra 32 puts the check past the end of the landing, not on its last frame, where the
    // result would hang on how the clock's steps fall.
    Run(LandMs(2) + 32);
    EXPECT_FALSE(screen->Busy());
    EXPECT_EQ(Cards("focus-hand", false), 2);
    EXPECT_EQ(Cards("dealer-hand", false), 1);
    EXPECT_EQ(Cards("dealer-hand", true), 1) << "the hole card stays down";
    EXPECT_EQ(Text("dealer-total-label"), "showing");
    EXPECT_EQ(Text("status"), "YOUR MOVE");
    EXPECT_TRUE(Has("action-pad", "is-shown"));
    EXPECT_TRUE(Has("slip", "is-hidden"));
    EXPECT_TRUE(Enabled("act-hit"));
    EXPECT_TRUE(Enabled("act-double"));
    EXPECT_FALSE(Enabled("act-split")) << "the server did not allow it";
    EXPECT_EQ(Text("act-double-cost"), "+\u20b9100.00");
    EXPECT_EQ(Text("act-split-cost"), "");
    // The wallet answered 5000 at the start, so a balance worked out on the spot by taking off the
    // stake would read 4900.00. Reading 900.00 shows that the figure in the reply replaces the
    // known one.
    EXPECT_EQ(Text("balance-amount"), "900.00") << "the reply's balance";
}

// The redraw must tell cards already on the table from new ones. The hand goes from 9 and 7 to 9,
// 7 and 2, total 18, and if the whole row were dealt afresh three cards would count as face down
// instead of one.
TEST_F(BlackjackFlow, AHitAnimatesOnlyTheNewCard)
{
    DealTo(Opening());
    Press("act-hit");
    ASSERT_EQ(client->Acts.size(), 1U);
    EXPECT_EQ(client->Acts[0].BetId, "31");
    EXPECT_EQ(client->Acts[0].Action, "hit");
    client->AnswerAct(Acting({Hand({"9s", "7h", "2c"}, 18)}));
    Run(RevealMs() + 16);
    EXPECT_EQ(Cards("focus-hand", true), 1) << "only the third card flies and turns";
    Run(LandMs(1) + 32);
    EXPECT_FALSE(screen->Busy());
    EXPECT_EQ(Cards("focus-hand", false), 3);
}

// An ended hand is drawn differently from a hit that plays on: the player's last card appears face
// up at once, and the motion is left to the dealer's side. Both results come from the same act
// reply, which here holds a view that is already settled.
TEST_F(BlackjackFlow, AHandThatEndsShowsItsLastCardAtOnceWhileTheDealersNewCardsFly)
{
    DealTo(Opening());
    Press("act-hit");
    // The hit ends the hand: the view has no active hand, and the dealer turns over and draws.
    BlackjackView ended = SettledView("100.0000", "200.0000", HandOutcome::Won);
    (*ended.Hands)[0].Cards = {"9s", "7h", "4c"};
    // The settled view replaces the acting one in a single step, so the screen has to work out
    // what is new by comparing it with the cards it drew before.
    client->AnswerAct(ended);
    Run(RevealMs() + 16);
    EXPECT_EQ(Cards("focus-hand", true), 0) << "the third card lands without a flight";
    EXPECT_EQ(Cards("focus-hand", false), 3);
    EXPECT_EQ(Cards("dealer-hand", true), 2) << "the former hole card flies again, and the draw";
    Run(LandMs(2) + 32);
    EXPECT_EQ(Cards("dealer-hand", false), 3);
}

// The pad goes through three states: shown while the player can move, held while the dealer plays
// out, and neither once the cards have landed and the slip returns. Dropping its space at the
// stand would make the felt change height in the middle of the dealer's turn.
TEST_F(BlackjackFlow, AStoodHandsTurnKeepsThePadsSpaceUnseenAndTheFeltItsHeight)
{
    DealTo(Opening());
    ASSERT_TRUE(Has("action-pad", "is-shown"));
    // Measured while the pad is shown, since that is the height the held state has to keep. A
    // reading taken after the stand would be compared with itself.
    const float felt = Find("stage")->Layout().Height;
    Press("act-stand");
    client->AnswerAct(SettledView("100.0000", "200.0000", HandOutcome::Won));
    Run(RevealMs() + 16);
    EXPECT_TRUE(Has("action-pad", "is-held")) << "its space, not its buttons, while the dealer turns";
    EXPECT_FLOAT_EQ(Find("stage")->Layout().Height, felt);

    Run(LandMs(2) + 32);
    EXPECT_FALSE(Has("action-pad", "is-shown"));
    EXPECT_FALSE(Has("action-pad", "is-held"));
    EXPECT_FALSE(Has("slip", "is-hidden"));

    // A second deal follows because the held mark belongs to the hand just ended. If it lingered,
    // the new pad would take up room but hide its buttons. The new bet id, 32, keeps this deal
    // apart from the first.
    Press("slip-action");
    client->AnswerDeal(Opening("32"));
    Run(RevealMs() + 16);
    EXPECT_TRUE(Has("action-pad", "is-shown"));
    EXPECT_FALSE(Has("action-pad", "is-held")) << "the next hand's pad shows whole";
}

// One case of the overlap test: the number of cards in the row and the name of the style token
// whose width each later card is pulled back by.
struct OverlapRow
{
    const char* Why;
    int Count;
    const char* Metric;
};

class BlackjackOverlap : public Testing::BlackjackWorld, public ::testing::WithParamInterface<OverlapRow>
{
};

// The row is brought in by a resumed hand, which is applied without flights, so the margins can be
// read after two short frames with no landing to wait for.
TEST_P(BlackjackOverlap, TightensALongRow)
{
    Open();
    client->AnswerBalance("5000.0000");
    CardTexts cards;
    // Ranks count up from '2', so four cards are 2, 3, 4 and 5 and six cards end at 7. Past eight
    // cards the character would leave the digits and stop being a rank. The total of 21 handed
    // over below is not their sum; the screen takes the total from the view.
    for (int i = 0; i < GetParam().Count; ++i)
        cards.push_back(std::string(1, static_cast<char>('2' + i)) + "s");
    client->AnswerResume(Acting({Hand(cards, 21)}));
    Run(32);
    auto row = Find("focus-hand")->Query<Table::PlayingCardElement>();
    ASSERT_EQ(row.size(), static_cast<std::size_t>(GetParam().Count));
    // The overlap is the sheet's own token, read the way the screen reads it.
    Table::StyleMetrics metrics(Root());
    const float gap = *GetParam().Metric != 0 ? metrics.Px(GetParam().Metric) : 0.0f;
    // The first card has no neighbour to its left and keeps its place. The overlap is made by
    // negative left margins on the cards after it, so a margin here would shift the whole row.
    EXPECT_FLOAT_EQ(row[0]->Resolved().MarginLeft(), 0.0f);
    for (std::size_t i = 1; i < row.size(); ++i)
        EXPECT_FLOAT_EQ(row[i]->Resolved().MarginLeft(), -gap) << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, BlackjackOverlap,
                         ::testing::Values(OverlapRow{"four lie flat", 4, ""},
                                           OverlapRow{"five overlap a little", 5, "space-3"},
                                           OverlapRow{"six overlap more", 6, "space-6"}),
                         TestNames::From(&OverlapRow::Why));

// After a split the second hand can exist before it has any cards. A total of 0 would read as a
// real score, so the pill shows a dash in its place and keeps an unoccupied spot where the card
// would go.
TEST_F(BlackjackFlow, APillOfAHandWithoutCardsShowsADashAndAnEmptySpot)
{
    DealTo(Acting({Hand({"8s", "Kh"}, 18), Hand({}, 0)}, 0));
    Platform::Ui::Element* pill = Find("hand-strip")->ChildAt(1);
    // The labels are reached by position: child 1 of the foot holds the total and child 3 the
    // state word. The casts are not checked at run time, so a change in the order of the pill's
    // children must be matched here.
    Platform::Ui::Element* foot = pill->ChildAt(1);
    EXPECT_EQ(static_cast<Platform::Ui::Label*>(foot->ChildAt(1))->Text(), "\u2014");
    EXPECT_EQ(static_cast<Platform::Ui::Label*>(foot->ChildAt(3))->Text(), "WAITING");
    auto spots = pill->Query<Table::SeatSpotElement>();
    ASSERT_EQ(spots.size(), 1U);
    EXPECT_FALSE(spots[0]->Occupied());
    EXPECT_FALSE(Find("hand-strip")->ChildAt(2)->Resolved().Display() == Platform::Ui::Display::Flex)
        << "a third pill is not shown for two hands";
}

// One run of button presses: the wallet's answer, the buttons in the order they are pressed, and
// the stake that must stand at the end. The stake starts at 100.
struct StakeRow
{
    const char* Why;
    const char* Balance;
    std::vector<const char*> Presses;
    const char* Stake;
};

class BlackjackStakeButtons : public Testing::BlackjackWorld, public ::testing::WithParamInterface<StakeRow>
{
};

TEST_P(BlackjackStakeButtons, KeepTheStakeOnTheTableLimits)
{
    Open();
    client->AnswerBalance(GetParam().Balance);
    client->AnswerResume(BlackjackView::Nothing());
    for (const char* press : GetParam().Presses)
        Press(press);
    // The stake is compared as a number and then as shown text, so a slip that clamps the value
    // but forgets to redraw its label fails on the second check.
    EXPECT_EQ(screen->Stake(), Decimal::Parse(GetParam().Stake));
    EXPECT_EQ(Text("slip-amount"), Client::Feel::Money::ToDisplay(Decimal::Parse(GetParam().Stake)));
}

// Half takes 100 to 50, then 25, then 12.50, which is lifted to the minimum of 20. Max cuts
// 57.3890 to 57.38, since rounding up to 57.39 would stake more than the balance holds. Max on a
// balance of 12 still gives 20, because the minimum wins over the balance. Doubling 6000 gives
// 12000, held to 10000. Plus goes from 100 to 120, the quick add makes it 220, and minus brings it
// to 200.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlackjackStakeButtons,
    ::testing::Values(
        StakeRow{"half of 100", "5000.0000", {"slip-half"}, "50"},
        StakeRow{
            "half never goes under the minimum", "5000.0000", {"slip-half", "slip-half", "slip-half"}, "20"},
        StakeRow{"max cuts the balance to cents", "57.3890", {"slip-max"}, "57.38"},
        StakeRow{"max of a small balance is the minimum", "12.0000", {"slip-max"}, "20"},
        StakeRow{"double stops at the maximum", "6000.0000", {"slip-max", "slip-double"}, "10000"},
        StakeRow{"plus, minus and the quick add",
                 "5000.0000",
                 {"slip-plus", "slip-plus100", "slip-minus"},
                 "200"}),
    TestNames::From(&StakeRow::Why));

// On a table with no hand in play the quick add would make this 200 and max would follow the
// balance. The buttons are pressed through the same path as between hands, so the stake of 100
// shows that the presses are ignored.
TEST_F(BlackjackFlow, TheStakeStaysPutWhileAHandIsInPlay)
{
    DealTo(Opening());
    Press("slip-plus100");
    Press("slip-max");
    EXPECT_EQ(screen->Stake(), Decimal{100});
}

// The settled view reports a balance of 50 while the stake is still 100, so the table can refuse
// by itself. The shortage is found before anything reaches the client, and the player gets the
// reason on the slip.
TEST_F(BlackjackFlow, AKnownBalanceBelowTheStakeRefusesTheDealWithoutSending)
{
    BlackjackView poor = SettledView("100.0000", "0.0000", HandOutcome::Lost);
    poor.Balance = "50.0000";
    DealTo(poor);
    // Getting to the settled table may already have recorded a deal. Clearing the list makes the
    // check below speak for the next press alone.
    client->Deals.clear();
    Press("slip-action");
    EXPECT_TRUE(client->Deals.empty());
    EXPECT_EQ(Text("slip-error"), "Not enough balance for this bet.");
    EXPECT_TRUE(Has("slip", "is-error"));
}

// One refusal to be put into words. Deal picks between the text for a refused deal and the one for
// a refused step, and a Message of nullopt stands for a server that sent a code and nothing else.
struct TextRow
{
    const char* Why;
    bool Deal;
    const char* Code;
    std::optional<std::string> Message;
    const char* Text;
};

// The texts come from static functions of the screen, so these cases need no table, client or
// clock.
class BlackjackErrorText : public ::testing::TestWithParam<TextRow>
{
};

TEST_P(BlackjackErrorText, NamesTheRefusalForWhatWasAsked)
{
    const TextRow& row = GetParam();
    const std::string text = row.Deal ? BlackjackScreen::DescribeDeal(row.Code, row.Message)
                                      : BlackjackScreen::Describe(row.Code, row.Message);
    EXPECT_EQ(text, row.Text);
}

// The code decides whether the server's message counts. For insufficient_funds the table's own
// wording wins even though a message came, while for rate_limited the message "Wait 3 s." is shown
// and the built-in text is the fallback. The same code can also read differently by request:
// invalid_state means a settled hand for a step, but a hand still being settled for a deal.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlackjackErrorText,
    ::testing::Values(
        TextRow{"a double short of funds, whatever the server says", false, "insufficient_funds",
                "Not enough balance.", "Not enough balance for that. You can still stand."},
        TextRow{"a deal short of funds speaks of the bet", true, "insufficient_funds", "Not enough balance.",
                "Not enough balance for this bet."},
        TextRow{"a refused deal never says the hand is settled", true, "invalid_state", std::nullopt,
                "A hand is still being settled. Try again in a moment."},
        TextRow{"a step on a settled hand", false, "invalid_state", std::nullopt,
                "This hand is already settled."},
        TextRow{"the server's message wins where it has one", false, "rate_limited", "Wait 3 s.",
                "Wait 3 s."},
        TextRow{"a rate limit without a message", false, "rate_limited", std::nullopt,
                "Slow down a moment, then try again."},
        TextRow{"a move the table does not take", false, "invalid_selection", std::nullopt,
                "That move is not one this table takes."},
        TextRow{"an unknown code", false, "teapot", std::nullopt, "Something went wrong. Try again."}),
    TestNames::From(&TextRow::Why));

// A refusal must undo the wait and nothing else. The hand and its state stay, the table is no
// longer busy, and standing remains open, so the player can finish the hand without the extra
// funds.
TEST_F(BlackjackFlow, ARefusedStepKeepsTheTableAndShowsTheStepText)
{
    DealTo(Opening());
    Press("act-double");
    client->AnswerAct(Refused("insufficient_funds", "Not enough balance."));
    Run(RevealMs() + 16);
    EXPECT_FALSE(screen->Busy());
    EXPECT_EQ(screen->View().State, BlackjackState::PlayerActing);
    EXPECT_EQ(Text("slip-error"), "Not enough balance for that. You can still stand.");
    EXPECT_TRUE(Enabled("act-stand"));
}

// The focused hand and the active hand are separate. Indexes count from 0 and labels from 1, so
// active hand 1 reads "HAND 2 OF 2". Tapping the first pill moves the focus alone: the status hand
// stays the active one, and the pad hides because its moves would apply to a hand that is not on
// view.
TEST_F(BlackjackFlow, TheFocusFollowsTheActiveHandUntilThePlayerLooksElsewhere)
{
    DealTo(Acting({Hand({"8s", "Kh"}, 18, HandOutcome::Stood), Hand({"8h", "3d"}, 11)}, 1));
    EXPECT_EQ(screen->FocusIndex(), 1);
    EXPECT_EQ(Text("focus-label"), "HAND 2 OF 2");
    EXPECT_EQ(Text("status"), "PLAYING HAND 2");
    EXPECT_TRUE(Has("hand-strip", "is-shown"));
    auto* pill0 = static_cast<Platform::Ui::Button*>(Find("hand-strip")->ChildAt(0));
    pill0->Clicked.Raise();
    EXPECT_EQ(screen->FocusIndex(), 0);
    EXPECT_EQ(Cards("focus-hand", true), 0) << "a pill tap animates nothing";
    EXPECT_TRUE(pill0->HasClass("is-focused"));
    EXPECT_FALSE(Has("action-pad", "is-shown")) << "no moves while looking at another hand";
    EXPECT_TRUE(Has("focus-return", "is-shown"));
    EXPECT_EQ(Text("focus-return-label"), "BACK TO HAND 2");
    Press("focus-return");
    EXPECT_EQ(screen->FocusIndex(), 1);
    EXPECT_TRUE(Has("action-pad", "is-shown"));
}

// An active hand of -1 means that no hand can take a move. The pad follows the state and is shown,
// while its buttons follow the active hand, so the screen must not use -1 as an index into the
// hands.
TEST_F(BlackjackFlow, APlayerActingViewWithoutAnActiveHandShowsThePadWithNoMoves)
{
    DealTo(Acting({Hand({"9s", "7h"}, 16)}, -1));
    EXPECT_TRUE(Has("action-pad", "is-shown"));
    for (const char* move : {"act-hit", "act-stand", "act-double", "act-split"})
        EXPECT_FALSE(Enabled(move)) << move;
}

// The label shows the offered maximum as money, 50.00, but the request sends the amount just as
// the view gave it, "50.0000". Building it from the label would tie the request to the display
// format.
TEST_F(BlackjackFlow, TheInsuranceOfferTakesItsMaximum)
{
    BlackjackView offer = Opening();
    offer.State = BlackjackState::Insurance;
    offer.ActiveHand = -1;
    offer.Dealer.Cards = {"As"};
    offer.InsuranceOffered = true;
    offer.InsuranceMax = "50.0000";
    DealTo(offer);
    EXPECT_TRUE(Has("insurance", "is-shown"));
    EXPECT_FALSE(Has("action-pad", "is-shown"));
    EXPECT_EQ(Text("status"), "INSURANCE?");
    EXPECT_EQ(Text("ins-take-label"), "INSURE \u20b950.00");
    Press("ins-take");
    ASSERT_EQ(client->Acts.size(), 1U);
    EXPECT_EQ(client->Acts[0].Action, "insure");
    EXPECT_EQ(client->Acts[0].Amount, "50.0000");
}

// Insurance and even money are separate flags on the view, and either one is enough to open the
// panel. The button for the missing offer is taken out of the layout, and the answer is sent as
// its own action.
TEST_F(BlackjackFlow, AnEvenMoneyOfferAloneStillShowsTheAnswers)
{
    BlackjackView offer = Acting({Hand({"As", "Kh"}, 21, HandOutcome::Live)}, -1);
    offer.State = BlackjackState::Insurance;
    offer.Dealer.Cards = {"Ad"};
    offer.EvenMoneyOffered = true;
    DealTo(offer);
    EXPECT_TRUE(Has("insurance", "is-shown"));
    EXPECT_EQ(Find("ins-even")->Resolved().Display(), Platform::Ui::Display::Flex);
    EXPECT_EQ(Find("ins-take")->Resolved().Display(), Platform::Ui::Display::None) << "no insurance to take";
    EXPECT_TRUE(client->Reads.empty()) << "an offer stands: nothing to read again";
    Press("ins-even");
    ASSERT_EQ(client->Acts.size(), 1U);
    EXPECT_EQ(client->Acts[0].Action, "even_money");
}

// With neither offer set there is nothing to press, so the screen asks for the bet by its id. The
// count is checked again after the answer, since a read repeated on every redraw would keep
// asking.
TEST_F(BlackjackFlow, AnInsurancePhaseWithoutAnOfferReadsTheBetAgainOnce)
{
    BlackjackView silent = Opening();
    silent.State = BlackjackState::Insurance;
    silent.ActiveHand = -1;
    DealTo(silent);
    EXPECT_FALSE(Has("insurance", "is-shown"));
    ASSERT_EQ(client->Reads, std::vector<std::string>{"31"}) << "no dead end: the bet is read again";
    client->AnswerRead(Opening());
    Frame();
    EXPECT_EQ(screen->View().State, BlackjackState::PlayerActing);
    EXPECT_TRUE(Has("action-pad", "is-shown"));
    EXPECT_EQ(client->Reads.size(), 1U);
}

// The refusal invalid_state means the hand on the server is no longer where the table thinks it
// is. Showing an error would leave an old hand on screen, so the bet is read and the settled view
// is applied with its cards still flying in.
TEST_F(BlackjackFlow, AStepRefusedBecauseTheHandMovedOnReadsWhereItEnded)
{
    DealTo(Opening());
    Press("act-stand");
    client->AnswerAct(Refused("invalid_state"));
    Run(RevealMs() + 16);
    ASSERT_EQ(client->Reads, std::vector<std::string>{"31"});
    client->AnswerRead(SettledView("100.0000", "200.0000", HandOutcome::Won, "2.0000"));
    Run(LandMs(3) + 32);
    EXPECT_EQ(screen->View().State, BlackjackState::Settled);
    EXPECT_FALSE(Has("slip", "is-hidden"));
}

// One settled hand and what the table must say about it. The amounts are the decimal texts the
// server sends, and Natural tells whether the verdict gets the special blackjack look.
struct SettleRow
{
    const char* Why;
    const char* Staked;
    const char* Returned;
    HandOutcome Outcome;
    const char* Status;
    const char* StatusClass;
    const char* Label;
    const char* Note;
    bool Natural;
};

class BlackjackSettlement : public Testing::BlackjackWorld, public ::testing::WithParamInterface<SettleRow>
{
};

TEST_P(BlackjackSettlement, ShowsStatusVerdictAndNote)
{
    const SettleRow& row = GetParam();
    Open();
    client->AnswerBalance("5000.0000");
    client->AnswerResume(BlackjackView::Nothing());
    // The history request made at the start is answered first. The second entry counted at the end
    // is then the one the settlement makes.
    client->AnswerHistory({});
    DealTo(SettledView(row.Staked, row.Returned, row.Outcome));
    EXPECT_EQ(Text("status"), row.Status);
    EXPECT_TRUE(Has("status", row.StatusClass));
    EXPECT_EQ(Text("verdict-label"), row.Label);
    EXPECT_EQ(Text("verdict-note"), row.Note);
    EXPECT_TRUE(Has("verdict", "is-shown"));
    EXPECT_EQ(Has("verdict", "is-natural"), row.Natural);
    EXPECT_FALSE(Has("slip", "is-hidden")) << "the slip leads on to the next hand";
    EXPECT_EQ(Text("slip-meta-label"), "Returned");
    EXPECT_EQ(client->HistoryLimits.size(), 2U) << "the settlement asks for the rail once";
}

// The status speaks of profit and the note of what came back: 400 returned on 200 staked is a win
// of 200 with 400 in the note. A natural returns 250 on 100, a profit of 150, which is the 3:2.
// The last row has equal amounts of zero, so comparing stake and return alone would call it a
// push; the hand's outcome makes it a loss.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlackjackSettlement,
    ::testing::Values(SettleRow{"a natural", "100.0000", "250.0000", HandOutcome::Blackjack,
                                "YOU WIN \u20b9150.00", "bj__status--win", "BLACKJACK", "PAID 3:2", true},
                      SettleRow{"a doubled win", "200.0000", "400.0000", HandOutcome::Won,
                                "YOU WIN \u20b9200.00", "bj__status--win", "WON", "\u20b9400.00", false},
                      SettleRow{"a push", "100.0000", "100.0000", HandOutcome::Push,
                                "PUSH \u2014 STAKE RETURNED", "bj__status--push", "PUSH", "STAKE BACK",
                                false},
                      SettleRow{"a loss", "100.0000", "0.0000", HandOutcome::Lost, "DEALER TAKES IT",
                                "bj__status--loss", "LOST", "", false},
                      SettleRow{"nothing staked and nothing returned", "0.0000", "0.0000", HandOutcome::Lost,
                                "DEALER TAKES IT", "bj__status--loss", "LOST", "", false}),
    TestNames::From(&SettleRow::Why));

// A pill tap draws the whole table again from the same view, settlement included. The history
// request therefore has to be tied to the bet and not to the drawing, or each tap would send
// another one.
TEST_F(BlackjackFlow, ASettledTableRedrawnByAPillTapAsksForTheRailNoMore)
{
    BlackjackView settled = Acting(
        {Hand({"8s", "Kh"}, 18, HandOutcome::Lost), Hand({"8h", "3d", "Tc"}, 21, HandOutcome::Lost)}, -1);
    settled.State = BlackjackState::Settled;
    settled.TotalStaked = "200.0000";
    settled.TotalReturned = "0.0000";
    DealTo(settled);
    ASSERT_EQ(client->HistoryLimits.size(), 2U) << "the start and this settlement";
    auto* pill1 = static_cast<Platform::Ui::Button*>(Find("hand-strip")->ChildAt(1));
    pill1->Clicked.Raise();
    EXPECT_EQ(screen->FocusIndex(), 1);
    EXPECT_EQ(Cards("focus-hand", false), 3);
    EXPECT_EQ(Text("status"), "DEALER TAKES IT") << "the settlement is drawn again";
    EXPECT_EQ(client->HistoryLimits.size(), 2U) << "but asked for once per bet";
}

// A void is a finished state of its own. Its return of 100 equals the stake as in a push, yet the
// words differ, and the slip has to come back with a stake that can change: one plus takes 100 to
// 120, and the next deal sends that amount.
TEST_F(BlackjackFlow, AVoidIsShownAsVoidWithItsStakeAndLeadsOn)
{
    BlackjackView voided = Opening();
    voided.State = BlackjackState::Void;
    voided.ActiveHand = -1;
    voided.TotalReturned = "100.0000";
    DealTo(voided);
    EXPECT_EQ(Text("status"), "HAND VOID \u2014 STAKE RETURNED");
    EXPECT_EQ(Text("verdict-label"), "VOID");
    EXPECT_EQ(Text("verdict-note"), "\u20b9100.00");
    EXPECT_FALSE(Has("status", "bj__status--loss"));
    EXPECT_FALSE(Has("slip", "is-hidden"));
    EXPECT_FALSE(Has("action-pad", "is-shown"));
    client->Deals.clear();
    Press("slip-plus");
    EXPECT_EQ(screen->Stake(), Decimal{120}) << "the stake may change again";
    Press("slip-action");
    EXPECT_EQ(client->Deals, std::vector<std::string>{"120.0000"});
}

// Three rows carry the status "won" or "lost", and the amounts refine it: 250 back on 100 is
// marked BJ, and 100 back on 100 is a push although its status says "won". The net is +150, -100
// and 0, which makes +50 over three hands, while the void still gets its chip.
TEST_F(BlackjackFlow, TheRailCountsSettledHandsAndLeavesVoidsOut)
{
    std::vector<Models::BetHistoryEntry> rows{
        Row(5, "won", "100.0000", "250.0000", "2.5000"), Row(4, "lost", "100.0000", "0.0000", "0.0000"),
        Row(3, "won", "100.0000", "100.0000", "1.0000"), Row(2, "void", "100.0000", "100.0000", nullptr)};
    client->AnswerHistory(rows);
    Frame();
    Platform::Ui::Element* rail = Find("history-rail");
    ASSERT_EQ(rail->ChildCount(), 4U);
    const std::vector<std::string> words{"BJ", "L", "P", "V"};
    for (std::size_t i = 0; i < words.size(); ++i)
        EXPECT_EQ(static_cast<Platform::Ui::Label*>(rail->ChildAt(i)->ChildAt(0))->Text(), words[i]) << i;
    EXPECT_FALSE(rail->ChildAt(3)->HasClass("bj__history-item--lost")) << "a void is no loss";
    EXPECT_EQ(Text("session-line"), "3 hands  +\u20b950.00") << "the void neither counts nor sums";
    EXPECT_TRUE(Has("session-line", "is-up"));
}

TEST_F(BlackjackFlow, AFailedReadAfterASettleLeavesTheRailAsItWas)
{
    // The client answers a failed read with no rows; a settled table's history is never empty.
    client->AnswerHistory({Row(4, "lost", "100.0000", "0.0000", "0.0000")});
    Frame();
    ASSERT_EQ(Find("history-rail")->ChildCount(), 1U);
    DealTo(SettledView("100.0000", "0.0000", HandOutcome::Lost));
    ASSERT_EQ(client->HistoryLimits.size(), 2U);
    // The rail already holds one chip, so an answer without rows must not be taken as a new, empty
    // list. Doing so would wipe the chip and the session line just after a hand ended.
    client->AnswerHistory({});
    Frame();
    EXPECT_EQ(Find("history-rail")->ChildCount(), 1U);
    EXPECT_EQ(Text("session-line"), "1 hand  \u2212\u20b9100.00");
}

TEST_F(BlackjackFlow, TheRailNetsWhatASplitHandWageredInAll)
{
    // The row's stake is the opening one; the split put 200 down and brought 400 back.
    client->AnswerHistory({Row(7, "won", "100.0000", "400.0000", "2.0000",
                               R"({"settlement":{"wagered":"200.0000","returned":"400.0000"}})")});
    Frame();
    // The net uses the wagered amount from the settlement detail, 400 less 200. Taken from the
    // row's own stake of 100, it would read +300.00.
    EXPECT_EQ(Text("session-line"), "1 hand  +\u20b9200.00");
}

// The limit of twelve applies to the chips and not to the sums. Twenty losses of 10 make 200,
// whereas a line summed from the visible chips would say 12 hands and 120.
TEST_F(BlackjackFlow, TwentySettledRowsShowTwelveChipsAndCountAll)
{
    std::vector<Models::BetHistoryEntry> rows;
    for (int i = 0; i < 20; ++i)
        rows.push_back(Row(100 - i, "lost", "10.0000", "0.0000", "0.0000"));
    client->AnswerHistory(rows);
    Frame();
    EXPECT_EQ(Find("history-rail")->ChildCount(), 12U);
    EXPECT_EQ(Text("session-line"), "20 hands  \u2212\u20b9200.00");
    EXPECT_TRUE(Has("session-line", "is-down"));
}

// The line takes the first entry in feed order that is from this game and has a name. The first
// entry fails on the game, the second on the name, and the third is shown, though the fourth paid
// more.
TEST_F(BlackjackFlow, TheWinsLineNamesTheFirstNamedBlackjackWinnerOnly)
{
    auto win = [](const char* name, const char* slug, const char* payout) {
        return *Models::FeedWinEvent::FromJson(
            Net::JsonValue::Parse(std::string(R"({"displayName":")") + name + R"(","gameSlug":")" + slug +
                                  R"(","payout":")" + payout + R"(","currency":"INR"})"));
    };
    // Taking the callback out leaves the slot null. When the slot is filled again after the
    // reopening below, that proves a new request and not the old one left over.
    auto answer = std::exchange(client->PendingWins, nullptr);
    ASSERT_TRUE(answer);
    answer({win("Ravi", "crash", "50.0000"), win("", "blackjack", "90.0000"),
            win("Asha", "blackjack", "250.0000"), win("Meera", "blackjack", "900.0000")});
    EXPECT_EQ(Text("wins-chip"), "Asha won \u20b9250.00");

    // The layer opened again asks again.
    screen->SetEnabled(false);
    // Closing the layer disposes of the client, so one has to be handed over again before the
    // screen is enabled and starts asking.
    screen->UseClient(client);
    screen->SetEnabled(true);
    // The start may take several frames. The limit of ten lets a start that never comes end in a
    // failed check instead of an endless loop.
    for (int i = 0; i < 10 && !screen->Started(); ++i)
        Frame();
    answer = std::exchange(client->PendingWins, nullptr);
    ASSERT_TRUE(answer);
    answer({win("Ravi", "crash", "50.0000")});
    EXPECT_EQ(Text("wins-chip"), "") << "other games' wins empty the line";
}

// Card widths are worked out for the rows when the screen size changes. A card created later has
// to be given that width when it is made, because no new fitting follows to correct it.
TEST_F(BlackjackFlow, ACardDealtIntoAFittedRowTakesTheFittedWidth)
{
    // The size is changed first and given time to settle, so that the width read below is the
    // fitted one and the cards that follow are dealt into rows already fitted.
    app.SetScreenSize({720, 1280});
    Run(64);
    const float fitted = screen->CardWidth();
    ASSERT_GT(fitted, 0.0f);
    // A stand ends the hand on a card that lands without a flight, after the row was fitted.
    DealTo(Opening());
    Press("act-stand");
    BlackjackView ended = SettledView("100.0000", "0.0000", HandOutcome::Lost);
    (*ended.Hands)[0].Cards = {"9s", "7h", "Tc"};
    client->AnswerAct(ended);
    Run(RevealMs() + LandMs(3) + 64);
    // This check stops the test if the rows were fitted anew in the meantime. The later card would
    // then have got its width from that fitting, and the loops below would prove nothing.
    ASSERT_FLOAT_EQ(screen->CardWidth(), fitted) << "the rows kept their size";
    for (auto* card : Find("focus-hand")->Query<Table::PlayingCardElement>())
        EXPECT_NEAR(card->Resolved().Width(), fitted, 1.0f);
    for (auto* card : Find("dealer-hand")->Query<Table::PlayingCardElement>())
        EXPECT_NEAR(card->Resolved().Width(), fitted, 1.0f);
}

// Opens the table and leaves the balance and resume requests unanswered, so a test can look at the
// screen before the answers and choose what a resume brings.
class BlackjackStart : public Testing::BlackjackWorld
{
protected:
    void SetUp() override { Open(); }
};

// Unknown is kept apart from zero throughout: the amount shows a dash, the request is repeated
// after a delay, and a deal goes out for the server to judge. Treating it as zero would refuse a
// stake of 100 that the player may well be able to cover.
TEST_F(BlackjackStart, AnUnknownBalanceIsAskedAgainAndLeavesTheStakeToTheServer)
{
    EXPECT_EQ(Text("balance-amount"), "\u2014");
    EXPECT_EQ(Text("slip-hint"), "Balance unavailable");
    // Dropping the callback leaves the first request without an answer. The count is taken next
    // and compared by difference, so the number of requests made during the start does not matter.
    client->PendingBalance = nullptr;
    const int asked = client->BalanceAsks;
    Run(BlackjackScreen::BalanceRetryMs + 32);
    EXPECT_EQ(client->BalanceAsks, asked + 1) << "asked for again";
    client->AnswerResume(BlackjackView::Nothing());
    Press("slip-action");
    EXPECT_EQ(client->Deals, std::vector<std::string>{"100.0000"}) << "an unknown balance is not zero";
}

TEST_F(BlackjackStart, AResumedHandInPlayIsAppliedWithoutAnimation)
{
    client->AnswerBalance("5000.0000");
    client->AnswerResume(Acting({Hand({"9s", "7h"}, 16)}, 0, "44"));
    // One frame is far too short for a reveal beat and a landing. Cards that are face up here, on
    // a table that is not busy, cannot have been animated.
    Frame();
    EXPECT_EQ(screen->View().BetId, "44");
    EXPECT_FALSE(screen->Busy());
    EXPECT_EQ(Cards("focus-hand", false), 2) << "shown at once, face up";
    EXPECT_TRUE(Has("action-pad", "is-shown"));
}

// The stake was already taken for bet 44, so a press on deal must be sent as a step of that bet.
// Sending it as a fresh deal would stake a second time. The slip shows the bet's own 60 and not
// the table's stake of 100.
TEST_F(BlackjackStart, AResumedBetNeverDealtOffersDealForThatBet)
{
    client->AnswerBalance("5000.0000");
    BlackjackView undealt;
    undealt.BetId = "44";
    undealt.State = BlackjackState::Dealing;
    // This gives the view a list of hands that is present but empty, which differs from a view
    // with no list at all. Code that reads the first hand once the list is there would fail on it.
    undealt.Hands.emplace();
    undealt.Dealer.HoleCardDown = true;
    undealt.Stake = "60.0000";
    client->AnswerResume(undealt);
    Frame();
    EXPECT_FALSE(Has("slip", "is-hidden")) << "no dead end: the slip offers the deal";
    EXPECT_EQ(Text("slip-action-label"), "DEAL");
    EXPECT_EQ(Text("slip-action-value"), "\u20b960.00");
    Press("slip-action");
    EXPECT_TRUE(client->Deals.empty()) << "no second stake";
    ASSERT_EQ(client->Acts.size(), 1U);
    EXPECT_EQ(client->Acts[0].BetId, "44");
    EXPECT_EQ(client->Acts[0].Action, "deal");
}

// A refused deal has no bet to read again, so invalid_state ends in a text on the slip, unlike the
// same code on a step. The refusal waits for the reveal beat as a good reply does, hence the run
// before the checks.
TEST_F(BlackjackStart, ARefusedDealGetsTheDealText)
{
    client->AnswerBalance("5000.0000");
    client->AnswerResume(BlackjackView::Nothing());
    Press("slip-action");
    client->AnswerDeal(Refused("invalid_state"));
    Run(RevealMs() + 16);
    EXPECT_EQ(Text("slip-error"), "A hand is still being settled. Try again in a moment.");
    EXPECT_FALSE(screen->Busy());
    EXPECT_EQ(screen->View().State, BlackjackState::Idle);
}

TEST_F(BlackjackStart, ClosingTheLayerDisposesTheClient)
{
    layer->GetComponent<BlackjackScreen>()->SetEnabled(false);
    EXPECT_TRUE(client->Disposed);
}

// The screen reads its gate and demo play from the context it was handed, and nothing answers it
// once it has gone.
class BlackjackContext : public Testing::BlackjackWorld
{
protected:
    // This fixture does not open the table in a SetUp. The tests put the gate or the demo view
    // into the context first, because the screen gets it on opening.
    std::shared_ptr<Client::Framework::Testing::FakeDemoView> demo =
        std::make_shared<Client::Framework::Testing::FakeDemoView>();
};

TEST_F(BlackjackContext, AGateThatAsksForASignInHoldsTheDeal)
{
    int asked = 0;
    // The gate counts its calls and answers no. A single press must ask once, send nothing and
    // leave the table free for another press.
    context.DemandSession = [&asked] {
        ++asked;
        return false;
    };
    Open();
    client->AnswerBalance("5000.0000");
    client->AnswerResume(BlackjackView::Nothing());
    Press("slip-action");
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(client->Deals.empty());
    EXPECT_FALSE(screen->Busy());
}

// The stake is 100 and the credits are 50, so the press is refused on the spot. The demo view is
// told once that credits ran out, and the slip's text speaks of demo credits where a wallet
// shortage would speak of the balance.
TEST_F(BlackjackContext, PracticeCreditsAreTheBalanceAndTooFewOfThemAreNoted)
{
    demo->Credits = Decimal{50};
    context.Demo = demo;
    Open();
    EXPECT_EQ(client->BalanceAsks, 0) << "the wallet is not read in demo play";
    EXPECT_EQ(Text("balance-amount"), "50.00");
    EXPECT_EQ(Text("slip-action-label"), "PRACTICE DEAL");
    client->AnswerResume(BlackjackView::Nothing());
    Press("slip-action");
    EXPECT_TRUE(client->Deals.empty());
    EXPECT_EQ(Text("slip-error"), "Not enough demo credits for this bet.");
    EXPECT_EQ(demo->OutOfCredits, 1);
}

TEST_F(BlackjackContext, CreditsBeforeTheDemoSessionOpensAreUnknownNotZero)
{
    demo->Open = false;
    context.Demo = demo;
    Open();
    EXPECT_EQ(Text("balance-amount"), "\u2014");
    // The session is marked open before the credits are pushed, so the screen finds an open
    // session when the change reaches it and may trust the figure.
    demo->Open = true;
    demo->Push(Decimal{300});
    Frame();
    EXPECT_EQ(Text("balance-amount"), "300.00");
}

TEST_F(BlackjackContext, AReplyThatComesAfterTheLayerClosedIsDropped)
{
    Open();
    client->AnswerBalance("5000.0000");
    client->AnswerResume(BlackjackView::Nothing());
    Press("slip-action");
    ASSERT_TRUE(client->PendingDeal);
    // The test keeps the callback itself, since closing the layer disposes of the client. It can
    // then be called afterwards, as a slow reply would arrive.
    auto late = std::exchange(client->PendingDeal, nullptr);
    layer->GetComponent<BlackjackScreen>()->SetEnabled(false);
    late(Opening("77"));
    // Time runs past the reveal beat because a reply is normally applied after it. Checking
    // straight away would miss a late reply that was merely waiting. The id 77 belongs to this
    // reply alone, so finding it in the view would show that the reply got through.
    Run(RevealMs() + 16);
    EXPECT_NE(screen->View().BetId, "77");
}

} // namespace
} // namespace Casino::Games::Blackjack
