// A game layer as a player sees it, opened by the registry from the shipped chrome with the
// kit's parts wired in: the stage backdrop behind a small keno-like screen, its bands and balance
// pill (filled, and blanked while the link is down), and the provably-fair sheet in each of its
// views. Rendered with the Cairo painter at 390 x 844 and 720 x 1280 and compared with committed
// references; CASINO_UPDATE_REFERENCE=1 rewrites them (look at them before committing).

#include "App/AppRoot.h"
#include "App/AppTestSupport.h"
#include "App/Frame/ModalStack.h"
#include "App/GameLayerKit.h"
#include "App/GameScreenRegistry.h"
#include "GameKit/Fairness/FairnessPanel.h"
#include "GameKit/Fairness/FairnessShield.h"
#include "GameKit/Framework/BalanceTrust.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/Framework/ScreenBands.h"
#include "GameKit/Live/StageBackdrop.h"
#include "Models/GameKinds.h"
#include "Models/GameSummary.h"
#include "Models/RoundEvents.h"
#include "Net/Realtime/RealtimeChannel.h"
#include "Net/Realtime/SocketClient.h"
#include "Platform/Host/Resources.h"
#include "Platform/Paint/PanelRenderer.h"
#include "Platform/Paint/PangoTextMeasurer.h"
#include "Platform/Paint/Surface.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "ShellKit/ConnectionBanner.h"
#include "ShellKit/SafeArea.h"

#include "Platform/Paint/ReferenceImage.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Casino::Client::Framework {
namespace {

using App::Testing::FakeShell;
using App::Testing::OfflineWebSocket;
using Platform::Net::HttpResult;
using Platform::Testing::CaptureSize;
using Platform::Ui::Element;
using Platform::Ui::Label;

// Past the sheet's 16 ms entry and its 240 ms rise.
constexpr int64_t kSettledMs = 700;

// Fixed values, so the replies and events that carry them are the same on each run and the
// captures stay comparable. One value may serve in several places: kCommitment is the keno chain's
// commitment, the settled round's seed hash and the current seed's hash after a rotation.
const std::string kCommitment = "9f2c6a0d51e47b3388c1f0a6d2e9b74c05a3f81e6d29c4b7a0e15f3d8c62b9a4";
const std::string kSeedHash = "3b8e71c40f5a92d6e18b04c7f3a9d25e6c1b80f47a3e29d5c06b18f4e7a2d93c";
const std::string kRevealed = "e4a19c07b36f5d28a91e04c6b73f2d58a0c9e16b47d3f28e5a01c9b64d7e3f20";

// Found from the path this source was compiled under, so the source tree must still be there when
// the test runs.
std::filesystem::path ReferenceDir()
{
    return std::filesystem::path(__FILE__).parent_path() / "reference";
}

// A keno-like screen whose parts carry the band suffixes, with the balance pill in its header.
constexpr const char* kScreen = R"(<UI>
  <Style src="UI/Theme/Theme.css"/>
  <VisualElement name="screen" class="game-screen sample">
    <VisualElement class="sample__header">
      <Label class="sample__title" text="KENO"/>
      <VisualElement class="sample__gap"/>
      <VisualElement name="balance-pill" class="balance-pill">
        <Label name="balance-amount" class="balance-pill__amount" text="2,480.00"/>
      </VisualElement>
    </VisualElement>
    <VisualElement class="sample__readout">
      <Label class="sample__phase-text" text="ROUND #1042  ·  BETS OPEN  ·  0:12"/>
    </VisualElement>
    <VisualElement class="sample__stage">
      <VisualElement name="board" class="sample__board"/>
    </VisualElement>
    <VisualElement class="sample__dock">
      <VisualElement class="sample__stakes">
        <Label class="sample__stake" text="₹10"/>
        <Label class="sample__stake sample__stake--on" text="₹50"/>
        <Label class="sample__stake" text="₹100"/>
        <Label class="sample__stake" text="₹500"/>
      </VisualElement>
      <VisualElement class="sample__bet"><Label class="sample__bet-label" text="PLACE BET  ₹50"/></VisualElement>
    </VisualElement>
  </VisualElement>
</UI>)";

