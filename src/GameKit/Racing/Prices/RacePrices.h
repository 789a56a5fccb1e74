#pragma once

#include "GameKit/Live/PublishedPrices.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Games::Racing {

// The racing games' price keys over the published prices: a runner's win and place prices.
class RacePrices
{
public:
    [[nodiscard]] static std::string WinKey(int32_t runner);
    [[nodiscard]] static std::string PlaceKey(int32_t runner);
    static void Fetch(const std::shared_ptr<Net::ApiClient>& api, std::string_view slug,
                      Live::PublishedPrices::ReadyHandler onReady)
    {
        Live::PublishedPrices::Fetch(api, slug, std::move(onReady));
    }
    // A price to the hundredth, always two places ("3.80x" beside "4.75x"), so a card's column
    // reads alike; a finer price is cut down, never shown above what is published. None for
    // empty text; text that is no number is kept and gets "x".
    [[nodiscard]] static std::optional<std::string> Label(const std::optional<std::string>& multiplier);
};

} // namespace Casino::Games::Racing
