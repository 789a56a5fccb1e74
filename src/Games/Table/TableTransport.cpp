#include "Games/Table/TableTransport.h"

#include "Games/Table/Card.h"
#include "Json/JsonValue.h"

namespace Casino::Games::Table {

namespace {

constexpr int32_t kNoRank = -1;

} // namespace

std::optional<std::string> TableTransport::CardCode(const Net::JsonValue& card)
{
    if (card.IsString()) return std::string(card.RawText());
    if (!card.IsObject()) return std::nullopt;
    const int32_t rank = card["rank"].AsInt(kNoRank);
    const std::string suit = card["suit"].AsString("");
    // Card's own rank label gives "A", "2".."10", "J", "Q", "K" and nothing outside 1..13.
    const std::string label = Card(rank, CardSuit::None).RankLabel();
    if (label.empty() || suit.empty()) return std::nullopt;
    return label + suit;
}

} // namespace Casino::Games::Table
