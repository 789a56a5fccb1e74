/*
 * Drives a bet slip through its named elements in a real panel tree and checks what it shows,
 * raises and buzzes. The fixture builds the chrome first and binds the slip to it by name, then
 * records stake changes, action presses and haptic pulses from that point on. Tests then act by
 * clicking buttons or calling the slip directly, and read the labels, classes and recorded events
 * back. Tables of cases cover the stake chips, the look of the phases and the strength of a press.
 * The last tests bind to a missing name and to no root, where the slip must still work without
 * elements.
 */
#include "GameKit/Framework/BetSlip.h"

#include "Feel/Motion/MotionTokens.h"
#include "FrameworkTestKit.h"
#include "GameKit/Framework/GameScreenChrome.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/TapKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Client::Framework {
namespace {

using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Pulse = Testing::HapticsRecorder::Pulse;

// The strength a recorded pulse carries as its first value: light for stake changes and ordinary
// presses, medium for a press in the two cash out phases.
constexpr int kLight = 1;
constexpr int kMedium = 2;

// The standard slip tree (as the chrome builds it) in a panel, and a slip bound to it.
class BetSlipTest : public ::testing::Test
{
protected:
    // Runs once from SetUp and again in tests that need their own config or motion. Assigning the
    // subscriptions replaces those to the earlier slip, so only the newest one is recorded.
    void BindWith(std::shared_ptr<GameScreenConfig> cfg,
                  std::shared_ptr<const Feel::MotionTokens> motion = nullptr)
    {
        config = std::move(cfg);
        (void)GameScreenChrome::Build(&world.Root(), config.get());
        // Comes after the chrome is built, because the slip finds its elements by name in the
        // tree.
        slip = BetSlip::Bind(&world.Root(), "slip", config, std::move(motion), haptics.Feedback());
        stakes.clear();
        actions.clear();
        stakeSub = slip->StakeChanged.Subscribe([this](const Decimal& s) { stakes.push_back(s.ToString()); });
        actionSub = slip->ActionPressed.Subscribe([this](BetSlipPhase p) { actions.push_back(p); });
        (void)haptics.Take();
    }
    // With the default config the stake starts at 100, steps by 10 and cannot go below 10; the
    // figures in the tests below rest on this.
    void SetUp() override { BindWith(std::make_shared<GameScreenConfig>()); }

    // The lookup result is used unchecked, here and in the two helpers below, so the name must
    // exist in the built tree.
    std::string Text(std::string_view name) { return world.Root().Q<Label>(name)->Text(); }
    Button& Named(std::string_view name) { return *world.Root().Q<Button>(name); }
    Element& SlipRoot() { return *world.Root().Q("slip"); }

