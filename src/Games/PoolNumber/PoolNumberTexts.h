#pragma once

#include "Games/PoolNumber/PoolMarkets.h"
#include "Games/PoolNumber/PoolNumberRecords.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::PoolNumber {

// The verdict panel's seven parts; an empty Modifier adds no class.
struct PoolVerdictFace
{
    std::string Glyph;
    std::string Word;
    std::string Head;
    std::string Sub;
    std::string Mult;
    std::string Amount;
    std::string Modifier;

    friend bool operator==(const PoolVerdictFace&, const PoolVerdictFace&) = default;
};

// Every word the Pool Number screen writes that does not come from the server. Stateless.
class PoolNumberTexts
{
public:
    PoolNumberTexts() = delete;

    static constexpr std::string_view kNotEnoughBalance = "Not enough balance for this bet.";
    static constexpr std::string_view kActionWord = "DRAW";
    static constexpr std::string_view kYours = "YOURS";
    static constexpr std::string_view kNotYours = "NOT YOURS";
    static constexpr std::string_view kGroupThree = "YOUR NUMBERS  ·  3";
    static constexpr std::string_view kGroupTwoOrOne = "YOUR NUMBERS  ·  2 OR 1";
    static constexpr std::string_view kGroupNone = "NO NUMBERS  ·  PARITY & SUMS";
    static constexpr std::string_view kDrawingModifier = "pn-screen__verdict--drawing";
    static constexpr std::string_view kWonModifier = "pn-screen__verdict--won";
    static constexpr std::string_view kLostModifier = "pn-screen__verdict--lost";

    // "SINGLE takes exactly 1 — you have 0." or "HIGH SUM takes no numbers.".
    [[nodiscard]] static std::string PickCountError(const PoolMarketInfo& info, int32_t picks);
    // "PAIR takes exactly 2.": a pick past the market's count.
    [[nodiscard]] static std::string PickLimitError(const PoolMarketInfo& info);
    // "110 / 220".
    [[nodiscard]] static std::string RowWays(int32_t ways);
    // "110 / 220  ·  WIDE CHANCE, SMALL PAY".
    [[nodiscard]] static std::string WaysLine(int32_t ways);
    // "Wins when " + rule + ".".
    [[nodiscard]] static std::string WinsWhen(const PoolMarketInfo& info);

    // READY when the market takes none or the picks are complete, else PICK with what is left.
    [[nodiscard]] static PoolVerdictFace IdleFace(const PoolMarketInfo& info, int32_t picks);
    [[nodiscard]] static PoolVerdictFace DrawingFace();

    // "HIGH SUM HELD" / "HIGH SUM MISSED"; "1 OF YOUR 3 DRAWN" (+ " — NOT WHAT THIS MARKET PAYS").
    [[nodiscard]] static std::string Headline(const PoolMarketInfo& info, int32_t hits, bool won);
    // The verdict's sub line: the draw for a market without numbers, else what stayed in.
    [[nodiscard]] static std::string Detail(std::span<const int32_t> drawn, const PoolMarketInfo& info,
                                            std::span<const int32_t> stayed);
    // "7 · 9 · 12".
    [[nodiscard]] static std::string Triple(std::span<const int32_t> drawn);
    // "ODD · HIGH": more than one odd ball is ODD; a sum from 20 is HIGH.
    [[nodiscard]] static std::string BandOf(std::span<const int32_t> drawn);

    // The error line's text for a failed bet's code and the server's message.
    [[nodiscard]] static std::string Describe(std::string_view code,
                                              const std::optional<std::string>& message);
};

} // namespace Casino::Games::PoolNumber
