/*
 * Drives the sign-up sheet and the demo strip through DemoPlay, DemoSession and real UI elements,
 * with scripted server answers and a clock that moves when a test runs it. Opening a game sends
 * the session request, so answers are scripted before OpenGame. Notes of wins and of spent credits
 * pass the pacing before a sheet appears, while the Show calls reach the sheet directly. The tests
 * look elements up again by name or class and read their text, classes and child order. The last
 * part checks where the strip is mounted and what its credits label reads.
 */
#include "GameKit/Demo/DemoSignUpPrompt.h"

#include "App/Frame/ModalStack.h"
#include "DemoWorld.h"
#include "Platform/Ui/Controls/Button.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Demo {
namespace {

using Platform::Ui::Element;
using Testing::DemoWorld;
using Testing::ErrorAnswer;
using Testing::SessionAnswer;

// Each test starts in an open limbo layer with a demo session at 0.0000 credits, so a sheet has a
// layer to show in and a session behind it.
class DemoPrompts : public DemoWorld
{
protected:
    DemoPrompts()
    {
        Prime();
        // Must stand before OpenGame, which sends this request; scripted later, the open would
        // find no answer.
        On("POST", "/demo/session", 201, SessionAnswer("ds_1", "0.0000"));
        OpenGame("limbo");
    }

