// The checks before a bet goes out, in their order: each failing step shows its text (or none),
// sends nothing and leaves no slip row; an unknown balance never turns a bet away.

#include "Games/HorseRacing/HrScreenTestWorld.h"

#include <gtest/gtest.h>

namespace Casino::Games::HorseRacing::Testing {
namespace {

// Formats through the world's own amount formatter, so the expected texts follow whatever currency
// format the screen uses instead of hard-coding one.
std::string AmountIn(HrScreenTestWorld& w, const char* amount)
{
    return w.Context.Amounts().Amount(Platform::Decimal::Parse(amount));
}

// Each case gets a fresh world and runs in a fixed order: Before, mount, open race 6, Tap, then
// the checks. Whatever a case puts into the context in Before is therefore in place when the
// screen mounts.
TEST(HrBetCheck, EachFailingStepStopsTheBet)
{
    struct Case
    {
        const char* Name;
        // May be left empty, and the loop tests for that. Tap and Text are called without a test,
        // so each case must fill them: calling an empty std::function throws.
        std::function<void(HrScreenTestWorld&)> Before;
        std::function<void(HrScreenTestWorld&)> Tap;
        // A function rather than a string, because the limit texts contain an amount that can be
        // formatted only once the case's world exists.
        std::function<std::string(HrScreenTestWorld&)> Text;
        int OutOfCredits = 0;
    };
    const auto tapWin4 = [](HrScreenTestWorld& w) { w.TapRunner(4); };
    const auto none = [](HrScreenTestWorld&) { return std::string(); };
    const Case cases[] = {
        {"a guest is sent to sign in",
         [](HrScreenTestWorld& w) { w.Context.DemandSession = [] { return false; }; }, tapWin4, none},
        {"a forecast needs its second pick",
         {},
         [](HrScreenTestWorld& w) {
             w.TapTab("tab-forecast");
             // One tap fills only the first pick, so the bet line stays without an error text and
             // no bet goes out.
             w.TapRunner(3);
         },
         none},
        {"below the race's minimum",
         {},
         [](HrScreenTestWorld& w) {
             // 100 down to 20 by eight steps of 10, against an announced 50.
             for (int i = 0; i < 8; ++i)
                 w.Press("stake-minus");
             w.TapRunner(4);
         },
         [](HrScreenTestWorld& w) { return "The smallest bet on this card is " + AmountIn(w, "50") + "."; }},
        {"above the race's maximum",
         {},
         [](HrScreenTestWorld& w) {
             // 100 doubled three times is 800, against an announced 500.
             for (int i = 0; i < 3; ++i)
                 w.Press("stake-double");
             w.TapRunner(4);
         },
         [](HrScreenTestWorld& w) { return "This card takes at most " + AmountIn(w, "500") + " a bet."; }},
        {"more than a known balance", [](HrScreenTestWorld&) {},
         [](HrScreenTestWorld& w) {
             // The stake is still 100 here, so 99.99 is short by the smallest step.
             w.AnswerBalance("99.99");
             w.TapRunner(4);
         },
         [](HrScreenTestWorld&) { return std::string("Not enough balance for this bet."); }},
        {"more than the demo credits",
         [](HrScreenTestWorld& w) {
             // 60 credits against the stake of 100. The count of 1 in this row means the demo view
             // is told once that credits ran out.
             auto demo = std::make_shared<HandDemoView>();
             demo->Credits = Platform::Decimal::Parse("60");
             w.Context.Demo = demo;
         },
         tapWin4, [](HrScreenTestWorld&) { return std::string("Not enough balance for this bet."); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        HrScreenTestWorld w;
        if (c.Before) c.Before(w);
        w.Mount();
        // The default stake of 100 lies between these limits, so they stop only the two cases that
        // move the stake to 20 or 800.
        w.OpenRace(6, R"(,"minStake":"50","maxStake":"500")");
        c.Tap(w);
        EXPECT_TRUE(w.Horse->Bets.empty());
        EXPECT_EQ(w.SlipRows(), 0u);
        EXPECT_EQ(w.Text("betline-error"), c.Text(w));
        // The cast gives null when there is no demo or it is of another type, and the count is
        // then not checked.
        if (auto demo = std::dynamic_pointer_cast<HandDemoView>(w.Context.Demo)) {
            EXPECT_EQ(demo->OutOfCredits, c.OutOfCredits);
        }
    }
}

// The same row is checked open and then locked. The tap after the lock shows that a disabled row
// neither sends a bet nor adds a slip row.
TEST(HrBetCheck, RowsTakeTapsOnlyWhileBettingIsOpen)
{
    HrScreenTestWorld w;
    w.Mount();
    w.OpenRace(6);
    EXPECT_TRUE(w.Get<Platform::Ui::Button>("runner-4")->EnabledSelf());
    w.LockRace(6);
    EXPECT_FALSE(w.Get<Platform::Ui::Button>("runner-4")->EnabledSelf());
    w.TapRunner(4);
    EXPECT_TRUE(w.Horse->Bets.empty());
    EXPECT_EQ(w.SlipRows(), 0u);
}

TEST(HrBetCheck, AnUnknownBalanceLeavesTheBetToTheServer)
{
    HrScreenTestWorld w;
    w.Mount();
    w.OpenRace(6);
    // No wallet answer yet: nothing known, so nothing refused here.
    w.TapRunner(4);
    // Must be an ASSERT: the lines below index Bets[0], which is undefined on an empty list.
    ASSERT_EQ(w.Horse->Bets.size(), 1u);
    EXPECT_EQ(w.Horse->Bets[0].Selection, HrSelection::Win(4));
    EXPECT_EQ(w.Horse->Bets[0].Stake, Models::Money::Parse("100"));
    EXPECT_EQ(w.Horse->Bets[0].RoundId, 6);
    EXPECT_EQ(w.Text("betline-error"), "");
}

// The first reply carries no balance and the figure must stay. The second carries 800 and must
// change it, which shows that replies do reach the label and the first check does not pass merely
// because nothing is wired up.
TEST(HrBetCheck, AReplyWithoutABalanceLeavesTheShownOne)
{
    HrScreenTestWorld w;
    w.MountWithBalance("1000");
    // Taken before the bet, so the comparison is with the figure that the wallet answer produced.
    const std::string shown = w.Text("balance-amount");
    w.OpenRace(6);
    w.TapRunner(4);
    w.AckBet(0, true, 6, std::nullopt);
    EXPECT_EQ(w.Text("balance-amount"), shown);
    w.TapRunner(4);
    w.AckBet(1, true, 6, "800");
    EXPECT_EQ(w.Text("balance-amount"), w.Context.Amounts().BalanceFigure(Platform::Decimal::Parse("800")));
}

// One world serves all four tabs, so each row also checks the switch from the tab before it. No
// race is opened: the chances come from the card alone.
TEST(HrBetCheck, TheChanceTextFollowsTheMarket)
{
    struct Case
    {
        const char* Tab;
        const char* Runner1;
    };
    // Keep tab-eachway last, since the checks after the loop expect EACH WAY to be the market
    // still selected.
    const Case cases[] = {
        {"tab-win", "Finishes first  \u00B7  25.00%"},
        {"tab-place", "Finishes first or second  \u00B7  46.73%"},
        {"tab-forecast", "Form  \u00B7  25.00% to win"},
        {"tab-eachway", "Win 25.00%  \u00B7  place 46.73%"},
    };
    HrScreenTestWorld w;
    w.Mount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Tab);
        w.TapTab(c.Tab);
        auto* row = w.Get<Platform::Ui::Button>("runner-1");
        EXPECT_EQ(row->Q<Platform::Ui::Label>(std::string_view{}, "hr__runner-chance")->Text(), c.Runner1);
        EXPECT_TRUE(w.Has(c.Tab, "is-selected"));
    }
    EXPECT_EQ(w.Text("tote-market"), "EACH WAY");
    EXPECT_FALSE(w.Has("tab-win", "is-selected"));
}

} // namespace
} // namespace Casino::Games::HorseRacing::Testing
