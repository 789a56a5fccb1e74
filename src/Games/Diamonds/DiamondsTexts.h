#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Games::Diamonds {

// The Diamonds screen's own texts that need no money formatting: the shape line, the odds
// sheet's counts, the settled hand's frequency, the match tag, the net line around a signed
// amount the caller formats, and the failure table. Stateless.
class DiamondsTexts
{
public:
    DiamondsTexts() = delete;

    static constexpr std::string_view kIdle = "FIVE GEMS, ONE HAND";
    static constexpr std::string_view kDrawingStatus = "DRAWING…";
    static constexpr std::string_view kDrawingHand = "DRAWING";
    static constexpr std::string_view kSettled = "HAND SETTLED";
    static constexpr std::string_view kStakeReturned = "STAKE RETURNED";
    static constexpr std::string_view kTopPay = "TOP PAY";
    static constexpr std::string_view kNoBalance = "Not enough balance for this bet.";

    // An integer with comma group separators ("16,807"); a minus sign for a negative one.
    [[nodiscard]] static std::string Grouped(int64_t value);
    // "5 GEMS  ·  7 CUTS".
    [[nodiscard]] static std::string ShapeLine();
    // An odds row's count: "2,100 in 16,807".
    [[nodiscard]] static std::string OddsCount(int32_t count);
    // "2,100 IN 16,807  ·  1 IN 8" for a hand in the table; empty for any other key.
    [[nodiscard]] static std::string Frequency(std::string_view hand);
    // "×3  MATCHED" for a largest repeat above 1; empty otherwise.
    [[nodiscard]] static std::string MatchTag(int32_t most);
    // "SESSION: 1 HAND  ·  NET " or "SESSION: n HANDS  ·  NET " + signedNet; empty before a hand.
    [[nodiscard]] static std::string Session(int32_t hands, std::string_view signedNet);
    // The slip's note for a stake cut to the maximum: "This game takes at most " + amount + " a hand.".
    [[nodiscard]] static std::string OverMax(std::string_view maxAmount);
    // The text a failed bet shows for its code and the server's message.
    [[nodiscard]] static std::string Describe(std::string_view code,
                                              const std::optional<std::string>& message);
};

} // namespace Casino::Games::Diamonds
