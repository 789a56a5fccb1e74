#pragma once

// The sound and haptics services pointed at one recorder, for the card tables' feedback tables:
// every clip of the sound set written silent to a scratch assets folder, the outputs armed over a
// recording backend, the phone's haptics class present and recording. Sounds and pulses land in
// one list in the order they were asked for, as "bet-tick 1.00" (the clip's name and its volume)
// and "light x1" (the strength and the pulses). Everything is put back afterwards.

#include "Feel/Haptics/Haptics.h"
#include "Feel/Sound/AudioService.h"
#include "Games/support/RecordingAudioBackend.h"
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
        const auto silence =
            Wav::Shape(1, 1, Games::Testing::RecordingAudioBackend::kRate, 16, std::vector<std::byte>(32));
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

    // Each one-shot as its clip's name without the folder, and its volume.
    static void Note(const Cues& cues, const std::shared_ptr<const Platform::Audio::AudioClip>& clip,
                     float volume)
    {
        std::string name = clip ? clip->Name() : std::string("?");
        if (const auto slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
        char level[16];
        std::snprintf(level, sizeof level, " %.2f", static_cast<double>(volume));
        cues->push_back(name + level);
    }

    Cues _cues = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<Games::Testing::RecordingAudioBackend> _backend =
        std::make_shared<Games::Testing::RecordingAudioBackend>(
            [cues = _cues](std::shared_ptr<const Platform::Audio::AudioClip> clip, float volume) {
                Note(cues, clip, volume);
            });
    std::filesystem::path _dir;
};

} // namespace Casino::Games::RoundCards::Testing
