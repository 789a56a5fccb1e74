/*
 * Reads catalogue entries, filling gaps in the name and the enabled flag from fallbacks.
 */
#include "Models/GameSummary.h"

#include "Models/RecordReading.h"

namespace Casino::Models {

GameSummary GameSummary::FromJson(const Net::JsonValue& json)
{
    GameSummary game;
    game.Slug = Reading::Text(json["slug"]);
    game.Kind = Reading::Text(json["kind"]);
    std::optional<std::string> name = Reading::NullableText(json["displayName"]);
    if (!name) name = Reading::NullableText(json["name"]);
    if (!name) name = Reading::NullableText(json["slug"]);
    game.DisplayName = name.value_or(std::string());
    // Has separates an absent flag, which enables the game, from an explicit null, which disables
    // it.
    game.Enabled = !json.Has("enabled") || Reading::Bool(json["enabled"]);
    game.MinStake = Reading::Amount(json["minStake"]);
    game.MaxStake = Reading::Amount(json["maxStake"]);
    game.Extra = json;
    return game;
}

std::vector<GameSummary> GameSummary::ListFromJson(const Net::JsonValue& json)
{
    // Accepts both a bare array and an object that wraps the list.
    return Reading::List<GameSummary>(json.IsArray() ? json : json["games"], &GameSummary::FromJson);
}

} // namespace Casino::Models
