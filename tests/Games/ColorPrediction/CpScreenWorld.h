#pragma once

// The Colour Prediction table's small world: a manual clock, a panel holding a trimmed layout
// with the elements the checks read, quick motion timings, an offline context and a feed the
// test drives by hand. Each step of the clock is also a frame of the screen (the wheel's walk).

#include "GameArt/ArtTestKit.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/RoundCards/RoundTableWorld.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "Games/ColorPrediction/ColorPredictionScreen.h"
#include "Games/ColorPrediction/IColorPredictionFeed.h"
#include "Json/JsonValue.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/FairnessRecords.h"
#include "Models/RoundViews.h"
#include "Platform/Async/AsyncTestSupport.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/TapKit.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::ColorPrediction::Testing {

// Remembers every request; the test answers them and raises the events.
class HandCpFeed final : public IColorPredictionFeed
{
public:
    struct Bet
    {
        std::string Selection;
        Models::Money Stake;
        int64_t RoundId = 0;
        AckHandler OnAck;
    };
    struct Proof
    {
        int64_t RoundId = 0;
        FairnessHandler OnFairness;
    };

    Platform::Event<const Models::RoundOpenEvent&>& RoundOpened() override { return Opened; }
    Platform::Event<const Models::RoundLockedEvent&>& RoundLocked() override { return Locked; }
    Platform::Event<const Models::RoundDrawnEvent&>& RoundDrawn() override { return Drawn; }
    Platform::Event<const Models::RoundSettledEvent&>& RoundSettled() override { return Settled; }
    Platform::Event<const Models::RoundSettledEvent&>& PublicRoundSettled() override { return Public; }
    Platform::Event<const CpPeerBet&>& PeerBetPlaced() override { return Peer; }
    Platform::Event<const Models::BalanceChangedEvent&>& BalanceChanged() override { return Balance; }
    Platform::Event<const Models::SubscribeAck&>& Resynced() override { return Resync; }

    void Subscribe() override { ++Subscribes; }
    void Unsubscribe() override { ++Unsubscribes; }
    void PlaceBet(const std::string& selection, const Models::Money& stake, int64_t roundId,
                  AckHandler onAck) override
    {
        Bets.push_back(Bet{selection, stake, roundId, std::move(onAck)});
    }
    void FetchBalance(BalanceHandler onBalance) override { OnBalance = std::move(onBalance); }
    void FetchRoundFairness(int64_t roundId, FairnessHandler onFairness) override
    {
        Proofs.push_back(Proof{roundId, std::move(onFairness)});
    }
    void FetchDemoSettlement(int64_t roundId, SettlementHandler onResult) override
    {
        DemoAsked.push_back(roundId);
        OnDemo = std::move(onResult);
    }

    Platform::Event<const Models::RoundOpenEvent&> Opened;
    Platform::Event<const Models::RoundLockedEvent&> Locked;
    Platform::Event<const Models::RoundDrawnEvent&> Drawn;
    Platform::Event<const Models::RoundSettledEvent&> Settled;
    Platform::Event<const Models::RoundSettledEvent&> Public;
    Platform::Event<const CpPeerBet&> Peer;
    Platform::Event<const Models::BalanceChangedEvent&> Balance;
    Platform::Event<const Models::SubscribeAck&> Resync;

    int Subscribes = 0;
    int Unsubscribes = 0;
    std::vector<Bet> Bets;
    std::vector<Proof> Proofs;
    std::vector<int64_t> DemoAsked;
    SettlementHandler OnDemo;
    BalanceHandler OnBalance;
};

inline constexpr const char* kScreenCss = R"(
.timing { display: none; }
.timing--instant { transition-duration: 40ms; }
.timing--fast { transition-duration: 10ms; }
.timing--normal { transition-duration: 20ms; }
.timing--slow { transition-duration: 30ms; }
.timing--reveal { transition-duration: 100ms; }
.timing--celebrate { transition-duration: 50ms; }
.timing--spring { transition-duration: 60ms; }
.timing--spring-slow { transition-duration: 90ms; }
.phase-track { width: 200px; height: 4px; }
.band { width: 220px; height: 200px; }
)";

