// The Pai Gow screen on the manual clock over a scripted client, for what the screen adds to its
// hand flow: the clock's face through closing and run-out into the poll, a resumed hand's
// clock, the dealer's turn timed before the outcome, the history strip and its seeding, the
// session tally, the wins ticker, a void that is no loss, and the card fitting of a short felt.
#include "Feel/Money/Money.h"
#include "GameArt/Table/PlayingCardElement.h"
#include "Games/PaiGow/PaiGowScreen.h"
#include "Games/support/FeedbackRecorder.h"
#include "Games/support/GameLayerWorld.h"
#include "Models/FeedWinEvent.h"
#include "Platform/Ui/Style/StyleValues.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::PaiGow {
namespace {

using Platform::Decimal;

// Every request kept with its callback, answered by the test.
class ScriptedClient final : public IPaiGowClient
{
public:
    void Deal(const std::string& stake, std::function<void(PgView)> onResult) override
    {
        // The stakes are kept in order, so the size of the list also tells how many deals were
        // sent.
        Deals.push_back(stake);
        PendingDeal = std::move(onResult);
    }
    // Shares its pending slot with AutoSet, so a test can answer the play without knowing which of
    // the two requests the screen chose. The bet id and the card positions are not recorded.
    void Set(const std::string&, std::span<const int32_t>, std::span<const int32_t>,
             std::function<void(PgView)> onResult) override
    {
        PendingStep = std::move(onResult);
    }
    void AutoSet(const std::string&, std::function<void(PgView)> onResult) override
    {
        PendingStep = std::move(onResult);
    }
    // The one request answered on the spot, so a stake of 100 is covered without a step in the
    // test.
    void Balance(std::function<void(const std::string&)> onResult) override { onResult("1000.0000"); }
    void Fetch(const std::string&, std::function<void(PgView)> onResult) override
    {
        // Counted as well as kept, because several tests have to show that no poll was sent, which
        // a pending callback alone would not tell.
        ++Fetches;
        PendingFetch = std::move(onResult);
    }
    // Most tests leave this unanswered and still deal, so the screen must not wait for the reply
    // before it accepts a deal.
    void CheckOpen(std::function<void(PgView)> onOpen) override { PendingOpen = std::move(onOpen); }
    void History(int32_t, std::function<void(std::vector<PgHistoryRow>)> onResult) override
    {
        PendingHistory = std::move(onResult);
    }
    void RecentWins(std::function<void(std::vector<Models::FeedWinEvent>)> onResult) override
    {
        PendingWins = std::move(onResult);
    }
    void Dispose() override {}

    std::vector<std::string> Deals;
    int Fetches = 0;
    std::function<void(PgView)> PendingDeal, PendingStep, PendingFetch, PendingOpen;
    std::function<void(std::vector<PgHistoryRow>)> PendingHistory;
    std::function<void(std::vector<Models::FeedWinEvent>)> PendingWins;
};

// A fresh hand of 100 out of the 1000 that the client reports, hence the 900 left. PlayerSetting
// stays empty, as the player has not set anything yet, and only the suggestion has cards.
PgView Dealt()
{
    PgView v;
    v.BetId = "7";
    v.State = PgState::Setting;
    v.Player = {"As", "Ad", "Kh", "Kc", "7s", "4d", "2h"};
    v.HouseWaySuggestion.Back = PgCards{"As", "Ad", "7s", "4d", "2h"};
    v.HouseWaySuggestion.Front = PgCards{"Kh", "Kc"};
    v.Stake = "100.0000";
    v.Balance = "900.0000";
    return v;
}

// Builds on Dealt, so the bet id and the player's cards match the hand being settled. Only the
// result and payout vary: any result but "player_wins" marks the dealer as winner of both hands,
// and any payout but "0.0000" gets the multiplier 1.9500.
PgView Settled(std::string result, std::string payout)
{
    PgView v = Dealt();
    v.State = PgState::Settled;
    v.PlayerSetting = v.HouseWaySuggestion;
    v.PlayerSetting.BackCategory = "one_pair";
    v.PlayerSetting.FrontCategory = "one_pair";
    v.Dealer = PgCards{"Qs", "Qd", "9h", "8c", "5s", "3d", "JK"};
    v.DealerSetting.Back = PgCards{"Qs", "Qd", "9h", "8c", "5s"};
    v.DealerSetting.Front = PgCards{"3d", "JK"};
    v.DealerSetting.BackCategory = "one_pair";
    v.DealerSetting.FrontCategory = "high_card";
    v.DealerSetting.HouseWayRule = 4;
    v.BackWinner = result == "player_wins" ? "player" : "dealer";
    v.FrontWinner = v.BackWinner;
    // Moved from only after the winners were derived from it. The payout below follows the same
    // order, as the multiplier compares it first.
    v.Result = std::move(result);
    v.Multiplier = payout == "0.0000" ? "0.0000" : "1.9500";
    v.Payout = std::move(payout);
    v.Balance = "1095.0000";
    return v;
}

class PaiGowScreenWorld : public Testing::GameLayerWorld<PaiGowScreen, ScriptedClient>
{
protected:
    // Opening the layer already sends the check for an open hand and the reads of the history and
    // recent wins, so a test can answer them as its first step.
    void SetUp() override { OpenLayer(); }

