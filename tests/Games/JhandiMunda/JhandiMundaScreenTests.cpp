// The Jhandi Munda screen on the manual clock over a scripted client: the settle guard as a table
// of reply arrivals, the roll staying Rolling until its verdict, the dice landing and the live
// tally, the verdicts on the plaque, the strip and the ribbon, failures, the balance that is
// never read as zero, the feedback of stake and symbol changes, demo play and a closed layer.
#include "GameKit/Framework/FakeDemoView.h"
#include "Games/JhandiMunda/JhandiMundaTestWorld.h"
#include "TestNames.h"

#include <gtest/gtest.h>

namespace Casino::Games::JhandiMunda {
namespace {

using Client::Feel::GameSound;
using Platform::Decimal;
using Testing::Refused;
using Testing::Rolled;

// Three crowns, one spade, one heart and one flag. The order matters to the tally test, which
// stops after the first and the third die. Bets on spade use the same dice as a losing roll with
// one match.
const std::vector<std::string> kThreeCrowns{"crown", "spade", "crown", "heart", "crown", "flag"};

class JhandiMundaScreenFlow : public Testing::JhandiMundaWorld
{
};

TEST_F(JhandiMundaScreenFlow, TheTableOpensAtRestOnHukumWithItsIdleOffer)
{
    Open();
    // A fatal assertion inside a helper returns from that helper alone. This check ends the test
    // too, before it touches a screen that did not open.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(screen->State(), JhandiMundaBetState::Idle);
    EXPECT_EQ(screen->Symbol(), "spade");
    EXPECT_EQ(screen->Stake(), Decimal(100));
    // The marks lie one above the board's indexes, so die 0 shows the spade as mark 1 and die 5
    // the crown as mark 6.
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(screen->ProbeDieMark(i), static_cast<JmMark>(i + 1))
            << "die " << i << " shows symbol " << i;
    EXPECT_TRUE(Has("symbol-spade", "is-selected"));
    EXPECT_FALSE(Has("symbol-crown", "is-selected"));
    EXPECT_EQ(Text("plaque-count"), "ALL SIX HUKUM");
    EXPECT_EQ(Text("plaque-mult"), "1 IN 46,656");
    EXPECT_FALSE(Has("plaque-amount", "is-shown")) << "no prices yet";
    EXPECT_EQ(Text("slip-hint"), "ON HUKUM \u00b7 ONE SYMBOL A ROLL");
    EXPECT_EQ(Text("slip-action-label"), "ROLL");
    EXPECT_EQ(Text("balance-amount"), "\u2014") << "unknown until read, never zero";
    ASSERT_NE(Find("odds-6"), nullptr);
    ASSERT_NE(Find("bar-6"), nullptr);
}

// The idle plaque follows the pick, so the amount has to be worked out again at each change. A
// symbol without a price hides the amount and must not keep the one shown for the symbol before
// it.
TEST_F(JhandiMundaScreenFlow, PublishedPricesShowOnTheIdlePlaqueOfThePickedSymbol)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    screen->ProbePrices({{"spade", "1200.0000"}, {"crown", "8.5"}});
    EXPECT_EQ(Text("plaque-amount"), "PAYS 1200x");
    EXPECT_TRUE(Has("plaque-sep", "is-shown"));
    Pick("crown");
    EXPECT_EQ(Text("plaque-count"), "ALL SIX MUNDA");
    EXPECT_EQ(Text("plaque-amount"), "PAYS 8.5x");
    Pick("club");
    EXPECT_FALSE(Has("plaque-amount", "is-shown")) << "no price published for it";
}

struct ArrivalRow
{
    const char* Why;
    // When the reply comes, in beats after the tap.
    float ReplyAtBeats;
};

// The world is already a test fixture, so the parameter comes in through the interface class and
// not through a second test base.
class JhandiMundaSettleGuard : public Testing::JhandiMundaWorld,
                               public ::testing::WithParamInterface<ArrivalRow>
{
};

// A roll needs two things before the dice may land: the beat must have ended and the reply must be
// there. Each row brings them in a different order, and the steps after that have to be the same.
TEST_P(JhandiMundaSettleGuard, TheDiceLandOnceBothAreInOneByOneAndTheRollSettlesOnce)
{
    OpenWithBalance();
    ASSERT_FALSE(HasFatalFailure());
    Press("slip-action");
    ASSERT_EQ(client->Bets.size(), 1U);
    EXPECT_EQ(client->Bets[0].Stake, "100.0000");
    EXPECT_EQ(client->Bets[0].Symbol, "spade");
    // Turns beats into milliseconds, so the rows keep their meaning if the length of the beat
    // changes.
    const int64_t replyAt = static_cast<int64_t>(GetParam().ReplyAtBeats * static_cast<float>(RevealMs()));
    // Whole frames from the tap, never past `at`.
    int64_t now = 0;
    // The clock position is captured by reference, so each call goes on where the last one
    // stopped. Running to 100 stops at 96, since one more frame would reach 112.
    const auto runTo = [&](int64_t at) {
        for (; now + 16 <= at; now += 16)
            Frame(16);
    };
    runTo(replyAt);
    EXPECT_EQ(DiceWith("is-landed"), 0U);
    EXPECT_EQ(DiceWith("is-tumbling"), 6U);
    EXPECT_TRUE(screen->ProbeRattling());
    client->AnswerBet(Rolled("crown", kThreeCrowns, "8.0000", "1700.0000"));
    // Entered when the reply came before the beat ended. A reply at two beats skips it, so the
    // checks below run without another frame and the first die must land in the very call that
    // delivers the answer.
    if (now < RevealMs()) {
        runTo(RevealMs() - 1);
        EXPECT_EQ(DiceWith("is-landed"), 0U) << "nothing lands before the beat ends";
        // One frame of room past the end of the beat, so that at least one whole frame falls
        // beyond it whatever the remainder by 16 is.
        runTo(RevealMs() + 16);
    }
    EXPECT_EQ(DiceWith("is-landed"), 1U) << "the first die lands once both are in";
    EXPECT_EQ(DiceWith("is-tumbling"), 0U);
    EXPECT_EQ(screen->State(), JhandiMundaBetState::Rolling) << "still rolling while the dice land";

    // A tap or a stake change while the dice land drops nothing and sends nothing.
    Press("slip-action");
    // Stake and symbol are locked along with the button. Changing them now would make the table
    // show a bet other than the one that was sent.
    Press("slip-plus");
    Pick("heart");
    EXPECT_EQ(client->Bets.size(), 1U);
    EXPECT_EQ(screen->Stake(), Decimal(100));
    EXPECT_EQ(screen->Symbol(), "spade");

    // The five remaining dice follow one FastMs apart; the sixth interval and two further frames
    // leave room for the verdict.
    Run(6 * FastMs() + 32);
    EXPECT_EQ(DiceWith("is-landed"), 6U);
    EXPECT_EQ(screen->State(), JhandiMundaBetState::Settled);
    EXPECT_FALSE(screen->ProbeRattling());
    ASSERT_EQ(screen->Last().size(), 1U);
    EXPECT_EQ(screen->Balance(), Decimal::Parse("1700"));
    // Long enough for any timer left over from the roll to fire, which would show up as a second
    // entry in the strip.
    Run(4 * RevealMs());
    EXPECT_EQ(screen->Last().size(), 1U) << "applied once";
}

INSTANTIATE_TEST_SUITE_P(Arrivals, JhandiMundaSettleGuard,
                         ::testing::Values(ArrivalRow{"the reply at once waits for the beat", 0.0f},
                                           ArrivalRow{"the reply half way waits for the beat", 0.5f},
                                           ArrivalRow{"a late reply ends the beat at once", 2.0f}),
                         TestNames::From(&ArrivalRow::Why));

// The tally follows the dice that have landed, not the reply, although the reply with all six dice
// is known from the start. Otherwise the cells would give the result away before the dice do.
TEST_F(JhandiMundaScreenFlow, TheCellsTallyTheDiceAsTheyLand)
{
    OpenWithBalance();
    ASSERT_FALSE(HasFatalFailure());
    Pick("crown");
    Press("slip-action");
    client->AnswerBet(Rolled("crown", kThreeCrowns, "8.0000"));
    Run(RevealMs() + 16);
    ASSERT_EQ(DiceWith("is-landed"), 1U);
    EXPECT_EQ(screen->Tally().CountOf("crown"), 1);
    // Two more dice, a spade and a crown, so the counts now are crown 2 and spade 1.
    Run(2 * FastMs());
    EXPECT_EQ(DiceWith("is-landed"), 3U);
    EXPECT_EQ(screen->Tally().CountOf("crown"), 2);
    EXPECT_EQ(screen->Tally().CountOf("spade"), 1);
    Run(4 * FastMs());
    EXPECT_EQ(screen->Tally().Total(), 6);
    // Marks the dice that show the picked symbol, here the three crowns.
    EXPECT_EQ(DiceWith("is-yours"), 3U);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(screen->ProbeDieMark(i), JmBoard::MarkOf(kThreeCrowns[i])) << "die " << i;
    // The pointer is kept and read again after the next roll starts, which checks that the same
    // label is emptied.
    const auto* crownCount = Cell("crown")->Q<Platform::Ui::Label>({}, "jm-screen__cell-count");
    ASSERT_NE(crownCount, nullptr);
    EXPECT_EQ(crownCount->Text(), "3");
    EXPECT_TRUE(crownCount->HasClass("is-on"));
    const auto* diamondCount = Cell("diamond")->Q<Platform::Ui::Label>({}, "jm-screen__cell-count");
    // A symbol that did not land shows an empty text, not a 0.
    EXPECT_EQ(diamondCount->Text(), "");
    EXPECT_FALSE(diamondCount->HasClass("is-on"));

    // The next roll resets the table.
    Press("slip-action");
    EXPECT_EQ(screen->Tally().Total(), 0);
    EXPECT_EQ(DiceWith("is-landed"), 0U);
    EXPECT_EQ(crownCount->Text(), "");
    EXPECT_EQ(Text("fairness"), "");
    EXPECT_EQ(Text("plaque-count"), "ROLLING SIX\u2026");
}

// A settled roll and the marks it must leave in each part of the screen.
struct VerdictRow
{
    const char* Why;
    std::string Symbol;
    std::vector<std::string> Dice;
    std::string Multiplier;
    // The single verdict class the plaque may carry; the test checks that the other two are
    // absent.
    const char* Modifier;
    const char* Badge;
    const char* Count;
    const char* Mult;
    std::size_t Jackpots;
    // Empty means that the strip's entry carries neither class, as for a part return.
    const char* StripClass;
};

class JhandiMundaVerdicts : public Testing::JhandiMundaWorld, public ::testing::WithParamInterface<VerdictRow>
{
};

TEST_P(JhandiMundaVerdicts, ShowOnThePlaqueTheDiceTheStripAndTheRibbon)
{
    const VerdictRow& row = GetParam();
    OpenWithBalance();
    ASSERT_FALSE(HasFatalFailure());
    // The symbol is picked before the roll is played, so the pick and the reply name the same one,
    // as in a real bet.
    Pick(row.Symbol);
    const JhandiMundaResult result = Rolled(row.Symbol, row.Dice, row.Multiplier);
    Play(result);
    ASSERT_EQ(screen->State(), JhandiMundaBetState::Settled);
    // Goes through all three classes, so a class left on beside the right one fails as well.
    for (const char* cls : {"is-won", "is-part", "is-lost"})
        EXPECT_EQ(Has("plaque", cls), std::string_view(cls) == row.Modifier) << cls;
    EXPECT_TRUE(Has("plaque-badge", "is-shown"));
    EXPECT_EQ(Text("plaque-count"), row.Count);
    EXPECT_EQ(Text("plaque-mult"), row.Mult);
    // The amount is tied to the multiplier text: a loss shows neither.
    EXPECT_EQ(Has("plaque-amount", "is-shown"), std::string_view(row.Mult) != "");
    EXPECT_EQ(DiceWith("is-jackpot"), row.Jackpots);
    EXPECT_EQ(Text("slip-action-label"), "ROLL AGAIN");
    // The match count selects both the bar and the row of the odds table. For three crowns these
    // are bar-3 and odds-3, and the ribbon's figure is the 2,500 ways to roll exactly three.
    const std::string bar = "bar-" + std::to_string(result.Count);
    EXPECT_TRUE(Has(bar, "is-hit"));
    EXPECT_TRUE(Has("odds-" + std::to_string(result.Count), "is-drawn"));
    EXPECT_EQ(Text("ribbon-figure"), JmBoard::Grouped(JmBoard::Ways[static_cast<std::size_t>(result.Count)]));
    EXPECT_EQ(Text("fairness"), "a1b2c3d4e5f6 \u00b7 nonce 5");
    auto items = Find("last")->Query<Platform::Ui::Element>({}, "jm-screen__last-item");
    ASSERT_EQ(items.size(), 1U);
    EXPECT_EQ(items[0]->HasClass("is-paid"), std::string_view(row.StripClass) == "is-paid");
    EXPECT_EQ(items[0]->HasClass("is-loss"), std::string_view(row.StripClass) == "is-loss");
    EXPECT_TRUE(Has("head-note", "is-empty"));
    EXPECT_FALSE(Has("head-label", "is-empty"));
}

// The part return has two matching hearts and the loss one matching club, yet both expect no
// jackpot dice: matches alone do not earn that mark. Three crowns at 8 light three dice, and six
// flags light all six.
INSTANTIATE_TEST_SUITE_P(
    Rolls, JhandiMundaVerdicts,
    ::testing::Values(VerdictRow{"three crowns win", "crown", kThreeCrowns, "8.0000", "is-won", "\u2713",
                                 "MUNDA \u00d73", "8.00x", 3, "is-paid"},
                      VerdictRow{"a multiplier of exactly one is a part return",
                                 "heart",
                                 {"heart", "club", "heart", "club", "club", "flag"},
                                 "1.0000",
                                 "is-part",
                                 "\u2013",
                                 "PAAN \u00d72 \u00b7 PARTIAL RETURN",
                                 "1.00x",
                                 0,
                                 ""},
                      VerdictRow{"six matches", "flag", std::vector<std::string>(6, "flag"), "1200.0000",
                                 "is-won", "\u2713", "ALL SIX \u2014 JHANDI \u00d76", "1200.00x", 6,
                                 "is-paid"},
                      VerdictRow{"a loss with one match",
                                 "club",
                                 {"club", "spade", "spade", "heart", "heart", "flag"},
                                 "0.0000",
                                 "is-lost",
                                 "\u2715",
                                 "CHIDI DID NOT SHOW",
                                 "",
                                 0,
                                 "is-loss"}),
    TestNames::From(&VerdictRow::Why));

TEST_F(JhandiMundaScreenFlow, SixMatchesRingTheCashOutDingOnceAndAWinIsToldToDemoPlay)
{
    auto demo = std::make_shared<Client::Framework::Testing::FakeDemoView>();
    demo->Credits = Decimal(5000);
    // Set before Open, so that the screen already finds demo play when it is built.
    context.Demo = demo;
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Play(Rolled("spade", std::vector<std::string>(6, "spade"), "1200.0000"));
    EXPECT_EQ(Played(GameSound::CashOutDing), 1U);
    ASSERT_EQ(demo->Wins.size(), 1U);
    EXPECT_EQ(demo->Wins[0].first, Decimal(1200));
    Play(Rolled("spade", {"spade", "club", "club", "club", "club", "club"}, "0.0000"));
    EXPECT_EQ(demo->Wins.size(), 1U) << "a loss is never a win";
    EXPECT_EQ(Played(GameSound::BustThump), 1U);
}

// The number of dice to land comes from the reply, not from the board. With two dice the roll
// still settles. With none there is no last die to end it, so the end of the beat must do that, or
// the table would stay Rolling for good.
TEST_F(JhandiMundaScreenFlow, AReplyWithFewerDiceLandsThoseAndOneWithNoneSettlesAfterTheBeat)
{
    OpenWithBalance();
    ASSERT_FALSE(HasFatalFailure());
    Play(Rolled("spade", {"spade", "spade"}, "1.0000"));
    EXPECT_EQ(screen->State(), JhandiMundaBetState::Settled);
    EXPECT_EQ(DiceWith("is-landed"), 2U);
    EXPECT_EQ(DiceWith("is-tumbling"), 0U) << "the others keep their face without tumbling";

    Press("slip-action");
    client->AnswerBet(Rolled("spade", {}, "0.0000"));
    // Stops one frame short of the beat; the 32 ms that follow carry the clock past it.
    Run(RevealMs() - 16);
    EXPECT_EQ(screen->State(), JhandiMundaBetState::Rolling);
    Run(32);
    EXPECT_EQ(screen->State(), JhandiMundaBetState::Settled);
    EXPECT_FALSE(screen->ProbeRattling());
}

// The unknown die still lands, so the roll can finish, but its face is empty and the tally reaches
// 5 instead of 6.
TEST_F(JhandiMundaScreenFlow, ADieOffTheBoardPaintsAnEmptyFaceAndCountsNowhere)
{
    OpenWithBalance();
    ASSERT_FALSE(HasFatalFailure());
    Play(Rolled("spade", {"star", "spade", "club", "club", "club", "club"}, "0.0000"));
    EXPECT_EQ(screen->ProbeDieMark(0), JmMark::None);
    EXPECT_EQ(screen->Tally().Total(), 5);
    EXPECT_TRUE(screen->Tally().AnyLanded());
}

struct FailureRow
{
    const char* Why;
    const char* Code;
    std::optional<std::string> Message;
    const char* Text;
};

class JhandiMundaFailures : public Testing::JhandiMundaWorld, public ::testing::WithParamInterface<FailureRow>
{
};

// A refusal has to undo what the tap started: the rattle, the tumbling dice and the rolling
// plaque. The stake must not be taken from the shown balance, no entry may join the strip, and the
// button must work again.
TEST_P(JhandiMundaFailures, EndTheRollAtRestWithTheCodesTextAndTheBalanceAsItWas)
{
    const FailureRow& row = GetParam();
    OpenWithBalance("500.0000");
    ASSERT_FALSE(HasFatalFailure());
    Press("slip-action");
    client->AnswerBet(Refused(row.Code, row.Message));
    Run(RevealMs() + 32);
    EXPECT_EQ(screen->State(), JhandiMundaBetState::Idle);
    EXPECT_EQ(Text("slip-error"), row.Text);
    EXPECT_TRUE(Has("slip", "is-error"));
    EXPECT_FALSE(screen->ProbeRattling());
    EXPECT_EQ(DiceWith("is-tumbling"), 0U);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(screen->ProbeDieMark(i), static_cast<JmMark>(i + 1)) << "rest face of die " << i;
    EXPECT_EQ(Text("plaque-count"), "ALL SIX HUKUM") << "the idle plaque returns";
    EXPECT_EQ(screen->Balance(), Decimal(500));
    EXPECT_TRUE(screen->Last().empty());
    EXPECT_TRUE(Enabled("slip-action"));
}

// The offline row carries a technical message that must not show up in the slip, whereas the
// server's words about the stake bounds are meant for the player and do.
INSTANTIATE_TEST_SUITE_P(
    Codes, JhandiMundaFailures,
    ::testing::Values(FailureRow{"the stake bounds with the servers message", "stake_out_of_range",
                                 "This table takes stakes from 10.00 to 5000.00.",
                                 "This table takes stakes from 10.00 to 5000.00."},
                      FailureRow{"the stake bounds without a message", "stake_out_of_range", std::nullopt,
                                 "That stake is outside this game's limits."},
                      FailureRow{"offline", "network_unreachable", "ECONNREFUSED",
                                 "Cannot reach the server. Check your connection."},
                      FailureRow{"an unreadable reply", "malformed_response", std::nullopt,
                                 "Something went wrong. Try again."}),
    TestNames::From(&FailureRow::Why));

// A cancelled roll is not something the player has to act on, so the table returns to rest like
// after a failure but without a text, an error mark or a loading mark left behind.
TEST_F(JhandiMundaScreenFlow, ACancelledRollLeavesTheTableAtRestWithoutAText)
{
    OpenWithBalance();
    ASSERT_FALSE(HasFatalFailure());
    Press("slip-action");
    client->AnswerBet(Refused("cancelled"));
    Run(RevealMs() + 32);
    EXPECT_EQ(screen->State(), JhandiMundaBetState::Idle);
    EXPECT_EQ(Text("slip-error"), "");
    EXPECT_FALSE(Has("slip", "is-error"));
    EXPECT_FALSE(Has("slip", "is-loading"));
    EXPECT_FALSE(screen->ProbeRattling());
}

// Demo play hears of empty credits in two ways: through the server's refusal, and through the
// screen's own check that stops a bet before it is sent. Each adds one to the count, while the
// number of bets stays at 1 for the second.
TEST_F(JhandiMundaScreenFlow, InDemoPlayAShortBalanceTellsDemoPlayTheCreditsRanOut)
{
    auto demo = std::make_shared<Client::Framework::Testing::FakeDemoView>();
    demo->Credits = Decimal(50);
    context.Demo = demo;
    Open();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(screen->Balance(), Decimal(50));
    // One step down from 100 would still be above the 50 credits, so the cap decides the new
    // stake.
    Press("slip-minus");
    EXPECT_EQ(screen->Stake(), Decimal(50)) << "the credits cap the stake";
    Press("slip-action");
    EXPECT_EQ(client->Bets.size(), 1U) << "a stake the credits cover goes out";
    client->AnswerBet(Refused("demo_credits_exhausted"));
    Run(RevealMs() + 32);
    EXPECT_EQ(demo->OutOfCredits, 1) << "the server's word that they ran out";
    // Five credits lie below the minimum of 10, so no allowed stake is covered and the next tap is
    // refused on the spot.
    demo->Push(Decimal(5));
    Frame();
    Press("slip-action");
    EXPECT_EQ(client->Bets.size(), 1U) << "five credits do not cover the minimum stake";
    EXPECT_EQ(Text("slip-error"), "Not enough balance for this bet.");
    EXPECT_EQ(demo->OutOfCredits, 2);
}

TEST_F(JhandiMundaScreenFlow, OnlyAKnownBalanceShortOfTheStakeRefusesTheRoll)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    // Unknown: the server decides.
    Press("slip-action");
    EXPECT_EQ(client->Bets.size(), 1U);
    client->AnswerBet(Refused("insufficient_funds"));
    Run(RevealMs() + 32);
    EXPECT_EQ(Text("slip-error"), "Not enough balance for this bet.");
    ASSERT_TRUE(client->PendingBalance);
    // The balance goes from unknown to 7. The same tap that was sent before is now refused by the
    // screen, with the same text the server's refusal had produced.
    client->AnswerBalance("7.0000");
    Frame();
    EXPECT_EQ(screen->Stake(), Decimal(100)) << "a balance below the minimum caps nothing";
    Press("slip-action");
    EXPECT_EQ(client->Bets.size(), 1U) << "refused here, nothing sent";
    EXPECT_EQ(Text("slip-error"), "Not enough balance for this bet.");
    Press("slip-max");
    EXPECT_EQ(screen->Stake(), Decimal(10)) << "the minimum wins over a smaller balance";
}

