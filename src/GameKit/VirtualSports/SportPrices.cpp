#include "GameKit/VirtualSports/SportPrices.h"

#include "GameKit/Live/LogScrub.h"
#include "GameKit/Live/PublishedPrices.h"
#include "Platform/Core/Log.h"

#include <exception>
#include <utility>

namespace Casino::Games::VirtualSports {

namespace {

// "winChance" missing or null is none; a number keeps its own text, a bool reads "true" or
// "false", and an array or object gives none.
std::optional<std::string> WinChanceOf(const Net::JsonValue& entry)
{
    const Net::JsonValue& chance = entry["winChance"];
    if (chance.IsNull()) return std::nullopt;
    return chance.AsString();
}

} // namespace

void SportPrices::Fetch(const std::shared_ptr<Net::ApiClient>& api, std::string_view slug,
                        ReadyHandler onReady, const Platform::Lifetime& owner)
{
    if (!api || !onReady || slug.empty() || owner.Ended()) return;
    Live::PublishedPrices::FetchRaw(
        api, slug,
        owner.Bind([slug = std::string(slug),
                    onReady = std::move(onReady)](const std::optional<Net::JsonValue>& document) {
            PriceMap prices;
            if (document) {
                try {
                    ReadDocument(*document, prices);
                } catch (const std::exception& error) {
                    // What was read before the failure stays.
                    Platform::Log::Warning(slug + std::string(Live::PublishedPrices::kReadFailed) +
                                           Live::LogScrub::Of(error.what()));
                }
            }
            onReady(std::move(prices));
        }));
}

void SportPrices::Read(std::string_view body, PriceMap& into)
{
    if (body.empty()) return;
    Net::JsonValue document;
    std::string error;
    if (!Net::JsonValue::TryParse(body, document, error)) return;
    ReadDocument(document, into);
}

void SportPrices::ReadDocument(const Net::JsonValue& document, PriceMap& into)
{
    const Net::JsonValue& prices = document["prices"];
    if (prices.IsNull()) return;
    // Only a bool true or a number other than 0 publishes the list; the string "true" does not.
    if (!prices["published"].AsBool(false)) return;
    for (const Net::JsonValue& entry : prices["selections"].GetItems()) {
        std::optional<std::string> label = entry["label"].AsString();
        if (!label || label->empty()) continue;
        std::optional<std::string> multiplier = entry["maxMultiplier"].AsString();
        if (!multiplier || multiplier->empty()) continue;
        into.insert_or_assign(std::move(*label), SportPrice{std::move(*multiplier), WinChanceOf(entry)});
    }
}

} // namespace Casino::Games::VirtualSports
