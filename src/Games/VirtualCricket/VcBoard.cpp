/*
 * Builds the fixed list of selections once, on the first call to All, and answers lookups and
 * display texts from it. Build runs the Add functions in card order, and each one pairs a key, a
 * label and a chance with a small producer that makes the wire JSON on demand. Find searches that
 * one list, and MatchFacts reads its percentages back through Find, so the facts and the cells
 * show the same figures. The chance tables are matched to the lines, bands and methods by index
 * alone, so a reordering on one side has to be repeated on the other.
 */
#include "Games/VirtualCricket/VcBoard.h"

#include "GameKit/VirtualSports/SportText.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace Casino::Games::VirtualCricket {

namespace {

using Platform::Decimal;

// The delivery model's exact chances to ten places (VcBoardTests works each one again from the
// weights). Both sides share the result and band chances: the two innings are alike.
constexpr double kTeamWins = 0.4719756118;
// Two equal team chances and the tie cover every result: 2 x 0.4719756118 + 0.0560487764 = 1.
constexpr double kTie = 0.0560487764;
// Entry i belongs to TotalLines()[i]. The lines end in .5 and totals are whole runs, so over and
// under of one line add up to 1: at 14.5, 0.7866561851 + 0.2133438149.
constexpr std::array<double, 4> kTotalOver{0.7866561851, 0.5833153811, 0.3664071532, 0.1921116623};
constexpr std::array<double, 4> kTotalUnder{0.2133438149, 0.4166846189, 0.6335928468, 0.8078883377};
constexpr std::array<double, 4> kBands{0.2472393586, 0.3061534377, 0.2983701218, 0.1482370818};
// In MethodKeys order: the chance that a wicket falls at all, 0.5814037025, split by
// MethodWeights. Caught takes 45 percent of it, 0.2616316661.
constexpr std::array<double, 5> kFirstWicket{0.2616316661, 0.1453509256, 0.0697684443, 0.0581403703,
                                             0.0465122962};
// Without a wicket both innings run their full six balls, and each ball has a 7 percent wicket
// chance, so this is 0.93 to the power of 12.
constexpr double kNoWicket = 0.4185962975;
constexpr double kSix = 0.7769139673;
// Slightly more than 0.88 to the power of 12 (about 0.2157), because a second wicket can end an
// innings before its sixth ball.
constexpr double kNoSix = 0.2230860327;

// Sent as the method of the no-wicket selection and recognised again by MethodLabel.
constexpr std::string_view kNoWicketKey = "none";
constexpr std::string_view kNoWicketLabel = "No wicket";

Net::JsonValue Selection(std::string_view type, std::string_view name, std::string_view value)
{
    Net::JsonValue json = Net::JsonValue::Object();
    json.Set("type", type);
    json.Set(name, value);
    return json;
}

void AddResults(std::vector<VcBet>& all)
{
    const auto add = [&all](std::string_view pick, std::string label, double chance) {
        // The producer outlives this call and keeps only a view, so pick must point at text that
        // is never freed; the literals below do.
        all.emplace_back(VcMarket::Result, "result_" + std::string(pick), std::move(label), chance,
                         [pick] { return Selection("result", "pick", pick); });
    };
    add("a", std::string(VcBoard::Teams[0]) + " win", kTeamWins);
    add("b", std::string(VcBoard::Teams[1]) + " win", kTeamWins);
    add("tie", "Tie", kTie);
}

// Adds the over and the under of one line, sharing the number in both key and label: 14.5 gives
// "total_over_145" with the label "Over 14.5".
void AddTotal(std::vector<VcBet>& all, const Decimal& line, double over, double under)
{
    // The key's part is the line x 10 truncated: 14.5 gives "145".
    const std::string tenths = std::to_string((line * Decimal(10)).Truncate().ToInt64());
    const std::string shown = line.ToString("0.0");
    const auto add = [&](std::string_view side, std::string_view word, double chance) {
        // The outer lambda works by reference and ends with this call, but the producer is stored
        // in the bet, so it copies side and line.
        all.emplace_back(VcMarket::Total, "total_" + std::string(side) + "_" + tenths,
                         std::string(word) + " " + shown, chance, [side, line] {
                             Net::JsonValue json = Selection("total", "side", side);
                             json.Set("line", Net::JsonValue::Num(line));
                             return json;
                         });
    };
    add("over", "Over", over);
    add("under", "Under", under);
}

void AddBands(std::vector<VcBet>& all)
{
    // In the order of VcBoard::Teams, as the same index picks the wire key and the team name on
    // the label.
    static constexpr std::array<std::string_view, 2> kTeamKeys{"a", "b"};
    for (std::size_t side = 0; side < kTeamKeys.size(); ++side) {
        const std::string_view team = kTeamKeys[side];
        for (std::size_t i = 0; i < VcBoard::BandLabels.size(); ++i) {
            const std::string_view band = VcBoard::BandLabels[i];
            all.emplace_back(
                VcMarket::Band, std::string(team) + "_band_" + VirtualSports::SportText::BandKey(band),
                std::string(VcBoard::Teams[side]) + std::string(VcBoard::kTwoSpaces) + std::string(band),
                kBands[i], [team, band] {
                    Net::JsonValue json = Selection("band", "team", team);
                    json.Set("band", band);
                    return json;
                });
        }
    }
}

void AddWickets(std::vector<VcBet>& all)
{
    for (std::size_t i = 0; i < VcBoard::MethodKeys.size(); ++i) {
        const std::string_view method = VcBoard::MethodKeys[i];
        all.emplace_back(VcMarket::Wicket, "wkt_" + std::string(method),
                         std::string(VcBoard::MethodLabels[i]), kFirstWicket[i],
                         [method] { return Selection("wicket_method", "method", method); });
    }
    // Kept out of the loop because "none" is not a dismissal and so has no entry in MethodKeys or
    // MethodWeights.
    all.emplace_back(VcMarket::Wicket, "wkt_none", "No wicket falls", kNoWicket,
                     [] { return Selection("wicket_method", "method", kNoWicketKey); });
}

void AddSixes(std::vector<VcBet>& all)
{
    all.emplace_back(VcMarket::Six, "six_yes", "A six is hit", kSix,
                     [] { return Selection("six", "pick", "yes"); });
    all.emplace_back(VcMarket::Six, "six_no", "No six", kNoSix,
                     [] { return Selection("six", "pick", "no"); });
}

// Yields 3 results, 8 totals, 8 bands, 6 wicket choices and 2 sixes, 27 in all. It must not call
// All or Find: it runs while the list in All is being initialised, and re-entering that is
// undefined behaviour.
std::vector<VcBet> Build()
{
    std::vector<VcBet> all;
    all.reserve(VcBoard::kSelectionCount);
    AddResults(all);
    const auto& lines = VcBoard::TotalLines();
    for (std::size_t i = 0; i < lines.size(); ++i)
        AddTotal(all, lines[i], kTotalOver[i], kTotalUnder[i]);
    AddBands(all);
    AddWickets(all);
    AddSixes(all);
    return all;
}

// The chance text of a selection, or "" off the card.
std::string ChanceOf(std::string_view key)
{
    const VcBet* bet = VcBoard::Find(key);
    return bet != nullptr ? bet->ChanceLabel() : std::string();
}

} // namespace

