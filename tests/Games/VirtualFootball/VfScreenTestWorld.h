#pragma once

// The football screen's small world, on the card tables' world: the manual clock, a phone-sized
// panel holding the shipped layout under the test's timings (fast 150 ms), a football feed driven
// by hand, the recorded feedback and an offline context the test may change before it mounts.

#include "GameArt/ArtTestKit.h"
#include "GameKit/RoundCards/RoundTableWorld.h"
#include "Games/VirtualFootball/IVirtualFootballFeed.h"
#include "Games/VirtualFootball/VirtualFootballScreen.h"
#include "Games/support/RecordingFeedback.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/TapKit.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace Casino::Games::VirtualFootball::Testing {

using Games::Testing::RecordingFeedback;
using RoundCards::Testing::HandDemoView;

// A football feed the test drives: it raises the events the test asks for and keeps every call.
class HandFootballFeed final : public IVirtualFootballFeed
{
public:
    struct Bet
    {
        std::string Key; // "" for a null bet
        std::string Stake;
        AckHandler OnAck;
    };

    Platform::Event<const RoundOpened&>& Opened() override { return Open; }
    Platform::Event<const RoundLocked&>& LockedEvent() override { return Lock; }
    Platform::Event<const RoundSettled&>& SettledEvent() override { return Settled; }
    Platform::Event<const MyRoundResult&>& MyResult() override { return Result; }
    Platform::Event<const BalanceChanged&>& BalanceMoved() override { return Balance; }
    Platform::Event<const VfDrawn&>& Drawn() override { return Draw; }
    Platform::Event<int32_t>& BetCountSeen() override { return Count; }
    Platform::Event<const VfFairness&>& FairnessSeen() override { return Fair; }
    void Subscribe() override { ++Subscribes; }
    void Unsubscribe() override { ++Unsubscribes; }
    void AttachRoom() override { ++Attaches; }
    void DetachRoom() override { ++Detaches; }
    void PlaceBet(const std::string&, const std::string&, AckHandler) override { ++TextBets; }
    void PlaceSelection(const VfBet* bet, const std::string& stake, AckHandler onAck) override
    {
        Bets.push_back(Bet{bet != nullptr ? bet->Key() : std::string(), stake, std::move(onAck)});
    }
    void FetchDemoSettlement(int64_t roundId, ResultHandler onResult) override
    {
        DemoReads.emplace_back(roundId, std::move(onResult));
    }

    Platform::Event<const RoundOpened&> Open;
    Platform::Event<const RoundLocked&> Lock;
    Platform::Event<const RoundSettled&> Settled;
    Platform::Event<const MyRoundResult&> Result;
    Platform::Event<const BalanceChanged&> Balance;
    Platform::Event<const VfDrawn&> Draw;
    Platform::Event<int32_t> Count;
    Platform::Event<const VfFairness&> Fair;
    int Subscribes = 0;
    int Unsubscribes = 0;
    int Attaches = 0;
    int Detaches = 0;
    int TextBets = 0;
    std::vector<Bet> Bets;
    std::vector<std::pair<int64_t, ResultHandler>> DemoReads;
};

// The fast step is 150 ms, so an error stays up 12 x 150 = 1800 ms.
inline constexpr const char* kVfTimingsCss = R"(
.timing { display: none; }
.timing--instant { transition-duration: 5ms; }
.timing--fast { transition-duration: 150ms; }
.timing--normal { transition-duration: 300ms; }
.timing--slow { transition-duration: 600ms; }
.timing--reveal { transition-duration: 600ms; }
.timing--celebrate { transition-duration: 50ms; }
.timing--spring { transition-duration: 20ms; }
.timing--spring-slow { transition-duration: 30ms; }
)";
inline constexpr int64_t kFastMs = 150;

struct VfScreenTestWorld : RoundCards::Testing::RoundTableWorld<VirtualFootballScreen>
{
    VfScreenTestWorld() : RoundTableWorld(kVfTimingsCss, std::make_shared<RecordingFeedback>())
    {
        Sounds = std::static_pointer_cast<RecordingFeedback>(Context.Feedback);
    }

    // The shipped layout without its sheets (the test's sheet stands in for them).
    static std::string Layout()
    {
        const std::string xml = Games::Testing::AssetText("UI/VirtualFootball/VirtualFootballScreen.xml");
        return std::regex_replace(xml, std::regex("<Style [^>]*/>"), "");
    }

