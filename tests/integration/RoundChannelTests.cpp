// The round channel over the real server: a timed round's events arrive in the order the
// server plays them, and a room shared by two holders is left only when the last one lets go.

#include "Models/BalanceChangedEvent.h"
#include "Models/RoundEvents.h"
#include "Net/Realtime/RealtimeChannel.h"
#include "integration/support/IntegrationTest.h"

#include <algorithm>

namespace Casino::Integration {
namespace {

using Net::JsonValue;
using Net::RealtimeChannel;
using Net::SocketClient;

constexpr std::string_view kRoundSlug = "crash";
// The server's name of a game's room.
constexpr std::string_view kRoundRoom = "game:crash";
constexpr std::string_view kPhaseMs = "150";
// Four phases of kPhaseMs, twice over (the subscription may land mid-round), and slack.
constexpr std::chrono::milliseconds kWholeRoundBound{4000};
constexpr std::string_view kProbeReason = "probe";
// Far above the server's own round ids, so a probe is never taken for a real bet.
constexpr int64_t kFirstProbeRound = 900000;

enum class Phase
{
    Open,
    Locked,
    Drawn,
    Settled,
};

struct Seen
{
    Phase Kind;
    int64_t RoundId;
};

class RoundChannelTest : public IntegrationTest
{
protected:
    // A signed-in client with every namespace joined, and its round channel.
    RealtimeChannel& JoinedChannel()
    {
        Net::ApiClient& api = MakeApi();
        UserId = SignIn(api).UserId;
        Socket = &MakeSocket(api);
        EXPECT_TRUE(ConnectAndJoin(*Socket));
        return Socket->Rt();
    }

    // Waits until every "/rt" call sent so far has been handled by the server: it handles a
    // connection's packets in order, so the answer of a later call proves the earlier ones done.
    void Barrier()
    {
        (void)Run(Socket->EmitWithAckAsync(std::string(SocketClient::RealtimeNamespace), "lobby.unsubscribe",
                                           JsonValue::Object()));
    }

    int32_t UserId = 0;
    SocketClient* Socket = nullptr;
};

TEST_F(RoundChannelTest, ATimedRoundsEventsArriveOpenLockedDrawnSettledForOneRound)
{
    StartServer({"--round-slugs", std::string(kRoundSlug), "--phase-ms", std::string(kPhaseMs)});
    RealtimeChannel& rt = JoinedChannel();
    std::vector<Seen> seen;
    std::vector<std::string> slugs;
    const auto note = [&seen, &slugs](Phase kind, const Models::RoundEventBase& event) {
        seen.push_back({kind, event.RoundId});
        slugs.push_back(event.GameSlug);
    };
    std::vector<Platform::Subscription> subscriptions;
    subscriptions.push_back(rt.RoundOpen.Subscribe([&](const auto& e) { note(Phase::Open, e); }));
    subscriptions.push_back(rt.RoundLocked.Subscribe([&](const auto& e) { note(Phase::Locked, e); }));
    subscriptions.push_back(rt.RoundDrawn.Subscribe([&](const auto& e) { note(Phase::Drawn, e); }));
    subscriptions.push_back(rt.RoundSettled.Subscribe([&](const Models::RoundSettledEvent& e) {
        // A personal settlement is the player's own copy, not a step of the round.
        if (!e.IsPersonal) note(Phase::Settled, e);
    }));

    const auto holder = std::make_shared<int>(0);
    ASSERT_TRUE(Run(rt.SubscribeAsync(std::string(kRoundSlug), holder)).Ok);
    // The first round seen from its opening to its settlement.
    const auto openedId = [&seen]() -> std::optional<int64_t> {
        for (const Seen& s : seen)
            if (s.Kind == Phase::Open) return s.RoundId;
        return std::nullopt;
    };
    ASSERT_TRUE(RunUntil(
        [&] {
            const std::optional<int64_t> id = openedId();
            return id && std::any_of(seen.begin(), seen.end(), [&](const Seen& s) {
                       return s.Kind == Phase::Settled && s.RoundId == *id;
                   });
        },
        kWholeRoundBound))
        << "no whole round arrived; events seen: " << seen.size();

    const int64_t roundId = *openedId();
    std::vector<Phase> order;
    for (const Seen& s : seen)
        if (s.RoundId == roundId) order.push_back(s.Kind);
    EXPECT_EQ(order, (std::vector<Phase>{Phase::Open, Phase::Locked, Phase::Drawn, Phase::Settled}));
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end(), [](const Seen& a, const Seen& b) {
        return a.RoundId < b.RoundId;
    })) << "an event of an older round arrived after a newer round's";
    EXPECT_TRUE(
        std::all_of(slugs.begin(), slugs.end(), [](const std::string& s) { return s == kRoundSlug; }));
}

