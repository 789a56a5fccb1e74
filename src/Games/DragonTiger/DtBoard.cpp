/*
 * Reads the dealt cards and the winner from JSON, words a card as a caption, and builds the fixed
 * list of bets with their chance texts. A null node gives a default card or outcome, whose rank 0
 * makes it not present, so callers test IsPresent instead of handling an error. WinChanceOf
 * recognises keys by the same pieces that Build joins together, so a new form of bet has to be
 * added to both.
 */
#include "Games/DragonTiger/DtBoard.h"

#include "Json/JsonValue.h"

#include <array>
#include <utility>

namespace Casino::Games::DragonTiger {

namespace {

constexpr int kSeven = 7;
constexpr std::array<char, 4> kSuitLetters{'s', 'h', 'd', 'c'};

} // namespace

std::string DtCard::SuitWord() const
{
    if (!Suit) return {};
    if (*Suit == "s") return "SPADE";
    if (*Suit == "h") return "HEART";
    if (*Suit == "d") return "DIAMOND";
    if (*Suit == "c") return "CLUB";
    return {};
}

std::string DtCard::SideBetCaption() const
{
    if (!IsPresent()) return {};
    // Seven has a size of its own but still counts as odd: rank 7 gives SEVEN and ODD, rank 12
    // gives BIG and EVEN.
    const std::string size = Rank == kSeven ? "SEVEN" : Rank > kSeven ? "BIG" : "SMALL";
    const std::string parity = Rank % 2 == 1 ? "ODD" : "EVEN";
    const std::string separator(DtBoard::kSeparator);
    return size + separator + parity + separator + SuitWord();
}

DtCard DtCard::FromJson(const Net::JsonValue& json)
{
    DtCard card;
    if (json.IsNull()) return card;
    card.Rank = json["rank"].AsInt(0);
    const Net::JsonValue suit = json["suit"];
    if (!suit.IsNull()) card.Suit = suit.AsString("");
    return card;
}

DtOutcome DtOutcome::FromJson(const Net::JsonValue& json)
{
    DtOutcome outcome;
    if (json.IsNull()) return outcome;
    outcome.Dragon = DtCard::FromJson(json["dragon"]);
    outcome.Tiger = DtCard::FromJson(json["tiger"]);
    const Net::JsonValue result = json["result"];
    if (!result.IsNull()) outcome.Result = result.AsString("");
    return outcome;
}

const std::vector<DtBet>& DtBoard::All()
{
    // Built on the first call and shared by all later ones, so references into the list stay
    // valid.
    static const std::vector<DtBet> all = Build();
    return all;
}

std::vector<DtBet> DtBoard::Build()
{
    std::vector<DtBet> bets{
        {"dragon", DtGroup::Main, true}, {"tie", DtGroup::Main, false}, {"tiger", DtGroup::Main, true}};
    // Each side adds four size and parity bets and four suit bets, so the list holds 3 + 2 * 8 =
    // 19.
    for (const auto& [side, group] :
         {std::pair{"dragon", DtGroup::DragonCard}, std::pair{"tiger", DtGroup::TigerCard}}) {
        const std::string name(side);
        bets.push_back({name + "_big", group, true});
        bets.push_back({name + "_small", group, true});
        bets.push_back({name + "_odd", group, false});
        bets.push_back({name + "_even", group, false});
        for (const char suit : kSuitLetters)
            bets.push_back({name + "_suit_" + suit, group, false});
    }
    return bets;
}

std::string_view DtBoard::WinChanceOf(std::string_view key)
{
    if (key.empty()) return {};
    if (key == "tie") return "7.47%";
    if (key == "dragon" || key == "tiger") return "46.27%";
    // Seven of the thirteen ranks are odd (7 / 13 = 53.85%); big, small and even cover six each
    // (46.15%), as rank 7 is neither big nor small.
    if (key.ends_with("_odd")) return "53.85%";
    if (key.ends_with("_big") || key.ends_with("_small") || key.ends_with("_even")) return "46.15%";
    if (key.find("_suit_") != std::string_view::npos) return "25.00%";
    return {};
}

} // namespace Casino::Games::DragonTiger
