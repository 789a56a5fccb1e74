#pragma once

// The card tables' feedback tables read one list, in the order things were asked for: sounds as
// "bet-tick 1.00" (the clip's name and its volume) and pulses as "light x1" (the strength and the
// pulses), over a recording feedback the table is handed.

#include "Feel/Feedback/GameFeedback.h"
#include "Games/support/RecordingFeedback.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::RoundCards::Testing {

class FeedbackRecorder
{
public:
    // What the table is handed to play through (its world takes it before the table attaches).
    [[nodiscard]] std::shared_ptr<Client::Feel::GameFeedback> Shared() const { return _feel; }

    // What was asked since the last Take, in order; the list starts again empty.
    [[nodiscard]] std::vector<std::string> Take()
    {
        using Kind = Games::Testing::RecordingFeedback::Kind;
        static constexpr const char* kStrengths[] = {"none", "light", "medium", "heavy"};
        std::vector<std::string> cues;
        for (const auto& cue : std::exchange(_feel->Cues, {})) {
            if (cue.What == Kind::Sound) {
                cues.push_back(Games::Testing::RecordingFeedback::ClipName(cue.Sound) + " " +
                               Games::Testing::RecordingFeedback::Level(cue.Volume));
            } else if (cue.What == Kind::Pulse) {
                const char* word = cue.Strength >= 0 && cue.Strength <= 3 ? kStrengths[cue.Strength] : "?";
                cues.push_back(std::string(word) + " x" + std::to_string(cue.Pulses));
            }
        }
        return cues;
    }

private:
    std::shared_ptr<Games::Testing::RecordingFeedback> _feel =
        std::make_shared<Games::Testing::RecordingFeedback>();
};

} // namespace Casino::Games::RoundCards::Testing
