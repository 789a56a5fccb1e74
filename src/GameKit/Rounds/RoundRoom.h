#pragma once

#include "Platform/Async/Lifetime.h"
#include "Platform/Async/Task.h"

#include <memory>
#include <string>

namespace Casino::Net {
class SocketClient;
}

namespace Casino::Games::Rounds {

// A round feed's claim on its game's room on the "/rt" channel, shared by the feeds of every
// shared-round game: the channel keeps a room while any holder claims it, so the holder is this
// object's own token, never the feed's lifetime (a join or leave in flight keeps its holder
// alive, and the feed's answers must still end the moment the feed goes). Main thread only.
class RoundRoom
{
public:
    // socket is not null: the feed that owns the room checks it first.
    RoundRoom(std::string slug, std::shared_ptr<Net::SocketClient> socket);

    // Starts the connection and claims the room, not awaited. The answer comes back as the
    // channel's Subscribed event (also after a reconnect); a failure is logged while owner lasts.
    void Join(Platform::LifetimeWatch owner);
    // Lets the room go, best effort: the server forgets it with the connection anyway.
    void Leave();

private:
    [[nodiscard]] static Platform::Task<> JoinAsync(Platform::LifetimeWatch owner,
                                                    std::shared_ptr<Net::SocketClient> socket,
                                                    std::string slug, std::shared_ptr<const void> holder);
    [[nodiscard]] static Platform::Task<> LeaveAsync(std::shared_ptr<Net::SocketClient> socket,
                                                     std::string slug, std::shared_ptr<const void> holder);

    const std::string _slug;
    const std::shared_ptr<Net::SocketClient> _socket;
    const std::shared_ptr<int> _holder = std::make_shared<int>(0);
};

} // namespace Casino::Games::Rounds
