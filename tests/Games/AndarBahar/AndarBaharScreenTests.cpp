/*
 * Drives the Andar Bahar screen through a hand-held feed and clock and checks the texts, style
 * classes, card counts and sent bets that result. A full round goes Open, Tap, Ack, Lock, Draw and
 * Settle, with Advance moving the clock between them, while Resync puts a round's state on the
 * table at once. Ack names a bet by its place in the order sent and by the round it answers for.
 * Deal builds an outcome from ranks: cards alternate from andar and the last one is the match, so
 * an odd count ends on andar and an even one on bahar.
 */
#include "Games/AndarBahar/AndarBaharScreen.h"

#include "AbTableKit.h"
#include "GameArt/Table/PlayingCardElement.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Casino::Games::AndarBahar {
namespace {

using Models::Money;
using Models::RoundPhase;
using Testing::Deal;
using Testing::TableWorld;

// Card n lands R + N + I * (n - 1) after the draw, and the winner is named R after the last card.
// The waits below are written in these terms: R + N + I * 11 is the landing of card 12.
constexpr int64_t R = Testing::kRevealMs;
constexpr int64_t N = Testing::kNormalMs;
constexpr int64_t I = Testing::kInstantMs;

// Until an answer arrives the piles show seven example cards, four on andar and three on bahar.
// The first outcome handed to OnOutcome takes their place as a ghost and ends ExampleShown.
TEST(AndarBaharScreen, StartsOnTheExampleDealAndTheLastDealReplacesIt)
{
    TableWorld world;
    EXPECT_TRUE(world.Screen->FeedStarted());
    EXPECT_EQ(world.Feed->Subscribes, 1);
    EXPECT_EQ(world.Text("balance-amount"), "\u2014") << "an unknown balance is not shown as zero";
    EXPECT_TRUE(world.Screen->ExampleShown());
    EXPECT_EQ(world.Text("deal-readout"), "EXAMPLE DEAL \u00b7 not a result");
    EXPECT_TRUE(world.Has("deal-readout", "is-example"));
    EXPECT_EQ(world.Cards("andar"), 4u);
    EXPECT_EQ(world.Text("pile-bahar-count"), "3");

    world.Feed->OnOutcome(Net::JsonValue::Parse(Deal({3, 12, 7})));
    EXPECT_FALSE(world.Screen->ExampleShown());
    EXPECT_EQ(world.Text("deal-readout"), "LAST DEAL");
    EXPECT_EQ(world.Cards("andar"), 2u);
    EXPECT_EQ(world.Cards("bahar"), 1u);
    EXPECT_TRUE(world.Has("pile-andar-cards", "is-ghost"));

    // A ghost of a real deal is never replaced by a later answer.
    world.Feed->OnOutcome(Net::JsonValue::Parse(Deal({1, 2, 3, 4, 7})));
    // Five ranks would have put three cards on andar; the count of two shows that the second
    // answer was ignored.
    EXPECT_EQ(world.Cards("andar"), 2u);
    world.Screen->Detach();
    EXPECT_EQ(world.Feed->Unsubscribes, 1);
}

// The local checks of a tap, in order; each row says what the tap shows and whether it is sent.
struct TapRow
{
    const char* Why;
    std::function<void(TableWorld&)> Setup;
    const char* Error;
    // Bets in the feed after the tap: 0 when it was stopped locally, 1 when it went out.
    std::size_t Sent;
};

class AndarBaharTap : public ::testing::TestWithParam<TapRow>
{
};

// The tap bets what the rail holds, 100 unless Setup sets another stake, so the limits and
// balances of the rows are to be read against that sum.
TEST_P(AndarBaharTap, ChecksLocallyBeforeSending)
{
    const TapRow& row = GetParam();
    TableWorld world;
    row.Setup(world);
    world.Tap("andar");
    EXPECT_EQ(world.Text("betline-error"), row.Error);
    EXPECT_EQ(world.Feed->Bets.size(), row.Sent);
}

INSTANTIATE_TEST_SUITE_P(Table, AndarBaharTap,
                         ::testing::Values(TapRow{"bets closed before any round opened",
                                                  [](TableWorld& w) { w.SetBalance("1000"); },
                                                  "Bets are closed for this round.", 0},
                                           TapRow{"below a server minimum of 50",
                                                  [](TableWorld& w) {
                                                      // The limits come with the round's opening event.
                                                      // The rail is set to 20 to fall under the minimum of
                                                      // 50; the maximum row needs no such step, as 100 is
                                                      // already above 50.
                                                      w.Open(5, ",\"minStake\":\"50\"");
                                                      w.Screen->Rail()->Set(Money::Parse("20"));
                                                  },
                                                  "The smallest bet on this table is \u20b950.00.", 0},
                                           TapRow{"above the server's maximum",
                                                  [](TableWorld& w) { w.Open(5, ",\"maxStake\":\"50\""); },
                                                  "This table takes at most \u20b950.00 a bet.", 0},
                                           TapRow{"above a known balance",
                                                  [](TableWorld& w) {
                                                      // 40 is less than the stake of 100. The next row
                                                      // leaves out SetBalance and the same tap is sent, so
                                                      // an unknown balance must not be taken for zero.
                                                      w.Open(5);
                                                      w.SetBalance("40");
                                                  },
                                                  "Not enough balance for this bet.", 0},
                                           TapRow{"an unknown balance leaves the judgement to the server",
                                                  [](TableWorld& w) { w.Open(5); }, "", 1}),
                         TestNames::From(&TapRow::Why));

// The cap counts the accepted stakes together with the new one: 149950 + 100 = 150050 is refused,
// while 149950 + 50 = 150000 lands exactly on the cap and is sent.
TEST(AndarBaharScreen, TheRoundTotalCapsWhatOnePlayerStakesOnARound)
{
    TableWorld world;
    world.Open(5);
    // Large enough that the balance check cannot be what stops the second tap.
    world.SetBalance("1000000");
    world.Screen->Rail()->Set(Money::Parse("149950"));
    world.Tap("bahar");
    world.Ack(0, true, 5, "850050");
    world.Screen->Rail()->Set(Money::Parse("100"));
    world.Tap("andar");
    EXPECT_EQ(world.Text("betline-error"), "One round takes at most \u20b9150000.00 across all bets.");
    world.Screen->Rail()->Set(Money::Parse("50"));
    world.Tap("andar");
    EXPECT_EQ(world.Feed->Bets.size(), 2u);
    // The bet of 50 was sent but not answered, so the total does not hold it yet.
    EXPECT_EQ(world.Text("betline-total"), "On the table  \u20b9149950.00");
}

struct DescribeRow
{
    const char* Code;
    // A null becomes nullopt, an answer with no message at all; an empty string is a message that
    // is present but blank.
    const char* Message;
    const char* Text;
};

class AndarBaharDescribe : public ::testing::TestWithParam<DescribeRow>
{
};

TEST_P(AndarBaharDescribe, NamesARefusalByItsExactCode)
{
    const DescribeRow& row = GetParam();
    const auto message = row.Message == nullptr ? std::nullopt : std::optional<std::string>(row.Message);
    EXPECT_EQ(AndarBaharScreen::Describe(row.Code, message), row.Text);
}

// A message replaces the built-in text for stake_out_of_range unless it is empty, is ignored for
// insufficient_funds, and is shown as it stands for the unknown brand_new. ROUND_CLOSED in
// capitals, with no message, gets the general text.
INSTANTIATE_TEST_SUITE_P(
    Table, AndarBaharDescribe,
    ::testing::Values(DescribeRow{"stake_out_of_range", "At most 500 here.", "At most 500 here."},
                      DescribeRow{"stake_out_of_range", "", "That stake is outside this table's limits."},
                      DescribeRow{"insufficient_funds", "ignored", "Not enough balance for this bet."},
                      DescribeRow{"demo_not_available", nullptr, "This game cannot be played in demo."},
                      DescribeRow{"ROUND_CLOSED", nullptr, "Something went wrong. Try again."},
                      DescribeRow{"brand_new", "The server says so.", "The server says so."}),
    [](const auto& row) {
        // GoogleTest needs unique names made of letters, digits and underscores.
        // stake_out_of_range occurs twice, so the code alone would clash; the suffixes _message
        // and _empty keep the two rows apart.
        return std::string(row.param.Code) + (row.param.Message == nullptr ? "_none"
                                              : *row.param.Message == '\0' ? "_empty"
                                                                           : "_message");
    });

TEST(AndarBaharScreen, AcceptedBetsAddUpAndARefusalFallsBackToTheAcceptedTotal)
{
    TableWorld world;
    world.Open(5);
    world.SetBalance("1000");
    world.Tap("andar");
    EXPECT_TRUE(world.Cell("andar")->HasClass("is-pending"));
    world.Ack(0, true, 5, "900");
    world.Tap("andar");
    // The refusal passes 0 where the accepted answer passed the new balance. The figure must stay
    // at 900.00, so a refused answer's balance is not taken over.
    world.Ack(1, false, 5, "0", "stake_out_of_range", "");
    EXPECT_FALSE(world.Cell("andar")->HasClass("is-pending"));
    EXPECT_TRUE(world.Cell("andar")->HasClass("is-staked"));
    EXPECT_EQ(world.Text("stakeon-andar"), "\u20b9100.00");
    EXPECT_EQ(world.Text("betline-error"), "That stake is outside this table's limits.");
    EXPECT_EQ(world.Text("balance-amount"), "900.00");
    // The error lives for 12 x 10 = 120 ms; the 5 ms more step past that edge.
    world.Advance(12 * 10 + 5);
    EXPECT_EQ(world.Text("betline-error"), "") << "an error clears after twelve fast times";
}

// Each tap on a cell is a bet of its own; the settled cell shows what they came to together.
TEST(AndarBaharScreen, BetsOnOneCellSettleAsTheCellsTotal)
{
    // A lost cell shows what was staked, 2 x 100 = 200. A won one shows what was paid, with a plus
    // sign, 2 x 190 = 380.
    const struct
    {
        const char* Why;
        const char* Payout;
        const char* Shown;
        const char* Class;
    } rows[] = {{"lost", "0", "\u20b9200.00", "is-lost"}, {"won", "190", "+\u20b9380.00", "is-won"}};
    for (const auto& row : rows) {
        TableWorld world;
        world.Open(5);
        world.SetBalance("1000");
        world.Tap("andar");
        world.Ack(0, true, 5, "900");
        world.Tap("andar");
        world.Ack(1, true, 5, "800");
        ASSERT_EQ(world.Text("stakeon-andar"), "\u20b9200.00") << row.Why;
        // The settlement carries one entry for each accepted tap. A cell that kept just one of
        // them would show 100 or +190 and fail its row.
        const std::string bet = TableWorld::Bet("andar", "100", row.Payout);
        world.Settle(5, "[" + bet + "," + bet + "]");
        EXPECT_EQ(world.Text("stakeon-andar"), row.Shown) << row.Why;
        EXPECT_TRUE(world.Cell("andar")->HasClass(row.Class)) << row.Why;
    }
}

// Position 7 over piles of four and three: cards alternate from andar, on the fixed timetable.
TEST(AndarBaharScreen, DealsOnTheTimetableAndNamesTheWinnerAfterTheLastCard)
{
    TableWorld world;
    world.Open(5);
    world.Lock(5);
    EXPECT_EQ(world.Text("phase-label"), "CUTTING THE JOKER");
    EXPECT_FALSE(world.Cell("andar")->EnabledSelf()) << "a locked board takes no taps";
    world.Draw(5, Deal({3, 12, 9, 5, 13, 1, 7}));
    EXPECT_EQ(world.Text("phase-label"), "DEALING");
    EXPECT_EQ(world.Text("phase-clock"), "");
    // Five ms short of the first landing. Together with the next Advance this pins the sweep of
    // the example to R + N, not merely to some time before the second card.
    world.Advance(R + N - 5);
    EXPECT_EQ(world.Cards("andar") + world.Cards("bahar"), 7u) << "the example stays until the first card";
    world.Advance(5);
    EXPECT_EQ(world.Cards("andar"), 1u) << "the first card sweeps the ghost";
    EXPECT_EQ(world.Cards("bahar"), 0u);
    EXPECT_EQ(world.Text("deal-readout"), "1 card dealt");
    world.Advance(I);
    EXPECT_EQ(world.Cards("bahar"), 1u);
    // Five more intervals bring cards 3 to 7: andar takes 3, 5 and 7, bahar takes 4 and 6.
    world.Advance(I * 5);
    EXPECT_EQ(world.Cards("andar"), 4u);
    EXPECT_EQ(world.Cards("bahar"), 3u);
    EXPECT_EQ(world.Text("pile-andar-count"), "4");
    EXPECT_EQ(world.Text("pile-bahar-count"), "3");
    EXPECT_EQ(world.Text("deal-readout"), "7 cards dealt");
    auto* andar = world.Get<Platform::Ui::Element>("pile-andar-cards");
    EXPECT_TRUE(andar->Children().back()->HasClass("is-match"));
    EXPECT_FALSE(world.Has("pile-andar", "is-winner")) << "named one reveal time after the last card";
    EXPECT_TRUE(world.Screen->DealRunning());
    // This last reveal time ends the deal as well, so DealRunning turns false together with the
    // naming of the winner.
    world.Advance(R);
    EXPECT_TRUE(world.Has("pile-andar", "is-winner"));
    EXPECT_TRUE(world.Has("pile-bahar", "is-beaten"));
    EXPECT_EQ(world.Text("deal-readout"), "ANDAR on card 7");
    EXPECT_EQ(world.Screen->HistorySize(), 1u);
    EXPECT_FALSE(world.Screen->DealRunning());
}

struct HeatRow
{
    int32_t Card;
    // Key of the cell that should light up, or nullptr when the card number lies outside the six
    // ranges.
    const char* LiveKey;
    // Grows by 0.2 from range to range: 0 in the first, 1 in the sixth.
    float Heat;
};

class AndarBaharHeat : public ::testing::TestWithParam<HeatRow>
{
};

TEST_P(AndarBaharHeat, LightsTheOneRangeThatHoldsTheCard)
{
    const HeatRow& row = GetParam();
    TableWorld world;
    // SetLiveBucket both marks the cell and returns the heat, so the call is checked by its result
    // here and by the classes in the loop.
    EXPECT_FLOAT_EQ(world.Screen->SetLiveBucket(row.Card), row.Heat);
    int live = 0;
    // The whole board is walked, andar and bahar included, so a second lit cell shows up in the
    // count and not just a missing one.
    for (const auto& bet : AbBoard::All()) {
        const bool on = world.Cell(bet.Key)->HasClass("is-live");
        live += on ? 1 : 0;
        if (row.LiveKey != nullptr && bet.Key == row.LiveKey) {
            EXPECT_TRUE(on);
        }
    }
    EXPECT_EQ(live, row.LiveKey == nullptr ? 0 : 1);
}

// The rows sit at edges of the ranges: 5 and 6 lie on either side of the first border, 25 and 26
// on either side of a later one, and 0 and 50 just outside the 1 to 49 that the ranges cover.
INSTANTIATE_TEST_SUITE_P(Table, AndarBaharHeat,
                         ::testing::Values(HeatRow{0, nullptr, 0}, HeatRow{5, "count_1_5", 0},
                                           HeatRow{6, "count_6_10", 0.2f}, HeatRow{12, "count_11_15", 0.4f},
                                           HeatRow{25, "count_16_25", 0.6f}, HeatRow{26, "count_26_35", 0.8f},
                                           HeatRow{49, "count_36_49", 1.0f}, HeatRow{50, nullptr, 0}),
                         [](const auto& row) { return "card_" + std::to_string(row.param.Card); });

TEST(AndarBaharScreen, CountersWarmFromCardElevenAndRunHotFromTwentySix)
{
    TableWorld world;
    world.Open(5);
    world.Lock(5);
    // 34 cards with the 7 only at the end, since the last rank is the match and an earlier 7 would
    // already have ended the deal. The even length makes bahar the winner.
    std::initializer_list<int> ranks{1, 2, 3, 4,  5,  6,  8,  9, 10, 11, 12, 13, 1, 2, 3, 4,  5,
                                     6, 8, 9, 10, 11, 12, 13, 1, 2,  3,  4,  5,  6, 8, 9, 10, 7};
    world.Draw(5, Deal(ranks));
    // Reaches card 12, inside the warm stretch. Fourteen more intervals reach card 26, the first
    // hot one, where is-hot replaces is-warm instead of joining it.
    world.Advance(R + N + I * 11);
    EXPECT_EQ(world.Text("deal-readout"), "12 cards dealt");
    EXPECT_TRUE(world.Cell("count_11_15")->HasClass("is-live"));
    EXPECT_TRUE(world.Has("deal-readout", "is-warm"));
    EXPECT_FALSE(world.Has("deal-readout", "is-hot"));
    world.Advance(I * 14);
    EXPECT_EQ(world.Text("deal-readout"), "26 cards dealt");
    EXPECT_TRUE(world.Has("pile-bahar-count", "is-hot"));
    EXPECT_FALSE(world.Has("pile-bahar-count", "is-warm"));
    // Eight intervals bring the match, card 34, and R names the winner. The heat and the lit range
    // are both cleared then.
    world.Advance(I * 8 + R);
    EXPECT_FALSE(world.Has("deal-readout", "is-hot")) << "naming the winner cools the deal";
    EXPECT_FALSE(world.Cell("count_26_35")->HasClass("is-live"));
}

TEST(AndarBaharScreen, ASettlementDuringTheDealWaitsForTheWinner)
{
    TableWorld world;
    world.Open(5);
    world.SetBalance("1000");
    world.Tap("bahar");
    world.Ack(0, true, 5);
    world.Lock(5);
    world.Draw(5, Deal({3, 7}));
    // The inner quotes make the balance a JSON string. It reaches the table twice, in the
    // settlement and in the push below, and neither may give the result away before the cards do.
    world.Settle(5, "[" + TableWorld::Bet("bahar", "100", "200") + "]", "\"1100\"");
    world.Feed->Balance.Raise(
        Models::BalanceChangedEvent::FromJson(Net::JsonValue::Parse(R"({"balance":"1100"})")));
    // The phase moves on at once; it is the money and the banner that wait.
    EXPECT_EQ(world.Text("phase-label"), "NEXT ROUND");
    EXPECT_EQ(world.Text("balance-amount"), "900.00") << "the money waits for the match too";
    EXPECT_EQ(world.Text("result-label"), "") << "the banner waits";
    world.Advance(R + N + I + R - 5);
    EXPECT_EQ(world.Text("balance-amount"), "900.00")
        << "the last card has landed, the winner is not named yet";
    world.Advance(5);
    EXPECT_EQ(world.Text("result-label"), "WON");
    EXPECT_EQ(world.Text("balance-amount"), "1100.00");
    EXPECT_EQ(world.Text("stakeon-bahar"), "+\u20b9200.00");
}

TEST(AndarBaharScreen, AResyncMidDealLaysTheDealAndShowsTheSettlementItHeld)
{
    TableWorld world;
    world.Open(5);
    world.SetBalance("1000");
    world.Tap("andar");
    world.Ack(0, true, 5);
    world.Lock(5);
    world.Draw(5, Deal({1, 2, 3, 4, 7}));
    world.Settle(5, "[" + TableWorld::Bet("andar", "100", "190") + "]", "\"1090\"");
    // Two of the five cards are down, so the settlement is still held when the resync comes.
    world.Advance(R + N + I);
    ASSERT_EQ(world.Text("result-label"), "") << "held while the cards fly";
    // The link drops and comes back inside the same round's deal.
    world.Resync(R"({"roundId":5,"phase":"drawn","outcome":)" + Deal({1, 2, 3, 4, 7}) + "}");
    // A drawn outcome for the round already on the table is laid whole, without flights. That
    // reaches the winner and so releases the settlement; cutting the running deal short without
    // this would lose the 190.
    EXPECT_EQ(world.Text("deal-readout"), "ANDAR on card 5");
    EXPECT_EQ(world.Text("result-label"), "WON") << "the held settlement is shown, not lost";
    EXPECT_EQ(world.Text("stakeon-andar"), "+\u20b9190.00");
}

TEST(AndarBaharScreen, ARoundOpenBeforeTheFinishVoidsTheRestOfTheDeal)
{
    TableWorld world;
    world.Open(5);
    world.SetBalance("1000");
    world.Tap("andar");
    world.Ack(0, true, 5);
    world.Lock(5);
    world.Draw(5, Deal({1, 2, 3, 4, 7}));
    world.Settle(5, "[" + TableWorld::Bet("andar", "100", "190") + "]", "\"1090\"");
    world.Advance(R + N + I);
    ASSERT_EQ(world.Cards("andar") + world.Cards("bahar"), 2u);
    ASSERT_EQ(world.Text("balance-amount"), "900.00");
    // The new round deals with the unfinished deal in three ways: the held balance is applied, the
    // held banner is dropped, and the cards already down stay as a ghost.
    world.Open(6);
    EXPECT_EQ(world.Text("balance-amount"), "1090.00") << "the money the deal held is not lost";
    world.Advance(R * 3);
    EXPECT_EQ(world.Cards("andar") + world.Cards("bahar"), 2u) << "no further card lands";
    EXPECT_FALSE(world.Has("pile-andar", "is-winner"));
    EXPECT_EQ(world.Text("result-label"), "") << "the held settlement is dropped";
    EXPECT_TRUE(world.Has("pile-andar-cards", "is-ghost"));
    EXPECT_EQ(world.Text("deal-readout"), "LAST DEAL");
    // The winner was not named, so the voided deal adds nothing to the history.
    EXPECT_EQ(world.Screen->HistorySize(), 0u);
}

// Bets of 100 on andar and 50 on count_6_10; what each payout pair shows.
struct VerdictRow
{
    const char* Why;
    // Payouts include the stake: 190 on a stake of 100 is a gain of 90.
    const char* AndarPays;
    const char* CountPays;
    const char* Word;
    const char* Amount;
};

class AndarBaharVerdict : public ::testing::TestWithParam<VerdictRow>
{
};

TEST_P(AndarBaharVerdict, ComesFromTheSettledAmountsAndRebetRemembersTheStakes)
{
    const VerdictRow& row = GetParam();
    TableWorld world;
    world.Open(5);
    world.SetBalance("1000");
    world.Tap("andar");
    world.Ack(0, true, 5);
    world.Screen->Rail()->Set(Money::Parse("50"));
    world.Tap("count_6_10");
    world.Ack(1, true, 5);
    world.Settle(5, "[" + TableWorld::Bet("andar", "100", row.AndarPays) + "," +
                        TableWorld::Bet("count_6_10", "50", row.CountPays) + "]");
    EXPECT_EQ(world.Text("result-label"), row.Word);
    // Compared by its ending, which leaves open what stands before the sum.
    EXPECT_TRUE(world.Text("result-amount").ends_with(row.Amount)) << world.Text("result-amount");
    // The count bet pays 0 in each row, so its cell reads as lost and shows its own stake even
    // when the round as a whole is won.
    EXPECT_EQ(world.Text("stakeon-count_6_10"), "\u20b950.00");
    EXPECT_TRUE(world.Cell("count_6_10")->HasClass("is-lost"));
    // The remembered stakes are offered again once the next round is open; the label adds them up,
    // 100 + 50.
    world.Open(6);
    EXPECT_TRUE(world.Has("rebet", "is-shown"));
    EXPECT_EQ(world.Text("rebet-label"), "REBET  \u20b9150.00");
    Platform::Testing::Click(*world.Get<Platform::Ui::Button>("rebet"));
    // Bets 0 and 1 are those of round 5. One click sends both remembered bets in their old order,
    // the second without waiting for an answer to the first.
    ASSERT_EQ(world.Feed->Bets.size(), 4u);
    EXPECT_EQ(world.Feed->Bets[2].Code, "andar");
    EXPECT_EQ(world.Feed->Bets[3].Stake, Money::Parse("50"));
}

// The sum paid is weighed against the 150 staked: 190 is above it, 100 is below it but not
// nothing, 0 is a loss. The first two rows show what was paid, the loss shows what was staked.
INSTANTIATE_TEST_SUITE_P(
    Table, AndarBaharVerdict,
    ::testing::Values(VerdictRow{"a win above the stakes", "190", "0", "WON", "\u20b9190.00"},
                      VerdictRow{"part of the stakes back", "100", "0", "PART BACK", "\u20b9100.00"},
                      VerdictRow{"nothing back", "0", "0", "LOST", "\u20b9150.00"}),
    TestNames::From(&VerdictRow::Why));

TEST(AndarBaharScreen, RebetSendsNothingWhenItsFirstStakeIsBelowARaisedMinimum)
{
    TableWorld world;
    world.Open(5);
    world.SetBalance("1000");
    world.Screen->Rail()->Set(Money::Parse("20"));
    world.Tap("andar");
    world.Ack(0, true, 5);
    world.Settle(5, "[" + TableWorld::Bet("andar", "20", "0") + "]");
    // The minimum rises after the stake of 20 was remembered. A rebet passes through the same
    // local check as a tap, so the feed still holds just the bet of round 5.
    world.Open(6, ",\"minStake\":\"50\"");
    Platform::Testing::Click(*world.Get<Platform::Ui::Button>("rebet"));
    EXPECT_EQ(world.Feed->Bets.size(), 1u);
    EXPECT_EQ(world.Text("betline-error"), "The smallest bet on this table is \u20b950.00.");
}

// The round-id rules: events of older rounds are dropped; what arrives late for an earlier round
// moves only the balance.
TEST(AndarBaharScreen, EventsOfOlderRoundsAreDropped)
{
    TableWorld world;
    // Round 7 speaks up after round 8, and its opening, lock, draw and public settlement are each
    // tried in turn against a table that must stay as it is.
    world.Open(8);
    world.Open(7);
    EXPECT_EQ(world.Screen->RoundId(), 8);
    EXPECT_EQ(world.Text("round-id"), "#8");
    world.Lock(7);
    EXPECT_EQ(world.Screen->Phase(), RoundPhase::Open);
    world.Draw(7, Deal({7}));
    EXPECT_EQ(world.Screen->Phase(), RoundPhase::Open);
    EXPECT_FALSE(world.Screen->DealRunning());
    world.Feed->Public.Raise(Models::RoundSettledEvent::FromJson(
        Net::JsonValue::Parse(R"({"roundId":7,"betCount":40,"nextRoundInMs":100})"), world.Now()));
    EXPECT_EQ(world.Text("social-count"), "");
}

TEST(AndarBaharScreen, ALateAnswerOrSettlementOfAnEarlierRoundMovesOnlyTheBalance)
{
    TableWorld world;
    world.Open(5);
    world.SetBalance("1000");
    world.Tap("andar");
    world.Ack(0, true, 5, "900");
    // Stays unanswered while round 5 settles, so that its answer can arrive during round 6.
    world.Tap("bahar");
    world.Settle(5, "[" + TableWorld::Bet("andar", "100", "190") + "]", "\"1090\"");
    world.Open(6);
    world.Tap("count_1_5");
    world.Ack(1, true, 5, "990"); // the bahar bet, answered after its round ended
    // 1090 - 100 = 990 is the balance to show, but the 100 must neither enter round 6's total nor
    // mark a cell on its board.
    EXPECT_EQ(world.Text("balance-amount"), "990.00");
    EXPECT_EQ(world.Screen->RoundTotal(), Money::Zero);
    EXPECT_FALSE(world.Cell("bahar")->HasClass("is-staked"));
    // Round 6's own bet is accepted, 990 - 100 = 890, so the late settlement meets a live stake
    // that it must leave alone.
    world.Ack(2, true, 6, "890");
    // A second settlement of round 5 comes late: the balance moves, nothing of round 6 does.
    world.Settle(5, "[" + TableWorld::Bet("andar", "100", "0") + "]", "\"1234\"");
    EXPECT_EQ(world.Text("balance-amount"), "1234.00");
    EXPECT_EQ(world.Screen->Phase(), RoundPhase::Open);
    EXPECT_TRUE(world.Cell("count_1_5")->HasClass("is-staked"));
    EXPECT_FALSE(world.Cell("andar")->HasClass("is-lost"));
    EXPECT_EQ(world.Screen->RoundTotal(), Money::Parse("100"));
    // Only andar is remembered: neither the late acceptance of bahar nor the second settlement
    // changed the list.
    ASSERT_EQ(world.Screen->LastRoundBets().size(), 1u);
    EXPECT_EQ(world.Screen->LastRoundBets()[0].first, "andar") << "the rebet memory stays round 5's win";
}

TEST(AndarBaharScreen, AResyncIntoALaterRoundResetsTheRoundAndADrawnOneLaysItsDealAtOnce)
{
    TableWorld world;
    world.Open(5);
    world.SetBalance("1000");
    world.Tap("andar");
    world.Ack(0, true, 5);
    // The round id decides. The same id with its phase still open is the same round going on, so
    // nothing staked is cleared.
    world.Resync(R"({"roundId":5,"phase":"open"})");
    EXPECT_TRUE(world.Cell("andar")->HasClass("is-staked")) << "the same round keeps its stakes";
    // A higher id drops the stakes and the total of round 5. The three cards, the winner and the
    // readout then stand without an Advance.
    world.Resync(R"({"roundId":9,"phase":"drawn","outcome":)" + Deal({2, 4, 7}) + "}");
    EXPECT_EQ(world.Screen->RoundId(), 9);
    EXPECT_FALSE(world.Cell("andar")->HasClass("is-staked"));
    EXPECT_EQ(world.Screen->RoundTotal(), Money::Zero);
    EXPECT_EQ(world.Text("phase-label"), "DEALING");
    EXPECT_EQ(world.Cards("andar"), 2u);
    EXPECT_EQ(world.Cards("bahar"), 1u);
    EXPECT_TRUE(world.Has("pile-andar", "is-winner"));
    EXPECT_EQ(world.Text("deal-readout"), "ANDAR on card 3");
    EXPECT_FALSE(world.Screen->DealRunning());
    // The same round again lays it again and adds its result again.
    world.Resync(R"({"roundId":9,"phase":"settled","outcome":)" + Deal({2, 4, 7}) + "}");
    EXPECT_EQ(world.Cards("andar"), 2u);
    // One entry comes from the drawn resync and one from the settled one, both for round 9, so
    // repeating a round lengthens the history.
    EXPECT_EQ(world.Screen->HistorySize(), 2u);
    world.Resync(R"({"roundId":4,"phase":"open"})");
    EXPECT_EQ(world.Screen->RoundId(), 9) << "an answer about an older round is stale";
}

TEST(AndarBaharScreen, TheHistoryKeepsTwelveChipsAndShowsTheRunOfTheNewestWinner)
{
    TableWorld world;
    // A resync into a settled round lays its deal at once, so no time has to pass between rounds.
    // One rank puts the match on card 1, andar; two ranks put it on card 2, bahar.
    for (int round = 1; round <= 13; ++round) {
        // Ten andar results, then three bahar.
        world.Resync("{\"roundId\":" + std::to_string(round) +
                     ",\"phase\":\"settled\",\"outcome\":" + (round <= 10 ? Deal({7}) : Deal({2, 7})) + "}");
    }
    EXPECT_EQ(world.Screen->HistorySize(), 12u);
    auto* rail = world.Get<Platform::Ui::Element>("history-rail");
    EXPECT_EQ(rail->ChildCount(), 12u);
    // The newest result stands at the front, so the thirteenth round is here and the first one has
    // dropped off the end.
    EXPECT_TRUE(rail->Children().front()->HasClass("ab__history-item--bahar"));
    EXPECT_TRUE(world.Has("streak", "ab__streak--bahar"));
    EXPECT_TRUE(world.Has("streak", "is-shown"));
    EXPECT_EQ(world.Text("streak-text"), "B RUN 3");
    // Clipping depends on where the chips end up, so frames must pass before the classes are read.
    world.Frames(2);
    EXPECT_TRUE(rail->Children().back()->HasClass("is-clipped")) << "the 200 px rail holds about eight";
    EXPECT_FALSE(rail->Children().front()->HasClass("is-clipped"));
}

TEST(AndarBaharScreen, AChipLeavingTheHistoryTakesItsPressWithIt)
{
    // A table watched for hours settles thousands of rounds: the screen's listeners stay those of
    // its controls and the chips it shows, however many chips came and went.
    TableWorld world;
    const auto settle = [&world](int round) {
        world.Resync("{\"roundId\":" + std::to_string(round) +
                     ",\"phase\":\"settled\",\"outcome\":" + Deal({7}) + "}");
    };
    for (int round = 1; round <= static_cast<int>(AndarBaharScreen::HistoryDepth); ++round)
        settle(round);
    // The baseline is taken with the rail full, since until then each new chip stays and may bring
    // a listener of its own. From here on each chip that arrives pushes one out, so the number
    // must not grow.
    const std::size_t full = world.Screen->ListenerCount();
    for (int round = static_cast<int>(AndarBaharScreen::HistoryDepth) + 1; round <= 100; ++round)
        settle(round);
    EXPECT_EQ(world.Screen->ListenerCount(), full) << "after 100 rounds";
    EXPECT_EQ(world.Get<Platform::Ui::Element>("history-rail")->ChildCount(), AndarBaharScreen::HistoryDepth);
}

struct ClockRow
{
    int64_t RemainingMs;
    const char* Text;
};

class AndarBaharClock : public ::testing::TestWithParam<ClockRow>
{
};

TEST_P(AndarBaharClock, ShowsWholeSecondsRoundedUp)
{
    TableWorld world;
    // The event is raised directly so that the row's time goes in unchanged, and dating it with
    // world.Now() means none of that time has run off when the text is read.
    world.Feed->Opened.Raise(Models::RoundOpenEvent::FromJson(
        Net::JsonValue::Parse("{\"roundId\":3,\"locksInMs\":" + std::to_string(GetParam().RemainingMs) + "}"),
        world.Now()));
    EXPECT_EQ(world.Text("phase-clock"), GetParam().Text);
}

// 1001 ms reads 2s and a last single ms still reads 1s, so no 0s appears while time is left; at 0
// the text is empty.
INSTANTIATE_TEST_SUITE_P(Table, AndarBaharClock,
                         ::testing::Values(ClockRow{1001, "2s"}, ClockRow{1, "1s"}, ClockRow{0, ""}),
                         [](const auto& row) { return "ms_" + std::to_string(row.param.RemainingMs); });

} // namespace
} // namespace Casino::Games::AndarBahar

