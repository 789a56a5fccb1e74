#pragma once

// The Lucky Seven table's small world: a manual clock, a panel holding a trimmed layout with the
// elements the checks read, quick motion timings, and the card kit's hand-held feed.

#include "GameArt/ArtTestKit.h"
#include "Games/DragonTiger/ScreenTestKit.h"
#include "Games/LuckySeven/LuckySevenScreen.h"
#include "Json/JsonValue.h"
#include "Models/RoundViews.h"
#include "Platform/Async/AsyncTestSupport.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/TapKit.h"

#include <memory>
#include <string>

namespace Casino::Games::LuckySeven::Testing {

using HandFeed = DragonTiger::Testing::HandFeed;

inline constexpr const char* kLsCss = R"(
.timing { display: none; }
.timing--instant { transition-duration: 5ms; }
.timing--fast { transition-duration: 10ms; }
.timing--normal { transition-duration: 20ms; }
.timing--slow { transition-duration: 30ms; }
.timing--reveal { transition-duration: 100ms; }
.timing--celebrate { transition-duration: 50ms; }
.timing--spring { transition-duration: 20ms; }
.timing--spring-slow { transition-duration: 30ms; }
.phase-track { width: 200px; height: 4px; }
)";

inline constexpr const char* kLsXml = R"(<UI>
  <VisualElement name="ls-root">
    <Label name="balance-amount"/><Label name="table-round"/><Label name="table-live"/><Label name="social"/>
    <Label name="phase-label"/><Label name="phase-clock"/>
    <VisualElement class="phase-track"><VisualElement name="phase-bar"/></VisualElement>
    <VisualElement name="felt">
      <VisualElement name="card"/>
      <Label name="zone-word"/><Label name="card-caption"/><Label name="card-fair"/>
      <Button name="half-below"><Label name="half-stake-below"/><Label name="half-price-below"/><Label name="half-tag-below"/></Button>
      <Button name="half-above"><Label name="half-stake-above"/><Label name="half-price-above"/><Label name="half-tag-above"/></Button>
      <VisualElement name="track-1"/><VisualElement name="track-2"/><VisualElement name="track-3"/>
      <VisualElement name="track-4"/><VisualElement name="track-5"/><VisualElement name="track-6"/>
      <VisualElement name="track-7"/><VisualElement name="track-8"/><VisualElement name="track-9"/>
      <VisualElement name="track-10"/><VisualElement name="track-11"/><VisualElement name="track-12"/>
      <VisualElement name="track-13"/>
    </VisualElement>
    <VisualElement name="history"><Label name="history-head"/><Label name="history-empty"/></VisualElement>
    <Label name="count-below"/><Label name="count-seven"/><Label name="count-above"/><Label name="drought"/>
    <VisualElement name="board">
      <Button name="bet-below"><Label class="ls__cell-odds" text="2x"/><Label name="stakeon-below"/></Button>
      <Button name="bet-seven"><Label class="ls__cell-odds" text="11x"/><Label name="stakeon-seven"/></Button>
      <Button name="bet-above"><Label name="stakeon-above"/></Button>
      <Button name="bet-red"><Label name="stakeon-red"/></Button>
      <Button name="bet-suit_h"><Label name="pip-suit_h"/><Label name="stakeon-suit_h"/></Button>
    </VisualElement>
    <Label name="betline-total"/><Label name="betline-error"/>
    <VisualElement class="ls__stake"><Label name="stake-unit"/><Label name="stake-amount"/></VisualElement>
    <Button name="stake-minus"/><Button name="stake-plus"/>
    <Button name="stake-min"><Label/></Button><Button name="stake-mid"><Label/></Button><Button name="stake-max"><Label/></Button>
    <VisualElement name="result"><VisualElement name="result-icon"/><Label name="result-label"/><Label name="result-amount"/></VisualElement>
    <Button name="tab-main"/><Button name="tab-side"/><Button name="tab-trends"/><Button name="tab-rules"/>
    <VisualElement name="group-main"/><VisualElement name="group-side"/><VisualElement name="group-trends"/><VisualElement name="group-rules"/>
  </VisualElement>
</UI>)";

struct LsWorld
{
    Platform::Testing::TestLoop Loop;
    Games::Testing::PaintWorld World{kLsCss, {390, 844}};
    std::shared_ptr<HandFeed> Feed = std::make_shared<HandFeed>();
    std::unique_ptr<LuckySevenScreen> Screen;
    int64_t NowMs = 0;

    LsWorld()
    {
        const auto document = Platform::Ui::UiDocument::Parse(kLsXml, "LuckySevenTest.xml");
        document->Instantiate(World.panel.Root());
        Screen = std::make_unique<LuckySevenScreen>([feed = Feed] { return feed; });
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
    bool Has(std::string_view name, std::string_view cls)
    {
        return Get<Platform::Ui::Element>(name)->HasClass(cls);
    }
    Platform::Ui::Button* Cell(std::string_view key)
    {
        return Get<Platform::Ui::Button>("bet-" + std::string(key));
    }
    void Tap(std::string_view key) { Platform::Testing::Click(*Cell(key)); }

    double Now() { return Loop.Clock().RealtimeSeconds(); }
    void Open(int64_t round, const std::string& extra = "")
    {
        Feed->Opened.Raise(Models::RoundOpenEvent::FromJson(
            Net::JsonValue::Parse("{\"roundId\":" + std::to_string(round) +
                                  ",\"gameSlug\":\"lucky_seven\",\"locksInMs\":5000" + extra + "}"),
            Now()));
    }
    void Lock(int64_t round)
    {
        Feed->Locked.Raise(Models::RoundLockedEvent::FromJson(
            Net::JsonValue::Parse("{\"roundId\":" + std::to_string(round) + ",\"drawsInMs\":2000}"), Now()));
    }
    void Draw(int64_t round, int rank = 7, const char* suit = "h", const char* zone = "seven")
    {
        Feed->Drawn.Raise(Models::RoundDrawnEvent::FromJson(Net::JsonValue::Parse(
            "{\"roundId\":" + std::to_string(round) + ",\"outcome\":{\"card\":{\"rank\":" +
            std::to_string(rank) + ",\"suit\":\"" + suit + "\"},\"zone\":\"" + zone + "\"}}")));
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
            Net::JsonValue::Parse("{\"ok\":true,\"gameSlug\":\"lucky_seven\",\"round\":" + round + extra +
                                  "}"),
            Now()));
    }
    void SetBalance(const char* amount) { Feed->OnBalance(Models::Money::Parse(amount)); }
    void Ack(std::size_t bet, bool ok, int64_t round, const char* balance = "900",
             const char* error = nullptr, const char* message = nullptr, const char* details = nullptr)
    {
        RoundCards::BetAck ack;
        ack.Ok = ok;
        ack.BetId = ok ? 100 + static_cast<int64_t>(bet) : 0;
        ack.RoundId = ok ? round : 0;
        ack.Balance = Models::Money::Parse(balance);
        if (error != nullptr) ack.Error = error;
        if (message != nullptr) ack.Message = message;
        if (details != nullptr) ack.Details = Net::JsonValue::Parse(details);
        Feed->Bets.at(bet).OnAck(ack);
    }
};

} // namespace Casino::Games::LuckySeven::Testing