    // Mounts the screen over the hand feed (none: no feed) with Context as it stands, and lets
    // the timings resolve.
    void Mount(bool withFeed = true)
    {
        const auto document = Platform::Ui::UiDocument::Parse(Layout(), "VirtualFootballScreen.xml");
        document->Instantiate(World.panel.Root());
        VirtualFootballScreen::FeedFactory factory;
        if (withFeed)
            factory = [feed = Ball] { return std::static_pointer_cast<IVirtualFootballFeed>(feed); };
        Screen = std::make_unique<VirtualFootballScreen>(factory);
        Screen->Attach(&World.panel.Root(), Context);
        Advance(20);
    }
    void MountWithBalance(const char* balance)
    {
        Mount();
        PushBalance(balance);
    }

    // --- the feed's events
    void OpenMatch(int64_t round, std::optional<std::string> min = std::nullopt,
                   std::optional<std::string> max = std::nullopt)
    {
        Ball->Open.Raise(RoundOpened{round, LocksInMs, std::move(min), std::move(max)});
    }
    void LockMatch(int64_t round) { Ball->Lock.Raise(RoundLocked{round, 10000}); }
    void PushBalance(const char* amount) { Ball->Balance.Raise(BalanceChanged{amount, "0", "test"}); }
    // The answer to the bet-th bet placed: accepted with its stake when error is none.
    void AckBet(std::size_t bet, std::optional<std::string> error = std::nullopt,
                std::optional<std::string> balance = "900")
    {
        BetAck ack;
        ack.Selection = Ball->Bets.at(bet).Key;
        ack.Error = std::move(error);
        if (!ack.Error) {
            ack.BetId = 100 + static_cast<int64_t>(bet);
            ack.Stake = Ball->Bets.at(bet).Stake;
            ack.Balance = std::move(balance);
        }
        Ball->Bets.at(bet).OnAck(ack);
    }

    // --- the board
    // The cell of a selection key (its name label's text is the bet's label), or null.
    [[nodiscard]] Platform::Ui::Button* CellOf(std::string_view key)
    {
        for (const VfBet& bet : VfBoard::All())
            if (bet.Key() == key) return CellLabelled(bet.Group(), bet.Label());
        return nullptr;
    }
    [[nodiscard]] Platform::Ui::Button* CellLabelled(std::string_view group, std::string_view label)
    {
        return FindCell(Get<Platform::Ui::Element>("group-" + std::string(group)), label);
    }
    static Platform::Ui::Button* FindCell(Platform::Ui::Element* element, std::string_view label)
    {
        if (element == nullptr) return nullptr;
        if (element->HasClass("vf__cell")) {
            auto* name = LabelWithClass(element, "vf__cell-name");
            if (name != nullptr && name->Text() == label) return dynamic_cast<Platform::Ui::Button*>(element);
        }
        for (std::size_t i = 0; i < element->ChildCount(); ++i)
            if (auto* found = FindCell(element->ChildAt(i), label)) return found;
        return nullptr;
    }
    [[nodiscard]] static Platform::Ui::Label* LabelWithClass(Platform::Ui::Element* element,
                                                             std::string_view cls)
    {
        if (element == nullptr) return nullptr;
        if (element->HasClass(cls)) return dynamic_cast<Platform::Ui::Label*>(element);
        for (std::size_t i = 0; i < element->ChildCount(); ++i)
            if (auto* found = LabelWithClass(element->ChildAt(i), cls)) return found;
        return nullptr;
    }
    [[nodiscard]] std::string CellText(std::string_view key, std::string_view cls)
    {
        auto* label = LabelWithClass(CellOf(key), cls);
        return label != nullptr ? label->Text() : "(no " + std::string(cls) + ")";
    }
    void TapCell(std::string_view key) { Platform::Testing::Click(*CellOf(key)); }
    // Sets the rail's stake through its own buttons: a preset.
    void Preset(int amount) { Press("stake-" + std::to_string(amount)); }

    // Sounds played with that clip, and with that clip at that volume.
    [[nodiscard]] int SoundCount(Client::Feel::GameSound sound,
                                 std::optional<float> volume = std::nullopt) const
    {
        int n = 0;
        for (const auto& cue : Sounds->Cues)
            if (cue.What == RecordingFeedback::Kind::Sound && cue.Sound == sound &&
                (!volume || std::abs(cue.Volume - *volume) < 1e-4f))
                ++n;
        return n;
    }

    std::shared_ptr<HandFootballFeed> Ball = std::make_shared<HandFootballFeed>();
    std::shared_ptr<RecordingFeedback> Sounds;
};

} // namespace Casino::Games::VirtualFootball::Testing
