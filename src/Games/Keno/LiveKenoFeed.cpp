/*
 * Sends Keno tickets and turns what the realtime channel reports into draws and bets for a screen.
 * PlaceTicket builds the JSON selection and hands it to the base's Send. Draw pushes, public
 * settlements and outcomes from the base all meet in PublishDraw, which reads the numbers and
 * raises _drawn, so a listener may get the same draw more than once. Bets and subscribe acks go to
 * the optional BetSeen and RosterSeen callbacks instead. The channel is shared between games, so
 * its handlers check the slug first.
 */
#include "Games/Keno/LiveKenoFeed.h"

#include "Json/JsonValue.h"
#include "Models/RoundEvents.h"
#include "Models/RoundViews.h"
#include "Net/Realtime/RealtimeChannel.h"
#include "Net/Realtime/SocketClient.h"
#include "Platform/Core/Log.h"

#include <array>
#include <utility>

namespace Casino::Games::Keno {

namespace {

// Keno's row of the demo rebuild: a row without a round id still counts, and the ticket's
// selection travels as its compact JSON.
constexpr Rounds::DemoSettlementRules kDemoRules{Rounds::DemoRoundMatch::WhenPresent,
                                                 Rounds::DemoSettledTest::ByStatus,
                                                 Rounds::DemoSelectionForm::CompactJson};

// The selection is echoed back so the caller can tell which bet was refused.
BetAck Refusal(std::string selection)
{
    BetAck ack;
    ack.Selection = std::move(selection);
    ack.Error = std::string(LiveKenoFeed::kValidationError);
    return ack;
}

} // namespace

LiveKenoFeed::LiveKenoFeed(std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::SocketClient> socket)
    : LiveRoundFeed(std::string(kSlug), std::move(api), std::move(socket))
{
    AttachSocial();
}

LiveKenoFeed::~LiveKenoFeed()
{
    // The hooks capture this, so they must be gone before the object is.
    Dispose();
}

void LiveKenoFeed::AttachSocial()
{
    // Without a socket there is no channel to hook, so nothing is attached.
    if (!Socket()) return;
    _own.AttachOnce([this] {
        Net::RealtimeChannel& rt = Socket()->Rt();
        return std::array{
            rt.RoundBet.Subscribe([this](const Models::RoundBetEvent& e) { OnPublicBet(e); }),
            rt.Subscribed.Subscribe([this](const Models::SubscribeAck& ack) { OnAck(ack); }),
            rt.RoundDrawn.Subscribe([this](const Models::RoundDrawnEvent& e) { OnAnyDrawn(e); }),
            rt.RoundSettled.Subscribe([this](const Models::RoundSettledEvent& e) { OnAnySettled(e); }),
        };
    });
}

void LiveKenoFeed::Dispose()
{
    _own.Detach();
}

// Picks 3 and 9 become {"picks":[3,9]}, in the order given.
Net::JsonValue LiveKenoFeed::TicketSelection(const std::vector<int32_t>& picks)
{
    Net::JsonValue numbers = Net::JsonValue::Array();
    for (int32_t pick : picks)
        numbers.Add(Net::JsonValue::Num(pick));
    Net::JsonValue selection = Net::JsonValue::Object();
    selection.Set("picks", numbers);
    return selection;
}

void LiveKenoFeed::PlaceTicket(const std::vector<int32_t>& picks, const std::string& stake, AckHandler onAck)
{
    // An empty ticket is refused here without a request, and the handler runs before this call
    // returns.
    if (picks.empty()) {
        if (onAck) {
            BetAck ack;
            ack.Error = std::string(kValidationError);
            onAck(ack);
        }
        return;
    }
    Net::JsonValue selection = TicketSelection(picks);
    // The text is taken before the selection is moved into Send, as a moved-from value could no
    // longer be relied on.
    std::string echo = selection.ToJson();
    Send(std::move(selection), std::move(echo), stake, std::move(onAck));
}

void LiveKenoFeed::PlaceBet(const std::string& selection, const std::string& stake, AckHandler onAck)
{
    (void)stake;
    Platform::Log::Warning(kStringBetRefused);
    if (onAck) onAck(Refusal(selection));
}

void LiveKenoFeed::FetchDemoSettlement(int64_t roundId, ResultHandler onResult)
{
    ReadDemoSettlement(kDemoRules, roundId, std::move(onResult));
}

// No result means the outcome has no draw, while an empty list means a draw array with nothing in
// it. An entry that is not readable as a number becomes -1, so positions are kept.
std::optional<std::vector<int32_t>> LiveKenoFeed::ReadDrawn(const Net::JsonValue& outcome)
{
    if (outcome.IsNull()) return std::nullopt;
    const Net::JsonValue drawn = outcome["drawn"];
    if (!drawn.IsArray()) return std::nullopt;
    std::vector<int32_t> numbers;
    numbers.reserve(static_cast<size_t>(drawn.Count()));
    for (const Net::JsonValue& ball : drawn)
        numbers.push_back(ball.AsInt(-1));
    return numbers;
}

void LiveKenoFeed::PublishDraw(const Net::JsonValue& outcome, int64_t roundId, bool final)
{
    std::optional<std::vector<int32_t>> numbers = ReadDrawn(outcome);
    // Raised only when there is a draw and somebody listens.
    if (!numbers || _drawn.HandlerCount() == 0) return;
    _drawn.Raise(KenoOutcome{std::move(*numbers), roundId, final});
}

// The outcome comes without a round id here, so the base's current round is used, and the draw is
// not marked final.
void LiveKenoFeed::PublishOutcome(const Net::JsonValue& outcome)
{
    PublishDraw(outcome, CurrentRoundId(), false);
}

void LiveKenoFeed::OnAnyDrawn(const Models::RoundDrawnEvent& event)
{
    if (event.GameSlug != kSlug) return;
    PublishDraw(event.Outcome, event.RoundId, false);
}

void LiveKenoFeed::OnAnySettled(const Models::RoundSettledEvent& event)
{
    // Personal settlements are passed over; the public one carries the final draw.
    if (event.GameSlug != kSlug || event.IsPersonal) return;
    PublishDraw(event.Outcome, event.RoundId, true);
}

void LiveKenoFeed::OnPublicBet(const Models::RoundBetEvent& event)
{
    if (event.GameSlug != kSlug || !BetSeen) return;
    BetSeen(KenoBetSeen{event.DisplayName, event.Stake.ToWire()});
}

void LiveKenoFeed::OnAck(const Models::SubscribeAck& ack)
{
    if (!ack.Ok || ack.GameSlug != kSlug) return;
    KenoRoster roster;
    // Round id 0 stands for an ack that came without a round.
    roster.RoundId = ack.Round ? ack.Round->RoundId : 0;
    roster.BetCount = ack.BetCount;
    roster.Bets.reserve(ack.Bets.size());
    for (const Models::RoundBetView& bet : ack.Bets)
        roster.Bets.push_back(KenoBetSeen{bet.DisplayName, bet.Stake.ToWire()});
    if (RosterSeen) RosterSeen(roster);
}

} // namespace Casino::Games::Keno
