// The limbo screen's selection side on its test world: the opening reads, the target's steppers,
// presets and keypad, the stake table with the quote's ceiling, the price cell, and a balance that
// is unknown until read (never refusing locally) or kept when a reply carries none.
#include "LimboTestWorld.h"

#include "App/Frame/SheetStack.h"
#include "GameKit/Framework/FakeDemoView.h"
#include "Games/Limbo/LimboClimbElement.h"
#include "Games/Limbo/LimboRocketElement.h"
#include "Games/Limbo/LimboTargetRules.h"
#include "Games/Limbo/LimboTexts.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Games::Limbo::Testing {
namespace {

using Platform::Decimal;
using Platform::Ui::Element;

// Builds exact decimals from text, so expected amounts carry no binary rounding.
Decimal D(const char* text)
{
    return Decimal::Parse(text);
}

// Adds the screen's own amount formatter to the shared world, so expected payouts follow whatever
// format the context is set up with.
class LimboScreenWorld : public LimboWorld
{
protected:
    [[nodiscard]] std::string Amount(const char* value) const { return context.Amounts().Amount(D(value)); }
};

// Open answers the balance read alone. The quote and the history stay pending, so what the slip
// shows here rests on the defaults of a stake of 100 and a target of 2.00.
TEST_F(LimboScreenWorld, OpeningAsksForAQuoteTwelveDrawsAndTheBalanceAndShowsTheSlip)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(client->Quotes, (std::vector<std::string>{"2.00"}));
    EXPECT_EQ(client->HistoryLimit, 12);
    EXPECT_EQ(Text("target-amount"), "2.00");
    EXPECT_EQ(Text("step-hint"), "STEP 0.10");
    EXPECT_EQ(Text("target-caption"), "TARGET 2.00x");
    EXPECT_EQ(Text("slip-amount"), "100.00");
    // The payout is worked out on the screen as stake x target, 100 x 2.00, before any quote has
    // answered.
    EXPECT_EQ(Text("slip-payout"), Amount("200"));
    EXPECT_EQ(Text("slip-action-label"), "ROLL");
    EXPECT_EQ(Text("session-value"), "\u2014");
    EXPECT_EQ(Text("balance-amount"), "1000.00");
    EXPECT_TRUE(Has("stat-price", "is-hidden")) << "no price published";
    EXPECT_FALSE(Root()->HasClass("reduce-motion")) << "switched off at every start";
}

// Runs the steppers through the real buttons. A step down from 10.00 uses the band just below it,
// giving 9.90, and the two ends of the range stay where they are.
TEST_F(LimboScreenWorld, TheSteppersStepByTheTargetsBandAndAskANewQuote)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    struct Row
    {
        const char* From;
        const char* Button;
        const char* To;
    };
    const Row rows[] = {
        {"2.00", "target-minus", "1.99"},   {"10.00", "target-minus", "9.90"},
        {"1.01", "target-minus", "1.01"},   {"9.99", "target-plus", "10.09"},
        {"9700", "target-plus", "9700.00"},
    };
    for (const Row& row : rows) {
        screen->SetTarget(D(row.From));
        // Counted after SetTarget, which asks a quote of its own, so the difference below belongs
        // to the button press alone.
        const std::size_t asked = client->Quotes.size();
        Press(row.Button);
        EXPECT_EQ(Text("target-amount"), row.To) << row.From << " " << row.Button;
        // This holds for the rows at the floor and the ceiling too: a press that cannot move the
        // target still asks again.
        EXPECT_EQ(client->Quotes.size(), asked + 1U);
        EXPECT_EQ(client->Quotes.back(), row.To);
    }
}

// The highlight follows the target's value, not the button last pressed, so setting the target
// from code must move it as well.
TEST_F(LimboScreenWorld, APresetTargetSelectsItsButtonAndAnyOtherTheKeypadButton)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Press("target-500");
    EXPECT_EQ(screen->Target(), D("5.00"));
    // 100 x 5.00 = 500: the payout follows the new target at once, with no quote answered.
    EXPECT_EQ(Text("slip-payout"), context.Amounts().Amount(D("500"))) << "stake x target";
    EXPECT_TRUE(Has("target-500", "is-selected"));
    EXPECT_FALSE(Has("target-200", "is-selected"));
    EXPECT_FALSE(Has("target-set", "is-selected"));
    // 3.00 matches no preset, so the keypad button takes the highlight over from target-500.
    screen->SetTarget(D("3.00"));
    for (const auto& preset : LimboTargetRules::TargetPresets)
        EXPECT_FALSE(Has(preset.Name, "is-selected")) << preset.Name;
    EXPECT_TRUE(Has("target-set", "is-selected"));
}

