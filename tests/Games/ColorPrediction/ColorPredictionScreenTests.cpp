// The Colour Prediction table on the manual clock over a hand-driven feed: the round cap and
// the other local refusals, REPEAT, the settlement's banner and cells, the wheel's walk and the
// settlement it holds, answers and proofs that arrive for another round, the trend strip, the
// proof sheet and the refusal texts.
#include "Games/ColorPrediction/CpScreenWorld.h"

#include "GameKit/RoundCards/RoundProofSheet.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "Games/ColorPrediction/CpWheel.h"
#include "Games/ColorPrediction/CpWheelSpin.h"
#include "Models/FairnessRecords.h"
#include "Platform/Ui/Controls/ScrollView.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Games::ColorPrediction::Testing {
namespace {

using Models::Money;
using Models::RoundPhase;

// Stake 100 at 1.96 pays 196. Its betId 100 has to match a bet the table accepted, so the tests
// that settle with it first accept green as the world's opening bet; the next accepted bet is
// known as 101.
constexpr const char* kGreenBet =
    R"([{"betId":100,"stake":"100.0000","selection":"green","multiplier":"1.9600","payout":"196.0000","won":true}])";

// A world with a known balance and round 5 open.
struct OpenTable : CpWorld
{
    // The default balance is far above the round cap of 150000, so a test that fills the round is
    // stopped by the cap and not by the balance check. The round is opened after the balance is
    // known, and the short advance lets the loop run before the first tap.
    explicit OpenTable(const char* balance = "1000000")
    {
        SetBalance(balance);
        Open(5);
        Advance(5);
    }
};

// --- the local refusals, in the order they are asked

TEST(CpScreenBets, TheRoundCapCountsAcceptedStakesOnly)
{
    // Each row tops up an accepted 149990 on a fresh table: 149990 + 10 = 150000 is still allowed,
    // 149990 + 11 = 150001 is not.
    struct Row
    {
        const char* Why;
        const char* Stake;
        bool Passes;
    };
    for (const Row& row :
         {Row{"exactly the cap passes", "10", true}, Row{"one more than the cap is refused", "11", false}}) {
        OpenTable table;
        table.StakeOf("149990");
        table.Accept("green", 5);
        // Fatal on purpose: if the accepted stake were not in the total, the rows below would say
        // nothing about the cap.
        ASSERT_EQ(table.Screen->RoundTotal(), Money::Parse("149990")) << row.Why;
        table.StakeOf(row.Stake);
        table.Tap("red");
        // The accepted green bet is the first entry, so a second entry means red was sent and a
        // count of one means it was stopped before reaching the feed.
        EXPECT_EQ(table.Feed->Bets.size(), row.Passes ? 2U : 1U) << row.Why;
        EXPECT_EQ(table.Text("betline-error"),
                  row.Passes ? "" : "One round takes at most \u20b9150000.00 across all bets.")
            << row.Why;
        // A sent bet writes its stake on the cell before any answer arrives, which is why the
        // passing row already reads 10.00 here.
        EXPECT_EQ(table.Text("stakeon-red"), row.Passes ? "\u20b9" + std::string(row.Stake) + ".00" : "")
            << row.Why << ": a refused bet leaves its cell as it was";
    }
    // Stakes still waiting for their answer are the server's to judge.
    OpenTable table;
    table.StakeOf("149990");
    table.Tap("green");
    table.StakeOf("10");
    table.Tap("red");
    EXPECT_EQ(table.Feed->Bets.size(), 2U);
    EXPECT_EQ(table.Text("betline-error"), "");
}

TEST(CpScreenBets, EachLocalRefusalShowsItsTextAndSendsNothing)
{
    // Extra is a JSON fragment handed to Open along with the round. It starts with a comma because
    // it continues an object that already has members; an empty one leaves the round without
    // limits of its own.
    struct Row
    {
        const char* Why;
        const char* Extra;
        const char* Balance;
        const char* Stake;
        const char* Text;
    };
    // Each row breaks one rule and keeps clear of the others: 10 is under the minimum of 20, 510
    // is over the maximum of 500 while the balance of 1000 covers it, and 100 exceeds a balance of
    // 99 with no limits set.
    for (const Row& row : {Row{"below the server's minimum", R"(,"minStake":"20","maxStake":"500")", "1000",
                               "10", "The smallest bet on this table is \u20b920.00."},
                           Row{"above the server's maximum", R"(,"minStake":"20","maxStake":"500")", "1000",
                               "510", "This table takes at most \u20b9500.00 a bet."},
                           Row{"above the balance", "", "99", "100", "Not enough balance for this bet."}}) {
        CpWorld table;
        table.SetBalance(row.Balance);
        table.Open(5, row.Extra);
        table.StakeOf(row.Stake);
        table.Tap("green");
        EXPECT_TRUE(table.Feed->Bets.empty()) << row.Why;
        EXPECT_EQ(table.Text("betline-error"), row.Text) << row.Why;
        EXPECT_TRUE(table.Has("betline-error", "is-shown")) << row.Why;
        // The refusal comes before the cell is marked, so no pending look is left behind that an
        // answer would have to clear.
        EXPECT_FALSE(table.Has("bet-green", "is-pending")) << row.Why;
    }
    // A stake of exactly the balance and of exactly the server's maximum passes.
    CpWorld table;
    // Balance, maximum and stake are all 500, so this one tap shows that both upper bounds are
    // inclusive.
    table.SetBalance("500");
    table.Open(5, R"(,"minStake":"20","maxStake":"500")");
    EXPECT_EQ(table.Text("stake-limits"), "CHIP  \u00b7  \u20b920.00 - \u20b9500.00");
    table.StakeOf("500");
    table.Tap("green");
    EXPECT_EQ(table.Feed->Bets.size(), 1U);
    // Outside the open phase the cells take no taps.
    table.Lock(5);
    table.Tap("red");
    EXPECT_EQ(table.Feed->Bets.size(), 1U);
}

TEST(CpScreenBets, AcceptedBetsAddUpOnTheCellAndARefusedOneFallsBackToThem)
{
    OpenTable table;
    // The third argument is the balance the answer carries. It replaces the shown amount, so after
    // 900 and then 800 the strip reads 800.
    table.Accept("green", 5, "900");
    table.Accept("green", 5, "800");
    EXPECT_EQ(table.Text("stakeon-green"), "\u20b9200.00");
    EXPECT_TRUE(table.Has("bet-green", "is-staked"));
    EXPECT_EQ(table.Text("corner-staked"), "\u20b9200.00");
    EXPECT_EQ(table.Text("balance-amount"), "800.00");
    table.Tap("green");
    // While a bet waits, the cell shows that bet's 100 and not 200 + 100; the accepted sum is kept
    // aside for the fallback checked next.
    EXPECT_EQ(table.Text("stakeon-green"), "\u20b9100.00") << "the bet sent shows its own stake";
    // Ack picks the bet by its zero-based place among those sent, so 2 is the third one. Being
    // refused, it must leave both the cell's 200 and the round total of 200 untouched.
    table.Ack(2, false, 0, "0", "round_closed");
    EXPECT_EQ(table.Text("stakeon-green"), "\u20b9200.00");
    EXPECT_FALSE(table.Has("bet-green", "is-pending"));
    EXPECT_EQ(table.Text("betline-error"), "Betting closed before this reached the table.");
    EXPECT_EQ(table.Screen->RoundTotal(), Money::Parse("200"));
}

// --- REPEAT

TEST(CpScreenRepeat, TheLastRoundWithAcceptedBetsIsPlacedAgainInItsOrder)
{
    OpenTable table;
    // No earlier round has accepted bets yet, so there is nothing to repeat and the label carries
    // no amount.
    EXPECT_FALSE(table.Get<Platform::Ui::Button>("rebet")->EnabledSelf());
    EXPECT_EQ(table.Text("rebet-label"), "REPEAT");
    // Two green bets of 100 around a number_7 bet of 50. The remembered set merges bets by
    // selection in order of first appearance: green 200, then number_7 50, together 250.
    table.Accept("green", 5);
    table.StakeOf("50");
    table.Accept("number_7", 5);
    table.StakeOf("100");
    table.Accept("green", 5);
    // Bets become the repeatable set when the next round opens, not at the moment they are
    // accepted.
    table.Open(6);
    EXPECT_EQ(table.Text("rebet-label"), "REPEAT  \u20b9250.00");
    EXPECT_TRUE(table.Get<Platform::Ui::Button>("rebet")->EnabledSelf());
    // A round without accepted bets keeps the set: a refused bet is no bet.
    table.Tap("red");
    table.Ack(3, false, 0, "0", "insufficient_funds");
    table.Open(7);
    EXPECT_EQ(table.Text("rebet-label"), "REPEAT  \u20b9250.00");

    table.Press("rebet");
    // Three accepted bets, one refused and two repeated make six, so the repeated ones sit at
    // indexes 4 and 5. Green goes out as a single bet of 200, not as two of 100.
    ASSERT_EQ(table.Feed->Bets.size(), 6U);
    EXPECT_EQ(table.Feed->Bets[4].Selection, "green");
    EXPECT_EQ(table.Feed->Bets[4].Stake, Money::Parse("200"));
    EXPECT_EQ(table.Feed->Bets[5].Selection, "number_7");
    EXPECT_EQ(table.Feed->Bets[5].Stake, Money::Parse("50"));
    EXPECT_EQ(table.Feed->Bets[5].RoundId, 7);
    // Outside the open phase REPEAT only says so.
    table.Lock(7);
    // The press has to be answered with a text rather than ignored, and the count of six shows
    // that no part of the set was sent.
    table.Press("rebet");
    EXPECT_EQ(table.Feed->Bets.size(), 6U);
    EXPECT_EQ(table.Text("betline-error"), "Bets are closed for this round.");
}

// --- an answer for an earlier round

TEST(CpScreenBets, AnAnswerForAnEarlierRoundMovesOnlyTheBalance)
{
    OpenTable table;
    table.Accept("red", 5, "900");
    // This bet is still unanswered when round 6 opens. It is therefore missing from the REPEAT
    // amount, which holds just the accepted 100 on red.
    table.Tap("green");
    table.Open(6);
    ASSERT_EQ(table.Text("rebet-label"), "REPEAT  \u20b9100.00");
    // The accepted red bet left a balance of 900, which would refuse the large stake that follows,
    // so the balance is raised again first.
    table.SetBalance("1000000");
    table.StakeOf("149950");
    table.Accept("violet", 6, "700");
    // Index 1 is the green bet from round 5, accepted late with a balance of 650. The balance is
    // not tied to a round and is taken over; the stake belongs to round 5 and must not reach round
    // 6's cells or total.
    table.Ack(1, true, 5, "650");
    EXPECT_EQ(table.Text("balance-amount"), "650.00") << "the money it moved shows";
    EXPECT_EQ(table.Text("stakeon-green"), "");
    EXPECT_FALSE(table.Has("bet-green", "is-staked"));
    EXPECT_EQ(table.Screen->CurrentStakeOn("green"), Money::Zero);
    EXPECT_EQ(table.Screen->RoundTotal(), Money::Parse("149950"));
    EXPECT_EQ(table.Text("corner-staked"), "\u20b9149950.00");
    // 149950 + 50 is exactly the cap of 150000. Had the late 100 been counted, the total would be
    // 150050 and this bet refused, so the fourth sent bet proves it was left out.
    table.StakeOf("50");
    table.Tap("small");
    EXPECT_EQ(table.Feed->Bets.size(), 4U) << "the round's cap still counts this round's stakes only";
    table.Open(7);
    // The bet on small has no answer yet and the late green one belongs to round 5, so just the
    // accepted violet stake is remembered.
    EXPECT_EQ(table.Text("rebet-label"), "REPEAT  \u20b9149950.00") << "REPEAT is this round's set";
}

// --- settlement

TEST(CpScreenSettlement, TheBannerReadsWonPartBackOrLostOnThePayout)
{
    // Amount is the banner's text and Cell the text on the bet itself. They differ for a loss,
    // where the banner puts a minus before the stake and the cell shows it bare. Chance is what
    // the win chance label reads once it has turned into the multiplier.
    struct Row
    {
        const char* Payout;
        const char* Multiplier;
        const char* Word;
        const char* Amount;
        const char* Cell;
        const char* CellClass;
        const char* Chance;
    };
    for (const Row& row :
         {Row{"196", "1.96", "WON", "+\u20b9196.00", "+\u20b9196.00", "is-won", "1.96\u00d7"},
          Row{"50", "0.5", "PART BACK", "+\u20b950.00", "+\u20b950.00", "is-won", "0.50\u00d7"},
          Row{"0", "0", "LOST", "\u2212\u20b9100.00", "\u20b9100.00", "is-lost", "0.00\u00d7"}}) {
        OpenTable table;
        table.Accept("green", 5);
        table.Lock(5);
        // The message has no "won" member, so the word has to come from comparing payout with the
        // stake of 100: 196 is a win, 50 gives part of it back, 0 is a loss.
        table.Settle(5,
                     std::string(R"([{"betId":100,"stake":"100.0000","selection":"green","multiplier":")") +
                         row.Multiplier + R"(","payout":")" + row.Payout + R"("}])");
        EXPECT_EQ(table.Screen->Phase(), RoundPhase::Settled);
        EXPECT_TRUE(table.Has("result", "is-shown")) << row.Word;
        EXPECT_EQ(table.Text("result-label"), row.Word);
        EXPECT_EQ(table.Text("result-amount"), row.Amount);
        EXPECT_EQ(table.Text("stakeon-green"), row.Cell) << row.Word;
        EXPECT_TRUE(table.Has("bet-green", row.CellClass)) << row.Word;
        EXPECT_FALSE(table.Has("bet-green", "is-staked")) << row.Word;
        EXPECT_EQ(table.Text("chance-green"), row.Chance) << row.Word;
        // Cell + 1 skips the one-byte plus sign, turning "+₹196.00" into the unsigned amount the
        // corner shows. A payout of zero leaves the corner empty rather than showing a zero
        // amount.
        EXPECT_EQ(table.Text("corner-won"), std::string(row.Payout) == "0" ? "" : row.Cell + 1) << row.Word;
        // The next round takes the looks back and writes the win chance again.
        table.Open(6);
        EXPECT_FALSE(table.Has("result", "is-shown"));
        EXPECT_FALSE(table.Has("bet-green", row.CellClass));
        EXPECT_EQ(table.Text("chance-green"), "50.00%");
        // The multiplier's colour class must go together with its text, or the next round's win
        // chance would keep the look of an old result.
        EXPECT_FALSE(table.Get<Platform::Ui::Label>("chance-green")->HasClass("mult--mid"));
    }
}

