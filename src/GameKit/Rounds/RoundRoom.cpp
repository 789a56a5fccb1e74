/*
 * Claims and releases a game's room on the realtime channel through two detached coroutines. Join
 * and Leave pass the same _holder, so the release names the claim that the join made. The
 * coroutines receive their own copies of the socket, slug and holder instead of reading members,
 * because they may still be running after the RoundRoom is destroyed.
 */
#include "GameKit/Rounds/RoundRoom.h"

#include "GameKit/Live/LiveTransport.h"
#include "Net/Realtime/RealtimeChannel.h"
#include "Net/Realtime/SocketClient.h"

#include <exception>
#include <utility>

namespace Casino::Games::Rounds {

RoundRoom::RoundRoom(std::string slug, std::shared_ptr<Net::SocketClient> socket)
    : _slug(std::move(slug)), _socket(std::move(socket))
{
}

void RoundRoom::Join(Platform::LifetimeWatch owner)
{
    _socket->Connect();
    JoinAsync(std::move(owner), _socket, _slug, _holder).Forget("RoundRoom::Join");
}

void RoundRoom::Leave()
{
    LeaveAsync(_socket, _slug, _holder).Forget("RoundRoom::Leave");
}

Platform::Task<> RoundRoom::JoinAsync(Platform::LifetimeWatch owner,
                                      std::shared_ptr<Net::SocketClient> socket, std::string slug,
                                      std::shared_ptr<const void> holder)
{
    std::exception_ptr failure;
    try {
        (void)co_await socket->Rt().SubscribeAsync(slug, std::move(holder));
    } catch (...) {
        failure = std::current_exception();
    }
    // The slug is still readable for this warning because SubscribeAsync was given it without a
    // move, unlike the holder.
    if (failure && !owner.Ended())
        Live::LiveTransport::Warn(slug, "subscribe failed", Live::LiveTransport::FailureText(failure));
}

Platform::Task<> RoundRoom::LeaveAsync(std::shared_ptr<Net::SocketClient> socket, std::string slug,
                                       std::shared_ptr<const void> holder)
{
    try {
        co_await socket->Rt().UnsubscribeAsync(std::move(slug), std::move(holder));
    } catch (...) {
        // Leaving is best effort: the server forgets the room with the connection anyway.
    }
}

} // namespace Casino::Games::Rounds
