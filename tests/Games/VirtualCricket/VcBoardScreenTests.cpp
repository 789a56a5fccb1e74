// The cricket board on the screen: a cell per selection of the card with its name, chance and an
// empty odds label before the chance; the market tabs with the pick rule; the call to action's
// words and amount; the cells fitted three to the board's width.

#include "VcScreenTestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Games::VirtualCricket::Testing {
namespace {

using Client::Feel::GameSound;
using Platform::Ui::Element;
using Platform::Ui::Label;

TEST(VcBoardScreen, EveryCardSelectionGetsANamedCellWithAnEmptyOddsLabelBeforeItsChance)
{
    VcScreenTestWorld w;
    w.Mount();
    for (const VcBet& bet : VcBoard::All()) {
        SCOPED_TRACE(bet.Key());
        EXPECT_EQ(w.Text("name-" + bet.Key()), bet.Label());
        EXPECT_EQ(w.Text("chance-" + bet.Key()), VcBoard::Percent(bet.Probability()));
        Element* cell = w.Cell(bet.Key());
        const auto odds = cell->Query<Label>({}, "vc__cell-odds");
        ASSERT_EQ(odds.size(), 1u);
        EXPECT_TRUE(odds[0]->HasClass("is-empty"));
        EXPECT_TRUE(odds[0]->HasClass("t-num"));
        EXPECT_EQ(odds[0]->Text(), "");
        EXPECT_EQ(cell->IndexOf(*odds[0]) + 1, cell->IndexOf(*w.Get<Label>("chance-" + bet.Key())));
    }
}

TEST(VcBoardScreen, ThePreMatchCardTellsTheDeliveryAndMethodWeights)
{
    VcScreenTestWorld w;
    w.Mount();
    auto* bar = w.Get<Element>("weight-bar");
    ASSERT_EQ(bar->ChildCount(), 7u);
    // 0 1 2 3 4 6 W, the six's segment "--w6", the wicket's "--wW", the last one marked.
    EXPECT_TRUE(bar->ChildAt(5)->HasClass("vc__weight-seg--w6"));
    EXPECT_TRUE(bar->ChildAt(6)->HasClass("vc__weight-seg--wW"));
    EXPECT_TRUE(bar->ChildAt(6)->HasClass("is-last"));
    EXPECT_FALSE(bar->ChildAt(5)->HasClass("is-last"));
    auto* keys = w.Get<Element>("weight-keys");
    ASSERT_EQ(keys->ChildCount(), 7u);
    EXPECT_EQ(VcScreenTestWorld::LabelIn(keys->ChildAt(6), "vc__weight-key-face"), "W");
    EXPECT_EQ(VcScreenTestWorld::LabelIn(keys->ChildAt(0), "vc__weight-key-count"), "28");
    auto* methods = w.Get<Element>("method-bar");
    ASSERT_EQ(methods->ChildCount(), 5u);
    EXPECT_EQ(VcScreenTestWorld::LabelIn(methods->ChildAt(0), "vc__method-name"), "CAUGHT");
    EXPECT_EQ(VcScreenTestWorld::LabelIn(methods->ChildAt(0), "vc__method-count"), "45 / 100");
    EXPECT_EQ(VcScreenTestWorld::LabelIn(methods->ChildAt(3), "vc__method-name"), "RUN OUT");
    EXPECT_EQ(w.Get<Element>("facts")->ChildCount(), 4u);
    EXPECT_EQ(w.Text("prematch-note"), "one over · 2 wickets a side");
    EXPECT_EQ(w.Text("trend-over-label"), "OVER 18.5");
    EXPECT_EQ(w.Text("team-a-name"), "SHER XI");
    EXPECT_EQ(w.Text("team-b-name"), "BAAZ XI");
}

struct TabStep
{
    const char* Tap;    // a tab ("tab-...") or a cell key
    const char* Shown;  // the group shown after it
    const char* Picked; // the pick after it
    int TicksAdded;     // bet ticks the tap played
};

TEST(VcBoardScreen, TabsShowTheirGroupAndPickItsFirstCellSilentlyUnlessThePickIsInIt)
{
    const TabStep steps[] = {
        {"tab-total", "group-total", "total_over_145", 0},
        // The open tab again keeps the pick.
        {"tab-total", "group-total", "total_over_145", 0},
        {"total_under_225", "group-total", "total_under_225", 1},
        {"tab-wicket", "group-wicket", "wkt_caught", 0},
        {"wkt_none", "group-wicket", "wkt_none", 1},
        {"tab-six", "group-six", "six_yes", 0},
        {"tab-result", "group-result", "result_a", 0},
    };
    VcScreenTestWorld w;
    w.Mount();
    // On start the first market is shown; the board is built after it, so nothing is picked yet.
    EXPECT_TRUE(w.Has("group-result", "is-shown"));
    EXPECT_TRUE(w.Has("tab-result", "is-selected"));
    EXPECT_FALSE(w.Screen->Picked().has_value());
    for (const TabStep& step : steps) {
        SCOPED_TRACE(step.Tap);
        const int ticks = w.SoundCount(GameSound::BetTick);
        const std::string tap = step.Tap;
        if (tap.starts_with("tab-"))
            w.Press(tap);
        else
            w.Pick(tap);
        for (const char* group : {"group-result", "group-total", "group-band", "group-wicket", "group-six"})
            EXPECT_EQ(w.Has(group, "is-shown"), std::string(group) == step.Shown) << group;
        EXPECT_EQ(w.Screen->Picked().value_or(""), step.Picked);
        EXPECT_EQ(w.SoundCount(GameSound::BetTick) - ticks, step.TicksAdded);
        for (const VcBet& bet : VcBoard::All())
            EXPECT_EQ(w.Cell(bet.Key())->HasClass("is-picked"), bet.Key() == step.Picked) << bet.Key();
    }
}

TEST(VcBoardScreen, APickWithFeedbackPlaysALightPulseAndAQuietTick)
{
    VcScreenTestWorld w;
    w.Mount();
    w.Sounds->Cues.clear();
    w.Pick("result_tie");
    ASSERT_EQ(w.Sounds->Cues.size(), 2u);
    EXPECT_EQ(w.Sounds->Cues[0].What, RecordingFeedback::Kind::Pulse);
    EXPECT_EQ(w.Sounds->Cues[1].Sound, GameSound::BetTick);
    EXPECT_FLOAT_EQ(w.Sounds->Cues[1].Volume, 0.2f);
}

TEST(VcBoardScreen, TheCallToActionNamesThePickWhileOpenAndTheStakeFollowsTheRail)
{
    VcScreenTestWorld w;
    w.Mount();
    EXPECT_EQ(w.Text("cta-label"), "CHOOSE A SELECTION");
    w.Pick("result_a");
    // Not open yet: closed, no amount, disabled.
    EXPECT_EQ(w.Text("cta-label"), "BETTING CLOSED");
    EXPECT_EQ(w.Text("cta-amount"), "");
    EXPECT_FALSE(w.Get<Platform::Ui::Button>("place")->EnabledSelf());
    w.OpenMatch(4);
    EXPECT_EQ(w.Text("cta-label"), "BET  SHER XI WIN");
    EXPECT_EQ(w.Text("cta-amount"), "100.00");
    EXPECT_TRUE(w.Get<Platform::Ui::Button>("place")->EnabledSelf());
    w.Pick("b_band_16_plus");
    EXPECT_EQ(w.Text("cta-label"), "BET  BAAZ XI  16+");
    // Changing the stake after picking moves the amount at once.
    w.SetStake(500);
    EXPECT_EQ(w.Text("cta-amount"), "500.00");
    w.Press("stake-plus");
    EXPECT_EQ(w.Text("cta-amount"), "510.00");
    w.LockMatch(4);
    EXPECT_EQ(w.Text("cta-label"), "BETTING CLOSED");
    EXPECT_EQ(w.Text("cta-amount"), "");
    EXPECT_FALSE(w.Get<Platform::Ui::Button>("place")->EnabledSelf());
}

// A board 330 px wide whose cells keep a 6 px right margin: (330 - 2 x 6) / 3 = 106 px a cell.
TEST(VcBoardScreen, CellsAreFittedThreeAcrossTheBoard)
{
    const std::string css = std::string(kVcTimingsCss) + R"(
.vc__board-scroll { width: 330px; height: 90px; }
.vc__board { flex-direction: row; }
.vc__group { flex-direction: row; display: none; }
.vc__group.is-shown { display: flex; }
.vc__cell { width: 50px; height: 80px; margin-right: 6px; }
)";
    VcScreenTestWorld w(css);
    w.Mount();
    w.Advance(20);
    for (const char* key : {"result_a", "result_tie"})
        EXPECT_FLOAT_EQ(w.Cell(key)->Layout().Width, 106.0f) << key;
    w.Press("tab-band");
    w.Advance(20);
    EXPECT_FLOAT_EQ(w.Cell("a_band_7_10")->Layout().Width, 106.0f);
}

} // namespace
} // namespace Casino::Games::VirtualCricket::Testing