TEST(CpScreenSettlement, ACellWithSeveralBetsShowsTheLastOfThem)
{
    OpenTable table;
    table.Accept("red", 5);
    table.Accept("red", 5);
    table.Lock(5);
    // The banner adds up both payouts, 200 + 150 = 350, while the cell takes its amount and
    // multiplier from the second entry alone.
    table.Settle(5, R"([{"betId":100,"stake":"100","selection":"red","multiplier":"2","payout":"200"},)"
                    R"({"betId":101,"stake":"100","selection":"red","multiplier":"1.5","payout":"150"}])");
    EXPECT_EQ(table.Text("stakeon-red"), "+\u20b9150.00");
    EXPECT_EQ(table.Text("chance-red"), "1.50\u00d7");
    EXPECT_EQ(table.Text("result-amount"), "+\u20b9350.00");
}

TEST(CpScreenSettlement, OnlyBetsPlacedHereSettleHereAndEachOnce)
{
    OpenTable table;
    // The balance of 900 is the reference for the ghosts below: they carry 3333, so any leak of
    // their balance would show at once.
    table.Accept("green", 5, "900");
    table.Lock(5);
    // A ghost bet of this round, then of a round never seen: nothing shows and no money moves.
    table.Settle(5, R"([{"betId":555,"stake":"100","selection":"green","multiplier":"25","payout":"2500"}])",
                 "\"3333\"");
    // Here the bet id 100 is a real one but round 999 is not, so a matching id is not enough to
    // settle a bet.
    table.Settle(999,
                 R"([{"betId":100,"stake":"100","selection":"green","multiplier":"25","payout":"2500"}])",
                 "\"3333\"");
    EXPECT_FALSE(table.Has("result", "is-shown"));
    EXPECT_EQ(table.Text("balance-amount"), "900.00");
    EXPECT_EQ(table.Screen->Phase(), RoundPhase::Locked);
    // The genuine settlement still works after the two ghosts, which shows they did not use up the
    // bet. The balance argument is raw JSON, hence the inner quotes.
    table.Settle(5, kGreenBet, "\"1096\"");
    EXPECT_EQ(table.Text("result-label"), "WON");
    // The same bet comes back as a loss. If it were applied again the banner would turn to LOST,
    // so the first settlement of a bet stands.
    table.Settle(5, R"([{"betId":100,"stake":"100","selection":"green","multiplier":"0","payout":"0"}])");
    EXPECT_EQ(table.Text("result-label"), "WON") << "a repeat of the bet's settlement is not believed";
    EXPECT_EQ(table.Text("balance-amount"), "1096.00");
}

