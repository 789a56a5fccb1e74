#pragma once

#include "GameKit/VirtualSports/SportPrices.h"
#include "GameKit/VirtualSports/VirtualSports.h"

#include <memory>
#include <string_view>
#include <utility>

namespace Casino::Games::VirtualFootball {

// A board selection's published price: the highest multiplier and, when sent, the win chance.
using VfPrice = VirtualSports::SportPrice;

// The match's published prices on "/games/virtual_football/prices", keyed by board key, read by the
// sports kit for this game's slug (a failure warns "virtual_football: price read failed — ").
class VfPrices
{
public:
    using PriceMap = VirtualSports::SportPrices::PriceMap;
    using ReadyHandler = VirtualSports::SportPrices::ReadyHandler;

    static constexpr std::string_view kSlug = VirtualSports::kFootball.Slug;

    VfPrices() = delete;

    // One read; onReady hears one map while owner lasts (never without a client or callback).
    static void Fetch(const std::shared_ptr<Net::ApiClient>& api, ReadyHandler onReady,
                      const Platform::Lifetime& owner)
    {
        VirtualSports::SportPrices::Fetch(api, kSlug, std::move(onReady), owner);
    }
    static void Read(std::string_view body, PriceMap& into) { VirtualSports::SportPrices::Read(body, into); }
};

} // namespace Casino::Games::VirtualFootball
