/*
 * Checks the sheet that asks before the app is left: its texts, structure, ways of closing, exit
 * animation and the platforms that use it. Show adds the sheet to the root it is given and enters
 * it on the modal stack, so the scrim, the Stay button and the back key can all close it. The
 * texts depend on the bet marker kept by OpenPlay at the time of showing. The sheet, the stack and
 * the marker are static state, so each test builds a FrameWorld first, which resets them. Animated
 * steps need the world's clock to advance.
 */
#include "App/Frame/ExitConfirm.h"
#include "App/Frame/FrameWorld.h"
#include "App/Frame/ModalStack.h"
#include "App/Frame/OpenPlay.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace Casino::App {
namespace {

using Testing::Click;
using Testing::FrameWorld;
using Testing::Press;

// Returns a readable placeholder when no label has the class, so a comparison fails with the class
// name in its message instead of dereferencing null.
std::string LabelIn(Platform::Ui::Element& sheet, std::string_view className)
{
    auto* label = sheet.Q<Platform::Ui::Label>({}, className);
    return label != nullptr ? label->Text() : std::string("<no ") + std::string(className) + ">";
}

std::string CaptionOf(Platform::Ui::Element& button)
{
    auto* label = button.Q<Platform::Ui::Label>({}, "btn__label");
    return label != nullptr ? label->Text() : "<no caption>";
}

struct TextCase
{
    std::string_view Why;
    // Seconds from the open-bet report to the back key; none: no bet was ever reported.
    std::optional<double> SinceReport;
    // Read only when a bet was reported, since there is nothing to close otherwise.
    bool Closed;
    std::string_view Title;
    std::string_view Quit;
    bool BodyWarns;
};

class ExitConfirmTexts : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(ExitConfirmTexts, WarnOnlyWhileABetWasReportedOpenWithinTheWindow)
{
    const TextCase& row = GetParam();
    FrameWorld world;
    // The report comes before the clock moves and the sheet is shown after it, so the age of the
    // report at Show is exactly SinceReport.
    if (row.SinceReport) {
        OpenPlay::Opened("mines");
        if (row.Closed) OpenPlay::Closed("mines");
        world.AdvanceSeconds(*row.SinceReport);
    }
    ASSERT_TRUE(ExitConfirm::Show(&world.Root(), [] {}));
    Platform::Ui::Element* sheet = world.Find(ExitConfirm::kSheetName);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(LabelIn(*sheet, "sheet__title"), row.Title);
    EXPECT_EQ(LabelIn(*sheet, "t-body"), row.BodyWarns ? ExitConfirm::kBodyBetOpen : ExitConfirm::kBody);
    EXPECT_EQ(CaptionOf(*world.Find(ExitConfirm::kQuitName)), row.Quit);
    EXPECT_EQ(CaptionOf(*world.Find(ExitConfirm::kStayName)), "Stay");
    EXPECT_EQ(sheet->HasClass("sheet--warning"), row.BodyWarns) << "the styles mark the warning";
}

// The two middle rows sit on either side of the limit: at 299 s the report still counts and the
// warning shows, at 300 s it has lapsed and the plain texts return. The last row is only 1 s old,
// so it is the close that removes the warning there.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExitConfirmTexts,
    ::testing::Values(TextCase{"no bet", std::nullopt, false, "Close Zorvan?", "Exit", false},
                      TextCase{"bet reported 299 s ago", 299.0, false, "Leave with a bet open?",
                               "Exit anyway", true},
                      TextCase{"bet unreported for 300 s", 300.0, false, "Close Zorvan?", "Exit", false},
                      TextCase{"bet closed", 1.0, true, "Close Zorvan?", "Exit", false}),
    TestNames::From(&TextCase::Why));

