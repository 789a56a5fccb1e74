#include "Net/SocketClient.h"

namespace Casino::Net {

void SocketClient::CreateChannels()
{
    // FIXME: make the "/rt", "/seats" and "/arena" channels here, in that order, once they
    // exist (each constructed with *this); until then their slots stay empty, so their events
    // are dropped and nothing is restored.
}

} // namespace Casino::Net
