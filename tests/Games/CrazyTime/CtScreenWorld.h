#pragma once

// The Crazy Time screen's small world: a manual clock, a panel of the phone's size holding a
// trimmed layout with the elements the checks read, quick motion timings, a feed the test drives
// by hand (it keeps every request for the test to answer) and an offline context the test may
// change before it mounts the screen. Events go in their wire form.

#include "GameArt/ArtTestKit.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/RoundCards/RoundTableWorld.h"
#include "Games/CrazyTime/CrazyTimeScreen.h"
#include "Games/CrazyTime/ICrazyTimeFeed.h"
#include "Games/support/RecordingFeedback.h"
#include "Json/JsonValue.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/RoundEvents.h"
#include "Models/RoundViews.h"
#include "Platform/Async/AsyncTestSupport.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/TapKit.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::CrazyTime::Testing {

class HandCrazyTimeFeed final : public ICrazyTimeFeed
{
public:
    struct Bet
    {
        std::string Position;
        Models::Money Stake;
        int64_t RoundId = 0;
        AckHandler OnAck;
    };
    // A pick sent: a target index (-1 for a flapper pick) or a flapper.
    struct Pick
    {
        int64_t BetId = 0;
        int32_t Index = -1;
        std::optional<std::string> Flapper;
        PickAckHandler OnAck;
    };

    Platform::Event<const Models::RoundOpenEvent&>& RoundOpened() override { return Opened; }
    Platform::Event<const Models::RoundLockedEvent&>& RoundLocked() override { return Locked; }
    Platform::Event<const Models::RoundDrawnEvent&>& RoundDrawn() override { return Drawn; }
    Platform::Event<const Models::RoundSettledEvent&>& RoundSettled() override { return Settled; }
    Platform::Event<const Models::RoundSettledEvent&>& PublicRoundSettled() override { return Public; }
    Platform::Event<const CtPeerBet&>& PeerBetPlaced() override { return Peer; }
    Platform::Event<const Models::BalanceChangedEvent&>& BalanceChanged() override { return Balance; }
    Platform::Event<const Models::RoundBonusEvent&>& BonusAnnounced() override { return Bonus; }
    Platform::Event<const Models::SubscribeAck&>& Resynced() override { return Resync; }

    void Subscribe() override { ++Subscribes; }
    void Unsubscribe() override { ++Unsubscribes; }
    void PlaceBet(const std::string& position, const Models::Money& stake, int64_t roundId,
                  AckHandler onAck) override
    {
        Bets.push_back(Bet{position, stake, roundId, std::move(onAck)});
    }
    void PickTarget(int64_t betId, int32_t index, PickAckHandler onAck) override
    {
        Picks.push_back(Pick{betId, index, std::nullopt, std::move(onAck)});
    }
    void PickFlapper(int64_t betId, const std::optional<std::string>& flapper, PickAckHandler onAck) override
    {
        Picks.push_back(Pick{betId, -1, flapper, std::move(onAck)});
    }
    void FetchBalance(BalanceHandler onBalance) override { OnBalance = std::move(onBalance); }
    void FetchPickView(int64_t betId, PickViewHandler onView) override
    {
        ViewsAsked.push_back(betId);
        OnView = std::move(onView);
    }
    void FetchPickableBets(int64_t roundId, PickableHandler onBets) override
    {
        PickableAsked.push_back(roundId);
        OnPickable = std::move(onBets);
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
    Platform::Event<const CtPeerBet&> Peer;
    Platform::Event<const Models::BalanceChangedEvent&> Balance;
    Platform::Event<const Models::RoundBonusEvent&> Bonus;
    Platform::Event<const Models::SubscribeAck&> Resync;
    int Subscribes = 0;
    int Unsubscribes = 0;
    std::vector<Bet> Bets;
    std::vector<int64_t> DemoAsked;
    SettlementHandler OnDemo;
    BalanceHandler OnBalance;
    std::vector<Pick> Picks;
    std::vector<int64_t> ViewsAsked;
    PickViewHandler OnView;
    std::vector<int64_t> PickableAsked;
    PickableHandler OnPickable;
};

// Quick timings (reveal 40 ms: a landing of 120 ms, a 20 ms wobble) and a sized wheel frame.
inline constexpr const char* kScreenCss = R"(
.timing { display: none; }
.timing--instant { transition-duration: 5ms; }
.timing--fast { transition-duration: 10ms; }
.timing--normal { transition-duration: 20ms; }
.timing--slow { transition-duration: 30ms; }
.timing--reveal { transition-duration: 40ms; }
.timing--celebrate { transition-duration: 50ms; }
.timing--spring { transition-duration: 20ms; }
.timing--spring-slow { transition-duration: 30ms; }
.track { width: 200px; height: 4px; }
#wheel-frame { width: 300px; height: 320px; }
)";