TEST(ExitConfirm, BuildsTheSheetInTheSharedVocabularyWithASafeAreaSpacer)
{
    FrameWorld world;
    ASSERT_TRUE(ExitConfirm::Show(&world.Root(), [] {}));
    Platform::Ui::Element* sheet = ExitConfirm::Sheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->HasClass("sheet") && sheet->HasClass("theme-root"));
    EXPECT_TRUE(world.Find(ExitConfirm::kScrimName)->HasClass("sheet__scrim"));
    Platform::Ui::Element* panel = world.Find(ExitConfirm::kPanelName);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->HasClass("sheet__panel"));
    for (std::string_view part : {"sheet__grabber", "sheet__title", "sheet__body", "sheet__footer"})
        EXPECT_NE(panel->Q({}, part), nullptr) << part;
    EXPECT_TRUE(world.Find(ExitConfirm::kStayName)->HasClass("btn--ghost"));
    EXPECT_TRUE(world.Find(ExitConfirm::kQuitName)->HasClass("btn--primary"));
    ASSERT_GT(panel->ChildCount(), 0u);
    // Checks the last child, because the spacer keeps the footer clear of the screen's bottom
    // inset only if nothing follows it.
    EXPECT_EQ(panel->ChildAt(panel->ChildCount() - 1)->Name(), "safe-inset-bottom")
        << "the spacer closes the panel";

    EXPECT_TRUE(sheet->HasClass("is-open"));
    EXPECT_FALSE(sheet->HasClass("is-entered")) << "entered a moment later, so the styles animate it in";
    // One millisecond is enough to run the step scheduled by Show.
    world.Advance(1);
    EXPECT_TRUE(sheet->HasClass("is-entered"));
}

TEST(ExitConfirm, RefusesWithoutAHostOrAnActionAndNeverOpensTwo)
{
    FrameWorld world;
    EXPECT_FALSE(ExitConfirm::Show(nullptr, [] {}));
    // An empty action is refused up front, since the quit button would have nothing to run.
    EXPECT_FALSE(ExitConfirm::Show(&world.Root(), nullptr));
    EXPECT_FALSE(ExitConfirm::IsOpen());

    EXPECT_TRUE(ExitConfirm::Show(&world.Root(), [] {}));
    // The second call also returns true, so the result means that the sheet is open and not that
    // this call opened it. Neither a second sheet nor a second stack entry may appear.
    EXPECT_TRUE(ExitConfirm::Show(&world.Root(), [] {}));
    EXPECT_EQ(world.Root().Query({}, "sheet").size(), 1u);
    EXPECT_EQ(ModalStack::Count(), 1u);
}

TEST(ExitConfirm, TheScrimTheStayButtonAndTheBackKeyCloseIt)
{
    FrameWorld world;
    int quits = 0;
    const auto quit = [&quits] { ++quits; };

    ASSERT_TRUE(ExitConfirm::Show(&world.Root(), quit));
    Press(*world.Find(ExitConfirm::kScrimName));
    EXPECT_FALSE(ExitConfirm::IsOpen()) << "scrim";

    ASSERT_TRUE(ExitConfirm::Show(&world.Root(), quit));
    Click(*world.Find(ExitConfirm::kStayName));
    EXPECT_FALSE(ExitConfirm::IsOpen()) << "stay";

    ASSERT_TRUE(ExitConfirm::Show(&world.Root(), quit));
    // The back key reaches the sheet only through its stack entry, so this also shows that Show
    // registered it.
    EXPECT_TRUE(ModalStack::Dismiss());
    EXPECT_FALSE(ExitConfirm::IsOpen()) << "back key";
    EXPECT_EQ(ModalStack::Count(), 0u);
    // None of the three ways of closing may run the quit action.
    EXPECT_EQ(quits, 0);
}

TEST(ExitConfirm, QuitClosesTheSheetBeforeRunningTheAction)
{
    FrameWorld world;
    // Starts as true, so the test also fails if the action never runs.
    bool openWhenQuitting = true;
    ASSERT_TRUE(
        ExitConfirm::Show(&world.Root(), [&] { openWhenQuitting = ExitConfirm::Sheet() != nullptr; }));
    Click(*world.Find(ExitConfirm::kQuitName));
    EXPECT_FALSE(openWhenQuitting);
    EXPECT_EQ(ModalStack::Count(), 0u);
}

