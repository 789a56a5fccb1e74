// A game layer in the whole app against the development server: a guest plays a demo-playable
// game on practice credits the server opened, the verify button shows what the server publishes,
// and the back key closes the sheet before the game. No game screen ships yet, so the test
// registers a bare screen for the server's instant game and the real shared chrome dresses it.
#include "App/AppRoot.h"
#include "App/GameScreenRegistry.h"
#include "GameKit/Demo/DemoPlay.h"
#include "Net/Rest/DemoRouting.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Host/Resources.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/Tree/Element.h"
#include "app/support/AppFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace Casino::AppLevel {
namespace {

using App::AppScreen;
using App::GameScreenRegistry;
using Platform::Ui::Element;
using Platform::Ui::Label;

// The same slug registers the screen, opens the layer and is looked up in the demo routing, so it
// must name a game the server lists as demo-playable; the guest test expects a route for it.
constexpr const char* kSlug = "mines";
constexpr const char* kLayout = R"(<UI>
  <VisualElement name="screen" class="game-screen">
    <VisualElement class="mines__topbar">
      <Button name="balance-pill" class="balance-pill"><Label name="balance-amount" text="0.00"/></Button>
    </VisualElement>
    <VisualElement class="mines__stage"/>
  </VisualElement>
</UI>)";

// The registry is reached through static calls and outlives each test, while the app is a member
// built anew per test; SetUp and TearDown keep the two in step.
class GameLayerFlow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip returns from SetUp here, before anything is registered or booted. GoogleTest
        // still runs TearDown afterwards, so the calls there must cope with no layer open.
        if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
        (void)GameScreenRegistry::SetScreen(kSlug, [](Platform::Host::GameObject&) {});
        GameScreenRegistry::SetLayoutSourceForTests(
            [](std::string_view path) -> std::shared_ptr<const Platform::Ui::UiDocument> {
                // Only the chrome's path is read from the real resources, with the folder put in
                // front. Any other path gets kLayout, whatever was asked for.
                if (path == GameScreenRegistry::ChromeResourcePath)
                    return Platform::Host::Resources::LoadDocument(
                        std::string(GameScreenRegistry::ResourceFolder) + std::string(path));
                return Platform::Ui::UiDocument::Parse(kLayout, "MinesScreen.xml",
                                                       Platform::Host::Resources::TextResolver());
            });
        app.Boot();
        ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == AppScreen::Shell; }));
    }
    void TearDown() override
    {
        // Closing comes before the reset, so the layer goes while its registration still stands,
        // and both run before the app member is destroyed.
        GameScreenRegistry::Close();
        GameScreenRegistry::ResetForTests();
    }

    // The texts of every label in the open game layer.
    [[nodiscard]] static std::vector<std::string> LayerTexts()
    {
        // The strings are copied out, so the result stays valid after the layer closes. With no
        // layer open it is empty.
        std::vector<std::string> texts;
        if (Element* layer = GameScreenRegistry::OpenLayerRoot())
            for (const Label* label : layer->Query<Label>())
                texts.push_back(label->Text());
        return texts;
    }
    [[nodiscard]] static bool LayerShows(const std::string& text)
    {
        const auto texts = LayerTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    [[nodiscard]] static Element* Sheet()
    {
        // Null means either no layer or no sheet in it, so a test that expects the sheet gone must
        // check the layer separately.
        Element* layer = GameScreenRegistry::OpenLayerRoot();
        return layer != nullptr ? layer->Q<Element>({}, "fairness") : nullptr;
    }
    // The value shown beside a key of the fairness sheet, read across the even lines the sheet
    // breaks a long hash into.
    [[nodiscard]] static std::string FieldValue(const std::string& key)
    {
        // A value is the label right after the first one whose whole text equals the key. A
        // missing key, or a key that is the last label, gives an empty string.
        const auto texts = LayerTexts();
        const auto at = std::find(texts.begin(), texts.end(), key);
        std::string value = at != texts.end() && at + 1 != texts.end() ? *(at + 1) : std::string();
        // Without this, a hash broken into two lines of 32 digits would count 65 characters and
        // fail the length check in IsHexOf64.
        std::erase(value, '\n');
        return value;
    }
    [[nodiscard]] static bool IsHexOf64(const std::string& text)
    {
        // Capital A to F are refused. The unsigned char parameter matters because isdigit is
        // undefined for negative values.
        return text.size() == 64 && std::all_of(text.begin(), text.end(), [](unsigned char c) {
                   return std::isdigit(c) || (c >= 'a' && c <= 'f');
               });
    }

    AppFixture app;
};

