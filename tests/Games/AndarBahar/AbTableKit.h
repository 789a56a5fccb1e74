#pragma once

// The Andar Bahar table's small world: a manual clock, a panel holding a trimmed layout with the
// elements the checks read, quick motion timings (instant 5, fast 10, normal 20, reveal 40 ms)
// and a feed the test drives by hand.

#include "GameArt/ArtTestKit.h"
#include "GameKit/RoundCards/HandCardFeed.h"
#include "Games/AndarBahar/AndarBaharScreen.h"
#include "Json/JsonValue.h"
#include "Platform/Async/AsyncTestSupport.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/TapKit.h"

#include <memory>
#include <string>

namespace Casino::Games::AndarBahar::Testing {

using HandFeed = RoundCards::Testing::HandFeed;

inline constexpr int64_t kRevealMs = 40;
inline constexpr int64_t kNormalMs = 20;
inline constexpr int64_t kInstantMs = 5;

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
.pile-row { width: 360px; height: 70px; }
.roomy .pile-row { height: 120px; }
.pcard--sm { width: 44px; height: 61.6px; }
.pcard--lg { width: 58.7px; height: 82px; }
.ab__dealt { margin-right: 4px; flex-shrink: 0; }
#pile-andar-cards, #pile-bahar-cards { flex-direction: row; align-items: center; flex-shrink: 0; }
.rail { flex-direction: row; width: 200px; height: 30px; }
.ab__history-item { width: 24px; height: 24px; flex-shrink: 0; }
)";

inline constexpr const char* kTableXml = R"(<UI>
  <VisualElement name="ab-root">
    <Label name="balance-amount"/><Label name="round-id"/>
    <Label name="phase-label"/><Label name="phase-clock"/>
    <VisualElement class="phase-track"><VisualElement name="phase-bar"/></VisualElement>
    <VisualElement name="felt">
      <VisualElement name="joker-slot"/>
      <VisualElement name="pile-andar"><Label name="pile-andar-count"/>
        <ScrollView name="pile-andar-scroll" class="pile-row" mode="horizontal"><VisualElement name="pile-andar-cards"/></ScrollView>
      </VisualElement>
      <VisualElement name="pile-bahar"><Label name="pile-bahar-count"/>
        <ScrollView name="pile-bahar-scroll" class="pile-row" mode="horizontal"><VisualElement name="pile-bahar-cards"/></ScrollView>
      </VisualElement>
      <Label name="deal-readout"/>
    </VisualElement>
    <VisualElement name="history-rail" class="rail"/>
    <VisualElement name="streak"><Label name="streak-text"/></VisualElement>
    <Label name="social-count"/><Label name="social-ticker"/>
    <VisualElement name="board">
      <Button name="bet-andar"><Label name="stakeon-andar"/></Button>
      <Button name="bet-bahar"><Label name="stakeon-bahar"/></Button>
      <Button name="bet-count_1_5"><Label name="stakeon-count_1_5"/></Button>
      <Button name="bet-count_6_10"><Label name="stakeon-count_6_10"/></Button>
      <Button name="bet-count_11_15"><Label name="stakeon-count_11_15"/></Button>
      <Button name="bet-count_16_25"><Label name="stakeon-count_16_25"/></Button>
      <Button name="bet-count_26_35"><Label name="stakeon-count_26_35"/></Button>
      <Button name="bet-count_36_49"><Label name="stakeon-count_36_49"/></Button>
    </VisualElement>
    <VisualElement name="betline"><Label name="betline-total"/><Label name="betline-error"/></VisualElement>
    <Button name="rebet"><Label name="rebet-label"/></Button>
    <VisualElement name="context"/><Button name="context-toggle"/>
    <Label name="stake-amount"/><Button name="stake-10"/><Button name="stake-100"/><Button name="stake-500"/>
    <VisualElement name="result"><VisualElement name="result-icon"/><Label name="result-label"/><Label name="result-amount"/></VisualElement>
  </VisualElement>
