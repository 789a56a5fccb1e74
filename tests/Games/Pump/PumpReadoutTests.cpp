// What the Pump screen shows around the bet: the difficulty chips and the idle line, the open-play
// mark, the stats panel's toggle and fit, the trend rail with the burst rate and last climb, the
// social rail, and the probe build that runs without timings.
#include "PumpTestWorld.h"

#include "App/Frame/OpenPlay.h"
#include "Feel/Money/Money.h"
#include "Platform/Core/ArgumentException.h"
#include "Platform/Host/DocumentView.h"
#include "Platform/Host/Resources.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "TestNames.h"

#include <gtest/gtest.h>

namespace Casino::Games::Pump {
namespace {

using Platform::Decimal;
using Testing::Placed;
using Testing::ScriptedClient;
using Testing::Survived;

// Adds a label reader to the shared Pump world. Tests on this fixture answer the scripted client's
// pending calls by hand, so a reply lands exactly where the test puts it, such as a history reply
// while a bet is still open.
class PumpReadouts : public Testing::PumpWorld
{
protected:
    // Collects the labels under the rail into one flat list, so an item with two labels adds two
    // entries: the easy chip gives "EASY" and then "1 in 25". The rail must exist, since the found
    // element is used unchecked.
    [[nodiscard]] std::vector<std::string> RailTexts(std::string_view rail) const
    {
        std::vector<std::string> texts;
        for (const auto& label : Find(rail)->Query<Platform::Ui::Label>())
            texts.push_back(label->Text());
        return texts;
    }
};

// Takes its arguments in a different order from the struct's fields, so keep the mapping when
// either changes. A burstAt of 0 stands for no burst, and an empty multiplier for a bet without
// one.
PumpPastBet Past(std::string difficulty, bool won, std::string multiplier, int32_t burstAt)
{
    return PumpPastBet{std::move(multiplier), burstAt, std::move(difficulty), won};
}

TEST_F(PumpReadouts, TheChipsReadTheDifficultiesAndTheIdleLineFollowsTheChoice)
{
    Open();
    EXPECT_EQ(screen->ProbeChipCount(), 4);
    const std::vector<std::string> chips = RailTexts("difficulties");
    // Labels come in pairs of name and odds, so four chips give eight texts, and a reordered chip
    // fails here as well as a wrong odd.
    EXPECT_EQ(chips, (std::vector<std::string>{"EASY", "1 in 25", "MEDIUM", "1 in 10", "HARD", "1 in 5",
                                               "EXPERT", "1 in 2"}));
    EXPECT_TRUE(Has("difficulty-easy", "is-selected"));
    EXPECT_TRUE(Has("difficulty-expert", "is-last"));
    EXPECT_EQ(Text("status"), "UP TO 25 PUMPS \u00b7 1 IN 25 EACH");
    EXPECT_EQ(screen->ProbePhaseClass(), "is-idle");
    // Picking a chip must move both the selection and the idle line: medium has one pump fewer
    // than easy, 24 against 25, and bursts on 1 in 10.
    Press("difficulty-medium");
    EXPECT_EQ(Text("status"), "UP TO 24 PUMPS \u00b7 1 IN 10 EACH");
    EXPECT_TRUE(Has("difficulty-medium", "is-selected"));
    EXPECT_FALSE(Has("difficulty-easy", "is-selected"));
    EXPECT_EQ(Text("slip-action-label"), "INFLATE");
    EXPECT_EQ(Text("slip-action-value"), Amount(100));
}

TEST_F(PumpReadouts, AnOpenBetLocksItsChipHushesTheOthersAndMarksOpenPlay)
{
    // The open-play mark lives outside the screen, so a mark left by an earlier test would satisfy
    // the check below without this reset.
    App::OpenPlay::ResetForTests();
    OpenBet(Placed(22, 22, "hard"));
    // While the bet is open the chip of its difficulty carries the locked class in place of the
    // selected one, and it is the single chip left unhushed. All four are disabled, the locked one
    // included.
    EXPECT_TRUE(Has("difficulty-hard", "is-locked"));
    EXPECT_FALSE(Has("difficulty-hard", "is-selected"));
    EXPECT_EQ(screen->ProbeChipsUnhushed(), 1);
    for (const char* chip : {"difficulty-easy", "difficulty-medium", "difficulty-hard", "difficulty-expert"})
        EXPECT_FALSE(Enabled(chip)) << chip;
    EXPECT_EQ(Text("openline"), "HARD \u00b7 1 IN 5");
    EXPECT_TRUE(Has("openline", "is-shown"));
    EXPECT_TRUE(Has("context", "is-playing"));
    EXPECT_TRUE(Has("pick", "is-playing"));
    // The top label is the last rung of the bet's own 22-rung ladder, formatted by the same money
    // helpers, so the expectation follows the ladder instead of a copied number.
    EXPECT_EQ(Text("ladder-top"),
              Client::Feel::Money::ToMultiplier(Client::Feel::Money::Parse(Testing::LadderOf(22).back())) +
                  "\u00d7 TOP");
    EXPECT_TRUE(App::OpenPlay::Any());
    // A burst on the first pump ends the bet, which must undo the mark, the open line, the ladder
    // top and the hushing together.
    PumpTo(Testing::BurstOn(1));
    EXPECT_FALSE(App::OpenPlay::Any());
    EXPECT_FALSE(Has("openline", "is-shown"));
    EXPECT_EQ(Text("openline"), "HARD \u00b7 1 IN 5") << "its text stays";
    EXPECT_TRUE(Has("ladder-top", "is-empty"));
    EXPECT_EQ(screen->ProbeChipsUnhushed(), 4);
}

TEST_F(PumpReadouts, TheStatsToggleOpensAndClosesThePanel)
{
    Open();
    EXPECT_EQ(Text("context-toggle-label"), "STATS");
    Press("context-toggle");
    EXPECT_TRUE(Has("context", "is-open"));
    EXPECT_TRUE(Has("context-toggle", "is-selected"));
    EXPECT_EQ(Text("context-toggle-label"), "HIDE");
    Press("context-toggle");
    EXPECT_FALSE(Has("context", "is-open"));
    EXPECT_FALSE(Has("context-toggle", "is-selected"));
    EXPECT_EQ(Text("context-toggle-label"), "STATS");
}

// One case for the fit rule. Why doubles as the test's name; the floats are the height the table
// must keep, the height it has now and the panel's height.
struct FitRow
{
    const char* Why;
    float Floor, Table, Panel;
    // Whether the panel is tight already. It changes the sum: a tight panel must also find room
    // for its own height before it may come back.
    bool Tight;
    bool Fits;
};

class PumpContextFit : public ::testing::TestWithParam<FitRow>
{
};

TEST_P(PumpContextFit, DecidesWhetherThePanelFits)
{
    const FitRow& row = GetParam();
    EXPECT_EQ(PumpScreen::ContextFitsIn(row.Floor, row.Table, row.Panel, row.Tight), row.Fits);
}

// With a floor of 260 and an open panel, a table of 300 passes and 200 fails. When tight, the
// panel's 120 comes off first: 350 leaves 230 and fails, 400 leaves 280 and passes. The gap
// between the two rules keeps a panel from flipping in and out at one height. A zero floor or a
// zero panel passes whatever the table's height.
INSTANTIATE_TEST_SUITE_P(
    Cases, PumpContextFit,
    ::testing::Values(FitRow{"no floor always fits", 0, 100, 80, false, true},
                      FitRow{"no panel always fits", 260, 100, 0, true, true},
                      FitRow{"an open panel fits while the floor fits", 260, 300, 120, false, true},
                      FitRow{"an open panel squeezing the floor does not", 260, 200, 120, false, false},
                      FitRow{"a tight panel fits back only with its height", 260, 350, 120, true, false},
                      FitRow{"a tight panel with room to spare fits", 260, 400, 120, true, true}),
    TestNames::From(&FitRow::Why));

TEST_F(PumpReadouts, APanelTooTallForTheTableGoesTightAndComesBackWhenThereIsRoom)
{
    app.SetScreenSize({390, 600});
    Open();
    Press("context-toggle");
    // Both rails get content before the frames run, so the fit is judged on a filled panel.
    ScriptedClient::Answer(client->PendingHistory, std::vector<PumpPastBet>{Past("easy", true, "1.5000", 0)});
    ScriptedClient::Answer(client->PendingWins, std::vector<PumpSocialWin>{{"Ana", "12.0000", "USD"}});
    Run(64);
    EXPECT_TRUE(Has("context", "is-tight")) << "a 600 px window leaves the balloon too little room";
    // Nothing but the window height changes here, so losing the tight class can be put down to the
    // extra room.
    app.SetScreenSize({390, 1400});
    Run(64);
    EXPECT_FALSE(Has("context", "is-tight"));
}

// ---- the dock swap

// The pump and cash-out controls take the stake slip's place while a balloon is open: shorter
// than the slip, the table over them grew at every bet and shrank at its end, and the whole
// screen was drawn again twice a bet.
TEST_F(PumpReadouts, TheTableKeepsItsPlaceWhenTheControlsTakeTheSlipsPlace)
{
    Open();
    ScriptedClient::Answer(client->PendingBalance, std::string("1000.0000"));
    for (const Platform::Ui::Vec2 size : {Platform::Ui::Vec2{390, 844}, Platform::Ui::Vec2{720, 1280}}) {
        app.SetScreenSize(size);
        Run(64);
        // The reference is taken after the resize has run its frames and before the bet, once per
        // window size, since the table's bounds differ between sizes.
        const Platform::Ui::Rect idle = Find("table")->WorldBound();
        Press("slip-action");
        ScriptedClient::Answer(client->PendingBet, Placed());
        Run(64);
        // Guards the comparison below: if the controls had not appeared, an unmoved table would
        // prove nothing. The check for hidden controls after the cash-out does the same for the
        // way back.
        ASSERT_FALSE(Has("controls", "is-hidden")) << size.X;
        EXPECT_EQ(Find("table")->WorldBound(), idle) << size.X << " px: the table moved at the bet";
        PumpTo(Survived(1, "1.2000"));
        Run(64);
        Press("cash-action");
        ScriptedClient::Answer(client->PendingStep, Testing::CashedAt(1, "1.2000", "120.0000"));
        Run(64);
        ASSERT_TRUE(Has("controls", "is-hidden")) << size.X;
        EXPECT_EQ(Find("table")->WorldBound(), idle) << size.X << " px: the table moved at the cash-out";
        // Lets the settled bet run on before the next size, because the second pass presses the
        // same slip button on the same screen.
        Run(3000);
    }
}

// ---- the trend rail

TEST_F(PumpReadouts, TheTrendRailShowsTheNewestFourAndCountsTheChosenDifficulty)
{
    Open();
    Press("difficulty-medium");
    // The screen asks for more past bets than the rail shows, as the burst rate needs the longer
    // list.
    ASSERT_EQ(client->HistoryLimit, PumpScreen::TrendLength);
    ScriptedClient::Answer(client->PendingHistory,
                           std::vector<PumpPastBet>{Past("medium", true, "2.5000", 0),
                                                    Past("easy", false, "", 7), Past("medium", false, "", 3),
                                                    Past("hard", true, "", 0), Past("medium", false, "", 1),
                                                    Past("medium", true, "1.2000", 0)});
    // Six bets arrive and the first four are shown, whatever their difficulty.
    EXPECT_EQ(RailTexts("history"), (std::vector<std::string>{"2.50\u00d7", "BURST 7", "BURST 3", "\u2014"}));
    const auto items = Find("history")->Children();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_TRUE(items[0]->HasClass("is-won"));
    EXPECT_TRUE(items[1]->HasClass("is-lost"));
    EXPECT_TRUE(items[3]->HasClass("is-won")) << "won without a multiplier or a burst reads as a dash";
    // Counted over all six replies, not the four on show: medium appears at 2.50, burst 3, burst 1
    // and 1.20, which makes 2 bursts in 4.
    EXPECT_EQ(Text("burst-rate"), "2 / 4 burst");
    EXPECT_FALSE(Has("burst-rate", "is-empty"));
    EXPECT_FALSE(Has("trends", "is-empty"));
    // Taken from the first entry of the reply, the newest bet.
    EXPECT_EQ(Text("last-climb"), "LAST \u00b7 2.50\u00d7 TAKEN");
    EXPECT_TRUE(Has("last-climb", "is-shown"));
}

TEST_F(PumpReadouts, PastBetsOfOtherDifficultiesLeaveTheBurstRateHidden)
{
    Open();
    // Twelve expert bets while easy is still chosen: the rail and the last climb ignore the
    // difficulty, but the rate has no matching bet to count and stays empty.
    std::vector<PumpPastBet> past(12, Past("expert", false, "", 2));
    ScriptedClient::Answer(client->PendingHistory, past);
    EXPECT_EQ(Find("history")->ChildCount(), 4u);
    EXPECT_TRUE(Has("burst-rate", "is-empty"));
    EXPECT_EQ(Text("last-climb"), "LAST \u00b7 BURST ON PUMP 2");
}

TEST_F(PumpReadouts, TheLastClimbShowsOnlyWhileIdle)
{
    OpenBet();
    // The history reply arrives late, after the bet has opened, so the line must be withheld at
    // the moment the answer lands.
    ScriptedClient::Answer(client->PendingHistory, std::vector<PumpPastBet>{Past("medium", false, "", 4)});
    EXPECT_FALSE(Has("last-climb", "is-shown")) << "not while a balloon is open";
    PumpTo(Survived(1, "1.5000", "1.6500"));
    Press("cash-action");
    ScriptedClient::Answer(client->PendingStep, Testing::CashedAt(1, "1.5000", "150.0000"));
    // A second history reply follows the cash-out. Its newest bet is the one just settled, and the
    // line must stay empty for it too.
    ScriptedClient::Answer(client->PendingHistory,
                           std::vector<PumpPastBet>{Past("medium", true, "1.5000", 0)});
    EXPECT_FALSE(Has("last-climb", "is-shown")) << "not after a settle in the same visit";
    EXPECT_EQ(Text("last-climb"), "");
}

// ---- the social rail

TEST_F(PumpReadouts, TheSocialRailSkipsWinsWithoutAPayoutAndKeepsSix)
{
    Open();
    // Ana has no payout and is dropped before the limit applies. Eight paid wins follow, P0 to P7,
    // so the six kept start at P0 rather than losing a place to her.
    std::vector<PumpSocialWin> wins{{"Ana", "", "USD"}};
    for (int i = 0; i < 8; ++i)
        wins.push_back({"P" + std::to_string(i), std::to_string(10 + i) + ".5000", ""});
    ScriptedClient::Answer(client->PendingWins, wins);
    const auto items = Find("social-rail")->Children();
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(RailTexts("social-rail").front(), "P0");
    // Each item gives a name and then an amount, so index 1 is P0's 10.5000. Its currency is
    // empty, and the same formatter builds the expected text from that empty value.
    EXPECT_EQ(RailTexts("social-rail")[1], context.Amounts().Feed(std::string("10.5000"), std::string()));
    EXPECT_FALSE(Has("social", "is-empty"));
}

TEST_F(PumpReadouts, NoWinsLeaveTheSocialBlockEmpty)
{
    Open();
    // A reply that holds entries but no payout must look the same as no wins at all.
    ScriptedClient::Answer(client->PendingWins, std::vector<PumpSocialWin>{{"Ana", "", "USD"}});
    EXPECT_EQ(Find("social-rail")->ChildCount(), 0u);
    EXPECT_TRUE(Has("social", "is-empty"));
}

// ---- the probe build

class PumpProbe : public ::testing::Test
{
protected:
    // A missing layout leaves tree null instead of failing here. Tests that need it assert on tree
    // first, while the null-root test can run without it.
    PumpProbe()
    {
        root = std::make_shared<Platform::Ui::Element>();
        auto document = Platform::Host::Resources::LoadDocument("UI/Pump/PumpScreen");
        if (document) tree = document->Instantiate();
        if (tree) root->Add(tree);
    }
    std::shared_ptr<Platform::Ui::Element> root;
    std::shared_ptr<Platform::Ui::Element> tree;
    PumpScreen screen;
};

TEST_F(PumpProbe, ANullRootIsRefused)
{
    EXPECT_THROW(screen.ProbeBuild(nullptr), Platform::ArgumentException);
}

TEST_F(PumpProbe, WithoutTimingsTheStrainAndBurstJumpToTheirEndWithoutWashOrKick)
{
    ASSERT_TRUE(tree) << "no layout document";
    screen.ProbeBuild(root->Q<Platform::Ui::Element>("pm-root"));
    EXPECT_TRUE(screen.ProbeBalloonMounted());
    EXPECT_TRUE(screen.ProbeLadderMounted());
    EXPECT_TRUE(screen.ProbeVerdictInFrame());
    EXPECT_TRUE(screen.ProbeLadderInFrame());
    EXPECT_TRUE(screen.ProbeHasBurstWash());
    // Opens bet 7 at step 0 on a 24-rung ladder, so the next rung is the first one, 1.10.
    screen.ProbeOpen("7", "100.0000", Testing::LadderOf(24), 24, 24, 0, "");
    EXPECT_EQ(screen.ProbeText("next-rung"), "1.10\u00d7");
    screen.ProbePumped("7", 1, "1.1000", "1.2100");
    EXPECT_EQ(screen.ProbeText("pumps"), "1 OF 24 PUMPS");
    screen.ProbeBurst("7", 2, Testing::BoardBurstingOn(2));
    EXPECT_EQ(screen.ProbeBalloonPhase(), PumpArtPhase::Burst);
    // With no timings to play, the burst progress is already 1, its end value, right after the
    // call.
    EXPECT_FLOAT_EQ(screen.ProbeBalloonBurst(), 1.0f);
    // The wash element was found above, so a missing class means the effect was not started, not
    // that its element is absent.
    EXPECT_FALSE(screen.ProbeHas("burst-wash", "is-washing"));
    EXPECT_FALSE(screen.ProbeHas("table", "is-burst"));
    EXPECT_EQ(screen.ProbeLadderBurstAt(), 2);
    EXPECT_EQ(screen.ProbeText("disclosure"), "Drawn to burst on pump 2, before your first press.");
    // Choosing another difficulty after the burst clears the ladder's disclosure, so the old burst
    // pump is not shown against expert's 15 pumps.
    screen.ProbePickDifficulty("expert");
    EXPECT_EQ(screen.ProbeText("status"), "UP TO 15 PUMPS \u00b7 1 IN 2 EACH");
    EXPECT_FALSE(screen.ProbeLadderDisclosed());
}

TEST_F(PumpProbe, ACashOutProbeForAnotherBetChangesNothing)
{
    ASSERT_TRUE(tree) << "no layout document";
    screen.ProbeBuild(root->Q<Platform::Ui::Element>("pm-root"));
    // Opens two steps up at 1.2100, so a cash-out of the 100.0000 stake pays 121.0000.
    screen.ProbeOpen("7", "100.0000", Testing::LadderOf(24), 24, 24, 2, "1.2100");
    // The id is the sole difference from the accepted call below, which proves that the bet id is
    // what turns this one away.
    screen.ProbeCashed("8", 2, "1.2100", "121.0000", false, {});
    EXPECT_EQ(screen.State(), PumpBetState::Open);
    screen.ProbeCashed("7", 2, "1.2100", "121.0000", false, {});
    EXPECT_EQ(screen.State(), PumpBetState::SettledWin);
    EXPECT_EQ(screen.ProbeText("verdict-label"), "TAKEN");
    screen.ProbeBetClosed();
    EXPECT_EQ(screen.State(), PumpBetState::SettledWin) << "only an open bet closes elsewhere";
}

} // namespace
} // namespace Casino::Games::Pump
