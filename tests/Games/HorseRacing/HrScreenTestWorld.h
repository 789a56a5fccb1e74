#pragma once

// The horse racing screen's small world, on the card tables' world: the manual clock, a
// phone-sized panel holding the shipped layout under quick motion timings, a horse feed driven by
// hand, the recorded feedback and an offline context the test may change before it mounts.

#include "GameArt/ArtTestKit.h"
#include "GameKit/RoundCards/RoundTableWorld.h"
#include "Games/HorseRacing/HandHorseFeed.h"
#include "Games/HorseRacing/HorseRacingScreen.h"
#include "Games/HorseRacing/IHorseRacingFeed.h"
#include "Games/support/RecordingFeedback.h"
#include "Json/JsonValue.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/RoundEvents.h"
#include "Models/RoundViews.h"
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

namespace Casino::Games::HorseRacing::Testing {

using Games::Testing::RecordingFeedback;
using RoundCards::Testing::HandDemoView;

// Reveal 40 ms, fast 10 ms: the error line clears 120 ms after its newest message.
inline constexpr const char* kHrTimingsCss = R"(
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

inline constexpr int64_t kRevealMs = 40;
inline constexpr int64_t kFastMs = 10;

// A full finishing order of the eight, with a margin (JSON text).
inline std::string OrderJson(const std::vector<int>& order, const std::string& margin = "neck",
                             const std::string& names = "")
{
    std::string json = "{\"order\":[";
    for (std::size_t i = 0; i < order.size(); ++i)
        json += (i ? "," : "") + std::to_string(order[i]);
    json += "],\"margin\":\"" + margin + "\"";
    if (!names.empty()) json += ",\"names\":" + names;
    return json + "}";
}

struct HrScreenTestWorld : RoundCards::Testing::RoundTableWorld<HorseRacingScreen>
{
    HrScreenTestWorld() : RoundTableWorld(kHrTimingsCss, std::make_shared<RecordingFeedback>())
    {
        Sounds = std::static_pointer_cast<RecordingFeedback>(Context.Feedback);
    }

    // The shipped layout without its sheets (the test's sheet stands in for them).
    static std::string Layout()
    {
        const std::string xml = Games::Testing::AssetText("UI/HorseRacing/HorseRacingScreen.xml");
        return std::regex_replace(xml, std::regex("<Style [^>]*/>"), "");
    }

    // Mounts the screen over the hand feed with Context as it stands, and lets the timings resolve.
    void Mount(bool withFeed = true)
    {
        const auto document = Platform::Ui::UiDocument::Parse(Layout(), "HorseRacingScreen.xml");
        document->Instantiate(World.panel.Root());
        HorseRacingScreen::FeedFactory factory;
        if (withFeed) factory = [feed = Horse] { return feed; };
        Screen = std::make_unique<HorseRacingScreen>(factory);
        Screen->Attach(&World.panel.Root(), Context);
        Advance(20);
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
    // Mounted with a known balance (the wallet read answered).
    void MountWithBalance(const char* balance)
    {
        Mount();
        AnswerBalance(balance);
    }

    void AnswerBalance(const char* amount)
    {
        for (auto& read : Horse->BalanceReads)
            if (read) read(Models::Money::Parse(amount));
        Horse->BalanceReads.clear();
    }

    // --- the feed's events in wire form
    void OpenRace(int64_t round, const std::string& extra = "")
    {
        Horse->Opened.Raise(Models::RoundOpenEvent::FromJson(
            Net::JsonValue::Parse(
                "{\"roundId\":" + std::to_string(round) +
                ",\"gameSlug\":\"horse_racing\",\"locksInMs\":" + std::to_string(LocksInMs) + extra + "}"),
            Now()));
    }
    void LockRace(int64_t round, int64_t drawsInMs = 10000)
    {
        Horse->Locked.Raise(Models::RoundLockedEvent::FromJson(
            Net::JsonValue::Parse("{\"roundId\":" + std::to_string(round) +
                                  ",\"drawsInMs\":" + std::to_string(drawsInMs) + "}"),
            Now()));
    }
    void LockRaceWithoutDeadline(int64_t round)
    {
        Horse->Locked.Raise(Models::RoundLockedEvent::FromJson(
            Net::JsonValue::Parse("{\"roundId\":" + std::to_string(round) + "}"), Now()));
    }
    void DrawRace(int64_t round, const std::string& outcome)
    {
        Horse->Drawn.Raise(Models::RoundDrawnEvent::FromJson(Net::JsonValue::Parse(
            "{\"roundId\":" + std::to_string(round) + ",\"outcome\":" + outcome + "}")));
    }
    void SettleRace(int64_t round, const std::string& bets, const std::string& balance = "\"900\"")
    {
        std::string json = "{\"roundId\":" + std::to_string(round) + ",\"userId\":7,\"bets\":" + bets +
                           ",\"nextRoundInMs\":3000";
        if (!balance.empty()) json += ",\"balance\":" + balance;
        Horse->Settled.Raise(Models::RoundSettledEvent::FromJson(Net::JsonValue::Parse(json + "}"), Now()));
    }
    void ResyncInto(const std::string& round, const std::string& extra = "")
    {
        Horse->Resync.Raise(Models::SubscribeAck::FromJson(
            Net::JsonValue::Parse("{\"ok\":true,\"gameSlug\":\"horse_racing\",\"round\":" + round + extra +
                                  "}"),
            Now()));
    }
    // The answer to the bet-th bet placed; round 0 names none (the one it was sent in stands).
    void AckBet(std::size_t bet, bool ok, int64_t round, std::optional<const char*> balance = "900",
                const char* error = nullptr, const char* message = nullptr)
    {
        HrBetAck ack;
        ack.Ok = ok;
        ack.BetId = ok ? 100 + static_cast<int64_t>(bet) : 0;
        ack.RoundId = ok ? round : 0;
        if (ok && balance) ack.Balance = Models::Money::Parse(*balance);
        if (error != nullptr) ack.Error = std::string(error);
        if (message != nullptr) ack.Message = std::string(message);
        Horse->Bets.at(bet).OnAck(ack);
    }

    // --- taps
    void TapRunner(int runner)
    {
        Platform::Testing::Click(*Get<Platform::Ui::Button>("runner-" + std::to_string(runner)));
    }
    void TapTab(const char* name) { Press(name); }

    // Sounds played with that clip, in order.
    [[nodiscard]] int SoundCount(Client::Feel::GameSound sound) const
    {
        int n = 0;
        for (const auto& cue : Sounds->Cues)
            if (cue.What == RecordingFeedback::Kind::Sound && cue.Sound == sound) ++n;
        return n;
    }
    [[nodiscard]] std::size_t SlipRows() { return Get<Platform::Ui::Element>("slip")->ChildCount(); }
    [[nodiscard]] Platform::Ui::Element* SlipRow(std::size_t i)
    {
        return Get<Platform::Ui::Element>("slip")->ChildAt(i);
    }

    std::shared_ptr<HandHorseFeed> Horse = std::make_shared<HandHorseFeed>();
    std::shared_ptr<RecordingFeedback> Sounds;
};

} // namespace Casino::Games::HorseRacing::Testing