    Testing::HapticsRecorder haptics;
    Testing::PanelWorld world;
    std::shared_ptr<GameScreenConfig> config;
    std::shared_ptr<BetSlip> slip;
    std::vector<std::string> stakes;
    std::vector<BetSlipPhase> actions;
    // Declared last, so they are destroyed first, before the slip and the vectors their handlers
    // write to.
    Platform::Subscription stakeSub, actionSub;
};

TEST_F(BetSlipTest, StartsAtTheLaddersDefaultWithItsCaptions)
{
    auto cfg = std::make_shared<GameScreenConfig>();
    // Three decimals show that the extra digit is cut, not rounded: 25.555 becomes 25.55, not
    // 25.56.
    cfg->Stakes.Default = Decimal::Parse("25.555");
    cfg->StakeLabel = "YOUR BET";
    cfg->PayoutLabel = "Pays";
    // Reaches only the caption beside the amount: the action button still prints its value with
    // the active currency's own sign.
    cfg->SetCurrencySymbol("$");
    BindWith(cfg);
    EXPECT_EQ(slip->Stake(), Decimal::Parse("25.55")) << "the default goes through the ladder";
    EXPECT_EQ(Text("slip-amount"), "25.55");
    EXPECT_EQ(Text("slip-currency"), "$");
    EXPECT_EQ(Text("slip-label"), "YOUR BET");
    EXPECT_EQ(Text("slip-meta-label"), "Pays");
    EXPECT_EQ(Text("slip-action-label"), "PLACE BET");
    EXPECT_EQ(Text("slip-action-value"), "\u20b925.55") << "the stake as an amount in the active currency";
    EXPECT_TRUE(stakes.empty()) << "binding is not a change";
}

TEST_F(BetSlipTest, PlusStepsAndRaisesEachTimeWithALightPulse)
{
    Platform::Testing::Click(Named("slip-plus"));
    Platform::Testing::Click(Named("slip-plus"));
    // From the default 100, two steps of 10, each raised on its own and not merged into one
    // change.
    EXPECT_EQ(stakes, (std::vector<std::string>{"110", "120"}));
    EXPECT_EQ(Text("slip-amount"), "120.00");
    EXPECT_EQ(Text("slip-action-value"), "\u20b9120.00");
    EXPECT_EQ(haptics.Take(), (std::vector<Pulse>{{kLight, 1}, {kLight, 1}}));
}

TEST_F(BetSlipTest, MinusAtTheMinimumOnlyRenders)
{
    // Going from 100 down to 10 is itself a change with a pulse, so both records are emptied
    // before the click under test.
    slip->SetStake(Decimal(10));
    stakes.clear();
    (void)haptics.Take();
    // Without this the label would read 10.00 already, and a click that rendered nothing would
    // pass unnoticed.
    world.Root().Q<Label>("slip-amount")->SetText("scribbled");
    Platform::Testing::Click(Named("slip-minus"));
    EXPECT_TRUE(stakes.empty());
    EXPECT_TRUE(haptics.Take().empty()) << "no change, no pulse";
    EXPECT_EQ(Text("slip-amount"), "10.00") << "but the slip shows its stake again";
}

// One chip press, with amounts as decimal text. A LadderMax of 0 means no cap: doubling 60 under
// it gives 120. Why becomes the test's name.
struct ChipCase
{
    std::string_view Why;
    std::string_view Button;
    std::string_view Start, Balance, LadderMax;
    std::string_view Expected;
};

class BetSlipChips : public BetSlipTest, public ::testing::WithParamInterface<ChipCase>
{
};

TEST_P(BetSlipChips, MoveTheStakeByTheLadder)
{
    const ChipCase& row = GetParam();
    auto cfg = std::make_shared<GameScreenConfig>();
    // Set before binding, so the slip is bound to a ladder that has its cap.
    cfg->Stakes.Max = Decimal::Parse(row.LadderMax);
    BindWith(cfg);
    slip->SetStake(Decimal::Parse(row.Start));
    // Only the max chip is held to the balance: the half, double and quick add rows run with a
    // balance of 0 and still move the stake.
    slip->SetBalance(Decimal::Parse(row.Balance));
    Platform::Testing::Click(Named(row.Button));
    EXPECT_EQ(slip->Stake(), Decimal::Parse(row.Expected));
    EXPECT_EQ(Text("slip-amount"), Decimal::Parse(row.Expected).ToString("0.00"));
}

// The new stake is worked out first and then fitted to the ladder. Half of 10 is 5, lifted to the
// minimum 10; half of 25.55 is 12.775, cut to 12.77; twice 300 is 600, held at the cap 500. Max
// takes the smaller of balance and cap, so 900 against 500 gives 500, and a balance of 0 is lifted
// to 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, BetSlipChips,
    ::testing::Values(ChipCase{"half of 10 stays at the minimum", "slip-half", "10", "0", "0", "10"},
                      ChipCase{"half cuts to two places", "slip-half", "25.55", "0", "0", "12.77"},
                      ChipCase{"double", "slip-double", "60", "0", "0", "120"},
                      ChipCase{"double stops at the cap", "slip-double", "300", "0", "500", "500"},
                      ChipCase{"quick add adds 100", "slip-plus100", "40", "0", "0", "140"},
                      ChipCase{"max is the balance", "slip-max", "40", "320", "500", "320"},
                      ChipCase{"max is the cap below the balance", "slip-max", "40", "900", "500", "500"},
                      ChipCase{"max with no balance is the minimum", "slip-max", "40", "0", "500", "10"}),
    TestNames::From(&ChipCase::Why));

TEST_F(BetSlipTest, TheAmountBumpsForTheFastTime)
{
    auto motion = std::make_shared<Feel::MotionTokens>(&world.Root());
    motion->ResolveWhenReady([] {});
    // The tokens resolve only once the panel has run a frame, and the slip is bound after that so
    // it has a real duration to use.
    world.At(0);
    ASSERT_TRUE(motion->IsResolved());
    BindWith(std::make_shared<GameScreenConfig>(), motion);
    // Starting at 10 and not at 0 shows that the bump is timed from the nudge. The checks sit one
    // millisecond either side of its end and leave the exact moment open.
    world.At(10);
    slip->Nudge(Decimal(10));
    Element& amount = *world.Root().Q("slip-amount");
    EXPECT_TRUE(amount.HasClass(BetSlip::kBumpedClass));
    world.At(10 + Testing::kFastMs - 1);
    EXPECT_TRUE(amount.HasClass(BetSlip::kBumpedClass)) << "held for the fast duration";
    world.At(10 + Testing::kFastMs + 1);
    EXPECT_FALSE(amount.HasClass(BetSlip::kBumpedClass));
}

