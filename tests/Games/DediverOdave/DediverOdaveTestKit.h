#pragma once

// The Dediver Odave table's small world: a manual clock, a panel holding a trimmed layout with the
// elements the checks read, quick motion timings (fast 10, normal 20, reveal 40 ms) and a feed
// the test drives by hand.

#include "GameArt/ArtTestKit.h"
#include "GameKit/RoundCards/HandCardFeed.h"
#include "Games/DediverOdave/DediverOdaveScreen.h"
#include "Json/JsonValue.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/RoundViews.h"
#include "Platform/Async/AsyncTestSupport.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/TapKit.h"

#include <memory>
#include <string>

namespace Casino::Games::DediverOdave::Testing {

using HandFeed = RoundCards::Testing::HandFeed;

inline constexpr const char* kOverCss = R"(
.timing { display: none; }
.timing--instant { transition-duration: 5ms; }
.timing--fast { transition-duration: 10ms; }
.timing--normal { transition-duration: 20ms; }
.timing--slow { transition-duration: 30ms; }
.timing--reveal { transition-duration: 40ms; }
.timing--celebrate { transition-duration: 50ms; }
.timing--spring { transition-duration: 20ms; }
.timing--spring-slow { transition-duration: 30ms; }
.phase-track { width: 200px; height: 4px; }
#felt { height: 300px; }
#slot-batter { width: 100px; height: 140px; }
)";

inline constexpr const char* kOverXml = R"(<UI>
  <VisualElement name="cc-root">
    <Label name="balance-amount"/>
    <Label name="phase-label"/><Label name="phase-clock"/>
    <VisualElement class="phase-track"><VisualElement name="phase-bar"/></VisualElement>
    <VisualElement name="felt">
      <VisualElement name="felt-row">
        <VisualElement name="seat-batter"><VisualElement name="slot-batter"/><Label name="seat-batter-note"/></VisualElement>
        <VisualElement name="seat-bowler"><VisualElement name="slot-bowler"/><Label name="seat-bowler-note"/></VisualElement>
      </VisualElement>
      <Label name="delivery"/>
    </VisualElement>
    <ScrollView name="history"/><Label name="road-counts"/><Label name="road-streak"/>
    <Label name="pulse-count"/><Label name="pulse-last"/>
    <Button name="guest-cta"><Label name="guest-cta-label"/></Button>
    <VisualElement name="board">
      <Button name="bet-batter"><Label name="stakeon-batter"/><Label name="chance-batter"/></Button>
      <Button name="bet-bowler"><Label name="stakeon-bowler"/><Label name="chance-bowler"/></Button>
      <Button name="bet-tie"><Label name="stakeon-tie"/></Button>
    </VisualElement>
    <Button name="more-bets"><Label name="more-bets-label"/></Button>
    <VisualElement name="drawer">
      <VisualElement name="betboard">
        <Button name="tab-batter"/><Button name="tab-bowler"/>
        <VisualElement name="group-batter">
          <Button name="bet-batter_big"><Label name="stakeon-batter_big"/><Label name="chance-batter_big"/></Button>
          <Button name="bet-batter_suit_h"><Label name="pip-batter_suit_h"/></Button>
        </VisualElement>
        <VisualElement name="group-bowler">
          <Button name="bet-bowler_suit_s"><Label name="pip-bowler_suit_s"/></Button>
        </VisualElement>
      </VisualElement>
    </VisualElement>
    <Button name="rebet"><Label name="rebet-label"/></Button>
    <Label name="stake-limits"/>
    <Label name="betline-total"/><Label name="betline-error"/>
    <Label name="stake-amount"/><Button name="stake-minus"/><Button name="stake-plus"/><Button name="stake-double"/>
    <VisualElement name="result"><VisualElement name="result-icon"/><Label name="result-label"/><Label name="result-amount"/></VisualElement>
    <VisualElement name="toasts"/>
  </VisualElement>
</UI>)";

struct OverWorld
{
    Platform::Testing::TestLoop Loop;
    Games::Testing::PaintWorld World{kOverCss, {390, 844}};
    std::shared_ptr<HandFeed> Feed = std::make_shared<HandFeed>();
    std::unique_ptr<DediverOdaveScreen> Screen;
    int64_t NowMs = 0;

