/*
 * Reads the round's outcome from JSON into a card and a zone, words that card for the screen, and
 * supplies the fixed list of bet codes. Null JSON yields an empty value instead of an error: its
 * rank stays 0, so IsPresent is false, and callers test that before showing anything.
 */
#include "Games/LuckySeven/LsBoard.h"

#include "Json/JsonValue.h"

#include <array>

namespace Casino::Games::LuckySeven {

namespace {

constexpr std::array<char, 4> kSuitLetters{'s', 'h', 'd', 'c'};

std::string SuitWord(const std::optional<std::string>& suit)
{
    if (!suit) return {};
    if (*suit == "s") return "SPADE";
    if (*suit == "h") return "HEART";
    if (*suit == "d") return "DIAMOND";
    if (*suit == "c") return "CLUB";
    return {};
}

} // namespace

std::string LsCard::RankLabel() const
{
    switch (Rank) {
    case 1:
        return "A";
    case 11:
        return "J";
    case 12:
        return "Q";
    case 13:
        return "K";
    default:
        return Rank >= 2 && Rank <= 10 ? std::to_string(Rank) : std::string();
    }
}

bool LsCard::IsRedSuit() const
{
    return Suit && (*Suit == "h" || *Suit == "d");
}

// The ace counts as 1 and the king as 13, so both are odd: rank 12 with suit "s" gives BLACK,
// EVEN, SPADE.
std::string LsCard::SideCaption() const
{
    if (!IsPresent()) return {};
    const std::string separator(LsBoard::kSeparator);
    return std::string(IsRedSuit() ? "RED" : "BLACK") + separator + (Rank % 2 == 1 ? "ODD" : "EVEN") +
           separator + SuitWord(Suit);
}

LsCard LsCard::FromJson(const Net::JsonValue& json)
{
    LsCard card;
    if (json.IsNull()) return card;
    card.Rank = json["rank"].AsInt(0);
    const Net::JsonValue suit = json["suit"];
    // A null suit leaves the optional unset, which is distinct from an empty string.
    if (!suit.IsNull()) card.Suit = suit.AsString("");
    return card;
}

LsOutcome LsOutcome::FromJson(const Net::JsonValue& json)
{
    LsOutcome outcome;
    if (json.IsNull()) return outcome;
    outcome.Card = LsCard::FromJson(json["card"]);
    const Net::JsonValue zone = json["zone"];
    if (!zone.IsNull()) outcome.Zone = zone.AsString("");
    return outcome;
}

const std::vector<LsBet>& LsBoard::All()
{
    // Built on the first call and kept until the program ends, so references into it stay valid.
    static const std::vector<LsBet> all = Build();
    return all;
}

std::vector<LsBet> LsBoard::Build()
{
    std::vector<LsBet> bets;
    for (const char* key : {"below", "seven", "above"})
        bets.emplace_back(key, LsGroup::Main);
    for (const char* key : {"red", "black", "odd", "even"})
        bets.emplace_back(key, LsGroup::Side);
    for (const char letter : kSuitLetters)
        bets.emplace_back(std::string("suit_") + letter, LsGroup::Side);
    return bets;
}

} // namespace Casino::Games::LuckySeven
