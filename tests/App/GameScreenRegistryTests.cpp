/*
 * Checks how the registry opens a game as a layer above the shell: it looks up the slug, begins
 * the game layer, loads the layouts, attaches the screen and closes it all again. The fixture
 * replaces the layout source, the layer hooks and five screens with functions that write to a
 * journal, so the tests can compare the exact order of calls. The registry and the layer kit are
 * static, so they are set up before the app starts and reset when the fixture goes. Refused opens,
 * guest gating and the demo switch are covered through the same hooks.
 */
#include "App/AppTestSupport.h"
#include "App/GameLayerKit.h"
#include "App/GameScreenRegistry.h"
#include "Net/Rest/DemoRouting.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>

namespace Casino::App::Testing {
namespace {

using Platform::Ui::Element;

// The screen component a game would add: records which machine it was attached as.
class RecordingScreen final : public Platform::Host::Component
{
public:
    explicit RecordingScreen(std::string machine) : Machine(std::move(machine)) {}
    std::string Machine;
};

// The tests look up these buttons by name and raise their clicks, so the names must match the ones
// the registry wires up.
constexpr const char* kChrome = R"(<UI>
  <VisualElement name="game-chrome">
    <Button name="game-chrome-back"/>
    <Button name="game-chrome-signin"><Label text="Sign in"/></Button>
    <Button name="game-chrome-demo"/>
  </VisualElement>
</UI>)";

// The screen has no children here, so whatever is found inside it after an open was put there by
// the registry.
constexpr const char* kGameLayout = R"(<UI><VisualElement name="screen" class="game-screen"/></UI>)";

class Registry : public AppWorld
{
protected:
    Registry()
    {
        GameScreenRegistry::ResetForTests();
        GameLayerKit::ResetForTests();
        // Documents are parsed from the strings above and each requested path is recorded. A null
        // result is how the source says that a layout does not exist. The flags are read at each
        // load, so a test can change them after the app has started.
        GameScreenRegistry::SetLayoutSourceForTests(
            [this](std::string_view path) -> std::shared_ptr<const Platform::Ui::UiDocument> {
                Loaded.push_back(std::string(path));
                if (path == GameScreenRegistry::ChromeResourcePath)
                    return WithChrome ? Platform::Ui::UiDocument::Parse(kChrome, "GameChrome.xml") : nullptr;
                if (MissingLayouts.contains(std::string(path))) return nullptr;
                return Platform::Ui::UiDocument::Parse(kGameLayout, std::string(path) + ".xml");
            });
        GameLayerKit& kit = GameLayerKit::Current();
        // Records the begin and answers from DemoSlugs, which is empty unless a test fills it.
        kit.BeginLayer = [this](const std::string& slug) {
            Journal.push_back("begin " + slug);
            return DemoSlugs.contains(slug);
        };
        kit.EndLayer = [this] { Journal.push_back("end"); };
        kit.Supports = [this](const std::string& slug) { return DemoSlugs.contains(slug); };
        // Only these slugs get a screen. "crash" is left out on purpose of the refusal cases,
        // where it is in the table but has nothing to attach.
        for (const char* slug : {"mines", "slots_gems", "slots_diwali", "teen_patti_dealer", "keno"}) {
            GameScreenRegistry::SetScreen(
                slug, [this, slug = std::string(slug)](Platform::Host::GameObject& layer) {
                    Journal.push_back("attach " + slug);
                    layer.AddComponent<RecordingScreen>(slug);
                });
        }
        // Runs last, so the app starts with the layouts, hooks and screens above already in place.
        StartApp();
    }

    ~Registry() override
    {
        // The functions installed by the constructor capture this fixture, so they have to be
        // dropped before its members are destroyed.
        GameScreenRegistry::ResetForTests();
        GameLayerKit::ResetForTests();
    }

    [[nodiscard]] Element* LayerRoot() const { return GameScreenRegistry::OpenLayerRoot(); }