// Follows typed text through all its stages: each key may be refused, then confirming parses what
// is left, cuts it to two decimals and clamps it to 1.01..9700.00. A parse that fails has to end
// as a target too, never as an exception from a button press.
TEST_F(LimboScreenWorld, TheKeypadTypesClampsAndConfirmsWithoutThrowingOnALongNumber)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    struct Row
    {
        std::string Keys;
        const char* Target;
        const char* Why;
    };
    // Refused keys leave the text as it was: "2.555" stops at 2.55, and "3..5" becomes 3.5. ".5"
    // turns into 0.5, which is below the floor and so gives 1.01.
    const Row rows[] = {
        {"0", "1.01", "zero clamps to the floor"},
        {"12345", "9700.00", "above the ceiling clamps to it"},
        {"2.555", "2.55", "a third decimal is refused"},
        {"3..5", "3.50", "a second point is refused"},
        {".5", "1.01", "a point first gives 0.5"},
        {std::string(40, '9'), "1.01", "too long for a decimal: reads 0"},
    };
    for (const Row& row : rows) {
        // Each row reopens the same keypad, which starts from the target the previous row
        // confirmed. The longest such text is "9700.00", seven characters, so eight deletes empty
        // it, and a delete on empty text does nothing.
        Press("target-set");
        ASSERT_TRUE(screen->Keypad()->IsOpen());
        // The text starts as the current target: clear it first.
        for (int i = 0; i < 8; ++i)
            PressKey("DEL");
        for (char c : row.Keys)
            PressKey(std::string(1, c));
        EXPECT_NO_THROW(ConfirmKeypad()) << row.Why;
        EXPECT_EQ(screen->Target(), D(row.Target)) << row.Why;
        // Lets the closing transition run out before IsOpen is read and before the next row opens
        // the keypad again.
        Run(NormalMs() + 16);
        EXPECT_FALSE(screen->Keypad()->IsOpen()) << row.Why;
    }
}

// Covers the two ways the keypad is kept from the player: the sheet stack dismissing it, and a bet
// in flight refusing to open it.
TEST_F(LimboScreenWorld, TheBackKeyClosesTheKeypadAndTheKeypadWaitsOutABet)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Press("target-set");
    ASSERT_TRUE(screen->Keypad()->IsShown());
    // The keypad has to register its sheet on the shared stack, since that is how Dismiss finds
    // it.
    EXPECT_EQ(context.Sheets->Top(), screen->Keypad()->Sheet());
    EXPECT_TRUE(context.Sheets->Dismiss());
    // IsShown drops as soon as the sheet is dismissed, while IsOpen is read only after the
    // transition time has passed.
    EXPECT_FALSE(screen->Keypad()->IsShown());
    EXPECT_EQ(context.Sheets->Top(), nullptr);
    Run(NormalMs() + 16);
    EXPECT_FALSE(screen->Keypad()->IsOpen());
    // While a bet is out, neither the keypad nor the presets or steppers move the target.
    Press("slip-action");
    // The bet above is left unanswered, so the screen stays in its rolling state and each press
    // from here on must be ignored. The target has to remain the one the bet was sent with.
    Press("target-set");
    EXPECT_FALSE(screen->Keypad()->IsShown());
    Press("target-500");
    Press("target-plus");
    EXPECT_EQ(screen->Target(), D("2.00"));
    EXPECT_FALSE(Enabled("target-500"));
}

// The typed text is a draft: the target changes only when a non-empty draft is confirmed.
TEST_F(LimboScreenWorld, TheKeypadStartsFromTheTargetAndCancelChangesNothing)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Press("target-set");
    EXPECT_EQ(screen->Keypad()->Typed(), "2.00");
    // Three deletes take "2.00" through "2.0" and "2." to "2", so the point counts as one
    // character.
    PressKey("DEL");
    PressKey("DEL");
    PressKey("DEL");
    EXPECT_EQ(screen->Keypad()->Typed(), "2");
    PressKey("5");
    // The draft reads 25 here and is dropped.
    screen->Keypad()->CancelButton()->Clicked.Raise();
    EXPECT_EQ(screen->Target(), D("2.00"));
    // Delete everything: SET TARGET on empty text changes nothing either.
    Press("target-set");
    // Six deletes on the four characters of "2.00": the last two fall on empty text.
    for (int i = 0; i < 6; ++i)
        PressKey("DEL");
    // Empty text is not read as zero, which would have clamped the target to 1.01.
    ConfirmKeypad();
    EXPECT_EQ(screen->Target(), D("2.00"));
}

