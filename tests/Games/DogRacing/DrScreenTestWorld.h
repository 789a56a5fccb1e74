#pragma once

// The greyhound screen's small world, on the card tables' world: the manual clock, a phone-sized
// panel holding the shipped layout under the test's timings (reveal 600 ms, fast 10 ms), a
// greyhound feed driven by hand, the recorded feedback and an offline context the test may
// change before it mounts.

#include "GameArt/ArtTestKit.h"
#include "GameKit/RoundCards/RoundTableWorld.h"
#include "Games/DogRacing/DogRacingScreen.h"
#include "Games/DogRacing/IDogRacingFeed.h"
#include "Games/support/RecordingFeedback.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/TapKit.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace Casino::Games::DogRacing::Testing {

using Games::Testing::RecordingFeedback;
using RoundCards::Testing::HandDemoView;

// A greyhound feed the test drives: it raises the events the test asks for and keeps every call.
class HandDogFeed final : public IDogRacingFeed
{
public:
    struct Bet
    {
        DrSelection Selection;
        std::string Stake;
        AckHandler OnAck;
    };

    Platform::Event<const RoundOpened&>& Opened() override { return Open; }
    Platform::Event<const RoundLocked&>& LockedEvent() override { return Lock; }
    Platform::Event<const RoundSettled&>& SettledEvent() override { return Settled; }
    Platform::Event<const MyRoundResult&>& MyResult() override { return Result; }
    Platform::Event<const BalanceChanged&>& BalanceMoved() override { return Balance; }
    Platform::Event<const DrDrawn&>& Drawn() override { return Draw; }
    Platform::Event<const DrBetSeen&>& BetSeen() override { return Seen; }
    Platform::Event<int32_t>& BetCountSeen() override { return Count; }
    Platform::Event<const DrFairness&>& FairnessSeen() override { return Fair; }
    Platform::Event<bool>& LinkChanged() override { return Link; }
    [[nodiscard]] bool LinkUp() const override { return Up; }
    // The link drops (false) or is back (true), as the socket would tell the feed.
    void SetLink(bool up)
    {
        Up = up;
        Link.Raise(up);
    }

    void Subscribe() override { ++Subscribes; }
    void Unsubscribe() override { ++Unsubscribes; }
    void AttachRoom() override { ++Attaches; }
    void DetachRoom() override { ++Detaches; }
    void PlaceBet(const std::string&, const std::string&, AckHandler) override { ++TextBets; }
    void PlaceSelection(const DrSelection& selection, const std::string& stake, AckHandler onAck) override
    {
        Bets.push_back(Bet{selection, stake, std::move(onAck)});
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
    Platform::Event<const DrDrawn&> Draw;
    Platform::Event<const DrBetSeen&> Seen;
    Platform::Event<int32_t> Count;
    Platform::Event<const DrFairness&> Fair;
    Platform::Event<bool> Link;
    bool Up = true;

    int Subscribes = 0;
    int Unsubscribes = 0;
    int Attaches = 0;
    int Detaches = 0;
    int TextBets = 0;
    std::vector<Bet> Bets;
    std::vector<std::pair<int64_t, ResultHandler>> DemoReads;
};

inline constexpr const char* kDrTimingsCss = R"(
.timing { display: none; }
.timing--instant { transition-duration: 5ms; }
.timing--fast { transition-duration: 10ms; }
.timing--normal { transition-duration: 20ms; }
.timing--slow { transition-duration: 30ms; }
.timing--reveal { transition-duration: 600ms; }
.timing--celebrate { transition-duration: 50ms; }
.timing--spring { transition-duration: 20ms; }
.timing--spring-slow { transition-duration: 30ms; }
.dr__lane { flex-shrink: 0; }
.dr__lane-rail { width: 300px; height: 40px; flex-shrink: 0; }
.dr__runner-mount { position: absolute; }
.dr__dog { flex-shrink: 0; }
)";

inline constexpr int64_t kRevealMs = 600;
inline constexpr int64_t kFastMs = 10;

// A settled bet of the player's (wire texts).
inline MyBet SettledBet(int64_t betId, const char* stake, const char* multiplier, const char* payout)
{
    MyBet bet;
    bet.BetId = betId;
    bet.Stake = stake;
    bet.Multiplier = multiplier;
    bet.Payout = payout;
    return bet;
}

// A finishing order of the six with a margin (none: no margin) and optional names.
inline DrOutcome Order(const std::vector<int32_t>& order, std::optional<std::string> margin = "neck",
                       std::vector<std::optional<std::string>> names = {})
{
    DrOutcome outcome;
    outcome.Order = order;
    outcome.Margin = std::move(margin);
    outcome.Names = std::move(names);
    outcome.IsPresent = order.size() == 6;
    return outcome;
}

struct DrScreenTestWorld : RoundCards::Testing::RoundTableWorld<DogRacingScreen>
{
    DrScreenTestWorld() : RoundTableWorld(kDrTimingsCss, std::make_shared<RecordingFeedback>())
    {
        Sounds = std::static_pointer_cast<RecordingFeedback>(Context.Feedback);
    }

