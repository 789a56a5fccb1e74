#pragma once

// The roulette clients' small world: the round feeds' world (scripted REST, manual clock, a
// realtime client whose "/rt" channel the test feeds) with the device's clock set to a known
// instant, a demo view with credits, a demo router that answers the history, and a journal of
// what a client handed its screen.

#include "GameKit/Framework/GameContext.h"
#include "GameKit/Roulette/RouletteClientBase.h"
#include "GameKit/Roulette/RouletteRecords.h"
#include "GameKit/Rounds/DemoRouterFakes.h"
#include "GameKit/Rounds/FeedTestSupport.h"
#include "Json/JsonValue.h"
#include "Net/Rest/DemoRouting.h"
#include "Platform/Core/DateTime.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Casino::Games::Roulette::Testing {

// The device's UTC time in every roulette test; event times are written as offsets from it.
inline constexpr std::string_view kLocalNow = "2026-12-30T12:00:00Z";

[[nodiscard]] inline int64_t LocalUnixMs()
{
    return Platform::DateTime::TryParseIso(kLocalNow)->ToUnixMilliseconds();
}

// A Unix time as the journal writes it: "L+5000" near the device's time, else the number itself
// (an unset server time reads 0, and 0 minus a countdown stays far from it).
[[nodiscard]] inline std::string Stamp(int64_t unixMs)
{
    const int64_t delta = unixMs - LocalUnixMs();
    if (unixMs > LocalUnixMs() / 2) return "L" + std::string(delta >= 0 ? "+" : "") + std::to_string(delta);
    return std::to_string(unixMs);
}

using Rounds::Testing::CreditsView;
using Rounds::Testing::HistoryRouter;

struct RouletteWorld : Rounds::Testing::FeedWorld
{
    std::shared_ptr<CreditsView> Demo = std::make_shared<CreditsView>();
    std::shared_ptr<HistoryRouter> Router;

    RouletteWorld() { Loop.Clock().SetUtcNow(*Platform::DateTime::TryParseIso(kLocalNow)); }
    ~RouletteWorld() { Net::DemoRouting::ResetForTests(); }

    [[nodiscard]] Client::Framework::GameContext Context() const
    {
        Client::Framework::GameContext context = FeedWorld::Context();
        context.Demo = Demo;
        return context;
    }
    // Demo play on slug's layer, its history answering page (or failing without one).
    HistoryRouter& PlayDemo(std::string slug, std::optional<std::string> page)
    {
        Router = std::make_shared<HistoryRouter>(std::move(slug), std::move(page), "history gone");
        Net::DemoRouting::Install(Router);
        return *Router;
    }
    [[nodiscard]] Net::JsonValue Body(std::size_t i) const
    {
        return Net::JsonValue::Parse(Transport->Requests().at(i).Body);
    }
};

[[nodiscard]] inline std::string Line(const RouletteRound& r)
{
    static constexpr std::string_view kStates[] = {"Idle", "Open", "Locked", "Drawn", "Settled"};
    const auto state = static_cast<std::size_t>(r.State);
    return "round " + r.RoundId + " " + std::string(state < 5 ? kStates[state] : "?") +
           " lock=" + Stamp(r.LockAtUnixMs) + " now=" + Stamp(r.ServerNowUnixMs) +
           " drawn=" + std::to_string(r.Drawn) + " bal=" + r.Balance.value_or("-") +
           " min=" + r.MinStake.value_or("-") + " max=" + r.MaxStake.value_or("-") +
           (r.Error ? " error" : "");
}

[[nodiscard]] inline std::string Line(const RouletteSettled& s)
{
    return "settled " + s.RoundId + " drawn=" + std::to_string(s.Drawn) +
           " bets=" + std::to_string(s.Bets.size()) + " staked=" + s.TotalStaked +
           " returned=" + s.TotalReturned + " bal=" + s.Balance.value_or("-");
}

[[nodiscard]] inline std::string Line(const RouletteBetsPlaced& p)
{
    return "placed " + p.RoundId + " accepted=" + std::to_string(p.Accepted) + " staked=" + p.TotalStaked +
           " bal=" + p.Balance.value_or("-") + " error=" + p.Error.value_or("-") +
           " message=" + p.Message.value_or("-");
}

// What a client handed its screen, in order, as short lines; the records themselves beside.
struct ScreenJournal
{
    std::vector<std::string> Lines;
    std::vector<RouletteSettled> Settled;

    [[nodiscard]] RouletteClientBase::RoundHandler OnRound()
    {
        return [this](const RouletteRound& r) { Lines.push_back(Line(r)); };
    }
    [[nodiscard]] RouletteClientBase::SettledHandler OnSettled()
    {
        return [this](const RouletteSettled& s) {
            Lines.push_back(Line(s));
            Settled.push_back(s);
        };
    }
    [[nodiscard]] RouletteClientBase::BalanceHandler OnBalance()
    {
        return [this](const std::string& balance) { Lines.push_back("balance " + balance); };
    }
    [[nodiscard]] RouletteClientBase::BetsPlacedHandler OnPlaced()
    {
        return [this](const RouletteBetsPlaced& p) { Lines.push_back(Line(p)); };
    }
};

} // namespace Casino::Games::Roulette::Testing
