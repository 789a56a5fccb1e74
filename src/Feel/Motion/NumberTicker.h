#pragma once

#include "Platform/Core/Decimal.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/Scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Casino::Client::Feel {

// Rolls the decimal shown in a label from its current value to a new one, ease-out quadratic,
// on one repeating 16 ms ticker of the label that is reused across rolls. UI thread only. Not
// copyable: the ticker refers to it (and is cancelled when it goes).
class NumberTicker
{
public:
    using Format = std::function<std::string(const Platform::Decimal&)>;

    static constexpr int64_t TickMs = 16;
    // A tick reporting less than this counts as one whole TickMs.
    static constexpr int64_t MinTickMs = 1;

    // Both required: ArgumentNullException naming "label" or "format".
    NumberTicker(Platform::Ui::Label* label, Format format);
    ~NumberTicker();
    NumberTicker(const NumberTicker&) = delete;
    NumberTicker& operator=(const NumberTicker&) = delete;

    // Rolls to target over durationMs; at once when durationMs is not above 0 or target is
    // already shown. A roll in progress restarts from the value shown now.
    void RollTo(const Platform::Decimal& target, float durationMs);
    // Shows value at once and ends any roll.
    void SetImmediate(const Platform::Decimal& value);
    // Freezes the roll where it is; the label keeps its text.
    void Stop();

    [[nodiscard]] const Platform::Decimal& Shown() const { return _shown; }
    [[nodiscard]] const Platform::Decimal& Target() const { return _target; }
    [[nodiscard]] bool IsRolling() const;

private:
    void Step(const Platform::Ui::TimerState& timer);
    void Write(const Platform::Decimal& value);
    void Pause();

    std::weak_ptr<Platform::Ui::Label> _label;
    Format _format;
    std::optional<Platform::Ui::ScheduledItem> _item;
    Platform::Decimal _shown;
    Platform::Decimal _from;
    Platform::Decimal _target;
    float _elapsedMs = 0;
    float _durationMs = 0;
    // The panel time the current roll began, so its first tick counts from there and not from
    // the tick that ended the previous roll.
    std::optional<int64_t> _rollStartMs;
    bool _freshRoll = false;
};

} // namespace Casino::Client::Feel
