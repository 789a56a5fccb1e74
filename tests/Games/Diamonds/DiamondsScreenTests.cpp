// The Diamonds screen on the manual clock: the stake table through the slip's buttons, bounds,
// the gem cells' plan, the odds sheet's pays, the gate of the reveal beat and the reply (reply
// first, beat first, a failure), the gems landing a beat apart, the settled hand, the balance
// mends (an unknown balance never refuses locally; a reply without one keeps the shown one), the
// verdicts, the trend strip's cap and the net line.
#include "DiamondsTestWorld.h"

#include "Games/Diamonds/DiamondsGems.h"
#include "Games/Diamonds/DiamondsTrayArt.h"
#include "Platform/Ui/Controls/Label.h"

#include <gtest/gtest.h>

namespace Casino::Games::Diamonds {
namespace {

using Platform::Decimal;
using Testing::Hand;
using Testing::Refused;

// Drives the whole screen through its named buttons and a scripted client, then reads labels,
// style classes and state back. Open has to come first, because it builds the layer and lets the
// screen leave its callbacks in the client. Bounds and AnswerBet each take such a callback out and
// call it, so a request can be answered once. Time passes only through Frame and Run, which lets a
// test put a reply before or after the reveal beat and count the gems landed so far.
class DiamondsScreenTest : public Testing::DiamondsWorld
{
};

// Traces one stake through the two cuts in their order: 15 doubles to 30, then 30 doubles to 60,
// which the maximum makes 50 and the balance makes 40. The note speaks of the maximum although the
// balance set the final figure.
TEST_F(DiamondsScreenTest, TheSlipFollowsTheStakeTable)
{
    Open("40.0000");
    Bounds("10.0000", "50.0000");
    screen->ProbeSetStake(Decimal(15));
    EXPECT_EQ(screen->Stake(), Decimal(15));
    Press("slip-double");
    EXPECT_EQ(screen->Stake(), Decimal(30));
    EXPECT_EQ(Text("slip-error"), "");
    Press("slip-double");
    EXPECT_EQ(screen->Stake(), Decimal(40)) << "60 cut to the max 50, then to the balance";
    EXPECT_NE(Text("slip-error").find("This game takes at most "), std::string::npos) << Text("slip-error");
    EXPECT_NE(Text("slip-error").find(" a hand."), std::string::npos);
    screen->ProbeSetStake(Decimal(15));
    Press("slip-half");
    EXPECT_EQ(screen->Stake(), Decimal(10)) << "7.50 raised to the minimum";
    EXPECT_EQ(Text("slip-error"), "") << "a change within bounds clears the note";
    // A third decimal is dropped, not rounded: 10.555 becomes 10.55, where rounding half up or
    // half to even would give 10.56.
    screen->ProbeSetStake(Decimal::Parse("10.555"));
    EXPECT_EQ(screen->Stake(), Decimal::Parse("10.55"));
    EXPECT_NE(Text("facts").find("MAX STAKE "), std::string::npos) << Text("facts");
}

// A zero bound is read as no bound. The minimum stays at 10, and a maximum of 0 leaves only the
// balance as the limit, so the max button reaches 1000 and not 0.
TEST_F(DiamondsScreenTest, SlipMaxOffersTheBalanceUnderTheMaximumAndZeroBoundsChangeNothing)
{
    Open("1000.0000");
    Bounds("0.0000", "0.0000");
    EXPECT_EQ(screen->MinStake(), Decimal(10));
    EXPECT_EQ(screen->MaxStake(), Decimal(0));
    EXPECT_EQ(Text("facts"), "") << "no maximum, no facts";
    Press("slip-max");
    EXPECT_EQ(screen->Stake(), Decimal(1000));
}

// With a balance of 5 under the minimum of 10 no stake could satisfy both, so the balance stops
// acting as a limit and 30 stays 30. The check moves to the tap, which must leave the client
// without a bet and the screen idle.
TEST_F(DiamondsScreenTest, ABalanceUnderTheMinimumSetsNoLimitAndTheTapIsRefusedLocally)
{
    Open("5.0000");
    screen->ProbeSetStake(Decimal(30));
    EXPECT_EQ(screen->Stake(), Decimal(30));
    Press("slip-action");
    EXPECT_TRUE(client->Stakes.empty());
    EXPECT_EQ(Text("slip-error"), "Not enough balance for this bet.");
    EXPECT_EQ(screen->State(), DiamondsBetState::Idle);
}

TEST_F(DiamondsScreenTest, AnUnknownBalanceNeverRefusesABetLocally)
{
    // No balance is answered here, so the screen holds an empty optional, which must not be
    // treated as a balance of zero.
    Open(std::nullopt);
    EXPECT_FALSE(screen->Balance().has_value());
    Press("slip-action");
    ASSERT_EQ(client->Stakes.size(), 1U) << Text("slip-error");
    // The stake travels as text with four decimals; 100 is the stake the screen opens with when
    // nothing has changed it.
    EXPECT_EQ(client->Stakes[0], "100.0000");
    EXPECT_EQ(screen->State(), DiamondsBetState::Drawing);
}

TEST_F(DiamondsScreenTest, AGuestTheGateTurnsAwaySendsNothing)
{
    int asked = 0;
    // The gate counts its calls, so the test can tell a refused session from a tap that never
    // reached the gate. Returning false must end the tap before a bet is handed to the client.
    context.DemandSession = [&asked] {
        ++asked;
        return false;
    };
    Open();
    Press("slip-action");
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(client->Stakes.empty());
    EXPECT_EQ(screen->State(), DiamondsBetState::Idle);
}

// Limits that arrive mid-draw are kept but not applied, since the bet already sent was for 100 and
// the slip has to go on showing that amount.
TEST_F(DiamondsScreenTest, BoundsDuringADrawWaitForTheNextStakeChange)
{
    Open("1000.0000");
    Press("slip-action");
    Bounds("10.0000", "50.0000");
    EXPECT_EQ(screen->MaxStake(), Decimal(50)) << "stored";
    EXPECT_EQ(screen->Stake(), Decimal(100)) << "the stake in flight is not touched";
    Press("slip-plus");
    EXPECT_EQ(screen->Stake(), Decimal(100)) << "no stake change while drawing";
    client->AnswerBet(Hand({0, 1, 2, 3, 4}, "all_distinct", false, "0.0000", "0.0000"));
    // The first gem lands on the beat and the fifth four fast beats later; the fifth fast beat and
    // the 64 ms are slack that carries the run past the settling.
    Run(RevealMs() + FastMs() * 5 + 64);
    ASSERT_EQ(screen->State(), DiamondsBetState::Settled);
    // The first stake change after the hand applies the stored limit: one step down takes 100 to
    // 90, and the maximum of 50 then cuts it.
    Press("slip-minus");
    EXPECT_EQ(screen->Stake(), Decimal(50)) << "90 cut to the maximum";
    EXPECT_EQ(client->Stakes, std::vector<std::string>{"100.0000"});
}

// The plan lists how many cells each row holds. A wide tray of 600 x 200 takes all five in one
// row, while 300 x 400 splits them into 2, 2 and 1, giving three row elements under the gems.
TEST_F(DiamondsScreenTest, TheCellsFollowTheTraysPlan)
{
    Open();
    ASSERT_EQ(screen->Cells().size(), 5U);
    screen->ProbeFit(600, 200);
    EXPECT_EQ(screen->Plan(), (std::vector<int32_t>{5}));
    screen->ProbeFit(300, 400);
    EXPECT_EQ(screen->Plan(), (std::vector<int32_t>{2, 2, 1}));
    ASSERT_EQ(screen->Cells().size(), 5U) << "rebuilt on a new plan";
    EXPECT_EQ(Find("gems")->ChildCount(), 3U);
    EXPECT_GT(screen->Side(), 0);
    // The address of the first cell serves as its identity. It is taken after the rebuild, so an
    // equal address after the fit at 310 shows that the cells were kept, along with whatever
    // classes and gems they carry.
    const auto* first = screen->Cells()[0].get();
    screen->ProbeFit(310, 400);
    EXPECT_EQ(screen->Cells()[0].get(), first) << "the same plan only resizes";
}

// Each row of the sheet holds its count in child 1 and its pay in child 2. The pay comes from the
// adopted outcomes with trailing zeros trimmed, and a hand that is not among them stays blank
// instead of showing a made-up or zero pay.
TEST_F(DiamondsScreenTest, TheOddsSheetShowsOnlyPublishedPays)
{
    Open();
    EXPECT_EQ(Find("odds")->ChildCount(), 7U);
    screen->ProbeAdoptOutcomes({{"five_kind", "100.0000"}, {"one_pair", "0.5"}});
    const auto pays = [&](std::string_view key) { return Find("odds-" + std::string(key))->ChildAt(2); };
    EXPECT_EQ(static_cast<Platform::Ui::Label*>(pays("five_kind"))->Text(), "100x");
    EXPECT_EQ(static_cast<Platform::Ui::Label*>(pays("one_pair"))->Text(), "0.5x");
    EXPECT_EQ(static_cast<Platform::Ui::Label*>(pays("two_pair"))->Text(), "");
    EXPECT_EQ(static_cast<Platform::Ui::Label*>(Find("odds-three_kind")->ChildAt(1))->Text(),
              "2,100 in 16,807");
    // Before a hand is drawn, the multiplier and payout labels are free to advertise the top pay.
    screen->ProbeAdoptTopPay({{"hand", "100.0000"}});
    EXPECT_EQ(Text("mult"), "100x");
    EXPECT_EQ(Text("payout"), "TOP PAY");
}

TEST_F(DiamondsScreenTest, AReplyFirstWaitsForTheBeatThenTheGemsLandAFastBeatApart)
{
    Open();
    Press("slip-action");
    ASSERT_TRUE(client->PendingBet);
    EXPECT_EQ(Text("status"), "DRAWING…");
    EXPECT_EQ(Text("hand"), "DRAWING");
    EXPECT_TRUE(screen->Cells()[0]->HasClass("is-tumbling"));
    client->AnswerBet(Hand({2, 2, 5, 2, 5}, "full_house", true, "6.0000", "600.0000", "1500.0000"));
    // Stops 32 ms short of the beat; the 48 ms run below then ends 16 ms past it, enough for one
    // gem but not for the next.
    Run(RevealMs() - 32);
    EXPECT_EQ(Landed(), 0U) << "never before the beat";
    EXPECT_EQ(screen->State(), DiamondsBetState::Drawing);
    Run(48);
    EXPECT_EQ(Landed(), 1U);
    Run(FastMs() * 4 + 32);
    EXPECT_EQ(Landed(), 5U);
    EXPECT_EQ(screen->State(), DiamondsBetState::Settled);
    EXPECT_EQ(Text("hand"), "FULL HOUSE");
    EXPECT_EQ(Text("facts"), "420 IN 16,807  ·  1 IN 40");
    EXPECT_EQ(Text("mult"), "6.00x");
    EXPECT_EQ(Text("matchtag-label"), "×3  MATCHED");
    EXPECT_TRUE(Has("matchtag", "is-shown"));
    // Groups hold cell positions, not gem values: gem 2 sits in cells 0, 1 and 3, and gem 5 in
    // cells 2 and 4. The match tag counts the larger group, hence three.
    EXPECT_EQ(screen->Groups(), (std::vector<std::vector<int32_t>>{{0, 1, 3}, {2, 4}}));
    EXPECT_TRUE(screen->Cells()[2]->HasClass("is-grouped"));
    EXPECT_TRUE(Has("odds-full_house", "is-drawn"));
    EXPECT_EQ(DiamondsGems::Of(screen->Cells()[2].get())->Cut(), DiamondsCut::Trillion);
    EXPECT_EQ(screen->Balance(), Decimal(1500));
    EXPECT_EQ(Text("status"), "HAND SETTLED");
    EXPECT_TRUE(Has("status", "dm-screen__status--win"));
}

TEST_F(DiamondsScreenTest, ABeatFirstLandsTheReplyAtOnce)
{
    Open();
    Press("slip-action");
    Run(RevealMs() + 64);
    EXPECT_EQ(Landed(), 0U) << "no reply yet";
    // The key contradicts the gems on purpose. Five different gems form no group and show no match
    // tag, yet the hand line and the marked odds row must follow the key from the reply.
    client->AnswerBet(Hand({0, 1, 2, 3, 4}, "one_pair", false, "0.0000", "0.0000"));
    // The beat has already passed, so a single frame is enough for the first gem; the other four
    // still keep their fast beats.
    Frame();
    EXPECT_EQ(Landed(), 1U) << "the first gem at once";
    Run(FastMs() * 4 + 32);
    EXPECT_EQ(screen->State(), DiamondsBetState::Settled);
    EXPECT_EQ(Text("hand"), "ONE PAIR") << "the server's key, whatever the gems";
    EXPECT_TRUE(screen->Groups().empty());
    EXPECT_FALSE(Has("matchtag", "is-shown"));
    EXPECT_TRUE(Has("odds-one_pair", "is-drawn"));
    EXPECT_EQ(Text("verdict-label"), "NO RETURN");
    EXPECT_TRUE(Has("verdict", "dm-screen__verdict--lost"));
}

TEST_F(DiamondsScreenTest, AtOpenTheHandLineAloneNamesTheGameAndTheStatusArrivesWithoutAJump)
{
    Open();
    EXPECT_EQ(Text("hand"), "FIVE GEMS, ONE HAND");
    EXPECT_EQ(Text("status"), "") << "no second copy of the hand line above it";
    const float handTop = Find("hand")->WorldBound().Top();
    // Guards the comparison below: a hand line that was never laid out could report the same top
    // twice and pass for nothing.
    ASSERT_GT(Find("hand")->WorldBound().Height, 0.0f);
    Press("slip-action");
    Frame();
    ASSERT_EQ(Text("status"), "DRAWING\u2026");
    EXPECT_FLOAT_EQ(Find("hand")->WorldBound().Top(), handTop) << "the hand line stays put";
}

TEST_F(DiamondsScreenTest, AFailureAfterTheBeatResetsTheCellsAndShowsItsText)
{
    Open();
    Press("slip-action");
    // The refusal is in hand before the beat but is only looked for after it. It carries no
    // message, so the text shown comes from the screen's own table for that code.
    client->AnswerBet(Refused("stake_out_of_range"));
    Run(RevealMs() + 32);
    EXPECT_EQ(screen->State(), DiamondsBetState::Idle);
    EXPECT_EQ(Text("slip-error"), "That stake is outside this game's limits.");
    EXPECT_EQ(Text("status"), "FIVE GEMS, ONE HAND");
    EXPECT_EQ(Text("hand"), "FIVE GEMS, ONE HAND");
    EXPECT_EQ(Text("mult"), "");
    // A reset cell shows the cut whose number equals its position, so the five cells return to
    // cuts 0 to 4 and no tumbling gem is left behind.
    for (std::size_t i = 0; i < screen->Cells().size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(DiamondsGems::Of(screen->Cells()[i].get())->Cut()), i);
    Press("slip-plus");
    EXPECT_EQ(screen->Stake(), Decimal(110)) << "the stake buttons work again";
}

TEST_F(DiamondsScreenTest, AReplyWithoutABalanceKeepsTheShownBalance)
{
    Open("1000.0000");
    // The last argument replaces the default balance with an empty string, the form in which a
    // reply without a balance arrives.
    Play(Hand({3, 3, 1, 2, 4}, "one_pair", false, "0.0000", "0.0000", ""));
    EXPECT_EQ(screen->State(), DiamondsBetState::Settled);
    EXPECT_EQ(screen->Balance(), Decimal(1000)) << "never read as zero";
}

TEST_F(DiamondsScreenTest, StakeBackWinAndBigWinReadTheirVerdicts)
{
    Open("10000.0000");
    // A payout equal to the stake is flagged as won and its pill carries the won class, yet the
    // verdict and the tray's glow must not celebrate it: 100 staked and 100 paid is a net of 0.
    Play(Hand({1, 1, 2, 2, 3}, "two_pair", true, "1.0000", "100.0000"));
    EXPECT_EQ(Text("status"), "STAKE RETURNED");
    EXPECT_EQ(Text("verdict-label"), "STAKE BACK");
    EXPECT_FALSE(Has("verdict", "dm-screen__verdict--won"));
    EXPECT_FLOAT_EQ(screen->Tray()->Glow(), 0.0f) << "no glow for the stake back";
    EXPECT_TRUE(Find("history-strip-items")->ChildAt(0)->HasClass("history-strip__item--won"));
    EXPECT_EQ(Text("session"), "SESSION: 1 HAND  ·  NET " + context.Amounts().Signed(Decimal(0)));

    // The net adds payout minus stake for each hand: 0 from the first and 2500 - 100 = 2400 from
    // this one. The reply to the first hand set the balance to 900, which still covers the stake
    // of 100.
    Play(Hand({4, 4, 4, 4, 4}, "five_kind", true, "25.0000", "2500.0000"));
    EXPECT_TRUE(Has("bigwin", "is-shown"));
    EXPECT_FLOAT_EQ(screen->Tray()->Glow(), 1.0f);
    EXPECT_EQ(Text("bigwin-detail"), "FIVE OF A KIND  ·  25.00x");
    EXPECT_EQ(Text("session"), "SESSION: 2 HANDS  ·  NET " + context.Amounts().Signed(Decimal(2400)));
    // The banner is closed by a tap on itself, so that its absence after the next hand says
    // something about that hand.
    Press("bigwin");
    EXPECT_FALSE(Has("bigwin", "is-shown"));

    Play(Hand({0, 0, 0, 1, 2}, "three_kind", true, "3.0000", "300.0000"));
    EXPECT_FALSE(Has("bigwin", "is-shown"));
    EXPECT_FLOAT_EQ(screen->Tray()->Glow(), 0.46f) << "tier Mid";
}

// A pill's colours as the sheets resolve them: ink, fill and rim.
struct PillLook
{
    Platform::Ui::Color Ink;
    Platform::Ui::Color Fill;
    Platform::Ui::Color Rim;
    // Compares all three colours exactly, so a difference in any one of them makes two looks
    // unequal.
    friend bool operator==(const PillLook&, const PillLook&) = default;
};

PillLook LookOf(const Platform::Ui::Element& pill)
{
    const Platform::Ui::ResolvedStyle style = pill.Resolved();
    return {style.Color(), style.BackgroundColor(), style.BorderTopColor()};
}

TEST_F(DiamondsScreenTest, AStakeBackPillLooksNeutralWhileWinsAndLossesKeepTheirColours)
{
    Open("10000.0000");
    // The strip puts the newest hand first, so the children checked below run against this order:
    // 0 is the stake back, 1 the loss and 2 the win at 3x.
    Play(Hand({0, 0, 0, 1, 2}, "three_kind", true, "3.0000", "300.0000"));
    Play(Hand({0, 1, 2, 3, 4}, "all_distinct", false, "0.0000", "0.0000"));
    Play(Hand({1, 1, 2, 2, 3}, "two_pair", true, "1.0000", "100.0000"));
    Platform::Ui::Element* items = Find("history-strip-items");
    ASSERT_EQ(items->ChildCount(), 3U);
    // An untagged pill beside them: the neutral look.
    auto plain = std::make_shared<Platform::Ui::Element>();
    plain->AddClass("history-strip__item");
    items->Add(plain);
    // The pill added by hand has not been through a frame yet; its colours are read only after a
    // slow beat has run.
    Run(SlowMs());
    const PillLook neutral = LookOf(*plain);
    EXPECT_EQ(LookOf(*items->ChildAt(0)), neutral) << "the stake back is neither won nor lost";
    EXPECT_NE(LookOf(*items->ChildAt(1)), neutral) << "the loss keeps its colour";
    EXPECT_NE(LookOf(*items->ChildAt(2)), neutral) << "the win at 3x keeps its heat";
    EXPECT_NE(LookOf(*items->ChildAt(1)), LookOf(*items->ChildAt(2)));
}

TEST_F(DiamondsScreenTest, AnUnknownHandAndAnUnreadableGemReadAsNone)
{
    Open();
    // Two equal unreadable gems would look like a pair if -1 were matched like a value, so they
    // are repeated on purpose. The reply also has only three gems, and the number of landings
    // follows the reply, not the five cells.
    Play(Hand({-1, -1, 2}, "straight", false, "0.0000", "0.0000"));
    EXPECT_EQ(Text("hand"), "HAND");
    EXPECT_EQ(Text("facts"), "");
    EXPECT_EQ(Landed(), 3U) << "three gems land";
    EXPECT_TRUE(screen->Groups().empty()) << "-1 is no gem value";
    EXPECT_EQ(DiamondsGems::Of(screen->Cells()[0].get())->Cut(), DiamondsCut::Cabochon);
    const auto* pill = static_cast<Platform::Ui::Label*>(Find("history-strip-items")->ChildAt(0)->ChildAt(0));
    EXPECT_EQ(pill->Text(), "?");
}

TEST_F(DiamondsScreenTest, TheTrendStripKeepsTwelveNewestFirst)
{
    Open("100000.0000");
    for (int i = 0; i < 13; ++i)
        Play(Hand({0, 1, 2, 3, 4}, i == 12 ? "five_kind" : "all_distinct", false, "0.0000", "0.0000"));
    EXPECT_EQ(Pills(), 12U);
    const auto* newest =
        static_cast<Platform::Ui::Label*>(Find("history-strip-items")->ChildAt(0)->ChildAt(0));
    EXPECT_EQ(newest->Text(), "5K");
    EXPECT_EQ(screen->Hands(), 13);
}

TEST_F(DiamondsScreenTest, RecentWinsSkipEmptyPayoutsAndRotateEverySixSlowBeats)
{
    Open();
    ASSERT_TRUE(client->PendingWins);
    // The three rows cover a full win, one without a payout and one without a name or multiplier.
    // Two remain to be shown, so the second turn already wraps to the first.
    std::exchange(client->PendingWins, nullptr)(
        {{"Asha", "250.0000", "2.5", "INR"}, {"", "", "9.0000", "INR"}, {"", "80.0000", "", "INR"}});
    Frame();
    EXPECT_TRUE(Has("social", "is-shown"));
    const std::string first = Text("social-text");
    EXPECT_EQ(first.rfind("Asha won ", 0), 0U) << first;
    EXPECT_TRUE(first.ends_with("  ·  2.50x")) << first;
    // The extra 16 ms carries the clock just past the change; the later run of exactly six slow
    // beats keeps that margin.
    Run(SlowMs() * 6 + 16);
    const std::string second = Text("social-text");
    EXPECT_EQ(second.rfind("a player won ", 0), 0U) << "the win without a payout skipped: " << second;
    EXPECT_EQ(second.find("x"), std::string::npos) << "no multiplier, no tail";
    Run(SlowMs() * 6);
    EXPECT_EQ(Text("social-text"), first) << "wrapping";
}

TEST_F(DiamondsScreenTest, NoRecentWinsHideTheLineAndReducedMotionStopsTheShimmer)
{
    Open();
    std::exchange(client->PendingWins, nullptr)({});
    Frame();
    EXPECT_FALSE(Has("social", "is-shown"));

    Run(SlowMs() + 16);
    std::size_t breathing = 0;
    for (const auto& cell : screen->Cells())
        breathing += cell->HasClass("is-breathing") ? 1 : 0;
    EXPECT_EQ(breathing, 1U) << "one cell breathes at a time";
    // Turning reduced motion on must both clear the cell that is breathing now and keep others
    // from starting, hence the two slow beats run before looking.
    screen->SetReducedMotion(true);
    Run(SlowMs() * 2);
    for (const auto& cell : screen->Cells())
        EXPECT_FALSE(cell->HasClass("is-breathing"));
    EXPECT_TRUE(Root()->HasClass("reduce-motion"));
}

} // namespace
} // namespace Casino::Games::Diamonds
