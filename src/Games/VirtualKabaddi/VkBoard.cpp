/*
 * Builds the fixed list of kabaddi selections and translates between the two shapes of a bet: a
 * board key such as "first_touch" and the JSON object that travels on the wire. Each factory
 * derives the key, the group and a stored function from the same arguments; ToJson runs that
 * function to compose the object. KeyOf goes the other way, from an object to a key, with the same
 * joining and the same SportText helpers, so both directions must change together. The raid table
 * and the catalogue are built on first call and handed out by reference.
 */
#include "Games/VirtualKabaddi/VkBoard.h"

#include "GameKit/VirtualSports/SportText.h"

#include <utility>

namespace Casino::Games::VirtualKabaddi {

namespace {

using VirtualSports::SportText;

// Group names and key prefixes in one. The first three are also the wire types, so renaming one of
// those changes what is sent and what KeyOf accepts.
constexpr std::string_view kWinner = "winner";
constexpr std::string_view kMargin = "margin";
constexpr std::string_view kRaids = "raids";
constexpr std::string_view kFirst = "first";
constexpr std::string_view kSuper = "super";
// The wire types; the first raid's and the super raid's differ from their group names.
constexpr std::string_view kFirstRaidType = "first_raid";
constexpr std::string_view kSuperRaidType = "super_raid";
// A raids line travels as a number with one decimal: 11.5, never 11.50.
constexpr std::string_view kLineFormat = "0.0";

// "winner" and "a" give "winner_a". The underscore is added even when the rest is empty.
std::string Joined(std::string_view prefix, std::string_view rest)
{
    std::string key(prefix);
    key += '_';
    key += rest;
    return key;
}

// The duel model's chances rounded to 8 decimals; the first raid's are the raid weights.
std::vector<VkBet> BuildCatalogue()
{
    // A raid count is whole, so it can never equal a line: 11 raids is under 11.5 and 12 is over,
    // with no tie to settle.
    const Platform::Decimal lower = Platform::Decimal::Parse("11.5");
    const Platform::Decimal upper = Platform::Decimal::Parse("13.5");
    std::vector<VkBet> all;
    // The chances of one market add up to 1, here 0.51485732 + 0.48514268; the raids market does
    // so once for each line.
    all.push_back(VkBet::Winner("a", SportText::Upper(VkBoard::Teams[0]), 0.51485732));
    all.push_back(VkBet::Winner("b", SportText::Upper(VkBoard::Teams[1]), 0.48514268));
    all.push_back(VkBet::Margin("1-3", "BY 1-3", 0.39553212));
    all.push_back(VkBet::Margin("4-6", "BY 4-6", 0.38585922));
    all.push_back(VkBet::Margin("7+", "BY 7 OR MORE", 0.21860866));
    all.push_back(VkBet::Raids("under", lower, "UNDER 11.5 RAIDS", 0.48175661));
    all.push_back(VkBet::Raids("over", lower, "OVER 11.5 RAIDS", 0.51824339));
    all.push_back(VkBet::Raids("under", upper, "UNDER 13.5 RAIDS", 0.7891871));
    all.push_back(VkBet::Raids("over", upper, "OVER 13.5 RAIDS", 0.2108129));
    // Same kinds and order as RaidLaw, whose weight 38 of 100 is the 0.38 here. The numbers are
    // typed in both places, so a changed weight must be changed here too.
    all.push_back(VkBet::FirstRaid("touch", "TOUCH", 0.38));
    all.push_back(VkBet::FirstRaid("tackle", "TACKLE", 0.3));
    all.push_back(VkBet::FirstRaid("bonus", "BONUS", 0.14));
    all.push_back(VkBet::FirstRaid("super_tackle", "SUPER TACKLE", 0.1));
    all.push_back(VkBet::FirstRaid("super_raid", "SUPER RAID", 0.08));
    all.push_back(VkBet::Super("yes", "SUPER RAID HAPPENS", 0.65192416));
    all.push_back(VkBet::Super("no", "NO SUPER RAID", 0.34807584));
    return all;
}

} // namespace

VkBet::VkBet(std::string key, std::string group, std::string label, double probability, Wire wire)
    : _key(std::move(key)), _group(std::move(group)), _label(std::move(label)), _probability(probability),
      _wire(std::move(wire))
{
}

std::string VkBet::ChanceLabel() const
{
    return VkBoard::Percent(_probability);
}

Net::JsonValue VkBet::ToJson() const
{
    // Calling an empty std::function throws, so a bet built without a wire function gives an empty
    // object instead.
    return _wire ? _wire() : Net::JsonValue::Object();
}

VkBet VkBet::Winner(std::string_view pick, std::string label, double p)
{
    // The function outlives this call while the view's text may not, so it captures its own
    // string. The other factories do the same.
    return VkBet(Joined(kWinner, pick), std::string(kWinner), std::move(label), p,
                 [pick = std::string(pick)] {
                     Net::JsonValue json = Net::JsonValue::Object();
                     json.Set("type", kWinner).Set("pick", pick);
                     return json;
                 });
}

VkBet VkBet::Margin(std::string_view band, std::string label, double p)
{
    // Only the key takes the BandKey form; the wire object keeps the band as given, "1-3" for
    // example.
    return VkBet(Joined(kMargin, SportText::BandKey(band)), std::string(kMargin), std::move(label), p,
                 [band = std::string(band)] {
                     Net::JsonValue json = Net::JsonValue::Object();
                     json.Set("type", kMargin).Set("band", band);
                     return json;
                 });
}

VkBet VkBet::Raids(std::string_view side, const Platform::Decimal& line, std::string label, double p)
{
    std::string key = Joined(kRaids, side);
    key += '_';
    // A line that has no key becomes "0" here, whereas KeyOf gives no key at all for it.
    key += SportText::LineKey(line).value_or("0");
    return VkBet(std::move(key), std::string(kRaids), std::move(label), p,
                 [side = std::string(side), number = line.ToString(kLineFormat)] {
                     Net::JsonValue json = Net::JsonValue::Object();
                     json.Set("type", kRaids).Set("side", side).Set("line", Net::JsonValue::RawNum(number));
                     return json;
                 });
}

VkBet VkBet::FirstRaid(std::string_view evt, std::string label, double p)
{
    // For "super_raid" the key is "first_super_raid" and the wire type "first_raid"; the Super
    // market uses that same word as its wire type.
    return VkBet(Joined(kFirst, evt), std::string(kFirst), std::move(label), p, [evt = std::string(evt)] {
        Net::JsonValue json = Net::JsonValue::Object();
        json.Set("type", kFirstRaidType).Set("event", evt);
        return json;
    });
}

VkBet VkBet::Super(std::string_view pick, std::string label, double p)
{
    return VkBet(Joined(kSuper, pick), std::string(kSuper), std::move(label), p, [pick = std::string(pick)] {
        Net::JsonValue json = Net::JsonValue::Object();
        json.Set("type", kSuperRaidType).Set("pick", pick);
        return json;
    });
}

const std::vector<VkRaidDef>& VkBoard::RaidLaw()
{
    // The weights add up to 100, which is what lets each be read as a percentage.
    static const std::vector<VkRaidDef> law{
        {"touch", "Touch", "T", 1, true, 38},           {"tackle", "Tackle", "TK", 1, false, 30},
        {"bonus", "Bonus", "B", 2, true, 14},           {"super_tackle", "Super tackle", "ST", 2, false, 10},
        {"super_raid", "Super raid", "SR", 3, true, 8},
    };
    return law;
}

const std::vector<VkBet>& VkBoard::All()
{
    static const std::vector<VkBet> all = BuildCatalogue();
    return all;
}

// The pointer leads into the static table, so it stays valid between calls and must not be
// deleted.
const VkRaidDef* VkBoard::FindRaid(std::string_view evt)
{
    for (const VkRaidDef& def : RaidLaw())
        if (def.Event == evt) return &def;
    return nullptr;
}

std::string VkBoard::Percent(double p)
{
    return SportText::Percent(p);
}

// Composes the key without looking it up: a winner selection with pick "c" gives "winner_c", which
// no entry of All() has. A returned key is therefore no proof that the board offers the bet.
std::optional<std::string> VkBoard::KeyOf(const Net::JsonValue& selection)
{
    if (!selection.IsObject()) return std::nullopt;
    const std::string type = selection["type"].AsString("");
    if (type == kWinner) return Joined(kWinner, selection["pick"].AsString(""));
    if (type == kMargin) return Joined(kMargin, SportText::BandKey(selection["band"].AsString("")));
    if (type == kRaids) {
        const std::optional<std::string> line = SportText::LineKey(selection["line"].AsDecimal(0));
        // A line too large to scale names no selection of the board.
        if (!line) return std::nullopt;
        // Side first, then line, the order in which Raids builds its key.
        return Joined(kRaids, selection["side"].AsString("")) + "_" + *line;
    }
    if (type == kFirstRaidType) return Joined(kFirst, selection["event"].AsString(""));
    if (type == kSuperRaidType) return Joined(kSuper, selection["pick"].AsString(""));
    return std::nullopt;
}

} // namespace Casino::Games::VirtualKabaddi