inline constexpr const char* kScreenXml = R"(<UI>
  <VisualElement name="ct-root">
    <Label name="balance-amount"/>
    <Label name="phase-label"/><Label name="phase-clock"/>
    <VisualElement class="track"><VisualElement name="phase-bar"/></VisualElement>
    <VisualElement name="wheel-frame">
      <VisualElement name="wheel-stack">
        <VisualElement class="ct__hub-disc"><Label name="hub-caption"/><Label name="hub-value"/><Label name="hub-landed"/></VisualElement>
        <VisualElement class="ct__pointer"/>
      </VisualElement>
    </VisualElement>
    <ScrollView name="history"/><Label name="bonus-drought"/>
    <VisualElement name="pulse"><Label name="pulse-count"/><Label name="pulse-last"/></VisualElement>
    <VisualElement name="board">
      <Button name="bet-n1"><Label name="share-n1"/><Label name="stakeon-n1"/></Button>
      <Button name="bet-n2"><Label name="stakeon-n2"/></Button>
      <Button name="bet-n10"><Label name="stakeon-n10"/></Button>
      <Button name="bet-cash_hunt"><Label name="stakeon-cash_hunt"/></Button>
      <Button name="bet-coin_flip"><Label name="stakeon-coin_flip"/></Button>
      <Button name="bet-crazy_time"><Label name="stakeon-crazy_time"/></Button>
    </VisualElement>
    <Label name="betline-total"/><Label name="betline-error"/><Label name="stake-limits"/>
    <Label name="stake-amount"/><Button name="stake-10"/><Button name="stake-500"/><Button name="stake-minus"/>
    <Button name="stake-half"/><Button name="stake-double"/>
    <VisualElement name="result"><VisualElement name="result-icon"/><Label name="result-label"/><Label name="result-amount"/></VisualElement>
    <VisualElement name="bonus-card"><Label name="bonus-title"/><Label name="bonus-line"/></VisualElement>
    <VisualElement name="fanfare"><Label name="fanfare-name"/><Label name="fanfare-line"/></VisualElement>
    <VisualElement name="pick-prompt"><Label name="pick-prompt-line"/><Button name="pick-prompt-open"/></VisualElement>
    <VisualElement name="pick-sheet">
      <Label name="pick-title"/><Label name="pick-line"/><Label name="pick-status"/>
      <VisualElement name="pick-window"><Label name="pick-clock"/><VisualElement class="track"><VisualElement name="pick-meter"/></VisualElement></VisualElement>
      <ScrollView name="pick-scroll"><VisualElement name="pick-grid"/></ScrollView>
      <VisualElement name="pick-flappers"><Button name="flapper-green"/><Button name="flapper-blue"/><Button name="flapper-yellow"/></VisualElement>
      <Button name="pick-close"/>
    </VisualElement>
    <Button name="guest-cta"><Label name="guest-cta-label"/></Button>
  </VisualElement>
</UI>)";

struct CtWorld
{
    // signedIn gives the context a session (the balance is read at start).
    explicit CtWorld(bool signedIn = true, bool mount = true) : World(kScreenCss, {390, 844})
    {
        Context.Feedback = Feedback;
        if (signedIn) Context.HasSession = [] { return true; };
        if (mount) Mount();
    }

    void Mount()
    {
        const auto document = Platform::Ui::UiDocument::Parse(kScreenXml, "CrazyTimeTest.xml");
        document->Instantiate(World.panel.Root());
        Screen = std::make_unique<CrazyTimeScreen>([feed = Feed] { return feed; });
        Screen->Attach(&World.panel.Root(), Context);
        Frames(3);
    }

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
    void Tap(std::string_view key)
    {
        Platform::Testing::Click(*Get<Platform::Ui::Button>("bet-" + std::string(key)));
    }
    void Press(std::string_view name) { Platform::Testing::Click(*Get<Platform::Ui::Button>(name)); }
    double Now() { return Loop.Clock().RealtimeSeconds(); }

