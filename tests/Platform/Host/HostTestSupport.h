#pragma once

// A component that writes every lifecycle call into a shared journal ("name.Hook"), and the
// world and application fixtures the host's tests build on.

#include "Platform/Async/MainThread.h"
#include "Platform/Async/ManualClock.h"
#include "Platform/Audio/SilentAudioBackend.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Component.h"
#include "Platform/Host/Device.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Host/StartHooks.h"
#include "Platform/Host/Time.h"
#include "Platform/Host/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Host::Testing {

using Journal = std::vector<std::string>;

class Recorder : public Component
{
public:
    Recorder(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}

    // Runs inside the named hook, after it is written down.
    std::function<void()> OnAwake, OnStart, OnUpdate, OnEnabled, OnDisabled, OnDestroyed;

protected:
    void Awake() override { Note("Awake", OnAwake); }
    void OnEnable() override { Note("OnEnable", OnEnabled); }
    void Start() override { Note("Start", OnStart); }
    void Update() override { Note("Update", OnUpdate); }
    void OnDisable() override { Note("OnDisable", OnDisabled); }
    void OnDestroy() override { Note("OnDestroy", OnDestroyed); }
    void OnApplicationPause(bool paused) override
    {
        _journal.push_back(_name + ".Pause(" + (paused ? "true" : "false") + ")");
    }
    void OnApplicationFocus(bool focused) override
    {
        _journal.push_back(_name + ".Focus(" + (focused ? "true" : "false") + ")");
    }
    void OnApplicationQuit() override { _journal.push_back(_name + ".Quit"); }

private:
    void Note(const char* hook, const std::function<void()>& then)
    {
        _journal.push_back(_name + "." + hook);
        if (then) then();
    }

    Journal& _journal;
    std::string _name;
};

// Another component type, for the type queries.
class Marker : public Component
{
};

// A fresh world: the main-thread queue, the device and the start hooks' ran flag reset.
class HostTest : public ::testing::Test
{
protected:
    HostTest()
    {
        MainThread::ResetForTests();
        Device::ResetForTests();
        StartHooks::ResetForTests();
        Time::ResetForTests();
    }
    ~HostTest() override
    {
        Device::ResetForTests();
        StartHooks::ResetForTests();
        Time::ResetForTests();
    }

    std::shared_ptr<Recorder> AddRecorder(GameObject& object, std::string name)
    {
        return object.AddComponent<Recorder>(journal, std::move(name));
    }

    // The journal since the last Take, then empty.
    Journal Take() { return std::exchange(journal, {}); }

    Journal journal;
};

// An application on a manual clock with no sound, driven frame by frame.
class ApplicationTest : public HostTest
{
protected:
    ApplicationTest() : app(MakeOptions(clock)) {}

    static ApplicationOptions MakeOptions(ManualClock& clock)
    {
        ApplicationOptions options;
        options.TimeSource = &clock;
        options.AudioOutput = std::make_unique<Audio::SilentAudioBackend>();
        return options;
    }

    ManualClock clock;
    Application app;
};

} // namespace Platform::Host::Testing
