#pragma once
// What a table's presses and replies sound and feel like: a recording audio output under the
// sound service (armed, so every one-shot reaches it) and the phone's haptics class standing in
// on the desktop, each request kept in order. Construct it after the world's application; it
// puts the services back when it goes.

#include "Feel/Haptics/Haptics.h"
#include "Feel/Sound/AudioService.h"
#include "Feel/Sound/GameSound.h"
#include "Games/support/RecordingAudioBackend.h"
#include "Platform/Audio/AudioBackend.h"
#include "Platform/Host/HapticBridge.h"

#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::Testing {

struct PlayedSound
{
    Client::Feel::GameSound Sound;
    float Volume;
    friend bool operator==(const PlayedSound& a, const PlayedSound& b)
    {
        return a.Sound == b.Sound && std::fabs(a.Volume - b.Volume) < 1e-4f;
    }
    friend std::ostream& operator<<(std::ostream& out, const PlayedSound& s)
    {
        return out << "sound " << static_cast<int>(s.Sound) << " at " << s.Volume;
    }
};

struct PlayedHaptic
{
    int Strength;
    int Pulses;
    friend bool operator==(const PlayedHaptic&, const PlayedHaptic&) = default;
    friend std::ostream& operator<<(std::ostream& out, const PlayedHaptic& h)
    {
        return out << "haptic " << h.Strength << " x" << h.Pulses;
    }
};

// One row of a table's feedback: a button pressed (on an idle table, or with a hand in play),
// and the sounds and haptics that the press itself plays, in order.
struct FeedbackCase
{
    std::string Name;
    std::string Press;
    bool InHand = false;
    std::vector<PlayedSound> Sounds;
    std::vector<PlayedHaptic> Haptics;
    friend void PrintTo(const FeedbackCase& row, std::ostream* out) { *out << row.Name; }
};

inline constexpr PlayedHaptic kLightPulse{static_cast<int>(Client::Feel::HapticStrength::Light), 1};

class FeedbackRecorder
{
public:
    FeedbackRecorder()
    {
        Client::Feel::AudioService::ResetForTests();
        Client::Feel::AudioService::SetBackendForTests(_backend);
        Client::Feel::AudioService::Arm();
        Client::Feel::Haptics::ResetForTests();
        Platform::Host::HapticBridge::InstallForTests(true, [this](int strength, int pulses) {
            _haptics.push_back({strength, pulses});
        });
    }
    ~FeedbackRecorder()
    {
        Client::Feel::AudioService::ResetForTests();
        Client::Feel::Haptics::ResetForTests();
        Platform::Host::HapticBridge::ResetForTests();
    }
    FeedbackRecorder(const FeedbackRecorder&) = delete;
    FeedbackRecorder& operator=(const FeedbackRecorder&) = delete;

    // Forgets what was played so far (what opening the table played, say).
    void Clear()
    {
        _clips->clear();
        _haptics.clear();
    }
    // The one-shots in the order they were asked for, each named by the sound whose clip it is.
    [[nodiscard]] std::vector<PlayedSound> Sounds() const
    {
        std::vector<PlayedSound> sounds;
        for (const auto& [clip, volume] : *_clips)
            sounds.push_back({SoundOf(clip), volume});
        return sounds;
    }
    [[nodiscard]] const std::vector<PlayedHaptic>& Haptics() const { return _haptics; }

private:
    static Client::Feel::GameSound SoundOf(const std::shared_ptr<const Platform::Audio::AudioClip>& clip)
    {
        for (int32_t i = 0; i < Client::Feel::GameSoundCount; ++i) {
            const auto sound = static_cast<Client::Feel::GameSound>(i);
            if (clip && Client::Feel::AudioService::ClipOf(sound) == clip) return sound;
        }
        return static_cast<Client::Feel::GameSound>(-1);
    }

    using Clips = std::vector<std::pair<std::shared_ptr<const Platform::Audio::AudioClip>, float>>;
    std::shared_ptr<Clips> _clips = std::make_shared<Clips>();
    std::shared_ptr<RecordingAudioBackend> _backend = std::make_shared<RecordingAudioBackend>(
        [clips = _clips](std::shared_ptr<const Platform::Audio::AudioClip> clip, float volume) {
            clips->emplace_back(std::move(clip), volume);
        });
    std::vector<PlayedHaptic> _haptics;
};

} // namespace Casino::Games::Testing
