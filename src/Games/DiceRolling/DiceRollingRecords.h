#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Models {
struct BetResponse;
}

namespace Casino::Games::DiceRolling {

// A roll or line as the four dice show it: tens, units, tenths and hundredths of a value of
// 0.00 to 99.99. None (Valid false, every integer -1) is what the dice show blank.
struct DiceRollingDigits
{
    bool Valid = false;
    int32_t D0 = -1;
    int32_t D1 = -1;
    int32_t D2 = -1;
    int32_t D3 = -1;
    int32_t Hundredths = -1;

    static const DiceRollingDigits None;

    // D0..D3 for 0..3, -1 for any other index.
    [[nodiscard]] int32_t At(int32_t index) const noexcept;
    // Accepts only one or two digits, ".", two digits ("5.07", "37.42"); anything else is None.
    [[nodiscard]] static DiceRollingDigits Parse(std::optional<std::string_view> text) noexcept;

    friend bool operator==(const DiceRollingDigits&, const DiceRollingDigits&) = default;
};

enum class DiceRollingBetState : int32_t
{
    Idle = 0,
    Rolling = 1,
    Settled = 2,
};

// One bet's answer or failure as the screen reads it. A non-empty Error is a failure, and then
// every other field is empty and means nothing.
struct DiceRollingResult
{
    std::string BetId;
    std::string Mode;
    std::string Target;
    // The roll as the server wrote it; empty when the outcome named none.
    std::string Roll;
    bool Won = false;
    std::string Multiplier;
    std::string Payout;
    // Empty when the reply carried no readable balance: the shown balance then stays as it was.
    std::string Balance;
    std::string Error;
    std::optional<std::string> Message;

    [[nodiscard]] bool Failed() const noexcept { return !Error.empty(); }

    // The reply's instant state and its outcome (never its view); the mode and target sent stand
    // in for an outcome that does not echo them. A reply without an instant state is
    // "malformed_response".
    [[nodiscard]] static DiceRollingResult From(const Models::BetResponse& reply, std::string_view sentMode,
                                                std::string_view sentTarget);
};

// One past roll: from the server's history, or one the screen settled itself.
struct DiceRollingHistoryEntry
{
    std::string Roll;
    std::string Mode;
    std::string Target;
    bool Won = false;
    // None when the bet had no multiplier.
    std::optional<std::string> Multiplier;

    friend bool operator==(const DiceRollingHistoryEntry&, const DiceRollingHistoryEntry&) = default;
};

} // namespace Casino::Games::DiceRolling
