#pragma once
// The small world of an instant card table's tests: an application on the manual clock (no
// sound, no app root) holding one game layer built from the shipped layout, with the screen on the
// test's scripted client and an offline context (no session, demo play off, a gate that lets every
// deal pass, a wallet) on the same clock. Beyond the platform's clock and device, which the world's
// own application sets, the screen reads nothing process-wide, so the world resets nothing. Each
// game's world derives from it, adds its replies and its own steps, and calls OpenLayer from its
// Open.

#include "Feel/Motion/MotionTokens.h"
#include "GameKit/Framework/BalanceTrust.h"
#include "GameKit/Framework/GameContext.h"
#include "Platform/Async/MainThread.h"
#include "Platform/Async/ManualClock.h"
#include "Platform/Audio/SilentAudioBackend.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/DocumentView.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Host/Resources.h"
#include "Platform/Host/World.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/TemplateContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Casino::Games::Testing {

// The process's balance trust set one way for a test, to show that a screen asks its context
// instead; trusted again when the test ends, as when the app's realtime link returns.
class ProcessBalanceTrust
{
public:
    explicit ProcessBalanceTrust(bool trusted) { Client::Framework::BalanceTrust::Set(trusted); }
    ~ProcessBalanceTrust() { Client::Framework::BalanceTrust::Set(true); }
    ProcessBalanceTrust(const ProcessBalanceTrust&) = delete;
    ProcessBalanceTrust& operator=(const ProcessBalanceTrust&) = delete;
};

template <class TScreen, class TClient> class GameLayerWorld : public ::testing::Test
{
protected:
    // A measurer set here (a capture's real text) replaces the app's default one.
    explicit GameLayerWorld(std::shared_ptr<Platform::Ui::ITextMeasurer> measurer = nullptr)
        : app(Options(clock, std::move(measurer)))
    {
        Platform::Clock::SetCurrent(&clock);
        app.SetScreenSize({390, 844});
    }
    ~GameLayerWorld() override
    {
        app.Shutdown();
        for (int round = 0; round < 8 && Platform::MainThread::RunPending() > 0; ++round) {
        }
        Platform::Clock::SetCurrent(nullptr);
    }

    static Platform::Host::ApplicationOptions Options(Platform::ManualClock& clock,
                                                      std::shared_ptr<Platform::Ui::ITextMeasurer> measurer)
    {
        Platform::Host::ApplicationOptions options;
        options.TimeSource = &clock;
        options.TextMeasurer = std::move(measurer);
        options.AudioOutput = std::make_unique<Platform::Audio::SilentAudioBackend>();
        return options;
    }

    // The layer with the screen on the scripted client, run until the screen has started; the
    // motion tokens read as the screen reads them, to know how long its moves run.
    void OpenLayer()
    {
        ASSERT_TRUE(Platform::Host::Resources::Root()) << "no assets folder";
        layer = app.World().CreateObject("Game:" + std::string(TScreen::kSlug));
        auto view = layer->template AddComponent<Platform::Host::DocumentView>();
        view->SetDocument(Platform::Host::Resources::LoadDocument("UI/" + std::string(TScreen::kLayoutPath)),
                          1);
        screen = layer->template AddComponent<TScreen>(context);
        screen->UseClient(client);
        motion = std::make_shared<Client::Feel::MotionTokens>(Root());
        motion->ResolveWhenReady([] {});
        for (int i = 0; i < 10 && !screen->Started(); ++i)
            Frame();
        ASSERT_TRUE(screen->Started());
        ASSERT_TRUE(motion->IsResolved());
    }

    static Client::Framework::GameContext OfflineOn(Platform::ManualClock& clock)
    {
        Client::Framework::GameContext offline = Client::Framework::GameContext::Offline();
        offline.Clock = &clock;
        return offline;
    }

    void Frame(int64_t ms = 16)
    {
        clock.Advance(ms);
        app.RunFrame();
    }
    void Run(int64_t ms)
    {
        for (int64_t spent = 0; spent < ms; spent += 16)
            Frame(16);
    }

    [[nodiscard]] Platform::Ui::Element* Root() const
    {
        auto view = layer->template GetComponent<Platform::Host::DocumentView>();
        return view->Root()->template Q<Platform::Ui::Element>(TScreen::kRootName);
    }
    [[nodiscard]] Platform::Ui::Element* Find(std::string_view name) const
    {
        return Root()->template Q<Platform::Ui::Element>(name);
    }
    [[nodiscard]] std::string Text(std::string_view name) const
    {
        const auto* label = Root()->template Q<Platform::Ui::Label>(name);
        return label != nullptr ? label->Text() : std::string("<missing ") + std::string(name) + ">";
    }
    [[nodiscard]] bool Has(std::string_view name, std::string_view cls) const
    {
        return Find(name)->HasClass(cls);
    }
    void Press(std::string_view name) const
    {
        Root()->template Q<Platform::Ui::Button>(name)->Clicked.Raise();
    }
    [[nodiscard]] bool Enabled(std::string_view name) const { return Find(name)->EnabledSelf(); }
    // A style duration in whole milliseconds, never zero.
    [[nodiscard]] static int64_t Ms(float v)
    {
        return std::max<int64_t>(1, static_cast<int64_t>(std::lround(v)));
    }
    [[nodiscard]] int64_t FastMs() const { return Ms(motion->FastMs()); }
    [[nodiscard]] int64_t NormalMs() const { return Ms(motion->NormalMs()); }
    [[nodiscard]] int64_t RevealMs() const { return Ms(motion->RevealMs()); }

    Platform::ManualClock clock;
    Platform::Host::Application app;
    std::shared_ptr<TClient> client = std::make_shared<TClient>();
    // What the screen is handed as it attaches; a test may change it before OpenLayer.
    Client::Framework::GameContext context = OfflineOn(clock);
    std::shared_ptr<Platform::Host::GameObject> layer;
    std::shared_ptr<TScreen> screen;
    std::shared_ptr<Client::Feel::MotionTokens> motion;
};

} // namespace Casino::Games::Testing
