#pragma once
// What the framework's tests share: a panel on explicit times with the motion timings the tests
// count on, and a haptics recorder.

#include "Feel/Feedback/GameFeedback.h"
#include "Games/support/RecordingFeedback.h"
#include "Models/Currencies.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Style/StyleSheet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Casino::Client::Framework::Testing {

// Fast 100 ms, so a bump's hold shows; every other token distinct.
inline constexpr std::string_view kTimingSheet = R"(
.timing { display: none; position: absolute; }
.timing--instant { transition-duration: 10ms; }
.timing--fast { transition-duration: 100ms; }
.timing--normal { transition-duration: 200ms; }
.timing--slow { transition-duration: 400ms; }
.timing--reveal { transition-duration: 500ms; }
.timing--celebrate { transition-duration: 1000ms; }
.timing--spring { transition-duration: 300ms; }
.timing--spring-slow { transition-duration: 600ms; }
)";
inline constexpr int64_t kFastMs = 100;

// A 390 x 844 panel with the timing sheet, updated at explicit times.
class PanelWorld
{
public:
    PanelWorld()
    {
        panel.SetSize({390, 844});
        panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(kTimingSheet, "timing.css"));
    }
    void At(int64_t ms)
    {
        nowMs = ms;
        panel.Update(nowMs);
    }
    void Advance(int64_t ms) { At(nowMs + ms); }
    Platform::Ui::Element& Root() { return panel.Root(); }

    Platform::Ui::Panel panel;
    int64_t nowMs = 0;
};

// Every pulse a part asks of the feedback it was handed, with the currency back at its default.
class HapticsRecorder
{
public:
    struct Pulse
    {
        int Strength;
        int Pulses;
        bool operator==(const Pulse&) const = default;
    };

    HapticsRecorder() { Models::Currencies::ResetForTests(); }
    ~HapticsRecorder() { Models::Currencies::ResetForTests(); }
    HapticsRecorder(const HapticsRecorder&) = delete;
    HapticsRecorder& operator=(const HapticsRecorder&) = delete;

    // What the part under test plays through.
    [[nodiscard]] std::shared_ptr<Feel::GameFeedback> Feedback() const { return _feel; }
    std::vector<Pulse> Take()
    {
        std::vector<Pulse> pulses;
        for (const auto& cue : std::exchange(_feel->Cues, {}))
            if (cue.What == Games::Testing::RecordingFeedback::Kind::Pulse)
                pulses.push_back({cue.Strength, cue.Pulses});
        return pulses;
    }

private:
    std::shared_ptr<Games::Testing::RecordingFeedback> _feel =
        std::make_shared<Games::Testing::RecordingFeedback>();
};

} // namespace Casino::Client::Framework::Testing