// --- the wheel's walk and the settlement it holds

TEST(CpScreenWheel, TheWalkLandsOnTheDrawAndShowsTheSettlementItHeldAfterwards)
{
    OpenTable table;
    table.Accept("green", 5);
    table.Accept("red", 5);
    table.Lock(5);
    // The draw starts the walk. From here until the landing the clock text is empty and
    // settlements are held back, so the result cannot appear before the wheel shows it.
    table.Draw(5, 7, R"(["red","violet"])");
    EXPECT_TRUE(table.Screen->Drawing());
    EXPECT_EQ(table.Text("phase-label"), "DRAWING");
    EXPECT_EQ(table.Text("phase-clock"), "");
    // The first settlement is for the red bet, 101, and the second for the green one, 100. There
    // is room for one held settlement, so the second takes its place instead of joining it.
    table.Settle(5, R"([{"betId":101,"stake":"100","selection":"red","multiplier":"0","payout":"0"}])");
    table.Settle(5, kGreenBet, "\"1096\"");
    EXPECT_FALSE(table.Has("result", "is-shown")) << "held while the wheel walks";
    EXPECT_EQ(table.Text("balance-amount"), "900.00") << "the money moves with the landing";
    EXPECT_FALSE(table.Has("bet-red", "is-lost")) << "the earlier held settlement was replaced";
    table.UntilLanded();
    ASSERT_FALSE(table.Screen->Drawing());
    EXPECT_EQ(table.Text("wheel-digit"), "7");
    EXPECT_EQ(table.Text("wheel-carries"), "RED + VIOLET");
    EXPECT_TRUE(table.Has("color-red", "is-carried"));
    EXPECT_TRUE(table.Has("color-violet", "is-carried"));
    EXPECT_FALSE(table.Has("color-green", "is-carried"));
    // Taking the index modulo 10 checks the digit and not one particular place on the wheel: 7 and
    // 17 would both pass.
    EXPECT_EQ(table.Screen->Wheel()->Spin()->Index() % 10, 7);
    EXPECT_EQ(table.Text("result-label"), "WON") << "the later settlement replaced the earlier";
    EXPECT_EQ(table.Text("balance-amount"), "1096.00");
    // The bead is added by the landing itself, so the strip does not give the draw away early.
    ASSERT_EQ(table.Screen->Trend().size(), 1U);
    EXPECT_EQ(table.Screen->Trend()[0].RoundId, 5);
}