inline constexpr const char* kScreenXml = R"(<UI>
  <VisualElement name="cp-root">
    <Label name="balance-amount"/><Label name="table-round"/><Label name="table-bets"/>
    <Label name="phase-label"/><Label name="phase-clock"/>
    <VisualElement class="phase-track"><VisualElement name="phase-bar"/></VisualElement>
    <VisualElement class="band"><VisualElement name="wheel">
      <VisualElement name="wheel-hub"><Label name="wheel-digit" class="cp__wheel-result"/><Label name="wheel-carries"/></VisualElement>
    </VisualElement></VisualElement>
    <Label name="corner-staked"/><Label name="corner-won"/>
    <VisualElement name="color-green"/><VisualElement name="color-violet"/><VisualElement name="color-red"/>
    <ScrollView name="history" mode="horizontal"/>
    <VisualElement name="board">
      <Button name="bet-green"><Label name="stakeon-green"/><Label name="chance-green"/></Button>
      <Button name="bet-violet"><Label name="stakeon-violet"/><Label name="chance-violet"/></Button>
      <Button name="bet-red"><Label name="stakeon-red"/><Label name="chance-red"/></Button>
      <Button name="bet-small"><Label name="stakeon-small"/></Button>
      <Button name="bet-number_0" class="cp__cell--dual-red"><Label name="stakeon-number_0"/><Label name="chance-number_0"/></Button>
      <Button name="bet-number_2" class="cp__cell--red"><Label name="stakeon-number_2"/></Button>
      <Button name="bet-number_5" class="cp__cell--dual-green"><Label name="stakeon-number_5"/></Button>
      <Button name="bet-number_7" class="cp__cell--green"><Label name="stakeon-number_7"/><Label name="chance-number_7"/></Button>
    </VisualElement>
    <Label name="betline-error"/>
    <Label name="stake-amount"/><Label name="stake-limits"/>
    <Button name="stake-10"/><Button name="stake-minus"/><Button name="stake-half"/><Button name="stake-double"/>
    <Button name="rebet"><Label name="rebet-label"/></Button>
    <VisualElement name="result"><VisualElement name="result-icon"/><Label name="result-label"/><Label name="result-amount"/></VisualElement>
    <Button name="guest-cta"><Label name="guest-cta-label"/></Button>
    <VisualElement name="toasts"/>
  </VisualElement>
</UI>)";

struct CpWorld
{
    explicit CpWorld(bool mount = true) : World(kScreenCss, {390, 844})
    {
        if (mount) Mount();
    }

    void Mount()
    {
        const auto document = Platform::Ui::UiDocument::Parse(kScreenXml, "CpScreenTest.xml");
        document->Instantiate(World.panel.Root());
        Screen = std::make_unique<ColorPredictionScreen>([feed = Feed] { return feed; });
        Screen->Attach(&World.panel.Root(), Context);
        Advance(20);
    }

    // Advances the clock in 5 ms steps, each a panel update and a frame of the screen.
    void Advance(int64_t ms)
    {
        for (int64_t left = ms; left > 0; left -= 5) {
            const int64_t step = std::min<int64_t>(5, left);
            Loop.Advance(step);
            NowMs += step;
            World.Update(NowMs);
            if (Screen) Screen->Frame(static_cast<float>(step) / 1000.0f);
        }
        Loop.RunUntilIdle();
    }

    template <typename T> T* Get(std::string_view name) { return World.panel.Root().template Q<T>(name); }
    std::string Text(std::string_view name) { return Get<Platform::Ui::Label>(name)->Text(); }
    bool Has(std::string_view name, std::string_view cls)
    {
        return Get<Platform::Ui::Element>(name)->HasClass(cls);
    }
    void Tap(std::string_view key)
    {
        Platform::Testing::Click(*Get<Platform::Ui::Button>("bet-" + std::string(key)));
    }
    void Press(std::string_view name) { Platform::Testing::Click(*Get<Platform::Ui::Button>(name)); }
    double Now() { return Loop.Clock().RealtimeSeconds(); }

