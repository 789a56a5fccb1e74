/*
 * Drives the wheel screen through a hand-run feed and clock and reads back its texts, style
 * classes, sounds and outgoing bets. A test opens a round, taps cells, answers the bets by their
 * index in the feed's list, then locks, draws and settles. A draw starts a timed landing, and a
 * settlement that arrives during it is held until the landing ends or a snapshot cuts it short.
 * Snapshots, demo play, guests, a missing transport and teardown are covered as well, and a noting
 * stage records what the screen passes to its bonus stage.
 */
#include "Games/CrazyTime/CtScreenWorld.h"

#include "GameArt/Wheels/WheelElement.h"
#include "GameArt/Wheels/WheelSpin.h"

#include <gtest/gtest.h>

namespace Casino::Games::CrazyTime::Testing {
namespace {

using Client::Feel::GameSound;
using Models::RoundPhase;

// A landing of the test's timings lasts 3 reveal beats (120 ms) and a 20 ms wobble.
constexpr int64_t kPastLandingMs = 400;
// The default currency's symbol, as the amount texts write it.
#define RS "\u20b9"

TEST(CrazyTimeScreenTests, ThePhaseClockRoundsWholeSecondsUpAndEmptiesUnderOneMs)
{
    CtWorld w;
    w.Open(1, 1);
    EXPECT_EQ(w.Text("phase-clock"), "1s") << "1 ms left reads one second";
    w.Advance(100);
    EXPECT_EQ(w.Text("phase-clock"), "");
    // 6001 ms rounds up to 7 s, and after 1000 ms the 5001 left round up to 6 s. Rounding down
    // would read 6 and 5.
    w.Open(2, 6001);
    EXPECT_EQ(w.Text("phase-clock"), "7s");
    w.Advance(1000);
    EXPECT_EQ(w.Text("phase-clock"), "6s");
}

TEST(CrazyTimeScreenTests, EachPhaseHasItsWordAndTone)
{
    CtWorld w;
    struct Row
    {
        std::function<void(CtWorld&)> Step;
        const char* Word;
        const char* Tone;
    };
    // The rows share one world and follow a round in order, each step starting from the state the
    // last one left. The settlement comes while the landing still runs, so its word shows without
    // waiting for the wheel.
    const Row rows[] = {
        {[](CtWorld& x) { x.Open(1); }, "BETS OPEN", "show-wheel__phase-label--open"},
        {[](CtWorld& x) { x.Lock(1); }, "SPINNING", "show-wheel__phase-label--locked"},
        {[](CtWorld& x) { x.Draw(1, 8, "n10"); }, "RESULT", "show-wheel__phase-label--locked"},
        {[](CtWorld& x) { x.Settle(1, "[]"); }, "NEXT SPIN", "show-wheel__phase-label--settled"},
    };
    for (const Row& row : rows) {
        row.Step(w);
        EXPECT_EQ(w.Text("phase-label"), row.Word);
        EXPECT_TRUE(w.Has("phase-label", row.Tone)) << row.Word;
        // The bar has its locked look in each phase except the open one. The word is made a
        // std::string because comparing two char pointers would compare addresses.
        EXPECT_EQ(w.Has("phase-bar", "show-wheel__phase-bar--locked"), std::string(row.Word) != "BETS OPEN")
            << row.Word;
    }
}

TEST(CrazyTimeScreenTests, ALockedBoardTurnsItsCellsOffUntilTheNextOpening)
{
    CtWorld w;
    w.Open(1);
    w.Lock(1);
    EXPECT_TRUE(w.Has("board", "is-locked"));
    EXPECT_FALSE(w.Get<Platform::Ui::Button>("bet-n1")->EnabledSelf());
    // The next opening alone unlocks the board; no draw or settlement of round 1 is sent in
    // between.
    w.Open(2);
    EXPECT_FALSE(w.Has("board", "is-locked"));
    EXPECT_TRUE(w.Get<Platform::Ui::Button>("bet-n1")->EnabledSelf());
}

TEST(CrazyTimeScreenTests, ABetGoesOutAndItsAnswerStakesTheCell)
{
    CtWorld w;
    w.StakeOpen(1, "n10");
    ASSERT_EQ(w.Feed->Bets.size(), 1u);
    EXPECT_EQ(w.Feed->Bets[0].Position, "n10");
    EXPECT_EQ(w.Feed->Bets[0].RoundId, 1);
    EXPECT_EQ(w.Text("stakeon-n10"), "100.00");
    EXPECT_TRUE(w.Get<Platform::Ui::Button>("bet-n10")->HasClass("is-staked"));
    EXPECT_EQ(w.Text("betline-total"), "On the wheel  " RS "100.00");
    EXPECT_EQ(w.Text("share-n1"), "21/54");
}

TEST(CrazyTimeScreenTests, TapsTheWheelCannotTakeNeverGoOut)
{
    struct Row
    {
        const char* Why;
        std::function<void(CtWorld&)> Setup;
        std::string Error;
    };
    // Each Setup runs on an open round with a balance of 1000, and the tap stakes 100 unless the
    // row presses another stake. So a maximum of 50 or a balance of 50 is enough to stop it, while
    // the minimum of 20 needs the stake lowered to 10 first.
    const Row rows[] = {
        {"between rounds (a locked board's cells take no taps at all)", [](CtWorld& x) { x.Settle(1, "[]"); },
         "Bets are closed for this spin."},
        {"below the server's minimum",
         [](CtWorld& x) {
             // The extra fields are spliced into the opening's JSON, hence the leading comma.
             x.Open(2, 5000, ",\"minStake\":\"20\"");
             x.Press("stake-10");
         },
         "The smallest bet on this wheel is " RS "20.00."},
        {"above the server's maximum", [](CtWorld& x) { x.Open(2, 5000, ",\"maxStake\":\"50\""); },
         "This wheel takes at most " RS "50.00 a bet."},
        {"above the balance",
         [](CtWorld& x) {
             x.Open(2);
             x.PushBalance("50");
         },
         "Not enough balance for this bet."},
    };
    for (const Row& row : rows) {
        CtWorld w;
        w.Open(1);
        w.PushBalance("1000");
        row.Setup(w);
        w.Tap("n1");
        EXPECT_TRUE(w.Feed->Bets.empty()) << row.Why;
        EXPECT_EQ(w.Text("betline-error"), row.Error) << row.Why;
        EXPECT_EQ(w.Text("stakeon-n1"), "") << row.Why;
    }
}

// Minus at 10 stays at 10. Two doublings then give 40 and a halving 20; 500 doubled gives 1,000.
TEST(CrazyTimeScreenTests, TheStakeRailKeepsToTheBoardMinimum)
{
    CtWorld w;
    w.Press("stake-10");
    w.Press("stake-minus");
    EXPECT_EQ(w.Text("stake-amount"), "10.00");
    w.Press("stake-double");
    w.Press("stake-double");
    w.Press("stake-half");
    EXPECT_EQ(w.Text("stake-amount"), "20.00");
    w.Press("stake-500");
    w.Press("stake-double");
    EXPECT_EQ(w.Text("stake-amount"), "1,000.00") << "no ceiling on the rail";
}

TEST(CrazyTimeScreenTests, ARefusalReturnsTheCellToItsAcceptedTotal)
{
    CtWorld w;
    w.StakeOpen(1, "n2");
    // This second bet is still unanswered when the refusal comes. The cell has to fall back to the
    // 100 already accepted, neither to blank nor to a sum with the refused stake.
    w.Tap("n2");
    w.Ack(1, false, 1, "900", "round_closed");
    EXPECT_EQ(w.Text("stakeon-n2"), "100.00");
    EXPECT_TRUE(w.Get<Platform::Ui::Button>("bet-n2")->HasClass("is-staked"));
    EXPECT_EQ(w.Text("betline-error"), "Betting closed before this reached the wheel.");
    w.Tap("n1");
    // An empty message counts as none, so the code's own wording shows. Nothing was accepted on
    // n1, so its cell goes back to blank.
    w.Ack(2, false, 1, "900", "stake_out_of_range", "");
    EXPECT_EQ(w.Text("stakeon-n1"), "");
    EXPECT_FALSE(w.Get<Platform::Ui::Button>("bet-n1")->HasClass("is-staked"));
    EXPECT_EQ(w.Text("betline-error"), "That stake is outside this wheel's limits.");
}

TEST(CrazyTimeScreenTests, AnErrorHidesTheBetLineUntilTheNewestMessagesClearing)
{
    CtWorld w;
    // No round yet: the cells take taps, the wheel takes no bets.
    w.Tap("n1");
    EXPECT_EQ(w.Text("betline-error"), "Bets are closed for this spin.");
    EXPECT_TRUE(w.Get<Platform::Ui::Label>("betline-total")->Style().Has(Platform::Ui::PropertyId::Display));
    // The second message starts at 60 ms and so lasts until 180. At 130 the first one's time is
    // over, and its clearing must not take the newer message away; the final 50 ms reach 180.
    w.Advance(60);
    w.Tap("n1");
    // 12 fast steps of 10 ms: the first message's time (120 ms) has passed, the second's has not.
    w.Advance(70);
    EXPECT_EQ(w.Text("betline-error"), "Bets are closed for this spin.");
    EXPECT_TRUE(w.Get<Platform::Ui::Label>("betline-total")->Style().Has(Platform::Ui::PropertyId::Display));
    w.Advance(50);
    EXPECT_EQ(w.Text("betline-error"), "");
    // The total is hidden by a display value set on the label itself. Clearing the error removes
    // that value, and the label falls back to its style sheet.
    EXPECT_FALSE(w.Get<Platform::Ui::Label>("betline-total")->Style().Has(Platform::Ui::PropertyId::Display));
}

TEST(CrazyTimeScreenTests, TheVerdictIsWonOnlyWhenThePayoutBeatsTheStake)
{
    struct Row
    {
        const char* Why;
        std::string Bets;
        std::string Word;
        std::string Amount;
        const char* CellClass;
    };
    // The amounts are not net figures: a win shows the whole payout, 1100.00 on a stake of 100,
    // and a loss shows the stake. A payout of 100 on 100 is not above the stake, so it reads as a
    // loss of 100.00 although the money came back.
    const Row rows[] = {
        {"a win", "[" + CtWorld::BetJson("n10", "100", "1100") + "]", "WON", "+" RS "1100.00", "is-won"},
        {"a payout equal to the stake", "[" + CtWorld::BetJson("n10", "100", "100") + "]", "LOST",
         "\u2212" RS "100.00", "is-lost"},
        {"nothing back", "[" + CtWorld::BetJson("n10", "100", "0") + "]", "LOST", "\u2212" RS "100.00",
         "is-lost"},
    };
    for (const Row& row : rows) {
        CtWorld w;
        w.StakeOpen(1, "n10");
        // Settles with no draw before it, so no landing holds the verdict back and it can be read
        // at once.
        w.Settle(1, row.Bets);
        EXPECT_TRUE(w.Has("result", "is-shown")) << row.Why;
        EXPECT_EQ(w.Text("result-label"), row.Word) << row.Why;
        EXPECT_EQ(w.Text("result-amount"), row.Amount) << row.Why;
        EXPECT_TRUE(w.Get<Platform::Ui::Button>("bet-n10")->HasClass(row.CellClass)) << row.Why;
        EXPECT_EQ(w.Count(row.Word == "WON" ? GameSound::CashOutDing : GameSound::BustThump), 1) << row.Why;
    }
}

TEST(CrazyTimeScreenTests, ASettlementWithoutBetsShowsNoBanner)
{
    CtWorld w;
    w.Open(1);
    w.Settle(1, "[]");
    EXPECT_FALSE(w.Has("result", "is-shown"));
    EXPECT_EQ(w.Text("betline-total"), "No bets on this spin");
}

// Cell and banner follow different rules. The cell takes the last bet in the settlement, here a
// losing one, while the banner weighs all the payouts against all the stakes.
TEST(CrazyTimeScreenTests, TheLastOfSeveralBetsOnOneCellIsWhatShows)
{
    CtWorld w;
    w.StakeOpen(1, "n2");
    w.Press("stake-10");
    w.Tap("n2");
    w.Ack(1, true, 1, "890");
    // The second bet is tapped at 10 but settled at 50, so the 50.00 read below can only come from
    // the settlement. Its id is 101, the one after the first bet's.
    w.Settle(1,
             "[" + CtWorld::BetJson("n2", "100", "300") + "," + CtWorld::BetJson("n2", "50", "0", 101) + "]");
    EXPECT_EQ(w.Text("stakeon-n2"), "50.00");
    EXPECT_TRUE(w.Get<Platform::Ui::Button>("bet-n2")->HasClass("is-lost"));
    EXPECT_EQ(w.Text("result-label"), "WON") << "the verdict sums them: 300 back on 150";
}

TEST(CrazyTimeScreenTests, ASettlementOfBetsNeverPlacedHereChangesNothing)
{
    CtWorld w;
    w.StakeOpen(1, "n1");
    // A ghost: the player's user, a round and a bet this screen never saw, a figure to believe.
    w.Settle(999, "[" + CtWorld::BetJson("n1", "100", "2500", 77) + "]", "\"3333\"");
    EXPECT_FALSE(w.Has("result", "is-shown"));
    EXPECT_EQ(w.Text("balance-amount"), "900.00");
    EXPECT_EQ(w.Text("phase-label"), "BETS OPEN");
    EXPECT_EQ(w.Text("stakeon-n1"), "100.00");
    // Of two bets, only the one placed here settles.
    w.Settle(1, "[" + CtWorld::BetJson("n1", "100", "250") + "," + CtWorld::BetJson("n2", "100", "9000", 78) +
                    "]");
    EXPECT_EQ(w.Text("result-amount"), "+" RS "250.00");
    EXPECT_EQ(w.Text("stakeon-n2"), "");
}

TEST(CrazyTimeScreenTests, TwoSettlementsInOneLandingPresentTheLastOnceWhenItEnds)
{
    CtWorld w;
    w.StakeOpen(1, "n10");
    w.Lock(1);
    w.Draw(1, 8, "n10");
    // Without a running landing the settlements would show at once and the checks on holding them
    // would mean nothing, so the test stops here.
    ASSERT_TRUE(w.Screen->RevealRunning());
    w.Settle(1, "[" + CtWorld::BetJson("n10", "100", "0") + "]", "\"900\"");
    // Takes the place of the settlement held before it. The first one paid nothing, so a BustThump
    // or a balance of 900 at the end would mean it had been presented too.
    w.Settle(1, "[" + CtWorld::BetJson("n10", "100", "1100") + "]", "\"1900\"");
    EXPECT_FALSE(w.Has("result", "is-shown")) << "held while the wheel lands";
    // Only the verdict waits for the wheel; the phase moves on as soon as the settlement arrives.
    EXPECT_EQ(w.Text("phase-label"), "NEXT SPIN");
    // The landing takes 3 x 120 + 20 = 380 ms, so 400 is past its end.
    w.Advance(kPastLandingMs);
    EXPECT_FALSE(w.Screen->RevealRunning());
    EXPECT_EQ(w.Text("result-label"), "WON");
    EXPECT_EQ(w.Text("result-amount"), "+" RS "1100.00");
    EXPECT_EQ(w.Count(GameSound::CashOutDing), 1);
    EXPECT_EQ(w.Count(GameSound::BustThump), 0);
    EXPECT_EQ(w.Text("balance-amount"), "1900.00");
    EXPECT_EQ(w.Text("hub-caption"), "STOPPED ON");
    EXPECT_EQ(w.Text("hub-value"), "10");
    EXPECT_TRUE(w.Get<Platform::Ui::Button>("bet-n10")->HasClass("is-landed"));
    EXPECT_EQ(w.Screen->Spins().size(), 1u);
    EXPECT_EQ(w.Count(GameSound::BallDrop), 1);
}

TEST(CrazyTimeScreenTests, ASnapshotThatLaysTheLandingDownPresentsTheSettlementHeldForIt)
{
    CtWorld w;
    w.StakeOpen(1, "n10");
    w.Lock(1);
    w.Draw(1, 8, "n10");
    w.Settle(1, "[" + CtWorld::BetJson("n10", "100", "1100") + "]", "\"1900\"");
    // The link dropped mid-landing; the room's snapshot finds the round settled.
    w.Resync(
        R"({"roundId":1,"phase":"settled","outcome":{"position":8,"landed":"n10","bonus":null},"endsInMs":3000})");
    EXPECT_FALSE(w.Screen->RevealRunning());
    EXPECT_EQ(w.Text("result-label"), "WON");
    EXPECT_EQ(w.Text("result-amount"), "+" RS "1100.00");
    EXPECT_EQ(w.Text("hub-value"), "10");
    EXPECT_EQ(w.Text("balance-amount"), "1900.00");
    EXPECT_FALSE(w.Screen->Spin()->IsLanding()) << "the wheel stands on the segment";
    // Runs past the moment the landing would have ended, to show that no timer is left to present
    // the settlement a second time.
    w.Advance(kPastLandingMs);
    EXPECT_EQ(w.Count(GameSound::CashOutDing), 1)
        << "presented once, not again when the landing would have ended";
    EXPECT_TRUE(w.Screen->Spins().empty()) << "a snapshot adds no history";
}

TEST(CrazyTimeScreenTests, AnAnswerOfAnEarlierRoundMovesOnlyTheBalance)
{
    CtWorld w;
    w.Open(1);
    w.PushBalance("1000");
    w.Tap("cash_hunt");
    // The answer is late: the next round has opened and taken a bet of its own.
    w.Open(2);
    w.Tap("n1");
    // Answers arrive out of order: the newer round's bet first, then round 1's. The late one
    // brings the balance to 700 but adds nothing to round 2, whose total stays at the 100 on n1.
    w.Ack(1, true, 2, "800");
    w.Ack(0, true, 1, "700");
    EXPECT_EQ(w.Text("balance-amount"), "700.00");
    EXPECT_EQ(w.Screen->RoundTotal(), Models::Money::Parse("100"));
    EXPECT_EQ(w.Screen->StakedOn("cash_hunt"), Models::Money::Zero);
    EXPECT_EQ(w.Text("stakeon-cash_hunt"), "");
    EXPECT_FALSE(w.Get<Platform::Ui::Button>("bet-cash_hunt")->HasClass("is-staked"));
    // A late accept must not make cash_hunt pickable, or the player could pick in round 2 with a
    // bet of round 1.
    EXPECT_TRUE(w.Screen->PickableBets().empty());
    EXPECT_EQ(w.Text("betline-total"), "On the wheel  " RS "100.00");
}

// Pickable bets are kept by position, so a second bet on cash_hunt replaces the id of the first.
// The accepted n1 bet does not enter the map, and a new round empties it.
TEST(CrazyTimeScreenTests, APickablePositionKeepsItsLatestBetId)
{
    CtWorld w;
    w.StakeOpen(1, "cash_hunt");
    w.Tap("cash_hunt");
    w.Ack(1, true, 1, "800");
    w.Tap("n1");
    w.Ack(2, true, 1, "700");
    ASSERT_EQ(w.Screen->PickableBets().size(), 1u);
    EXPECT_EQ(w.Screen->PickableBets().at("cash_hunt"), 101);
    w.Open(2);
    EXPECT_TRUE(w.Screen->PickableBets().empty());
}

TEST(CrazyTimeScreenTests, TheRoomJoinedAgainReadsTheBalanceAgain)
{
    CtWorld w;
    ASSERT_TRUE(w.Feed->OnBalance != nullptr) << "read at start";
    w.Feed->OnBalance(Models::Money::Parse("1000"));
    // OnBalance holds the pending request's callback. Emptying it after the answer means that
    // finding one later proves a new request went out.
    w.Feed->OnBalance = nullptr;
    w.Resync(R"({"roundId":1,"phase":"open","locksInMs":3000})");
    EXPECT_TRUE(w.Feed->OnBalance == nullptr) << "the first join's answer";
    // The link came back: a settlement's push may have gone out meanwhile.
    w.Resync(R"({"roundId":1,"phase":"settled","endsInMs":3000})");
    ASSERT_TRUE(w.Feed->OnBalance != nullptr);
    w.Feed->OnBalance(Models::Money::Parse("1300"));
    EXPECT_EQ(w.Text("balance-amount"), "1300.00");
}

TEST(CrazyTimeScreenTests, ASnapshotOfTheOpenRoundKeepsTheStakesShown)
{
    CtWorld w;
    w.StakeOpen(1, "n1");
    // The snapshot carries no bets. As it names the round already on screen, the stakes have to
    // survive from the screen's own state.
    w.Resync(R"({"roundId":1,"phase":"open","locksInMs":3000})");
    EXPECT_EQ(w.Text("stakeon-n1"), "100.00");
    EXPECT_EQ(w.Screen->RoundTotal(), Models::Money::Parse("100"));
    EXPECT_EQ(w.Text("phase-label"), "BETS OPEN");
}

TEST(CrazyTimeScreenTests, TheNextOpeningRecallsTheLastLandingOnTheHub)
{
    CtWorld w;
    w.Open(1);
    w.Lock(1);
    EXPECT_EQ(w.Text("hub-value"), "\u2014");
    // Raised by hand so that the outcome can carry a bonus block.
    w.Feed->Drawn.Raise(Models::RoundDrawnEvent::FromJson(Net::JsonValue::Parse(
        R"({"roundId":1,"outcome":{"position":14,"landed":"cash_hunt","bonus":{"type":"cash_hunt","defaultIndex":3}}})")));
    w.Advance(kPastLandingMs);
    EXPECT_EQ(w.Text("hub-landed"), "CASH HUNT");
    EXPECT_TRUE(w.Has("bonus-card", "is-shown"));
    w.Open(2);
    EXPECT_EQ(w.Text("hub-caption"), "");
    // While the result stands the landing is written out in full; once the next round opens, the
    // hub keeps just the short form.
    EXPECT_EQ(w.Text("hub-value"), "CH");
    // The opening turns the mark into a recall: segment 14 moves to Recalled, and Marked goes to
    // -1, meaning none.
    EXPECT_EQ(w.Screen->Wheel()->Bands()[0].Recalled, 14);
    EXPECT_EQ(w.Screen->Wheel()->Bands()[0].Marked, -1);
    EXPECT_FALSE(w.Has("bonus-card", "is-shown"));
}

TEST(CrazyTimeScreenTests, TheHistoryKeepsTwentyFourSpinsAndShowsADashWhenEmpty)
{
    CtWorld w;
    // The single child is the dash that stands in for an empty history.
    EXPECT_EQ(w.Get<Platform::Ui::ScrollView>("history")->ContentContainer()->Children().size(), 1u);
    for (int round = 1; round <= 25; ++round) {
        w.Open(round);
        // Only round 1 lands on another name, so finding n1 at the front, the oldest end, proves
        // that the 25th spin pushed out the first.
        w.Draw(round, 0, round == 1 ? "mystery" : "n1");
        w.Advance(kPastLandingMs);
    }
    ASSERT_EQ(w.Screen->Spins().size(), 24u);
    EXPECT_EQ(w.Screen->Spins().front(), "n1") << "the first spin has gone";
    EXPECT_EQ(w.Text("bonus-drought"), "NO BONUS IN 24");
    EXPECT_TRUE(w.Has("bonus-drought", "is-dry"));
}

TEST(CrazyTimeScreenTests, TheDroughtLineCountsSpinsSinceTheNewestBonus)
{
    struct Row
    {
        std::deque<std::string> Spins;
        std::string Text;
        bool Dry;
    };
    // Spins run from oldest to newest. "FOR" counts those after the newest bonus, and the line
    // turns dry between 5 and 6. "IN" is used when the list holds no bonus and gives its full
    // length. An empty list gives no text.
    const Row rows[] = {
        {{}, "", false},
        {{"n1", "coin_flip"}, "BONUS LAST SPIN", false},
        {{"pachinko", "n1", "n2", "n1", "n5", "n1"}, "NO BONUS FOR 5", false},
        {{"pachinko", "n1", "n2", "n1", "n5", "n1", "n2"}, "NO BONUS FOR 6", true},
        {{"n1", "n2", "n5", "n1"}, "NO BONUS IN 4", false},
    };
    for (const Row& row : rows) {
        const auto drought = CrazyTimeScreen::DroughtOf(row.Spins);
        EXPECT_EQ(drought.Text, row.Text);
        EXPECT_EQ(drought.Dry, row.Dry) << row.Text;
    }
}

// An unknown name must not break the landing: the hub shows it as sent, and no cell is lit because
// none has that key.
TEST(CrazyTimeScreenTests, APositionTheBoardDoesNotKnowLandsUnlit)
{
    CtWorld w;
    w.Open(1);
    w.Draw(1, 3, "mystery");
    w.Advance(kPastLandingMs);
    EXPECT_EQ(w.Text("hub-value"), "mystery");
    EXPECT_EQ(w.Text("hub-landed"), "mystery");
    for (const char* key : {"n1", "n2", "n10"})
        EXPECT_FALSE(w.Get<Platform::Ui::Button>(std::string("bet-") + key)->HasClass("is-landed")) << key;
}

TEST(CrazyTimeScreenTests, ThePulseCountsTheTablesBetsAndNamesTheNewestThree)
{
    CtWorld w;
    w.Open(1);
    EXPECT_FALSE(w.Has("pulse", "is-shown"));
    w.Feed->Peer.Raise({"Ava", Models::Money::Parse("10"), 1});
    EXPECT_EQ(w.Text("pulse-count"), "1 bet on this spin");
    EXPECT_TRUE(w.Has("pulse", "is-shown"));
    w.Feed->Peer.Raise({"Bo", Models::Money::Parse("20"), 2});
    w.Feed->Peer.Raise({"Cy", Models::Money::Parse("30"), 3});
    // The fourth peer pushes Ava out of the line, which keeps the newest three with the oldest of
    // them first.
    w.Feed->Peer.Raise({"Di", Models::Money::Parse("40"), 4});
    EXPECT_EQ(w.Text("pulse-count"), "4 bets on this spin");
    EXPECT_EQ(w.Text("pulse-last"), "Bo " RS "20.00   \u00b7   Cy " RS "30.00   \u00b7   Di " RS "40.00");
}

TEST(CrazyTimeScreenTests, InDemoPlayTheTablesSettlementFetchesTheDemoOneOfThisRoundOnly)
{
    CtWorld w(false, false);
    auto demo = std::make_shared<RoundCards::Testing::HandDemoView>();
    // The demo view has to be in the context before Mount, as the opening balance is already read
    // from it.
    w.Context.Demo = demo;
    w.Mount();
    EXPECT_EQ(w.Text("balance-amount"), "500.00") << "the demo credits";
    w.Open(4);
    w.Tap("n1");
    w.Ack(0, true, 4, "400");
    // A table settlement for round 3 while round 4 is on screen is ignored, so no demo settlement
    // is asked for.
    w.PublicSettle(3);
    EXPECT_TRUE(w.Feed->DemoAsked.empty()) << "another round's";
    w.PublicSettle(4, 7);
    // The ask also leaves the callback that the test answers below, so the test stops here if none
    // was made. The phase and the bet count change without waiting for that answer.
    ASSERT_EQ(w.Feed->DemoAsked, std::vector<int64_t>{4});
    EXPECT_EQ(demo->Refreshes, 1);
    EXPECT_EQ(w.Text("phase-label"), "NEXT SPIN");
    EXPECT_EQ(w.Text("pulse-count"), "7 bets on this spin");
    w.Feed->OnDemo(Models::RoundSettledEvent::FromJson(
        Net::JsonValue::Parse("{\"roundId\":4,\"bets\":[" + CtWorld::BetJson("n1", "100", "200") + "]}"),
        w.Now()));
    EXPECT_EQ(w.Text("result-label"), "WON");
    EXPECT_EQ(w.Text("result-amount"), "+200.00 CREDITS");
    EXPECT_EQ(demo->Wins, 1);
}

// The same table event moves the phase in demo play. Here the round stays open, because the
// player's own settlement is what closes it.
TEST(CrazyTimeScreenTests, OutsideDemoPlayTheTablesSettlementOnlyCountsItsBets)
{
    CtWorld w;
    w.Open(1);
    w.PublicSettle(1, 5);
    EXPECT_EQ(w.Text("phase-label"), "BETS OPEN");
    EXPECT_TRUE(w.Feed->DemoAsked.empty());
    EXPECT_EQ(w.Text("pulse-count"), "5 bets on this spin");
}

TEST(CrazyTimeScreenTests, AGuestSeesTheSignInButtonAndSendsNothing)
{
    CtWorld w(false, false);
    int asked = 0;
    // Returning false refuses the session: the tap asks once and then ends, before any bet reaches
    // the feed.
    w.Context.DemandSession = [&asked] {
        ++asked;
        return false;
    };
    w.Mount();
    EXPECT_TRUE(w.Has("guest-cta", "is-shown"));
    EXPECT_TRUE(w.Has("ct-root", "is-guest"));
    EXPECT_EQ(w.Text("guest-cta-label"), "Sign in to play");
    w.Open(1);
    w.Tap("n1");
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(w.Feed->Bets.empty());
    EXPECT_TRUE(w.Feed->OnBalance == nullptr) << "no balance is read without a session";
}

TEST(CrazyTimeScreenTests, WithoutATransportTheScreenSaysSoAndRunsNoClock)
{
    CtWorld w(true, false);
    // With no feed to hand out, the screen still has to mount; it shows the sign-in message, rests
    // on the settled phase word and never starts a feed.
    w.Feed = nullptr;
    w.Mount();
    EXPECT_EQ(w.Text("betline-error"), "Not signed in. Sign in to join the wheel.");
    EXPECT_EQ(w.Text("phase-label"), "NEXT SPIN");
    EXPECT_FALSE(w.Screen->FeedStarted());
}

TEST(CrazyTimeScreenTests, LeavingLetsTheRoomGoAndLateAnswersChangeNothing)
{
    CtWorld w;
    w.Open(1);
    w.PushBalance("1000");
    w.Tap("n1");
    auto feed = w.Feed;
    // Destroys the screen with a bet still unanswered. It has to leave the room and take its
    // handlers off the feed, which lives on.
    w.Screen.reset();
    EXPECT_EQ(feed->Unsubscribes, 1);
    EXPECT_EQ(feed->Opened.HandlerCount(), 0u);
    // Under the sanitizers this is where a screen that kept a raw hook would be caught.
    feed->Bets[0].OnAck(CtBetAck{true, 1, 1, Models::Money::Parse("900"), {}, {}});
    feed->Opened.Raise(Models::RoundOpenEvent{});
    EXPECT_EQ(feed->Subscribes, 1);
}

// A bonus stage that notes each moment the screen hands it.
class NotingStage final : public CtBonusStage
{
public:
    NotingStage(Platform::Ui::Element* root, std::vector<std::string>& notes)
        : CtBonusStage(root), _notes(notes)
    {
    }
    void OnRoundOpen() override { _notes.push_back("open"); }
    void OnBonusAnnounced(const Models::RoundBonusEvent& bonus) override
    {
        _notes.push_back("bonus " + bonus.Bonus);
    }
    void AdoptSnapshotBonus(const Models::SubscribeAck&) override { _notes.push_back("snapshot"); }
    // Counted and not noted: the number of ticks depends on the time run and would upset the exact
    // list of notes.
    void Tick() override { ++Ticks; }
    void OnDrawn() override { _notes.push_back("drawn"); }
    void ShowLanded(const CtOutcome& outcome) override { _notes.push_back("landed " + outcome.Landed); }
    void Stop() override { _notes.push_back("stop"); }
    int Ticks = 0;

private:
    // Refers to the test's vector, which must outlive the stage because Stop still writes to it.
    std::vector<std::string>& _notes;
};

TEST(CrazyTimeScreenTests, TheBonusStageHearsEachMomentOfTheRound)
{
    // Before the world: the screen's stop as it goes still notes.
    std::vector<std::string> notes;
    CtWorld w(true, false);
    NotingStage* stage = nullptr;
    w.Feed = std::make_shared<HandCrazyTimeFeed>();
    const auto document = Platform::Ui::UiDocument::Parse(kScreenXml, "CrazyTimeTest.xml");
    document->Instantiate(w.World.panel.Root());
    w.Screen = std::make_unique<CrazyTimeScreen>([feed = w.Feed] { return feed; });
    // The stage factory has to be set between building the screen and attaching it, so this test
    // mounts by hand.
    w.Screen->UseBonusStage([&](Platform::Ui::Element* root, CrazyTimeScreen& screen) {
        EXPECT_EQ(&screen, w.Screen.get());
        auto made = std::make_unique<NotingStage>(root, notes);
        // Keeps a plain pointer for the checks before ownership passes to the screen; it is valid
        // only while the screen keeps the stage.
        stage = made.get();
        return made;
    });
    w.Screen->Attach(&w.World.panel.Root(), w.Context);
    w.Frames(3);
    ASSERT_NE(stage, nullptr);
    w.Open(1);
    w.Lock(1);
    w.Feed->Bonus.Raise(Models::RoundBonusEvent::FromJson(
        Net::JsonValue::Parse(R"({"roundId":1,"gameSlug":"crazy_time","bonus":"cash_hunt"})"), w.Now()));
    w.Advance(300);
    EXPECT_GE(stage->Ticks, 2) << "the round clock ticks the pick window";
    // Gives two notes at different times: "drawn" when the draw arrives and "landed" once the
    // wheel has stopped.
    w.Draw(1, 14, "cash_hunt");
    w.Advance(kPastLandingMs);
    // The stage hears of a snapshot even when its bonus is null.
    w.Resync(R"({"roundId":1,"phase":"locked","drawsInMs":1000})", R"(,"bonus":null)");
    // Detaching stops the stage, so "stop" is in the list before it is compared.
    w.Screen->Detach();
    // The list is exact, so it also shows that locking the round gives the stage no note.
    EXPECT_EQ(notes, (std::vector<std::string>{"open", "bonus cash_hunt", "drawn", "landed cash_hunt",
                                               "snapshot", "stop"}));
}

TEST(CrazyTimeScreenTests, DescribeTurnsCodesIntoTheWheelsWords)
{
    struct Row
    {
        const char* Code;
        std::optional<std::string> Message;
        const char* Text;
    };
    // A server message wins for stake_out_of_range, invalid_state and unknown codes, but
    // "unauthorized" keeps its fixed text even when one is sent. The empty message in the
    // validation_error row counts as none.
    const Row rows[] = {
        {"stake_out_of_range", "Stakes run 10 to 5000.", "Stakes run 10 to 5000."},
        {"stake_out_of_range", std::nullopt, "That stake is outside this wheel's limits."},
        {"unauthorized", "ignored", "Sign in again to keep playing."},
        {"insufficient_funds", std::nullopt, "Not enough balance for this bet."},
        {"network_unreachable", std::nullopt, "Cannot reach the wheel. Check your connection."},
        {"validation_error", "", "That is not valid right now."},
        {"timeout", std::nullopt, "The wheel took too long to answer. The bet was not placed."},
        {"invalid_state", "Round 9 is over.", "Round 9 is over."},
        {"invalid_selection", std::nullopt, "That bet is not offered on this wheel."},
        {"something_new", "Try later.", "Try later."},
        {"something_new", std::nullopt, "Something went wrong. Try again."},
    };
    for (const Row& row : rows)
        EXPECT_EQ(CrazyTimeScreen::Describe(row.Code, row.Message), row.Text) << row.Code;
}

} // namespace
} // namespace Casino::Games::CrazyTime::Testing
