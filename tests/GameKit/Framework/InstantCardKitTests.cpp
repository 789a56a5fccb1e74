// The instant card games' shared kit: the beat-and-reply join, the error texts, the reply
// readers and the stake slip, each in a small panel on explicit times.
#include "GameKit/Framework/BeatReplyJoin.h"
#include "GameKit/Framework/ErrorTexts.h"
#include "GameKit/Framework/InstantReplies.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "GameKit/Framework/StakeSlip.h"

#include "Feel/Motion/MotionTokens.h"
#include "FrameworkTestKit.h"
#include "Json/JsonValue.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Client::Framework {
namespace {

using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

// ---- Timers bound to a lifetime ----

class ScreenTimersTest : public ::testing::Test
{
protected:
    // The timers hang on an element, so the host joins the panel before a test schedules on it.
    // Setting the clock to 0 gives the delays a known starting point.
    ScreenTimersTest()
    {
        host = std::make_shared<Element>();
        world.Root().Add(host);
        world.At(0);
    }
    Testing::PanelWorld world;
    std::shared_ptr<Element> host;
    int runs = 0;
};

TEST_F(ScreenTimersTest, ALaterCallbackRunsOnceAfterItsDelayWhileItsOwnerLasts)
{
    Platform::Lifetime life;
    // Scheduled at 0 for 100 ms: nothing has run at 50, it has run by 110, and the count is still
    // 1 at 610, so the callback does not repeat.
    ScreenTimers::Later(host.get(), life.Watch(), 100, [this] { ++runs; });
    world.Advance(50);
    EXPECT_EQ(runs, 0);
    world.Advance(60);
    EXPECT_EQ(runs, 1);
    world.Advance(500);
    EXPECT_EQ(runs, 1);
}

// Both ways of dropping work are tried, End and Renew, each on a fresh Lifetime. The clock is not
// wound back between the two passes, so the delay is relative to the moment of scheduling.
TEST_F(ScreenTimersTest, AnOwnerThatEndsOrRenewsDropsWhatItHadScheduled)
{
    for (const bool renew : {false, true}) {
        runs = 0;
        Platform::Lifetime life;
        ScreenTimers::Later(host.get(), life.Watch(), 100, [this] { ++runs; });
        // A second route to the same counter: this one is called by hand instead of by a timer.
        // Because both would raise runs, a final 0 shows that the watched timer and the bound
        // callable were each dropped.
        auto bound = life.Bind([this] { ++runs; });
        if (renew)
            life.Renew();
        else
            life.End();
        bound();
        // 200 ms is well past the 100 ms delay, so a timer that had survived would have fired by
        // now.
        world.Advance(200);
        EXPECT_EQ(runs, 0) << (renew ? "renewed" : "ended");
    }
}

// ---- Beat and reply ----

class BeatReplyJoinTest : public ::testing::Test
{
protected:
    BeatReplyJoinTest()
    {
        host = std::make_shared<Element>();
        world.Root().Add(host);
        world.At(0);
    }
    Testing::PanelWorld world;
    std::shared_ptr<Element> host;
    // One join serves a whole test, and each Begin on it hands back the callable that delivers
    // that round's reply.
    BeatReplyJoin<std::string> join;
    std::vector<std::string> applied;
};

TEST_F(BeatReplyJoinTest, AppliesOnlyOnceBothTheBeatAndTheReplyAreInWhicheverIsLast)
{
    // The reply first: it waits for the beat.
    auto reply = join.Begin(host.get(), 500, [this](std::string v) { applied.push_back(v); });
    reply("early");
    // 499 and 500 sit on either side of the beat's end. The reply is already held at 499, yet the
    // join still counts as pending and applies nothing until the beat is over.
    world.At(499);
    EXPECT_TRUE(applied.empty());
    EXPECT_TRUE(join.Pending());
    world.At(500);
    ASSERT_EQ(applied, std::vector<std::string>{"early"});
    EXPECT_FALSE(join.Pending());

    // The beat first: the reply applies the moment it lands.
    auto late = join.Begin(host.get(), 500, [this](std::string v) { applied.push_back(v); });
    // This join began at 500, so its beat ends at 1000. Jumping to 2000 leaves only the reply
    // outstanding, and the size of 1 is still the "early" entry from before.
    world.At(2000);
    EXPECT_EQ(applied.size(), 1U);
    late("late");
    EXPECT_EQ(applied.back(), "late");
    // Calling the same reply callable twice is harmless: the first call used the join up, so the
    // second adds nothing.
    late("again");
    EXPECT_EQ(applied.size(), 2U) << "a join applies once";
}

TEST_F(BeatReplyJoinTest, ANewJoinOrACancelDropsTheOldReplyAndBeat)
{
    // The two beats would end at 100 and 300. The stale reply comes after the second Begin, and
    // the check at 150 falls between the ends, when the old pair would have been complete had it
    // lived.
    auto stale = join.Begin(host.get(), 100, [this](std::string v) { applied.push_back("old " + v); });
    auto fresh = join.Begin(host.get(), 300, [this](std::string v) { applied.push_back("new " + v); });
    stale("x");
    world.At(150);
    EXPECT_TRUE(applied.empty()) << "the old beat and reply belong to no join";
    fresh("y");
    world.At(300);
    EXPECT_EQ(applied, std::vector<std::string>{"new y"});

    // Begun at 300, this beat would end at 400. After Cancel neither the reply nor the passing of
    // that time may apply anything, so the count stays at the single "new y".
    auto cancelled = join.Begin(host.get(), 100, [this](std::string v) { applied.push_back(v); });
    join.Cancel();
    cancelled("z");
    world.At(1000);
    EXPECT_EQ(applied.size(), 1U);
    EXPECT_FALSE(join.Pending());
}

TEST_F(BeatReplyJoinTest, ABeatNeverEndsOnTheTickItBeganAndEndsWithItsHost)
{
    // A length of 0 is raised to 1 ms. Even with the reply delivered at once, the callback does
    // not run inside the tick that began the join but at time 1.
    auto zero = join.Begin(host.get(), 0, [this](std::string v) { applied.push_back(v); });
    zero("now");
    EXPECT_TRUE(applied.empty()) << "at least one ms of beat";
    world.At(1);
    EXPECT_EQ(applied.size(), 1U);

    auto orphan = join.Begin(host.get(), 100, [this](std::string v) { applied.push_back(v); });
    // The host leaves at time 1, before the beat's end at 101. The join is then dropped for good:
    // a reply arriving at 500 applies nothing, although the time has long passed.
    world.Root().Remove(*host);
    world.At(500);
    orphan("after");
    EXPECT_EQ(applied.size(), 1U) << "a host that left its panel ends the beat";

    // A null host differs from a removed one. There is nothing to time a beat on, so the reply
    // applies straight away, without the clock moving.
    auto unhosted = join.Begin(nullptr, 100, [this](std::string v) { applied.push_back(v); });
    unhosted("alone");
    EXPECT_EQ(applied.back(), "alone") << "no host: the reply alone applies";
}

// ---- Error texts ----

const ErrorTexts kTexts{
    {{"insufficient_funds", "Not enough balance.", false}, {"timeout", "No connection.", true}}};

// One lookup by code. An empty Message and a missing one are both treated as no message, which is
// why the field is optional and the table also tries "".
struct TextRow
{
    const char* Why;
    const char* Code;
    std::optional<std::string> Message;
    const char* Text;
};

class ErrorTextRows : public ::testing::TestWithParam<TextRow>
{
};

// A listed code with its flag off gives its fixed text. With the flag on, a non-empty message wins
// and the fixed text is the fallback. An unlisted code shows the message, or the general text when
// there is none.
TEST_P(ErrorTextRows, DescribeTheCode)
{
    const TextRow& row = GetParam();
    EXPECT_EQ(kTexts.Describe(row.Code, row.Message), row.Text);
}

// Keep the Why texts distinct within a table, since TestNames::From receives them and GoogleTest
// wants unique case names.
INSTANTIATE_TEST_SUITE_P(Cases, ErrorTextRows,
                         ::testing::Values(TextRow{"a fixed row ignores the message", "insufficient_funds",
                                                   "server says", "Not enough balance."},
                                           TextRow{"a message first row shows the message", "timeout",
                                                   "server says", "server says"},
                                           TextRow{"an empty message is no message", "timeout", "",
                                                   "No connection."},
                                           TextRow{"an unnamed code shows the message", "self_excluded",
                                                   "server says", "server says"},
                                           TextRow{"an unnamed code without one falls back", "internal_error",
                                                   std::nullopt, "Something went wrong. Try again."}),
                         TestNames::From(&TextRow::Why));

TEST(ErrorTextsWith, ReplacesTheSameCodeAndLeavesTheOriginalAlone)
{
    // With returns a new table in which the given rows replace those of the same code and the
    // others carry over. That is why "timeout" still resolves below and kTexts keeps its own
    // wording.
    const ErrorTexts deal = kTexts.With({{"insufficient_funds", "Not enough for this stake.", false}});
    EXPECT_EQ(deal.Describe("insufficient_funds", "x"), "Not enough for this stake.");
    EXPECT_EQ(deal.Describe("timeout", std::nullopt), "No connection.");
    EXPECT_EQ(kTexts.Describe("insufficient_funds", "x"), "Not enough balance.");
    // The second argument turned off stops an unlisted code from showing the server's message, so
    // "odd" gets the general fallback even though a message was passed.
    const ErrorTexts silent({}, false);
    EXPECT_EQ(silent.Describe("odd", "server says"), ErrorTexts::kFallback);
}

// ---- Reply readers ----

struct IdRow
{
    const char* Why;
    const char* Text;
    bool PositiveOnly;
    std::optional<int64_t> Id;
};

class BetIds : public ::testing::TestWithParam<IdRow>
{
};

TEST_P(BetIds, ReadAsIntegerText)
{
    EXPECT_EQ(InstantReplies::ParseBetId(GetParam().Text, GetParam().PositiveOnly), GetParam().Id);
}

// The limits are tried one apart: 9223372036854775807 reads, and the next number is refused
// instead of wrapping. The smallest value has a magnitude one greater than the largest, so a
// parser must not build it as a positive int64_t and negate it afterwards. Outer spaces and a plus
// sign are accepted, inner spaces and decimals are not.
INSTANTIATE_TEST_SUITE_P(
    Cases, BetIds,
    ::testing::Values(
        IdRow{"plain", "42", true, 42}, IdRow{"padded and signed", "  +42 ", true, 42},
        IdRow{"zero is no bet", "0", true, std::nullopt}, IdRow{"zero when allowed", "0", false, 0},
        IdRow{"negative when allowed", "-5", false, -5}, IdRow{"negative", "-5", true, std::nullopt},
        IdRow{"largest", "9223372036854775807", true, INT64_MAX},
        IdRow{"past the largest", "9223372036854775808", true, std::nullopt},
        IdRow{"smallest when allowed", "-9223372036854775808", false, INT64_MIN},
        IdRow{"a decimal", "4.0", true, std::nullopt}, IdRow{"a sign alone", "-", false, std::nullopt},
        IdRow{"inner space", "4 2", true, std::nullopt}, IdRow{"empty", "", true, std::nullopt}),
    TestNames::From(&IdRow::Why));

TEST(InstantReplyReaders, TextsKeepStringsAndNumbersAndFirstWhereFindsByTextOnly)
{
    // Texts returns one entry per element, so positions match the source list and an unreadable
    // element leaves a gap. Booleans are gaps here, unlike in ReadStrings, which gives "true" and
    // "false".
    const auto texts = InstantReplies::Texts(Net::JsonValue::Parse(R"(["As", 10, null, {"r":1}, true])"));
    ASSERT_EQ(texts.size(), 5U);
    EXPECT_EQ(texts[0], "As");
    EXPECT_EQ(texts[1], "10");
    EXPECT_FALSE(texts[2] || texts[3] || texts[4]);
    EXPECT_TRUE(InstantReplies::Texts(Net::JsonValue::Parse(R"({"a":1})")).empty());

    const auto credits = Net::JsonValue::Parse(
        R"([{"component":"play","amount":"1"},{"component":"ante","amount":"2"},{"component":"ante","amount":"3"}])");
    // Two entries match "ante"; the first in list order wins, so the amount is "2" and not "3".
    EXPECT_EQ(InstantReplies::FirstWhere(credits, "component", "ante")["amount"].AsString(""), "2");
    // No match and a value that is not a list give the same answer, JSON null, so a caller can
    // index or test the result without a separate check.
    EXPECT_TRUE(InstantReplies::FirstWhere(credits, "component", "bonus").IsNull());
    EXPECT_TRUE(InstantReplies::FirstWhere(Net::JsonValue::Parse("{}"), "component", "ante").IsNull());
}

TEST(InstantReplyReaders, AFailedRecordCarriesOnlyItsCodeAndMessage)
{
    struct Record
    {
        std::string Name = "kept default";
        int Count = 0;
        std::string Error;
        std::optional<std::string> Message;
    };
    // Failed starts from a default-built record and fills in Error and Message, so a record type
    // used with it needs both members. Name keeps its own default.
    const Record failed = InstantReplies::Failed<Record>("not_found", "gone");
    EXPECT_EQ(failed.Error, "not_found");
    EXPECT_EQ(failed.Message, "gone");
    EXPECT_EQ(failed.Name, "kept default");
    EXPECT_TRUE(InstantReplies::MeansBetMovedOn("invalid_state"));
    EXPECT_TRUE(InstantReplies::MeansBetMovedOn("invalid_step"));
    EXPECT_TRUE(InstantReplies::MeansBetMovedOn("not_found"));
    EXPECT_FALSE(InstantReplies::MeansBetMovedOn("insufficient_funds"));
}

// ---- Stake slip ----

constexpr const char* kSlipLayout = R"(<UI><VisualElement name="root">
  <VisualElement name="slip"><Label name="slip-amount"/><Label name="slip-error"/>
    <Button name="slip-action"><Label name="slip-action-label"/><Label name="slip-action-value"/></Button>
    <Button name="slip-minus"/><Button name="slip-plus"/><Button name="slip-half"/><Button name="slip-double"/>
    <Button name="slip-plus100"/><Button name="slip-max"/></VisualElement></VisualElement></UI>)";