    [[nodiscard]] bool DealerFaceDown(int i) const
    {
        return Find("dealer-card-" + std::to_string(i))->Q<Table::PlayingCardElement>()->FaceDown();
    }

    // Serves the first deal of a test only, because it expects exactly one recorded stake. A
    // failed ASSERT here returns from this helper alone, and the calling test goes on.
    void DealTo(PgView view = Dealt())
    {
        Press("slip-action");
        ASSERT_EQ(client->Deals.size(), 1U);
        // The slot is emptied before the callback runs. A request sent from inside the callback is
        // therefore kept, and a later check of the slot proves a new request and not the old one.
        std::exchange(client->PendingDeal, nullptr)(std::move(view));
        Run(RevealMs() + 32);
        ASSERT_EQ(screen->State(), PgState::Setting);
    }
};

TEST_F(PaiGowScreenWorld, TheClockClosesRunsOutAndThePollShowsTheHouseWaysHandAsAfterPlaying)
{
    DealTo();
    EXPECT_TRUE(Has("clock", "is-running"));
    EXPECT_FALSE(Has("clock", "is-closing"));
    EXPECT_TRUE(Text("clock-note").starts_with("If the clock runs out"));
    // Two thirds of the 45 s gone: the clock reads as closing.
    Run(30000);
    EXPECT_TRUE(Has("clock", "is-closing"));
    // While the clock runs the screen does not poll. Polling begins with the run-out.
    EXPECT_EQ(client->Fetches, 0);
    // Together with the 30000 above this makes 45.1 s, just past the 45 s of the clock.
    Run(15100);
    EXPECT_EQ(Text("clock-note"), "The clock has run out. The house way is setting your hand now.");
    ASSERT_EQ(client->Fetches, 1);
    // Still open: nothing changes, and the poll asks again two seconds on.
    PgView open = Dealt();
    std::exchange(client->PendingFetch, nullptr)(open);
    // Slightly more than the two seconds between polls, so exactly one more request is due.
    Run(2100);
    ASSERT_EQ(client->Fetches, 2);
    std::exchange(client->PendingFetch, nullptr)(Settled("player_wins", "195.0000"));
    Run(32);
    EXPECT_EQ(screen->State(), PgState::Settled);
    EXPECT_FALSE(Has("clock", "is-running"));
    // The state changes with the reply, but the outcome is painted later. Code that needs the
    // shown result has to ask SettlePainted, not State.
    EXPECT_FALSE(screen->SettlePainted()) << "the dealer turns first";
    Run(RevealMs() + 9 * FastMs() + 64);
    EXPECT_TRUE(screen->SettlePainted());
    EXPECT_EQ(Text("status"), "YOU WIN BOTH HANDS");
    // Long enough for two more polls at two seconds each, so a timer left running would raise the
    // count.
    Run(4000);
    EXPECT_EQ(client->Fetches, 2) << "no poll after the settlement";
}

TEST_F(PaiGowScreenWorld, TheDealerTurnsCardByCardAndAJokerShowsWithoutAFlip)
{
    DealTo();
    // The same button deals and plays. With a hand being set, this press sends the step and not a
    // second deal.
    Press("slip-action");
    ASSERT_TRUE(client->PendingStep);
    EXPECT_EQ(Text("status"), "COMPARING\u2026");
    std::exchange(client->PendingStep, nullptr)(Settled("player_wins", "195.0000"));
    // Stops between the reply and the dealer's turn. The first card is still down here, yet the
    // rule note and the category label can already be read. The longer run further below lets the
    // turning finish.
    Run(RevealMs() + 16);
    ASSERT_EQ(screen->State(), PgState::Settled);
    EXPECT_TRUE(DealerFaceDown(0));
    EXPECT_EQ(Text("dealer-note"), "Set by house-way rule 4. The rules are mechanical and admit no choice.");
    EXPECT_EQ(Text("dealer-back-cat"), "PAIR");
    Run(RevealMs() + 9 * FastMs() + 64);
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(DealerFaceDown(i)) << i;
    // The seventh is the joker: a back with its label.
    EXPECT_TRUE(DealerFaceDown(6));
    EXPECT_TRUE(Has("dealer-card-6", "is-joker"));
    // The element shows the multiplier, "1.9500" without its trailing zeros, and not the 195 paid.
    EXPECT_EQ(Text("payout"), "1.95");
    EXPECT_TRUE(Has("readout", "is-shown"));
}

TEST_F(PaiGowScreenWorld, AResumedHandShowsAClosingClockWithoutACountdownAndItsOwnSetting)
{
    // The pairs sit the other way round than in the suggestion, with the aces in front. Neither
    // the suggestion nor the dealt order would put As there, so finding it in front proves that
    // the hand's own setting was laid out.
    PgView open = Dealt();
    open.PlayerSetting.Back = PgCards{"Kh", "Kc", "7s", "4d", "2h"};
    open.PlayerSetting.Front = PgCards{"As", "Ad"};
    std::exchange(client->PendingOpen, nullptr)(open);
    Run(32);
    ASSERT_EQ(screen->State(), PgState::Setting);
    EXPECT_EQ(Text("status"), "YOUR HAND IS STILL OPEN");
    EXPECT_TRUE(Has("clock", "is-closing"));
    EXPECT_TRUE(Text("clock-note").starts_with("This hand was already open"));
    EXPECT_FALSE(screen->IdleTableShown());
    const PaiGowHandFlow& flow = *screen->Flow();
    ASSERT_EQ(flow.Hand().Front().size(), 2U);
    // The hand stores positions, so the card code has to be looked up through the dealt cards.
    EXPECT_EQ(flow.Player()[static_cast<std::size_t>(flow.Hand().Front()[0])], "As");
    EXPECT_GE(client->Fetches, 1) << "polled at once";
}

TEST_F(PaiGowScreenWorld, TheStripKeepsTwelveNewestFirstAndAReadNeverReplacesAFinishedHand)
{
    // A hand finishes before the history read comes back.
    DealTo();
    Press("slip-action");
    std::exchange(client->PendingStep, nullptr)(Settled("push", "100.0000"));
    Run(2 * RevealMs() + 9 * FastMs() + 64);
    ASSERT_TRUE(screen->SettlePainted());
    EXPECT_EQ(Text("headline"), "ONE HAND EACH");
    EXPECT_TRUE(Has("payout", "is-push"));
    // A push pays 100 for a stake of 100, a net of zero. It counts as a hand and is written with a
    // plus, but gets neither the up nor the down colour class.
    EXPECT_EQ(Text("session-value"), "1 hand \u00b7 +" + Client::Feel::Money::Amount(Decimal(0)));
    EXPECT_FALSE(Has("session-value", "is-up"));
    EXPECT_FALSE(Has("session-value", "is-down"));
    // The late reply brings five wins. The history read only seeds an empty strip, so once a hand
    // has finished these rows are dropped and the push stays alone.
    std::exchange(client->PendingHistory,
                  nullptr)(std::vector<PgHistoryRow>(5, {"player_wins", "195", "100"}));
    ASSERT_EQ(screen->History().size(), 1U);
    EXPECT_EQ(screen->History().front().Result, "push");
    const auto* strip = Find("history");
    ASSERT_EQ(strip->Children().size(), 1U);
    EXPECT_TRUE(strip->Children()[0]->HasClass("is-push"));
    EXPECT_TRUE(strip->Children()[0]->HasClass("is-now"));

    // Twelve losses after the push make thirteen hands for twelve places, so the push falls off
    // the end. The tally is not bound to the strip and still counts 13. The deals are done by hand
    // here because DealTo accepts only the first.
    for (int hand = 0; hand < 12; ++hand) {
        Press("slip-action");
        ASSERT_TRUE(client->PendingDeal) << hand;
        std::exchange(client->PendingDeal, nullptr)(Dealt());
        Run(RevealMs() + 32);
        Press("slip-action");
        std::exchange(client->PendingStep, nullptr)(Settled("dealer_wins", "0.0000"));
        Run(2 * RevealMs() + 9 * FastMs() + 64);
    }
    ASSERT_EQ(screen->History().size(), 12U);
    EXPECT_EQ(screen->History().back().Result, "dealer_wins") << "the push was pushed out";
    EXPECT_EQ(strip->Children().size(), 12U);
    EXPECT_TRUE(Text("session-value").starts_with("13 hands \u00b7 \u2212")) << Text("session-value");
    EXPECT_TRUE(Has("session-value", "is-down"));
}

TEST_F(PaiGowScreenWorld, AVoidedHandReturnsItsStakeAndIsNeitherOnTheStripNorInTheTally)
{
    DealTo();
    Press("slip-action");
    // The helper does not set the flag, so it is set here next to the "void" result. The payout
    // equals the stake, as the whole 100 comes back.
    PgView voided = Settled("void", "100.0000");
    voided.Voided = true;
    std::exchange(client->PendingStep, nullptr)(voided);
    Run(2 * RevealMs() + 9 * FastMs() + 64);
    ASSERT_TRUE(screen->SettlePainted());
    EXPECT_EQ(Text("status"), "HAND VOIDED \u00b7 STAKE RETURNED");
    EXPECT_TRUE(screen->History().empty());
    EXPECT_EQ(Text("session-value"), "");
    EXPECT_FALSE(Has("verdict", "pg-screen__verdict--lost"));
}

TEST_F(PaiGowScreenWorld, TheTickerShowsSixWinsWithAPayoutAndRotatesThem)
{
    // Of eight wins, number 0 has no name and gets the general wording, and number 1 has no payout
    // and is left out. Seven remain and are cut to TickerLength, with P2 in second place.
    std::vector<Models::FeedWinEvent> wins(8);
    for (std::size_t i = 0; i < wins.size(); ++i) {
        wins[i].DisplayName = i == 0 ? "" : "P" + std::to_string(i);
        wins[i].Payout = i == 1 ? "" : "10.0000";
    }
    std::exchange(client->PendingWins, nullptr)(wins);
    const auto& lines = screen->TickerLines();
    ASSERT_EQ(lines.size(), PaiGowScreen::TickerLength);
    EXPECT_TRUE(lines[0].starts_with("A player won ")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("P2 won ")) << "a win without a payout is skipped";
    EXPECT_EQ(Text("wins-ticker"), lines[0]);
    Frame();
    EXPECT_EQ(Text("wins-ticker"), lines[1]) << "the rotation's first run comes on the next update";
}

TEST_F(PaiGowScreenWorld, ASingleWinIsShownWithoutRotation)
{
    std::vector<Models::FeedWinEvent> wins(1);
    wins[0].DisplayName = "Asha";
    wins[0].Payout = "50.0000";
    std::exchange(client->PendingWins, nullptr)(wins);
    const std::string shown = Text("wins-ticker");
    EXPECT_TRUE(shown.starts_with("Asha won ")) << shown;
    // With a single line a rotation would have nothing to move to, so the text must stand through
    // ten seconds.
    Run(10000);
    EXPECT_EQ(Text("wins-ticker"), shown);
}

TEST_F(PaiGowScreenWorld, AShortFeltSqueezesTheCardsAndHoldsTheLowRowUntilItGrowsAgain)
{
    app.SetScreenSize({720, 1280});
    Run(64);
    auto* back = Find("back-slot-0")->Q<Table::PlayingCardElement>();
    // The width at a tall size is measured and not written as a number, so the test compares two
    // layouts and does not depend on the style's exact sizes.
    const float roomy = back->Resolved().Width();
    ASSERT_GT(roomy, 0.0f);
    EXPECT_FALSE(Find("lowrow")->Style().Has(Platform::Ui::PropertyId::Height));
    // Only the height changes, so narrower cards can come only from the squeeze and not from a
    // narrower row.
    app.SetScreenSize({720, 760});
    Run(64);
    const float squeezed = back->Resolved().Width();
    EXPECT_LT(squeezed, roomy);
    EXPECT_GE(squeezed, 24.0f) << "never under the floor token";
    auto* front = Find("front-slot-0")->Q<Table::PlayingCardElement>();
    EXPECT_NEAR(front->Resolved().Width(), squeezed, 1.0f) << "the front cards are as wide as the back ones";
    EXPECT_TRUE(Find("lowrow")->Style().Has(Platform::Ui::PropertyId::Height));
    app.SetScreenSize({720, 1280});
    Run(64);
    // The held height must be taken off again and not just overwritten. Left in place, it would
    // keep the row at its squeezed size on the tall felt.
    EXPECT_FALSE(Find("lowrow")->Style().Has(Platform::Ui::PropertyId::Height));
    EXPECT_NEAR(back->Resolved().Width(), roomy, 1.0f);
}

// ---- what the presses sound and feel like, against the flow's own list: a stake change only
// pulses (and is ignored while a hand is set); the deal pulses and ticks at full volume; the
// rules toggle pulses and ticks at 0.3; the play pulses.

using Client::Feel::GameSound;
using Testing::FeedbackCase;
using Testing::kLightPulse;

using PaiGowFeedback = Testing::FeedbackTable<PaiGowScreenWorld>;

TEST_P(PaiGowFeedback, APressPlaysWhatTheFlowListsForIt)
{
    const FeedbackCase& row = GetParam();
    // The deal itself ticks and pulses, yet "double while setting" expects nothing, so only the
    // press under test may count.
    if (row.InHand) DealTo();
    ExpectThePress();
}

// The columns are the case name, the pressed element, whether a hand is open, the sounds with
// their volume, and the pulses. "slip-action" appears twice because it ticks when it deals and
// only pulses when it plays.
const std::vector<FeedbackCase> kFeedback{
    {"minus", "slip-minus", false, {}, {kLightPulse}},
    {"plus", "slip-plus", false, {}, {kLightPulse}},
    {"half", "slip-half", false, {}, {kLightPulse}},
    {"double", "slip-double", false, {}, {kLightPulse}},
    {"plus 100", "slip-plus100", false, {}, {kLightPulse}},
    {"max", "slip-max", false, {}, {kLightPulse}},
    {"double while setting", "slip-double", true, {}, {}},
    {"deal", "slip-action", false, {{GameSound::BetTick, 1.0f}}, {kLightPulse}},
    {"rules toggled", "rules-toggle", false, {{GameSound::BetTick, 0.3f}}, {kLightPulse}},
    {"play", "slip-action", true, {}, {kLightPulse}},
};

INSTANTIATE_TEST_SUITE_P(Presses, PaiGowFeedback, ::testing::ValuesIn(kFeedback),
                         TestNames::From(&FeedbackCase::Name));

} // namespace
} // namespace Casino::Games::PaiGow
