/*
 * Gives furniture tests a panel driven by hand, filters over recorded draw lists, and an audio
 * service whose output is kept in memory. A test adds elements to a TablePanel, moves its clock
 * with UpdateAt or repeats the current time with Settle, then reads resolved state or searches a
 * draw list by colour. ArmedSound puts a RecordingAudio behind the static audio service, so
 * one-shots end up in its Shots. The service, the resource root and the settings folder are shared
 * static state, so an ArmedSound has to outlive the code that plays sound.
 */
#pragma once

#include "Feel/Sound/AudioService.h"
#include "Platform/Audio/AudioBackend.h"
#include "Platform/Audio/WavBuilder.h"
#include "Platform/Host/Resources.h"
#include "Platform/Store/StoredSettings.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/RecordKit.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::Table::FurnitureTest {

// A panel with one test sheet on its root, updated at explicit times (no real clock).
class TablePanel
{
public:
    // An element added without a parent is positioned inside this 400 by 800 root.
    explicit TablePanel(std::string_view css)
    {
        panel.SetSize({400, 800});
        panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(css, "table-test.css"));
    }

    // A null parent means the panel's root, and an empty class name adds no class. The class is
    // set before the element joins the tree, so its first style pass already sees it.
    template <typename T = Platform::Ui::Element>
    std::shared_ptr<T> Add(std::string_view className = {}, Platform::Ui::Element* parent = nullptr)
    {
        auto e = std::make_shared<T>();
        if (!className.empty()) e->AddClass(className);
        (parent != nullptr ? *parent : panel.Root()).Add(e);
        return e;
    }

    // Takes an absolute time, as in Now() + 10, and stores it so that a later Settle repeats this
    // same moment.
    void UpdateAt(int64_t nowMs)
    {
        _nowMs = nowMs;
        panel.Update(nowMs);
    }
    // A few passes at the current time, enough for style and layout to settle.
    void Settle(int passes = 3)
    {
        // The clock stands still here, so a delay with time left stays pending while styles and
        // layout converge.
        for (int i = 0; i < passes; ++i)
            panel.Update(_nowMs);
    }
    [[nodiscard]] int64_t Now() const { return _nowMs; }

    Platform::Ui::Panel panel;

private:
    int64_t _nowMs = 0;
};

using Platform::Testing::Record;

// Compares alpha too. The default tolerance lies just above 1/255 (about 0.0039), so colours one
// 8-bit step apart match and colours two steps apart (0.0078) do not.
inline bool Near(const Platform::Ui::Color& a, const Platform::Ui::Color& b, float tolerance = 0.004f)
{
    return std::abs(a.R - b.R) <= tolerance && std::abs(a.G - b.G) <= tolerance &&
           std::abs(a.B - b.B) <= tolerance && std::abs(a.A - b.A) <= tolerance;
}

// The commands of one kind drawn in (about) one colour: the fill colour of fills, the stroke
// colour of strokes.
inline std::vector<const Platform::Ui::DrawCommand*>
InColour(const Platform::Ui::DrawList& list, Platform::Ui::DrawKind kind, const Platform::Ui::Color& colour)
{
    // The pointers refer into list.Commands, so they hold only while the list lives and that
    // vector stays unchanged.
    std::vector<const Platform::Ui::DrawCommand*> found;
    for (const auto& c : list.Commands) {
        if (c.Kind != kind) continue;
        const auto& drawn = kind == Platform::Ui::DrawKind::Stroke ? c.State.StrokeColor : c.State.FillColor;
        if (Near(drawn, colour)) found.push_back(&c);
    }
    return found;
}

inline int Count(const Platform::Ui::DrawList& list, Platform::Ui::DrawKind kind)
{
    int n = 0;
    for (const auto& c : list.Commands)
        n += c.Kind == kind ? 1 : 0;
    return n;
}

// The vertices of the recorded meshes whose tint has this red, green and blue.
inline std::vector<Platform::Ui::MeshVertex> VerticesTinted(const Platform::Ui::DrawList& list,
                                                            const Platform::Ui::Color& rgb)
{
    std::vector<Platform::Ui::MeshVertex> found;
    // Both alphas are zeroed for the comparison, so a half-faded vertex still matches; the stored
    // copy keeps its own alpha, which ShowsTint reads.
    for (const auto& mesh : list.Meshes)
        for (const auto& v : mesh.Vertices)
            if (Near(v.Tint.WithAlpha(0), rgb.WithAlpha(0), 0.01f)) found.push_back(v);
    return found;
}

