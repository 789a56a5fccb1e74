/*
 * Plays one-shot sounds and a single loop from one process-wide state. A first pointer press, or a
 * direct call to Arm, builds the host and its two outputs; until then requests to play return
 * silently. Play and StartLoop check the setting, then the armed state, then get the clip from
 * ClipOf and hand it to their output. The state has no lock, so calls must stay on one thread.
 */
#include "Feel/Sound/AudioService.h"

#include "Feel/Sound/AudioHost.h"
#include "Feel/Sound/LoopOutput.h"
#include "Feel/Sound/OneShotOutput.h"
#include "Platform/Audio/Mixer.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Resources.h"
#include "Platform/Store/StoredSettings.h"
#include "Platform/Ui/Tree/Element.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace Casino::Client::Feel {

namespace {

// Process-wide state, in the order the service keeps it.
struct State
{
    std::map<GameSound, std::shared_ptr<const Platform::Audio::AudioClip>> Clips;
    // Sounds whose load failed, kept so that later requests neither load nor warn again.
    std::set<GameSound> Missing;
    // The outputs refer to the host: declared after it, they are destroyed before it.
    std::unique_ptr<AudioHost> Host;
    std::unique_ptr<OneShotOutput> OneShot;
    std::unique_ptr<LoopOutput> Loop;
    bool Armed = false;
    // Empty until the first read; after that a changed stored setting goes unnoticed until
    // ResetForTests.
    std::optional<bool> EnabledSetting;
    std::shared_ptr<Platform::Audio::AudioBackend> TestBackend;

    void DropOutputs()
    {
        // The host goes last because both outputs refer to it.
        Loop.reset();
        OneShot.reset();
        Host.reset();
    }
};

State& Service()
{
    // Lives as long as the process; its outputs reach the backend only through calls, so
    // tearing it down at exit touches no device.
    static State state;
    return state;
}

Platform::Audio::AudioBackend* CurrentBackend()
{
    State& state = Service();
    // A test backend wins over the application's. With neither the result is null, which makes the
    // AudioHost constructor throw and Arm fail.
    if (state.TestBackend) return state.TestBackend.get();
    Platform::Host::Application* application = Platform::Host::Application::Current();
    return application != nullptr ? &application->Audio() : nullptr;
}

} // namespace

std::string_view AudioService::ClipPathOf(GameSound sound)
{
    // Must come before the array access: a cast value of 29 would index past the last entry.
    if (!IsGameSound(sound)) return {};
    return ClipNames[static_cast<std::size_t>(sound)];
}

bool AudioService::Enabled()
{
    State& state = Service();
    if (!state.EnabledSetting) {
        try {
            state.EnabledSetting =
                Platform::StoredSettings::Shared().GetInt(kSettingKey, kSettingDefault) != 0;
        } catch (...) {
            // The fallback is cached too, so a failing read is not repeated on every play.
            state.EnabledSetting = true;
        }
    }
    return *state.EnabledSetting;
}

void AudioService::ArmOnFirstGesture(Platform::Ui::Element* root)
{
    if (root == nullptr || Service().Armed) return;
    // The handler lives on root, so root is alive whenever it runs.
    auto id = std::make_shared<Platform::Ui::CallbackId>(0);
    *id = root->RegisterCallback<Platform::Ui::PointerDownEvent>(
        [root, id](Platform::Ui::PointerDownEvent&) {
            root->UnregisterCallback(*id);
            // Another root may have armed the service already; Arm then returns at once and this
            // root has merely lost its handler.
            Arm();
        },
        Platform::Ui::TrickleDown::Yes);
}

void AudioService::Arm()
{
    State& state = Service();
    if (state.Armed) return;
    try {
        // Built before the outputs, which take a reference to it.
        state.Host = std::make_unique<AudioHost>(std::string(kHostName), CurrentBackend);
        state.OneShot = std::make_unique<OneShotOutput>(*state.Host);
        state.Loop = std::make_unique<LoopOutput>(*state.Host);
        // Set only after all three objects exist, so a throw on the way cannot leave a half-built
        // service marked as armed.
        state.Armed = true;
    } catch (...) {
        // If the loop output throws, the host and the one-shot output already exist; dropping them
        // lets a later Arm start from nothing.
        state.DropOutputs();
        state.Armed = false;
    }
}