VcBet::VcBet(VcMarket market, std::string key, std::string label, double probability, JsonProducer json)
    : _market(market), _key(std::move(key)), _label(std::move(label)), _probability(probability),
      _json(std::move(json))
{
}

std::string VcBet::ChanceLabel() const
{
    return VcBoard::Percent(_probability);
}

Net::JsonValue VcBet::ToJson() const
{
    // Calling an empty std::function would throw, so a bet built without a producer gives an empty
    // object.
    return _json ? _json() : Net::JsonValue::Object();
}

const Models::Money& VcBoard::MinStake()
{
    static const Models::Money floor(Decimal(10));
    return floor;
}

const std::array<Decimal, 4>& VcBoard::TotalLines()
{
    // Each line is an integer with a scale of 1, so 145 is exactly 14.5 and no binary rounding
    // reaches the keys or the wire.
    static const std::array<Decimal, 4> lines{
        Decimal::FromParts(145, 0, 0, false, 1), Decimal::FromParts(185, 0, 0, false, 1),
        Decimal::FromParts(225, 0, 0, false, 1), Decimal::FromParts(265, 0, 0, false, 1)};
    return lines;
}

const std::vector<VcBet>& VcBoard::All()
{
    static const std::vector<VcBet> all = Build();
    return all;
}

const VcBet* VcBoard::Find(std::string_view key)
{
    if (key.empty()) return nullptr;
    const auto& all = All();
    const auto found =
        std::find_if(all.begin(), all.end(), [key](const VcBet& bet) { return bet.Key() == key; });
    // The pointer goes into the static list, which is never changed after it is built, so callers
    // may keep it and must not delete it.
    return found != all.end() ? &*found : nullptr;
}

std::string VcBoard::Percent(double p)
{
    return VirtualSports::SportText::Percent(p);
}

std::string VcBoard::MethodLabel(std::string_view key)
{
    if (key.empty()) return {};
    if (key == kNoWicketKey) return std::string(kNoWicketLabel);
    for (std::size_t i = 0; i < MethodKeys.size(); ++i)
        if (MethodKeys[i] == key) return std::string(MethodLabels[i]);
    // A method without an entry is still shown, by its raw key, rather than as a blank.
    return std::string(key);
}

int32_t VcBoard::MethodWeightTotal()
{
    return std::accumulate(MethodWeights.begin(), MethodWeights.end(), 0);
}

std::vector<std::string> VcBoard::MatchFacts()
{
    // The key "total_over_185" spells out the line at TotalLines()[1]. Change both together, or
    // ChanceOf finds no bet and the sentence loses its percentage. Now it reads 18.5 and "58.33%".
    return {
        "An innings lasts 2\u20136 balls \u2014 it ends on the second wicket.",
        "The match total clears " + TotalLines()[1].ToString("0.0") + " in " + ChanceOf("total_over_185") +
            " of matches.",
        "A six is hit in " + ChanceOf("six_yes") + " of matches.",
        "Equal totals are a tie, at " + ChanceOf("result_tie") + ".",
    };
}

} // namespace Casino::Games::VirtualCricket
