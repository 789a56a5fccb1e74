/*
 * Drives a simulated screen through rounds, bonus announcements, picks and draws, then reads back
 * its labels, style classes and outgoing requests. A bonus raises a fanfare and may open a timed
 * window for choosing one of 100 stalls. The window closes by timeout, refusal or draw, and a card
 * with a duel, vault or stall theatre then shows the result. Nearly all checks go through a fresh
 * world with a hand-stepped clock, so the order of the calls and the milliseconds advanced between
 * them decide what each check sees.
 */
#include "Games/NeonTime/NtScreenWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Games::NeonTime::Testing {
namespace {

using Client::Feel::GameSound;
using Platform::Ui::Element;

// One reveal beat of the test's timings is 40 ms; past the landing is 400 ms.
constexpr int64_t kBeatMs = 40;
constexpr int64_t kPastLandingMs = 400;

// The status while a window is open and no pick has been made. Tests compare against it to show
// that an event left the status alone.
const char* const kChoose = "Choose a stall. What it is worth arrives with the result.";

// A round with the player's accepted bet on the bazaar (bet id 100) and its bonus announced with
// a window of closesInMs.
void DashWindow(NtWorld& w, int64_t closesInMs = 10000)
{
    // Placing the bet through the world makes it known to the screen, so the window can open
    // without asking the feed. Tests that use Open instead take the asking path.
    w.StakeOpen(1, "bazaar_dash");
    w.Lock(1);
    w.Bonus(1, "bazaar_dash", closesInMs);
}

TEST(NtTheatreStageTests, ABonusWithABetOnItRaisesTheFanfareAndOpensTheStallWindow)
{
    NtWorld w;
    ASSERT_EQ(w.Theatres().Stalls().size(), 100u);
    EXPECT_EQ(w.Get<Element>("pick-grid")->ChildCount(), 10u) << "rows of ten";
    DashWindow(w);
    EXPECT_EQ(w.Text("hub-caption"), "BONUS");
    EXPECT_EQ(w.Text("hub-value"), "BAZAAR DASH");
    EXPECT_TRUE(w.Has("fanfare", "is-shown"));
    EXPECT_EQ(w.Text("fanfare-name"), "BAZAAR DASH");
    EXPECT_EQ(w.Text("fanfare-line"), "100 shuffled stalls, pick one");
    EXPECT_TRUE(w.Theatres().WindowOpen());
    // Contrast with the re-entry test, where no bet was placed here and the round's pickable bets
    // have to be asked for.
    EXPECT_TRUE(w.Feed->PickablesAsked.empty()) << "the bet placed here is known";
    EXPECT_TRUE(w.Has("pick-prompt", "is-shown"));
    EXPECT_EQ(w.Text("pick-title"), "BAZAAR DASH");
    EXPECT_EQ(w.Text("pick-status"), kChoose);
    EXPECT_EQ(w.Text("pick-line"),
              "100 stalls, shuffled before the wheel was spun. Every one is the same bet; "
              "what is behind them arrives with the result, not now. Pick nothing and one "
              "is chosen for you, worth exactly the same.");
    EXPECT_FALSE(w.Has("pick-sheet", "is-shown")) << "the sheet rises a beat later";
    // 50 ms in total, just past the first 40 ms beat.
    w.Advance(kBeatMs + 10);
    EXPECT_TRUE(w.Has("pick-sheet", "is-shown"));
    EXPECT_TRUE(w.Has("pick-sheet", "is-entered"));
    // Now 130 ms in, past the 80 ms of two beats that the fanfare stays up.
    w.Advance(2 * kBeatMs);
    EXPECT_FALSE(w.Has("fanfare", "is-shown")) << "the fanfare dwells two beats";
    EXPECT_EQ(w.Count(GameSound::CoinShower), 1);
    // A repeat for the same round and bonus, with a different time left. The coin sound serves as
    // the count of fanfares raised.
    w.Bonus(1, "bazaar_dash", 8000);
    EXPECT_EQ(w.Count(GameSound::CoinShower), 1) << "the same bonus again raises no second fanfare";
    EXPECT_TRUE(w.Theatres().WindowOpen());
}

TEST(NtTheatreStageTests, ABonusWhoseWindowHasNoTimeLeftGetsTheFanfareAndHubOnly)
{
    NtWorld w;
    // Zero time left still announces the bonus but opens no window, even though the bet on it is
    // known.
    DashWindow(w, 0);
    EXPECT_EQ(w.Text("hub-value"), "BAZAAR DASH");
    EXPECT_TRUE(w.Has("fanfare", "is-shown"));
    EXPECT_FALSE(w.Theatres().WindowOpen());
    EXPECT_FALSE(w.Has("pick-prompt", "is-shown"));
}

TEST(NtTheatreStageTests, AfterReEntryTheWindowOpensOnceThePickableBetsArriveAndRestoresThePick)
{
    NtWorld w;
    // No stake is placed in this world, as after coming back to a running round, so the screen
    // cannot know which bet may pick.
    w.Open(7);
    w.Lock(7);
    w.Bonus(7, "bazaar_dash", 10000);
    // The request carries the round id, and the window stays shut until the answer comes.
    ASSERT_EQ(w.Feed->PickablesAsked, std::vector<int64_t>{7});
    EXPECT_FALSE(w.Theatres().WindowOpen());
    // Bet 555 is on the announced bonus, so the window opens and that bet's earlier pick is asked
    // for at once.
    w.Feed->OnPickables({{"bazaar_dash", 555}});
    EXPECT_TRUE(w.Theatres().WindowOpen());
    ASSERT_EQ(w.Feed->ViewsAsked, std::vector<int64_t>{555});
    // A successful view, but for bet 9 instead of 555. If it were taken, the status would name
    // stall 4 (index 3 + 1).
    NtPickView other;
    other.Ok = true;
    other.BetId = 9;
    other.Index = 3;
    w.Feed->OnView(other);
    EXPECT_EQ(w.Text("pick-status"), kChoose) << "another bet's view is ignored";
    NtPickView view;
    view.Ok = true;
    view.BetId = 555;
    view.Index = 11;
    w.Feed->OnView(view);
    // Indexes count from 0 and the text from 1, so index 11 reads as stall 12 while the class sits
    // on Stalls()[11].
    EXPECT_EQ(w.Text("pick-status"),
              "Stall 12 is already recorded for this bet. You may change it until the window closes.");
    EXPECT_TRUE(w.Theatres().PickRecorded());
    EXPECT_TRUE(w.Theatres().Stalls()[11]->HasClass("is-picked"));
    EXPECT_TRUE(w.Has("pick-sheet", "is-recorded"));
}

TEST(NtTheatreStageTests, PickableBetsThatArriveTooLateOrEmptyOpenNothing)
{
    struct Row
    {
        const char* Why;
        // Runs between the bonus and the feed's answer, to make that answer stale.
        std::function<void(NtWorld&)> Meanwhile;
        GameShows::PickableBets Answer;
    };
    // The last row's answer is not empty, but its bet is on another position, so a bet merely
    // being present is not enough.
    const Row rows[] = {
        {"an empty answer", [](NtWorld&) {}, {}},
        {"another round opened", [](NtWorld& x) { x.Open(8); }, {{"bazaar_dash", 555}}},
        {"the window ran out", [](NtWorld& x) { x.Advance(1200); }, {{"bazaar_dash", 555}}},
        {"no bet on the bonus", [](NtWorld&) {}, {{"duel", 556}}},
    };
    for (const Row& row : rows) {
        NtWorld w;
        w.Open(7);
        // A 1000 ms window, so the 1200 ms step in one row outlasts it before the answer arrives.
        w.Bonus(7, "bazaar_dash", 1000);
        row.Meanwhile(w);
        w.Feed->OnPickables(row.Answer);
        EXPECT_FALSE(w.Theatres().WindowOpen()) << row.Why;
        // No earlier pick is asked for either, since there is no window to restore it into.
        EXPECT_TRUE(w.Feed->ViewsAsked.empty()) << row.Why;
    }
}

TEST(NtTheatreStageTests, TheWindowsClockCountsWholeSecondsUpAndTurnsUrgentNearTheEnd)
{
    NtWorld w;
    DashWindow(w, 10000);
    // 10,000 − 6,100 leaves 3,900 ms, which rounds up to 4 s. That is 39 % of the span, so the
    // meter is not urgent yet.
    w.Advance(6100);
    EXPECT_EQ(w.Text("pick-clock"), "4s") << "3,001..4,000 ms left reads 4s";
    EXPECT_EQ(w.Text("pick-prompt-line"), "BAZAAR DASH \u2014 4s left to choose.");
    EXPECT_FALSE(w.Has("pick-meter", "is-urgent"));
    // 7,100 ms gone leaves 2,900 ms, or 29 % of the span, which is under the 30 % limit.
    w.Advance(1000);
    EXPECT_TRUE(w.Has("pick-meter", "is-urgent")) << "30 % of the span or less";
}

TEST(NtTheatreStageTests, APickedStallIsSentAndItsAnswerRecorded)
{
    NtWorld w;
    DashWindow(w);
    w.PickStallButton(6);
    ASSERT_EQ(w.Feed->Picks.size(), 1u);
    EXPECT_EQ(w.Feed->Picks[0].BetId, 100);
    EXPECT_EQ(w.Feed->Picks[0].Index, 6);
    EXPECT_EQ(w.Text("pick-status"), "Sending\u2026");
    EXPECT_TRUE(w.Theatres().Stalls()[6]->HasClass("is-picked"));
    // A second pick goes out before the first is answered, and the mark moves at once without
    // waiting for the server.
    w.PickStallButton(8);
    EXPECT_FALSE(w.Theatres().Stalls()[6]->HasClass("is-picked")) << "one stall alone is marked";
    // Answers the second pick sent (counted from 0) with index 8, flagged as replacing an earlier
    // one. Index 8 reads as stall 9.
    w.AckPick(1, true, 8, true);
    EXPECT_EQ(w.Text("pick-status"),
              "Stall 9 recorded. It replaced your last one. What it is worth arrives with the result.");
    EXPECT_TRUE(w.Has("pick-sheet", "is-recorded"));
    // The first pick's answer comes last and fails. A network failure changes the status text but
    // leaves the window open, unlike the validation_error row of the next test.
    w.AckPick(0, false, 6, false, "network_unreachable");
    EXPECT_EQ(w.Text("pick-status"), "Cannot reach the wheel. Check your connection.")
        << "each answer rewrites the status as it comes";
    EXPECT_TRUE(w.Theatres().WindowOpen()) << "any failure but a refusal leaves the window open";
}

TEST(NtTheatreStageTests, TheWindowClosesWithItsExpiryTextAndTheSheetGoesTwoBeatsLater)
{
    struct Row
    {
        const char* Why;
        // Ends the window in the row's own way. The checks after it are the same for each row.
        std::function<void(NtWorld&)> Close;
        const char* Status;
    };
    const Row rows[] = {
        {"ran out with a pick recorded",
         [](NtWorld& x) {
             x.PickStallButton(3);
             x.AckPick(0, true, 3);
             x.Advance(1100);
         },
         "The window is closed. Your choice stands \u2014 what it is worth arrives with the result."},
        {"ran out with no pick", [](NtWorld& x) { x.Advance(1100); },
         "The window closed with no pick, so one was assigned. The same bet either way."},
        {"the server refused the pick",
         [](NtWorld& x) {
             x.PickStallButton(3);
             x.AckPick(0, false, 3, false, "validation_error");
         },
         "The window closed with no pick, so one was assigned. The same bet either way."},
    };
    for (const Row& row : rows) {
        NtWorld w;
        DashWindow(w, 1000);
        w.Advance(kBeatMs + 10);
        // The sheet has to be up first, or finding it hidden later would prove nothing.
        ASSERT_TRUE(w.Has("pick-sheet", "is-shown")) << row.Why;
        row.Close(w);
        EXPECT_FALSE(w.Theatres().WindowOpen()) << row.Why;
        EXPECT_EQ(w.Text("pick-status"), row.Status) << row.Why;
        EXPECT_FALSE(w.Has("pick-prompt", "is-shown")) << row.Why;
        EXPECT_FALSE(w.Theatres().Stalls()[0]->EnabledSelf()) << row.Why;
        EXPECT_EQ(w.Text("pick-clock"), "") << row.Why;
        // 100 ms, past the two beats (80 ms) for which the sheet stays up with its closing text.
        w.Advance(2 * kBeatMs + 20);
        EXPECT_FALSE(w.Has("pick-sheet", "is-shown")) << row.Why;
        // Two rows have already sent a pick and one has not, so the check compares with this count
        // instead of with zero.
        const std::size_t sent = w.Feed->Picks.size();
        w.PickStallButton(5);
        EXPECT_EQ(w.Feed->Picks.size(), sent) << "a closed window sends nothing: " << row.Why;
    }
}

TEST(NtTheatreStageTests, TheDrawClosesTheWindowWithoutAnExpiryText)
{
    NtWorld w;
    DashWindow(w);
    w.Advance(kBeatMs + 10);
    // Only about 50 ms of the 10,000 ms window have passed, so it is the draw that closes it. The
    // status keeps its text, and the sheet is gone without the two beats a timeout allows.
    w.Draw(1, 1, "n1");
    EXPECT_FALSE(w.Theatres().WindowOpen());
    EXPECT_EQ(w.Text("pick-status"), kChoose);
    EXPECT_FALSE(w.Has("pick-sheet", "is-shown"));
    EXPECT_FALSE(w.Has("pick-prompt", "is-shown"));
}

TEST(NtTheatreStageTests, TheDuelShowsTheSideTheCoinChose)
{
    struct Row
    {
        const char* Side;
        bool Right;
    };
    // An empty side and a missing one both count as left. Of these rows, just the exact word
    // "right" picks the other fighter.
    const Row rows[] = {
        {",\"side\":\"left\"", false}, {",\"side\":\"\"", false}, {"", false}, {",\"side\":\"right\"", true}};
    for (const Row& row : rows) {
        NtWorld w;
        // The row's text goes inside the bonus object, before its closing brace. The last row
        // gives ,"bonus":{"type":"duel","side":"right"}.
        w.Spin(1, 10, "duel", std::string(R"(,"bonus":{"type":"duel")") + row.Side + "}");
        EXPECT_TRUE(w.Has("duel-stage", "is-shown")) << row.Side;
        EXPECT_EQ(w.Has("duel-right", "is-chosen"), row.Right) << row.Side;
        EXPECT_EQ(w.Has("duel-left", "is-chosen"), !row.Right) << row.Side;
        EXPECT_EQ(w.Text(row.Right ? "duel-right-mark" : "duel-left-mark"), "COIN") << row.Side;
        EXPECT_EQ(w.Text(row.Right ? "duel-left-mark" : "duel-right-mark"), "") << row.Side;
        EXPECT_EQ(w.Text("bonus-title"), "DUEL");
        EXPECT_EQ(w.Text("bonus-line"), std::string("The coin chose the ") + (row.Right ? "RIGHT" : "LEFT") +
                                            " fighter. Both drew from the same table, so the coin decides "
                                            "which \u2014 not how much. What it paid is on your settlement.");
        EXPECT_FALSE(w.Has("vault-stage", "is-shown"));
    }
}

TEST(NtTheatreStageTests, TheVaultPutsItsMarkerOnTheSlot)
{
    struct Row
    {
        int Slot;
        const char* Text;
        float Percent;
    };
    // The text counts slots from 1 and the marker runs over 99 steps, so slot 0 sits at 0 % and
    // slot 99 at 100 %. Slot 36 reads 37 and sits at 36 / 99 × 100 ≈ 36.36 %.
    const Row rows[] = {
        {0, "1 / 100", 0.0f}, {99, "100 / 100", 100.0f}, {36, "37 / 100", 36.0f / 99.0f * 100.0f}};
    for (const Row& row : rows) {
        NtWorld w;
        w.Spin(1, 20, "vault", R"(,"bonus":{"type":"vault","slot":)" + std::to_string(row.Slot) + "}");
        EXPECT_TRUE(w.Has("vault-stage", "is-shown"));
        EXPECT_EQ(w.Text("vault-slot"), row.Text);
        EXPECT_NEAR(w.Get<Element>("vault-marker")->Computed().TranslateX.Value, row.Percent, 0.01f)
            << row.Slot;
        EXPECT_EQ(w.Text("bonus-line"), "One dial, 100 equal slots.");
    }
    // A slot of −1 still shows the stage, but without a number and with the marker at its start.
    NtWorld none;
    none.Spin(1, 20, "vault", R"(,"bonus":{"type":"vault","slot":-1})");
    EXPECT_TRUE(none.Has("vault-stage", "is-shown"));
    EXPECT_EQ(none.Text("vault-slot"), "") << "no slot to show";
    EXPECT_FLOAT_EQ(none.Get<Element>("vault-marker")->Computed().TranslateX.Value, 0.0f)
        << "the marker stays";
}

TEST(NtTheatreStageTests, TheDashNamesTheStallTheSettlementPaidOn)
{
    NtWorld w;
    // With no window there is no recorded pick, so after the landing the card has no stall to name
    // until the settlement arrives.
    DashWindow(w, 0);
    w.Draw(1, 0, "bazaar_dash", R"(,"bonus":{"type":"bazaar_dash"})");
    w.Advance(kPastLandingMs);
    EXPECT_EQ(w.Text("bonus-title"), "BAZAAR DASH");
    EXPECT_FALSE(w.Has("dash-stage", "is-shown"));
    EXPECT_EQ(w.Text("bonus-line"),
              "Every stall was the same bet. Which one this bet was paid on arrives with the settlement.");
    // The settlement is for bet 100, the one DashWindow placed, and its pick index 41 is shown as
    // stall 42.
    w.Settle(1, R"([{"betId":100,"selection":{"position":"bazaar_dash","pick":{"kind":"index","index":41}},)"
                R"("stake":"100","payout":"700","multiplier":"7"}])");
    EXPECT_TRUE(w.Has("dash-stage", "is-shown"));
    EXPECT_EQ(w.Text("dash-stall"), "42");
    EXPECT_EQ(w.Text("dash-of"), "/ 100");
    EXPECT_EQ(w.Text("bonus-line"),
              "The stalls were shuffled before the wheel was spun, so every one was the same bet.");
    EXPECT_EQ(w.Theatres().SettledPickIndex(), 41);
}

TEST(NtTheatreStageTests, ARecordedPickNamesTheStallUntilASettlementSaysOtherwise)
{
    NtWorld w;
    DashWindow(w);
    w.PickStallButton(4);
    // Once accepted, the pick is enough to name the stall at the landing, before any settlement:
    // index 4 reads as 5.
    w.AckPick(0, true, 4);
    w.Draw(1, 0, "bazaar_dash", R"(,"bonus":{"type":"bazaar_dash"})");
    w.Advance(kPastLandingMs);
    EXPECT_EQ(w.Text("dash-stall"), "5");
    // A settled index outside the grid is not believed.
    w.Settle(1, R"([{"betId":100,"selection":{"position":"bazaar_dash","pick":{"index":140}},)"
                R"("stake":"100","payout":"0","multiplier":"0"}])");
    EXPECT_EQ(w.Text("dash-stall"), "5");
    // −1 means no settled index was taken, so the label falls back on the recorded pick.
    EXPECT_EQ(w.Theatres().SettledPickIndex(), -1);
}

TEST(NtTheatreStageTests, ANewRoundClearsThePickTheTheatresAndTheCard)
{
    NtWorld w;
    DashWindow(w);
    w.PickStallButton(2);
    w.AckPick(0, true, 2);
    w.Draw(1, 0, "bazaar_dash", R"(,"bonus":{"type":"bazaar_dash"})");
    w.Advance(kPastLandingMs);
    // The card must be showing before the new round, so that its absence afterwards is the reset's
    // doing.
    ASSERT_TRUE(w.Has("bonus-card", "is-shown"));
    w.Open(2);
    EXPECT_FALSE(w.Has("bonus-card", "is-shown"));
    EXPECT_FALSE(w.Has("dash-stage", "is-shown"));
    EXPECT_EQ(w.Text("dash-stall"), "");
    EXPECT_EQ(w.Text("pick-status"), "");
    EXPECT_FALSE(w.Has("pick-sheet", "is-recorded"));
    EXPECT_FALSE(w.Theatres().Stalls()[2]->HasClass("is-picked"));
    // Closing a window disables the stalls, so a new round has to enable them again or the next
    // window could not be used.
    EXPECT_TRUE(w.Theatres().Stalls()[2]->EnabledSelf());
    EXPECT_EQ(w.Theatres().PickIndex(), -1);
    w.Lock(2);
    w.Bonus(2, "bazaar_dash", 0);
    EXPECT_TRUE(w.Has("fanfare", "is-shown")) << "the same bonus in a new round is new again";
}

} // namespace
} // namespace Casino::Games::NeonTime::Testing
