// The Jackpot 3 Patti screen's flow on the manual clock over a scripted client: the table start,
// the deal joined with its reveal beat, the cards' turning times, the stake rules, the
// settlement's texts, the error path and its texts, the fairness line, a layer closed over a
// deal, and the mends: an unknown balance and a voided hand.
#include "J3PTestWorld.h"

#include "TestNames.h"

#include <gtest/gtest.h>

namespace Casino::Games::Jackpot3Patti {
namespace {

using Client::Feel::Money;
using Platform::Decimal;
using Testing::Hand;
using Testing::HighCard;
using Testing::Pair;
using Testing::Refused;

// Plays whole hands on a real screen while the test decides when the scripted client answers and
// how far the manual clock moves. A press on the deal button sends a bet and starts a beat; the
// reveal waits for both the beat and the reply, the cards turn one after another, and the
// settlement then writes the texts, classes, counters and balance that are checked. A client
// answer may only be given while its request is pending, as each answer uses up the stored
// callback. Refused, voided, short and late replies go through the same steps.
class J3PFlow : public Testing::J3PWorld
{
protected:
    void SetUp() override
    {
        // Open makes the screen ask for its balance, and the answer below needs that pending
        // callback. The 500 covers the starting stake of 100, so the deals in these tests are not
        // stopped locally.
        Open();
        client->AnswerBalance("500.0000");
    }
};

TEST_F(J3PFlow, TheTableStartsIdleWithTheDimmedIdleHandAndAnEmptyHistory)
{
    EXPECT_EQ(screen->State(), J3PBetState::Idle);
    EXPECT_EQ(Text("status"), Jackpot3PattiScreen::kIdleLine);
    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 3U);
    // The order counts: each card is compared with the code at its own place in the hand.
    const std::array<std::string_view, 3> idle{"Ah", "Kh", "Qh"};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        EXPECT_FALSE(cards[i]->FaceDown()) << i;
        EXPECT_EQ(cards[i]->Current(), Table::Card::Parse(idle[i])) << i;
        EXPECT_TRUE(cards[i]->HasClass("is-dimmed")) << i;
        EXPECT_TRUE(cards[i]->HasClass("pcard--lg")) << i;
    }
    EXPECT_EQ(Text("tally"), "0 DEALT \u00b7 0 PAID");
    EXPECT_TRUE(Has("trends", "is-empty"));
    EXPECT_EQ(Text("balance-amount"), "500.00");
    EXPECT_EQ(Text("slip-amount"), "100.00");
    EXPECT_EQ(Text("slip-action-label"), "DEAL");
    EXPECT_EQ(Text("slip-action-value"), Money::Amount(Decimal(100)));
    EXPECT_FALSE(Has("slip-repeat", "is-shown"));
    EXPECT_EQ(client->WinsAsks, 1) << "the social rail is asked for at the start";
}

// Says which of the two halves of the join comes first; the second one has to start the reveal.
struct JoinRow
{
    const char* Why;
    bool ReplyFirst;
};

// J3PFlow is already a gtest fixture, so the parameter comes in through WithParamInterface.
// TestWithParam would bring in a second Test base.
class J3PJoin : public J3PFlow, public ::testing::WithParamInterface<JoinRow>
{
};

