#pragma once

// The sound service's small world: a backend that records what reaches it, an assets folder
// holding only the clips a test writes, a settings folder of its own, and a panel to press.

#include "Feel/Sound/AudioService.h"
#include "Platform/Audio/AudioBackend.h"
#include "Platform/Audio/WavBuilder.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/Resources.h"
#include "Platform/Store/StoreTestSupport.h"
#include "Platform/Store/StoredSettings.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Tree/Element.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Casino::Client::Feel::Testing {

// Keeps what the service asked of the output, with the device's own rules for the loop voice
// (the same clip changes nothing; a playing loop is not restarted). With Throws set every
// change throws, as a broken device would.
class RecordingAudioBackend final : public Platform::Audio::AudioBackend
{
public:
    struct OneShot
    {
        std::shared_ptr<const Platform::Audio::AudioClip> Clip;
        float Volume;
    };

    std::vector<OneShot> OneShots;
    int ClipChanges = 0; // the loop voice took a different clip
    int LoopStarts = 0;  // a stopped loop started from its beginning
    int LoopStopCalls = 0;
    bool Throws = false;

    [[nodiscard]] std::string_view Name() const override { return "recording"; }
    [[nodiscard]] int OutputRate() const override { return kRate; }
    void PlayOneShot(std::shared_ptr<const Platform::Audio::AudioClip> clip, float volume) override
    {
        Fail();
        OneShots.push_back({std::move(clip), volume});
    }
    void SetLoopClip(std::shared_ptr<const Platform::Audio::AudioClip> clip) override
    {
        Fail();
        if (clip == _clip) return;
        _clip = std::move(clip);
        ++ClipChanges;
    }
    void SetLoopPitch(float pitch) override
    {
        Fail();
        _pitch = pitch;
    }
    void SetLoopVolume(float volume) override
    {
        Fail();
        _volume = volume;
    }
    void PlayLoop() override
    {
        Fail();
        if (_playing) return;
        _playing = true;
        ++LoopStarts;
    }
    void StopLoop() override
    {
        Fail();
        ++LoopStopCalls;
        _playing = false;
    }
    [[nodiscard]] bool IsLoopPlaying() const override { return _playing; }
    [[nodiscard]] std::shared_ptr<const Platform::Audio::AudioClip> LoopClip() const override
    {
        return _clip;
    }
    [[nodiscard]] float LoopPitch() const override { return _pitch; }
    [[nodiscard]] float LoopVolume() const override { return _volume; }
    [[nodiscard]] std::size_t PlayingOneShotCount() const override { return 0; }

private:
    static constexpr int kRate = 48'000;
    static constexpr float kUnset = -1.0f; // tells "never set" from any value the service sends

    void Fail() const
    {
        if (Throws) throw std::runtime_error("device gone");
    }

    std::shared_ptr<const Platform::Audio::AudioClip> _clip;
    float _pitch = kUnset;
    float _volume = kUnset;
    bool _playing = false;
};

// A fresh service over a recording backend, an empty assets folder and an empty settings
// store; everything is put back afterwards.
class SoundTest : public ::testing::Test
{
protected:
    SoundTest()
    {
        AudioService::ResetForTests();
        Platform::StoredSettings::SetDirectoryForTests(settings.Path());
        Platform::Host::Resources::SetRoot(assets.Path());
        AudioService::SetBackendForTests(backend);
        panel.SetSize({kPanelSize, kPanelSize});
        panel.Root().SetLayout({0, 0, kPanelSize, kPanelSize});
    }
    ~SoundTest() override
    {
        AudioService::ResetForTests();
        Platform::Host::Resources::SetRoot(std::nullopt);
    }

    // A tiny valid clip for sound under the assets folder.
    void WriteClip(GameSound sound)
    {
        namespace T = Platform::Audio::Testing;
        const std::vector<std::byte> bytes =
            T::BuildWav(T::Shape(1, 1, 8000, 16, T::Pcm16({0, 1000, -1000, 0})));
        WriteAsset(sound, std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    void WriteAsset(GameSound sound, const std::string& contents)
    {
        const std::filesystem::path file =
            assets.Path() / (std::string(AudioService::ClipPathOf(sound)) + ".wav");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << contents;
    }
    static void StoreSoundSetting(int value)
    {
        Platform::StoredSettings::Shared().SetInt(AudioService::kSettingKey, value);
    }

    // A laid-out child of the panel's root, so presses can be aimed at it.
    std::shared_ptr<Platform::Ui::Element> AddBox(Platform::Ui::Element& parent, Platform::Ui::Rect layout)
    {
        auto box = std::make_shared<Platform::Ui::Element>();
        box->SetLayout(layout);
        parent.Add(box);
        return box;
    }
    bool Press(Platform::Ui::Vec2 at)
    {
        Platform::Ui::PointerDownEvent down;
        return panel.DispatchPointer(down, at);
    }

    static constexpr float kPanelSize = 400;

    Platform::Testing::TempDirectory settings;
    Platform::Testing::TempDirectory assets;
    std::shared_ptr<RecordingAudioBackend> backend = std::make_shared<RecordingAudioBackend>();
    Platform::Ui::Panel panel;
    Platform::LogCapture log;
};

} // namespace Casino::Client::Feel::Testing