// Whether some mesh vertex shows this colour's red, green and blue with alpha above 0.01.
inline bool ShowsTint(const Platform::Ui::DrawList& list, const Platform::Ui::Color& rgb)
{
    for (const auto& v : VerticesTinted(list, rgb))
        if (v.Tint.A > 0.01f) return true;
    return false;
}

// Channels run from 0 to 255, alpha from 0 to 1: Rgb(255, 0, 51) gives 1, 0, 0.2 and alpha 1.
inline Platform::Ui::Color Rgb(int r, int g, int b, float a = 1.0f)
{
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            a};
}

// A backend that only remembers what it was asked to play.
class RecordingAudio final : public Platform::Audio::AudioBackend
{
public:
    struct Shot
    {
        std::shared_ptr<const Platform::Audio::AudioClip> Clip;
        float Volume = 0;
    };

    std::string_view Name() const override { return "recording"; }
    int OutputRate() const override { return kRate; }
    void PlayOneShot(std::shared_ptr<const Platform::Audio::AudioClip> clip, float volume) override
    {
        Shots.push_back({std::move(clip), volume});
    }
    void SetLoopClip(std::shared_ptr<const Platform::Audio::AudioClip> clip) override
    {
        _loop = std::move(clip);
    }
    // The loop state is plain memory: StopLoop leaves the clip, pitch and volume as they were.
    void SetLoopPitch(float pitch) override { _pitch = pitch; }
    void SetLoopVolume(float volume) override { _volume = volume; }
    void PlayLoop() override { _playing = true; }
    void StopLoop() override { _playing = false; }
    bool IsLoopPlaying() const override { return _playing; }
    std::shared_ptr<const Platform::Audio::AudioClip> LoopClip() const override { return _loop; }
    float LoopPitch() const override { return _pitch; }
    float LoopVolume() const override { return _volume; }
    // Nothing is really played, so no one-shot is ever in progress; tests count Shots instead.
    std::size_t PlayingOneShotCount() const override { return 0; }

    std::vector<Shot> Shots;
    static constexpr int kRate = 8000;

private:
    std::shared_ptr<const Platform::Audio::AudioClip> _loop;
    float _pitch = 1;
    float _volume = 1;
    bool _playing = false;
};

// The sound service armed over a recording backend, with a tick clip of its own in a
// scratch assets folder and sound switched on.
class ArmedSound
{
public:
    ArmedSound()
    {
        // The object's address keeps the folders of two fixtures alive in one process apart.
        _root = std::filesystem::temp_directory_path() /
                ("furniture-sound-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(_root / "GameAudio");
        std::filesystem::create_directories(_root / "settings");
        namespace Wav = Platform::Audio::Testing;
        // A short 16-bit mono PCM clip.
        const auto tick =
            Wav::Shape(1, 1, RecordingAudio::kRate, 16,
                       Wav::Pcm16({4000, 0, 4000, 0, 4000, 0, 4000, 0, 4000, 0, 4000, 0, 4000, 0, 4000, 0}));
        EXPECT_TRUE(Wav::WriteWav(_root / "GameAudio" / "bet-tick.wav", tick));
        // The folders are redirected before the service is reset and armed, and the backend is set
        // before Arm, so arming already meets the scratch files and the recorder.
        Platform::Host::Resources::SetRoot(_root);
        Platform::StoredSettings::SetDirectoryForTests(_root / "settings");
        Client::Feel::AudioService::ResetForTests();
        backend = std::make_shared<RecordingAudio>();
        Client::Feel::AudioService::SetBackendForTests(backend);
        Client::Feel::AudioService::Arm();
    }
    ~ArmedSound()
    {
        Client::Feel::AudioService::ResetForTests();
        Platform::Host::Resources::ResetForTests();
        // The error_code overload reports a failed delete through its argument; an exception
        // leaving a destructor would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    // A copy would share _root, and its destructor would delete the folder under the first object.
    ArmedSound(const ArmedSound&) = delete;
    ArmedSound& operator=(const ArmedSound&) = delete;

    std::shared_ptr<RecordingAudio> backend;

private:
    std::filesystem::path _root;
};

} // namespace Casino::Games::Table::FurnitureTest
