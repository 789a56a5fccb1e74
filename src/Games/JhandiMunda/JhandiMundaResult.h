#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Models {
struct BetResponse;
}

namespace Casino::Games::JhandiMunda {

enum class JhandiMundaBetState : int32_t
{
    Idle = 0,
    Rolling = 1,
    Settled = 2,
};

// One roll's answer or failure as the screen reads it, all wire texts. A non-empty Error is a
// failure, and then every other field is default and means nothing.
struct JhandiMundaResult
{
    std::string BetId;
    // The server's echo of the backed symbol, else the one picked.
    std::string Symbol;
    // The symbol key on each die in landing order; none for an element that is no text, number
    // or boolean.
    std::vector<std::optional<std::string>> Dice;
    // As the server states it; the screen counts the landed dice itself for its board.
    int32_t Count = 0;
    bool Won = false;
    std::string Multiplier;
    std::string Payout;
    // Empty when the reply carried no balance: never read as zero.
    std::string Balance;
    std::optional<std::string> SeedHash;
    std::optional<std::string> ClientSeed;
    std::optional<std::string> Nonce;
    std::optional<std::string> Algo;
    std::string Error;
    std::optional<std::string> Message;

    [[nodiscard]] bool Failed() const noexcept { return !Error.empty(); }

    // The settled reply's instant state, its "outcome" and the top-level "fairness". A reply
    // without an instant state is the caller's malformed_response.
    [[nodiscard]] static JhandiMundaResult From(const Models::BetResponse& reply, std::string_view picked);
};

} // namespace Casino::Games::JhandiMunda
