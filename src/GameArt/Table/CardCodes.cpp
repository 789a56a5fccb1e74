/*
 * Turns card values from JSON into text codes, passing strings through and building a code from an
 * object's rank and suit. ReadAll applies Read to each element, so an unreadable card leaves an
 * empty entry and later cards keep their positions.
 */
#include "GameArt/Table/CardCodes.h"

#include "Json/JsonValue.h"

namespace Casino::Games::Table {

namespace {

constexpr int32_t kNoRank = -1;

} // namespace

std::optional<std::string> CardCodes::Read(const Net::JsonValue& card)
{
    if (card.IsString()) return std::string(card.RawText());
    if (!card.IsObject()) return std::nullopt;
    const int32_t rank = card["rank"].AsInt(kNoRank);
    const std::string suit = card["suit"].AsString("");
    // Rank 0 is refused although the table has an entry for it.
    const bool known = rank > 0 && rank < static_cast<int32_t>(kRankLabels.size());
    if (!known || suit.empty()) return std::nullopt;
    return std::string(kRankLabels[static_cast<std::size_t>(rank)]) + suit;
}

std::vector<std::optional<std::string>> CardCodes::ReadAll(const Net::JsonValue& cards)
{
    std::vector<std::optional<std::string>> codes;
    if (!cards.IsArray()) return codes;
    codes.reserve(cards.Count());
    for (const auto& card : cards)
        codes.push_back(Read(card));
    return codes;
}

} // namespace Casino::Games::Table