TEST_F(BetSlipTest, WithoutMotionTheBumpLastsOneMillisecond)
{
    world.At(0);
    // The fixture's slip was bound with null motion tokens, so there is no fast duration to read
    // and the class is gone by the next millisecond.
    slip->Nudge(Decimal(10));
    Element& amount = *world.Root().Q("slip-amount");
    EXPECT_TRUE(amount.HasClass(BetSlip::kBumpedClass));
    world.At(1);
    EXPECT_FALSE(amount.HasClass(BetSlip::kBumpedClass));
}

TEST_F(BetSlipTest, TheBalanceGoesIntoTheHint)
{
    slip->SetBalance(Decimal::Parse("250"));
    EXPECT_EQ(slip->Balance(), Decimal(250));
    EXPECT_EQ(Text("slip-hint"), "Balance \u20b9250.00");
}

// What one phase must leave behind on a slip that was made dirty beforehand. ErrorCleared stands
// for both the error text and the is-error class, which go together.
struct PhaseCase
{
    std::string_view Why;
    BetSlipPhase Phase;
    bool Loading;
    bool Disabled;
    bool ActionEnabled;
    std::string_view ActionClass; // empty: neither state class
    std::string_view Label;       // "stale": left as it was
    std::string_view Value;
    bool ErrorCleared;
};

class BetSlipPhases : public BetSlipTest, public ::testing::WithParamInterface<PhaseCase>
{
};

TEST_P(BetSlipPhases, SetTheActionAndTheSlipClasses)
{
    const PhaseCase& row = GetParam();
    // Every state class and text a previous phase or error could have left behind.
    Element& root = SlipRoot();
    Button& action = Named("slip-action");
    root.AddClass("is-loading");
    root.AddClass("is-disabled");
    root.AddClass("is-error");
    action.AddClass(BetSlip::kCashoutClass);
    action.AddClass(BetSlip::kWonClass);
    // Disabled by hand so that the idle and live rows pass only if SetPhase turns the button on
    // again.
    action.SetEnabled(false);
    // A marker the slip would not write itself: a label still reading stale afterwards proves the
    // phase did not touch it.
    world.Root().Q<Label>("slip-action-label")->SetText("stale");
    world.Root().Q<Label>("slip-action-value")->SetText("stale");
    world.Root().Q<Label>("slip-error")->SetText("Not enough funds");

    slip->SetPhase(row.Phase);

    EXPECT_EQ(slip->Phase(), row.Phase);
    EXPECT_EQ(root.HasClass("is-loading"), row.Loading);
    EXPECT_EQ(root.HasClass("is-disabled"), row.Disabled);
    EXPECT_EQ(action.EnabledSelf(), row.ActionEnabled);
    // Both classes are compared with the one expected, so an empty ActionClass demands that
    // neither is left, and the won row also demands that the cash out class is gone.
    EXPECT_EQ(action.HasClass(BetSlip::kCashoutClass), row.ActionClass == BetSlip::kCashoutClass);
    EXPECT_EQ(action.HasClass(BetSlip::kWonClass), row.ActionClass == BetSlip::kWonClass);
    EXPECT_EQ(Text("slip-action-label"), row.Label);
    EXPECT_EQ(Text("slip-action-value"), row.Value);
    EXPECT_EQ(Text("slip-error").empty(), row.ErrorCleared);
    EXPECT_EQ(!root.HasClass("is-error"), row.ErrorCleared);
}

// Only idle clears the error, so a message survives the other phases until the player can bet
// again. Only idle and live enable the button. Idle and placing show the stake, the default 100;
// placed, live, collecting and lost empty the value; won and disabled leave both texts alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, BetSlipPhases,
    ::testing::Values(PhaseCase{"idle places the stake and clears the error", BetSlipPhase::Idle, false,
                                false, true, "", "PLACE BET", "\u20b9100.00", true},
                      PhaseCase{"placing holds the button while loading", BetSlipPhase::Placing, true, false,
                                false, "", "PLACE BET", "\u20b9100.00", false},
                      PhaseCase{"placed waits", BetSlipPhase::Placed, false, false, false, "", "WAITING", "",
                                false},
                      PhaseCase{"live offers the cash out", BetSlipPhase::Live, false, false, true,
                                BetSlip::kCashoutClass, "CASH OUT", "", false},
                      PhaseCase{"collecting holds the cash out while loading", BetSlipPhase::Collecting, true,
                                false, false, BetSlip::kCashoutClass, "CASH OUT", "", false},
                      PhaseCase{"won only changes the class", BetSlipPhase::Won, false, false, false,
                                BetSlip::kWonClass, "stale", "stale", false},
                      PhaseCase{"lost", BetSlipPhase::Lost, false, false, false, "", "LOST", "", false},
                      PhaseCase{"disabled dims the slip and keeps the text", BetSlipPhase::Disabled, false,
                                true, false, "", "stale", "stale", false}),
    TestNames::From(&PhaseCase::Why));