// One case of the stake buttons, starting from the default stake of 100. An empty Balance means
// the wallet read is never answered, and an empty Ceiling means the quote is left pending.
struct StakeRow
{
    // Also names the test, through TestNames::From.
    const char* Why;
    const char* Balance;
    const char* Ceiling;
    const char* Button;
    const char* Stake;
};

// Each row runs as its own test on a fresh screen, so no stake or balance carries over.
class LimboStakeTable : public LimboWorld, public ::testing::WithParamInterface<StakeRow>
{
};

TEST_P(LimboStakeTable, FloorsCapsAndCuts)
{
    const StakeRow& row = GetParam();
    // Passing no balance leaves the read pending, which is not the same as a balance of zero:
    // nothing is capped.
    Open(*row.Balance != '\0' ? std::optional<std::string>(row.Balance) : std::nullopt);
    ASSERT_FALSE(HasFatalFailure());
    // Index 0 is the quote asked at opening, for the target of 2.00, which is still the current
    // one.
    if (*row.Ceiling != '\0') client->AnswerQuote(0, row.Ceiling);
    Press(row.Button);
    // With a balance of 5, max asks for 5 and the floor lifts it to 10. With a balance of 15, half
    // gives 50 and the balance cuts it to 15.
    EXPECT_EQ(Text("slip-amount"), row.Stake);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LimboStakeTable,
    ::testing::Values(StakeRow{"balance 50 and no ceiling max is the balance", "50.0000", "", "slip-max",
                               "50.00"},
                      StakeRow{"balance 5 the floor holds", "5.0000", "", "slip-max", "10.00"},
                      StakeRow{"a ceiling below the balance", "1000.0000", "500.0000", "slip-max", "500.00"},
                      StakeRow{"half of 100", "1000.0000", "", "slip-half", "50.00"},
                      StakeRow{"half of 100 held to a balance of 15", "15.0000", "", "slip-half", "15.00"},
                      StakeRow{"twice 100", "1000.0000", "", "slip-double", "200.00"},
                      StakeRow{"twice 100 held to the balance", "150.0000", "", "slip-double", "150.00"},
                      StakeRow{"an unknown balance leaves max where it is", "", "", "slip-max", "100.00"},
                      StakeRow{"an unknown balance caps nothing", "", "", "slip-double", "200.00"}),
    TestNames::From(&StakeRow::Why));

// Quotes may answer after the target has moved on. The screen has to apply an answer only when it
// belongs to the current target, or an old ceiling would cut the new bet.
TEST_F(LimboScreenWorld, AQuotesCeilingLowersTheStakeAndAStaleQuoteIsIgnored)
{
    // Well above 800, so the balance does not limit the doubling and the quote's ceiling is the
    // one cap in play.
    Open("5000.0000");
    ASSERT_FALSE(HasFatalFailure());
    screen->SetTarget(D("1.50")); // a second quote
    // A stake of 800 (the floor 10 stands below any cap here).
    Press("slip-double");
    // 100 doubles to 200, 400 and then 800.
    Press("slip-double");
    Press("slip-double");
    EXPECT_EQ(Text("slip-amount"), "800.00");
    // Answers the opening quote for 2.00 while the target is 1.50. Were it applied, the stake
    // would fall to 300.
    client->AnswerQuote(0, "300.0000");
    EXPECT_EQ(Text("slip-amount"), "800.00") << "the first target's quote is stale";
    EXPECT_FALSE(Has("cap", "is-shown"));
    client->AnswerQuote(1, "500.0000");
    // The answer itself lowers the stake from 800 to 500, with no further press, and raises the
    // notice that explains it.
    EXPECT_EQ(Text("slip-amount"), "500.00");
    EXPECT_TRUE(Has("cap", "is-shown"));
    EXPECT_EQ(Text("cap-text"), "At 1.50x the win cap holds this bet to " + Amount("500") + ".");
    // A new target clears the ceiling until its quote answers.
    Press("target-500");
    // The new target's quote is still pending, so there is no ceiling to report.
    EXPECT_FALSE(Has("cap", "is-shown"));
}

