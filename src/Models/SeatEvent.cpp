/*
 * Wraps a pushed seat event, copying its name into an owned string and keeping the payload raw.
 */
#include "Models/SeatEvent.h"

namespace Casino::Models {

SeatEvent SeatEvent::FromJson(std::string_view name, const Net::JsonValue& json)
{
    SeatEvent event;
    event.Name = std::string(name);
    event.TableId = json["tableId"].AsLong(0);
    event.Payload = json;
    return event;
}

} // namespace Casino::Models
