#include "Boot/StartupReport.h"

#include "App/AppRoot.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Host/World.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>

namespace Casino::Boot {

namespace {

int64_t UnixMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

void StartupReport::InstallIfAsked()
{
    const char* asked = std::getenv(std::string(kVariable).c_str());
    auto* app = Platform::Host::Application::Current();
    if (asked == nullptr || *asked == '\0' || app == nullptr) return;
    auto object = app->World().CreateObject(std::string(kObjectName));
    object->SetPersistent(true);
    object->AddComponent<StartupReport>();
}

void StartupReport::Update()
{
    // A frame's Update runs before its paint: the frame before this one has been presented.
    ++_frames;
    // It counts frames, and a still screen runs none: ask for each next one until it reports.
    if (auto* app = Platform::Host::Application::Current()) app->RequestFrame();
    if (_frames == 2 && !_firstReported) {
        _firstReported = true;
        std::cout << "startup first-frame-unix-ms " << UnixMs() << std::endl;
    }
    App::AppRoot* root = App::AppRoot::Current();
    if (_shellSeenAt < 0 && root != nullptr && root->CurrentScreen() == App::AppScreen::Shell)
        _shellSeenAt = _frames;
    if (_shellSeenAt >= 0 && _frames == _shellSeenAt + 1) {
        std::cout << "startup shell-frame-unix-ms " << UnixMs() << std::endl;
        if (auto* app = Platform::Host::Application::Current()) app->Quit();
    }
}

} // namespace Casino::Boot
