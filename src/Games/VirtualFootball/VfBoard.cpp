/*
 * Builds the fixed list of virtual football selections and computes their display chances from one
 * table of final-score weights. All() builds the list on first use through the VfBet factories,
 * which give a selection its key, label, chance and a function that writes its wire object. The
 * chances come from Sum, which adds up the weights of the scores a condition accepts, or from a
 * single cell for an exact score. KeyOf goes the other way, from a wire object to a key, so it and
 * the factories must spell keys alike.
 */
#include "Games/VirtualFootball/VfBoard.h"

#include "GameKit/VirtualSports/SportText.h"
#include "Platform/Core/Decimal.h"

#include <utility>

namespace Casino::Games::VirtualFootball {

namespace {

using VirtualSports::SportText;

constexpr std::string_view kResult = "result";
constexpr std::string_view kTotal = "total";
constexpr std::string_view kBtts = "btts";
constexpr std::string_view kScore = "score";
// Exact scores have the group and wire type "score" but keys that begin with "cs", as in "cs_2_1".
constexpr std::string_view kScoreKey = "cs";
// The one goals line of the board, a JSON number written "2.5".
constexpr std::string_view kLine = "2.5";
// The line's part of a total's key, as in "total_over_25". KeyOf gets this part from
// SportText::LineKey, and the two must agree for a total to be found on the board.
constexpr std::string_view kLineKey = "25";

std::string Joined(std::string_view prefix, std::string_view rest)
{
    std::string key(prefix);
    key += '_';
    key += rest;
    return key;
}

std::vector<VfBet> BuildCatalogue()
{
    // Seven selections come first, then 7 x 7 = 49 exact scores, 56 in all. The weights add up to
    // 10,000, so taking over as 1 - 0.513 = 0.487 matches its own scores; a table with another sum
    // would break that.
    std::vector<VfBet> all;
    all.push_back(VfBet::Result("home", SportText::Upper(VfBoard::Teams[0]), VfBoard::ResultChance("home")));
    all.push_back(VfBet::Result("draw", "DRAW", VfBoard::ResultChance("draw")));
    all.push_back(VfBet::Result("away", SportText::Upper(VfBoard::Teams[1]), VfBoard::ResultChance("away")));
    // Over is the complement of under, not a sum of its own.
    all.push_back(VfBet::Total("over", "OVER 2.5", 1.0 - VfBoard::UnderChance()));
    all.push_back(VfBet::Total("under", "UNDER 2.5", VfBoard::UnderChance()));
    all.push_back(VfBet::Btts("yes", "BOTH SCORE", VfBoard::BttsChance(true)));
    all.push_back(VfBet::Btts("no", "ONE BLANKS", VfBoard::BttsChance(false)));
    for (int32_t h = 0; h <= VfBoard::kMostGoals; ++h)
        for (int32_t a = 0; a <= VfBoard::kMostGoals; ++a)
            all.push_back(VfBet::Score(h, a, VfBoard::ScoreChance(h, a)));
    return all;
}

} // namespace

VfBet::VfBet(std::string key, std::string group, std::string label, double probability, Wire wire)
    : _key(std::move(key)), _group(std::move(group)), _label(std::move(label)), _probability(probability),
      _wire(std::move(wire))
{
}

std::string VfBet::ChanceLabel() const
{
    return VfBoard::Percent(_probability);
}

Net::JsonValue VfBet::ToJson() const
{
    // A bet built without a wire function gives an empty object.
    return _wire ? _wire() : Net::JsonValue::Object();
}

VfBet VfBet::Result(std::string_view pick, std::string label, double p)
{
    // The wire function runs long after this call, so it keeps its own string: the view passed in
    // may be gone by then.
    return VfBet(Joined(kResult, pick), std::string(kResult), std::move(label), p,
                 [pick = std::string(pick)] {
                     Net::JsonValue json = Net::JsonValue::Object();
                     json.Set("type", kResult).Set("pick", pick);
                     return json;
                 });
}

VfBet VfBet::Total(std::string_view side, std::string label, double p)
{
    return VfBet(Joined(Joined(kTotal, side), kLineKey), std::string(kTotal), std::move(label), p,
                 [side = std::string(side)] {
                     Net::JsonValue json = Net::JsonValue::Object();
                     json.Set("type", kTotal).Set("side", side).Set("line", Net::JsonValue::RawNum(kLine));
                     return json;
                 });
}

VfBet VfBet::Btts(std::string_view pick, std::string label, double p)
{
    return VfBet(Joined(kBtts, pick), std::string(kBtts), std::move(label), p, [pick = std::string(pick)] {
        Net::JsonValue json = Net::JsonValue::Object();
        json.Set("type", kBtts).Set("pick", pick);
        return json;
    });
}

VfBet VfBet::Score(int32_t home, int32_t away, double p)
{
    const std::string h = std::to_string(home);
    const std::string a = std::to_string(away);
    // For 2 and 1 the key is "cs_2_1" and the label "2-1"; the wire object carries the goals as
    // two numbers.
    return VfBet(Joined(Joined(kScoreKey, h), a), std::string(kScore), h + "-" + a, p, [home, away] {
        Net::JsonValue json = Net::JsonValue::Object();
        json.Set("type", kScore).Set("home", home).Set("away", away);
        return json;
    });
}

const std::vector<VfBet>& VfBoard::All()
{
    // Built once and never changed, so references and pointers to its bets stay valid.
    static const std::vector<VfBet> all = BuildCatalogue();
    return all;
}

double VfBoard::Sum(const std::function<bool(int32_t, int32_t)>& take)
{
    // Whole parts are added and divided once at the end, so no rounding error builds up over the
    // 49 cells. An empty condition gives 0.
    int32_t parts = 0;
    for (int32_t h = 0; h <= kMostGoals; ++h)
        for (int32_t a = 0; a <= kMostGoals; ++a)
            if (take && take(h, a)) parts += Weights[static_cast<size_t>(h)][static_cast<size_t>(a)];
    return static_cast<double>(parts) / kWhole;
}

double VfBoard::ResultChance(std::string_view pick)
{
    // The table is symmetric, so home and away come out equal: 3,800 parts each, or 0.38, with
    // 2,400 left for the draw.
    if (pick == "home") return Sum([](int32_t h, int32_t a) { return a < h; });
    if (pick == "away") return Sum([](int32_t h, int32_t a) { return h < a; });
    return Sum([](int32_t h, int32_t a) { return h == a; });
}

double VfBoard::UnderChance()
{
    // Six scores qualify, 0-0, 0-1, 0-2, 1-0, 1-1 and 2-0: 742 + 966 + 628 + 966 + 1200 + 628 =
    // 5,130 parts, or 0.513.
    return Sum([](int32_t h, int32_t a) { return h + a < 3; });
}

double VfBoard::BttsChance(bool yes)
{
    if (yes) return Sum([](int32_t h, int32_t a) { return h > 0 && a > 0; });
    // The exact opposite of the test above, so the two chances share out the whole table: 0.536
    // for yes and 0.464 for no. A goalless match counts here.
    return Sum([](int32_t h, int32_t a) { return h == 0 || a == 0; });
}

double VfBoard::ScoreChance(int32_t home, int32_t away)
{
    // Tested before the casts, since a negative number cast to size_t becomes a huge index. A
    // score of 2-1 reads 938 parts, or 0.0938.
    if (home < 0 || home > kMostGoals || away < 0 || away > kMostGoals) return 0.0;
    return static_cast<double>(Weights[static_cast<size_t>(home)][static_cast<size_t>(away)]) / kWhole;
}

std::string VfBoard::Percent(double p)
{
    return SportText::Percent(p);
}

std::optional<std::string> VfBoard::KeyOf(const Net::JsonValue& selection)
{
    if (!selection.IsObject()) return std::nullopt;
    const std::string type = selection["type"].AsString("");
    // The pick is not checked against the board: a key returned here may name no selection, so a
    // caller has to look it up.
    if (type == kResult) return Joined(kResult, selection["pick"].AsString(""));
    if (type == kTotal) {
        const std::optional<std::string> line = SportText::LineKey(selection["line"].AsDecimal(0));
        // A line too large to scale names no selection of the board.
        if (!line) return std::nullopt;
        return Joined(Joined(kTotal, selection["side"].AsString("")), *line);
    }
    if (type == kBtts) return Joined(kBtts, selection["pick"].AsString(""));
    // The fallback of -1 is no possible score, so a selection without its goals gives a key such
    // as "cs_-1_-1", not that of a real 0-0.
    if (type == kScore)
        return Joined(Joined(kScoreKey, std::to_string(selection["home"].AsInt(-1))),
                      std::to_string(selection["away"].AsInt(-1)));
    return std::nullopt;
}

} // namespace Casino::Games::VirtualFootball