    std::vector<std::string> Journal;
    std::vector<std::string> Loaded;
    std::set<std::string> DemoSlugs;
    std::set<std::string> MissingLayouts;
    bool WithChrome = true;
};

TEST_F(Registry, TheTableHoldsTheFiftySixGamesOnce)
{
    const auto& table = GameScreenRegistry::Table();
    ASSERT_EQ(table.size(), 56U);
    std::set<std::string> slugs;
    // The insert reports false for a slug already in the set, so a duplicate fails with its name.
    for (const auto& [slug, path] : table)
        EXPECT_TRUE(slugs.insert(slug).second) << slug << " twice";
    EXPECT_EQ(table.front().first, "crash");
    EXPECT_EQ(table.back().first, "virtual_kabaddi");
    EXPECT_EQ(GameScreenRegistry::Screens().at("slots_gems").ResourcePath, "SlotsBatch/SlotsBatchScreen");
    // A screen can be set only for a slug in the table; for others the call returns false.
    EXPECT_FALSE(GameScreenRegistry::SetScreen("aviator_x", [](Platform::Host::GameObject&) {}));
}

TEST_F(Registry, OpensALayerAboveTheShellAndClosesIt)
{
    GameScreenRegistry::Open("mines");
    ASSERT_TRUE(GameScreenRegistry::IsOpen());
    EXPECT_EQ(GameScreenRegistry::OpenSlug(), "mines");
    Element* root = LayerRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->HasClass("game-layer"));
    EXPECT_TRUE(root->HasClass("theme-root"));
    EXPECT_TRUE(root->HasClass("is-guest")) << "no session yet";
    EXPECT_FALSE(root->HasClass("is-demo"));
    // One above the shell's order, so the layer is drawn over it.
    EXPECT_EQ(root->GetPanel()->SortingOrder(), Root().ShellDocument()->SortingOrder() + 1);
    // Three children are the least that can hold the top spacer, the chrome host and the bottom
    // spacer.
    ASSERT_GE(root->ChildCount(), 3U);
    EXPECT_EQ(root->ChildAt(0)->Name(), "safe-inset-top");
    EXPECT_TRUE(root->ChildAt(1)->HasClass("game-chrome-host"))
        << "the chrome sits first, then the spacer above it";
    EXPECT_EQ(root->ChildAt(root->ChildCount() - 1)->Name(), "safe-inset-bottom");
    Element* screen = root->Q<Element>("screen");
    ASSERT_NE(screen, nullptr);
    ASSERT_GT(screen->ChildCount(), 0U);
    EXPECT_TRUE(screen->ChildAt(0)->HasClass("game-hero")) << "the backdrop lies behind the whole screen";

    GameScreenRegistry::Close();
    EXPECT_FALSE(GameScreenRegistry::IsOpen());
    EXPECT_EQ(GameScreenRegistry::OpenSlug(), std::nullopt);
    EXPECT_EQ(GameScreenRegistry::OpenLayerRoot(), nullptr);
    // The layer begins before the screen is attached, and closing ends it exactly once.
    EXPECT_EQ((std::vector<std::string>{"begin mines", "attach mines", "end"}), Journal);
}

TEST_F(Registry, TheSameSlugAgainDoesNothingAndAnotherReplacesIt)
{
    GameScreenRegistry::Open("mines");
    GameScreenRegistry::Open("mines");
    EXPECT_EQ((std::vector<std::string>{"begin mines", "attach mines"}), Journal)
        << "no close, no second begin";
    GameScreenRegistry::Open("keno");
    // The old layer ends before the new one begins, so two layers are never begun at the same
    // time.
    EXPECT_EQ((std::vector<std::string>{"begin mines", "attach mines", "end", "begin keno", "attach keno"}),
              Journal);
    EXPECT_EQ(GameScreenRegistry::OpenSlug(), "keno");
}