</UI>)";

// The outcome of an alternating deal of the given ranks after a joker of rank 7 of diamonds: the
// last card is the match.
inline std::string Deal(std::initializer_list<int> ranks)
{
    std::string andar, bahar;
    int n = 0;
    for (const int rank : ranks) {
        ++n;
        std::string& pile = n % 2 == 1 ? andar : bahar;
        pile +=
            std::string(pile.empty() ? "" : ",") + "{\"rank\":" + std::to_string(rank) + ",\"suit\":\"s\"}";
    }
    return "{\"joker\":{\"rank\":7,\"suit\":\"d\"},\"andar\":[" + andar + "],\"bahar\":[" + bahar +
           "],\"position\":" + std::to_string(n) + ",\"winner\":\"" + (n % 2 == 1 ? "andar" : "bahar") +
           "\"}";
}

struct TableWorld
{
    Platform::Testing::TestLoop Loop;
    Games::Testing::PaintWorld World;
    std::shared_ptr<HandFeed> Feed = std::make_shared<HandFeed>();
    std::unique_ptr<AndarBaharScreen> Screen;
    int64_t NowMs = 0;

    // css: the sheet in place of the kit's own (other timings).
    explicit TableWorld(const char* css = kTableCss) : World(css, {390, 844})
    {
        const auto document = Platform::Ui::UiDocument::Parse(kTableXml, "AndarBaharTest.xml");
        document->Instantiate(World.panel.Root());
        Screen = std::make_unique<AndarBaharScreen>([feed = Feed] { return feed; });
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
    std::size_t Cards(std::string_view side)
    {
        return Get<Platform::Ui::Element>("pile-" + std::string(side) + "-cards")->ChildCount();
    }

    double Now() { return Loop.Clock().RealtimeSeconds(); }
    void Open(int64_t round, const char* extra = "")
    {
        Feed->Opened.Raise(Models::RoundOpenEvent::FromJson(
            Net::JsonValue::Parse("{\"roundId\":" + std::to_string(round) +
                                  ",\"gameSlug\":\"andar_bahar\",\"locksInMs\":5000" + extra + "}"),
            Now()));
    }
    void Lock(int64_t round)
    {
        Feed->Locked.Raise(Models::RoundLockedEvent::FromJson(
            Net::JsonValue::Parse("{\"roundId\":" + std::to_string(round) + ",\"drawsInMs\":2000}"), Now()));
    }
    void Draw(int64_t round, const std::string& outcome)
    {
        Feed->Drawn.Raise(Models::RoundDrawnEvent::FromJson(Net::JsonValue::Parse(
            "{\"roundId\":" + std::to_string(round) + ",\"outcome\":" + outcome + "}")));
    }
    void Settle(int64_t round, const std::string& bets, const char* balance = "\"900\"")
    {
        Feed->Settled.Raise(Models::RoundSettledEvent::FromJson(
            Net::JsonValue::Parse("{\"roundId\":" + std::to_string(round) + ",\"userId\":7,\"bets\":" + bets +
                                  ",\"balance\":" + balance + ",\"nextRoundInMs\":3000}"),
            Now()));
    }
    void Resync(const std::string& round)
    {
        Feed->Resync.Raise(Models::SubscribeAck::FromJson(
            Net::JsonValue::Parse("{\"ok\":true,\"gameSlug\":\"andar_bahar\",\"round\":" + round + "}"),
            Now()));
    }
    void SetBalance(const char* amount) { Feed->OnBalance(Models::Money::Parse(amount)); }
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
    // A settled bet row of the wire form.
    static std::string Bet(const char* key, const char* stake, const char* payout)
    {
        return std::string("{\"betId\":1,\"selection\":\"") + key + "\",\"stake\":\"" + stake +
               "\",\"payout\":\"" + payout + "\",\"multiplier\":\"" +
               (std::string(payout) == "0" ? "0" : "1.9") + "\"}";
    }
};

} // namespace Casino::Games::AndarBahar::Testing
