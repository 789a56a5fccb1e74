#include "Platform/Async/Lifetime.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Platform;

namespace {

// An owner that hands a bound callback out and is then destroyed or detached, as a screen is
// while its request is in flight.
struct Owner
{
    std::vector<std::string>* Seen = nullptr;
    Lifetime Life;
    void Note(const std::string& text) { Seen->push_back(text); }
};

} // namespace

TEST(Lifetime, BoundCallbacksRunWhileTheOwnerLastsAndDropAfterEveryWayItEnds)
{
    struct Case
    {
        const char* Name;
        std::function<void(std::unique_ptr<Owner>&)> End;
    };
    const std::vector<Case> cases = {
        {"destroyed", [](std::unique_ptr<Owner>& owner) { owner.reset(); }},
        {"ended", [](std::unique_ptr<Owner>& owner) { owner->Life.End(); }},
        {"renewed", [](std::unique_ptr<Owner>& owner) { owner->Life.Renew(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::string> seen;
        auto owner = std::make_unique<Owner>();
        owner->Seen = &seen;
        Owner* raw = owner.get();
        std::function<void(const std::string&)> late =
            owner->Life.Bind([raw](const std::string& text) { raw->Note(text); });
        LifetimeWatch watch = owner->Life.Watch();
        late("before");
        EXPECT_FALSE(watch.Ended());
        c.End(owner);
        late("after");
        EXPECT_TRUE(watch.Ended());
        EXPECT_EQ(seen, std::vector<std::string>{"before"});
    }
}

TEST(Lifetime, ARenewedLifetimeBindsAfreshAndADefaultWatchHasEnded)
{
    std::vector<std::string> seen;
    Owner owner;
    owner.Seen = &seen;
    owner.Life.End();
    EXPECT_TRUE(owner.Life.Ended());
    owner.Life.Renew();
    EXPECT_FALSE(owner.Life.Ended());
    auto bound = owner.Life.Bind([&owner](int n) { owner.Note(std::to_string(n)); });
    const auto copy = bound; // const call path, and copies share the owner's life
    bound(1);
    copy(2);
    owner.Life.End();
    bound(3);
    copy(4);
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(LifetimeWatch{}.Ended());
}

namespace {

// Two callback shapes, as a scheduler offers: a bound callback must fit only the one it can take.
std::string Shape(const std::function<void()>&)
{
    return "plain";
}
std::string Shape(const std::function<void(int)>&)
{
    return "with a value";
}

} // namespace

TEST(Lifetime, ABoundCallbackFitsOnlyTheShapesItsCallableTakes)
{
    Lifetime life;
    int seen = 0;
    EXPECT_EQ(Shape(life.Bind([&seen] { ++seen; })), "plain");
    EXPECT_EQ(Shape(life.Bind([&seen](int n) { seen += n; })), "with a value");
    EXPECT_EQ(seen, 0) << "fitting calls nothing";
}
