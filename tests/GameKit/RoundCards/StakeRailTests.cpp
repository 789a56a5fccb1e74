/*
 * Drives a stake rail the way a player does: it clicks named buttons in a real panel, then reads
 * back the stake in wire form, the label texts, the recorded feedback and the callback counts.
 * Each small world adds its labels and buttons to the panel first and only then builds the rail on
 * the panel's root. Plain rails are bounded by their rules alone, while windowed rails also read a
 * minimum, a maximum and a largest safe amount through callbacks that a test can change later.
 * Most rules are checked by table rows, and single tests cover what needs its own sequence. Every
 * test builds its own world, so no stake or setting carries over.
 */
#include "GameKit/RoundCards/StakeRail.h"

#include "GameArt/ArtTestKit.h"
#include "GameKit/RoundCards/FeedbackRecorder.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/TapKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::RoundCards {
namespace {

using Models::Money;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Label;

// A rail over the seven buttons of the Dragon Tiger layout.
struct RailWorld
{
    // World and Amount must stay declared before Rail. Members are initialised in declaration
    // order, and Rail's initialiser passes both to Build, so moving Rail up would use them before
    // they exist.
    Games::Testing::PaintWorld World{""};
    std::shared_ptr<Label> Amount = std::make_shared<Label>();
    StakeRail Rail;

    RailWorld()
        : Rail(Build(World, Amount), StakeRailRules{{10, 100, 500}, StakeRailRules::Feedback::PulseThenTick},
               {}, nullptr)
    {
    }

    // Static because it runs while the members are still being initialised. It fills the panel and
    // returns the root, so the rail's constructor receives a tree that already holds its label and
    // buttons.
    static Platform::Ui::Element* Build(Games::Testing::PaintWorld& world,
                                        const std::shared_ptr<Label>& amount)
    {
        // Named through the rail's own constant, so the label follows if the rail ever looks for
        // another name.
        amount->SetName(std::string(StakeRail::kAmountName));
        world.Add(amount);
        for (const char* name : {"stake-minus", "stake-plus", "stake-10", "stake-100", "stake-500",
                                 "stake-double", "stake-half"}) {
            auto button = std::make_shared<Button>();
            button->SetName(name);
            world.Add(button);
        }
        return &world.panel.Root();
    }