namespace Casino::Games::AndarBahar {
namespace {

// Twenty cards on andar in a 360 px row of 70 px: small cards (44) spread so the last one ends at
// the row's width less one card margin (4), every card sized, not only those of the first fan.
TEST(AndarBaharFan, SpreadsALongPileToItsRowAndSizesEveryCard)
{
    TableWorld world;
    std::vector<int> ranks;
    // Ranks 1 to 6 in turn keep the joker's 7 out until card 39. Odd cards go to andar, which gets
    // 20 of them, and bahar gets 19.
    for (int i = 0; i < 38; ++i)
        ranks.push_back(1 + i % 6);
    ranks.push_back(7);
    std::string andar, bahar;
    // Cards 1 and 2 open the two lists and take no comma in front; from card 3 on each card has
    // one before it in its own list.
    for (std::size_t n = 1; n <= ranks.size(); ++n)
        (n % 2 == 1 ? andar : bahar) +=
            std::string(n > 2 ? "," : "") + "{\"rank\":" + std::to_string(ranks[n - 1]) + ",\"suit\":\"c\"}";
    world.Open(5);
    world.Lock(5);
    world.Draw(5, R"({"joker":{"rank":7,"suit":"d"},"andar":[)" + andar + "],\"bahar\":[" + bahar +
                      R"(],"position":39,"winner":"andar"})");
    // Card 39 lands 38 intervals after the first and the winner is named a reveal time later, so
    // 40 intervals leave two to spare.
    world.Advance(Testing::kRevealMs * 2 + Testing::kNormalMs + Testing::kInstantMs * 40);
    world.Frames(3);
    auto* host = world.Get<Platform::Ui::Element>("pile-andar-cards");
    ASSERT_EQ(host->ChildCount(), 20u);
    for (const auto& card : host->Children()) {
        EXPECT_NEAR(card->Layout().Width, 44.0f, 0.5f);
        EXPECT_TRUE(card->HasClass("pcard--sm"));
    }
    const auto last = host->Children().back()->Layout();
    EXPECT_NEAR(last.X + last.Width, 356.0f, 1.0f);
    // The 19 gaps between 20 cards share 356 - 44 = 312 px, about 16.4 px each. With the last
    // card's edge checked above, the first gap is enough to show that the cards are not bunched at
    // one end.
    const float stride = host->Children()[1]->Layout().X - host->Children()[0]->Layout().X;
    EXPECT_NEAR(stride, (356.0f - 44.0f) / 19.0f, 0.5f) << "evenly spread";
}

// In a row tall enough for large cards every card of the pile is large, also those dealt while
// the fan itself did not change (the first cards of a short pile all fit side by side).
TEST(AndarBaharFan, ARoomyRowShowsEveryCardLarge)
{
    TableWorld world;
    // The class must be in effect before a card is sized, so frames pass between adding it and the
    // draw.
    world.World.panel.Root().AddClass("roomy");
    world.Frames(2);
    world.Open(5);
    world.Lock(5);
    world.Draw(5, Deal({2, 3, 4, 5, 7}));
    world.Advance(Testing::kRevealMs * 2 + Testing::kNormalMs + Testing::kInstantMs * 5);
    world.Frames(3);
    auto* host = world.Get<Platform::Ui::Element>("pile-andar-cards");
    ASSERT_EQ(host->ChildCount(), 3u);
    for (const auto& card : host->Children()) {
        EXPECT_TRUE(card->HasClass("pcard--lg"));
        // The expected width is the small card's 44 px times the screen's own ratio, so it moves
        // with that constant.
        EXPECT_NEAR(card->Layout().Width, 44.0f * AndarBaharScreen::LargeStepRatio, 0.5f);
    }
}

TEST(AndarBaharContext, TheSignInGateOfItsContextDecidesWhetherATapBets)
{
    for (const bool letsPlay : {false, true}) {
        // Declared before the world, because the gate captures it by reference and must not
        // outlive it.
        int asked = 0;
        TableWorld world([&](Client::Framework::GameContext& context) {
            context.DemandSession = [&] {
                ++asked;
                return letsPlay;
            };
        });
        world.Open(5);
        world.Tap("andar");
        // One tap asks exactly once whatever the answer, and opening the round does not ask at
        // all.
        EXPECT_EQ(asked, 1) << letsPlay;
        EXPECT_EQ(world.Feed->Bets.size(), letsPlay ? 1u : 0u) << "a refused gate sends nothing";
    }
}

TEST(AndarBaharContext, OnItsContextsDemoCreditsABalancePushIsNotTheFigure)
{
    auto demo = std::make_shared<RoundCards::Testing::HandDemoView>();
    TableWorld world([&](Client::Framework::GameContext& context) { context.Demo = demo; });
    // The 500 come from the demo view. This is asserted first, since the checks after the push
    // mean nothing unless the credits were in place before it.
    ASSERT_EQ(world.Screen->Balance(), Money::Parse("500"));
    const std::string credits = world.Text("balance-amount");
    world.PushBalance("80");
    world.Frames(1);
    EXPECT_EQ(world.Screen->Balance(), Money::Parse("500"));
    EXPECT_EQ(world.Text("balance-amount"), credits);
    EXPECT_TRUE(world.Feed->OnBalance == nullptr) << "demo credits ask the server for no balance";
}

// The table writes its amounts as its context does, whatever the process's demo play and wallet
// say: a stake in credits on its context's demo credits, no figure without its context's wallet.
TEST(AndarBaharContext, OnItsContextsDemoCreditsAStakeReadsInCredits)
{
    auto demo = std::make_shared<RoundCards::Testing::HandDemoView>();
    TableWorld world([&](Client::Framework::GameContext& context) { context.Demo = demo; });
    world.Open(5);
    world.Tap("andar");
    // 500 - 100 = 400 credits are left. The cell names its unit after the sum, in place of the
    // rupee sign in front.
    world.Ack(0, true, 5, "400");
    EXPECT_EQ(world.Text("stakeon-andar"), "100.00 CREDITS");
}

// HasWallet decides only what is shown, the same dash as for an unknown balance; the value behind
// it is stored all the same.
TEST(AndarBaharContext, WithoutItsContextsWalletABalanceShowsNoFigure)
{
    TableWorld world(
        [](Client::Framework::GameContext& context) { context.HasWallet = [] { return false; }; });
    world.Open(5);
    world.SetBalance("1000");
    EXPECT_EQ(world.Text("balance-amount"), "\u2014");
    EXPECT_EQ(world.Screen->Balance(), Money::Parse("1000")) << "kept for the stakes";
}

} // namespace
} // namespace Casino::Games::AndarBahar
