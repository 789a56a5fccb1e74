/*
 * Fits the shared show feed to this game: picks leave as small JSON actions and replies come back
 * as the game's own pick records. Both pick methods meet in SendPick, which, like FetchPickView,
 * turns a failed reply into a record holding the bet id and the error, so a callback handles one
 * type for either result.
 */
#include "Games/CrazyTime/LiveCrazyTimeFeed.h"

#include "GameKit/Framework/GameContext.h"
#include "Games/CrazyTime/CtBoard.h"

#include <utility>

namespace Casino::Games::CrazyTime {

namespace {

constexpr GameShows::ShowFeedRules kRules{LiveCrazyTimeFeed::kSlug, LiveCrazyTimeFeed::kDemoHistoryLimit,
                                          true};

} // namespace

// Delegates, so both constructors build the inner feed from the same kRules.
LiveCrazyTimeFeed::LiveCrazyTimeFeed(const Client::Framework::GameContext& context)
    : LiveCrazyTimeFeed(context.Api, context.Socket, context.Demo, context.Clock)
{
}

LiveCrazyTimeFeed::LiveCrazyTimeFeed(std::shared_ptr<Net::ApiClient> api,
                                     std::shared_ptr<Net::SocketClient> socket,
                                     std::shared_ptr<Client::Framework::IDemoView> demo,
                                     const Platform::Clock* clock)
    : _feed(kRules, std::move(api), std::move(socket), std::move(demo), clock)
{
}

void LiveCrazyTimeFeed::PickTarget(int64_t betId, int32_t index, PickAckHandler onAck)
{
    SendPick(betId, Net::JsonValue::Object().Set("type", "pick").Set("index", index), std::move(onAck));
}

void LiveCrazyTimeFeed::PickFlapper(int64_t betId, const std::optional<std::string>& flapper,
                                    PickAckHandler onAck)
{
    SendPick(betId, Net::JsonValue::Object().Set("type", "pick").Set("flapper", flapper), std::move(onAck));
}

void LiveCrazyTimeFeed::SendPick(int64_t betId, Net::JsonValue action, PickAckHandler onAck)
{
    // The bet id travels with the callback because the failure branch builds its record without
    // reading the answer.
    _feed.SendPick(betId, std::move(action),
                   [betId, onAck = std::move(onAck)](const GameShows::ShowReply& reply) {
                       if (!onAck) return;
                       onAck(reply.Ok ? CtPickAck::FromJson(reply.Answer)
                                      : CtPickAck::Failed(betId, reply.Error, reply.Message));
                   });
}

void LiveCrazyTimeFeed::FetchPickView(int64_t betId, PickViewHandler onView)
{
    // The clock is read inside the callback, so the countdown is pinned when the reply is handled
    // and not when the request was sent.
    _feed.ReadBet(betId, [this, betId, onView = std::move(onView)](const GameShows::ShowReply& reply) {
        if (!onView) return;
        onView(reply.Ok ? CtPickView::FromJson(reply.Answer, _feed.Now())
                        : CtPickView::Failed(betId, reply.Error));
    });
}

void LiveCrazyTimeFeed::FetchPickableBets(int64_t roundId, PickableHandler onBets)
{
    // The game's own board functions go in as plain function pointers, and the search itself runs
    // in the shared feed.
    _feed.FindPickableBets(roundId, &CtBoard::PositionOf, &CtBoard::IsPickable, std::move(onBets));
}

} // namespace Casino::Games::CrazyTime
