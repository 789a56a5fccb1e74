#include "Games/VirtualFootball/LiveVirtualFootballFeed.h"

#include "Json/JsonValue.h"
#include "Models/RoundEvents.h"
#include "Models/RoundViews.h"
#include "Net/Realtime/RealtimeChannel.h"
#include "Net/Realtime/SocketClient.h"
#include "Platform/Core/Log.h"

#include <array>
#include <utility>

namespace Casino::Games::VirtualFootball {

namespace {

// FIXME: the kabaddi and greyhound feeds rebuild a demo round under the same rules; the round
// kit could name this row once.
// A row without a round id still counts, a row counts once it has a settlement time, and the
// selection travels as its compact JSON.
constexpr Rounds::DemoSettlementRules kDemoRules{Rounds::DemoRoundMatch::WhenPresent,
                                                 Rounds::DemoSettledTest::ByTime,
                                                 Rounds::DemoSelectionForm::CompactJson};

} // namespace

LiveVirtualFootballFeed::LiveVirtualFootballFeed(std::shared_ptr<Net::ApiClient> api,
                                                 std::shared_ptr<Net::SocketClient> socket)
    : LiveRoundFeed(std::string(kSlug), std::move(api), std::move(socket))
{
}

LiveVirtualFootballFeed::~LiveVirtualFootballFeed()
{
    DetachRoom();
}

void LiveVirtualFootballFeed::Subscribe()
{
    LiveRoundFeed::Subscribe();
    // The screen hooks the room first, so a subscription answer would raise its count before the
    // base announces the match, and the screen's opening would wipe it. Hooked again after the
    // base's hooks, the room hears each event last.
    if (_room.Attached()) {
        _room.Detach();
        HookRoom();
    }
}

void LiveVirtualFootballFeed::AttachRoom()
{
    if (_room.Attached() || !Socket()) return;
    HookRoom();
}

void LiveVirtualFootballFeed::DetachRoom()
{
    _room.Detach();
}

void LiveVirtualFootballFeed::HookRoom()
{
    _room.AttachOnce([this] {
        Net::RealtimeChannel& rt = Socket()->Rt();
        return std::array{
            rt.Subscribed.Subscribe([this](const Models::SubscribeAck& ack) { OnAck(ack); }),
            rt.RoundBet.Subscribe([this](const Models::RoundBetEvent& e) { OnRoomBet(e); }),
            rt.RoundOpen.Subscribe([this](const Models::RoundOpenEvent& e) { OnRoomOpen(e); }),
            rt.RoundSettled.Subscribe([this](const Models::RoundSettledEvent& e) { OnRoomSettled(e); }),
        };
    });
}

void LiveVirtualFootballFeed::OnAck(const Models::SubscribeAck& ack)
{
    if (!ack.Ok || ack.GameSlug != kSlug) return;
    _betCountSeen.Raise(ack.BetCount);
}

void LiveVirtualFootballFeed::OnRoomBet(const Models::RoundBetEvent& event)
{
    if (event.GameSlug != kSlug) return;
    _betCountSeen.Raise(event.BetCount);
}

// FIXME: the greyhound feed reads a round's fairness from the room alike (open: the hash;
// public settlement: the count, then hash and seed); the round kit could own that reading.
void LiveVirtualFootballFeed::OnRoomOpen(const Models::RoundOpenEvent& event)
{
    if (event.GameSlug != kSlug) return;
    const Net::JsonValue fairness = event.Raw["fairness"];
    if (fairness.IsNull()) return;
    _fairnessSeen.Raise(VfFairness{event.RoundId, fairness["seedHash"].AsString(), std::nullopt});
}

void LiveVirtualFootballFeed::OnRoomSettled(const Models::RoundSettledEvent& event)
{
    // The player's own settlement reaches the screen through the base's result.
    if (event.GameSlug != kSlug || event.IsPersonal) return;
    _betCountSeen.Raise(event.BetCount);
    const Net::JsonValue fairness = event.Raw["fairness"];
    if (fairness.IsNull()) return;
    _fairnessSeen.Raise(
        VfFairness{event.RoundId, fairness["seedHash"].AsString(), fairness["serverSeed"].AsString()});
}

void LiveVirtualFootballFeed::PublishOutcome(const Net::JsonValue& outcome)
{
    VfOutcome match = VfOutcome::FromJson(outcome);
    if (!match.IsPresent) return;
    // The base has set the phase: Settled only for the snapshot of a match already over.
    const bool immediate = Phase() == Models::RoundPhase::Settled;
    _drawn.Raise(VfDrawn{std::move(match), immediate});
}

void LiveVirtualFootballFeed::PlaceSelection(const VfBet* bet, const std::string& stake, AckHandler onAck)
{
    if (!bet) {
        // No selection to echo.
        Refuse(onAck, {});
        return;
    }
    // No round id: the server takes the bet for the match that is open.
    Send(bet->ToJson(), bet->Key(), stake, std::move(onAck));
}

void LiveVirtualFootballFeed::PlaceBet(const std::string& selection, const std::string& stake,
                                       AckHandler onAck)
{
    (void)stake;
    Platform::Log::Warning(kStringBetRefused);
    Refuse(onAck, selection);
}

// FIXME: the kabaddi and greyhound feeds refuse a bet alike; the round feed base could own this
// refusal with the game's warning.
void LiveVirtualFootballFeed::Refuse(const AckHandler& onAck, std::string selection)
{
    if (!onAck) return;
    BetAck ack;
    ack.Selection = std::move(selection);
    ack.Error = std::string(kValidationError);
    onAck(ack);
}

void LiveVirtualFootballFeed::FetchDemoSettlement(int64_t roundId, ResultHandler onResult)
{
    ReadDemoSettlement(kDemoRules, roundId, std::move(onResult));
}

} // namespace Casino::Games::VirtualFootball