// Whichever of the beat and the reply comes second starts the reveal; then card i starts turning
// at i x fast, each shows its face after reveal + fast, and the settlement comes with the last.
TEST_P(J3PJoin, TheRevealStartsWhenBothTheBeatAndTheReplyAreIn)
{
    Press("slip-action");
    ASSERT_EQ(client->Bets, std::vector<std::string>{"100.0000"});
    EXPECT_EQ(screen->State(), J3PBetState::Dealing);
    EXPECT_TRUE(Has("slip", "is-loading"));
    EXPECT_FALSE(Enabled("slip-action"));
    EXPECT_EQ(Text("status"), Jackpot3PattiScreen::kDealingLine);
    EXPECT_TRUE(Has("jackpot", "is-armed"));
    for (auto* card : Cards()) {
        EXPECT_TRUE(card->FaceDown());
        EXPECT_FALSE(card->HasClass("is-dimmed"));
    }

    if (GetParam().ReplyFirst) {
        client->AnswerBet(Pair());
        // One frame gives a reveal that did not wait the chance to show itself before the beat is
        // over.
        Frame();
        EXPECT_FALSE(Cards()[0]->HasClass("is-charging")) << "the reply waits for its beat";
        Run(RevealMs());
    } else {
        // The extra 32 ms carry the clock safely over the end of the beat, so the missing reply is
        // the only thing holding the reveal back.
        Run(RevealMs() + 32);
        EXPECT_FALSE(Cards()[0]->HasClass("is-charging")) << "the beat alone reveals nothing";
        client->AnswerBet(Pair());
    }
    // The reveal has just begun: the first card turns at once, the others after their steps.
    EXPECT_TRUE(Cards()[0]->HasClass("is-charging"));
    EXPECT_FALSE(Cards()[1]->HasClass("is-charging"));
    Run(FastMs());
    // By now the second card has started, but the frames run may already have taken it from its
    // charge into its flip, so either class will do.
    EXPECT_TRUE(Cards()[1]->HasClass("is-charging") || Cards()[1]->HasClass("is-flipping"));
    EXPECT_EQ(screen->State(), J3PBetState::Dealing) << "dealing until the last card shows";
    // SettleMs counts from the start of the reveal and one fast step of it has already run, so
    // this wait ends about one step after the settlement.
    Run(SettleMs());
    EXPECT_EQ(screen->State(), J3PBetState::Settled);
    const std::array<std::string_view, 3> dealt{"Ah", "Ad", "4s"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(Cards()[i]->FaceDown()) << i;
        EXPECT_EQ(Cards()[i]->Current(), Table::Card::Parse(dealt[i])) << i;
    }
    EXPECT_FALSE(Has("slip", "is-loading"));
    EXPECT_TRUE(Enabled("slip-action"));
    EXPECT_TRUE(Has("slip-repeat", "is-shown"));
    EXPECT_EQ(client->Bets.size(), 1U) << "applied once";
}

INSTANTIATE_TEST_SUITE_P(Orders, J3PJoin,
                         ::testing::Values(JoinRow{"ReplyBeforeTheBeat", true},
                                           JoinRow{"ReplyAfterTheBeat", false}),
                         TestNames::From(&JoinRow::Why));

TEST_F(J3PFlow, EveryDealAndStakePressIsIgnoredWhileDealing)
{
    // The bet is left unanswered, which keeps the table dealing through all the presses below.
    Press("slip-action");
    ASSERT_EQ(client->Bets.size(), 1U);
    for (std::string_view name :
         {"slip-plus", "slip-minus", "slip-double", "slip-half", "slip-plus100", "slip-max"})
        Press(name);
    Press("slip-action");
    Press("slip-repeat");
    EXPECT_EQ(screen->Stake(), Decimal(100));
    EXPECT_FALSE(Has("slip-amount", "is-bumped")) << "no press feedback either";
    EXPECT_EQ(client->Bets.size(), 1U);
    // A new hand may start straight from the settled one.
    client->AnswerBet(HighCard());
    // The reply came in before the beat had run, so the wait adds up the beat, the turning of the
    // cards and 64 ms to spare.
    Run(RevealMs() + SettleMs() + 64);
    ASSERT_EQ(screen->State(), J3PBetState::Settled);
    Press("slip-repeat");
    EXPECT_EQ(client->Bets.size(), 2U);
}

// Balance is the wire text answered at the start, Presses are button names pressed in order from
// the starting stake of 100, and Expected is the stake they leave.
struct StakeRow
{
    const char* Why;
    std::string Balance;
    std::vector<std::string_view> Presses;
    Decimal Expected;
};

// Built on J3PWorld and not on J3PFlow, whose SetUp would already have answered the one pending
// balance read with 500 and left no callback for the row's own figure.
class J3PStake : public Testing::J3PWorld, public ::testing::WithParamInterface<StakeRow>
{
};

