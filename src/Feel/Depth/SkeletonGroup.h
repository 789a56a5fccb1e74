#pragma once

#include "Platform/Ui/Documents/Scheduler.h"
#include "Platform/Ui/Tree/Element.h"

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Casino::Client::Feel {

// The pieces of one loading placeholder and their pulse. Once its container is laid out it
// flips "is-pulse" on every piece at the period of the first piece's transition; Done removes
// everything. The group lives as long as its owner holds it (dropping it stops the pulse).
class SkeletonGroup
{
public:
    static constexpr std::string_view PulseClass = "is-pulse";
    static constexpr std::string_view BlockClass = "skeleton-block";

    explicit SkeletonGroup(std::shared_ptr<Platform::Ui::Element> container);
    ~SkeletonGroup();
    SkeletonGroup(const SkeletonGroup&) = delete;
    SkeletonGroup& operator=(const SkeletonGroup&) = delete;

    void Track(std::shared_ptr<Platform::Ui::Element> element);
    // Waits for the container's next layout change, then pulses.
    void Start();
    // Once: stops the pulse, removes every piece and a "skeleton-block" container.
    void Done();

    [[nodiscard]] std::span<const std::shared_ptr<Platform::Ui::Element>> Elements() const
    {
        return _elements;
    }
    [[nodiscard]] Platform::Ui::Element* Container() const { return _container.get(); }
    [[nodiscard]] bool IsDone() const { return _done; }
    [[nodiscard]] bool IsPulsing() const;

private:
    void StopWaiting();
    void BeginPulse();

    std::vector<std::shared_ptr<Platform::Ui::Element>> _elements;
    std::shared_ptr<Platform::Ui::Element> _container;
    std::optional<Platform::Ui::ScheduledItem> _pulse;
    bool _done = false;
    bool _on = false;
    Platform::Ui::CallbackId _onLayout = 0;
};

} // namespace Casino::Client::Feel