// Holds a slip on a minimal layout with a recorder on each output: stakes for the Changed event,
// haptics for the feedback.
class StakeSlipTest : public ::testing::Test
{
protected:
    StakeSlipTest()
    {
        (void)Platform::Ui::UiDocument::Parse(kSlipLayout, "Slip.xml")->Instantiate(world.Root());
        motion = std::make_shared<Feel::MotionTokens>(&world.Root());
        world.At(0);
        // The expected numbers below follow from this ladder: from the default 100, minus gives
        // 80, plus gives 120 and the quick add gives 200. Changing a value here means reworking
        // the tables.
        StakeLadder ladder;
        ladder.Min = Decimal(20);
        ladder.Max = Decimal(10000);
        ladder.Default = Decimal(100);
        ladder.Step = Decimal(20);
        ladder.QuickAdd = Decimal(100);
        slip = std::make_unique<StakeSlip>(&world.Root(), ladder, motion, haptics.Feedback());
        // Stakes are recorded by plain ToString, so the tests expect "120" here, while the label
        // shows two decimals.
        changed = slip->Changed.Subscribe([this](const Decimal& d) { stakes.push_back(d.ToString()); });
        (void)haptics.Take();
    }
    // Raises the click event directly, with no pointer input. The name must exist in kSlipLayout,
    // since the lookup result is used without a null check.
    void Press(std::string_view name) { world.Root().Q<Button>(name)->Clicked.Raise(); }
    std::string Amount() { return world.Root().Q<Label>("slip-amount")->Text(); }

