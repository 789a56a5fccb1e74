#pragma once

// The kabaddi screen's small world, on the card tables' world: the manual clock, a phone-sized
// panel holding the shipped layout under the test's timings (fast 10 ms), a duel feed driven by
// hand, the recorded feedback and an offline context the test may change before it mounts.

#include "GameArt/ArtTestKit.h"
#include "GameKit/RoundCards/RoundTableWorld.h"
#include "Games/VirtualKabaddi/IVirtualKabaddiFeed.h"
#include "Games/VirtualKabaddi/VirtualKabaddiScreen.h"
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

namespace Casino::Games::VirtualKabaddi::Testing {

using Games::Testing::RecordingFeedback;
using RoundCards::Testing::HandDemoView;

// A duel feed the test drives: it raises the events the test asks for and keeps every call.
class HandKabaddiFeed final : public IVirtualKabaddiFeed
{
public:
    struct Bet
    {
        std::string Key;
        std::string Stake;
        AckHandler OnAck;
    };

    Platform::Event<const RoundOpened&>& Opened() override { return Open; }
    Platform::Event<const RoundLocked&>& LockedEvent() override { return Lock; }
    Platform::Event<const RoundSettled&>& SettledEvent() override { return Settled; }
    Platform::Event<const MyRoundResult&>& MyResult() override { return Result; }
    Platform::Event<const BalanceChanged&>& BalanceMoved() override { return Balance; }
    Platform::Event<const VkDrawn&>& Drawn() override { return Draw; }
    Platform::Event<const VkWatchers&>& Watchers() override { return Watch; }

    void Subscribe() override { ++Subscribes; }
    void Unsubscribe() override { ++Unsubscribes; }
    void PlaceBet(const std::string&, const std::string&, AckHandler) override { ++TextBets; }
    void PlaceSelection(const VkBet* bet, const std::string& stake, AckHandler onAck) override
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
    Platform::Event<const VkDrawn&> Draw;
    Platform::Event<const VkWatchers&> Watch;

    int Subscribes = 0;
    int Unsubscribes = 0;
    int TextBets = 0;
    std::vector<Bet> Bets;
    std::vector<std::pair<int64_t, ResultHandler>> DemoReads;
};

inline constexpr const char* kVkTimingsCss = R"(
.timing { display: none; }
.timing--instant { transition-duration: 5ms; }
.timing--fast { transition-duration: 10ms; }
.timing--normal { transition-duration: 20ms; }
.timing--slow { transition-duration: 30ms; }
.timing--reveal { transition-duration: 600ms; }
.timing--celebrate { transition-duration: 50ms; }
.timing--spring { transition-duration: 20ms; }
.timing--spring-slow { transition-duration: 30ms; }
)";

inline constexpr int64_t kFastMs = 10;

struct VkScreenTestWorld : RoundCards::Testing::RoundTableWorld<VirtualKabaddiScreen>
{
    VkScreenTestWorld() : RoundTableWorld(kVkTimingsCss, std::make_shared<RecordingFeedback>())
    {
        Sounds = std::static_pointer_cast<RecordingFeedback>(Context.Feedback);
    }

    // The shipped layout without its sheets (the test's sheet stands in for them).
    static std::string Layout()
    {
        const std::string xml = Games::Testing::AssetText("UI/VirtualKabaddi/VirtualKabaddiScreen.xml");
        return std::regex_replace(xml, std::regex("<Style [^>]*/>"), "");
    }

    // Mounts the screen over the hand feed (or none) with Context as it stands, and lets the
    // timings resolve.
    void Mount(bool withFeed = true)
    {
        const auto document = Platform::Ui::UiDocument::Parse(Layout(), "VirtualKabaddiScreen.xml");
        document->Instantiate(World.panel.Root());
        VirtualKabaddiScreen::FeedFactory factory;
        if (withFeed) factory = [feed = Duel] { return std::static_pointer_cast<IVirtualKabaddiFeed>(feed); };
        Screen = std::make_unique<VirtualKabaddiScreen>(factory);
        Screen->Attach(&World.panel.Root(), Context);
        Advance(20);
    }
    // Mounted, the balance known and a duel open.
    void MountOpen(const char* balance = "1000", int64_t round = 1)
    {
        Mount();
        PushBalance(balance);
        OpenDuel(round);
    }

