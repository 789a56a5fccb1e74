#pragma once

// The Dragon Tiger table's small world: a manual clock, a panel holding a trimmed layout with
// the elements the checks read, quick motion timings, and a feed the test drives by hand.

#include "GameArt/ArtTestKit.h"
#include "GameKit/RoundCards/HandCardFeed.h"
#include "Games/DragonTiger/DragonTigerScreen.h"
#include "Json/JsonValue.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/FairnessRecords.h"
#include "Models/RoundViews.h"
#include "Platform/Async/AsyncTestSupport.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/TapKit.h"

#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::DragonTiger::Testing {

using HandFeed = RoundCards::Testing::HandFeed;

inline constexpr const char* kTableCss = R"(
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
)";

inline constexpr const char* kTableXml = R"(<UI>
  <VisualElement name="dt-root">
    <Label name="balance-amount"/>
    <Label name="phase-label"/><Label name="phase-clock"/>
    <VisualElement class="phase-track"><VisualElement name="phase-bar"/></VisualElement>
    <VisualElement name="felt">
      <VisualElement name="seat-dragon"><VisualElement name="slot-dragon"/><Label name="seat-dragon-note"/></VisualElement>
      <VisualElement name="seat-tiger"><VisualElement name="slot-tiger"/><Label name="seat-tiger-note"/></VisualElement>
    </VisualElement>
    <ScrollView name="history"/><Label name="road-counts"/><Label name="road-streak"/>
    <Label name="pulse-count"/><Label name="pulse-last"/>
    <VisualElement name="board">
      <Button name="bet-dragon"><Label name="stakeon-dragon"/><Label name="chance-dragon"/></Button>
      <Button name="bet-tiger"><Label name="stakeon-tiger"/></Button>
      <Button name="bet-tie"><Label name="stakeon-tie"/></Button>
      <Button name="bet-dragon_suit_h"><VisualElement name="pip-dragon_suit_h"/></Button>
    </VisualElement>
    <Label name="betline-total"/><Label name="betline-error"/>
    <Label name="stake-amount"/><Button name="stake-10"/><Button name="stake-minus"/>
    <VisualElement name="result"><VisualElement name="result-icon"/><Label name="result-label"/><Label name="result-amount"/></VisualElement>
    <ScrollView name="board-scroll"/><Button name="sidebets-toggle"/>
    <Button name="guest-cta"><Label name="guest-cta-label"/></Button>
    <VisualElement name="toasts"/>
  </VisualElement>
</UI>)";

struct TableWorld
{
    Platform::Testing::TestLoop Loop;
    Games::Testing::PaintWorld World{kTableCss, {390, 844}};
    std::shared_ptr<HandFeed> Feed = std::make_shared<HandFeed>();
    std::unique_ptr<DragonTigerScreen> Screen;
    int64_t NowMs = 0;

    TableWorld()
    {
        const auto document = Platform::Ui::UiDocument::Parse(kTableXml, "DragonTigerTest.xml");
        document->Instantiate(World.panel.Root());
        Screen = std::make_unique<DragonTigerScreen>([feed = Feed] { return feed; });
        Screen->Attach(&World.panel.Root(), Client::Framework::GameContext::Offline());
        Frames(3);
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

    template <typename T> T* Get(std::string_view name) { return World.panel.Root().Q<T>(name); }
    std::string Text(std::string_view name) { return Get<Platform::Ui::Label>(name)->Text(); }
    Platform::Ui::Button* Cell(std::string_view code)
    {
        return Get<Platform::Ui::Button>("bet-" + std::string(code));
    }
    void Tap(std::string_view code) { Platform::Testing::Click(*Cell(code)); }

    double Now() { return Loop.Clock().RealtimeSeconds(); }
    void Open(int64_t round, const char* extra = "")
    {
        Feed->Opened.Raise(Models::RoundOpenEvent::FromJson(
            Net::JsonValue::Parse("{\"roundId\":" + std::to_string(round) +
                                  ",\"gameSlug\":\"dragon_tiger\"," + "\"locksInMs\":5000" + extra + "}"),
            Now()));
    }
    void Lock(int64_t round)
    {
        Feed->Locked.Raise(Models::RoundLockedEvent::FromJson(
            Net::JsonValue::Parse("{\"roundId\":" + std::to_string(round) + ",\"drawsInMs\":2000}"), Now()));
    }
    void Draw(int64_t round, const char* result = "dragon")
    {
        Feed->Drawn.Raise(Models::RoundDrawnEvent::FromJson(
            Net::JsonValue::Parse("{\"roundId\":" + std::to_string(round) +
                                  ",\"outcome\":{\"dragon\":{\"rank\":12,\"suit\":\"h\"}," +
                                  "\"tiger\":{\"rank\":3,\"suit\":\"s\"},\"result\":\"" + result + "\"}}")));
    }
    void Settle(int64_t round, const std::string& bets, const char* balance = "\"900\"")
    {
        Feed->Settled.Raise(Models::RoundSettledEvent::FromJson(
            Net::JsonValue::Parse("{\"roundId\":" + std::to_string(round) + ",\"userId\":7,\"bets\":" + bets +
                                  ",\"balance\":" + balance + ",\"nextRoundInMs\":3000}"),
            Now()));
    }
    void SetBalance(const char* amount) { Feed->OnBalance(Models::Money::Parse(amount)); }
    void Ack(std::size_t bet, bool ok, int64_t round, const char* balance = "900",
             const char* error = nullptr)
    {
        RoundCards::BetAck ack;
        ack.Ok = ok;
        ack.BetId = ok ? 100 + static_cast<int64_t>(bet) : 0;
        ack.RoundId = ok ? round : 0;
        ack.Balance = Models::Money::Parse(balance);
        if (error != nullptr) ack.Error = error;
        Feed->Bets.at(bet).OnAck(ack);
    }
};

} // namespace Casino::Games::DragonTiger::Testing
