#pragma once

// The world of one frame test: a manual clock in force, a UI with one panel to open sheets on,
// and every static of the frame (and of the shell kit it uses) reset before and after.

#include "App/Frame/AppLifecycle.h"
#include "App/Frame/AppServices.h"
#include "App/Frame/ExitConfirm.h"
#include "App/Frame/ModalStack.h"
#include "App/Frame/OpenPlay.h"
#include "App/Frame/SheetStyles.h"
#include "Platform/Async/Clock.h"
#include "Platform/Async/MainThread.h"
#include "Platform/Async/ManualClock.h"
#include "Platform/Host/Device.h"
#include "Platform/Host/Time.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Documents/UiSystem.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/TapKit.h"
#include "Platform/Ui/Tree/Element.h"
#include "ShellKit/ReduceMotion.h"
#include "ShellKit/SafeArea.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::App::Testing {

inline void ResetFrameStatics()
{
    ModalStack::ResetForTests();
    OpenPlay::ResetForTests();
    ExitConfirm::ResetForTests();
    AppLifecycle::ResetForTests();
    AppServices::ResetForTests();
    Shell::SafeArea::ResetForTests();
    Shell::ReduceMotion::ResetForTests();
    Platform::Host::Device::ResetForTests();
    Platform::Host::Time::ResetForTests();
    Platform::MainThread::ResetForTests();
}

class FrameWorld
{
public:
    FrameWorld()
    {
        ResetFrameStatics();
        Platform::Clock::SetCurrent(&clock);
        _ui.SetScreenSize({390, 844});
        _panel = _ui.CreatePanel();
    }
    ~FrameWorld()
    {
        ResetFrameStatics();
        Platform::Clock::SetCurrent(nullptr);
    }
    FrameWorld(const FrameWorld&) = delete;
    FrameWorld& operator=(const FrameWorld&) = delete;

    [[nodiscard]] Platform::Ui::Element& Root() { return _panel->Root(); }

    // A bare sheet root on the panel, as any sheet owner would add one.
    std::shared_ptr<Platform::Ui::Element> AddSheet(std::string name)
    {
        auto sheet = std::make_shared<Platform::Ui::Element>();
        sheet->SetName(std::move(name));
        Root().Add(sheet);
        return sheet;
    }

    // Time moves by ms; due timers and the panel's schedulers run at the new time.
    void Advance(int64_t ms)
    {
        clock.Advance(ms);
        (void)Platform::MainThread::RunPending();
        _ui.Update(clock.ElapsedMs());
    }
    void AdvanceSeconds(double seconds) { Advance(static_cast<int64_t>(seconds * 1000.0 + 0.5)); }

    template <typename T = Platform::Ui::Element> T* Find(std::string_view name) { return Root().Q<T>(name); }

    Platform::ManualClock clock;

private:
    Platform::Ui::UiSystem _ui;
    std::shared_ptr<Platform::Ui::Panel> _panel;
};

using Platform::Testing::Click;
using Platform::Testing::Press;

// The root's services as a test scripts them: a realtime link with a given heartbeat (none: no
// socket), a shell or none, and every call recorded.
class FakeServices final : public IAppServices
{
public:
    std::optional<float> Heartbeat;
    bool HasShell = true;
    Platform::Ui::Element* Layer = nullptr;
    std::vector<std::string> SocketResyncs;
    int ScreenResyncs = 0;

    [[nodiscard]] std::optional<float> SocketHeartbeatSeconds() const override { return Heartbeat; }
    void ResyncSocket(std::string_view reason) override { SocketResyncs.emplace_back(reason); }
    bool ResyncActiveScreen() override
    {
        if (!HasShell) return false;
        ++ScreenResyncs;
        return true;
    }
    [[nodiscard]] Platform::Ui::Element* ModalLayer() const override { return Layer; }
};

} // namespace Casino::App::Testing