TEST(CpScreenWheel, ASnapshotThatShowsTheLandingAtOnceStillPresentsTheHeldSettlement)
{
    OpenTable table;
    table.Accept("green", 5);
    table.Lock(5);
    table.Draw(5, 7, R"(["green"])");
    table.Settle(5, kGreenBet, "\"1096\"");
    // Without a held settlement at this point, the checks after the snapshot would not cover the
    // handover.
    ASSERT_TRUE(table.Screen->HoldsSettlement());
    // The link drops mid-landing; the room's snapshot is of the settled round.
    table.Resync(
        R"({"roundId":5,"phase":"settled","outcome":{"digit":7,"colors":["green"]},"endsInMs":2000})");
    EXPECT_FALSE(table.Screen->Drawing());
    EXPECT_FALSE(table.Screen->HoldsSettlement());
    EXPECT_TRUE(table.Has("result", "is-shown")) << "the held settlement is not lost";
    EXPECT_EQ(table.Text("result-label"), "WON");
    EXPECT_EQ(table.Text("balance-amount"), "1096.00");
    EXPECT_EQ(table.Text("wheel-digit"), "7");
    EXPECT_EQ(table.Screen->Phase(), RoundPhase::Settled);
    // The walk's pending stop finds the draw already shown: no landing, no bead.
    table.Advance(3000);
    EXPECT_TRUE(table.Screen->Trend().empty());
    EXPECT_EQ(table.Text("result-label"), "WON");
}

