#pragma once

#include "Games/DragonTiger/DtBoard.h"
#include "Platform/Async/Event.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Element;
class Label;
class ScrollView;
} // namespace Platform::Ui

namespace Casino::Games::DragonTiger {

// The results road: the last RoadWindow results this screen presented, oldest first, as
// tappable beads in "history", with the totals in "road-counts" and the current run of one side
// in "road-streak". Lives in memory only. UI thread.
class DragonTigerRoad
{
public:
    static constexpr std::size_t kRoadWindow = 30;
    static constexpr std::string_view kCountSeparator = "   \u00b7   ";
    static constexpr std::string_view kStreakSign = " \u00d7";

    // onBead hears the round of a tapped bead; fastMs paces the scroll to the newest bead.
    DragonTigerRoad(Platform::Ui::Element* root, std::function<void(int64_t)> onBead,
                    std::function<float()> fastMs);

    // Adds a bead for a present outcome (dropping the oldest past the window) and redraws.
    void PushBead(int64_t roundId, const DtOutcome& outcome);
    void RenderRoad();

    [[nodiscard]] const std::deque<DtBead>& Beads() const { return _road; }
    // "D 3   ·   T 1   ·   = 0"; empty for an empty road.
    [[nodiscard]] static std::string CountsText(const std::deque<DtBead>& road);
    // The newest run of one side: its length (0 after a tie or on an empty road).
    [[nodiscard]] static std::size_t StreakOf(const std::deque<DtBead>& road);

private:
    void RenderRoadCounts();
    [[nodiscard]] std::shared_ptr<Platform::Ui::Element> BuildBead(const DtBead& bead);

    Platform::Ui::ScrollView* _history = nullptr;
    Platform::Ui::Label* _counts = nullptr;
    Platform::Ui::Label* _streak = nullptr;
    std::function<void(int64_t)> _onBead;
    std::function<float()> _fastMs;
    std::deque<DtBead> _road;
    std::vector<Platform::Subscription> _beadHooks;
};

} // namespace Casino::Games::DragonTiger
