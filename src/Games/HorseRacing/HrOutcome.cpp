/*
 * Turns a race result from JSON into optional fields and leaves the check for a complete result to
 * IsPresent, so an order of seven runners is kept but not shown.
 */
#include "Games/HorseRacing/HrOutcome.h"

#include "GameKit/Racing/Track/RaceCard.h"
#include "Games/HorseRacing/HrBoard.h"

namespace Casino::Games::HorseRacing {

// Tests only the count, so a number may still be off the card; WinnerName therefore allows for a
// failed lookup.
bool HrOutcome::IsPresent() const
{
    return Order && Order->size() == static_cast<std::size_t>(HrBoard::kRunnerCount);
}

std::string HrOutcome::WinnerName() const
{
    if (!IsPresent()) return {};
    if (Names && !Names->empty() && Names->front() && !Names->front()->empty()) return *Names->front();
    if (const HrRunner* runner = HrBoard::Find(Order->front())) return runner->Name();
    return {};
}

HrOutcome HrOutcome::FromJson(const Net::JsonValue& json)
{
    // A value that is not an object has no members, so its "order" reads as null.
    const Net::JsonValue order = json["order"];
    if (order.IsNull()) return {};

    HrOutcome outcome;
    outcome.Order = Racing::RaceCard::ReadOrder(order);
    outcome.Names = Racing::RaceCard::ReadNames(json["names"]);
    outcome.Margin = json["margin"].AsString();
    return outcome;
}

} // namespace Casino::Games::HorseRacing