TEST_F(JhandiMundaScreenFlow, AReplyWithoutABalanceLeavesTheShownBalanceAsItWas)
{
    OpenWithBalance("640.0000");
    ASSERT_FALSE(HasFatalFailure());
    // The empty last argument stands for a reply that names no balance. Writing it as zero would
    // tell the player that the account is empty. The second roll names one and shows that the
    // label does still change.
    Play(Rolled("spade", kThreeCrowns, "0.0000", ""));
    EXPECT_EQ(screen->Balance(), Decimal(640));
    EXPECT_EQ(Text("balance-amount"), "640.00");
    Play(Rolled("spade", kThreeCrowns, "0.0000", "540.0000"));
    EXPECT_EQ(Text("balance-amount"), "540.00");
}

TEST_F(JhandiMundaScreenFlow, AnUntrustedBalanceIsStoredButNotWritten)
{
    OpenWithBalance("640.0000");
    ASSERT_FALSE(HasFatalFailure());
    // Switched off after the opening balance has been written, so the label has 640.00 to keep.
    // The new 540 must still reach the screen's state, because the stake rules work from it.
    balanceTrusted = false;
    Play(Rolled("spade", kThreeCrowns, "0.0000", "540.0000"));
    EXPECT_EQ(screen->Balance(), Decimal(540));
    EXPECT_EQ(Text("balance-amount"), "640.00");
}