    void Open(int64_t round, int64_t locksInMs = 5000, const std::string& extra = "")
    {
        Feed->Opened.Raise(Models::RoundOpenEvent::FromJson(
            Net::JsonValue::Parse("{\"roundId\":" + std::to_string(round) +
                                  ",\"gameSlug\":\"crazy_time\",\"locksInMs\":" + std::to_string(locksInMs) +
                                  extra + "}"),
            Now()));
    }
    void Lock(int64_t round)
    {
        Feed->Locked.Raise(Models::RoundLockedEvent::FromJson(
            Net::JsonValue::Parse("{\"roundId\":" + std::to_string(round) + ",\"drawsInMs\":2000}"), Now()));
    }
    // The rim's index 8 is "n10", 14 "cash_hunt", 0 "n1".
    void Draw(int64_t round, int position, const std::string& landed)
    {
        Feed->Drawn.Raise(Models::RoundDrawnEvent::FromJson(Net::JsonValue::Parse(
            "{\"roundId\":" + std::to_string(round) + ",\"outcome\":{\"position\":" +
            std::to_string(position) + ",\"landed\":\"" + landed + "\",\"bonus\":null}}")));
    }
    void Settle(int64_t round, const std::string& bets, const char* balance = "\"900\"")
    {
        Feed->Settled.Raise(Models::RoundSettledEvent::FromJson(
            Net::JsonValue::Parse("{\"roundId\":" + std::to_string(round) + ",\"userId\":0,\"bets\":" + bets +
                                  ",\"balance\":" + balance + ",\"nextRoundInMs\":3000}"),
            Now()));
    }
    void PublicSettle(int64_t round, int betCount = 0)
    {
        Feed->Public.Raise(Models::RoundSettledEvent::FromJson(
            Net::JsonValue::Parse("{\"roundId\":" + std::to_string(round) +
                                  ",\"betCount\":" + std::to_string(betCount) + ",\"nextRoundInMs\":3000}"),
            Now()));
    }
    void Resync(const std::string& round, const std::string& extra = "")
    {
        Feed->Resync.Raise(Models::SubscribeAck::FromJson(
            Net::JsonValue::Parse("{\"ok\":true,\"gameSlug\":\"crazy_time\",\"round\":" + round + extra +
                                  "}"),
            Now()));
    }
    void PushBalance(const char* amount)
    {
        Models::BalanceChangedEvent e;
        e.Balance = Models::Money::Parse(amount);
        Feed->Balance.Raise(e);
    }
    // The answer to the bet-th bet placed.
    void Ack(std::size_t bet, bool ok, int64_t round, const char* balance = "900",
             const char* error = nullptr, const char* message = nullptr)
    {
        CtBetAck ack;
        ack.Ok = ok;
        ack.BetId = ok ? 100 + static_cast<int64_t>(bet) : 0;
        ack.RoundId = ok ? round : 0;
        ack.Balance = Models::Money::Parse(balance);
        if (error != nullptr) ack.Error = error;
        if (message != nullptr) ack.Message = message;
        Feed->Bets.at(bet).OnAck(ack);
    }
    // A settled bet in wire form; betId is the id its answer gave (100 + the bet's index).
    static std::string BetJson(const char* selection, const char* stake, const char* payout, int betId = 100)
    {
        return "{\"betId\":" + std::to_string(betId) + ",\"selection\":\"" + selection + "\",\"stake\":\"" +
               stake + "\",\"payout\":\"" + payout + "\",\"multiplier\":\"" +
               (std::string(payout) == "0" ? "0" : "2") + "\"}";
    }
    int Count(Client::Feel::GameSound sound) const
    {
        return static_cast<int>(
            std::count_if(Feedback->Cues.begin(), Feedback->Cues.end(), [sound](const auto& cue) {
                return cue.What == Games::Testing::RecordingFeedback::Kind::Sound && cue.Sound == sound;
            }));
    }
    // Opens round 1 with a balance of 1000 and an accepted 100 on position.
    void StakeOpen(int64_t round, const char* position)
    {
        Open(round);
        PushBalance("1000");
        Tap(position);
        Ack(Feed->Bets.size() - 1, true, round, "900");
    }

    Platform::Testing::TestLoop Loop;
    Games::Testing::PaintWorld World;
    std::shared_ptr<HandCrazyTimeFeed> Feed = std::make_shared<HandCrazyTimeFeed>();
    std::shared_ptr<Games::Testing::RecordingFeedback> Feedback =
        std::make_shared<Games::Testing::RecordingFeedback>();
    // Built after the loop, so its clock is the manual one.
    Client::Framework::GameContext Context = Client::Framework::GameContext::Offline();
    std::unique_ptr<CrazyTimeScreen> Screen;
    int64_t NowMs = 0;
};

} // namespace Casino::Games::CrazyTime::Testing
