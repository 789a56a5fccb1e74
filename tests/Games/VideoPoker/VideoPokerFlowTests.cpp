// The video poker screen's flow on the manual clock over a scripted client: the stake rules, the
// deal and draw joined with their reveal beat, holds, lamps and shelves, settlement on the glass
// and the verdict row, the resume of an open hand, refusals and their texts, the run history and
// the social line; and two mends: an unknown balance is not zero, and a voided or vanished hand
// is never a loss.
#include "VideoPokerTestWorld.h"

#include "Platform/Ui/TapKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

namespace Casino::Games::VideoPoker {
namespace {

using Platform::Decimal;
using Testing::Dealt;
using Testing::Drawn;
using Testing::Refused;

class VideoPokerFlow : public Testing::VideoPokerWorld
{
protected:
    // Opens the screen but tells it no balance, so tests that need a known one call KnowBalance
    // themselves.
    void SetUp() override { Open(); }
};

// ---- stake

struct StakeRow
{
    const char* Why;
    // Bounds are given as the client reports them, as text. A bound of "0.0000" means that none is
    // known and sets no limit.
    const char* Min;
    const char* Max;
    const char* Balance;
    // Presses that bring the stake to its start, then the press under test.
    std::vector<std::string> Setup;
    // Kept apart from the setup so that a row shows which button's rule it is about.
    std::string Press;
    Decimal Expected;
};

// The world is already a test fixture, so the parameter comes in through the interface class;
// TestWithParam would bring a second Test base.
class VpStakeRules : public Testing::VideoPokerWorld, public ::testing::WithParamInterface<StakeRow>
{
};

TEST_P(VpStakeRules, ClampToTheBoundsAndAKnownBalance)
{
    Open();
    const StakeRow& row = GetParam();
    client->AnswerBounds(row.Min, row.Max);
    KnowBalance(row.Balance);
    // A frame passes before the first press, so that the bounds and the balance are in place when
    // the buttons start to clamp.
    Frame();
    for (const std::string& press : row.Setup)
        Press(press);
    Press(row.Press);
    EXPECT_EQ(screen->Stake(), row.Expected);
    // The slip has to show the same stake that the screen holds, in the money format used for
    // display.
    EXPECT_EQ(Text("slip-amount"), Client::Feel::Money::ToDisplay(row.Expected));
}

// The stake starts at 20. Plus 20 makes 40, and doubling would give 80 but stops at the balance of
// 50. Halving goes 20, 10, 5 and then stays at 5. With a balance of 3 under the minimum of 5 no
// stake would fit, so the balance is left out and two presses of plus 20 reach 60.
INSTANTIATE_TEST_SUITE_P(
    Cases, VpStakeRules,
    ::testing::Values(
        StakeRow{"max takes the balance", "5.0000", "100.0000", "50.0000", {}, "slip-max", Decimal(50)},
        StakeRow{"double stops at the balance",
                 "5.0000",
                 "100.0000",
                 "50.0000",
                 {"slip-plus20"},
                 "slip-double",
                 Decimal(50)},
        StakeRow{"half stops at the minimum",
                 "5.0000",
                 "100.0000",
                 "50.0000",
                 {"slip-half", "slip-half", "slip-half"},
                 "slip-half",
                 Decimal(5)},
        StakeRow{"max takes the upper bound under a larger balance",
                 "5.0000",
                 "100.0000",
                 "900.0000",
                 {},
                 "slip-max",
                 Decimal(100)},
        StakeRow{"a balance under the minimum does not cap",
                 "5.0000",
                 "100.0000",
                 "3.0000",
                 {"slip-plus20"},
                 "slip-plus20",
                 Decimal(60)},
        StakeRow{"minus stops at a learnt minimum",
                 "10.0000",
                 "0.0000",
                 "900.0000",
                 {"slip-minus", "slip-minus"},
                 "slip-minus",
                 Decimal(10)}),
    TestNames::From(&StakeRow::Why));

TEST_F(VideoPokerFlow, BoundsOfZeroKeepTheFallbackAndTheLimitsReadBothEnds)
{
    // The two bounds are taken separately: the zero leaves the built-in minimum of 5 in place,
    // while the 500 is used as the maximum.
    client->AnswerBounds("0.0000", "500.0000");
    Frame();
    const std::string five = Client::Feel::Money::Amount(Decimal(5));
    const std::string top = Client::Feel::Money::Amount(Decimal(500));
    EXPECT_EQ(Text("slip-limits"), five + "  \u2014  " + top);
    KnowBalance();
    // Four presses are enough to come down from 20 and meet the minimum.
    Press("slip-minus");
    Press("slip-minus");
    Press("slip-minus");
    Press("slip-minus");
    EXPECT_EQ(screen->Stake(), Decimal(5)) << "the fallback minimum holds";
}

// ---- the deal, the beat and the mends of an unknown balance

TEST_F(VideoPokerFlow, AKnownBalanceCapsTheStakeThatIsDealt)
{
    KnowBalance("10.0000");
    // The order matters: the balance is already known when the bounds arrive, and their arrival
    // clamps the stake from 20 to 10. The zero maximum adds no limit of its own.
    client->AnswerBounds("1.0000", "0.0000");
    Frame();
    EXPECT_EQ(screen->Stake(), Decimal(10)) << "the bounds re-clamp the default to the balance";
    // One step up would pass the balance of 10, so the press leaves the stake where it is.
    Press("slip-plus");
    EXPECT_EQ(screen->Stake(), Decimal(10));
    Press("slip-action");
    ASSERT_EQ(client->Deals.size(), 1U);
    EXPECT_EQ(client->Deals[0], "10.0000");
}

TEST_F(VideoPokerFlow, ABalanceUnderTheDefaultStakeSaysSoAndSendsNothing)
{
    // A balance of 1 lies under the minimum of 5 and does not cap, so the stake remains at 20 and
    // the deal itself has to be stopped.
    KnowBalance("1.0000");
    Frame();
    Press("slip-action");
    // The screen refuses this deal without asking the client, because a known balance is enough to
    // decide it.
    EXPECT_TRUE(client->Deals.empty());
    EXPECT_EQ(Text("slip-error"), "Not enough balance for this bet.");
    EXPECT_TRUE(Has("slip", "is-error"));
    EXPECT_EQ(screen->State(), VpState::Idle);
}

TEST_F(VideoPokerFlow, AnUnknownBalanceIsNotZeroItIsAskedAgainAndTheServerDecides)
{
    // Nothing has reported a balance yet, and the pill shows a dash where a zero would read as an
    // empty wallet.
    EXPECT_EQ(Text("balance-amount"), "\u2014");
    EXPECT_EQ(Text("slip-hint"), "Balance unavailable");
    EXPECT_TRUE(Has("balance-pill", "is-unknown"));
    const int asked = client->BalanceAsks;
    client->PendingBalance = nullptr; // the read failed: the client reports nothing
    // Runs a little past the retry interval, so that the timer falls due within the run.
    Run(VideoPokerScreen::BalanceRetryMs + 32);
    EXPECT_GT(client->BalanceAsks, asked) << "asked again";

    // The check against the balance applies to a known one only. Without it the press sends the
    // stake as it stands.
    Press("slip-action");
    ASSERT_EQ(client->Deals.size(), 1U) << "the deal is the server's to refuse";
    EXPECT_EQ(client->Deals[0], "20.0000");
    client->AnswerDeal(Refused("insufficient_funds", "Not enough balance."));
    // The refusal is already in, but it shows only after the reveal beat has passed, so the clock
    // must run that far first.
    Run(RevealMs() + 32);
    EXPECT_EQ(Text("slip-error"), "Not enough balance for this bet.");
    EXPECT_EQ(screen->State(), VpState::Idle);
    EXPECT_EQ(Text("status"), "READY");

    KnowBalance("250.0000");
    Frame();
    EXPECT_EQ(Text("balance-amount"), "250.00");
    EXPECT_FALSE(Has("balance-pill", "is-unknown"));
    const int known = client->BalanceAsks;
    // Two whole intervals, so a retry timer left running would have shown itself.
    Run(2 * VideoPokerScreen::BalanceRetryMs);
    EXPECT_EQ(client->BalanceAsks, known) << "a known balance is not asked again";
}

TEST_F(VideoPokerFlow, AReplyWaitsForTheBeatAndTheBeatWaitsForTheReply)
{
    KnowBalance();
    Press("slip-action");
    EXPECT_EQ(screen->State(), VpState::Dealing);
    EXPECT_EQ(Text("status"), "DEALING");
    // The button is disabled while a request is out, so a second press cannot start another deal.
    EXPECT_FALSE(Enabled("slip-action"));
    client->AnswerDeal(Dealt());
    // One frame is far shorter than the beat, which shows that the answer alone does not move the
    // state.
    Frame();
    EXPECT_EQ(screen->State(), VpState::Dealing) << "the answer waits for the beat";
    Run(RevealMs());
    EXPECT_EQ(screen->State(), VpState::Holding);

    Press("slip-action");
    EXPECT_EQ(screen->State(), VpState::Drawing);
    // For the draw the order is turned round: the beat runs out first and the state must still
    // wait.
    Run(RevealMs() + 64);
    EXPECT_EQ(screen->State(), VpState::Drawing) << "the beat waits for the answer";
    client->AnswerDraw(Drawn("three_of_a_kind", "3.0000", "60.0000"));
    // With the beat already over, a single frame after the answer is enough to settle.
    Frame();
    EXPECT_EQ(screen->State(), VpState::Settled);
}

TEST_F(VideoPokerFlow, ADealtHandHoldsAndTheActionCountsWhatWillBeDrawn)
{
    KnowBalance();
    // The third argument is the category of the dealt cards, which the note above the hand then
    // names.
    DealTo(Dealt({"Kh", "Kd", "4c", "7s", "9d"}, "42", std::string("jacks_or_better")));
    EXPECT_EQ(Text("status"), "HOLD, THEN DRAW");
    EXPECT_TRUE(Has("phase", "vp-screen__phase--live"));
    EXPECT_TRUE(Text("deck-note").starts_with("The deal is already JACKS OR BETTER.")) << Text("deck-note");
    // Nothing is held yet, so drawing now would replace all five cards.
    EXPECT_EQ(Text("slip-action-label"), "DRAW FIVE");
    EXPECT_EQ(Text("slip-action-value"), "");
    EXPECT_TRUE(Has("slip", "is-holding"));
    EXPECT_EQ(Text("verdict-name"), "DRAWING 5");
    // During a hand the payout field shows the stake that is in play.
    EXPECT_EQ(Text("payout"), Client::Feel::Money::Amount(Decimal(20)) + " IN");

    // Stake buttons in play change nothing.
    Press("slip-plus20");
    EXPECT_EQ(screen->Stake(), Decimal(20));

    struct Step
    {
        int Slot;
        const char* Label;
        const char* Verdict;
    };
    // The taps add up: slot 0, then 1, then 2 stay held, so the number still to draw goes from 4
    // to 2.
    for (const Step& step :
         {Step{0, "DRAW 4", "DRAWING 4"}, Step{1, "DRAW 3", "DRAWING 3"}, Step{2, "DRAW 2", "DRAWING 2"}}) {
        screen->TapSlot(step.Slot);
        EXPECT_EQ(Text("slip-action-label"), step.Label);
        EXPECT_EQ(Text("verdict-name"), step.Verdict);
    }
    screen->TapSlot(2);
    EXPECT_EQ(Text("slip-action-label"), "DRAW 3") << "a second tap releases";
    // Slots 2, 3 and 4 join the two already held. With all five kept there is nothing left to
    // draw, and the label changes from a count to standing.
    screen->TapSlot(2);
    screen->TapSlot(3);
    screen->TapSlot(4);
    EXPECT_EQ(Text("slip-action-label"), "STAND \u2014 DRAW NONE");
    EXPECT_EQ(Text("verdict-name"), "STANDING ON FIVE");
    // Released again so that the draw goes out with slots 0 and 1 alone, as the sent holds below
    // expect.
    screen->TapSlot(2);
    screen->TapSlot(3);
    screen->TapSlot(4);

    Press("slip-action");
    ASSERT_EQ(client->Draws.size(), 1U);
    EXPECT_EQ(client->Draws[0].first, "42");
    EXPECT_EQ(client->Draws[0].second, (std::vector<bool>{true, true, false, false, false}));
    client->AnswerDraw(Drawn("three_of_a_kind", "3.0000", "60.0000"));
    // The time covers the reveal beat and the settlement after it; the lamps and shelves are read
    // once that has been painted.
    Run(RevealMs() + SettleMs() + 64);
    ASSERT_TRUE(screen->SettlePainted());
    // The shelves tell what each slot kept or what it was.
    auto lamp = [&](int i) {
        // Looked up inside the slot, since the same class is used in all five.
        return Find("slot-" + std::to_string(i))->Q<Platform::Ui::Label>({}, "vp-screen__lamp-label")->Text();
    };
    auto shelf = [&](int i, std::string_view cls) {
        return Find("slot-" + std::to_string(i))->Q<Platform::Ui::Label>({}, cls)->Text();
    };
    EXPECT_EQ(lamp(0), "HELD");
    EXPECT_EQ(shelf(0, "vp-screen__shelf-label"), "KEPT");
    EXPECT_TRUE(Has("slot-1", "vp-screen__slot--kept"));
    EXPECT_EQ(lamp(2), "DREW");
    EXPECT_EQ(shelf(2, "vp-screen__shelf-label"), "WAS");
    // The shelf under a replaced card keeps the rank that lay there before: slot 2 held the 4c and
    // slot 3 the 7s.
    EXPECT_EQ(shelf(2, "vp-screen__shelf-rank"), "4");
    EXPECT_EQ(shelf(3, "vp-screen__shelf-rank"), "7");
    EXPECT_FALSE(Has("slot-2", "vp-screen__slot--kept"));
}

TEST_F(VideoPokerFlow, TappingASlotOutsideAHandDoesNothing)
{
    // The slot is tapped through the screen and not by a click, so it is the screen's own check on
    // the state that is tested here, not the disabled element below.
    screen->TapSlot(0);
    EXPECT_EQ(screen->Holds(), (std::array<bool, 5>{}));
    auto lamp = Find("slot-0")->Q<Platform::Ui::Label>({}, "vp-screen__lamp-label");
    EXPECT_EQ(lamp->Text(), "SAMPLE") << "the sample hand shows until the first deal";
    EXPECT_TRUE(Text("deck-note").starts_with("A sample hand")) << Text("deck-note");
    EXPECT_FALSE(Find("slot-0")->EnabledSelf());
}

// ---- card sizing

struct SizeRow
{
    const char* Why;
    // Height of the whole row, from which the lamp and shelf with their margins are taken.
    float RowHeight;
    // Height given to the card-floor element. When it is more than the row leaves for a card, the
    // card may grow to it.
    float FloorHeight;
    float Expected;
};

class VpCardSizing : public Testing::VideoPokerWorld, public ::testing::WithParamInterface<SizeRow>
{
};

// A row 500 wide with slot gaps of 10, lamps of 20 + 4 and shelves of 18 + 4: five cards of 92 fit
// its width, and the height left for a card decides when it is less.
TEST_P(VpCardSizing, FitFiveCardsToTheRow)
{
    Open();
    const SizeRow& row = GetParam();
    using Platform::Ui::Length;
    using Platform::Ui::PropertyId;
    Platform::Ui::Element* hand = Find("hand");
    // Sizes are set directly on the elements so that the sums below do not depend on the style
    // sheet. The minimum height and the shrinking are switched off, as either could change the row
    // height under test.
    hand->Style().SetWidth(Length::Px(500));
    hand->Style().SetHeight(Length::Px(row.RowHeight));
    hand->Style().Set(PropertyId::MinHeight, Length::Px(0));
    hand->Style().SetFlexShrink(0.0f);
    hand->Style().SetPaddings(Length::Px(0));
    for (auto* slot : hand->Query<Platform::Ui::Element>({}, "vp-screen__slot"))
        slot->Style().Set(PropertyId::MarginRight, Length::Px(10));
    for (auto* lamp : hand->Query<Platform::Ui::Element>({}, "vp-screen__lamp")) {
        lamp->Style().SetHeight(Length::Px(20));
        lamp->Style().Set(PropertyId::MarginBottom, Length::Px(4));
    }
    for (auto* shelf : hand->Query<Platform::Ui::Element>({}, "vp-screen__shelf")) {
        shelf->Style().SetHeight(Length::Px(18));
        shelf->Style().Set(PropertyId::MarginTop, Length::Px(4));
    }
    Find("card-floor")->Style().SetHeight(Length::Px(row.FloorHeight));
    // Gives the layout and the sizing that follows from it a few frames to come to rest.
    Run(64);
    EXPECT_FLOAT_EQ(screen->CardWidth(), row.Expected);
}

// Width: 500 less four gaps of 10 is 460, a fifth of it 92; the margin after the last slot does
// not count. Height: 150 less 24 and 22 leaves 104, which gives a card 74 wide. A floor of 120
// gives 85, and one of 140 would pass 92 and is held there. A row of 40 leaves no height at all,
// and then the width decides alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, VpCardSizing,
    ::testing::Values(SizeRow{"the height left under the lamps limits the cards", 150, 0, 74},
                      SizeRow{"a row too short gives cards of the rows width", 40, 0, 92},
                      SizeRow{"a taller floor widens them up to the rows width", 150, 140, 92},
                      SizeRow{"a floor a little taller widens them to its own height", 150, 120, 85}),
    TestNames::From(&SizeRow::Why));

// ---- refusals

struct TextRow
{
    const char* Why;
    const char* Code;
    // What the server said. Most rows show that the screen puts its own words in its place.
    std::optional<std::string> Message;
    const char* Text;
};

class VpDealTexts : public Testing::VideoPokerWorld, public ::testing::WithParamInterface<TextRow>
{
};

TEST_P(VpDealTexts, ShowTheScreensWords)
{
    Open();
    const TextRow& row = GetParam();
    // The balance is left unknown, so the press is sent and the refusal can come from the scripted
    // answer.
    Press("slip-action");
    client->AnswerDeal(Refused(row.Code, row.Message));
    Run(RevealMs() + 32);
    EXPECT_EQ(Text("slip-error"), row.Text);
    EXPECT_EQ(screen->State(), VpState::Idle);
    EXPECT_EQ(Text("slip-action-label"), "DEAL") << "the stake stays on the slip";
}

// The server's message is shown for a stake out of range, where it can name the limits, and there
// is a fixed sentence for when it is missing. The other codes have fixed sentences whatever the
// message says, and an unknown code gets the general one.
INSTANTIATE_TEST_SUITE_P(
    Cases, VpDealTexts,
    ::testing::Values(TextRow{"insufficient funds", "insufficient_funds", "Not enough balance.",
                              "Not enough balance for this bet."},
                      TextRow{"a stake out of range with the servers message", "stake_out_of_range",
                              "Between 5 and 500.", "Between 5 and 500."},
                      TextRow{"a stake out of range without one", "stake_out_of_range", std::nullopt,
                              "That stake is outside this game's limits."},
                      TextRow{"an open hand that could not be resumed", "bet_already_open",
                              "Finish it first.", "A hand is still open here. Reopen the game to finish it."},
                      TextRow{"a timeout", "timeout", "slow", "The server took too long to answer."},
                      TextRow{"an unknown code", "self_excluded", "Closed.",
                              "Something went wrong. Try again."}),
    TestNames::From(&TextRow::Why));

TEST_F(VideoPokerFlow, ARefusedDealThatResumesShowsTheOpenHandAtOnceWithItsStake)
{
    KnowBalance();
    Press("slip-action");
    // The resumed hand comes back as the answer to the deal itself. Its id and its stake of 25
    // differ from what was asked, so the checks can tell that the screen took them from the view.
    VpView open = Dealt({"Qh", "Qd", "4c", "7s", "9d"}, "77");
    open.Stake = "25.0000";
    open.Holds = {true, true, false, false, false};
    open.Resumed = true;
    client->AnswerDeal(open);
    Run(RevealMs() + 32);
    EXPECT_EQ(screen->State(), VpState::Holding);
    // A resumed hand gets a status text of its own, where a freshly dealt one says HOLD, THEN
    // DRAW.
    EXPECT_EQ(Text("status"), "HAND STILL OPEN");
    EXPECT_EQ(screen->Stake(), Decimal(25));
    EXPECT_EQ(screen->BetId(), "77");
    EXPECT_EQ(Text("slip-action-label"), "DRAW 3") << "its holds are restored";
}

TEST_F(VideoPokerFlow, AFailedDrawKeepsTheHandItsBetAndItsHolds)
{
    KnowBalance();
    DealTo();
    screen->TapSlot(1);
    Press("slip-action");
    // A timeout does not say that the hand has ended, so the screen goes back to Holding and does
    // not drop it.
    client->AnswerDraw(Refused("timeout"));
    Run(RevealMs() + 32);
    EXPECT_EQ(screen->State(), VpState::Holding);
    EXPECT_EQ(Text("status"), "HOLD, THEN DRAW");
    EXPECT_EQ(Text("slip-error"), "The server took too long to answer.");
    // The hold made before the failed draw is still set, so the next press sends the same choice
    // for the same bet.
    EXPECT_EQ(screen->Holds(), (std::array<bool, 5>{false, true, false, false, false}));
    Press("slip-action");
    EXPECT_EQ(client->Draws.size(), 2U) << "the player can draw again";
    EXPECT_EQ(client->Draws[1].first, "42");
}

// A mend: a draw the server refuses because the hand has ended there would refuse every later
// draw too; the hand ends on the screen and the wallet is read again.
TEST_F(VideoPokerFlow, ADrawRefusedBecauseTheHandHasEndedLeavesNoDeadHand)
{
    KnowBalance();
    DealTo();
    // Counted after the deal, so that the requests made up to then are not taken for the one the
    // refusal must cause.
    const int asked = client->BalanceAsks;
    Press("slip-action");
    // The code is what separates this from a timeout: here the hand is given up and the slip
    // returns to DEAL.
    client->AnswerDraw(Refused("invalid_state", "The bet is already settled."));
    Run(RevealMs() + 32);
    EXPECT_EQ(screen->State(), VpState::Idle);
    EXPECT_EQ(Text("slip-error"), "This hand is no longer open.");
    EXPECT_EQ(Text("slip-action-label"), "DEAL");
    EXPECT_GT(client->BalanceAsks, asked);
    Press("slip-action");
    // The first of the two deals is the one made by DealTo.
    EXPECT_EQ(client->Deals.size(), 2U) << "the next press deals";
}

// ---- settlement

struct SettleRow
{
    const char* Why;
    std::optional<std::string> Category;
    std::optional<std::string> Multiplier;
    // Must be set in rows that leave PayoutText empty, because the test reads it there without a
    // check.
    std::optional<std::string> Payout;
    const char* Phase;
    const char* Verdict;
    const char* PayoutText; // empty: the payout's amount
    // A class expected on the verdict row; Chip and MultClass do the same for the newest trend
    // chip and the multiplier.
    const char* VerdictClass;
    const char* Chip;
    const char* MultClass;
};

class VpSettlement : public Testing::VideoPokerWorld, public ::testing::WithParamInterface<SettleRow>
{
};

TEST_P(VpSettlement, ReadsTheMultiplier)
{
    Open();
    const SettleRow& row = GetParam();
    KnowBalance();
    DealTo();
    DrawTo(Drawn(row.Category, row.Multiplier, row.Payout));
    EXPECT_EQ(Text("status"), row.Phase);
    EXPECT_EQ(Text("verdict-name"), row.Verdict);
    // Rows with an amount are compared in the screen's money format, worked out from the payout;
    // the row without a return gives its words directly.
    const std::string payout = std::string_view(row.PayoutText).empty()
                                   ? Client::Feel::Money::Amount(Client::Feel::Money::Parse(*row.Payout))
                                   : std::string(row.PayoutText);
    EXPECT_EQ(Text("payout"), payout);
    EXPECT_TRUE(Has("verdict", row.VerdictClass));
    EXPECT_TRUE(Has("mult", row.MultClass));
    // The lookup returns the first chip, so this also requires that the newest hand stands at the
    // front of the trend.
    auto chip = Find("trend")->Q<Platform::Ui::Element>({}, "vp-screen__chip");
    ASSERT_NE(chip, nullptr);
    EXPECT_TRUE(chip->HasClass(row.Chip)) << row.Chip;
    EXPECT_TRUE(chip->HasClass("is-latest"));
}

// The stake is 20, so the payouts are 20, 0, 30 and 180. A multiplier of exactly 1 has its own
// status and chip but still counts as won on the verdict row; zero hides the multiplier.
INSTANTIATE_TEST_SUITE_P(
    Cases, VpSettlement,
    ::testing::Values(
        SettleRow{"a multiplier of one gives the stake back", "jacks_or_better", "1.0000", "20.0000",
                  "STAKE BACK", "JACKS OR BETTER", "", "vp-screen__verdict--won", "is-even", "mult--low"},
        SettleRow{"zero is below a pair of jacks", "nothing", "0.0000", "0.0000", "BELOW A PAIR OF JACKS",
                  "NOTHING", "NO RETURN", "vp-screen__verdict--lost", "is-dead", "is-hidden"},
        SettleRow{"one and a half pays at the middle heat", "two_pair", "1.5000", "30.0000", "HAND PAYS",
                  "TWO PAIR", "", "vp-screen__verdict--won", "mult--mid", "mult--mid"},
        SettleRow{"a full house pays high", "full_house", "9.0000", "180.0000", "HAND PAYS", "FULL HOUSE", "",
                  "is-tier-high", "mult--high", "mult--high"}),
    TestNames::From(&SettleRow::Why));

TEST_F(VideoPokerFlow, TheGlassLightsThePayingRowAndKeepsWhatItLearnt)
{
    KnowBalance();
    // Finds a cell by the name it shows. A null result means that no cell has that name at the
    // moment, which matters for the cell whose name changes.
    auto cell = [&](std::string_view label) {
        for (auto* c : Find("board")->Query<Platform::Ui::Element>({}, "vp-screen__cell"))
            if (c->Q<Platform::Ui::Label>({}, "vp-screen__cell-name")->Text() == label) return c;
        return static_cast<Platform::Ui::Element*>(nullptr);
    };
    auto part = [&](std::string_view label, std::string_view cls) {
        // Uses the found cell without a check, so it must be called with a name that is on the
        // board.
        return cell(label)->Q<Platform::Ui::Label>({}, cls)->Text();
    };
    ASSERT_NE(cell("ROYAL FLUSH"), nullptr);
    ASSERT_NE(cell("RETURNS"), nullptr);
    // No hand has been settled, so there is no return to show yet.
    EXPECT_EQ(part("RETURNS", "vp-screen__cell-mult"), "\u2014");

    DealTo();
    DrawTo(Drawn("two_pair", "2.0000", "40.0000"));
    EXPECT_TRUE(cell("TWO PAIR")->HasClass("is-made"));
    EXPECT_EQ(part("TWO PAIR", "vp-screen__cell-tag"), "HIT");
    EXPECT_EQ(part("TWO PAIR", "vp-screen__cell-mult"), "2.00\u00d7");
    // The cell called RETURNS is found under the name PAID after a win and NO RETURN after a loss;
    // the next deal gives it the first name back.
    EXPECT_EQ(part("PAID", "vp-screen__cell-mult"), Client::Feel::Money::Amount(Decimal(40)));
    EXPECT_TRUE(cell("PAID")->HasClass("is-won"));

    // A new deal takes away the mark and the HIT tag of the last hand, but not the multiplier the
    // board has learnt from it.
    DealTo();
    EXPECT_FALSE(cell("TWO PAIR")->HasClass("is-made"));
    EXPECT_EQ(part("TWO PAIR", "vp-screen__cell-tag"), "");
    EXPECT_EQ(part("TWO PAIR", "vp-screen__cell-mult"), "2.00\u00d7") << "a learnt multiplier stays";
    ASSERT_NE(cell("RETURNS"), nullptr);

    // A row named only by its category is marked but teaches nothing.
    VpView noKey = Drawn("flush", "6.0000", "120.0000");
    // The multiplier is learnt under the payout key. Without one the category still says which row
    // to light, but its multiplier cell stays blank.
    noKey.PayoutKey = std::nullopt;
    DrawTo(noKey);
    EXPECT_TRUE(cell("FLUSH")->HasClass("is-made"));
    EXPECT_EQ(part("FLUSH", "vp-screen__cell-mult"), "");

    DealTo();
    DrawTo(Drawn("nothing", "0.0000", "0.0000"));
    EXPECT_EQ(Find("board")->Query<Platform::Ui::Element>({}, "is-made").size(), 0U)
        << "nothing marks no row";
    EXPECT_EQ(part("NO RETURN", "vp-screen__cell-mult"), "\u2014");
    EXPECT_TRUE(cell("NO RETURN")->HasClass("is-lost"));
}

// The mend of a voided hand: its stake came back, so it is neither shown nor counted as a loss.
TEST_F(VideoPokerFlow, AVoidedHandIsNoLossAndStaysOutOfTheRunsTotals)
{
    KnowBalance();
    DealTo();
    // An ordinary hand comes first, so that the totals have something in them which the voided
    // hand could change.
    DrawTo(Drawn("jacks_or_better", "1.0000", "20.0000"));
    DealTo();
    // Built as a reply for a void bet: no category, no multiplier, and a payout equal to the
    // stake.
    VpView voided = Drawn(std::nullopt, std::nullopt, "20.0000", "1000.0000");
    voided.Void = true;
    DrawTo(voided);
    EXPECT_EQ(Text("status"), "HAND VOID \u2014 STAKE RETURNED");
    EXPECT_EQ(Text("verdict-name"), "HAND VOID");
    // The usual marks of a loss are checked one by one, since a settled hand without a multiplier
    // could easily be taken for one.
    EXPECT_FALSE(Has("verdict", "vp-screen__verdict--lost"));
    EXPECT_FALSE(Has("deck", "is-lost"));
    EXPECT_FALSE(Has("wash", "vp-screen__wash--loss"));
    EXPECT_FALSE(Has("phase", "vp-screen__phase--lost"));
    auto chips = Find("trend")->Query<Platform::Ui::Element>({}, "vp-screen__chip");
    // The voided hand does get a chip, at the front; it is the totals that leave it out.
    ASSERT_EQ(chips.size(), 2U);
    EXPECT_TRUE(chips[0]->HasClass("is-void"));
    EXPECT_FALSE(chips[0]->HasClass("is-dead"));
    const std::string twenty = Client::Feel::Money::Amount(Decimal(20));
    // The figures are those of the first hand alone. Had the voided one been counted, the line
    // would read 2 hands, 40 in and 40 back.
    EXPECT_EQ(Text("run-net"), "1 HAND \u00b7 " + twenty + " IN \u00b7 " + twenty + " BACK");
    EXPECT_EQ(Text("slip-action-label"), "DEAL") << "the next hand deals as after any settlement";
}

TEST_F(VideoPokerFlow, TheRunKeepsTwelveChipsAndCountsEveryHand)
{
    // The balance is far above the stakes and repeated in each answer, so it never caps the stake
    // and all thirteen hands cost 20.
    KnowBalance("100000.0000");
    EXPECT_EQ(Text("run-net"), "");
    ASSERT_NE(Find("run-empty"), nullptr);
    for (int hand = 1; hand <= 13; ++hand) {
        DealTo();
        // Odd hands lose and even hands pay 40, which makes seven losses and six wins.
        DrawTo(Drawn(hand % 2 ? "nothing" : "two_pair", hand % 2 ? "0.0000" : "2.0000",
                     hand % 2 ? "0.0000" : "40.0000", "100000.0000"));
        if (hand == 1) {
            EXPECT_EQ(Text("run-net"), "1 HAND \u00b7 " + Client::Feel::Money::Amount(Decimal(20)) +
                                           " IN \u00b7 " + Client::Feel::Money::Amount(Decimal(0)) + " BACK");
            EXPECT_EQ(Find("run-empty"), nullptr) << "the empty line leaves with the first chip";
        }
    }
    // The thirteenth chip pushes out the oldest, both in the trend and in the stored run.
    EXPECT_EQ(Find("trend")->Query<Platform::Ui::Element>({}, "vp-screen__chip").size(), 12U);
    EXPECT_EQ(screen->Run().size(), 12U);
    // The totals go on past the twelve chips: 13 times 20 is 260 in, and 6 times 40 is 240 back.
    // Whatever follows in the text is not compared.
    EXPECT_TRUE(Text("run-net").starts_with("13 HANDS \u00b7 " + Client::Feel::Money::Amount(Decimal(260)) +
                                            " IN \u00b7 " + Client::Feel::Money::Amount(Decimal(240)) +
                                            " BACK"))
        << Text("run-net");
}

TEST_F(VideoPokerFlow, AnOpenHandReportedAfterTheFirstDealIsIgnored)
{
    KnowBalance();
    DealTo();
    VpView open = Dealt({"As", "Ad", "Ac", "2s", "3d"}, "99");
    open.Resumed = true;
    // The answer to the opening check arrives late, with another bet id. Taking it would replace
    // the hand being played, so the screen must keep bet 42.
    client->AnswerOpen(open);
    Frame();
    EXPECT_EQ(screen->BetId(), "42");
}

TEST_F(VideoPokerFlow, TheOpenHandCheckResumesBeforeAnyDeal)
{
    VpView open = Dealt({"As", "Ad", "Ac", "2s", "3d"}, "99");
    // Differs from the default of 20, so the stake check shows that it was taken from the open
    // hand.
    open.Stake = "50.0000";
    open.Resumed = true;
    // Here the check is answered before a deal was made, and the hand may take the place of the
    // sample.
    client->AnswerOpen(open);
    Frame();
    EXPECT_EQ(screen->State(), VpState::Holding);
    EXPECT_EQ(Text("status"), "HAND STILL OPEN");
    EXPECT_EQ(screen->Stake(), Decimal(50));
    auto lamp = Find("slot-0")->Q<Platform::Ui::Label>({}, "vp-screen__lamp-label");
    EXPECT_EQ(lamp->Text(), "HOLD") << "the sample hand is gone";
}

struct NoHandRow
{
    const char* Why;
    // An empty text stands for an answer without an error.
    std::string Error;
    std::string BetId;
};

class VideoPokerNoOpenHand : public Testing::VideoPokerWorld, public ::testing::WithParamInterface<NoHandRow>
{
protected:
    void SetUp() override { Open(); }
};

TEST_P(VideoPokerNoOpenHand, LeavesTheSampleHand)
{
    // Both rows carry a complete set of cards, so it is the error or the empty id, and not a lack
    // of cards, that keeps the hand off the screen.
    VpView answer = Dealt({"As", "Ad", "Ac", "2s", "3d"}, GetParam().BetId);
    answer.Error = GetParam().Error;
    client->AnswerOpen(answer);
    Frame();
    EXPECT_EQ(screen->State(), VpState::Idle);
    auto lamp = Find("slot-0")->Q<Platform::Ui::Label>({}, "vp-screen__lamp-label");
    EXPECT_EQ(lamp->Text(), "SAMPLE");
}

// The rows part the two conditions: the first has a usable id but an error, the second has no
// error but an empty id.
INSTANTIATE_TEST_SUITE_P(Cases, VideoPokerNoOpenHand,
                         ::testing::Values(NoHandRow{"a failed check", "internal_error", "99"},
                                           NoHandRow{"a hand without a bet id", "", ""}),
                         TestNames::From(&NoHandRow::Why));

TEST_F(VideoPokerFlow, TheSocialLineQuotesThisMachinesLatestWin)
{
    // Another game's win stands first in the feed, so the line has to look for this machine's slug
    // and not take the first entry.
    Models::FeedWinEvent crash{"Ravi", "crash", "50.0000", std::nullopt, "INR", {}};
    // The name is empty, and the line then says "A player" in its place.
    Models::FeedWinEvent here{"", "video_poker_jb", "180.0000", std::nullopt, "INR", {}};
    client->AnswerWins({crash, here});
    Frame();
    EXPECT_EQ(Text("social-text"), "A player won \u20b9180.00 on this machine");
    KnowBalance();
    DealTo();
    DrawTo(Drawn("nothing", "0.0000", "0.0000"));
    // This feed has the other game's win alone, so the earlier quote must give way to the line for
    // no win.
    client->AnswerWins({crash});
    Frame();
    EXPECT_EQ(Text("social-text"), "No win on this machine in the feed yet.");
}

TEST_F(VideoPokerFlow, TheGlassOpensTheRankingSheetAndOnlyItsBackdropClosesIt)
{
    // Ten rows, as many as the hand table has keys from the royal flush down to nothing.
    EXPECT_EQ(Find("ranking")->Query<Platform::Ui::Element>({}, "vp-screen__ranking-row").size(), 10U);
    Press("glass");
    EXPECT_TRUE(Has("sheet", "is-open"));
    // The ranking lies inside the sheet, so the sheet has to tell a tap on its content from one on
    // itself.
    Platform::Testing::Click(*Find("ranking"));
    EXPECT_TRUE(Has("sheet", "is-open")) << "a tap on its content keeps it";
    Platform::Testing::Click(*Find("sheet"));
    EXPECT_FALSE(Has("sheet", "is-open"));
    Press("glass");
    // The close button shuts the sheet as well.
    Press("sheet-close");
    EXPECT_FALSE(Has("sheet", "is-open"));
}

TEST_F(VideoPokerFlow, ClosingTheLayerDisposesTheClientAndDropsTheReplyInFlight)
{
    KnowBalance();
    Press("slip-action");
    // The callback is copied before the layer closes, so that the test can still call it as a
    // reply that was already on its way.
    auto pending = client->PendingDeal;
    layer->SetActive(false);
    EXPECT_TRUE(client->Disposed);
    pending(Dealt());
    // Runs past the reveal beat too, so neither the late answer nor the end of the beat may change
    // the state.
    Run(RevealMs() + 32);
    EXPECT_EQ(screen->State(), VpState::Dealing) << "nothing applies after the layer closed";
}

} // namespace
} // namespace Casino::Games::VideoPoker