bool AudioService::IsArmed()
{
    return Service().Armed;
}

std::shared_ptr<const Platform::Audio::AudioClip> AudioService::ClipOf(GameSound sound)
{
    State& state = Service();
    if (const auto found = state.Clips.find(sound); found != state.Clips.end()) return found->second;
    if (state.Missing.contains(sound)) return nullptr;
    const std::string_view path = ClipPathOf(sound);
    std::shared_ptr<const Platform::Audio::AudioClip> clip;
    if (!path.empty()) {
        try {
            clip = Platform::Host::Resources::LoadAudioClip(path);
        } catch (...) {
            clip = nullptr;
        }
    }
    // An empty path, a null result and a throwing load all end here and are treated alike.
    if (!clip) {
        state.Missing.insert(sound);
        Platform::Log::Warning("[audio] clip missing: " + std::string(path) + " — staying silent.");
        return nullptr;
    }
    // The map shares ownership with the caller, so a loaded clip stays in memory until
    // ResetForTests.
    state.Clips.emplace(sound, clip);
    return clip;
}

float AudioService::ClampVolume(float volume)
{
    // The mixer's own rule, so what the service asks for is what the device would play.
    return Platform::Audio::Mixer::ClampVolume(volume);
}

void AudioService::Play(GameSound sound, float volume)
{
    // Checked before ClipOf, so with sound off no clip is loaded and no missing one is reported.
    if (!Enabled()) return;
    State& state = Service();
    if (!state.Armed || !state.OneShot) return;
    try {
        std::shared_ptr<const Platform::Audio::AudioClip> clip = ClipOf(sound);
        if (!clip) return;
        state.OneShot->PlayOneShot(std::move(clip), ClampVolume(volume));
    } catch (...) {
        // Sound never breaks a game flow.
    }
}

void AudioService::PlayWin(HeatTier tier)
{
    if (!IsHeatTier(tier)) return;
    const WinSounds& sounds = WinSoundsOf[static_cast<std::size_t>(tier)];
    // Each sound goes through Play by itself, so a missing clip for one does not silence the
    // other.
    Play(sounds.First.Sound, sounds.First.Volume);
    if (sounds.Second) Play(sounds.Second->Sound, sounds.Second->Volume);
}

void AudioService::StartLoop(GameSound sound, float pitch, float volume)
{
    if (!Enabled()) return;
    State& state = Service();
    if (!state.Armed || !state.Loop) return;
    try {
        std::shared_ptr<const Platform::Audio::AudioClip> clip = ClipOf(sound);
        if (!clip) return;
        LoopOutput& loop = *state.Loop;
        // Compares pointers, which works because ClipOf returns the same cached object each time
        // for a sound.
        if (loop.Clip() != clip) loop.SetClip(std::move(clip));
        // Pitch and volume are set before Play, so a loop that was stopped does not start with its
        // earlier values.
        loop.SetPitch(pitch);
        loop.SetVolume(ClampVolume(volume));
        if (!loop.IsPlaying()) loop.Play();
    } catch (...) {
        // Sound never breaks a game flow.
    }
}

void AudioService::TuneLoop(float pitch, float volume)
{
    State& state = Service();
    if (!state.Armed || !state.Loop) return;
    try {
        // Also false when the backend has gone, so nothing is tuned then.
        if (!state.Loop->IsPlaying()) return;
        state.Loop->SetPitch(pitch);
        state.Loop->SetVolume(ClampVolume(volume));
    } catch (...) {
        // Sound never breaks a game flow.
    }
}

void AudioService::StopLoop()
{
    State& state = Service();
    if (!state.Armed || !state.Loop) return;
    try {
        state.Loop->Stop();
    } catch (...) {
        // Sound never breaks a game flow.
    }
}

void AudioService::SetBackendForTests(std::shared_ptr<Platform::Audio::AudioBackend> backend)
{
    // The host looks the backend up on each use, so a swap also reaches a service that is already
    // armed.
    Service().TestBackend = std::move(backend);
}

void AudioService::ResetForTests()
{
    State& state = Service();
    state.DropOutputs();
    state.Armed = false;
    state.EnabledSetting.reset();
    state.Clips.clear();
    state.Missing.clear();
    state.TestBackend.reset();
}

} // namespace Casino::Client::Feel