TEST_F(Registry, MachinesSharingALayoutAttachTheirOwnScreens)
{
    GameScreenRegistry::Open("slots_gems");
    // The layer's object is named after the slug, which is how the test finds it in the host
    // world.
    const auto view = app.World().Find("Game:slots_gems");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetComponent<RecordingScreen>()->Machine, "slots_gems");
    GameScreenRegistry::Open("slots_diwali");
    Frame();
    ASSERT_NE(app.World().Find("Game:slots_diwali"), nullptr);
    EXPECT_EQ(app.World().Find("Game:slots_diwali")->GetComponent<RecordingScreen>()->Machine,
              "slots_diwali");
    // Both machines use the same layout path and each open loads it once, which gives 2.
    EXPECT_EQ(std::count(Loaded.begin(), Loaded.end(), "SlotsBatch/SlotsBatchScreen"), 2);
}

struct RefusedOpen
{
    const char* Why;
    std::string Slug;
    bool MissingLayout;
    bool Toast;
    // What the catalogue calls the game (none: no catalogue has loaded), and the name said.
    std::optional<std::string> CatalogueTitle;
    std::string Named;
};

class RegistryRefusal : public Registry, public ::testing::WithParamInterface<RefusedOpen>
{
};

TEST_P(RegistryRefusal, EndsTheDemoLayerItBeganAndTellsThePlayer)
{
    const RefusedOpen& c = GetParam();
    DemoSlugs = {c.Slug};
    // The path is taken from the registry, because at() throws for a slug outside the table. The
    // row with such a slug therefore leaves MissingLayout false.
    if (c.MissingLayout) MissingLayouts.insert(GameScreenRegistry::Screens().at(c.Slug).ResourcePath);
    if (c.CatalogueTitle) {
        GameScreenRegistry::SetTitleSource([&c](std::string_view slug) {
            // Any other slug gets a wrong title, so the toast is right only if the registry asked
            // for the refused slug itself.
            return slug == c.Slug ? *c.CatalogueTitle : std::string("not this one");
        });
    }
    GameScreenRegistry::Open(c.Slug);
    EXPECT_FALSE(GameScreenRegistry::IsOpen());
    // The begin is recorded even for a slug outside the table, and no attach appears in between,
    // so each refusal still has a layer to end.
    EXPECT_EQ((std::vector<std::string>{"begin " + c.Slug, "end"}), Journal)
        << "a failed open never leaves its demo layer begun";
    ASSERT_EQ(shell->Toasts.size(), c.Toast ? 1U : 0U);
    if (c.Toast) {
        EXPECT_EQ(shell->Toasts[0].Title, "Opening soon");
        EXPECT_EQ(shell->Toasts[0].Body, c.Named + " is not playable in this build yet.");
        EXPECT_EQ(shell->Toasts[0].Kind, Shell::ToastKind::Info);
    }
}

// The rows fail at different steps: no table entry, no screen, or no layout. The last two change
// only the name: with an empty title or no title source the toast falls back to the slug, so it
// says "crash" instead of "Crash".
INSTANTIATE_TEST_SUITE_P(
    Cases, RegistryRefusal,
    ::testing::Values(RefusedOpen{"slug not in the table", "aviator_x", false, true, "Aviator X",
                                  "Aviator X"},
                      RefusedOpen{"no screen in this build", "crash", false, true, "Crash", "Crash"},
                      RefusedOpen{"layout missing", "mines", true, true, "Mines", "Mines"},
                      RefusedOpen{"a name the catalogue left empty", "crash", false, true, "", "crash"},
                      RefusedOpen{"before any catalogue", "crash", false, true, std::nullopt, "crash"}),
    TestNames::From(&RefusedOpen::Why));