TEST_F(GameLayerFlow, AGuestPlaysADemoPlayableGameOnPracticeCreditsTheServerOpened)
{
    ASSERT_TRUE(app.WaitFor([] { return Demo::DemoPlay::CatalogueLoaded(); })) << "primed at start";
    GameScreenRegistry::Open(kSlug);
    app.Frames(2);
    ASSERT_NE(GameScreenRegistry::OpenLayerRoot(), nullptr);
    EXPECT_TRUE(Net::DemoRouting::RoutesFor(kSlug));
    EXPECT_TRUE(app.IsShown("demo-strip"));
    EXPECT_EQ(app.TextOf("game-chrome-signin"), "PLAY FOR REAL");

    // The strip waits for the session, then shows the server's practice balance.
    ASSERT_TRUE(app.WaitFor([&] {
        // The suffix is 8 characters long, so the size test demands something before it: "250
        // CREDITS" has 11 and passes, a bare " CREDITS" does not.
        const std::string credits = app.TextOf("demo-strip-credits");
        return credits.size() > 8 && credits.ends_with(" CREDITS");
    })) << app.TextOf("demo-strip-credits");
    EXPECT_FALSE(app.Find("demo-strip-credits")->HasClass("demo-strip__credits--pending"));
    EXPECT_EQ(app.Find("demo-strip-real"), nullptr)
        << "a guest's chrome already carries the way to real money";
    app.Capture("game-layer-demo-guest");

    GameScreenRegistry::Close();
    EXPECT_FALSE(Net::DemoRouting::IsActive());
}

TEST_F(GameLayerFlow, TheVerifyButtonShowsTheSeedHashTheServerCommittedToAndTheBackKeyClosesIt)
{
    app.SignInDirectly();
    GameScreenRegistry::Open(kSlug);
    app.Frames(2);
    ASSERT_NE(GameScreenRegistry::OpenLayerRoot(), nullptr);
    EXPECT_FALSE(Net::DemoRouting::IsActive()) << "a signed-in player plays for real unless they chose demo";
    ASSERT_TRUE(app.Click("game-chrome-verify"));
    // The value arrives some frames after the click, so the wait asks only for non-empty text; the
    // format is checked next, where a failure prints what came.
    ASSERT_TRUE(app.WaitFor([] { return !FieldValue("Server seed hash (committed)").empty(); }));
    EXPECT_TRUE(IsHexOf64(FieldValue("Server seed hash (committed)")))
        << FieldValue("Server seed hash (committed)");
    EXPECT_FALSE(FieldValue("Your client seed").empty());
    EXPECT_TRUE(LayerShows("Rotate seed (reveals the current one)"));
    app.Capture("game-layer-fairness-instant");

    app.PressBack();
    app.Frames(2);
    // Passes if the sheet is already gone or is still in the tree without its entered class; the
    // null test first keeps HasClass off a null pointer.
    EXPECT_FALSE(Sheet() != nullptr && Sheet()->HasClass("is-entered")) << "the sheet leaves first";
    app.AdvanceMs(400);
    EXPECT_EQ(Sheet(), nullptr);
    EXPECT_NE(GameScreenRegistry::OpenLayerRoot(), nullptr) << "the game stays open";
}

TEST_F(GameLayerFlow, AGuestOnAnInstantGameSeesTheDormantViewWithoutASeedsRequest)
{
    GameScreenRegistry::Open(kSlug);
    app.Frames(2);
    ASSERT_TRUE(app.Click("game-chrome-verify"));
    // Waiting for this text first gives the next check its meaning: FieldValue is also empty while
    // the sheet has yet to appear.
    ASSERT_TRUE(app.WaitFor([] { return LayerShows("How this works"); }));
    EXPECT_TRUE(FieldValue("Server seed hash (committed)").empty());
}

} // namespace
} // namespace Casino::AppLevel