TEST_F(LimboScreenWorld, OnlyThePublishedTargetsShowAPrice)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    // The server publishes the presets only; the screen reads "target_" + two decimals.
    screen->SetTarget(D("5"));
    // 5 is a preset, yet its price cell stays hidden: the cell depends on a price having been
    // fetched, not on the target alone.
    EXPECT_TRUE(Has("stat-price", "is-hidden")) << "nothing fetched without an API client";
}

// The local refusal sends nothing and leaves the screen idle, so the player can change the stake
// and try again.
TEST_F(LimboScreenWorld, AKnownBalanceTooLowRefusesTheBetLocally)
{
    // 5 is under the stake floor of 10, so no stake the slip allows could be paid from it.
    Open("5.0000");
    ASSERT_FALSE(HasFatalFailure());
    Press("slip-action");
    EXPECT_TRUE(client->Bets.empty());
    EXPECT_EQ(Text("slip-error"), std::string(LimboTexts::NotEnoughBalance));
    EXPECT_TRUE(Has("slip", "is-error"));
    EXPECT_EQ(screen->State(), LimboBetState::Idle);
}

// An unread balance is held as no value rather than zero. As a zero it would refuse each bet
// locally whenever the wallet read was slow.
TEST_F(LimboScreenWorld, ABalanceNeverReadRefusesNothingAndTheServerDecides)
{
    Open(std::nullopt);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(screen->Balance().has_value());
    EXPECT_EQ(Text("balance-amount"), "\u2014");
    Press("slip-action");
    ASSERT_EQ(client->Bets.size(), 1U) << Text("slip-error");
    // The wire format differs from the display: the stake goes out with four decimals, the target
    // with two.
    EXPECT_EQ(client->Bets[0].Stake, "100.0000");
    EXPECT_EQ(client->Bets[0].Target, "2.00");
    EXPECT_EQ(Text("slip-error"), "");
}

// The shown balance comes from what the server reports, not from sums done on the screen.
TEST_F(LimboScreenWorld, AReplyWithoutABalanceKeepsTheShownBalance)
{
    Open("1000.0000");
    ASSERT_FALSE(HasFatalFailure());
    // A win whose reply has an empty balance text, which must be read as not reported, not as
    // zero.
    Play(Draw("3.00", "2.00", std::nullopt));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(screen->State(), LimboBetState::Settled);
    // The win is not added locally: 1000 - 100 + 200 would have shown 1100.00.
    EXPECT_EQ(Text("balance-amount"), "1000.00");
    ASSERT_TRUE(screen->Balance().has_value());
    EXPECT_EQ(*screen->Balance(), D("1000"));
    // A losing draw this time, so the 1100.00 can only have come from the reply's own balance.
    Play(Draw("1.10", "2.00", "1100.0000"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Text("balance-amount"), "1100.00") << "a reply with one sets it";
}

// In demo the credits replace the wallet: the screen asks for no balance and checks the stake
// against the demo's credits. Both a local shortage and the server's refusal must open the demo's
// prompt.
TEST_F(LimboScreenWorld, InDemoTheActionIsTheDemosAndTooFewCreditsOpenItsPrompt)
{
    auto demo = std::make_shared<Client::Framework::Testing::FakeDemoView>();
    demo->Credits = Decimal(50);
    // Set before Open, because the screen decides while opening whether to read the wallet.
    context.Demo = demo;
    Open(std::nullopt);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Text("slip-action-label"), demo->ActionLabel(LimboTexts::Roll));
    EXPECT_TRUE(client->PendingBalance == nullptr) << "the credits come from the demo session";
    // The stake of 100 is above the 50 credits, so the bet stops here and the prompt count goes to
    // one.
    Press("slip-action");
    EXPECT_TRUE(client->Bets.empty());
    EXPECT_EQ(Text("slip-error"), std::string(LimboTexts::NotEnoughCredits));
    EXPECT_EQ(demo->OutOfCredits, 1);
    // The pushed credits must reach the open screen, since the next press is judged against them.
    demo->Push(Decimal(5000));
    Press("slip-action");
    ASSERT_EQ(client->Bets.size(), 1U);
    // The server's own refusal for spent credits opens the prompt too, with its text.
    client->AnswerBet(Refused("demo_credits_exhausted"));
    // The refusal is checked once the reveal beat has passed, as for a reply that carries a draw.
    Run(RevealMs() + 32);
    EXPECT_EQ(demo->OutOfCredits, 2);
    EXPECT_EQ(Text("slip-error"), "Out of demo credits.");
    EXPECT_EQ(screen->State(), LimboBetState::Idle);
}

