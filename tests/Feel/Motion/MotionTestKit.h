/*
 * Gives the motion tests a timing sheet with known durations, a panel whose clock is moved by
 * hand, and recorders in place of real sound and vibration. A test adds a sheet to the panel,
 * steps time through PanelWorld and reads what the update produced. FeelRecorders redirects
 * process-wide services while it lives, and what they play or pulse is read from its public
 * members. Its destructor resets those services for everyone, so two of them must not overlap in
 * time.
 */
#pragma once

#include "Feel/Haptics/Haptics.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Sound/AudioService.h"
#include "Platform/Audio/AudioBackend.h"
#include "Platform/Audio/WavBuilder.h"
#include "Platform/Host/AssetsRoot.h"
#include "Platform/Host/HapticBridge.h"
#include "Platform/Host/Resources.h"
#include "Platform/Store/StoredSettings.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Style/StyleSheet.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Casino::Client::Feel::MotionTest {

// Distinct durations per token, so a token read from the wrong probe shows.
inline constexpr std::string_view kTimingSheet = R"(
.timing { display: none; position: absolute; }
.timing--instant { transition-duration: 10ms; }
.timing--fast { transition-duration: 100ms; }
.timing--normal { transition-duration: 200ms; }
.timing--slow { transition-duration: 0.4s; }
.timing--reveal { transition-duration: 500ms; }
.timing--celebrate { transition-duration: 1000ms; }
.timing--spring { transition-duration: 300ms; }
.timing--spring-slow { transition-duration: 600ms; }
)";
// What the sheet above must read as, in milliseconds; change both together. The sheet gives slow
// as 0.4s, so 400 here also covers the conversion from seconds.
inline constexpr float kInstantMs = 10;
inline constexpr float kFastMs = 100;
inline constexpr float kNormalMs = 200;
inline constexpr float kSlowMs = 400;
inline constexpr float kRevealMs = 500;
inline constexpr float kCelebrateMs = 1000;
inline constexpr float kSpringMs = 300;
inline constexpr float kSpringSlowMs = 600;

