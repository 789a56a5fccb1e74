#pragma once

#include "Json/JsonValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::CasinoDice {

// What is sent when a board cell is bet on: a market key, with the total of a "total" market and
// the face of a "face" or "specific_double" market (0 otherwise). Plain value.
struct CasinoDiceSelection
{
    std::string Market;
    int32_t Total = 0;
    int32_t Face = 0;

    [[nodiscard]] static CasinoDiceSelection Simple(std::string_view market);
    [[nodiscard]] static CasinoDiceSelection OfTotal(int32_t total);
    [[nodiscard]] static CasinoDiceSelection OfFace(int32_t face);
    [[nodiscard]] static CasinoDiceSelection OfDouble(int32_t face);

    // The board cell id of a market ("total-7", "face-3", "double-6", "under7", "double" for any
    // double); none for a market outside the catalogue.
    [[nodiscard]] static std::optional<std::string> CellId(std::string_view market, int32_t total,
                                                           int32_t face);

    // The body's selection: "market", then "total" only for a total market and "face" only for a
    // face or specific-double market, whatever the other numbers hold.
    [[nodiscard]] Net::JsonValue ToJson() const;

    friend bool operator==(const CasinoDiceSelection&, const CasinoDiceSelection&) = default;
};

// One board cell: a market of the catalogue with its id, label, ways of 36 and price key. An
// empty cell (empty id) stands for no cell at all.
struct CasinoDiceCell
{
    std::string Id;
    std::string Label;
    std::string Ways;
    int32_t WaysCount = 0;
    std::string PriceKey;
    CasinoDiceSelection Selection;

    [[nodiscard]] bool Empty() const noexcept { return Id.empty(); }
};

// The market catalogue: every market the game offers, grouped into the board's three tabs, with
// its ways out of the 36 equally likely ordered pairs. Display figures only: whether a bet won is
// the server's answer. Stateless.
class CasinoDiceMarkets
{
public:
    CasinoDiceMarkets() = delete;

    static constexpr std::string_view TabMain = "main";
    static constexpr std::string_view TabTotals = "totals";
    static constexpr std::string_view TabDice = "dice";
    static constexpr int32_t Combinations = 36;
    static constexpr int32_t LowestTotal = 2;
    static constexpr int32_t HighestTotal = 12;
    static constexpr int32_t PeakWays = 6;

    // The cells of a tab in board order; a tab name outside the three gives the main cells.
    [[nodiscard]] static std::vector<CasinoDiceCell> CellsFor(std::string_view tab);
    // The first cell of "main", "totals", "dice" with that id; the empty cell when none has it.
    [[nodiscard]] static CasinoDiceCell FindCell(std::string_view id);
    // 6 − |7 − t|.
    [[nodiscard]] static int32_t WaysForTotal(int32_t total);
    // "15/36".
    [[nodiscard]] static std::string WaysCaption(int32_t ways);
    // "41.7%": ways × 100 ÷ 36 with one decimal.
    [[nodiscard]] static std::string ChanceCaption(int32_t ways);
    // The line under the board for a tab.
    [[nodiscard]] static std::string_view Footnote(std::string_view tab);
};

} // namespace Casino::Games::CasinoDice
