#pragma once

#include "Games/Plinko/PlinkoRecords.h"

#include <optional>
#include <string>
#include <string_view>

namespace Casino::Games::Plinko {

// The screen's own words: captions, status lines and the error texts of a refused drop.
class PlinkoTexts
{
public:
    PlinkoTexts() = delete;

    static constexpr std::string_view Drop = "DROP";
    static constexpr std::string_view Dropping = "DROPPING\u2026";
    static constexpr std::string_view IdlePrefix = "DROP A BALL \u2014 ";
    static constexpr std::string_view BucketPrefix = "BUCKET ";
    static constexpr std::string_view Dash = " \u2014 ";
    static constexpr std::string_view BackOf = " back of ";
    static constexpr std::string_view NoTop = "\u2014";
    static constexpr std::string_view OverBalance = "Not enough balance for this bet.";
    static constexpr std::string_view SeedPrefix = "SEED ";
    static constexpr std::string_view Hide = "HIDE";
    static constexpr std::string_view Stats = "STATS";
    static constexpr std::string_view CapBefore = "Up to ";
    static constexpr std::string_view CapAfter = " a ball. A board that pays more may take less.";
    static constexpr std::string_view Won = "WON";
    static constexpr std::string_view Even = "EVEN";
    static constexpr std::string_view Back = "BACK";

    // "DROP A BALL — 12 ROWS · MED".
    [[nodiscard]] static std::string IdleStatus(int32_t rows, PlinkoRisk risk);
    // "7 of 9 priced".
    [[nodiscard]] static std::string PricedNote(int32_t known, int32_t buckets);
    // What a refused drop shows: the server's own message for the three stake and selection codes
    // when it sent one, else this screen's text for the code.
    [[nodiscard]] static std::string Describe(std::string_view code, std::optional<std::string_view> message);
};

} // namespace Casino::Games::Plinko
