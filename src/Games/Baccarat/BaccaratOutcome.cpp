/*
 * Reads the server's outcome object into a hand and copies that hand into a round record. FromJson
 * does the reading, with SideOf for the winner, and FillIn then writes the hand fields and derives
 * the two-card totals.
 */
#include "Games/Baccarat/BaccaratOutcome.h"

#include "GameKit/Transport/TableTransport.h"
#include "Json/JsonValue.h"

namespace Casino::Games::Baccarat {

namespace {

constexpr size_t kTwoCards = 2;

} // namespace

std::optional<BaccaratOutcome> BaccaratOutcome::FromJson(const Net::JsonValue& outcome)
{
    if (!outcome.IsObject()) return std::nullopt;
    BaccaratOutcome read;
    read.PlayerCards = Table::TableTransport::CardCodes(outcome["player"]);
    read.BankerCards = Table::TableTransport::CardCodes(outcome["banker"]);
    read.PlayerTotal = outcome["playerTotal"].AsInt(0);
    read.BankerTotal = outcome["bankerTotal"].AsInt(0);
    read.Natural = outcome["natural"].AsBool(false);
    // A number is no result: only the three texts name a side.
    read.Winner = outcome["result"].IsString() ? SideOf(outcome["result"].AsString("")) : BaccaratSide::None;
    read.PlayerPair = outcome["playerPair"].AsBool(false);
    read.BankerPair = outcome["bankerPair"].AsBool(false);
    return read;
}

// The match is exact and case-sensitive: "Player" gives None, and a hand without a winner is not
// added to the road.
BaccaratSide BaccaratOutcome::SideOf(std::string_view result)
{
    if (result == "player") return BaccaratSide::Player;
    if (result == "banker") return BaccaratSide::Banker;
    if (result == "tie") return BaccaratSide::Tie;
    return BaccaratSide::None;
}

// Overwrites every hand field, even with empty values, and leaves round id, state, road and money
// alone.
void BaccaratOutcome::FillIn(BaccaratRound& record) const
{
    record.PlayerCards = PlayerCards;
    record.BankerCards = BankerCards;
    record.PlayerTotal = PlayerTotal;
    record.BankerTotal = BankerTotal;
    // Two cards totalling 7 give 7; with a third card the total is no longer the two-card one, so
    // none is given.
    record.PlayerTwoCardTotal =
        PlayerCards.size() == kTwoCards ? std::optional<int32_t>(PlayerTotal) : std::nullopt;
    record.BankerTwoCardTotal =
        BankerCards.size() == kTwoCards ? std::optional<int32_t>(BankerTotal) : std::nullopt;
    record.Natural = Natural;
    record.Winner = Winner;
    record.PlayerPair = PlayerPair;
    record.BankerPair = BankerPair;
}

} // namespace Casino::Games::Baccarat