TEST(CpScreenWheel, JoiningDuringTheDrawShowsItAtOnceWithoutABead)
{
    CpWorld table;
    // No round was open before this and no walk is started: the phase is already "drawn", so digit
    // and colours are written straight away.
    table.Resync(
        R"({"roundId":9,"phase":"drawn","outcome":{"digit":0,"colors":["red","violet"]},"endsInMs":2000})");
    EXPECT_EQ(table.Text("wheel-digit"), "0");
    EXPECT_EQ(table.Text("wheel-carries"), "RED + VIOLET");
    EXPECT_FALSE(table.Screen->Drawing());
    EXPECT_EQ(table.Text("table-round"), "#9");
    table.Advance(500);
    EXPECT_TRUE(table.Screen->Trend().empty());
    // The next round keeps the digit on the wheel, but the colours go.
    table.Open(10);
    EXPECT_EQ(table.Text("wheel-digit"), "0");
    EXPECT_FALSE(table.Has("color-red", "is-carried"));
}

TEST(CpScreenWheel, ARoundOpenedBeforeTheLandingLeavesNoBead)
{
    OpenTable table;
    table.Lock(5);
    table.Draw(5, 2, R"(["red"])");
    // Opening round 6 abandons the walk of round 5. The digit stays empty because the draw was not
    // shown yet, unlike one already on the wheel, which survives the next opening.
    table.Open(6);
    table.UntilLanded();
    table.Advance(3000);
    EXPECT_TRUE(table.Screen->Trend().empty());
    EXPECT_EQ(table.Text("wheel-digit"), "");
}