TEST(ExitConfirm, LeavesTheUiAfterTheExitPanelsTransitionTime)
{
    FrameWorld world;
    ASSERT_TRUE(ExitConfirm::Show(&world.Root(), [] {}));
    world.Advance(1); // styles resolved, entered
    // Holds the element itself, so its classes and its place in the tree can still be read after
    // Close has let go of it.
    std::shared_ptr<Platform::Ui::Element> sheet = ExitConfirm::Sheet()->shared_from_this();
    ExitConfirm::Close();
    EXPECT_FALSE(sheet->HasClass("is-entered"));
    ASSERT_TRUE(sheet->IsAttached()) << "Sheets.css gives the exit panel a transition: it plays first";
    // 300 ms is enough for the exit transition to end and for the scheduled removal to run.
    world.Advance(300);
    EXPECT_FALSE(sheet->IsAttached());
    EXPECT_FALSE(ExitConfirm::IsOpen());
}

TEST(ExitConfirm, ALeavingSheetTakesNoMoreTaps)
{
    FrameWorld world;
    int quits = 0;
    ASSERT_TRUE(ExitConfirm::Show(&world.Root(), [&quits] { ++quits; }));
    world.Advance(1);
    // Looked up before closing, while the sheet is surely open. The pointer does not own the
    // button, so the check below that it is still attached has to come before the second click.
    Platform::Ui::Element* quit = world.Find(ExitConfirm::kQuitName);
    ASSERT_NE(quit, nullptr);
    Click(*world.Find(ExitConfirm::kStayName));
    ASSERT_TRUE(quit->IsAttached()) << "still on screen while it slides away";
    Click(*quit);
    EXPECT_EQ(quits, 0) << "a quick second tap where Exit was does not quit";
}

TEST(ExitConfirm, WithReducedMotionItLeavesAtOnce)
{
    FrameWorld world;
    // Set after the world is built, because the world's constructor resets the source. Its
    // destructor resets it again, so later tests are not affected.
    Shell::ReduceMotion::SetEnabledSource([] { return true; });
    ASSERT_TRUE(ExitConfirm::Show(&world.Root(), [] {}));
    world.Advance(1);
    std::shared_ptr<Platform::Ui::Element> sheet = ExitConfirm::Sheet()->shared_from_this();
    EXPECT_TRUE(sheet->HasClass("reduce-motion"));
    ExitConfirm::Close();
    EXPECT_FALSE(sheet->IsAttached()) << "a zero exit time removes the sheet in the same step";
}

TEST(ExitConfirm, RequestExitAsksOnThePhoneAndTheDesktopAndNotOnTheWeb)
{
    FrameWorld world;
    Platform::Host::Device::SetKind(Platform::Host::PlatformKind::Android);
    EXPECT_TRUE(ExitConfirm::RequestExit(&world.Root()));
    EXPECT_TRUE(ExitConfirm::IsOpen());
    ExitConfirm::Close();
    // Lets the closing sheet leave the tree, so the next request starts from a clean screen.
    world.Advance(1000);

    Platform::Host::Device::SetKind(Platform::Host::PlatformKind::Desktop);
    EXPECT_TRUE(ExitConfirm::RequestExit(&world.Root())) << "the desktop stands in for the phone";
    ExitConfirm::Close();
    world.Advance(1000);

    Platform::Host::Device::SetKind(Platform::Host::PlatformKind::Web);
    EXPECT_FALSE(ExitConfirm::RequestExit(&world.Root()));
    // A false result must also leave no sheet behind.
    EXPECT_FALSE(ExitConfirm::IsOpen());
}

} // namespace
} // namespace Casino::App