    // The lookup is dereferenced unchecked, so name must be one of the buttons Build added.
    void Tap(std::string_view name) { Platform::Testing::Click(*World.panel.Root().Q<Button>(name)); }
};

// Why becomes the test's name. Start is any money text, Taps are clicked in order from it, and
// Stake is the expected wire text, which has four decimal places.
struct TapRow
{
    const char* Why;
    const char* Start;
    std::vector<const char*> Taps;
    const char* Stake;
};

class StakeRailTaps : public ::testing::TestWithParam<TapRow>
{
};

// Set comes before the taps so that a row starts from its own value and not from the rail's
// default of 100.
TEST_P(StakeRailTaps, LandOnTheStakeTheRulesGive)
{
    const TapRow& row = GetParam();
    RailWorld rail;
    rail.Rail.Set(Money::Parse(row.Start));
    for (const char* tap : row.Taps)
        rail.Tap(tap);
    EXPECT_EQ(rail.Rail.Stake().ToWire(), row.Stake);
}

// A step is 10, so plus, plus, minus from 100 gives 110, 120, 110. Half of 15 is 7.5, which the
// floor lifts to 10. Half of 20.0003 is 10.00015, a tie at four places that goes to the even
// digit, 10.0002.
INSTANTIATE_TEST_SUITE_P(
    Table, StakeRailTaps,
    ::testing::Values(TapRow{"minus at the minimum keeps the minimum", "10", {"stake-minus"}, "10.0000"},
                      TapRow{"half of 15 is below the minimum", "15", {"stake-half"}, "10.0000"},
                      TapRow{"double has no table ceiling", "100", {"stake-double"}, "200.0000"},
                      TapRow{"a preset replaces the stake", "730", {"stake-500"}, "500.0000"},
                      TapRow{"steps add up", "100", {"stake-plus", "stake-plus", "stake-minus"}, "110.0000"},
                      TapRow{"half rounds to four places", "20.0003", {"stake-half"}, "10.0002"}),
    TestNames::From(&TapRow::Why));

// A plain rail with the race cards' buttons (no presets, a "stake-max") under one cut and a
// server maximum the row sets; "none" leaves the rules without a Max.
struct CutRow
{
    const char* Why;
    StakeRailRules::Cut Cut;
    const char* Max;
    const char* Start;
    std::vector<const char*> Taps;
    const char* Stake;
    // The label's text, with two decimals and grouped thousands. It is kept apart from Stake
    // because the two can differ: under four places a stake of 12.7750 is shown as 12.78.
    const char* Shown;
};

class StakeRailCuts : public ::testing::TestWithParam<CutRow>
{
};

// Checks the sent stake and the shown text together, since a cut that fixes one but not the other
// would leave the player seeing a different amount from the one bet.
TEST_P(StakeRailCuts, KeepTheStakeTheTableSends)
{
    const CutRow& row = GetParam();
    Games::Testing::PaintWorld world("");
    auto amount = std::make_shared<Label>();
    amount->SetName(std::string(StakeRail::kAmountName));
    world.Add(amount);
    for (const char* name : {"stake-minus", "stake-plus", "stake-double", "stake-half", "stake-max"}) {
        auto button = std::make_shared<Button>();
        button->SetName(name);
        world.Add(button);
    }
    StakeRailRules rules{{}, StakeRailRules::Feedback::PulseThenTick};
    rules.StakeCut = row.Cut;
    // Held as a std::string so that the comparison with "none" compares text, not the addresses of
    // two literals, and so that the lambda below owns its copy.
    const std::string max = row.Max;
    // No Max at all and a Max answering zero are separate cases with a row each. In both, tapping
    // "stake-max" leaves 130 as it was.
    if (max != "none") rules.Max = [max] { return Money::Parse(max); };
    StakeRail rail(&world.panel.Root(), std::move(rules), {}, nullptr);
    rail.Set(Money::Parse(row.Start));
    for (const char* tap : row.Taps)
        Platform::Testing::Click(*world.panel.Root().Q<Button>(tap));
    EXPECT_EQ(rail.Stake().ToWire(), row.Stake) << row.Why;
    EXPECT_EQ(amount->Text(), row.Shown) << row.Why;
}

using Cut = StakeRailRules::Cut;
// The cut is applied at each step and before the floor. Under cents, 81.25 halves to 40.625, cut
// to 40.62, then 20.31, then 10.155, cut to 10.15. Under whole half, 81 halves to 40.5, cut to 40.
// Half of 15 is 7.5, cut to 7 and only then raised to 10. The server's maximum passes through the
// same cut, so 25.555 becomes 25.55.
INSTANTIATE_TEST_SUITE_P(
    Table, StakeRailCuts,
    ::testing::Values(
        // 25.55 / 2 = 12.775: four places keep it and the label rounds it half-even to 12.78.
        CutRow{"four places: half of 25.55 shows 12.78 but sends 12.775",
               Cut::FourPlaces,
               "none",
               "25.55",
               {"stake-half"},
               "12.7750",
               "12.78"},
        CutRow{"cents: half of 25.55 is 12.77 shown and sent",
               Cut::Cents,
               "none",
               "25.55",
               {"stake-half"},
               "12.7700",
               "12.77"},
        CutRow{"cents: a set value is cut down, never rounded up",
               Cut::Cents,
               "none",
               "10.999",
               {},
               "10.9900",
               "10.99"},
        CutRow{"cents: half of 15 is raised to the floor of 10",
               Cut::Cents,
               "none",
               "15",
               {"stake-half"},
               "10.0000",
               "10.00"},
        CutRow{
            "cents: minus at 10 stays at 10", Cut::Cents, "none", "10", {"stake-minus"}, "10.0000", "10.00"},
        CutRow{
            "whole half: half of 25 is 12", Cut::WholeHalf, "none", "25", {"stake-half"}, "12.0000", "12.00"},
        CutRow{"whole half: half of 15 is 7, raised to 10",
               Cut::WholeHalf,
               "none",
               "15",
               {"stake-half"},
               "10.0000",
               "10.00"},
        CutRow{"whole half: half of 101 is 50",
               Cut::WholeHalf,
               "none",
               "101",
               {"stake-half"},
               "50.0000",
               "50.00"},
        CutRow{"whole half: double has no ceiling",
               Cut::WholeHalf,
               "none",
               "5000",
               {"stake-double"},
               "10000.0000",
               "10,000.00"},
        CutRow{"max takes the server's largest stake",
               Cut::Cents,
               "500",
               "1000",
               {"stake-max"},
               "500.0000",
               "500.00"},
        CutRow{"max is cut like any stake", Cut::Cents, "25.555", "100", {"stake-max"}, "25.5500", "25.55"},
        CutRow{"max does nothing while the server's is zero",
               Cut::Cents,
               "0",
               "130",
               {"stake-max"},
               "130.0000",
               "130.00"},
        // The sports' rails: 650 halved six times is 325, 162.5, 81.25, 40.625, 20.3125, 10.15625.
        CutRow{"four places: six halves of 650 keep 10.1562, half to even",
               Cut::FourPlaces,
               "none",
               "650",
               {"stake-half", "stake-half", "stake-half", "stake-half", "stake-half", "stake-half"},
               "10.1562",
               "10.16"},
        CutRow{"cents: six halves of 650 cut each step, 40.62 then 20.31 then 10.15",
               Cut::Cents,
               "none",
               "650",
               {"stake-half", "stake-half", "stake-half", "stake-half", "stake-half", "stake-half"},
               "10.1500",
               "10.15"},
        CutRow{"whole half: six halves of 650 are 325, 162, 81, 40, 20, 10",
               Cut::WholeHalf,
               "none",
               "650",
               {"stake-half", "stake-half", "stake-half", "stake-half", "stake-half", "stake-half"},
               "10.0000",
               "10.00"},
        CutRow{"four places: half of 25 keeps the half",
               Cut::FourPlaces,
               "none",
               "25",
               {"stake-half"},
               "12.5000",
               "12.50"},
        CutRow{"max is not bound without a server maximum",
               Cut::FourPlaces,
               "none",
               "130",
               {"stake-max"},
               "130.0000",
               "130.00"}),
    TestNames::From(&CutRow::Why));

// A plain rail with every button a sport's rail binds, a "stake-unit" label and a feedback
// recording; the rules are the row's.
struct PlainWorld
{
    static constexpr const char* kButtons[] = {"stake-minus", "stake-plus",   "stake-10",  "stake-100",
                                               "stake-500",   "stake-double", "stake-half"};
    Games::Testing::PaintWorld World{""};
    RoundCards::Testing::FeedbackRecorder Feedback;
    // A pointer, so that the rail can be built in the constructor's body once the elements are in
    // place. Declared last, it is also destroyed first, before the recorder and the panel it was
    // given.
    std::unique_ptr<StakeRail> Rail;