TEST_F(JhandiMundaScreenFlow, TheFifthResultPushesTheOldestOutOfTheStrip)
{
    OpenWithBalance();
    ASSERT_FALSE(HasFatalFailure());
    // The match counts are 1, 2, 3, 0 and 4, each different, so an entry can be told by its count.
    // The newest stands first, which leaves 4, 0, 3, 2 after the fifth roll.
    const std::vector<std::vector<std::string>> rolls{{"spade", "club", "club", "club", "club", "club"},
                                                      {"spade", "spade", "club", "club", "club", "club"},
                                                      {"spade", "spade", "spade", "club", "club", "club"},
                                                      std::vector<std::string>(6, "club"),
                                                      {"spade", "spade", "spade", "spade", "club", "club"}};
    const char* multipliers[] = {"0.0000", "1.0000", "8.0000", "0.0000", "30.0000"};
    for (std::size_t i = 0; i < rolls.size(); ++i)
        Play(Rolled("spade", rolls[i], multipliers[i]));
    ASSERT_EQ(screen->Last().size(), 4U);
    EXPECT_EQ(screen->Last().front().Count, 4);
    EXPECT_EQ(screen->Last().back().Count, 2) << "the first roll (one match) is gone";
    std::vector<std::string> values;
    for (auto* label : Find("last")->Query<Platform::Ui::Label>({}, "jm-screen__last-value"))
        values.push_back(label->Text());
    EXPECT_EQ(values, (std::vector<std::string>{"\u00d74", "\u00d70", "\u00d73", "\u00d72"}));
}