// Strength is the pulse expected when the action is pressed in that phase.
struct PressCase
{
    std::string_view Why;
    BetSlipPhase Phase;
    int Strength;
};

class BetSlipPress : public BetSlipTest, public ::testing::WithParamInterface<PressCase>
{
};

TEST_P(BetSlipPress, BuzzesAndReportsThePhase)
{
    const PressCase& row = GetParam();
    slip->SetPhase(row.Phase);
    // Called directly, so the button's enabled state plays no part: the collecting, placed and won
    // rows report a press although those phases disable the button. A real click is held back by
    // it, as the test after the table shows.
    slip->PressAction();
    EXPECT_EQ(actions, (std::vector<BetSlipPhase>{row.Phase}));
    EXPECT_EQ(haptics.Take(), (std::vector<Pulse>{{row.Strength, 1}}));
}

INSTANTIATE_TEST_SUITE_P(Cases, BetSlipPress,
                         ::testing::Values(PressCase{"idle light", BetSlipPhase::Idle, kLight},
                                           PressCase{"live medium", BetSlipPhase::Live, kMedium},
                                           PressCase{"collecting medium", BetSlipPhase::Collecting, kMedium},
                                           PressCase{"placed light", BetSlipPhase::Placed, kLight},
                                           PressCase{"won light", BetSlipPhase::Won, kLight}),
                         TestNames::From(&PressCase::Why));

// The same two steps are done in live and then in placed; only the first is recorded, because
// placed disables the button and the click never reaches the slip.
TEST_F(BetSlipTest, AClickOnTheActionPressesItOnlyWhileEnabled)
{
    slip->SetPhase(BetSlipPhase::Live);
    Platform::Testing::Click(Named("slip-action"));
    slip->SetPhase(BetSlipPhase::Placed);
    Platform::Testing::Click(Named("slip-action"));
    EXPECT_EQ(actions, (std::vector<BetSlipPhase>{BetSlipPhase::Live}));
}

TEST_F(BetSlipTest, SetActionTextShowsAnEmptyValueForNone)
{
    slip->SetActionText("CASH OUT", "\u20b9240.00");
    EXPECT_EQ(Text("slip-action-value"), "\u20b9240.00");
    // The cash out amount set just before has to vanish, so no value means an empty label and not
    // the old text kept.
    slip->SetActionText("WAITING", std::nullopt);
    EXPECT_EQ(Text("slip-action-label"), "WAITING");
    EXPECT_EQ(Text("slip-action-value"), "");
}

TEST_F(BetSlipTest, AnUnboundSlipKeepsItsRulesAndEventsButTouchesNothing)
{
    // A name that is not in the tree still gives a usable slip, not null, so callers need no check
    // before using it. It shares the panel and haptics with the fixture's bound slip.
    auto unbound = BetSlip::Bind(&world.Root(), "no-such-slip", config, nullptr, haptics.Feedback());
    std::vector<std::string> seen;
    auto sub = unbound->StakeChanged.Subscribe([&seen](const Decimal& s) { seen.push_back(s.ToString()); });
    EXPECT_FALSE(unbound->IsBound());
    EXPECT_EQ(unbound->Stake(), Decimal(0)) << "not the ladder's default";

    // The ladder applies without elements too: 7.999 is below the minimum, so the stake becomes 10
    // and that is the value raised.
    unbound->SetStake(Decimal::Parse("7.999"));
    unbound->SetBalance(Decimal(50));
    unbound->SetPhase(BetSlipPhase::Live);
    unbound->PressAction();

    EXPECT_EQ(unbound->Stake(), Decimal(10));
    EXPECT_EQ(seen, (std::vector<std::string>{"10"}));
    EXPECT_EQ(unbound->Phase(), BetSlipPhase::Live);
    // The light pulse is from the stake change, the medium one from the press in live; setting the
    // balance and the phase gives none.
    EXPECT_EQ(haptics.Take(), (std::vector<Pulse>{{kLight, 1}, {kMedium, 1}}));
    EXPECT_EQ(Text("slip-amount"), "100.00") << "the bound slip's elements are untouched";
    EXPECT_EQ(Text("slip-action-label"), "PLACE BET");
    EXPECT_FALSE(Named("slip-action").HasClass(BetSlip::kCashoutClass));
}

TEST_F(BetSlipTest, WithoutAPanelRootNothingIsBound)
{
    // Neither a root, a config nor haptics is needed to get a slip back.
    auto unbound = BetSlip::Bind(nullptr, "slip", nullptr, nullptr);
    EXPECT_FALSE(unbound->IsBound());
    EXPECT_EQ(unbound->Config().StakeLabel, "STAKE") << "a null config becomes the default";
}

} // namespace
} // namespace Casino::Client::Framework
