// The balance figure every instant table shows: an unknown balance is never a zero, and a balance
// learned while the link is down leaves the figure as the trust watch set it.
#include "GameKit/Framework/GameContext.h"
#include "Platform/Core/Decimal.h"

#include <gtest/gtest.h>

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
        std::optional<std::string> figure;
    };
    const Case cases[] = {
        {"unknown and trusted", std::nullopt, true, "\u2014"},
        {"unknown while the link is down", std::nullopt, false, "\u2014"},
        {"known and trusted", Platform::Decimal(1250), true, std::string()},
        {"zero and trusted", Platform::Decimal(0), true, std::string()},
        {"known while the link is down", Platform::Decimal(1250), false, std::nullopt},
    };
    for (const Case& c : cases) {
        GameContext context = GameContext::Offline();
        context.BalanceTrusted = [trusted = c.trusted] { return trusted; };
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
