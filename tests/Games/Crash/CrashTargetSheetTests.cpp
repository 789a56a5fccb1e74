// The auto cash-out sheet: what the keypad lets the player type, what confirming does with it,
// and the ways out that leave the target alone.
#include "App/Frame/SheetStack.h"
#include "CrashScreenTestKit.h"

#include "Games/Crash/CrashTargetSheet.h"
#include "TestNames.h"

#include <gtest/gtest.h>

namespace Casino::Games::Crash::ScreenTest {
namespace {

using Platform::Decimal;

// Starts each test with an open round and slip A holding a target of 2.00, which the tests below
// count on as the value to be kept or replaced.
class TargetSheetWorld : public ScreenWorld
{
protected:
    void SetUp() override
    {
        Open();
        OpenRound("60");
    }
    CrashScreen::TargetSheet& OpenSheet()
    {
        Tap("slip-a-auto");
        EXPECT_NE(screen->Sheet(), nullptr);
        return *screen->Sheet();
    }
    // Taps the sheet's key or button whose caption is caption.
    void TapCaption(std::string_view caption)
    {
        // Looks only at labels inside buttons, clicks the first match and stops. FAIL compiles
        // only in a function returning void and ends just this helper, so the test calling it
        // carries on after a missing key.
        for (auto* button : screen->Sheet()->SheetRoot().Query<Platform::Ui::Button>()) {
            auto* label = button->Q<Platform::Ui::Label>();
            if (label != nullptr && label->Text() == caption) {
                Platform::Testing::Click(*button);
                return;
            }
        }
        FAIL() << "no key " << caption;
    }
    [[nodiscard]] std::string Shown() const
    {
        return screen->Sheet()->SheetRoot().Q<Platform::Ui::Label>({}, "crash__keypad-value")->Text();
    }
};

struct KeypadRow
{
    // Empty stands for a manual slip, which the keypad shows as MANUAL.
    std::optional<const char*> Target;
    std::vector<const char*> Keys;
    const char* Shown;
    const char* Why;
};

class Keypad : public TargetSheetWorld, public ::testing::WithParamInterface<KeypadRow>
{
};

TEST_P(Keypad, TypesDigitsAndAtMostOnePointWithTwoDecimals)
{
    const KeypadRow& row = GetParam();
    // The slip needs its target before the sheet opens, because the keypad starts from what the
    // slip holds at that moment.
    screen->SlipA().SetTarget(row.Target ? std::optional<Decimal>(Decimal::Parse(*row.Target)) : std::nullopt,
                              false);
    OpenSheet();
    for (const char* key : row.Keys)
        TapCaption(key);
    EXPECT_EQ(Shown(), row.Shown);
}

// Keys edit the text one character at a time: "2.00" loses its last 0 to DEL and becomes "2.0",
// then 5 makes "2.05". "3.00" is empty after four DELs, so the fifth finds nothing to remove and
// the display stays at MANUAL.
INSTANTIATE_TEST_SUITE_P(
    Rows, Keypad,
    ::testing::Values(KeypadRow{"2.00", {}, "2.00x", "opens on the slip's target"},
                      KeypadRow{"2.00", {"5"}, "2.00x", "a third decimal is ignored"},
                      KeypadRow{"2.00", {"DEL", "5"}, "2.05x", "delete then type"},
                      KeypadRow{std::nullopt, {}, "MANUAL", "a manual slip"},
                      KeypadRow{std::nullopt, {"."}, "0.x", "a point first becomes 0."},
                      KeypadRow{std::nullopt, {".", "5"}, "0.5x", "then a digit"},
                      KeypadRow{std::nullopt, {"1", ".", ".", "2"}, "1.2x", "a second point is ignored"},
                      KeypadRow{std::nullopt, {"0", "0", "7"}, "007x", "leading zeros stay as typed"},
                      KeypadRow{
                          "3.00", {"DEL", "DEL", "DEL", "DEL", "DEL"}, "MANUAL", "deleting past empty"}),
    TestNames::From(&KeypadRow::Why));

struct ConfirmRow
{
    std::vector<const char*> Keys;
    // The target slip A holds after confirming; empty means the slip has become manual.
    std::optional<const char*> Target;
    const char* Why;
};

class Confirm : public TargetSheetWorld, public ::testing::WithParamInterface<ConfirmRow>
{
};

TEST_P(Confirm, SetsAWellFormedValueAndKeepsTheTargetOtherwise)
{
    const ConfirmRow& row = GetParam();
    OpenSheet();
    for (const char* key : row.Keys)
        TapCaption(key);
    TapCaption("SET TARGET");
    if (row.Target) {
        // Ends the test here if the slip is manual, since the next line reads the optional's
        // value.
        ASSERT_TRUE(screen->SlipA().Target().has_value());
        EXPECT_EQ(*screen->SlipA().Target(), Decimal::Parse(*row.Target));
    } else {
        EXPECT_FALSE(screen->SlipA().Target().has_value());
    }
    // Holds for each row: confirming lets go of the slip even when the typed value was turned
    // down.
    EXPECT_FALSE(screen->Sheet()->HasSlip());
}

// Four DELs clear the "2.00" the sheet opens with. Empty text and zero then part ways: empty makes
// the slip manual, while "0" or "0." is not a positive target and leaves 2.00 in place.
INSTANTIATE_TEST_SUITE_P(
    Rows, Confirm,
    ::testing::Values(
        ConfirmRow{{"DEL", "DEL", "DEL", "DEL", ".", "5"}, "0.50", "any positive value is accepted"},
        ConfirmRow{{"DEL", "DEL", "DEL", "DEL", "0"}, "2.00", "zero keeps the old target"},
        ConfirmRow{{"DEL", "DEL", "DEL", "DEL", "."}, "2.00", "a point with nothing after reads 0"},
        ConfirmRow{{"DEL", "DEL", "DEL", "DEL", "1", "."}, "1", "a trailing point is the whole number"},
        ConfirmRow{{"DEL", "DEL", "DEL", "DEL"}, std::nullopt, "nothing typed is manual"},
        ConfirmRow{{"DEL", "DEL", "DEL", "DEL", "7", "5"}, "75", "whole numbers"}),
    TestNames::From(&ConfirmRow::Why));

// Presets and MANUAL act without SET TARGET. The first preset also ends that visit to the sheet,
// so it is opened again before the second tap.
TEST_F(TargetSheetWorld, APresetOrManualChangesTheSlipAndTheLabelAtOnce)
{
    OpenSheet();
    TapCaption("10.00x");
    EXPECT_EQ(*screen->SlipA().Target(), Decimal(10));
    EXPECT_EQ(Text("slip-a-auto-value"), "10.00x");
    OpenSheet();
    TapCaption("MANUAL");
    EXPECT_FALSE(screen->SlipA().Target().has_value());
    EXPECT_EQ(Text("slip-a-auto-value"), "MANUAL");
    EXPECT_TRUE(Get("slip-a-auto").HasClass("is-manual"));
}

TEST_F(TargetSheetWorld, TheBackKeyOrTheScrimClosesTheSheetAndLeavesTheTarget)
{
    auto& sheet = OpenSheet();
    Frame();
    EXPECT_TRUE(sheet.SheetRoot().HasClass("is-open"));
    EXPECT_TRUE(sheet.SheetRoot().HasClass("is-entered"));
    EXPECT_EQ(screen->Context().Sheets->Top(), &sheet.SheetRoot());
    TapCaption("7");
    EXPECT_TRUE(screen->Context().Sheets->Dismiss());
    // Dismissing takes is-entered away at once, while is-open and the place in the stack are
    // checked after Run(400), when the exit time has passed.
    EXPECT_FALSE(sheet.SheetRoot().HasClass("is-entered"));
    EXPECT_EQ(*screen->SlipA().Target(), Decimal(2));
    Run(400);
    EXPECT_FALSE(sheet.SheetRoot().HasClass("is-open")) << "gone after its exit time";
    EXPECT_EQ(screen->Context().Sheets->Count(), 0U);

    OpenSheet();
    // The reference from the first opening still serves, as the same sheet object is used again.
    // Here the slip and the stack entry are checked straight after the click, with no time run.
    Platform::Testing::Click(*sheet.SheetRoot().Q<Platform::Ui::Button>({}, "sheet__scrim"));
    EXPECT_FALSE(sheet.HasSlip());
    EXPECT_EQ(screen->Context().Sheets->Count(), 0U);
    EXPECT_EQ(*screen->SlipA().Target(), Decimal(2));
}

TEST_F(TargetSheetWorld, OneSheetServesBothSlipsAndOnlySlipAMovesThePlotLine)
{
    OpenSheet();
    // Gives slip A 3.00 first, so that slip B's later 50.00 would show up in the plot caption if
    // it moved the line.
    TapCaption("3.00x");
    Tap("add-second-bet");
    Tap("slip-b-auto");
    EXPECT_TRUE(screen->Sheet()->IsOpenFor(screen->SlipB()));
    TapCaption("50.00x");
    EXPECT_EQ(*screen->SlipB().Target(), Decimal(50));
    EXPECT_EQ(*screen->SlipA().Target(), Decimal(3));
    // One keypad in the whole tree after both slips have used it: slip B did not get a second one.
    EXPECT_EQ(screen->Root()->Query<Platform::Ui::Element>({}, "crash__keypad").size(), 1U);
    EXPECT_EQ(Text("target-caption"), "OUT AT 3.00x");
}

} // namespace
} // namespace Casino::Games::Crash::ScreenTest