TEST_P(J3PStake, StakeButtonsKeepTheStakeOnItsRules)
{
    Open();
    client->AnswerBalance(GetParam().Balance);
    for (std::string_view press : GetParam().Presses)
        Press(press);
    EXPECT_EQ(screen->Stake(), GetParam().Expected);
    EXPECT_EQ(Text("slip-amount"), Money::ToDisplay(GetParam().Expected));
    EXPECT_TRUE(Has("slip-amount", "is-bumped"));
    // The bump lasts one fast beat; 32 ms more make sure that its end has been handled.
    Run(FastMs() + 32);
    EXPECT_FALSE(Has("slip-amount", "is-bumped")) << "the bump ends after the fast beat";
}

// Halving 100 three times gives 50, 25 and 12.5, and minus then stops at 10. With a balance of 15,
// max gives 15 and half 7.5, which is raised to 10. A balance of 5 lies under the floor, so it is
// no cap: max gives 10, and two quick adds reach 300. From 10 up the balance does cap, so doubling
// 100 with 150 at hand gives 150.
INSTANTIATE_TEST_SUITE_P(
    Rules, J3PStake,
    ::testing::Values(
        StakeRow{"HalfOf15RisesToTheFloor", "15.0000", {"slip-max", "slip-half"}, Decimal(10)},
        StakeRow{"MaxCutsTheBalanceToCents", "1234.5670", {"slip-max"}, Decimal::Parse("1234.56")},
        StakeRow{"MaxWithABalanceBelowTheFloorStaysAtTheFloor", "5.0000", {"slip-max"}, Decimal(10)},
        StakeRow{"PlusIsCappedByTheBalance", "105.0000", {"slip-plus"}, Decimal(105)},
        StakeRow{"DoubleIsCappedByTheBalance", "150.0000", {"slip-double"}, Decimal(150)},
        StakeRow{"MinusStopsAtTheFloor",
                 "500.0000",
                 {"slip-half", "slip-half", "slip-half", "slip-minus"},
                 Decimal(10)},
        StakeRow{"QuickAddSteps100", "500.0000", {"slip-plus100"}, Decimal(200)},
        StakeRow{
            "ABalanceBelowTheFloorCapsNothing", "5.0000", {"slip-plus100", "slip-plus100"}, Decimal(300)}),
    TestNames::From(&StakeRow::Why));

// One settled hand and all it should show. An empty StatusModifier or VerdictModifier means that
// neither class may be set, LitRow is the end of a board row's element name, and Paid is the paid
// counter after this single hand.
struct SettleRow
{
    const char* Why;
    J3PResult Result;
    std::string Status;
    std::string StatusModifier;
    std::string VerdictLabel;
    std::string VerdictModifier;
    std::string Payout;
    std::string LitRow;
    bool Struck;
    int32_t Paid;
    std::string Category;
};

class J3PSettle : public J3PFlow, public ::testing::WithParamInterface<SettleRow>
{
};

TEST_P(J3PSettle, TheSettlementReadsTheHand)
{
    const SettleRow& row = GetParam();
    // Play takes the result by value, so row.Result is still whole for the checks further down.
    Play(row.Result);
    ASSERT_EQ(screen->State(), J3PBetState::Settled);
    EXPECT_EQ(Text("status"), row.Status);
    // Both classes are looked at in every case, so a leftover or a wrong one fails too, and an
    // empty modifier demands that both are absent.
    for (std::string_view mod : {"j3p-screen__status--win", "j3p-screen__status--loss"})
        EXPECT_EQ(Has("status", mod), mod == row.StatusModifier) << mod;
    EXPECT_EQ(Text("verdict-label"), row.VerdictLabel);
    EXPECT_TRUE(Has("verdict", "is-shown"));
    for (std::string_view mod : {"j3p-screen__verdict--won", "j3p-screen__verdict--lost"})
        EXPECT_EQ(Has("verdict", mod), mod == row.VerdictModifier) << mod;
    EXPECT_EQ(Text("payout"), row.Payout);
    EXPECT_EQ(Text("category"), row.Category);
    EXPECT_TRUE(Has("readout", "is-shown"));
    EXPECT_TRUE(Has("board-" + row.LitRow, "is-dealt"));
    // The check above only proves that the right row is lit; counting over the whole board proves
    // that no other one is.
    int lit = 0;
    for (const auto& child : Find("board")->Children())
        lit += child->HasClass("is-dealt") ? 1 : 0;
    EXPECT_EQ(lit, 1) << "one row lit";
    EXPECT_EQ(Has("jackpot", "is-struck"), row.Struck);
    EXPECT_FALSE(Has("jackpot", "is-armed"));
    EXPECT_EQ(screen->Hands(), 1);
    EXPECT_EQ(screen->HandsPaid(), row.Paid);
    EXPECT_EQ(Text("tally"), "1 DEALT \u00b7 " + std::to_string(row.Paid) + " PAID");
    // The highlight follows the reply's won flag and not the paid counter: a hand that returns 50
    // of 100 is highlit although it counts as unpaid.
    for (auto* card : Cards())
        EXPECT_EQ(card->HasClass("is-highlit"), row.Result.Won);
    EXPECT_EQ(screen->Balance(), Money::Parse(std::optional<std::string_view>(row.Result.Balance)));

    // The next deal takes the table back to its dealing face.
    Press("slip-action");
    // This second bet is never answered, so what is seen from here on is the dealing face and not
    // a new settlement.
    EXPECT_FALSE(Has("verdict", "is-shown"));
    EXPECT_FALSE(Has("readout", "is-shown"));
    EXPECT_FALSE(Has("jackpot", "is-struck"));
    EXPECT_FALSE(Has("board-" + row.LitRow, "is-dealt"));
    EXPECT_EQ(Text("fairness"), "");
    for (auto* card : Cards())
        EXPECT_FALSE(card->HasClass("is-highlit"));
}

