#include "Games/SlotsLantern/SlotsFrequencies.h"

#include "Games/SlotsLantern/SlotsSymbols.h"

#include <array>
#include <utility>

namespace Casino::Games::SlotsLantern {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, SlotsSymbols::Count> kPayoutKeys = {{
    {"DIYA", "w3"},
    {"SEVEN", "seven3"},
    {"BAR3", "bar3_3"},
    {"BAR2", "bar2_3"},
    {"BELL", "bell3"},
    {"BAR1", "bar1_3"},
    {"CHERRY", "cherry3"},
}};

int32_t Cube(int32_t n)
{
    return n * n * n;
}

struct Board
{
    std::vector<SlotsFrequencies::Row> Rows;
    int32_t AnyWin = 0;
};

// Three of a symbol counts every combination of it or the wild on each reel, less the all-wild one,
// which is the wild's own prize; any three bars counts bar-or-wild on each reel, less the all-wild
// combination and the three pure bar prizes.
Board Count()
{
    Board board;
    const int32_t w = SlotsSymbols::CountOn(SlotsSymbols::Wild);
    const int32_t wild3 = Cube(w);
    int32_t bars = 0;
    for (const std::string_view bar : SlotsSymbols::Bars)
        bars += SlotsSymbols::CountOn(bar);
    int32_t barPrizes = 0;
    for (const std::string_view key : SlotsSymbols::Keys) {
        const int32_t n = SlotsSymbols::CountOn(key);
        SlotsFrequencies::Row row;
        row.Key = SlotsFrequencies::PayoutKeyFor(key);
        row.Label = "THREE " + SlotsSymbols::LabelOf(key);
        row.Mark = SlotsSymbols::MarkOf(key);
        row.OnStrip = n;
        row.Ways = key == SlotsSymbols::Wild ? wild3 : Cube(w + n) - wild3;
        if (SlotsSymbols::IsBar(key)) barPrizes += row.Ways;
        board.Rows.push_back(std::move(row));
    }
    board.Rows.push_back({std::string(SlotsFrequencies::MixedBarsKey), "ANY THREE BARS", SlotsMark::BarsMixed,
                          Cube(w + bars) - wild3 - barPrizes, bars});
    for (const SlotsFrequencies::Row& row : board.Rows)
        board.AnyWin += row.Ways;
    return board;
}

const Board& Counted()
{
    static const Board board = Count();
    return board;
}

} // namespace

const std::vector<SlotsFrequencies::Row>& SlotsFrequencies::Rows()
{
    return Counted().Rows;
}

int32_t SlotsFrequencies::AnyWinWays()
{
    return Counted().AnyWin;
}

std::string SlotsFrequencies::PayoutKeyFor(std::string_view symbol)
{
    for (const auto& [key, payout] : kPayoutKeys)
        if (key == symbol) return std::string(payout);
    return std::string(symbol);
}

} // namespace Casino::Games::SlotsLantern