    // Take hands over what was recorded since the last Take and empties it. The constructor calls
    // it once, so a test counts only its own presses.
    Testing::HapticsRecorder haptics;
    Testing::PanelWorld world;
    std::shared_ptr<Feel::MotionTokens> motion;
    std::unique_ptr<StakeSlip> slip;
    std::vector<std::string> stakes;
    // Declared last, so it is destroyed first, before the slip it is subscribed to and the list
    // its handler writes into.
    Platform::Subscription changed;
};

// Start is set before the press and Stake is expected after it. A Balance of nullopt means the
// balance is unknown, which is not the same as zero.
struct PressRow
{
    const char* Why;
    const char* Start;
    std::optional<const char*> Balance;
    const char* Button;
    const char* Stake;
};

class StakeButtons : public StakeSlipTest, public ::testing::WithParamInterface<PressRow>
{
};

TEST_P(StakeButtons, KeepTheStakeOnTheLadder)
{
    const PressRow& row = GetParam();
    slip->SetStake(Decimal::Parse(row.Start));
    // The balance bounds the max button but not doubling: 6000 doubled with a balance of 500 still
    // goes to the 10000 limit.
    slip->SetBalance(row.Balance ? std::optional<Decimal>(Decimal::Parse(*row.Balance)) : std::nullopt);
    Press(row.Button);
    EXPECT_EQ(slip->Stake(), Decimal::Parse(row.Stake));
    EXPECT_EQ(Amount(), Decimal::Parse(row.Stake).ToString("0.00"));
}

