#pragma once

namespace Platform::Host {

class Application;

// The window side's first step of every frame: drain the OS events and hand them on, input to
// app.Ui(), the back key to Device::PressBack(), size changes to app.SetScreenSize(),
// pause and focus to app.SignalPause / SignalFocus, a close request to app.Quit().
class IEventSource
{
public:
    virtual ~IEventSource() = default;
    virtual void PumpEvents(Application& app) = 0;
};

} // namespace Platform::Host
