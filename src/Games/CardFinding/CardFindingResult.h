#pragma once

#include "Json/JsonValue.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Models {
struct BetResponse;
}

namespace Casino::Games::CardFinding {

// The board sizes the screen offers, in the order its layout buttons run.
class CardFindingLayouts
{
public:
    CardFindingLayouts() = delete;

    static constexpr std::array<int32_t, 5> All{3, 5, 10, 20, 52};

    // At least one card always stays unnamed, or the bet could not lose.
    [[nodiscard]] static constexpr int32_t OfferedMaxPicks(int32_t layout) noexcept { return layout - 1; }
};

enum class CardFindingBetState : int32_t
{
    Idle = 0,
    Finding = 1,
    Settled = 2,
};

// One bet's answer or failure as the screen reads it. A non-empty Error is a failure, and then
// every other field is default and means nothing.
struct CardFindingResult
{
    std::string BetId;
    int32_t Layout = 0;
    std::vector<int32_t> Picks;
    // -1 when the server named no prize position.
    int32_t Prize = -1;
    bool Won = false;
    std::string Multiplier;
    std::string Payout;
    std::string Balance;
    // The server voided the bet and returned its stake: it neither won nor lost.
    bool Voided = false;
    std::string Error;
    std::optional<std::string> Message;

    [[nodiscard]] bool Failed() const noexcept { return !Error.empty(); }

    // The reply's instant state and its outcome; sentLayout stands in for an unreadable "layout".
    // The balance is the reply's own "balance" only, empty when it carries none it can read.
    [[nodiscard]] static CardFindingResult From(const Models::BetResponse& reply, int32_t sentLayout);
};

} // namespace Casino::Games::CardFinding