TEST_F(RoundChannelTest, ARoomHeldTwiceIsLeftOnlyWhenTheLastHolderLetsGo)
{
    StartServer({"--round-slugs", std::string(kRoundSlug)});
    RealtimeChannel& rt = JoinedChannel();
    std::vector<int64_t> probesSeen;
    int markers = 0;
    std::vector<Platform::Subscription> subscriptions;
    subscriptions.push_back(rt.RoundBet.Subscribe([&probesSeen](const Models::RoundBetEvent& bet) {
        if (bet.RoundId >= kFirstProbeRound) probesSeen.push_back(bet.RoundId);
    }));
    subscriptions.push_back(
        rt.BalanceChanged.Subscribe([&markers](const Models::BalanceChangedEvent& change) {
            if (change.ReasonRaw == kProbeReason) ++markers;
        }));
    int64_t nextProbe = kFirstProbeRound;
    // Pushes a bet to the game's room, then a marker to the player alone. One connection carries
    // both in order, so once the marker is in, a bet that did not come was not sent to us.
    const auto probeArrives = [&]() -> bool {
        const int64_t probe = nextProbe++;
        const int markersBefore = markers;
        Control("emit", JsonValue::Object()
                            .Set("ns", SocketClient::RealtimeNamespace)
                            .Set("event", "round.bet")
                            .Set("room", kRoundRoom)
                            .Set("payload", JsonValue::Object()
                                                .Set("roundId", probe)
                                                .Set("gameSlug", kRoundSlug)
                                                .Set("displayName", "probe")
                                                .Set("stake", "1.0000")
                                                .Set("betCount", 1)));
        Control("emit", JsonValue::Object()
                            .Set("ns", SocketClient::RealtimeNamespace)
                            .Set("event", "balance.changed")
                            .Set("userId", UserId)
                            .Set("payload", JsonValue::Object()
                                                .Set("userId", UserId)
                                                .Set("balance", kPlayerBalance)
                                                .Set("currency", "INR")
                                                .Set("delta", "0.0000")
                                                .Set("reason", kProbeReason)));
        EXPECT_TRUE(RunUntil([&] { return markers == markersBefore + 1; })) << "the marker never arrived";
        return std::find(probesSeen.begin(), probesSeen.end(), probe) != probesSeen.end();
    };

    const auto first = std::make_shared<int>(1);
    const auto second = std::make_shared<int>(2);
    ASSERT_TRUE(Run(rt.SubscribeAsync(std::string(kRoundSlug), first)).Ok);
    ASSERT_TRUE(Run(rt.SubscribeAsync(std::string(kRoundSlug), second)).Ok);
    EXPECT_TRUE(probeArrives()) << "the room was not joined";

    Run(rt.UnsubscribeAsync(std::string(kRoundSlug), first));
    Barrier();
    EXPECT_FALSE(rt.Holds(kRoundSlug, first));
    EXPECT_TRUE(rt.Holds(kRoundSlug, second));
    EXPECT_TRUE(probeArrives()) << "the room was left while a holder remained";

    // Letting go twice, or letting go of what one never held, changes nothing.
    Run(rt.UnsubscribeAsync(std::string(kRoundSlug), first));
    Run(rt.UnsubscribeAsync(std::string(kRoundSlug), std::make_shared<int>(3)));
    Barrier();
    EXPECT_TRUE(probeArrives()) << "a stray release left the room";

    Run(rt.UnsubscribeAsync(std::string(kRoundSlug), second));
    Barrier();
    EXPECT_FALSE(rt.Holds(kRoundSlug, second));
    EXPECT_FALSE(probeArrives()) << "the room was not left when the last holder let go";

    ASSERT_TRUE(Run(rt.SubscribeAsync(std::string(kRoundSlug), first)).Ok);
    EXPECT_TRUE(probeArrives()) << "the room could not be joined again";
}

} // namespace
} // namespace Casino::Integration