namespace Casino::Games::VirtualCricket::Testing {
namespace {

// The screen's buttons get one gloss layer each: the chips, the cells, the rail's steps, the
// first stake row, the context toggle and the call to action.
TEST(VcBoardScreen, TheScreensControlsAreGlossedOnce)
{
    VcScreenTestWorld w;
    w.Mount();
    const auto glossesIn = [](Platform::Ui::Element* element) {
        return element->Query<Platform::Ui::Element>({}, "vc__gloss").size();
    };
    for (const char* name :
         {"tab-six", "stake-500", "bet-wkt_lbw", "stake-half", "context-toggle", "place"}) {
        SCOPED_TRACE(name);
        auto* element = w.Get<Element>(name);
        EXPECT_TRUE(element->HasClass("is-glossed"));
        EXPECT_EQ(glossesIn(element), 1u);
    }
    const auto rows = w.World.panel.Root().Query<Element>({}, "vc__stake-row");
    ASSERT_FALSE(rows.empty());
    EXPECT_TRUE(rows.front()->HasClass("is-glossed"));
}

TEST(VcBoardScreen, TheContextToggleOpensAndClosesThePanel)
{
    VcScreenTestWorld w;
    w.Mount();
    EXPECT_FALSE(w.Has("context", "is-shown"));
    const int pulses = w.PulseCount();
    w.Press("context-toggle");
    EXPECT_TRUE(w.Has("context", "is-shown"));
    EXPECT_TRUE(w.Has("context-toggle", "is-open"));
    w.Press("context-toggle");
    EXPECT_FALSE(w.Has("context", "is-shown"));
    EXPECT_FALSE(w.Has("context-toggle", "is-open"));
    EXPECT_EQ(w.PulseCount() - pulses, 2);
}

} // namespace
} // namespace Casino::Games::VirtualCricket::Testing