// Expected amounts are built with Money::Amount, so the rows check which figure is shown and not
// how a currency is written.
const std::string kPay200 = Money::Amount(Decimal(200));

// All hands are bought for 100. A return of 200 is a win and counts as paid; returns of 100 and 50
// are flagged won by the reply but give no more than the stake back, so they read as partial, with
// neither modifier and a paid count of 0. Three aces at 201 pay 20100 and strike the plaque, while
// the same row without a win leaves it alone.
INSTANTIATE_TEST_SUITE_P(
    Hands, J3PSettle,
    ::testing::Values(
        SettleRow{"APairPays", Pair(), "PAIR \u2014 " + kPay200, "j3p-screen__status--win", "HAND PAYS",
                  "j3p-screen__verdict--won", "2.00x  \u00b7  " + kPay200, "pair", false, 1, "PAIR"},
        SettleRow{"EvenMoneyIsAPartialReturn", Hand({"Ah", "Ad", "4s"}, "pair", true, "1.0000", "100.0000"),
                  "PARTIAL RETURN \u2014 " + Money::Amount(Decimal(100)), "", "PART RETURNED", "",
                  "1.00x  \u00b7  " + Money::Amount(Decimal(100)), "pair", false, 0, "PAIR"},
        SettleRow{"HalfBackIsAPartialReturn", Hand({"Ah", "Ad", "4s"}, "pair", true, "0.5000", "50.0000"),
                  "PARTIAL RETURN \u2014 " + Money::Amount(Decimal(50)), "", "PART RETURNED", "",
                  "0.50x  \u00b7  " + Money::Amount(Decimal(50)), "pair", false, 0, "PAIR"},
        SettleRow{"ALossNamesItsRow", HighCard(), "HIGH CARD \u2014 NO PAYING CATEGORY",
                  "j3p-screen__status--loss", "NO RETURN", "j3p-screen__verdict--lost", "", "high_card",
                  false, 0, "HIGH CARD"},
        SettleRow{"ThreeAcesStrikeThePlaque", Hand({"As", "Ah", "Ad"}, "aaa", true, "201.0000", "20100.0000"),
                  "THREE ACES \u2014 " + Money::Amount(Decimal(20100)), "j3p-screen__status--win",
                  "HAND PAYS", "j3p-screen__verdict--won",
                  "201.00x  \u00b7  " + Money::Amount(Decimal(20100)), "aaa", true, 1, "THREE ACES"},
        SettleRow{"AnUnpaidAceRowStrikesNothing", Hand({"As", "Ah", "Ad"}, "aaa", false, "0.0000", "0.0000"),
                  "THREE ACES \u2014 NO PAYING CATEGORY", "j3p-screen__status--loss", "NO RETURN",
                  "j3p-screen__verdict--lost", "", "aaa", false, 0, "THREE ACES"}),
    TestNames::From(&SettleRow::Why));

