/*
 * Builds the betting board for two dice: each cell's id, label, ways to win, price key and the
 * selection it sends. The main markets come from a table, while totals, faces and doubles are
 * generated in loops. CellsFor picks a tab's list, and FindCell searches the same lists by id.
 * CellId goes the other way, from a market and its number to an id, so its text must match what
 * the builders produce.
 */
#include "Games/CasinoDice/CasinoDiceMarkets.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace Casino::Games::CasinoDice {

namespace {

// These keys are shared by the selection factories, CellId and ToJson, so changing one also
// changes what is sent.
constexpr std::string_view kTotal = "total";
constexpr std::string_view kFace = "face";
constexpr std::string_view kSpecificDouble = "specific_double";
constexpr int32_t kFaces = 6;
// Ways of a face: at least one of two dice shows it (eleven, not twelve: the double counts once).
constexpr int32_t kFaceWays = 11;
// A given double is one ordered roll: 3-3 can fall in a single way, while 3-4 and 4-3 are two.
constexpr int32_t kDoubleWays = 1;

// Market goes into the selection and the price key, while Id only names the cell. They are
// separate because they can differ, as in "under_7" and "under7".
struct MainRow
{
    std::string_view Market, Id, Label;
    int32_t Ways;
};

// The six main markets in board order: market key, cell id, label, ways.
constexpr std::array<MainRow, 6> kMain{{
    {"odd", "odd", "ODD", 18},
    {"even", "even", "EVEN", 18},
    {"under_7", "under7", "UNDER 7", 15},
    {"over_7", "over7", "OVER 7", 15},
    {"exactly_7", "exactly7", "EXACTLY 7", 6},
    {"any_double", "double", "ANY DOUBLE", 6},
}};

CasinoDiceCell Make(std::string id, std::string label, int32_t ways, std::string priceKey,
                    CasinoDiceSelection selection)
{
    CasinoDiceCell cell;
    cell.Id = std::move(id);
    cell.Label = std::move(label);
    // The caption is derived from the same number that is stored as the count, so the two cannot
    // disagree.
    cell.Ways = CasinoDiceMarkets::WaysCaption(ways);
    cell.WaysCount = ways;
    cell.PriceKey = std::move(priceKey);
    cell.Selection = std::move(selection);
    return cell;
}

std::vector<CasinoDiceCell> MainCells()
{
    std::vector<CasinoDiceCell> cells;
    for (const MainRow& row : kMain)
        cells.push_back(Make(std::string(row.Id), std::string(row.Label), row.Ways, std::string(row.Market),
                             CasinoDiceSelection::Simple(row.Market)));
    return cells;
}

// Ids join with a hyphen and price keys with an underscore: total 4 has the id "total-4" and the
// price key "total_4". Lookups by either text depend on that difference.
std::vector<CasinoDiceCell> TotalCells()
{
    std::vector<CasinoDiceCell> cells;
    for (int32_t t = CasinoDiceMarkets::LowestTotal; t <= CasinoDiceMarkets::HighestTotal; ++t) {
        const std::string n = std::to_string(t);
        cells.push_back(Make("total-" + n, n, CasinoDiceMarkets::WaysForTotal(t), "total_" + n,
                             CasinoDiceSelection::OfTotal(t)));
    }
    return cells;
}

std::vector<CasinoDiceCell> DiceCells()
{
    std::vector<CasinoDiceCell> cells;
    // The six faces come before the six doubles, and the tab keeps that order.
    for (int32_t n = 1; n <= kFaces; ++n) {
        const std::string f = std::to_string(n);
        cells.push_back(
            Make("face-" + f, "HAS " + f, kFaceWays, "face_" + f, CasinoDiceSelection::OfFace(n)));
    }
    for (int32_t n = 1; n <= kFaces; ++n) {
        const std::string f = std::to_string(n);
        cells.push_back(Make("double-" + f, f + "-" + f, kDoubleWays, "specific_double_" + f,
                             CasinoDiceSelection::OfDouble(n)));
    }
    return cells;
}

} // namespace

