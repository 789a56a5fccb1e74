#pragma once

#include "Json/JsonValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::Hilo {

// The calls a chain takes, in the order the screen lays them out.
enum class HiloCall : int32_t
{
    Hi = 0,
    Lo = 1,
    Same = 2,
    Skip = 3,
};

// A bet's state as the screen settles it. A status the client does not know reads Open, so the
// screen reads the bet again rather than guessing an end.
enum class HiloBetState : int32_t
{
    Idle = 0,
    Open = 1,
    SettledWin = 2,
    SettledLoss = 3,
    Void = 4,
};

// One card as the server sends it; Suit indexes spades, hearts, diamonds, clubs.
struct HiloCard
{
    int32_t Code = 0;
    int32_t Rank = 0;
    int32_t Suit = 0;
    std::optional<std::string> Label;
    // Read from a JSON object (an empty card otherwise, whose Code is then 0, not -1).
    bool Present = false;
};

// One call as the server prices it.
struct HiloOffer
{
    HiloCall Call = HiloCall::Hi;
    bool Offered = false;
    std::optional<std::string> StepMultiplier;
    // The chain's multiplier after this call comes in right.
    std::optional<std::string> NextMultiplier;
    bool CapBlocked = false;
};

// One call already made on the chain, with the card it turned.
struct HiloHistoryEntry
{
    std::optional<std::string> Call;
    HiloCard Card;
    bool Correct = false;

    [[nodiscard]] bool WasSkip() const { return Call && *Call == "skip"; }
};

// The table as the server shows it (the reply's "view").
struct HiloView
{
    HiloCard Current;
    int32_t Step = 0;
    int32_t CardsRemaining = 0;
    bool Bust = false;
    std::vector<HiloOffer> Offers;
    std::vector<HiloHistoryEntry> History;
    // None when the reply has no sequence array (sealed while the chain is open).
    std::optional<std::vector<HiloCard>> Sequence;
};

// A bet placed, or an open one found again. A failure carries only Error and Message.
struct HiloBetPlaced
{
    std::string BetId;
    std::string Balance;
    HiloView View;
    bool Resumed = false;
    std::string Multiplier;
    // The chain's own stake as money wire text: a chain found again was staked before this slip.
    std::string Stake;
    std::string Error;
    std::optional<std::string> Message;

    [[nodiscard]] bool Failed() const { return !Error.empty(); }
};

// The answer to a call, a cash-out or a read of the bet.
struct HiloStep
{
    std::string BetId;
    HiloBetState State = HiloBetState::Idle;
    int32_t Step = 0;
    std::string Multiplier;
    std::string Payout;
    std::string Balance;
    HiloCard Revealed;
    bool Correct = false;
    bool WasSkip = false;
    bool Forced = false;
    HiloView View;
    std::string Error;
    std::optional<std::string> Message;

    [[nodiscard]] bool Failed() const { return !Error.empty(); }
};

// One settled past chain. A voided chain is marked so it is never shown as a loss.
struct HiloPast
{
    bool Won = false;
    std::string Multiplier;
    bool Void = false;
};

struct HiloSeal
{
    bool Configured = false;
    std::string Algo;
    std::string ServerSeedHash;
    std::string ClientSeed;
    int64_t Nonce = 0;
    bool HasNonce = false;
    bool Present = false;
};

struct HiloWin
{
    std::string DisplayName;
    std::string Payout;
    std::string Currency;
    bool Present = false;
};

} // namespace Casino::Games::Hilo
