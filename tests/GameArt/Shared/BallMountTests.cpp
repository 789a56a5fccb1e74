/*
 * Checks how ball elements and gradient plates are attached to host elements: as the first child,
 * at most once for a host, and with nothing done when there is no host. The ball tests go through
 * DrawBall, which keeps a registry from host to ball shared by all callers, so the fixture resets
 * it around each test. Several tests change the element tree behind the registry's back and then
 * check that lookups follow the tree and not the stale entry. The plate tests need neither
 * registry nor panel and work on loose elements.
 */
#include "GameArt/Shared/DrawBall.h"
#include "GameArt/Shared/DrawBallElement.h"
#include "GameArt/Shared/DrawPlate.h"

#include "Feel/Depth/GradientFill.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/Panel.h"

#include <gtest/gtest.h>

#include <memory>

namespace Casino::Games::Shared {
namespace {

using Client::Feel::GradientFill;
using Client::Feel::GradientRamp;
using Client::Feel::GradientShape;
using Platform::Ui::Element;

// Resets the registry both before and after a test, so that entries from other tests can't disturb
// the BoundCount checks and none are left behind.
class BallMount : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DrawBall::ResetForTests();
        _panel.SetSize({300, 300});
        _host = std::make_shared<Platform::Ui::Label>("7");
        _panel.Root().Add(_host);
    }
    void TearDown() override { DrawBall::ResetForTests(); }

    Platform::Ui::Panel _panel;
    std::shared_ptr<Platform::Ui::Label> _host;
};

TEST_F(BallMount, MountingTwiceGivesTheSameBallAsTheFirstChild)
{
    // Added before the ball, so a mount that merely appended would put the ball at index 1 and
    // fail the check below.
    _host->Add(std::make_shared<Element>()); // the host's own content
    const auto first = DrawBall::Mount(_host.get(), "lt__ball-art", DrawBallFace::Ball);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(_host->ChildAt(0), first.get()) << "under the host's own content";
    EXPECT_TRUE(first->HasClass("lt__ball-art"));
    EXPECT_EQ(first->Face(), DrawBallFace::Ball);

    // The second call differs in both class and face to show which one is applied to an existing
    // ball: the face is, the class is not.
    const auto second = DrawBall::Mount(_host.get(), "other", DrawBallFace::Socket);
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->Face(), DrawBallFace::Socket) << "the face is set again";
    EXPECT_FALSE(second->HasClass("other")) << "the class is given only at creation";
    EXPECT_EQ(_host->QueryExact<DrawBallElement>().size(), 1u);
    EXPECT_EQ(DrawBall::On(_host.get()), first);
}

TEST_F(BallMount, ABallRemovedByOtherMeansIsReplacedOnTheNextMount)
{
    const auto first = DrawBall::Mount(_host.get(), "", DrawBallFace::Socket);
    EXPECT_TRUE(first->Classes().empty()) << "no class for an empty name";
    // Goes around Unmount, so the registry still has an entry for a ball that is no longer a
    // child. On has to look at the ball's parent before it returns it.
    _host->Remove(*first);
    EXPECT_EQ(DrawBall::On(_host.get()), nullptr);
    const auto second = DrawBall::Mount(_host.get(), DrawBallFace::Ball, "keno__cell-art");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->Face(), DrawBallFace::Ball);
    EXPECT_TRUE(second->HasClass("keno__cell-art"));
    EXPECT_EQ(DrawBall::On(_host.get()), second);
    // A count of 2 here would mean that the remount added an entry beside the old one.
    EXPECT_EQ(DrawBall::BoundCount(), 1u) << "the stale entry was replaced";
}

TEST_F(BallMount, ABallMovedToAnotherParentIsNoLongerTheHosts)
{
    const auto ball = DrawBall::Mount(_host.get());
    auto elsewhere = std::make_shared<Element>();
    _panel.Root().Add(elsewhere);
    // Adding the ball to another parent takes it from the host, while the host's entry in the
    // registry is not told.
    elsewhere->Add(ball);
    EXPECT_EQ(DrawBall::On(_host.get()), nullptr);
    // Must compare the parent before removing: detaching whatever ball the entry names would pull
    // it out of its new parent.
    DrawBall::Unmount(_host.get());
    EXPECT_EQ(ball->Parent(), elsewhere.get()) << "unmount leaves a ball that is no longer the host's";
}

TEST_F(BallMount, SetFaceAndUnmountActOnlyOnAMountedBall)
{
    DrawBall::SetFace(_host.get(), DrawBallFace::Ball); // nothing mounted: nothing happens
    EXPECT_EQ(_host->ChildCount(), 0u);
    const auto ball = DrawBall::Mount(_host.get(), "pn-screen__socket-art");
    DrawBall::SetFace(_host.get(), DrawBallFace::Ball);
    EXPECT_EQ(ball->Face(), DrawBallFace::Ball);
    // The test's own shared pointer keeps the ball alive here, so its cleared parent can still be
    // read.
    DrawBall::Unmount(_host.get());
    EXPECT_EQ(ball->Parent(), nullptr);
    EXPECT_EQ(_host->ChildCount(), 0u);
    EXPECT_EQ(DrawBall::On(_host.get()), nullptr);
    EXPECT_EQ(DrawBall::BoundCount(), 0u);
    DrawBall::Unmount(_host.get()); // twice is harmless
}

