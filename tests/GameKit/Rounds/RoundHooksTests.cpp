/*
 * Checks that RoundHooks runs its maker only while nothing is attached, and that Detach releases
 * the subscriptions the maker returned. A small world owns two events and a follow step that
 * subscribes to both. The tests raise the events, then compare what was heard, how often the maker
 * ran and how many handlers are left.
 */
#include "GameKit/Rounds/RoundHooks.h"

#include "Platform/Async/Event.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace Casino::Games::Rounds {
namespace {

// Open values are recorded as they come and Locked values negated, so one list tells both the
// source and the order: Open 1, then Locked 2, gives {1, -2}. The handlers capture this, so the
// world must stay where it was built.
struct HookedWorld
{
    Platform::Event<int> Open;
    Platform::Event<int> Locked;
    std::vector<int> Heard;
    int Made = 0;
    // Declared last and so destroyed first, while the events and Heard still exist.
    RoundHooks Hooks;

    void Follow()
    {
        Hooks.AttachOnce([this] {
            ++Made;
            return std::array{Open.Subscribe([this](int v) { Heard.push_back(v); }),
                              Locked.Subscribe([this](int v) { Heard.push_back(-v); })};
        });
    }
};

TEST(RoundHooks, AttachesOnceAndHearsEachEventOnce)
{
    HookedWorld world;
    world.Follow();
    world.Follow();
    world.Open.Raise(1);
    world.Locked.Raise(2);

    EXPECT_TRUE(world.Hooks.Attached());
    EXPECT_EQ(world.Made, 1) << "a second follow makes no second set of hooks";
    EXPECT_EQ(world.Heard, (std::vector<int>{1, -2}));
}

TEST(RoundHooks, DetachDropsEveryHookAndAnotherFollowMakesThemAgain)
{
    HookedWorld world;
    world.Follow();
    world.Hooks.Detach();
    world.Open.Raise(1);
    EXPECT_FALSE(world.Hooks.Attached());
    EXPECT_EQ(world.Open.HandlerCount(), 0U);
    EXPECT_EQ(world.Locked.HandlerCount(), 0U);
    EXPECT_TRUE(world.Heard.empty());

    // Detaching with nothing attached changes nothing: the next Follow still runs the maker,
    // taking Made from 1 to 2.
    world.Hooks.Detach();
    world.Follow();
    world.Locked.Raise(3);
    EXPECT_EQ(world.Made, 2);
    EXPECT_EQ(world.Heard, (std::vector<int>{-3}));
}

TEST(RoundHooks, AHookMayDetachAllWhileItsEventIsRaised)
{
    HookedWorld world;
    // The order of the two subscriptions matters: the detaching handler comes first, so the
    // recording one is dropped before its turn in the same raise.
    world.Hooks.AttachOnce([&world] {
        return std::array{world.Open.Subscribe([&world](int) { world.Hooks.Detach(); }),
                          world.Open.Subscribe([&world](int v) { world.Heard.push_back(v); })};
    });
    world.Open.Raise(1);
    world.Open.Raise(2);

    EXPECT_FALSE(world.Hooks.Attached());
    EXPECT_EQ(world.Open.HandlerCount(), 0U);
    EXPECT_TRUE(world.Heard.empty()) << "a hook dropped during the raise is not called";
}

} // namespace
} // namespace Casino::Games::Rounds
