// The shipped game chrome: the elements the registry and the shield bind, and which buttons its
// style sheets show for each play state (the code never hides a button itself).

#include "Platform/Host/Resources.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Documents/UiDocument.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace Casino::Client::Framework {
namespace {

using Platform::Ui::Element;

// The path carries no file extension, and the failure message of the first test prints it as it
// stands here.
constexpr std::string_view kChromePath = "UI/Framework/GameChrome";

// Holds one panel with the shipped chrome in it. Load must succeed before Named or Shown has
// anything to find, and a class added later counts only after Update, since Shown reads resolved
// styles.
class ChromeWorld
{
public:
    // False means that the assets folder or the document was not found, and the tests then stop at
    // their ASSERT. The closing Update resolves the styles once, so Shown can be asked straight
    // after.
    bool Load()
    {
        if (!Platform::Host::Resources::Root()) return false;
        const auto document = Platform::Host::Resources::LoadDocument(kChromePath);
        if (!document) return false;
        _panel.SetSize({390, 844});
        _panel.Root().AddClass("theme-root");
        document->Instantiate(_panel.Root());
        Update();
        return true;
    }
    void Update()
    {
        // Time moves on 16 ms at each call, so the panel never gets the same time twice.
        _nowMs += 16;
        _panel.Update(_nowMs);
    }
    Element* Named(std::string_view name) { return _panel.Root().Q<Element>(name); }
    // Reads the element's own display, not its parents'. A missing name reads as not shown;
    // CarriesWhatTheRegistryAndTheShieldBind is the test that insists the buttons exist.
    bool Shown(std::string_view name)
    {
        Element* e = Named(name);
        return e != nullptr && e->Resolved().Display() != Platform::Ui::Display::None;
    }

private:
    Platform::Ui::Panel _panel;
    int64_t _nowMs = 0;
};

TEST(GameChrome, CarriesWhatTheRegistryAndTheShieldBind)
{
    ChromeWorld world;
    ASSERT_TRUE(world.Load()) << "no chrome document at " << kChromePath;
    EXPECT_NE(world.Named("game-chrome"), nullptr);
    for (const char* button :
         {"game-chrome-back", "game-chrome-signin", "game-chrome-demo", "game-chrome-verify"})
        EXPECT_NE(dynamic_cast<Platform::Ui::Button*>(world.Named(button)), nullptr) << button;
    // The sign-in button holds the one label the registry rewrites to "PLAY FOR REAL".
    auto labels = world.Named("game-chrome-signin")->Query<Platform::Ui::Label>();
    // Fatal, because the next line indexes the first label.
    ASSERT_EQ(labels.size(), 1U);
    EXPECT_EQ(labels[0]->Text(), "SIGN IN");
    EXPECT_NE(world.Named("icon-shield"), nullptr) << "the verify button shows the shield glyph";
}

// One play state: the classes put on the chrome element and the visibility expected of the buttons
// named. A button left out of Shown is not checked, as with back and verify in the guest cases.
struct StateCase
{
    const char* Why;
    std::vector<std::string> Classes;
    std::map<std::string, bool> Shown;
};

class ChromeState : public ::testing::TestWithParam<StateCase>
{
};

TEST_P(ChromeState, ShowsTheButtonsOfItsPlayState)
{
    const StateCase& c = GetParam();
    ChromeWorld world;
    ASSERT_TRUE(world.Load());
    for (const std::string& name : c.Classes)
        world.Named("game-chrome")->AddClass(name);
    // The added classes change nothing that Shown can see until the styles are resolved again.
    world.Update();
    for (const auto& [button, shown] : c.Shown)
        EXPECT_EQ(world.Shown(button), shown) << button;
}

// Why also names the test, so it has to stay unique within this list.
INSTANTIATE_TEST_SUITE_P(
    States, ChromeState,
    ::testing::Values(StateCase{"a signed-in player in a game without demo",
                                {},
                                {{"game-chrome-back", true},
                                 {"game-chrome-signin", false},
                                 {"game-chrome-demo", false},
                                 {"game-chrome-verify", true}}},
                      StateCase{"a guest gets the sign-in button",
                                {"is-guest"},
                                {{"game-chrome-signin", true}, {"game-chrome-demo", false}}},
                      StateCase{"a guest in demo keeps it for play for real",
                                {"is-guest", "is-demo"},
                                {{"game-chrome-signin", true}, {"game-chrome-demo", false}}},
                      StateCase{"a signed-in player in a demo-playable game gets the switch",
                                {"is-demoable"},
                                {{"game-chrome-demo", true}, {"game-chrome-signin", false}}},
                      StateCase{
                          "and keeps it in demo", {"is-demoable", "is-demo"}, {{"game-chrome-demo", true}}}),
    TestNames::From(&StateCase::Why));

} // namespace
} // namespace Casino::Client::Framework
