#pragma once
// What a table's presses and replies sound and feel like, split into the one-shots and the pulses,
// each kept in the order asked for, over a recording feedback in the screen's context.

#include "Feel/Haptics/HapticStrength.h"
#include "Feel/Sound/GameSound.h"
#include "GameKit/Framework/GameContext.h"
#include "Games/support/RecordingFeedback.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace Casino::Games::Testing {

struct PlayedSound
{
    Client::Feel::GameSound Sound;
    float Volume;
    friend bool operator==(const PlayedSound& a, const PlayedSound& b)
    {
        return a.Sound == b.Sound && std::fabs(a.Volume - b.Volume) < 1e-4f;
    }
    friend std::ostream& operator<<(std::ostream& out, const PlayedSound& s)
    {
        return out << "sound " << static_cast<int>(s.Sound) << " at " << s.Volume;
    }
};

struct PlayedHaptic
{
    int Strength;
    int Pulses;
    friend bool operator==(const PlayedHaptic&, const PlayedHaptic&) = default;
    friend std::ostream& operator<<(std::ostream& out, const PlayedHaptic& h)
    {
        return out << "haptic " << h.Strength << " x" << h.Pulses;
    }
};

// One row of a table's feedback: a button pressed (on an idle table, or with a hand in play),
// and the sounds and haptics that the press itself plays, in order.
struct FeedbackCase
{
    std::string Name;
    std::string Press;
    bool InHand = false;
    std::vector<PlayedSound> Sounds;
    std::vector<PlayedHaptic> Haptics;
    friend void PrintTo(const FeedbackCase& row, std::ostream* out) { *out << row.Name; }
};

inline constexpr PlayedHaptic kLightPulse{static_cast<int>(Client::Feel::HapticStrength::Light), 1};

class FeedbackRecorder
{
public:
    // Puts the recorder in the context the screen is handed (before the table opens).
    void Into(Client::Framework::GameContext& context) const { context.Feedback = _feel; }

    // Forgets what was played so far (what opening the table played, say).
    void Clear() { _feel->Cues.clear(); }
    // The one-shots in the order they were asked for.
    [[nodiscard]] std::vector<PlayedSound> Sounds() const
    {
        std::vector<PlayedSound> sounds;
        for (const auto& cue : _feel->Cues)
            if (cue.What == RecordingFeedback::Kind::Sound) sounds.push_back({cue.Sound, cue.Volume});
        return sounds;
    }
    [[nodiscard]] std::vector<PlayedHaptic> Haptics() const
    {
        std::vector<PlayedHaptic> haptics;
        for (const auto& cue : _feel->Cues)
            if (cue.What == RecordingFeedback::Kind::Pulse) haptics.push_back({cue.Strength, cue.Pulses});
        return haptics;
    }

private:
    std::shared_ptr<RecordingFeedback> _feel = std::make_shared<RecordingFeedback>();
};

// An instant table's feedback table on its world: the screen plays through the recorder; a row's
// test brings the table to the row's state, then ExpectThePress presses the row's button and
// checks that exactly the row's sounds and pulses play.
template <class TWorld>
class FeedbackTable : public TWorld, public ::testing::WithParamInterface<FeedbackCase>
{
protected:
    FeedbackTable() { feedback.Into(this->context); }

    // press: how the row's press is made, when not by the button of that name.
    void ExpectThePress(const std::function<void()>& press = {})
    {
        const FeedbackCase& row = this->GetParam();
        feedback.Clear();
        if (press)
            press();
        else
            this->Press(row.Press);
        EXPECT_EQ(feedback.Sounds(), row.Sounds);
        EXPECT_EQ(feedback.Haptics(), row.Haptics);
    }

    FeedbackRecorder feedback;
};

} // namespace Casino::Games::Testing