// The sample screen's own look (a game's sheet would hold it).
constexpr const char* kScreenCss = R"(
.sample__title { white-space: nowrap; font-size: 18px; font-weight: bold; letter-spacing: 3px; color: var(--gold-lit); }
.sample__gap { flex-grow: 1; }
.sample__phase-text { white-space: nowrap; font-size: 13px; font-weight: bold; letter-spacing: 1px; color: var(--win-lit); }
.sample__board { flex-direction: row; flex-wrap: wrap; justify-content: center; width: 100%; max-width: 420px; }
.sample__ball { width: 44px; height: 44px; margin: 5px; border-radius: 22px; align-items: center;
  justify-content: center; background-color: rgba(24, 34, 58, 0.9); border-width: 1px; border-color: var(--line); }
.sample__ball--on { background-color: var(--gold); border-color: var(--gold-lit); }
.sample__ball-text { font-size: 15px; font-weight: bold; color: var(--ink); }
.sample__ball--on .sample__ball-text { color: var(--ink-on-gold); }
.sample__stakes { flex-direction: row; justify-content: space-between; margin-bottom: 12px; }
.sample__stake { flex-grow: 1; flex-basis: 0; height: 40px; margin: 0 4px; border-radius: 12px;
  text-align: center; vertical-align: middle; font-size: 15px; font-weight: bold;
  color: var(--ink-dim); background-color: var(--surface-0); border-width: 1px; border-color: var(--line); }
.sample__stake--on { color: var(--gold-lit); border-color: var(--gold); }
.sample__bet { height: 54px; border-radius: 16px; align-items: center; justify-content: center;
  background-color: var(--gold); border-width: 1px; border-color: var(--gold-lit); }
.sample__bet-label { white-space: nowrap; font-size: 17px; font-weight: bold; letter-spacing: 1px; color: var(--ink-on-gold); }
)";

// The test only tells None and Rotated from the rest: None leaves the sheet closed and Rotated
// taps the rotate button as well. For the other values it just opens the sheet, and the view that
// comes up follows from the slug and the sign-in.
enum class Sheet
{
    None,
    Round,
    Instant,
    Dormant,
    SeatedArena,
    Crypto,
    Rotated
};

struct Scene
{
    // Part of both the test's name and the reference file's name, so a renamed scene needs its
    // images renamed too.
    const char* Name;
    std::string Slug;
    bool SignedIn;
    bool LinkDown;
    Sheet View;
};

// The test parameter: one scene at one screen size, each pair with a reference image of its own.
struct SceneAtSize
{
    Scene What;
    CaptureSize Size;
};

// The application root on a manual clock with the house's text measurer, a scripted transport
// answering by path, a socket that never connects and the stand-in shell.
class LayerCapture : public ::testing::TestWithParam<SceneAtSize>
{
protected:
    LayerCapture() : app(Options(clock, text))
    {
        // The application gets the same clock through its options; setting it here too makes code
        // that asks for the current clock see the same time.
        Platform::Clock::SetCurrent(&clock);
        Platform::Host::Device::ResetForTests();
        Platform::Host::StartHooks::ResetForTests();
        Net::ApiConfig::SetActive(Net::Testing::TestConfig());
        // Each factory hands out the fixture's own object. That is how a token saved or a
        // responder set later in Start reaches the running app. The sockets, by contrast, are made
        // anew on each call.
        App::AppRoot::SetServicesForTests({[storage = storage] { return storage; },
                                           [transport = transport] { return transport; },
                                           [] { return std::make_shared<OfflineWebSocket>(); }});
        // These keep static state, which would otherwise carry over from an earlier test in the
        // same process.
        App::GameScreenRegistry::ResetForTests();
        App::GameLayerKit::ResetForTests();
        App::ModalStack::ResetForTests();
        Shell::SafeArea::ResetForTests();
        BalanceTrust::ResetForTests();
        Fairness::FairnessShield::ResetForTests();
        // Reports success and opens nothing, so a link followed in a test stays inside it.
        Platform::Host::Device::SetUrlLauncher([](const std::string&) { return true; });
    }