// Amounts are cut, not rounded: 123.456 becomes 123.45. The minimum outranks the balance, so max
// with a balance of 5 gives 20. Half of 30 is 15, which is raised to 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, StakeButtons,
    ::testing::Values(PressRow{"max cuts the balance to cents", "100", "123.456", "slip-max", "123.45"},
                      PressRow{"max stops at the table limit", "100", "25000", "slip-max", "10000"},
                      PressRow{"max below the minimum is the minimum", "100", "5", "slip-max", "20"},
                      PressRow{"max of an unknown balance is the table limit", "100", std::nullopt,
                               "slip-max", "10000"},
                      PressRow{"half is clamped up to the minimum", "30", "500", "slip-half", "20"},
                      PressRow{"double stops at the limit", "6000", "500", "slip-double", "10000"},
                      PressRow{"minus steps down", "100", "500", "slip-minus", "80"},
                      PressRow{"the quick add", "100", "500", "slip-plus100", "200"}),
    TestNames::From(&PressRow::Why));

// A game's own stake table, unlike the fixture's ladder (20 to 10000, cut to cents): raised to
// 15, cut to whole units, no upper bound.
Decimal WholeFromFifteen(const Decimal& value)
{
    // The floor is tested first, so 12.5 becomes 15, while 16.5 is cut to 16.
    return value < Decimal(15) ? Decimal(15) : value.Truncate();
}

