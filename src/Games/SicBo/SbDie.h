#pragma once

#include "GameArt/Table/DiceArt.h"
#include "Platform/Ui/Documents/Scheduler.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Platform::Ui {
class Element;
}

namespace Casino::Games::SicBo {

using SbDieFaceElement = Table::DieFaceElement;

// One die of the felt over its layout element: a pip face inside the body, a roll that walks the
// faces through four pose classes, a landing that holds "is-landed", and the stale and triple
// looks. The body may be missing: every operation then does nothing. UI thread.
class SbDie
{
public:
    static constexpr int32_t Poses = 4;
    static constexpr int32_t Faces = 6;
    static constexpr std::string_view kFaceClass = "sb__die-face";

    explicit SbDie(Platform::Ui::Element* body);
    ~SbDie();
    SbDie(const SbDie&) = delete;
    SbDie& operator=(const SbDie&) = delete;

    [[nodiscard]] bool IsBound() const { return _body != nullptr; }
    [[nodiscard]] int32_t Face() const;
    [[nodiscard]] Platform::Ui::Element* Body() const { return _body; }
    void SetFace(int32_t face);
    // A positive, finite side sizes the body square.
    void SetSide(float side);
    void SetTriple(bool on);
    void Wake();
    // Stops the roll; stale exactly when it shows a face.
    void GoStale();
    // From phase: the pose and face of the step, then one step every cadence ms (at least 1).
    void StartRoll(int64_t cadenceMs, int32_t phase);
    void StopRoll();
    void Land(int32_t face, int64_t holdMs);

private:
    void Pose(int32_t step);

    Platform::Ui::Element* _body = nullptr;
    std::shared_ptr<SbDieFaceElement> _face;
    Platform::Ui::ScheduledItem _tick{nullptr};
    Platform::Ui::ScheduledItem _hold{nullptr};
    int32_t _step = 0;
};

} // namespace Casino::Games::SicBo