TEST_F(JhandiMundaScreenFlow, AStakeChangeAlwaysTicksAndPickingThePickedSymbolPlaysNothing)
{
    OpenWithBalance();
    ASSERT_FALSE(HasFatalFailure());
    // Drops whatever was played while the table opened, so the counts below start from zero.
    feedback->Cues.clear();
    Pick("spade");
    EXPECT_TRUE(feedback->Cues.empty());
    Pick("heart");
    EXPECT_EQ(Played(GameSound::BetTick), 1U);
    Press("slip-minus");
    Press("slip-plus");
    Press("slip-plus");
    EXPECT_EQ(screen->Stake(), Decimal(110));
    Press("slip-max");
    Press("slip-max");
    EXPECT_EQ(screen->Stake(), Decimal(1000));
    // One tick for picking heart and five for the stake buttons. The second press of max leaves
    // 1000 as it is and still counts, while picking spade again at the start added nothing.
    EXPECT_EQ(Played(GameSound::BetTick), 6U) << "the same value again still ticks";
    for (const auto& cue : feedback->Cues)
        if (cue.What == Games::Testing::RecordingFeedback::Kind::Sound) {
            EXPECT_FLOAT_EQ(cue.Volume, 0.4f);
        }
    Press("slip-half");
    EXPECT_EQ(screen->Stake(), Decimal(500));
    // The picked cell's chip follows the stake, and the expected text comes from the same
    // formatter as the screen's amounts, so the test does not fix a currency format.
    EXPECT_EQ(Cell("heart")->Q<Platform::Ui::Label>({}, "jm-screen__cell-chip")->Text(),
              context.Amounts().Amount(Decimal(500)));
}

