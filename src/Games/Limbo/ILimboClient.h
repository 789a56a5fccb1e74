#pragma once

#include "Games/Limbo/LimboRecords.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Casino::Games::Limbo {

// What the limbo screen asks of the game server. Every operation returns at once and answers at
// most once, on the main thread, and only while the client is alive; a null callback sends
// nothing. Quote and PlaceBet never fail towards the screen: a failure comes back as a record
// with Error set. History and Balance answer nothing on failure.
class ILimboClient
{
public:
    virtual ~ILimboClient() = default;

    // The stake bounds, echoing the target text asked for.
    virtual void Quote(const std::string& target, std::function<void(LimboQuote)> onResult) = 0;
    // One bet: the stake as money wire text, the target as the screen formats it ("2.00").
    virtual void PlaceBet(const std::string& stake, const std::string& target,
                          std::function<void(LimboResult)> onResult) = 0;
    // The player's settled draws, in the server's order.
    virtual void History(int32_t limit, std::function<void(std::vector<LimboResult>)> onResult) = 0;
    // The wallet balance as money wire text.
    virtual void Balance(std::function<void(const std::string&)> onResult) = 0;
    virtual void Dispose() = 0;
};

} // namespace Casino::Games::Limbo