CasinoDiceSelection CasinoDiceSelection::Simple(std::string_view market)
{
    // The zeros mark the numbers this market does not use; ToJson leaves them out.
    return {std::string(market), 0, 0};
}

CasinoDiceSelection CasinoDiceSelection::OfTotal(int32_t total)
{
    return {std::string(kTotal), total, 0};
}

CasinoDiceSelection CasinoDiceSelection::OfFace(int32_t face)
{
    return {std::string(kFace), 0, face};
}

CasinoDiceSelection CasinoDiceSelection::OfDouble(int32_t face)
{
    // A double uses the same Face field as a single face, so only the market key tells the two
    // bets apart.
    return {std::string(kSpecificDouble), 0, face};
}

std::optional<std::string> CasinoDiceSelection::CellId(std::string_view market, int32_t total, int32_t face)
{
    // The number is not checked against a range, so the id may belong to no cell; FindCell then
    // returns an empty one. Face 3 gives "face-3", and a main market ignores both numbers.
    if (market == kTotal) return "total-" + std::to_string(total);
    if (market == kFace) return "face-" + std::to_string(face);
    if (market == kSpecificDouble) return "double-" + std::to_string(face);
    for (const MainRow& row : kMain)
        if (row.Market == market) return std::string(row.Id);
    return std::nullopt;
}

Net::JsonValue CasinoDiceSelection::ToJson() const
{
    Net::JsonValue json = Net::JsonValue::Object();
    json.Set("market", Net::JsonValue::Str(Market));
    // Only the number that belongs to the market is sent. A total of 8 yields market and total
    // without a face, and a main market yields the market alone.
    if (Market == kTotal) json.Set("total", Total);
    if (Market == kFace || Market == kSpecificDouble) json.Set("face", Face);
    return json;
}

std::vector<CasinoDiceCell> CasinoDiceMarkets::CellsFor(std::string_view tab)
{
    if (tab == TabTotals) return TotalCells();
    if (tab == TabDice) return DiceCells();
    // Any tab other than totals or dice gets the main cells, so an unknown name still shows a
    // board.
    return MainCells();
}

CasinoDiceCell CasinoDiceMarkets::FindCell(std::string_view id)
{
    // The lists are built afresh for each tab, so the match can be moved out without harming a
    // shared board. Without a match the result is a default cell, which the caller can tell by its
    // empty id.
    for (const std::string_view tab : {TabMain, TabTotals, TabDice})
        for (CasinoDiceCell& cell : CellsFor(tab))
            if (cell.Id == id) return std::move(cell);
    return {};
}

int32_t CasinoDiceMarkets::WaysForTotal(int32_t total)
{
    // The count falls by one for each step away from seven. With a peak of 6, total 4 has 6 - 3 =
    // 3 ways: 1-3, 2-2 and 3-1. This holds for 2 to 12 only; nothing is clamped, and 14 would give
    // -1.
    return PeakWays - std::abs(7 - total);
}

std::string CasinoDiceMarkets::WaysCaption(int32_t ways)
{
    return std::to_string(ways) + "/" + std::to_string(Combinations);
}

std::string CasinoDiceMarkets::ChanceCaption(int32_t ways)
{
    // A display figure: the invariant "%.1f" of the double, as the table of chances prints it.
    std::array<char, 32> text{};
    // The cast comes first so the division is not done in whole numbers: 15 ways of 36 give
    // 41.666…, printed as "41.7%". The doubled percent sign prints one.
    std::snprintf(text.data(), text.size(), "%.1f%%", static_cast<double>(ways) * 100.0 / Combinations);
    return text.data();
}

std::string_view CasinoDiceMarkets::Footnote(std::string_view tab)
{
    // The fallback matches CellsFor: a tab that gets the main cells also gets the main note.
    if (tab == TabTotals)
        return "Totals mirror around seven. The 2 and the 12 are the rarest, one way in thirty-six each.";
    if (tab == TabDice)
        return "HAS n wins if either die shows n \u2014 eleven ways in thirty-six, not twelve. Naming two "
               "different dice is not offered here.";
    return "Under 7 and Over 7 are not opposites \u2014 Exactly 7 is its own bet.";
}

} // namespace Casino::Games::CasinoDice