TEST_F(JhandiMundaScreenFlow, TheRattleRisesOverTheBeatAndHoldsUntilTheVerdict)
{
    OpenWithBalance();
    ASSERT_FALSE(HasFatalFailure());
    Press("slip-action");
    ASSERT_TRUE(feedback->Looping());
    EXPECT_EQ(feedback->Loop().Sound, GameSound::Rising);
    EXPECT_NEAR(feedback->Loop().Pitch, 0.7f, 1e-4);
    // Runs 200 ms past the beat with the reply still out, to show that pitch and volume stop at
    // their ceiling instead of rising further.
    Run(RevealMs() + 200);
    EXPECT_NEAR(feedback->Loop().Pitch, 1.24f, 1e-4) << "held at the ceiling while the reply is out";
    EXPECT_NEAR(feedback->Loop().Volume, 0.5f, 1e-4);
    // The beat is long over, so this starts the landings at once; the loop has to be silent by the
    // time the verdict is in.
    client->AnswerBet(Rolled("spade", kThreeCrowns, "0.0000"));
    Run(6 * FastMs() + 32);
    EXPECT_FALSE(feedback->Looping());
}

TEST_F(JhandiMundaScreenFlow, TheRulesPanelOpensFromTheChipAndClosesWhenARollStarts)
{
    OpenWithBalance();
    ASSERT_FALSE(HasFatalFailure());
    Press("fair-chip");
    EXPECT_TRUE(Has("rules", "is-open"));
    Press("rules-close");
    EXPECT_FALSE(Has("rules", "is-open"));
    // Opened a second time, so that the tap on the roll button has an open panel to close.
    Press("fair-chip");
    Press("slip-action");
    EXPECT_FALSE(Has("rules", "is-open"));
}

