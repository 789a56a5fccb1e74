/*
 * Plays the fish screen through a scripted client: tests press elements by name, answer or fail
 * the waiting request, raise pushes and move the clock, then read texts, classes, sounds and
 * state. The state runs from lobby through joining and playing to leaving and settled. Several
 * tests deliver the leave answer and the settlement in different orders, since these travel
 * separately and the screen has to end in the right place either way. Tests start from Open for
 * the lobby or from Seated for a session already in play.
 */
#include "Feel/Sound/GameSound.h"
#include "Games/FishShooting/FishTestWorld.h"
#include "Json/JsonValue.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Style/InlineStyle.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::FishShooting::Testing {
namespace {

using Client::Feel::GameSound;

class FishScreen : public FishWorld
{
protected:
    [[nodiscard]] std::vector<std::string> RailTexts() const
    {
        std::vector<std::string> out;
        // Reads the first child of each row as a Label without checking its type, so the text has
        // to stay first in the row. The order is the rail's own.
        for (const auto& row : Find("kill-rail")->Children())
            out.push_back(static_cast<const Platform::Ui::Label&>(*row->ChildAt(0)).Text());
        return out;
    }
    [[nodiscard]] std::pair<GameSound, float> LastSound() const
    {
        // Walks back from the newest cue and skips those that are not sounds. With no sound at all
        // it returns a volume of -1, which no expected pair here matches.
        for (auto cue = feedback->Cues.rbegin(); cue != feedback->Cues.rend(); ++cue)
            if (cue->What == Games::Testing::RecordingFeedback::Kind::Sound) return {cue->Sound, cue->Volume};
        return {GameSound::Error, -1};
    }
    // Raises the whole batch as one event, which matters to the tests that count one chime for a
    // batch.
    void Spawn(std::vector<Models::ArenaTarget> targets) { client->TargetsSpawned.Raise(targets); }
};

TEST_F(FishScreen, ListsTheEnabledLevelsAndBuysIntoOne)
{
    Open();
    EXPECT_EQ(Text("tank-idle"), "Live fish arrive when you buy in. Choose a tank to take a cannon.");
    client->AnswerLevels(
        {Level("gold", "50.00"), Level("closed", "10.00", 0, false), Level("silver", "5.00", 0)});
    client->AnswerBalance("1000.0000");
    const auto cards = Find("levels")->Query<Platform::Ui::Button>({}, "fs-screen__level");
    ASSERT_EQ(cards.size(), 2U);
    EXPECT_EQ(cards[0]->Name(), "level-gold");
    // A disabled level gets no card at all, not a greyed one, so two cards come from three levels.
    EXPECT_EQ(Find("level-closed"), nullptr);
    const auto* edge = Find("level-silver")->Q<Platform::Ui::Label>({}, "fs-screen__level-edge");
    // A zero house edge is still printed as 0.00% and not left out.
    EXPECT_EQ(edge->Text(), "Up to \u20b95000.00 on one shot \u00b7 house edge 0.00%");
    const auto* detail = Find("level-gold")->Q<Platform::Ui::Label>({}, "fs-screen__level-detail");
    EXPECT_EQ(detail->Text(), "Shot from \u20b91.00 \u00b7 cannon 1\u201310 \u00b7 4 seats");

    Press("level-gold");
    EXPECT_EQ(client->Joins, std::vector<std::string>{"gold"});
    EXPECT_EQ(screen->State(), FishState::Joining);
    EXPECT_EQ(Text("status"), "BUYING IN\u2026");
    // The join is still unanswered, so the state and not the card has to stop a second buy-in.
    Press("level-gold");
    EXPECT_EQ(client->Joins.size(), 1U) << "a second card while joining does nothing";

    client->AnswerJoin(View(Arena(), Session()));
    EXPECT_EQ(screen->State(), FishState::Playing);
    EXPECT_EQ(Text("status"), "TAP A FISH TO FIRE");
    EXPECT_TRUE(Has("status", "fs-screen__status--act"));
    EXPECT_FALSE(Hidden("cannon"));
    EXPECT_TRUE(Hidden("levels-panel"));
    EXPECT_EQ(Text("tank-level"), "GOLD TANK");
    EXPECT_EQ(Text("credit"), "\u20b9100.00");
    const auto labels = Find("seats")->Query<Platform::Ui::Label>({}, "fs-screen__seat-label");
    ASSERT_EQ(labels.size(), 4U);
    EXPECT_EQ(labels[0]->Text(), "YOU");
    EXPECT_EQ(labels[1]->Text(), "BOT");
    EXPECT_EQ(labels[2]->Text(), "OPEN");
}

TEST_F(FishScreen, RefusesABuyInOnlyAgainstAKnownBalance)
{
    Open();
    client->AnswerLevels({Level("gold", "100.01")});
    // No balance yet: unknown is not zero, so the server decides.
    Press("level-gold");
    EXPECT_EQ(client->Joins.size(), 1U);
    // A refused join returns the screen to the lobby with a sentence made from the code, so
    // another card can be pressed at once.
    client->FailJoin("insufficient_funds");
    EXPECT_EQ(screen->State(), FishState::Lobby);
    EXPECT_EQ(Text("error"), "Not enough balance for that buy-in.");

    // The first read failed (no answer): it is asked again, and still refuses nothing.
    const int asked = client->BalanceAsks;
    // Nothing is pressed in this time, so the extra request comes from the screen's own retry.
    Run(5100);
    EXPECT_GT(client->BalanceAsks, asked);
    Press("level-gold");
    EXPECT_EQ(client->Joins.size(), 2U);
    client->FailJoin("arena_full");
    EXPECT_EQ(Text("error"), "Every tank at that level is full. Try again in a moment.");

    // The balance is 0.01 short. Once it is known, the refusal is made on the screen and no join
    // goes out, so the count stays at two.
    client->AnswerBalance("100.0000");
    Press("level-gold");
    EXPECT_EQ(client->Joins.size(), 2U) << "100 does not cover 100.01";
    EXPECT_EQ(Text("error"), "Not enough balance for that buy-in.");
    EXPECT_TRUE(Has("dock", "is-error"));
}

TEST_F(FishScreen, PaysTheCashOutAndThenShowsTheSettlement)
{
    Seated();
    Press("cash-out");
    EXPECT_EQ(screen->State(), FishState::Leaving);
    EXPECT_EQ(Text("status"), "CASHING OUT\u2026");
    EXPECT_FALSE(Enabled("cash-out"));
    // The answer to the leave carries just the payout, enough for the status line; the card's
    // figures come with the settlement event.
    client->AnswerLeave("80.0000");
    EXPECT_EQ(screen->State(), FishState::Settled);
    EXPECT_EQ(Text("status"), "PAID \u20b980.00 TO YOUR WALLET");
    EXPECT_TRUE(Has("status", "fs-screen__status--win"));

    Models::ArenaSettlement settled;
    settled.Reason = "left";
    // The figures agree with each other: a buy-in of 50, less 20 wagered, plus 50 won, leaves 80
    // to pay.
    settled.BuyIn = Models::Money::Parse("50");
    settled.Wagered = Models::Money::Parse("20");
    settled.Won = Models::Money::Parse("50");
    settled.Payout = Models::Money::Parse("80");
    client->SessionSettled.Raise(settled);
    EXPECT_EQ(screen->State(), FishState::Settled);
    EXPECT_EQ(Text("status"), "SESSION SETTLED \u2014 \u20b980.00 PAID TO YOUR WALLET");
    EXPECT_EQ(Text("settle-reason"), "GOLD TANK \u2014 You cashed out.");
    EXPECT_EQ(Text("settle-wagered"), "\u20b920.00");
    EXPECT_FALSE(Hidden("settlement"));
    // The leave answer and the settlement both report the same payout, but the sound plays once.
    EXPECT_EQ(Sounds(GameSound::CashOutDing), 1);

    Press("play-again");
    EXPECT_EQ(screen->State(), FishState::Lobby);
    // Seated asked for the levels once, so going back to the lobby reads them afresh.
    EXPECT_EQ(client->LevelAsks, 2);
}

TEST_F(FishScreen, SaysWhatTheCashOutPaidWhenTheSettlementArrivesFirst)
{
    // The server settles the session before it answers the leave.
    Seated();
    Press("cash-out");
    Models::ArenaSettlement settled;
    settled.Reason = "left";
    settled.Payout = Models::Money::Parse("64");
    client->SessionSettled.Raise(settled);
    EXPECT_EQ(Text("status"), "SESSION SETTLED \u2014 \u20b964.00 PAID TO YOUR WALLET");
    client->AnswerLeave("64.0000");
    EXPECT_EQ(screen->State(), FishState::Settled);
    // The late leave answer may replace the status line, but it must not clear the card that the
    // settlement filled in.
    EXPECT_EQ(Text("status"), "PAID \u20b964.00 TO YOUR WALLET");
    EXPECT_TRUE(Has("status", "fs-screen__status--win"));
    EXPECT_EQ(Text("settle-reason"), "GOLD TANK \u2014 You cashed out.") << "the settlement card stays";
}

// One way a session can end, with the text that names the test case.
struct Ending
{
    const char* Why;
    bool CashedOut;
};

class FishEnding : public FishScreen, public ::testing::WithParamInterface<Ending>
{
};

TEST_P(FishEnding, LeavesTheTankEmptyOnceTheSessionHasEnded)
{
    // The arena's room goes on pushing after a session ends (its "left" update first of all).
    Seated();
    Spawn({Target(1, "shark", 40, 10'000, 90'000)});
    ASSERT_NE(Find("fish-1"), nullptr);
    // In one case the leave answer has already ended the session when the settlement comes; in the
    // other the settlement ends it alone.
    if (GetParam().CashedOut) {
        Press("cash-out");
        client->AnswerLeave("50.0000");
    }
    client->SessionSettled.Raise(Models::ArenaSettlement{});
    ASSERT_EQ(screen->State(), FishState::Settled);
    // An arena update, a spawn and a kill follow, each of which would put a tile or a rail row
    // back if the screen still followed the room.
    Models::PublicArenaView after = Arena();
    after.Targets.push_back(Target(2, "turtle", 8, 10'000, 90'000));
    client->ArenaChanged.Raise(after);
    Spawn({Target(3, "clownfish", 2, 10'000, 90'000)});
    client->KillPosted.Raise(FishKill{2, 2, 3, 8});
    EXPECT_EQ(screen->PoolSize(), 0U);
    EXPECT_EQ(screen->ArenaId(), 0);
    EXPECT_TRUE(Find("tank")->QueryByClass("fs-screen__fish").empty());
    EXPECT_EQ(Find("kill-rail")->ChildCount(), 0U);
    EXPECT_TRUE(Has("tank", "is-idle"));
}

INSTANTIATE_TEST_SUITE_P(Endings, FishEnding,
                         ::testing::Values(Ending{"cashed out", true},
                                           Ending{"settled by the server", false}),
                         TestNames::From(&Ending::Why));

TEST_F(FishScreen, EndsAServerSettledSessionWithItsReason)
{
    Seated();
    Models::ArenaSettlement settled;
    // Running out of credit ends the session without a cash-out, so the status has no win style
    // and the sound is the thump, not the ding.
    settled.Reason = "spent_out";
    client->SessionSettled.Raise(settled);
    EXPECT_EQ(Text("settle-reason"), "GOLD TANK \u2014 The credit could not cover another shot.");
    EXPECT_FALSE(Has("status", "fs-screen__status--win"));
    EXPECT_EQ(Sounds(GameSound::BustThump), 1);
    EXPECT_EQ(screen->ArenaId(), 0);
}

TEST_F(FishScreen, KeepsTheSessionWhenTheCashOutFails)
{
    Seated();
    Press("cash-out");
    client->FailLeave("timeout");
    // A timeout does not prove the session is over, so the screen goes back to playing, keeps the
    // arena and lets the player try again.
    EXPECT_EQ(screen->State(), FishState::Playing);
    EXPECT_EQ(Text("error"), "The server took too long to answer.");
    EXPECT_EQ(screen->ArenaId(), 7);
    EXPECT_TRUE(Enabled("cash-out"));
}

TEST_F(FishScreen, NeverReturnsToTheCannonOnceTheSessionHasEnded)
{
    // The settlement overtook the leave; its late error changes nothing.
    Seated();
    Press("cash-out");
    client->SessionSettled.Raise(Models::ArenaSettlement{});
    client->FailLeave("session_closed");
    EXPECT_EQ(screen->State(), FishState::Settled);
    EXPECT_TRUE(Hidden("cannon"));
}

TEST_F(FishScreen, TakesNoBuyInWhileTheCashOutIsInFlight)
{
    Seated();
    Press("cash-out");
    client->SessionSettled.Raise(Models::ArenaSettlement{});
    Press("play-again");
    client->AnswerLevels({Level("gold", "50.00")});
    Press("level-gold");
    // The count still holds Seated's own join. The screen is in the lobby again, but the leave has
    // no answer yet, so the card sends nothing.
    EXPECT_EQ(client->Joins.size(), 1U);
    client->AnswerLeave("0.0000");
    EXPECT_EQ(screen->State(), FishState::Lobby) << "a late payout does not settle the lobby";
    EXPECT_EQ(Text("status"), "");
    Press("level-gold");
    // The answer, though it changes nothing on show, ends the wait, and the same card now works.
    EXPECT_EQ(client->Joins.size(), 2U);
}

TEST_F(FishScreen, TakesAGoneArenaOnLeaveAsTheEndOfTheSession)
{
    Seated();
    Press("cash-out");
    client->FailLeave("arena_not_found");
    // No settlement event arrives here: the missing arena is itself taken as the end, with a
    // general reason and no error text.
    EXPECT_EQ(screen->State(), FishState::Settled);
    EXPECT_EQ(Text("error"), "");
    EXPECT_EQ(Text("settle-reason"), "GOLD TANK \u2014 The session ended and the credit was paid out.");
    EXPECT_EQ(screen->ArenaId(), 0);
}

TEST_F(FishScreen, FeedsTheSixNewestKillsAndPlacesTiles)
{
    Seated();
    Spawn({Target(1, "shark", 30), Target(2, "clownfish", 2), Target(3, "turtle", 8)});
    EXPECT_NE(Find("fish-1"), nullptr);
    EXPECT_TRUE(Has("fish-1", "fs-screen__fish--large"));
    // Fish swim beneath the seats, the kill feed and the shot line, which stay readable.
    Platform::Ui::Element* tank = Find("tank");
    ASSERT_NE(tank, nullptr);
    // A child with a lower index lies beneath its later siblings, so tiles have to be inserted
    // before these overlays and not appended to the tank.
    for (const char* over : {"session", "kill-rail", "botbar", "wash"})
        for (const char* fish : {"fish-1", "fish-3"})
            EXPECT_LT(tank->IndexOf(*Find(fish)), tank->IndexOf(*Find(over))) << fish << " under " << over;
    // Eight kills go in and six stay, newest first. Row 0 is the last, whose seat of -1 reads
    // TANK; row 1 has the unknown type 12 and reads TARGET; row 2 shows that seat index 2 is
    // printed as SEAT 3.
    for (int i = 0; i < 8; ++i)
        client->KillPosted.Raise(FishKill{i == 7 ? -1 : 2, 100 + i, i == 6 ? 12 : 6, 5});
    const auto rows = RailTexts();
    ASSERT_EQ(rows.size(), 6U);
    EXPECT_EQ(rows[0], "TANK \u00b7 SHARK");
    EXPECT_EQ(rows[1], "SEAT 3 \u00b7 TARGET");
    EXPECT_EQ(rows[2], "SEAT 3 \u00b7 SHARK");

    Press("paytable-open");
    const auto names = Find("paytable-rows")->Query<Platform::Ui::Label>({}, "fs-screen__sheet-name");
    // The fish came in as 30, 2 and 8, and the paytable lists them from the highest multiple down.
    ASSERT_EQ(names.size(), 3U);
    EXPECT_EQ(names[0]->Text(), "SHARK");
    EXPECT_EQ(names[1]->Text(), "TURTLE");
    EXPECT_EQ(names[2]->Text(), "CLOWNFISH");
}

TEST_F(FishScreen, SwimsTheTilesOnTheSharedClock)
{
    Seated();
    Models::ArenaTarget right = Target(1, "shark", 30);
    Models::ArenaTarget left = Target(2, "kraken", 100);
    // A heading of -1 swims from right to left; the first fish keeps the default path and swims to
    // the right.
    left.Path = Net::JsonValue::Object().Set("heading", -1).Set("lane", 5);
    Spawn({right, left});
    Frame();
    // Reads the inline style that the swim writes. An unset left gives -1, while topOf needs the
    // value to be there.
    const auto leftOf = [this](std::string_view name) {
        const auto* value = Find(name)->Style().Get(Platform::Ui::PropertyId::Left);
        return value != nullptr ? std::get<Platform::Ui::Length>(*value).Value : -1.0f;
    };
    const auto topOf = [this](std::string_view name) {
        return std::get<Platform::Ui::Length>(*Find(name)->Style().Get(Platform::Ui::PropertyId::Top)).Value;
    };
    EXPECT_NEAR(leftOf("fish-1"), 0.0f, 1.0f);
    EXPECT_GT(leftOf("fish-2"), 40.0f);
    Run(5000);
    // Both fish are half way after five seconds, so a crossing takes ten, whichever way they swim.
    EXPECT_NEAR(leftOf("fish-1"), 50.0f, 1.0f);
    EXPECT_NEAR(leftOf("fish-2"), 50.0f, 1.0f);
    // Lanes split the height in six and a tile aims for the middle of its own: lane 0 is at
    // 100/12, about 8.3. Lane 5 would be at 1100/12, about 91.7, but the large boss tile is held
    // higher.
    EXPECT_NEAR(topOf("fish-1"), 100.0f / 12, 0.01f);
    EXPECT_LT(topOf("fish-2"), 1100.0f / 12) << "a boss tile is held above the bottom";
    // Eleven seconds have passed, one more than the crossing, and the tiles wait at the edge; the
    // next run takes them past the point where they are removed.
    Run(6000);
    EXPECT_NEAR(leftOf("fish-2"), 0.0f, 0.01f);
    EXPECT_GT(leftOf("fish-1"), 60.0f);
    EXPECT_LT(leftOf("fish-1"), 100.0f) << "held inside the tank";
    // Long past its expiry with no push (a dead link), a fish leaves the tank on its own.
    Run(2500);
    EXPECT_EQ(Find("fish-1"), nullptr);
    EXPECT_EQ(Find("fish-2"), nullptr);
}

TEST_F(FishScreen, KeepsATileForARepeatedSpawnAndChimesOnlyForBigFishInPlay)
{
    Open();
    Spawn({Target(1, "turtle", 8)});
    EXPECT_EQ(Sounds(GameSound::CoinShimmer), 0) << "nothing in the lobby";
    client->AnswerLevels({Level("gold", "50.00")});
    client->AnswerBalance("1000.0000");
    Press("level-gold");
    client->AnswerJoin(View(Arena(), Session()));
    // Both multiples are low, but the turtle's 5 is enough to chime, and the clownfish beside it
    // does not add a second sound.
    Spawn({Target(2, "clownfish", 2), Target(3, "turtle", 5)});
    EXPECT_EQ(Sounds(GameSound::CoinShimmer), 1) << "once for the batch";
    // Fish 2 is already in the tank, so the new species and the multiple of 100 are ignored; a
    // rebuilt tile would jump under the player's aim.
    Spawn({Target(2, "shark", 100)});
    EXPECT_TRUE(Has("fish-2", "fs-screen__fish--small")) << "the tile stays as it was";
    EXPECT_EQ(Find("tank")->Query<Platform::Ui::Element>("fish-2").size(), 1U);

    // Another arena's update is ignored while this one is followed.
    Models::PublicArenaView other = Arena();
    // The changed id and top power make a wrongly applied update visible: the screen must still
    // report arena 7 and power 10.
    other.ArenaId = 99;
    other.MaxPower = 3;
    client->ArenaChanged.Raise(other);
    EXPECT_EQ(screen->ArenaId(), 7);
    EXPECT_EQ(screen->MaxPower(), 10);
}

TEST_F(FishScreen, ShowsTheEmptyPaytableBeforeAnyFish)
{
    Open();
    Press("paytable-open");
    EXPECT_FALSE(Hidden("paytable"));
    ASSERT_EQ(Find("paytable-rows")->ChildCount(), 1U);
    EXPECT_NE(Find("paytable-rows")->Q<Platform::Ui::Label>({}, "fs-screen__sheet-empty"), nullptr);
}

TEST_F(FishScreen, RefusesToFireWithoutAServerTime)
{
    Open();
    client->AnswerLevels({Level("gold", "50.00")});
    client->AnswerBalance("1000.0000");
    Press("level-gold");
    // The session reports a 500 ms cooldown but the arena gives no server time to count it from.
    // Although two seconds pass below, the screen must not assume that it is over.
    client->AnswerJoin(View(Arena(0), Session("100.00", 500)));
    Spawn({Target(1, "shark", 30)});
    Run(2000);
    Press("fish-1");
    EXPECT_TRUE(client->Shots.empty());
    EXPECT_EQ(Text("shot-line"), "Firing too fast. Nothing charged.");
}

TEST_F(FishScreen, FiresAndReadsTheShot)
{
    Seated();
    // 20 and 19 sit on either side of the limit for the big win sound, so the two kills must sound
    // different.
    Spawn({Target(1, "shark", 20), Target(2, "clownfish", 19), Target(3, "turtle", 8)});
    Press("fish-1");
    ASSERT_EQ(client->Shots.size(), 1U);
    EXPECT_EQ(client->Shots[0].ArenaId, 7);
    EXPECT_TRUE(Has("fish-1", "is-firing"));
    Models::ArenaShotResult kill;
    kill.Priced = true;
    kill.Killed = true;
    kill.TargetId = 1;
    kill.Payout = Models::Money::Parse("20");
    kill.Credit = Models::Money::Parse("119");
    kill.Shots = 1234;
    client->Shots[0].OnResult(kill);
    EXPECT_EQ(Text("shot-line"), "SHARK \u00d720 \u00b7 +\u20b920.00");
    EXPECT_EQ(Text("shots"), "1,234");
    EXPECT_EQ(LastSound(), (std::pair{GameSound::WinBig, FishShootingScreen::BossKillLevel}));
    // The tank is the celebration's readout: it takes the kill's heat, but a readout's swell would
    // carry every fish out from under the player's aim.
    Frame();
    Platform::Ui::Element* tank = Root()->Q<Platform::Ui::Element>("tank");
    ASSERT_NE(tank, nullptr);
    EXPECT_TRUE(tank->HasClass("is-celebrating"));
    EXPECT_TRUE(tank->HasClass("mult--max"));
    EXPECT_FLOAT_EQ(tank->Resolved().Scale().X, 1.0f);
    EXPECT_FLOAT_EQ(tank->Resolved().Scale().Y, 1.0f);

    Press("fish-2");
    // The same result is used again with a new target. The multiple shown comes from the tile, 19,
    // and the payout from the server, still 20, so the screen does not work out the win itself.
    kill.TargetId = 2;
    client->Shots[1].OnResult(kill);
    EXPECT_EQ(LastSound(), (std::pair{GameSound::CoinShower, FishShootingScreen::KillPayLevel}));
    EXPECT_EQ(Text("shot-line"), "CLOWNFISH \u00d719 \u00b7 +\u20b920.00");

    Models::ArenaShotResult refused;
    refused.Reason = "claimed_elsewhere";
    refused.TargetId = 3;
    Press("fish-3");
    client->Shots[2].OnResult(refused);
    EXPECT_EQ(Text("shot-line"), "Another cannon got there first. Nothing charged.");
    // The loss to another cannon also removes the fish. The first two were killed, so the pool is
    // now empty.
    EXPECT_TRUE(Has("fish-3", "is-gone"));
    EXPECT_EQ(screen->PoolSize(), 0U);
}

TEST_F(FishScreen, StepsThePowerAndItsChips)
{
    Seated();
    const auto chips = Find("power-chips")->Children();
    ASSERT_EQ(chips.size(), 4U);
    // A top power of 10 gives the chips 1, 3, 5 and 10.
    EXPECT_EQ(chips[1]->Name(), "power-3");
    EXPECT_TRUE(Has("power-1", "is-selected"));
    for (int i = 0; i < 3; ++i)
        Press("power-plus");
    // Three steps up from 1 reach 4, which has no chip, so none may look selected; the nearest one
    // is not lit in its place.
    EXPECT_EQ(screen->Power(), 4);
    for (const auto& chip : Find("power-chips")->Children())
        EXPECT_FALSE(chip->HasClass("is-selected")) << chip->Name();
    Press("power-10");
    EXPECT_FALSE(Enabled("power-plus"));
    // Pressing the disabled button must change nothing, so the power cannot pass the arena's top.
    Press("power-plus");
    EXPECT_EQ(screen->Power(), 10);
    EXPECT_EQ(Text("power-cost"), "\u20b910.00 a shot");
}

TEST_F(FishScreen, RunsTheCooldownOnTheSharedClockAndClicksOnce)
{
    Seated();
    client->SessionChanged.Raise(Session("100.00", 1200));
    Run(1300);
    client->SessionChanged.Raise(Session("100.00", 800));
    // The longest countdown so far is kept as the full length of the bar, so the 800 ms one starts
    // at two thirds and not at full.
    EXPECT_EQ(screen->CooldownMs(), 1200);
    // Taken after the first countdown has run out, so its own reload click is not counted.
    const int before = Sounds(GameSound::Button);
    Run(400);
    Spawn({Target(1, "shark", 30)});
    Press("fish-1");
    EXPECT_TRUE(client->Shots.empty()) << "still cooling";
    // Together with the 400 ms above this makes 1000 ms, past the 800 ms countdown, so the reload
    // click is due once.
    Run(600);
    EXPECT_EQ(Sounds(GameSound::Button), before + 2) << "the dry fire and one reload click";
}

TEST_F(FishScreen, StopsEverythingWhenDisabled)
{
    Seated();
    Spawn({Target(1, "shark", 30)});
    client->KillPosted.Raise(FishKill{1, 1, 6, 30});
    // Holding the row keeps it alive after the screen has let go of it, so its classes can still
    // be read.
    const std::shared_ptr<Platform::Ui::Element> row = Find("kill-rail")->ChildAt(0)->Self();
    // Disabling the layer disposes the client and drops the handlers. The row had not been shown
    // yet, so a timer left running would add is-shown during the 500 ms below.
    layer->SetActive(false);
    EXPECT_TRUE(client->Disposed);
    EXPECT_EQ(client->TargetsSpawned.HandlerCount(), 0U);
    Run(500);
    EXPECT_FALSE(row->HasClass("is-shown")) << "no timer ran after the screen went";
}

} // namespace
} // namespace Casino::Games::FishShooting::Testing