TEST_F(Registry, AGuestOutsideDemoIsAskedToSignInForThisGame)
{
    GameScreenRegistry::Open("mines");
    Element* chrome = LayerRoot()->Q<Element>("game-chrome");
    ASSERT_NE(chrome, nullptr);
    EXPECT_TRUE(chrome->HasClass("is-guest"));
    EXPECT_FALSE(chrome->HasClass("is-demo"));
    auto* signIn = LayerRoot()->Q<Platform::Ui::Button>("game-chrome-signin");
    ASSERT_NE(signIn, nullptr);
    signIn->Clicked.Raise();
    EXPECT_EQ(Root().CurrentScreen(), AppScreen::Auth);
    EXPECT_FALSE(GameScreenRegistry::IsOpen()) << "the sign-in sheet closes the layer";
    // The slug is kept after the layer closes, so the game the guest wanted is not forgotten
    // during sign-in.
    EXPECT_EQ(Root().PendingGameSlug(), "mines");
}

TEST_F(Registry, DemandSessionToPlayGatesAGuest)
{
    GameScreenRegistry::Open("keno");
    // The call does more than answer: for a guest it also opens the sign-in screen and stores the
    // pending game.
    EXPECT_FALSE(GameScreenRegistry::DemandSessionToPlay());
    EXPECT_EQ(Root().CurrentScreen(), AppScreen::Auth);
    EXPECT_EQ(Root().PendingGameSlug(), "keno");

    // The session expires 60 minutes ahead of the test clock, so it counts as valid at the next
    // call.
    Root().Tokens()->Adopt(Net::Testing::MakeSession("access", "refresh", 7,
                                                     clock.UtcNow() + Platform::TimeSpan::FromMinutes(60)));
    EXPECT_TRUE(GameScreenRegistry::DemandSessionToPlay()) << "a player with a session plays";
}

TEST_F(Registry, TheBackButtonOfTheChromeClosesTheLayer)
{
    GameScreenRegistry::Open("teen_patti_dealer");
    auto* back = LayerRoot()->Q<Platform::Ui::Button>("game-chrome-back");
    ASSERT_NE(back, nullptr);
    back->Clicked.Raise();
    EXPECT_FALSE(GameScreenRegistry::IsOpen());
}

TEST_F(Registry, WithoutChromeTheGameStillOpensWithAWarning)
{
    // The app has already started, but the chrome is loaded when a game opens, so the change still
    // takes effect.
    WithChrome = false;
    GameScreenRegistry::Open("mines");
    EXPECT_TRUE(GameScreenRegistry::IsOpen());
    EXPECT_TRUE(log.Contains("No chrome at Resources/Framework/GameChrome"));
    EXPECT_EQ(LayerRoot()->Q<Element>("game-chrome"), nullptr);
}

TEST_F(Registry, ASignedInPlayerInADemoPlayableGameGetsTheDemoSwitch)
{
    // Adopted before the open, so the layer is built for a signed-in player and has no guest
    // class.
    Root().Tokens()->Adopt(Net::Testing::MakeSession("access", "refresh", 7,
                                                     clock.UtcNow() + Platform::TimeSpan::FromMinutes(60)));
    DemoSlugs = {"mines"};
    bool preferred = false;
    // Records what the switch asks for. The flag starts as false, so it turns true only if the
    // click passes true.
    GameLayerKit::Current().Prefer = [&](bool demo) { preferred = demo; };
    GameScreenRegistry::Open("mines");
    Element* chrome = LayerRoot()->Q<Element>("game-chrome");
    ASSERT_NE(chrome, nullptr);
    EXPECT_TRUE(chrome->HasClass("is-demoable"));
    EXPECT_FALSE(chrome->HasClass("is-guest"));
    EXPECT_FALSE(LayerRoot()->HasClass("is-guest"));
    LayerRoot()->Q<Platform::Ui::Button>("game-chrome-demo")->Clicked.Raise();
    EXPECT_TRUE(preferred) << "outside demo the switch asks for demo";
}

} // namespace
} // namespace Casino::App::Testing