    ~LayerCapture() override
    {
        // The layer is dropped while the application still runs, and the services and the config
        // go only after Shutdown.
        App::GameScreenRegistry::ResetForTests();
        App::GameLayerKit::ResetForTests();
        app.Shutdown();
        App::AppRoot::SetServicesForTests({});
        Net::ApiConfig::SetActive(nullptr);
        BalanceTrust::ResetForTests();
        Fairness::FairnessShield::ResetForTests();
        App::ModalStack::ResetForTests();
        Platform::Host::Device::ResetForTests();
        // The clock is a member and dies right after this body, so the global pointer to it must
        // be cleared by now.
        Platform::Clock::SetCurrent(nullptr);
    }

    static Platform::Host::ApplicationOptions
    Options(Platform::ManualClock& clock, std::shared_ptr<Platform::Paint::PangoTextMeasurer> text)
    {
        // The options keep a plain pointer to the clock, which must outlive the application. The
        // text measurer is shared with the renderer, so layout and painting measure text alike.
        Platform::Host::ApplicationOptions options;
        options.TimeSource = &clock;
        options.AudioOutput = std::make_unique<Platform::Audio::SilentAudioBackend>();
        options.TextMeasurer = std::move(text);
        return options;
    }

    // The kit's functions behind the registry's hooks, as the installer wires them.
    static void WireKit()
    {
        // A reference to the live table, so the assignments take effect at once. Five hooks are
        // filled, none of them for demo play.
        App::GameLayerKit& kit = App::GameLayerKit::Current();
        kit.InstallFairness = [](Platform::Ui::Element* layerRoot, Platform::Ui::Element* chrome,
                                 const std::string& slug) {
            // The context is made when a layer is opened, not when the hook is wired, so it
            // belongs to the application as it stands then.
            Fairness::FairnessShield::Install(layerRoot, chrome, slug, GameContext::ForApp().ForFairness());
        };
        kit.WatchBalance = &BalanceTrust::Watch;
        kit.SetBalanceTrust = &BalanceTrust::Set;
        kit.ApplyScreenBands = &ScreenBands::Apply;
        kit.MakeStageBackdrop = [] { return std::make_shared<Games::Live::StageBackdrop>(); };
    }

