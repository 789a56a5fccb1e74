// The bonus-pick requests of the show feed: a pick sent as the bet's round action, one bet's
// body read, and the pickable bets of a round found in the history.
#include "GameKit/GameShows/ShowFeed.h"

#include "GameKit/Rounds/RoundReads.h"
#include "Models/BetHistory.h"
#include "Models/RoundActionResult.h"
#include "Net/Realtime/RealtimeChannel.h"
#include "Net/Realtime/SocketClient.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Rest/DemoRouting.h"
#include "Net/Session/TokenStore.h"

#include <exception>
#include <utility>

namespace Casino::Games::GameShows {

namespace {

// The reply is built fresh, so Ok stays false and Answer stays empty; only the code and message of
// the refusal read from the exception are carried over.
ShowReply Failed(const std::exception_ptr& failure)
{
    Rounds::RoundReads::Refusal refusal = Rounds::RoundReads::RefusalOf(failure);
    ShowReply reply;
    reply.Error = std::move(refusal.Code);
    reply.Message = std::move(refusal.Message);
    return reply;
}

} // namespace

void ShowFeed::SendPick(int64_t betId, Net::JsonValue action, ReplyHandler onReply)
{
    // The task is static and owns what it needs: the clients as shared pointers and the slug as
    // its own string. It therefore never reaches back into the feed, which may be destroyed while
    // the answer is in flight; the watch tells it that at the end.
    PickAsync(_life.Watch(), _api, _socket, std::string(_rules.Slug), betId, std::move(action),
              std::move(onReply))
        .Forget("ShowFeed::SendPick");
}

Platform::Task<> ShowFeed::PickAsync(Platform::LifetimeWatch life, std::shared_ptr<Net::ApiClient> api,
                                     std::shared_ptr<Net::SocketClient> socket, std::string slug,
                                     int64_t betId, Net::JsonValue action, ReplyHandler onReply)
{
    ShowReply reply;
    // The failure is carried out of the try block and answered below, so an exception thrown by
    // onReply itself is not mistaken for a failed request and answered twice.
    std::exception_ptr failure;
    try {
        // A demo bet's handle means nothing to the live server: its pick stays with the demo layer.
        if (api->RoutesToDemo(slug)) {
            const Net::JsonValue answer = co_await Net::DemoRouting::ActAsync(api->DemoRouter(), api.get(),
                                                                              slug, betId, std::move(action));
            reply.Answer = answer["action"];
        } else {
            const Models::RoundActionResult answer =
                co_await socket->Rt().CashOutAsync(slug, betId, std::move(action));
            reply.Answer = answer.Raw;
        }
        reply.Ok = true;
    } catch (...) {
        failure = std::current_exception();
    }
    // The whole reply is replaced, so no part of a half-made answer travels with an error.
    if (failure) reply = Failed(failure);
    if (!life.Ended() && onReply) onReply(reply);
}

void ShowFeed::ReadBet(int64_t betId, ReplyHandler onReply)
{
    ReadBetAsync(_life.Watch(), _api, std::string(_rules.Slug), betId, std::move(onReply))
        .Forget("ShowFeed::ReadBet");
}

Platform::Task<> ShowFeed::ReadBetAsync(Platform::LifetimeWatch life, std::shared_ptr<Net::ApiClient> api,
                                        std::string slug, int64_t betId, ReplyHandler onReply)
{
    ShowReply reply;
    std::exception_ptr failure;
    try {
        // This is the same routing test as for a pick, so a bet is read from the layer its pick
        // would go to.
        if (api->RoutesToDemo(slug))
            reply.Answer =
                co_await Net::DemoRouting::BetStateAsync(api->DemoRouter(), api.get(), slug, betId);
        else
            reply.Answer = co_await api->GetRoundBetAsync(slug, betId);
        reply.Ok = true;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) reply = Failed(failure);
    if (!life.Ended() && onReply) onReply(reply);
}

void ShowFeed::FindPickableBets(int64_t roundId, PositionReader positionOf, PickableTest isPickable,
                                PickableHandler onBets)
{
    // The empty answer comes before this method returns, so the caller must be ready for onBets
    // inside the call itself. Demo play needs no session, which is why both tests must fail.
    if (!_api->Tokens()->HasSession() && !_api->RoutesToDemo(_rules.Slug)) {
        if (onBets) onBets(PickableBets{});
        return;
    }
    PickableAsync(_life.Watch(), _api, std::string(_rules.Slug), roundId, std::move(positionOf),
                  std::move(isPickable), std::move(onBets))
        .Forget("ShowFeed::FindPickableBets");
}

Platform::Task<> ShowFeed::PickableAsync(Platform::LifetimeWatch life, std::shared_ptr<Net::ApiClient> api,
                                         std::string slug, int64_t roundId, PositionReader positionOf,
                                         PickableTest isPickable, PickableHandler onBets)
{
    // The map lives outside the try block so that bets collected before an exception are still
    // handed over.
    PickableBets bets;
    try {
        const Models::GameHistoryPage page = co_await api->GetGameHistoryAsync(slug, kPickableHistoryLimit);
        // positionOf and isPickable run here before the life is checked, so they must not depend
        // on the screen still being there. An exception from either ends the collecting like a
        // failed read.
        CollectPickable(page, roundId, positionOf, isPickable, bets);
    } catch (...) {
        // The screen offers no pick for what could not be read; what was found stands.
    }
    if (!life.Ended() && onBets) onBets(bets);
}

void ShowFeed::CollectPickable(const Models::GameHistoryPage& page, int64_t roundId,
                               const PositionReader& positionOf, const PickableTest& isPickable,
                               PickableBets& bets)
{
    // Page order decides between several bets on one position: with bets 9 and then 7 on the same
    // key, 9 is kept and 7 skipped.
    for (const Models::BetHistoryEntry& entry : page.Bets) {
        if (!entry.RoundId || *entry.RoundId != roundId) continue;
        const std::optional<std::string> key = positionOf(entry.Selection);
        // The key is tested first because isPickable reads it.
        if (!key || !isPickable(*key) || bets.contains(*key)) continue;
        bets.emplace(*key, entry.BetId);
    }
}

} // namespace Casino::Games::GameShows
