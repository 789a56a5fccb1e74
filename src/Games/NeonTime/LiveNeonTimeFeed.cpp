/*
 * Turns the shared show feed's replies into this game's own records. The two pick calls wrap the
 * caller's callback, so success and failure both reach it as one record type, while the
 * pickable-bets search hands the callback straight on with the board's key functions.
 */
#include "Games/NeonTime/LiveNeonTimeFeed.h"

#include "GameKit/Framework/GameContext.h"
#include "Games/NeonTime/NtBoard.h"

#include <utility>

namespace Casino::Games::NeonTime {

namespace {

constexpr GameShows::ShowFeedRules kRules{LiveNeonTimeFeed::kSlug, LiveNeonTimeFeed::kDemoHistoryLimit, true};

} // namespace

LiveNeonTimeFeed::LiveNeonTimeFeed(const Client::Framework::GameContext& context)
    : LiveNeonTimeFeed(context.Api, context.Socket, context.Demo, context.Clock)
{
}

LiveNeonTimeFeed::LiveNeonTimeFeed(std::shared_ptr<Net::ApiClient> api,
                                   std::shared_ptr<Net::SocketClient> socket,
                                   std::shared_ptr<Client::Framework::IDemoView> demo,
                                   const Platform::Clock* clock)
    : _feed(kRules, std::move(api), std::move(socket), std::move(demo), clock)
{
}

void LiveNeonTimeFeed::PickStall(int64_t betId, int32_t index, PickAckHandler onAck)
{
    // The bet id is captured so that a failed answer can still name its bet.
    _feed.SendPick(betId, Net::JsonValue::Object().Set("type", "pick").Set("index", index),
                   [betId, onAck = std::move(onAck)](const GameShows::ShowReply& reply) {
                       if (!onAck) return;
                       onAck(reply.Ok ? NtPickAck::FromJson(reply.Answer)
                                      : NtPickAck::Failed(betId, reply.Error, reply.Message));
                   });
}

void LiveNeonTimeFeed::FetchPickView(int64_t betId, PickViewHandler onView)
{
    // The clock is read when the reply arrives, not when the request is sent, so the view is built
    // against the time of its answer. The lambda holds this for that reason.
    _feed.ReadBet(betId, [this, betId, onView = std::move(onView)](const GameShows::ShowReply& reply) {
        if (!onView) return;
        onView(reply.Ok ? NtPickView::FromJson(reply.Answer, _feed.Now())
                        : NtPickView::Failed(betId, reply.Error));
    });
}

void LiveNeonTimeFeed::FetchPickableBets(int64_t roundId, PickableHandler onBets)
{
    _feed.FindPickableBets(roundId, &NtBoard::PositionOf, &NtBoard::IsPickable, std::move(onBets));
}

} // namespace Casino::Games::NeonTime