TEST_F(JhandiMundaScreenFlow, InDemoPlayTheRollButtonReadsPlayDemoInEveryState)
{
    auto demo = std::make_shared<Client::Framework::Testing::FakeDemoView>();
    demo->Credits = Decimal(1000);
    context.Demo = demo;
    Open();
    ASSERT_FALSE(HasFatalFailure());
    const std::string idle = Text("slip-action-label");
    // Compared with what demo play itself makes of the label, so its wording may change freely.
    // The next check makes sure that this really differs from the plain ROLL, or the comparison
    // would prove nothing.
    EXPECT_EQ(idle, demo->ActionLabel("ROLL"));
    EXPECT_NE(idle, "ROLL");
    Play(Rolled("spade", kThreeCrowns, "0.0000"));
    EXPECT_EQ(Text("slip-action-label"), demo->ActionLabel("ROLL AGAIN"));
}

TEST_F(JhandiMundaScreenFlow, AReplyAfterTheLayerClosedChangesNothing)
{
    OpenWithBalance();
    ASSERT_FALSE(HasFatalFailure());
    Press("slip-action");
    // Copied before the layer closes, so that the test can still call it afterwards, like a reply
    // that was already on its way.
    auto late = client->PendingBet;
    layer->SetActive(false);
    EXPECT_TRUE(client->Disposed);
    EXPECT_FALSE(feedback->Looping()) << "the rattle stops with the layer";
    // Calls the screen's callback directly, past the disposed client. The screen must therefore
    // ignore it by itself and not rely on the client to hold it back.
    late(Rolled("spade", kThreeCrowns, "8.0000"));
    // Covers a whole roll, the beat and six landings with some room, so a roll that wrongly went
    // on would have reached the strip.
    Run(RevealMs() + 6 * FastMs() + 64);
    EXPECT_TRUE(screen->Last().empty());
}