    explicit PlainWorld(StakeRailRules rules)
    {
        auto amount = std::make_shared<Label>();
        amount->SetName(std::string(StakeRail::kAmountName));
        World.Add(amount);
        auto unit = std::make_shared<Label>();
        unit->SetName("stake-unit");
        // A marker no rail writes. It lets a test tell a unit that was left alone ("unset") from
        // one that was written as empty, as on demo credits.
        unit->SetText("unset");
        World.Add(unit);
        for (const char* name : kButtons) {
            auto button = std::make_shared<Button>();
            button->SetName(name);
            World.Add(button);
        }
        // Replaces any presets the caller put in the rules, because the buttons above are fixed to
        // 10, 100 and 500.
        rules.Presets = {10, 100, 500};
        Rail = std::make_unique<StakeRail>(&World.panel.Root(), std::move(rules), nullptr, Feedback.Shared());
    }

    void Tap(std::string_view name) { Platform::Testing::Click(*World.panel.Root().Q<Button>(name)); }
    std::string Unit() { return World.panel.Root().Q<Label>("stake-unit")->Text(); }
};

// AfterSet must see the stake already updated, which is why the callback reads it from the rail
// and the test compares values instead of counting calls.
TEST(StakeRail, AfterSetRunsOnceAfterEveryButtonWithTheNewStake)
{
    std::vector<std::string> seen;
    // Null until the constructor has returned. The callback holds it by reference, so a call made
    // during construction would record "while building" and fail the first check instead of
    // reading a rail that is not there yet.
    StakeRail* rail = nullptr;
    StakeRailRules rules;
    rules.AfterSet = [&] { seen.push_back(rail != nullptr ? rail->Stake().ToWire() : "while building"); };
    PlainWorld world(std::move(rules));
    rail = world.Rail.get();
    EXPECT_TRUE(seen.empty()) << "building the rail is no change";

    // From 100: 90, 100, 10, 100, 500, 1000, 500; then a Set of the screen's own.
    for (const char* name :
         {"stake-minus", "stake-plus", "stake-10", "stake-100", "stake-500", "stake-double", "stake-half"})
        world.Tap(name);
    world.Rail->Set(Money::Parse("42"));
    const std::vector<std::string> expected = {"90.0000",  "100.0000",  "10.0000",  "100.0000",
                                               "500.0000", "1000.0000", "500.0000", "42.0000"};
    EXPECT_EQ(seen, expected);

    // 42 down by tens: 32, 22, 12, then the floor twice (the last tap leaves it where it was).
    seen.clear();
    // A plain rail reports each tap, even one that changes nothing: five taps give five entries,
    // the last two both 10.0000. The windowed rail differs for a value of zero or less, which it
    // drops without a call.
    for (int i = 0; i < 5; ++i)
        world.Tap("stake-minus");
    EXPECT_EQ(seen, (std::vector<std::string>{"32.0000", "22.0000", "12.0000", "10.0000", "10.0000"}));
}

// Cues lists what the recorder should hold, in playing order, so swapping pulse and sound fails a
// row. TickVolume matters only to the tick: the click row sets 1.0 and still expects the button
// sound at 0.30.
struct TapFeelRow
{
    const char* Why;
    StakeRailRules::Feedback Tap;
    float TickVolume;
    std::vector<std::string> Cues;
};

class StakeRailTapFeel : public ::testing::TestWithParam<TapFeelRow>
{
};

TEST_P(StakeRailTapFeel, PlaysWhatTheRulesAskOncePerTap)
{
    const TapFeelRow& row = GetParam();
    StakeRailRules rules;
    rules.Tap = row.Tap;
    rules.TickVolume = row.TickVolume;
    PlainWorld world(std::move(rules));
    EXPECT_TRUE(world.Feedback.Take().empty()) << "building the rail plays nothing";
    world.Tap("stake-plus");
    // Take has to empty the recording as well as return it, because the Set below is compared with
    // the same cues once more, not with two rounds of them.
    EXPECT_EQ(world.Feedback.Take(), row.Cues);
    world.Rail->Set(Money::Parse("250"));
    EXPECT_EQ(world.Feedback.Take(), row.Cues) << "the screen's own Set feels like a tap";
}

INSTANTIATE_TEST_SUITE_P(Table, StakeRailTapFeel,
                         ::testing::Values(TapFeelRow{"pulse then the tick at its volume",
                                                      StakeRailRules::Feedback::PulseThenTick,
                                                      0.55f,
                                                      {"light x1", "bet-tick 0.55"}},
                                           TapFeelRow{"the click at 0.3 then a pulse",
                                                      StakeRailRules::Feedback::ClickThenPulse,
                                                      1.0f,
                                                      {"button 0.30", "light x1"}},
                                           TapFeelRow{"pulse only plays no sound whatever the tick volume",
                                                      StakeRailRules::Feedback::PulseOnly,
                                                      1.0f,
                                                      {"light x1"}}),
                         TestNames::From(&TapFeelRow::Why));

// Given decides whether the rules get a UnitLabel at all. Demo and Code feed the callbacks that
// label asks, and Unit is the text expected in "stake-unit".
struct PlainUnitRow
{
    const char* Why;
    bool Given;
    bool Demo;
    const char* Code;
    const char* Unit;
};

class StakeRailPlainUnit : public ::testing::TestWithParam<PlainUnitRow>
{
};

TEST_P(StakeRailPlainUnit, WritesTheSymbolOnlyWhenAsked)
{
    const PlainUnitRow& row = GetParam();
    StakeRailRules rules;
    // The callbacks copy the flag and the pointer out of the row. The pointer stays valid because
    // the codes are string literals.
    if (row.Given)
        rules.UnitLabel = Client::Feel::AmountTexts([demo = row.Demo] { return demo; }, nullptr,
                                                    [code = row.Code] { return std::string(code); });
    PlainWorld world(std::move(rules));
    // Checked before any tap, so the unit has to be written while the rail is being built.
    EXPECT_EQ(world.Unit(), row.Unit);
    world.Tap("stake-double");
    EXPECT_EQ(world.Unit(), row.Unit) << "a tap leaves the unit as it was";
}

// Demo play wins over the currency: with USD as the code, the unit is "$" for real money and empty
// on demo credits.
INSTANTIATE_TEST_SUITE_P(
    Amounts, StakeRailPlainUnit,
    ::testing::Values(PlainUnitRow{"the active currency's symbol", true, false, "USD", "$"},
                      PlainUnitRow{"the rupee's symbol", true, false, "INR", "\u20b9"},
                      PlainUnitRow{"empty on demo credits", true, true, "USD", ""},
                      PlainUnitRow{"left alone when not asked", false, false, "USD", "unset"}),
    TestNames::From(&PlainUnitRow::Why));

// Nothing calls Set before the first checks, so 100 is the rail's own default. The label pads to
// two places and groups thousands, so 1234.5 reads 1,234.50.
TEST(StakeRail, StartsAtTheDefaultAndShowsItWithoutASymbol)
{
    RailWorld rail;
    EXPECT_EQ(rail.Rail.Stake().ToWire(), "100.0000");
    EXPECT_EQ(rail.Amount->Text(), "100.00");
    rail.Rail.Set(Money::Parse("1234.5"));
    EXPECT_EQ(rail.Amount->Text(), "1,234.50");
}

// 10.00005 lies halfway between 10.0000 and 10.0001 and goes to the even 10.0000, where rounding
// half up would give 10.0001. 10.00015 goes up to 10.0002, which also rules out plain truncation.
TEST(StakeRail, RoundsHalfToEvenAtFourPlaces)
{
    RailWorld rail;
    rail.Rail.Set(Money::Parse("10.00005"));
    EXPECT_EQ(rail.Rail.Stake().ToWire(), "10.0000");
    rail.Rail.Set(Money::Parse("10.00015"));
    EXPECT_EQ(rail.Rail.Stake().ToWire(), "10.0002");
}

TEST(StakeRail, DoublingAndSteppingSaturateAtTheLargestAmount)
{
    RailWorld rail;
    // From 100 the 90th doubling leaves the decimal's range; the rail stays at its top.
    for (int i = 0; i < 100; ++i)
        rail.Tap("stake-double");
    // The taps after the 90th double a stake that is already at the top, so this also shows that
    // repeated overflow neither throws nor wraps.
    EXPECT_EQ(rail.Rail.Stake().Value(), Decimal::MaxValue);
    rail.Tap("stake-plus");
    EXPECT_EQ(rail.Rail.Stake().Value(), Decimal::MaxValue);
    rail.Tap("stake-minus");
    // The top must not be a dead end: one step down still has to lower the stake.
    EXPECT_LT(rail.Rail.Stake().Value(), Decimal::MaxValue);
}

TEST(StakeRail, EveryTapBumpsTheAmountUntilTheFastTime)
{
    RailWorld rail;
    // The panel's time moves only through Update. The bump is seen while the time is 0 and must be
    // gone after the update at 5 ms.
    rail.World.Update(0);
    rail.Tap("stake-minus");
    rail.Tap("stake-minus");
    EXPECT_TRUE(rail.Amount->HasClass(StakeRail::kBumpedClass)) << "also when the stake does not change";
    rail.World.Update(5);
    EXPECT_FALSE(rail.Amount->HasClass(StakeRail::kBumpedClass));
}

// The panel is empty, without even an amount label, yet the rail can be built and moved from code:
// the default 100 nudged by 30 gives 130.
TEST(StakeRail, AbsentButtonsAreLeftOut)
{
    Games::Testing::PaintWorld world("");
    StakeRail rail(&world.panel.Root(), StakeRailRules{{}, StakeRailRules::Feedback::ClickThenPulse}, {},
                   nullptr);
    rail.Nudge(Money::Parse("30"));
    EXPECT_EQ(rail.Stake().ToWire(), "130.0000");
}

// The windowed rail of a table with round limits, its chips labelled inside their buttons.
struct WindowWorld
{
    Games::Testing::PaintWorld World{""};
    Money Min{Decimal(10)};
    // Left at its default, this means no maximum is known: the stake is not capped and the
    // "stake-max" chip is disabled. The rows below write the same case as "0".
    Money Max;
    // The amount the "stake-max" chip shows once a maximum is known. It may be lower than Max:
    // with Max 50 and Safest 40 the chip reads 40.00.
    Money Safest;
    int AfterSets = 0;
    std::unique_ptr<StakeRail> Rail;

