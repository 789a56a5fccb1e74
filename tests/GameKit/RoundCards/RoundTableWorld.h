#pragma once

// One card table's small world, shared by the four tables' tests: a manual clock, a panel of the
// phone's size holding the table's trimmed layout under the test's sheet, a feed the test drives
// by hand and an offline context (no session, no demo play, a gate that lets play on) the test
// may change before it mounts the table. A game's world derives from it with its layout, its
// deal and its rows of settled bets.

#include "GameArt/ArtTestKit.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/SharedRounds/HandRoundFeed.h"
#include "Json/JsonValue.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/RoundEvents.h"
#include "Models/RoundViews.h"
#include "Platform/Async/AsyncTestSupport.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/TapKit.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Games::RoundCards::Testing {

using SharedRounds::BetAck;
using SharedRounds::Testing::HandFeed;

// Demo play on practice credits for a table's context: pushes Credits once when a table binds
// them, and counts what the table notes.
class HandDemoView final : public Client::Framework::IDemoView
{
public:
    // None: no demo session open.
    std::optional<Platform::Decimal> Credits = Platform::Decimal::Parse("500");
    int Wins = 0;
    int OutOfCredits = 0;
    int Refreshes = 0;
    // A catalogue that does not offer a game answers its reason.
    bool Active = true;
    std::optional<std::string> Refusal;

    [[nodiscard]] bool IsActive() const override { return Active; }
    bool BindCredits(Platform::Ui::Element*,
                     std::function<void(const std::optional<Platform::Decimal>&)> onCredits) override
    {
        if (!Active) return false;
        _push = std::move(onCredits);
        _push(Credits);
        return true;
    }
    // New credits (none: the session is gone), pushed to the bound table as the session would.
    void Push(std::optional<Platform::Decimal> credits)
    {
        Credits = std::move(credits);
        if (_push) _push(Credits);
    }
    void Refresh() override { ++Refreshes; }
    void NoteWin(const Platform::Decimal&, const Platform::Decimal&) override { ++Wins; }
    void NoteOutOfCredits() override { ++OutOfCredits; }
    [[nodiscard]] std::string ActionLabel(std::string_view realMoneyLabel) const override
    {
        return "DEMO " + std::string(realMoneyLabel);
    }
    [[nodiscard]] Platform::Task<std::optional<std::string>> TopUpAsync() override
    {
        return Platform::Task<std::optional<std::string>>::FromResult(std::nullopt);
    }
    [[nodiscard]] std::optional<std::string> RefusalReason(std::string_view) const override
    {
        return Refusal;
    }

private:
    std::function<void(const std::optional<Platform::Decimal>&)> _push;
};

