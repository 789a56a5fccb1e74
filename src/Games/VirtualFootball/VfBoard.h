#pragma once

#include "Json/JsonValue.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::VirtualFootball {

// One selection of the board with its wire shape. Nothing changes it once built.
class VfBet
{
public:
    using Wire = std::function<Net::JsonValue()>;

    VfBet(std::string key, std::string group, std::string label, double probability, Wire wire);

    [[nodiscard]] const std::string& Key() const noexcept { return _key; }
    // The market: "result", "total", "btts" or "score".
    [[nodiscard]] const std::string& Group() const noexcept { return _group; }
    [[nodiscard]] const std::string& Label() const noexcept { return _label; }
    // The display chance from the score table; the server decides and prices every match.
    [[nodiscard]] double Probability() const noexcept { return _probability; }
    [[nodiscard]] std::string ChanceLabel() const;
    // The bet's "selection" object, a new one on every call.
    [[nodiscard]] Net::JsonValue ToJson() const;

    // Each factory composes its market's key, group and wire object from its arguments.
    [[nodiscard]] static VfBet Result(std::string_view pick, std::string label, double p);
    // Always the 2.5 line.
    [[nodiscard]] static VfBet Total(std::string_view side, std::string label, double p);
    [[nodiscard]] static VfBet Btts(std::string_view pick, std::string label, double p);
    [[nodiscard]] static VfBet Score(int32_t home, int32_t away, double p);

private:
    std::string _key;
    std::string _group;
    std::string _label;
    double _probability = 0.0;
    Wire _wire;
};

// The fixed catalogue of virtual football: the two sides, the final-score weights every display
// chance is summed from, and the 56 selections of the four markets. Built on first use, then kept.
class VfBoard
{
public:
    VfBoard() = delete;

    static constexpr int32_t kMostGoals = 6;
    static constexpr int32_t kWhole = 10000;

    // Home (side 0), then away (side 1).
    static constexpr std::array<std::string_view, 2> Teams{"Shaan FC", "Jazba FC"};
    // Weights[h][a]: parts per 10,000 of the final score h (home) to a (away).
    static constexpr std::array<std::array<int32_t, 7>, 7> Weights{{
        {742, 966, 628, 272, 55, 23, 5},
        {966, 1200, 938, 387, 115, 30, 6},
        {628, 938, 345, 230, 75, 19, 4},
        {272, 387, 230, 100, 32, 8, 2},
        {55, 115, 75, 32, 11, 3, 1},
        {23, 30, 19, 8, 3, 1, 1},
        {5, 6, 4, 2, 1, 1, 1},
    }};

    // The 56 selections in catalogue order; the same list on every read.
    [[nodiscard]] static const std::vector<VfBet>& All();
    // The weight of every score for which take(h, a) holds, over 10,000.
    [[nodiscard]] static double Sum(const std::function<bool(int32_t, int32_t)>& take);
    // "home", "away"; any other pick is the draw's chance.
    [[nodiscard]] static double ResultChance(std::string_view pick);
    // Fewer than three goals in all.
    [[nodiscard]] static double UnderChance();
    [[nodiscard]] static double BttsChance(bool yes);
    // 0 for a score outside the table.
    [[nodiscard]] static double ScoreChance(int32_t home, int32_t away);
    // p x 100 with two decimals, then "%".
    [[nodiscard]] static std::string Percent(double p);
    // The board key of a selection object (a settled bet's, say); none for anything else.
    [[nodiscard]] static std::optional<std::string> KeyOf(const Net::JsonValue& selection);
};

} // namespace Casino::Games::VirtualFootball
