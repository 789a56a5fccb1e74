#pragma once

#include "Games/SlotsLantern/SlotsLineOverlay.h"
#include "Games/SlotsLantern/SlotsReel.h"
#include "Platform/Async/Lifetime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Element;
}

namespace Casino::Client::Feel {
class GameFeedback;
class MotionTokens;
} // namespace Casino::Client::Feel

namespace Casino::Games::SlotsLantern {

// When each reel is asked to stop and when the screen carries on, in whole ms from the moment the
// schedule starts. Reels stop a gap apart, the last one a longer tail after the one before it,
// and the screen waits a hold after the last stop so the landing can be seen.
struct SlotsStopSchedule
{
    int Reels = 0;
    int64_t Gap = 0;
    int64_t Tail = 0;
    int64_t Hold = 0;

    // gap = max(normal, reveal / 4), tail = max(slow, 0.4 reveal), hold = max(3 slow, 0.6 reveal),
    // each cut to whole ms.
    [[nodiscard]] static SlotsStopSchedule From(float normalMs, float slowMs, float revealMs, int reels);
    [[nodiscard]] static SlotsStopSchedule From(const Client::Feel::MotionTokens& motion, int reels);

    // Reel i after i gaps, the last after the gaps before it and the tail; at least 1 ms.
    [[nodiscard]] int64_t StopAt(int reel) const;
    // After the last reel's stop and the hold (the hold alone without reels); at least 1 ms.
    [[nodiscard]] int64_t ContinueAt() const;
};

// What both slot screens do with their reels: builds the three columns "reel-0..2" and their reels
// over the reels container with the payline overlay on top, lays them out and ticks them each
// frame, starts them (with the spin's loop bed when animated), stops them on a window on the
// schedule's timers, plays each landing (sound, pulse, "is-landing"), and marks or clears cells.
// It holds no game rules and no texts; the screen owns it. Main thread only. Nothing it scheduled
// runs once it is destroyed, halted or blanked, or once the screen's lifetime has ended.
class SlotsReelBank
{
public:
    static constexpr int ReelCount = 3;
    static constexpr std::string_view ReelClass = "sl-screen__reel";
    static constexpr std::string_view LinesClass = "sl-screen__lines";
    static constexpr std::string_view WonClass = "is-won";
    static constexpr std::string_view LandingClass = "is-landing";
    static constexpr float LoopPitch = 1.0f;
    static constexpr float LoopVolume = 0.35f;
    static constexpr float FirstStopVolume = 0.45f;
    static constexpr float StopVolumeStep = 0.2f;

    // Each reel's landing, after the bank's own effects; with the reel's index.
    using Stopped = std::function<void(int reel)>;

    SlotsReelBank() = default;
    SlotsReelBank(const SlotsReelBank&) = delete;
    SlotsReelBank& operator=(const SlotsReelBank&) = delete;

    // Clears reels and builds the columns, their reels and the overlay in it; any earlier reels go.
    // Nothing without a host. motion may be null; feedback may be null (silent).
    void Build(Platform::Ui::Element* reels, const Client::Feel::MotionTokens* motion,
               std::shared_ptr<Client::Feel::GameFeedback> feedback, SlotsReel::Paint paint,
               SlotsReel::Filler filler, Stopped onStopped);
    [[nodiscard]] bool Built() const { return !_reels.empty(); }

    // Lays the reels out to the host's content height (skipped when unusable), then ticks them.
    void Frame(float dt);
    // Every reel starts (travelling when animated); the loop bed plays only when animated.
    void Start(bool animated);
    // Asks reel i to stop on window[i] (nothing when the window is shorter) at the schedule's
    // times, and runs then (when given) at its continuation; timers on host, dropped once screen
    // has ended or the bank halts.
    void StopOn(std::vector<std::vector<std::string>> window, const SlotsStopSchedule& schedule,
                Platform::Ui::Element* host, Platform::LifetimeWatch screen, std::function<void()> then = {});
    // The loop bed stops, pending stops are dropped and every reel rests where it stands.
    void Halt();
    // Halt, then every cell blank.
    void Blank();
    // Every cell of every reel loses "is-won" and "is-landing".
    void ClearMarks();
    // "is-won" on reel k's row rows[k] for the first three entries; rows outside 0..2 mark nothing.
    void Mark(std::span<const int> rows);

    [[nodiscard]] int Count() const { return static_cast<int>(_reels.size()); }
    // Null outside 0..Count()-1.
    [[nodiscard]] SlotsReel* Reel(int index) const;
    // The reel's four tape cells (hidden top cell first); empty for another index.
    [[nodiscard]] std::span<Platform::Ui::Element* const> CellsOf(int reel) const;
    // Null before Build.
    [[nodiscard]] SlotsLineOverlay* Overlay() const { return _overlay.get(); }
    // Reels of the current spin that have not landed yet.
    [[nodiscard]] int ToStop() const { return _toStop; }

private:
    void Landed(int reel);

    std::weak_ptr<Platform::Ui::Element> _host;
    const Client::Feel::MotionTokens* _motion = nullptr;
    std::shared_ptr<Client::Feel::GameFeedback> _feedback;
    std::vector<std::unique_ptr<SlotsReel>> _reels;
    std::unique_ptr<SlotsLineOverlay> _overlay;
    Stopped _onStopped;
    int _toStop = 0;
    // Ends with the bank: the class removals after a landing.
    Platform::Lifetime _alive;
    // Renewed on Halt, Blank and Build: the stop schedule of the spin under way.
    Platform::Lifetime _schedule;
};

} // namespace Casino::Games::SlotsLantern
