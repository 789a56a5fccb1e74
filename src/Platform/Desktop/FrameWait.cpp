#include "Platform/Desktop/FrameWait.h"

#include "Platform/Async/MainThread.h"
#include "Platform/Host/Application.h"

namespace Platform::Desktop {

int WaitForNextFrame(std::chrono::steady_clock::time_point nextFrame, Host::Application& app)
{
    int drains = 0;
    while (!app.QuitRequested() && std::chrono::steady_clock::now() < nextFrame &&
           MainThread::WaitForWork(nextFrame)) {
        MainThread::RunPending();
        ++drains;
    }
    return drains;
}

} // namespace Platform::Desktop
