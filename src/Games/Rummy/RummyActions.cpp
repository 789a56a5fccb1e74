/*
 * Builds the JSON object for each Rummy move, named by its "type" key. Values are written as given
 * and nothing is checked here, so the caller supplies a pile name from IRummyClient or the Id of a
 * real card.
 */
#include "Games/Rummy/RummyActions.h"

namespace Casino::Games::Rummy {

Net::JsonValue RummyActions::Draw(std::string_view pile)
{
    Net::JsonValue action = Net::JsonValue::Object();
    action.Set("type", "draw").Set("from", pile);
    return action;
}

Net::JsonValue RummyActions::Discard(int32_t cardId)
{
    Net::JsonValue action = Net::JsonValue::Object();
    action.Set("type", "discard").Set("card", cardId);
    return action;
}

Net::JsonValue RummyActions::Declare(int32_t cardId)
{
    Net::JsonValue action = Net::JsonValue::Object();
    action.Set("type", "declare").Set("card", cardId);
    return action;
}

Net::JsonValue RummyActions::Drop()
{
    Net::JsonValue action = Net::JsonValue::Object();
    action.Set("type", "drop");
    return action;
}

} // namespace Casino::Games::Rummy
