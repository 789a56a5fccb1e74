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
    [[nodiscard]] static std::optional<std::string> Label(const std::optional<std::string>& multiplier)
    {
        return Live::PublishedPrices::Label(multiplier);
    }
};

} // namespace Casino::Games::Racing
