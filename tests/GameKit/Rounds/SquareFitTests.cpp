#include "GameKit/Rounds/SquareFit.h"

#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Tree/Element.h"

#include <gtest/gtest.h>

#include <memory>

namespace Casino::Games::Rounds {
namespace {

using Platform::Ui::Length;

// A frame of a given size holding the target, on a panel that lays them out.
struct FitWorld
{
    FitWorld(float width, float height)
    {
        panel.SetSize({600, 800});
        frame = std::make_shared<Platform::Ui::Element>();
        Resize(width, height);
        target = std::make_shared<Platform::Ui::Element>();
        target->Style().SetWidth(Length::Px(40));
        target->Style().SetHeight(Length::Px(40));
        frame->Add(target);
        panel.Root().Add(frame);
    }
    void Resize(float width, float height)
    {
        frame->Style().SetWidth(Length::Px(width));
        frame->Style().SetHeight(Length::Px(height));
    }
    // Layout, the geometry callbacks it raises, and the layout of what they changed.
    void Settle()
    {
        for (int pass = 0; pass < 3; ++pass)
            panel.Update(++_nowMs);
    }
    [[nodiscard]] std::pair<float, float> TargetSize() const
    {
        return {target->Resolved().Width(), target->Resolved().Height()};
    }

    Platform::Ui::Panel panel;
    std::shared_ptr<Platform::Ui::Element> frame;
    std::shared_ptr<Platform::Ui::Element> target;

private:
    int64_t _nowMs = 0;
};

TEST(SquareFit, BindKeepsTheTargetASquareOfTheFramesSmallerSide)
{
    FitWorld world(300, 200);
    SquareFit::Bind(world.frame.get(), world.target.get());
    world.Settle();
    EXPECT_EQ(world.TargetSize(), std::make_pair(200.0F, 200.0F));

    world.Resize(120, 400);
    world.Settle();
    EXPECT_EQ(world.TargetSize(), std::make_pair(120.0F, 120.0F)) << "a geometry change fits again";
}

TEST(SquareFit, FitLeavesTheTargetAloneWithoutAUsableSide)
{
    FitWorld world(300, 0);
    world.Settle();
    SquareFit::Fit(world.frame.get(), world.target.get());
    world.Settle();
    // The column squeezes the target's height into the empty frame; its width shows what Fit did.
    EXPECT_EQ(world.TargetSize().first, 40.0F) << "a zero side";

    FitWorld unlaid(300, 200);
    SquareFit::Fit(unlaid.frame.get(), unlaid.target.get());
    unlaid.Settle();
    EXPECT_EQ(unlaid.TargetSize(), std::make_pair(40.0F, 40.0F)) << "a frame not laid out yet has no side";

    EXPECT_NO_THROW(SquareFit::Bind(nullptr, world.target.get()));
    EXPECT_NO_THROW(SquareFit::Fit(world.frame.get(), nullptr));
}

} // namespace
} // namespace Casino::Games::Rounds
