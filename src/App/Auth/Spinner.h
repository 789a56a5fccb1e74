#pragma once

#include "Platform/Ui/Documents/Scheduler.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Platform::Ui {
class Element;
}

namespace Casino::App {

// A busy indicator that turns its element a twelfth of a turn per step, one step each first
// transition time of the element (the style sheet sets the pace; under 1 ms it does not turn).
// Built stopped, and every Start after a Stop begins again at 0 degrees. UI thread only.
class Spinner
{
public:
    static constexpr int32_t StepsPerTurn = 12;
    static constexpr double FullTurnDegrees = 360.0;

    // The element may be missing (the spinner then does nothing); it ignores pointer input and
    // paints the spinner's arc.
    explicit Spinner(Platform::Ui::Element* element);
    ~Spinner();
    Spinner(const Spinner&) = delete;
    Spinner& operator=(const Spinner&) = delete;

    void Start();
    void Stop();

    [[nodiscard]] bool IsRunning() const { return _tick.has_value(); }
    [[nodiscard]] int64_t Step() const { return _step; }

private:
    void Advance();

    std::shared_ptr<Platform::Ui::Element> _element;
    std::optional<Platform::Ui::ScheduledItem> _tick;
    int64_t _step = 0;
};

} // namespace Casino::App