    // Brings the app up and opens the scene's game. The order matters: the token and the responder
    // come before Bootstrap, the hooks and the layout source before Open, and the sample's sheet
    // and board after it, once there is a layer to hold them. The replies the scene needs must
    // already be in Replies, except the session's, which is added here.
    void Start(const Scene& scene, const CaptureSize& size)
    {
        app.SetScreenSize({static_cast<float>(size.Width), static_cast<float>(size.Height)});
        // Limbo's kind is made known by hand, because no reply here lists the games and such a
        // request would get a 404.
        Models::GameSummary limbo;
        limbo.Slug = "limbo";
        limbo.Kind = "instant";
        Models::GameKinds::Remember(std::span<const Models::GameSummary>(&limbo, 1));
        // A stored token and an answer to the refresh together make the signed-in start. Without
        // them the storage is empty and a refresh would get a 404.
        if (scene.SignedIn) {
            storage->SaveRefreshToken("stored-refresh");
            Replies["/auth/refresh"] = Net::Testing::SessionJson("a", "r2", 7);
        }
        // Replies is read at each request, so an entry added later still counts.
        transport->SetResponder([this](const Platform::Net::HttpRequest& request) {
            // Matched on the end of the URL: a request for /fairness/seeds/rotate does not end
            // with /fairness/seeds, so the two entries never compete. A URL with a query string
            // would match neither.
            for (const auto& [suffix, body] : Replies)
                if (request.Url.ends_with(suffix)) return HttpResult::Answered(200, body);
            return HttpResult::Answered(404, R"({"error":"not_found","message":"none"})");
        });
        app.World().LoadScene("Main", [&](Platform::Host::World& world) {
            auto object = world.CreateObject("Shell");
            object->AddComponent<Platform::Host::DocumentView>()->SetDocument(
                Platform::Ui::UiDocument::Parse("<UI><VisualElement name=\"shell\"/></UI>", "Shell.xml"));
            shell = object->AddComponent<FakeShell>();
        });
        App::AppRoot::Bootstrap();
        // Start-up and its replies run out before the layer is opened: 157 frames of 16 ms, or
        // 2512 ms.
        Run(2500);

        WireKit();
        const auto sheet = Platform::Ui::StyleSheet::Parse(kScreenCss, "Sample.css");
        // The screen's title is the game's first word.
        std::string title = scene.Slug.substr(0, scene.Slug.find('_'));
        // The slug is cut at its first underscore, so crypto_prediction becomes CRYPTO; without
        // one, find gives npos and the whole slug is kept. The cast to unsigned char is needed
        // because toupper is undefined for negative values.
        for (char& c : title)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        std::string layout = kScreen;
        // The layout must go on holding the word KENO, in its title and nowhere earlier: find
        // takes the first match, and replace throws if there is none.
        layout.replace(layout.find("KENO"), 4, title);
        App::GameScreenRegistry::SetLayoutSourceForTests(
            [sheet, layout](std::string_view path) -> std::shared_ptr<const Platform::Ui::UiDocument> {
                // The chrome is the shipped one, read from the resources; any other path gets the
                // sample screen.
                if (path == App::GameScreenRegistry::ChromeResourcePath)
                    return Platform::Host::Resources::LoadDocument(
                        std::string(App::GameScreenRegistry::ResourceFolder) + std::string(path));
                // The resolver lets the sample's Style element pull in the shipped theme, where
                // its colour variables come from.
                return Platform::Ui::UiDocument::Parse(layout, "Sample.xml",
                                                       Platform::Host::Resources::TextResolver());
            });
        // A fatal failure here only leaves Start, so the caller has to look at HasFatalFailure
        // before it goes on.
        ASSERT_TRUE(App::GameScreenRegistry::SetScreen(scene.Slug, [](Platform::Host::GameObject&) {}));
        App::GameScreenRegistry::Open(scene.Slug);
        Layer = App::GameScreenRegistry::OpenLayerRoot();
        ASSERT_NE(Layer, nullptr);
        Layer->AddStyleSheet(sheet);
        FillBoard();
        Run(300);
    }

    // Eighty numbers, a few picked.
    void FillBoard()
    {
        // The board is empty in the layout and is filled here, after the layer is open.
        Element* board = Layer->Q<Element>("board");
        ASSERT_NE(board, nullptr);
        for (int n = 1; n <= 40; ++n) {
            auto ball = std::make_shared<Element>();
            ball->AddClass("sample__ball");
            // Lights 3, 10, 17 and each seventh number after, and 18 besides, so the picture has
            // two lit neighbours, 17 and 18.
            if (n % 7 == 3 || n == 18) ball->AddClass("sample__ball--on");
            auto label = std::make_shared<Label>(std::to_string(n));
            label->AddClass("sample__ball-text");
            ball->Add(label);
            board->Add(ball);
        }
    }

    void Frame(int64_t ms = 16)
    {
        // The clock moves first, so the frame runs at the new time.
        clock.Advance(ms);
        app.RunFrame();
    }
    void Run(int64_t ms)
    {
        // Whole frames only, so the time is rounded up: Run(300) makes 19 frames, which is 304 ms.
        for (int64_t spent = 0; spent < ms; spent += 16)
            Frame(16);
    }

    const Platform::Paint::Surface& Render(const CaptureSize& size)
    {
        // Each call replaces the surface, so the reference returned by an earlier call is no
        // longer valid. At scale 1 a layout unit is one pixel, and the size must be the one given
        // to Start.
        surface = std::make_unique<Platform::Paint::Surface>(size.Width, size.Height);
        (void)renderer.Render(app.Ui().PanelsInDrawOrder(), *surface, 1.0f);
        return *surface;
    }

    void TapVerify() const
    {
        auto* verify = Layer->Q<Platform::Ui::Button>("game-chrome-verify");
        ASSERT_NE(verify, nullptr);
        // Raises the event directly, without a pointer or a hit test, so the tap does not depend
        // on where the button lies or what covers it.
        verify->Clicked.Raise();
    }

