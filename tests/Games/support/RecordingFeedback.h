#pragma once
// A table's feedback kept in the order it was asked for: each one-shot (its volume clamped as the
// sound service clamps it), each pulse that would reach the phone, each start and stop of the
// looping bed (a start while the bed plays only retunes it, as the service does). A test puts it
// in the screen's context; nothing process-wide is touched.

#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Haptics/HapticStrength.h"
#include "Feel/Sound/AudioService.h"
#include "Feel/Sound/GameSound.h"
#include "GameKit/Framework/GameContext.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::Testing {

class RecordingFeedback final : public Client::Feel::GameFeedback
{
public:
    enum class Kind
    {
        Sound,
        Pulse,
        LoopStart,
        LoopStop
    };
    struct Cue
    {
        Kind What;
        Client::Feel::GameSound Sound{};
        float Volume = 0;
        float Pitch = 0;
        int Strength = 0;
        int Pulses = 0;
    };

    void Play(Client::Feel::GameSound sound, float volume) override
    {
        Cues.push_back({Kind::Sound, sound, Client::Feel::AudioService::ClampVolume(volume)});
    }
    void StartLoop(Client::Feel::GameSound sound, float pitch, float volume) override
    {
        const bool starts = !_looping;
        _looping = true;
        _loop = {Kind::LoopStart, sound, Client::Feel::AudioService::ClampVolume(volume), pitch};
        if (starts) Cues.push_back(_loop);
    }
    void TuneLoop(float pitch, float volume) override
    {
        if (!_looping) return;
        _loop.Pitch = pitch;
        _loop.Volume = Client::Feel::AudioService::ClampVolume(volume);
    }
    void StopLoop() override
    {
        if (_looping) Cues.push_back({Kind::LoopStop});
        _looping = false;
    }
    void ArmOnFirstGesture(Platform::Ui::Element* root) override
    {
        if (root != nullptr) ++Armed;
    }
    void Vibrate(Client::Feel::HapticStrength strength, int32_t pulses) override
    {
        if (pulses <= 0 || strength == Client::Feel::HapticStrength::None) return;
        Cues.push_back({Kind::Pulse, {}, 0, 0, static_cast<int>(strength), pulses});
    }

    // The bed as it plays now (its sound, pitch and volume), or none.
    [[nodiscard]] bool Looping() const { return _looping; }
    [[nodiscard]] const Cue& Loop() const { return _loop; }

    // A sound's clip name without its folder ("bet-tick").
    [[nodiscard]] static std::string ClipName(Client::Feel::GameSound sound)
    {
        std::string name(Client::Feel::AudioService::ClipPathOf(sound));
        if (const auto slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
        return name.empty() ? std::string("?") : name;
    }
    [[nodiscard]] static std::string Level(float value)
    {
        char text[16];
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
        return text;
    }

    std::vector<Cue> Cues;
    int Armed = 0;

private:
    bool _looping = false;
    Cue _loop{Kind::LoopStart};
};

} // namespace Casino::Games::Testing