class StakeButtonsUnderAGameRule : public StakeSlipTest, public ::testing::WithParamInterface<PressRow>
{
};

TEST_P(StakeButtonsUnderAGameRule, KeepTheStakeOnTheGamesRuleAlone)
{
    const PressRow& row = GetParam();
    // The rule goes in before the starting stake, so that stake is ruled as well: 33.75 is held as
    // 33, its half 16.5 is then cut to 16.
    slip->SetRule(&WholeFromFifteen);
    slip->SetStake(Decimal::Parse(row.Start));
    slip->SetBalance(row.Balance ? std::optional<Decimal>(Decimal::Parse(*row.Balance)) : std::nullopt);
    Press(row.Button);
    EXPECT_EQ(slip->Stake(), Decimal::Parse(row.Stake));
    EXPECT_EQ(Amount(), Decimal::Parse(row.Stake).ToString("0.00"));
    // Must be an ASSERT, because calling back() on an empty vector is undefined.
    ASSERT_FALSE(stakes.empty());
    EXPECT_EQ(Decimal::Parse(stakes.back()), Decimal::Parse(row.Stake))
        << "the change carries the ruled stake";
}

// The rule replaces the ladder's bounds but not its step sizes. Half of 25 is 12.5 and rises to
// 15, not 20; 6000 doubles to 12000, past 10000; 30 minus the step of 20 is 10 and rises to 15.
INSTANTIATE_TEST_SUITE_P(
    Cases, StakeButtonsUnderAGameRule,
    ::testing::Values(PressRow{"half rises to the games floor not the ladders", "25", "500", "slip-half",
                               "15"},
                      PressRow{"double passes the ladders limit", "6000", "50000", "slip-double", "12000"},
                      PressRow{"a set stake is cut to whole units", "33.75", "500", "slip-half", "16"},
                      PressRow{"max takes the balance through the rule", "100", "123.456", "slip-max", "123"},
                      PressRow{"plus steps then rules", "100.5", "500", "slip-plus", "120"},
                      PressRow{"minus below the floor", "30", "500", "slip-minus", "15"},
                      PressRow{"the quick add", "100", "500", "slip-plus100", "200"}),
    TestNames::From(&PressRow::Why));

