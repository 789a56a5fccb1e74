#pragma once

#include "Games/DreamCatcher/DcOutcome.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Client::Feel {
class MotionTokens;
}

namespace Casino::Games::DreamCatcher {

class DcChainMeter;

// The two motion times the replay paces itself by; unknown before the motion tokens resolve.
struct DcRevealBeats
{
    bool Known = false;
    float RevealMs = 0;
    float NormalMs = 0;

    // Unknown for null or unresolved tokens.
    [[nodiscard]] static DcRevealBeats From(const Client::Feel::MotionTokens* tokens);
};

// What the hub at the wheel's centre reads: "hub-caption", "hub-value" and the dc__mark--<key>
// ink of the value (empty: none).
struct DcHubText
{
    std::string Caption;
    std::string Value;
    std::string InkKey;

    friend bool operator==(const DcHubText&, const DcHubText&) = default;
};

// One step for the wheel to land: turn to Position over DurationMs, or snap there at once when
// DurationMs is 0; then report the landing with OnStepLanded(Step, Key).
struct DcLanding
{
    int32_t Step = 0;
    int32_t Position = 0;
    // The server's key for the step, which decides what is shown.
    std::optional<std::string> Key;
    float DurationMs = 0;
};

// What ReplayStep asks of the screen.
struct DcReplayNext
{
    enum class Kind
    {
        // Land Landing.
        Land,
        // No step is left: finish the reveal (FinishReveal).
        Finish,
        // No reveal runs (a round opened while a landing was under way): do nothing.
        Idle,
    };
    Kind What = Kind::Idle;
    DcLanding Landing;
};

// What a landed step shows: the hub, and for a multiplier the pause before the next step.
struct DcStepLanded
{
    bool Multiplier = false;
    DcHubText Hub;
    // Multiplier only: ReplayStep is due after this many whole milliseconds (at least 1).
    int64_t PauseMs = 0;
};

// The Dream Catcher reveal as a chain of steps: each x2 or x7 segment is a respin that grows the
// chain meter, the first step that is a number ends it. It keeps the reveal's state and the
// last step landed (for the recall at the next round open); the screen does the turning, the
// sounds and the timers:
//   Start(outcome); then for each ReplayStep(): Land -> turn the wheel, and when it has settled
//   OnStepLanded(step, key) -> show the hub; a multiplier schedules ReplayStep after PauseMs;
//   Finish -> FinishReveal(), which hands back the outcome to record.
// UI thread only.
class DcChainReplay
{
public:
    static constexpr float FirstLandingBeats = 3.0f;
    static constexpr float RespinBeats = 1.6f;
    static constexpr std::string_view kLogPrefix = "dream_catcher: ";
    static constexpr std::string_view kMultiplierCaption = "MULTIPLIER";
    static constexpr std::string_view kStoppedCaption = "STOPPED ON";
    static constexpr std::string_view kLastCaption = "LAST";
    static constexpr std::string_view kNoSpinCaption = "NO SPIN YET";
    static constexpr std::string_view kSpinningCaption = "SPINNING";

    // The meter must outlive the replay.
    explicit DcChainReplay(DcChainMeter& meter);

    void SetBeats(const DcRevealBeats& beats) { _beats = beats; }
    [[nodiscard]] const DcRevealBeats& Beats() const { return _beats; }

    // The reveal of a drawn outcome begins: running, step 0, the meter back to ×1.
    void Start(DcOutcome outcome);
    // The step due now (logs when the rim table and the server disagree on its key).
    [[nodiscard]] DcReplayNext ReplayStep();
    // The hub and meter after step `step` landed on `key`; the next step becomes due.
    [[nodiscard]] DcStepLanded OnStepLanded(int32_t step, const std::optional<std::string>& key);
    // Ends the reveal: the meter takes the server's chain. The outcome to record in the
    // history, or none when no reveal was running.
    [[nodiscard]] std::optional<DcOutcome> FinishReveal();
    // A snapshot of a drawn round: the last position is shown landed at once, without a
    // reveal. The rim position to snap to and the hub (inked with the number).
    struct Immediate
    {
        int32_t Position = -1;
        DcHubText Hub;
    };
    [[nodiscard]] std::optional<Immediate> ShowLandedImmediately(const DcOutcome& outcome);
    // A round opened: no reveal runs and its outcome is dropped (a landing under way still
    // reports, but schedules nothing more). The last step landed is kept.
    void RoundOpened();

    // The hub while the wheel spins up: "SPINNING" and the meter's face.
    [[nodiscard]] DcHubText SpinningHub() const;
    // The hub at a round open: "LAST" with the last number, or "NO SPIN YET" when none was
    // landed or the last step landed was a multiplier (a reveal cut short). Position: the rim
    // position to recall, -1 for none.
    [[nodiscard]] DcHubText LastResultHub() const;
    [[nodiscard]] int32_t RecallPosition() const;

    // The board's label of a number key, the key itself when unknown.
    [[nodiscard]] static std::string NumberLabel(std::string_view key);

    [[nodiscard]] bool RevealRunning() const { return _revealRunning; }
    [[nodiscard]] int32_t StepIndex() const { return _replayStep; }
    [[nodiscard]] int32_t LastPosition() const { return _lastPosition; }
    [[nodiscard]] const std::string& LastSegment() const { return _lastSegment; }
    [[nodiscard]] const DcOutcome& Outcome() const { return _outcome; }

private:
    [[nodiscard]] float LandingMs(int32_t step) const;
    [[nodiscard]] int64_t PauseMs() const;
    [[nodiscard]] bool HasLastNumber() const;

    DcChainMeter& _meter;
    DcRevealBeats _beats;
    DcOutcome _outcome;
    bool _revealRunning = false;
    int32_t _replayStep = 0;
    int32_t _lastPosition = -1;
    std::string _lastSegment;
};

} // namespace Casino::Games::DreamCatcher