    void Open(int64_t round, const std::string& extra = "")
    {
        Feed->Opened.Raise(Models::RoundOpenEvent::FromJson(
            Net::JsonValue::Parse("{\"roundId\":" + std::to_string(round) +
                                  ",\"gameSlug\":\"color_prediction\",\"locksInMs\":5000" + extra + "}"),
            Now()));
    }
    void Lock(int64_t round)
    {
        Feed->Locked.Raise(Models::RoundLockedEvent::FromJson(
            Net::JsonValue::Parse("{\"roundId\":" + std::to_string(round) + ",\"drawsInMs\":2000}"), Now()));
    }
    void Draw(int64_t round, int digit, const std::string& colors)
    {
        Feed->Drawn.Raise(Models::RoundDrawnEvent::FromJson(Net::JsonValue::Parse(
            "{\"roundId\":" + std::to_string(round) + ",\"outcome\":{\"digit\":" + std::to_string(digit) +
            ",\"colors\":" + colors + "}}")));
    }
    void Settle(int64_t round, const std::string& bets, const char* balance = "\"900\"")
    {
        Feed->Settled.Raise(Models::RoundSettledEvent::FromJson(
            Net::JsonValue::Parse("{\"roundId\":" + std::to_string(round) + ",\"userId\":0,\"bets\":" + bets +
                                  ",\"balance\":" + balance + ",\"nextRoundInMs\":3000}"),
            Now()));
    }
    void Resync(const std::string& round)
    {
        Feed->Resync.Raise(Models::SubscribeAck::FromJson(
            Net::JsonValue::Parse("{\"ok\":true,\"gameSlug\":\"color_prediction\",\"round\":" + round + "}"),
            Now()));
    }
    void SetBalance(const char* amount) { Feed->OnBalance(Models::Money::Parse(amount)); }
    // The answer to the bet-th bet placed.
    void Ack(std::size_t bet, bool ok, int64_t round, const char* balance = "900",
             const char* error = nullptr, const char* message = nullptr)
    {
        CpBetAck ack;
        ack.Ok = ok;
        ack.BetId = ok ? 100 + static_cast<int64_t>(bet) : 0;
        ack.RoundId = ok ? round : 0;
        ack.Balance = Models::Money::Parse(balance);
        if (error != nullptr) ack.Error = error;
        if (message != nullptr) ack.Message = message;
        Feed->Bets.at(bet).OnAck(ack);
    }
    // Sets the rail's stake as the player's taps would.
    void StakeOf(const char* amount) { Screen->Rail()->Set(Models::Money::Parse(amount)); }
    // A bet on key answered ok at once.
    void Accept(const std::string& key, int64_t round, const char* balance = "900")
    {
        Tap(key);
        Ack(Feed->Bets.size() - 1, true, round, balance);
    }
    // Lets the wheel walk to the drawn digit and land.
    void UntilLanded()
    {
        for (int i = 0; i < 800 && Screen->Drawing(); ++i)
            Advance(5);
    }

    Platform::Testing::TestLoop Loop;
    Games::Testing::PaintWorld World;
    std::shared_ptr<HandCpFeed> Feed = std::make_shared<HandCpFeed>();
    // Built after the loop, so its clock is the manual one. Signed in, so the balance is read.
    Client::Framework::GameContext Context = [] {
        auto context = Client::Framework::GameContext::Offline();
        context.HasSession = [] { return true; };
        return context;
    }();
    std::unique_ptr<ColorPredictionScreen> Screen;
    int64_t NowMs = 0;
};

} // namespace Casino::Games::ColorPrediction::Testing