    // Taps the sheet's button with this label.
    void TapInSheet(const std::string& caption) const
    {
        // Searches the whole layer, not just the sheet, and takes the first button whose first
        // label has exactly this text, so a changed caption has to be changed in the test as well.
        for (auto* button : Layer->Query<Platform::Ui::Button>()) {
            const auto* label = button->Q<Label>();
            if (label != nullptr && label->Text() == caption) {
                button->Clicked.Raise();
                // Leaves at once: the handler may change the tree, and the pointers in the list
                // are not used after that.
                return;
            }
        }
        ADD_FAILURE() << "no button " << text;
    }

    // The order of these members matters: text and clock are declared before app and renderer,
    // which are built from them, and so are also destroyed after them.
    std::shared_ptr<Platform::Paint::PangoTextMeasurer> text =
        std::make_shared<Platform::Paint::PangoTextMeasurer>();
    Platform::ManualClock clock;
    Platform::Host::Application app;
    Platform::Paint::PanelRenderer renderer{text};
    std::unique_ptr<Platform::Paint::Surface> surface;
    std::shared_ptr<Net::Testing::FakeTransport> transport = std::make_shared<Net::Testing::FakeTransport>();
    std::shared_ptr<Net::Testing::MemoryTokenStorage> storage =
        std::make_shared<Net::Testing::MemoryTokenStorage>();
    std::shared_ptr<FakeShell> shell;
    // From the end of a URL to the JSON body answered with status 200.
    std::map<std::string, std::string> Replies;
    // Not owned: it points into the layer the registry has open, and is null until Start has
    // opened one.
    Element* Layer = nullptr;
};

