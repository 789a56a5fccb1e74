#include "Games/VirtualKabaddi/LiveVirtualKabaddiFeed.h"

#include "Json/JsonValue.h"
#include "Models/RoundEvents.h"
#include "Models/RoundViews.h"
#include "Net/Realtime/RealtimeChannel.h"
#include "Net/Realtime/SocketClient.h"
#include "Platform/Core/Log.h"

#include <array>
#include <utility>

namespace Casino::Games::VirtualKabaddi {

namespace {

// The kabaddi row of the demo rebuild: a row without a round id still counts, a row counts
// once it has a settlement time, and the selection travels as its compact JSON.
constexpr Rounds::DemoSettlementRules kDemoRules{Rounds::DemoRoundMatch::WhenPresent,
                                                 Rounds::DemoSettledTest::ByTime,
                                                 Rounds::DemoSelectionForm::CompactJson};

} // namespace

LiveVirtualKabaddiFeed::LiveVirtualKabaddiFeed(std::shared_ptr<Net::ApiClient> api,
                                               std::shared_ptr<Net::SocketClient> socket)
    : LiveRoundFeed(std::string(kSlug), std::move(api), std::move(socket))
{
    // The room's count is heard from construction on, before the screen subscribes.
    AttachSocial();
}

LiveVirtualKabaddiFeed::~LiveVirtualKabaddiFeed()
{
    // The round subscription is the screen's to end (Unsubscribe); only the room's hooks go here.
    _social.Detach();
}

void LiveVirtualKabaddiFeed::Subscribe()
{
    LiveRoundFeed::Subscribe();
    // Hooked first, the room would hear a subscription answer before the base announces its
    // duel, and the screen's opening would wipe the count it had just shown. Hooked again after
    // the base's hooks, the room hears each event last.
    if (_social.Attached()) {
        _social.Detach();
        AttachSocial();
    }
}

void LiveVirtualKabaddiFeed::AttachSocial()
{
    if (!Socket()) return;
    _social.AttachOnce([this] {
        Net::RealtimeChannel& rt = Socket()->Rt();
        return std::array{
            rt.RoundBet.Subscribe([this](const Models::RoundBetEvent& e) { OnPublicBet(e); }),
            rt.Subscribed.Subscribe([this](const Models::SubscribeAck& ack) { OnAck(ack); }),
        };
    });
}

void LiveVirtualKabaddiFeed::OnPublicBet(const Models::RoundBetEvent& event)
{
    if (event.GameSlug != kSlug) return;
    // A count of another duel than the one followed (both known) would show on the wrong duel.
    const int64_t current = CurrentRoundId();
    if (event.RoundId > 0 && current > 0 && event.RoundId != current) return;
    _watchers.Raise(VkWatchers{event.RoundId, event.BetCount});
}

void LiveVirtualKabaddiFeed::OnAck(const Models::SubscribeAck& ack)
{
    if (!ack.Ok || ack.GameSlug != kSlug) return;
    _watchers.Raise(VkWatchers{ack.Round ? ack.Round->RoundId : 0, ack.BetCount});
}

void LiveVirtualKabaddiFeed::PublishOutcome(const Net::JsonValue& outcome)
{
    VkOutcome duel = VkOutcome::FromJson(outcome);
    if (!duel.IsPresent) return;
    // The base has set the phase: Settled only for the snapshot of a duel already over.
    const bool immediate = Phase() == Models::RoundPhase::Settled;
    _drawn.Raise(VkDrawn{std::move(duel), immediate});
}

void LiveVirtualKabaddiFeed::PlaceSelection(const VkBet* bet, const std::string& stake, AckHandler onAck)
{
    if (!bet) {
        // No selection to echo.
        Refuse(onAck, {});
        return;
    }
    // No round id: the server takes the bet for the duel that is open.
    Send(bet->ToJson(), bet->Key(), stake, std::move(onAck));
}

void LiveVirtualKabaddiFeed::PlaceBet(const std::string& selection, const std::string& stake,
                                      AckHandler onAck)
{
    (void)stake;
    Platform::Log::Warning(kStringBetRefused);
    Refuse(onAck, selection);
}

// FIXME: the greyhound feed refuses a bet by text alike (and the football feed will): the round
// feed base could own this refusal with the game's warning.
void LiveVirtualKabaddiFeed::Refuse(const AckHandler& onAck, std::string selection)
{
    if (!onAck) return;
    BetAck ack;
    ack.Selection = std::move(selection);
    ack.Error = std::string(kValidationError);
    onAck(ack);
}

void LiveVirtualKabaddiFeed::FetchDemoSettlement(int64_t roundId, ResultHandler onResult)
{
    ReadDemoSettlement(kDemoRules, roundId, std::move(onResult));
}

} // namespace Casino::Games::VirtualKabaddi
