#pragma once

#include "Games/Baccarat/BaccaratRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Net {
class JsonValue;
}

namespace Casino::Games::Baccarat {

// The hand as the server decided it: the "outcome" object of a drawn or settled event and of a
// snapshot's round view. Read leniently: a member that is missing or of another kind reads as
// empty, 0, false or None; the client computes no baccarat rule of its own.
struct BaccaratOutcome
{
    std::vector<std::optional<std::string>> PlayerCards;
    std::vector<std::optional<std::string>> BankerCards;
    int32_t PlayerTotal = 0;
    int32_t BankerTotal = 0;
    bool Natural = false;
    BaccaratSide Winner = BaccaratSide::None;
    bool PlayerPair = false;
    bool BankerPair = false;

    // None for anything but a JSON object.
    [[nodiscard]] static std::optional<BaccaratOutcome> FromJson(const Net::JsonValue& outcome);
    // "player", "banker", "tie"; None for any other text.
    [[nodiscard]] static BaccaratSide SideOf(std::string_view result);

    // Writes the hand into a record; a side's two-card total is its total only when exactly two
    // cards came for it.
    void FillIn(BaccaratRound& record) const;
};

} // namespace Casino::Games::Baccarat
