#pragma once

// The cricket screen's small world, on the card tables' world: the manual clock, a phone-sized
// panel holding the shipped layout under quick motion timings, a cricket feed driven by hand, the
// recorded feedback and an offline context the test may change before it mounts.

#include "GameArt/ArtTestKit.h"
#include "GameKit/RoundCards/RoundTableWorld.h"
#include "Games/VirtualCricket/IVirtualCricketFeed.h"
#include "Games/VirtualCricket/VirtualCricketScreen.h"
#include "Games/support/RecordingFeedback.h"
#include "Json/JsonValue.h"
#include "Models/RoundEvents.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/TapKit.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::VirtualCricket::Testing {

using Games::Testing::RecordingFeedback;
using RoundCards::Testing::HandDemoView;

// Fast 10 ms: the error line clears 120 ms after its newest message.
inline constexpr const char* kVcTimingsCss = R"(
.timing { display: none; }
.timing--instant { transition-duration: 5ms; }
.timing--fast { transition-duration: 10ms; }
.timing--normal { transition-duration: 20ms; }
.timing--slow { transition-duration: 30ms; }
.timing--reveal { transition-duration: 40ms; }
.timing--celebrate { transition-duration: 50ms; }
.timing--spring { transition-duration: 20ms; }
.timing--spring-slow { transition-duration: 30ms; }
)";

inline constexpr int64_t kFastMs = 10;

// A cricket feed the test drives: it raises the events it is asked to and keeps every call,
// answering nothing by itself.
class HandCricketFeed final : public IVirtualCricketFeed
{
public:
    struct Bet
    {
        std::string Key;
        Models::Money Stake;
        int64_t RoundId = 0;
        AckHandler OnAck;
    };

    Platform::Event<const Models::RoundOpenEvent&>& RoundOpened() override { return Opened; }
    Platform::Event<const Models::RoundLockedEvent&>& RoundLocked() override { return Locked; }
    Platform::Event<const Models::RoundDrawnEvent&>& RoundDrawn() override { return Drawn; }
    Platform::Event<const Models::RoundSettledEvent&>& RoundSettled() override { return Settled; }
    Platform::Event<const Models::RoundSettledEvent&>& RoundPubliclySettled() override { return Public; }
    Platform::Event<const Models::BalanceChangedEvent&>& BalanceChanged() override { return Balance; }
    Platform::Event<const Models::RoundBetEvent&>& BetPlaced() override { return Placed; }
    Platform::Event<const Models::SubscribeAck&>& Resynced() override { return Resync; }

    void Subscribe() override { ++Subscribes; }
    void Unsubscribe() override { ++Unsubscribes; }
    void PlaceBet(const VcBet& selection, const Models::Money& stake, int64_t roundId,
                  AckHandler onAck) override
    {
        Bets.push_back(Bet{selection.Key(), stake, roundId, std::move(onAck)});
    }
    void FetchBalance(BalanceHandler onBalance) override { BalanceReads.push_back(std::move(onBalance)); }
    void FetchDemoSettlement(int64_t roundId, SettledHandler onSettled) override
    {
        DemoReads.emplace_back(roundId, std::move(onSettled));
    }

    Platform::Event<const Models::RoundOpenEvent&> Opened;
    Platform::Event<const Models::RoundLockedEvent&> Locked;
    Platform::Event<const Models::RoundDrawnEvent&> Drawn;
    Platform::Event<const Models::RoundSettledEvent&> Settled;
    Platform::Event<const Models::RoundSettledEvent&> Public;
    Platform::Event<const Models::BalanceChangedEvent&> Balance;
    Platform::Event<const Models::RoundBetEvent&> Placed;
    Platform::Event<const Models::SubscribeAck&> Resync;

    int Subscribes = 0;
    int Unsubscribes = 0;
    std::vector<Bet> Bets;
    std::vector<BalanceHandler> BalanceReads;
    std::vector<std::pair<int64_t, SettledHandler>> DemoReads;
};

struct VcScreenTestWorld : RoundCards::Testing::RoundTableWorld<VirtualCricketScreen>
{
    // css: the test's sheet (the quick timings unless told).
    explicit VcScreenTestWorld(std::string_view css = kVcTimingsCss)
        : RoundTableWorld(css, std::make_shared<RecordingFeedback>())
    {
        Sounds = std::static_pointer_cast<RecordingFeedback>(Context.Feedback);
    }

    // The shipped layout without its sheets (the test's sheet stands in for them).
    static std::string Layout()
    {
        const std::string xml = Games::Testing::AssetText("UI/VirtualCricket/VirtualCricketScreen.xml");
        return std::regex_replace(xml, std::regex("<Style [^>]*/>"), "");
    }

