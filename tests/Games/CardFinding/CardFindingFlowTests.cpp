// The Card Finding screen's flow on the manual clock over a scripted client: the table start and
// its idle demonstration, naming cards, the stake rules, the bet joined with its search beat, the
// turning waves, the settlement's texts and classes, the error path, a layer closed over a bet,
// and the mends: an unknown balance, a loss without a prize position, a voided bet.
#include "CardFindingTestWorld.h"

#include "GameKit/Fairness/FairnessPanel.h"
#include "GameKit/Framework/FakeDemoView.h"
#include "Games/CardFinding/CardFindingRules.h"
#include "TestNames.h"

#include <gtest/gtest.h>

namespace Casino::Games::CardFinding {
namespace {

using Client::Feel::Money;
using Platform::Decimal;
using Testing::Answer;
using Testing::Refused;

// The common start for most of these tests: an open screen whose balance read was answered with
// 1000. Tests that need another first balance, or a changed context, derive from CardFindingWorld
// and call Open themselves.
class CardFindingFlow : public Testing::CardFindingWorld
{
protected:
    void SetUp() override
    {
        // Open comes first because the balance read it answers is asked by the opened screen.
        // Anything the screen takes from its context has to be set before Open, which is why the
        // trust and demo tests don't use this fixture.
        Open();
        client->AnswerBalance("1000.0000");
    }
};

TEST_F(CardFindingFlow, TheTableOpensOnTheFiveCardBoardShowingWhereThePrizeCouldBe)
{
    EXPECT_EQ(screen->State(), CardFindingBetState::Idle);
    // An ASSERT, since the checks below index into the board, up to card 4.
    ASSERT_EQ(Cards().size(), 5U);
    EXPECT_TRUE(Has("grid", "cf-screen__grid--regular"));
    EXPECT_TRUE(Has("layout-5", "is-selected"));
    EXPECT_FALSE(Has("layout-3", "is-selected"));
    // The demonstration: the first card turned with the star, the whole board dimmed.
    EXPECT_TRUE(CardHas(0, "is-turned"));
    EXPECT_TRUE(CardHas(0, "is-prize"));
    // The turned card carries the dimmed class too, so the count is five and not four.
    EXPECT_EQ(Count("is-dimmed-card"), 5U);
    EXPECT_EQ(Count("is-turned"), 1U);
    EXPECT_EQ(Text("status"), CardFindingRules::kOneCardHoldsThePrize);
    EXPECT_EQ(Text("chance"), "PICK YOUR ODDS");
    EXPECT_FALSE(Enabled("slip-action")) << "nothing named yet";
    EXPECT_FALSE(Enabled("picks-clear"));
    EXPECT_EQ(Text("slip-action-label"), "FIND");
    EXPECT_EQ(Text("slip-action-value"), Money::Amount(Decimal(100)));
    EXPECT_EQ(Text("balance-amount"), Money::BalanceFigure(Decimal(1000)));
    EXPECT_EQ(client->WinsAsks, 1);
    EXPECT_EQ(Find("rail-items")->ChildCount(), 0U);
    // The card labels count from one.
    const auto* index = Card(4)->Q<Platform::Ui::Label>({}, "cf-screen__card-index");
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->Text(), "5");
}

TEST_F(CardFindingFlow, TheFirstTapEndsTheDemonstrationBeforeItNamesTheCard)
{
    // Tap takes a position from zero, so this names the card labelled 3. One tap does two things
    // here: it ends the demonstration and it names the card.
    Tap(2);
    EXPECT_EQ(Count("is-dimmed-card"), 0U);
    EXPECT_EQ(Count("is-turned"), 0U) << "the star card is face down again";
    EXPECT_TRUE(CardHas(2, "is-picked"));
    EXPECT_EQ(Text("status"), CardFindingRules::kNameYourCards);
    // The odds are the named cards over the board, here one of five. With nothing named the line
    // goes back to its invitation, as the second tap shows.
    EXPECT_EQ(Text("chance"), "1 IN 5");
    EXPECT_TRUE(Enabled("slip-action"));
    Tap(2);
    EXPECT_FALSE(CardHas(2, "is-picked")) << "a second tap unnames it";
    EXPECT_EQ(Text("chance"), "PICK YOUR ODDS");
}

// One board with a number of taps: Tries cards are tapped from position 0 upward, and Named of
// them should stay named. The limit is the board's size less one.
struct PickRow
{
    const char* Why;
    const char* Layout;
    int32_t Tries;
    std::size_t Named;
};

class CardFindingPicks : public CardFindingFlow, public ::testing::WithParamInterface<PickRow>
{
};

TEST_P(CardFindingPicks, OneCardAlwaysStaysUnnamed)
{
    const PickRow& row = GetParam();
    Press(row.Layout);
    // Each tap goes to a different card, because a second tap on the same card would unname it and
    // spoil the count.
    for (int32_t i = 0; i < row.Tries; ++i)
        Tap(static_cast<std::size_t>(i));
    EXPECT_EQ(screen->Picks().size(), row.Named);
    EXPECT_EQ(Count("is-picked"), row.Named);
    // A row expects a refusal when it taps more cards than may be named: 5 tries with 4 named is
    // refused, 4 tries with 4 named is not.
    const bool refused = static_cast<std::size_t>(row.Tries) > row.Named;
    EXPECT_EQ(Text("slip-error"), refused ? std::string(CardFindingRules::kTooManyPicks) : std::string());
    EXPECT_EQ(Has("slip", "is-error"), refused);
    if (!refused) return;
    // An accepted pick clears the refusal.
    Tap(0);
    // Card 0 was already named, so the tap above unnames it. Taking a card back therefore clears
    // the refusal just as naming one does.
    EXPECT_EQ(Text("slip-error"), "");
}

INSTANTIATE_TEST_SUITE_P(Boards, CardFindingPicks,
                         ::testing::Values(PickRow{"FourOfFive", "layout-5", 4, 4},
                                           PickRow{"NotTheFifthOfFive", "layout-5", 5, 4},
                                           PickRow{"TwoOfThree", "layout-3", 3, 2},
                                           PickRow{"NineteenOfTwenty", "layout-20", 20, 19}),
                         TestNames::From(&PickRow::Why));

TEST_F(CardFindingFlow, ALayoutChangeRebuildsTheBoardAndForgetsTheNamedCards)
{
    // A card is named first so that the empty picks below prove that the change dropped it.
    Tap(1);
    Press("layout-52");
    EXPECT_EQ(screen->Layout(), 52);
    ASSERT_EQ(Cards().size(), 52U);
    EXPECT_TRUE(screen->Picks().empty());
    EXPECT_TRUE(Has("grid", "cf-screen__grid--deck"));
    EXPECT_TRUE(Has("table", "is-deck"));
    EXPECT_TRUE(Has("layout-52", "is-selected"));
    EXPECT_FALSE(Has("layout-5", "is-selected"));
    // Going from the deck to a smaller board must take the deck classes off again as well as add
    // the new one; a leftover class would keep the old card sizes or scrolling styles in force.
    Press("layout-20");
    EXPECT_TRUE(Has("grid", "cf-screen__grid--dense"));
    EXPECT_FALSE(Has("grid", "cf-screen__grid--deck"));
    EXPECT_FALSE(Has("table", "is-deck"));
    Press("layout-10");
    EXPECT_TRUE(Has("grid", "cf-screen__grid--regular"));
}

TEST_F(CardFindingFlow, CardsAreSizedToTheTableAtTheirAspect)
{
    // The sizes are read from the resolved layout, so the clock has to run a little before they
    // mean anything.
    Run(64);
    const float side = screen->CardSide();
    // A NaN side stands for a size not yet worked out. It is ruled out first, because it is the
    // reference for the comparisons that follow.
    ASSERT_FALSE(std::isnan(side));
    ASSERT_GT(side, 0.0f);
    for (auto* card : Cards()) {
        // Half a unit of tolerance leaves room for the layout's rounding. The height follows from
        // the width: a side of 100 gives a card 140 high.
        EXPECT_NEAR(card->Resolved().Width(), side, 0.5f);
        EXPECT_NEAR(card->Resolved().Height(), side * 1.4f, 0.5f);
    }
    const auto* mark = Card(1)->Q<Platform::Ui::Label>({}, "cf-screen__card-mark");
    ASSERT_NE(mark, nullptr);
    // The mark scales with the card and is rounded to a whole size: a side of 110 gives 46.2, so
    // 46.
    EXPECT_FLOAT_EQ(mark->Resolved().FontSize(), std::nearbyint(side * 0.42f));
    // The deck is floored by the style's narrowest card; it then scrolls.
    Press("layout-52");
    Run(64);
    EXPECT_GE(screen->CardSide(), 30.0f);
    EXPECT_LT(screen->CardSide(), side) << "more cards, narrower cards";
}

// A starting balance, the buttons pressed in order, and the stake they should end on. Every row
// starts from the opening stake of 100.
struct StakeRow
{
    const char* Why;
    const char* Balance; // empty: unknown
    std::vector<const char*> Presses;
    const char* Stake;
};

// Built on the world and not on CardFindingFlow, so that the row's balance is the first one the
// screen hears of and no earlier 1000 can cap the stake.
class CardFindingStake : public Testing::CardFindingWorld, public ::testing::WithParamInterface<StakeRow>
{
};

TEST_P(CardFindingStake, StakeButtonsKeepTheStakeOnItsRules)
{
    Open();
    const StakeRow& row = GetParam();
    // An empty text stands for a read that failed, which leaves the balance unknown and not zero.
    client->AnswerBalance(row.Balance);
    for (const char* press : row.Presses)
        Press(press);
    // Checked as a number and as the text on the slip, so the two can't drift apart.
    EXPECT_EQ(screen->Stake(), Decimal::Parse(row.Stake));
    EXPECT_EQ(Text("slip-amount"), Money::ToDisplay(Decimal::Parse(row.Stake)));
}

// Max cuts and doesn't round: 55.5550 gives 55.55, not 55.56. The floor of 10 wins even over a
// balance of 4. Halving goes 100, 50, 25, 12.5, and a minus from 12.5 stops at 10. Five presses of
// plus100 make 600, whose double of 1200 is capped to 1000. With no known balance there is no such
// cap, so 100 doubles to 200, 400 and 800.
INSTANTIATE_TEST_SUITE_P(
    Rules, CardFindingStake,
    ::testing::Values(
        StakeRow{"MaxIsTheBalanceCutToCents", "55.5550", {"slip-max"}, "55.55"},
        StakeRow{"MaxOfABalanceBelowTheFloorIsTheFloor", "4.0000", {"slip-max"}, "10"},
        StakeRow{"HalvingKeepsCents", "1000.0000", {"slip-half", "slip-half", "slip-half"}, "12.5"},
        StakeRow{"HalvingBelowTheFloorStopsThere",
                 "1000.0000",
                 {"slip-half", "slip-minus", "slip-minus", "slip-half", "slip-half"},
                 "10"},
        StakeRow{
            "DoublingIsCappedByTheBalance",
            "1000.0000",
            {"slip-plus100", "slip-plus100", "slip-plus100", "slip-plus100", "slip-plus100", "slip-double"},
            "1000"},
        StakeRow{"MinusStopsAtTheFloor",
                 "1000.0000",
                 {"slip-half", "slip-half", "slip-half", "slip-minus", "slip-minus"},
                 "10"},
        StakeRow{"AnUnknownBalanceCapsNothing", "", {"slip-double", "slip-double", "slip-double"}, "800"}),
    TestNames::From(&StakeRow::Why));

TEST_F(CardFindingFlow, TheFairChipOpensTheProvablyFairSheetOfThisGame)
{
    auto* chip = Root()->Q<Platform::Ui::Button>("fair-chip");
    ASSERT_NE(chip, nullptr) << "the layout offers the chip the screen binds";
    // Looked for before the press as well, so that finding it afterwards proves the press opened
    // it.
    EXPECT_TRUE(Root()->QueryByClass(Client::Fairness::FairnessPanel::kSheetClass).empty());
    chip->Clicked.Raise();
    EXPECT_FALSE(Root()->QueryByClass(Client::Fairness::FairnessPanel::kSheetClass).empty());
}

TEST_F(CardFindingFlow, FindWithoutANamedCardPlacesNoBet)
{
    Press("layout-3");
    // The button is disabled while no card is named, yet the press still gets an answer from the
    // screen. This checks the screen's own guard behind the disabled look.
    Press("slip-action");
    EXPECT_TRUE(client->Bets.empty());
    EXPECT_EQ(Text("slip-error"), CardFindingRules::kNoPick);
    EXPECT_EQ(screen->State(), CardFindingBetState::Idle);
}

// The two orders in which the search beat and the server's reply can end. The same final board
// must come out of both.
struct JoinRow
{
    const char* Why;
    bool ReplyFirst;
};

class CardFindingJoin : public CardFindingFlow, public ::testing::WithParamInterface<JoinRow>
{
};

TEST_P(CardFindingJoin, TheCardsTurnOnlyOnceBothTheBeatAndTheReplyAreIn)
{
    // Named in descending order on purpose, so that the sorted picks in the bet can't be an
    // accident of the taps.
    Tap(3);
    Tap(1);
    Press("slip-action");
    // The bet goes out with the press itself; the beat delays what is shown, not what is sent.
    ASSERT_EQ(client->Bets.size(), 1U);
    EXPECT_EQ(client->Bets[0].Stake, "100.0000");
    EXPECT_EQ(client->Bets[0].Layout, 5);
    EXPECT_EQ(client->Bets[0].Picks, (std::vector<int32_t>{1, 3})) << "sorted ascending";
    EXPECT_EQ(screen->State(), CardFindingBetState::Finding);
    EXPECT_EQ(Text("status"), CardFindingRules::kSearching);
    EXPECT_TRUE(Has("slip", "is-loading"));
    EXPECT_TRUE(Has("table", "is-loading"));

    // Answer takes the board's size, the named cards, the prize's position from zero and the
    // multiplier. Here the prize is at 3, one of the named cards.
    if (GetParam().ReplyFirst) client->AnswerBet(Answer(5, {1, 3}, 3, "2.4250"));
    // Until the beat ends (and, beat first, until the reply too) the named cards blink in turn.
    bool blinked1 = false;
    bool blinked3 = false;
    // The margin of 20 is larger than one 16 ms frame: the last frame starts before RevealMs() -
    // 20 and so ends before RevealMs() - 4, still inside the beat.
    for (int64_t t = 0; t < RevealMs() - 20; t += 16) {
        Frame(16);
        blinked1 = blinked1 || CardHas(1, "is-scanning");
        blinked3 = blinked3 || CardHas(3, "is-scanning");
        ASSERT_FALSE(CardHas(0, "is-scanning")) << "unnamed cards stay still";
        ASSERT_EQ(Count("is-turned"), 0U) << "turned before the beat at " << t;
    }
    // Blinking in turn means that one look at a single frame could miss a card, so the loop
    // gathers whether each was seen at any time.
    EXPECT_TRUE(blinked1 && blinked3);
    if (!GetParam().ReplyFirst) {
        // A further whole beat passes with no reply. The board must stay face down and the bet in
        // flight, since turning needs the prize position that comes with the reply.
        Run(RevealMs());
        EXPECT_EQ(Count("is-turned"), 0U) << "the beat waits for the reply";
        EXPECT_EQ(screen->State(), CardFindingBetState::Finding);
        client->AnswerBet(Answer(5, {1, 3}, 3, "2.4250"));
    }
    // Enough for either order: the rest of the beat if the reply came first, the whole turning of
    // five cards, and six frames of slack.
    Run(RevealMs() + TurnMs(5) + 16 * 6);
    EXPECT_EQ(Count("is-turned"), 5U);
    EXPECT_EQ(Count("is-scanning"), 0U);
    EXPECT_EQ(screen->State(), CardFindingBetState::Settled);
}

INSTANTIATE_TEST_SUITE_P(Orders, CardFindingJoin,
                         ::testing::Values(JoinRow{"ReplyBeforeTheBeat", true},
                                           JoinRow{"BeatBeforeTheReply", false}),
                         TestNames::From(&JoinRow::Why));

// A board and how many of its cards turn together. Cards must match the layout the button name
// selects, since it also sizes the scripted answer.
struct WaveRow
{
    const char* Why;
    const char* Layout;
    int32_t Cards;
    int32_t Wave;
};

class CardFindingWaves : public CardFindingFlow, public ::testing::WithParamInterface<WaveRow>
{
};

// Wave k starts k cadences after the answer; its cards turn half a cadence later; the bet
// settles half a cadence plus a cadence after the last wave's start.
TEST_P(CardFindingWaves, CardsTurnWaveByWaveAndTheBetSettlesAfterTheLast)
{
    const WaveRow& row = GetParam();
    Press(row.Layout);
    Tap(0);
    Press("slip-action");
    // The beat is over before the reply arrives, so the first wave starts at the answer and the
    // count in now can begin at zero there.
    Run(RevealMs() + 32);
    client->AnswerBet(Answer(row.Cards, {0}, row.Cards - 1, "0.0000"));
    const int64_t cadence = FastMs();
    // Whole-number division, so an odd cadence loses its half millisecond.
    const int64_t half = cadence / 2;
    // Division rounded up, so that a last, partly filled wave counts: 52 cards in eights give (52
    // + 7) / 8 = 7 waves, the last with 4 cards.
    const int32_t waves = (row.Cards + row.Wave - 1) / row.Wave;
    int64_t now = 0;
    // A millisecond a frame, so every timer fires on its own time.
    auto to = [&](int64_t at) {
        // The time is kept across calls, so each call moves on from the last one. Instants have to
        // be asked for in rising order; one that has passed does nothing.
        for (; now < at; ++now)
            Frame(1);
    };
    for (int32_t k = 0; k < waves; ++k) {
        const int64_t turnAt = k * cadence + half;
        to(turnAt - 1);
        // One millisecond early, just the waves before this one lie open: for wave 2 of the deck
        // that is 16 cards. The first card of this wave is already flipping.
        EXPECT_EQ(Count("is-turned"), static_cast<std::size_t>(k * row.Wave)) << "wave " << k;
        EXPECT_TRUE(CardHas(static_cast<std::size_t>(k * row.Wave), "is-flipping")) << "wave " << k;
        to(turnAt);
        // The minimum matters for the last wave of the deck, where 7 * 8 = 56 is more than the 52
        // cards there are.
        EXPECT_EQ(Count("is-turned"), static_cast<std::size_t>(std::min((k + 1) * row.Wave, row.Cards)))
            << "wave " << k;
    }
    // For five cards turned one by one this is 4 cadences, a half and one more, so 5.5 cadences
    // after the answer.
    const int64_t settleAt = (waves - 1) * cadence + half + cadence;
    to(settleAt - 1);
    EXPECT_EQ(screen->State(), CardFindingBetState::Finding);
    to(settleAt);
    EXPECT_EQ(screen->State(), CardFindingBetState::Settled);
    EXPECT_EQ(Count("is-flipping"), 0U);
}

INSTANTIATE_TEST_SUITE_P(Boards, CardFindingWaves,
                         ::testing::Values(WaveRow{"FiveCardByCard", "layout-5", 5, 1},
                                           WaveRow{"TwentyInPairs", "layout-20", 20, 2},
                                           WaveRow{"TheDeckInEights", "layout-52", 52, 8}),
                         TestNames::From(&WaveRow::Why));

TEST_F(CardFindingFlow, EveryChoiceIsIgnoredWhileABetIsInFlight)
{
    Tap(1);
    Press("slip-action");
    // No reply is given in this test, so the bet stays in flight through everything below.
    ASSERT_EQ(screen->State(), CardFindingBetState::Finding);
    for (const char* name :
         {"slip-action", "slip-minus", "slip-plus", "layout-3", "layout-52", "picks-clear"})
        EXPECT_FALSE(Enabled(name)) << name;
    // Pressed as well as checked for being disabled, because a press here can reach the screen
    // even when the button is disabled. The screen has to drop the choice itself, or the board
    // could differ from the bet already sent.
    Press("slip-plus");
    Press("slip-double");
    Press("layout-10");
    Press("picks-clear");
    Tap(2);
    Press("slip-action");
    EXPECT_EQ(screen->Stake(), Decimal(100));
    EXPECT_EQ(screen->Layout(), 5);
    EXPECT_EQ(screen->Picks(), (std::set<int32_t>{1}));
    EXPECT_EQ(client->Bets.size(), 1U);
}

// A reply and what the settled screen should show for it. Remembered is the number of bets
// expected in the history and as chips, 0 or 1 after a single play.
struct SettleRow
{
    const char* Why;
    CardFindingResult Result;
    const char* Status;
    const char* StatusModifier; // empty: none
    const char* Stamp;
    const char* Payout;
    std::size_t Remembered;
};

CardFindingResult Voided()
{
    // The prize is at 4, away from the named cards, so without the flag this would read as a plain
    // loss. The balance is back at the full 1000.
    CardFindingResult r = Answer(5, {1, 2}, 4, "0.0000", "1000.0000");
    r.Voided = true;
    return r;
}

class CardFindingSettle : public CardFindingFlow, public ::testing::WithParamInterface<SettleRow>
{
};

TEST_P(CardFindingSettle, TheSettlementReadsTheAnswer)
{
    const SettleRow& row = GetParam();
    // Play names the given cards, bets and runs on to the settlement.
    Play(row.Result, {1, 2});
    ASSERT_EQ(screen->State(), CardFindingBetState::Settled);
    EXPECT_EQ(Text("status"), row.Status);
    // The comparison goes through string_view because two char pointers would compare addresses,
    // not text. A row with an empty modifier matches neither class, so both must be absent.
    for (const char* modifier : {"cf-screen__status--win", "cf-screen__status--loss"})
        EXPECT_EQ(Has("status", modifier), std::string_view(modifier) == row.StatusModifier) << modifier;
    EXPECT_TRUE(Has("stamp", row.Stamp));
    EXPECT_EQ(Text("payout"), row.Payout);
    EXPECT_EQ(Has("payout", "is-shown"), std::string_view(row.Payout) != "");
    EXPECT_EQ(screen->Memory().History().size(), row.Remembered);
    EXPECT_EQ(Chips().size(), row.Remembered);
    // The expected figure comes from the reply, not from the 1000 the fixture answered at the
    // start.
    EXPECT_EQ(Text("balance-amount"), Money::BalanceFigure(Decimal::Parse(row.Result.Balance)));
    EXPECT_TRUE(Enabled("slip-action")) << "the same cards can be played again";
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, CardFindingSettle,
    ::testing::Values(SettleRow{"AWinNamesThePrizeCard", Answer(5, {1, 2}, 2, "1.9000"),
                                "FOUND IT \u00b7 CARD 3", "cf-screen__status--win", "cf-screen__stamp--won",
                                "1.90\u00d7  \u00b7  \u20b9190.00", 1},
                      SettleRow{"ALossNamesWhereThePrizeWas", Answer(5, {1, 2}, 0, "0.0000"),
                                "PRIZE WAS CARD 1", "cf-screen__status--loss", "cf-screen__stamp--lost", "",
                                1},
                      SettleRow{"ALossWithoutAPrizePositionNamesNoCard", Answer(5, {1, 2}, -1, "0.0000"),
                                "NOT FOUND", "cf-screen__status--loss", "cf-screen__stamp--lost", "", 1},
                      SettleRow{"AVoidedBetIsNeitherWonNorLostNorRemembered", Voided(),
                                "BET VOIDED \u00b7 STAKE RETURNED", "", "cf-screen__stamp--void", "", 0}),
    TestNames::From(&SettleRow::Why));

// A reply without a balance must neither show a balance of nothing nor leave the bet's stake on
// screen for good: the shown figure waits for the wallet, asked again once the bet has settled.
TEST_F(CardFindingFlow, AReplyWithoutABalanceKeepsTheShownOneUntilTheWalletSays)
{
    // Noted before the play, so the test counts one further ask and doesn't depend on how many the
    // opening made.
    const int asked = client->BalanceAsks;
    // The last argument is the reply's balance, left empty here.
    Play(Answer(5, {1, 2}, 2, "1.9000", ""), {1, 2});
    ASSERT_EQ(screen->State(), CardFindingBetState::Settled);
    EXPECT_EQ(Text("balance-amount"), Money::BalanceFigure(Decimal(1000))) << "as it was";
    ASSERT_EQ(client->BalanceAsks, asked + 1) << "the wallet is read again";
    // The start less the stake plus the payout: 1000 - 100 + 190 = 1090.
    client->AnswerBalance("1090.0000");
    EXPECT_EQ(Text("balance-amount"), Money::BalanceFigure(Decimal(1090)));
}

TEST_F(CardFindingFlow, TheTurnedBoardMarksHitsMissesAndThePrize)
{
    // Cards 1 and 2 are named and the prize is at 2, which gives a hit, a miss and three
    // bystanders on one board.
    Play(Answer(5, {1, 2}, 2, "2.4250"), {1, 2});
    // The named prize card.
    for (const char* cls : {"is-turned", "is-prize", "is-hit"})
        EXPECT_TRUE(CardHas(2, cls)) << cls;
    // A named card without the prize.
    EXPECT_TRUE(CardHas(1, "is-miss"));
    EXPECT_FALSE(CardHas(1, "is-prize"));
    // Unnamed cards.
    for (std::size_t i : {0U, 3U, 4U}) {
        EXPECT_TRUE(CardHas(i, "is-idle-card")) << i;
        EXPECT_FALSE(CardHas(i, "is-miss")) << i;
    }
    EXPECT_EQ(Count("is-prize"), 1U);

    // An unnamed prize shows only its star.
    Play(Answer(5, {1, 2}, 4, "0.0000"));
    // No cards were passed to this play, so it runs on the two still named. The prize is now
    // outside them, and its card is neither a hit nor one of the idle cards.
    EXPECT_TRUE(CardHas(4, "is-prize"));
    EXPECT_FALSE(CardHas(4, "is-hit"));
    EXPECT_FALSE(CardHas(4, "is-idle-card"));
    EXPECT_EQ(client->Bets.size(), 2U);
    EXPECT_EQ(client->Bets[1].Picks, (std::vector<int32_t>{1, 2})) << "FIND again plays the same cards";

    // A voided bet lost nothing: no named card reads as a miss.
    Play(Voided());
    // Cards 1 and 2 are still named and the prize is at 4, so in a lost bet both would be misses.
    EXPECT_EQ(Count("is-turned"), 5U);
    EXPECT_EQ(Count("is-miss"), 0U);
    EXPECT_EQ(Count("is-hit"), 0U);
    EXPECT_TRUE(CardHas(4, "is-prize"));
}

TEST_F(CardFindingFlow, ALossFlashesTheLossWashForTheNormalDuration)
{
    Tap(1);
    Press("slip-action");
    client->AnswerBet(Answer(5, {1}, 0, "0.0000"));
    Run(RevealMs());
    // Step to the settlement, then look at the wash.
    for (int i = 0; i < 2000 && screen->State() != CardFindingBetState::Settled; ++i)
        Frame(1);
    ASSERT_EQ(screen->State(), CardFindingBetState::Settled);
    EXPECT_TRUE(Has("loss-wash", "is-washing"));
    Run(NormalMs() + 16);
    EXPECT_FALSE(Has("loss-wash", "is-washing"));
}

TEST_F(CardFindingFlow, AFailedBetShowsItsTextAfterTheBeatAndKeepsTheChoices)
{
    Press("layout-10");
    Tap(4);
    Tap(7);
    Press("slip-plus");
    Press("slip-action");
    // The refusal is in long before the beat ends, so the checks below show that an error waits
    // for the beat as a good reply does.
    client->AnswerBet(Refused("stake_out_of_range", "Stakes run from 10 to 10000."));
    Run(RevealMs() - 40);
    EXPECT_EQ(Text("slip-error"), "") << "not before the beat";
    EXPECT_EQ(screen->State(), CardFindingBetState::Finding);
    // The earlier run stopped 40 ms short, so these 64 ms end 24 ms past the beat.
    Run(64);
    EXPECT_EQ(screen->State(), CardFindingBetState::Idle);
    EXPECT_EQ(Text("slip-error"), "Stakes run from 10 to 10000.");
    EXPECT_EQ(Text("status"), CardFindingRules::kNameYourCards);
    EXPECT_EQ(screen->Layout(), 10);
    EXPECT_EQ(screen->Picks(), (std::set<int32_t>{4, 7}));
    // The opening 100 and one plus of 10. The failed bet must not put any choice back to its
    // start.
    EXPECT_EQ(screen->Stake(), Decimal(110));
    EXPECT_EQ(Count("is-turned"), 0U);
    EXPECT_EQ(Count("is-scanning"), 0U);
    EXPECT_TRUE(Enabled("slip-action"));
    EXPECT_TRUE(screen->Memory().History().empty()) << "a failed bet is not remembered";
    // The text stays through a layout change and goes with the next bet.
    Press("layout-5");
    // The layout change drops the named cards but leaves the refusal readable. Naming a card on
    // the new board is what clears it.
    EXPECT_NE(Text("slip-error"), "");
    Tap(0);
    EXPECT_EQ(Text("slip-error"), "");
}

TEST_F(CardFindingFlow, AReplyAfterTheLayerClosedChangesNothing)
{
    Tap(1);
    Press("slip-action");
    // Kept in a local before the layer closes, so that the reply can still be delivered after the
    // client is disposed.
    auto late = client->PendingBet;
    layer->SetActive(false);
    EXPECT_TRUE(client->Disposed);
    // Called directly, past the disposed client, so it is up to the screen to ignore it.
    late(Answer(5, {1}, 1, "4.8500"));
    // As long as a whole settlement would take. A check made at once could pass just because the
    // bet had not yet come to be remembered.
    Run(RevealMs() + TurnMs(5) + 16 * 6);
    EXPECT_TRUE(screen->Memory().History().empty());
}

TEST_F(CardFindingFlow, TheWinsLineShowsTheFirstThreeWinsWithAPayout)
{
    // Builds one entry of the feed for this game; the rows differ in name and payout.
    auto win = [](std::string name, std::string payout) {
        Models::FeedWinEvent w;
        w.DisplayName = std::move(name);
        w.GameSlug = "card_finding";
        w.Payout = std::move(payout);
        w.Currency = "INR";
        return w;
    };
    // The entry without a payout is skipped and uses up no place, so meena still gets the third
    // one and dev is left out. Payouts are shown with two decimals however they were sent: 48.5
    // becomes 48.50.
    client->AnswerWins({win("asha", "120.0000"), win("blank", ""), win("ravi", "48.5"), win("meena", "900"),
                        win("dev", "10")});
    EXPECT_TRUE(Has("wins", "is-shown"));
    EXPECT_EQ(Text("wins-line"),
              "asha \u20b9120.00   \u00b7   ravi \u20b948.50   \u00b7   meena \u20b9900.00");
}

// ---- mends

class CardFindingUnknownBalance : public Testing::CardFindingWorld
{
protected:
    // Opens without answering the balance, so the first read is still pending when the test
    // starts.
    void SetUp() override { Open(); }
};

TEST_F(CardFindingUnknownBalance, AnUnknownBalanceIsRetriedShownAsUnavailableAndLeavesTheStakeToTheServer)
{
    EXPECT_EQ(Text("balance-amount"), Money::kNoFigure);
    EXPECT_EQ(Text("slip-hint"), CardFindingScreen::kBalanceUnknown);
    EXPECT_FALSE(screen->Balance().has_value()) << "unknown, not zero";
    client->AnswerBalance(""); // the read failed
    // The retry delay and 32 ms more, so the second read has gone out by the time it is counted.
    Run(Client::Framework::BalanceWatch::RetryMs + 32);
    EXPECT_EQ(client->BalanceAsks, 2) << "asked again";
    // The bet goes to the server, which decides the stake.
    Tap(1);
    Press("slip-action");
    ASSERT_EQ(client->Bets.size(), 1U);
    EXPECT_EQ(Text("slip-error"), "");
    client->AnswerBet(Refused("insufficient_funds", "no"));
    Run(RevealMs() + 32);
    // The server's own words, here "no", are not shown for this code; the screen puts its text for
    // a short balance in their place.
    EXPECT_EQ(Text("slip-error"), CardFindingRules::kNotEnoughBalance);
    // Once known, the balance refuses the stake locally.
    client->AnswerBalance("50.0000");
    EXPECT_EQ(Text("balance-amount"), "50.00");
    // The cards and the stake of 100 are unchanged from the refused bet. What differs is the known
    // balance of 50, so the count of bets stays at one.
    Press("slip-action");
    EXPECT_EQ(client->Bets.size(), 1U) << "a stake of 100 over 50 sends nothing";
    EXPECT_EQ(Text("slip-error"), CardFindingRules::kNotEnoughBalance);
}

// While the realtime link is down a figure may be stale: the balance read is kept for the stake but
// the pill and the slip keep what the trust watch left. The screen asks its context, never the
// process's trust.
struct TrustRow
{
    const char* Why;
    // ContextTrusts is what the screen should follow. ProcessTrusts is there to differ from it, so
    // that a screen reading the wrong one fails a row.
    bool ContextTrusts;
    bool ProcessTrusts;
    bool Shown;
};

class CardFindingTrust : public Testing::CardFindingWorld, public ::testing::WithParamInterface<TrustRow>
{
};

TEST_P(CardFindingTrust, ABalanceReadIsShownOnlyWhileTheContextTrustsIt)
{
    balanceTrusted = GetParam().ContextTrusts;
    // A named local, so that it lives until the test ends; a temporary would be gone at the end of
    // this statement.
    const Games::Testing::ProcessBalanceTrust process(GetParam().ProcessTrusts);
    Open();
    // An ASSERT that fails inside a helper leaves just the helper, so the test has to stop itself
    // before it uses a screen that may not be there.
    ASSERT_FALSE(HasFatalFailure());
    // Taken after opening and before the read is answered. The untrusted case compares with these
    // and not with fixed texts, because what stood there before is exactly what must stay.
    const std::string pill = Text("balance-amount");
    const std::string hint = Text("slip-hint");
    client->AnswerBalance("500.0000");
    EXPECT_EQ(screen->Balance(), Decimal(500)) << "kept either way";
    if (GetParam().Shown) {
        EXPECT_EQ(Text("balance-amount"), Money::BalanceFigure(Decimal(500)));
        EXPECT_EQ(Text("slip-hint"), Money::BalanceLine(Decimal(500)));
    } else {
        EXPECT_EQ(Text("balance-amount"), pill);
        EXPECT_EQ(Text("slip-hint"), hint);
    }
    Press("slip-max");
    // Max goes by the kept balance, so it reaches 500 even in the row where that figure is not on
    // screen.
    EXPECT_EQ(screen->Stake(), Decimal(500)) << "the kept balance caps the stake";
}

INSTANTIATE_TEST_SUITE_P(Trust, CardFindingTrust,
                         ::testing::Values(TrustRow{"ATrustedContextShowsTheFigure", true, true, true},
                                           TrustRow{"AnUntrustedContextKeepsItUnshown", false, true, false},
                                           TrustRow{"TheProcessTrustIsNotTheScreens", true, false, true}),
                         TestNames::From(&TrustRow::Why));

// In demo play a refused deal tells the screen's demo view that the credits ran out only when the
// view reads the refusal's code so; any other refusal notes nothing.
struct OutOfCreditsRow
{
    // Notes is how often the demo view should be told, so a second telling for one refusal fails
    // too.
    const char* Why;
    const char* Code;
    int Notes;
};

class CardFindingOutOfCredits : public Testing::CardFindingWorld,
                                public ::testing::WithParamInterface<OutOfCreditsRow>
{
};

TEST_P(CardFindingOutOfCredits, ARefusedDealNotesOutOfCreditsOnlyWhenTheDemoViewReadsItSo)
{
    auto demo = std::make_shared<Client::Framework::Testing::FakeDemoView>();
    demo->Credits = Decimal(1000);
    // Set before Open, so that the screen is in demo play from its start.
    context.Demo = demo;
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Tap(1);
    Press("slip-action");
    ASSERT_EQ(client->Bets.size(), 1U);
    client->AnswerBet(Refused(GetParam().Code));
    // A refusal takes effect when the beat ends, so the note can't be expected earlier.
    Run(RevealMs() + 32);
    EXPECT_EQ(screen->State(), CardFindingBetState::Idle);
    EXPECT_EQ(demo->OutOfCredits, GetParam().Notes);
}

INSTANTIATE_TEST_SUITE_P(Codes, CardFindingOutOfCredits,
                         ::testing::Values(OutOfCreditsRow{"TheCreditsRunOut", "demo_credits_exhausted", 1},
                                           OutOfCreditsRow{"AnotherRefusal", "stake_out_of_range", 0}),
                         TestNames::From(&OutOfCreditsRow::Why));

// The screen writes its amounts as its context does, whatever the process's demo play and wallet
// say: credits while the context's demo view plays, no figure without the context's wallet.
class CardFindingAmounts : public Testing::CardFindingWorld
{
};

TEST_F(CardFindingAmounts, AreCreditsWhileTheContextsDemoViewPlays)
{
    auto demo = std::make_shared<Client::Framework::Testing::FakeDemoView>();
    demo->Credits = Decimal(1000);
    context.Demo = demo;
    Open();
    ASSERT_FALSE(HasFatalFailure());
    // No balance is answered in this test: the figure comes from the demo view's credits.
    EXPECT_EQ(Text("slip-hint"), "Demo 1000.00 CREDITS");
    EXPECT_EQ(Text("slip-action-value"), Money::Credits(screen->Stake()));
}

TEST_F(CardFindingAmounts, ShowNoFigureWithoutTheContextsWallet)
{
    // Replaced before Open. The balance read is still answered below, which shows that a missing
    // wallet hides the figure and doesn't drop the value.
    context.HasWallet = [] { return false; };
    Open();
    ASSERT_FALSE(HasFatalFailure());
    client->AnswerBalance("500.0000");
    EXPECT_EQ(screen->Balance(), Decimal(500)) << "kept for the stake";
    EXPECT_EQ(Text("balance-amount"), Money::kNoFigure);
    EXPECT_EQ(Text("slip-hint"), "");
    EXPECT_EQ(Text("slip-action-value"), Money::Amount(screen->Stake())) << "a stake still reads in money";
}

} // namespace
} // namespace Casino::Games::CardFinding
