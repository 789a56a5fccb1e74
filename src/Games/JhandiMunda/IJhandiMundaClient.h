#pragma once

#include "Games/JhandiMunda/JhandiMundaResult.h"

#include <functional>
#include <string>

namespace Casino::Games::JhandiMunda {

// What the Jhandi Munda screen asks of the game server. Every operation returns at once and
// answers at most once, on the main thread; a null callback sends nothing. PlaceBet never fails
// towards the screen: a failure comes back as a result with Error set. The balance read answers
// nothing on failure.
class IJhandiMundaClient
{
public:
    virtual ~IJhandiMundaClient() = default;

    // One roll: the stake as money wire text and the backed symbol's key.
    virtual void PlaceBet(const std::string& stake, const std::string& symbol,
                          std::function<void(JhandiMundaResult)> onResult) = 0;
    // The wallet balance as money wire text.
    virtual void Balance(std::function<void(const std::string&)> onResult) = 0;
    // Ends every answer still to come.
    virtual void Dispose() = 0;
};

} // namespace Casino::Games::JhandiMunda
