/*
 * Walks a drawn outcome step by step as a small state machine. ReplayStep hands out the step at
 * the current index, OnStepLanded moves the index on and grows the meter, and FinishReveal closes
 * the run. The running flag gates ReplayStep and FinishReveal, so a late call after a round has
 * opened does nothing. The last position and key outlive the outcome and feed the hub texts and
 * the recall.
 */
#include "Games/DreamCatcher/DcChainReplay.h"

#include "Feel/Motion/MotionTokens.h"
#include "Games/DreamCatcher/DcBoard.h"
#include "Games/DreamCatcher/DcChainMeter.h"
#include "Games/DreamCatcher/DcWheel.h"
#include "Platform/Core/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Casino::Games::DreamCatcher {

namespace {

// A pause is a beat between respins; a token far past this is a broken sheet, not a pause.
constexpr float kLongestPauseMs = 60000.0f;

} // namespace

DcRevealBeats DcRevealBeats::From(const Client::Feel::MotionTokens* tokens)
{
    if (tokens == nullptr || !tokens->IsResolved()) return {};
    return {true, tokens->RevealMs(), tokens->NormalMs()};
}

DcChainReplay::DcChainReplay(DcChainMeter& meter) : _meter(meter) {}

void DcChainReplay::Start(DcOutcome outcome)
{
    _outcome = std::move(outcome);
    _revealRunning = true;
    _replayStep = 0;
    // Clears the previous round's chain before the first step turns.
    _meter.Reset();
}

DcReplayNext DcChainReplay::ReplayStep()
{
    if (!_revealRunning) return {};
    // 1. No step left.
    const int32_t i = _replayStep;
    // The positions alone decide how many steps there are; a key list that is shorter only leaves
    // later steps without a key.
    if (i < 0 || static_cast<std::size_t>(i) >= _outcome.Positions.size())
        return {DcReplayNext::Kind::Finish, {}};
    // 2. The step's position and the server's key.
    const auto at = static_cast<std::size_t>(i);
    const int32_t position = _outcome.Positions[at];
    std::optional<std::string> key =
        at < _outcome.SegmentKeys.size() ? _outcome.SegmentKeys[at] : std::nullopt;
    // 3. The server decides; a rim table that disagrees is only reported.
    const auto rim = DcWheel::At(position);
    if (rim && key && *rim != *key)
        Platform::Log::Warning(std::string(kLogPrefix) + "rim position " + std::to_string(position) +
                               " is '" + std::string(*rim) + "' here but the server said '" + *key +
                               "'. Trusting the server.");
    // 5. Remembered for the recall at the next round open.
    _lastPosition = position;
    // A step without a key is stored as empty, which HasLastNumber treats as nothing to recall.
    _lastSegment = key.value_or(std::string());
    // 6./7. Turned over its beats, or snapped at once.
    return {DcReplayNext::Kind::Land, {i, position, std::move(key), LandingMs(i)}};
}

DcStepLanded DcChainReplay::OnStepLanded(int32_t step, const std::optional<std::string>& key)
{
    DcStepLanded landed;
    if (key && DcWheel::IsMultiplier(*key)) {
        landed.Multiplier = true;
        landed.Hub = {std::string(kMultiplierCaption), DcBoard::MultiplierLabel(*key), {}};
        // After RoundOpened the stored outcome is empty, so a late landing finds no applied
        // multipliers and leaves the meter as it is.
        _meter.BumpChainFor(_outcome, step);
        landed.PauseMs = PauseMs();
    } else {
        landed.Hub = {std::string(kStoppedCaption), NumberLabel(key.value_or(std::string())), {}};
    }
    // Counts on from the step reported, not from the stored index, so reporting the same landing
    // twice does not skip a step.
    _replayStep = step + 1;
    return landed;
}

std::optional<DcOutcome> DcChainReplay::FinishReveal()
{
    // Only the first call after Start gets an outcome, so one reveal is not handed out for
    // recording twice.
    if (!_revealRunning) return std::nullopt;
    _revealRunning = false;
    _meter.ShowFinal(_outcome);
    return _outcome;
}

std::optional<DcChainReplay::Immediate> DcChainReplay::ShowLandedImmediately(const DcOutcome& outcome)
{
    // Returns before any state changes, so an outcome without positions leaves a running reveal
    // alone.
    if (outcome.Positions.empty()) return std::nullopt;
    const int32_t last = outcome.Positions.back();
    _lastSegment = outcome.Number;
    _lastPosition = last;
    _meter.ShowFinal(outcome);
    _revealRunning = false;
    return Immediate{last, {std::string(kStoppedCaption), NumberLabel(outcome.Number), outcome.Number}};
}

void DcChainReplay::RoundOpened()
{
    _revealRunning = false;
    _replayStep = 0;
    _outcome = {};
}

DcHubText DcChainReplay::SpinningHub() const
{
    return {std::string(kSpinningCaption), DcChainMeter::ChainFace(_meter.ChainNow()), {}};
}

bool DcChainReplay::HasLastNumber() const
{
    // All three checks are needed: the position starts at -1, the key may be missing, and a reveal
    // cut short can leave a multiplier as the last step.
    return _lastPosition >= 0 && !_lastSegment.empty() && !DcWheel::IsMultiplier(_lastSegment);
}

DcHubText DcChainReplay::LastResultHub() const
{
    if (!HasLastNumber()) return {std::string(kNoSpinCaption), {}, {}};
    return {std::string(kLastCaption), NumberLabel(_lastSegment), _lastSegment};
}

int32_t DcChainReplay::RecallPosition() const
{
    return HasLastNumber() ? _lastPosition : -1;
}

std::string DcChainReplay::NumberLabel(std::string_view key)
{
    const DcNumber* number = DcBoard::Find(key);
    return number != nullptr ? std::string(number->Label) : std::string(key);
}

float DcChainReplay::LandingMs(int32_t step) const
{
    if (!_beats.Known) return 0;
    // With a RevealMs of 500 the first landing takes 1500 ms and each respin 800 ms. A result that
    // is not finite or not positive becomes 0, which means snap.
    const float ms = _beats.RevealMs * (step == 0 ? FirstLandingBeats : RespinBeats);
    return std::isfinite(ms) && ms > 0 ? ms : 0;
}

int64_t DcChainReplay::PauseMs() const
{
    // Whole milliseconds, never 0: the next respin always waits for the UI's next turn.
    const float normal = _beats.Known && std::isfinite(_beats.NormalMs) ? _beats.NormalMs : 1.0f;
    // Clamped before the cast, since converting a float outside the integer's range is undefined.
    // A time of 0.4 gives 1, and 250.7 gives 250.
    return static_cast<int64_t>(std::clamp(normal, 1.0f, kLongestPauseMs));
}

} // namespace Casino::Games::DreamCatcher