TEST_F(J3PFlow, AShortHandLeavesItsMissingCardsFaceDown)
{
    // Two entries for three cards: one readable, one without a value, and none for the last. The
    // hand has to settle all the same, without reading past the end of the list.
    Play(Hand({"Ah", std::nullopt}, "high_card", false, "0.0000", "0.0000"));
    ASSERT_EQ(screen->State(), J3PBetState::Settled);
    const auto cards = Cards();
    EXPECT_FALSE(cards[0]->FaceDown());
    EXPECT_TRUE(cards[1]->FaceDown()) << "an unreadable code stays down";
    EXPECT_TRUE(cards[2]->FaceDown()) << "past the end stays down";
}

TEST_F(J3PFlow, AFailedBetGoesBackToTheIdleHandWithItsTextAndDealsAgainAtOnce)
{
    Press("slip-action");
    client->AnswerBet(Refused("stake_out_of_range", "Stakes run from 10 to 5000."));
    // A single frame is shorter than the beat, so the refusal has arrived but may not show yet.
    Frame();
    EXPECT_EQ(screen->State(), J3PBetState::Dealing) << "the error waits for the beat too";
    Run(RevealMs() + 32);
    EXPECT_EQ(screen->State(), J3PBetState::Idle);
    EXPECT_EQ(Text("slip-error"), "Stakes run from 10 to 5000.");
    EXPECT_TRUE(Has("slip", "is-error"));
    EXPECT_FALSE(Has("slip", "is-loading"));
    EXPECT_FALSE(Has("jackpot", "is-armed"));
    EXPECT_EQ(Text("status"), Jackpot3PattiScreen::kIdleLine);
    for (auto* card : Cards())
        EXPECT_TRUE(card->HasClass("is-dimmed"));
    // A refused bet is no hand: the counter stays at 0 and the stake stays at 100, ready for the
    // next press.
    EXPECT_EQ(screen->Hands(), 0) << "nothing remembered";
    EXPECT_EQ(screen->Stake(), Decimal(100));
    Press("slip-action");
    EXPECT_EQ(client->Bets.size(), 2U);
    EXPECT_FALSE(Has("slip", "is-error")) << "a new deal clears the error";
}

// Message is optional because a missing message and an empty one are different inputs, and each
// has its own row for the limits code.
struct TextRow
{
    const char* Why;
    std::string Code;
    std::optional<std::string> Message;
    std::string Text;
};

// Describe is static and depends on its two arguments only, so this suite needs no table, clock or
// client.
class J3PTexts : public ::testing::TestWithParam<TextRow>
{
};

TEST_P(J3PTexts, EachCodeHasItsText)
{
    EXPECT_EQ(Jackpot3PattiScreen::Describe(GetParam().Code, GetParam().Message), GetParam().Text);
}

// The codes fall into three groups. Limits, exclusion and spent demo credits show the server's
// message when there is one; without it, limits have a text of their own and the other two get the
// generic line. Codes such as insufficient_funds have a fixed text whatever the message says. A
// malformed reply or a code in the wrong case gets the generic line.
INSTANTIATE_TEST_SUITE_P(
    Codes, J3PTexts,
    ::testing::Values(
        TextRow{"LimitsWithAMessageShowIt", "stake_out_of_range", "Up to 5000.", "Up to 5000."},
        TextRow{"LimitsWithoutAMessage", "stake_out_of_range", std::nullopt,
                "That stake is outside this game's limits."},
        TextRow{"LimitsWithAnEmptyMessage", "stake_out_of_range", "",
                "That stake is outside this game's limits."},
        TextRow{"ExcludedWithoutAMessageIsGeneric", "self_excluded", std::nullopt,
                "Something went wrong. Try again."},
        TextRow{"ExcludedWithAMessageShowsIt", "self_excluded", "Closed until May.", "Closed until May."},
        TextRow{"FundsNeverShowTheServersWords", "insufficient_funds", "low",
                "Not enough balance for this bet."},
        TextRow{"DemoOutShowsTheMessage", "demo_credits_exhausted", "Top up.", "Top up."},
        TextRow{"DemoOutWithoutAMessageIsGeneric", "demo_credits_exhausted", std::nullopt,
                "Something went wrong. Try again."},
        TextRow{"NetworkIgnoresTheMessage", "network_unreachable", "x",
                "Cannot reach the server. Check your connection."},
        TextRow{"SignIn", "unauthorized", std::nullopt, "Sign in to keep playing."},
        TextRow{"Timeout", "timeout", std::nullopt, "The server took too long to answer."},
        TextRow{"Unavailable", "game_unavailable", std::nullopt, "This game is not available right now."},
        TextRow{"Selection", "invalid_selection", std::nullopt, "That selection is not one this game takes."},
        TextRow{"Validation", "validation_error", std::nullopt, "That bet is not one we can take."},
        TextRow{"Inactive", "account_inactive", std::nullopt, "This account is not active."},
        TextRow{"RateLimited", "rate_limited", std::nullopt, "Too many attempts. Wait a moment."},
        TextRow{"MalformedIsGenericEvenWithAMessage", "malformed_response", "bad",
                "Something went wrong. Try again."},
        TextRow{"CodesAreCaseSensitive", "TIMEOUT", std::nullopt, "Something went wrong. Try again."}),
    TestNames::From(&TextRow::Why));