    explicit WindowWorld(Client::Feel::AmountTexts amounts = {})
    {
        auto amount = std::make_shared<Label>();
        amount->SetName(std::string(StakeRail::kAmountName));
        World.Add(amount);
        auto unit = std::make_shared<Label>();
        unit->SetName("stake-unit");
        World.Add(unit);
        for (const char* name : {"stake-minus", "stake-plus", "stake-double", "stake-half"}) {
            auto button = std::make_shared<Button>();
            button->SetName(name);
            World.Add(button);
        }
        for (const char* name : {"stake-min", "stake-mid", "stake-max"}) {
            auto button = std::make_shared<Button>();
            button->SetName(name);
            // ChipText finds this label by type alone, without a name, so it should stay the only
            // label inside the button.
            button->Add(std::make_shared<Label>());
            World.Add(button);
        }
        // The window's callbacks capture this and read the fields when called. Tests can therefore
        // change the limits after building, but the world must not be copied or moved while the
        // rail lives.
        Rail = std::make_unique<StakeRail>(&World.panel.Root(),
                                           StakeRailRules{{}, StakeRailRules::Feedback::PulseThenTick, 0.55f},
                                           nullptr, nullptr,
                                           StakeWindow{[this] { return Min; }, [this] { return Max; },
                                                       [this] { return Safest; }, [this] { ++AfterSets; }},
                                           std::move(amounts));
    }