    // The shipped layout without its sheets (the test's sheet stands in for them).
    static std::string Layout()
    {
        const std::string xml = Games::Testing::AssetText("UI/DogRacing/DogRacingScreen.xml");
        return std::regex_replace(xml, std::regex("<Style [^>]*/>"), "");
    }

    // Mounts the screen over the hand feed with Context as it stands, and lets the timings resolve.
    void Mount(bool withFeed = true)
    {
        const auto document = Platform::Ui::UiDocument::Parse(Layout(), "DogRacingScreen.xml");
        document->Instantiate(World.panel.Root());
        DogRacingScreen::FeedFactory factory;
        if (withFeed) factory = [feed = Dog] { return std::static_pointer_cast<IDogRacingFeed>(feed); };
        Screen = std::make_unique<DogRacingScreen>(factory);
        Screen->Attach(&World.panel.Root(), Context);
        Advance(20);
    }
    void MountWithBalance(const char* balance)
    {
        Mount();
        PushBalance(balance);
    }
    // Steps to the next tick (it rewrites the clock's text every 100 ms), so what follows happens
    // right after one.
    void AlignToTick()
    {
        auto* clock = Get<Platform::Ui::Label>("phase-clock");
        clock->SetText("?");
        for (int i = 0; i < 25 && clock->Text() == "?"; ++i)
            Advance(5);
    }

    // --- the feed's events
    void OpenRace(int64_t round, std::optional<std::string> min = std::nullopt,
                  std::optional<std::string> max = std::nullopt)
    {
        Dog->Open.Raise(RoundOpened{round, LocksInMs, std::move(min), std::move(max)});
    }
    void LockRace(int64_t round, int64_t drawsInMs = 10000)
    {
        Dog->Lock.Raise(RoundLocked{round, drawsInMs});
    }
    void DrawRace(const DrOutcome& outcome, bool immediate = false)
    {
        Dog->Draw.Raise(DrDrawn{outcome, immediate});
    }
    void SettleRace(int64_t round, int32_t betCount = 0)
    {
        Dog->Settled.Raise(RoundSettled{round, 3000, betCount});
    }
    void MyResultOf(int64_t round, std::vector<MyBet> bets, std::optional<std::string> balance = std::nullopt)
    {
        Dog->Result.Raise(MyRoundResult{round, std::move(bets), std::move(balance)});
    }
    void PushBalance(const char* amount) { Dog->Balance.Raise(BalanceChanged{amount, "0", "test"}); }
    // The answer to the bet-th bet placed: accepted with its bet id (100 + bet) when error is none.
    void AckBet(std::size_t bet, std::optional<std::string> error = std::nullopt,
                std::optional<std::string> balance = "900")
    {
        BetAck ack;
        ack.Selection = Dog->Bets.at(bet).Selection.Key();
        ack.Error = std::move(error);
        if (!ack.Error) {
            ack.BetId = 100 + static_cast<int64_t>(bet);
            ack.Stake = Dog->Bets.at(bet).Stake;
            ack.Balance = std::move(balance);
        }
        Dog->Bets.at(bet).OnAck(ack);
    }

    // --- taps and reads
    void TapRunner(int trap) { Press("runner-" + std::to_string(trap)); }
    [[nodiscard]] Platform::Ui::Element* Lane(int trap)
    {
        return Get<Platform::Ui::Element>("track")->ChildAt(static_cast<std::size_t>(trap - 1));
    }
    [[nodiscard]] std::string LanePlace(int trap)
    {
        auto* label = LabelWithClass(Lane(trap), "dr__lane-place");
        return label != nullptr ? label->Text() : "(no place label)";
    }
    [[nodiscard]] Platform::Ui::Element* RunnerButton(int trap)
    {
        return Get<Platform::Ui::Element>("runner-" + std::to_string(trap));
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
    [[nodiscard]] std::string RunnerLabel(int trap, std::string_view cls)
    {
        auto* label = LabelWithClass(RunnerButton(trap), cls);
        return label != nullptr ? label->Text() : "(no " + std::string(cls) + ")";
    }
    [[nodiscard]] std::string RunnerStake(int trap) { return RunnerLabel(trap, "dr__runner-stake"); }
    [[nodiscard]] std::string RunnerMark(int trap) { return RunnerLabel(trap, "dr__runner-mark"); }
    [[nodiscard]] std::string RunnerChance(int trap) { return RunnerLabel(trap, "dr__runner-chance"); }
    [[nodiscard]] std::size_t SlipRows() { return Get<Platform::Ui::Element>("slip")->ChildCount(); }
    [[nodiscard]] Platform::Ui::Element* SlipRow(std::size_t i)
    {
        return Get<Platform::Ui::Element>("slip")->ChildAt(i);
    }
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
    [[nodiscard]] std::string Amount(const char* value)
    {
        return Context.Amounts().Amount(Platform::Decimal::Parse(value));
    }

    std::shared_ptr<HandDogFeed> Dog = std::make_shared<HandDogFeed>();
    std::shared_ptr<RecordingFeedback> Sounds;
};

} // namespace Casino::Games::DogRacing::Testing