// Grid lines stand at fixed shares of the height while their labels are read back from the log
// scale. A line at share s is labelled top^s, so a new target rewrites the labels and moves no
// line.
TEST_F(LimboScreenWorld, TheGridSitsAtQuartersOfThePlotAndItsLabelsReadTheScale)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    const float h = screen->Climb()->ContentRect().Height;
    // Without a laid-out height the position checks below would compare zero with zero.
    ASSERT_GT(h, 0);
    const auto& ys = screen->GridY();
    // Y runs down, so the first entry is the lowest line: a quarter of the way up is 0.75 of the
    // height from the top.
    EXPECT_NEAR(ys[0], 0.75f * h, 0.01f);
    EXPECT_NEAR(ys[1], 0.5f * h, 0.01f);
    EXPECT_NEAR(ys[2], 0.25f * h, 0.01f);
    EXPECT_TRUE(screen->GridShown()[0]) << "the lowest line always shows";
    // Target 2.00: axis top 2^(1/0.6) = 3.1748; its quarter powers 1.3348, 1.7818, 2.3784.
    const auto labels = Find("axis")->Query<Platform::Ui::Label>({}, "limbo__axis-label");
    ASSERT_EQ(labels.size(), 3U);
    EXPECT_EQ(labels[0]->Text(), "1.33x");
    EXPECT_EQ(labels[1]->Text(), "1.78x");
    EXPECT_EQ(labels[2]->Text(), "2.38x");
    // The readout rides at the head (on the floor before a bet): its top r above it, held under the
    // top rail.
    Element* readout = Find("readout-layer");
    const float r = readout->Layout().Height;
    // A readout with no height would meet the position check below without proving that it rides
    // above the head.
    ASSERT_GT(r, 0);
    const float top = readout->WorldBound().Y - screen->Climb()->WorldBound().Y;
    EXPECT_NEAR(top, h - r, 0.5f) << "a head of 1 sits on the floor";
    // Half a pixel of slack allows for layout rounding at the rail's lower edge.
    EXPECT_GE(top, Find("toprail")->WorldBound().Bottom() - screen->Climb()->WorldBound().Y - 0.5f);
    // A higher target raises the axis top: the lines stay, their labels change.
    Press("target-1000");
    EXPECT_NEAR(screen->GridY()[1], 0.5f * h, 0.01f);
    EXPECT_EQ(labels[1]->Text(), "6.81x") << "10^(1/0.6) = 46.42, its root 6.81";
}

// The setting works through two things that must change together: a class on the root for what the
// style sheet moves, and the rocket's plume flag. Turning it off has to restore both.
TEST_F(LimboScreenWorld, ReducedMotionStopsTheDriftAndThePlumeAndIsOffAtEveryStart)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(screen->ReducedMotion());
    EXPECT_TRUE(screen->Rocket()->Plume());
    screen->SetReducedMotion(true);
    EXPECT_TRUE(Root()->HasClass("reduce-motion"));
    EXPECT_FALSE(screen->Rocket()->Plume());
    screen->SetReducedMotion(false);
    EXPECT_FALSE(Root()->HasClass("reduce-motion"));
    EXPECT_TRUE(screen->Rocket()->Plume());
}

// Leaving the screen in the middle of a bet is the hard case: the answer is still out and the
// climb's sound loop is running.
TEST_F(LimboScreenWorld, DisablingDisposesTheClientAndStopsTheLoop)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Press("slip-action");
    ASSERT_TRUE(feedback->Looping());
    // No frame is run after this, so the client and the loop must be released by the deactivation
    // itself.
    layer->SetActive(false);
    EXPECT_TRUE(client->Disposed);
    EXPECT_FALSE(feedback->Looping());
}

} // namespace
} // namespace Casino::Games::Limbo::Testing
