#pragma once

// The lantern screen's small world: the shipped layout on one game layer of an application on the
// manual clock, the screen on a hand-driven client, its feedback recorded.

#include "Games/SlotsLantern/SlotsLanternScreen.h"
#include "Games/support/GameLayerWorld.h"
#include "Games/support/RecordingFeedback.h"
#include "HandLanternClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::SlotsLantern::Testing {

class LanternWorld : public Games::Testing::GameLayerWorld<SlotsLanternScreen, HandLanternClient>
{
protected:
    LanternWorld() { context.Feedback = feedback; }

    void Open()
    {
        OpenLayer();
        if (HasFatalFailure()) return;
        Frame();
    }
    void KnowBalance(const std::string& wire)
    {
        ASSERT_TRUE(client->PendingBalance) << "no balance read asked";
        client->AnswerBalance(wire);
        Frame();
    }
    [[nodiscard]] int64_t SlowMs() const { return Ms(motion->SlowMs()); }
    // From a reply applied to the settlement: the last reel's stop and the hold after it.
    [[nodiscard]] int64_t SettleMs() const
    {
        const SlotsStopSchedule s = SlotsStopSchedule::From(*motion, 3);
        return s.ContinueAt();
    }
    // Taps SPIN, answers at once and runs to the settlement.
    void SpinTo(SlotsResult result)
    {
        Press("slip-action");
        ASSERT_TRUE(client->PendingBet) << "no spin sent: " << Text("slip-error");
        client->AnswerBet(std::move(result));
        Run(RevealMs() + SettleMs() + 32);
    }
    // Taps SPIN and runs to the verdict of a spin with `lines` winning lines.
    void Play(SlotsResult result)
    {
        const std::size_t lines = result.Lines.size();
        SpinTo(std::move(result));
        Run(static_cast<int64_t>(lines) * NormalMs() + 32);
    }
    [[nodiscard]] std::vector<std::string> ChildTexts(std::string_view name, std::size_t label = 0) const
    {
        std::vector<std::string> out;
        const Platform::Ui::Element* host = Find(name);
        if (host == nullptr) return out;
        for (std::size_t i = 0; i < host->ChildCount(); ++i) {
            const Platform::Ui::Element* child = host->ChildAt(i);
            const auto* text = child->ChildCount() > label
                                   ? dynamic_cast<const Platform::Ui::Label*>(child->ChildAt(label))
                                   : nullptr;
            out.push_back(text ? text->Text() : std::string("?"));
        }
        return out;
    }
    [[nodiscard]] std::vector<std::string> Sounds() const
    {
        std::vector<std::string> out;
        for (const auto& cue : feedback->Cues)
            if (cue.What == Games::Testing::RecordingFeedback::Kind::Sound)
                out.push_back(Games::Testing::RecordingFeedback::ClipName(cue.Sound) + "@" +
                              Games::Testing::RecordingFeedback::Level(cue.Volume));
        return out;
    }

    std::shared_ptr<Games::Testing::RecordingFeedback> feedback =
        std::make_shared<Games::Testing::RecordingFeedback>();
};

} // namespace Casino::Games::SlotsLantern::Testing