TEST(J3PFairness, TheLineCutsTheSeedHashAndAddsTheNonce)
{
    J3PResult result;
    EXPECT_EQ(Jackpot3PattiScreen::FairnessLine(result), "") << "no hash";
    result.SeedHash = "";
    result.Nonce = "4";
    EXPECT_EQ(Jackpot3PattiScreen::FairnessLine(result), "") << "an empty hash";
    // A hash of 64 characters, 16 and 48, of which the line keeps the first twelve.
    result.SeedHash = "0123456789abcdef" + std::string(48, 'f');
    EXPECT_EQ(Jackpot3PattiScreen::FairnessLine(result), "0123456789ab \u00b7 nonce 4");
    // Three characters are fewer than the twelve kept, so the cut must not reach past the end.
    // Without a nonce its label stays, with nothing after it.
    result.SeedHash = "abc";
    result.Nonce.reset();
    EXPECT_EQ(Jackpot3PattiScreen::FairnessLine(result), "abc \u00b7 nonce ")
        << "a short hash whole, no nonce";
}

TEST_F(J3PFlow, TheSettledHandShowsItsFairnessLine)
{
    Play(Pair());
    // The scripted hands carry a hash of 64 letters a and the nonce 3, which leaves twelve of the
    // letters here.
    EXPECT_EQ(Text("fairness"), "aaaaaaaaaaaa \u00b7 nonce 3");
}

TEST_F(J3PFlow, AnUntrustedBalanceIsKeptForTheStakeButNotShown)
{
    // The context holds a callback that reads this flag anew each time, so changing it after Open
    // still reaches the screen.
    balanceTrusted = false; // the screen's context says the link is down
    const std::string shown = Text("balance-amount");
    Play(Pair());
    EXPECT_EQ(screen->Balance(), Decimal(600)) << "kept from the settled reply";
    EXPECT_EQ(Text("balance-amount"), shown) << "the figure stays as the trust watch left it";
    // Max would give 500 from the balance answered at the start; 600 shows that the settled reply
    // replaced it although it was not displayed.
    Press("slip-max");
    EXPECT_EQ(screen->Stake(), Decimal(600)) << "the stored balance still caps the stake";
}

TEST_F(J3PFlow, TheProcessTrustIsNotTheScreens)
{
    // Needs a name: an unnamed object would be destroyed at the end of this statement, before the
    // hand is played.
    const Games::Testing::ProcessBalanceTrust linkDown(false);
    Play(Pair());
    EXPECT_EQ(Text("balance-amount"), Money::BalanceFigure(Decimal(600))) << "its context still trusts";
    EXPECT_EQ(Text("slip-hint"), Money::BalanceLine(Decimal(600)));
}

TEST_F(J3PFlow, AReplyAfterTheLayerClosedChangesNothing)
{
    Press("slip-action");
    // A copy of the callback, kept apart from the client, so that the reply can still be delivered
    // once the layer is closed.
    auto late = client->PendingBet;
    layer->SetActive(false);
    EXPECT_TRUE(client->Disposed);
    late(Pair());
    // Long enough for a live table to have finished the beat, the reveal and the settlement, so a
    // count of 0 is no matter of timing.
    Run(RevealMs() + SettleMs() + 64);
    EXPECT_EQ(screen->Hands(), 0);
}