TEST_F(BallMount, NoHostMountsNothing)
{
    EXPECT_EQ(DrawBall::Mount(nullptr, "x", DrawBallFace::Ball), nullptr);
    EXPECT_EQ(DrawBall::On(nullptr), nullptr);
    DrawBall::SetFace(nullptr, DrawBallFace::Ball);
    DrawBall::Unmount(nullptr);
    EXPECT_EQ(DrawBall::BoundCount(), 0u);
}

TEST_F(BallMount, TheRegistryForgetsHostsThatAreGone)
{
    auto host = std::make_shared<Element>();
    _panel.Root().Add(host);
    // Held weakly so that the test itself doesn't keep the ball alive. The host's child list is
    // then what owns it.
    std::weak_ptr<DrawBallElement> ball = DrawBall::Mount(host.get());
    EXPECT_EQ(DrawBall::BoundCount(), 1u);
    _panel.Root().Remove(*host);
    // Releases the test's last reference to the host. No Unmount is called, so the count has to
    // drop because the host is gone.
    host.reset();
    EXPECT_EQ(DrawBall::BoundCount(), 0u);
    EXPECT_TRUE(ball.expired()) << "the registry holds balls weakly";
}

TEST(DrawPlates, APlateGoesOnceOnAHostWithItsShapeAndClass)
{
    auto host = std::make_shared<Element>();
    host->Add(std::make_shared<Element>());
    auto* plate = DrawPlate::On(host.get(), "keno__drum-fill", GradientShape::Radial);
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(host->ChildAt(0), plate) << "behind the host's content";
    EXPECT_EQ(plate->Ramp(), GradientRamp::Surface);
    EXPECT_EQ(plate->Shape(), GradientShape::Radial);
    EXPECT_TRUE(plate->HasClass("keno__drum-fill"));

    // Neither the new shape nor the new class is meant to restyle an existing plate; the shape is
    // checked below. A mounted ball differs, as it takes a new face.
    EXPECT_EQ(DrawPlate::On(host.get(), GradientShape::Vertical, "again"), plate)
        << "the host keeps its plate";
    EXPECT_EQ(host->QueryExact<GradientFill>().size(), 1u);
    EXPECT_EQ(plate->Shape(), GradientShape::Radial) << "unchanged";
    EXPECT_EQ(DrawPlate::On(nullptr, "x"), nullptr);
}

TEST(DrawPlates, OnEachPlatesEveryHostOfTheClassAndOnAllEveryGivenHost)
{
    auto root = std::make_shared<Element>();
    std::vector<std::shared_ptr<Element>> chips;
    for (int i = 0; i < 3; ++i) {
        // Chips sit one level below the root, inside rows, so a search of direct children alone
        // would find none. Of the seven elements three carry the class, hence three plates.
        auto row = std::make_shared<Element>();
        auto chip = std::make_shared<Element>();
        chip->AddClass("chip");
        row->Add(chip);
        root->Add(row);
        chips.push_back(chip);
    }
    DrawPlate::OnEach(root.get(), "chip", "lt__gloss");
    for (const auto& chip : chips) {
        auto* plate = chip->ChildOfExactType<GradientFill>();
        ASSERT_NE(plate, nullptr);
        EXPECT_TRUE(plate->HasClass("lt__gloss"));
        EXPECT_EQ(plate->Shape(), GradientShape::Vertical);
    }
    EXPECT_EQ(root->QueryExact<GradientFill>().size(), 3u) << "only the chips got plates";
    DrawPlate::OnEach(root.get(), "chip", "lt__gloss");
    EXPECT_EQ(root->QueryExact<GradientFill>().size(), 3u) << "a second dressing adds nothing";
    // Run after the plates are counted, so that a plate on the root or on a row would raise the
    // number above 3.
    DrawPlate::OnEach(root.get(), "", "x");
    DrawPlate::OnEach(nullptr, "chip", "x");
    EXPECT_EQ(root->QueryExact<GradientFill>().size(), 3u) << "an empty host class would match everything";

    auto stake = std::make_shared<Element>();
    auto composer = std::make_shared<Element>();
    // The null in the middle must be skipped without ending the loop, so the host after it is
    // checked as well.
    DrawPlate::OnAll("lt__gloss", {stake.get(), nullptr, composer.get()});
    EXPECT_NE(stake->ChildOfExactType<GradientFill>(), nullptr);
    EXPECT_NE(composer->ChildOfExactType<GradientFill>(), nullptr);
}

} // namespace
} // namespace Casino::Games::Shared
