#include "Games/DogRacing/LiveDogRacingFeed.h"

#include "Json/JsonValue.h"
#include "Models/RoundEvents.h"
#include "Models/RoundViews.h"
#include "Net/Realtime/RealtimeChannel.h"
#include "Net/Realtime/SocketClient.h"
#include "Platform/Core/Log.h"

#include <array>
#include <utility>

namespace Casino::Games::DogRacing {

namespace {

// The greyhound row of the demo rebuild: a row without a round id still counts, a row counts
// once it has a settlement time, and the selection travels as its compact JSON.
constexpr Rounds::DemoSettlementRules kDemoRules{Rounds::DemoRoundMatch::WhenPresent,
                                                 Rounds::DemoSettledTest::ByTime,
                                                 Rounds::DemoSelectionForm::CompactJson};

} // namespace

LiveDogRacingFeed::LiveDogRacingFeed(std::shared_ptr<Net::ApiClient> api,
                                     std::shared_ptr<Net::SocketClient> socket)
    : LiveRoundFeed(std::string(kSlug), std::move(api), std::move(socket))
{
}

LiveDogRacingFeed::~LiveDogRacingFeed()
{
    DetachRoom();
}

void LiveDogRacingFeed::Subscribe()
{
    LiveRoundFeed::Subscribe();
    // The screen hooks the room first, so the base's hooks would come after the room's: a
    // subscription answer would then replay the race's bets before the base announces the race,
    // and the screen's opening would wipe them. Hooked again, the room hears each event last.
    if (_room.Attached()) {
        _room.Detach();
        HookRoom();
    }
}

void LiveDogRacingFeed::AttachRoom()
{
    if (_room.Attached() || !Socket()) return;
    HookRoom();
}

void LiveDogRacingFeed::HookRoom()
{
    _room.AttachOnce([this] {
        Net::RealtimeChannel& rt = Socket()->Rt();
        return std::array{
            rt.Subscribed.Subscribe([this](const Models::SubscribeAck& ack) { OnSubscribed(ack); }),
            rt.RoundBet.Subscribe([this](const Models::RoundBetEvent& e) { OnBet(e); }),
            rt.RoundOpen.Subscribe([this](const Models::RoundOpenEvent& e) { OnOpen(e); }),
            rt.RoundSettled.Subscribe([this](const Models::RoundSettledEvent& e) { OnSettled(e); }),
        };
    });
}

void LiveDogRacingFeed::DetachRoom()
{
    _room.Detach();
}

void LiveDogRacingFeed::OnSubscribed(const Models::SubscribeAck& ack)
{
    if (!ack.Ok || ack.GameSlug != kSlug) return;
    _betCountSeen.Raise(ack.BetCount);
    for (const Models::RoundBetView& bet : ack.Bets)
        _betSeen.Raise(DrBetSeen{bet.DisplayName, bet.Stake.ToWire(), ack.BetCount, true});
    // A race joined after its opening went out: the snapshot repeats the commitment it published.
    if (ack.Round && ack.Round->RoundId > 0 && !ack.Round->Fairness.IsNull())
        _fairnessSeen.Raise(
            DrFairness{ack.Round->RoundId, ack.Round->Fairness["seedHash"].AsString(), std::nullopt});
}

void LiveDogRacingFeed::OnBet(const Models::RoundBetEvent& event)
{
    if (event.GameSlug != kSlug) return;
    _betSeen.Raise(DrBetSeen{event.DisplayName, event.Stake.ToWire(), event.BetCount, false});
    _betCountSeen.Raise(event.BetCount);
}

void LiveDogRacingFeed::OnOpen(const Models::RoundOpenEvent& event)
{
    if (event.GameSlug != kSlug) return;
    const Net::JsonValue fairness = event.Raw["fairness"];
    if (fairness.IsNull()) return;
    _fairnessSeen.Raise(DrFairness{event.RoundId, fairness["seedHash"].AsString(), std::nullopt});
}

void LiveDogRacingFeed::OnSettled(const Models::RoundSettledEvent& event)
{
    // The player's own settlement reaches the screen through the base's result.
    if (event.GameSlug != kSlug || event.IsPersonal) return;
    _betCountSeen.Raise(event.BetCount);
    const Net::JsonValue fairness = event.Raw["fairness"];
    if (fairness.IsNull()) return;
    _fairnessSeen.Raise(
        DrFairness{event.RoundId, fairness["seedHash"].AsString(), fairness["serverSeed"].AsString()});
}

void LiveDogRacingFeed::PublishOutcome(const Net::JsonValue& outcome)
{
    DrOutcome read = DrOutcome::FromJson(outcome);
    if (!read.IsPresent) return;
    // The base has set the phase: Settled only for the snapshot of a race already over.
    const bool immediate = Phase() == Models::RoundPhase::Settled;
    _drawn.Raise(DrDrawn{std::move(read), immediate});
}

void LiveDogRacingFeed::PlaceSelection(const DrSelection& selection, const std::string& stake,
                                       AckHandler onAck)
{
    // No round id: the server takes the bet for the race that is open.
    Send(selection.ToJson(), selection.Key(), stake, std::move(onAck));
}

void LiveDogRacingFeed::PlaceBet(const std::string& selection, const std::string& stake, AckHandler onAck)
{
    (void)stake;
    Platform::Log::Warning(kStringBetRefused);
    if (!onAck) return;
    BetAck ack;
    ack.Selection = selection;
    ack.Error = std::string(kValidationError);
    onAck(ack);
}

void LiveDogRacingFeed::FetchDemoSettlement(int64_t roundId, ResultHandler onResult)
{
    ReadDemoSettlement(kDemoRules, roundId, std::move(onResult));
}

} // namespace Casino::Games::DogRacing
