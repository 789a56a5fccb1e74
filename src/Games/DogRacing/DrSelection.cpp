/*
 * Turns a bet into its wire object, price key and slip texts by handing its market and both picks
 * to the shared race card; only the slip texts need the runners' entries.
 */
#include "Games/DogRacing/DrSelection.h"

namespace Casino::Games::DogRacing {

Net::JsonValue DrSelection::ToJson() const
{
    return Racing::RaceCard::SelectionJson(Market, First, Second);
}

std::string DrSelection::Key() const
{
    return Racing::RaceCard::SelectionKey(Market, First, Second);
}

std::string DrSelection::Label() const
{
    return Racing::RaceCard::Label(DrBoard::Entries(), Market, First, Second);
}

std::string DrSelection::ChanceLine() const
{
    return Racing::RaceCard::ChanceLine(DrBoard::Entries(), Market, First, Second);
}

} // namespace Casino::Games::DogRacing
