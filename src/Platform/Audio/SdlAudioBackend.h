#pragma once

#include "Platform/Audio/AudioBackend.h"
#include "Platform/Audio/VoiceBank.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Platform::Audio {

// The machine's sound output through SDL2: float stereo, mixed on SDL's audio thread by the
// VoiceBank. Every call from the main thread takes the device lock, so the callback never sees
// a half-made change.
class SdlAudioBackend final : public AudioBackend
{
public:
    static constexpr int kRequestedRate = 48'000;
    static constexpr int kRequestedFrames = 1'024;

    // Starts SDL audio (with the named driver, else SDL's choice) and opens the default output;
    // none with SDL's reason in error when it cannot.
    [[nodiscard]] static std::unique_ptr<SdlAudioBackend>
    Open(std::string& error, const std::optional<std::string>& driver = std::nullopt);
    // Made by Open only (the token is private).
    struct OpenToken
    {
        explicit OpenToken() = default;
    };
    explicit SdlAudioBackend(OpenToken /*token*/) {}
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    [[nodiscard]] std::string_view Name() const override { return "sdl"; }
    [[nodiscard]] int OutputRate() const override { return _rate; }
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) override;
    void SetLoopClip(std::shared_ptr<const AudioClip> clip) override;
    void SetLoopPitch(float pitch) override;
    void SetLoopVolume(float volume) override;
    void PlayLoop() override;
    void StopLoop() override;
    [[nodiscard]] bool IsLoopPlaying() const override;
    [[nodiscard]] std::shared_ptr<const AudioClip> LoopClip() const override;
    [[nodiscard]] float LoopPitch() const override;
    [[nodiscard]] float LoopVolume() const override;
    [[nodiscard]] std::size_t PlayingOneShotCount() const override;

    // SDL's audio callback; user is the backend.
    static void Fill(void* user, unsigned char* stream, int length);

private:
    // Holds the device lock for one scope.
    class Lock;

    uint32_t _device = 0;
    int _rate = kRequestedRate;
    VoiceBank _bank;
};

} // namespace Platform::Audio
