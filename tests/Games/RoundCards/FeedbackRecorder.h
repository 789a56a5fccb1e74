#pragma once

// The sound and haptics services pointed at one recorder, for the card tables' feedback tables:
// every clip of the sound set written silent to a scratch assets folder, the outputs armed over a
// recording backend, the phone's haptics class present and recording. Sounds and pulses land in
// one list in the order they were asked for, as "bet-tick 1.00" (the clip's name and its volume)
// and "light x1" (the strength and the pulses). Everything is put back afterwards.

#include "Client/Feel/Haptics/Haptics.h"
#include "Client/Feel/Sound/AudioService.h"
#include "Platform/Audio/AudioBackend.h"
#include "Platform/Audio/WavBuilder.h"
#include "Platform/Host/HapticBridge.h"
#include "Platform/Host/Resources.h"
#include "Platform/Store/StoredSettings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Casino::Games::RoundCards::Testing {

class FeedbackRecorder
{
public:
    FeedbackRecorder()
    {
        _dir = std::filesystem::temp_directory_path() /
               ("card-feedback-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(_dir / "GameAudio");
        namespace Wav = Platform::Audio::Testing;
        // Sixteen silent samples of 16-bit mono PCM.
        const auto silence = Wav::Shape(1, 1, Backend::kRate, 16, std::vector<std::byte>(32));
        for (const std::string_view path : Client::Feel::AudioService::ClipNames)
            EXPECT_TRUE(Wav::WriteWav(_dir / (std::string(path) + ".wav"), silence));
        Platform::StoredSettings::SetDirectoryForTests(_dir);
        Platform::Host::Resources::SetRoot(_dir);
        Client::Feel::AudioService::ResetForTests();
        Client::Feel::AudioService::SetBackendForTests(_backend);
        Client::Feel::AudioService::Arm();
        Platform::Host::HapticBridge::InstallForTests(true, [cues = _cues](int strength, int pulses) {
            static constexpr const char* kStrengths[] = {"none", "light", "medium", "heavy"};
            const char* word = strength >= 0 && strength <= 3 ? kStrengths[strength] : "?";
            cues->push_back(std::string(word) + " x" + std::to_string(pulses));
        });
        Client::Feel::Haptics::ResetForTests();
    }
    ~FeedbackRecorder()
    {
        Client::Feel::Haptics::ResetForTests();
        Platform::Host::HapticBridge::ResetForTests();
        Client::Feel::AudioService::ResetForTests();
        Platform::Host::Resources::SetRoot(std::nullopt);
        std::error_code ignored;
        std::filesystem::remove_all(_dir, ignored);
    }
    FeedbackRecorder(const FeedbackRecorder&) = delete;
    FeedbackRecorder& operator=(const FeedbackRecorder&) = delete;

    // What was asked since the last Take, in order; the list starts again empty.
    [[nodiscard]] std::vector<std::string> Take() { return std::exchange(*_cues, {}); }

private:
    using Cues = std::shared_ptr<std::vector<std::string>>;

    // Records each one-shot as its clip's name without the folder, and its volume.
    class Backend final : public Platform::Audio::AudioBackend
    {
    public:
        static constexpr int kRate = 8000;

        explicit Backend(Cues cues) : _cues(std::move(cues)) {}
        [[nodiscard]] std::string_view Name() const override { return "recording"; }
        [[nodiscard]] int OutputRate() const override { return kRate; }
        void PlayOneShot(std::shared_ptr<const Platform::Audio::AudioClip> clip, float volume) override
        {
            std::string name = clip ? clip->Name() : std::string("?");
            if (const auto slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
            char level[16];
            std::snprintf(level, sizeof level, " %.2f", static_cast<double>(volume));
            _cues->push_back(name + level);
        }
        void SetLoopClip(std::shared_ptr<const Platform::Audio::AudioClip> clip) override
        {
            _loop = std::move(clip);
        }
        void SetLoopPitch(float pitch) override { _pitch = pitch; }
        void SetLoopVolume(float volume) override { _volume = volume; }
        void PlayLoop() override { _playing = true; }
        void StopLoop() override { _playing = false; }
        [[nodiscard]] bool IsLoopPlaying() const override { return _playing; }
        [[nodiscard]] std::shared_ptr<const Platform::Audio::AudioClip> LoopClip() const override
        {
            return _loop;
        }
        [[nodiscard]] float LoopPitch() const override { return _pitch; }
        [[nodiscard]] float LoopVolume() const override { return _volume; }
        [[nodiscard]] std::size_t PlayingOneShotCount() const override { return 0; }

    private:
        Cues _cues;
        std::shared_ptr<const Platform::Audio::AudioClip> _loop;
        float _pitch = 1;
        float _volume = 0;
        bool _playing = false;
    };

    Cues _cues = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<Backend> _backend = std::make_shared<Backend>(_cues);
    std::filesystem::path _dir;
};

} // namespace Casino::Games::RoundCards::Testing
