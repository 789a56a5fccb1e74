/*
 * Reads a round's outcome from JSON and the count bounds from bet keys. AbOutcome::FromJson fills
 * both piles through ReadPile, which reads each card with AbCard::FromJson, and CardAt then finds
 * a card by its place in the alternating deal. A null document gives a default object instead of
 * an error. All lists the bets, while CountRangeOf works from the key's text alone.
 */
#include "Games/AndarBahar/AbBoard.h"

#include "Json/JsonValue.h"

#include <charconv>

namespace Casino::Games::AndarBahar {

namespace {

std::optional<int32_t> ParseBound(std::string_view text)
{
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be the number: "5a" stops at the "a" and is refused. A minus sign does
    // parse, so CountRangeOf checks the lower limit itself.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

} // namespace

AbCard AbCard::FromJson(const Net::JsonValue& json)
{
    AbCard card;
    if (json.IsNull()) return card;
    card.Rank = json["rank"].AsInt(0);
    card.Suit = json["suit"].AsString();
    return card;
}

const AbCard* AbOutcome::CardAt(int32_t n) const
{
    if (n < 1) return nullptr;
    const std::vector<AbCard>& pile = n % 2 == 1 ? Andar : Bahar;
    // Places count from 1 and odd ones are Andar's: 5 gives (5 - 1) / 2 = 2, Andar's third card,
    // and 6 also gives 2, Bahar's third. The pointer returned is good only while that pile is
    // unchanged.
    const auto index = static_cast<std::size_t>((n - 1) / 2);
    return index < pile.size() ? &pile[index] : nullptr;
}

AbOutcome AbOutcome::FromJson(const Net::JsonValue& json)
{
    AbOutcome outcome;
    if (json.IsNull()) return outcome;
    outcome.Joker = AbCard::FromJson(json["joker"]);
    outcome.Andar = ReadPile(json["andar"]);
    outcome.Bahar = ReadPile(json["bahar"]);
    outcome.Position = json["position"].AsInt(0);
    outcome.Winner = json["winner"].AsString();
    return outcome;
}

std::vector<AbCard> AbOutcome::ReadPile(const Net::JsonValue& json)
{
    std::vector<AbCard> pile;
    if (!json.IsArray()) return pile;
    pile.reserve(static_cast<std::size_t>(json.Count()));
    for (const Net::JsonValue& each : json)
        pile.push_back(AbCard::FromJson(each));
    return pile;
}

const std::vector<AbBet>& AbBoard::All()
{
    static const std::vector<AbBet> all{{"andar"},       {"bahar"},       {"count_1_5"},   {"count_6_10"},
                                        {"count_11_15"}, {"count_16_25"}, {"count_26_35"}, {"count_36_49"}};
    return all;
}

std::optional<CountRange> AbBoard::CountRangeOf(std::string_view key)
{
    if (!key.starts_with(kCountPrefix)) return std::nullopt;
    const std::string_view rest = key.substr(kCountPrefix.size());
    const std::size_t split = rest.find('_');
    // Exactly one underscore may follow the prefix: "6_10" splits into 6 and 10, "6_10_2" is
    // refused.
    if (split == std::string_view::npos || rest.find('_', split + 1) != std::string_view::npos)
        return std::nullopt;
    const auto lo = ParseBound(rest.substr(0, split));
    const auto hi = ParseBound(rest.substr(split + 1));
    // Equal bounds pass as a range of one count, while "0_5" and "9_3" give none.
    if (!lo || !hi || *lo < 1 || *hi < *lo) return std::nullopt;
    return CountRange{*lo, *hi};
}

} // namespace Casino::Games::AndarBahar