// --- the trend and the proof sheet

TEST(CpScreenTrend, TheStripKeepsTheLastTwentyDrawsOldestFirstWithTheirColours)
{
    OpenTable table;
    auto* history = table.Get<Platform::Ui::ScrollView>("history");
    // Before the first draw the strip holds a single placeholder. It must give way to the beads,
    // since the count of 20 further down leaves no room for it.
    ASSERT_EQ(history->ContentContainer()->ChildCount(), 1U);
    EXPECT_TRUE(history->ContentContainer()->ChildAt(0)->HasClass("cp__history-item--empty"));
    const char* colours[] = {R"(["red","violet"])", R"(["green"])", R"(["red"])", "[]"};
    // Rounds 5 to 25 make 21 draws, one more than the strip keeps, so round 5 falls out and round
    // 6 leads. Colours repeat every four rounds, for example 6 % 4 = 2 gives red, and the digit is
    // the round's last one.
    for (int64_t round = 5; round < 26; ++round) {
        table.Open(round);
        table.Lock(round);
        table.Draw(round, static_cast<int>(round % 10), colours[round % 4]);
        // Each walk has to finish before the next round opens, because a round opened earlier
        // would cost this draw its bead.
        table.UntilLanded();
    }
    ASSERT_EQ(table.Screen->Trend().size(), 20U);
    EXPECT_EQ(table.Screen->Trend().front().RoundId, 6) << "the 21st bead dropped the oldest";
    ASSERT_EQ(history->ContentContainer()->ChildCount(), 20U);
    struct Row
    {
        // The place in the strip, oldest first. A bead has at most one colour modifier: a draw of
        // red and violet takes the violet one, and a draw without colours takes none.
        std::size_t Index;
        const char* Glyph;
        const char* Modifier;
    };
    // Round 6 carried red only, 7 nothing, 8 red and violet, 9 green.
    for (const Row& row : {Row{0, "6", "cp__history-item--red"}, Row{1, "7", ""},
                           Row{2, "8", "cp__history-item--violet"}, Row{3, "9", "cp__history-item--green"}}) {
        Platform::Ui::Element* bead = history->ContentContainer()->ChildAt(row.Index);
        EXPECT_TRUE(bead->HasClass("cp__history-item"));
        EXPECT_EQ(bead->Q<Platform::Ui::Label>()->Text(), row.Glyph);
        // Every modifier is tried on every bead, so a second colour class left on one fails as
        // surely as a missing one.
        for (const char* modifier :
             {"cp__history-item--red", "cp__history-item--violet", "cp__history-item--green"})
            EXPECT_EQ(bead->HasClass(modifier), std::string(modifier) == row.Modifier)
                << row.Glyph << modifier;
    }
}

