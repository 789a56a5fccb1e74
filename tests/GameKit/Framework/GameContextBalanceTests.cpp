// The balance figure every instant table shows: an unknown balance is never a zero, and a balance
// learned while the link is down leaves the figure as the trust watch set it, except in demo play,
// whose credits come over REST and stay true without the link.
#include "FakeDemoView.h"
#include "GameKit/Framework/GameContext.h"
#include "Platform/Core/Decimal.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace Casino::Client::Framework {
namespace {

TEST(GameContextBalance, TheFigureForABalanceFollowsWhetherItIsKnownAndTrusted)
{
    struct Case
    {
        const char* name;
        std::optional<Platform::Decimal> balance;
        bool trusted;
        bool demo;
        std::optional<std::string> figure;
    };
    const Case cases[] = {
        {"unknown and trusted", std::nullopt, true, false, "\u2014"},
        {"unknown while the link is down", std::nullopt, false, false, "\u2014"},
        {"known and trusted", Platform::Decimal(1250), true, false, std::string()},
        {"zero and trusted", Platform::Decimal(0), true, false, std::string()},
        {"known while the link is down", Platform::Decimal(1250), false, false, std::nullopt},
        // A spin settled just as the link went: its credits are shown, not the ones before it.
        {"demo credits while the link is down", Platform::Decimal(2080), false, true, std::string()},
        {"unknown demo credits while the link is down", std::nullopt, false, true, "\u2014"},
        {"demo credits and trusted", Platform::Decimal(2080), true, true, std::string()},
    };
    for (const Case& c : cases) {
        GameContext context = GameContext::Offline();
        context.BalanceTrusted = [trusted = c.trusted] { return trusted; };
        auto demo = std::make_shared<Testing::FakeDemoView>();
        demo->Active = c.demo;
        context.Demo = demo;
        const std::optional<std::string> figure = context.BalanceFigureFor(c.balance);
        ASSERT_EQ(figure.has_value(), c.figure.has_value()) << c.name;
        if (!figure) continue;
        // A known balance reads as the context's own amount text would write it.
        const std::string expected = c.balance ? context.Amounts().BalanceFigure(*c.balance) : *c.figure;
        EXPECT_EQ(*figure, expected) << c.name;
        EXPECT_NE(*figure, c.balance ? std::string("\u2014") : std::string()) << c.name;
    }
}

} // namespace
} // namespace Casino::Client::Framework
