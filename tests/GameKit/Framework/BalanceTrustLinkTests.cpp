// Balance trust through a dropped realtime link, against the development server for real: the
// root's own REST client and socket, the link cut and held down by the server's loopback
// controls, the watched pill blanked while it is down and refilled from the server when it
// returns.

#include "App/AppRoot.h"
#include "App/AppTestSupport.h"
#include "App/GameLayerKit.h"
#include "Feel/Money/Money.h"
#include "GameKit/Framework/BalanceTrust.h"
#include "Models/Money.h"
#include "Models/Session.h"
#include "Net/Realtime/SocketClient.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Rest/ApiConfig.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/Panel.h"
#include "integration/support/DevServer.h"
#include "integration/support/PacedWait.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Casino::Client::Framework {
namespace {

using Platform::Ui::Element;
using Platform::Ui::Label;

// Network answers arrive in real time while the frames step the manual clock.
constexpr std::chrono::seconds kWaitBound{15};
constexpr int64_t kFrameMs = 16;

class TrustOverLink : public ::testing::Test
{
protected:
    TrustOverLink() : app(Options(clock)) {}

    void SetUp() override
    {
        if (auto why = Integration::DevServer::Unavailable()) GTEST_SKIP() << *why;
        server.Start();
        Platform::Clock::SetCurrent(&clock);
        Platform::Host::Device::ResetForTests();
        Platform::Host::StartHooks::ResetForTests();
        BalanceTrust::ResetForTests();
        App::GameLayerKit::ResetForTests();
        App::GameLayerKit::Current().SetBalanceTrust = &BalanceTrust::Set;
        Net::ApiConfigFields fields;
        fields.UseLocalhost = true;
        fields.LocalBaseUrl = server.Origin();
        Net::ApiConfig::SetActive(std::make_shared<Net::ApiConfig>(fields, "trust over the link"));
        App::AppRoot::SetServicesForTests({[storage = storage] { return storage; }, {}, {}});
        app.SetScreenSize({390, 844});
        app.World().LoadScene("Main", [&](Platform::Host::World& world) {
            auto object = world.CreateObject("Shell");
            object->AddComponent<Platform::Host::DocumentView>()->SetDocument(
                Platform::Ui::UiDocument::Parse("<UI><VisualElement name=\"shell\"/></UI>", "Shell.xml"));
            shell = object->AddComponent<App::Testing::FakeShell>();
        });
        App::AppRoot::Bootstrap();
        Frame();
        _panel.SetSize({390, 844});
    }

    void TearDown() override
    {
        app.Shutdown();
        App::AppRoot::SetServicesForTests({});
        Net::ApiConfig::SetActive(nullptr);
        App::GameLayerKit::ResetForTests();
        BalanceTrust::ResetForTests();
        Platform::Host::Device::ResetForTests();
        Platform::Clock::SetCurrent(nullptr);
        if (server.IsRunning()) (void)server.Stop();
    }

    static Platform::Host::ApplicationOptions Options(Platform::ManualClock& clock)
    {
        Platform::Host::ApplicationOptions options;
        options.TimeSource = &clock;
        options.AudioOutput = std::make_unique<Platform::Audio::SilentAudioBackend>();
        return options;
    }

    void Frame()
    {
        clock.Advance(kFrameMs);
        app.RunFrame();
    }

    bool WaitFor(const std::function<bool()>& done)
    {
        return Integration::WaitPaced(
            done, [this] { Frame(); }, std::chrono::milliseconds(kFrameMs), kWaitBound);
    }

    template <typename T> T Await(Platform::Task<T> task)
    {
        EXPECT_TRUE(WaitFor([&] { return task.IsCompleted(); })) << "no answer in time";
        return task.Result();
    }

    void Control(const std::string& path) { (void)Await(server.ControlAsync(path)); }

    App::AppRoot& Root() const { return *App::AppRoot::Current(); }

    Integration::DevServer server;
    Platform::ManualClock clock;
    Platform::Host::Application app;
    std::shared_ptr<Net::Testing::MemoryTokenStorage> storage =
        std::make_shared<Net::Testing::MemoryTokenStorage>();
    std::shared_ptr<App::Testing::FakeShell> shell;
    Platform::Ui::Panel _panel;
};

TEST_F(TrustOverLink, PillsBlankWhileTheLinkIsDownAndRefillFromTheServerWhenItReturns)
{
    (void)Await(Root().Api()->LoginAsync(std::string("player1"), std::string("secret123")));
    if (!Root().Socket()->IsConnected()) Root().Socket()->Connect();
    ASSERT_TRUE(WaitFor([&] { return Root().Socket()->IsConnected(); })) << server.ErrorOutput();

    // A game layer's pill, showing a figure the server has not confirmed.
    auto layer = std::make_shared<Element>();
    auto pill = std::make_shared<Element>();
    pill->SetName("balance-pill");
    auto amount = std::make_shared<Label>("7.00");
    amount->SetName("balance-amount");
    pill->Add(amount);
    layer->Add(pill);
    _panel.Root().Add(layer);
    BalanceTrust::Watch(layer.get());
    int restored = 0;
    const auto hold = BalanceTrust::Restored([&] { ++restored; });

    const std::string figure = Feel::Money::BalanceFigure(Await(Root().Api()->GetBalanceAsync()).Value());
    ASSERT_NE(figure, "7.00");
    const std::size_t trustBefore = shell->Trust.size();

    // Silenced first, so the dropped link cannot come straight back.
    Control("silent");
    Control("drop");
    ASSERT_TRUE(WaitFor([] { return !BalanceTrust::Trusted(); })) << "the root never lost trust";
    // The shell hears the same change in the same step. Read here, not searched for after
    // trustBefore: a re-authentication cycle that began before the drop may have taken trust
    // away already, and the drop then changes nothing.
    ASSERT_FALSE(shell->Trust.empty());
    EXPECT_FALSE(shell->Trust.back()) << "the shell's pill stayed trusted while the link was down";
    EXPECT_EQ(amount->Text(), BalanceTrust::kBlank);
    EXPECT_TRUE(pill->HasClass("is-loading"));
    EXPECT_EQ(restored, 0);

    // The sign-in's own reconnection with the player's token may still be under way on a loaded
    // machine, and go down and up once more after the link returns: what matters is where it ends.
    Control("resume");
    // So the whole end state is waited for at once: a link up and trusted, the pill refilled, and
    // the shell's own pill trusted again.
    ASSERT_TRUE(WaitFor([&] {
        return restored > 0 && BalanceTrust::Trusted() && amount->Text() == figure &&
               !pill->HasClass("is-loading") && Root().Socket()->IsConnected() && !shell->Trust.empty() &&
               shell->Trust.back();
    })) << "the link never came back and refilled the pill: "
        << amount->Text();
    ASSERT_GT(shell->Trust.size(), trustBefore);
}

} // namespace
} // namespace Casino::Client::Framework