    void Tap(std::string_view name) { Platform::Testing::Click(*World.panel.Root().Q<Button>(name)); }
    Button* Chip(std::string_view name) { return World.panel.Root().Q<Button>(name); }
    std::string ChipText(std::string_view name) { return Chip(name)->Q<Label>()->Text(); }
    std::string Unit() { return World.panel.Root().Q<Label>("stake-unit")->Text(); }
};

struct WindowRow
{
    const char* Why;
    const char* Min;
    const char* Max;
    const char* Start;
    std::vector<const char*> Taps;
    const char* Stake;
};

class StakeRailWindow : public ::testing::TestWithParam<WindowRow>
{
};

TEST_P(StakeRailWindow, KeepsTheStakeBetweenTheRoundLimits)
{
    const WindowRow& row = GetParam();
    WindowWorld rail;
    // The limits go in before Set, which has to clamp against them. The world was built with a
    // minimum of 10 and no maximum.
    rail.Min = Money::Parse(row.Min);
    rail.Max = Money::Parse(row.Max);
    rail.Rail->Set(Money::Parse(row.Start));
    for (const char* tap : row.Taps)
        rail.Tap(tap);
    EXPECT_EQ(rail.Rail->Stake().ToWire(), row.Stake);
}

// Doubling 40 asks for 80 and is held at 50. With a minimum of 200 over a maximum of 100, a Set of
// 150 ends at 200, so the minimum has the last word. Asking for 5 is raised to 10, but asking for
// 0 is dropped, not raised.
INSTANTIATE_TEST_SUITE_P(
    Table, StakeRailWindow,
    ::testing::Values(
        WindowRow{"minus at 10 asks for 0, which is ignored", "10", "0", "10", {"stake-minus"}, "10.0000"},
        WindowRow{
            "half of 10 asks for 5 and the minimum answers", "10", "0", "10", {"stake-half"}, "10.0000"},
        WindowRow{"double stops at the server maximum", "10", "50", "40", {"stake-double"}, "50.0000"},
        WindowRow{"a minimum above the maximum wins", "200", "100", "150", {}, "200.0000"},
        WindowRow{"the mid chip is the default stake inside the window",
                  "10",
                  "0",
                  "730",
                  {"stake-mid"},
                  "100.0000"},
        WindowRow{"the min chip picks the round minimum", "25", "0", "730", {"stake-min"}, "25.0000"}),
    TestNames::From(&WindowRow::Why));

// The stake is first moved to 90, well above the minimum of 10. If 0 or -5 were clamped instead of
// ignored, the stake would fall to 10 and the check would catch it.
TEST(StakeRail, WindowedSetIgnoresNothingButNonPositiveValues)
{
    WindowWorld rail;
    rail.Tap("stake-minus"); // 90: a real change
    EXPECT_EQ(rail.AfterSets, 1);
    rail.Rail->Set(Money::Parse("0"));
    rail.Rail->Set(Money::Parse("-5"));
    EXPECT_EQ(rail.Rail->Stake().ToWire(), "90.0000");
    EXPECT_EQ(rail.AfterSets, 1) << "an ignored value tells the screen nothing";
}

TEST(StakeRail, ChipsShowTheWindowAndOfferOnlyAnotherStake)
{
    WindowWorld rail;
    EXPECT_EQ(rail.ChipText("stake-min"), "\u20b910.00");
    EXPECT_EQ(rail.ChipText("stake-mid"), "\u20b9100.00");
    EXPECT_EQ(rail.ChipText("stake-max"), "MAX");
    EXPECT_FALSE(rail.Chip("stake-max")->EnabledSelf()) << "no maximum known: nothing to pick";
    EXPECT_TRUE(rail.Chip("stake-mid")->EnabledSelf());

    rail.Max = Money::Parse("50");
    rail.Safest = Money::Parse("40");
    // Pulls the stake in and redraws the chips in one call. The default 100 is over the new
    // maximum of 50, so both the stake and the mid chip come down to 50.
    rail.Rail->ClampIntoWindow();
    EXPECT_EQ(rail.Rail->Stake().ToWire(), "50.0000") << "new limits pull the stake in";
    EXPECT_EQ(rail.ChipText("stake-mid"), "\u20b950.00");
    EXPECT_EQ(rail.ChipText("stake-max"), "\u20b940.00");
    EXPECT_TRUE(rail.Chip("stake-max")->EnabledSelf());

    // Minimum and maximum are now both 50, so the mid chip's 100 can only come out as 50. The
    // stake itself needs no change, so just the chips are drawn again.
    rail.Min = Money::Parse("50");
    rail.Rail->RenderQuick();
    EXPECT_FALSE(rail.Chip("stake-mid")->EnabledSelf()) << "the mid chip would give the minimum again";
}

// The chips and the unit are written as the table's context writes amounts, never as the process's.
struct UnitRow
{
    // MinChip is the text for the world's minimum of 10. Real money puts the symbol in front,
    // while demo credits put a word behind and leave the unit label empty.
    const char* Why;
    bool Demo;
    const char* Code;
    const char* Unit;
    const char* MinChip;
};

class StakeRailUnit : public ::testing::TestWithParam<UnitRow>
{
};

// Unit and chip are checked together, because both must come from the amounts passed to the
// constructor.
TEST_P(StakeRailUnit, FollowsTheAmountsItIsHanded)
{
    const UnitRow& row = GetParam();
    const Client::Feel::AmountTexts amounts([demo = row.Demo] { return demo; }, nullptr,
                                            [code = row.Code] { return std::string(code); });
    WindowWorld rail(amounts);
    EXPECT_EQ(rail.Unit(), row.Unit);
    EXPECT_EQ(rail.ChipText("stake-min"), row.MinChip);
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, StakeRailUnit,
    ::testing::Values(UnitRow{"ASymbolOfTheContextsCurrency", false, "USD", "$", "$10.00"},
                      UnitRow{"NoSymbolOnDemoCredits", true, "USD", "", "10.00 CREDITS"}),
    TestNames::From(&UnitRow::Why));

// ClampTo is for a limit that changes without the player's doing: 100 drops to 30 with no AfterSet
// call and no bump on the label, unlike Set or a tap.
TEST(StakeRail, ClampToLowersWithoutTheTapFeedback)
{
    WindowWorld rail;
    rail.World.Update(0);
    rail.Rail->ClampTo(Money::Parse("30"));
    EXPECT_EQ(rail.Rail->Stake().ToWire(), "30.0000");
    EXPECT_EQ(rail.AfterSets, 0);
    EXPECT_FALSE(rail.World.panel.Root().Q<Label>(StakeRail::kAmountName)->HasClass(StakeRail::kBumpedClass));
    // A limit of zero counts as no limit. The stake stays at 30 and falls neither to 0 nor to the
    // minimum of 10.
    rail.Rail->ClampTo(Money::Parse("0"));
    EXPECT_EQ(rail.Rail->Stake().ToWire(), "30.0000");
}

} // namespace
} // namespace Casino::Games::RoundCards
