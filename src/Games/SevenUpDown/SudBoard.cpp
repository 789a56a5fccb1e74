/*
 * Builds the fixed list of bets on the table, counts how many rolls of two dice win each one, and
 * reads a drawn result out of JSON. Lookups search one shared list, while the winning ways are
 * worked out from the key's text alone, so a new kind of key needs a change in both places. Bar
 * widths are derived from those ways.
 */
#include "Games/SevenUpDown/SudBoard.h"

#include "Json/JsonValue.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace Casino::Games::SevenUpDown {

namespace {

constexpr std::string_view kTotalPrefix = "total_";
constexpr std::string_view kDoublePrefix = "double_";
// Totals 2 to 6 come up in 1 + 2 + 3 + 4 + 5 = 15 ways, and 8 to 12 mirror them.
constexpr int32_t kWaysDown = 15;
constexpr int32_t kWaysParity = 18;
constexpr int32_t kDieFaces = 6;

std::vector<SudBet> Build()
{
    std::vector<SudBet> bets{{"down", SudGroup::Main}, {"seven", SudGroup::Main}, {"up", SudGroup::Main}};
    for (int32_t n = SudBoard::kLowTotal; n <= SudBoard::kHighTotal; ++n)
        bets.push_back({std::string(kTotalPrefix) + std::to_string(n), SudGroup::Totals});
    bets.push_back({"odd", SudGroup::More});
    bets.push_back({"even", SudGroup::More});
    bets.push_back({"any_double", SudGroup::More});
    for (int32_t face = 1; face <= kDieFaces; ++face)
        bets.push_back({std::string(kDoublePrefix) + std::to_string(face), SudGroup::More});
    return bets;
}

} // namespace

const std::vector<SudBet>& SudBoard::All()
{
    // Built on the first call and never changed after, so pointers handed out by Find stay valid.
    static const std::vector<SudBet> all = Build();
    return all;
}

const SudBet* SudBoard::Find(std::string_view key)
{
    const auto& all = All();
    const auto it = std::find_if(all.begin(), all.end(), [key](const SudBet& bet) { return bet.Key == key; });
    return it == all.end() ? nullptr : &*it;
}

int32_t SudBoard::WaysFor(std::string_view key)
{
    if (key == "down" || key == "up") return kWaysDown;
    if (key == "seven") return kWaysOnSeven;
    if (key == "odd" || key == "even") return kWaysParity;
    // One double per face gives six, as many as the ways to roll seven.
    if (key == "any_double") return kWaysOnSeven;
    if (key.starts_with(kDoublePrefix)) return 1;
    if (key.starts_with(kTotalPrefix)) {
        const std::string_view rest = key.substr(kTotalPrefix.size());
        int32_t n = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
        // The end check rejects trailing text such as "total_8x". Each step away from 7 loses one
        // way, so "total_4" has three fewer than seven.
        if (error == std::errc() && end == rest.data() + rest.size() && n >= kLowTotal && n <= kHighTotal)
            return kWaysOnSeven - std::abs(7 - n);
    }
    return 0;
}

double SudBoard::WaysBarPercent(const SudBet& bet)
{
    const int32_t ways = WaysFor(bet.Key);
    if (ways < 1) return 0.0;
    // Totals are measured against seven, the likeliest, which fills its bar; other bets against
    // every roll, so "odd" fills half. The double divisor avoids integer division.
    const double divisor = bet.Group == SudGroup::Totals ? kWaysOnSeven : kRollsOfTwoDice;
    return std::clamp(ways / divisor, 0.0, 1.0) * 100.0;
}

SudOutcome SudOutcome::FromJson(const Net::JsonValue& json)
{
    SudOutcome outcome;
    if (json.IsNull()) return outcome;
    const Net::JsonValue dice = json["dice"];
    if (dice.Count() >= 1) outcome.First = dice[0].AsInt(0);
    if (dice.Count() >= 2) outcome.Second = dice[1].AsInt(0);
    outcome.Total = json["total"].AsInt(0);
    outcome.IsDouble = json["double"].AsBool(false);
    return outcome;
}

} // namespace Casino::Games::SevenUpDown
