// The duel on the shipped stage: a frame that only moves the hands draws them no more, counted on
// a renderer as the app composes them.
#include "Games/Rps/RpsDuelElement.h"
#include "RpsTestWorld.h"

#include "Platform/Paint/PanelRenderer.h"
#include "Platform/Paint/PangoTextMeasurer.h"
#include "Platform/Paint/Surface.h"

#include <gtest/gtest.h>

#include <memory>

namespace Casino::Games::Rps {
namespace {

using Platform::Ui::Element;
using Testing::Answer;

class RpsStageRedraw : public Testing::RpsWorld
{
protected:
    RpsStageRedraw() : RpsWorld(Measurer()) {}

    static const std::shared_ptr<Platform::Paint::PangoTextMeasurer>& Measurer()
    {
        static const auto measurer = std::make_shared<Platform::Paint::PangoTextMeasurer>();
        return measurer;
    }

    void SetUp() override
    {
        Open();
        ASSERT_FALSE(HasFatalFailure());
        duel = Find("arena")->ChildOfExactType<RpsDuelElement>();
        ASSERT_NE(duel, nullptr);
        Composes(160);
    }

    // Runs and composes frames for ms; the rasters they drew between them.
    int Composes(int64_t ms)
    {
        int drawn = 0;
        for (int64_t spent = 0; spent < ms; spent += 16) {
            Frame();
            (void)renderer.Render(app.Ui().PanelsInDrawOrder(), surface, 1.0f);
            drawn += renderer.LastStats().Rasterized;
        }
        return drawn;
    }

    RpsDuelElement* duel = nullptr;
    Platform::Paint::PanelRenderer renderer{Measurer()};
    Platform::Paint::Surface surface{390, 844};
};

TEST_F(RpsStageRedraw, TheCountInMovesTheFistsWithoutDrawingThem)
{
    Press("slip-action");
    ASSERT_TRUE(client->PendingBet) << Text("slip-error");
    Composes(64);
    ASSERT_EQ(duel->Phase(), RpsDuelPhase::Count);
    const float pumpBefore = duel->Pump();
    constexpr int kFrames = 40;
    const int drawn = Composes(16 * kFrames);
    EXPECT_NE(duel->Pump(), pumpBefore) << "the fists pumped";
    // The fists keep their shape all the count-in: at most each hand drawn as it starts to move.
    EXPECT_LE(drawn, 2) << "rasters drawn in " << kFrames << " frames";
}

TEST_F(RpsStageRedraw, ThePushMovesTheThrownHandsWithoutDrawingThem)
{
    Press("slip-action");
    ASSERT_TRUE(client->PendingBet) << Text("slip-error");
    client->AnswerBet(Answer("classic", {"paper"}, {"rock"}, {"win"}, true, false, "1.9600", "196.0000"));
    Composes(RevealMs());
    ASSERT_NE(duel->Phase(), RpsDuelPhase::Count) << "thrown";
    // The burst grows, then the paper drives the rock for the slow span.
    Composes(NormalMs());
    const float driveBefore = duel->Drive();
    const int drawn = Composes(SlowMs() - 32);
    EXPECT_GT(duel->Drive(), driveBefore) << "the paper pushed";
    EXPECT_LE(drawn, 2) << "rasters drawn in " << (SlowMs() - 32) / 16 << " frames of the push";
}

} // namespace
} // namespace Casino::Games::Rps
