/*
 * Reads cards from the server's JSON and puts them into words for the card face and the spoken
 * description. Missing fields become -1, which the other methods treat as unknown, so a partly
 * filled card can still be labelled.
 */
#include "Games/Rummy/RummyCard.h"

#include "GameArt/Table/Card.h"

namespace Casino::Games::Rummy {

namespace {

constexpr int32_t kJoker = 0;
constexpr int32_t kAce = 1;
constexpr int32_t kJack = 11;
constexpr int32_t kQueen = 12;
constexpr int32_t kKing = 13;

std::string RankWord(int32_t rank)
{
    switch (rank) {
    case kAce:
        return "ace";
    case kJack:
        return "jack";
    case kQueen:
        return "queen";
    case kKing:
        return "king";
    default:
        return std::to_string(rank);
    }
}

std::string_view SuitWord(int32_t suit)
{
    switch (suit) {
    case 0:
        return "spades";
    case 1:
        return "hearts";
    case 2:
        return "diamonds";
    case 3:
        return "clubs";
    default:
        return "unknown suit";
    }
}

} // namespace

bool RummyCard::IsWild(int32_t wildRank) const noexcept
{
    // The test above 0 matters when no wild rank is known: without it a wildRank of -1 would match
    // a card whose rank was not sent, also -1.
    return Rank == kJoker || (wildRank > 0 && Rank == wildRank);
}

std::string RummyCard::RankLabel() const
{
    if (Rank == kJoker) return "JK";
    // Ranks 1 to 13 read as every card game's do; anything else is no rank.
    std::string label = Table::Card{Rank, Table::CardSuit::Spades}.RankLabel();
    return label.empty() ? "?" : label;
}

std::string RummyCard::Describe(int32_t wildRank) const
{
    // Returns before the wild suffix, because IsWild is true for a printed joker as well.
    if (Rank == kJoker) return "printed joker";
    std::string text = RankWord(Rank) + " of " + std::string(SuitWord(Suit));
    if (IsWild(wildRank)) text += " \u2014 wild this hand";
    return text;
}

RummyCard RummyCard::FromJson(const Net::JsonValue& json)
{
    if (!json.IsObject()) return None();
    return RummyCard{json["id"].AsInt(-1), json["suit"].AsInt(-1), json["rank"].AsInt(-1)};
}

std::vector<RummyCard> RummyCard::ListFromJson(const Net::JsonValue& json)
{
    std::vector<RummyCard> cards;
    for (const Net::JsonValue& element : json) {
        // An element that is no object and an object without an id both end up with Id -1, so one
        // check drops them.
        const RummyCard card = FromJson(element);
        if (!card.IsNone()) cards.push_back(card);
    }
    return cards;
}

} // namespace Casino::Games::Rummy