// Builds the record through the JSON parser, as an answer would arrive. Commitment and context are
// pasted in without escaping, so they must not contain quotes, and the result is dereferenced, so
// the text must parse. The algorithm is left empty to exercise its dash.
Models::RoundFairness Record(int64_t round, const char* commitment, const char* context)
{
    return *Models::RoundFairness::FromJson(Net::JsonValue::Parse(
        "{\"roundId\":" + std::to_string(round) +
        R"(,"algo":"","seedHash":"ab12","serverSeed":"cd34","chainId":12,"chainIndex":345,"commitment":")" +
        commitment + R"(","context":")" + context + "\"}"));
}

// Reads the sheet back as title and value pairs in display order. The casts rely on each row
// having labels as its first two children; a change to that layout has to be made here too.
std::vector<std::pair<std::string, std::string>> Rows(const RoundCards::RoundProofSheet& sheet)
{
    std::vector<std::pair<std::string, std::string>> rows;
    for (std::size_t i = 0; i < sheet.Body()->ChildCount(); ++i) {
        Platform::Ui::Element* row = sheet.Body()->ChildAt(i);
        rows.emplace_back(static_cast<Platform::Ui::Label*>(row->ChildAt(0))->Text(),
                          static_cast<Platform::Ui::Label*>(row->ChildAt(1))->Text());
    }
    return rows;
}

TEST(CpScreenProof, TheSheetShowsTheRecordOfItsOwnRoundOnly)
{
    OpenTable table;
    // Two requests are now open and the sheet belongs to the later one. Answers are matched
    // against that round, so their order of arrival does not matter.
    table.Screen->OpenRoundProof(5);
    table.Screen->OpenRoundProof(6);
    ASSERT_EQ(table.Feed->Proofs.size(), 2U);
    RoundCards::RoundProofSheet& sheet = *table.Screen->Proof();
    EXPECT_EQ(sheet.Title(), "ROUND 6");
    table.Feed->Proofs[0].OnFairness(Record(5, "c5", "ctx5"));
    EXPECT_EQ(Rows(sheet).front().first, "STATUS") << "the answer for round 5 is dropped";
    // An empty commitment and context produce no rows at all, while the empty algorithm keeps its
    // row with a dash.
    table.Feed->Proofs[1].OnFairness(Record(6, "", ""));
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"ALGORITHM", "\u2014"},
        {"SEED HASH", "ab12"},
        {"REVEALED SEED", "cd34"},
        {"CHAIN", "12  \u00b7  #345"},
        {"HOW TO CHECK", "Replay this round on the public verifier with the seed above. This app shows the "
                         "proof; it does not grade it."}};
    EXPECT_EQ(Rows(sheet), expected);

    table.Screen->OpenRoundProof(7);
    // A missing record replaces the former rows with one explanation, so nothing of round 6 stays
    // under the title of round 7. The same sheet object is reused, which keeps the reference above
    // valid.
    table.Feed->Proofs[2].OnFairness(std::nullopt);
    ASSERT_EQ(Rows(sheet).size(), 1U);
    EXPECT_EQ(Rows(sheet)[0].first, "NOT PUBLISHED");
    EXPECT_EQ(Rows(sheet)[0].second, "This round has no published proof, or it could not be fetched. Nothing "
                                     "about the draw is being shown here that the server did not send.");
}

TEST(CpScreenProof, ReopeningTheSheetCancelsAPendingClose)
{
    OpenTable table;
    table.Screen->OpenRoundProof(5);
    table.Advance(5);
    RoundCards::RoundProofSheet& sheet = *table.Screen->Proof();
    EXPECT_TRUE(sheet.Root()->HasClass("is-entered"));
    // Closing has two stages: "is-entered" goes at once, "is-open" after a delay. The reopening
    // below falls between them.
    sheet.Close();
    EXPECT_FALSE(sheet.Root()->HasClass("is-entered"));
    // Opened again just before the close's normal time is up, and before it has entered again.
    table.Loop.Advance(19);
    table.Screen->OpenRoundProof(5);
    // Long enough for the first close to have come due. If its delayed step were still alive, it
    // would take "is-open" off the reopened sheet.
    table.Advance(60);
    EXPECT_TRUE(sheet.Root()->HasClass("is-open"));
    EXPECT_TRUE(sheet.Root()->HasClass("is-entered"));
    sheet.Close();
    // The same wait lets an undisturbed close finish, which shows that 60 was enough for the check
    // before it to mean something.
    table.Advance(60);
    EXPECT_FALSE(sheet.Root()->HasClass("is-open"));
}

