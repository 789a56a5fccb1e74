/*
 * Reads one stake level of a seated game and forms its display texts.
 */
#include "Models/SeatedLevel.h"

#include "Models/Currencies.h"
#include "Models/RecordReading.h"
#include "Platform/Core/Text.h"

namespace Casino::Models {

std::string SeatedLevel::DisplayName() const
{
    // The key is optional, so it must be tested before it is dereferenced below.
    if (!Level) return {};
    return Platform::Text::ToUpperInvariant(*Level);
}

std::string SeatedLevel::BuyInText() const
{
    // A missing currency is looked up as an empty code.
    return BuyIn.ToDisplay(Currencies::Symbol(Currency.value_or(std::string())), nullptr,
                           Money::DisplayDecimals);
}

SeatedLevel SeatedLevel::FromJson(const Net::JsonValue& json)
{
    SeatedLevel level;
    level.Level = json["level"].AsString();
    level.BuyIn = Money::FromJson(json["buyIn"]);
    level.Currency = json["currency"].AsString();
    level.Seats = json["seats"].AsInt(0);
    level.MinSeats = json["minSeats"].AsInt(0);
    level.RakeBps = json["rakeBps"].AsInt(0);
    level.Enabled = Reading::FlagTrueWhenAbsent(json, "enabled");
    // Reading without the key test would replace the field's empty default with none, losing the
    // difference between an absent note and a null one.
    if (json.Has("variantNote")) level.VariantNote = json["variantNote"].AsString();
    return level;
}

} // namespace Casino::Models
