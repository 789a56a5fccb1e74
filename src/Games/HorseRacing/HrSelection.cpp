/*
 * Hands the selection's three fields to RaceCard, which writes the bet request's JSON and the
 * slip's two texts; those texts also need HrBoard's card.
 */
#include "Games/HorseRacing/HrSelection.h"

#include "GameKit/Racing/Track/RaceCard.h"

namespace Casino::Games::HorseRacing {

Net::JsonValue HrSelection::ToJson() const
{
    return Racing::RaceCard::SelectionJson(Market, First, Second);
}

std::string HrSelection::Label() const
{
    return Racing::RaceCard::Label(HrBoard::Card(), Market, First, Second);
}

std::string HrSelection::ChanceLine() const
{
    return Racing::RaceCard::ChanceLine(HrBoard::Card(), Market, First, Second);
}

} // namespace Casino::Games::HorseRacing
