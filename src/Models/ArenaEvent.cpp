#include "Models/ArenaEvent.h"

namespace Casino::Models {

ArenaEvent ArenaEvent::FromJson(std::string_view name, const Net::JsonValue& json)
{
    ArenaEvent event;
    event.Name = std::string(name);
    event.ArenaId = json["arenaId"].AsLong(0);
    event.GameSlug = json["gameSlug"].AsString();
    event.Level = json["level"].AsString();
    event.At = json["at"].AsTimestamp(Platform::DateTime{});
    event.Version = json["version"].AsInt(0);
    event.Payload = json;
    return event;
}

} // namespace Casino::Models