// The text of a shipped asset (the source tree's assets folder).
inline std::string AssetText(std::string_view relative)
{
    // Without an assets folder the result is empty, and a file that can't be opened ends the same
    // way because its stream yields no characters. Callers have to check for empty text before
    // they parse it.
    const auto root = Platform::Host::AssetsRoot::Find();
    if (!root) return {};
    std::ifstream in(*root / std::filesystem::path(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A 400 x 800 panel updated at explicit times.
class PanelWorld
{
public:
    PanelWorld() { panel.SetSize({kWidth, kHeight}); }

    void UseSheet(std::string_view css, std::string_view name = "test.css")
    {
        panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(css, name));
    }
    // Takes an absolute time and runs one update there, while Advance counts from the last one:
    // At(32) and then Advance(16) updates at 48. Styles and layout changed by a test show up after
    // such a call.
    void At(int64_t ms)
    {
        nowMs = ms;
        panel.Update(nowMs);
    }
    void Advance(int64_t ms) { At(nowMs + ms); }
    // Splits the class list at spaces and adds the words in order, skipping the empty ones that
    // doubled or leading spaces leave. "mult is-live" gives the element two classes; an empty list
    // gives it none.
    template <typename T = Platform::Ui::Element>
    std::shared_ptr<T> Add(Platform::Ui::Element& parent, std::string_view classes = {})
    {
        auto e = std::make_shared<T>();
        std::string_view rest = classes;
        while (!rest.empty()) {
            const auto space = rest.find(' ');
            const auto word = rest.substr(0, space);
            if (!word.empty()) e->AddClass(word);
            // The last word has no space after it, so the rest must be emptied by hand. Without
            // that case npos + 1 would wrap to 0 and the loop would take the same word forever.
            rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
        }
        parent.Add(e);
        return e;
    }
    Platform::Ui::Element& Root() { return panel.Root(); }

    static constexpr float kWidth = 400;
    static constexpr float kHeight = 800;
    Platform::Ui::Panel panel;
    int64_t nowMs = 0;
};

// Records every one-shot the sound service hands to its backend.
class RecordingAudioBackend final : public Platform::Audio::AudioBackend
{
public:
    struct Shot
    {
        std::string Clip;
        float Volume;
    };
    std::vector<Shot> Shots;

    [[nodiscard]] std::string_view Name() const override { return "recording"; }
    [[nodiscard]] int OutputRate() const override { return kRate; }
    void PlayOneShot(std::shared_ptr<const Platform::Audio::AudioClip> clip, float volume) override
    {
        // A null clip is still recorded, under an empty name, so the number of shots matches the
        // number of calls.
        Shots.push_back({clip ? clip->Name() : std::string(), volume});
    }
    // The loop calls just store what the getters give back. They don't depend on one another:
    // PlayLoop reports playing even with no clip set, and a new clip leaves the playing flag
    // alone.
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
    // Recorded shots count as finished at once, so this stays 0 however many are in Shots.
    [[nodiscard]] std::size_t PlayingOneShotCount() const override { return 0; }

    // The scratch clips are written at this rate too, so clip and output rates agree.
    static constexpr int kRate = 8000;

private:
    std::shared_ptr<const Platform::Audio::AudioClip> _loop;
    float _pitch = 1;
    float _volume = 0;
    bool _playing = false;
};

// The sound and haptics services pointed at recorders: win clips written to a scratch assets
// folder, the outputs armed over a recording backend, the haptics class present and recording.
class FeelRecorders
{
public:
    struct Pulse
    {
        int Strength;
        int Pulses;
    };

    // The order matters: the clips are on disk and the resource root points at them before the
    // service is armed, and the recording backend goes in between the reset and Arm.
    FeelRecorders()
    {
        // The object's address in the folder name keeps two fixtures that live in one process
        // apart.
        _dir = std::filesystem::temp_directory_path() /
               ("feel-motion-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(_dir / "GameAudio");
        namespace Wav = Platform::Audio::Testing;
        // Sixteen silent samples of 16-bit mono PCM (two bytes each).
        const auto silence = Wav::Shape(1, 1, RecordingAudioBackend::kRate, 16, std::vector<std::byte>(32));
        for (const std::string_view clip :
             {"win-small", "win-chime", "coin-shimmer", "coin-shower", "win-big"})
            EXPECT_TRUE(Wav::WriteWav(_dir / "GameAudio" / (std::string(clip) + ".wav"), silence));
        Platform::StoredSettings::SetDirectoryForTests(_dir);
        Platform::Host::Resources::SetRoot(_dir);
        AudioService::ResetForTests();
        AudioService::SetBackendForTests(backend);
        AudioService::Arm();
        // The callback holds this object's address, so the bridge has to be reset before the
        // object goes, as the destructor does.
        Platform::Host::HapticBridge::InstallForTests(true, [this](int strength, int pulses) {
            haptics.push_back({strength, pulses});
        });
        Haptics::ResetForTests();
    }
    // Lets go of the services first and deletes their folder last. The error code overload keeps a
    // file that can't be removed from throwing out of the destructor, which would end the test
    // run.
    ~FeelRecorders()
    {
        Haptics::ResetForTests();
        Platform::Host::HapticBridge::ResetForTests();
        AudioService::ResetForTests();
        Platform::Host::Resources::SetRoot(std::nullopt);
        std::error_code ignored;
        std::filesystem::remove_all(_dir, ignored);
    }
    // A copy would share the scratch folder and delete it under the first object. Declaring these
    // also rules out moves, which would leave the haptics callback pointing at the old address.
    FeelRecorders(const FeelRecorders&) = delete;
    FeelRecorders& operator=(const FeelRecorders&) = delete;

    std::shared_ptr<RecordingAudioBackend> backend = std::make_shared<RecordingAudioBackend>();
    std::vector<Pulse> haptics;

private:
    std::filesystem::path _dir;
};

} // namespace Casino::Client::Feel::MotionTest