template <class TScreen> struct RoundTableWorld
{
    // css styles the panel; Mount puts xml in it and attaches the table.
    // feedback, when given, is what the table plays through (else silence).
    explicit RoundTableWorld(std::string_view css,
                             std::shared_ptr<Client::Feel::GameFeedback> feedback = nullptr)
        : World(css, {390, 844})
    {
        if (feedback) Context.Feedback = std::move(feedback);
    }

    // Instantiates the layout (named file in parse errors) and attaches a table fed by Feed, with
    // Context as it stands now.
    void Mount(const char* xml, std::string_view file)
    {
        const auto document = Platform::Ui::UiDocument::Parse(xml, std::string(file));
        document->Instantiate(World.panel.Root());
        Screen = std::make_unique<TScreen>([feed = Feed] { return feed; });
        Screen->Attach(&World.panel.Root(), Context);
    }

    // Advances the clock and runs the panel (styles, layout, schedulers) once per 5 ms.
    void Advance(int64_t ms)
    {
        for (int64_t left = ms; left > 0; left -= 5) {
            Loop.Advance(std::min<int64_t>(5, left));
            NowMs += std::min<int64_t>(5, left);
            World.Update(NowMs);
        }
        Loop.RunUntilIdle();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Advance(5);
    }

    template <typename T> T* Get(std::string_view name) { return World.panel.Root().template Q<T>(name); }
    std::string Text(std::string_view name) { return Get<Platform::Ui::Label>(name)->Text(); }
    bool Has(std::string_view name, std::string_view cls)
    {
        return Get<Platform::Ui::Element>(name)->HasClass(cls);
    }
    Platform::Ui::Button* Cell(std::string_view key)
    {
        return Get<Platform::Ui::Button>("bet-" + std::string(key));
    }
    void Tap(std::string_view key) { Platform::Testing::Click(*Cell(key)); }
    void Press(std::string_view name) { Platform::Testing::Click(*Get<Platform::Ui::Button>(name)); }

    double Now() { return Loop.Clock().RealtimeSeconds(); }

    // The feed's events in their wire form.
    void Open(int64_t round, const std::string& extra = "")
    {
        Feed->Opened.Raise(Models::RoundOpenEvent::FromJson(
            Net::JsonValue::Parse("{\"roundId\":" + std::to_string(round) + ",\"gameSlug\":\"" +
                                  std::string(TScreen::kSlug) +
                                  "\",\"locksInMs\":" + std::to_string(LocksInMs) + extra + "}"),
            Now()));
    }
    void Lock(int64_t round)
    {
        Feed->Locked.Raise(Models::RoundLockedEvent::FromJson(
            Net::JsonValue::Parse("{\"roundId\":" + std::to_string(round) + ",\"drawsInMs\":2000}"), Now()));
    }
    void DrawOutcome(int64_t round, const std::string& outcome)
    {
        Feed->Drawn.Raise(Models::RoundDrawnEvent::FromJson(Net::JsonValue::Parse(
            "{\"roundId\":" + std::to_string(round) + ",\"outcome\":" + outcome + "}")));
    }
    void Settle(int64_t round, const std::string& bets, const char* balance = "\"900\"", int userId = 7)
    {
        Feed->Settled.Raise(Models::RoundSettledEvent::FromJson(
            Net::JsonValue::Parse("{\"roundId\":" + std::to_string(round) +
                                  ",\"userId\":" + std::to_string(userId) + ",\"bets\":" + bets +
                                  ",\"balance\":" + balance + ",\"nextRoundInMs\":3000}"),
            Now()));
    }
    void Resync(const std::string& round, const std::string& extra = "")
    {
        Feed->Resync.Raise(Models::SubscribeAck::FromJson(
            Net::JsonValue::Parse("{\"ok\":true,\"gameSlug\":\"" + std::string(TScreen::kSlug) +
                                  "\",\"round\":" + round + extra + "}"),
            Now()));
    }
    // The answer to the table's balance read.
    void SetBalance(const char* amount) { Feed->OnBalance(Models::Money::Parse(amount)); }
    // A balance push of the player's own.
    void PushBalance(const char* amount)
    {
        Models::BalanceChangedEvent e;
        e.Balance = Models::Money::Parse(amount);
        Feed->Balance.Raise(e);
    }
    // The answer to the bet-th bet placed.
    void Ack(std::size_t bet, bool ok, int64_t round, const char* balance = "900",
             const char* error = nullptr, const char* message = nullptr, const char* details = nullptr)
    {
        BetAck ack;
        ack.Ok = ok;
        ack.BetId = ok ? 100 + static_cast<int64_t>(bet) : 0;
        ack.RoundId = ok ? round : 0;
        ack.Balance = Models::Money::Parse(balance);
        if (error != nullptr) ack.Error = error;
        if (message != nullptr) ack.Message = message;
        if (details != nullptr) ack.Details = Net::JsonValue::Parse(details);
        Feed->Bets.at(bet).OnAck(ack);
    }

    Platform::Testing::TestLoop Loop;
    Games::Testing::PaintWorld World;
    std::shared_ptr<HandFeed> Feed = std::make_shared<HandFeed>();
    // Built after the loop, so its clock is the manual one.
    Client::Framework::GameContext Context = Client::Framework::GameContext::Offline();
    std::unique_ptr<TScreen> Screen;
    int64_t NowMs = 0;
    int64_t LocksInMs = 5000;
};

} // namespace Casino::Games::RoundCards::Testing
