#pragma once

#include "Models/Money.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Casino::Games::VirtualCricket {

// The answer to one bet, handed to the bet's callback exactly once.
struct VcBetAck
{
    // The server accepted the bet.
    bool Ok = false;
    // The server's bet id; 0 on a failure.
    int64_t BetId = 0;
    // The round the acceptance names, else the round the bet was sent in; 0 on a failure.
    int64_t RoundId = 0;
    // The wallet after the bet when the reply carried it (a string or a number); none when it
    // carried none, and on a failure, so a missing figure never shows as zero.
    std::optional<Models::Money> Balance;
    // The server's wire error code, or "unknown"; none on success.
    std::optional<std::string> Error;
    // The failure's message; none on success.
    std::optional<std::string> Message;
};

} // namespace Casino::Games::VirtualCricket