    // --- the feed's events
    void OpenDuel(int64_t round, std::optional<std::string> min = std::nullopt,
                  std::optional<std::string> max = std::nullopt)
    {
        Duel->Open.Raise(RoundOpened{round, 15000, std::move(min), std::move(max)});
    }
    void LockDuel(int64_t round) { Duel->Lock.Raise(RoundLocked{round, 5000}); }
    void PushBalance(const char* amount) { Duel->Balance.Raise(BalanceChanged{amount, "0", "test"}); }
    // The answer to the bet-th bet placed: accepted with its stake when error is none.
    void AckBet(std::size_t bet, std::optional<std::string> error = std::nullopt,
                std::optional<std::string> balance = "900")
    {
        BetAck ack;
        ack.Selection = Duel->Bets.at(bet).Key;
        ack.Error = std::move(error);
        if (!ack.Error) {
            ack.BetId = 100 + static_cast<int64_t>(bet);
            ack.Stake = Duel->Bets.at(bet).Stake;
            ack.Balance = std::move(balance);
        }
        Duel->Bets.at(bet).OnAck(ack);
    }

    // --- taps and reads
    void TapCell(std::string_view key) { Platform::Testing::Click(*Cell(key)); }
    void Commit() { Press("cta"); }
    // Sets the rail's stake from 100 with its buttons: n taps of a button.
    void TapTimes(std::string_view name, int n)
    {
        for (int i = 0; i < n; ++i)
            Press(name);
    }
    // The first label under element (itself included) with that class, or null.
    [[nodiscard]] static Platform::Ui::Label* LabelWithClass(Platform::Ui::Element* element,
                                                             std::string_view cls)
    {
        if (element == nullptr) return nullptr;
        if (element->HasClass(cls)) return dynamic_cast<Platform::Ui::Label*>(element);
        for (std::size_t i = 0; i < element->ChildCount(); ++i)
            if (auto* found = LabelWithClass(element->ChildAt(i), cls)) return found;
        return nullptr;
    }
    [[nodiscard]] std::string CellLabel(std::string_view key, std::string_view cls)
    {
        auto* label = LabelWithClass(Cell(key), cls);
        return label != nullptr ? label->Text() : "(no " + std::string(cls) + ")";
    }
    [[nodiscard]] bool CellOddsEmpty(std::string_view key)
    {
        auto* label = LabelWithClass(Cell(key), "vk__cell-odds");
        return label != nullptr && label->HasClass("is-empty");
    }
    [[nodiscard]] bool CellHas(std::string_view key, std::string_view cls)
    {
        return Cell(key)->HasClass(cls);
    }
    [[nodiscard]] std::size_t SlipRows() { return Get<Platform::Ui::Element>("betslip")->ChildCount(); }
    [[nodiscard]] Platform::Ui::Element* SlipRow(std::size_t i)
    {
        return Get<Platform::Ui::Element>("betslip")->ChildAt(i);
    }
    [[nodiscard]] std::string SlipText(std::size_t i, std::string_view cls)
    {
        auto* label = LabelWithClass(SlipRow(i), cls);
        return label != nullptr ? label->Text() : "(no " + std::string(cls) + ")";
    }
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
    [[nodiscard]] std::string Amount(const char* value)
    {
        return Context.Amounts().Amount(Platform::Decimal::Parse(value));
    }

    // The balance figure's text for an amount.
    [[nodiscard]] std::string Figure(const char* value)
    {
        return Context.Amounts().BalanceFigure(Platform::Decimal::Parse(value));
    }

    std::shared_ptr<HandKabaddiFeed> Duel = std::make_shared<HandKabaddiFeed>();
    std::shared_ptr<RecordingFeedback> Sounds;
};

} // namespace Casino::Games::VirtualKabaddi::Testing