// ---- mends

// The balance read is left unanswered (or fails) here, unlike J3PFlow's.
class J3PUnknownBalance : public Testing::J3PWorld
{
protected:
    // Only opens the table. The balance request stays pending, and each test decides when and how
    // it is answered.
    void SetUp() override { Open(); }
};

TEST_F(J3PUnknownBalance, AnUnknownBalanceIsRetriedShownAsUnavailableAndLeavesTheStakeToTheServer)
{
    EXPECT_EQ(client->BalanceAsks, 1);
    EXPECT_EQ(Text("balance-amount"), Money::kNoFigure);
    EXPECT_EQ(Text("slip-hint"), Jackpot3PattiScreen::kBalanceUnknown);
    EXPECT_FALSE(screen->Balance().has_value()) << "unknown, not zero";
    // The read fails: asked again after the retry period, not before.
    client->AnswerBalance("");
    // An empty text is the failed read. The two waits stop 100 ms before and 100 ms after the
    // retry is due, which pins the period from both sides.
    Run(Jackpot3PattiScreen::BalanceRetryMs - 100);
    EXPECT_EQ(client->BalanceAsks, 1);
    Run(200);
    EXPECT_EQ(client->BalanceAsks, 2);
    // Meanwhile the deal goes to the server, which decides the stake.
    Press("slip-action");
    // With no balance known there is nothing to compare the stake of 100 with, so the bet goes
    // out. The server's refusal then shows the same text as the local check further down.
    EXPECT_EQ(client->Bets.size(), 1U);
    EXPECT_EQ(Text("slip-error"), "");
    client->AnswerBet(Refused("insufficient_funds", "no"));
    Run(RevealMs() + 32);
    EXPECT_EQ(Text("slip-error"), Jackpot3PattiScreen::kOverBalance);

    // Once known, the balance gates the deal locally and the retries stop.
    client->AnswerBalance("50.0000");
    // This answers the second read, the one sent by the retry.
    EXPECT_EQ(Text("balance-amount"), "50.00");
    Press("slip-action");
    EXPECT_EQ(client->Bets.size(), 1U) << "stake 100 over a balance of 50 sends nothing";
    EXPECT_EQ(Text("slip-error"), Jackpot3PattiScreen::kOverBalance);
    EXPECT_EQ(screen->State(), J3PBetState::Idle);
    const int asks = client->BalanceAsks;
    // Two whole periods: a retry still running would have asked again at least once.
    Run(2 * Jackpot3PattiScreen::BalanceRetryMs);
    EXPECT_EQ(client->BalanceAsks, asks);
}

TEST_F(J3PFlow, AVoidedHandIsNeitherALossNorAPaidHand)
{
    // Starts from a losing hand on purpose: without the void mark the same cards, category and won
    // flag would settle as a loss. The balance is set back to 500, the figure before the stake was
    // taken.
    J3PResult voided = HighCard();
    voided.Void = true;
    voided.Balance = "500.0000";
    Play(voided);
    ASSERT_EQ(screen->State(), J3PBetState::Settled);
    EXPECT_EQ(Text("status"), "HAND VOID \u2014 STAKE RETURNED");
    EXPECT_FALSE(Has("status", "j3p-screen__status--loss"));
    EXPECT_FALSE(Has("verdict", "j3p-screen__verdict--lost"));
    EXPECT_EQ(Text("verdict-label"), "VOID");
    EXPECT_EQ(screen->Hands(), 0) << "not counted as a dealt hand";
    EXPECT_EQ(Text("tally"), "0 DEALT \u00b7 0 PAID");
    // The voided hand stays out of the counters but still gets its entry in the history, marked as
    // void.
    ASSERT_EQ(Find("history")->ChildCount(), 1U);
    EXPECT_TRUE(Find("history")->ChildAt(0)->HasClass("is-void"));
    EXPECT_FALSE(Find("history")->ChildAt(0)->HasClass("is-loss"));
}

} // namespace
} // namespace Casino::Games::Jackpot3Patti