TEST(CpScreenProof, ABeadOfNoRoundOrATableWithoutFeedOpensNothing)
{
    OpenTable table;
    table.Screen->OpenRoundProof(0);
    // The sheet is created on first use, so a null one proves that the call gave up before
    // building anything.
    EXPECT_EQ(table.Screen->Proof(), nullptr);
    // Detaching drops the feed subscription exactly once, and with no feed to ask, a valid round
    // number opens nothing either.
    table.Screen->Detach();
    table.Screen->OpenRoundProof(5);
    EXPECT_EQ(table.Screen->Proof(), nullptr);
    EXPECT_EQ(table.Feed->Unsubscribes, 1);
}

// --- texts

TEST(CpScreenTexts, DescribeMapsEachCodeAndFallsBackOnTheServersMessage)
{
    // Message is optional because absent and empty are different inputs with the same outcome:
    // both lead to the fixed text.
    struct Row
    {
        const char* Code;
        std::optional<std::string> Message;
        const char* Text;
    };
    // The server's message wins for a stake out of range and for unknown codes, but is ignored for
    // insufficient_funds, which has its own text. Codes are compared with case, so "Round_Closed"
    // is not "round_closed" and ends at the general text.
    for (const Row& row : {
             Row{"stake_out_of_range", "This table takes stakes from 10.00 to 10000.00.",
                 "This table takes stakes from 10.00 to 10000.00."},
             Row{"stake_out_of_range", "", "That stake is outside this table's limits."},
             Row{"insufficient_funds", "ignored", "Not enough balance for this bet."},
             Row{"invalid_selection", std::nullopt, "That bet is not offered on this table."},
             Row{"demo_session_expired", std::nullopt, "The demo session ended. Start another, it is free."},
             Row{"Round_Closed", std::nullopt, "Something went wrong. Try again."},
             Row{"unknown", "The server went away.", "The server went away."},
             Row{"unknown", std::nullopt, "Something went wrong. Try again."},
         })
        EXPECT_EQ(ColorPredictionScreen::Describe(row.Code, row.Message), row.Text) << row.Code;
}

TEST(CpScreenTexts, TheTableStripAndTheGuestButtonFollowTheRoom)
{
    // Passing false postpones mounting, so that the missing session is in place before the screen
    // first reads it.
    CpWorld table(false);
    table.Context.HasSession = [] { return false; };
    table.Mount();
    EXPECT_TRUE(table.Has("guest-cta", "is-shown"));
    EXPECT_EQ(table.Text("guest-cta-label"), "Sign in to play");
    // An unknown balance shows a dash rather than zero, and without limits the stake label is the
    // bare word.
    EXPECT_EQ(table.Text("balance-amount"), "\u2014");
    EXPECT_EQ(table.Text("stake-limits"), "CHIP");
    table.Open(5);
    EXPECT_EQ(table.Text("table-round"), "#5");
    EXPECT_EQ(table.Text("table-bets"), "");
    // The count in the message replaces the one shown and is not added to it: 1 followed by 3
    // reads 3, not 4. One bet takes the singular, and before any message the text is empty.
    CpPeerBet peer;
    peer.BetCount = 1;
    table.Feed->Peer.Raise(peer);
    EXPECT_EQ(table.Text("table-bets"), "1 BET");
    peer.BetCount = 3;
    table.Feed->Peer.Raise(peer);
    EXPECT_EQ(table.Text("table-bets"), "3 BETS");
    EXPECT_EQ(table.Text("phase-label"), "BETS OPEN");
    EXPECT_EQ(table.Text("phase-clock"), "5s");
    table.Lock(5);
    EXPECT_EQ(table.Text("phase-label"), "BETS CLOSED");
    EXPECT_TRUE(table.Has("board", "is-locked"));
    // The lock also disables the cells themselves, beyond the locked look of the board.
    EXPECT_FALSE(table.Get<Platform::Ui::Button>("bet-green")->EnabledSelf());
}

} // namespace
} // namespace Casino::Games::ColorPrediction::Testing
