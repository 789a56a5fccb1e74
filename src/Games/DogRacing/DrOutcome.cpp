#include "Games/DogRacing/DrOutcome.h"

#include "GameKit/Racing/Track/RaceCard.h"
#include "Games/DogRacing/DrBoard.h"

namespace Casino::Games::DogRacing {

DrOutcome DrOutcome::FromJson(const Net::JsonValue& json)
{
    // 1. Anything but an object is no result.
    if (!json.IsObject()) return {};
    // 2. Nor is one without an order.
    const Net::JsonValue order = json["order"];
    if (order.IsNull()) return {};
    // 3. Exactly six traps, each a number or numeric text (else 0).
    DrOutcome outcome;
    outcome.Order = Racing::RaceCard::ReadOrder(order);
    if (outcome.Order.size() != static_cast<size_t>(DrBoard::TrapCount)) return {};
    // 4. Names: text per element; anything but an array reads as none.
    outcome.Names = Racing::RaceCard::ReadNames(json["names"]);
    // 5. The margin's code as text, none when missing.
    outcome.Margin = json["margin"].AsString();
    // 6. Read whole.
    outcome.IsPresent = true;
    return outcome;
}

std::string DrOutcome::NameAt(int32_t index) const
{
    if (index < 0 || !IsPresent || static_cast<size_t>(index) >= Order.size()) return {};
    const size_t at = static_cast<size_t>(index);
    if (at < Names.size() && Names[at] && !Names[at]->empty()) return *Names[at];
    return "Trap " + std::to_string(Order[at]);
}

} // namespace Casino::Games::DogRacing
