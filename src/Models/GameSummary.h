#pragma once

#include "Json/JsonValue.h"
#include "Models/Money.h"

#include <string>
#include <vector>

namespace Casino::Models {

// One entry of the game catalogue.
struct GameSummary
{
    std::string Slug;
    std::string Kind;
    // "displayName", else "name", else "slug": the first that reads as text, even an empty one.
    std::string DisplayName;
    // True when "enabled" is absent; otherwise the bool reading (null or a string disables).
    bool Enabled = true;
    Money MinStake;
    Money MaxStake;
    // The entry's whole object, for game-specific members.
    Net::JsonValue Extra;

    static GameSummary FromJson(const Net::JsonValue& json);
    // The JSON itself when it is an Array, else its "games"; one entry per element, in order,
    // even for elements that are not Objects. Empty when there is no list.
    static std::vector<GameSummary> ListFromJson(const Net::JsonValue& json);
};

} // namespace Casino::Models
