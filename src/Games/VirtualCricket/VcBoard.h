#pragma once

#include "Json/JsonValue.h"
#include "Models/Money.h"
#include "Platform/Core/Decimal.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::VirtualCricket {

// The five markets of the card.
enum class VcMarket
{
    Result = 0,
    Total = 1,
    Band = 2,
    Wicket = 3,
    Six = 4,
};

// One selection of the card: its market, its key (the screen's cell id), the label on its cell,
// its display chance and its wire "selection". Immutable once built.
class VcBet
{
public:
    using JsonProducer = std::function<Net::JsonValue()>;

    VcBet(VcMarket market, std::string key, std::string label, double probability, JsonProducer json);

    [[nodiscard]] VcMarket Market() const noexcept { return _market; }
    [[nodiscard]] const std::string& Key() const noexcept { return _key; }
    [[nodiscard]] const std::string& Label() const noexcept { return _label; }
    // The display chance, 0..1; the server decides every match.
    [[nodiscard]] double Probability() const noexcept { return _probability; }
    // VcBoard::Percent of the chance: "47.20%".
    [[nodiscard]] std::string ChanceLabel() const;
    // The bet request's "selection", "type" first: a new object on every call, so a caller may
    // change it freely.
    [[nodiscard]] Net::JsonValue ToJson() const;

private:
    VcMarket _market;
    std::string _key;
    std::string _label;
    double _probability;
    JsonProducer _json;
};

// The fixed card of virtual cricket: two sides, 27 selections over five markets, the delivery
// model their chances come from and the facts the pre-match card tells. The chances are the
// model's exact values to ten places, for display only. Static, built once on first use.
class VcBoard
{
public:
    VcBoard() = delete;

    static constexpr std::array<std::string_view, 2> Teams{"Sher XI", "Baaz XI"};
    // What one delivery can be, and its chance in percent (they add up to 100).
    static constexpr std::array<std::string_view, 7> DeliveryOutcomes{"0", "1", "2", "3", "4", "6", "W"};
    static constexpr std::array<int32_t, 7> DeliveryWeights{28, 30, 10, 2, 11, 12, 7};
    // How the match's first wicket falls, and its chance in percent once one falls.
    static constexpr std::array<std::string_view, 5> MethodKeys{"caught", "bowled", "lbw", "run_out",
                                                                "stumped"};
    static constexpr std::array<std::string_view, 5> MethodLabels{"Caught", "Bowled", "LBW", "Run out",
                                                                  "Stumped"};
    static constexpr std::array<int32_t, 5> MethodWeights{45, 25, 12, 10, 8};
    static constexpr std::array<std::string_view, 4> BandLabels{"0-6", "7-10", "11-15", "16+"};
    // An innings lasts at most this many deliveries and ends at its second wicket.
    static constexpr int32_t kBallsPerInnings = 6;
    static constexpr int32_t kWicketsPerInnings = 2;
    static constexpr std::size_t kSelectionCount = 27;
    static constexpr std::string_view kTwoSpaces = "  ";

    // The stake floor while a round announces none: 10.
    [[nodiscard]] static const Models::Money& MinStake();
    // The match-total lines, one decimal each: 14.5, 18.5, 22.5, 26.5.
    [[nodiscard]] static const std::array<Platform::Decimal, 4>& TotalLines();
    // The 27 selections in card order.
    [[nodiscard]] static const std::vector<VcBet>& All();
    // The selection of that key (ordinal), or null: an empty key finds none.
    [[nodiscard]] static const VcBet* Find(std::string_view key);
    // p x 100 with two decimals and "%", whatever the culture: 0.4719756118 gives "47.20%".
    [[nodiscard]] static std::string Percent(double p);
    // A method key's label: "" for an empty key, "No wicket" for "none", the label of a known
    // key, any other key itself.
    [[nodiscard]] static std::string MethodLabel(std::string_view key);
    [[nodiscard]] static int32_t MethodWeightTotal();
    // The four lines of the pre-match card.
    [[nodiscard]] static std::vector<std::string> MatchFacts();
};

} // namespace Casino::Games::VirtualCricket