TEST_P(LayerCapture, LooksAsItsReference)
{
    const auto& [scene, size] = GetParam();
    ASSERT_TRUE(Platform::Host::Resources::Root()) << "no assets folder";
    // The replies are set before Start, because the app may already ask for them while it comes
    // up.
    Replies["/wallet/balance"] = R"({"balance":"2480.0000","currency":"INR"})";
    // The numbers fit the events raised below: 1042 is the round just settled, 1043 the open one
    // and the chain's next index.
    Replies["/fairness/chains/keno"] = R"({"gameSlug":"keno","chainId":4,"commitment":")" + kCommitment +
                                       R"(","length":10000,"nextIndex":1043})";
    Replies["/fairness/seeds"] = R"({"configured":true,"serverSeedHash":")" + kSeedHash +
                                 R"(","clientSeed":"lucky-tiger-42","nonce":17})";
    // The revealed part repeats the hash, client seed and nonce 17 of the seeds reply above, so
    // the sheet shows the very seed that was in use; the new one starts at nonce 0.
    Replies["/fairness/seeds/rotate"] =
        R"({"configured":true,"current":{"configured":true,"serverSeedHash":")" + kCommitment +
        R"(","clientSeed":"8c41d07e2b","nonce":0},"revealed":{)" + R"("serverSeed":")" + kRevealed +
        R"(","serverSeedHash":")" + kSeedHash + R"(","clientSeed":"lucky-tiger-42","nonce":17}})";
    Start(scene, size);
    if (HasFatalFailure()) return;
    // The test socket never connects, so the root's banner says "Reconnecting": true only of
    // the scene whose link is down.
    if (scene.LinkDown)
        BalanceTrust::Set(false);
    else if (auto* banner =
                 App::AppRoot::Current()->ModalLayer()->Q<Element>(Shell::ConnectionBanner::kLayerName))
        banner->Style().SetDisplay(Platform::Ui::Display::None);

    // The events are raised on the channel itself, so its listeners hear them without a socket.
    // They are raised in each scene and name keno, whatever game is open.
    Net::RealtimeChannel& rt = App::AppRoot::Current()->Socket()->Rt();
    rt.RoundOpen.Raise(Models::RoundOpenEvent::FromJson(
        Net::JsonValue::Parse(R"({"gameSlug":"keno","roundId":1043,"fairness":{"seedHash":")" + kSeedHash +
                              "\"}}"),
        0));
    rt.RoundSettled.Raise(Models::RoundSettledEvent::FromJson(
        Net::JsonValue::Parse(R"({"gameSlug":"keno","roundId":1042,"fairness":{"serverSeed":")" + kRevealed +
                              R"(","seedHash":")" + kCommitment + "\"}}"),
        0));

    // The 300 ms give the sheet time to come up before its button is looked for, and the 100 ms
    // let the rotation's reply arrive.
    if (scene.View != Sheet::None) {
        TapVerify();
        Run(300);
        if (scene.View == Sheet::Rotated) {
            TapInSheet("Rotate seed (reveals the current one)");
            Run(100);
        }
    }
    // Also run when no sheet is open, so each picture is taken after at least 704 ms of frames.
    Run(kSettledMs);

    // What must hold whatever the pixels.
    Element* bar = Layer->Q<Element>("game-chrome");
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(Layer->Q<Element>({}, "game-hero"), nullptr);
    // The sample's layout never sets this class itself: it shows that the bands hook ran on the
    // opened screen.
    EXPECT_TRUE(Layer->Q<Element>({}, "sample__stage")->HasClass("game-band--stage"));
    auto* amount = Layer->Q<Label>("balance-amount");
    ASSERT_NE(amount, nullptr);
    // The wallet's reply still says 2480, so the blank must come from the lost link and not from a
    // missing balance.
    if (scene.LinkDown) {
        EXPECT_EQ(amount->Text(), BalanceTrust::kBlank);
    }
    if (scene.View != Sheet::None) {
        Element* sheet = Layer->Q<Element>({}, "fairness");
        ASSERT_NE(sheet, nullptr);
        EXPECT_TRUE(sheet->HasClass("is-entered"));
        const auto panel = sheet->Q<Element>({}, "fairness__panel")->WorldBound();
        // The panel must lie within the screen's height; the half pixel at the bottom allows for
        // rounding in the layout.
        EXPECT_GE(panel.Y, 0.0f);
        EXPECT_LE(panel.Y + panel.Height, static_cast<float>(size.Height) + 0.5f);
    }

    // Painted last, after the checks on the tree, none of which stops the picture from being
    // compared when only an EXPECT has failed.
    const Platform::Paint::Surface& shot = Render(size);
    Platform::Testing::CheckAgainstReference(
        shot, ReferenceDir() / (std::string(scene.Name) + "-" + std::string(size.Tag) + ".png"));
}

std::vector<SceneAtSize> ScenesAtBothSizes()
{
    // Limbo serves the instant, dormant and rotated views; the dormant scene is the only one
    // without a sign-in.
    const std::vector<Scene> scenes{
        {"layer", "keno", true, false, Sheet::None},
        {"layer-link-down", "keno", true, true, Sheet::None},
        {"fairness-round", "keno", true, false, Sheet::Round},
        {"fairness-instant", "limbo", true, false, Sheet::Instant},
        {"fairness-dormant", "limbo", false, false, Sheet::Dormant},
        {"fairness-seated-arena", "ludo", true, false, Sheet::SeatedArena},
        {"fairness-crypto", "crypto_prediction", true, false, Sheet::Crypto},
        {"fairness-rotated", "limbo", true, false, Sheet::Rotated},
    };
    // Each scene is copied into its pairs, so the local list may go. Eight scenes at two sizes
    // make 16 tests and 16 references.
    std::vector<SceneAtSize> all;
    for (const Scene& scene : scenes)
        for (const CaptureSize& size : {Platform::Testing::kPhone, Platform::Testing::kTall})
            all.push_back({scene, size});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Scenes, LayerCapture, ::testing::ValuesIn(ScenesAtBothSizes()),
                         TestNames::From([](const SceneAtSize& s) {
                             // The size's tag is needed in the name: each scene comes twice, and
                             // test names in a suite must be unique.
                             return std::string(s.What.Name) + " " + std::string(s.Size.Tag);
                         }));

} // namespace
} // namespace Casino::Client::Framework