TEST_F(StakeSlipTest, ARuleAppliesToTheStakeAtOnceAndAnEmptyOneRestoresTheLadder)
{
    // SetRule re-rules the current stake and refreshes the label, but raises no Changed event and
    // gives no haptics, since those belong to presses.
    slip->SetRule([](const Decimal& value) { return value > Decimal(50) ? Decimal(50) : value; });
    EXPECT_EQ(slip->Stake(), Decimal(50)) << "the default 100 is over the rule's 50";
    EXPECT_EQ(Amount(), "50.00");
    EXPECT_TRUE(stakes.empty()) << "a rule is no press";
    EXPECT_TRUE(haptics.Take().empty());
    // 50 plus 20 is 70, ruled back to 50. The stake ends where it was, yet the press still raises
    // Changed and bumps the label.
    Press("slip-plus");
    EXPECT_EQ(slip->Stake(), Decimal(50)) << "the bump is ruled too";
    EXPECT_EQ(stakes, std::vector<std::string>{"50"});
    EXPECT_TRUE(world.Root().Q<Label>("slip-amount")->HasClass(StakeSlip::kBumpedClass));

    // An empty function means no rule, so 5 is raised to 20 and 12345.678 is lowered to 10000.
    slip->SetRule({});
    slip->SetStake(Decimal(5));
    EXPECT_EQ(slip->Stake(), Decimal(20)) << "the ladder's minimum again";
    slip->SetStake(Decimal::Parse("12345.678"));
    EXPECT_EQ(slip->Stake(), Decimal(10000)) << "the ladder's maximum again";
}

TEST_F(StakeSlipTest, AGamesMaxTargetIsProposedOrLeavesTheStakeAsItIs)
{
    std::optional<Decimal> target;
    // The lambda reads the local by reference, so assigning target changes what the next press of
    // max proposes. A set MaxTarget takes the place of the balance even when it returns nullopt.
    slip->MaxTarget = [&target] { return target; };
    slip->SetBalance(Decimal(500));
    Press("slip-max");
    EXPECT_EQ(slip->Stake(), Decimal(100)) << "no target: the stake stays, the balance is not taken";
    EXPECT_TRUE(stakes.empty());
    EXPECT_TRUE(haptics.Take().empty());
    EXPECT_FALSE(world.Root().Q<Label>("slip-amount")->HasClass(StakeSlip::kBumpedClass));

    // The target is still clamped and cut like another stake: 250.559 becomes 250.55, and this
    // time the press gives its event and one haptic.
    target = Decimal::Parse("250.559");
    Press("slip-max");
    EXPECT_EQ(slip->Stake(), Decimal::Parse("250.55")) << "the target goes through the ladder";
    EXPECT_EQ(stakes, std::vector<std::string>{"250.55"});
    EXPECT_EQ(haptics.Take().size(), 1U);

    slip->CanChange = [] { return false; };
    // 40 is a valid stake on the ladder, so only the closed gate can be what keeps 250.55.
    target = Decimal(40);
    Press("slip-max");
    EXPECT_EQ(slip->Stake(), Decimal::Parse("250.55")) << "a closed gate holds against the target too";
}