TEST_F(JhandiMundaScreenFlow, TheDiceAreSizedToTheirRoomAndNeverBelowTheFloor)
{
    OpenWithBalance();
    ASSERT_FALSE(HasFatalFailure());
    // Gives the layout a few frames to measure and write the sizes, since the die side depends on
    // the room that was resolved.
    Run(64);
    const float side = screen->ProbeDieSide();
    EXPECT_GE(side, 40.0f);
    EXPECT_NEAR(Die(0)->Resolved().Width(), side, 0.5f);
    EXPECT_NEAR(Die(5)->Resolved().Height(), side, 0.5f);
    const auto* face = Die(0)->Q<Platform::Ui::Label>({}, "jm-screen__die-face");
    // The face's font follows the die at 0.56 of its side: a die of 100 has a face of 56. Its box
    // has the same width, so the mark stays square at any size.
    EXPECT_NEAR(face->Resolved().FontSize(), side * 0.56f, 0.5f);
    EXPECT_NEAR(face->Resolved().Width(), side * 0.56f, 0.5f) << "the face is a square of its font";

    // A short phone: the mat goes tight and the dice keep at least the floor's side.
    app.SetScreenSize({390, 520});
    Run(64);
    EXPECT_TRUE(Has("mat", "is-tight"));
    EXPECT_GE(screen->ProbeDieSide(), 40.0f);
    // Growing back has to be tested too: the tight mat needs less room than the loose one, so the
    // way back is decided by the remembered loose need and not by what the tight mat measures.
    app.SetScreenSize({390, 844});
    Run(64);
    EXPECT_FALSE(Has("mat", "is-tight")) << "grown back to the loose need";
}

} // namespace
} // namespace Casino::Games::JhandiMunda