    // Mounts the screen over the hand feed (or none) with Context as it stands, and lets the
    // timings resolve.
    void Mount(bool withFeed = true) { MountLayout(Layout(), withFeed); }
    void MountLayout(const std::string& xml, bool withFeed = true)
    {
        const auto document = Platform::Ui::UiDocument::Parse(xml, "VirtualCricketScreen.xml");
        document->Instantiate(World.panel.Root());
        VirtualCricketScreen::FeedFactory factory;
        if (withFeed)
            factory = [feed = Cricket] { return std::static_pointer_cast<IVirtualCricketFeed>(feed); };
        Screen = std::make_unique<VirtualCricketScreen>(factory);
        Screen->Attach(&World.panel.Root(), Context);
        Advance(20);
    }
    void MountWithBalance(const char* balance)
    {
        Mount();
        AnswerBalance(balance);
    }
    void AnswerBalance(const char* amount)
    {
        for (auto& read : Cricket->BalanceReads)
            if (read) read(Models::Money::Parse(amount));
        Cricket->BalanceReads.clear();
    }

    // --- the feed's events in wire form
    void OpenMatch(int64_t round, const std::string& limits = "")
    {
        Cricket->Opened.Raise(Models::RoundOpenEvent::FromJson(
            Net::JsonValue::Parse("{\"roundId\":" + std::to_string(round) +
                                  ",\"gameSlug\":\"virtual_cricket\",\"locksInMs\":" +
                                  std::to_string(LocksInMs) + limits + "}"),
            Now()));
    }
    void LockMatch(int64_t round)
    {
        Cricket->Locked.Raise(Models::RoundLockedEvent::FromJson(
            Net::JsonValue::Parse("{\"roundId\":" + std::to_string(round) + ",\"drawsInMs\":2000}"), Now()));
    }
    // The answer to the bet-th bet placed; round 0 names none (the one it was sent in stands).
    void AckBet(std::size_t bet, bool ok, int64_t round, std::optional<const char*> balance = "900",
                const char* error = nullptr, const char* message = nullptr)
    {
        VcBetAck ack;
        ack.Ok = ok;
        ack.BetId = ok ? 100 + static_cast<int64_t>(bet) : 0;
        ack.RoundId = ok ? round : 0;
        if (ok && balance) ack.Balance = Models::Money::Parse(*balance);
        if (error != nullptr) ack.Error = std::string(error);
        if (message != nullptr) ack.Message = std::string(message);
        Cricket->Bets.at(bet).OnAck(ack);
    }

    // --- taps
    void Pick(const std::string& key) { Tap(key); }
    void SetStake(int preset) { Press("stake-" + std::to_string(preset)); }
    // A stake of the rail's steps: the 10 preset, then plus to amount.
    void StakeOf(int amount)
    {
        SetStake(10);
        for (int at = 10; at < amount; at += VirtualCricketScreen::StakeStep)
            Press("stake-plus");
    }
    // The currency symbol the screen writes before real-money amounts.
    [[nodiscard]] std::string Sym() const { return Context.Amounts().Symbol(); }
    void Place() { Press("place"); }
    void PickAndPlace(const std::string& key)
    {
        Pick(key);
        Place();
    }

    [[nodiscard]] int SoundCount(Client::Feel::GameSound sound) const
    {
        int n = 0;
        for (const auto& cue : Sounds->Cues)
            if (cue.What == RecordingFeedback::Kind::Sound && cue.Sound == sound) ++n;
        return n;
    }
    [[nodiscard]] int PulseCount() const
    {
        int n = 0;
        for (const auto& cue : Sounds->Cues)
            if (cue.What == RecordingFeedback::Kind::Pulse) ++n;
        return n;
    }
    [[nodiscard]] std::size_t SlipRows() { return Get<Platform::Ui::Element>("slip-rows")->ChildCount(); }
    [[nodiscard]] Platform::Ui::Element* SlipRow(std::size_t i)
    {
        return Get<Platform::Ui::Element>("slip-rows")->ChildAt(i);
    }
    // The text of the first label under element classed cls.
    [[nodiscard]] static std::string LabelIn(Platform::Ui::Element* element, std::string_view cls)
    {
        const auto labels = element->Query<Platform::Ui::Label>({}, cls);
        return labels.empty() ? std::string("<none>") : labels.front()->Text();
    }

    std::shared_ptr<HandCricketFeed> Cricket = std::make_shared<HandCricketFeed>();
    std::shared_ptr<RecordingFeedback> Sounds;
};

} // namespace Casino::Games::VirtualCricket::Testing