    OverWorld()
    {
        const auto document = Platform::Ui::UiDocument::Parse(kOverXml, "DediverOdaveTest.xml");
        document->Instantiate(World.panel.Root());
        Screen = std::make_unique<DediverOdaveScreen>([feed = Feed] { return feed; });
        Screen->Attach(&World.panel.Root(), Client::Framework::GameContext::Offline());
        Frames(3);
    }

    // Advances the clock, running the panel (styles, layout, schedulers) every 5 ms.
    void Advance(int64_t ms)
    {
        for (int64_t left = ms; left > 0; left -= 5) {
            Loop.Advance(std::min<int64_t>(5, left));
            NowMs += std::min<int64_t>(5, left);
            World.Update(NowMs);
        }
        Loop.RunUntilIdle();
    }
    void Frames(int n) { Advance(5 * static_cast<int64_t>(n)); }

    template <typename T> T* Get(std::string_view name) { return World.panel.Root().Q<T>(name); }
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
    static std::string Id(int64_t round) { return std::to_string(round); }

    void Open(int64_t round, const std::string& extra = "")
    {
        Feed->Opened.Raise(Models::RoundOpenEvent::FromJson(
            Net::JsonValue::Parse("{\"roundId\":" + Id(round) +
                                  ",\"gameSlug\":\"dediver_odave\",\"locksInMs\":8000" + extra + "}"),
            Now()));
    }
    void Lock(int64_t round)
    {
        Feed->Locked.Raise(Models::RoundLockedEvent::FromJson(
            Net::JsonValue::Parse("{\"roundId\":" + Id(round) + ",\"drawsInMs\":2000}"), Now()));
    }
    static std::string Outcome(const char* result, int batter = 12, int bowler = 3)
    {
        return "{\"batter\":{\"rank\":" + std::to_string(batter) +
               ",\"suit\":\"h\"},\"bowler\":{\"rank\":" + std::to_string(bowler) +
               ",\"suit\":\"c\"},\"result\":\"" + result + "\"}";
    }
    void Draw(int64_t round, const char* result = "batter")
    {
        Feed->Drawn.Raise(Models::RoundDrawnEvent::FromJson(
            Net::JsonValue::Parse("{\"roundId\":" + Id(round) + ",\"outcome\":" + Outcome(result) + "}")));
    }
    void Settle(int64_t round, const std::string& bets, const char* balance = "\"900\"")
    {
        Feed->Settled.Raise(Models::RoundSettledEvent::FromJson(
            Net::JsonValue::Parse("{\"roundId\":" + Id(round) + ",\"userId\":7,\"bets\":" + bets +
                                  ",\"balance\":" + balance + ",\"nextRoundInMs\":3000}"),
            Now()));
    }
    void Resync(const std::string& roundJson, const std::string& extra = "")
    {
        Feed->Resync.Raise(Models::SubscribeAck::FromJson(
            Net::JsonValue::Parse("{\"ok\":true,\"gameSlug\":\"dediver_odave\",\"round\":" + roundJson +
                                  extra + "}"),
            Now()));
    }
    // A settled bet on key: stake, payout and multiplier as wire strings.
    static std::string Bet(const char* key, const char* stake, const char* payout, const char* multiplier)
    {
        return std::string("{\"betId\":1,\"selection\":\"") + key + "\",\"stake\":\"" + stake +
               "\",\"payout\":\"" + payout + "\",\"multiplier\":\"" + multiplier +
               "\",\"won\":" + (std::string(payout) == "0" ? "false" : "true") + "}";
    }
    // No session in this world, so the screen asks no balance: a push gives the figure.
    void SetBalance(const char* amount)
    {
        Models::BalanceChangedEvent e;
        e.Balance = Models::Money::Parse(amount);
        Feed->Balance.Raise(e);
    }
    void Ack(std::size_t bet, bool ok, int64_t round, const char* balance = "900",
             const char* error = nullptr, const char* message = nullptr)
    {
        RoundCards::BetAck ack;
        ack.Ok = ok;
        ack.BetId = ok ? 100 + static_cast<int64_t>(bet) : 0;
        ack.RoundId = ok ? round : 0;
        ack.Balance = Models::Money::Parse(balance);
        if (error != nullptr) ack.Error = error;
        if (message != nullptr) ack.Message = message;
        Feed->Bets.at(bet).OnAck(ack);
    }
};

} // namespace Casino::Games::DediverOdave::Testing
