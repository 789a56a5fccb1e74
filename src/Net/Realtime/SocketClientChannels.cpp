#include "Net/Realtime/SocketClient.h"

#include "Net/Realtime/ArenaChannel.h"
#include "Net/Realtime/RealtimeChannel.h"
#include "Net/Realtime/SeatChannel.h"

namespace Casino::Net {

void SocketClient::CreateChannels()
{
    // The channels only keep a reference to their client here; they pin it with
    // shared_from_this() once they start work of their own.
    _rt = std::make_shared<RealtimeChannel>(*this);
    SetChannel(RealtimeNamespace, _rt);
    _seats = std::make_shared<SeatChannel>(*this);
    SetChannel(SeatsNamespace, _seats);
    _arena = std::make_shared<ArenaChannel>(*this);
    SetChannel(ArenaNamespace, _arena);
}

} // namespace Casino::Net