    // Looks in the sheet that is showing at the time of the call, and gives null without a sheet
    // or a match. Tests that use the result unchecked must have a sheet open.
    static Platform::Ui::Button* ButtonNamed(std::string_view name)
    {
        Element* sheet = DemoSignUpPrompt::Sheet();
        return sheet != nullptr ? sheet->Q<Platform::Ui::Button>(name) : nullptr;
    }
    // A missing sheet, button or label all give an empty string, so a match with a non-empty
    // caption also proves that the button exists.
    static std::string Caption(std::string_view name)
    {
        auto* button = ButtonNamed(name);
        auto* label = button != nullptr ? button->Q<Platform::Ui::Label>() : nullptr;
        return label != nullptr ? label->Text() : std::string();
    }
    // Finds the label by class instead of name; empty when there is no sheet or no such label.
    static std::string TextOf(std::string_view className)
    {
        Element* sheet = DemoSignUpPrompt::Sheet();
        auto* label = sheet != nullptr ? sheet->Q<Platform::Ui::Label>({}, className) : nullptr;
        return label != nullptr ? label->Text() : std::string();
    }
    // The footer's buttons in order.
    static std::vector<std::string> FooterOrder()
    {
        std::vector<std::string> names;
        Element* sheet = DemoSignUpPrompt::Sheet();
        Element* footer = sheet != nullptr ? sheet->Q<Element>({}, "sheet__footer") : nullptr;
        // The null check sits in the loop condition, so without a footer the list stays empty and
        // the comparison fails instead of crashing.
        for (std::size_t i = 0; footer != nullptr && i < footer->ChildCount(); ++i)
            names.push_back(footer->ChildAt(i)->Name());
        return names;
    }
    // Closing takes time to finish. The 400 ms let the sheet go before the next step, and they
    // count towards the 90 s pacing too.
    void CloseNow()
    {
        DemoSignUpPrompt::Close();
        Run(400);
    }
};

// --- pacing on the manual clock

TEST_F(DemoPrompts, TheFirstWinPromptsThenOnlyHotWinsAtMostOnceIn90Seconds)
{
    const auto d = [](const char* text) { return Platform::Decimal::Parse(text); };
    // Both arguments carry the same number, so these cases do not depend on which of the two
    // decides whether a win is hot.
    DemoPlay::NoteWin(d("1.2"), d("1.2"));
    EXPECT_EQ(SheetTitle(), DemoSignUpPrompt::kWinTitle) << "the first win of any size";
    CloseNow();
    // Past the 90 s, so the win of 3 is held back by its size and not by the pacing. It does not
    // spend the pacing either: the win of 6 prompts straight after it.
    Run(100'000);
    DemoPlay::NoteWin(d("3"), d("3"));
    EXPECT_FALSE(DemoSignUpPrompt::IsOpen()) << "a later mid win never prompts";
    DemoPlay::NoteWin(d("6"), d("6"));
    EXPECT_TRUE(DemoSignUpPrompt::IsOpen()) << "a hot win after 90 s";
    CloseNow();
    // With the 400 ms of CloseNow this makes 60.4 s, too early even for a hot win.
    Run(60'000);
    DemoPlay::NoteWin(d("25"), d("25"));
    EXPECT_FALSE(DemoSignUpPrompt::IsOpen()) << "60 s after the last sheet";
    // Now 90.4 s since the last sheet. The refused win at 60.4 s did not restart the wait, or this
    // one would be refused as well.
    Run(30'000);
    DemoPlay::NoteWin(d("25"), d("25"));
    EXPECT_TRUE(DemoSignUpPrompt::IsOpen()) << "90 s after the last sheet";
}

TEST_F(DemoPrompts, OutOfCreditsTwiceWithin90SecondsShowsOneSheet)
{
    DemoPlay::NoteOutOfCredits();
    EXPECT_EQ(SheetTitle(), DemoSignUpPrompt::kOutTitle);
    CloseNow();
    // 80.4 s after the first sheet, still inside the wait; the 10 s below bring it to 90.4 s. The
    // refused note in between does not restart the count.
    Run(80'000);
    DemoPlay::NoteOutOfCredits();
    EXPECT_FALSE(DemoSignUpPrompt::IsOpen());
    Run(10'000);
    DemoPlay::NoteOutOfCredits();
    EXPECT_TRUE(DemoSignUpPrompt::IsOpen());
}

TEST_F(DemoPrompts, AWinPromptWhileASheetIsOpenIsDropped)
{
    DemoPlay::NoteOutOfCredits();
    DemoPlay::NoteWin(Platform::Decimal::Parse("30"), Platform::Decimal::Parse("30"));
    EXPECT_EQ(SheetTitle(), DemoSignUpPrompt::kOutTitle);
    // NoteWin could have been stopped by the pacing alone. The direct call goes round it and shows
    // that the sheet itself refuses to be replaced.
    DemoSignUpPrompt::ShowAfterWin(Platform::Decimal::Parse("30"), Platform::Decimal::Parse("30"));
    EXPECT_EQ(SheetTitle(), DemoSignUpPrompt::kOutTitle) << "not queued, not replaced";
}

TEST_F(DemoPrompts, WithoutAGameLayerNoSheetShowsButThePacingIsMarked)
{
    App::GameScreenRegistry::Close();
    // Still in demo: the layer closed without its hook in this check.
    ASSERT_TRUE(DemoPlay::BeginLayer("limbo"));
    DemoPlay::NoteOutOfCredits();
    EXPECT_FALSE(DemoSignUpPrompt::IsOpen());
    // With a layer open again a sheet could show, which leaves the pacing as the reason that none
    // does.
    OpenGame("limbo");
    DemoPlay::NoteOutOfCredits();
    EXPECT_FALSE(DemoSignUpPrompt::IsOpen()) << "the unseen sheet still spent the 90 s";
}

// The win is the first one and a hot one, so neither its size nor the pacing is what holds it
// back.
TEST_F(DemoPrompts, OutsideDemoNothingPrompts)
{
    App::GameScreenRegistry::Close();
    DemoPlay::NoteWin(Platform::Decimal::Parse("50"), Platform::Decimal::Parse("50"));
    DemoPlay::NoteOutOfCredits();
    EXPECT_FALSE(DemoSignUpPrompt::IsOpen());
}

// One failed session open and the sheet title it must lead to. The text in why becomes the test's
// name, so it must differ between rows.
struct UnavailableRow
{
    const char* why;
    int64_t status;
    std::string body;
    std::string_view title;
};

class DemoUnavailable : public DemoWorld, public ::testing::WithParamInterface<UnavailableRow>
{
};

// With no session open, running out of credits shows why the open failed instead of the
// out-of-credits title. The second note comes 400 ms after the close, far inside the 90 s, and
// still shows.
TEST_P(DemoUnavailable, AFailedOpenShowsItsSheetEveryTimeUnpaced)
{
    const UnavailableRow& row = GetParam();
    Prime();
    On("POST", "/demo/session", row.status, row.body);
    OpenGame("limbo");
    DemoPlay::NoteOutOfCredits();
    EXPECT_EQ(SheetTitle(), row.title);
    DemoSignUpPrompt::Close();
    Run(400);
    DemoPlay::NoteOutOfCredits();
    EXPECT_EQ(SheetTitle(), row.title) << "not held back by the pacing";
}

INSTANTIATE_TEST_SUITE_P(Cases, DemoUnavailable,
                         ::testing::Values(UnavailableRow{"rate limited", 429,
                                                          ErrorAnswer("demo_rate_limited"),
                                                          DemoSignUpPrompt::kBusyTitle},
                                           UnavailableRow{"server error", 500, ErrorAnswer("internal_error"),
                                                          DemoSignUpPrompt::kUnavailableTitle}),
                         TestNames::From(&UnavailableRow::why));

// --- the sheet itself

TEST_F(DemoPrompts, TheWinLineRoundsToTwoDecimals)
{
    // The multiplier comes first and the amount second. Short numbers are filled up, 2.5 to 2.50,
    // and 7.126 becomes 7.13, where cutting off would give 7.12.
    EXPECT_EQ(DemoSignUpPrompt::WinLine(Platform::Decimal::Parse("2.5"), Platform::Decimal::Parse("12.5")),
              "You took 12.50 CREDITS at 2.50x, in demo credits.");
    EXPECT_EQ(DemoSignUpPrompt::WinLine(Platform::Decimal::Parse("3"), Platform::Decimal::Parse("7.126")),
              "You took 7.13 CREDITS at 3.00x, in demo credits.");
}

TEST_F(DemoPrompts, InterruptingSheetsPutThePrimaryFirstAndOutOfCreditsTheTopUp)
{
    // The Show calls are not paced, which lets two sheets follow each other within 400 ms here.
    DemoSignUpPrompt::ShowAfterWin(Platform::Decimal::Parse("2"), Platform::Decimal::Parse("4"));
    EXPECT_EQ(FooterOrder(), (std::vector<std::string>{"demo-signup-primary", "demo-signup-secondary"}));
    // The class has to move with the order: it marks whichever button ends the footer.
    EXPECT_TRUE(ButtonNamed(DemoSignUpPrompt::kSecondaryName)->HasClass("is-last"));
    EXPECT_EQ(Caption(DemoSignUpPrompt::kSecondaryName), "Keep playing");
    EXPECT_EQ(TextOf("demo-note"), "Practice credits have no cash value.");
    CloseNow();
    DemoSignUpPrompt::ShowOutOfCredits();
    EXPECT_EQ(FooterOrder(), (std::vector<std::string>{"demo-signup-secondary", "demo-signup-primary"}));
    EXPECT_TRUE(ButtonNamed(DemoSignUpPrompt::kPrimaryName)->HasClass("is-last"));
    EXPECT_EQ(Caption(DemoSignUpPrompt::kSecondaryName), "Top up demo credits");
    EXPECT_EQ(Caption(DemoSignUpPrompt::kPrimaryName), "Create an account");
}

TEST_F(DemoPrompts, TheBackKeyClosesTheSheetFirstAndItEntersAfterAMoment)
{
    DemoSignUpPrompt::ShowOutOfCredits();
    Element* sheet = DemoSignUpPrompt::Sheet();
    EXPECT_TRUE(sheet->HasClass("is-open"));
    // The entered class comes a frame after the open class, so the sheet is first laid out in its
    // starting state.
    Frame();
    EXPECT_TRUE(sheet->HasClass("is-entered"));
    EXPECT_TRUE(App::ModalStack::Dismiss());
    // Dismissing takes the entered class away at once, while the sheet stays until the 400 ms have
    // run. The pointer is not used after that.
    EXPECT_FALSE(sheet->HasClass("is-entered"));
    Run(400);
    EXPECT_FALSE(DemoSignUpPrompt::IsOpen());
    EXPECT_FALSE(App::ModalStack::Dismiss()) << "nothing left on the stack";
}

TEST_F(DemoPrompts, ASheetLeavingWithItsLayerLeavesNothingOnTheBackStack)
{
    DemoSignUpPrompt::ShowOutOfCredits();
    // The layer goes without closing the sheet first. An entry left on the stack would make the
    // next back press dismiss something no longer there.
    App::GameScreenRegistry::Close();
    Frame();
    EXPECT_FALSE(DemoSignUpPrompt::IsOpen());
    EXPECT_FALSE(App::ModalStack::Dismiss());
}

TEST_F(DemoPrompts, CreateAnAccountAsksForRegistrationReturningToTheGame)
{
    DemoSignUpPrompt::ShowOutOfCredits();
    ButtonNamed(DemoSignUpPrompt::kPrimaryName)->Clicked.Raise();
    EXPECT_EQ(Root().PendingGameSlug(), "limbo");
}

TEST_F(DemoPrompts, AToppedUpSheetClosesAndARefusedOneShowsWhy)
{
    // Two answers for the same path are used in the order they are scripted: the first click is
    // refused, the second accepted.
    On("POST", "/demo/session/topup", 409, ErrorAnswer("demo_topup_refused"));
    On("POST", "/demo/session/topup", 200, SessionAnswer("ds_1", "1000.0000"));
    DemoSignUpPrompt::ShowOutOfCredits();
    ButtonNamed(DemoSignUpPrompt::kSecondaryName)->Clicked.Raise();
    Run(100);
    EXPECT_TRUE(DemoSignUpPrompt::IsOpen());
    EXPECT_EQ(TextOf("demo-note"), "refused demo_topup_refused");
    ButtonNamed(DemoSignUpPrompt::kSecondaryName)->Clicked.Raise();
    Run(100);
    EXPECT_FALSE(DemoSignUpPrompt::IsOpen());
    EXPECT_EQ(DemoSession::Credits(), "1000.0000");
}

// --- the strip

class DemoStrip : public DemoWorld
{
protected:
    // Searches the layer that is open now, so it must be called again after each OpenGame; null
    // without a layer or a strip.
    static Element* Strip()
    {
        Element* layer = App::GameScreenRegistry::OpenLayerRoot();
        return layer != nullptr ? layer->Q<Element>(DemoBadge::kStripName) : nullptr;
    }
    static Platform::Ui::Label* Credits()
    {
        Element* strip = Strip();
        return strip != nullptr ? strip->Q<Platform::Ui::Label>(DemoBadge::kCreditsName) : nullptr;
    }
};

TEST_F(DemoStrip, AGuestsStripLeavesTheDoorToTheChromeAndAPlayersCarriesIt)
{
    Prime();
    On("POST", "/demo/session", 201, SessionAnswer("ds_1"));
    OpenGame("limbo");
    ASSERT_NE(Strip(), nullptr);
    Element* layer = App::GameScreenRegistry::OpenLayerRoot();
    std::size_t chrome = 0;
    while (chrome < layer->ChildCount() && !layer->ChildAt(chrome)->HasClass("game-chrome-host"))
        ++chrome;
    // Covers two failures at once: no chrome found, where the index equals the child count, and
    // chrome as the last child. With three children and chrome at 2, 3 < 3 fails before ChildAt(3)
    // is reached.
    ASSERT_LT(chrome + 1, layer->ChildCount());
    EXPECT_EQ(layer->ChildAt(chrome + 1), Strip()) << "right after the chrome";
    EXPECT_EQ(Strip()->Q<Element>(DemoBadge::kRealName), nullptr);
    App::GameScreenRegistry::Close();
    // The layer is closed before signing in and opened again after it, so the strip is built anew
    // for a player.
    SignIn();
    DemoPlay::Prefer(true);
    OpenGame("limbo");
    ASSERT_NE(Strip(), nullptr);
    EXPECT_NE(Strip()->Q<Element>(DemoBadge::kRealName), nullptr);
}

TEST_F(DemoStrip, CreditsReadPendingThenNotAvailableThenTheBalance)
{
    Prime();
    // Holding the request keeps the session between asked and answered, the state in which the
    // label shows a dash.
    transport->HoldRequestsTo("/demo/session");
    OpenGame("limbo");
    ASSERT_NE(Credits(), nullptr);
    EXPECT_EQ(Credits()->Text(), "\u2014");
    EXPECT_TRUE(Credits()->HasClass(DemoBadge::kPendingClass));
    transport->Release(0, Platform::Net::HttpResult::Answered(429, ErrorAnswer("demo_rate_limited")));
    Frame();
    DemoSession::StateChanged().Raise();
    EXPECT_EQ(Credits()->Text(), "NOT AVAILABLE");
    EXPECT_TRUE(Credits()->HasClass(DemoBadge::kPendingClass));
    // Adopting an answer directly sends no request; the label follows from the change alone, and
    // 12.5 is shown as 12.50.
    DemoSession::Adopt(Net::JsonValue::Parse(SessionAnswer("ds_5", "12.5")), true);
    EXPECT_EQ(Credits()->Text(), "12.50 CREDITS");
    EXPECT_FALSE(Credits()->HasClass(DemoBadge::kPendingClass));
}

TEST_F(DemoStrip, MountingTwiceLeavesOneStripAndNoneOutsideDemo)
{
    Prime();
    On("POST", "/demo/session", 201, SessionAnswer("ds_1"));
    OpenGame("limbo");
    Element* layer = App::GameScreenRegistry::OpenLayerRoot();
    DemoBadge::Mount(layer, 1);
    DemoBadge::Mount(layer, -1);
    // Counts the layer's children by name, since a lookup that returns a single element could not
    // reveal a second strip.
    int strips = 0;
    for (std::size_t i = 0; i < layer->ChildCount(); ++i)
        strips += layer->ChildAt(i)->Name() == DemoBadge::kStripName ? 1 : 0;
    EXPECT_EQ(strips, 1);
    OpenGame("crash");
    EXPECT_EQ(Strip(), nullptr);
    // Called by hand in a layer that is not in demo, to show that Mount itself declines and not
    // just the code that opens the layer.
    DemoBadge::Mount(App::GameScreenRegistry::OpenLayerRoot(), 1);
    EXPECT_EQ(Strip(), nullptr);
}

} // namespace
} // namespace Casino::Demo