TEST_F(StakeSlipTest, APressGivesFeedbackAndAClosedGateIgnoresItEntirely)
{
    Press("slip-plus");
    EXPECT_EQ(stakes, std::vector<std::string>{"120"});
    EXPECT_EQ(haptics.Take().size(), 1U);
    auto* amount = world.Root().Q<Label>("slip-amount");
    EXPECT_TRUE(amount->HasClass(StakeSlip::kBumpedClass));
    // Moving the clock by one fast duration is what takes the bump class off; nothing else happens
    // between the two checks.
    world.Advance(Testing::kFastMs);
    EXPECT_FALSE(amount->HasClass(StakeSlip::kBumpedClass)) << "the bump lasts one fast duration";

    // CanChange is asked at press time, so a gate can close on a live slip. Stake, event, haptics
    // and bump are checked separately, as a blocked press must leave none of them behind.
    slip->CanChange = [] { return false; };
    Press("slip-plus");
    Press("slip-max");
    EXPECT_EQ(slip->Stake(), Decimal(120));
    EXPECT_EQ(stakes.size(), 1U);
    EXPECT_TRUE(haptics.Take().empty());
    EXPECT_FALSE(amount->HasClass(StakeSlip::kBumpedClass));
}

TEST_F(StakeSlipTest, BusyErrorAndActionShowOnTheSharedNames)
{
    int pressed = 0;
    auto sub = slip->ActionPressed.Subscribe([&] { ++pressed; });
    Press("slip-action");
    EXPECT_EQ(pressed, 1);
    slip->SetBusy(true);
    // The state classes go on the element named "slip", not on the document's root, so styles must
    // hang on that element.
    Element* root = world.Root().Q("slip");
    EXPECT_TRUE(root->HasClass("is-loading"));
    EXPECT_FALSE(world.Root().Q<Button>("slip-action")->EnabledSelf());
    // Busy disables the action and the two step buttons but leaves half enabled; blocking the
    // quick buttons is left to CanChange.
    EXPECT_FALSE(world.Root().Q<Button>("slip-minus")->EnabledSelf());
    EXPECT_TRUE(world.Root().Q<Button>("slip-half")->EnabledSelf()) << "the quick buttons are the gate's";
    slip->SetBusy(false);
    EXPECT_FALSE(root->HasClass("is-loading"));
    EXPECT_TRUE(world.Root().Q<Button>("slip-plus")->EnabledSelf());

    slip->ShowError("Not enough balance.");
    EXPECT_TRUE(root->HasClass("is-error"));
    EXPECT_EQ(world.Root().Q<Label>("slip-error")->Text(), "Not enough balance.");
    // Clearing removes the class and empties the text, so an old message cannot reappear with the
    // next error state.
    slip->ClearError();
    EXPECT_FALSE(root->HasClass("is-error"));
    EXPECT_EQ(world.Root().Q<Label>("slip-error")->Text(), "");

    slip->SetAction("DEAL", "₹100.00");
    EXPECT_EQ(world.Root().Q<Label>("slip-action-label")->Text(), "DEAL");
    EXPECT_EQ(world.Root().Q<Label>("slip-action-value")->Text(), "₹100.00");
}

} // namespace
} // namespace Casino::Client::Framework
