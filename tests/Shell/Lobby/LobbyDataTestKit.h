#pragma once

// The lobby data's small world: the round feeds' world (scripted REST on the manual clock, a
// realtime client that never connects and whose "/rt" channel the test feeds), a panel whose
// host element drives the crash card's tick, and crash feeds the test steers by hand.

#include "GameKit/Rounds/FeedTestSupport.h"
#include "Games/Crash/ICrashFeed.h"
#include "Net/Rest/FakeTransport.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Tree/Element.h"
#include "Shell/Lobby/LiveLobbyData.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Casino::Shell::LobbyTest {

// A crash feed the test raises events on; its server clock is the device's plus OffsetMs.
class HandFeed final : public Games::Crash::ICrashFeed
{
public:
    explicit HandFeed(std::vector<HandFeed*>& live) : _live(live) { _live.push_back(this); }
    ~HandFeed() override { std::erase(_live, this); }

    Platform::Event<const Games::Crash::RoundOpen&>& RoundOpened() override { return Opened; }
    Platform::Event<const Games::Crash::RoundLocked&>& RoundLockedEvent() override { return Locked; }
    Platform::Event<const Games::Crash::RoundDrawn&>& RoundDrawnEvent() override { return Drawn; }
    Platform::Event<const Games::Crash::RoundSettled&>& RoundSettledEvent() override { return Settled; }
    Platform::Event<>& BetsReset() override { return _reset; }
    Platform::Event<const Games::Crash::BetsSnapshot&>& BetsRestored() override { return _restored; }
    Platform::Event<const Games::Crash::PeerBet&>& PeerBetPlaced() override { return _peerBet; }
    Platform::Event<const Games::Crash::PeerCashOut&>& PeerCashedOut() override { return _peerCashOut; }
    Platform::Event<const std::string&>& BalanceChanged() override { return Balance; }
    Platform::Event<const Games::Crash::MyBetSettlement&>& MyBetSettled() override { return _mine; }
    Platform::Event<const std::string&>& RoundMissed() override { return _missed; }
    Platform::Event<const Games::Crash::MyBetSettlement&>& MyBetCashedOut() override { return _mine; }
    Platform::Event<bool>& LinkChanged() override { return _link; }
    [[nodiscard]] bool LinkUp() const override { return true; }

    [[nodiscard]] int64_t ServerNowUnixMs() const override
    {
        return Platform::Clock::Current().UtcNow().ToUnixMilliseconds() + OffsetMs;
    }
    void Subscribe() override { ++Subscribes; }
    void Unsubscribe() override { ++Unsubscribes; }
    void PlaceBet(const std::string&, const std::optional<std::string>&, BetPlacedHandler) override {}
    void CashOut(const std::string&, CashOutHandler) override {}
    void FetchLiveBet(const std::string&, LiveBetHandler) override {}
    void FetchDemoSettlement(const std::string&, SettlementHandler) override {}

    int64_t OffsetMs = 0;
    int Subscribes = 0;
    int Unsubscribes = 0;
    Platform::Event<const Games::Crash::RoundOpen&> Opened;
    Platform::Event<const Games::Crash::RoundLocked&> Locked;
    Platform::Event<const Games::Crash::RoundDrawn&> Drawn;
    Platform::Event<const Games::Crash::RoundSettled&> Settled;
    Platform::Event<const std::string&> Balance;

private:
    std::vector<HandFeed*>& _live;
    Platform::Event<> _reset;
    Platform::Event<const Games::Crash::BetsSnapshot&> _restored;
    Platform::Event<const Games::Crash::PeerBet&> _peerBet;
    Platform::Event<const Games::Crash::PeerCashOut&> _peerCashOut;
    Platform::Event<const Games::Crash::MyBetSettlement&> _mine;
    Platform::Event<const std::string&> _missed;
    Platform::Event<bool> _link;
};

struct LobbyWorld : Games::Rounds::Testing::FeedWorld
{
    using Result = Net::Testing::FakeTransport::Result;

    LobbyWorld()
    {
        panel.Root().Add(host);
        Transport->SetResponder([this](const Platform::Net::HttpRequest& request) {
            const std::string path = request.Url.substr(0, request.Url.find('?'));
            for (const auto& [suffix, reply] : Replies)
                if (path.ends_with(suffix)) return reply;
            return Result::Answered(404, R"({"error":"not_found","message":"No route."})");
        });
        Replies["/feed/wins"] = Result::Answered(200, R"({"wins":[]})");
        Replies["/races"] = Result::Answered(200, R"({"open":[],"recent":[]})");
        Replies["/wallet/balance"] = Result::Answered(200, R"({"balance":"250.5000","currency":"INR"})");
    }

    // The data over this world, with hand-steered crash feeds.
    std::unique_ptr<LiveLobbyData> MakeData()
    {
        return std::make_unique<LiveLobbyData>(Api, Socket,
                                               [this] { return std::make_unique<HandFeed>(Feeds); });
    }

    // The crash feed opened last.
    [[nodiscard]] HandFeed& Feed() const { return *Feeds.back(); }

    // Frames of 16 ms (clock, main thread, panel update) until ms have passed.
    void Run(int64_t ms)
    {
        for (int64_t spent = 0; spent < ms; spent += kFrameMs) {
            Loop.Clock().Advance(kFrameMs);
            Loop.RunUntilIdle();
            panel.Update(static_cast<int64_t>(Loop.Clock().RealtimeSeconds() * 1000.0));
        }
        Loop.RunUntilIdle();
    }

    // Loads and pumps until done; the outcome, or none when done was never called.
    std::optional<bool> Load(ILobbyData& data)
    {
        std::optional<bool> outcome;
        data.Load(host.get(), [&outcome](bool ok) { outcome = ok; });
        Loop.RunUntilIdle();
        return outcome;
    }

    static constexpr int64_t kFrameMs = 16;

    // Replies by path suffix; the first matching suffix (in map order) answers.
    std::map<std::string, Result> Replies;
    std::vector<HandFeed*> Feeds;
    Platform::Ui::Panel panel;
    std::shared_ptr<Platform::Ui::Element> host = std::make_shared<Platform::Ui::Element>();
};

// A catalogue answer of entries given as JSON object texts.
inline std::string Catalogue(const std::vector<std::string>& entries)
{
    std::string body = R"({"games":[)";
    for (size_t i = 0; i < entries.size(); ++i)
        body += (i > 0 ? "," : "") + entries[i];
    return body + "]}";
}

} // namespace Casino::Shell::LobbyTest
