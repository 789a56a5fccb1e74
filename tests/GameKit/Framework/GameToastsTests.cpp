/*
 * Follows toasts from Show to removal on a panel clock that the cases move by hand. ToastWorld
 * supplies the two things GameToasts is bound to, a host element and resolved motion timings. Show
 * adds the toast at once, a later tick makes it visible, and further timers hide it and then take
 * it out of the host.
 */
#include "GameKit/Framework/GameToasts.h"

#include "Feel/Motion/MotionTokens.h"
#include "FrameworkTestKit.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Casino::Client::Framework {
namespace {

using Platform::Ui::Element;

struct ToastWorld
{
    ToastWorld()
    {
        host->SetName("toasts");
        world.Root().Add(host);
        // Resolving is requested first and the clock moved after, so the timings are ready before
        // a case calls Show.
        motion->ResolveWhenReady([] {});
        world.At(0);
    }

    // Finds toasts by presence in the tree, so those still entering or already leaving count too.
    [[nodiscard]] std::vector<Element*> Toasts() const { return host->QueryByClass("toast"); }

    // Declared first because the timings below are built from its root, and members are
    // initialized in declaration order.
    Testing::PanelWorld world;
    std::shared_ptr<Element> host = std::make_shared<Element>();
    std::shared_ptr<Feel::MotionTokens> motion = std::make_shared<Feel::MotionTokens>(&world.Root());
};

TEST(GameToasts, AToastShowsAFrameLaterStandsThreeCelebrateTimesAndLeavesAfterTheNormalTime)
{
    ToastWorld w;
    ASSERT_TRUE(w.motion->IsResolved());
    GameToasts toasts;
    toasts.Bind(w.host.get(), w.motion);
    toasts.Show("Bet not placed", "Not enough balance for this bet.", "toast--loss");

    const std::vector<Element*> shown = w.Toasts();
    ASSERT_EQ(shown.size(), 1U);
    Element* toast = shown[0];
    EXPECT_TRUE(toast->HasClass("toast--loss"));
    ASSERT_EQ(toast->QueryByClass("toast__icon").size(), 1U);
    auto* title = dynamic_cast<Platform::Ui::Label*>(toast->QueryByClass("toast__title").at(0));
    auto* body = dynamic_cast<Platform::Ui::Label*>(toast->QueryByClass("toast__body").at(0));
    ASSERT_NE(title, nullptr);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(title->Text(), "Bet not placed");
    EXPECT_EQ(body->Text(), "Not enough balance for this bet.");
    EXPECT_EQ(title->Parent(), body->Parent());
    EXPECT_TRUE(title->Parent()->HasClass("toast__content"));
    EXPECT_FALSE(toast->HasClass("is-visible"));

    // The sheet's celebrate time is 1000 ms and its normal time 200 ms.
    w.world.At(2);
    EXPECT_TRUE(toast->HasClass("is-visible"));
    // Three times 1000 ms is 3000, so 2999 and 3001 fall on either side of the hiding. Removal
    // follows 200 ms later, hence the check at 3201.
    w.world.At(2999);
    EXPECT_TRUE(toast->HasClass("is-visible")) << "stands three celebrate times";
    w.world.At(3001);
    EXPECT_FALSE(toast->HasClass("is-visible"));
    EXPECT_EQ(w.Toasts().size(), 1U) << "still leaving";
    w.world.At(3201);
    EXPECT_TRUE(w.Toasts().empty());
}

TEST(GameToasts, SeveralStandAtOnceAndNoneShowsWithoutAHostOrTimings)
{
    ToastWorld w;
    GameToasts toasts;
    toasts.Bind(w.host.get(), w.motion);
    toasts.Show("Bet placed", "10.00 on Calm");
    toasts.Show("Collected", "20.00 returned on 10.00 staked.", "toast--win");
    EXPECT_EQ(w.Toasts().size(), 2U);
    EXPECT_EQ(w.Toasts()[0]->Classes().size(), 1U) << "no modifier, only the toast class";

    // One has no host and the other no timings; the count must stay at 2 after both calls.
    GameToasts unbound;
    unbound.Show("Bet placed", "x");
    GameToasts untimed;
    untimed.Bind(w.host.get(), nullptr);
    untimed.Show("Bet placed", "x");
    EXPECT_EQ(w.Toasts().size(), 2U);
}

TEST(GameToasts, TimersOfAScreenThatHasGoneDoNothing)
{
    ToastWorld w;
    auto toasts = std::make_unique<GameToasts>();
    toasts->Bind(w.host.get(), w.motion);
    toasts->Show("Bet placed", "x");
    toasts.reset();
    // Well past 3201, so every timer of the toast would have fired by now had it still been live.
    w.world.At(5000);
    ASSERT_EQ(w.Toasts().size(), 1U) << "the toast stays as it was, untouched";
    EXPECT_FALSE(w.Toasts()[0]->HasClass("is-visible"));
}

} // namespace
} // namespace Casino::Client::Framework
